// The fade runs on the dialog's update while it is shown; a fade of no length
// lands on its end colour at once instead of dividing by zero.
#include "VyrClient/Client/Main/ui/framework/CQelPLSceneChangerGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/widgets/CDialog.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "presentation/core/QelPLEvent.h"

CQelPLSceneChangerGui::CQelPLSceneChangerGui(const char* name) : CQelPLGui(name) {}

CQelPLSceneChangerGui::~CQelPLSceneChangerGui() = default;

int CQelPLSceneChangerGui::Create()
{
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    // The dialog has no size of its own: it serves for its paint signal and its shown state, while
    // the rectangles drawn are taken from the screen at paint time. It starts hidden, so Update
    // does nothing until a fade-out shows it.
    m_pRoot = new gui::CDialog(CRectangle(0, 0, 0, 0), bridge->GetGuiManager(), bridge->GetSurfaceManager(), false);
    Show(false);
    SetColour(0, 0, 0, 0);
    bridge->AddUpdateFunc(this);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CQelPLSceneChangerGui::OnPaint);
    LinkMsg(g_EventCinematicFadeIn, nullptr, 0x8000);
    LinkMsg(g_EventCinematicFadeOut, nullptr, 0x8000);
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

void CQelPLSceneChangerGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventCinematicFadeIn);
        UnLinkMsg(g_EventCinematicFadeOut);
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
    // The paint connection is dropped while the dialog that owns the signal still exists.
    m_slotPaint = gui::CSlot();
    delete m_pRoot;
    m_pRoot = nullptr;
}

void CQelPLSceneChangerGui::SetAlpha(unsigned char alpha)
{
    m_Surface.m_DrawShot.uAlpha = alpha;
}

void CQelPLSceneChangerGui::SetColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    m_Surface.m_DrawShot.uRed = r;
    m_Surface.m_DrawShot.uGreen = g;
    m_Surface.m_DrawShot.uBlue = b;
    SetAlpha(a);
}

// Departure [fade-shorter-than-tick]: a fade of no length is at its end at once, not divided by zero.
float CQelPLSceneChangerGui::Progress() const
{
    // Update caps the elapsed time at the duration, so a running fade gives 0 to 1: 0.5 of 2
    // seconds is 0.25.
    return m_fDuration > 0.0f ? m_fElapsed / m_fDuration : 1.0f;
}

void CQelPLSceneChangerGui::EndFadeIn()
{
    Show(false);
    SetColour(0, 0, 0, 0);
    m_byEffect = EFFECT_NONE;
    m_iState = STATE_IDLE;
    m_fDuration = m_fElapsed = 0.0f;
    m_Start = m_End = SColour{};
}

// Only a fade-in ends itself. A finished fade-out stays at its cap with the dialog shown, setting
// its end colour again on each update, so the screen stays covered until a fade-in comes.
void CQelPLSceneChangerGui::Update(float fElapsed)
{
    if (!IsShow())
        return;
    m_fElapsed += fElapsed;
    if (m_fElapsed >= m_fDuration) {
        m_fElapsed = m_fDuration;
        if (m_iState == STATE_FADE_IN) {
            EndFadeIn();
            return;
        }
    }
    const float t = Progress();
    const auto step = [t](std::uint8_t from, std::uint8_t to) {
        // The bytes are widened to int before the subtraction, so a rising channel works too: from
        // 0 to 200 at 0.25 gives 0 - (-50) = 50, and from 255 to 0 at 0.5 gives 255 - 127 = 128.
        return static_cast<std::uint8_t>(from - static_cast<int>(t * static_cast<float>(from - to)));
    };
    SetColour(step(m_Start.r, m_End.r), step(m_Start.g, m_End.g), step(m_Start.b, m_End.b), step(m_Start.a, m_End.a));
}

