// Pulses step by elapsed time and flip direction at the end of each period.
#include "gui/widgets/CFlickerEffect.h"

#include "gui/core/CGuiRenderer.h"
#include "gui/core/GuiUtility.h"

namespace gui {
// Swings a sprite's alpha, colour and size between their A and B values, each switched on by its
// flag. SetSurface should precede SetCenterPos, which builds the draw rectangle from the half
// sizes taken there. Update runs one clock for the whole effect and one for the current swing,
// then writes into m_DrawShot, which Render queues while m_nRunning is set.
CFlickerEffect::CFlickerEffect()
{
    m_Surface.m_DrawShot = PlaneSnapShot{};
    m_Surface.m_BaseShot = PlaneSnapShot{};
}

void CFlickerEffect::SetSurface(const CSurface& surface)
{
    m_Surface = surface;
    // Halves drop the odd pixel: a width of 33 gives 16 and a drawn width of 32.
    m_nHalfWidth = surface.m_BaseShot.rtRect.GetWidth() / 2;
    m_nHalfHeight = surface.m_BaseShot.rtRect.GetHeight() / 2;
}

void CFlickerEffect::SetCenterPos(int x, int y)
{
    m_nCenterX = x;
    m_nCenterY = y;
    m_Surface.m_DrawShot.rtRect = CRectangle(x - m_nHalfWidth, y - m_nHalfHeight, x + m_nHalfWidth, y + m_nHalfHeight);
}

void CFlickerEffect::Update(float elapsed)
{
    if (!m_nRunning)
        return;
    m_fTotalElapsed += elapsed;
    // A total time of zero means no end. Otherwise the effect stops, or with repeat set starts
    // over from A towards B.
    if (m_fTotalTime != 0.0f && m_fTotalElapsed >= m_fTotalTime) {
        if (!m_nRepeat) {
            m_nRunning = 0;
            return;
        }
        m_fTotalElapsed = 0.0f;
        m_nDirection = 1;
        m_fPhaseElapsed = elapsed;
    } else {
        m_fPhaseElapsed += elapsed;
    }
    if (m_fPhaseElapsed >= m_fPeriod) {
        m_nDirection = m_nDirection ? 0 : 1;
        // Subtracting keeps the overshoot: with a period of 0.5, a phase of 0.52 starts the way
        // back at 0.02.
        m_fPhaseElapsed -= m_fPeriod;
    }
    auto pulse = [&](float a, float b) {
        return m_nDirection ? GetResultLineInterpolation(m_fPhaseElapsed, m_fPeriod, a, b)
                            : GetResultLineInterpolation(m_fPhaseElapsed, m_fPeriod, b, a);
    };
    PlaneSnapShot& shot = m_Surface.m_DrawShot;
    // The cast truncates, so adding 0.5 rounds to the nearest value.
    if (m_nFlags & FLAG_ALPHA)
        shot.uAlpha = static_cast<unsigned char>(pulse(m_uAlphaA, m_uAlphaB) + 0.5f);
    if (m_nFlags & FLAG_COLOR) {
        shot.uRed = static_cast<unsigned char>(pulse(m_uRedA, m_uRedB) + 0.5f);
        shot.uGreen = static_cast<unsigned char>(pulse(m_uGreenA, m_uGreenB) + 0.5f);
        shot.uBlue = static_cast<unsigned char>(pulse(m_uBlueA, m_uBlueB) + 0.5f);
    }
    if (m_nFlags & FLAG_SIZE) {
        const int width = int(pulse(float(m_nWidthA), float(m_nWidthB)) + 0.5f);
        const int height = int(pulse(float(m_nHeightA), float(m_nHeightB)) + 0.5f);
        m_nHalfWidth = width / 2;
        m_nHalfHeight = height / 2;
        // Rebuilds the rectangle from the new halves, so the sprite grows and shrinks around a
        // fixed centre.
        SetCenterPos(m_nCenterX, m_nCenterY);
    }
}

void CFlickerEffect::Render()
{
    if (m_nRunning)
        g_GuiRenderer.RenderQueue(&m_Surface.m_DrawShot, m_Surface.m_pTexture, m_uRenderTop != 0, 0.0f, nullptr);
}
} // namespace gui
