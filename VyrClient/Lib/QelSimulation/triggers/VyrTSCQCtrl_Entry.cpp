// CVyrTSCQCtrl's doors to the world: game events that may advance the
// current container, the receiver's hooks while it performs a confirmed
// container's actions, and the server's notices of the quest's event.
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQRecv.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActETimerE.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActETimerS.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActInQJV.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActRegQInfo.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActTSState.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActTWaitTS.h"

namespace vyrtscqctrl_entry_detail {

// Raised while an NPC or object conversation is on show. The bit is part of kBlockEvents
// (0x004C0003 & 0x00400000 is not 0), so raising it also shuts the gate in RunGameEvent until
// UT_ShowNPCConv clears it.
constexpr std::uint32_t kConversation = 0x00400000;

} // namespace vyrtscqctrl_entry_detail

using namespace vyrtscqctrl_entry_detail;

// Turns one game event into one step attempt: the event is written into the controller's event
// fields, UpdateTSStep runs against them, and they are wiped again. `fill` adds what is particular
// to the kind; it is called before this returns, so the callers' lambdas may capture their
// parameters by reference. The body lives in this file, so the inline UT_ methods of the header go
// through the two-argument overload instead.
template <class FILL>
void CVyrTSCQCtrl::RunGameEvent(eEVENT_GEN_TYPE kind, std::uint32_t eventData, bool holdsCamera, FILL fill)
{
    // The hold is taken before the gate and, when the event passes, is not dropped here after the
    // step: a conversation the step opens still needs it, and UT_ShowNPCConv decides later whether
    // to let go.
    if (holdsCamera)
        RegNPCCameraStopEvt();
    // One common bit is enough to refuse. With state 0x00410000 the goal bit 0x00010000 would
    // pass, but 0x00400000 is in the mask, so a click during a conversation is dropped, not
    // queued.
    if (GetCurState() & kBlockEvents) {
        // A click never leaves the avatar facing an NPC the quest cannot talk through.
        if (holdsCamera)
            UnregNPCCameraStopEvt();
        return;
    }
    SetEventGenType(kind);
    fill();
    SetEventData(static_cast<std::uint8_t>(kind), eventData);
    // The event fields must be complete by now, since the step runs synchronously inside this
    // call.
    UpdateTSStep();
    // Without this the event would outlive its moment, and a later step not caused by it could
    // still find it.
    ClearAllEventGenInfo();
}

void CVyrTSCQCtrl::RunGameEvent(eEVENT_GEN_TYPE kind, std::uint32_t eventData)
{
    // Four arguments select the template, so this does not call itself. Kinds that come this way
    // set no id and no target data.
    RunGameEvent(kind, eventData, false, [] {});
}

void CVyrTSCQCtrl::UT_ClickNPC(std::uint32_t npcIndex)
{
    RunGameEvent(eEVENT_GEN_TYPE_CLICK_NPC, npcIndex, true, [&] { SetEventGenId(npcIndex); });
}

void CVyrTSCQCtrl::UT_ClickObject(std::uint32_t objectIndex)
{
    RunGameEvent(eEVENT_GEN_TYPE_CLICK_OBJECT, objectIndex, true, [&] { SetEventGenId(objectIndex); });
}

void CVyrTSCQCtrl::UT_CollisionObject(std::uint32_t objectIndex)
{
    RunGameEvent(eEVENT_GEN_TYPE_COL_OBJECT, objectIndex, false, [&] { SetEventGenId(objectIndex); });
}

void CVyrTSCQCtrl::UT_ItemUse(std::uint32_t itemIndex, const std::vector<SItemUseTargetInfo>* targets)
{
    // The item index goes in twice, as the id set by the lambda and as the event data; the targets
    // travel by pointer and are read, if at all, during the step.
    RunGameEvent(eEVENT_GEN_TYPE_ITEM_USE, itemIndex, false, [&] {
        SetEventGenId(itemIndex);
        SetEventGenItemTargetInfo(targets);
    });
}

void CVyrTSCQCtrl::UT_ItemGet(std::uint32_t itemIndex)
{
    RunGameEvent(eEVENT_GEN_TYPE_ITEM_GET, itemIndex, false, [&] { SetEventGenId(itemIndex); });
}

