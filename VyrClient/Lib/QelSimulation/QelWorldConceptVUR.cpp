// The time-machine quest concept.
#include "VyrClient/Lib/QelSimulation/QelWorldConceptVUR.h"

#include "VyrClient/Lib/QelSimulation/QelSLEventGenerator.h"

void CQelWorldConceptVUR::SetVURState_from_Cleint(std::uint8_t state)
{
    m_byClientState = state;
    CQelSLEventGenerator::VURCleintState(GetConceptType(), state);
}
