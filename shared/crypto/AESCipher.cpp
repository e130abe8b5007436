// AES with the forward and reverse round tables built once from the S-box.
#include "shared/crypto/AESCipher.h"

#include <bit>
#include <cstring>

using namespace qelcipher;

namespace aescipher_detail {

// Doubles a value in the AES field; a bit shifted out at the top is folded back with 0x1B, so 0x57
// gives 0xAE and 0xAE gives 0x47.
inline uint8_t Xtime(uint8_t x)
{
    return uint8_t((x << 1) ^ ((x & 0x80) ? 0x1B : 0));
}

// Multiplies in the AES field by adding, with XOR, the doublings of a that the bits of b select: b
// of 3 gives a ^ Xtime(a).
uint8_t Mul(uint8_t a, uint8_t b)
{
    uint8_t r = 0;
    while (b) {
        if (b & 1)
            r ^= a;
        a = Xtime(a);
        b >>= 1;
    }
    return r;
}

inline uint32_t Rotr(uint32_t v, int n)
{
    return std::rotr(v, n);
}

// s and si are the S-box and its inverse. te and td join the substitution with the column mixing,
// so that a round needs only lookups and XOR.
struct Tables {
    uint8_t s[256], si[256];
    uint32_t te[4][256], td[4][256];

    Tables()
    {
        for (int x = 0; x < 256; ++x) {
            uint8_t inv = 0;
            // Searches for the multiplicative inverse by trial. Zero has none, and the test of x
            // skips the search and leaves inv at 0.
            for (int y = 1; y < 256 && x; ++y)
                if (Mul(uint8_t(x), uint8_t(y)) == 1) {
                    inv = uint8_t(y);
                    break;
                }
            uint8_t v = inv;
            // XORs inv with its left rotations by 1 to 4 bits. For x of 1 that gives 0x1F, and the
            // constant below turns it into 0x7C.
            for (int k = 1; k <= 4; ++k)
                v ^= uint8_t((inv << k) | (inv >> (8 - k)));
            v ^= 0x63;
            s[x] = v;
            si[v] = uint8_t(x);
        }
        // Needs a loop of its own: si is filled in S-box order and is complete only after the
        // first loop has ended.
        for (int x = 0; x < 256; ++x) {
            uint8_t a = s[x], b = si[x];
            // For x of 0, s is 0x63, its double 0xC6 and its triple 0xA5, so the word is
            // 0xC66363A5.
            uint32_t e = uint32_t(Mul(a, 2)) << 24 | uint32_t(a) << 16 | uint32_t(a) << 8 | Mul(a, 3);
            uint32_t d =
                uint32_t(Mul(b, 14)) << 24 | uint32_t(Mul(b, 9)) << 16 | uint32_t(Mul(b, 13)) << 8 | Mul(b, 11);
            for (int k = 0; k < 4; ++k) {
                // Table k serves byte k of a column and is table 0 rotated by k bytes: te[1][0] is
                // 0xA5C66363.
                te[k][x] = Rotr(e, 8 * k);
                td[k][x] = Rotr(d, 8 * k);
            }
        }
    }
};

const Tables& TheTables()
{
    // Built on the first call and only read afterwards. The language guarantees a single
    // construction even with several threads.
    static const Tables tables;
    return tables;
}

// Reads big-endian whatever the machine's byte order: bytes 1, 2, 3, 4 give 0x01020304. Guardar is
// the reverse.
inline uint32_t Cargar(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
inline void Guardar(uint32_t v, uint8_t* p)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
inline uint32_t SubWord(const uint8_t* s, uint32_t w)
{
    return uint32_t(s[w >> 24]) << 24 | uint32_t(s[(w >> 16) & 0xFF]) << 16 | uint32_t(s[(w >> 8) & 0xFF]) << 8 |
           s[w & 0xFF];
}

} // namespace aescipher_detail

namespace aes_ = aescipher_detail;

// Length is in bytes. A rejected key returns before any member changes, so an earlier key stays in
// force.
int CAESCipher::SetKey(unsigned char* key, int length)
{
    if (!key)
        return kNoKey;
    if (length != 16 && length != 24 && length != 32)
        return kBadKeyLength;
    const aes_::Tables& t = aes_::TheTables();
    int nk = length / 4;
    // Keys of 16, 24 and 32 bytes give 10, 12 and 14 rounds, and so 44, 52 and 60 schedule words.
    m_rounds = nk + 6;
    int total = 4 * (m_rounds + 1);
    uint32_t* w = m_encrypt;
    for (int i = 0; i < nk; ++i)
        w[i] = aes_::Cargar(key + 4 * i);
    uint8_t rcon = 1;
    for (int i = nk; i < total; ++i) {
        uint32_t temp = w[i - 1];
        if (i % nk == 0) {
            // Rotating right by 24 is rotating left by one byte: 0x01020304 becomes 0x02030401
            // before the substitution.
            temp = aes_::SubWord(t.s, aes_::Rotr(temp, 24)) ^ (uint32_t(rcon) << 24);
            rcon = aes_::Xtime(rcon);
        } else if (nk > 6 && i % nk == 4) {
            // Only 32-byte keys, with nk of 8, come here, first at i of 12.
            temp = aes_::SubWord(t.s, temp);
        }
        w[i] = w[i - nk] ^ temp;
    }
    // Deciphering keys: rounds in reverse, the middle ones through InvMixColumns.
    for (int r = 0; r <= m_rounds; ++r)
        for (int c = 0; c < 4; ++c) {
            uint32_t k = w[4 * (m_rounds - r) + c];
            // The first and last round keys are used without column mixing and stay as they are.
            // For the others, the S-box lookup cancels the inverse S-box built into td, leaving
            // just the inverse mixing.
            if (r > 0 && r < m_rounds)
                k = t.td[0][t.s[k >> 24]] ^ t.td[1][t.s[(k >> 16) & 0xFF]] ^ t.td[2][t.s[(k >> 8) & 0xFF]] ^
                    t.td[3][t.s[k & 0xFF]];
            m_decrypt[4 * r + c] = k;
        }
    return kKeySet;
}

// Needs a key set by SetKey. The whole block is loaded before out is written, so in and out may be
// the same buffer.
void CAESCipher::EncryptByBlock(const uint8_t in[16], uint8_t out[16]) const
{
    const aes_::Tables& t = aes_::TheTables();
    const uint32_t* rk = m_encrypt;
    uint32_t s0 = aes_::Cargar(in) ^ rk[0], s1 = aes_::Cargar(in + 4) ^ rk[1], s2 = aes_::Cargar(in + 8) ^ rk[2],
             s3 = aes_::Cargar(in + 12) ^ rk[3];
    for (int r = 1; r < m_rounds; ++r) {
        rk += 4;
        // Taking each byte from the next column along performs the row shift, while the te tables
        // do the substitution and the mixing.
        uint32_t t0 =
            t.te[0][s0 >> 24] ^ t.te[1][(s1 >> 16) & 0xFF] ^ t.te[2][(s2 >> 8) & 0xFF] ^ t.te[3][s3 & 0xFF] ^ rk[0];
        uint32_t t1 =
            t.te[0][s1 >> 24] ^ t.te[1][(s2 >> 16) & 0xFF] ^ t.te[2][(s3 >> 8) & 0xFF] ^ t.te[3][s0 & 0xFF] ^ rk[1];
        uint32_t t2 =
            t.te[0][s2 >> 24] ^ t.te[1][(s3 >> 16) & 0xFF] ^ t.te[2][(s0 >> 8) & 0xFF] ^ t.te[3][s1 & 0xFF] ^ rk[2];
        uint32_t t3 =
            t.te[0][s3 >> 24] ^ t.te[1][(s0 >> 16) & 0xFF] ^ t.te[2][(s1 >> 8) & 0xFF] ^ t.te[3][s2 & 0xFF] ^ rk[3];
        // The new columns wait in t0 to t3, since all four are computed from the old state.
        s0 = t0, s1 = t1, s2 = t2, s3 = t3;
    }
    rk += 4;
    // The last round has no column mixing, so it uses the plain S-box in place of the te tables.
    auto final = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t k) {
        return (uint32_t(t.s[a >> 24]) << 24 | uint32_t(t.s[(b >> 16) & 0xFF]) << 16 |
                uint32_t(t.s[(c >> 8) & 0xFF]) << 8 | t.s[d & 0xFF]) ^
               k;
    };
    aes_::Guardar(final(s0, s1, s2, s3, rk[0]), out);
    aes_::Guardar(final(s1, s2, s3, s0, rk[1]), out + 4);
    aes_::Guardar(final(s2, s3, s0, s1, rk[2]), out + 8);
    aes_::Guardar(final(s3, s0, s1, s2, rk[3]), out + 12);
}