void CVyrTSCQCtrl::UT_ItemEquip(std::uint32_t itemIndex)
{
    RunGameEvent(eEVENT_GEN_TYPE_ITEM_EQUIP, itemIndex, false, [&] { SetEventGenId(itemIndex); });
}

void CVyrTSCQCtrl::UT_ScoutUse(std::uint32_t itemIndex, const SGaugelUseTargetInfo* target)
{
    RunGameEvent(eEVENT_GEN_TYPE_SCOUT_USE, itemIndex, false, [&] {
        SetEventGenId(itemIndex);
        SetEventGenGaugelUseTargetInfo(target);
    });
}

void CVyrTSCQCtrl::UT_RcvSvrEvt(std::uint32_t serverEventId)
{
    RunGameEvent(eEVENT_GEN_TYPE_RCV_SVR_EVT, serverEventId, false, [&] { SetEventGenId(serverEventId); });
}

void CVyrTSCQCtrl::UT_SkillUse(std::uint32_t skillIndex, const SSkillUseInfo* use)
{
    RunGameEvent(eEVENT_GEN_TYPE_SKILL_USE, skillIndex, false, [&] {
        SetEventGenId(skillIndex);
        SetEventGenSkillUseInfo(use);
    });
}

void CVyrTSCQCtrl::UT_ColRgn(const sCOL_RGN_DATA* region)
{
    // A region has no single index, so no id is set and the event data stays all bits set; the
    // region pointer carries the whole event.
    RunGameEvent(eEVENT_GEN_TYPE_COL_RGN, 0xFFFFFFFF, false, [&] { SetEventGenColRgnInfo(region); });
}

void CVyrTSCQCtrl::UT_RB(std::uint32_t id, const SRB_DATA* data)
{
    RunGameEvent(eEVENT_GEN_TYPE_RB, 0xFFFFFFFF, false, [&] {
        SetEventGenId(id);
        SetEventGenRBData(data);
    });
}

void CVyrTSCQCtrl::UT_ClickMob(std::uint32_t monsterGroupIndex, const SMobTargetInfo* target)
{
    // The two numbers differ here: the event data is the handle of the clicked monster, the id is
    // its group index. A null target gives all bits set as event data, yet the event still runs.
    RunGameEvent(eEVENT_GEN_TYPE_CLICK_MOB, target ? target->hTarget : 0xFFFFFFFF, true, [&] {
        SetEventGenId(monsterGroupIndex);
        SetEventGenMobTargetData(target);
    });
}

// `data` is cast by `kind` alone with no check, so the caller must pass exactly the type named in
// that case, such as a vector of SItemUseTargetInfo for ITEM_USE. Kinds without data ignore it.
void CVyrTSCQCtrl::UT_GameEvent(eEVENT_GEN_TYPE kind, std::uint32_t target, const void* data)
{
    switch (kind) {
    case eEVENT_GEN_TYPE_CLICK_NPC: UT_ClickNPC(target); return;
    case eEVENT_GEN_TYPE_CLICK_OBJECT: UT_ClickObject(target); return;
    case eEVENT_GEN_TYPE_COL_OBJECT: UT_CollisionObject(target); return;
    case eEVENT_GEN_TYPE_ITEM_USE:
        UT_ItemUse(target, static_cast<const std::vector<SItemUseTargetInfo>*>(data));
        return;
    case eEVENT_GEN_TYPE_ITEM_GET: UT_ItemGet(target); return;
    case eEVENT_GEN_TYPE_ITEM_EQUIP: UT_ItemEquip(target); return;
    case eEVENT_GEN_TYPE_SCOUT_USE: UT_ScoutUse(target, static_cast<const SGaugelUseTargetInfo*>(data)); return;
    case eEVENT_GEN_TYPE_RCV_SVR_EVT: UT_RcvSvrEvt(target); return;
    case eEVENT_GEN_TYPE_SKILL_USE: UT_SkillUse(target, static_cast<const SSkillUseInfo*>(data)); return;
    case eEVENT_GEN_TYPE_COL_RGN: UT_ColRgn(static_cast<const sCOL_RGN_DATA*>(data)); return;
    case eEVENT_GEN_TYPE_RB: UT_RB(target, static_cast<const SRB_DATA*>(data)); return;
    case eEVENT_GEN_TYPE_CLICK_MOB: UT_ClickMob(target, static_cast<const SMobTargetInfo*>(data)); return;
    case eEVENT_GEN_TYPE_FLINK: return;
    default:
        // The plain kinds are recognised by their place in the enumeration, so a new one must lie
        // between BIND_STONE and DIALOG_OPEN to be run here. Kinds with a case of their own never
        // reach this test; others outside the range are dropped.
        if (kind >= eEVENT_GEN_TYPE_BIND_STONE && kind <= eEVENT_GEN_TYPE_DIALOG_OPEN)
            RunGameEvent(kind);
        return;
    }
}

