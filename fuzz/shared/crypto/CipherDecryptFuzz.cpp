// Fuzz target of the cipher facade's deciphering of outside bytes for every
// cipher type. Layout: type, key length, output slack, the key, then the
// enciphered bytes. Whatever the bytes, a result is an error code or a
// length that fits the output.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "shared/crypto/QelCipher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const unsigned char type = static_cast<unsigned char>(data[0] % 9);
    const size_t keyLength = data[1] % 65;
    const int slack = static_cast<int>(data[2]) - 128;
    data += 3;
    size -= 3;
    if (keyLength > size)
        return 0;
    // Keys are C strings (DES folds up to the first NUL): the NUL is the harness's.
    std::vector<char> key(data, data + keyLength);
    key.push_back('\0');
    std::vector<char> input(data + keyLength, data + size);
    // Large DES inputs go through the on-disk decipher cache, fuzzed on its own.
    if (input.size() >= static_cast<size_t>(CQelCipher::kCacheThreshold))
        input.resize(CQelCipher::kCacheThreshold - 1);

    CQelCipher cipher;
    cipher.SetKey(type, key.data(), static_cast<int>(keyLength));
    const int capacity = static_cast<int>(input.size()) + slack;
    std::vector<char> output(capacity > 0 ? static_cast<size_t>(capacity) : 1);
    const int result =
        cipher.Decrypt(input.empty() ? nullptr : input.data(), static_cast<int>(input.size()), output.data(), capacity);
    if (result > 0 && result > capacity)
        std::abort();
    return 0;
}
