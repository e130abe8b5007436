/*
 * Sets up, starts, stops and places a flicker effect that runs between full transparency and full
 * opacity. Set-up doesn't start the pulse; starting resets its clocks, so each start begins a
 * fresh fade.
 */
#include "VyrClient/Client/Main/ui/hud/sideicon/VyrSideIconPulse.h"

void Vyr_SetUpSideIconPulse(gui::CFlickerEffect& pulse, const gui::CSurface& surface)
{
    pulse.SetSurface(surface);
    pulse.m_nFlags = gui::CFlickerEffect::FLAG_ALPHA;
    pulse.m_uAlphaA = 0;
    pulse.m_uAlphaB = 255;
    pulse.m_fPeriod = 0.5f;
    pulse.m_fTotalTime = 0.0f;
    pulse.m_nRepeat = 1;
}

void Vyr_StartSideIconPulse(gui::CFlickerEffect& pulse)
{
    pulse.m_nRunning = 1;
    pulse.m_fTotalElapsed = 0.0f;
    pulse.m_fPhaseElapsed = 0.0f;
    pulse.m_nDirection = 1;
}

void Vyr_StopSideIconPulse(gui::CFlickerEffect& pulse)
{
    pulse.m_nRunning = 0;
}

void Vyr_PlaceSideIconPulse(gui::CFlickerEffect& pulse, int x, int y)
{
    // Adds the middle of the surface's own rectangle to the dialog's corner: a surface from 10 to
    // 42 is centred at x + 26.
    const CRectangle own = pulse.m_Surface.m_BaseShot.rtRect;
    pulse.SetCenterPos(x + (own.left + own.right) / 2, y + (own.top + own.bottom) / 2);
}
