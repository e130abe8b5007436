// Fuzz target of the decipher cache's entries as read from disk: the input
// is written as the entry of a fixed key and input length, then looked up.
// A hit must fit the output and only a sound entry may hit.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "fuzz/FuzzScratch.h"
#include "shared/crypto/QelCipherCache.h"

namespace deciphercachefuzz_detail {

// The cache lives in the working folder: the scratch folder holds it here.
bool EnterScratch()
{
    static const bool entered = [] {
        std::error_code ec;
        std::filesystem::current_path(vyr_fuzz::Scratch::Get().Dir(), ec);
        return !ec;
    }();
    return entered;
}

} // namespace deciphercachefuzz_detail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace deciphercachefuzz_detail;
    if (size < 1 || !EnterScratch())
        return 0;
    // The first byte sets the output's room.
    const int capacity = 1 + data[0] * 16;
    ++data;
    --size;
    const uint8_t desKey[8] = {'P', 'R', 'U', 'E', 'B', 'A', '0', '1'};
    const uint8_t enciphered[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const qelcipher_cache::Digest key = qelcipher_cache::CacheKey(desKey, enciphered);
    constexpr int kInputLength = 65536;
    vyr_fuzz::Scratch::Get().Write(qelcipher_cache::EntryName(key, kInputLength), data, size);
    std::vector<char> output(static_cast<size_t>(capacity));
    const int found = qelcipher_cache::Find(key, kInputLength, output.data(), capacity);
    if (found < 0 || found > capacity)
        std::abort();
    if (found > 0) {
        // A hit written back by the cache reads back the same.
        qelcipher_cache::Guardar(key, kInputLength, output.data(), found);
        std::vector<char> again(static_cast<size_t>(capacity));
        if (qelcipher_cache::Find(key, kInputLength, again.data(), capacity) != found ||
            !std::equal(again.begin(), again.begin() + found, output.begin()))
            std::abort();
    }
    return 0;
}
