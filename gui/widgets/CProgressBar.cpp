// Progress bar: range, position, and the fill that cuts surfaces and their texture
// coordinates instead of stretching them.
#include "gui/widgets/CProgressBar.h"

#include <algorithm>
#include <cstdlib>

#include "gui/core/CComponentOptions.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CProgressBar_Generic.h"
#include "gui/core/CSurfaceManager.h"

namespace gui {
// Shows a position within a range by moving one edge of each surface and the matching texture
// coordinate. CProgressBar receives calls and signals and forwards them to CProgressBar_Generic,
// which also listens to the owner's option signal itself. Setting a position clamps it and then
// calls Fill, which measures the uncut surfaces in m_Reference and writes the cut into m_Surfaces.
// The two lists run parallel by index, so they are added to, cleared and placed together. Changing
// the range or adding a surface does not redo the cut; the next position call does.
CProgressBar_Generic::CProgressBar_Generic(CProgressBar* owner) : m_pOwner(owner)
{
    m_slotSetOptions = owner->SigSetOptions().Connect(this, &CProgressBar_Generic::SetOptions);
}

// Keys that are absent keep their current value. The position is stored unclamped here, because
// the range may change in the same call; CProgressBar::OnSetOptions clamps it through SetPos.
void CProgressBar_Generic::SetOptions(const CComponentOptions& options)
{
    if (options.Exists("min"))
        m_nMin = std::atoi(options.GetValue("min", 0).c_str());
    if (options.Exists("max"))
        m_nMax = std::atoi(options.GetValue("max", 0).c_str());
    if (options.Exists("value"))
        m_nPos = std::atoi(options.GetValue("value", 0).c_str());
    if (options.Exists("vertical"))
        m_bVertical = options.GetValueAsBool("vertical", 0);
    if (options.Exists("reverse_order"))
        m_bReverseOrder = options.GetValueAsBool("reverse_order", 0);
}

void CProgressBar_Generic::StorePos(int pos)
{
    // The maximum is applied last, so it wins when the range is reversed: with minimum 10 and
    // maximum 5, position 7 becomes 10 and then 5.
    pos = std::max(pos, m_nMin);
    pos = std::min(pos, m_nMax);
    m_nPos = pos;
}

// An empty range (maximum at or below the minimum) holds only its maximum: full.
float CProgressBar_Generic::FillRatio() const
{
    if (m_nMax <= m_nMin)
        return 1.0f;
    // Lies between 0 and 1 because StorePos has clamped the position before Fill asks. Position 30
    // in a range of 10 to 110 gives 0.2.
    return float(m_nPos - m_nMin) / float(m_nMax - m_nMin);
}

// Treats all surfaces as one strip along the chosen axis and cuts that strip at a single point.
// Surfaces before the cut, after it and across it are handled separately, so a bar built from
// several pieces fills piece by piece.
void CProgressBar_Generic::Fill(bool vertical)
{
    if (m_Reference.empty())
        return;
    auto nearEdge = [vertical](const CRectangle& r) { return vertical ? r.top : r.left; };
    auto farEdge = [vertical](const CRectangle& r) { return vertical ? r.bottom : r.right; };
    int f = 99999;
    int h = -99999;
    for (const CSurface& s : m_Reference) {
        f = std::min(f, nearEdge(s.m_DrawShot.rtRect));
        h = std::max(h, farEdge(s.m_DrawShot.rtRect));
    }
    const float span = float(h - f);
    const float e = m_bReverseOrder ? 1.0f - FillRatio() : FillRatio();
    // In normal order this is an offset from the start of the strip, in reverse order an absolute
    // coordinate. For a strip from 100 to 300 at a quarter full, normal order gives 50, while
    // reverse order gives 100 + 150 = 250, leaving 250 to 300 visible.
    const int l = m_bReverseOrder ? f + int(e * span) : int(e * span);
    for (size_t i = 0; i < m_Reference.size() && i < m_Surfaces.size(); ++i) {
        const int t = nearEdge(m_Reference[i].m_DrawShot.rtRect);
        const int m = farEdge(m_Reference[i].m_DrawShot.rtRect);
        int edge;
        float fraction;
        // The names describe normal order. In reverse order the near edge moves, so "whole" pushes
        // it onto the far edge and hides the surface, while "none" leaves it in place and shows
        // all of it.
        const bool whole = m_bReverseOrder ? m < l : m - f <= l;
        const bool none = m_bReverseOrder ? t >= l : t - f > l;
        if (whole || span <= 0.0f) {
            edge = m;
            fraction = 1.0f;
        } else if (none) {
            edge = t;
            fraction = 0.0f;
        } else {
            // Finds how far into this surface the cut falls. With surfaces at 0 to 100 and 100 to
            // 200 and a ratio of 0.75, the second has u = 0.5 and a fraction of 0.25 / 0.5 = 0.5,
            // so its edge lands at 150. A surface of zero length is caught by the cases above, so
            // the divisor is not zero.
            const float u = t == f ? 0.0f : float(t - f) / span;
            fraction = (e - u) / (float(m - f) / span - u);
            edge = t + int(fraction * float(m - t));
        }
        CSurface& shown = m_Surfaces[i];
        PlaneSnapShot& shot = shown.m_DrawShot;
        // Texture coordinates are worked out from the uncut base, so repeated calls do not cut an
        // already cut surface further.
        const PlaneSnapShot& base = shown.m_BaseShot;
        const float low = vertical ? base.uvTop : base.uvLeft;
        const float high = vertical ? base.uvBottom : base.uvRight;
        const float uv = low + (high - low) * fraction;
        if (!m_bReverseOrder) {
            (vertical ? shot.rtRect.bottom : shot.rtRect.right) = edge;
            (vertical ? shot.uvBottom : shot.uvRight) = uv;
        } else {
            (vertical ? shot.rtRect.top : shot.rtRect.left) = edge;
            (vertical ? shot.uvTop : shot.uvLeft) = uv;
        }
    }
}

// The method called decides the axis; m_bVertical is consulted only by CProgressBar::SetPos.
void CProgressBar_Generic::SetHorPos(int pos)
{
    StorePos(pos);
    Fill(false);
}

void CProgressBar_Generic::SetVerPos(int pos)
{
    StorePos(pos);
    Fill(true);
}

// Shifts a surface from coordinates relative to the bar to screen coordinates. It adds to what is
// there, so it must run only once on an unplaced rectangle.
void CProgressBar_Generic::PlaceSurface(CSurface& surface) const
{
    const CRectangle screen = m_pOwner->GetScreenRect();
    CRectangle& r = surface.m_DrawShot.rtRect;
    const int w = r.GetWidth();
    const int hgt = r.GetHeight();
    r = CRectangle(r.left + screen.left, r.top + screen.top, r.left + screen.left + w, r.top + screen.top + hgt);
}

void CProgressBar_Generic::AddSurface(CSurface surface)
{
    PlaceSurface(surface);
    m_Surfaces.push_back(surface);
    m_Reference.push_back(surface);
}

void CProgressBar_Generic::ClearSurface()
{
    m_Surfaces.clear();
    m_Reference.clear();
}

void CProgressBar_Generic::ResizeSurface()
{
    for (auto* list : {&m_Surfaces, &m_Reference})
        for (CSurface& s : *list) {
            // Going back to the base first keeps the offset from adding up: a base left of 10 on a
            // bar at 200 gives 210 each time, not 410 on the second call. This also undoes the
            // cut, so the position has to be applied again afterwards.
            s.m_DrawShot = s.m_BaseShot;
            PlaceSurface(s);
        }
}

void CProgressBar_Generic::Paint()
{
    for (CSurface& s : m_Surfaces)
        g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, false, 0.0f, nullptr);
}

