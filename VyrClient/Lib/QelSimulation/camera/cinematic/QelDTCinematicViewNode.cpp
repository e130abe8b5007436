/*
 * Switches the cinematic view to the stored state, on Enter when there is no delay and from Update
 * once the delay has passed.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicViewNode.h"

#include "presentation/core/QelPLEventGenerator.h"

QEL_DEFINE_FREELIST(CQelDTCinematicViewNode)

CQelDTCinematicViewNode::~CQelDTCinematicViewNode()
{
    // m_bShow starts at 0, so a node that never got SetData hides the view too.
    if (m_bShow == 0)
        CQelPLEventGenerator::CinematicViewShow(0);
}

void CQelDTCinematicViewNode::SetData(int show, float delay)
{
    m_bShow = show;
    m_fDelay = delay;
}

void CQelDTCinematicViewNode::Enter()
{
    if (m_fDelay <= 0.0f)
        CQelPLEventGenerator::CinematicViewShow(m_bShow);
}

void CQelDTCinematicViewNode::Update(float time)
{
    if (!DelayPassed(m_fElapsed, time, m_fDelay))
        return;
    CQelPLEventGenerator::CinematicViewShow(m_bShow);
    Finish();
}
