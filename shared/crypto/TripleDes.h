// Triple DES (encipher-decipher-encipher) in ECB mode, zero-padded to whole blocks.
#pragma once

#include <cstdint>

#include "shared/crypto/Cipher.h"
#include "shared/crypto/DesCore.h"

// The DES key schedule of one 8-byte key.
void des_main_ks(const unsigned char key[8], des_core::Programa& encrypt, des_core::Programa& decrypt);

class CTripleDes : public CCipher
{
public:
    int SetKey(unsigned char* key, int length) override;
    int Encrypt(char* input, int inputLength, char* output, int outputCapacity) override;
    int Decrypt(char* input, int inputLength, char* output, int outputCapacity) override;

    // One 8-byte block through a 96-word schedule (three DES schedules).
    static void CryptByBlock(uint8_t bloque[8], const des_core::Programa (&program)[3]);

private:
    int Process(char* input, int n, char* output, int capacity, const des_core::Programa (&program)[3]);

    des_core::Programa m_encrypt[3]{};
    des_core::Programa m_decrypt[3]{};
};
