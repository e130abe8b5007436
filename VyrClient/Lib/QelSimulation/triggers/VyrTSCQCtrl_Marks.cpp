// CVyrTSCQCtrl's map marks (where the quest wants the player now) and its
// client timings (moments the server never sees, each playing the quest's
// mini narration once).
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"

#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQRunParam.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActRegQInfo.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickNPC.h"
#include "VyrShared/VyrTrigger/events/VyrTSObjectIdxEvent.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/TableContainer.h"

namespace vyrtscqctrl_marks_detail {

// The mark kind becomes the key's byMarkType, and RemoveStaleMarks chooses its removal rule by it.
// A new kind needs its own branch there, or that pass leaves its marks standing.
constexpr std::uint8_t kEventMarks = 1, kPositionMarks = 2, kVisitMarks = 3;
// Values of a visit slot's byObjType. AddVisitMarks places nothing for a slot with another value.
constexpr std::uint8_t kVisitObject = 7, kVisitNpc = 1;

// Gives null when the tables, the table of that world or the record is missing. Callers test for
// that and leave the mark out.
const sOBJECT_TBLDAT* ObjectRecord(std::uint32_t world, std::uint32_t object)
{
    CTableContainer* tables = API_GetTableContainer();
    CObjectTable* objects = tables ? tables->GetObjectTable(world) : nullptr;
    return objects ? static_cast<const sOBJECT_TBLDAT*>(objects->FindData(object)) : nullptr;
}

// Null when there is no CVyrTSCMain instance or it finds no position. The caller then registers
// nothing, so its key stays unmarked and the next update tries again.
const CVyrTSCMain::sNPC_POS_INFO* NpcPosition(std::uint32_t world, std::uint32_t npc)
{
    const CVyrTSCMain* main = CVyrTSCMain::GetInstance();
    return main ? main->FindNPCPosition(world, npc) : nullptr;
}

} // namespace vyrtscqctrl_marks_detail

namespace marks = vyrtscqctrl_marks_detail;

// Records the mark and announces it in one go, so the map and the displayed marks stay in step.
// Duplicates are not checked here: the Add methods test IsMarked first, and may then register
// several records under one key.
void CVyrTSCQCtrl::RegisterQuestMark_Eventer(const sQuestMark_Key& key, std::uint32_t targetType, std::uint32_t world,
                                             std::uint32_t target, std::uint32_t title, float x, float y, float z)
{
    m_mapQuestMark.emplace(key, sQUEST_MARK_INFO{targetType, world, target, x, y, z, title});
    CQelSLEventGenerator::RegisterQuestPosMark(key, static_cast<eQMI_TARGET_TYPE>(targetType), world, target, x, y, z,
                                               title);
}

// A place has no target object, so the target index is 0xFFFFFFFF, and the tooltip travels in the
// title's position.
void CVyrTSCQCtrl::RegisterQuestMark_Position(const sQuestMark_Key& key, std::uint32_t targetType, std::uint32_t world,
                                              std::uint32_t tooltip, float x, float y, float z)
{
    RegisterQuestMark_Eventer(key, targetType, world, 0xFFFFFFFF, tooltip, x, y, z);
}

void CVyrTSCQCtrl::UnregisterQuestMark(const sQuestMark_Key& key)
{
    // Even when several records share the key, one call erases one record and sends one removal.
    // An unknown key is ignored, so nothing is announced twice.
    const auto it = m_mapQuestMark.find(key);
    if (it == m_mapQuestMark.end())
        return;
    m_mapQuestMark.erase(it);
    CQelSLEventGenerator::UnregisterQuestPosMark(key);
}

// Runs at the end of UpdateTSStep. The three Add methods register what is missing, and the last
// step takes down what no longer applies. Without a current container it returns at once, so
// existing marks are neither added to nor removed.
void CVyrTSCQCtrl::UpdateQuestMark()
{
    CQelTSCont* cont = GetCurCont();
    if (!cont)
        return;
    AddEventMarks(*cont);
    AddPositionMarks();
    AddVisitMarks();
    RemoveStaleMarks();
}

