// Blowfish (16 rounds) in ECB mode with the game's padding and its
// little-endian block halves.
#pragma once

#include <cstdint>

#include "shared/crypto/Cipher.h"

class CBlowfish : public CCipher
{
public:
    int SetKey(unsigned char* key, int length) override;
    int Encrypt(char* input, int inputLength, char* output, int outputCapacity) override;
    int Decrypt(char* input, int inputLength, char* output, int outputCapacity) override;

    void InitializeBlowfishLocal(const unsigned char* key, int length);
    void Blowfish_encipher_local(uint32_t& izquierda, uint32_t& right) const;
    void Blowfish_decipher_local(uint32_t& izquierda, uint32_t& right) const;

private:
    uint32_t F(uint32_t x) const;

    uint32_t m_p[18] = {};
    uint32_t m_s[4][256] = {};
};
