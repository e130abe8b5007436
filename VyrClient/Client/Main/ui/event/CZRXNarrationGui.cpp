/*
 * Plays narration pages in the shared cinematic window as a small state machine: bars and picture
 * fade in, the text fades in and holds, everything fades out, then idle. Pages arrive as messages
 * in HandleEvents and pass to SetUIData, which picks the state and fills the window. From then on
 * the window drives StateUpdate through the callback that SetState installs. The fades are
 * measured on the window's own m_fFadeClock, so each has to start with that clock at zero.
 */
#include "VyrClient/Client/Main/ui/event/CZRXNarrationGui.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicObject.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "core/QelCallback.h"
#include "core/RwsMsg.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/richtext/CHtmlBox.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"

#include <string>

namespace czrxnarration_detail {

constexpr unsigned int kNarrationPriority = 0x8000;
// Type 0 opens the window, 2 lets a mouse press end the narration, 3 goes straight to the
// fade-out. Another value, such as 1, just brings the next text.
constexpr int kTypeStart = 0, kTypePressEnds = 2, kTypeEnd = 3;
// Marks the reset that HandleEvents raises for an opening page, so the same handler can tell it
// from a foreign one and does not close the page it is opening.
constexpr std::uint32_t kResetOwn = 2;
constexpr float kTextFade = 0.2f, kDirection = 1.0f;

void Show(gui::CComponent* c, bool show)
{
    if (c)
        c->Show(show);
}

void Alpha(gui::CComponent* c, unsigned char alpha)
{
    if (c)
        c->SetAlpha(alpha, 1);
}

// Turns elapsed time into opacity: 0.05 of 0.2 gives 63.75, cut to 63. Times at or past the end
// give 255, which keeps the cast within a byte.
unsigned char Ramp(float t, float over)
{
    return static_cast<unsigned char>(t >= over ? 255.0f : 255.0f * t / over);
}

} // namespace czrxnarration_detail

CZRXNarrationGui* CZRXNarrationGui::m_pInstance = nullptr;

CZRXNarrationGui::~CZRXNarrationGui()
{
    Unlink();
}

void CZRXNarrationGui::CreateInstance()
{
    if (m_pInstance)
        return;
    m_pInstance = new CZRXNarrationGui();
    m_pInstance->Create();
}

void CZRXNarrationGui::DeleteInstance()
{
    if (!m_pInstance)
        return;
    m_pInstance->Unlink();
    delete m_pInstance;
    m_pInstance = nullptr;
}

// Runs twice on deletion, from DeleteInstance and again from the destructor, so each step has to
// be harmless when repeated; m_bLinked stops a second unlinking.
void CZRXNarrationGui::Unlink()
{
    m_slotMouseDown = gui::CSlot();
    // The cinematic window may outlive us: it must not call back into a deleted driver.
    if (m_pCinematic && m_pCinematic == CQelPLCinematicObject::GetInstance() && m_eState != STATE_IDLE) {
        delete m_pCinematic->m_pUpdateCallback;
        m_pCinematic->m_pUpdateCallback = nullptr;
    }
    if (!m_bLinked)
        return;
    UnLinkMsg(g_EventZRXNarration);
    UnLinkMsg(g_EventESCinNarrationMode);
    UnLinkMsg(g_EventResetCinematic);
    m_bLinked = false;
}

bool CZRXNarrationGui::Create()
{
    using namespace czrxnarration_detail;
    // Fetched once and kept. Without a cinematic window the messages are still linked and the
    // result is still true, which is why later uses test the pointer.
    m_pCinematic = CQelPLCinematicObject::GetInstance();
    if (m_pCinematic) {
        if (gui::CComponent* main = m_pCinematic->GetRoot())
            m_slotMouseDown = main->SigMouseDown().Connect(this, &CZRXNarrationGui::OnMouseDown);
        m_pCinematic->SetBalloonType(0);
    }
    LinkMsg(g_EventZRXNarration, nullptr, kNarrationPriority);
    LinkMsg(g_EventESCinNarrationMode, nullptr, kNarrationPriority);
    LinkMsg(g_EventResetCinematic, nullptr, kNarrationPriority);
    m_bLinked = true;
    return true;
}

