// CVyrTSCQAgency's requests to the quest dialogs on behalf of its controllers,
// the player's answers back to them, and the server's quest replies.
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrUnifiedQuestNarration.h"
#include "shared/tables/QuestNarrationTable.h"
#include "shared/tables/TableContainer.h"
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

namespace vyrtscqagency_ui_detail {

struct sREWARDS {
    const sREWARD_INFO* pDef = nullptr;
    const sREWARD_INFO* pSel = nullptr;
    std::uint32_t uiExp = 0;
    std::uint32_t uiMoney = 0;
};

// The container's final rewards for the avatar's class.
sREWARDS RewardsOf(CVyrTSContReward* reward)
{
    sREWARDS rewards;
    if (!reward)
        return rewards;
    CQelSobActor* avatar = Logic_GetAvatarActor();
    reward->GetContRewardFinal(API_GetTableContainer(), avatar ? Logic_GetPlayerClass(avatar) : 0xFF);
    rewards.pDef = reward->GetDefRewardInfo().data();
    rewards.pSel = reward->GetSelRewardInfo().data();
    rewards.uiExp = static_cast<std::uint32_t>(reward->GetRewardExp());
    rewards.uiMoney = static_cast<std::uint32_t>(reward->GetRewardMoney());
    return rewards;
}

} // namespace vyrtscqagency_ui_detail

using namespace vyrtscqagency_ui_detail;

void CVyrTSCQAgency::TU_ShowProposalDialog(const sTS_KEY& key, CVyrTSContProposal* proposal, CVyrTSContReward* reward)
{
    const sREWARDS rewards = RewardsOf(reward);
    CQelSLEventGenerator::QuestProposalDialog_Req(
        key, proposal->IsDisplaySummary() ? 1 : 0, static_cast<std::uint32_t>(proposal->GetTitle()),
        static_cast<std::uint32_t>(proposal->GetGoal()), static_cast<std::uint32_t>(proposal->GetSort()),
        static_cast<std::uint32_t>(proposal->GetGrade()), static_cast<eGRADE_TYPE>(proposal->GetGradeType()),
        static_cast<std::uint32_t>(proposal->GetContents()), rewards.pDef, rewards.pSel, rewards.uiExp,
        rewards.uiMoney);
}

void CVyrTSCQAgency::TU_ShowRewardDialog(const sTS_KEY& key, CVyrTSCQCtrl* ctrl, CVyrTSContReward* reward)
{
    const sREWARDS rewards = RewardsOf(reward);
    CQelSLEventGenerator::QuestRewardDialog_Req(
        key, static_cast<eREWARD_CONTAINER_TYPE>(reward->GetRewardType()),
        static_cast<std::uint32_t>(reward->GetLimitTime()), ctrl->GetTitle(), ctrl->GetGoal(), ctrl->GetSort(),
        ctrl->GetGrade(), static_cast<eGRADE_TYPE>(ctrl->GetGradeType()), static_cast<std::uint32_t>(reward->GetDesc()),
        rewards.pDef, rewards.pSel, rewards.uiExp, rewards.uiMoney);
}

void CVyrTSCQAgency::TU_ShowUserSelectionDialog(const sTS_KEY& key, CVyrTSCQCtrl* ctrl, CVyrTSContUsrSel* select)
{
    sTS_BRANCH_INFO branches{};
    std::int32_t count = 0;
    for (auto it = select->GetNextLinkBegin(); it != select->GetNextLinkEnd() && count < sTS_BRANCH_INFO::MAX_BRANCH;
         ++it, ++count)
        branches.asBranch[count] = {it->second, it->first};
    const auto desc = static_cast<std::uint32_t>(select->GetDesc());
    switch (select->GetUserSelType()) {
    case 0:
        CQelSLEventGenerator::QuestUserSelectDialog_Req(key, static_cast<std::uint32_t>(select->GetSelType()),
                                                        static_cast<std::uint32_t>(select->GetSelIdx()),
                                                        ctrl->GetTrigger()->GetTitle(), desc, count, branches);
        return;
    case 1:
        CQelSLEventGenerator::QuestNarrationUserSelectDialog_Req(
            key, static_cast<eUSER_SEL_PROGRESS_STATE>(select->GetUserSelProgState()), desc, count, branches);
        return;
    default:
        CQelTSLog::Log("Quest user select window type mismatch. Info[%d,%d]. [%s]", key.tID, key.tcID,
                       QelTSLocation().c_str());
        ctrl->UT_ShowUserSelectionDialog(key, 255, true);
        return;
    }
}

void CVyrTSCQAgency::TU_ShowNarrationDialog(const sTS_KEY& key, CVyrTSContNarration* narration)
{
    CQelSLEventGenerator::QuestNarrationDialog_Req(
        key, static_cast<eNARRATION_PROGRESS_STATE>(narration->GetProgState()),
        static_cast<eNARRATION_OWNER_TYPE>(narration->GetOwnerType()),
        static_cast<std::uint32_t>(narration->GetOwnerIdx()),
        static_cast<eNARRATION_OWNER_STATE>(narration->GetOwnerState()),
        static_cast<eNARRATION_DIALOG_DIR_TYPE>(narration->GetDialogDirType()),
        static_cast<std::uint32_t>(narration->GetDialog()), static_cast<eNARRATION_GUI_TYPE>(narration->GetGUIType()),
        static_cast<std::uint32_t>(narration->GetMaxLifeTime()));
}

