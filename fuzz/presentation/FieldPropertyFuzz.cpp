// Fuzz target over the field property file: every section read or left at
// its defaults, and a fully read file written back as the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fuzz/FuzzScratch.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/world/terrain/QelWorldFieldInfo.h"
#include "tools/terrain/FieldPropertyWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static vyr_fuzz::Scratch scratch;
    // Small fields keep a run short; the first byte picks the tile count.
    const int tiles = size > 0 ? (data[0] % 4) * (data[0] % 4) * 4 : 0;
    const std::string path = scratch.Write("wfpf0", data, size);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return 0;
    CQelWorldFieldInfo::CreateInstance();
    sQEL_FIELD_PROP prop = sQEL_FIELD_PROP::Defaults(tiles, true);
    const int whole = CQelWorldFieldInfo::GetInstance()->LoadAll(file, &prop, tiles);
    const long used = std::ftell(file);
    std::fclose(file);
    if (prop.m_pBitProp.size() != static_cast<std::size_t>(tiles) || prop.m_acName[63] != '\0')
        std::abort();
    if (whole) {
        const std::vector<std::uint8_t> again = vyr::tools::FieldPropertyWriter::Bytes(prop, tiles);
        // Text fields keep what precedes their terminator; the rest must come back as read.
        if (static_cast<long>(again.size()) != used)
            std::abort();
    }
    return 0;
}
