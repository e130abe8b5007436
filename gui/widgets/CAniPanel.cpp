// Animated panel: at most one step per paint, so the rhythm follows the frame rate.
#include "gui/widgets/CAniPanel.h"

#include <cstdlib>

#include "gui/widgets/CAniPanel_Generic.h"
#include "gui/core/CComponentOptions.h"
#include "gui/core/CEventTimer.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CSurfaceManager.h"

namespace gui {
namespace {
// Loads a list of surfaces from the options, keeps their drawing rectangles in step with the
// panel's screen position, and draws one of them per paint. The paint handler also advances the
// current index when the interval has passed, so nothing moves on while the panel is not painted.
// Options, move and paint reach the panel through signals connected in its constructor, and all
// three handlers share the state object.
void PlaceAniPanelSurface(CSurface& surface, const CRectangle& screen)
{
    // The base rectangle is only read, so repeated moves do not add up: a base of 0, 0, 32, 16 in
    // a panel at 100, 50 is drawn at 100, 50, 132, 66.
    const CRectangle own = surface.m_BaseShot.rtRect;
    surface.m_DrawShot.rtRect =
        CRectangle(screen.left + own.left, screen.top + own.top, screen.left + own.right, screen.top + own.bottom);
}
} // namespace

CAniPanel_Generic::CAniPanel_Generic(CAniPanel* owner) : m_nLastTime(CEventTimer::Now()), m_pOwner(owner) {}

CAniPanel::CAniPanel(CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(parent, surfaceMgr), m_pImpl(std::make_unique<CAniPanel_Generic>(this))
{
    m_slotSetOptions = SigSetOptions().Connect(this, &CAniPanel::OnSetOptions);
    m_slotPaint = SigPaint().Connect(this, &CAniPanel::OnPaint);
    m_slotMove = SigMove().Connect(this, &CAniPanel::OnMove);
}

// Defined where the state class is complete, as its unique_ptr needs.
CAniPanel::~CAniPanel()
{
    m_pImpl.reset();
}

void CAniPanel::ResizeSurface()
{
    const CRectangle screen = GetScreenRect();
    for (CSurface& s : m_pImpl->m_listSurface)
        PlaceAniPanelSurface(s, screen);
}

const std::vector<CSurface>& CAniPanel::GetSurface() const
{
    return m_pImpl->m_listSurface;
}

int CAniPanel::GetCurrentSurface() const
{
    return int(m_pImpl->m_nCurrent);
}

void CAniPanel::OnSetOptions(const CComponentOptions& options)
{
    auto number = [&](const char* key) {
        return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : 0;
    };
    const int x = number("x");
    const int y = number("y");
    // Unlike the position and size, which become 0 when absent, a missing delta keeps the interval
    // already set.
    if (options.Exists("delta"))
        m_pImpl->m_nDelta = number("delta");
    SetPosition(CRectangle(x, y, CRectangle::SaturatingSum(x, number("width")),
                           CRectangle::SaturatingSum(y, number("height"))));
    CSurfaceManager* surfaces = GetSurfaceManager();
    if (!options.Exists("surface_file") || !surfaces)
        return;
    const std::string& page = options.GetValue("surface_file", 0);
    const CRectangle screen = GetScreenRect();
    for (int i = 0; i < options.GetCount("surface"); ++i) {
        CSurface surface = surfaces->GetSurface(page, options.GetValue("surface", i));
        PlaceAniPanelSurface(surface, screen);
        // Surfaces are appended, so a further set of options extends the list and restarts it at
        // the first one.
        m_pImpl->m_listSurface.push_back(surface);
        m_pImpl->m_nCurrent = 0;
    }
}

void CAniPanel::OnPaint()
{
    CAniPanel_Generic& self = *m_pImpl;
    // An empty list must leave here, before the modulo and the index below.
    if (self.m_listSurface.empty())
        return;
    const int32_t now = CEventTimer::Now();
    // Unsigned subtraction keeps the elapsed time right when the clock wraps past the int limit.
    // With a delta of 0 every paint steps.
    if (self.m_bPlaying && uint32_t(now) - uint32_t(self.m_nLastTime) >= uint32_t(self.m_nDelta)) {
        self.m_nCurrent = (self.m_nCurrent + 1) % self.m_listSurface.size();
        // Lost time is not caught up: with a delta of 100 and the last step at 0, a paint at 250
        // steps once and the next step is due at 350.
        self.m_nLastTime = now;
    }
    CSurface& s = self.m_listSurface[self.m_nCurrent];
    g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, GetRenderTop(), 0.0f, nullptr);
}

void CAniPanel::OnMove(int, int)
{
    ResizeSurface();
}
} // namespace gui
