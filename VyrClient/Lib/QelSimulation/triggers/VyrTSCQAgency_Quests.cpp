// CVyrTSCQAgency's answer to a game event: which quests can start or advance
// there, and starting or advancing the chosen one; the quest limits, quest
// sharing, the avatar's region crossings and the trigger-object guard.
#include "VyrShared/VyrTrigger/VyrTSTRecv.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"

#include <cstdio>
#include <iterator>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelClock.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelQuestInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQRunParam.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrUnifiedQuestNarration.h"
#include "VyrShared/VyrTrigger/VyrTSCompleteQInfo.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContStart.h"
#include "core/QelTimer.h"

namespace vyrtscqagency_quests_detail {

// This bit in a controller's state turns a listed quest's eProgType from 1 into 2 in
// ListRunningQuests.
constexpr std::uint32_t kGoalReached = 0x00010000;
// A running quest with a pending visit is not offered while it waits.
constexpr std::uint32_t kVisitBlocked = 0x00000002 | 0x00020000 | 0x00040000 | 0x00080000 | 0x00100000 | 0x00400000;
// The object types of a visit slot: MatchVisit compares them with the slot's byObjType, and
// UT_EventDoQuest sends the same values to the server, so both sides of a visit depend on them.
constexpr std::uint8_t kVisitNpc = 1, kVisitObject = 7;

// A kind without an event mapper name gets an empty list from GetQuestInfoList, and then even the
// running quests are not asked.
bool HasList(eEVENT_GEN_TYPE kind)
{
    return CVyrTSTAgency::GetEventMapperName(kind) != nullptr;
}

// Group and action stay 0xFF, so the key names a quest and at most one container. A new quest
// keeps 0xFF for the container too, as it has no current one yet.
sTS_KEY QuestKey(std::uint16_t questId, std::uint8_t containerId = 0xFF)
{
    sTS_KEY key;
    key.byKind = 0;
    key.tID = questId;
    key.tgID = 0xFF;
    key.tcID = containerId;
    key.taID = 0xFF;
    return key;
}

// The quest id bands and their limits; another id is not limited.
enum class Band { Ordinary, Second, None };
// The bounds are half open: 6999 is Ordinary and 7000 is None, 11000 and 13999 are Second and
// 14000 is None. WithinLimits counts each band on its own.
Band BandOf(std::uint16_t id)
{
    if (id < 7000)
        return Band::Ordinary;
    if (id >= 11000 && id < 14000)
        return Band::Second;
    return Band::None;
}

// An index of 0xFFFFFFFF means the visit slot asks for no item, so the condition holds without a
// look at the inventory.
bool HoldsQuestItem(std::uint32_t tblidx)
{
    if (tblidx == 0xFFFFFFFF)
        return true;
    return Logic_GetAvatarQuestItemCount(tblidx) > 0;
}

} // namespace vyrtscqagency_quests_detail

using namespace vyrtscqagency_quests_detail;

std::uint32_t CVyrTSCQAgency::CurTick()
{
    const CQelClock* clock = API_GetGameClock();
    return clock ? clock->GetAvatarTime() : 0;
}

// The parent is cast only after its class name is confirmed. Without a parent, or with one of
// another class, the result is null, which the callers take as a quest that cannot start.
CQelTSTrigger* CVyrTSCQAgency::FindTrigger(std::uint16_t questId) const
{
    CVyrTSMain* main = GetParent();
    return main && main->IsDerivedClass("CVyrTSCMain") ? static_cast<CVyrTSCMain*>(main)->FindQuestFromTS(questId)
                                                       : nullptr;
}

const std::vector<sQUEST_INFO>& CVyrTSCQAgency::GetQuestInfoList(eEVENT_GEN_TYPE kind, std::uint32_t targetId,
                                                                 const void* eventData)
{
    // The list is cleared before the kind is checked, so an unsupported kind returns an empty list
    // and not the last event's entries.
    m_vecQuestInfo.clear();
    if (!HasList(kind))
        return m_vecQuestInfo;
    ListRunningQuests(kind, targetId, eventData);
    ListNewQuests(kind, targetId, eventData);
    return m_vecQuestInfo;
}

