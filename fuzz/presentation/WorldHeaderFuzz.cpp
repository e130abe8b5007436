// Fuzz target over the world header: a header that reads is consistent and
// is written back as the bytes it was read from, up to the unused places; an
// outdoor world of it is imported into an engine world that ends, cut into
// at most two sectors a side per sector of the header.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/RpWorld.h"
#include "engine/RwEngine.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/core/QelWorldParam.h"
#include "tests/engine/EngineDevice.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

bool worldImportEngine()
{
    static const bool started = [] {
        if (!installEngineDevice() || !RwEngineInit(nullptr, 1, 0x10000) || !RpWorldPluginAttach() ||
            !RpQelWorldAttach())
            return false;
        RwEngineOpenParams params{nullptr};
        return RwEngineOpen(&params) && RwEngineStart();
    }();
    return started;
}

// Larger worlds import the same way, only slower than a fuzz run affords.
constexpr int kImportedSectorsASide = 64;

void importWorld(const sQelWorldParam& param)
{
    if (param.WorldType != 0 || param.WorldSectorNum > kImportedSectorsASide || !worldImportEngine())
        return;
    g_sQelWorldParam = param;
    RpWorld* world = RpQelWorldCreate();
    if (world == nullptr)
        std::abort();
    int sectors = 0;
    RpWorldForAllWorldSectors(
        world,
        [](RpWorldSector* s, void* count) {
            ++*static_cast<int*>(count);
            return s;
        },
        &sectors);
    const int side = 2 * param.WorldSectorNum;
    if (sectors < 1 || sectors > side * side)
        std::abort();
    RpWorldDestroy(world);
    g_sQelWorldParam = sQelWorldParam{};
}

} // namespace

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
    importWorld(param);
    return 0;
}
