// Fuzz target over the sector record skippers: whatever the bytes, a skip
// ends inside the file or fails, outdoor and indoor, in both versions.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/FuzzScratch.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSectorInfo.h"
#include "tools/terrain/WorldHeaderWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static vyr_fuzz::Scratch scratch;
    static CQelWorldSectorInfo* info = CQelWorldSectorInfo::CreateInstance();
    const std::string path = scratch.Write("wfif0", data, size);
    for (const char* version : {"1.4", "1.1"}) {
        g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(2, 16);
        std::strcpy(g_sQelWorldParam.WorldLoadVer, version);
        for (int indoor = 0; indoor < 2; ++indoor) {
            FILE* file = std::fopen(path.c_str(), "rb");
            if (file == nullptr)
                return 0;
            long at = 0;
            // Records back to back, as a field file holds them.
            for (int record = 0; record < 4 && at >= 0 && at < static_cast<long>(size); ++record) {
                const long next = indoor ? info->IndoorSectorSkipToFile(file) : info->OutdoorSectorSkipToFile(file);
                if (next > static_cast<long>(size) || (next >= 0 && next <= at && record > 0))
                    std::abort();
                at = next;
            }
            std::fclose(file);
        }
    }
    return 0;
}