// Each controller is asked in one of two ways. One with an uncompleted visit event must first be
// idle in a start, condition or reward container, and then passes by a matching visit slot or by
// CanProgress. Any other passes by CanProgress alone.
void CVyrTSCQAgency::ListRunningQuests(eEVENT_GEN_TYPE kind, std::uint32_t targetId, const void* eventData)
{
    for (auto& [id, base] : GetProgressMap()) {
        // The map holds base pointers, so the class name is checked before the static_cast; empty
        // entries and other controllers are skipped.
        if (!base || !base->IsDerivedClass("CVyrTSCQCtrl"))
            continue;
        auto& ctrl = static_cast<CVyrTSCQCtrl&>(*base);
        sQUEST_INFO entry;
        const bool pendingVisit = ctrl.IsSToCEvtBound() && ctrl.GetSToCEvtDataType() == eSTOC_EVT_DATA_TYPE_VISIT &&
                                  !ctrl.IsCompletedServerEvt();
        if (pendingVisit) {
            CQelTSCont* cur = ctrl.GetCurCont();
            const std::uint32_t type = cur ? cur->GetEntityType() : 0;
            const bool considered =
                !(ctrl.GetCurState() & kVisitBlocked) && !ctrl.IsTimeWait() && ctrl.IsContSyncQueueEmpty() &&
                (type == VYRTS_CONT_TYPE_START || type == VYRTS_CONT_TYPE_GCOND || type == VYRTS_CONT_TYPE_REWARD);
            if (!considered)
                continue;
            // The visit is tried first. When a slot matches, CanProgress is not called and the
            // entry carries bVisitOP, which later sends UT_EventDoQuest down its visit path.
            if (!MatchVisit(ctrl, kind, targetId, entry) && !ctrl.CanProgress(kind, targetId, eventData))
                continue;
        } else if (!ctrl.CanProgress(kind, targetId, eventData)) {
            continue;
        }
        // The container is recorded so that UT_EventDoQuest can tell whether the quest has moved
        // on since it was listed.
        entry.sKey = QuestKey(id, ctrl.GetCurCont() ? ctrl.GetCurCont()->GetID() : 0xFF);
        // 1 is a running quest and 2 one whose goal bit is set; ListNewQuests uses 0.
        // UT_EventDoQuest only tells 0 from the rest.
        entry.eProgType = (ctrl.GetCurState() & kGoalReached) ? 2 : 1;
        entry.uiTitle = ctrl.GetTitle();
        entry.iStartDialog = -1;
        m_vecQuestInfo.push_back(entry);
    }
}

// A pending visit slot at this NPC or object; a later match overrides an earlier one.
bool CVyrTSCQAgency::MatchVisit(const CVyrTSCQCtrl& ctrl, eEVENT_GEN_TYPE kind, std::uint32_t targetId,
                                sQUEST_INFO& entry) const
{
    // Visits are made by clicking an NPC or an object; with another kind the entry stays untouched
    // and the caller falls back to CanProgress.
    if (kind != eEVENT_GEN_TYPE_CLICK_NPC && kind != eEVENT_GEN_TYPE_CLICK_OBJECT)
        return false;
    const std::uint8_t wanted = kind == eEVENT_GEN_TYPE_CLICK_OBJECT ? kVisitObject : kVisitNpc;
    bool matched = false;
    for (const auto& slot : ctrl.GetSToCEvtBlock().uData.sVisitSlot) {
        // Skips unused slots, slots already visited and slots whose quest item the avatar does not
        // hold.
        if (slot.byObjType == 0xFF || (slot.bCompleted & 1) || !HoldsQuestItem(slot.uiItemIdx))
            continue;
        // Type, world table and target must all agree. The same target index in another world, or
        // a click on an object for a slot that wants an NPC, is no match.
        if (slot.byObjType != wanted || slot.uiWorldIdx != Logic_GetActiveWorldTableId() ||
            slot.uiTargetIdx != targetId)
            continue;
        entry.bVisitOP = 1;
        entry.aiVisitValue[0] = static_cast<std::int32_t>(slot.uiQTextIdx);
        entry.aiVisitValue[1] = static_cast<std::int32_t>(slot.uiData);
        matched = true;
    }
    return matched;
}

