// Blowfish over whole buffers.
#include "shared/crypto/Blowfish.h"

#include <cstring>

#include "shared/crypto/BlowfishTables.h"

using namespace qelcipher;

namespace blowfish_detail {

// Enciphers and deciphers buffers eight bytes at a time, each block independent of the others.
// SetKey has to succeed first, because it fills the subkeys m_p and the S-boxes m_s that both
// block routines read. Encrypt and Decrypt check the arguments, move the input into the output
// buffer and work there, loading each block as two little-endian halves, running the block routine
// and storing the halves back.
inline uint32_t LoadLE(const char* p)
{
    const auto* b = reinterpret_cast<const uint8_t*>(p);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

inline void StoreLE(uint32_t v, char* p)
{
    auto* b = reinterpret_cast<uint8_t*>(p);
    b[0] = uint8_t(v);
    b[1] = uint8_t(v >> 8);
    b[2] = uint8_t(v >> 16);
    b[3] = uint8_t(v >> 24);
}

} // namespace blowfish_detail

namespace bfish_ = blowfish_detail;

uint32_t CBlowfish::F(uint32_t x) const
{
    // The additions wrap modulo 2^32, and the order add, xor, add must stay, since regrouping them
    // changes the result.
    return ((m_s[0][x >> 24] + m_s[1][(x >> 16) & 0xFF]) ^ m_s[2][(x >> 8) & 0xFF]) + m_s[3][x & 0xFF];
}

void CBlowfish::Blowfish_encipher_local(uint32_t& izquierda, uint32_t& right) const
{
    uint32_t l = izquierda, r = right;
    // Each pass is two rounds with the roles of the halves exchanged, which saves the swap; the
    // halves are crossed once at the end instead.
    for (int i = 0; i < 16; i += 2) {
        l ^= m_p[i];
        r ^= F(l);
        r ^= m_p[i + 1];
        l ^= F(r);
    }
    l ^= m_p[16];
    r ^= m_p[17];
    izquierda = r;
    right = l;
}

void CBlowfish::Blowfish_decipher_local(uint32_t& izquierda, uint32_t& right) const
{
    uint32_t l = izquierda, r = right;
    // Same structure with the subkeys reversed: the loop uses 17 down to 2, leaving 1 and 0 for
    // the end.
    for (int i = 17; i > 1; i -= 2) {
        l ^= m_p[i];
        r ^= F(l);
        r ^= m_p[i - 1];
        l ^= F(r);
    }
    l ^= m_p[1];
    r ^= m_p[0];
    izquierda = r;
    right = l;
}

void CBlowfish::InitializeBlowfishLocal(const unsigned char* key, int length)
{
    // Restarting from the constants makes the schedule depend on this key alone, not on one set
    // earlier.
    std::memcpy(m_p, blowfish_tables::kPiP, sizeof m_p);
    std::memcpy(m_s, blowfish_tables::kPiS, sizeof m_s);
    int j = 0;
    for (uint32_t& p : m_p) {
        uint32_t word = 0;
        for (int k = 0; k < 4; ++k) {
            // Key bytes enter high byte first and repeat, so the two bytes 0x41 0x42 give
            // 0x41424142. The 18 words take 72 bytes; later key bytes are not read.
            word = (word << 8) | key[j];
            j = (j + 1) % length;
        }
        p ^= word;
    }
    uint32_t l = 0, r = 0;
    for (int i = 0; i < 18; i += 2) {
        // l and r carry over between calls, and each call already uses the entries replaced so
        // far, so the fill order is part of the result.
        Blowfish_encipher_local(l, r);
        m_p[i] = l;
        m_p[i + 1] = r;
    }
    for (auto& sbox : m_s)
        for (int i = 0; i < 256; i += 2) {
            Blowfish_encipher_local(l, r);
            sbox[i] = l;
            sbox[i + 1] = r;
        }
}

int CBlowfish::SetKey(unsigned char* key, int length)
{
    if (!key)
        return kNoKey;
    // Departure [blowfish-empty-key-refused]: an empty key is refused with -7 like a negative
    // length, since the key setup would cycle through no bytes at all.
    if (length <= 0)
        return kBadKeyLength;
    InitializeBlowfishLocal(key, length);
    return kKeySet;
}

int CBlowfish::Encrypt(char* input, int n, char* output, int capacity)
{
    if (!input)
        return kNoInput;
    if (!output)
        return kNoOutput;
    if (capacity < n)
        return kOutputTooSmall;
    if (n < 1)
        return kBadLength;
    if (n > 0x7FFFFFFF - 8)
        return kOutputTooSmall;
    // Padding is always added: n = 5 gives 8, n = 8 gives 16.
    int byteLength = n / 8 * 8 + 8;
    if (capacity < byteLength)
        return kOutputTooSmall;
    std::memmove(output, input, size_t(n));
    std::memset(output + n, 0, size_t(capacity - n));
    for (int i = 0; i < byteLength; i += 8) {
        uint32_t l = bfish_::LoadLE(output + i), r = bfish_::LoadLE(output + i + 4);
        Blowfish_encipher_local(l, r);
        bfish_::StoreLE(l, output + i);
        bfish_::StoreLE(r, output + i + 4);
    }
    return byteLength;
}

int CBlowfish::Decrypt(char* input, int n, char* output, int capacity)
{
    if (!input)
        return kNoInput;
    if (!output)
        return kNoOutput;
    if (capacity < n)
        return kOutputTooSmall;
    if (n < 1)
        return kBadLength;
    // Rounds down to whole blocks, so n = 20 deciphers and reports 16; the padding zeros stay in
    // the count.
    int byteLength = n / 8 * 8;
    std::memmove(output, input, size_t(n));
    std::memset(output + n, 0, size_t(capacity - n));
    for (int i = 0; i < byteLength; i += 8) {
        uint32_t l = bfish_::LoadLE(output + i), r = bfish_::LoadLE(output + i + 4);
        Blowfish_decipher_local(l, r);
        bfish_::StoreLE(l, output + i);
        bfish_::StoreLE(r, output + i + 4);
    }
    return byteLength;
}
