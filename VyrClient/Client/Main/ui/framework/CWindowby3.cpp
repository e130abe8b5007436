// The three-piece frame.
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"

#include "core/RwsDebugStream.h"

// The range is checked here because Part answers the last piece for any index other than 0 and 1;
// without the check, a wrong index would replace that piece's surface.
void CWindowby3::SetSurface(signed char index, const gui::CSurface& surface)
{
    if (index >= 0 && index <= 2)
        Part(index).SetSurface(surface);
}

// Keeps the first piece's corner and the length of both end pieces, and gives the rest to the
// middle. A horizontal frame 200 wide with ends of 20 and 30 gets a middle of 150, starting 20
// from the left, with the last piece at 170. The surfaces and the type must be set before, and the
// size must cover both ends.
void CWindowby3::SetSize(unsigned int width, unsigned int height)
{
    // SetPositionfromParent asserts on this flag. Only this method sets it; SetRectWH does not.
    m_bSetSize = 1;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // A copy, because GetRect refers to the rectangle that the calls below rewrite.
    const CRectangle first = m_First.GetRect();
    if (Horizontal()) {
        const int middle = w - m_First.GetWidth() - m_Last.GetWidth();
        m_First.SetRectWH(first.left, first.top, m_First.GetWidth(), h);
        m_Middle.SetRectWH(first.left + m_First.GetWidth(), first.top, middle, h);
        m_Last.SetRectWH(m_Middle.GetRect().right, first.top, m_Last.GetWidth(), h);
    } else {
        const int middle = h - m_First.GetHeight() - m_Last.GetHeight();
        m_First.SetRectWH(first.left, first.top, w, m_First.GetHeight());
        m_Middle.SetRectWH(first.left, first.top + m_First.GetHeight(), w, middle);
        m_Last.SetRectWH(first.left, m_Middle.GetRect().bottom, w, m_Last.GetHeight());
    }
}

// Does what SetSize does but from a given corner. A vertical frame at y 100, 90 high, with ends of
// 10 and 20, gets a middle of 60 at y 110 and its last piece at y 170.
void CWindowby3::SetRectWH(int x, int y, int width, int height)
{
    if (Horizontal()) {
        const int fw = m_First.GetWidth();
        const int lw = m_Last.GetWidth();
        const int mw = width - fw - lw;
        m_First.SetRectWH(x, y, fw, height);
        m_Middle.SetRectWH(x + fw, y, mw, height);
        m_Last.SetRectWH(x + fw + mw, y, lw, height);
    } else {
        const int fh = m_First.GetHeight();
        const int lh = m_Last.GetHeight();
        const int mh = height - fh - lh;
        m_First.SetRectWH(x, y, width, fh);
        m_Middle.SetRectWH(x, y + fh, width, mh);
        m_Last.SetRectWH(x, y + fh + mh, width, lh);
    }
}

void CWindowby3::SetRect(const CRectangle& rect)
{
    SetRectWH(rect.left, rect.top, rect.GetWidth(), rect.GetHeight());
}

// Moves without resizing. The middle and last pieces are placed by the lengths of those before
// them, so the sizes must be right first, or gaps and overlaps appear.
void CWindowby3::SetPosition(int x, int y)
{
    m_First.SetPosition(x, y);
    if (Horizontal()) {
        m_Middle.SetPosition(x + m_First.GetWidth(), y);
        m_Last.SetPosition(x + m_First.GetWidth() + m_Middle.GetWidth(), y);
    } else {
        m_Middle.SetPosition(x, y + m_First.GetHeight());
        m_Last.SetPosition(x, y + m_First.GetHeight() + m_Middle.GetHeight());
    }
}

// Each piece gets its own offset from the parent, built from the current lengths. After a resize
// it must be called again for the offsets to fit.
void CWindowby3::SetPositionfromParent(int x, int y)
{
    RWS_ASSERT(m_bSetSize, "CWindowby3::SetPositionfromParent, Not excute CWindowby3::SetSize");
    m_First.SetPositionfromParent(x, y);
    if (Horizontal()) {
        m_Middle.SetPositionfromParent(x + m_First.GetWidth(), y);
        m_Last.SetPositionfromParent(x + m_First.GetWidth() + m_Middle.GetWidth(), y);
    } else {
        m_Middle.SetPositionfromParent(x, y + m_First.GetHeight());
        m_Last.SetPositionfromParent(x, y + m_First.GetHeight() + m_Middle.GetHeight());
    }
}

// All three receive the same parent corner with no shift added, so the spacing between them has to
// come from the offsets given through SetPositionfromParent.
void CWindowby3::SetPositionbyParent(int parentX, int parentY)
{
    m_First.SetPositionbyParent(parentX, parentY);
    m_Middle.SetPositionbyParent(parentX, parentY);
    m_Last.SetPositionbyParent(parentX, parentY);
}

// The lengths add up only along the stretching direction. Across it the first piece speaks for
// all, since SetSize and SetRectWH give the three the same extent.
int CWindowby3::GetWidth() const
{
    return Horizontal() ? m_First.GetWidth() + m_Middle.GetWidth() + m_Last.GetWidth() : m_First.GetWidth();
}

int CWindowby3::GetHeight() const
{
    return Horizontal() ? m_First.GetHeight() : m_First.GetHeight() + m_Middle.GetHeight() + m_Last.GetHeight();
}

void CWindowby3::SetAlpha(unsigned char alpha)
{
    m_First.SetAlpha(alpha);
    m_Middle.SetAlpha(alpha);
    m_Last.SetAlpha(alpha);
}

void CWindowby3::Show(bool show)
{
    m_First.Show(show);
    m_Middle.Show(show);
    m_Last.Show(show);
}

void CWindowby3::Render(bool bTop)
{
    m_First.Render(bTop);
    m_Middle.Render(bTop);
    m_Last.Render(bTop);
}

// Tests one box from the first piece's top left to the last piece's bottom right, so it relies on
// the pieces lying in line. Both edges count: with x from 0 to 200, 200 is a hit. Hidden pieces
// are hit as well.
int CWindowby3::PtInRect(int x, int y) const
{
    const CRectangle& f = m_First.GetRect();
    const CRectangle& l = m_Last.GetRect();
    return f.left <= x && x <= l.right && f.top <= y && y <= l.bottom ? 1 : 0;
}
