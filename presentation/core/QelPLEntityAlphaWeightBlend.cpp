// CQelPLEntityAlphaWeightBlend: the blend's time steps.
#include "presentation/core/QelPLEntityAlphaWeightBlend.h"

#include <algorithm>

// Drives one weight over time, with m_byState 0 while it moves and 1 while it holds. One SetWeight
// overload starts a hold and the other a move, and Advance adds up the elapsed time and turns a
// move into a hold at the end value.
void CQelPLEntityAlphaWeightBlend::SetWeight(float fWeightValue, float fLifeTime, int bLoop)
{
    m_byState = 1;
    m_fWeightValue = fWeightValue;
    m_fStartWeight = -1.0f;
    m_fLifeTime = fLifeTime;
    m_bLoop = bLoop;
}

void CQelPLEntityAlphaWeightBlend::SetWeight(float fStartWeight, float fEndWeight, float fBlendTime, float fLifeTime,
                                             int bLoop)
{
    m_byState = 0;
    m_fWeightValue = m_fStartWeight = fStartWeight;
    m_fEndWeight = fEndWeight;
    m_fBlendTime = fBlendTime;
    m_fLifeTime = fLifeTime;
    m_bLoop = bLoop;
}

void CQelPLEntityAlphaWeightBlend::Update(float fElapsed)
{
    Advance(fElapsed);
}

void CQelPLEntityAlphaWeightBlend::Advance(float fElapsed)
{
    m_fElapsedTime += fElapsed;
    // Life time is checked before the blend, so a life shorter than the blend time cuts the move
    // short at the end weight.
    if (m_bLoop == 0 && m_fElapsedTime >= m_fLifeTime) {
        m_fWeightValue = m_fEndWeight;
        m_byState = 1;
        m_bFinish = 1;
    }
    if (m_byState == 0) {
        // A zero blend time ends here, before the division. Moving from 1 to 0 over 2 seconds
        // gives 1 - 0.5 / 2 = 0.75 after half a second.
        if (m_fElapsedTime >= m_fBlendTime) {
            m_fWeightValue = m_fEndWeight;
            m_byState = 1;
        } else {
            const float fWeight = m_fStartWeight + (m_fEndWeight - m_fStartWeight) * m_fElapsedTime / m_fBlendTime;
            m_fWeightValue =
                std::clamp(fWeight, std::min(m_fStartWeight, m_fEndWeight), std::max(m_fStartWeight, m_fEndWeight));
        }
    } else {
        m_bCalcWeightValue = 1;
        if (m_fStartWeight != m_fWeightValue)
            m_fStartWeight = m_fWeightValue;
    }
}
