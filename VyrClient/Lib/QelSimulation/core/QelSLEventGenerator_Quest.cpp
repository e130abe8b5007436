// The senders of the quest messages.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventPayloads.h"

#include <algorithm>
#include <cstring>

namespace slquestevents_detail {

// A missing list is every byte 0xFF, which the dialogs read as no reward.
void Rewards(SQelQuestRewards& to, const sREWARD_INFO* from)
{
    if (from)
        std::copy_n(from, CVyrTSContReward::REWARD_SLOTS, to);
    else
        std::memset(static_cast<void*>(to), 0xFF, sizeof to);
}

std::int32_t Branches(sTS_BRANCH_INFO& to, std::int32_t count, const sTS_BRANCH_INFO& from)
{
    const std::int32_t n = std::clamp(count, 0, sTS_BRANCH_INFO::MAX_BRANCH);
    to = {};
    std::copy_n(from.asBranch, n, to.asBranch);
    return n;
}

void KeyOnly(RWS::CEventId& id, const sTS_KEY& key)
{
    SQelEventQuestKey payload{key};
    qelsl_detail::Send(id, payload);
}

} // namespace slquestevents_detail

using namespace slquestevents_detail;

void CQelSLEventGenerator::ShowQuestWindow(const sTS_KEY& key)
{
    KeyOnly(g_EventShowQuestWindow, key);
}

void CQelSLEventGenerator::ShowQuestWindow_Nfy(const sTS_KEY& key, std::uint32_t area, std::uint32_t title,
                                               std::uint32_t sort, std::uint32_t grade, eGRADE_TYPE gradeType,
                                               std::uint32_t goal, std::uint32_t contents,
                                               const sREWARD_INFO* defaultReward, const sREWARD_INFO* selectReward,
                                               std::uint32_t rewardExp, std::uint32_t rewardMoney,
                                               eSTOC_EVT_DATA_TYPE evtType, const uSTOC_EVT_DATA& evtData,
                                               std::uint32_t timeLimit, std::uint32_t eventType, std::uint32_t eventId,
                                               std::int32_t eventStarter)
{
    SQelEventShowQuestWindow_Nfy payload{};
    payload.sTSKey = key;
    payload.uiArea = area;
    payload.uiTitle = title;
    payload.uiSort = sort;
    payload.uiGrade = grade;
    payload.eGradeType = gradeType;
    payload.uiGoal = goal;
    payload.uiContents = contents;
    Rewards(payload.sDefaultReward, defaultReward);
    Rewards(payload.sPerformReward, selectReward);
    payload.uiRewardExp = rewardExp;
    payload.uiRewardMoney = rewardMoney;
    payload.eEvtInfoType = evtType;
    payload.uEvtInfoData = evtData;
    payload.uiTimeLimit = timeLimit;
    payload.uiEventType = eventType;
    payload.uiEventID = eventId;
    payload.bIsEventStarter = eventStarter;
    qelsl_detail::Send(g_EventShowQuestWindow_Nfy, payload);
}

void CQelSLEventGenerator::HideIndicator(const sTS_KEY& key)
{
    KeyOnly(g_EventHideIndicator, key);
}

void CQelSLEventGenerator::QuestProposalDialog_Req(const sTS_KEY& key, std::int32_t displaySummary, std::uint32_t title,
                                                   std::uint32_t goal, std::uint32_t sort, std::uint32_t grade,
                                                   eGRADE_TYPE gradeType, std::uint32_t contents,
                                                   const sREWARD_INFO* defaultReward, const sREWARD_INFO* selectReward,
                                                   std::uint32_t rewardExp, std::uint32_t rewardMoney)
{
    SQelEventQuestProposalDialog_Req payload{};
    payload.sTSKey = key;
    payload.bDisplaySummary = displaySummary;
    payload.uiQuestTitle = title;
    payload.uiQuestGoal = goal;
    payload.uiQuestGrade = grade;
    payload.eGradeType = gradeType;
    payload.uiQuestSort = sort;
    payload.uiQuestContents = contents;
    Rewards(payload.sDefaultReward, defaultReward);
    Rewards(payload.sPerformReward, selectReward);
    payload.uiRewardExp = rewardExp;
    payload.uiRewardMoney = rewardMoney;
    qelsl_detail::Send(g_EventQuestProposalDialog_Req, payload);
}

