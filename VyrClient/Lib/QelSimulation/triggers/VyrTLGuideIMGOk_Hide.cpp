/*
 * Sends the fade time with flag 0 on entry and leaves finishing to the timed base class.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLGuideIMGOk_Hide.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLGuideIMGOk_Hide::CVyrTLGuideIMGOk_Hide(float seconds)
{
    m_fRemain = FadeTime(seconds);
}

void CVyrTLGuideIMGOk_Hide::Enter()
{
    CQelSLEventGenerator::TLGuideIMGOk_ShowHide(m_fRemain, 0);
}
