/*
 * Drives a floating gain from a single timer: negative values are the wait, and values from 0 to 1
 * are also the progress of the motion. Create loads the pictures and measures the label, so it has
 * to come before StartProc, which derives the final size from those measures. Update advances the
 * timer and places everything, and Render draws the result. Anchor changes just the base
 * coordinates, which the next moving frame picks up.
 */
#include "VyrClient/Client/Main/ui/hud/CExpEffect.h"

#include <string>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/GuiUtility.h"

namespace cexpeffect_detail {
// Pixels from the anchor to the label, pixels of rise, seconds of wait before the motion, and the
// label's final scale.
constexpr int kLabelOffset = 200;
constexpr int kRise = 100;
constexpr float kWait = 2.0f;
constexpr float kGrow = 1.5f;
} // namespace cexpeffect_detail

bool CExpEffect::Create()
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    m_surLabel.SetSurface(surfaces->GetSurface("CommonNumber.srf", "srfEXPText"));
    m_iWidth = m_surLabel.GetWidth();
    m_iHeight = m_surLabel.GetHeight();
    // The digits overlap by five pixels.
    if (!m_Number.Create(2, 0, -5, 0, 1))
        return false;
    for (int digit = 0; digit < 10; ++digit)
        m_Number.Glyph(digit).SetSurface(surfaces->GetSurface("CommonNumber.srf", "srfEXPNum" + std::to_string(digit)));
    m_Number.SetRate(0.5f);
    return true;
}

void CExpEffect::SetNumberAlpha(unsigned char alpha)
{
    for (int glyph = 0; glyph < CNumberGui::NUM_GLYPHS; ++glyph)
        m_Number.Glyph(glyph).SetAlpha(alpha);
}

// With x 0, bottom 1000 and a label 40 wide and 20 high, the label starts at (200, 980), the
// digits at x 240, and the rise ends at y 880. The timer is left alone, so this may be called in
// the middle of an effect.
void CExpEffect::Anchor(int x, int bottom)
{
    m_iLabelX = x + cexpeffect_detail::kLabelOffset;
    m_iNumberX = m_iLabelX + m_iWidth;
    m_iStartY = bottom - m_iHeight;
    m_iEndY = m_iStartY - cexpeffect_detail::kRise;
}

void CExpEffect::StartProc(int x, int y, unsigned int uiGain, float fDelay, unsigned int uiBaseGain,
                           unsigned int uiBonus)
{
    using namespace cexpeffect_detail;
    Anchor(x, y);
    m_bPendingNotice = true;
    // A delay of 0.5 sets the timer to -2.5, so the motion begins 2.5 seconds after this call and
    // ends a second later.
    m_fTimer = -kWait - fDelay;
    m_bActive = true;
    m_iFinalWidth = static_cast<int>(static_cast<float>(m_iWidth) * kGrow);
    m_iFinalHeight = static_cast<int>(static_cast<float>(m_iHeight) * kGrow);
    m_uiGain = uiGain;
    m_Number.SetNumber(uiGain);
    m_surLabel.SetPosition(m_iLabelX, y);
    m_surLabel.SetAlpha(255);
    m_Number.SetPosition(m_iNumberX, y);
    SetNumberAlpha(255);
    m_Number.EffectRate(1.0f, 1.5f, 1.0f);
    m_uiBaseGain = uiBaseGain;
    m_uiBonus = uiBonus;
}

bool CExpEffect::Update(float fElapsed)
{
    if (!m_bActive)
        return true;
    m_fTimer += fElapsed;
    if (m_fTimer < 0.0f)
        return true;
    // Told on the first frame past the wait, not at StartProc, so queued gains are announced one
    // by one. Without an alarm manager the sound still plays.
    if (m_bPendingNotice) {
        if (CAlarmManager* alarms = CAlarmManager::GetInstance()) {
            if (m_uiBonus != 0)
                alarms->FormattedAlarmMessage("DST_NOTIFY_GAIN_EXP_AND_BONUS", 0, nullptr, m_uiBaseGain, m_uiBonus);
            else
                alarms->FormattedAlarmMessage("DST_NOTIFY_GAIN_EXP", 0, nullptr, m_uiGain);
        }
        Logic_PlayGUISound("System\\SYSTEM_Exp_Get.wav");
        m_bPendingNotice = false;
    }
    // The false result lets the owner drop the effect. Setting the timer to 0 also makes Render
    // skip it.
    if (m_fTimer >= 1.0f) {
        m_bActive = false;
        m_fTimer = 0.0f;
        return false;
    }
    const float t = m_fTimer;
    const float start = static_cast<float>(m_iStartY);
    const float end = static_cast<float>(m_iEndY);
    // Fast at first, slowing towards the top.
    const int y = static_cast<int>(
        gui::GetResult3BezierInterpolation(t, 1.0f, start, gui::GetValueByPercentOfStart(start, end, 80),
                                           gui::GetValueByPercentOfStart(start, end, 90), end));
    const auto alpha = static_cast<unsigned char>(
        static_cast<int>(gui::GetResult3BezierInterpolation(t, 1.0f, 255.0f, 229.5f, 204.0f, 0.0f)));
    // The motion lasts one second, so t needs no division. A label 40 wide has a final width of 60
    // and is 50 wide at t 0.5, which puts its left edge 10 pixels further left.
    const int width = static_cast<int>(static_cast<float>(m_iWidth) + static_cast<float>(m_iFinalWidth - m_iWidth) * t);
    const int height =
        static_cast<int>(static_cast<float>(m_iHeight) + static_cast<float>(m_iFinalHeight - m_iHeight) * t);
    // It grows to the left from a fixed right edge.
    m_surLabel.SetPosition(m_iLabelX + m_iWidth - width, y);
    m_surLabel.SetSize(width, height);
    m_surLabel.SetAlpha(alpha);
    m_Number.SetPosition(m_iNumberX, y);
    SetNumberAlpha(alpha);
    m_Number.Update(fElapsed);
    return true;
}

void CExpEffect::Render()
{
    // Hides the effect during the wait and after its end.
    if (m_fTimer <= 0.0f)
        return;
    m_surLabel.Render();
    m_Number.Render();
}
