// Twofish from its published q-permutations, MDS and RS matrices.
#include "shared/crypto/TwofishCipher.h"

#include <bit>
#include <cstring>

#include "shared/crypto/AESCipher.h"

using namespace qelcipher;

namespace twofish_detail {

// Enciphers and deciphers 16-byte blocks with Twofish. SetKey turns the key into 40 subkeys in m_k
// and four key-dependent tables in m_sbox, which the block functions then only read, so it has to
// succeed before either of them runs. Subkeys and tables both come from the q-chain in Cadena
// followed by the MDS matrix, whose products are tabulated once and shared by all objects. Encrypt
// pads the last block with zeros; Decrypt handles whole blocks and leaves those zeros in its
// result.
constexpr uint8_t kT[2][4][16] = {{{0x8, 0x1, 0x7, 0xD, 0x6, 0xF, 0x3, 0x2, 0x0, 0xB, 0x5, 0x9, 0xE, 0xC, 0xA, 0x4},
                                   {0xE, 0xC, 0xB, 0x8, 0x1, 0x2, 0x3, 0x5, 0xF, 0x4, 0xA, 0x6, 0x7, 0x0, 0x9, 0xD},
                                   {0xB, 0xA, 0x5, 0xE, 0x6, 0xD, 0x9, 0x0, 0xC, 0x8, 0xF, 0x3, 0x2, 0x4, 0x7, 0x1},
                                   {0xD, 0x7, 0xF, 0x4, 0x1, 0x2, 0x6, 0xE, 0x9, 0xB, 0x3, 0x0, 0x8, 0x5, 0xC, 0xA}},
                                  {{0x2, 0x8, 0xB, 0xD, 0xF, 0x7, 0x6, 0xE, 0x3, 0x1, 0x9, 0x4, 0x0, 0xA, 0xC, 0x5},
                                   {0x1, 0xE, 0x2, 0xB, 0x4, 0xC, 0x3, 0x7, 0x6, 0xD, 0xA, 0x5, 0xF, 0x9, 0x0, 0x8},
                                   {0x4, 0xC, 0x7, 0x5, 0x1, 0x6, 0x9, 0xA, 0x0, 0xE, 0xD, 0x8, 0x2, 0xB, 0x3, 0xF},
                                   {0xB, 0x9, 0x5, 0x1, 0xC, 0x3, 0xD, 0xE, 0x6, 0x4, 0x7, 0xF, 0x2, 0x0, 0x8, 0xA}}};

constexpr uint8_t kMDS[4][4] = {
    {0x01, 0xEF, 0x5B, 0x5B}, {0x5B, 0xEF, 0xEF, 0x01}, {0xEF, 0x5B, 0x01, 0xEF}, {0xEF, 0x01, 0xEF, 0x5B}};

constexpr uint8_t kRS[4][8] = {{0x01, 0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E},
                               {0xA4, 0x56, 0x82, 0xF3, 0x1E, 0xC6, 0x68, 0xE5},
                               {0x02, 0xA1, 0xFC, 0xC1, 0x47, 0xAE, 0x3D, 0x19},
                               {0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E, 0x03}};

// Shift-and-add multiplication in GF(2^8). The reduction keeps x within 8 bits at each step: with
// a = 0x80, b = 2 and polynomial 0x169, x doubles to 0x100, reduces to 0x69, and that is the
// result.
uint8_t MulGF(uint8_t a, uint8_t b, unsigned polynomial)
{
    unsigned r = 0, x = a;
    while (b) {
        if (b & 1)
            r ^= x;
        x <<= 1;
        if (x & 0x100)
            x ^= polynomial;
        b >>= 1;
    }
    return uint8_t(r);
}

inline uint8_t Ror4(uint8_t x)
{
    return uint8_t(((x >> 1) | (x << 3)) & 0xF);
}

uint8_t Q(int which, uint8_t x)
{
    uint8_t a0 = x >> 4, b0 = x & 0xF;
    // Of 8 * a0 the mask leaves just the lowest bit of a0, moved to bit 3: an odd a0 contributes
    // 8, an even one 0.
    uint8_t a1 = a0 ^ b0, b1 = uint8_t((a0 ^ Ror4(b0) ^ (8 * a0)) & 0xF);
    uint8_t a2 = kT[which][0][a1], b2 = kT[which][1][b1];
    uint8_t a3 = a2 ^ b2, b3 = uint8_t((a2 ^ Ror4(b2) ^ (8 * a2)) & 0xF);
    uint8_t a4 = kT[which][2][a3], b4 = kT[which][3][b3];
    // The halves are joined in swapped order, b4 on top. For which = 0 and x = 0, a2 = 8 and b2 =
    // 0xE, then a3 = 6 and b3 = 0xF, then a4 = 9 and b4 = 0xA, giving 0xA9.
    return uint8_t(16 * b4 + a4);
}

struct Tables {
    uint8_t q[2][256];
    uint32_t mds[4][256]; // column j of the MDS matrix times a byte
    Tables()
    {
        for (int x = 0; x < 256; ++x) {
            q[0][x] = Q(0, uint8_t(x));
            q[1][x] = Q(1, uint8_t(x));
            for (int j = 0; j < 4; ++j) {
                // Matrix row i lands in byte i, so a whole matrix product is later the XOR of four
                // lookups.
                uint32_t v = 0;
                for (int i = 0; i < 4; ++i)
                    v |= uint32_t(MulGF(kMDS[i][j], uint8_t(x), 0x169)) << (8 * i);
                mds[j][x] = v;
            }
        }
    }
};

const Tables& TheTables()
{
    // Built on the first call; C++ guarantees that concurrent first calls construct it once.
    static const Tables tables;
    return tables;
}

inline uint8_t Byte(uint32_t w, int i)
{
    return uint8_t(w >> (8 * i));
}
inline uint32_t Rotl(uint32_t v, int n)
{
    return std::rotl(v, n);
}
inline uint32_t Rotr(uint32_t v, int n)
{
    return std::rotr(v, n);
}

// The q-chain of byte position j of the h function, before the MDS matrix.
uint8_t Cadena(int j, uint8_t y, const uint32_t* l, int k)
{
    const auto& q = TheTables().q;
    // Which q each stage applies, from the key word L[3] down to L[0] and the last one.
    static constexpr int kQ[5][4] = {{1, 0, 0, 1}, {1, 1, 0, 0}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 0}};
    // k is the key length in 8-byte units, 2 to 4. A 32-byte key passes through both optional
    // stages, a 24-byte key through the second, a 16-byte key through neither.
    if (k == 4)
        y = q[kQ[0][j]][y] ^ Byte(l[3], j);
    if (k >= 3)
        y = q[kQ[1][j]][y] ^ Byte(l[2], j);
    y = q[kQ[2][j]][y] ^ Byte(l[1], j);
    y = q[kQ[3][j]][y] ^ Byte(l[0], j);
    // The last q has no key byte after it; the MDS tables are applied by the callers.
    return q[kQ[4][j]][y];
}

