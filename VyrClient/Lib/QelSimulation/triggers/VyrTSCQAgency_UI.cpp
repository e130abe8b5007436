// CVyrTSCQAgency's requests to the quest dialogs on behalf of its controllers,
// the player's answers back to them, and the server's quest replies.
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCDialogRequest.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrUnifiedQuestNarration.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActExcCGroup.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActHint.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActNPCConv.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActObjConv.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActOpenWindow.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActPCConv.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActRegCTiming.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContNarration.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContProposal.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContReward.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContUnifiedNarration.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContUsrSel.h"

// Relays between the quest controllers and the dialogs, and from the server to the controllers. A
// TU_ method carries a controller's request out to a dialog or the server, or answers it in the
// same call when there is nothing to wait for. The player's later answer enters through a UT_
// method, which finds the controller again by key.tID and drops the answer if that quest no longer
// runs. GU_ methods route server messages by quest id, and two of them can also start quests or
// replace controllers in the progress map. A unified narration stays in m_pUnifiedNarration
// between its steps.
void CVyrTSCQAgency::TU_ShowProposalDialog(const sTS_KEY& key, CVyrTSContProposal* proposal, CVyrTSContReward* reward)
{
    CVyrTSCDialogRequest::Proposal(key, *proposal, reward);
}

// The quest data comes from the controller rather than from the reward container, so the dialog
// shows what the controller holds at the moment of the call.
void CVyrTSCQAgency::TU_ShowRewardDialog(const sTS_KEY& key, CVyrTSCQCtrl* ctrl, CVyrTSContReward* reward)
{
    CVyrTSCDialogRequest::Reward(
        key, *reward, {ctrl->GetTitle(), ctrl->GetGoal(), ctrl->GetSort(), ctrl->GetGrade(), ctrl->GetGradeType()});
}

void CVyrTSCQAgency::TU_ShowUserSelectionDialog(const sTS_KEY& key, CVyrTSCQCtrl* ctrl, CVyrTSContUsrSel* select)
{
    if (CVyrTSCDialogRequest::UserSelection(key, *select, ctrl->GetTrigger()->GetTitle()))
        return;
    // Reached only when the request returns false, which means no dialog will send an answer for
    // this key.
    CQelTSLog::Log("Quest user select window type mismatch. Info[%d,%d]. [%s]", key.tID, key.tcID,
                   QelTSLocation().c_str());
    // Answers in the dialog's place with branch 255 and the cancelled flag set, so the controller
    // is not left waiting for a choice.
    ctrl->UT_ShowUserSelectionDialog(key, 255, true);
}

void CVyrTSCQAgency::TU_ShowNarrationDialog(const sTS_KEY& key, CVyrTSContNarration* narration)
{
    CVyrTSCDialogRequest::Narration(key, *narration);
}

// A missing record, or one the player is not shown, is answered at once as done.
void CVyrTSCQAgency::TU_ShowUnifiedNarrationDialog(const sTS_KEY& key, CVyrTSContUnifiedNarration* narration)
{
    if (CVyrTSCDialogRequest::PlayUnifiedNarration(m_pUnifiedNarration, key, *narration))
        return;
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_ShowUnifiedNarrationDialog(key, false);
}

// With no dialog to wait for, the request is answered in the same call. The controller is looked
// up by key.tID and the one passed in is ignored; the next two methods work the same way.
void CVyrTSCQAgency::TU_ServerEvent(const sTS_KEY& key, CVyrTSCQCtrl*)
{
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_ServerEvent(key);
}

void CVyrTSCQAgency::TU_RegisterQuestInfo(const sTS_KEY& key, CVyrTSCQCtrl*)
{
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_RegisterQuestInfo(key);
}

void CVyrTSCQAgency::TU_CameraDirection(const sTS_KEY& key, CVyrTSActOPCam*)
{
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_CameraDirection(key);
}

// Nothing is answered here: the controller hears back through UT_ShowNPCConv, for which the dialog
// needs the key. Object conversations pair with UT_ShowObjConv in the same way.
void CVyrTSCQAgency::TU_ShowNPCConv(const sTS_KEY& key, CVyrTSActNPCConv* action)
{
    CVyrTSCDialogRequest::NPCConv(key, *action);
}

void CVyrTSCQAgency::TU_ShowObjConv(const sTS_KEY& key, CVyrTSActObjConv* action)
{
    CVyrTSCDialogRequest::ObjConv(key, *action);
}

// Unlike a conversation, a hint is answered as soon as it is requested, so the quest does not wait
// for the player. TU_Open_Window follows the same pattern.
void CVyrTSCQAgency::TU_Hint(const sTS_KEY& key, CVyrTSActHint* action)
{
    CVyrTSCDialogRequest::Hint(*action);
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_Hint(key);
}