// The run is made on a real controller, because its conditions are tested against that
// controller's event and share flag. The caller owns a returned controller and must pass it to
// EnterQuest or DeleteController; it is not in the running map yet.
CVyrTSCQCtrl* CVyrTSCQAgency::TryStart(CQelTSTrigger* trigger, eEVENT_GEN_TYPE kind, std::uint32_t targetId,
                                       const void* eventData, bool share)
{
    CVyrTSCQCtrl* ctrl = NewQuestController(trigger);
    if (!ctrl)
        return nullptr;
    ctrl->SetQuestShare(share);
    // An INVALID kind means a start without an event, as tutorial and shared quests use it.
    if (kind != eEVENT_GEN_TYPE_INVALID)
        ctrl->SetEventGen(kind, targetId, eventData);
    sCQRUN_PARAM param(ctrl, this);
    param.SetQuestShare(share);
    param.SetQuestShareOutMsg(share);
    CVyrTSTRecv* recv = GetRecv();
    // 0 is the only passing result. Without a receiver the non-zero value stands in for a failed
    // run, so the controller is released on the same path.
    const unsigned int result = recv ? trigger->RunTarget(0, 0, recv, &param) : 0x10000000;
    // The event is cleared whether the run passed or failed, so a controller that goes on to run
    // does not keep the trial's event. UT_EventDoQuest hands it over again when it is wanted.
    ctrl->ClearAllEventGenInfo();
    if (result != 0) {
        DeleteController(ctrl);
        return nullptr;
    }
    return ctrl;
}

// Offers the quests mapped to this event, target and world that do not run, are not used up and
// pass a trial start. The band limits are not checked here, so a quest over the limit is still
// listed and is refused with a message when chosen.
void CVyrTSCQAgency::ListNewQuests(eEVENT_GEN_TYPE kind, std::uint32_t targetId, const void* eventData)
{
    const std::vector<unsigned short>* ids = FindMappedTriggers(kind, targetId, Logic_GetActiveWorldTableId(), "quest");
    if (!ids)
        return;
    const CVyrTSCompleteQInfo* record = GetCompletedQInfo();
    for (const unsigned short id : *ids) {
        if (FindProgressTrigger(id))
            continue;
        CQelTSTrigger* trigger = FindTrigger(id);
        // A completed quest is dropped unless it can be repeated. Without a completion record
        // nothing counts as completed.
        if (!trigger || (!trigger->IsRepeatQuest() && record && record->HasBeenClearQuest(id)))
            continue;
        CVyrTSCQCtrl* trial = TryStart(trigger, kind, targetId, eventData, false);
        if (!trial)
            continue;
        // The trial only answers whether the quest could start. It is released at once, so listing
        // leaves no controller behind, and UT_EventDoQuest runs a new trial for the chosen quest.
        DeleteController(trial);
        sQUEST_INFO entry;
        entry.sKey = QuestKey(id);
        entry.eProgType = 0;
        entry.uiTitle = trigger->GetTitle();
        entry.iStartDialog = GetStartDialog(*trigger);
        m_vecQuestInfo.push_back(entry);
    }
}

// True as soon as one running controller claims the NPC; the const_cast is only there to read the
// map from a const method.
bool CVyrTSCQAgency::HasEventNPCInProgressQuest(std::uint32_t npcIndex) const
{
    for (const auto& [id, base] : const_cast<CVyrTSCQAgency*>(this)->GetProgressMap())
        if (base && base->IsDerivedClass("CVyrTSCQCtrl") &&
            static_cast<const CVyrTSCQCtrl*>(base)->HasEventNPCInProgressQuest(npcIndex))
            return true;
    return false;
}

