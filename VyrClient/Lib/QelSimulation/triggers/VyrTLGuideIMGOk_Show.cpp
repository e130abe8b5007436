/*
 * Sends the fade time with flag 1 on entry and leaves finishing to the timed base class.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLGuideIMGOk_Show.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLGuideIMGOk_Show::CVyrTLGuideIMGOk_Show(float seconds)
{
    m_fRemain = FadeTime(seconds);
}

void CVyrTLGuideIMGOk_Show::Enter()
{
    CQelSLEventGenerator::TLGuideIMGOk_ShowHide(m_fRemain, 1);
}