// The targets of the current container's event, once its conditions hold.
void CVyrTSCQCtrl::AddEventMarks(CQelTSCont& cont)
{
    CQelTSEntity* event = cont.GetEventEntity();
    const std::uint16_t id = static_cast<std::uint16_t>(TriggerId());
    const sQuestMark_Key key = CVyrTSCQAgency::BuildQuestMarkKey(marks::kEventMarks, id, cont.GetID());
    // Once marked, the container is not run again for this purpose. The mark then stays for as
    // long as the container is current, even if its conditions stop holding, because
    // RemoveStaleMarks compares only the container id for this kind.
    if (!event || IsMarked(key))
        return;
    // The run is flagged as a mark check through the parameter, and only a result of 0 places
    // marks. Any other result, including a failed run, leaves the key unmarked, so the test is
    // repeated on the next update.
    sCQRUN_PARAM param(this, Agency());
    param.SetForCheckQuestMark(true);
    if (RunCont(&cont, param) != 0)
        return;
    // The click event is asked only for an NPC index, so the world is the one active now. Object
    // events below carry their own world in widx.
    const std::uint32_t world = Logic_GetActiveWorldTableId();
    if (event->GetEntityType() == CVyrTSClickNPC::ENTITY_TYPE) {
        const std::uint32_t npc = static_cast<CVyrTSClickNPC*>(event)->GetNPCIdx();
        if (const auto* at = marks::NpcPosition(world, npc))
            RegisterQuestMark_Eventer(key, eQMI_TARGET_TYPE_NPC, world, npc, GetTitle(), at->x, at->y, at->z);
        return;
    }
    // This test guards the unchecked cast below: only entity types 2 and 3 are read as an object
    // index event.
    if (event->GetEntityType() != 2 && event->GetEntityType() != 3)
        return;
    const auto& objects = *static_cast<CVyrTSObjectIdxEvent*>(event);
    // All objects of the event share one key. IsMarked was tested before the loop, so the first
    // registration does not block the others; testing it inside would leave a single mark.
    for (const std::uint32_t object : objects.objidx)
        if (const sOBJECT_TBLDAT* record = marks::ObjectRecord(objects.widx, object))
            RegisterQuestMark_Eventer(key, eQMI_TARGET_TYPE_OBJECT, objects.widx, object, GetTitle(), record->vLoc.x,
                                      record->vLoc.y, record->vLoc.z);
}

// The places the register action names, while the goal is not reached.
void CVyrTSCQCtrl::AddPositionMarks()
{
    // The same conditions make RemoveStaleMarks drop these marks. If the two tests drifted apart,
    // a mark could be added and removed again on each update.
    if (!IsQuestInfoRegistered() || (GetCurState() & kGoalReached))
        return;
    CQelTSCont* cont = MainLineCont(GetTrigger(), GetRegQInfoContId());
    CQelTSEntity* entity = cont ? cont->FindChildEntity(GetRegQInfoActId()) : nullptr;
    const sQuestMark_Key key = CVyrTSCQAgency::BuildQuestMarkKey(
        marks::kPositionMarks, static_cast<std::uint16_t>(TriggerId()), GetRegQInfoContId());
    // The type is compared before the cast below, since the action id alone does not prove that
    // the child is a register action.
    if (!entity || entity->GetEntityType() != CVyrTSActRegQInfo::ENTITY_TYPE || IsMarked(key))
        return;
    const auto& action = *static_cast<CVyrTSActRegQInfo*>(entity);
    // An unused marker has widx 0xFFFFFFFF and is skipped without ending the loop, so markers 0
    // and 2 may be filled while 1 is empty. All of them go under the same key.
    for (int i = 0; i < 3; ++i) {
        const CVyrTSActRegQInfo::sMARKER& place = action.marker[i];
        if (place.widx != 0xFFFFFFFF)
            RegisterQuestMark_Position(key, eQMI_TARGET_TYPE_POSITION, place.widx, place.ttip, place.x, place.y,
                                       place.z);
    }
}

