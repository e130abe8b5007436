// What the client knows of the dojo scramble: the avatar's scramble record,
// read by the answers and the dojo views.
#pragma once
#include "core/RwsEventHandler.h"

#include <cstdint>

struct sQelScrambleInfo {
    std::uint32_t uiState = 0;
    std::uint32_t uiAvatarTeam = 3;
    std::uint32_t uiScrambleDojo = 0xFFFFFFFF;
    std::uint8_t byTeleportProposalIndex = 255; // not 255 while a dojo teleport is offered
    float fTimeLeft = 0.0f;
};

class CQelDojo : public RWS::CEventHandler
{
public:
    CQelDojo() = default;
    ~CQelDojo() override = default;
    // It links no message itself: the avatar hands it the dojo events.
    void HandleEvents(RWS::CMsg&) override {}

    void ClearScrambleInfo() { m_sScramble = sQelScrambleInfo{}; }
    // Never null.
    sQelScrambleInfo* GetScramble() { return &m_sScramble; }
    // The time left is counted down, never below zero.
    void Update(float elapsed);

private:
    sQelScrambleInfo m_sScramble;
};
