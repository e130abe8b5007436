// Fuzz target over the block property file of an indoor world: blocks read
// whole or left at their defaults, and the blocks read written back as the
// bytes they came from.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/FuzzScratch.h"
#include "presentation/world/terrain/QelWorldBlockMananger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static vyr_fuzz::Scratch scratch;
    const std::string path = scratch.Write("wfp", data, size);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return 0;
    // A grid of 3 x 3 blocks; the file may hold fewer, more or broken records.
    CQelWorldBlockMananger blocks;
    blocks.Init(384, 128);
    const int whole = blocks.ReadRecords(file, -1);
    std::fclose(file);
    if (whole < 0 || whole > blocks.GetBlockCount())
        std::abort();
    for (int i = 0; i < blocks.GetBlockCount(); ++i)
        if (blocks.m_pFieldProp[i].m_acName[63] != '\0' || !blocks.m_pFieldProp[i].m_pBitProp.empty())
            std::abort();
    FILE* out = std::tmpfile();
    if (out == nullptr)
        return 0;
    for (int i = 0; i < whole; ++i)
        if (blocks.WriteRecord(out, i) != 1)
            std::abort();
    if (std::ftell(out) != whole * CQelWorldBlockMananger::kRecordBytes)
        std::abort();
    std::fclose(out);
    blocks.Free();
    return 0;
}
