// Reads a tokenizer's bytes; the loader's buffer is taken over and freed.
#include "shared/text/QelTokenizerLoad.h"

#include <cstdio>
#include <memory>

#include "port/basics/QelFile.h"

namespace qeltokenizer_detail {
// Collects the bytes for a tokenizer from the loader callback if there is one, otherwise from a
// file. An empty optional means failure, whereas an empty vector is a valid text of length zero.
std::optional<std::vector<unsigned char>> FetchBytes(const char* path, QelTokenizerLoader loader)
{
    if (loader) {
        void* data = nullptr;
        int length = 0;
        loader(path, &data, &length);
        // Takes ownership before the checks, so the buffer is released with delete[] even when the
        // length is negative.
        std::unique_ptr<unsigned char[]> owned(static_cast<unsigned char*>(data));
        if (!owned || length < 0)
            return std::nullopt;
        return std::vector<unsigned char>(owned.get(), owned.get() + length);
    }
    FILE* f = qel_fopen(path, "rb");
    if (!f)
        return std::nullopt;
    std::vector<unsigned char> bytes;
    unsigned char chunk[4096];
    std::size_t n;
    // A short read is kept too: 10000 bytes arrive as 4096, 4096 and 1808, and the next read of 0
    // ends the loop.
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    return bytes;
}
} // namespace qeltokenizer_detail
