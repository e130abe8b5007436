// SHA-256 (FIPS 180-4). The block function is picked once per process: the
// CPU's SHA instructions where present, the portable rounds elsewhere.
#include "shared/crypto/Sha256.h"
#include <algorithm>
#include <cstring>

namespace vyr {

namespace sha256_detail {

// Computes SHA-256 over data that arrives in pieces of varying size. Sumar passes whole 64-byte
// blocks to the compression function and keeps the remainder in bloque; Finish pads that remainder
// through Sumar itself and writes the state out big-endian, and Hex spells the result of Finish in
// digits. Compression goes through the pointer kBlocks, set once to BlocksNi or BlocksPortable.
// Finish leaves the padding mixed into the state, so an object serves for one digest.
extern const uint32_t kRounds[64];
const uint32_t kRounds[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

inline uint32_t Rotate(uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

void BlocksPortable(uint32_t estado[8], const uint8_t* p, size_t n)
{
    for (; n > 0; --n, p += 64) {
        uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = uint32_t(p[4 * i]) << 24 | uint32_t(p[4 * i + 1]) << 16 | uint32_t(p[4 * i + 2]) << 8 | p[4 * i + 3];
        // A later word depends on four earlier ones, the nearest two back, so the loop has to run
        // upwards: w[16] comes from w[0], w[1], w[9] and w[14].
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = Rotate(w[i - 15], 7) ^ Rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = Rotate(w[i - 2], 17) ^ Rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = estado[0], b = estado[1], c = estado[2], d = estado[3];
        uint32_t e = estado[4], f = estado[5], g = estado[6], hh = estado[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t S1 = Rotate(e, 6) ^ Rotate(e, 11) ^ Rotate(e, 25);
            const uint32_t ch = (e & f) ^ (~e & g);
            const uint32_t t1 = hh + S1 + ch + kRounds[i] + w[i];
            const uint32_t S0 = Rotate(a, 2) ^ Rotate(a, 13) ^ Rotate(a, 22);
            const uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
            const uint32_t t2 = S0 + maj;
            // The assignments run from hh down to a so that each takes its neighbour's old value;
            // e must read d before d is overwritten.
            hh = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        // Adding the state from before the rounds chains this block to those already compressed.
        estado[0] += a;
        estado[1] += b;
        estado[2] += c;
        estado[3] += d;
        estado[4] += e;
        estado[5] += f;
        estado[6] += g;
        estado[7] += hh;
    }
}

using BlocksFunction = void (*)(uint32_t*, const uint8_t*, size_t);

BlocksFunction ChooseBlocks()
{
    return CpuHasSha() ? BlocksNi : BlocksPortable;
}

const BlocksFunction kBlocks = ChooseBlocks();

} // namespace sha256_detail

Sha256::Sha256() : h{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

bool Sha256::UsesCpuInstructions()
{
    return sha256_detail::kBlocks == sha256_detail::BlocksNi;
}

void Sha256::Bloque(const uint8_t* p)
{
    sha256_detail::kBlocks(h, p, 1);
}

void Sha256::Sumar(const void* bytes, size_t cuenta)
{
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    longitud += cuenta;
    // Between calls usados stays in 0 to 63. With 60 bytes held and 200 arriving, 4 complete the
    // held block, 3 whole blocks follow directly and the last 4 wait in bloque.
    if (usados > 0) {
        const size_t fits = std::min(cuenta, 64 - usados);
        std::memcpy(bloque + usados, p, fits);
        usados += fits;
        p += fits;
        cuenta -= fits;
        if (usados < 64)
            return;
        Bloque(bloque);
        usados = 0;
    }
    // Whole blocks straight from the caller's buffer.
    if (cuenta >= 64) {
        const size_t integers = cuenta / 64;
        sha256_detail::kBlocks(h, p, integers);
        p += integers * 64;
        cuenta -= integers * 64;
    }
    if (cuenta > 0) {
        std::memcpy(bloque, p, cuenta);
        usados = cuenta;
    }
}

std::array<uint8_t, 32> Sha256::Finish()
{
    // Taken before the padding, because Sumar counts padding bytes into longitud too.
    const uint64_t bits = longitud * 8;
    const uint8_t one = 0x80;
    Sumar(&one, 1);
    const uint8_t zero = 0;
    // Stopping at 56 lets the 8 length bytes end a block exactly, which compresses it. A 3-byte
    // message holds 4 bytes after the 0x80 and gets 52 zeros; a 56-byte one holds 57, so 7 zeros
    // close that block and 56 more start another.
    while (usados != 56)
        Sumar(&zero, 1);
    uint8_t length[8];
    for (int i = 0; i < 8; ++i)
        length[i] = uint8_t(bits >> (56 - 8 * i));
    Sumar(length, 8);
    std::array<uint8_t, 32> digest;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j)
            digest[4 * i + j] = uint8_t(h[i] >> (24 - 8 * j));
    return digest;
}

std::string Sha256::Hex()
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    for (uint8_t b : Finish()) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0xF];
    }
    return hex;
}

} // namespace vyr
