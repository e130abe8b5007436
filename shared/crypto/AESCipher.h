// AES (FIPS-197) in ECB mode with 128, 192 or 256-bit keys, table-driven.
#pragma once

#include <cstdint>

#include "shared/crypto/Cipher.h"

class CAESCipher : public CCipher
{
public:
    int SetKey(unsigned char* key, int length) override;
    int Encrypt(char* input, int inputLength, char* output, int outputCapacity) override;
    int Decrypt(char* input, int inputLength, char* output, int outputCapacity) override;

    void EncryptByBlock(const uint8_t in[16], uint8_t out[16]) const;
    void DecryptByBlock(const uint8_t in[16], uint8_t out[16]) const;

    // Inputs and outputs pass through fixed working areas of this size.
    static constexpr int kWorkArea = 2048;
    // The checks AES and Twofish share; 0 when the buffers are usable.
    static int CheckBuffers(const char* input, int n, const char* output, int capacity);

private:
    int m_rounds = 0;
    uint32_t m_encrypt[60] = {};
    uint32_t m_decrypt[60] = {};
};
