// Script and configuration texts from game data through both tokenizers, as
// a pack loader would hand them over.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "shared/text/QelTokenizer.h"
#include "shared/text/QelTokenizerW.h"

namespace {
const std::uint8_t* g_data;
std::size_t g_size;

void Loader(const char*, void** data, int* length)
{
    unsigned char* copy = new unsigned char[g_size ? g_size : 1];
    if (g_size)
        std::memcpy(copy, g_data, g_size);
    *data = copy;
    *length = static_cast<int>(g_size);
}

// Reports of cut strings go to the log file of the working folder: keep them
// out of the build tree.
std::filesystem::path& Folder()
{
    static std::filesystem::path folder;
    return folder;
}

void RemoveFolder()
{
    std::error_code ec;
    std::filesystem::current_path("/", ec);
    std::filesystem::remove_all(Folder(), ec);
}

void WorkInATemporaryFolder()
{
    if (!Folder().empty())
        return;
    char tmpl[] = "/tmp/vyr_fuzz_tokenizer_XXXXXX";
    Folder() = ::mkdtemp(tmpl);
    std::filesystem::current_path(Folder());
    std::atexit(RemoveFolder); // registered after the path exists, so it runs before the path goes away
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WorkInATemporaryFolder();
    g_data = data;
    g_size = size;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) {
            CQelTokenizer tok("fuzz.txt", Loader);
            for (int pos = 0; pos >= 0;) {
                pos = -1;
                tok.PeekNextToken(&pos);
            }
            tok.PopToPeek();
        } else {
            CQelTokenizerW tok("fuzz.txt", Loader);
            for (int pos = 0; pos >= 0;) {
                pos = -1;
                tok.PeekNextToken(&pos);
            }
            tok.PopToPeek();
        }
    }
    return 0;
}
