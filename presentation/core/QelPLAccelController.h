// One value driven from a start to an end with a start speed and an
// acceleration, for the screen effects of the dialogs.
#pragma once

class CQelPLAccelController
{
public:
    void SetAccel(float fStartValue, float fEndValue, float fStartSpeed, float fAccel);
    // Non-zero while the move still runs.
    int Update(float fElapsed);
    float GetCurrentProgress() const { return m_fCurrentProgress; }
    float GetCurrentValue() const { return m_fCurrentValue; }

    float m_fStartValue = 0.0f;
    float m_fEndValue = 0.0f;
    float m_fCurrentValue = 0.0f;
    float m_fStartSpeed = 0.0f;
    float m_fAccel = 0.0f;
    float m_fCurrentSpeed = 0.0f;
    float m_fCurrentProgress = 0.0f;
    int m_bRunning = 0;
};