void CVyrTSCQCtrl::Build()
{
    // Clearing first keeps a second Build from doubling entries, because a multimap accepts equal
    // keys.
    m_mapSvrEvtIndex.clear();
    if (!GetTrigger())
        return;
    CEventSearch search;
    // The search writes straight into the index through this pointer. Afterwards m_mapSvrEvtIndex
    // leads from a server event id to the keys of the containers waiting for it, which
    // AttachSvrEventID relies on.
    CEventSearch::sPARAM param{static_cast<std::uint16_t>(TriggerId()), &m_mapSvrEvtIndex};
    GetTrigger()->SearchAll(&search, &param);
}

void CVyrTSCQCtrl::AttachSvrEventID(std::uint32_t serverEventId)
{
    // One event id may unlock several containers, hence the range; an id the quest does not wait
    // for gives an empty range and changes nothing.
    const auto [first, last] = m_mapSvrEvtIndex.equal_range(serverEventId);
    for (auto it = first; it != last; ++it)
        m_mapAttachedSvrEvt[it->second.tcID] = sATTACHED_SVR_EVT{serverEventId, it->second};
}

std::uint32_t CVyrTSCQCtrl::AttachedSvrEvent() const
{
    if (!GetCurCont())
        return 0xFFFFFFFF;
    auto it = m_mapAttachedSvrEvt.find(GetCurCont()->GetID());
    return it == m_mapAttachedSvrEvt.end() ? 0xFFFFFFFF : it->second.uiEventId;
}

void CVyrTSCQCtrl::TU_ServerEvent(sTS_KEY& key, CVyrTSActSToCEvt* action)
{
    // The hold comes before the agency call, so that a completion arriving from within that call
    // finds something to release. The other hooks that hold keep the same order.
    HoldSync(key);
    if (CVyrTSCQAgency* agency = Agency())
        agency->TU_ServerEvent(key, this);
}

void CVyrTSCQCtrl::TU_ShowNPCConv(sTS_KEY& key, CVyrTSActNPCConv* action)
{
    HoldSync(key);
    SetBits(kConversation, 0, kConversation);
    if (CVyrTSCQAgency* agency = Agency())
        agency->TU_ShowNPCConv(key, action);
}

void CVyrTSCQCtrl::UT_ShowNPCConv(const sTS_KEY& key)
{
    // Also ends object conversations. The sync is released and the conversation bit cleared before
    // the camera question is asked; a result other than 2 leaves the avatar facing the NPC for
    // what follows.
    ReleaseSync(key);
    SetBits(0, kConversation, kConversation);
    if (CheckUnregNPCCameraStop(GetCurCont(), true) == 2)
        UnregNPCCameraStopEvt();
}

void CVyrTSCQCtrl::TU_ShowObjConv(sTS_KEY& key, CVyrTSActObjConv* action)
{
    HoldSync(key);
    SetBits(kConversation, 0, kConversation);
    if (CVyrTSCQAgency* agency = Agency())
        agency->TU_ShowObjConv(key, action);
}

void CVyrTSCQCtrl::UT_ShowObjConv(const sTS_KEY& key)
{
    UT_ShowNPCConv(key);
}

void CVyrTSCQCtrl::TU_RegisterQuestInfo(sTS_KEY& key, CVyrTSActRegQInfo* action)
{
    HoldSync(key);
    // `action` must not be null. Registration is finished before the agency's second call, so the
    // agency can read the new title, goal and ids from this controller.
    RegisterQuestInfo(*action, key);
    if (CVyrTSCQAgency* agency = Agency())
        agency->TU_RegisterQuestInfo(key, this);
}

