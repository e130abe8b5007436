// The counter stops at 0; its owner decides what follows.
#include "VyrClient/Client/Main/ui/hud/CCounterGui.h"

#include <algorithm>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CFlash.h"

namespace ccountergui_detail {
// Shorthand for the surface manager that the loaders fetch their pictures from.
gui::CSurfaceManager* Surfaces()
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager();
}
} // namespace ccountergui_detail

CCounterGui::CCounterGui(const char* name) : CQelPLGui(name) {}

CCounterGui::~CCounterGui() = default;

// The root dialog has an empty rectangle and serves as an anchor point: the quadrant decides which
// way the pictures extend from it. The pictures must be loaded before SetQuadrant, because placing
// them reads their sizes. False means the display type was neither of the two known ones.
bool CCounterGui::Create(eCounterDisplayType display, float fSeconds, eCounterQuadrant quadrant)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    m_pRoot = new gui::CDialog(CRectangle(0, 0, 0, 0), guis->GetGuiManager(), guis->GetSurfaceManager(), false);
    RWS_ASSERT(display <= COUNTER_DISPLAY_2, "CCounterGui::Create, Invalid display type");
    m_eDisplay = display;
    if (display == COUNTER_DISPLAY_1)
        LoadSurface_1();
    else if (display == COUNTER_DISPLAY_2)
        LoadSurface_2();
    else {
        RWS::cdbg() << "Wrong counter display type\n";
        return false;
    }
    SetQuadrant(quadrant);
    m_fSeconds = fSeconds;
    // Starting from the current whole second keeps the first Update from ticking for a second that
    // has not passed yet.
    m_iLastSoundSecond = static_cast<int>(fSeconds);
    guis->AddUpdateFunc(this);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CCounterGui::OnMove);
    // The digital display paints with the root; the movie display is painted from the movie's own
    // signal, connected in LoadSurface_2.
    if (display == COUNTER_DISPLAY_1)
        m_slotPaint = m_pRoot->SigPaint().Connect(this, &CCounterGui::OnPaintDisplay_1);
    return true;
}

// Both strips use the same layout, with digits overlapping by five pixels, and differ only in
// their pictures. ShownNumber picks one of them by the time left.
void CCounterGui::LoadNumberSurface()
{
    gui::CSurfaceManager* surfaces = ccountergui_detail::Surfaces();
    m_MinuteNumber.Create(CNumberGui::NVD_CENTER, CNumberGui::NVD_TOP, -5, 0, 1);
    m_SecondNumber.Create(CNumberGui::NVD_CENTER, CNumberGui::NVD_TOP, -5, 0, 1);
    for (int digit = 0; digit < 10; ++digit) {
        m_MinuteNumber.Glyph(digit).SetSurface(
            surfaces->GetSurface("CommonNumber.srf", "srfMinuteNumber_" + std::to_string(digit)));
        m_SecondNumber.Glyph(digit).SetSurface(
            surfaces->GetSurface("CommonNumber.srf", "srfSecondNumber_" + std::to_string(digit)));
    }
}

bool CCounterGui::LoadSurface_1()
{
    LoadNumberSurface();
    m_surBack.SetSurface(ccountergui_detail::Surfaces()->GetSurface("CommonNumber.srf", "srfNumberBack"));
    // The unscaled size is kept because RelocatePosition_1 resizes the background: scaling from
    // these numbers avoids piling one rate on top of another.
    m_iBackWidth = m_surBack.GetWidth();
    m_iBackHeight = m_surBack.GetHeight();
    return true;
}

bool CCounterGui::LoadSurface_2()
{
    LoadNumberSurface();
    m_pFlash = new gui::CFlash(m_pRoot, ccountergui_detail::Surfaces());
    m_slotFlashPaint = m_pFlash->SigPaint().Connect(this, &CCounterGui::OnPaintDisplay_2);
    m_slotFrame = m_pFlash->SigFSCallBack().Connect(this, &CCounterGui::OnFrameCallback_Display2);
    m_pFlash->Load("VUR_result_limit_time.swf", 0);
    m_pFlash->SetFrameCallback(1);
    m_pFlash->PlayMovie(1);
    // The movie is shown at its own frame size, which RelocatePosition_2 also uses to place it.
    const CRectangle frame = m_pFlash->GetFrameResolution();
    m_pFlash->SetSize(frame.GetWidth(), frame.GetHeight());
    return true;
}

// The slots are emptied before the root is deleted, so no signal can call back into the counter
// during teardown. The movie was built on the root and is unloaded first; its pointer is then just
// cleared along with the root's.
void CCounterGui::Destroy()
{
    if (m_pFlash)
        m_pFlash->Unload();
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    m_slotMove = gui::CSlot();
    m_slotPaint = gui::CSlot();
    m_slotFlashPaint = gui::CSlot();
    m_slotFrame = gui::CSlot();
    delete m_pRoot;
    m_pRoot = nullptr;
    m_pFlash = nullptr;
    CQelPLGui::Destroy();
}

// An invalid quadrant is reported and the previous one stays in force.
void CCounterGui::SetQuadrant(eCounterQuadrant quadrant)
{
    if (quadrant > COUNTER_QUADRANT_3 || quadrant < COUNTER_QUADRANT_0) {
        RWS::cdbg() << "Invalid quadrant type\n";
        return;
    }
    m_eQuadrant = quadrant;
    Relocate();
}

