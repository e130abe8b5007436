// The RSA entry of the cipher facade: a placeholder without key material.
#pragma once

#include "shared/crypto/Cipher.h"

class CCryptRSA : public CCipher
{
public:
    int SetKey(unsigned char* key, int length) override;
    int Encrypt(char* input, int inputLength, char* output, int outputCapacity) override;
    int Decrypt(char* input, int inputLength, char* output, int outputCapacity) override;
    void ReleaseCipher() override;

    static constexpr int kMaxKeyLength = 149;

private:
    void* m_publicKey = nullptr;
    void* m_privateKey = nullptr;
};
