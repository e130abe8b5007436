/*
 * Sends the picture's name, fade time and size factor with flag 1 on entry; finishing is left to
 * the timed base class.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLGuideIMG_Show.h"

#include <utility>

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLGuideIMG_Show::CVyrTLGuideIMG_Show(std::string file, float seconds, float sizeRate)
{
    m_strFile = std::move(file);
    m_fRemain = FadeTime(seconds);
    m_fSizeRate = sizeRate;
}

void CVyrTLGuideIMG_Show::Enter()
{
    CQelSLEventGenerator::TLGuideIMG_ShowHide(m_strFile.c_str(), m_fRemain, 1, m_fSizeRate);
}
