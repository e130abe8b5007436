// Outside bytes as a zip archive in memory: every entry walked, described and read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shared/io/QelUnzip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1u << 24))
        return 0;
    CQelUnzip zip;
    if (!zip.OpenZip("fuzz.zip", reinterpret_cast<const char*>(data), int(size)))
        return 0;
    int turns = 0;
    for (bool has = zip.GotoFirstFile(nullptr); has && turns < 256; has = zip.GotoNextFile(nullptr), ++turns) {
        sUZ_FILEINFO info;
        if (!zip.GetFileInfo(info) || info.bFolder)
            continue;
        // Keep each run small; the reader's own cap is far larger.
        if (info.dwUncompressedSize > (1u << 20))
            continue;
        std::vector<char> buffer(info.dwUncompressedSize + 1);
        zip.ReadFileData(buffer.data(), int(info.dwUncompressedSize));
    }
    zip.GotoFirstFile("t");
    zip.GotoFile("a.t", true);
    return 0;
}
