// The time-machine quest world's concept; its client state is set when the
// teleport into the quest has ended.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelWorldConceptController.h"

#include <cstdint>

class CQelWorldConceptVUR : public CQelWorldConceptController
{
public:
    // The server's quest state n as the client counts it: 0 stays 0, 1-10 become n + 1.
    void SetVURState(std::uint8_t state);
    void SetVURState_from_Cleint(std::uint8_t state);
    std::uint8_t GetClientState() const { return m_byClientState; }

private:
    std::uint8_t m_byClientState = 0;
};