uint32_t H(uint32_t x, const uint32_t* l, int k)
{
    const auto& mds = TheTables().mds;
    uint32_t z = 0;
    for (int j = 0; j < 4; ++j)
        z ^= mds[j][Cadena(j, Byte(x, j), l, k)];
    return z;
}

inline uint32_t LoadLE(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void StoreLE(uint32_t v, uint8_t* p)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

} // namespace twofish_detail

namespace twofish_ = twofish_detail;

void CTwofishCipher::ComputePair(int i, const uint32_t* pairs, const uint32_t* odd, int words)
{
    // Multiplying by this constant repeats a small number in all four bytes: for i = 3 the two
    // inputs are 0x06060606 and 0x07070707. With i from 0 to 19 the pairs fill m_k[0] to m_k[39].
    constexpr uint32_t kRho = 0x01010101;
    uint32_t a = twofish_::H(uint32_t(2 * i) * kRho, pairs, words);
    uint32_t b = twofish_::Rotl(twofish_::H(uint32_t(2 * i + 1) * kRho, odd, words), 8);
    m_k[2 * i] = a + b;
    m_k[2 * i + 1] = twofish_::Rotl(a + 2 * b, 9);
}

void CTwofishCipher::Calc_Keys192(int i, const uint32_t* pairs, const uint32_t* odd)
{
    ComputePair(i, pairs, odd, 3);
}

void CTwofishCipher::Calc_Keys256(int i, const uint32_t* pairs, const uint32_t* odd)
{
    ComputePair(i, pairs, odd, 4);
}

// Equals H of x under the S-box key words, with the q-chain already folded into m_sbox by SetKey.
uint32_t CTwofishCipher::G(uint32_t x) const
{
    return m_sbox[0][twofish_::Byte(x, 0)] ^ m_sbox[1][twofish_::Byte(x, 1)] ^ m_sbox[2][twofish_::Byte(x, 2)] ^
           m_sbox[3][twofish_::Byte(x, 3)];
}

int CTwofishCipher::SetKey(unsigned char* key, int length)
{
    // A refused key returns before anything is written, so an earlier schedule stays in place.
    if (!key || (length != 16 && length != 24 && length != 32))
        return 0;
    int k = length / 8;
    uint32_t pairs[4] = {}, odd[4] = {}, s[4] = {};
    for (int i = 0; i < k; ++i) {
        // Each 8 key bytes feed three words: bytes 0-3 go to pairs, 4-7 to odd, and all eight
        // through the RS matrix to s.
        pairs[i] = twofish_::LoadLE(key + 8 * i);
        odd[i] = twofish_::LoadLE(key + 8 * i + 4);
        uint32_t v = 0;
        for (int f = 0; f < 4; ++f) {
            uint8_t acc = 0;
            for (int c = 0; c < 8; ++c)
                acc ^= twofish_::MulGF(twofish_::kRS[f][c], key[8 * i + c], 0x14D);
            v |= uint32_t(acc) << (8 * f);
        }
        s[k - 1 - i] = v; // the S-box key words in reverse order
    }
    for (int i = 0; i < 20; ++i) {
        if (k == 3)
            Calc_Keys192(i, pairs, odd);
        else if (k == 4)
            Calc_Keys256(i, pairs, odd);
        else
            ComputePair(i, pairs, odd, 2);
    }
    const auto& mds = twofish_::TheTables().mds;
    // Running the chain here for all 1024 entries spares the rounds from repeating it, at the
    // price of a slower key change.
    for (int j = 0; j < 4; ++j)
        for (int x = 0; x < 256; ++x)
            m_sbox[j][x] = mds[j][twofish_::Cadena(j, uint8_t(x), s, k)];
    return kKeySet;
}

