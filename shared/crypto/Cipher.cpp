// Defaults of the cipher base.
#include "shared/crypto/Cipher.h"

int CCipher::Encrypt(char*, int, char*, int)
{
    return 0;
}
int CCipher::Decrypt(char*, int, char*, int)
{
    return 0;
}