// A missing record, or one the player is not shown, is answered at once as done.
void CVyrTSCQAgency::TU_ShowUnifiedNarrationDialog(const sTS_KEY& key, CVyrTSContUnifiedNarration* narration)
{
    CTableContainer* tables = API_GetTableContainer();
    CTable* records = tables ? tables->GetTable(CTableContainer::TABLE_QUEST_NARRATION) : nullptr;
    const auto* record = records ? static_cast<const sQUEST_NARRATION_TBLDAT*>(
                                       records->FindData(static_cast<std::uint32_t>(narration->GetNarrationIdx())))
                                 : nullptr;
    CVyrTSCQCtrl* ctrl = FindQuest(key.tID);
    if (!record || record->bType) {
        m_pUnifiedNarration.reset();
        if (ctrl)
            ctrl->UT_ShowUnifiedNarrationDialog(key, false);
        return;
    }
    if (m_pUnifiedNarration) {
        CQelTSLog::Log("Overlapped unified quest narration. Info[%d, %d]. [%s]", key.tID,
                       m_pUnifiedNarration->GetKey().tID, QelTSLocation().c_str());
        m_pUnifiedNarration.reset();
    }
    m_pUnifiedNarration = std::make_unique<CVyrUnifiedQuestNarration>();
    if (!m_pUnifiedNarration->Build(key, record)) {
        CQelTSLog::Log("Building Unified quest narration failed . Info[%d, %d]. [%s]", key.tID, key.tcID,
                       QelTSLocation().c_str());
        m_pUnifiedNarration.reset();
        if (ctrl)
            ctrl->UT_ShowUnifiedNarrationDialog(key, false);
    }
}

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

void CVyrTSCQAgency::TU_ShowNPCConv(const sTS_KEY& key, CVyrTSActNPCConv* action)
{
    CQelSLEventGenerator::QuestNPCDialog_Req(key, static_cast<eNPCCONV_TYPE>(action->ctype), action->idx, action->conv);
}

void CVyrTSCQAgency::TU_ShowObjConv(const sTS_KEY& key, CVyrTSActObjConv* action)
{
    CQelSLEventGenerator::QuestObjDialog_Req(key, static_cast<eOBJCONV_TYPE>(action->ctype), action->widx, action->idx,
                                             action->conv);
}

void CVyrTSCQAgency::TU_Hint(const sTS_KEY& key, CVyrTSActHint* action)
{
    CQelSLEventGenerator::RegSideHintIcon(action->type, action->idx);
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_Hint(key);
}

void CVyrTSCQAgency::TU_Open_Window(const sTS_KEY& key, CVyrTSActOpenWindow* action)
{
    const std::int32_t show = action->show ? 1 : 0;
    if (action->wtype == 0)
        CQelSLEventGenerator::TutorialNfy(0, show, action->tblidx);
    else if (action->wtype <= 4)
        CQelSLEventGenerator::TutorialNfy(action->wtype, show, 0xFFFFFFFF);
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_Open_Window(key);
}

void CVyrTSCQAgency::TU_PC_ConvNfy(const sTS_KEY&, CVyrTSActPCConv* action)
{
    CQelSLEventGenerator::TSPCDialog_Nfy(action->tblidx);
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
    if (!action->rtype) {
        ctrl->ClearAllClientTimingData();
        ctrl->UT_RegCTiming(key);
        return;
    }
    for (std::uint32_t type = eREG_C_TIMING_MOB_CLICK; type <= eREG_C_TIMING_POST_REWARD; ++type) {
        if (!(action->flags & (1u << type)))
            continue;
        CVyrTSCQCtrl::sC_TIMING_DATA data;
        switch (type) {
        case eREG_C_TIMING_MOB_CLICK: data.uiFirst = action->midx0; break;
        case eREG_C_TIMING_NPC_CLICK: data.uiFirst = action->nidx1; break;
        case eREG_C_TIMING_OBJ_CLICK:
            data.uiFirst = action->widx2;
            data.uiSecond = action->oidx2;
            break;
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
        ctrl->AddClientTimingData(static_cast<eREG_C_TIMING>(type), type <= eREG_C_TIMING_GET_QITEM ? &data : nullptr);
    }
    ctrl->SetTimingExecutionData(static_cast<eREG_C_TIMING_EXCUTE_TYPE>(action->etype), action->ntidx);
    ctrl->UT_RegCTiming(key);
}

void CVyrTSCQAgency::TU_ExcCGroup(const sTS_KEY& key, CVyrTSActExcCGroup* action)
{
    CVyrTSCQCtrl* ctrl = FindQuest(key.tID);
    if (!ctrl)
        return;
    if (!action->rtype) {
        ctrl->SetExcCGroup(255);
        ctrl->ClearAllClientTimingData();
    } else if (action->gid >= 21 && action->gid <= 30) {
        ctrl->SetExcCGroup(action->gid);
        ctrl->AttachUpdateExceptionGroup(action->gid);
    }
    ctrl->UT_RegCTiming(key);
}

// The dialogs' flag means accepted for a proposal and cancelled for the others.
void CVyrTSCQAgency::UT_ShowProposalDialog(const sTS_KEY& key, bool accepted)
{
    if (CVyrTSCQCtrl* ctrl = FindQuest(key.tID))
        ctrl->UT_ShowProposalDialog(key, accepted);
}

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
    if (ok && narration && narration->GetKey().tID == key.tID && narration->IsUsing()) {
        narration->NextState(key);
        return;
    }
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
    PROGRESS_MAP& running = GetProgressMap();
    if (auto it = running.find(questId); it != running.end())
        DeleteController(it->second);
    running[questId] = ctrl;
}