// Same course as EncryptByBlock, but with m_decrypt, the td tables and the columns taken in the
// opposite direction, which undoes the row shift. This form works only with the middle round keys
// converted in SetKey.
void CAESCipher::DecryptByBlock(const uint8_t in[16], uint8_t out[16]) const
{
    const aes_::Tables& t = aes_::TheTables();
    const uint32_t* rk = m_decrypt;
    uint32_t s0 = aes_::Cargar(in) ^ rk[0], s1 = aes_::Cargar(in + 4) ^ rk[1], s2 = aes_::Cargar(in + 8) ^ rk[2],
             s3 = aes_::Cargar(in + 12) ^ rk[3];
    for (int r = 1; r < m_rounds; ++r) {
        rk += 4;
        uint32_t t0 =
            t.td[0][s0 >> 24] ^ t.td[1][(s3 >> 16) & 0xFF] ^ t.td[2][(s2 >> 8) & 0xFF] ^ t.td[3][s1 & 0xFF] ^ rk[0];
        uint32_t t1 =
            t.td[0][s1 >> 24] ^ t.td[1][(s0 >> 16) & 0xFF] ^ t.td[2][(s3 >> 8) & 0xFF] ^ t.td[3][s2 & 0xFF] ^ rk[1];
        uint32_t t2 =
            t.td[0][s2 >> 24] ^ t.td[1][(s1 >> 16) & 0xFF] ^ t.td[2][(s0 >> 8) & 0xFF] ^ t.td[3][s3 & 0xFF] ^ rk[2];
        uint32_t t3 =
            t.td[0][s3 >> 24] ^ t.td[1][(s2 >> 16) & 0xFF] ^ t.td[2][(s1 >> 8) & 0xFF] ^ t.td[3][s0 & 0xFF] ^ rk[3];
        s0 = t0, s1 = t1, s2 = t2, s3 = t3;
    }
    rk += 4;
    auto final = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t k) {
        return (uint32_t(t.si[a >> 24]) << 24 | uint32_t(t.si[(b >> 16) & 0xFF]) << 16 |
                uint32_t(t.si[(c >> 8) & 0xFF]) << 8 | t.si[d & 0xFF]) ^
               k;
    };
    aes_::Guardar(final(s0, s3, s2, s1, rk[0]), out);
    aes_::Guardar(final(s1, s0, s3, s2, rk[1]), out + 4);
    aes_::Guardar(final(s2, s1, s0, s3, rk[2]), out + 8);
    aes_::Guardar(final(s3, s2, s1, s0, rk[3]), out + 12);
}

