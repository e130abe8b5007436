// The client's agency of the avatar's quests: made by the client trigger main,
// updated by the avatar every frame and handed the avatar's messages. It makes
// the quest controllers, restores the running quests at login, tells the quest
// windows what changed and carries the requests and replies of the server.
#pragma once

#include <cstdint>
#include <string>

#include "VyrShared/VyrTrigger/VyrTSQAgency.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "core/RwsEventHandler.h"

class CVyrTSCQCtrl;

class CVyrTSCQAgency : public CVyrTSQAgency, public RWS::CEventHandler
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSCQAgency();
    ~CVyrTSCQAgency() override;
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    CVyrTSTCtrl* MakeTriggerController(CQelTSTrigger* trigger) override;
    void HandleEvents(RWS::CMsg& msg) override;

    // The running controller of the quest, or none.
    CVyrTSCQCtrl* FindQuest(std::uint16_t questId) const;
    // The quest's title without its markup; empty when the quest or its text is missing.
    std::wstring GetQuestText(std::uint16_t questId) const;

    // The avatar's place, every frame; a world of 0xFFFFFFFF is no world.
    void UT_UpdateAvatarPos(unsigned int worldTableId, float x, float z);
    unsigned int GetAvatarWorld() const { return m_uiAvatarWorld; }
    float GetAvatarX() const { return m_fAvatarX; }
    float GetAvatarZ() const { return m_fAvatarZ; }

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

    // Requests to the server.
    void UG_Avatar_TS_Confirm_Step(std::uint16_t questId, std::uint8_t current, std::uint8_t next,
                                   const std::uint32_t* params, std::uint8_t eventType, std::uint32_t eventData);
    void UG_Avatar_TS_GiveUp_Quest(std::uint16_t questId);
    void UG_TS_Update_State(std::uint16_t questId, std::uint8_t type, std::uint16_t state, std::uint32_t param);

    // The server's replies; a quest that does not run ignores them.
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
    void RestoreQuests();
    // A non-zero result's text as a system message.
    static void ShowResult(std::uint16_t resultCode);

    unsigned int m_uiAvatarWorld = 0xFFFFFFFF;
    float m_fAvatarX = 0.0f;
    float m_fAvatarZ = 0.0f;
};
