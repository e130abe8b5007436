/*
 * Sends the text index and fade time with flag 0 on entry; finishing is left to the timed base
 * class.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLGuideMsg_Hide.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLGuideMsg_Hide::CVyrTLGuideMsg_Hide(std::uint32_t text, float seconds)
{
    m_uiText = text;
    m_fRemain = FadeTime(seconds);
}

void CVyrTLGuideMsg_Hide::Enter()
{
    CQelSLEventGenerator::TLGuideMsg_ShowHide(m_uiText, m_fRemain, 0);
}