void CVyrTSCQCtrl::RegisterQuestInfo(const CVyrTSActRegQInfo& action, const sTS_KEY& key)
{
    CVyrTSCQAgency* agency = Agency();
    const std::uint16_t id = static_cast<std::uint16_t>(TriggerId());
    // This has to precede SetRegQInfo, which stores the ids the test looks at. Asked later, a
    // first registration would look like a repeated one and send a needless unregister notice.
    if (IsQuestInfoRegistered() && agency)
        agency->TU_UnregQuestInfoNfy(id);
    // The notice below reads area, title, goal and sort type through the getters, so the words
    // must be taken over first.
    TakeQuestInfo(action);
    SetRegQInfo(key.tcID, key.taID);
    if (agency)
        agency->TU_RegQuestInfoNfy(id, key.tcID, key.taID, true, GetTrigger()->IsShareQuest(), GetArea(), GetCurState(),
                                   GetTitle(), GetGoal(), GetSortType());
}

void CVyrTSCQCtrl::TU_CameraDirection(sTS_KEY& key, CVyrTSActOPCam* action)
{
    HoldSync(key);
    if (CVyrTSCQAgency* agency = Agency())
        agency->TU_CameraDirection(key, action);
}

void CVyrTSCQCtrl::TU_Hint(sTS_KEY& key, CVyrTSActHint* action)
{
    HoldSync(key);
    if (CVyrTSCQAgency* agency = Agency())
        agency->TU_Hint(key, action);
}

void CVyrTSCQCtrl::TU_Open_Window(sTS_KEY& key, CVyrTSActOpenWindow* action)
{
    HoldSync(key);
    if (CVyrTSCQAgency* agency = Agency())
        agency->TU_Open_Window(key, action);
}

void CVyrTSCQCtrl::TU_TelTrevik(sTS_KEY& key, CVyrTSActTelTrevik* action)
{
    HoldSync(key);
    if (CVyrTSCQAgency* agency = Agency())
        agency->TU_TelTrevik(key, action);
}

void CVyrTSCQCtrl::UT_TelTrevik(const sTS_KEY& key, std::uint8_t choice, int cancelled)
{
    ReleaseSync(key);
    // A cancelled choice still releases the sync above, but no teleport request is sent.
    if (cancelled == 0)
        if (CQelSLPacketGenerator* sender = API_GetSLPacketGenerator())
            sender->SendTolvarTrevikTeleport(choice);
}

void CVyrTSCQCtrl::TU_RegCTiming(sTS_KEY& key, CVyrTSActRegCTiming* action)
{
    HoldSync(key);
    if (CVyrTSCQAgency* agency = Agency())
        agency->TU_RegCTiming(key, action);
}

void CVyrTSCQCtrl::TU_ExcCGroup(sTS_KEY& key, CVyrTSActExcCGroup* action)
{
    HoldSync(key);
    if (CVyrTSCQAgency* agency = Agency())
        agency->TU_ExcCGroup(key, action);
}

void CVyrTSCQCtrl::TU_PC_ConvNfy(sTS_KEY& key, CVyrTSActPCConv* action)
{
    // A pure notice: unlike the other hooks it holds no sync, so the quest does not wait for this
    // conversation to finish.
    key.byKind = 0;
    if (CVyrTSCQAgency* agency = Agency())
        agency->TU_PC_ConvNfy(key, action);
}

void CVyrTSCQCtrl::TellProgress()
{
    if (CVyrTSCQAgency* agency = Agency())
        agency->TU_UpdateQuestProgressInfoNfy(static_cast<std::uint16_t>(TriggerId()), GetSvrEvtTypeForUI(),
                                              GetSToCEvtBlock().uData, GetTimeLimitForUI());
}

void CVyrTSCQCtrl::GU_Avatar_TS_SToC_Event_Start_NFY(std::uint8_t containerId, std::uint8_t actionId)
{
    // Zero initialised, so the new event's record starts with no progress beyond the two ids set
    // below.
    sSTOC_EVT_DB_DATA data{};
    data.tcId = containerId;
    data.taId = actionId;
    SetSToCEvtDBData(data, true);
    TellProgress();
}

