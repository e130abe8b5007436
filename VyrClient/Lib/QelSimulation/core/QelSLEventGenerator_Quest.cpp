// The senders of the quest messages.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"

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

void CQelSLEventGenerator::GiveUpQuest(const sTS_KEY& key)
{
    SQelEventGiveUpQuest payload{key};
    qelsl_detail::Send(g_EventGiveUpQuest, payload);
}

void CQelSLEventGenerator::UnregQuest_Nfy(const sTS_KEY& key)
{
    SQelEventUnregQuest_Nfy payload{key};
    qelsl_detail::Send(g_EventUnregQuest_Nfy, payload);
}

void CQelSLEventGenerator::RemovingVURQuest_Nfy(std::uint16_t triggerId)
{
    SQelEventTSRemovingVURQuest_Nfy payload{triggerId};
    qelsl_detail::Send(g_EventTSRemovingVURQuest_Nfy, payload);
}

void CQelSLEventGenerator::RegQuest_Nfy(const sTS_KEY& key, bool newRegister, bool questShare, std::uint32_t area,
                                        std::uint32_t state, std::uint32_t title, std::uint32_t goal,
                                        eQUEST_SORT_TYPE sort)
{
    SQelEventRegQuest_Nfy payload{key, newRegister, questShare, area, state, title, goal, sort};
    qelsl_detail::Send(g_EventRegQuest_Nfy, payload);
}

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

void CQelSLEventGenerator::UpdateQuestState_Nfy(const sTS_KEY& key, std::int32_t outStateMsg,
                                                std::uint32_t updatedState, std::uint32_t state, std::uint32_t title,
                                                eSTOC_EVT_DATA_TYPE evtType, const uSTOC_EVT_DATA& evtData,
                                                std::uint32_t eventType, std::uint32_t eventId,
                                                std::int32_t eventStarter)
{
    SQelEventUpdateQuestState_Nfy payload{key,          outStateMsg,
                                          updatedState, state,
                                          title,        static_cast<std::int32_t>(evtType),
                                          evtData,      {eventType, eventId, static_cast<std::uint32_t>(eventStarter)}};
    qelsl_detail::Send(g_EventUpdateQuestState_Nfy, payload);
}

void CQelSLEventGenerator::UpdateQuestProgressInfo_Nfy(const sTS_KEY& key, eSTOC_EVT_DATA_TYPE evtType,
                                                       const uSTOC_EVT_DATA& evtData, std::uint32_t timeLimit)
{
    SQelEventUpdateQuestProgressInfo_Nfy payload{key, evtType, evtData, timeLimit};
    qelsl_detail::Send(g_EventUpdateQuestProgressInfo_Nfy, payload);
}

void CQelSLEventGenerator::ShowIndicator(const sTS_KEY& key, std::int32_t autoShow)
{
    SQelEventShowIndicator payload{key, autoShow};
    qelsl_detail::Send(g_EventShowIndicator, payload);
}

void CQelSLEventGenerator::HideIndicator(const sTS_KEY& key)
{
    KeyOnly(g_EventHideIndicator, key);
}

void CQelSLEventGenerator::ShowIndicator_Nfy(const sTS_KEY& key, std::uint32_t state, std::uint32_t title,
                                             std::uint32_t goal, eSTOC_EVT_DATA_TYPE evtType,
                                             const uSTOC_EVT_DATA& evtData, std::uint32_t timeLimit, std::int32_t show)
{
    SQelEventShowIndicator_Nfy payload{key, state, title, goal, evtType, evtData, timeLimit, show};
    qelsl_detail::Send(g_EventShowIndicator_Nfy, payload);
}

