/*
 * Passes its flag unchanged to TLDisableDialogMoveOption on entry and finishes in the same call.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLDialogMove.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLDialogMove::CVyrTLDialogMove(std::int32_t flag)
{
    m_bFlag = flag;
}

void CVyrTLDialogMove::Enter()
{
    CQelSLEventGenerator::TLDisableDialogMoveOption(m_bFlag);
    m_bFinish = true;
}
