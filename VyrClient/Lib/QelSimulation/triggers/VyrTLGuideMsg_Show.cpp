/*
 * Sends the text index and fade time with flag 1 on entry; finishing is left to the timed base
 * class.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLGuideMsg_Show.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLGuideMsg_Show::CVyrTLGuideMsg_Show(std::uint32_t text, float seconds)
{
    m_uiText = text;
    m_fRemain = FadeTime(seconds);
}

void CVyrTLGuideMsg_Show::Enter()
{
    CQelSLEventGenerator::TLGuideMsg_ShowHide(m_uiText, m_fRemain, 1);
}