void CCounterGui::Relocate()
{
    if (m_eDisplay == COUNTER_DISPLAY_1)
        RelocatePosition_1();
    else if (m_eDisplay == COUNTER_DISPLAY_2)
        RelocatePosition_2();
    else
        RWS::cdbg() << "Invalid display type\n";
}

// The exact float comparisons hold because m_fRate starts as 1.0f and Update assigns nothing but
// these same three literals. A new rate needs its own offsets here, or nothing is placed.
void CCounterGui::RelocatePosition_1()
{
    int ox = 0, oy = 0;
    if (m_fRate == 0.5f) {
        ox = 16, oy = 6;
    } else if (m_fRate == 0.7f) {
        ox = 22, oy = 8;
    } else if (m_fRate == 1.0f) {
        ox = 33, oy = 12;
    } else {
        RWS::cdbg() << "Wrong number size rate : " << m_fRate << "\n";
        return;
    }
    m_surBack.SetSize(static_cast<int>(m_fRate * static_cast<float>(m_iBackWidth)),
                      static_cast<int>(m_fRate * static_cast<float>(m_iBackHeight)));
    m_MinuteNumber.SetRate(m_fRate);
    m_SecondNumber.SetRate(m_fRate);
    const int w = m_MinuteNumber.GetWidth(), h = m_MinuteNumber.GetHeight();
    int bx = 0, by = 0;
    // The offsets shift by the strip's size at the current rate. For quadrant 1 at rate 1.0, with
    // a strip 100 wide and 40 high, the digits go to (33 - 100, 12 - 40) = (-67, -28) and the
    // background to (-100, -40).
    switch (m_eQuadrant) {
    case COUNTER_QUADRANT_0: oy -= h, by = -h; break;
    case COUNTER_QUADRANT_1: ox -= w, oy -= h, bx = -w, by = -h; break;
    case COUNTER_QUADRANT_2: ox -= w, bx = -w; break;
    case COUNTER_QUADRANT_3: break;
    }
    m_MinuteNumber.SetPosition(ox, oy);
    m_SecondNumber.SetPosition(ox, oy);
    // The background is placed in screen coordinates, so the root's position is added here; the
    // digits get theirs through SetParentOffset in OnMove.
    const CRectangle screen = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    m_surBack.SetPosition(screen.left + bx, screen.top + by);
}

void CCounterGui::RelocatePosition_2()
{
    if (!m_pFlash)
        return;
    const CRectangle frame = m_pFlash->GetFrameResolution();
    const int w = frame.GetWidth(), h = frame.GetHeight();
    int x = 0, y = 0;
    switch (m_eQuadrant) {
    case COUNTER_QUADRANT_0: y = -h; break;
    case COUNTER_QUADRANT_1: x = -w, y = -h; break;
    case COUNTER_QUADRANT_2: x = -w; break;
    case COUNTER_QUADRANT_3: break;
    }
    m_pFlash->SetPosition(x, y);
    // The digits keep a fixed offset inside the movie, whichever way the quadrant moves it.
    m_MinuteNumber.SetPosition(x + 60, y + 18);
    m_SecondNumber.SetPosition(x + 60, y + 18);
}

void CCounterGui::OnMove(int, int)
{
    Relocate();
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_MinuteNumber.SetParentOffset(screen.left, screen.top);
    m_SecondNumber.SetParentOffset(screen.left, screen.top);
}

void CCounterGui::OnPaintDisplay_1()
{
    m_surBack.Render();
    ShownNumber().Render();
}

void CCounterGui::OnPaintDisplay_2()
{
    if (m_bReady)
        ShownNumber().Render();
}

// Until the movie has called back once, OnPaintDisplay_2 leaves the digits out.
void CCounterGui::OnFrameCallback_Display2(const char*, const char*)
{
    m_bReady = true;
}

// A hidden or stopped counter does not lose time, since the return comes before the subtraction.
void CCounterGui::Update(float fElapsed)
{
    if (!IsShow() || m_bStop)
        return;
    if (m_pFlash)
        m_pFlash->Update(fElapsed);
    m_fSeconds = std::max(0.0f, m_fSeconds - fElapsed);
    const int whole = static_cast<int>(m_fSeconds);
    // Ticks once for each new whole second under the threshold. With a threshold of 10 and short
    // frames, it sounds as the value becomes 9, 8 and so on down to 0, then stays silent because
    // the whole second no longer changes.
    if (m_bClockSound && m_fSeconds < m_fSoundThreshold && whole != m_iLastSoundSecond) {
        m_iLastSoundSecond = whole;
        Logic_PlayGUISound("System\\GENERAL_Clock_Second.wav");
    }
    if (m_eDisplay == COUNTER_DISPLAY_1 && (m_iAutoScale & 1)) {
        // From 300 seconds up the rate is 0.5, from 60 up 0.7, below that 1.0. Positions are
        // worked out again just when the rate changes.
        const float rate = m_fSeconds >= 300.0f ? 0.5f : m_fSeconds >= 60.0f ? 0.7f : 1.0f;
        if (rate != m_fRate) {
            m_fRate = rate;
            Relocate();
        }
    }
    // The strip is chosen after the subtraction, so crossing 60 seconds fills the strip that will
    // be painted. The number is the total of seconds, cut down: 125.8 shows 125, not minutes and
    // seconds.
    ShownNumber().SetNumber(whole);
}