void CQelPLSceneChangerGui::HandleEvents(RWS::CMsg& msg)
{
    // Resize has to be told apart first, because below this branch the payload is read as a
    // cinematic fade. The current effect is queued again at once with the new screen rectangle.
    if (msg.Id == g_EventResize.GetRegisteredMsgs()) {
        if (m_byEffect == EFFECT_SHUTDOWN_TV)
            OnPaintShutDownTV();
        else if (m_byEffect == EFFECT_FADE)
            QueueFullScreenQuad();
        return;
    }
    const auto* fade = static_cast<const SQelPLEventCinematicFade*>(msg.pData);
    if (!fade)
        return;
    m_fDuration = fade->fFadeTime;
    m_fElapsed = 0.0f;
    m_byEffect = fade->byType;
    if (msg.Id == g_EventCinematicFadeOut.GetRegisteredMsgs()) {
        // The closing bars begin opaque, since it is their height that grows; the plain fade
        // begins fully transparent and gains alpha.
        m_Start = SColour{0, 0, 0, static_cast<std::uint8_t>(fade->byType == EFFECT_SHUTDOWN_TV ? 255 : 0)};
        m_End = SColour{fade->byRed, fade->byGreen, fade->byBlue, fade->byAlpha};
        m_iState = STATE_FADE_OUT;
        Show(true);
    } else if (msg.Id == g_EventCinematicFadeIn.GetRegisteredMsgs()) {
        // Show is not called here: the fade-in runs on the dialog that a fade-out left shown. On a
        // hidden dialog Update returns before any time is counted.
        m_Start = SColour{fade->byRed, fade->byGreen, fade->byBlue, 255};
        m_End = SColour{0, 0, 0, fade->byAlpha};
        m_iState = STATE_FADE_IN;
    }
}

void CQelPLSceneChangerGui::QueueFullScreenQuad()
{
    gui::CGUIManager* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    if (!root)
        return;
    m_Surface.m_DrawShot.rtRect = root->GetScreenRect();
    gui::g_GuiRenderer.RenderQueue(&m_Surface.m_DrawShot, nullptr, true, 0.0f, nullptr);
}

void CQelPLSceneChangerGui::OnPaint()
{
    if (m_byEffect == EFFECT_SHUTDOWN_TV)
        OnPaintShutDownTV();
    else if (m_byEffect == EFFECT_FADE)
        QueueFullScreenQuad();
}

int CQelPLSceneChangerGui::ShutDownBarHeight() const
{
    gui::CGUIManager* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    if (!root || (m_iState != STATE_FADE_OUT && m_iState != STATE_FADE_IN))
        return 0;
    const CRectangle screen = root->GetScreenRect();
    // Half the screen and one pixel more, so that the bars meet at odd heights as well: at 767
    // each full bar is 384 pixels, together 768. A fade-out grows the bar from 0 to this height
    // and a fade-in shrinks it back.
    const float h = static_cast<float>(screen.GetHeight()) * 0.5f + 1.0f;
    const float t = Progress();
    return static_cast<int>(m_iState == STATE_FADE_OUT ? t * h : h - t * h);
}

void CQelPLSceneChangerGui::OnPaintShutDownTV()
{
    gui::CGUIManager* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    if (!root || (m_iState != STATE_FADE_OUT && m_iState != STATE_FADE_IN))
        return;
    const CRectangle screen = root->GetScreenRect();
    const int bar = ShutDownBarHeight();
    // Both bars copy the current draw plane, so they share the colour and alpha that Update last
    // set and differ only in their rectangles.
    PlaneSnapShot top = m_Surface.m_DrawShot;
    top.rtRect = CRectangle(screen.left, screen.top, screen.right, screen.top + bar);
    PlaneSnapShot bottom = m_Surface.m_DrawShot;
    bottom.rtRect = CRectangle(screen.left, screen.bottom - bar, screen.right, screen.bottom);
    gui::g_GuiRenderer.RenderQueue(&top, nullptr, true, 0.0f, nullptr);
    gui::g_GuiRenderer.RenderQueue(&bottom, nullptr, true, 0.0f, nullptr);
}
