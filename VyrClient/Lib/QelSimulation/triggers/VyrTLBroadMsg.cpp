/*
 * Turns the minimap off and then begins the broadcast on entry; the step finishes at once and does
 * not wait for m_fTime to pass.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLBroadMsg.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLBroadMsg::CVyrTLBroadMsg(std::uint32_t owner, std::uint32_t text, float seconds)
{
    m_uiOwner = owner;
    m_uiText = text;
    m_fTime = seconds;
}

void CVyrTLBroadMsg::Enter()
{
    CQelSLEventGenerator::TLDisableMinimap();
    CQelSLEventGenerator::BroadMsgNfy_TSBeg(0, 0, 0, 2, 0, 0, m_uiOwner, m_uiText, m_fTime);
    m_bFinish = true;
}
