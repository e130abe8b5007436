// Incremental SHA-256, fed while a file is written; gives the lower-case hex
// digest the manifest lists, or the raw 32 bytes (the decipher cache's keys).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vyr {

class Sha256
{
public:
    Sha256();

    void Sumar(const void* bytes, size_t cuenta);
    void Bloque(const uint8_t* p);
    // Both end the digest: call one of them once, after the last Sumar.
    std::array<uint8_t, 32> Finish();
    std::string Hex();

    // True when the CPU's SHA instructions do the compression in this process.
    static bool UsesCpuInstructions();

    uint32_t h[8];
    uint64_t longitud = 0;
    uint8_t bloque[64];
    size_t usados = 0;
};

namespace sha256_detail {
extern const uint32_t kRounds[64];
// Compresses n consecutive 64-byte blocks into the state; both forms give the
// same result, the first needs the CPU's SHA extensions.
void BlocksNi(uint32_t estado[8], const uint8_t* p, size_t n);
void BlocksPortable(uint32_t estado[8], const uint8_t* p, size_t n);
bool CpuHasSha();
} // namespace sha256_detail

} // namespace vyr
