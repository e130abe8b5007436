/*
 * Sends the kind with flag 0 through the call the lock step uses, then finishes in the same call.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLMouseInputUnlock.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLMouseInputUnlock::CVyrTLMouseInputUnlock(std::uint32_t kind)
{
    m_uiKind = kind;
}

void CVyrTLMouseInputUnlock::Enter()
{
    CQelSLEventGenerator::TLMouseInputLockUnlock(m_uiKind, 0);
    m_bFinish = true;
}
