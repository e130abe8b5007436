// The abstract base of the cipher algorithms behind CQelCipher, and the
// result codes they all share.
#pragma once

namespace qelcipher {

constexpr int kKeySet = 1;
constexpr int kNoOutput = -3;
constexpr int kOutputTooSmall = -4;
constexpr int kNoInput = -5;
constexpr int kBadLength = -6;
constexpr int kBadKeyLength = -7;
constexpr int kUnknownType = -8;
constexpr int kNoAlgorithm = -9;
constexpr int kNoKey = -10;

} // namespace qelcipher

class CCipher
{
public:
    virtual ~CCipher() = default;
    virtual int SetKey(unsigned char* key, int length) = 0;
    virtual int Encrypt(char* input, int inputLength, char* output, int outputCapacity);
    virtual int Decrypt(char* input, int inputLength, char* output, int outputCapacity);
    virtual void ReleaseCipher() {}
};