// Counts the running quests of the same band, by id alone, before one more is added. With 19
// ordinary quests running 19 < 20 lets the twentieth in; with 20 running the next is refused. The
// second band stops at 10 in the same way.
bool CVyrTSCQAgency::WithinLimits(std::uint16_t questId) const
{
    const Band band = BandOf(questId);
    if (band == Band::None)
        return true;
    int running = 0;
    for (const auto& [id, ctrl] : const_cast<CVyrTSCQAgency*>(this)->GetProgressMap()) {
        const Band other = BandOf(id);
        // A running quest outside both bands is logged on each count but fills no place in either.
        if (other == Band::None)
            CQelTSLog::Log("Wrong quest id. Info[%d]. [%s]", id, QelTSLocation().c_str());
        else if (other == band)
            ++running;
    }
    return running < (band == Band::Ordinary ? 20 : 10);
}

// A camera control of 0 means there is no facing to undo, as with the events DoFirstQuest passes
// on.
void CVyrTSCQAgency::CancelFacing(std::uint32_t cameraControl) const
{
    if (cameraControl)
        Logic_CancelNpcFacing();
}

// Build is put off until here so that failed trials do not pay for it. The map entry is assigned
// without releasing an older one, so callers first make sure that the quest does not run.
void CVyrTSCQAgency::EnterQuest(std::uint16_t questId, CVyrTSCQCtrl* ctrl)
{
    ctrl->Build();
    GetProgressMap()[questId] = ctrl;
}

// Takes one of three paths by the entry: a visit is sent to the server, a running quest gets the
// event, and a new quest is tried, entered and then given the event. The entry may be older than
// the quest's state, so the controller is looked up again.
void CVyrTSCQAgency::UT_EventDoQuest(const sQUEST_INFO& entry, eEVENT_GEN_TYPE kind, std::uint32_t targetId,
                                     const void* eventData, std::uint32_t cameraControl)
{
    const std::uint16_t id = entry.sKey.tID;
    CVyrTSCQCtrl* ctrl = FindQuest(id);
    // Visits must be tested before eProgType, since a visit entry also carries 1 or 2 and would
    // otherwise be handled as a plain advance.
    if (entry.bVisitOP) {
        if (!ctrl || (kind != eEVENT_GEN_TYPE_CLICK_NPC && kind != eEVENT_GEN_TYPE_CLICK_OBJECT)) {
            CQelTSLog::Log("Not execute the visit server event. Info[%d,%d,%d]. [%s]", id, static_cast<int>(kind),
                           targetId, QelTSLocation().c_str());
            return;
        }
        ctrl->RegNPCCameraStopEvt();
        ctrl->UnregNPCCameraStopEvt();
        // The controller is not advanced here; only the request goes out. It names the active
        // world by its id, while MatchVisit compares the world's table id.
        if (CQelSLPacketGenerator* sender = API_GetSLPacketGenerator())
            sender->SendQuestObjectVisitReq(id, Logic_GetActiveWorldId(),
                                            kind == eEVENT_GEN_TYPE_CLICK_OBJECT ? kVisitObject : kVisitNpc, targetId);
        return;
    }
    if (entry.eProgType != 0) {
        // A stale entry is dropped: if the quest was listed in container 3 and now stands in 4, or
        // has ended, the event does nothing.
        if (!ctrl || !ctrl->GetCurCont() || ctrl->GetCurCont()->GetID() != entry.sKey.tcID)
            return;
        // The camera right is set before the event, so that it is in place for whatever the event
        // sets off.
        ctrl->SetTransCameraCtrlRight(cameraControl);
        ctrl->UT_GameEvent(kind, targetId, eventData);
        return;
    }
    if (!WithinLimits(id)) {
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "GAME_TS_WARNING_OVERFLOW_MAX_TS_NUM", 1);
        CancelFacing(cameraControl);
        return;
    }
    CQelTSTrigger* trigger = ctrl ? nullptr : FindTrigger(id);
    CVyrTSCQCtrl* started = trigger ? TryStart(trigger, kind, targetId, eventData, false) : nullptr;
    if (!started) {
        // Only a quest that runs already or has no trigger cancels the facing here.
        if (ctrl || !trigger)
            CancelFacing(cameraControl);
        return;
    }
    EnterQuest(id, started);
    started->SetTransCameraCtrlRight(cameraControl);
    // For these kinds the start itself is all the event does, and it is not passed on. The last
    // test relies on the order of the enum: a kind added after DIALOG_OPEN falls in here too.
    if (kind == 12 || kind == eEVENT_GEN_TYPE_FLINK || kind > eEVENT_GEN_TYPE_DIALOG_OPEN)
        CancelFacing(cameraControl);
    else
        started->UT_GameEvent(kind, targetId, eventData);
}

