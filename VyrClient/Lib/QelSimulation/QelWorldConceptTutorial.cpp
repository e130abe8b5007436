// The tutorial concept.
#include "VyrClient/Lib/QelSimulation/QelWorldConceptTutorial.h"

#include "VyrClient/Lib/QelSimulation/QelSLEventGenerator.h"

void CQelWorldConceptTutorial::SetVURState_from_Cleint(std::uint8_t state)
{
    m_byClientState = state;
    // The tutorial's script and timeline start here once the timeline system exists.
    CQelSLEventGenerator::VURCleintState(GetConceptType(), state);
}
