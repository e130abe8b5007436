/*
 * Sends the picture's name and fade time with flag 0 on entry; finishing is left to the timed base
 * class.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLGuideIMG_Hide.h"

#include <utility>

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLGuideIMG_Hide::CVyrTLGuideIMG_Hide(std::string file, float seconds)
{
    m_strFile = std::move(file);
    m_fRemain = FadeTime(seconds);
}

void CVyrTLGuideIMG_Hide::Enter()
{
    // Hiding takes no size from the script, so the factor is fixed at 1.
    CQelSLEventGenerator::TLGuideIMG_ShowHide(m_strFile.c_str(), m_fRemain, 0, 1.0f);
}
