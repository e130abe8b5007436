/*
 * Turns elapsed time into a linear alpha ramp for one component and reports the frame in which a
 * fade-out ends.
 */
#include "VyrClient/Client/Main/ui/quest/CTutorialFade.h"

#include <algorithm>

#include "gui/core/CComponent.h"

bool CTutorialFade::Advance(float elapsed, unsigned char& alpha, bool& fadeOutEnded)
{
    fadeOutEnded = false;
    // A fade time of zero runs nothing: alpha is left alone and no end is reported.
    if (m_fFadeTime <= 0.0f)
        return false;
    m_fElapsed = std::min(m_fElapsed + elapsed, m_fFadeTime);
    const float from = m_bShowing ? 0.0f : 255.0f, to = m_bShowing ? 255.0f : 0.0f;
    // Showing for 2 seconds with 0.5 elapsed gives 255 * 0.25 = 63.75, cut to 63.
    alpha = static_cast<unsigned char>(from + (to - from) * (m_fElapsed / m_fFadeTime));
    if (m_fElapsed >= m_fFadeTime) {
        // Clearing the time stops the fade, so its end is reported once.
        m_fFadeTime = 0.0f;
        fadeOutEnded = !m_bShowing;
    }
    return true;
}

bool CTutorialFade::Apply(float elapsed, gui::CComponent& faded)
{
    unsigned char alpha = 0;
    bool ended = false;
    if (Advance(elapsed, alpha, ended))
        faded.SetAlpha(alpha, 0);
    return ended;
}
