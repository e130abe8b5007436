// Fuzz target over the world header: a header that reads is consistent and
// is written back as the bytes it was read from, up to the unused places.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "presentation/core/QelWorldParam.h"
#include "tools/terrain/WorldHeaderWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sQelWorldParam param;
    std::size_t used = 0;
    if (!LoadWorldStateFromBytes(&param, data, size, &used))
        return 0;
    if (!IsWorldParamConsistent(param) || used > size)
        std::abort();
    const std::vector<std::uint8_t> again = vyr::tools::WorldHeaderWriter::Bytes(param);
    sQelWorldParam reread;
    std::size_t usedAgain = 0;
    if (!LoadWorldStateFromBytes(&reread, again.data(), again.size(), &usedAgain) || usedAgain != used ||
        vyr::tools::WorldHeaderWriter::Bytes(reread) != again)
        std::abort();
    for (float x : {-1e9f, -1.0f, 0.0f, 0.5f, 1e9f}) {
        const int sector = WorldParam_SectorIndex(param, x, -x);
        const int field = WorldParam_FieldIndex(param, x, x);
        if (sector < -1 || sector >= param.WorldSectorNum * param.WorldSectorNum || field < -1 ||
            field >= param.WorldTotalFieldNum)
            std::abort();
    }
    return 0;
}
