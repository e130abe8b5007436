/*
 * Turns quest containers and trigger actions into the events that ask the interface for a dialog,
 * hint or window. Proposal and Reward first have RewardsOf work out the rewards for the avatar's
 * class, then send everything in one call. UserSelection chooses between two dialogs, and the
 * action methods pass their fields on. PlayUnifiedNarration differs: it sends no event itself but
 * builds a narration player that the caller owns. Nothing else is kept between calls.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCDialogRequest.h"

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrUnifiedQuestNarration.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActHint.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActNPCConv.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActObjConv.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActOpenWindow.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActPCConv.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContNarration.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContProposal.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContReward.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContUnifiedNarration.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContUsrSel.h"
#include "shared/tables/QuestNarrationTable.h"
#include "shared/tables/TableContainer.h"

namespace vyrtscdialogrequest_detail {

// The two pointers are borrowed from the reward container and are not freed here, so use them
// while the container is alive and unchanged.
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
    // A proposal may come without a reward container; the dialog then gets null pointers and zero
    // amounts.
    if (!reward)
        return rewards;
    CQelSobActor* avatar = Logic_GetAvatarActor();
    // This must run before the getters below: the tables and the class go in only here, and the
    // getters take neither. Without an avatar the class is 0xFF.
    reward->GetContRewardFinal(API_GetTableContainer(), avatar ? Logic_GetPlayerClass(avatar) : 0xFF);
    rewards.pDef = reward->GetDefRewardInfo().data();
    rewards.pSel = reward->GetSelRewardInfo().data();
    rewards.uiExp = static_cast<std::uint32_t>(reward->GetRewardExp());
    rewards.uiMoney = static_cast<std::uint32_t>(reward->GetRewardMoney());
    return rewards;
}

} // namespace vyrtscdialogrequest_detail

using vyrtscdialogrequest_detail::RewardsOf;
using vyrtscdialogrequest_detail::sREWARDS;

// Only the reward may be null; the proposal is a reference and has to exist.
void CVyrTSCDialogRequest::Proposal(const sTS_KEY& key, CVyrTSContProposal& proposal, CVyrTSContReward* reward)
{
    const sREWARDS rewards = RewardsOf(reward);
    CQelSLEventGenerator::QuestProposalDialog_Req(
        key, proposal.IsDisplaySummary() ? 1 : 0, static_cast<std::uint32_t>(proposal.GetTitle()),
        static_cast<std::uint32_t>(proposal.GetGoal()), static_cast<std::uint32_t>(proposal.GetSort()),
        static_cast<std::uint32_t>(proposal.GetGrade()), static_cast<eGRADE_TYPE>(proposal.GetGradeType()),
        static_cast<std::uint32_t>(proposal.GetContents()), rewards.pDef, rewards.pSel, rewards.uiExp, rewards.uiMoney);
}

// Title, goal, sort and grade come from the caller's words, while type, time limit, description
// and amounts come from the reward container.
void CVyrTSCDialogRequest::Reward(const sTS_KEY& key, CVyrTSContReward& reward, const sQUEST_WORDS& words)
{
    const sREWARDS rewards = RewardsOf(&reward);
    CQelSLEventGenerator::QuestRewardDialog_Req(
        key, static_cast<eREWARD_CONTAINER_TYPE>(reward.GetRewardType()),
        static_cast<std::uint32_t>(reward.GetLimitTime()), words.uiTitle, words.uiGoal, words.uiSort, words.uiGrade,
        static_cast<eGRADE_TYPE>(words.uiGradeType), static_cast<std::uint32_t>(reward.GetDesc()), rewards.pDef,
        rewards.pSel, rewards.uiExp, rewards.uiMoney);
}

// Gives true when a dialog was asked for; the title is used by type 0 only.
bool CVyrTSCDialogRequest::UserSelection(const sTS_KEY& key, CVyrTSContUsrSel& select, std::uint32_t title)
{
    // Zeroed first, so slots past the last link hold zeros rather than leftovers.
    sTS_BRANCH_INFO branches{};
    std::int32_t count = 0;
    // Links past MAX_BRANCH are dropped, which keeps the write inside the array. The count is what
    // was really stored: three links fill slots 0 to 2 and give 3.
    for (auto it = select.GetNextLinkBegin(); it != select.GetNextLinkEnd() && count < sTS_BRANCH_INFO::MAX_BRANCH;
         ++it, ++count)
        branches.asBranch[count] = {it->second, it->first};
    const auto desc = static_cast<std::uint32_t>(select.GetDesc());
    switch (select.GetUserSelType()) {
    case 0:
        CQelSLEventGenerator::QuestUserSelectDialog_Req(key, static_cast<std::uint32_t>(select.GetSelType()),
                                                        static_cast<std::uint32_t>(select.GetSelIdx()), title, desc,
                                                        count, branches);
        return true;
    case 1:
        CQelSLEventGenerator::QuestNarrationUserSelectDialog_Req(
            key, static_cast<eUSER_SEL_PROGRESS_STATE>(select.GetUserSelProgState()), desc, count, branches);
        return true;
    // Any other selection type asks for no dialog, and the caller learns it from false.
    default: return false;
    }
}

// Passes the container's values on with casts alone; no value is checked here, so an out-of-range
// one reaches the event as it is.
void CVyrTSCDialogRequest::Narration(const sTS_KEY& key, CVyrTSContNarration& narration)
{
    CQelSLEventGenerator::QuestNarrationDialog_Req(
        key, static_cast<eNARRATION_PROGRESS_STATE>(narration.GetProgState()),
        static_cast<eNARRATION_OWNER_TYPE>(narration.GetOwnerType()),
        static_cast<std::uint32_t>(narration.GetOwnerIdx()),
        static_cast<eNARRATION_OWNER_STATE>(narration.GetOwnerState()),
        static_cast<eNARRATION_DIALOG_DIR_TYPE>(narration.GetDialogDirType()),
        static_cast<std::uint32_t>(narration.GetDialog()), static_cast<eNARRATION_GUI_TYPE>(narration.GetGUIType()),
        static_cast<std::uint32_t>(narration.GetMaxLifeTime()));
}

// The caller's player is replaced in place. On true it holds the newly built narration; on false
// it is empty, whatever it held before.
bool CVyrTSCDialogRequest::PlayUnifiedNarration(std::unique_ptr<CVyrUnifiedQuestNarration>& player, const sTS_KEY& key,
                                                const CVyrTSContUnifiedNarration& narration)
{
    CTableContainer* tables = API_GetTableContainer();
    // A missing container, table or record all end as a null record, handled by one test below.
    CTable* records = tables ? tables->GetTable(CTableContainer::TABLE_QUEST_NARRATION) : nullptr;
    const auto* record = records ? static_cast<const sQUEST_NARRATION_TBLDAT*>(
                                       records->FindData(static_cast<std::uint32_t>(narration.GetNarrationIdx())))
                                 : nullptr;
    // A record with a nonzero bType is turned down like a missing one, and a narration already
    // playing is dropped too.
    if (!record || record->bType) {
        player.reset();
        return false;
    }
    // Only one narration can be held, so the newer one wins. The log gives the new tID first, then
    // that of the one being dropped.
    if (player) {
        CQelTSLog::Log("Overlapped unified quest narration. Info[%d, %d]. [%s]", key.tID, player->GetKey().tID,
                       QelTSLocation().c_str());
        // Emptied before the new player is made; assignment alone would construct the new one
        // while the old one still lived.
        player.reset();
    }
    player = std::make_unique<CVyrUnifiedQuestNarration>();
    if (player->Build(key, record))
        return true;
    CQelTSLog::Log("Building Unified quest narration failed . Info[%d, %d]. [%s]", key.tID, key.tcID,
                   QelTSLocation().c_str());
    // A player whose Build failed is not left for the caller to run.
    player.reset();
    return false;
}

// The action's fields go out unchanged under the key, with only the type cast to the event's enum.
void CVyrTSCDialogRequest::NPCConv(const sTS_KEY& key, const CVyrTSActNPCConv& action)
{
    CQelSLEventGenerator::QuestNPCDialog_Req(key, static_cast<eNPCCONV_TYPE>(action.ctype), action.idx, action.conv);
}

void CVyrTSCDialogRequest::ObjConv(const sTS_KEY& key, const CVyrTSActObjConv& action)
{
    CQelSLEventGenerator::QuestObjDialog_Req(key, static_cast<eOBJCONV_TYPE>(action.ctype), action.widx, action.idx,
                                             action.conv);
}

// Takes no key, so the event does not tell which trigger asked for the hint.
void CVyrTSCDialogRequest::Hint(const CVyrTSActHint& action)
{
    CQelSLEventGenerator::RegSideHintIcon(action.type, action.idx);
}

// Only type 0 sends the action's table index; types 1 to 4 send 0xFFFFFFFF in its place, and
// larger ones send nothing. For example, type 3 with show set sends (3, 1, 0xFFFFFFFF), while type
// 5 is ignored.
void CVyrTSCDialogRequest::OpenWindow(const CVyrTSActOpenWindow& action)
{
    const std::int32_t show = action.show ? 1 : 0;
    if (action.wtype == 0)
        CQelSLEventGenerator::TutorialNfy(0, show, action.tblidx);
    else if (action.wtype <= 4)
        CQelSLEventGenerator::TutorialNfy(action.wtype, show, 0xFFFFFFFF);
}

// Sends the table index alone; like Hint, it passes no key on.
void CVyrTSCDialogRequest::PCConv(const CVyrTSActPCConv& action)
{
    CQelSLEventGenerator::TSPCDialog_Nfy(action.tblidx);
}
