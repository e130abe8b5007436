// The trade concept ends the moment it is removed.
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptTrade.h"

void CQelWorldConceptTrade::ChangeState(int state)
{
    CQelWorldConceptController::ChangeState(state);
    if (state == 3)
        CQelWorldConceptController::ChangeState(0);
}
