/*
 * Sends the show/hide event with flag 1 on entry and finishes at once, so the pointer's display
 * does not hold the timeline.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLUIIndicator_Show.h"

#include <utility>

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLUIIndicator_Show::CVyrTLUIIndicator_Show(std::uint32_t kind, std::string name, RwV2d position)
{
    m_uiKind = kind;
    m_strName = std::move(name);
    m_vPos = position;
}

void CVyrTLUIIndicator_Show::Enter()
{
    // The name is lent from m_strName, not handed over.
    CQelSLEventGenerator::TLUIIndicator_ShowHide(m_uiKind, m_strName.c_str(), m_vPos, 1);
    m_bFinish = true;
}
