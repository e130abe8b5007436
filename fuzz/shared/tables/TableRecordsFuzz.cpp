// Fuzz target of the fixed-record binary form of the tables the client loads
// beside the world ones: NPC, PC, newbie, landmark, world map, portal,
// dynamic object, monster move pattern and NPC server. The first byte picks
// the table and whether the same bytes load a second time as a reload or an
// update; every table written back must load again.
#include <cstdint>
#include <cstdlib>

#include "shared/io/QelSerializer.h"
#include "shared/tables/DynamicObjectTable.h"
#include "shared/tables/LandMarkTable.h"
#include "shared/tables/MobMovePatternTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/NewbieTable.h"
#include "shared/tables/NpcServerTable.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/PortalTable.h"
#include "shared/tables/WorldMapTable.h"

namespace tablerecordsfuzz_detail {

template <class T>
void Load(const uint8_t* data, size_t size, bool reload, bool update)
{
    T table;
    table.Create(65001);
    CQelSerializer in;
    if (size)
        in.In(data, static_cast<int>(size));
    const bool loaded = table.LoadFromBinary(in, false, false);
    if (reload || update) {
        CQelSerializer again;
        if (size)
            again.In(data, static_cast<int>(size));
        table.LoadFromBinary(again, reload, update);
    }
    CQelSerializer out;
    table.SaveToBinary(out);
    if (!loaded)
        return;
    T copy;
    copy.Create(65001);
    const bool reread = copy.LoadFromBinary(out, false, false);
    if (!reread || copy.GetNumberOfTables() != table.GetNumberOfTables())
        std::abort();
}

} // namespace tablerecordsfuzz_detail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tablerecordsfuzz_detail;
    CTable::SetErrorCallbackFunction(nullptr, nullptr);
    if (size < 1)
        return 0;
    const uint8_t selector = data[0];
    const bool reload = (selector & 0x40) != 0;
    const bool update = (selector & 0x80) != 0;
    ++data;
    --size;
    switch ((selector & 0x3F) % 9) {
    case 0: Load<CNPCTable>(data, size, reload, update); break;
    case 1: Load<CPCTable>(data, size, reload, update); break;
    case 2: Load<CNewbieTable>(data, size, reload, update); break;
    case 3: Load<CLandMarkTable>(data, size, reload, update); break;
    case 4: Load<CWorldMapTable>(data, size, reload, update); break;
    case 5: Load<CPortalTable>(data, size, reload, update); break;
    case 6: Load<CDynamicObjectTable>(data, size, reload, update); break;
    case 7: Load<CMobMovePatternTable>(data, size, reload, update); break;
    case 8: Load<CNpcServerTable>(data, size, reload, update); break;
    }
    return 0;
}
