/*
 * Sends its attack kind with lock flag 0 on entry and finishes in the same call.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLAttackUnlock.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLAttackUnlock::CVyrTLAttackUnlock(std::uint32_t kind)
{
    m_uiKind = kind;
}

void CVyrTLAttackUnlock::Enter()
{
    CQelSLEventGenerator::TLAttackLockUnlock(m_uiKind, 0);
    m_bFinish = true;
}
