/*
 * Sends its keyboard kind with lock flag 1 on entry and finishes in the same call.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLKeyboardInputLock.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLKeyboardInputLock::CVyrTLKeyboardInputLock(std::uint32_t kind)
{
    m_uiKind = kind;
}

void CVyrTLKeyboardInputLock::Enter()
{
    CQelSLEventGenerator::TLKeyboardInputLockUnlock(m_uiKind, 1);
    m_bFinish = true;
}
