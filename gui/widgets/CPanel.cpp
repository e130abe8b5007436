// Panel: surfaces placed at the panel, drawn in order, tinted and faded with it.
#include "gui/widgets/CPanel.h"

#include <cstdlib>

#include "gui/core/CComponentOptions.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CPanel_Generic.h"
#include "gui/core/CSurfaceManager.h"

namespace gui {
// Draws a list of surfaces that follow their panel. Each surface carries two shots: the base
// rectangle is relative to the panel, and the draw rectangle is that one shifted to the screen.
// Adding a surface or moving the panel derives the second from the first, colour and alpha signals
// write into the draw shots, and painting queues those shots in list order.
CPanel_Generic::CPanel_Generic(CPanel* owner) : m_pOwner(owner)
{
    m_slotSetColor = owner->SigSetColor().Connect(this, &CPanel_Generic::OnSetColor);
    m_slotSetAlpha = owner->SigSetAlpha().Connect(this, &CPanel_Generic::OnSetAlpha);
}

void CPanel_Generic::AddSurface(CSurface surface)
{
    const CRectangle screen = m_pOwner->GetScreenRect();
    const CRectangle own = surface.m_BaseShot.rtRect;
    // With the panel's left edge at 100, a base rectangle from 10 to 30 is drawn from 110 to 130.
    // The panel's own size plays no part.
    surface.m_DrawShot.rtRect =
        CRectangle(screen.left + own.left, screen.top + own.top, screen.left + own.right, screen.top + own.bottom);
    m_listSurface.push_back(surface);
}

void CPanel_Generic::ResizeSurface()
{
    // Starts again from the base rectangles instead of shifting the drawn ones, so repeated moves
    // cannot add up to an offset.
    const CRectangle screen = m_pOwner->GetScreenRect();
    for (CSurface& s : m_listSurface) {
        const CRectangle own = s.m_BaseShot.rtRect;
        s.m_DrawShot.rtRect =
            CRectangle(screen.left + own.left, screen.top + own.top, screen.left + own.right, screen.top + own.bottom);
    }
}

void CPanel_Generic::OnSetColor(unsigned char red, unsigned char green, unsigned char blue)
{
    for (CSurface& s : m_listSurface) {
        s.m_DrawShot.uRed = red;
        s.m_DrawShot.uGreen = green;
        s.m_DrawShot.uBlue = blue;
    }
}

void CPanel_Generic::OnSetAlpha(unsigned char alpha)
{
    for (CSurface& s : m_listSurface)
        s.m_DrawShot.uAlpha = alpha;
}

CPanel::CPanel(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr)
{
    Connect();
}

CPanel::CPanel(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr)
{
    // The move slot is not connected yet, so this placement does not reach OnMove; the list is
    // still empty anyway.
    SetPosition(rect);
    Connect();
}

CPanel::CPanel(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, CSurface surface)
    : CPanel(rect, parent, surfaceMgr)
{
    // The delegated constructor has already set the position and created m_pImpl, and AddSurface
    // needs both.
    AddSurface(surface);
}

CPanel::~CPanel()
{
    m_pImpl.reset();
}

void CPanel::Connect()
{
    // Must come before the connections, because the paint and move handlers dereference m_pImpl.
    m_pImpl = std::make_unique<CPanel_Generic>(this);
    m_slotSetOptions = SigSetOptions().Connect(this, &CPanel::OnSetOptions);
    m_slotPaint = SigPaint().Connect(this, &CPanel::OnPaint);
    m_slotMove = SigMove().Connect(this, &CPanel::OnMove);
}

void CPanel::AddSurface(CSurface surface)
{
    m_pImpl->AddSurface(surface);
}
void CPanel::ClearSurface()
{
    m_pImpl->m_listSurface.clear();
}
std::list<CSurface>* CPanel::GetSurface()
{
    return &m_pImpl->m_listSurface;
}

unsigned char CPanel::GetAlpha() const
{
    // The first surface speaks for all of them, which is exact after OnSetAlpha has given them one
    // value. An empty panel reports 0.
    return m_pImpl->m_listSurface.empty() ? 0 : m_pImpl->m_listSurface.front().m_DrawShot.uAlpha;
}

void CPanel::ResizeSurface()
{
    m_pImpl->ResizeSurface();
}

void CPanel::OnSetOptions(const CComponentOptions& options)
{
    // A missing key counts as 0, and so does text that does not start with a number.
    auto number = [&](const char* key) {
        return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : 0;
    };
    const int x = number("x");
    const int y = number("y");
    // Sizes become edges here: x 10 and width 50 give a right edge of 60. The position is set
    // before the surfaces are added, since AddSurface reads it.
    SetPosition(CRectangle(x, y, CRectangle::SaturatingSum(x, number("width")),
                           CRectangle::SaturatingSum(y, number("height"))));
    if (!options.Exists("surface_file") || !GetSurfaceManager())
        return;
    const std::string& page = options.GetValue("surface_file", 0);
    for (int i = 0; i < options.GetCount("surface"); ++i)
        AddSurface(GetSurfaceManager()->GetSurface(page, options.GetValue("surface", i)));
}

void CPanel::OnPaint()
{
    CRectangle clip = GetClippingRect();
    CRectangle* clipping = IsClipped() ? &clip : nullptr;
    for (CSurface& s : m_pImpl->m_listSurface)
        g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, GetRenderTop(), s.m_fZRotation, clipping);
}

void CPanel::OnMove(int, int)
{
    ResizeSurface();
}
} // namespace gui
