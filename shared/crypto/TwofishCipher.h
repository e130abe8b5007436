// Twofish in ECB mode with 128, 192 or 256-bit keys; the key-dependent
// S-boxes are joined with the MDS matrix into four tables at key setup.
#pragma once

#include <cstdint>

#include "shared/crypto/Cipher.h"

class CTwofishCipher : public CCipher
{
public:
    int SetKey(unsigned char* key, int length) override;
    int Encrypt(char* input, int inputLength, char* output, int outputCapacity) override;
    int Decrypt(char* input, int inputLength, char* output, int outputCapacity) override;

    void EncryptByBlock(const uint8_t in[16], uint8_t out[16]) const;
    void DecryptByBlock(const uint8_t in[16], uint8_t out[16]) const;

private:
    // A pair of round subkeys (for 2i and 2i + 1) of a 192 or 256-bit key.
    void Calc_Keys192(int i, const uint32_t* pairs, const uint32_t* odd);
    void Calc_Keys256(int i, const uint32_t* pairs, const uint32_t* odd);
    void ComputePair(int i, const uint32_t* pairs, const uint32_t* odd, int words);
    uint32_t G(uint32_t x) const;

    uint32_t m_k[40] = {};
    uint32_t m_sbox[4][256] = {};
};
