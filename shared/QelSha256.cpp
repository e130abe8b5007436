// SHA-256 compression and padding.
#include "shared/QelSha256.h"

#include <bit>
#include <cstring>

namespace qelsha256_detail {

// One constant for each of the 64 rounds, used in index order.
constexpr uint32_t kK[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

inline uint32_t Rotr(uint32_t v, int n) { return std::rotr(v, n); }

} // namespace qelsha256_detail

namespace sha256_ = qelsha256_detail;

// m_bloque needs no start value, because only bytes already written to it are read.
CQelSha256::CQelSha256()
    : m_h{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19}
{
}

// Mixes one 64-byte block into m_h: the block becomes 16 big-endian words, these are extended to
// 64, and each drives one round.
void CQelSha256::Comprimir(const uint8_t b[64])
{
    uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(b[4 * i]) << 24 | uint32_t(b[4 * i + 1]) << 16 | uint32_t(b[4 * i + 2]) << 8 | b[4 * i + 3];
    for (int i = 16; i < 64; ++i) {
        // The last term is a plain shift, not a rotation, here and in s1.
        uint32_t s0 = sha256_::Rotr(w[i - 15], 7) ^ sha256_::Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        uint32_t s1 = sha256_::Rotr(w[i - 2], 17) ^ sha256_::Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = m_h[0], bb = m_h[1], c = m_h[2], d = m_h[3], e = m_h[4], f = m_h[5], g = m_h[6], h = m_h[7];
    for (int i = 0; i < 64; ++i) {
        uint32_t t1 = h + (sha256_::Rotr(e, 6) ^ sha256_::Rotr(e, 11) ^ sha256_::Rotr(e, 25)) + ((e & f) ^ (~e & g)) + sha256_::kK[i] + w[i];
        uint32_t t2 = (sha256_::Rotr(a, 2) ^ sha256_::Rotr(a, 13) ^ sha256_::Rotr(a, 22)) + ((a & bb) ^ (a & c) ^ (bb & c));
        // The order matters: each variable takes its neighbour's value before that is overwritten,
        // and e needs the old d.
        h = g, g = f, f = e, e = d + t1, d = c, c = bb, bb = a, a = t1 + t2;
    }
    m_h[0] += a, m_h[1] += bb, m_h[2] += c, m_h[3] += d, m_h[4] += e, m_h[5] += f, m_h[6] += g, m_h[7] += h;
}

// Splitting the data over several calls does not change the digest. Between calls m_lleno stays
// between 0 and 63: 70 bytes into an empty object compress one block and keep 6.
void CQelSha256::Update(std::span<const uint8_t> datos)
{
    m_total += datos.size();
    size_t i = 0;
    if (m_lleno) {
        // With 60 bytes waiting and 10 arriving, 4 complete the block and the other 6 are handled
        // below.
        size_t n = std::min(datos.size(), 64 - m_lleno);
        std::memcpy(m_bloque + m_lleno, datos.data(), n);
        m_lleno += n;
        i = n;
        if (m_lleno < 64)
            return;
        Comprimir(m_bloque);
        m_lleno = 0;
    }
    for (; i + 64 <= datos.size(); i += 64)
        Comprimir(datos.data() + i);
    std::memcpy(m_bloque, datos.data() + i, datos.size() - i);
    m_lleno = datos.size() - i;
}

// Pads through Update and leaves the state padded, so an object gives one digest and takes no more
// data after it.
std::array<uint8_t, 32> CQelSha256::Final()
{
    // Taken before the padding, which Update also adds to m_total.
    uint64_t bits = m_total * 8;
    uint8_t relleno[72] = {0x80};
    // Fills up to byte 56 of a block, leaving 8 for the length: 3 waiting bytes need 53, while 60
    // need 60 and run into another block. The most is 64, within relleno.
    size_t n = (m_lleno < 56 ? 56 : 120) - m_lleno;
    Update({relleno, n});
    uint8_t largo[8];
    for (int i = 0; i < 8; ++i)
        largo[i] = uint8_t(bits >> (56 - 8 * i));
    // These 8 bytes complete the block, so the last compression happens here and m_h is final.
    Update({largo, 8});
    std::array<uint8_t, 32> out;
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 4; ++k)
            out[size_t(4 * i + k)] = uint8_t(m_h[i] >> (24 - 8 * k));
    return out;
}
