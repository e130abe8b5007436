// The time-machine quest concept.
#include "VyrClient/Lib/QelSimulation/QelWorldConceptVUR.h"

#include "VyrClient/Lib/QelSimulation/QelSLEventGenerator.h"
#include "core/RwsDebugStream.h"

// For example 1 becomes 2 and 10 becomes 11. A value above 10 is reported and leaves the client
// state as it was.
void CQelWorldConceptVUR::SetVURState(std::uint8_t state)
{
    std::uint8_t client = m_byClientState;
    if (state == 0)
        client = 0;
    else if (state <= 10)
        client = static_cast<std::uint8_t>(state + 1);
    else
        RWS_ASSERT(false, "Can not treat server vur state : " << unsigned(state));
    SetVURState_from_Cleint(client);
}

void CQelWorldConceptVUR::SetVURState_from_Cleint(std::uint8_t state)
{
    // The state is stored before the event goes out, so a receiver that asks GetClientState reads
    // the new value.
    m_byClientState = state;
    CQelSLEventGenerator::VURCleintState(GetConceptType(), state);
}
