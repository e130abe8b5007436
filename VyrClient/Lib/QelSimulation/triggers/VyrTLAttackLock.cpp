/*
 * Sends its attack kind with lock flag 1 on entry and finishes in the same call.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLAttackLock.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLAttackLock::CVyrTLAttackLock(std::uint32_t kind)
{
    m_uiKind = kind;
}

void CVyrTLAttackLock::Enter()
{
    CQelSLEventGenerator::TLAttackLockUnlock(m_uiKind, 1);
    m_bFinish = true;
}
