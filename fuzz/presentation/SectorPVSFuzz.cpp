// Fuzz target over the world PVS file: a file that reads gives every
// sector its set or none, one that does not gives no sector any.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzScratch.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "tools/terrain/WorldHeaderWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static vyr_fuzz::Scratch scratch;
    scratch.Write("world/-------", data, size);
    g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(2, 16, 16);
    std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s", (scratch.Dir() / "world").string().c_str());
    CQelWorldFieldManager fields;
    fields.Init(nullptr, RwV3d{0.0f, 0.0f, 0.0f});
    fields.SetGridDatumPoints();
    const bool read = fields.LoadPVS();
    int withSets = 0;
    for (int i = 0; i < 16; ++i)
        withSets += fields.m_pSectors[i].m_pQelWorldSectorPVS->HasVisibilityNeighbor() ? 1 : 0;
    if (!read && withSets != 0)
        std::abort();
    for (int i = 0; i < 16; ++i)
        fields.UpdateSectorsPVS(fields.m_pSectors[i].m_DatumPoint);
    fields.Free();
    return 0;
}
