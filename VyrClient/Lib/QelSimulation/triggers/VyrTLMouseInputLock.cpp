/*
 * Sends one lock event, the kind with flag 1, on entry and finishes in the same call.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLMouseInputLock.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLMouseInputLock::CVyrTLMouseInputLock(std::uint32_t kind)
{
    m_uiKind = kind;
}

void CVyrTLMouseInputLock::Enter()
{
    CQelSLEventGenerator::TLMouseInputLockUnlock(m_uiKind, 1);
    m_bFinish = true;
}
