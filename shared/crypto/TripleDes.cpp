// Triple DES with three keys, or the two-key form (K1, K2, K1) for keys of 16 to 23 bytes.
#include "shared/crypto/TripleDes.h"

#include <cstring>

using namespace qelcipher;

// Enciphers and deciphers 8-byte blocks with three chained DES passes. SetKey prepares both
// directions of each key and arranges them into m_encrypt and m_decrypt; Encrypt and Decrypt
// differ just in which of these they give to Process. Blocks are independent of each other, so
// equal input blocks give equal output blocks.
void des_main_ks(const unsigned char key[8], des_core::Programa& encrypt, des_core::Programa& decrypt)
{
    des_core::Preparar(key, encrypt, decrypt);
}

int CTripleDes::SetKey(unsigned char* key, int length)
{
    if (!key || length < 16 || length > 24)
        return kBadKeyLength;
    des_core::Programa cif[3], des[3];
    des_main_ks(key, cif[0], des[0]);
    des_main_ks(key + 8, cif[1], des[1]);
    // With 16 to 23 bytes the third key is the first again, and bytes past the sixteenth are
    // ignored.
    if (length == 24)
        des_main_ks(key + 16, cif[2], des[2]);
    else
        cif[2] = cif[0], des[2] = des[0];
    // Enciphering: E(K1), D(K2), E(K3); deciphering: D(K3), E(K2), D(K1).
    m_encrypt[0] = cif[0];
    // The middle pass runs backwards, so with K1 equal to K2 the first two passes cancel and
    // single DES under K3 remains.
    m_encrypt[1] = des[1];
    m_encrypt[2] = cif[2];
    m_decrypt[0] = des[2];
    m_decrypt[1] = cif[1];
    m_decrypt[2] = des[0];
    return kKeySet;
}

void CTripleDes::CryptByBlock(uint8_t bloque[8], const des_core::Programa (&program)[3])
{
    uint32_t l, r;
    des_core::InitialPermutation(bloque, l, r);
    // The final permutation of one DES and the initial one of the next cancel out.
    des_core::Rounds(l, r, program[0]);
    des_core::Rounds(l, r, program[1]);
    des_core::Rounds(l, r, program[2]);
    des_core::FinalPermutation(l, r, bloque);
}

int CTripleDes::Process(char* input, int n, char* output, int capacity, const des_core::Programa (&program)[3])
{
    if (!input)
        return kNoInput;
    if (!output)
        return kNoOutput;
    if (n < 0)
        return kBadLength;
    // Rounded up in 64 bits, since n + 7 could overflow an int: 13 gives 16, and the last block
    // holds 5 input bytes and 3 zeros. The padded length is what the caller gets back.
    long long byteLength = (static_cast<long long>(n) + 7) / 8 * 8;
    if (capacity < byteLength)
        return kOutputTooSmall;
    for (long long i = 0; i < byteLength; i += 8) {
        // Working on a copy lets input and output be the same buffer.
        uint8_t bloque[8] = {};
        long long rest = n - i;
        std::memcpy(bloque, input + i, size_t(rest < 8 ? rest : 8));
        CryptByBlock(bloque, program);
        std::memcpy(output + i, bloque, 8);
    }
    return static_cast<int>(byteLength);
}

int CTripleDes::Encrypt(char* input, int n, char* output, int capacity)
{
    return Process(input, n, output, capacity, m_encrypt);
}

int CTripleDes::Decrypt(char* input, int n, char* output, int capacity)
{
    return Process(input, n, output, capacity, m_decrypt);
}
