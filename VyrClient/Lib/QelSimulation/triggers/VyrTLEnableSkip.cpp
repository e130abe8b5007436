/*
 * Passes its flag on through the event generator on entry and finishes in the same call.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEnableSkip.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLEnableSkip::CVyrTLEnableSkip(std::int32_t flag)
{
    m_bFlag = flag;
}

void CVyrTLEnableSkip::Enter()
{
    CQelSLEventGenerator::TLEnableSkip(m_bFlag);
    m_bFinish = true;
}
