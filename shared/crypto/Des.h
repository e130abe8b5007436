// DES in ECB mode under a key string folded into 8 bytes: the cipher of the
// game's enciphered data files.
#pragma once

#include "shared/crypto/Cipher.h"
#include "shared/crypto/DesCore.h"

class CDes : public CCipher
{
public:
    int SetKey(unsigned char* key, int length) override;
    int Encrypt(char* input, int inputLength, char* output, int outputCapacity) override;
    int Decrypt(char* input, int inputLength, char* output, int outputCapacity) override;

    // The folded 8-byte key (for naming cache entries).
    const unsigned char* FoldedKey() const { return m_key; }

    static constexpr int kMaxKeyString = 40;

private:
    unsigned char m_key[8] = {};
    des_core::Programa m_encrypt{};
    des_core::Programa m_decrypt{};
};
