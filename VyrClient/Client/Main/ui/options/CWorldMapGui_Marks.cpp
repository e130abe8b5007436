// The world map's marks from the avatar's parameter store: where the next
// quests lead and the revival point it is bound to.
#include "VyrClient/Client/Main/ui/options/CWorldMapGui.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/TableContainer.h"

using namespace vyr_worldmap;

void CWorldMapGui::UpdateNextQuestMark()
{
    // Emptied before the store is asked for, so that without an avatar's store no marks are left
    // over.
    m_vecNextQuest.clear();
    const CQelOtherParam* param = Avatar_OtherParam();
    if (!param)
        return;
    const SMapFrame frame{m_Origin, m_fStandardX, m_fStandardZ, m_fScale};
    for (auto it = param->GetNextQuestBegin(); it != param->GetNextQuestEnd(); ++it) {
        const sNextQuest& quest = it->second;
        sNextQuestMark mark;
        mark.kind = quest.eTargetType;
        mark.world = quest.uiWorldTblIdx;
        // Points at the text inside the quest's own record, so the mark is good only while that
        // entry stays in the store; rebuild the marks after the quests change.
        mark.pText = &quest.wstrText;
        const bool sameWorld = quest.uiWorldTblIdx == m_Nav.world;
        switch (m_Nav.mode) {
        case 0:
            mark.pos = ToMap(frame, quest.fX, quest.fZ);
            mark.bShow = quest.bShow && sameWorld;
            break;
        // The quest is still listed in mode 3, but its place is not worked out and its bShow stays
        // at the initial value.
        case 3: break;
        case 1:
        case 2:
        case 4:
            mark.pos = ToMap(frame, quest.fX, quest.fZ);
            mark.bShow = quest.bShow && sameWorld && InVisibleArea(m_Origin, mark.pos);
            break;
        // Here continue belongs to the loop, so the quest is not added, whereas the breaks above
        // leave only the switch and reach push_back.
        default: RWS_ASSERT(false, "Invalid map type : " << int(m_Nav.mode)); continue;
        }
        m_vecNextQuest.push_back(mark);
    }
}

bool CWorldMapGui::UpdateRevivalPoint()
{
    const CQelOtherParam* param = Avatar_OtherParam();
    if (!param)
        return false;
    return LoadRevivalPoint(param->GetBindType(), param->GetBindWorldID(), param->GetBindObjectTblidx(), true);
}

// The point is overwritten only once the record is found. On failure a reporting call asserts and
// keeps the former point; a silent one sets the world to kNone, which keeps PlaceRevivalMark from
// matching it to a real world.
bool CWorldMapGui::LoadRevivalPoint(std::uint8_t type, std::uint32_t world, std::uint32_t index, bool report)
{
    CTableContainer* tables = API_GetTableContainer();
    CObjectTable* objects = tables ? tables->GetObjectTable(world) : nullptr;
    const auto* record = objects ? static_cast<const sOBJECT_TBLDAT*>(objects->FindData(index)) : nullptr;
    if (!record) {
        if (!report)
            m_RevivalPoint.world = kNone;
        else if (!objects)
            RWS_ASSERT(false, "Not exist obejct table of world ID : " << world);
        else
            RWS_ASSERT(false, "Not exist obejct data of world ID, " << world << "  index : " << index);
        return false;
    }
    m_RevivalPoint.byType = type;
    m_RevivalPoint.world = world;
    m_RevivalPoint.fX = record->vLoc.x;
    m_RevivalPoint.fY = record->vLoc.y;
    m_RevivalPoint.fZ = record->vLoc.z;
    return true;
}

void CWorldMapGui::PlaceRevivalMark()
{
    // Hidden first, so each early return leaves the mark off.
    m_RevivalPoint.bShow = false;
    if (m_RevivalPoint.world != m_Nav.world || !m_pRoot)
        return;
    const SPoint at = ToMap({m_Origin, m_fStandardX, m_fStandardZ, m_fScale}, m_RevivalPoint.fX, m_RevivalPoint.fZ);
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_surRevival.SetCenterPosition(screen.left + at.x, screen.top + at.y);
    // In these modes the mark shows only inside the visible area; in the others the matching world
    // is enough.
    const bool zoneMap = m_Nav.mode == 1 || m_Nav.mode == 2 || m_Nav.mode == 4;
    m_RevivalPoint.bShow = !zoneMap || InVisibleArea(m_Origin, at);
}
