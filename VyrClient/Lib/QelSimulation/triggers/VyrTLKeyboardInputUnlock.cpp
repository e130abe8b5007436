/*
 * Sends its keyboard kind with lock flag 0 on entry and finishes in the same call.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLKeyboardInputUnlock.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLKeyboardInputUnlock::CVyrTLKeyboardInputUnlock(std::uint32_t kind)
{
    m_uiKind = kind;
}

void CVyrTLKeyboardInputUnlock::Enter()
{
    CQelSLEventGenerator::TLKeyboardInputLockUnlock(m_uiKind, 0);
    m_bFinish = true;
}
