// MD5 as RFC 1321 defines it: four rounds of sixteen steps over 64-byte
// blocks, little-endian words, the bit length appended last.
#include "shared/crypto/Md5.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vyr {

namespace {

// Computes an MD5 digest from data supplied in pieces of any size. Sumar collects bytes in a
// 64-byte block and has Bloque mix each full one into m_state; Finish pads through Sumar and reads
// the digest from the state, and Hex writes it as text. Because padding alters the state, Finish
// or Hex is called once, after the last Sumar.
constexpr uint32_t kShifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// The sine constants: the integer part of 2^32 * |sin(i + 1)|.
struct Constants {
    uint32_t k[64];
    Constants()
    {
        // The angle is in radians; a double's 53-bit precision leaves room for the 32 bits kept.
        for (int i = 0; i < 64; ++i)
            k[i] = static_cast<uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
    }
};

const Constants& K()
{
    static const Constants constants;
    return constants;
}

uint32_t RotateLeft(uint32_t x, uint32_t n)
{
    // n must be 1 to 31, since shifting by 32 is undefined; kShifts stays within 4 to 23.
    return (x << n) | (x >> (32 - n));
}

} // namespace

Md5::Md5() : m_state{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u} {}

void Md5::Bloque(const uint8_t* p)
{
    uint32_t m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = uint32_t(p[i * 4]) | uint32_t(p[i * 4 + 1]) << 8 | uint32_t(p[i * 4 + 2]) << 16 |
               uint32_t(p[i * 4 + 3]) << 24;
    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // Each round visits all 16 words in its own order: this one starts 1, 6, 11, the next
            // 5, 8, 11 and the last 0, 7, 14.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // d is overwritten next, so its old value is saved to become a.
        const uint32_t siguiente = d;
        d = c;
        c = b;
        b = b + RotateLeft(a + f + K().k[i] + m[g], kShifts[i]);
        a = siguiente;
    }
    // Adding to the previous state, not replacing it, chains the blocks together.
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

void Md5::Sumar(const void* bytes, size_t cuenta)
{
    const auto* p = static_cast<const uint8_t*>(bytes);
    m_longitud += cuenta;
    while (cuenta > 0) {
        // With 60 bytes pending and 10 arriving, 4 complete the block and 6 start the next.
        const size_t take = std::min(cuenta, sizeof m_block - m_usados);
        std::memcpy(m_block + m_usados, p, take);
        m_usados += take;
        p += take;
        cuenta -= take;
        if (m_usados == sizeof m_block) {
            Bloque(m_block);
            m_usados = 0;
        }
    }
}

std::array<uint8_t, 16> Md5::Finish()
{
    // Taken before padding, because Sumar counts the padding bytes too.
    const uint64_t bits = m_longitud * 8;
    const uint8_t one = 0x80;
    Sumar(&one, 1);
    const uint8_t zero = 0;
    // Leaves exactly 8 bytes for the length. A 3-byte message needs 52 zeros; a 60-byte one fills
    // its block and pads a second.
    while (m_usados != 56)
        Sumar(&zero, 1);
    uint8_t length[8];
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<uint8_t>(bits >> (8 * i));
    Sumar(length, 8);
    std::array<uint8_t, 16> out{};
    // Low byte first: out[5] is bits 8 to 15 of m_state[1].
    for (int i = 0; i < 16; ++i)
        out[i] = static_cast<uint8_t>(m_state[i / 4] >> (8 * (i % 4)));
    return out;
}

std::string Md5::Hex()
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : Finish()) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

} // namespace vyr