// Starts a quest without an event or a list entry, so no game event follows the start. The facing
// is cancelled when the band is full, the quest runs already or it has no trigger.
void CVyrTSCQAgency::UT_DoTutorialQuest(std::uint16_t questId)
{
    if (!WithinLimits(questId)) {
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "GAME_TS_WARNING_OVERFLOW_MAX_TS_NUM", 1);
        Logic_CancelNpcFacing();
        return;
    }
    CQelTSTrigger* trigger = FindQuest(questId) ? nullptr : FindTrigger(questId);
    if (!trigger) {
        Logic_CancelNpcFacing();
        return;
    }
    if (CVyrTSCQCtrl* started = TryStart(trigger, eEVENT_GEN_TYPE_INVALID, 0xFFFFFFFF, nullptr, false)) {
        EnterQuest(questId, started);
        started->SetTransCameraCtrlRight(1);
    }
}

// The first running controller that is in a step the server or the player must finish.
const CVyrTSCQCtrl* CVyrTSCQAgency::BusyQuest() const
{
    for (const auto& [id, base] : const_cast<CVyrTSCQAgency*>(this)->GetProgressMap()) {
        if (!base || !base->IsDerivedClass("CVyrTSCQCtrl"))
            continue;
        const auto* ctrl = static_cast<const CVyrTSCQCtrl*>(base);
        const CQelTSCont* cur = ctrl->GetCurCont();
        // Failed or broken quests, and those without a current container, do not count as busy, so
        // they cannot block sharing.
        if (!cur || (ctrl->GetCurState() & (eTS_PROG_STATE_FAILED | eTS_PROG_STATE_ERROR)))
            continue;
        const std::uint32_t type = cur->GetEntityType();
        const bool waiting =
            (ctrl->GetCurState() & (eTS_PROG_STATE_WAIT_SERVER | eTS_PROG_STATE_WAIT_DIALOG | 0x00400000)) != 0;
        const bool settled = type == VYRTS_CONT_TYPE_GCOND || type == VYRTS_CONT_TYPE_REWARD || type == 0x30000009 ||
                             type == VYRTS_CONT_TYPE_END;
        // Either reason is enough. A quest resting in a condition container is not busy, but the
        // same quest waiting for the server is, and one in a start container is busy even with no
        // wait bit set.
        if (waiting || !settled)
            return ctrl;
    }
    return nullptr;
}

// The checks run from the most specific refusal to the most general, and the first that applies
// gives the player its message. A missing trigger or a failed trial ends without one.
void CVyrTSCQAgency::GU_Quest_Share_Nfy(std::uint16_t resultCode, std::uint32_t, std::uint16_t questId)
{
    if (resultCode != 0) {
        ShowResult(resultCode);
        return;
    }
    if (FindQuest(questId)) {
        CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_QUEST_SHARE_ALREADY_PROGRESS", 0, GetQuestText(questId));
        return;
    }
    CQelTSTrigger* trigger = FindTrigger(questId);
    if (!trigger)
        return;
    const CVyrTSCompleteQInfo* record = GetCompletedQInfo();
    if (!trigger->IsRepeatQuest() && record && record->HasBeenClearQuest(questId)) {
        CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_QUEST_SHARE_HAS_BEEN", 0, GetQuestText(questId));
        return;
    }
    if (const CVyrTSCQCtrl* busy = BusyQuest()) {
        CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_QUEST_SHARE_OTHER_QUEST_PROGRESS", 0,
                                           GetQuestText(static_cast<std::uint16_t>(busy->GetTrigger()->GetID())));
        return;
    }
    if (!GetProgressMap().empty() && !WithinLimits(questId)) {
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_QUEST_SHARE_MAX_OVERFLOW", 0);
        return;
    }
    // The share flag reaches both the controller and its run parameters in TryStart.
    if (CVyrTSCQCtrl* shared = TryStart(trigger, eEVENT_GEN_TYPE_INVALID, 0xFFFFFFFF, nullptr, true)) {
        EnterQuest(questId, shared);
        // No event follows a shared start, so the quest is updated at once and does not wait for
        // the agency's next update.
        shared->Update();
    }
}

