// The time-machine quest world's concept. Its client state follows the
// server's game state (shifted by one); 1 means the teleport into the quest
// has ended. The avatar acts only while the client state is 4 to 8.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

#include <cstdint>

// The game state of a time-machine quest run as the server numbers it.
using eTIMEQUEST_GAME_STATE = std::uint8_t;

class CQelWorldConceptVUR : public CQelWorldConceptController
{
public:
    ~CQelWorldConceptVUR() override;

    bool IsEnableAction(EAvatarAction) override { return m_byClientState >= 4 && m_byClientState <= 8; }
    void ChangeState(int state) override { CQelWorldConceptController::ChangeState(state); }
    void BeforeLoadingDirect() override {}
    void AfterLoadingDirect() override {}
    bool IsBeforeLoadingDirect() override { return false; }
    bool IsAfterLoadingDirect() override { return false; }

    void SetVURState(eTIMEQUEST_GAME_STATE state);
    void SetVURState_from_Cleint(std::uint8_t state);
    void NotifyVURStateUpdate();
    std::uint8_t GetClientState() const { return m_byClientState; }

private:
    std::uint8_t m_byClientState = 0;
};
