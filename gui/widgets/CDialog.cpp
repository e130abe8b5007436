// Dialog: surfaces and outline kept at the dialog's screen place, and the
// title-bar drag that keeps the pressed point under the pointer.
#include "gui/widgets/CDialog.h"

#include <cstdlib>

#include "gui/core/CComponentOptions.h"
#include "gui/widgets/CDialog_Generic.h"
#include "gui/core/CEventTimer.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"

namespace gui {
namespace {
void PlaceDialogSurface(CSurface& surface, const CRectangle& screen)
{
    const CRectangle own = surface.m_BaseShot.rtRect;
    surface.m_DrawShot.rtRect =
        CRectangle(CRectangle::SaturatingSum(screen.left, own.left), CRectangle::SaturatingSum(screen.top, own.top),
                   CRectangle::SaturatingSum(screen.left, own.right), CRectangle::SaturatingSum(screen.top, own.bottom));
}

unsigned int DialogTick()
{
    return uint32_t(CEventTimer::Now());
}
} // namespace

CDialog_Generic::CDialog_Generic(CDialog* owner, bool withOutline) : m_pOwner(owner)
{
    if (withOutline)
        m_pOutline = std::make_unique<CDynamicOutline>(owner, 0);
    int i = 0;
    m_slots[i++] = owner->SigResize().Connect(this, &CDialog_Generic::OnResize);
    m_slots[i++] = owner->SigSetOptions().Connect(this, &CDialog_Generic::OnSetOptions);
    m_slots[i++] = owner->SigPaint().Connect(this, &CDialog_Generic::OnPaint);
    m_slots[i++] = owner->SigMove().Connect(this, &CDialog_Generic::OnMove);
    m_slots[i++] = owner->SigMouseDown().Connect(this, &CDialog_Generic::OnMouseDown);
    m_slots[i++] = owner->SigMouseUp().Connect(this, &CDialog_Generic::OnMouseUp);
    m_slots[i++] = owner->SigMouseMove().Connect(this, &CDialog_Generic::OnMouseMove);
    m_slots[i++] = owner->SigSetAlpha().Connect(this, &CDialog_Generic::OnSetAlpha);
    m_slots[i++] = owner->SigSetColor().Connect(this, &CDialog_Generic::OnSetColor);
}

void CDialog_Generic::AddSurface(CSurface surface)
{
    PlaceDialogSurface(surface, m_pOwner->GetScreenRect());
    m_listSurface.push_back(surface);
}

void CDialog_Generic::PlaceSurfaces()
{
    const CRectangle screen = m_pOwner->GetScreenRect();
    for (CSurface& s : m_listSurface)
        PlaceDialogSurface(s, screen);
}

void CDialog_Generic::OnResize(int, int)
{
    if (!m_pOutline)
        return;
    PlaceSurfaces();
    CRectangle screen = m_pOwner->GetScreenRect();
    m_pOutline->SetOutScreenRect(screen, 0);
}

void CDialog_Generic::OnSetOptions(const CComponentOptions& options)
{
    auto number = [&](const char* key) { return std::atoi(options.GetValue(key, 0).c_str()); };
    if (options.Exists("titlebar"))
        m_bTitleBar = options.GetValueAsBool("titlebar", 0) ? 1 : 0;
    CSurfaceManager* surfaces = m_pOwner->GetSurfaceManager();
    if (options.Exists("surface_file") && surfaces) {
        const std::string& page = options.GetValue("surface_file", 0);
        for (int i = 0; i < options.GetCount("surface"); ++i)
            AddSurface(surfaces->GetSurface(page, options.GetValue("surface", i)));
    }
    if (options.Exists("titlebar_x"))
        m_rtFrame.left = number("titlebar_x");
    if (options.Exists("titlebar_y"))
        m_rtFrame.top = number("titlebar_y");
    if (options.Exists("titlebar_width"))
        m_rtFrame.right = m_rtFrame.left + number("titlebar_width");
    if (options.Exists("titlebar_height"))
        m_rtFrame.bottom = m_rtFrame.top + number("titlebar_height");
    if (options.Exists("dynamic") && options.GetValueAsBool("dynamic", 0)) {
        if (!m_pOutline)
            m_pOutline = std::make_unique<CDynamicOutline>(m_pOwner, 0);
        m_pOutline->SetSurfaces(options);
        CRectangle screen = m_pOwner->GetScreenRect();
        m_pOutline->SetOutScreenRect(screen, 0);
    }
}

void CDialog_Generic::OnPaint()
{
    CRectangle clip = m_pOwner->GetClippingRect();
    CRectangle* clipping = m_pOwner->IsClipped() ? &clip : nullptr;
    const bool top = m_pOwner->GetRenderTop();
    for (CSurface& s : m_listSurface)
        g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, top, s.m_fZRotation, clipping);
    if (m_pOutline)
        m_pOutline->Paint(top);
}

