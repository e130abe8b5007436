/*
 * Looks up a seal's record in the active world's object table, then turns the record's name index
 * into text from the object names; when either step fails, a readable placeholder goes into the
 * name instead.
 */
#include "VyrClient/Client/Main/ui/hud/ScrambleSealName.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

bool Vyr_ScrambleSealName(std::uint32_t objectIndex, std::wstring& name)
{
    constexpr int kObjectNames = 11;
    const sWORLD_INFO* world = Logic_GetActiveWorldInfo();
    CTableContainer* tables = API_GetTableContainer();
    CObjectTable* objects = world && tables ? tables->GetObjectTable(world->tblidx) : nullptr;
    if (!objects) {
        RWS_ASSERT(false, "Not exist obejct table of world ID : " << (world ? world->tblidx : 0xFFFFFFFF));
        return false;
    }
    const auto* record = static_cast<const sOBJECT_TBLDAT*>(objects->FindData(objectIndex));
    // An object table was found above, so tables cannot be null here and needs no second test.
    CTextAllTable* texts = tables->GetTextAllTable();
    CTextTable* names = texts ? texts->GetTextTable(kObjectNames) : nullptr;
    if (!record || !names || !names->GetText(record->dwName, &name)) {
        const std::string missing = "Not exist sOBJECT_TBLDAT of index : " + std::to_string(objectIndex);
        RWS_ASSERT(false, missing);
        // The message is plain ASCII, so widening it byte by byte keeps it intact: index 7 gives
        // "Not exist sOBJECT_TBLDAT of index : 7".
        name.assign(missing.begin(), missing.end());
    }
    return true;
}
