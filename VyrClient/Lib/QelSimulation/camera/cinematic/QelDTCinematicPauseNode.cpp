/*
 * Sums the tick times and finishes when they reach the set time.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicPauseNode.h"

QEL_DEFINE_FREELIST(CQelDTCinematicPauseNode)

void CQelDTCinematicPauseNode::Update(float time)
{
    if (DelayPassed(m_fElapsed, time, m_fTime))
        Finish();
}