CProgressBar::CProgressBar(CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(parent, surfaceMgr), m_pImpl(std::make_unique<CProgressBar_Generic>(this))
{
    ConnectHandlers();
}

CProgressBar::CProgressBar(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr)
    : CProgressBar(parent, surfaceMgr)
{
    SetPosition(rect);
}

CProgressBar::CProgressBar(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, CSurface surface)
    : CComponent(parent, surfaceMgr), m_pImpl(std::make_unique<CProgressBar_Generic>(this))
{
    // The position comes first because AddSurface places the surface by the bar's screen
    // rectangle.
    SetPosition(rect);
    m_pImpl->AddSurface(surface);
    ConnectHandlers();
}

CProgressBar::~CProgressBar()
{
    m_pImpl.reset();
}

// Must run after m_pImpl is created, since the handlers use it without a test.
void CProgressBar::ConnectHandlers()
{
    m_slotSetOptions = SigSetOptions().Connect(this, &CProgressBar::OnSetOptions);
    m_slotPaint = SigPaint().Connect(this, &CProgressBar::OnPaint);
    m_slotMove = SigMove().Connect(this, &CProgressBar::OnMove);
}

// Missing coordinates and sizes count as 0. The rectangle is set before surfaces are added,
// because they are placed by it, and surfaces named here join those already present.
void CProgressBar::OnSetOptions(const CComponentOptions& options)
{
    auto number = [&](const char* key) {
        return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : 0;
    };
    const int x = number("x");
    const int y = number("y");
    SetPosition(CRectangle(x, y, CRectangle::SaturatingSum(x, number("width")),
                           CRectangle::SaturatingSum(y, number("height"))));
    if (options.Exists("surface_file") && GetSurfaceManager()) {
        const std::string& page = options.GetValue("surface_file", 0);
        for (int i = 0; i < options.GetCount("surface"); ++i)
            m_pImpl->AddSurface(GetSurfaceManager()->GetSurface(page, options.GetValue("surface", i)));
    }
    // Clamps the position and cuts the surfaces just added. The range and direction must already
    // be up to date, which is the work of the implementation's own option handler, connected
    // earlier.
    SetPos(m_pImpl->m_nPos);
}

void CProgressBar::OnPaint()
{
    m_pImpl->Paint();
}

// Placing the surfaces again restores their full size, so the stored position is applied once more
// to cut them.
void CProgressBar::OnMove(int, int)
{
    m_pImpl->ResizeSurface();
    SetPos(m_pImpl->m_nPos);
}

void CProgressBar::SetRange(int min, int max)
{
    m_pImpl->m_nMin = min;
    m_pImpl->m_nMax = max;
}

void CProgressBar::GetRange(int& min, int& max) const
{
    min = m_pImpl->m_nMin;
    max = m_pImpl->m_nMax;
}

void CProgressBar::SetPos(int pos)
{
    if (m_pImpl->m_bVertical)
        m_pImpl->SetVerPos(pos);
    else
        m_pImpl->SetHorPos(pos);
}

int CProgressBar::GetPos() const
{
    return m_pImpl->m_nPos;
}
void CProgressBar::SetHorPos(int pos)
{
    m_pImpl->SetHorPos(pos);
}
void CProgressBar::SetVerPos(int pos)
{
    m_pImpl->SetVerPos(pos);
}
void CProgressBar::AddSurface(CSurface surface)
{
    m_pImpl->AddSurface(surface);
}
void CProgressBar::ClearSurface()
{
    m_pImpl->ClearSurface();
}
void CProgressBar::ResizeSurface()
{
    m_pImpl->ResizeSurface();
}
// The reference stays tied to the bar's own list, so its elements may move when a surface is added
// and vanish when the list is cleared.
const std::vector<CSurface>& CProgressBar::GetSurfaces() const
{
    return m_pImpl->m_Surfaces;
}
} // namespace gui
