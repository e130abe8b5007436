// The dialog stays open, on the update list and with this driver's callback,
// while the letterbox, the balloon or a clip is up; whatever brings the last
// of them to rest closes it.
#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicGui.h"

#include <cstring>

#include <SDL3/SDL_log.h>

#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicObject.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLLuaLinkedFlash.h"
#include "gui/core/CComponent.h"
#include "gui/core/GuiUtility.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"

namespace cqelplcinematicgui_detail {

// Linked in this order when created, unlinked in it when destroyed.
RWS::CEventId* const kMessages[] = {&g_EventCinematicViewShow, &g_EventCinematicBalloon, &g_EventCinematicFlash,
                                    &g_EventResetCinematic,    &g_EventCinematicBreak,   &g_EventDirectPlayCancel};

// Length of the letterbox and picture fades. The dialog object has its own constant for its
// interpolation, and the two must agree, or a fade would end early or jump.
constexpr float kFadeSeconds = 1.0f;
constexpr float kTextFadeSeconds = 0.2f;

unsigned char Alpha(float t, float total, float from, float to)
{
    // The cast drops the fraction; both ends must lie within 0 to 255.
    return static_cast<unsigned char>(gui::GetResultLineInterpolation(t, total, from, to));
}

} // namespace cqelplcinematicgui_detail

CQelPLCinematicGui::CQelPLCinematicGui() = default;

CQelPLCinematicGui::~CQelPLCinematicGui() = default;

