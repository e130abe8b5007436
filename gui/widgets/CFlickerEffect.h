// A sprite pulsing between two alphas, two colours and two sizes around a centre
// point; dialogs embed it by value and drive it from their update and paint.
#pragma once

#include "gui/core/CSurface.h"

namespace gui {
class CFlickerEffect
{
public:
    enum EFlag { FLAG_ALPHA = 1, FLAG_COLOR = 2, FLAG_SIZE = 4 };

    CFlickerEffect();

    void SetSurface(const CSurface& surface);
    void SetCenterPos(int x, int y);
    void Update(float elapsed);
    void Render();

    CSurface m_Surface;
    float m_fTotalTime = 0.0f;
    float m_fPeriod = 0.0f;
    float m_fTotalElapsed = 0.0f;
    float m_fPhaseElapsed = 0.0f;
    unsigned char m_uRenderTop = 0;
    unsigned char m_uAlphaA = 0;
    unsigned char m_uAlphaB = 0;
    unsigned char m_uRedA = 0, m_uGreenA = 0, m_uBlueA = 0;
    unsigned char m_uRedB = 0, m_uGreenB = 0, m_uBlueB = 0;
    int m_nWidthA = 0;
    int m_nWidthB = 0;
    int m_nHeightA = 0;
    int m_nHeightB = 0;
    int m_nCenterX = 0;
    int m_nCenterY = 0;
    int m_nHalfWidth = 0;
    int m_nHalfHeight = 0;
    int m_nFlags = 0;
    int m_nRunning = 0;
    int m_nRepeat = 0;
    int m_nDirection = 1;
};
} // namespace gui