// Takes the front of the list, so a running quest that can advance goes before a new one.
void CVyrTSCQAgency::DoFirstQuest(eEVENT_GEN_TYPE kind, std::uint32_t targetId, const void* eventData)
{
    const std::vector<sQUEST_INFO>& list = GetQuestInfoList(kind, targetId, eventData);
    if (list.empty())
        return;
    // The next call overwrites the list.
    const sQUEST_INFO first = list.front();
    UT_EventDoQuest(first, kind, targetId, eventData, 0);
}

void CVyrTSCQAgency::UT_UpdateAvatarPos(unsigned int worldTableId, float x, float z)
{
    // The region data lives on this stack frame and is passed on by address, so it is valid only
    // until DoFirstQuest returns.
    sCOL_RGN_DATA region;
    if (m_sRegion.Report(worldTableId, x, z, region))
        DoFirstQuest(eEVENT_GEN_TYPE_COL_RGN, 0, &region);
}

void CVyrTSCQAgency::AttachColTrigObj(std::uint32_t handle)
{
    // Must read the same clock as Expire in Update, or the guard would measure ages between two
    // unrelated times. CurTick is the game clock and does not fit here.
    m_sColTrigObj.Attach(handle, vyr_time_detail::clock_ms());
}

void CVyrTSCQAgency::Update()
{
    CVyrTSQAgency::Update();
    // Without a narration there is nothing to update; it runs after the quests, so one they have
    // just opened is updated in the same frame.
    if (m_pUnifiedNarration)
        m_pUnifiedNarration->Update();
    // The platform tick, as for the player triggers: the game clock pauses.
    m_sColTrigObj.Expire(vyr_time_detail::clock_ms());
}

sQuestMark_Key CVyrTSCQAgency::BuildQuestMarkKey(std::uint8_t kind, std::uint16_t questId, std::uint8_t containerId,
                                                 std::uint8_t actionId, std::uint32_t firstValue,
                                                 std::uint32_t secondValue)
{
    sQuestMark_Key key{};
    key.byMarkType = kind;
    key.tID = questId;
    key.tcID = containerId;
    key.taID = actionId;
    key.uiValue1 = firstValue;
    key.uiValue2 = secondValue;
    return key;
}

const sQuestMark_Key& CVyrTSCQAgency::MakeQuestMarkKey(std::uint8_t kind, std::uint16_t questId,
                                                       std::uint8_t containerId, std::uint8_t actionId,
                                                       std::uint32_t firstValue, std::uint32_t secondValue)
{
    m_sQuestMarkKey = BuildQuestMarkKey(kind, questId, containerId, actionId, firstValue, secondValue);
    return m_sQuestMarkKey;
}

// The inverse of BuildQuestMarkKey: a field added to one must be added to the other, or a key no
// longer comes back as it was built.
void CVyrTSCQAgency::SplitQuestMarkKey(const sQuestMark_Key& key, std::uint8_t& kind, std::uint16_t& questId,
                                       std::uint8_t& containerId, std::uint8_t& actionId, std::uint32_t& firstValue,
                                       std::uint32_t& secondValue)
{
    kind = key.byMarkType;
    questId = key.tID;
    containerId = key.tcID;
    actionId = key.taID;
    firstValue = key.uiValue1;
    secondValue = key.uiValue2;
}
