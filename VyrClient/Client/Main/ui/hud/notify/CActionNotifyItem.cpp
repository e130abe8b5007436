/*
 * Runs one notice line through a one-second fade in, four seconds shown and a one-second fade out,
 * with a half-second slide that can overlap any of them. SetBox must come before Start, and the
 * owner calls Update each frame. The fade and the slide keep separate clocks.
 */
#include "VyrClient/Client/Main/ui/hud/notify/CActionNotifyItem.h"

#include "gui/widgets/CStaticBox.h"

namespace cactionnotifyitem_detail {
constexpr float kFade = 1.0f;
constexpr float kShow = 4.0f;
constexpr float kMove = 0.5f;
} // namespace cactionnotifyitem_detail

void CActionNotifyItem::Start(const wchar_t* pwcText, unsigned char byLine)
{
    m_pBox->SetText(pwcText);
    m_iState = STATE_FADE_IN;
    m_fFadeTime = 0.0f;
    m_pBox->Show(true);
    m_byLine = byLine;
    // Equal start and target keep the box still even if m_bMoving is left over from an earlier
    // slide.
    m_iStartY = m_iTargetY = byLine * kLineHeight;
    m_pBox->SetPosition(0, m_iTargetY);
}

void CActionNotifyItem::MoveUp()
{
    m_iTargetY = (m_byLine - 1) * kLineHeight;
    m_iStartY = m_bMoving ? m_pBox->GetPosition().top : m_byLine * kLineHeight;
    m_bMoving = 1;
    m_fMoveTime = 0.0f;
    --m_byLine;
}

bool CActionNotifyItem::Update(float fElapsed)
{
    using namespace cactionnotifyitem_detail;
    if (m_iState == STATE_NONE)
        return true;
    m_fFadeTime += fElapsed;
    if (m_iState == STATE_FADE_IN) {
        if (m_fFadeTime >= kFade) {
            m_pBox->SetAlpha(255, 1);
            m_iState = STATE_SHOW;
            m_fFadeTime = 0.0f;
        } else {
            // Half a second into the fade in gives 255 * 0.5 = 127.
            m_pBox->SetAlpha(static_cast<unsigned char>(255.0f * m_fFadeTime / kFade), 1);
        }
    } else if (m_iState == STATE_SHOW) {
        if (m_fFadeTime >= kShow) {
            m_iState = STATE_FADE_OUT;
            m_fFadeTime = 0.0f;
        }
    } else if (m_iState == STATE_FADE_OUT) {
        if (m_fFadeTime >= kFade) {
            m_pBox->SetAlpha(0, 1);
            m_pBox->Show(false);
            m_iState = STATE_NONE;
            m_fFadeTime = 0.0f;
            return false;
        }
        m_pBox->SetAlpha(static_cast<unsigned char>(255.0f * (1.0f - m_fFadeTime / kFade)), 1);
    }
    if (m_bMoving) {
        m_fMoveTime += fElapsed;
        if (m_fMoveTime >= kMove) {
            m_pBox->SetPosition(0, m_byLine * kLineHeight);
            m_bMoving = 0;
        } else {
            const float t = m_fMoveTime / kMove;
            m_pBox->SetPosition(0, m_iStartY + static_cast<int>(static_cast<float>(m_iTargetY - m_iStartY) * t));
        }
    }
    return true;
}
