/*
 * Sends the text's new colours and the fade time on entry; finishing is left to the timed base
 * class.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLGuideMsg_ChangeColor.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLGuideMsg_ChangeColor::CVyrTLGuideMsg_ChangeColor(std::uint32_t text, RwRGBA backColor, RwRGBA color,
                                                       float seconds)
{
    m_uiText = text;
    m_rgbBack = backColor;
    m_rgbFont = color;
    m_fRemain = FadeTime(seconds);
}

void CVyrTLGuideMsg_ChangeColor::Enter()
{
    // The time goes before the colours here, though the constructor takes it last.
    CQelSLEventGenerator::TLGuideMsg_ChangeColor(m_uiText, m_fRemain, m_rgbBack, m_rgbFont);
}