// Returns 0 when the arguments pass. Since n is at most capacity and capacity is below kWorkArea,
// the callers' local arrays can hold the input.
int CAESCipher::CheckBuffers(const char* input, int n, const char* output, int capacity)
{
    if (!input)
        return kNoInput;
    if (!output)
        return kNoOutput;
    if (n < 0)
        return kBadLength;
    if (capacity >= CAESCipher::kWorkArea || capacity < n)
        return kOutputTooSmall;
    return 0;
}

// Returns the number of bytes written, n rounded up to whole blocks, or an error code. Blocks are
// ciphered one by one with nothing carried between them.
int CAESCipher::Encrypt(char* input, int n, char* output, int capacity)
{
    if (int error = CheckBuffers(input, n, output, capacity))
        return error;
    // 20 becomes 32, while 16 stays 16 and 0 stays 0. The result does not record n, so a caller
    // who needs the exact length must keep it.
    int byteLength = (n + 15) / 16 * 16;
    if (capacity < byteLength)
        return kOutputTooSmall;
    // The zeroed array supplies the filling of the last block. Working in local arrays also lets
    // input and output overlap.
    uint8_t inputBytes[kWorkArea] = {}, outputBytes[kWorkArea];
    std::memcpy(inputBytes, input, size_t(n));
    for (int i = 0; i < byteLength; i += 16)
        EncryptByBlock(inputBytes + i, outputBytes + i);
    std::memcpy(output, outputBytes, size_t(byteLength));
    return byteLength;
}

int CAESCipher::Decrypt(char* input, int n, char* output, int capacity)
{
    if (int error = CheckBuffers(input, n, output, capacity))
        return error;
    // Rounds down: of 20 bytes the last 4 are ignored, and fewer than 16 give 0. Zero filling
    // added by Encrypt stays in the output.
    int byteLength = n / 16 * 16;
    uint8_t inputBytes[kWorkArea], outputBytes[kWorkArea];
    std::memcpy(inputBytes, input, size_t(byteLength));
    for (int i = 0; i < byteLength; i += 16)
        DecryptByBlock(inputBytes + i, outputBytes + i);
    std::memcpy(output, outputBytes, size_t(byteLength));
    return byteLength;
}
