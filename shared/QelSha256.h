// SHA-256 (FIPS 180-4), used to name and check the decipher cache's entries.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class CQelSha256 {
public:
    CQelSha256();
    void Update(std::span<const uint8_t> datos);
    std::array<uint8_t, 32> Final();

private:
    void Comprimir(const uint8_t bloque[64]);

    uint32_t m_h[8];
    uint8_t m_bloque[64];
    size_t m_lleno = 0;
    uint64_t m_total = 0;
};