// Writes m_eState directly, because SetState calls here for STATE_DIRECTION_OUT before it has
// stored the new state; going back through SetState would recurse without end.
void CZRXNarrationGui::JumpToEnd()
{
    if (m_pCinematic) {
        m_pCinematic->CinematicFadeIn(0, 1);
        m_pCinematic->CinematicBackFadeIn(1, 0.0f);
        czrxnarration_detail::Alpha(m_pCinematic->GetRoot(), 255);
        m_pCinematic->SetImageAlpha(255);
        // A clock left at 1.0 or more would make EndStateDirection finish on its first update,
        // with no visible fade.
        m_pCinematic->m_fFadeClock = 0.0f;
    }
    m_eState = STATE_DIRECTION_OUT;
}

void CZRXNarrationGui::StartTextFadeIn()
{
    if (m_pCinematic) {
        czrxnarration_detail::Show(m_pCinematic->m_pStaticText, true);
        czrxnarration_detail::Alpha(m_pCinematic->m_pStaticText, 0);
        m_pCinematic->m_fFadeClock = 0.0f;
    }
    m_eState = STATE_TEXT_FADE_IN;
}

// Does the entry work of the new state, then stores it. Asking for the current state does nothing,
// so a repeated opening page leaves a running fade-in alone.
void CZRXNarrationGui::SetState(STATE state)
{
    using namespace czrxnarration_detail;
    if (state == m_eState)
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    CQelPLCinematicObject* c = m_pCinematic;
    switch (state) {
    case STATE_IDLE:
        // Idle takes back what STATE_DIRECTION_IN set up: narration mode, window, update function,
        // world concept and callback.
        if (dialogs)
            dialogs->OffMode();
        if (c)
            c->SwitchDialog(false);
        if (dialogs) {
            dialogs->OpenGMDialog();
            dialogs->OpenDefaultDialog();
        }
        if (c)
            CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(c);
        if (concepts)
            concepts->RemoveWorldPlayConcept(WORLD_PLAY_DIRECT);
        if (c) {
            delete c->m_pUpdateCallback;
            c->m_pUpdateCallback = nullptr;
        }
        break;
    case STATE_DIRECTION_IN:
        // With narration mode already on, the window is not switched again and the world concept
        // is not added a second time.
        if (dialogs && dialogs->GetMode() != CDialogManager::DIALOGMODE_NARRATION) {
            dialogs->OnMode(CDialogManager::DIALOGMODE_NARRATION);
            if (concepts)
                concepts->AddWorldPlayConcept(WORLD_PLAY_DIRECT);
            if (c)
                c->SwitchDialog(true);
        }
        if (c) {
            c->InitShowSetting();
            c->ShowImage(0);
            Show(c->m_pStaticText, false);
            Show(c->m_pHtmlText, false);
            c->CinematicFadeOut(0, 1);
            c->CinematicBackFadeOut(1, 0.0f);
            Alpha(c->GetRoot(), 0);
            c->SetImageAlpha(0);
            c->m_fFadeClock = 0.0f;
            c->SetFocusOnNPCBar(1);
            CQelPLGuiManager::GetInstance()->AddUpdateFunc(c);
            // An earlier callback is freed before its pointer is overwritten, or it would leak.
            delete c->m_pUpdateCallback;
            c->m_pUpdateCallback = new CQelCallbackWidget1<CZRXNarrationGui>(this, &CZRXNarrationGui::StateUpdate);
        }
        break;
    case STATE_TEXT_FADE_IN:
        if (c) {
            Show(c->m_pStaticText, true);
            Alpha(c->m_pStaticText, 0);
            c->m_fFadeClock = 0.0f;
        }
        break;
    case STATE_DIRECTION_OUT: JumpToEnd(); break;
    case STATE_TEXT_SHOWN: break;
    }
    m_eState = state;
}

// The argument is unused, since m_fFadeClock gives the time. Idle and fully shown text need no
// work here.
int CZRXNarrationGui::StateUpdate(unsigned int)
{
    using namespace czrxnarration_detail;
    if (!m_pCinematic)
        return 1;
    switch (m_eState) {
    case STATE_DIRECTION_IN: BeginStateDirection(); break;
    case STATE_TEXT_FADE_IN: {
        const float t = m_pCinematic->m_fFadeClock;
        if (t < kTextFade) {
            Alpha(m_pCinematic->m_pStaticText, Ramp(t, kTextFade));
        } else {
            Alpha(m_pCinematic->m_pStaticText, 255);
            m_eState = STATE_TEXT_SHOWN;
        }
        break;
    }
    case STATE_DIRECTION_OUT: EndStateDirection(); break;
    default: break;
    }
    return 1;
}

