// The senders of the quest messages; payloads in QelSLQuestEventDef.h.
// Each fills its payload on its own stack and delivers it at once (pointer
// fields are borrowed for the delivery only).
#pragma once

#include <cstdint>

enum eEVENT_GEN_TYPE : std::uint32_t;
enum eGRADE_TYPE : std::int32_t;
enum eNARRATION_DIALOG_DIR_TYPE : std::int32_t;
enum eNARRATION_GUI_TYPE : std::int32_t;
enum eNARRATION_OWNER_STATE : std::int32_t;
enum eNARRATION_OWNER_TYPE : std::int32_t;
enum eNARRATION_PROGRESS_STATE : std::int32_t;
enum eNPCCONV_TYPE : std::int32_t;
enum eOBJCONV_TYPE : std::int32_t;
enum eQUEST_SORT_TYPE : std::uint32_t;
enum eREWARD_CONTAINER_TYPE : std::int32_t;
enum eSTOC_EVT_DATA_TYPE : std::uint32_t;
enum eUSER_SEL_PROGRESS_STATE : std::int32_t;
struct SQelEventQuestDirect_Echo;
struct SQelEventQuestDirect_Forward;
struct sQUEST_INFO;
struct sREWARD_INFO;
struct sTS_BRANCH_INFO;
struct sTS_KEY;
union uSTOC_EVT_DATA;

namespace CQelSLEventGenerator {

#define VYR_SL_SENDER(Name, Event, Params, ...) void Name Params;
#define VYR_SL_SIGNAL(Name, Event) void Name();
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Quest.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL

// Senders that do more than fill their payload.
void ShowQuestWindow(const sTS_KEY& key);
void ShowQuestWindow_Nfy(const sTS_KEY& key, std::uint32_t area, std::uint32_t title, std::uint32_t sort,
                         std::uint32_t grade, eGRADE_TYPE gradeType, std::uint32_t goal, std::uint32_t contents,
                         const sREWARD_INFO* defaultReward, const sREWARD_INFO* selectReward, std::uint32_t rewardExp,
                         std::uint32_t rewardMoney, eSTOC_EVT_DATA_TYPE evtType, const uSTOC_EVT_DATA& evtData,
                         std::uint32_t timeLimit, std::uint32_t eventType, std::uint32_t eventId,
                         std::int32_t eventStarter);
void HideIndicator(const sTS_KEY& key);
void QuestProposalDialog_Req(const sTS_KEY& key, std::int32_t displaySummary, std::uint32_t title, std::uint32_t goal,
                             std::uint32_t sort, std::uint32_t grade, eGRADE_TYPE gradeType, std::uint32_t contents,
                             const sREWARD_INFO* defaultReward, const sREWARD_INFO* selectReward,
                             std::uint32_t rewardExp, std::uint32_t rewardMoney);
// At most the branch list's ten entries are sent.
void QuestUserSelectDialog_Req(const sTS_KEY& key, std::uint32_t targetType, std::uint32_t targetIdx,
                               std::uint32_t title, std::uint32_t conv, std::int32_t branchCount,
                               const sTS_BRANCH_INFO& branches);
void QuestNarrationUserSelectDialog_Req(const sTS_KEY& key, eUSER_SEL_PROGRESS_STATE progState, std::uint32_t conv,
                                        std::int32_t branchCount, const sTS_BRANCH_INFO& branches);
void TSTrevikTeleport_Req(const sTS_KEY& key);
void QuestTriggerDirectForward(const SQelEventQuestDirect_Forward& forward);
void QuestTriggerDirectEcho(const SQelEventQuestDirect_Echo& echo);
void QuestRewardDialog_Req(const sTS_KEY& key, eREWARD_CONTAINER_TYPE containerType, std::uint32_t limitTime,
                           std::uint32_t title, std::uint32_t goal, std::uint32_t sort, std::uint32_t grade,
                           eGRADE_TYPE gradeType, std::uint32_t desc, const sREWARD_INFO* defaultReward,
                           const sREWARD_INFO* selectReward, std::uint32_t rewardExp, std::uint32_t rewardMoney);
void QuestNPCDialog_Res(const sTS_KEY& key);
void QuestShare_Nfy(const sTS_KEY& key);
void QuestAcceptProposal_Nfy(const sTS_KEY& key);
void QuestObjDialog_Res(const sTS_KEY& key);

} // namespace CQelSLEventGenerator
