/*
 * Keeps a slot's icon, sweep and overlay on one screen position and paints them in that order,
 * with the overlay on top.
 */
#include "VyrClient/Client/Main/ui/hud/buff/CBuff.h"

void CBuff::SetScreenPosition(int barX, int barY)
{
    const int x = barX + m_rtRect.left;
    const int y = barY + m_rtRect.top;
    m_surIcon.SetPosition(x, y);
    m_surDisable.SetPosition(x, y);
    m_Radar.SetPosition(x, y);
}

void CBuff::Paint()
{
    if (IsEmpty())
        return;
    m_surIcon.Render();
    m_Radar.Render();
    if (m_surDisable.IsShow())
        m_surDisable.Render();
}

bool CBuff::StartSweep(float duration)
{
    if (m_Radar.m_nWidth <= 0 || m_Radar.m_nHeight <= 0)
        return false;
    m_Radar.StartProc(duration, 1, 0);
    return true;
}

void CBuff::Clear()
{
    m_eType = TYPE_NONE;
    m_surIcon.UnsetTexture();
    m_Radar.EndProc();
}

void CBuff::Advance(bool active, float run, float duration)
{
    if (!active) {
        m_surDisable.Show(true);
        return;
    }
    m_surDisable.Show(false);
    // run is the total time the buff has run, not the frame's step, so a zero after a positive
    // last time means a renewal; the sweep restarts before it is updated.
    if (m_Radar.m_fLastTime > 0.0f && run == 0.0f)
        StartSweep(duration);
    m_Radar.Update(run);
}
