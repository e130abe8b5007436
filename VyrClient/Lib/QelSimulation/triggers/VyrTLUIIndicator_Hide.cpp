/*
 * Sends the show/hide event with flag 0 on entry and finishes; no name or position is needed, so
 * null and zero go along.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLUIIndicator_Hide.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"
#include "engine/types/RwV2d.h"

CVyrTLUIIndicator_Hide::CVyrTLUIIndicator_Hide(std::uint32_t kind)
{
    m_uiKind = kind;
}

void CVyrTLUIIndicator_Hide::Enter()
{
    CQelSLEventGenerator::TLUIIndicator_ShowHide(m_uiKind, nullptr, RwV2d{0, 0}, 0);
    m_bFinish = true;
}
