/*
 * Steps one running player trigger by turning the outcome of its current container into a request
 * to the server or a dialog for the player. Steps come from Update, once no time wait or sync
 * entry holds the trigger, or from RunGameEvent, which stores the event first; both go through
 * UpdateTSStep. ConfirmStep only asks, and the reply in GU_Avatar_TS_Confirm_Step performs an
 * action container and then calls MoveTSP. The state bits are shared by all these paths: SetBits
 * changes them and lets ChangeTSState react, while a plain SetCurState changes them silently.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTCtrl.h"

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrClient/Lib/QelSimulation/core/QelClock.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTRunParam.h"
#include "VyrShared/VyrTrigger/VyrTSTRecv.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContGAct.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContGCond.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContNarration.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContUnifiedNarration.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContUsrSel.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContProposal.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContReward.h"

constinit const CQelTSRTTI CVyrTSCTCtrl::s_RTTI("CVyrTSCTCtrl", &CVyrTSTCtrl::s_RTTI);

namespace vyrtscctrl_detail {

// Tested as a bit, not as a whole value: a run result may carry other bits beside it.
constexpr unsigned int kRunFailed = 0x10000000;
// Either of the two low bits sends a conditional container to its no link, if it has one.
constexpr unsigned int kNoOutcome = 0x3;
constexpr std::uint32_t kConversation = 0x00400000;
constexpr std::uint32_t kUserSel = 0x30000006, kNarration = 0x30000007, kProposal = 0x30000008, kSwitch = 0x30000009,
                        kUnifiedNarration = 0x3000000A;
// Both ranges include their ends. A nonzero code outside them, such as 960, is neither a warning
// nor a listed error, but still ends in the error state as a wrong result code.
constexpr std::uint16_t kWarningFirst = 925, kWarningLast = 957, kErrorFirst = 969, kErrorLast = 988;

// The cast is unchecked, so the caller must already know the container's type, from the switch in
// UpdateTSStep, from AnsweredCont or from a GetEntityType test.
template <class T>
T& As(CQelTSCont* cont)
{
    return *static_cast<T*>(cont);
}

} // namespace vyrtscctrl_detail

namespace tsc = vyrtscctrl_detail;

// Null when there is no parent or the parent is another kind of agency, so callers test the result
// before using it.
CVyrTSCTAgency* CVyrTSCTCtrl::Agency() const
{
    CVyrTSTAgency* parent = GetParent();
    return parent && parent->IsDerivedClass("CVyrTSCTAgency") ? static_cast<CVyrTSCTAgency*>(parent) : nullptr;
}

std::uint32_t CVyrTSCTCtrl::GetCurTime()
{
    const CQelClock* clock = API_GetGameClock();
    return clock ? clock->GetAvatarTime() : 0;
}

// Bits are set before they are cleared, so a bit given in both masks ends up cleared.
// ChangeTSState runs after the new state is stored, because it reads the current state to tell a
// set from a clear.
void CVyrTSCTCtrl::SetBits(std::uint32_t set, std::uint32_t clear, std::uint32_t changed)
{
    SetCurState((GetCurState() | set) & ~clear);
    ChangeTSState(changed);
}

// The error or the failure is told to the server and ends the trigger; the end is told once.
void CVyrTSCTCtrl::ChangeTSState(std::uint32_t changed)
{
    const std::uint16_t id = static_cast<std::uint16_t>(TriggerId());
    CVyrTSCTAgency* agency = Agency();
    // Goes through SetBits and so re-enters ChangeTSState with the finished bit, which reaches
    // TU_FinishQuest. The test keeps an error followed by a failure from reporting the end twice.
    auto finish = [&] {
        if (!(GetCurState() & eTS_PROG_STATE_FINISHED))
            SetBits(eTS_PROG_STATE_FINISHED, 0, eTS_PROG_STATE_FINISHED);
    };
    switch (changed) {
    case eTS_PROG_STATE_FINISHED:
        if ((GetCurState() & eTS_PROG_STATE_FINISHED) && agency)
            agency->TU_FinishQuest(GetTSKind(), id);
        return;
    case eTS_PROG_STATE_ERROR:
    case eTS_PROG_STATE_FAILED: {
        const bool set = (GetCurState() & changed) != 0;
        // The server numbers these bits differently from the local state: 1 is the error and 2 the
        // failure. The type sent is 0 for set and 1 for clear, the same coding that
        // GU_TS_Update_State reads.
        const std::uint16_t serverBit = changed == eTS_PROG_STATE_ERROR ? 1 : 2;
        if (agency)
            agency->UG_TS_Update_State(id, set ? 0 : 1, serverBit, 0xFFFFFFFF);
        if (set)
            finish();
        return;
    }
    default: return;
    }
}

void CVyrTSCTCtrl::Update()
{
    if (GetCurState() & eTS_PROG_STATE_FINISHED)
        return;
    // The timers are updated before the wait is tested, and also while kBlockEvents holds up the
    // steps.
    UpdateExceptionTimer();
    UpdateTimeWait();
    if (!IsTimeWait() && IsContSyncQueueEmpty())
        UpdateTSStep();
}

void CVyrTSCTCtrl::UpdateTSStep()
{
    // Tested here as well as in RunGameEvent, because Update comes in without looking at these
    // bits.
    if (GetCurState() & kBlockEvents)
        return;
    // A trigger without a current container begins at container 0 of its main group. Without that
    // container it cannot run at all, which is an error and not a wait.
    if (!GetCurCont()) {
        CQelTSCont* start = MainCont(0);
        if (!start) {
            SetErrorState();
            CQelTSLog::Log("Can not find the start container id. Info[%d]. [%s]", TriggerId(), QelTSLocation().c_str());
            return;
        }
        SetCurCont(start);
    }
    CQelTSCont* cont = GetCurCont();
    const std::uint32_t type = cont->GetEntityType();
    unsigned int result = 0;
    switch (type) {
    case VYRTS_CONT_TYPE_GCOND: result = Cont_GCond(cont); break;
    case VYRTS_CONT_TYPE_START: result = Cont_Start(cont); break;
    case VYRTS_CONT_TYPE_GACT: result = Cont_GAct(cont); break;
    case VYRTS_CONT_TYPE_REWARD: result = Cont_Reward(cont); break;
    case VYRTS_CONT_TYPE_END: result = Cont_End(cont); break;
    case tsc::kUserSel: result = Cont_UserSel(cont); break;
    case tsc::kNarration: result = Cont_Narration(cont); break;
    case tsc::kProposal: result = Cont_Proposal(cont); break;
    case tsc::kSwitch: result = Cont_Switch(cont); break;
    case tsc::kUnifiedNarration: result = Cont_UnifiedNarration(cont); break;
    // A container type without a handler is left alone: no request, no error, and the trigger
    // stays on it.
    default: return;
    }
    // For these three types only 0x10000000 is a failure. Other nonzero results, such as 0x1, mean
    // that the conditions are not met yet and must not end the trigger. The dialog, end and switch
    // handlers return 0 and need no test.
    const bool conditional =
        type == VYRTS_CONT_TYPE_GCOND || type == VYRTS_CONT_TYPE_START || type == VYRTS_CONT_TYPE_REWARD;
    if ((conditional && (result & tsc::kRunFailed)) || (type == VYRTS_CONT_TYPE_GACT && (result & 0xF0000000))) {
        SetErrorState();
        CQelTSLog::Log("The trigger running error. Info[%d,%d]. [%s]", TriggerId(), cont->GetID(),
                       QelTSLocation().c_str());
    }
}

// Runs the container in group 0 through the agency's receiver. A missing container, receiver or
// trigger counts as a failed run, so callers need no checks of their own. The run parameter lives
// on the stack and is valid only during the call.
unsigned int CVyrTSCTCtrl::RunCont(CQelTSCont* cont)
{
    CVyrTSTAgency* parent = GetParent();
    CVyrTSTRecv* recv = parent ? parent->GetRecv() : nullptr;
    if (!cont || !recv || !GetTrigger())
        return tsc::kRunFailed;
    sCTRUN_PARAM param(this, parent);
    return GetTrigger()->RunTarget(0, cont->GetID(), recv, &param);
}

void CVyrTSCTCtrl::UG_Avatar_TS_Confirm_Step(std::uint8_t current, std::uint8_t next, const std::uint32_t* params,
                                             std::uint8_t eventType, std::uint32_t eventData)
{
    // The waiting bit is set before the request goes out, so a reply handled inside the call would
    // clear it and not have it set again afterwards.
    SetBits(eTS_PROG_STATE_WAIT_SERVER, 0, eTS_PROG_STATE_WAIT_SERVER);
    if (CVyrTSCTAgency* agency = Agency())
        agency->UG_Avatar_TS_Confirm_Step(static_cast<std::uint16_t>(TriggerId()), current, next, params, eventType,
                                          eventData);
}

void CVyrTSCTCtrl::ConfirmStep(std::uint8_t next, const std::uint32_t* params)
{
    // Unused parameters are sent as 0xFFFFFFFF, since 0 could be a real value, such as a reward
    // index.
    static constexpr std::uint32_t kNone[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    const std::uint8_t current = GetCurCont() ? GetCurCont()->GetID() : 0xFF;
    // The event type and data are read from the controller, so a step caused by a game event must
    // be made before RunGameEvent clears them.
    UG_Avatar_TS_Confirm_Step(current, next, params ? params : kNone, GetEventType(), GetEventData());
}

// Looks the link up before asking, so the server is not asked for a container the client cannot
// find. With link 5 missing it returns 0x10000000 and sends nothing, and UpdateTSStep, when it
// made the step, then sets the error state.
unsigned int CVyrTSCTCtrl::StepLinkOrFail(CQelTSCont* cont, std::uint8_t link)
{
    if (!MainCont(link)) {
        CQelTSLog::Log("Must have the next container. Info[%d,%d,%d,%d]. [%s]", TriggerId(), 0, cont->GetID(), link,
                       QelTSLocation().c_str());
        return tsc::kRunFailed;
    }
    ConfirmStep(link);
    return 0;
}

// Result 0 takes the yes link, which must exist. Result 0x1 or 0x2 takes the no link if it exists;
// the result is still returned, and UpdateTSStep does not take it for a failure. Without a no link
// the trigger stays where it is. The flag logGroup only chooses the form of the log line.
unsigned int CVyrTSCTCtrl::RunConditional(CQelTSCont* cont, std::uint8_t yes, std::uint8_t no, bool logGroup)
{
    const unsigned int result = RunCont(cont);
    if (result & tsc::kRunFailed) {
        if (logGroup)
            CQelTSLog::Log("Can not progress the trigger container. Info[%d,%d,%d]. [%s]", TriggerId(), 0,
                           cont->GetID(), QelTSLocation().c_str());
        else
            CQelTSLog::Log("Can not progress the trigger container. Info[%d,%d]. [%s]", TriggerId(), cont->GetID(),
                           QelTSLocation().c_str());
        return result;
    }
    if (result == 0)
        return StepLinkOrFail(cont, yes);
    // A container that only waits is checked again on the next frame.
    if ((result & tsc::kNoOutcome) && MainCont(no))
        ConfirmStep(no);
    return result;
}

unsigned int CVyrTSCTCtrl::Cont_GCond(CQelTSCont* cont)
{
    auto& gcond = tsc::As<CVyrTSContGCond>(cont);
    return RunConditional(cont, gcond.GetYesLinkID(), gcond.GetNoLinkID(), false);
}

unsigned int CVyrTSCTCtrl::Cont_Start(CQelTSCont* cont)
{
    // A start container is read through the same class as a condition container, and the two
    // differ here only in the log form.
    auto& start = tsc::As<CVyrTSContGCond>(cont);
    return RunConditional(cont, start.GetYesLinkID(), start.GetNoLinkID(), true);
}

// Its actions run once the server confirms the move.
unsigned int CVyrTSCTCtrl::Cont_GAct(CQelTSCont* cont)
{
    return StepLinkOrFail(cont, tsc::As<CVyrTSContGAct>(cont).GetNextLinkID());
}

unsigned int CVyrTSCTCtrl::Cont_Reward(CQelTSCont* cont)
{
    const unsigned int result = RunCont(cont);
    if (result & tsc::kRunFailed) {
        CQelTSLog::Log("Can not progress the trigger container. Info[%d,%d,%d]. [%s]", TriggerId(), 0, cont->GetID(),
                       QelTSLocation().c_str());
        return result;
    }
    // Unmet conditions have no link of their own here: the container stays current and the dialog
    // is not shown until a run returns 0. The move is asked for later, by UT_ShowRewardDialog.
    if (result != 0)
        return result;
    return AskPlayer(cont, [&](CVyrTSCTAgency& agency, const sTS_KEY& key) {
        agency.TU_ShowRewardDialog(key, this, &tsc::As<CVyrTSContReward>(cont));
    });
}

unsigned int CVyrTSCTCtrl::Cont_End(CQelTSCont*)
{
    // No next container is named. The reply finishes the trigger because its current container is
    // an end container.
    ConfirmStep(0xFF);
    return 0;
}

unsigned int CVyrTSCTCtrl::Cont_Switch(CQelTSCont*)
{
    // The client does not choose the branch: it sends 0xFF, and the reply's next container is the
    // one MoveTSP goes to.
    ConfirmStep(0xFF);
    return 0;
}

template <class SHOW>
unsigned int CVyrTSCTCtrl::AskPlayer(CQelTSCont* cont, SHOW show)
{
    // The bit is set before the dialog is requested, so an answer given inside the call finds it
    // already set. The callable runs before this function returns, which keeps the handlers'
    // by-reference captures valid.
    SetBits(eTS_PROG_STATE_WAIT_DIALOG, 0, eTS_PROG_STATE_WAIT_DIALOG);
    if (CVyrTSCTAgency* agency = Agency())
        show(*agency, DialogKey(*cont));
    return 0;
}

unsigned int CVyrTSCTCtrl::Cont_UserSel(CQelTSCont* cont)
{
    return AskPlayer(cont, [&](CVyrTSCTAgency& agency, const sTS_KEY& key) {
        agency.TU_ShowUserSelectionDialog(key, this, &tsc::As<CVyrTSContUsrSel>(cont));
    });
}

unsigned int CVyrTSCTCtrl::Cont_Narration(CQelTSCont* cont)
{
    return AskPlayer(cont, [&](CVyrTSCTAgency& agency, const sTS_KEY& key) {
        agency.TU_ShowNarrationDialog(key, &tsc::As<CVyrTSContNarration>(cont));
    });
}

// The proposal shows the rewards of the reward container it names.
unsigned int CVyrTSCTCtrl::Cont_Proposal(CQelTSCont* cont)
{
    auto& proposal = tsc::As<CVyrTSContProposal>(cont);
    CQelTSCont* reward = MainCont(proposal.GetReward());
    // A reward link that is missing or names another container type gives a null reward, and the
    // proposal is shown all the same.
    auto* rewardCont =
        reward && reward->IsDerivedClass("CVyrTSContReward") ? static_cast<CVyrTSContReward*>(reward) : nullptr;
    return AskPlayer(cont, [&](CVyrTSCTAgency& agency, const sTS_KEY& key) {
        agency.TU_ShowProposalDialog(key, &proposal, rewardCont);
    });
}

unsigned int CVyrTSCTCtrl::Cont_UnifiedNarration(CQelTSCont* cont)
{
    return AskPlayer(cont, [&](CVyrTSCTAgency& agency, const sTS_KEY& key) {
        agency.TU_ShowUnifiedNarrationDialog(key, &tsc::As<CVyrTSContUnifiedNarration>(cont));
    });
}

sTS_KEY CVyrTSCTCtrl::DialogKey(const CQelTSCont& cont) const
{
    sTS_KEY key;
    key.byKind = GetTSKind();
    key.tID = static_cast<std::uint16_t>(TriggerId());
    // A container whose parent is not a group gets group 0, the main group the steps run in.
    const auto* group = dynamic_cast<const CQelTSGroup*>(cont.GetParent());
    key.tgID = group ? group->GetID() : 0;
    key.tcID = cont.GetID();
    key.taID = 0xFF;
    return key;
}

void CVyrTSCTCtrl::RunGameEvent(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* data, std::uint32_t eventData)
{
    // An event that comes while the trigger is blocked is dropped; nothing stores it for a later
    // step.
    if (GetCurState() & kBlockEvents)
        return;
    // The order matters: the event must be in place before the step, because ConfirmStep sends its
    // type and data, and it is cleared afterwards so that a later frame's step does not run on it.
    SetEventGen(kind, id, data);
    SetEventData(static_cast<std::uint8_t>(kind), eventData);
    UpdateTSStep();
    ClearAllEventGenInfo();
}

// The kind decides what the untyped pointer is cast to, so the caller must pass the structure that
// belongs to the kind; nothing here can check it.
void CVyrTSCTCtrl::UT_GameEvent(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* data)
{
    switch (kind) {
    case eEVENT_GEN_TYPE_CLICK_NPC: UT_ClickNPC(id); return;
    case eEVENT_GEN_TYPE_CLICK_OBJECT: UT_ClickObject(id); return;
    case eEVENT_GEN_TYPE_COL_OBJECT: UT_CollisionObject(id); return;
    case eEVENT_GEN_TYPE_ITEM_USE: UT_ItemUse(id, static_cast<const std::vector<SItemUseTargetInfo>*>(data)); return;
    case eEVENT_GEN_TYPE_ITEM_GET: UT_ItemGet(id); return;
    case eEVENT_GEN_TYPE_ITEM_EQUIP: UT_ItemEquip(id); return;
    case eEVENT_GEN_TYPE_SCOUT_USE: UT_ScoutUse(id, static_cast<const SGaugelUseTargetInfo*>(data)); return;
    case eEVENT_GEN_TYPE_RCV_SVR_EVT: UT_RcvSvrEvt(id); return;
    case eEVENT_GEN_TYPE_SKILL_USE: UT_SkillUse(id, static_cast<const SSkillUseInfo*>(data)); return;
    case eEVENT_GEN_TYPE_COL_RGN: UT_ColRgn(static_cast<const sCOL_RGN_DATA*>(data)); return;
    case eEVENT_GEN_TYPE_RB: UT_RB(id, static_cast<const SRB_DATA*>(data)); return;
    case eEVENT_GEN_TYPE_CLICK_MOB: UT_ClickMob(id, static_cast<const SMobTargetInfo*>(data)); return;
    case eEVENT_GEN_TYPE_FLINK: return;
    default:
        // Relies on the order of the enumeration. These kinds run without the caller's id and
        // data: both the id and the event data become 0xFFFFFFFF and the pointer null.
        if (kind >= eEVENT_GEN_TYPE_BIND_STONE && kind <= eEVENT_GEN_TYPE_DIALOG_OPEN)
            RunGameEvent(kind);
        return;
    }
}

void CVyrTSCTCtrl::UT_ShowProposalDialog(const sTS_KEY& key, bool accepted)
{
    // The built-ins are evaluated where they are written, so the shared code gets this function's
    // place and not its own.
    AnswerProposal(key, accepted, __builtin_FILE(), __builtin_FUNCTION(), __builtin_LINE());
}

void CVyrTSCTCtrl::UT_ShowUserSelectionDialog(const sTS_KEY& key, std::uint8_t chosenContainer, bool cancelled)
{
    AnswerUserSelection(key, chosenContainer, cancelled, __builtin_FILE(), __builtin_FUNCTION(), __builtin_LINE());
}

void CVyrTSCTCtrl::UT_ShowNarrationDialog(const sTS_KEY& key, bool cancelled)
{
    // Both kinds of narration share AnswerNarration, and the entity type passed tells it which
    // container the answer is for.
    AnswerNarration(key, CVyrTSContNarration::ENTITY_TYPE, cancelled, __builtin_FILE(), __builtin_FUNCTION(),
                    __builtin_LINE());
}

void CVyrTSCTCtrl::UT_ShowUnifiedNarrationDialog(const sTS_KEY& key, bool cancelled)
{
    AnswerNarration(key, CVyrTSContUnifiedNarration::ENTITY_TYPE, cancelled, __builtin_FILE(), __builtin_FUNCTION(),
                    __builtin_LINE());
}

// A reward cancelled without a cancel link leaves the trigger where it is.
void CVyrTSCTCtrl::UT_ShowRewardDialog(const sTS_KEY& key, int selectedReward, bool cancelled)
{
    // The type asked for here is what the cast below rests on; without a container the answer is
    // dropped.
    CQelTSCont* cont = AnsweredCont(key, VYRTS_CONT_TYPE_REWARD);
    if (!cont)
        return;
    auto& reward = tsc::As<CVyrTSContReward>(cont);
    if (!cancelled) {
        // The choice travels in the first parameter: reward 2 is sent as 2 followed by three
        // 0xFFFFFFFF. A selection of -1 becomes 0xFFFFFFFF and looks the same as no parameter.
        const std::uint32_t params[4] = {static_cast<std::uint32_t>(selectedReward), 0xFFFFFFFF, 0xFFFFFFFF,
                                         0xFFFFFFFF};
        StepToLink(*cont, reward.GetNextLinkID(), params);
    } else if (MainCont(reward.GetCancelLinkID())) {
        ConfirmStep(reward.GetCancelLinkID());
    }
}

void CVyrTSCTCtrl::GU_Avatar_TS_Confirm_Step(std::uint16_t resultCode, std::uint8_t current, std::uint8_t next)
{
    // Cleared before the code is looked at, so that no return below leaves the trigger waiting.
    // The ConfirmStep to the error link sets it again.
    SetBits(0, eTS_PROG_STATE_WAIT_SERVER, eTS_PROG_STATE_WAIT_SERVER);
    CQelTSCont* from = MainCont(current);
    const bool warning = resultCode >= tsc::kWarningFirst && resultCode <= tsc::kWarningLast;
    // A warning diverts an action container to its error link; elsewhere the step is tried again.
    if (warning && (!from || from->GetEntityType() != VYRTS_CONT_TYPE_GACT))
        return;
    // The return above leaves only action containers among the warnings, so the cast is valid and
    // the pointer is not null. The 0xFF is a filler, as the link is used only for warnings.
    const std::uint8_t errorLink = warning ? tsc::As<CVyrTSContGAct>(from).GetErrorLinkID() : 0xFF;
    // Code 970 is an error at once. Code 930 on an action container is one only if its error link
    // leads nowhere; otherwise that link is requested next.
    if ((resultCode >= tsc::kErrorFirst && resultCode <= tsc::kErrorLast) || (warning && !MainCont(errorLink))) {
        SetErrorState();
        CQelTSLog::Log("Trigger confirm step error. Info[%d,%d,%d]. [%s]", resultCode, current, next,
                       QelTSLocation().c_str());
        return;
    }
    if (warning) {
        ConfirmStep(errorLink);
        return;
    }
    if (resultCode != 0) {
        SetErrorState();
        CQelTSLog::Log("Wrong result code. Info[%d,%d,%d]. [%s]", resultCode, current, next, QelTSLocation().c_str());
        return;
    }
    if (!from) {
        SetErrorState();
        CQelTSLog::Log("Can not progress the trigger. Info[%d,%d]. [%s]", TriggerId(), 0, QelTSLocation().c_str());
        return;
    }
    // Setting the finished bit reports the end to the agency through ChangeTSState, and from then
    // on Update does nothing.
    if (from->GetEntityType() == VYRTS_CONT_TYPE_END) {
        SetBits(eTS_PROG_STATE_FINISHED, 0, eTS_PROG_STATE_FINISHED);
    } else if (from->GetEntityType() == VYRTS_CONT_TYPE_GACT &&
               next != tsc::As<CVyrTSContGAct>(from).GetErrorLinkID()) {
        // The actions are performed after the server's consent and before the move. When the
        // confirmed step leads to the error link they are skipped, since that path is taken when
        // the normal step was refused. A failed run ends in the error state without moving.
        const unsigned int result = RunCont(from);
        if (result & tsc::kRunFailed) {
            SetErrorState();
            CQelTSLog::Log("The trigger running error. Info[%d,%d]. [%s]", TriggerId(), from->GetID(),
                           QelTSLocation().c_str());
            return;
        }
    }
    MoveTSP(from, MainCont(next), false);
}

void CVyrTSCTCtrl::GU_TS_Update_State(std::uint8_t updateType, std::uint16_t stateBits, std::uint32_t)
{
    // Bits 0x04 to 0x20 have the same values on both sides and pass straight through, while 0x1
    // and 0x2 are translated. For example, 0x0A gives 0x08 and the local failure bit.
    std::uint32_t bits = stateBits & 0x3C;
    if (stateBits & 0x1)
        bits |= eTS_PROG_STATE_ERROR;
    if (stateBits & 0x2)
        bits |= eTS_PROG_STATE_FAILED;
    // SetCurState is used on purpose: SetBits with the error or failure bit would make
    // ChangeTSState send the server's own change back to it. A type other than 1 sets the bits.
    if (updateType == 1)
        SetCurState(GetCurState() & ~bits);
    else
        SetCurState(GetCurState() | bits);
    // The finish does go through SetBits, so that the agency hears of it; the test for the
    // finished bit keeps a repeated update from reporting it again.
    if ((GetCurState() & (eTS_PROG_STATE_ERROR | eTS_PROG_STATE_FAILED)) && !(GetCurState() & eTS_PROG_STATE_FINISHED))
        SetBits(eTS_PROG_STATE_FINISHED, 0, eTS_PROG_STATE_FINISHED);
}

void CVyrTSCTCtrl::TU_ShowNPCConv(sTS_KEY& key, CVyrTSActNPCConv* action)
{
    // The hold is taken before the agency gets the request, so an acknowledgement given inside the
    // call finds something to release.
    HoldSync(key);
    // This bit, 0x00400000, is part of kBlockEvents (0x004C0003), so a conversation stops game
    // events as well as frame steps. The camera, hint, window and teleport hooks do not set it.
    SetBits(tsc::kConversation, 0, tsc::kConversation);
    if (CVyrTSCTAgency* agency = Agency())
        agency->TU_ShowNPCConv(key, action);
}

// Ends an object conversation too, since UT_ShowObjConv forwards here and both kinds set the same
// bit.
void CVyrTSCTCtrl::UT_ShowNPCConv(const sTS_KEY& key)
{
    ReleaseSync(key);
    SetBits(0, tsc::kConversation, tsc::kConversation);
}

void CVyrTSCTCtrl::TU_ShowObjConv(sTS_KEY& key, CVyrTSActObjConv* action)
{
    HoldSync(key);
    SetBits(tsc::kConversation, 0, tsc::kConversation);
    if (CVyrTSCTAgency* agency = Agency())
        agency->TU_ShowObjConv(key, action);
}

void CVyrTSCTCtrl::TU_CameraDirection(sTS_KEY& key, CVyrTSActOPCam* action)
{
    HoldSync(key);
    if (CVyrTSCTAgency* agency = Agency())
        agency->TU_CameraDirection(key, action);
}

void CVyrTSCTCtrl::TU_Hint(sTS_KEY& key, CVyrTSActHint* action)
{
    HoldSync(key);
    if (CVyrTSCTAgency* agency = Agency())
        agency->TU_Hint(key, action);
}

void CVyrTSCTCtrl::TU_Open_Window(sTS_KEY& key, CVyrTSActOpenWindow* action)
{
    HoldSync(key);
    if (CVyrTSCTAgency* agency = Agency())
        agency->TU_Open_Window(key, action);
}

void CVyrTSCTCtrl::TU_TelTrevik(sTS_KEY& key, CVyrTSActTelTrevik* action)
{
    HoldSync(key);
    if (CVyrTSCTAgency* agency = Agency())
        agency->TU_TelTrevik(key, action);
}

void CVyrTSCTCtrl::UT_TelTrevik(const sTS_KEY& key, std::uint8_t choice, int cancel)
{
    // The hold is released whatever the answer, or a cancelled teleport would keep the trigger
    // held. Only a cancel value of 0 sends the choice to the server.
    ReleaseSync(key);
    if (cancel == 0)
        if (CQelSLPacketGenerator* sender = API_GetSLPacketGenerator())
            sender->SendTolvarTrevikTeleport(choice);
}

// Only a notification: it takes no hold and sets no conversation bit, so the trigger goes on
// without an acknowledgement. The key's kind is filled in here before it is passed on.
void CVyrTSCTCtrl::TU_PC_ConvNfy(sTS_KEY& key, CVyrTSActPCConv* action)
{
    key.byKind = GetTSKind();
    if (CVyrTSCTAgency* agency = Agency())
        agency->TU_PC_ConvNfy(key, action);
}
