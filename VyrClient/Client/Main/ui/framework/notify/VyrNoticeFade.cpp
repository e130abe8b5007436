/*
 * Steps a notice's text through fade in, show and fade out, and places the notice on the screen.
 * State and elapsed time belong to the caller: nothing here adds to elapsed, so the caller must
 * advance it between steps. Each change of state resets it to zero, dropping any time past the
 * limit. Placement starts from a height rate and can then shift the notice clear of open windows.
 */
#include "VyrClient/Client/Main/ui/framework/notify/VyrNoticeFade.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CScreenRoom.h"
#include "VyrClient/Client/Main/ui/framework/CVYRUIConfig.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "gui/core/CComponent.h"
#include "gui/core/GuiUtility.h"

namespace vyrnoticefade_detail {
constexpr float kFadeSeconds = 1.0f;
constexpr float kShowSeconds = 4.0f;
} // namespace vyrnoticefade_detail

bool Vyr_NoticeFadeStep(EVyrNoticeState& state, float& elapsed, unsigned char& alpha)
{
    using namespace vyrnoticefade_detail;
    switch (state) {
    case NOTICE_STATE_FADE_IN:
        if (elapsed < kFadeSeconds) {
            alpha = static_cast<unsigned char>(gui::GetResultLineInterpolation(elapsed, kFadeSeconds, 0.0f, 255.0f));
            return false;
        }
        alpha = 255;
        elapsed = 0.0f;
        state = NOTICE_STATE_SHOW;
        return false;
    // Alpha is left unwritten for a step that begins in this state, even the one that moves on to
    // the fade-out.
    case NOTICE_STATE_SHOW:
        if (elapsed >= kShowSeconds) {
            elapsed = 0.0f;
            state = NOTICE_STATE_FADE_OUT;
        }
        return false;
    case NOTICE_STATE_FADE_OUT:
        if (elapsed < kFadeSeconds) {
            alpha = static_cast<unsigned char>(gui::GetResultLineInterpolation(elapsed, kFadeSeconds, 255.0f, 0.0f));
            return false;
        }
        alpha = 0;
        elapsed = 0.0f;
        state = NOTICE_STATE_NONE;
        return true;
    default: return false;
    }
}

bool Vyr_NoticeFadeText(EVyrNoticeState& state, float& elapsed, gui::CComponent* text)
{
    unsigned char alpha = 0;
    const EVyrNoticeState before = state;
    const bool ended = Vyr_NoticeFadeStep(state, elapsed, alpha);
    // The state from before the step decides: after a step begun in SHOW the local alpha is still
    // 0 and would blank the text. In the NONE state that same 0 is applied, which hides it.
    if (before != NOTICE_STATE_SHOW && text)
        text->SetAlpha(alpha, 1);
    return ended;
}

float Vyr_NoticeRate(float SUIConfigNotify::*rate)
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    CVYRUIConfig* config = g ? g->GetUIConfig() : nullptr;
    return config ? config->GetNotify()->*rate : SUIConfigNotify{}.*rate;
}

void Vyr_PlaceNotice(CQelPLGui& notice, int screenWidth, int screenHeight, float rate)
{
    notice.SetPosition((screenWidth - notice.GetWidth()) / 2,
                       static_cast<int>(static_cast<float>(screenHeight) * rate));
}

void Vyr_PlaceNoticeClear(CQelPLGui& notice, float rate, int rank)
{
    const int width = Vyr_ClientWidth(), height = Vyr_ClientHeight();
    // Back to the home place first, so that the shift is measured from there and shifts from
    // earlier calls don't add up.
    Vyr_PlaceNotice(notice, width, height, rate);
    gui::CComponent* root = notice.GetRoot();
    if (!root || !root->IsVisible())
        return;
    std::vector<CRectangle> own;
    const std::vector<CRectangle> taken = CScreenRoom::Taken(root, rank, true, &own);
    if (own.empty())
        return;
    const CRectangle at = notice.GetPosition();
    CPos shift;
    // Just the vertical part of the shift is used; the notice stays centred.
    if (CScreenRoom::Clear(CScreenRoom::Union(own), taken, CRectangle(0, 0, width, height), true, shift))
        notice.SetPosition(at.left, at.top + shift.y);
    else
        notice.SetPosition(at.left, height);
}
