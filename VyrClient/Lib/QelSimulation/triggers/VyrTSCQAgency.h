// The client's agency of the avatar's quests: made by the client trigger main,
// updated by the avatar every frame and handed the avatar's messages. It makes
// the quest controllers, restores the running quests at login, tells the quest
// windows what changed and carries the requests and replies of the server.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCColTrigObjGuard.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCRegionTrack.h"
#include "VyrShared/VyrTrigger/VyrTSQAgency.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "core/RwsEventHandler.h"

class CVyrTSActExcCGroup;
class CVyrTSActHint;
class CVyrTSActNPCConv;
class CVyrTSActObjConv;
class CVyrTSActOPCam;
class CVyrTSActOpenWindow;
class CVyrTSActPCConv;
class CVyrTSActRegCTiming;
class CVyrTSActTelTrevik;
class CVyrTSCQCtrl;
class CVyrTSContNarration;
class CVyrTSContProposal;
class CVyrTSContReward;
class CVyrTSContUnifiedNarration;
class CVyrTSContUsrSel;
class CVyrUnifiedQuestNarration;

class CVyrTSCQAgency : public CVyrTSQAgency, public RWS::CEventHandler
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSCQAgency();
    ~CVyrTSCQAgency() override;
    // The narration playing now, or none.
    const CVyrUnifiedQuestNarration* GetUnifiedNarration() const { return m_pUnifiedNarration.get(); }
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    CVyrTSTCtrl* MakeTriggerController(CQelTSTrigger* trigger) override;
    // The running quests, then the collision guard's ageing.
    void Update() override;
    void HandleEvents(RWS::CMsg& msg) override;

    // The quests that can start or advance at this event: running ones in
    // ascending id, then new ones in the event mapper's order. The list is
    // the agency's own and the next call overwrites it.
    const std::vector<sQUEST_INFO>& GetQuestInfoList(eEVENT_GEN_TYPE kind, std::uint32_t targetId,
                                                     const void* eventData);
    bool HasEventNPCInProgressQuest(std::uint32_t npcIndex) const;
    static sQuestMark_Key BuildQuestMarkKey(std::uint8_t kind, std::uint16_t questId, std::uint8_t containerId,
                                            std::uint8_t actionId = 0xFF, std::uint32_t firstValue = 0xFFFFFFFF,
                                            std::uint32_t secondValue = 0xFFFFFFFF);
    // The agency's one key, overwritten by the next call.
    const sQuestMark_Key& MakeQuestMarkKey(std::uint8_t kind, std::uint16_t questId, std::uint8_t containerId,
                                           std::uint8_t actionId, std::uint32_t firstValue, std::uint32_t secondValue);
    static void SplitQuestMarkKey(const sQuestMark_Key& key, std::uint8_t& kind, std::uint16_t& questId,
                                  std::uint8_t& containerId, std::uint8_t& actionId, std::uint32_t& firstValue,
                                  std::uint32_t& secondValue);

    // Starts or advances the listed quest with the event.
    void UT_EventDoQuest(const sQUEST_INFO& entry, eEVENT_GEN_TYPE kind, std::uint32_t targetId, const void* eventData,
                         std::uint32_t cameraControl);
    void UT_DoTutorialQuest(std::uint16_t questId);
    // The player's answers, for the running quest of the key.
    void UT_ShowProposalDialog(const sTS_KEY& key, bool accepted);
    void UT_ShowUserSelectionDialog(const sTS_KEY& key, std::uint8_t branch, bool ok);
    void UT_ShowRewardDialog(const sTS_KEY& key, int selected, bool ok);
    void UT_ShowNarrationDialog(const sTS_KEY& key, bool ok);
    void UT_ShowUnifiedNarrationDialog(const sTS_KEY& key, bool ok);
    void UT_ShowNPCConv(const sTS_KEY& key);
    void UT_ShowObjConv(const sTS_KEY& key);
    void UT_TelTrevik(const sTS_KEY& key, std::uint8_t choice, int cancelled);
    // Enters a trigger object touched now; one touched within 500 ms is ignored.
    void AttachColTrigObj(std::uint32_t handle);
    // The game clock's avatar time in milliseconds; 0 without a game clock.
    static std::uint32_t CurTick();
    bool IsColTrigObjGuarded(std::uint32_t handle) const { return m_sColTrigObj.IsGuarded(handle); }

    // The running controller of the quest, or none.
    CVyrTSCQCtrl* FindQuest(std::uint16_t questId) const;
    // The quest's title without its markup; empty when the quest or its text is missing.
    std::wstring GetQuestText(std::uint16_t questId) const;

    // The avatar's place, every frame; a world of 0xFFFFFFFF is no world.
    // A move, a world entered or left is a region event.
    void UT_UpdateAvatarPos(unsigned int worldTableId, float x, float z);
    unsigned int GetAvatarWorld() const { return m_sRegion.GetAvatarWorld(); }
    float GetAvatarX() const { return m_sRegion.GetAvatarX(); }
    float GetAvatarZ() const { return m_sRegion.GetAvatarZ(); }

    // Requests to the quest windows, on behalf of the controllers.
    void TU_ShowQuestWindowNfy(std::uint16_t questId);
    void TU_ShowQuestIndicatorNfy(std::uint16_t questId, bool show);
    void TU_RegQuestInfoNfy(std::uint16_t questId, std::uint8_t containerId, std::uint8_t actionId, bool newRegister,
                            bool questShare, std::uint32_t area, std::uint32_t state, std::uint32_t title,
                            std::uint32_t goal, eQUEST_SORT_TYPE sort);
    void TU_UnregQuestInfoNfy(std::uint16_t questId);
    void TU_UpdateQuestStateNfy(std::uint16_t questId, bool outStateMsg, std::uint32_t changed, std::uint32_t state,
                                std::uint32_t title, eSTOC_EVT_DATA_TYPE evtType, const uSTOC_EVT_DATA& evtData);
    void TU_UpdateQuestProgressInfoNfy(std::uint16_t questId, eSTOC_EVT_DATA_TYPE evtType,
                                       const uSTOC_EVT_DATA& evtData, std::uint32_t timeLimit);
    void TU_AcceptProposal(std::uint16_t questId, std::uint8_t groupId, std::uint8_t containerId);
    void TU_AcceptReward(std::uint16_t questId, std::uint8_t groupId, std::uint8_t containerId, std::uint32_t title,
                         bool outStateMsg);
    void TU_AcceptGiveUp(std::uint16_t questId, std::uint8_t groupId, std::uint32_t title);
    void TU_FinishQuest(std::uint8_t tsType, std::uint16_t questId);
    void TU_ShowProposalDialog(const sTS_KEY& key, CVyrTSContProposal* proposal, CVyrTSContReward* reward);
    void TU_ShowRewardDialog(const sTS_KEY& key, CVyrTSCQCtrl* ctrl, CVyrTSContReward* reward);
    void TU_ShowUserSelectionDialog(const sTS_KEY& key, CVyrTSCQCtrl* ctrl, CVyrTSContUsrSel* select);
    void TU_ShowNarrationDialog(const sTS_KEY& key, CVyrTSContNarration* narration);
    void TU_ShowUnifiedNarrationDialog(const sTS_KEY& key, CVyrTSContUnifiedNarration* narration);
    void TU_ServerEvent(const sTS_KEY& key, CVyrTSCQCtrl* ctrl);
    void TU_RegisterQuestInfo(const sTS_KEY& key, CVyrTSCQCtrl* ctrl);
    void TU_CameraDirection(const sTS_KEY& key, CVyrTSActOPCam* action);
    void TU_ShowNPCConv(const sTS_KEY& key, CVyrTSActNPCConv* action);
    void TU_ShowObjConv(const sTS_KEY& key, CVyrTSActObjConv* action);
    void TU_Hint(const sTS_KEY& key, CVyrTSActHint* action);
    void TU_Open_Window(const sTS_KEY& key, CVyrTSActOpenWindow* action);
    void TU_PC_ConvNfy(const sTS_KEY& key, CVyrTSActPCConv* action);
    void TU_TelTrevik(const sTS_KEY& key, CVyrTSActTelTrevik* action);
    void TU_RegCTiming(const sTS_KEY& key, CVyrTSActRegCTiming* action);
    void TU_ExcCGroup(const sTS_KEY& key, CVyrTSActExcCGroup* action);

    // Requests to the server.
    void UG_Avatar_TS_Confirm_Step(std::uint16_t questId, std::uint8_t current, std::uint8_t next,
                                   const std::uint32_t* params, std::uint8_t eventType, std::uint32_t eventData);
    void UG_Avatar_TS_GiveUp_Quest(std::uint16_t questId);
    void UG_TS_Update_State(std::uint16_t questId, std::uint8_t type, std::uint16_t state, std::uint32_t param);

    // The server's replies; a quest that does not run ignores them.
    void GU_Quest_Share_Nfy(std::uint16_t resultCode, std::uint32_t param, std::uint16_t questId);
    void GU_Avatar_TS_Confirm_Step(std::uint16_t resultCode, std::uint16_t questId, std::uint8_t current,
                                   std::uint8_t next);
    void GU_Avatar_TS_SToC_Event_Start_NFY(std::uint16_t questId, std::uint8_t containerId, std::uint8_t actionId);
    void GU_Avatar_TS_SToC_Event_End_NFY(std::uint16_t questId, std::uint8_t containerId, std::uint8_t actionId);
    // The reply carries the event type before the slot; the controller takes the slot first.
    void GU_Avatar_TS_SToC_Event_Update_NFY(std::uint16_t questId, std::uint8_t containerId, std::uint8_t actionId,
                                            std::uint8_t type, std::uint8_t slot, const uSTOC_EVT_UPDATE_DATA& data);
    void GU_TS_Update_Event_Nfy(std::uint32_t serverEventId);
    void GU_TS_Excute_Trigger(std::uint16_t questId);
    void GU_Avatar_TS_GiveUp_Quest(std::uint16_t resultCode, std::uint16_t questId);
    void GU_TS_Update_State(std::uint16_t questId, std::uint8_t type, std::uint16_t state, std::uint32_t param);
    void GU_TS_RemoveVURQuest(std::uint16_t firstId, std::uint16_t endId);
    void GU_Qeust_Force_Completion(std::uint16_t questId);

    // The kind, NPC and starter flag of the click-NPC event that starts or hands in the quest.
    struct sSTARTER_OR_REWARD_EVENT {
        std::uint32_t uiEventType = 0xFFFFFFFF;
        std::uint32_t uiEventId = 0xFFFFFFFF;
        std::int32_t bIsEventStarter = 1;
    };
    sSTARTER_OR_REWARD_EVENT GetStarterOrRewardEventInfo(std::uint16_t questId) const;