void CQelSLEventGenerator::DoQuest(const sQUEST_INFO& questInfo, eEVENT_GEN_TYPE genType, std::uint32_t ownerId,
                                   std::int32_t transCameraCtrlRight)
{
    SQelEventDoQuest payload{questInfo, genType, ownerId, transCameraCtrlRight};
    qelsl_detail::Send(g_EventDoQuest, payload);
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

void CQelSLEventGenerator::QuestProposalDialog_Res(bool accepted, const sTS_KEY& key)
{
    SQelEventQuestProposalDialog_Res payload{accepted, key};
    qelsl_detail::Send(g_EventQuestProposalDialog_Res, payload);
}

void CQelSLEventGenerator::QuestUserSelectDialog_Req(const sTS_KEY& key, std::uint32_t targetType,
                                                     std::uint32_t targetIdx, std::uint32_t title, std::uint32_t conv,
                                                     std::int32_t branchCount, const sTS_BRANCH_INFO& branches)
{
    SQelEventQuestUserSelectDialog_Req payload{key, targetType, targetIdx, title, conv, 0, {}};
    payload.nBranchCnt = Branches(payload.asBranchInfo, branchCount, branches);
    qelsl_detail::Send(g_EventQuestUserSelectDialog_Req, payload);
}

void CQelSLEventGenerator::QuestUserSelectDialog_Res(bool done, const sTS_KEY& key, std::uint8_t choice)
{
    SQelEventQuestUserSelectDialog_Res payload{done, key, choice};
    qelsl_detail::Send(g_EventQuestUserSelectDialog_Res, payload);
}

void CQelSLEventGenerator::QuestNarrationUserSelectDialog_Req(const sTS_KEY& key, eUSER_SEL_PROGRESS_STATE progState,
                                                              std::uint32_t conv, std::int32_t branchCount,
                                                              const sTS_BRANCH_INFO& branches)
{
    SQelEventQuestNarrationUserSelectDialog_Req payload{key, progState, conv, 0, {}};
    payload.nBranchCnt = Branches(payload.asBranchInfo, branchCount, branches);
    qelsl_detail::Send(g_EventQuestNarrationUserSelectDialog_Req, payload);
}

void CQelSLEventGenerator::QuestNarrationUserSelectDialog_Res(bool done, const sTS_KEY& key, std::uint8_t choice)
{
    SQelEventQuestNarrationUserSelectDialog_Res payload{done, key, choice};
    qelsl_detail::Send(g_EventQuestNarrationUserSelectDialog_Res, payload);
}

void CQelSLEventGenerator::TSFinished(std::uint8_t tsType, std::uint16_t triggerId)
{
    SQelEventTSFinished payload{tsType, triggerId};
    qelsl_detail::Send(g_EventTSFinished, payload);
}

void CQelSLEventGenerator::TSSkipContainer(std::uint16_t triggerId, std::uint8_t containerId)
{
    SQelEventTSSkipContainer payload{triggerId, containerId};
    qelsl_detail::Send(g_EventTSSkipContainer, payload);
}

void CQelSLEventGenerator::TSPCDialog_Nfy(std::uint32_t textTblIdx)
{
    SQelEventTSPCDialog_Nfy payload{textTblIdx};
    qelsl_detail::Send(g_EventTSPCDialog_Nfy, payload);
}

void CQelSLEventGenerator::TSTrevikTeleport_Req(const sTS_KEY& key)
{
    KeyOnly(g_EventTSTrevikTeleport_Req, key);
}

void CQelSLEventGenerator::QuestTriggerDirectForward(const SQelEventQuestDirect_Forward& forward)
{
    SQelEventQuestDirect_Forward payload = forward;
    qelsl_detail::Send(g_EventQuestDirectForward, payload);
}

void CQelSLEventGenerator::QuestTriggerDirectEcho(const SQelEventQuestDirect_Echo& echo)
{
    SQelEventQuestDirect_Echo payload = echo;
    qelsl_detail::Send(g_EventQuestDirectEcho, payload);
}

void CQelSLEventGenerator::TSTrevikTeleport_Res(const sTS_KEY& key, std::uint8_t choice, std::int32_t cancel)
{
    SQelEventTSTrevikTeleport_Res payload{key, choice, cancel};
    qelsl_detail::Send(g_EventTSTrevikTeleport_Res, payload);
}

void CQelSLEventGenerator::TSScoutUse(std::uint32_t item, std::uint32_t targetKind, std::uint32_t targetId)
{
    SQelEventTSScoutUse payload{item, targetKind, targetId};
    qelsl_detail::Send(g_EventTSScoutUse, payload);
}

void CQelSLEventGenerator::TSRankBattle(std::uint32_t room, std::uint32_t condFlags)
{
    SQelEventTSRankBattle payload{room, condFlags};
    qelsl_detail::Send(g_EventTSRankBattle, payload);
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

void CQelSLEventGenerator::QuestRewardDialog_Res(bool accepted, const sTS_KEY& key, std::int32_t selection)
{
    SQelEventQuestRewardDialog_Res payload{accepted, key, selection};
    qelsl_detail::Send(g_EventQuestRewardDialog_Res, payload);
}

void CQelSLEventGenerator::QuestNarrationDialog_Req(const sTS_KEY& key, eNARRATION_PROGRESS_STATE progState,
                                                    eNARRATION_OWNER_TYPE ownerType, std::uint32_t ownerIdx,
                                                    eNARRATION_OWNER_STATE ownerState,
                                                    eNARRATION_DIALOG_DIR_TYPE dirType, std::uint32_t dialog,
                                                    eNARRATION_GUI_TYPE guiType, std::uint32_t lifeTimeMs)
{
    SQelEventQuestNarrationDialog_Req payload{key,     progState, ownerType, ownerIdx,  ownerState,
                                              dirType, dialog,    guiType,   lifeTimeMs};
    qelsl_detail::Send(g_EventQuestNarrationDialog_Req, payload);
}

void CQelSLEventGenerator::QuestNarrationDialog_Res(bool done, const sTS_KEY& key)
{
    SQelEventQuestNarrationDialog_Res payload{done, key};
    qelsl_detail::Send(g_EventQuestNarrationDialog_Res, payload);
}

void CQelSLEventGenerator::QuestNPCDialog_Req(const sTS_KEY& key, eNPCCONV_TYPE convType, std::uint32_t npcIdx,
                                              std::uint32_t desc)
{
    SQelEventQuestNPCDialog_Req payload{key, convType, npcIdx, desc};
    qelsl_detail::Send(g_EventQuestNPCDialog_Req, payload);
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

void CQelSLEventGenerator::QuestAcceptReward_Nfy(const sTS_KEY& key, std::uint32_t title, std::int32_t outStateMsg)
{
    SQelEventQuestAcceptReward_Nfy payload{key, title, outStateMsg};
    qelsl_detail::Send(g_EventQuestAcceptReward_Nfy, payload);
}

void CQelSLEventGenerator::QuestAcceptGiveUp_Nfy(const sTS_KEY& key, std::uint32_t title)
{
    SQelEventQuestAcceptGiveUp_Nfy payload{key, title};
    qelsl_detail::Send(g_EventQuestAcceptGiveUp_Nfy, payload);
}

void CQelSLEventGenerator::QuestObjDialog_Req(const sTS_KEY& key, eOBJCONV_TYPE convType, std::uint32_t worldIdx,
                                              std::uint32_t objIdx, std::uint32_t desc)
{
    SQelEventQuestObjDialog_Req payload{key, convType, worldIdx, objIdx, desc};
    qelsl_detail::Send(g_EventQuestObjDialog_Req, payload);
}

void CQelSLEventGenerator::QuestObjDialog_Res(const sTS_KEY& key)
{
    KeyOnly(g_EventQuestObjDialog_Res, key);
}

void CQelSLEventGenerator::TutorialNfy(std::uint32_t windowType, std::int32_t show, std::uint32_t tableIdx)
{
    SQelEventTutorialNfy payload{windowType, show, tableIdx};
    qelsl_detail::Send(g_EventShowTutorialNfy, payload);
}