// The ids are ignored: whichever event the quest holds is replaced by the pair 0xFF, 0xFF, which
// stands for no event.
void CVyrTSCQCtrl::GU_Avatar_TS_SToC_Event_End_NFY(std::uint8_t, std::uint8_t)
{
    sSTOC_EVT_DB_DATA data{};
    data.tcId = 0xFF;
    data.taId = 0xFF;
    SetSToCEvtDBData(data, true);
    TellProgress();
}

void CVyrTSCQCtrl::GU_Avatar_TS_SToC_Event_Update_NFY(std::uint8_t containerId, std::uint8_t actionId,
                                                      std::uint8_t slot, std::uint8_t type,
                                                      const uSTOC_EVT_UPDATE_DATA& data)
{
    const int id = TriggerId();
    // The update must name the event the quest holds. A mismatch means client and server disagree,
    // so the quest goes into error and the block stays untouched.
    if (containerId != GetSToCEvtContId() || actionId != GetSToCEvtActId()) {
        CQelTSLog::Log("Wrong SToC event tc or ta id. Info[%d, %d, %d, %d, %d]. [%s]", id, GetSToCEvtContId(),
                       containerId, GetSToCEvtActId(), actionId, QelTSLocation().c_str());
        SetError();
        return;
    }
    // Catches what equality lets through: with no event held, an update for 0xFF, 0xFF matches the
    // pair above but has no event to count for.
    if (containerId == 0xFF || actionId == 0xFF) {
        CQelTSLog::Log("Wrong SToC event type. Info[%d, %d, %d]. [%s]", id, -1, type, QelTSLocation().c_str());
        SetError();
        return;
    }
    // The type picks which member of the block is written below, so it must agree with the type
    // the quest holds.
    if (type != static_cast<std::uint32_t>(GetSToCEvtDataType())) {
        CQelTSLog::Log("Wrong SToC event type. Info[%d, %d, %d]. [%s]", id, static_cast<int>(GetSToCEvtDataType()),
                       type, QelTSLocation().c_str());
        SetError();
        return;
    }
    uSTOC_EVT_DATA& block = SToCEvtBlock().uData;
    bool inRange = true;
    switch (type) {
    case eSTOC_EVT_DATA_TYPE_MOB_KILL_CNT:
    case eSTOC_EVT_DATA_TYPE_MOB_KILL_ITEM_CNT:
    case eSTOC_EVT_DATA_TYPE_DELIVERY_ITEM:
    case eSTOC_EVT_DATA_TYPE_OBJECT_ITEM:
        // The slot comes from the server and indexes an array, so it is tested before the write.
        // It is unsigned and needs no lower bound.
        inRange = slot < STOC_EVT_DATA_SLOTS;
        if (inRange)
            block.sCountSlot[slot].nCurCount = data.nCurCount;
        break;
    case eSTOC_EVT_DATA_TYPE_PUBLIC_MOB_ITEM_CNT:
        // Public item and custom events have a single counter, so slot 1 is already out of range.
        inRange = slot == 0;
        if (inRange)
            block.sPublicItem.nCurCount = data.nCurCount;
        break;
    case eSTOC_EVT_DATA_TYPE_CUSTOM_EVT_CNT:
        inRange = slot == 0;
        if (inRange)
            block.sCustomEvt.nCurCount = data.nCurCount;
        break;
    case eSTOC_EVT_DATA_TYPE_VISIT:
        inRange = slot < STOC_EVT_DATA_SLOTS;
        if (inRange)
            block.sVisitSlot[slot].bCompleted = data.bCompleted;
        break;
    // A type without a counter here leaves through this return, with neither the error state nor a
    // progress notice.
    default: CQelTSLog::Log("Wrong SToC event type. Info[%d, %d]. [%s]", id, type, QelTSLocation().c_str()); return;
    }
    if (!inRange) {
        CQelTSLog::Log("Wrong SToC event slot id. Info[%d, %d, %d]. [%s]", id, type, slot, QelTSLocation().c_str());
        SetError();
        return;
    }
    // Reached after a successful write alone, so the UI is told the new count and never a refused
    // one.
    TellProgress();
}