void CVyrTSCQAgency::TU_Open_Window(const sTS_KEY& key, CVyrTSActOpenWindow* action)
{
    CVyrTSCDialogRequest::OpenWindow(*action);
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_Open_Window(key);
}

void CVyrTSCQAgency::TU_PC_ConvNfy(const sTS_KEY&, CVyrTSActPCConv* action)
{
    CVyrTSCDialogRequest::PCConv(*action);
}

void CVyrTSCQAgency::TU_TelTrevik(const sTS_KEY& key, CVyrTSActTelTrevik*)
{
    CQelSLEventGenerator::TSTrevikTeleport_Req(key);
}

// Each set bit of the flags registers its timing with the action's data for it.
void CVyrTSCQAgency::TU_RegCTiming(const sTS_KEY& key, CVyrTSActRegCTiming* action)
{
    CVyrTSCQCtrl* ctrl = FindQuest(key.tID);
    if (!ctrl)
        return;
    // An rtype of 0 withdraws the timings: all are cleared and the action is still answered, but
    // the execution data is left as it was.
    if (!action->rtype) {
        ctrl->ClearAllClientTimingData();
        ctrl->UT_RegCTiming(key);
        return;
    }
    // The enumerator doubles as the bit position, so a timing with value 3 is wanted when flags
    // contains 0x8. A new timing must lie between these two bounds to be seen by the loop.
    for (std::uint32_t type = eREG_C_TIMING_MOB_CLICK; type <= eREG_C_TIMING_POST_REWARD; ++type) {
        if (!(action->flags & (1u << type)))
            continue;
        // A fresh record for each timing, so no value from an earlier bit is carried into the next
        // one.
        CVyrTSCQCtrl::sC_TIMING_DATA data;
        switch (type) {
        case eREG_C_TIMING_MOB_CLICK: data.uiFirst = action->midx0; break;
        case eREG_C_TIMING_NPC_CLICK: data.uiFirst = action->nidx1; break;
        case eREG_C_TIMING_OBJ_CLICK:
            data.uiFirst = action->widx2;
            data.uiSecond = action->oidx2;
            break;
        // A region is a world index and a rectangle on the x and z axes; the height plays no part.
        case eREG_C_TIMING_ENTER_RGN:
            data.uiFirst = action->widx3;
            data.fMinX = action->minx3;
            data.fMinZ = action->minz3;
            data.fMaxX = action->maxx3;
            data.fMaxZ = action->maxz3;
            break;
        case eREG_C_TIMING_GET_QITEM: data.uiFirst = action->qidx4; break;
        default: break;
        }
        // Timings after eREG_C_TIMING_GET_QITEM have no data and pass null. The record lives for
        // one pass of the loop, so the pointer is good only during this call.
        ctrl->AddClientTimingData(static_cast<eREG_C_TIMING>(type), type <= eREG_C_TIMING_GET_QITEM ? &data : nullptr);
    }
    // One execution type and one target index serve all the timings registered by the action.
    ctrl->SetTimingExecutionData(static_cast<eREG_C_TIMING_EXCUTE_TYPE>(action->etype), action->ntidx);
    ctrl->UT_RegCTiming(key);
}

void CVyrTSCQAgency::TU_ExcCGroup(const sTS_KEY& key, CVyrTSActExcCGroup* action)
{
    CVyrTSCQCtrl* ctrl = FindQuest(key.tID);
    if (!ctrl)
        return;
    // An rtype of 0 leaves the group: 255 stands for no group, and the timings are cleared with
    // it.
    if (!action->rtype) {
        ctrl->SetExcCGroup(255);
        ctrl->ClearAllClientTimingData();
    } else if (action->gid >= 21 && action->gid <= 30) {
        ctrl->SetExcCGroup(action->gid);
        ctrl->AttachUpdateExceptionGroup(action->gid);
    }
    // Reached for a gid outside 21 to 30 too: with 20, for example, group and timings stay
    // unchanged but the action is still answered. The answer is the one TU_RegCTiming uses.
    ctrl->UT_RegCTiming(key);
}

// The dialogs' flag means accepted for a proposal and cancelled for the others.
void CVyrTSCQAgency::UT_ShowProposalDialog(const sTS_KEY& key, bool accepted)
{
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_ShowProposalDialog(key, accepted);
}

// The dialog reports ok while the controller expects cancelled, hence the negation here and in the
// reward and narration answers; only the proposal passes its flag through as it is.
void CVyrTSCQAgency::UT_ShowUserSelectionDialog(const sTS_KEY& key, std::uint8_t branch, bool ok)
{
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_ShowUserSelectionDialog(key, branch, !ok);
}

void CVyrTSCQAgency::UT_ShowRewardDialog(const sTS_KEY& key, int selected, bool ok)
{
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_ShowRewardDialog(key, selected, !ok);
}

void CVyrTSCQAgency::UT_ShowNarrationDialog(const sTS_KEY& key, bool ok)
{
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_ShowNarrationDialog(key, !ok);
}

