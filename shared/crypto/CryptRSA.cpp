// The RSA placeholder: it accepts a key and can neither encipher nor decipher.
#include "shared/crypto/CryptRSA.h"

using namespace qelcipher;

int CCryptRSA::SetKey(unsigned char* key, int length)
{
    if (!key)
        return kNoKey;
    if (length > kMaxKeyLength)
        return kBadKeyLength;
    return kKeySet;
}

int CCryptRSA::Encrypt(char*, int, char*, int)
{
    return -1;
}
int CCryptRSA::Decrypt(char*, int, char*, int)
{
    return -1;
}

void CCryptRSA::ReleaseCipher()
{
    m_publicKey = nullptr;
    m_privateKey = nullptr;
}