int CQelPLCinematicGui::Create()
{
    // The dialog object is borrowed, not owned, and is looked up once, so it must have been
    // created before this driver. Without it the messages are still linked, but no letterbox,
    // balloon or clip can start.
    m_pCinematicObject = CQelPLCinematicObject::GetInstance();
    if (m_pCinematicObject && m_pCinematicObject->GetRoot())
        m_slotMouseDown =
            m_pCinematicObject->GetRoot()->SigMouseDown().Connect(this, &CQelPLCinematicGui::OnMouseDownSlot);
    for (RWS::CEventId* id : cqelplcinematicgui_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

void CQelPLCinematicGui::Destroy()
{
    // The tap connection is dropped even when no messages are linked; the flag makes a second call
    // stop before unlinking again.
    m_slotMouseDown = gui::CSlot();
    if (!m_bLinked)
        return;
    for (RWS::CEventId* id : cqelplcinematicgui_detail::kMessages)
        UnLinkMsg(*id);
    m_bLinked = false;
}

void CQelPLCinematicGui::HandleEvents(RWS::CMsg& msg)
{
    // Handled ahead of the null test below, because a serial of 0 would look like missing data.
    if (msg.Id == g_EventDirectPlayCancel) {
        // The serial rides in the data slot itself.
        SkipCinematics(static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(msg.pData)));
        return;
    }
    // A break needs no data either, so it too must come before the null test.
    if (msg.Id == g_EventCinematicBreak) {
        CloseCinematic();
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventCinematicViewShow) {
        CQelPLEventGenerator::ResetCinematic(0);
        SetCinematicViewShow(static_cast<const SQelEventCinematicViewShow*>(msg.pData)->bShow);
    } else if (msg.Id == g_EventCinematicBalloon) {
        SetCinematicBalloon(msg.pData);
    } else if (msg.Id == g_EventCinematicFlash) {
        SetCinematicFlash(msg.pData);
    } else if (msg.Id == g_EventResetCinematic) {
        // The data is a flag: a reset carrying 0 leaves the running scene alone, any other value
        // closes it.
        if (*static_cast<const std::uint32_t*>(msg.pData) != 0)
            CloseCinematic();
    }
}

int CQelPLCinematicGui::StateUpdate(unsigned int uiElapsedMs)
{
    // Called by the dialog object's Update, which has already advanced the letterbox clock. The
    // balloon's clock is advanced here from whole milliseconds: a frame of 16.7 ms arrives as 16
    // and adds 0.016 s.
    CinematicDirection();
    BalloonDirection(static_cast<float>(uiElapsedMs) * 0.001f);
    return 1;
}

void CQelPLCinematicGui::SetCinematicViewShow(int bShow)
{
    if (bShow)
        SetCinematicState(CINEMATIC_OPENING);
    else if (m_eCinematicState != CINEMATIC_NONE)
        SetCinematicState(CINEMATIC_CLOSING);
}

int CQelPLCinematicGui::IsStateNone(unsigned int uiFlags)
{
    // Each bit asks about one part, and one busy part is enough for 0. So 7 asks whether the whole
    // dialog is idle, while 6 leaves out the letterbox and 5 the balloon.
    if ((uiFlags & 1) && m_eCinematicState != CINEMATIC_NONE)
        return 0;
    if ((uiFlags & 2) && m_eBalloonState != BALLOON_NONE)
        return 0;
    if ((uiFlags & 4) && m_pCinematicObject && m_pCinematicObject->IsFlashObjectUpdated())
        return 0;
    return 1;
}

void CQelPLCinematicGui::OpenObject(bool bInitShow)
{
    CQelPLCinematicObject* o = m_pCinematicObject;
    if (!o)
        return;
    // With bInitShow the standard parts are made visible. A caller that has already chosen what to
    // show passes false, or its choice would be undone.
    o->SwitchDialog(true);
    if (bInitShow)
        o->InitShowSetting();
    // The dialog object owns the callback, so the previous one is deleted before it is replaced.
    // From here on its Update drives StateUpdate.
    delete o->m_pUpdateCallback;
    o->m_pUpdateCallback = new CQelCallbackWidget1<CQelPLCinematicGui>(this, &CQelPLCinematicGui::StateUpdate);
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(o);
}

void CQelPLCinematicGui::CloseObject()
{
    CQelPLCinematicObject* o = m_pCinematicObject;
    if (!o)
        return;
    // The reverse of OpenObject: hidden, without a callback and off the update list, so no fade
    // advances any more.
    o->SwitchDialog(false);
    delete o->m_pUpdateCallback;
    o->m_pUpdateCallback = nullptr;
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(o);
}

void CQelPLCinematicGui::SetCinematicState(CINEMATICSTATE eState)
{
    CQelPLCinematicObject* o = m_pCinematicObject;
    switch (eState) {
    case CINEMATIC_NONE:
        // Asks only about the balloon and the clips, since the letterbox's own state isn't NONE
        // yet. If either is still up the dialog stays open, and that part closes it later.
        if (IsStateNone(6))
            CloseObject();
        m_eCinematicState = CINEMATIC_NONE;
        break;
    case CINEMATIC_OPENING:
        if (!o)
            return;
        // Only an idle dialog is opened and cleared. If a balloon or clip is already up, its parts
        // must stay as they are and just the bars are prepared.
        if (IsStateNone(7)) {
            OpenObject();
            o->m_pImageFrame->Show(false);
            o->m_pStaticText->Show(false);
            o->m_pHtmlText->Show(false);
            o->ShowImage(0);
            o->CinematicBackFadeOut(1, 0.0f);
        }
        // Puts the bars at their hidden positions with alpha 0 and restarts the clock, so the
        // slide begins from outside the screen.
        o->CinematicFadeOut(1, 1);
        o->m_fFadeClock = 0.0f;
        m_eCinematicState = CINEMATIC_OPENING;
        break;
    case CINEMATIC_CLOSING:
        // The fade out starts from fully shown bars, even when the opening had not finished.
        if (o)
            o->m_fFadeClock = 0.0f;
        m_eCinematicState = CINEMATIC_CLOSING;
        break;
    default: m_eCinematicState = eState; break;
    }
}

void CQelPLCinematicGui::CinematicDirection()
{
    CQelPLCinematicObject* o = m_pCinematicObject;
    if (!o)
        return;
    // Taken once for both branches: the frame that reaches one second first sets the exact end
    // position and only then changes the state.
    const bool done = o->m_fFadeClock >= cqelplcinematicgui_detail::kFadeSeconds;
    if (m_eCinematicState == CINEMATIC_OPENING) {
        o->CinematicFadeIn(1, done ? 1 : 0);
        if (done)
            SetCinematicState(CINEMATIC_OPEN);
    } else if (m_eCinematicState == CINEMATIC_CLOSING) {
        o->CinematicFadeOut(1, done ? 1 : 0);
        if (done)
            SetCinematicState(CINEMATIC_NONE);
    }
}

void CQelPLCinematicGui::SetBalloonState(BALLOONSTATE eState)
{
    CQelPLCinematicObject* o = m_pCinematicObject;
    switch (eState) {
    case BALLOON_NONE:
        // The mirror of the letterbox case: 5 asks about the letterbox and the clips, as the
        // balloon's own state is still set.
        if (IsStateNone(5))
            CloseObject();
        m_eBalloonState = BALLOON_NONE;
        break;
    case BALLOON_APPEARING:
        if (!o)
            return;
        // OpenObject makes the bars visible, so they are moved out at once: a balloon alone has no
        // letterbox. When a letterbox is up this is skipped and its bars stay.
        if (IsStateNone(7)) {
            OpenObject();
            o->CinematicFadeOut(1, 1);
        }
        o->CinematicBackFadeOut(1, 0.0f);
        // The frame is shown but fully transparent, and the texts are hidden until the picture has
        // faded in.
        o->m_pImageFrame->Show(true);
        o->m_pImageFrame->SetAlpha(0, 1);
        o->SetImageAlpha(0);
        o->ShowImage(0);
        o->m_pStaticText->Show(false);
        o->m_pHtmlText->Show(false);
        o->SetFocusOnNPCBar(1);
        m_fBalloonClock = 0.0f;
        m_eBalloonState = BALLOON_APPEARING;
        break;
    case BALLOON_DISAPPEARING:
        m_fBalloonClock = 0.0f;
        m_eBalloonState = BALLOON_DISAPPEARING;
        break;
    case BALLOON_TEXT_APPEARING:
        if (o) {
            // The text becomes visible at alpha 0 and BalloonDirection raises it; the picture
            // keeps its alpha.
            o->m_pHtmlText->Show(true);
            o->m_pHtmlText->SetAlpha(0, 1);
        }
        m_eBalloonState = BALLOON_TEXT_APPEARING;
        m_fBalloonClock = 0.0f;
        break;
    case BALLOON_SHOWN:
        // The balloon, its picture and its text all at full: what a player reads from here on.
        if (m_eBalloonState != BALLOON_SHOWN)
            SDL_Log("VYR dialogs: scene balloon shown");
        m_eBalloonState = BALLOON_SHOWN;
        break;
    default: m_eBalloonState = eState; break;
    }
}

void CQelPLCinematicGui::BalloonDirection(float fElapsed)
{
    using cqelplcinematicgui_detail::Alpha;
    using cqelplcinematicgui_detail::kFadeSeconds;
    using cqelplcinematicgui_detail::kTextFadeSeconds;
    CQelPLCinematicObject* o = m_pCinematicObject;
    // Grows in every state, but the three fading states start it from 0. An appearing balloon
    // takes one second for frame, picture and backdrop, then 0.2 seconds for its text, before it
    // counts as shown.
    m_fBalloonClock += fElapsed;
    const float t = m_fBalloonClock;
    if (!o)
        return;
    switch (m_eBalloonState) {
    case BALLOON_TEXT_APPEARING:
        if (t < kTextFadeSeconds) {
            o->m_pHtmlText->SetAlpha(Alpha(t, kTextFadeSeconds, 0.0f, 255.0f), 1);
        } else {
            o->m_pHtmlText->SetAlpha(255, 1);
            SetBalloonState(BALLOON_SHOWN);
        }
        break;
    case BALLOON_APPEARING:
        if (t < kFadeSeconds) {
            const unsigned char a = Alpha(t, kFadeSeconds, 0.0f, 255.0f);
            o->m_pImageFrame->SetAlpha(a, 1);
            o->SetImageAlpha(a);
            o->CinematicBackFadeIn(0, t);
        } else {
            // The end values are set outright, because the last frame rarely falls exactly on one
            // second.
            o->m_pImageFrame->SetAlpha(255, 1);
            o->SetImageAlpha(255);
            o->CinematicBackFadeIn(1, 0.0f);
            SetBalloonState(BALLOON_TEXT_APPEARING);
        }
        break;
    case BALLOON_DISAPPEARING:
        if (t < kFadeSeconds) {
            const unsigned char a = Alpha(t, kFadeSeconds, 255.0f, 0.0f);
            o->m_pImageFrame->SetAlpha(a, 1);
            o->SetImageAlpha(a);
            o->CinematicBackFadeOut(0, t);
        } else {
            o->m_pImageFrame->SetAlpha(0, 1);
            o->SetImageAlpha(0);
            o->CinematicBackFadeOut(1, 0.0f);
            // Changes the state only after everything is transparent, as this step may close the
            // dialog.
            SetBalloonState(BALLOON_NONE);
        }
        break;
    default: break;
    }
}

void CQelPLCinematicGui::SetCinematicBalloon(void* pData)
{
    const auto* p = static_cast<const SQelEventCinematicBalloon*>(pData);
    CQelPLCinematicObject* o = m_pCinematicObject;
    if (!p || !o)
        return;
    if (p->bShow) {
        // A balloon that is already up only fades its new text in. One that is still appearing, or
        // is disappearing, starts over from transparent.
        const bool up = m_eBalloonState == BALLOON_TEXT_APPEARING || m_eBalloonState == BALLOON_SHOWN;
        SetBalloonState(up ? BALLOON_TEXT_APPEARING : BALLOON_APPEARING);
        // After the state change, because entering BALLOON_APPEARING turns the picture off.
        o->ShowImage(1);
        o->SetImageTexture("3511101_1.png");
        o->SetName(L"Dummy");
        static constexpr wchar_t kText[] = L"In order to display all information, you must inherit the class";
        o->SetHtmlText(kText, static_cast<int>(std::size(kText) - 1));
    } else if (m_eBalloonState != BALLOON_NONE && m_eBalloonState != BALLOON_DISAPPEARING) {
        SetBalloonState(BALLOON_DISAPPEARING);
    }
}

void CQelPLCinematicGui::SetCinematicFlash(void* pData)
{
    const auto* p = static_cast<const SQelEventCinematicFlash*>(pData);
    CQelPLCinematicObject* o = m_pCinematicObject;
    if (!p || !o)
        return;
    // A hide request removes no clip. It closes the dialog only when letterbox, balloon and clips
    // are all at rest.
    if (!p->bShow) {
        if (IsStateNone(7))
            CloseObject();
        return;
    }
    CRectangle rect(0, 0, o->GetWidth(), o->GetHeight());
    auto* clip = new CQelPLLuaLinkedFlash(rect, p->pFileName, o->m_pImageFrame, p->sEcho, p->iValue, p->fValue,
                                          p->fValue2, p->fValue3, p->uiValue);
    // The parts are hidden before the dialog opens, and OpenObject(false) keeps them so; a clip
    // alone shows neither bars nor balloon.
    if (IsStateNone(7)) {
        o->CinematicFadeOut(1, 1);
        o->InitShowSetting();
        o->m_pImageFrame->Show(false);
        o->m_pStaticText->Show(false);
        o->m_pHtmlText->Show(false);
        o->ShowImage(0);
        OpenObject(false);
    }
    // The clip is added after the idle test, which would otherwise count it and leave the dialog
    // closed. The dialog object owns it from here.
    o->AddFlashObject(clip);
}

void CQelPLCinematicGui::CloseCinematic()
{
    // Clips go first: the two state changes below ask whether any is left before they close the
    // dialog. With letterbox and balloon both up, the first change leaves the dialog open and the
    // second closes it.
    if (m_pCinematicObject && m_pCinematicObject->IsFlashObjectUpdated())
        m_pCinematicObject->DeleteAllFlashObject();
    if (m_eCinematicState != CINEMATIC_NONE)
        SetCinematicState(CINEMATIC_NONE);
    if (m_eBalloonState != BALLOON_NONE)
        SetBalloonState(BALLOON_NONE);
}

void CQelPLCinematicGui::OnMouseDown(const CKey&)
{
    // A tap completes the text's fade at once.
    if (m_eBalloonState == BALLOON_TEXT_APPEARING && m_fBalloonClock < cqelplcinematicgui_detail::kTextFadeSeconds)
        m_fBalloonClock = cqelplcinematicgui_detail::kTextFadeSeconds;
}
