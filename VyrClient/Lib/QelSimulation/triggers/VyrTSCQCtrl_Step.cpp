// CVyrTSCQCtrl's walk through the quest: one step per frame asks the server
// or the player, and only the server's confirm-step reply moves the quest.
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"

#include <algorithm>
#include <iterator>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelQuestInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQRunParam.h"
#include "VyrShared/VyrTrigger/VyrTSCompleteQInfo.h"
#include "VyrShared/VyrTrigger/VyrTSTRecv.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContEnd.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContGAct.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContGCond.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContNarration.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContProposal.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContReward.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContUnifiedNarration.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContUsrSel.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickNPC.h"

namespace vyrtscqctrl_step_detail {

// This bit marks a run that could not be carried out, as opposed to conditions that are merely
// unmet. UpdateTSStep turns it into the error state for condition, start, reward and action
// containers.
constexpr unsigned int kRunFailed = 0x10000000;
// Either of the two lowest bits means the no branch. A result of 2 takes it, while a result of 4
// is neither yes nor no and leaves the quest waiting in its container.
constexpr unsigned int kNoOutcome = 0x3;
// While any one of these bits is set, UpdateTSStep does nothing, so no second request or dialog is
// started.
constexpr std::uint32_t kWaiting = eTS_PROG_STATE_WAIT_SERVER | eTS_PROG_STATE_WAIT_DIALOG | 0x00400000;
constexpr std::uint32_t kNpcConvAction = 0x20000004;
constexpr std::uint32_t kObjConvAction = 0x20000010;
constexpr std::uint32_t kUnifiedNarration = 0x3000000A;
constexpr std::uint32_t kUserSel = 0x30000006;
constexpr std::uint32_t kNarration = 0x30000007;
constexpr std::uint32_t kProposal = 0x30000008;
constexpr std::uint32_t kSwitch = 0x30000009;
// Both ends belong to their range. In the server's reply, 925 to 957 may lead to an action's error
// link and 969 to 988 stop the quest. Other non-zero codes, such as 960, stop it too.
constexpr std::uint16_t kWarningFirst = 925, kWarningLast = 957, kErrorFirst = 969, kErrorLast = 988;
constexpr unsigned int kQuestCleared = 21;
constexpr std::uint32_t kNpcClass = 3;

// The cast is unchecked, so callers must have established the entity type first, as the switch in
// RunHandler does.
template <class T>
T& As(CQelTSCont* cont)
{
    return *static_cast<T*>(cont);
}

// A slot with index 0xFFFFFFFF is unused and counts as done. One slot at 3 of 5 beside unused ones
// gives false; a block with no used slot at all gives true.
bool AllSlots(const uSTOC_EVT_DATA& data, bool (*done)(const uSTOC_EVT_DATA::sCOUNT_SLOT&))
{
    return std::all_of(std::begin(data.sCountSlot), std::end(data.sCountSlot),
                       [&](const auto& slot) { return slot.uiIndex == 0xFFFFFFFF || done(slot); });
}

} // namespace vyrtscqctrl_step_detail

using namespace vyrtscqctrl_step_detail;

// Without a container, a receiver from the parent agency or a trigger, the run reports kRunFailed
// instead of dereferencing null, so callers need only look at the result.
unsigned int CVyrTSCQCtrl::RunCont(CQelTSCont* cont, sCQRUN_PARAM& param)
{
    CVyrTSTAgency* parent = GetParent();
    CVyrTSTRecv* recv = parent ? parent->GetRecv() : nullptr;
    if (!cont || !recv || !GetTrigger())
        return kRunFailed;
    return GetTrigger()->RunTarget(0, cont->GetID(), recv, &param);
}

unsigned int CVyrTSCQCtrl::RunCont(CQelTSCont* cont)
{
    sCQRUN_PARAM param(this, Agency());
    return RunCont(cont, param);
}

void CVyrTSCQCtrl::SetError()
{
    SetBits(eTS_PROG_STATE_ERROR, 0, eTS_PROG_STATE_ERROR);
}

void CVyrTSCQCtrl::UG_Avatar_TS_Confirm_Step(std::uint8_t current, std::uint8_t next, const std::uint32_t* params,
                                             std::uint8_t eventType, std::uint32_t eventData)
{
    // The wait bit goes up before the request leaves, so a reply handled during the send would
    // clear it and not have it set again afterwards. It also stops UpdateTSStep from sending the
    // step again on the next frame.
    SetBits(eTS_PROG_STATE_WAIT_SERVER, 0, eTS_PROG_STATE_WAIT_SERVER);
    if (CVyrTSCQAgency* agency = Agency())
        agency->UG_Avatar_TS_Confirm_Step(static_cast<std::uint16_t>(TriggerId()), current, next, params, eventType,
                                          eventData);
}