void CQelSLEventGenerator::QuestUserSelectDialog_Req(const sTS_KEY& key, std::uint32_t targetType,
                                                     std::uint32_t targetIdx, std::uint32_t title, std::uint32_t conv,
                                                     std::int32_t branchCount, const sTS_BRANCH_INFO& branches)
{
    SQelEventQuestUserSelectDialog_Req payload{key, targetType, targetIdx, title, conv, 0, {}};
    payload.nBranchCnt = Branches(payload.asBranchInfo, branchCount, branches);
    qelsl_detail::Send(g_EventQuestUserSelectDialog_Req, payload);
}

void CQelSLEventGenerator::QuestNarrationUserSelectDialog_Req(const sTS_KEY& key, eUSER_SEL_PROGRESS_STATE progState,
                                                              std::uint32_t conv, std::int32_t branchCount,
                                                              const sTS_BRANCH_INFO& branches)
{
    SQelEventQuestNarrationUserSelectDialog_Req payload{key, progState, conv, 0, {}};
    payload.nBranchCnt = Branches(payload.asBranchInfo, branchCount, branches);
    qelsl_detail::Send(g_EventQuestNarrationUserSelectDialog_Req, payload);
}

void CQelSLEventGenerator::TSTrevikTeleport_Req(const sTS_KEY& key)
{
    KeyOnly(g_EventTSTrevikTeleport_Req, key);
}

void CQelSLEventGenerator::QuestTriggerDirectForward(const SQelEventQuestDirect_Forward& forward)
{
    // The caller's own structure, not a copy: the dialogs read it where it was built.
    qelsl_detail::Send(g_EventQuestDirectForward, const_cast<SQelEventQuestDirect_Forward&>(forward));
}

void CQelSLEventGenerator::QuestTriggerDirectEcho(const SQelEventQuestDirect_Echo& echo)
{
    qelsl_detail::Send(g_EventQuestDirectEcho, const_cast<SQelEventQuestDirect_Echo&>(echo));
}

void CQelSLEventGenerator::QuestRewardDialog_Req(const sTS_KEY& key, eREWARD_CONTAINER_TYPE containerType,
                                                 std::uint32_t limitTime, std::uint32_t title, std::uint32_t goal,
                                                 std::uint32_t sort, std::uint32_t grade, eGRADE_TYPE gradeType,
                                                 std::uint32_t desc, const sREWARD_INFO* defaultReward,
                                                 const sREWARD_INFO* selectReward, std::uint32_t rewardExp,
                                                 std::uint32_t rewardMoney)
{
    SQelEventQuestRewardDialog_Req payload{};
    payload.sTSKey = key;
    payload.eRewardType = containerType;
    payload.uiLimitTime = limitTime;
    payload.uiQuestTitle = title;
    payload.uiQuestGoal = goal;
    payload.uiQuestGrade = grade;
    payload.eGradeType = gradeType;
    payload.uiQuestSort = sort;
    payload.uiQuestDesc = desc;
    Rewards(payload.sDefaultReward, defaultReward);
    Rewards(payload.sPerformReward, selectReward);
    payload.uiRewardExp = rewardExp;
    payload.uiRewardMoney = rewardMoney;
    qelsl_detail::Send(g_EventQuestRewardDialog_Req, payload);
}

void CQelSLEventGenerator::QuestNPCDialog_Res(const sTS_KEY& key)
{
    KeyOnly(g_EventQuestNPCDialog_Res, key);
}

void CQelSLEventGenerator::QuestShare_Nfy(const sTS_KEY& key)
{
    KeyOnly(g_EventQuestShare_Nfy, key);
}

void CQelSLEventGenerator::QuestAcceptProposal_Nfy(const sTS_KEY& key)
{
    KeyOnly(g_EventQuestAcceptProposal_Nfy, key);
}

void CQelSLEventGenerator::QuestObjDialog_Res(const sTS_KEY& key)
{
    KeyOnly(g_EventQuestObjDialog_Res, key);
}

#define VYR_SL_SENDER VYR_SL_DEFINE_SENDER
#define VYR_SL_SIGNAL VYR_SL_DEFINE_SIGNAL
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Quest.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL
