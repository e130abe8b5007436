// MD5 digest (RFC 1321), only where a peer requires it: the servers take
// secret text as the lower-case hex MD5 of its bytes. Not for new uses.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vyr {

class Md5
{
public:
    Md5();

    void Sumar(const void* bytes, size_t cuenta);
    // Both end the digest: call one of them once, after the last Sumar.
    std::array<uint8_t, 16> Finish();
    std::string Hex();

private:
    void Bloque(const uint8_t* p);

    uint32_t m_state[4];
    uint64_t m_longitud = 0;
    uint8_t m_block[64];
    size_t m_usados = 0;
};

} // namespace vyr
