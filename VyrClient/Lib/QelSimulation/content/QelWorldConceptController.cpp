// The controller base.
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"

// Carries an ending concept to finished on its next update; every state change zeroes the state
// time first, then announces the stored state.
void CQelWorldConceptController::Update(float)
{
    if (m_iState == STATE_ENDING)
        ChangeState(STATE_FINISHED);
}

void CQelWorldConceptController::ChangeState(int state)
{
    m_fStateTime = 0.0f;
    m_iState = state;
    CQelSLEventGenerator::ChangeWorldConceptState(m_eConceptType, static_cast<unsigned int>(state));
}
