// CQel3DTimeSequence: the chain read at a time.
#include "VyrClient/Lib/QelSimulation/core/Qel3DTimeSequence.h"

#include "shared/maths/QelMath.h"

RwV3d CQel3DTimeSequence::Lerp(const RwV3d& a, const RwV3d& b, float share)
{
    return CQelMath::Interpolation(a, b, share);
}

void* CQel3DTimeSequence::GetData(float time)
{
    m_svCurrData = Interpolate(this, time);
    // The caller gets an untyped pointer and must read it as RwV3d, the type of the shared static.
    return &m_svCurrData;
}