// Needs a non-null m_pCinematic, which StateUpdate has checked. The values past 1.0 are set
// outright, so the fade ends at exactly 255 however far the last update overshot.
void CZRXNarrationGui::BeginStateDirection()
{
    using namespace czrxnarration_detail;
    CQelPLCinematicObject& c = *m_pCinematic;
    const float t = c.m_fFadeClock;
    if (t < kDirection) {
        c.CinematicFadeIn(1, 0);
        c.CinematicBackFadeIn(0, t);
        const unsigned char a = Ramp(t, kDirection);
        Alpha(c.m_pImageFrame, a);
        c.SetImageAlpha(a);
        return;
    }
    c.CinematicFadeIn(1, 1);
    c.CinematicBackFadeIn(1, 0.0f);
    Alpha(c.m_pImageFrame, 255);
    c.SetImageAlpha(255);
    if (m_eState != STATE_TEXT_FADE_IN)
        StartTextFadeIn();
}

void CZRXNarrationGui::EndStateDirection()
{
    using namespace czrxnarration_detail;
    CQelPLCinematicObject& c = *m_pCinematic;
    const float t = c.m_fFadeClock;
    if (t < kDirection) {
        c.CinematicFadeOut(1, 0);
        c.CinematicBackFadeOut(0, t);
        // At 0.25 this is 255 - 63.75 = 191.25, cut to 191.
        const auto a = static_cast<unsigned char>(255.0f - 255.0f * t / kDirection);
        Alpha(c.m_pImageFrame, a);
        c.SetImageAlpha(a);
        return;
    }
    c.CinematicFadeOut(1, 1);
    c.CinematicBackFadeOut(1, 0.0f);
    Alpha(c.m_pImageFrame, 0);
    c.SetImageAlpha(0);
    // Idle comes first, so whoever hears of the end finds narration mode already off and can open
    // a dialog.
    SetState(STATE_IDLE);
    CQelSLEventGenerator::ZRXNarrationEnd();
}

void CZRXNarrationGui::SetUIData(const char* image, const wchar_t* text, int type)
{
    using namespace czrxnarration_detail;
    m_nUIType = type;
    if (type == kTypeEnd) {
        if (m_eState != STATE_DIRECTION_OUT)
            JumpToEnd();
        return;
    }
    // The state is set before the content: entering STATE_DIRECTION_IN hides the picture, so a
    // picture shown earlier would vanish again.
    if (type == kTypeStart)
        SetState(STATE_DIRECTION_IN);
    else if (m_eState != STATE_TEXT_FADE_IN)
        StartTextFadeIn();
    if (!m_pCinematic)
        return;
    CQelPLCinematicObject& c = *m_pCinematic;
    if (image && *image) {
        c.SetImageTexture(image);
        c.ShowImage(1);
        c.SetName(DisplayText("DST_LUMAQA").c_str());
    } else {
        c.ShowImage(0);
    }
    // A null text hides the balloon; an empty string still shows it, with nothing in it.
    if (text) {
        Show(c.m_pBalloon, true);
        c.SetStaticText(text);
    } else {
        Show(c.m_pBalloon, false);
    }
}

// A press at 0.05 moves the clock to 0.2, so the next update shows the text in full. A further
// press ends the narration if the page is of type 2 and otherwise does nothing.
void CZRXNarrationGui::OnMouseDown(const CKey&)
{
    using namespace czrxnarration_detail;
    if ((m_eState != STATE_TEXT_FADE_IN && m_eState != STATE_TEXT_SHOWN) || !m_pCinematic)
        return;
    if (m_pCinematic->m_fFadeClock < kTextFade)
        m_pCinematic->m_fFadeClock = kTextFade;
    else if (m_nUIType == kTypePressEnds)
        JumpToEnd();
}

void CZRXNarrationGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace czrxnarration_detail;
    // Handled ahead of the data check because it reads no data.
    if (msg.Id == g_EventESCinNarrationMode) {
        if (m_eState == STATE_TEXT_FADE_IN)
            JumpToEnd();
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventZRXNarration) {
        const auto* page = static_cast<const SQelEventZRXNarration*>(msg.pData);
        if (page->iType == kTypeStart)
            CQelPLEventGenerator::ResetCinematic(kResetOwn);
        SetUIData(page->pImage, page->pText, page->iType);
    } else if (msg.Id == g_EventResetCinematic) {
        const auto* reset = static_cast<const SQelPLEventResetCinematic*>(msg.pData);
        // A foreign reset closes at once, without the fade-out, but still reports the end for
        // those waiting on it.
        if (reset->uiValue != kResetOwn && m_eState != STATE_IDLE) {
            SetState(STATE_IDLE);
            CQelSLEventGenerator::ZRXNarrationEnd();
        }
    }
}