// The visit targets of the server event that are still to be visited.
void CVyrTSCQCtrl::AddVisitMarks()
{
    if (!IsSToCEvtBound() || GetSToCEvtDataType() != eSTOC_EVT_DATA_TYPE_VISIT)
        return;
    const std::uint16_t id = static_cast<std::uint16_t>(TriggerId());
    for (const auto& slot : GetSToCEvtBlock().uData.sVisitSlot) {
        // Type 0xFF is an empty slot. Completed slots are skipped here because RemoveStaleMarks
        // takes their marks down in the same update.
        if (slot.byObjType == 0xFF || slot.bCompleted)
            continue;
        // Unlike the other two kinds, the key includes object type, world and target, so each
        // visit target is marked and removed on its own. The removal pass reads these three back
        // as taID, uiValue1 and uiValue2.
        const sQuestMark_Key key = CVyrTSCQAgency::BuildQuestMarkKey(marks::kVisitMarks, id, GetSToCEvtContId(),
                                                                     slot.byObjType, slot.uiWorldIdx, slot.uiTargetIdx);
        if (IsMarked(key))
            continue;
        if (slot.byObjType == marks::kVisitObject) {
            if (const sOBJECT_TBLDAT* record = marks::ObjectRecord(slot.uiWorldIdx, slot.uiTargetIdx))
                RegisterQuestMark_Eventer(key, eQMI_TARGET_TYPE_OBJECT, slot.uiWorldIdx, slot.uiTargetIdx, GetTitle(),
                                          record->vLoc.x, record->vLoc.y, record->vLoc.z);
        } else if (slot.byObjType == marks::kVisitNpc) {
            if (const auto* at = marks::NpcPosition(slot.uiWorldIdx, slot.uiTargetIdx))
                RegisterQuestMark_Eventer(key, eQMI_TARGET_TYPE_NPC, slot.uiWorldIdx, slot.uiTargetIdx, GetTitle(),
                                          at->x, at->y, at->z);
        }
    }
}

// One removal per record, so a key of several records loses them all.
void CVyrTSCQCtrl::RemoveStaleMarks()
{
    // A missing container counts as id 0xFF, so event marks of any other container id are stale.
    const std::uint8_t current = GetCurCont() ? GetCurCont()->GetID() : 0xFF;
    const bool visitEvent = IsSToCEvtBound() && GetSToCEvtDataType() == eSTOC_EVT_DATA_TYPE_VISIT;
    // A visit mark is finished only when a completed slot agrees in type, world and target. The
    // same target index in another world does not match.
    auto visited = [&](const sQuestMark_Key& key) {
        for (const auto& slot : GetSToCEvtBlock().uData.sVisitSlot)
            if (slot.bCompleted && slot.byObjType == key.taID && slot.uiWorldIdx == key.uiValue1 &&
                slot.uiTargetIdx == key.uiValue2)
                return true;
        return false;
    };
    // Keys are copied out first because UnregisterQuestMark erases from the map, which would
    // invalidate the iterator of the loop below if done inside it.
    std::vector<sQuestMark_Key> stale;
    for (const auto& [key, mark] : m_mapQuestMark) {
        bool remove = false;
        if (key.byMarkType == marks::kEventMarks)
            remove = key.tcID != current;
        else if (key.byMarkType == marks::kPositionMarks)
            remove = !IsQuestInfoRegistered() || GetRegQInfoContId() != key.tcID || (GetCurState() & kGoalReached);
        else if (key.byMarkType == marks::kVisitMarks)
            remove = !visitEvent || visited(key);
        if (remove)
            stale.push_back(key);
    }
    for (const sQuestMark_Key& key : stale)
        UnregisterQuestMark(key);
}

