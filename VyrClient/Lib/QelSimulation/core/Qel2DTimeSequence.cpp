// CQel2DTimeSequence: the chain read at a time.
#include "VyrClient/Lib/QelSimulation/core/Qel2DTimeSequence.h"

void* CQel2DTimeSequence::GetData(float time)
{
    m_sCurrDist = Interpolate(this, time);
    return &m_sCurrDist;
}
