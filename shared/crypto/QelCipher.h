// The cipher facade: an algorithm picked by type number (1 is DES, the one
// the game's data uses), its key, and Encrypt/Decrypt with shared result
// codes. Large DES inputs are deciphered once and kept in "cache_des".
#pragma once

#include <memory>
#include <string>

#include "shared/crypto/Cipher.h"

class CQelCipher
{
public:
    CQelCipher() = default;
    CQelCipher(const CQelCipher&) = delete;
    CQelCipher& operator=(const CQelCipher&) = delete;
    ~CQelCipher();

    int SetKey(unsigned char type, const char* key, int length);
    int Encrypt(char* input, int inputLength, char* output, int outputCapacity);
    int Decrypt(char* input, int inputLength, char* output, int outputCapacity);

    // DES inputs of this size or more go through the decipher cache.
    static constexpr int kCacheThreshold = 65536;
    // The cache's entry name for an input under the current DES key (empty for other types).
    std::string CacheEntryName(const char* input, int inputLength) const;

private:
    int Check(char* input, int inputLength, char* output, int outputCapacity) const;

    unsigned char m_type = 0;
    std::unique_ptr<CCipher> m_algorithm;
    bool m_keyAccepted = false;
};