void CDialog_Generic::OnMove(int, int)
{
    PlaceSurfaces();
    if (m_pOutline) {
        const CRectangle screen = m_pOwner->GetScreenRect();
        m_pOutline->SetMove(screen.left, screen.top);
    }
}

void CDialog_Generic::OnMouseDown(const CKey& key)
{
    m_DragOrigin = CPos(int32_t(key.m_fX), int32_t(key.m_fY));
    if (key.m_nID != 0 || !m_bMovable)
        return;
    if (!m_rtFrame.PtInRect(m_DragOrigin))
        return;
    m_bDragging = 1;
    m_pOwner->CaptureMouse();
    m_uLastDragTime = DialogTick();
}

void CDialog_Generic::OnMouseUp(const CKey& key)
{
    if (key.m_nID == 0)
        m_pOwner->ReleaseMouse();
    m_uLastDragTime = 0;
    m_bDragging = 0;
}

void CDialog_Generic::OnMouseMove(int, int x, int y)
{
    if (!m_bDragging)
        return;
    const unsigned int now = DialogTick();
    if (now - m_uLastDragTime <= kDragStepMs)
        return;
    const CRectangle place = m_pOwner->GetPosition();
    const int left = x + place.left - m_DragOrigin.x;
    const int top = y + place.top - m_DragOrigin.y;
    m_pOwner->SetPosition(left, top);
    m_pOwner->SigTracking().Call(left, top);
    m_uLastDragTime = now;
}

void CDialog_Generic::OnSetAlpha(unsigned char alpha)
{
    for (CSurface& s : m_listSurface)
        s.m_DrawShot.uAlpha = alpha;
    if (m_pOutline)
        m_pOutline->SetSurfaceAlpha(alpha);
}

void CDialog_Generic::OnSetColor(unsigned char red, unsigned char green, unsigned char blue)
{
    for (CSurface& s : m_listSurface) {
        s.m_DrawShot.uRed = red;
        s.m_DrawShot.uGreen = green;
        s.m_DrawShot.uBlue = blue;
    }
    if (m_pOutline)
        m_pOutline->SetSurfaceColor(red, green, blue);
}

CDialog::CDialog(CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(parent, surfaceMgr), m_pImpl(std::make_unique<CDialog_Generic>(this, false))
{}

CDialog::CDialog(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, bool withOutline)
    : CComponent(rect, parent, surfaceMgr), m_pImpl(std::make_unique<CDialog_Generic>(this, withOutline))
{}

CDialog::~CDialog()
{
    m_pImpl.reset();
}

void CDialog::TopTabOrder()
{
    CComponent::TopTabOrder();
    if (GetParent() && m_pImpl->m_bTitleBar)
        GetParent()->TopTabOrder(this);
}

void CDialog::AddSurface(CSurface surface)
{
    m_pImpl->AddSurface(surface);
}

void CDialog::SetFrameSize(const CRectangle& rect)
{
    m_pImpl->m_rtFrame = rect;
}

void CDialog::SetMovable(int movable)
{
    m_pImpl->m_bMovable = movable;
}

std::list<CSurface>* CDialog::GetSurface()
{
    return &m_pImpl->m_listSurface;
}

const CRectangle& CDialog::GetFrameSize() const
{
    return m_pImpl->m_rtFrame;
}

bool CDialog::IsMovable() const
{
    return m_pImpl->m_bMovable != 0;
}

bool CDialog::IsDragging() const
{
    return m_pImpl->m_bDragging != 0;
}

CDynamicOutline* CDialog::GetOutline() const
{
    return m_pImpl->m_pOutline.get();
}
} // namespace gui
