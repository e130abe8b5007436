// Tooltip: text box in a dynamic outline, sized to its text and placed by the pointer.
#include "gui/widgets/CToolTip.h"

#include <cstdlib>

#include "gui/core/CComponentOptions.h"
#include "gui/widgets/CDynamicOutline.h"
#include "gui/core/CGlobalComponent.h"
#include "gui/core/CMouse.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CToolTip_Generic.h"

namespace gui {
CToolTip_Generic::CToolTip_Generic(CToolTip* owner)
    : m_pOutline(std::make_unique<CDynamicOutline>(owner, 0)), m_pToolTip(owner)
{
    owner->Show(false);
    owner->SetRenderTop(true);
    m_slotSetOptions = owner->SigSetOptions().Connect(this, &CToolTip_Generic::OnSetOptions);
    m_slotPaint = owner->SigPaint().Connect(this, &CToolTip_Generic::OnPaint);
    m_slotMove = owner->SigMove().Connect(this, &CToolTip_Generic::OnMove);
}

// Defined here, where CDynamicOutline is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
CToolTip_Generic::~CToolTip_Generic() = default;

void CToolTip_Generic::OnSetOptions(const CComponentOptions& options)
{
    // A missing key leaves the field as it was, while text that is not a number becomes 0 through
    // atoi.
    auto number = [&](const char* key, int& field) {
        if (options.Exists(key))
            field = std::atoi(options.GetValue(key, 0).c_str());
    };
    number("margin_x", m_nMarginX);
    number("margin_y", m_nMarginY);
    number("mousemargin_x", m_nMouseMarginX);
    number("mousemargin_y", m_nMouseMarginY);
    m_pOutline->SetSurfaces(options);
}

void CToolTip_Generic::OnPaint()
{
    m_pOutline->Paint(m_pToolTip->GetRenderTop());
}

// Ignores the arguments and reads the screen rectangle instead, which is what the outline is moved
// to.
void CToolTip_Generic::OnMove(int, int)
{
    if (m_pToolTip->GetTextBox() && m_pOutline) {
        const CRectangle screen = m_pToolTip->GetScreenRect();
        m_pOutline->SetMove(screen.left, screen.top);
    }
}

void CToolTip_Generic::CalcRect()
{
    CStaticBox* text = m_pToolTip->GetTextBox();
    // Without a measurable text the previous size and position stay.
    if (!text || text->GetWidth() == 0 || text->GetHeight() == 0)
        return;
    // Margins count on both sides, caps once each: text 100 wide, margin 4 and caps of 6 give 100
    // + 8 + 12 = 120.
    const int width = text->GetWidth() + 2 * m_nMarginX + m_pOutline->GetLeftCX() + m_pOutline->GetRightCX();
    const int height = text->GetHeight() + 2 * m_nMarginY + m_pOutline->GetTopCY() + m_pOutline->GetBottomCY();
    CRectangle outer(0, 0, width, height);
    m_pOutline->SetOutScreenRect(outer, 0);
    int left = 0;
    int top = 0;
    if (CComponent* parent = m_pToolTip->GetParent()) {
        // Cancels the parent's screen origin, to match the outline laid out from 0,0: a parent at
        // 200,150 gives left -200 and top -150.
        left = -parent->GetScreenRect().left;
        top = -parent->GetScreenRect().top;
    }
    m_pToolTip->SetPosition(CRectangle(left, top, left + width, top + height));
}

void CToolTip_Generic::UpdateMousePt()
{
    const int mx = CMouse::m_nX;
    const int my = CMouse::m_nY;
    const int w = m_pToolTip->GetWidth();
    const int h = m_pToolTip->GetHeight();
    CComponent* root = m_pToolTip;
    // The topmost ancestor sets the limits for placement, not the direct parent.
    while (root->GetParent())
        root = root->GetParent();
    const int W = root->GetWidth();
    const int H = root->GetHeight();
    // Too far right, the tooltip is pushed back to the edge: pointer 750, margin 10, width 120 in
    // a root of 800 gives 880, so x is 680.
    const int x = mx + m_nMouseMarginX + w < W ? mx + m_nMouseMarginX : W - w;
    // Too low, it flips above the pointer instead of sliding, so it does not cover it: pointer
    // 580, margin 10, height 36 in a root of 600 gives y 534.
    const int y = my + h + m_nMouseMarginY < H ? my + m_nMouseMarginY : my - m_nMouseMarginY - h;
    m_pToolTip->SetPosition(x, y);
}

CToolTip::CToolTip(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style)
    : CComponent(parent, surfaceMgr), m_uiStyle(style)
{
    m_pStaticBox = new CStaticBox(this, nullptr, style, 1);
    m_pStaticBox->SetRenderTop(true);
    m_pImpl = std::make_unique<CToolTip_Generic>(this);
    // CToolTip_Generic connected to this signal first, in its constructor. OnSetOptions below
    // reads the margins and cap sizes which that handler loads, so it relies on running after it.
    m_slotSetOptions = SigSetOptions().Connect(this, &CToolTip::OnSetOptions);
    Enable(false);
}

CToolTip::~CToolTip()
{
    // The global registry must not keep a tooltip that is gone.
    CGlobalComponent::GetInstance()->ForgetToolTip(this);
    m_pImpl.reset();
}

// The order matters: the text gives the box its size, CalcRect turns that into the tooltip's size,
// and UpdateMousePt needs that size to keep it inside the root.
void CToolTip::ShowToolTip(const wchar_t* text, CComponent* owner, unsigned int)
{
    Show(true);
    m_pStaticBox->SetText(text ? text : L"");
    m_pImpl->CalcRect();
    m_pImpl->m_pOwnerComp = owner;
    m_pImpl->UpdateMousePt();
}

void CToolTip::HideToolTip(CComponent* component)
{
    // Only the current owner may hide it, so a late call from a component the pointer has left
    // does not close the tooltip of the next one.
    if (component != m_pImpl->m_pOwnerComp)
        return;
    Show(false);
    m_pImpl->m_pOwnerComp = nullptr;
}

void CToolTip::CheckOwnerCompHide()
{
    CComponent* owner = m_pImpl->m_pOwnerComp;
    if (!owner || !owner->IsVisibleTruly()) {
        Show(false);
        m_pImpl->m_pOwnerComp = nullptr;
    }
}

bool CToolTip::IsOwnerComponent(CComponent* component) const
{
    // With no owner set, a null argument matches.
    return component == m_pImpl->m_pOwnerComp;
}

void CToolTip::Show(bool show)
{
    CComponent::Show(show);
}

void CToolTip::OnSetOptions(const CComponentOptions& options)
{
    m_pStaticBox->SigSetOptions().Call(options);
    // Insets the text by the left and top caps plus one margin, the same amounts CalcRect adds to
    // the size.
    m_pStaticBox->SetPosition(m_pImpl->m_pOutline->GetLeftCX() + m_pImpl->m_nMarginX,
                              m_pImpl->m_pOutline->GetTopCY() + m_pImpl->m_nMarginY);
}
unsigned char CToolTip::GetFrameAlpha() const
{
    const CDynamicOutline& frame = *m_pImpl->m_pOutline;
    // A frame without its pieces is not drawn.
    return frame.HasSurfaces() ? frame.GetPiece(CDynamicOutline::PIECE_CENTER).m_DrawShot.uAlpha : 0;
}
} // namespace gui
