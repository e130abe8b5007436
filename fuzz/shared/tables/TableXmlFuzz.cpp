// Fuzz target of the tables' spreadsheet XML form, read from a file through
// CTable::LoadFromXml and the column setters each table resolves, and of the
// display texts' XML. The first byte picks the table and whether the file
// loads a second time as a reload or an update.
#include <cstdint>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "shared/tables/DynamicObjectTable.h"
#include "shared/tables/LandMarkTable.h"
#include "shared/tables/MobMovePatternTable.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/NewbieTable.h"
#include "shared/tables/NpcServerTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/PortalTable.h"
#include "shared/tables/SpawnTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/WorldMapTable.h"
#include "shared/tables/WorldTable.h"
#include "shared/tables/WorldZoneTable.h"

namespace tablexmlfuzz_detail {

// Turns one input into one table load: a selector comes off the front, the remaining bytes go to a
// scratch file, and the chosen table loads from its widened path. The file is needed because
// LoadFromXml takes a path, not a buffer. No result is compared with an expected one, so a failure
// shows up as a crash or a sanitizer report. Widening copies each char to one UTF-16 unit without
// decoding, which keeps an ASCII path intact.
std::u16string Widen(const std::string& path)
{
    return std::u16string(path.begin(), path.end());
}

template <class T>
void Load(const std::u16string& path, bool reload, bool update)
{
    T table;
    table.Create(65001);
    // The second load runs on a table that has already taken in the file once, and is skipped when
    // the first load was refused.
    if (table.LoadFromXml(path.c_str(), false, false) && (reload || update))
        table.LoadFromXml(path.c_str(), reload, update);
}

void LoadTexts(const std::u16string& path)
{
    // LoadFromXml is given the path alone here, so this table does not go through Load and the
    // reload and update bits have no effect on it.
    CTextAllTable texts;
    texts.Create(65001);
    texts.LoadFromXml(path.c_str());
}

} // namespace tablexmlfuzz_detail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tablexmlfuzz_detail;
    CTable::SetErrorCallbackFunction(nullptr, nullptr);
    // Besides guarding data[0], this keeps size - 1 from wrapping; a one-byte input gives an empty
    // XML body.
    if (size < 1)
        return 0;
    const uint8_t selector = data[0];
    const bool reload = (selector & 0x40) != 0;
    const bool update = (selector & 0x80) != 0;
    const std::u16string path = Widen(vyr_fuzz::Scratch::Get().Write("table.xml", data + 1, size - 1));
    // The low six bits pick the table: 0x4C carries the reload bit and leaves 12, CMobTable; 0xFF
    // leaves 63, and 63 % 15 = 3 is CObjectTable with both flags set.
    switch ((selector & 0x3F) % 15) {
    case 0: Load<CWorldTable>(path, reload, update); break;
    case 1: Load<CWorldZoneTable>(path, reload, update); break;
    case 2: Load<CWorldMapTable>(path, reload, update); break;
    case 3: Load<CObjectTable>(path, reload, update); break;
    case 4: Load<CPortalTable>(path, reload, update); break;
    case 5: Load<CDynamicObjectTable>(path, reload, update); break;
    case 6: Load<CSpawnTable>(path, reload, update); break;
    case 7: Load<CLandMarkTable>(path, reload, update); break;
    case 8: Load<CPCTable>(path, reload, update); break;
    case 9: Load<CNewbieTable>(path, reload, update); break;
    case 10: Load<CNPCTable>(path, reload, update); break;
    case 11: Load<CNpcServerTable>(path, reload, update); break;
    case 12: Load<CMobTable>(path, reload, update); break;
    case 13: Load<CMobMovePatternTable>(path, reload, update); break;
    case 14: LoadTexts(path); break;
    }
    return 0;
}
