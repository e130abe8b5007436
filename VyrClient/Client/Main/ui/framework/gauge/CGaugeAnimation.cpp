/*
 * Moves a progress bar to a new value over time at a fixed speed in pixels. SetValue records
 * start, target and duration, and Update advances the glide until the elapsed time reaches that
 * duration. A duration of 0 marks the idle state in both.
 */
#include "VyrClient/Client/Main/ui/framework/gauge/CGaugeAnimation.h"

#include <cmath>

#include "gui/core/GuiUtility.h"
#include "gui/widgets/CProgressBar.h"

void CGaugeAnimation::SetValue(int value, int max, gui::CProgressBar* bar, int immediate)
{
    if (!bar)
        return;
    if (immediate) {
        bar->SetPos(value);
        m_fDuration = 0.0f;
        return;
    }
    const int cur = bar->GetPos();
    // A glide under way goes on toward its own target.
    if (cur == value)
        return;
    m_fStart = static_cast<float>(cur);
    m_fTarget = static_cast<float>(value);
    m_fElapsed = 0.0f;
    // Callers pass a positive maximum; any other glides for no time at all.
    const float pixelsPerUnit = max > 0 ? static_cast<float>(bar->GetWidth()) / static_cast<float>(max) : 0.0f;
    // For a bar 200 pixels wide with a maximum of 1000, a change of 300 units covers 60 pixels and
    // takes 2 seconds at speed 30.
    m_fDuration = pixelsPerUnit * std::fabs(m_fTarget - m_fStart) / m_fSpeed;
    if (m_fDuration <= 0.0f) {
        bar->SetPos(value);
        m_fDuration = 0.0f;
    }
}

void CGaugeAnimation::Update(float elapsed, gui::CProgressBar* bar)
{
    if (m_fDuration == 0.0f || !bar)
        return;
    m_fElapsed += elapsed;
    const float pos = gui::GetResultLineInterpolation(m_fElapsed, m_fDuration, m_fStart, m_fTarget);
    bar->SetPos(static_cast<int>(pos));
    if (m_fElapsed >= m_fDuration)
        m_fDuration = 0.0f;
}
