/*
 * Switches a named interface command once, on entry or after its delay, and then finishes. The
 * manager is told as well, so that a command still on when the scene is cleared can be switched
 * off there.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicGuiCmdNode.h"

#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicControl.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"

QEL_DEFINE_FREELIST(CQelDTCinematicGuiCmdNode)

void CQelDTCinematicGuiCmdNode::SetData(const char* name, int on, float delay)
{
    m_strName = name ? name : "";
    m_bOn = on;
    m_fDelay = delay;
}

void CQelDTCinematicGuiCmdNode::Act() const
{
    // Without a manager the command is still sent, it is just not remembered for the clean-up.
    if (CQelDTCinematicControl* manager = CQelDTCinematicControl::GetInstance()) {
        if (m_bOn)
            manager->RegisterGuiCmd(m_strName.c_str());
        else
            manager->UnRegisterGuiCmd(m_strName.c_str());
    }
    CQelSLEventGenerator::CinematicGuiCommand(m_strName.c_str(), m_bOn);
}

void CQelDTCinematicGuiCmdNode::Enter()
{
    if (m_fDelay <= 0.0f)
        Act();
}

void CQelDTCinematicGuiCmdNode::Update(float time)
{
    // With no delay Enter has already acted, and acting here too would register the name twice.
    if (m_fDelay > 0.0f) {
        if (!DelayPassed(m_fElapsed, time, m_fDelay))
            return;
        Act();
    }
    Finish();
}