private:
    static const std::vector<sQUEST_INFO>& QuestInfoForMarks(std::uint8_t kind, std::uint32_t triggerId);
    static CVyrTSCQAgency* s_pMarkAgency;
    void RestoreQuests();
    void HandleGameEvent(RWS::CMsg& msg);
    void HandleSelect(std::uint32_t handle);
    void ForEachQuest(const std::function<void(CVyrTSCQCtrl&)>& visit);
    // Step A: the first listed quest of the event is started or advanced.
    void DoFirstQuest(eEVENT_GEN_TYPE kind, std::uint32_t targetId, const void* eventData);
    // Running quests that can advance here, and the pending visits among them.
    void ListRunningQuests(eEVENT_GEN_TYPE kind, std::uint32_t targetId, const void* eventData);
    bool MatchVisit(const CVyrTSCQCtrl& ctrl, eEVENT_GEN_TYPE kind, std::uint32_t targetId, sQUEST_INFO& entry) const;
    void ListNewQuests(eEVENT_GEN_TYPE kind, std::uint32_t targetId, const void* eventData);
    // A controller not yet built: a trial that fails needs no server-event index.
    CVyrTSCQCtrl* NewQuestController(CQelTSTrigger* trigger);
    // Enters a controller that passed its trial in the running map, built.
    void EnterQuest(std::uint16_t questId, CVyrTSCQCtrl* ctrl);
    // A trial run of group 0's container 0 with the event: the controller
    // that passed, or none (a failed one is released).
    CVyrTSCQCtrl* TryStart(CQelTSTrigger* trigger, eEVENT_GEN_TYPE kind, std::uint32_t targetId, const void* eventData,
                           bool share);
    // False when the quest's id band is full.
    bool WithinLimits(std::uint16_t questId) const;
    const CVyrTSCQCtrl* BusyQuest() const;
    void CancelFacing(std::uint32_t cameraControl) const;
    CQelTSTrigger* FindTrigger(std::uint16_t questId) const;
    // A non-zero result's text as a system message.
    static void ShowResult(std::uint16_t resultCode);

    CVyrTSCRegionTrack m_sRegion;
    CVyrTSCColTrigObjGuard m_sColTrigObj;
    std::vector<sQUEST_INFO> m_vecQuestInfo;
    sQuestMark_Key m_sQuestMarkKey{};
    std::unique_ptr<CVyrUnifiedQuestNarration> m_pUnifiedNarration;
};
