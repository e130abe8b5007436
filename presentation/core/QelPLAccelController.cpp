// CQelPLAccelController: the move's steps and its end.
#include "presentation/core/QelPLAccelController.h"

#include <cmath>

// Moves a value from start to end, with SetAccel arming the move and each Update advancing it
// until the end is reached, after which Update returns 0 and changes nothing.
void CQelPLAccelController::SetAccel(float fStartValue, float fEndValue, float fStartSpeed, float fAccel)
{
    m_fStartValue = m_fCurrentValue = fStartValue;
    m_fEndValue = fEndValue;
    m_fStartSpeed = m_fCurrentSpeed = fStartSpeed;
    m_fAccel = fAccel;
    m_bRunning = 1;
}

int CQelPLAccelController::Update(float fElapsed)
{
    if (m_bRunning == 0)
        return 0;
    // Speed changes before the value does. From 0 to 10 with speed 2, acceleration 4 and a step of
    // 0.5, speed becomes 4, the value 2 and progress 0.2.
    m_fCurrentSpeed += m_fAccel * fElapsed;
    bool bEnded = false;
    // The direction comes from the two ends, so a positive speed moves towards the end either way.
    if (m_fEndValue >= m_fStartValue) {
        m_fCurrentValue += m_fCurrentSpeed * fElapsed;
        bEnded = m_fCurrentValue >= m_fEndValue;
    } else {
        m_fCurrentValue -= m_fCurrentSpeed * fElapsed;
        bEnded = m_fCurrentValue <= m_fEndValue;
    }
    if (bEnded) {
        // The last step may overshoot, so the value is set to the exact end, which also makes
        // progress 1.
        m_fCurrentValue = m_fEndValue;
        m_bRunning = 0;
    }
    // A move that starts where it ends has gone all the way.
    const float fSpan = m_fStartValue - m_fEndValue;
    m_fCurrentProgress = fSpan != 0.0f ? std::fabs((m_fStartValue - m_fCurrentValue) / fSpan) : 1.0f;
    return bEnded ? 0 : 1;
}
