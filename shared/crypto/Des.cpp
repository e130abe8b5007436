// DES over whole buffers with the game's padding: enciphering pads with zeros
// to the next multiple of 8 (a full block when already a multiple), and
// deciphering keeps the padding.
#include "shared/crypto/Des.h"

#include <cstring>

using namespace qelcipher;

int CDes::SetKey(unsigned char* key, int length)
{
    if (!key || length > kMaxKeyString)
        return kBadKeyLength;
    std::memset(m_key, 0, sizeof m_key);
    for (int i = 0; i < kMaxKeyString && key[i]; ++i)
        m_key[i % 8] ^= key[i];
    des_core::Preparar(m_key, m_encrypt, m_decrypt);
    return kKeySet;
}

int CDes::Encrypt(char* input, int n, char* output, int capacity)
{
    if (!input)
        return kNoInput;
    if (!output)
        return kNoOutput;
    if (n < 0)
        return kBadLength;
    if (capacity < n)
        return kOutputTooSmall;
    int byteLength = (n / 8) * 8 + 8;
    if (n > 0x7FFFFFFF - 8 || capacity < byteLength)
        return kOutputTooSmall;
    std::memmove(output, input, size_t(n));
    std::memset(output + n, 0, size_t(capacity - n));
    des_core::Blocks(reinterpret_cast<uint8_t*>(output), size_t(byteLength) / 8, m_encrypt);
    return byteLength;
}

int CDes::Decrypt(char* input, int n, char* output, int capacity)
{
    if (!input)
        return kNoInput;
    if (!output)
        return kNoOutput;
    if (n < 0 || capacity < n)
        return kBadLength;
    std::memmove(output, input, size_t(n));
    std::memset(output + n, 0, size_t(capacity - n));
    des_core::Blocks(reinterpret_cast<uint8_t*>(output), size_t(n) / 8, m_decrypt);
    return n;
}
