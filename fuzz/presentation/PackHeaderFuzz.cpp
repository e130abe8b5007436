// Fuzz target over the pack header: the bytes taken as deciphered records,
// then as an enciphered header file, with lookups of the paths they hold.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "presentation/core/QelPLResourcePack.h"

namespace {

const std::string& scratchPath()
{
    static const std::string path = "/tmp/vyr_fuzz_pack_header_" + std::to_string(::getpid());
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CQelPLResourcePack pack("gui.pak", "gui");
    pack.LoadPackRecords(data, size);
    for (const char* path : {".\\gui\\globalgui.rsr", ".\\GUI/a.rsr", ""})
        (void)pack.FindHeader(path);
    if (size >= 1 + 4) {
        const std::string first(reinterpret_cast<const char*>(data) + 1, size < 64 ? size - 1 : 63);
        (void)pack.FindHeader(first.c_str());
    }
    FILE* f = std::fopen(scratchPath().c_str(), "wb");
    if (f == nullptr)
        return 0;
    const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
    std::fclose(f);
    if (written) {
        CQelPLResourcePack::SetPackHeaderKey("0123456789ABCDEF0123456789ABCDEFPRUEBAS");
        (void)pack.LoadPack(scratchPath().c_str());
    }
    std::remove(scratchPath().c_str());
    return 0;
}