// Each timing type holds one entry, so adding the same type again replaces the earlier data. Null
// data still creates an entry, but one without values to compare.
void CVyrTSCQCtrl::AddClientTimingData(eREG_C_TIMING type, const sC_TIMING_DATA* data)
{
    m_mapClientTiming[type] = data ? std::optional<sC_TIMING_DATA>(*data) : std::nullopt;
}

// One execution type and value serve all registered timings; a later call replaces what they will
// play.
void CVyrTSCQCtrl::SetTimingExecutionData(eREG_C_TIMING_EXCUTE_TYPE type, std::uint32_t data)
{
    m_uiTimingExecType = type;
    m_uiTimingExecData = data;
}

void CVyrTSCQCtrl::ClearAllClientTimingData()
{
    m_mapClientTiming.clear();
    m_uiTimingExecType = 255;
    m_uiTimingExecData = 0xFFFFFFFF;
}

// Every timing passes through here. A failed or erroneous quest drops all its timings, and an
// unregistered type does nothing. With a matcher, an entry without data is discarded silently, and
// one that does not match stays for the next attempt. With nullptr in place of a matcher, the
// entry's presence is enough.
template <class MATCH>
void CVyrTSCQCtrl::MatchTiming(eREG_C_TIMING type, MATCH matches)
{
    if (GetCurState() & (eTS_PROG_STATE_FAILED | eTS_PROG_STATE_ERROR)) {
        ClearAllClientTimingData();
        return;
    }
    const auto it = m_mapClientTiming.find(type);
    if (it == m_mapClientTiming.end())
        return;
    if constexpr (!std::is_same_v<MATCH, std::nullptr_t>) {
        if (!it->second) {
            m_mapClientTiming.erase(it);
            return;
        }
        if (!matches(*it->second))
            return;
    }
    // The entry is erased before the narration is sent, so the same moment cannot play it a second
    // time unless the timing is registered again.
    m_mapClientTiming.erase(it);
    if (m_uiTimingExecType == eREG_C_TIMING_EXCUTE_TYPE_MINI_NARRATION)
        CQelSLEventGenerator::BroadMsgNfy_MiniNarration(m_uiTimingExecData);
}

void CVyrTSCQCtrl::MatchTiming(eREG_C_TIMING type, std::nullptr_t)
{
    MatchTiming<std::nullptr_t>(type, nullptr);
}

void CVyrTSCQCtrl::MatchTimingData_MobClick(std::uint32_t index)
{
    MatchTiming(eREG_C_TIMING_MOB_CLICK, [&](const sC_TIMING_DATA& d) { return d.uiFirst == index; });
}

void CVyrTSCQCtrl::MatchTimingData_NpcClick(std::uint32_t index)
{
    MatchTiming(eREG_C_TIMING_NPC_CLICK, [&](const sC_TIMING_DATA& d) { return d.uiFirst == index; });
}

void CVyrTSCQCtrl::MatchTimingData_ObjClick(std::uint32_t world, std::uint32_t object)
{
    MatchTiming(eREG_C_TIMING_OBJ_CLICK,
                [&](const sC_TIMING_DATA& d) { return d.uiFirst == world && d.uiSecond == object; });
}

// The rectangle's edges are inside.
void CVyrTSCQCtrl::MatchTimingData_EnterRgn(std::uint32_t world, float x, float z)
{
    MatchTiming(eREG_C_TIMING_ENTER_RGN, [&](const sC_TIMING_DATA& d) {
        // The height is not tested. With X from 10 to 20 and Z from 30 to 40, the point (20, 30)
        // matches, while (20.5, 30) does not and leaves the timing registered.
        return d.uiFirst == world && d.fMinX <= x && x <= d.fMaxX && d.fMinZ <= z && z <= d.fMaxZ;
    });
}

void CVyrTSCQCtrl::MatchTimingData_GetQItem(std::uint32_t index)
{
    MatchTiming(eREG_C_TIMING_GET_QITEM, [&](const sC_TIMING_DATA& d) { return d.uiFirst == index; });
}
