// Speech balloon: the text box sizes itself, the layout puts the frame's tail
// on the origin, and the frame follows the balloon.
#include "gui/widgets/CBalloon.h"

#include <algorithm>
#include <cstdlib>

#include "gui/widgets/CBalloon_Generic.h"
#include "gui/core/CComponentOptions.h"
#include "gui/widgets/CStaticBox.h"

namespace gui {
// Sizes a frame around a text box and places it so that its tail meets a given origin. Setting the
// text is what starts a full layout: the text box is measured, the frame is fitted around it and
// the balloon takes the frame's rectangle. Moving the origin only shifts the finished balloon. The
// state object holds the outline, margins, stored origin and tail ratio, and passes the balloon's
// move, paint, alpha and colour signals on to the outline.
CBalloon_Generic::CBalloon_Generic(CBalloon* owner, int side)
    : m_pOutline(std::make_unique<CDynamicOutline>(owner, 1)), m_pOwner(owner)
{
    if (side) {
        m_nOriginX = 0;
        m_fTailRatio = kRatioRight;
    } else {
        // The stored origin is the wanted point less the tail's size, here for the point 0, 0.
        // With side 0 the tail's width is taken off x; otherwise x stays as it is.
        m_nOriginX = -m_pOutline->GetTailWidth();
        m_fTailRatio = kRatioLeft;
    }
    m_nOriginY = -m_pOutline->GetTailHeight();
    int i = 0;
    m_slots[i++] = owner->SigSetOptions().Connect(this, &CBalloon_Generic::OnSetOption);
    m_slots[i++] = owner->SigMove().Connect(this, &CBalloon_Generic::OnMove);
    m_slots[i++] = owner->SigPaint().Connect(this, &CBalloon_Generic::OnPaint);
    m_slots[i++] = owner->SigSetAlpha().Connect(this, &CBalloon_Generic::OnSetAlpha);
    m_slots[i++] = owner->SigSetColor().Connect(this, &CBalloon_Generic::OnSetColor);
}

void CBalloon_Generic::OnSetOption(const CComponentOptions& options)
{
    if (options.Exists("margin_x"))
        m_nMarginX = std::atoi(options.GetValue("margin_x", 0).c_str());
    if (options.Exists("margin_y"))
        m_nMarginY = std::atoi(options.GetValue("margin_y", 0).c_str());
    m_pOutline->SetSurfaces(options);
}

void CBalloon_Generic::OnMove(int, int)
{
    // The balloon clears its text box pointer while being destroyed, and a move arriving then must
    // do nothing.
    if (!m_pOwner->GetTextBox() || !m_pOutline)
        return;
    const CRectangle screen = m_pOwner->GetScreenRect();
    m_pOutline->SetMove(screen.left, screen.top);
}

void CBalloon_Generic::OnPaint()
{
    m_pOutline->Paint(m_pOwner->GetRenderTop());
}

void CBalloon_Generic::OnSetAlpha(unsigned char alpha)
{
    m_pOutline->SetSurfaceAlpha(alpha);
}

void CBalloon_Generic::OnSetColor(unsigned char red, unsigned char green, unsigned char blue)
{
    m_pOutline->SetSurfaceColor(red, green, blue);
}

CBalloon::CBalloon(CComponent* parent, CSurfaceManager* surfaceMgr, int tailSide, unsigned int style)
    : CComponent(parent, surfaceMgr)
{
    m_pTextBox = new CStaticBox(this, surfaceMgr, style, 1);
    m_pImpl = std::make_unique<CBalloon_Generic>(this, tailSide);
    m_slotSetOptions = SigSetOptions().Connect(this, &CBalloon::OnSetOption);
}

CBalloon::CBalloon(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, int tailSide,
                   unsigned int style)
    : CComponent(rect, parent, surfaceMgr)
{
    m_pTextBox = new CStaticBox(rect, this, surfaceMgr, style, 1);
    m_pImpl = std::make_unique<CBalloon_Generic>(this, tailSide);
    m_slotSetOptions = SigSetOptions().Connect(this, &CBalloon::OnSetOption);
}

CBalloon::~CBalloon()
{
    // The balloon owns the text box through a plain pointer. It goes first, and the pointer is
    // cleared while the state object, whose move handler tests it, still exists.
    delete m_pTextBox;
    m_pTextBox = nullptr;
    m_pImpl.reset();
}

void CBalloon::SetText(const wchar_t* text)
{
    m_pTextBox->SetText(text);
    // This is the only call that lays the balloon out, so a font, minimum size or margin set
    // earlier shows in the frame from here on.
    CalcRect();
}

void CBalloon::CreateFontStd(char* face, int height, int attribute)
{
    m_pTextBox->CreateFontStd(face, height, attribute);
}

void CBalloon::SetTextColor(unsigned int color)
{
    m_pTextBox->SetTextColor(color, 0);
}

void CBalloon::SetMinSize(int width, int height)
{
    m_pTextBox->SetDynamicMinSize(width, height);
}

void CBalloon::SetMargin(int x, int y)
{
    m_pImpl->m_nMarginX = x;
    m_pImpl->m_nMarginY = y;
}

void CBalloon::SetBalloonColor(unsigned char red, unsigned char green, unsigned char blue)
{
    m_pImpl->m_pOutline->SetSurfaceColor(red, green, blue);
}

void CBalloon::SetOriginNow(int x, int y, int side)
{
    CBalloon_Generic& self = *m_pImpl;
    // The old origin is kept because the balloon moves by the difference between the stored
    // origins; the text is not measured again.
    const int oldX = self.m_nOriginX;
    const int oldY = self.m_nOriginY;
    if (side) {
        self.m_nOriginX = x;
        self.m_fTailRatio = CBalloon_Generic::kRatioRight;
    } else {
        // With a tail 12 wide and x at 200, this side stores 188 and the other 200, so changing
        // sides at the same point shifts the balloon by 12. The new ratio is first used by the
        // next layout.
        self.m_nOriginX = x - self.m_pOutline->GetTailWidth();
        self.m_fTailRatio = CBalloon_Generic::kRatioLeft;
    }
    self.m_nOriginY = y - self.m_pOutline->GetTailHeight();
    const CRectangle screen = GetScreenRect();
    SetPosition(screen.left + (self.m_nOriginX - oldX), screen.top + (self.m_nOriginY - oldY));
}

void CBalloon::AddSurfaces(const CSurface& center, const CSurface& lefttop, const CSurface& righttop,
                           const CSurface& leftbottom, const CSurface& rightbottom, const CSurface& left,
                           const CSurface& top, const CSurface& right, const CSurface& bottom, const CSurface& tail)
{
    m_pImpl->m_pOutline->AddSurfaces(center, lefttop, righttop, leftbottom, rightbottom, left, top, right, bottom,
                                     tail);
}

CDynamicOutline* CBalloon::GetOutline() const
{
    return m_pImpl->m_pOutline.get();
}

CPos CBalloon::GetOrigin() const
{
    return CPos(m_pImpl->m_nOriginX, m_pImpl->m_nOriginY);
}

float CBalloon::GetTailRatio() const
{
    return m_pImpl->m_fTailRatio;
}

void CBalloon::OnSetOption(const CComponentOptions& options)
{
    // A copy is edited because the received options are const. The margins and surfaces are read
    // by the state object's own handler, so the text box gets the options without them.
    CComponentOptions forwarded = options;
    for (const char* name : {"text_bk_mode", "dynamic", "surface", "margin_x", "margin_y"})
        forwarded.RemoveOption(name);
    m_pTextBox->SigSetOptions().Call(forwarded);
}

void CBalloon::CalcRect()
{
    const CBalloon_Generic& self = *m_pImpl;
    CDynamicOutline& outline = *self.m_pOutline;
    const int textWidth = m_pTextBox->GetWidth();
    const int textHeight = m_pTextBox->GetHeight();
    // An empty text hides the balloon and leaves its last position and the text box untouched.
    if (textWidth == 0 || textHeight == 0) {
        Show(false);
        return;
    }
    Show(true);
    const int width = textWidth + 2 * self.m_nMarginX;
    const int height = textHeight + 2 * self.m_nMarginY;
    // The narrowest content whose frame still has room for both corners and the tail. The side
    // edges are subtracted because the frame adds them outside the content: corners of 10, a tail
    // of 12 and edges of 4 need 32 - 8 = 24.
    const int need = outline.GetLeftCornerCX() + outline.GetRightCornerCX() + outline.GetTailWidth() -
                     (outline.GetLeftCX() + outline.GetRightCX());
    int contentWidth = width;
    int tailOffset = 0;
    if (width < need) {
        contentWidth = need;
        // Half of the missing width goes to the left of the text to centre it: a width of 14
        // against a need of 24 moves it by 5. The tail then fits only directly after the left
        // corner.
        m_pTextBox->SetPosition(outline.GetLeftCX() + self.m_nMarginX + (need - width) / 2,
                                outline.GetTopCY() + self.m_nMarginY);
        tailOffset = outline.GetLeftCornerCX();
    } else {
        m_pTextBox->SetPosition(outline.GetLeftCX() + self.m_nMarginX, outline.GetTopCY() + self.m_nMarginY);
        // The tail sits at a share of the width but never inside the left corner: with a ratio of
        // 0.25 and a corner of 10, a width of 100 gives 25 and a width of 30 gives 10.
        tailOffset = std::max(outline.GetLeftCornerCX(), int(self.m_fTailRatio * float(width)));
    }
    const int left = self.m_nOriginX - self.m_nMarginX - tailOffset;
    // The content ends one pixel above the stored origin, which already lies a tail's height above
    // the wanted point: y 150, a tail of 10 and a height of 20 give 119 to 139.
    CRectangle content(left, self.m_nOriginY - height - 1, left + contentWidth, self.m_nOriginY - 1);
    CRectangle frame = outline.SetInScreenRect(content, tailOffset);
    if (CComponent* parent = GetParent()) {
        // The frame is in screen coordinates while the position counts from the parent, so the
        // parent's corner is taken off.
        const CRectangle origin = parent->GetScreenRect();
        frame.Offset(-origin.left, -origin.top);
    }
    SetPosition(frame);
}
} // namespace gui
