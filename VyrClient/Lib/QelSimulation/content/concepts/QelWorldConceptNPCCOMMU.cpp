// The NPC conversation concept ends the moment it is removed.
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptNPCCOMMU.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"

void CQelWorldConceptNPCCOMMU::ChangeState(int state)
{
    CQelWorldConceptController::ChangeState(state);
    if (state == STATE_ENTERED)
        CQelSLEventGenerator::ActionMapHalt();
    else if (state == STATE_ENDING)
        CQelWorldConceptController::ChangeState(STATE_FINISHED);
}
