// The avatar's state in a time-machine quest run: the quest's record of the
// current world, its difficulty and stage, two countdowns and the reward
// flags; it relays the server's progress to the dialogs as notices. The
// avatar creates it with its contents, updates it every frame and passes it
// the time-machine quest messages.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLCommunityAgent.h"
#include "core/RwsEventHandler.h"

#include <cstdint>

struct sTIMEQUEST_TBLDAT;

// What the avatar passes on to this record: the message, how it reaches the avatar,
// whether the avatar as a player takes it too, what the avatar tells the windows after it.
#define VYR_VUR_MESSAGES(X)                                                                                            \
    X(g_EventVUR, Linked, ActorAfter, NoUpdate)                                                                        \
    X(g_EventVURCleintState, Linked, ActorAfter, NoUpdate)                                                             \
    X(g_EventChangeWorldConceptState, Linked, RecordOnly, NoUpdate)

class CQelVUR : public QelSLCommunityAgent, public RWS::CEventHandler
{
public:
    static constexpr std::uint32_t kNone = 0xFF;
    static constexpr std::uint32_t kNoBoard = 0xFFFFFFFF;

    void HandleEvents(RWS::CMsg& msg) override;
    int Create(const Groups& avatarGroups = {});
    void Destroy();
    void Update(float elapsed);

    const sTIMEQUEST_TBLDAT* GetTMQTable() const { return m_pTMQTable; }
    std::uint32_t GetDifficulty() const { return m_uiDifficulty; }
    std::uint32_t GetSecondRuleValue() const { return m_uiSecondRuleValue; }
    // The stage the server's game state names; kNone outside a run.
    void SetStage(std::uint8_t stage) { m_byStage = stage; }
    std::uint8_t GetStage() const { return m_byStage; }
    // The first of the time-machine and ultimate dungeon boards to open keeps its NPC.
    void SetBoardHandle(std::uint32_t handle)
    {
        if (m_hBoardHandle == kNoBoard)
            m_hBoardHandle = handle;
    }
    std::uint32_t GetBoardHandle() const { return m_hBoardHandle; }
    float GetLimitTime() const { return m_fLimitTime; }
    float GetBonusTime() const { return m_fBonusTime; }
    std::uint32_t GetCountDown() const { return m_uiCountDown; }
    std::int32_t GetFirstTime() const { return m_iFirstTime; }
    std::int32_t GetSecondTime() const { return m_iSecondTime; }
    std::uint32_t GetFirstReward() const { return m_uiFirstReward; }
    std::uint32_t GetSecondReward() const { return m_uiSecondReward; }

private:
    void OnVUR(std::uint32_t kind, std::uint32_t value);
    void OnClientState(std::uint32_t worldConcept, std::uint32_t state);
    // The run's record and counters cleared; the limit time and board are left.
    void ResetRun();

    float m_fLimitTime = 0.0f;
    std::uint32_t m_hBoardHandle = kNoBoard;
    const sTIMEQUEST_TBLDAT* m_pTMQTable = nullptr;
    std::uint32_t m_uiDifficulty = kNone;
    std::uint32_t m_uiSecondRuleValue = kNone;
    std::uint8_t m_byStage = kNone;
    float m_fBonusTime = 0.0f;
    std::uint32_t m_uiCountDown = 0;
    std::int32_t m_iFirstTime = 0;
    std::int32_t m_iSecondTime = 0;
    std::uint32_t m_uiFirstReward = 0;
    std::uint32_t m_uiSecondReward = 0;
};