// Sends the wish to leave the current container, with 0xFF as its id when there is none. The
// current container itself does not change here; GU_Avatar_TS_Confirm_Step moves it when the reply
// arrives. The event type and data are read now, so they must be set before the call.
void CVyrTSCQCtrl::ConfirmStep(std::uint8_t next, const std::uint32_t* params)
{
    static constexpr std::uint32_t kNone[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    const std::uint8_t current = GetCurCont() ? GetCurCont()->GetID() : 0xFF;
    UG_Avatar_TS_Confirm_Step(current, next, params ? params : kNone, GetEventType(), GetEventData());
}

// A missing link container is a script fault: logged, and the run's failure.
unsigned int CVyrTSCQCtrl::StepLinkOrFail(CQelTSCont* cont, std::uint8_t link, bool act, const std::uint32_t* params)
{
    if (!MainLineCont(GetTrigger(), link)) {
        CQelTSLog::Log("Must have the next container. Info[%d,%d,%d,%d]. [%s]", TriggerId(), 0, cont->GetID(), link,
                       QelTSLocation().c_str());
        return kRunFailed;
    }
    // With act false the link is only checked. CheckUnregNPCCameraStop uses this to look ahead
    // without sending anything to the server.
    if (act)
        ConfirmStep(link, params);
    return 0;
}

// Result 0 takes the yes link, which must exist. An unmet condition takes the no link only if that
// container exists; otherwise the result is returned, the quest stays, and the container is run
// again on the next frame.
unsigned int CVyrTSCQCtrl::Cont_GCond(CQelTSCont* cont, bool act, std::uint8_t& next)
{
    auto& gcond = As<CVyrTSContGCond>(cont);
    const unsigned int result = RunCont(cont);
    if (result & kRunFailed) {
        CQelTSLog::Log("Can not progress the quest container. Info[%d,%d]. [%s]", TriggerId(), cont->GetID(),
                       QelTSLocation().c_str());
        return result;
    }
    if (result == 0) {
        next = gcond.GetYesLinkID();
        return StepLinkOrFail(cont, next, act) | result;
    }
    if ((result & kNoOutcome) && MainLineCont(GetTrigger(), gcond.GetNoLinkID())) {
        next = gcond.GetNoLinkID();
        if (act)
            ConfirmStep(next);
    }
    return result;
}

unsigned int CVyrTSCQCtrl::Cont_Start(CQelTSCont* cont, bool act, std::uint8_t& next)
{
    auto& start = As<CVyrTSContGCond>(cont);
    sCQRUN_PARAM param(this, Agency());
    param.SetQuestShare(IsQuestShare());
    const unsigned int result = RunCont(cont, param);
    if (result & kRunFailed) {
        CQelTSLog::Log("Can not progress the quest container. Info[%d,%d,%d]. [%s]", TriggerId(), 0, cont->GetID(),
                       QelTSLocation().c_str());
        return result;
    }
    // A result that is neither 0 nor a no outcome keeps the quest at its start. Unlike Cont_GCond,
    // a missing no link is a failure here.
    if (result != 0 && !(result & kNoOutcome))
        return result;
    next = result == 0 ? start.GetYesLinkID() : start.GetNoLinkID();
    // The first parameter tells the server whether the quest was shared: 0 for a shared quest,
    // 0xFFFFFFFF otherwise.
    const std::uint32_t params[4] = {IsQuestShare() ? 0u : 0xFFFFFFFFu, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    return StepLinkOrFail(cont, next, act, params) | result;
}

unsigned int CVyrTSCQCtrl::Cont_GAct(CQelTSCont* cont, bool act, std::uint8_t& next)
{
    // The actions are not run at this point. ConfirmedFrom runs them after the server has agreed
    // to the step.
    next = As<CVyrTSContGAct>(cont).GetNextLinkID();
    return StepLinkOrFail(cont, next, act);
}

unsigned int CVyrTSCQCtrl::Cont_Reward(CQelTSCont* cont, bool act, std::uint8_t& next)
{
    auto& reward = As<CVyrTSContReward>(cont);
    next = reward.GetNextLinkID();
    const unsigned int result = RunCont(cont);
    if (result & kRunFailed) {
        CQelTSLog::Log("Can not progress the quest container. Info[%d,%d,%d]. [%s]", TriggerId(), 0, cont->GetID(),
                       QelTSLocation().c_str());
        return result;
    }
    // Unmet reward conditions are not an error. The result is passed back, no dialog opens, and
    // the container is tried again on the next frame.
    if (result != 0)
        return result;
    // Must come before the dialog opens. MatchTiming erases what it plays, so a dialog that is
    // cancelled and shown again does not repeat the narration.
    if (act)
        MatchTimingData_PreReward();
    // AskPlayer sets its link argument to 0xFF. A separate variable takes that value, so the
    // caller still receives the reward's next link.
    std::uint8_t none = 0xFF;
    return AskPlayer(cont, act, none, [&](CVyrTSCQAgency& agency, const sTS_KEY& key) {
        agency.TU_ShowRewardDialog(key, this, &reward);
    });
}

unsigned int CVyrTSCQCtrl::Cont_End(CQelTSCont*, bool act, std::uint8_t& next)
{
    // An end container has no successor, so 0xFF is sent as the next id. The completion work waits
    // for the reply in ConfirmedFrom.
    next = 0xFF;
    if (act)
        ConfirmStep(next);
    return 0;
}

unsigned int CVyrTSCQCtrl::Cont_Switch(CQelTSCont*, bool act, std::uint8_t& next)
{
    next = 0xFF;
    if (act)
        ConfirmStep(next);
    return 0;
}

// A dialog container waits for the player's answer.
template <class SHOW>
unsigned int CVyrTSCQCtrl::AskPlayer(CQelTSCont* cont, bool act, std::uint8_t& next, SHOW show)
{
    // The next container depends on the answer, so it is reported as 0xFF. When act is false, no
    // dialog is shown and no state changes.
    next = 0xFF;
    if (!act)
        return 0;
    // This bit makes UpdateTSStep return early, so the dialog is opened once and not on each
    // frame.
    SetBits(eTS_PROG_STATE_WAIT_DIALOG, 0, eTS_PROG_STATE_WAIT_DIALOG);
    if (CVyrTSCQAgency* agency = Agency()) {
        const sTS_KEY key = DialogKey(*cont);
        show(*agency, key);
    }
    return 0;
}

unsigned int CVyrTSCQCtrl::Cont_UserSel(CQelTSCont* cont, bool act, std::uint8_t& next)
{
    return AskPlayer(cont, act, next, [&](CVyrTSCQAgency& agency, const sTS_KEY& key) {
        agency.TU_ShowUserSelectionDialog(key, this, &As<CVyrTSContUsrSel>(cont));
    });
}

unsigned int CVyrTSCQCtrl::Cont_Narration(CQelTSCont* cont, bool act, std::uint8_t& next)
{
    return AskPlayer(cont, act, next, [&](CVyrTSCQAgency& agency, const sTS_KEY& key) {
        agency.TU_ShowNarrationDialog(key, &As<CVyrTSContNarration>(cont));
    });
}

// The proposal shows the rewards of the reward container it names.
unsigned int CVyrTSCQCtrl::Cont_Proposal(CQelTSCont* cont, bool act, std::uint8_t& next)
{
    return AskPlayer(cont, act, next, [&](CVyrTSCQAgency& agency, const sTS_KEY& key) {
        auto& proposal = As<CVyrTSContProposal>(cont);
        // The named reward container may be absent or of another class. The class is checked
        // before the cast, and the dialog is then given null for the reward.
        CQelTSCont* reward = MainLineCont(GetTrigger(), proposal.GetReward());
        agency.TU_ShowProposalDialog(
            key, &proposal,
            reward && reward->IsDerivedClass("CVyrTSContReward") ? static_cast<CVyrTSContReward*>(reward) : nullptr);
    });
}

unsigned int CVyrTSCQCtrl::Cont_UnifiedNarration(CQelTSCont* cont, bool act, std::uint8_t& next)
{
    return AskPlayer(cont, act, next, [&](CVyrTSCQAgency& agency, const sTS_KEY& key) {
        agency.TU_ShowUnifiedNarrationDialog(key, &As<CVyrTSContUnifiedNarration>(cont));
    });
}

// Calls the handler for the container's type. With act true it may send a step or open a dialog;
// with act false it only works out the result and the link. An unknown type gives 0 and no link,
// so the quest rests there without an error.
unsigned int CVyrTSCQCtrl::RunHandler(CQelTSCont* cont, bool act, std::uint8_t& next)
{
    switch (cont->GetEntityType()) {
    case VYRTS_CONT_TYPE_GCOND: return Cont_GCond(cont, act, next);
    case VYRTS_CONT_TYPE_START: return Cont_Start(cont, act, next);
    case VYRTS_CONT_TYPE_GACT: return Cont_GAct(cont, act, next);
    case VYRTS_CONT_TYPE_REWARD: return Cont_Reward(cont, act, next);
    case VYRTS_CONT_TYPE_END: return Cont_End(cont, act, next);
    case kUserSel: return Cont_UserSel(cont, act, next);
    case kNarration: return Cont_Narration(cont, act, next);
    case kProposal: return Cont_Proposal(cont, act, next);
    case kSwitch: return Cont_Switch(cont, act, next);
    case kUnifiedNarration: return Cont_UnifiedNarration(cont, act, next);
    default: next = 0xFF; return 0;
    }
}

// The frame step: it picks the start container if there is none, runs the current one, then
// refreshes completion, goal state and marks. The early returns skip those refreshes too, so they
// rest while an answer is pending. On the frame that sends a request they still run, because the
// wait bit is tested only at the top.
void CVyrTSCQCtrl::UpdateTSStep()
{
    if (GetCurState() & (eTS_PROG_STATE_FAILED | eTS_PROG_STATE_ERROR)) {
        UnregNPCCameraStopEvt();
        return;
    }
    if (GetCurState() & kWaiting)
        return;
    if (!GetCurCont()) {
        // Container 0 is the entry point of a quest. Without it nothing can run, so the quest goes
        // into the error state.
        CQelTSCont* start = MainLineCont(GetTrigger(), 0);
        if (!start) {
            CQelTSLog::Log("Can not find the start container id. Info[%d]. [%s]", TriggerId(), QelTSLocation().c_str());
            SetError();
            return;
        }
        SetCurCont(start);
    }
    CQelTSCont* cont = GetCurCont();
    std::uint8_t next = 0xFF;
    const unsigned int result = RunHandler(cont, true, next);
    const std::uint32_t type = cont->GetEntityType();
    const bool conditional =
        type == VYRTS_CONT_TYPE_GCOND || type == VYRTS_CONT_TYPE_START || type == VYRTS_CONT_TYPE_REWARD;
    // For actions any of the top four bits is an error. That includes kRunFailed, which
    // StepLinkOrFail returns for a missing link. A plain unmet condition, such as result 1, passes
    // this test.
    if ((conditional && (result & kRunFailed)) || (type == VYRTS_CONT_TYPE_GACT && (result & 0xF0000000))) {
        CQelTSLog::Log("The trigger running error. Info[%d,%d]. [%s]", TriggerId(), cont->GetID(),
                       QelTSLocation().c_str());
        SetError();
        return;
    }
    const bool complete = IsCompletedServerEvt();
    // Bits are written only when completion has changed, so an unchanged state causes no SetBits
    // call on each frame.
    if (complete != ((GetCurState() & kSvrEvtComplete) != 0))
        SetBits(complete ? kSvrEvtComplete : 0, complete ? 0 : kSvrEvtComplete, kSvrEvtComplete);
    UpdateClearState();
    UpdateQuestMark();
}

bool CVyrTSCQCtrl::IsCompletedServerEvt() const
{
    // A type that CompletionOf does not know gives no value, which counts as not completed here.
    return IsSToCEvtBound() && CompletionOf(GetSToCEvtDataType(), GetSToCEvtBlock().uData).value_or(false);
}

std::optional<bool> CVyrTSCQCtrl::CompletionOf(eSTOC_EVT_DATA_TYPE type, const uSTOC_EVT_DATA& data)
{
    switch (type) {
    case eSTOC_EVT_DATA_TYPE_MOB_KILL_CNT:
    case eSTOC_EVT_DATA_TYPE_MOB_KILL_ITEM_CNT:
    case eSTOC_EVT_DATA_TYPE_OBJECT_ITEM: return AllSlots(data, [](const auto& s) { return s.nCurCount >= s.nCount; });
    case eSTOC_EVT_DATA_TYPE_DELIVERY_ITEM:
        // Deliveries count down, so done means nothing left. The cast to signed makes a count that
        // went below zero, stored as 0xFFFFFFFF, read as -1 and count as done.
        return AllSlots(data, [](const auto& s) { return static_cast<std::int32_t>(s.nCurCount) <= 0; });
    case eSTOC_EVT_DATA_TYPE_PUBLIC_MOB_ITEM_CNT: {
        const auto& item = data.sPublicItem;
        // An unused item is complete. Otherwise the count must be reached, and if a source item is
        // named, the avatar must also still hold at least one of it.
        return item.uiItemIdx == 0xFFFFFFFF ||
               (item.nCurCount >= item.nCount &&
                (item.uiSourceIdx == 0xFFFFFFFF || Logic_GetAvatarQuestItemCount(item.uiSourceIdx) > 0));
    }
    case eSTOC_EVT_DATA_TYPE_CUSTOM_EVT_CNT:
        return data.sCustomEvt.uiIndex == 0xFFFFFFFF || data.sCustomEvt.nCurCount >= data.sCustomEvt.nCount;
    case eSTOC_EVT_DATA_TYPE_VISIT:
        return std::all_of(std::begin(data.sVisitSlot), std::end(data.sVisitSlot),
                           [](const auto& slot) { return slot.byObjType == 0xFF || slot.bCompleted != 0; });
    default: return std::nullopt;
    }
}

// Keeps kGoalReached and kGoalNotMet opposite to each other. No current container counts as
// reached. Reward containers and conditions flagged with a reward mark are run to find out, and
// any other container counts as not reached.
void CVyrTSCQCtrl::UpdateClearState()
{
    const bool reached = (GetCurState() & kGoalReached) != 0;
    CQelTSCont* cont = GetCurCont();
    bool goal = false;
    if (!cont) {
        goal = true;
    } else if (cont->GetEntityType() == VYRTS_CONT_TYPE_REWARD ||
               (cont->GetEntityType() == VYRTS_CONT_TYPE_GCOND && As<CVyrTSContGCond>(cont).IsRewardMark())) {
        // A shared-quest run counts the events as met.
        sCQRUN_PARAM param(this, Agency());
        param.SetQuestShare(true);
        goal = RunCont(cont, param) == 0;
    }
    // Written only on a change, setting one bit and clearing the other in the same call.
    // AddPositionMarks and RemoveStaleMarks read the result.
    if (goal != reached)
        SetBits(goal ? kGoalReached : kGoalNotMet, goal ? kGoalNotMet : kGoalReached, kGoalReached);
}

void CVyrTSCQCtrl::SkipContainer(std::uint8_t containerId)
{
    CQelTSCont* cont = GetCurCont();
    if (!cont || cont->GetID() != containerId || cont->GetEntityType() != VYRTS_CONT_TYPE_GCOND)
        return;
    // ConfirmStep reads the event type and data while sending, so they are set just before it and
    // reset only afterwards. Resetting first would send the step without them.
    SetEventData(12, 0xFFFFFFFF);
    ConfirmStep(As<CVyrTSContGCond>(cont).GetYesLinkID());
    InitEventData();
}

// The server's answer to ConfirmStep, and the place where the quest moves on. Error codes stop the
// quest, warnings try an action's error link, and 0 lets ConfirmedFrom do the leaving work before
// the move.
void CVyrTSCQCtrl::GU_Avatar_TS_Confirm_Step(std::uint16_t resultCode, std::uint8_t current, std::uint8_t next)
{
    // Cleared first, whatever the code, because the request is answered. The error link below sets
    // it again through its own ConfirmStep.
    SetBits(0, eTS_PROG_STATE_WAIT_SERVER, eTS_PROG_STATE_WAIT_SERVER);
    if (resultCode >= kErrorFirst && resultCode <= kErrorLast) {
        CQelTSLog::Log("Quest confirm step error. Info[%d,%d,%d]. [%s]", resultCode, current, next,
                       QelTSLocation().c_str());
        SetError();
        return;
    }
    CQelTSCont* from = MainLineCont(GetTrigger(), current);
    if (resultCode >= kWarningFirst && resultCode <= kWarningLast) {
        // Only action containers have an error link. For others the warning just ends the NPC
        // facing; the quest stays in its container, which UpdateTSStep can run again now that the
        // wait bit is gone.
        if (!from || from->GetEntityType() != VYRTS_CONT_TYPE_GACT) {
            UnregNPCCameraStopEvt();
            return;
        }
        const std::uint8_t errorLink = As<CVyrTSContGAct>(from).GetErrorLinkID();
        if (!MainLineCont(GetTrigger(), errorLink)) {
            CQelTSLog::Log("Quest confirm step error. Info[%d,%d,%d]. [%s]", resultCode, current, next,
                           QelTSLocation().c_str());
            SetError();
            return;
        }
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_QUEST_LINK_ACTION_ERROR", 0);
        // Going to the error link is itself a step that the server must confirm. When it is,
        // ConfirmedFrom sees the error link as the next id and does not run the actions.
        ConfirmStep(errorLink);
        return;
    }
    if (resultCode != 0) {
        CQelTSLog::Log("Wrong result code. Info[%d,%d,%d]. [%s]", resultCode, current, next, QelTSLocation().c_str());
        SetError();
        return;
    }
    if (!from) {
        CQelTSLog::Log("Can not progress the quest. Info[%d,%d]. [%s]", TriggerId(), 0, QelTSLocation().c_str());
        SetError();
        return;
    }
    // The target may be null, as after an end container, which sends 0xFF. That is not an error
    // here: the camera check is skipped and MoveTSP is given the null.
    CQelTSCont* to = MainLineCont(GetTrigger(), next);
    // This must precede the move, since a failed action run sets the error state and keeps the
    // quest where it is.
    if (!ConfirmedFrom(from, next))
        return;
    // A result of 2 means that nothing ahead keeps the NPC facing the player, so it ends now. The
    // walk begins at the target, before the quest has moved there.
    if (to && !(GetCurState() & 0x00400000) && CheckUnregNPCCameraStop(to, true) == 2)
        UnregNPCCameraStopEvt();
    MoveTSP(from, to, true);
}

// What a confirmed step does on leaving its container; false when the quest
// must stay where it is.
bool CVyrTSCQCtrl::ConfirmedFrom(CQelTSCont* from, std::uint8_t next)
{
    CVyrTSCQAgency* agency = Agency();
    const std::uint16_t id = static_cast<std::uint16_t>(TriggerId());
    switch (from->GetEntityType()) {
    case VYRTS_CONT_TYPE_START:
        // Leaving the start opens the quest with its goal not met, and the event NPC map is
        // rebuilt for the quest now in progress.
        SetBits(kGoalNotMet, kGoalReached, kGoalReached);
        BuildEventNPCInProgressQuest(m_mapEventNPC);
        return true;
    case VYRTS_CONT_TYPE_GACT: {
        if (next == As<CVyrTSContGAct>(from).GetErrorLinkID())
            return true;
        // The client runs the actions only now, after the server's confirmation, so a refused step
        // has no effect here. Any of the top four result bits blocks the move.
        const unsigned int result = RunCont(from);
        if (result & 0xF0000000) {
            CQelTSLog::Log("The quest running error. Info[%d,%d]. [%s]", id, result, QelTSLocation().c_str());
            SetError();
            return false;
        }
        return true;
    }
    case VYRTS_CONT_TYPE_REWARD:
        // The reward counts as accepted only along the next link. Leaving by the cancel link skips
        // the acceptance, its state bit and the narration.
        if (next == As<CVyrTSContReward>(from).GetNextLinkID()) {
            if (agency)
                agency->TU_AcceptReward(id, 0, from->GetID(), GetTitle(), GetTrigger()->IsShowMark());
            SetBits(kRewardAccepted, 0, kRewardAccepted);
            MatchTimingData_PostReward();
        }
        return true;
    case VYRTS_CONT_TYPE_END:
        if (As<CVyrTSContEnd>(from).GetEndType() == 1) {
            // The completion is recorded before the follow-up is offered, because FollowUpAtTarget
            // looks for the next quest in the agency's list for this NPC, and FollowUpKeepsFacing
            // makes its forecast with the same record set.
            if (agency && agency->GetCompletedQInfo())
                agency->GetCompletedQInfo()->SetClearQuest(id, true);
            OfferFollowUpQuest();
        }
        SetBits(eTS_PROG_STATE_FINISHED, 0, eTS_PROG_STATE_FINISHED);
        Logic_SendTutorialCondition(kQuestCleared, id);
        return true;
    case kProposal:
        // The 0xFF test keeps a proposal without an OK link from being taken as accepted when the
        // next id is 0xFF as well.
        if (next != 0xFF && next == As<CVyrTSContProposal>(from).GetOkLink()) {
            if (agency)
                agency->TU_AcceptProposal(id, 0, from->GetID());
            MatchTimingData_AcceptClick();
        }
        return true;
    default: return true;
    }
}

// The NPC the avatar targets, when it has a trigger id; else all bits set.
std::uint32_t CVyrTSCQCtrl::TargetNpcTriggerId()
{
    CQelSob* target = CQelSobManager::Find(Logic_GetTargetMarkingID());
    if (!target || target->GetClassID() != kNpcClass)
        return 0xFFFFFFFF;
    return Logic_GetNPCTriggerId(target);
}

// The first entry of the follow-up quest at the targeted NPC.
const sQUEST_INFO* CVyrTSCQCtrl::FollowUpAtTarget(std::uint32_t npcTrigger) const
{
    // 0xFFFF means no follow-up quest and 0xFFFFFFFF no usable NPC. Either one, or a missing
    // agency, gives null before the list is asked for.
    const std::uint16_t next = FollowUpQuestId();
    CVyrTSCQAgency* agency = Agency();
    if (next == 0xFFFF || npcTrigger == 0xFFFFFFFF || !agency)
        return nullptr;
    for (const sQUEST_INFO& entry : agency->GetQuestInfoList(eEVENT_GEN_TYPE_CLICK_NPC, npcTrigger, nullptr))
        if (entry.sKey.tID == next)
            return &entry;
    return nullptr;
}

void CVyrTSCQCtrl::OfferFollowUpQuest()
{
    const std::uint32_t npc = TargetNpcTriggerId();
    if (const sQUEST_INFO* entry = FollowUpAtTarget(npc))
        CQelSLEventGenerator::DoQuest(*entry, eEVENT_GEN_TYPE_CLICK_NPC, npc, 1);
}

// Departure [camera-walk-bounded]: the walk stops after 256 containers, more than a group holds, and lets
// the facing end, where links that run in a loop would walk for ever.
int CVyrTSCQCtrl::CheckUnregNPCCameraStop(CQelTSCont* from, bool evaluate)
{
    int steps = 0;
    // Conditions are evaluated for the first container only, because the loop clears the flag
    // after one round. A later condition cannot be judged yet, so it returns 1 and keeps the
    // facing.
    for (CQelTSCont* cont = from; cont && steps++ < 256; evaluate = false) {
        std::uint8_t link = 0xFF;
        switch (cont->GetEntityType()) {
        case VYRTS_CONT_TYPE_GCOND:
        case VYRTS_CONT_TYPE_START: {
            if (!evaluate)
                return 1;
            // The handler is run with act false, so no step is sent. A yes link whose container is
            // missing comes back as kRunFailed and ends the facing.
            const unsigned int result = RunHandler(cont, false, link);
            if ((result & kRunFailed) || (result != 0 && !(result & kNoOutcome)))
                return 2;
            auto& gcond = As<CVyrTSContGCond>(cont);
            link = result == 0 ? gcond.GetYesLinkID() : gcond.GetNoLinkID();
            break;
        }
        case VYRTS_CONT_TYPE_GACT: {
            // Either conversation action among the children keeps the facing. Otherwise the walk
            // goes on along the next link; for example, an action leading to a narration still
            // returns 1.
            const auto& children = cont->GetChildren();
            if (std::any_of(children.begin(), children.end(), [](const CQelTSEntity* child) {
                    return child->GetEntityType() == kNpcConvAction || child->GetEntityType() == kObjConvAction;
                }))
                return 1;
            link = As<CVyrTSContGAct>(cont).GetNextLinkID();
            break;
        }
        case VYRTS_CONT_TYPE_REWARD: {
            if (!evaluate)
                return 1;
            const unsigned int result = RunCont(cont);
            if (result & kRunFailed)
                CQelTSLog::Log("Can not progress the quest container. Info[%d,%d,%d]. [%s]", TriggerId(), 0,
                               cont->GetID(), QelTSLocation().c_str());
            // Result 0 means that the reward dialog will open, so the facing stays. Unmet
            // conditions and a failed run both end it.
            return result != 0 ? 2 : 1;
        }
        case VYRTS_CONT_TYPE_END: return FollowUpKeepsFacing(As<CVyrTSContEnd>(cont)) ? 1 : 2;
        case kUserSel:
        case kNarration:
        case kProposal:
        case kUnifiedNarration: return 1;
        default: return 2;
        }
        cont = MainLineCont(GetTrigger(), link);
        if (!cont)
            return 2;
    }
    return 2;
}

// An end container that completes the quest keeps the NPC facing when the
// targeted NPC offers the follow-up quest, as if this one were cleared.
bool CVyrTSCQCtrl::FollowUpKeepsFacing(const CVyrTSContEnd& end)
{
    if (end.GetEndType() == 0 || FollowUpQuestId() == 0xFFFF)
        return false;
    CVyrTSCQAgency* agency = Agency();
    CVyrTSCompleteQInfo* record = agency ? agency->GetCompletedQInfo() : nullptr;
    if (!record)
        return false;
    const std::uint16_t id = static_cast<std::uint16_t>(TriggerId());
    // The record is changed only for the length of the query. The earlier value is put back
    // whatever the outcome; without that, the quest would remain listed as cleared before the
    // server has confirmed its end.
    const bool before = record->HasBeenClearQuest(id);
    record->SetClearQuest(id, true);
    const bool offered = FollowUpAtTarget(TargetNpcTriggerId()) != nullptr;
    record->SetClearQuest(id, before);
    return offered;
}

void CVyrTSCQCtrl::BuildEventNPCInProgressQuest(std::map<std::uint32_t, std::uint32_t>& npcs) const
{
    // The map is emptied first, so with no trigger or no group it ends up empty and keeps no
    // earlier NPCs.
    npcs.clear();
    CQelTSGroup* group = GetTrigger() ? GetTrigger()->GetGroup(0) : nullptr;
    if (!group)
        return;
    for (const auto& [id, cont] : group->GetContainers()) {
        const std::uint32_t type = cont->GetEntityType();
        if (type != VYRTS_CONT_TYPE_START && type != VYRTS_CONT_TYPE_GCOND)
            continue;
        for (const CQelTSEntity* child : cont->GetChildren())
            if (child->GetEntityType() == CVyrTSClickNPC::ENTITY_TYPE) {
                const std::uint32_t npc = static_cast<const CVyrTSClickNPC*>(child)->GetNPCIdx();
                // Each NPC is its own key and value, so one named in several containers appears
                // once.
                npcs[npc] = npc;
            }
    }
}

sTS_KEY CVyrTSCQCtrl::DialogKey(const CQelTSCont& cont) const
{
    sTS_KEY key;
    key.byKind = 0;
    key.tID = static_cast<std::uint16_t>(TriggerId());
    const auto* group = dynamic_cast<const CQelTSGroup*>(cont.GetParent());
    // The parent may not be a group, in which case the cast gives null and the group id falls back
    // to 0.
    key.tgID = group ? group->GetID() : 0;
    key.tcID = cont.GetID();
    key.taID = 0xFF;
    return key;
}

void CVyrTSCQCtrl::UT_ShowProposalDialog(const sTS_KEY& key, bool accepted)
{
    // The builtins are evaluated here, so the shared answer method receives this handler's file,
    // function and line and not its own. The other handlers that forward to a shared method do the
    // same.
    AnswerProposal(key, accepted, __builtin_FILE(), __builtin_FUNCTION(), __builtin_LINE());
}

void CVyrTSCQCtrl::UT_ShowUserSelectionDialog(const sTS_KEY& key, std::uint8_t chosenContainer, bool cancelled)
{
    AnswerUserSelection(key, chosenContainer, cancelled, __builtin_FILE(), __builtin_FUNCTION(), __builtin_LINE());
}

void CVyrTSCQCtrl::UT_ShowNarrationDialog(const sTS_KEY& key, bool cancelled)
{
    AnswerNarration(key, CVyrTSContNarration::ENTITY_TYPE, cancelled, __builtin_FILE(), __builtin_FUNCTION(),
                    __builtin_LINE());
}

void CVyrTSCQCtrl::UT_ShowUnifiedNarrationDialog(const sTS_KEY& key, bool cancelled)
{
    AnswerNarration(key, CVyrTSContUnifiedNarration::ENTITY_TYPE, cancelled, __builtin_FILE(), __builtin_FUNCTION(),
                    __builtin_LINE());
}

void CVyrTSCQCtrl::UT_ShowRewardDialog(const sTS_KEY& key, int selectedReward, bool cancelled)
{
    // The lookup names the reward type, so a null return ends the handler and the cast below is
    // reached only for a reward container.
    CQelTSCont* cont = AnsweredCont(key, VYRTS_CONT_TYPE_REWARD);
    if (!cont)
        return;
    auto& reward = As<CVyrTSContReward>(cont);
    if (!cancelled) {
        // The choice goes in the first parameter. A selection of -1 becomes 0xFFFFFFFF, the same
        // value that ConfirmStep uses for an empty parameter.
        const std::uint32_t params[4] = {static_cast<std::uint32_t>(selectedReward), 0xFFFFFFFF, 0xFFFFFFFF,
                                         0xFFFFFFFF};
        StepToLink(*cont, reward.GetNextLinkID(), params);
    } else if (MainLineCont(GetTrigger(), reward.GetCancelLinkID())) {
        ConfirmStep(reward.GetCancelLinkID());
    } else {
        // The dialog comes again the next time the container passes its run.
        UnregNPCCameraStopEvt();
    }
}

// Leaves a narration, selection or unified narration without an answer from the player. Other
// container types, proposals and rewards among them, are left as they are.
void CVyrTSCQCtrl::LeaveRestoredDialog()
{
    CQelTSCont* cont = GetCurCont();
    if (!cont)
        return;
    std::uint8_t logIn = 0xFF, cancel = 0xFF;
    switch (cont->GetEntityType()) {
    case kNarration:
        logIn = As<CVyrTSContNarration>(cont).GetLogInLink();
        cancel = As<CVyrTSContNarration>(cont).GetCancelLink();
        break;
    case kUserSel:
        logIn = As<CVyrTSContUsrSel>(cont).GetLogInLink();
        cancel = As<CVyrTSContUsrSel>(cont).GetCancelLink();
        break;
    case kUnifiedNarration:
        logIn = As<CVyrTSContUnifiedNarration>(cont).GetLogInLink();
        cancel = As<CVyrTSContUnifiedNarration>(cont).GetCancelLink();
        break;
    default: return;
    }
    // The log-in link comes first, and the cancel link is used only if that is 0xFF. With log-in
    // 0xFF and cancel 5 the step goes to 5; with both 0xFF nothing is sent and the quest stays.
    if (logIn != 0xFF)
        ConfirmStep(logIn);
    else if (cancel != 0xFF)
        ConfirmStep(cancel);
}