// The dialog answers each step: read on while the narration has steps left;
// at its end, or when the player cancels, the quest goes on.
void CVyrTSCQAgency::UT_ShowUnifiedNarrationDialog(const sTS_KEY& key, bool ok)
{
    CVyrUnifiedQuestNarration* narration = m_pUnifiedNarration.get();
    // All four conditions are needed to read on; the quest id keeps an answer for one quest from
    // advancing another quest's narration.
    if (ok && narration && narration->GetKey().tID == key.tID && narration->IsUsing()) {
        narration->NextState(key);
        return;
    }
    // Released before the controller is told, because its answer may lead to another narration
    // that would use the same member. The local pointer must not be used after this.
    m_pUnifiedNarration.reset();
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_ShowUnifiedNarrationDialog(key, !ok);
}

void CVyrTSCQAgency::UT_ShowNPCConv(const sTS_KEY& key)
{
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_ShowNPCConv(key);
}

void CVyrTSCQAgency::UT_ShowObjConv(const sTS_KEY& key)
{
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_ShowObjConv(key);
}

void CVyrTSCQAgency::UT_TelTrevik(const sTS_KEY& key, std::uint8_t choice, int cancelled)
{
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_TelTrevik(key, choice, cancelled);
}

void CVyrTSCQAgency::GU_Avatar_TS_Confirm_Step(std::uint16_t resultCode, std::uint16_t questId, std::uint8_t current,
                                               std::uint8_t next)
{
    // Shown before the lookup, so the player gets the result even when the quest is no longer
    // running.
    ShowResult(resultCode);
    if (CVyrTSCQCtrl* ctrl = FindQuest(questId))
        ctrl->GU_Avatar_TS_Confirm_Step(resultCode, current, next);
}

void CVyrTSCQAgency::GU_Avatar_TS_SToC_Event_Start_NFY(std::uint16_t questId, std::uint8_t containerId,
                                                       std::uint8_t actionId)
{
    if (CVyrTSCQCtrl* ctrl = FindQuest(questId))
        ctrl->GU_Avatar_TS_SToC_Event_Start_NFY(containerId, actionId);
}

void CVyrTSCQAgency::GU_Avatar_TS_SToC_Event_End_NFY(std::uint16_t questId, std::uint8_t containerId,
                                                     std::uint8_t actionId)
{
    if (CVyrTSCQCtrl* ctrl = FindQuest(questId))
        ctrl->GU_Avatar_TS_SToC_Event_End_NFY(containerId, actionId);
}

void CVyrTSCQAgency::GU_Avatar_TS_SToC_Event_Update_NFY(std::uint16_t questId, std::uint8_t containerId,
                                                        std::uint8_t actionId, std::uint8_t type, std::uint8_t slot,
                                                        const uSTOC_EVT_UPDATE_DATA& data)
{
    if (CVyrTSCQCtrl* ctrl = FindQuest(questId))
        ctrl->GU_Avatar_TS_SToC_Event_Update_NFY(containerId, actionId, slot, type, data);
}

void CVyrTSCQAgency::GU_TS_Update_Event_Nfy(std::uint32_t serverEventId)
{
    // Starting a quest refills the list, so the new ones are taken first.
    std::vector<sQUEST_INFO> startable;
    for (const sQUEST_INFO& entry : GetQuestInfoList(eEVENT_GEN_TYPE_RCV_SVR_EVT, serverEventId, nullptr))
        if (entry.eProgType == 0)
            startable.push_back(entry);
    for (const sQUEST_INFO& entry : startable)
        UT_EventDoQuest(entry, eEVENT_GEN_TYPE_RCV_SVR_EVT, serverEventId, nullptr, 0);
    // Runs after the new quests are started, so those already in the map receive the event as
    // well. The class check is needed because the map holds base pointers.
    for (auto& [id, base] : GetProgressMap())
        if (base && base->IsDerivedClass("CVyrTSCQCtrl"))
            static_cast<CVyrTSCQCtrl*>(base)->AttachSvrEventID(serverEventId);
}

// A controller the server orders replaces one of the same quest.
void CVyrTSCQAgency::GU_TS_Excute_Trigger(std::uint16_t questId)
{
    CQelTSTrigger* trigger = FindTrigger(questId);
    CVyrTSTCtrl* ctrl = trigger ? MakeTriggerController(trigger) : nullptr;
    if (!ctrl)
        return;
    // The old controller is touched only once the new one exists, so a quest whose trigger is
    // unknown or yields no controller keeps running as before.
    PROGRESS_MAP& running = GetProgressMap();
    if (auto it = running.find(questId); it != running.end())
        DeleteController(it->second);
    // Looks the entry up again by id instead of reusing the iterator, which would not survive if
    // deleting the controller also removed its entry.
    running[questId] = ctrl;
}
