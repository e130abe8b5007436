// CQel2DTimeSequence: linear interpolation along the chain.
#include "VyrClient/Lib/QelSimulation/Qel2DTimeSequence.h"

// Recurses to the first node not earlier than time, or the last; the result points into that node,
// so a later call ending there overwrites it.
void* CQel2DTimeSequence::GetData(float time)
{
    auto* next = dynamic_cast<CQel2DTimeSequence*>(GetNext());
    if (m_fTime < time && next)
        return next->GetData(time);
    // Past the chain's end the last data holds.
    if (!next && time >= m_fTime) {
        m_sCurrDist = m_sData;
        return &m_sCurrDist;
    }
    const auto* prev = dynamic_cast<const CQel2DTimeSequence*>(GetPrev());
    // The first node interpolates from zero distances at time 0.
    const float prevTime = prev ? prev->m_fTime : 0.0f;
    const SData prevData = prev ? prev->m_sData : SData{0.0f, 0.0f};
    const float span = m_fTime - prevTime;
    // Between times 2 and 4, time 3 gives 0.5; a zero span takes this node's data, avoiding
    // division by zero.
    const float share = span != 0.0f ? (time - prevTime) / span : 1.0f;
    m_sCurrDist = {prevData.fDist1 + (m_sData.fDist1 - prevData.fDist1) * share,
                   prevData.fDist2 + (m_sData.fDist2 - prevData.fDist2) * share};
    return &m_sCurrDist;
}