void CTwofishCipher::EncryptByBlock(const uint8_t in[16], uint8_t out[16]) const
{
    uint32_t r[4];
    // Subkeys 0-3 whiten the input and 4-7 the output; the rounds use 8 to 39, the last being 2 *
    // 15 + 9.
    for (int i = 0; i < 4; ++i)
        r[i] = twofish_::LoadLE(in + 4 * i) ^ m_k[i];
    for (int round = 0; round < 16; ++round) {
        uint32_t t0 = G(r[0]), t1 = G(twofish_::Rotl(r[1], 8));
        uint32_t f0 = t0 + t1 + m_k[2 * round + 8];
        uint32_t f1 = t0 + 2 * t1 + m_k[2 * round + 9];
        // One word is rotated after its XOR and the other before it; DecryptByBlock has to mirror
        // this order exactly.
        uint32_t n2 = twofish_::Rotr(r[2] ^ f0, 1);
        uint32_t n3 = twofish_::Rotl(r[3], 1) ^ f1;
        r[2] = r[0], r[3] = r[1], r[0] = n2, r[1] = n3;
    }
    // The offset of 2 undoes the swap made at the end of the last round.
    for (int i = 0; i < 4; ++i)
        twofish_::StoreLE(r[(i + 2) % 4] ^ m_k[i + 4], out + 4 * i);
}

void CTwofishCipher::DecryptByBlock(const uint8_t in[16], uint8_t out[16]) const
{
    uint32_t r[4];
    for (int i = 0; i < 4; ++i)
        r[(i + 2) % 4] = twofish_::LoadLE(in + 4 * i) ^ m_k[i + 4];
    for (int round = 15; round >= 0; --round) {
        // Steps back through the swap first: the pair that fed G in this round sits in r[2] and
        // r[3]. G then yields the same f0 and f1 as when enciphering, so no inverse of G is
        // needed.
        uint32_t n2 = r[0], n3 = r[1];
        r[0] = r[2], r[1] = r[3];
        uint32_t t0 = G(r[0]), t1 = G(twofish_::Rotl(r[1], 8));
        uint32_t f0 = t0 + t1 + m_k[2 * round + 8];
        uint32_t f1 = t0 + 2 * t1 + m_k[2 * round + 9];
        r[2] = twofish_::Rotl(n2, 1) ^ f0;
        r[3] = twofish_::Rotr(n3 ^ f1, 1);
    }
    for (int i = 0; i < 4; ++i)
        twofish_::StoreLE(r[i] ^ m_k[i], out + 4 * i);
}

int CTwofishCipher::Encrypt(char* input, int n, char* output, int capacity)
{
    if (int error = CAESCipher::CheckBuffers(input, n, output, capacity))
        return error;
    // Rounds up to whole blocks: 20 bytes become 32, the last 12 being the zeros that inputBytes
    // starts with.
    int byteLength = (n + 15) / 16 * 16;
    if (capacity < byteLength)
        return kOutputTooSmall;
    uint8_t inputBytes[CAESCipher::kWorkArea] = {}, outputBytes[CAESCipher::kWorkArea];
    // The copy tests no bound of its own, so n rounded up to 16 must fit in kWorkArea. Staging the
    // data in local arrays also lets input and output overlap.
    std::memcpy(inputBytes, input, size_t(n));
    for (int i = 0; i < byteLength; i += 16)
        EncryptByBlock(inputBytes + i, outputBytes + i);
    std::memcpy(output, outputBytes, size_t(byteLength));
    return byteLength;
}

int CTwofishCipher::Decrypt(char* input, int n, char* output, int capacity)
{
    if (int error = CAESCipher::CheckBuffers(input, n, output, capacity))
        return error;
    // Rounds down: of 20 bytes 16 are deciphered and 4 ignored. The original length is not stored,
    // so padding zeros count in the returned length.
    int byteLength = n / 16 * 16;
    uint8_t inputBytes[CAESCipher::kWorkArea], outputBytes[CAESCipher::kWorkArea];
    std::memcpy(inputBytes, input, size_t(byteLength));
    for (int i = 0; i < byteLength; i += 16)
        DecryptByBlock(inputBytes + i, outputBytes + i);
    std::memcpy(output, outputBytes, size_t(byteLength));
    return byteLength;
}
