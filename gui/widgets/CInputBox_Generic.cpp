// The input box's multi-line mode: the layout pass (re-laying only from the
// first line an edit touched), scrolling by whole lines, the caret and
// selection quads, and the Up, Down, Home and End keys over wrapped lines.
#include "gui/widgets/CInputBox_Generic.h"

#include <algorithm>

#include "gui/widgets/CInputBox.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CScrollBar.h"

namespace gui {
// Keeps a wrapped layout, a scroll position and the quads in step for multi-line mode.
// MultiLineTextCalc lays out the text, takes over the caret place and scroll range, and scrolls
// the caret into view. MultiLineTextOut then updates the caret and selection quads at once but
// only queues the text, which DrawPending renders later. Scrolling changes offsets and needs no
// new layout. The line info created here must exist before a layout pass, a hit test or a Home or
// End key.
void CInputBox_Generic::SetMultilineMode(int on)
{
    if (on) {
        if (!m_pLineInfo)
            m_pLineInfo = std::make_unique<CInputBoxLineInfo>();
        m_bMultiLine = true;
        // The cached widths must describe the text already there.
        m_Buffer.SetSizeCalcEnable();
        m_Buffer.SetFont(m_pFont);
        // With 0 the next layout pass can keep no earlier piece and starts from the first
        // character.
        m_nLayoutDirty = 0;
    } else {
        m_pLineInfo.reset();
        m_bMultiLine = false;
        m_listSelectRect.clear();
        m_listSelectSurface.clear();
    }
    m_pOwner->m_pScrollBar->Show(on != 0);
}

void CInputBox_Generic::MultiLineTextCalc()
{
    // The composition buffer is shared by all boxes, so it has to be given this box's font before
    // it is measured.
    m_CompString.SetFont(m_pFont);
    const CRectangle client = m_pOwner->GetClientRect();
    const int width = client.GetWidth() - m_pOwner->m_pScrollBar->GetWidth() - 2;
    // A new width moves the wraps everywhere, so nothing can be kept; the test must come before
    // the area is overwritten.
    if (m_pLineInfo->m_rtArea.right != width)
        m_nLayoutDirty = 0;
    m_pLineInfo->m_rtArea = CRectangle(0, 0, width, client.GetHeight());
    const CInputBoxLineInfo::SCaretPlace place =
        m_pLineInfo->SetString(&m_Buffer, &m_CompString, m_nCaret, m_nLineGap, m_nLineHeight, m_nLayoutDirty);
    // Marks the whole text as laid out, so a pass after a mere caret move can keep the lines
    // before the caret's.
    m_nLayoutDirty = m_Buffer.GetTextSize();
    const int P = LinePitch();
    const int excess = m_pLineInfo->m_nTextBottom - client.GetHeight();
    // Rounded up so that the last line can be scrolled fully into view: 25 pixels too many at a
    // pitch of 20 give (25 + 19) / 20 = 2 lines.
    m_nMaxScroll = excess < 0 || P <= 0 ? 0 : (excess + P - 1) / P;
    const int oldCaretLine = m_nCaretLine;
    m_nCaretY = place.nY;
    m_nCaretLayoutX = place.nX;
    m_nCaretX = place.nX;
    m_nCaretLine = place.nLine;
    m_pOwner->m_pScrollBar->SetRange(0, m_nMaxScroll);
    MultiLineAutoScrollDecrement(oldCaretLine);
    // Departure [input-char-changed-once]: the length is reported once for each changed text and
    // never from inside its own handlers, rather than on every layout pass: a handler that
    // redraws the box would otherwise call itself without end.
    if (m_uTextRevision != m_uReportedRevision && !m_bReporting) {
        // Stored before the call, so that a text change made by a handler still differs from it
        // and is reported by a later pass.
        m_uReportedRevision = m_uTextRevision;
        m_bReporting = true;
        m_SigCharChanged.Call(m_Buffer.GetTextSize());
        m_bReporting = false;
    }
}

void CInputBox_Generic::MultiLineTextOut()
{
    m_Pending = {true, true, 0, 0, 0, m_dwTextColor};
    MultiLineCaretRenderPosition();
}

void CInputBox_Generic::DrawPending()
{
    if (!m_Pending.asked)
        return;
    // Cleared before the checks below, so a request that finds no font or texture is dropped and
    // must be made again.
    m_Pending.asked = false;
    if (!m_pFont || !m_pTexture)
        return;
    if (!m_Pending.lines) {
        DrawPendingLine();
        return;
    }
    if (!m_pLineInfo)
        return;
    CRectangle view = m_pOwner->GetClientRect();
    // Moves the view into layout coordinates, where the pieces' rectangles are.
    view.Offset(m_nScrollX, m_nScrollY);
    view.right -= m_pOwner->m_pScrollBar->GetWidth() + 2;
    m_pLineInfo->TextOut(view, &m_Buffer, &m_CompString, m_pFont, m_pTexture, m_Pending.color);
}

void CInputBox_Generic::MultiLineCaretRenderPosition()
{
    const CRectangle screen = m_pOwner->GetScreenRect();
    const CRectangle client = m_pOwner->GetClientRect();
    // Combines the layout x with the scrolled y, so m_nCaretViewY must be current by now.
    m_surCaret.m_DrawShot.rtRect =
        CRectangle(screen.left + m_nCaretLayoutX, screen.top + m_nCaretViewY,
                   screen.left + m_nCaretLayoutX + m_nCaretWidth, screen.top + m_nCaretViewY + m_nCaretHeight);
    m_listSelectRect.clear();
    m_listSelectSurface.clear();
    if (!m_pLineInfo)
        return;
    m_pLineInfo->SelectArea(&m_Buffer, m_nSelStart, m_nCaret, m_listSelectRect);
    for (const CRectangle& r : m_listSelectRect) {
        // Selection quads are not clipped; a row not wholly inside the client area gets none.
        if (r.top - m_nScrollY < client.top || r.bottom - m_nScrollY > client.bottom)
            continue;
        CSurface s;
        s.m_DrawShot.uRed = 99;
        s.m_DrawShot.uGreen = 90;
        s.m_DrawShot.uBlue = 255;
        s.m_DrawShot.uAlpha = 255;
        s.m_DrawShot.rtRect = CRectangle(screen.left + r.left, screen.top + r.top - m_nScrollY, screen.left + r.right,
                                         screen.top + r.bottom - m_nScrollY);
        s.m_BaseShot = s.m_DrawShot;
        m_listSelectSurface.push_back(s);
    }
}

void CInputBox_Generic::ScrollTo(int line, bool setBar)
{
    m_nScrollLine = line;
    m_nScrollX = 0;
    m_nScrollY = line * LinePitch();
    m_nCaretViewY = m_nCaretY - m_nScrollY;
    if (setBar)
        m_pOwner->m_pScrollBar->SetValue(line, 1);
}

void CInputBox_Generic::MultiLineAutoScrollDecrement(int oldCaretLine)
{
    const int P = LinePitch();
    const int bottom = m_pOwner->GetClientRect().bottom;
    while (m_nScrollLine > 0 && m_nCaretViewY < 0)
        ScrollTo(m_nScrollLine - 1, true);
    m_nCaretViewY = m_nCaretY - m_nScrollLine * P;
    while (m_nScrollLine < m_nMaxScroll && m_nCaretViewY + P > bottom)
        ScrollTo(m_nScrollLine + 1, true);
    if (m_bDeleted) {
        const int up = oldCaretLine - m_nCaretLine;
        if (up > 0)
            ScrollTo(std::max(0, m_nScrollLine - up), true);
        m_bDeleted = false;
    }
}

void CInputBox_Generic::IncrementScroll()
{
    if (m_nScrollLine < m_nMaxScroll)
        ScrollTo(m_nScrollLine + 1, true);
}

void CInputBox_Generic::DecrementScroll()
{
    if (m_nScrollLine >= 1)
        ScrollTo(m_nScrollLine - 1, true);
}

void CInputBox_Generic::OnScrollMove(int value)
{
    if (!m_bMultiLine || !m_pLineInfo)
        return;
    // The bar is not set again, since the value is handled here as its own report.
    ScrollTo(std::min(value, m_nMaxScroll), false);
    if (m_pFont && m_pTexture)
        MultiLineTextOut();
}

void CInputBox_Generic::OnWheel(int, short delta, CPos&)
{
    if (!m_bMultiLine || !m_pLineInfo)
        return;
    // Only the sign counts: a negative delta goes one line down and others one line up, whatever
    // their size.
    if (delta < 0) {
        if (m_nScrollLine < m_nMaxScroll)
            ScrollTo(m_nScrollLine + 1, true);
    } else if (m_nScrollLine >= 1)
        ScrollTo(m_nScrollLine - 1, true);
    if (m_pFont && m_pTexture)
        MultiLineTextOut();
}

// Expects layout coordinates, with the scroll offset already added. The current caret and line go
// in as the answer for a point that hits nothing.
int CInputBox_Generic::MultiLineHit(int x, int y, int mouse) const
{
    _SCaretMoveInfo info;
    info.nIndex = m_nCaret;
    info.nLine = m_nCaretLine;
    info.nX = x;
    info.nY = y;
    CUniBuffer& text = const_cast<CUniBuffer&>(m_Buffer);
    return m_pLineInfo->FindStringIndex(&text, info, mouse).nIndex;
}

void CInputBox_Generic::MultiLineHomeEnd(bool end)
{
    const CInputBoxLineInfo& info = *m_pLineInfo;
    if (info.m_nCount == 0) {
        PlaceCaret(0);
        return;
    }
    int line = -1, lastLine = 0;
    for (int i = 0; i < info.m_nCount; ++i) {
        const _SLineItem& p = info.m_pItems[size_t(i)];
        if (p.bComp)
            continue;
        lastLine = p.nLine;
        if (line < 0 && p.nStart <= m_nCaret && m_nCaret < p.nStart + p.nLength)
            line = p.nLine;
    }
    // A caret at the very end lies in no piece, as a piece excludes its end, so the last text line
    // is used.
    if (line < 0)
        line = lastLine;
    auto firstOfLine = [&](int wanted) -> const _SLineItem* {
        for (int i = 0; i < info.m_nCount; ++i)
            if (info.m_pItems[size_t(i)].nLine == wanted)
                return &info.m_pItems[size_t(i)];
        return nullptr;
    };
    if (!end) {
        if (line < 1)
            PlaceCaret(0);
        else if (const _SLineItem* p = firstOfLine(line))
            PlaceCaret(p->nStart);
        return;
    }
    // End goes to where the next line starts. In "ab\ncd" with the caret at 1 that line is the
    // stored break at 2, so the caret lands right after the b.
    if (const _SLineItem* p = firstOfLine(line + 1))
        PlaceCaret(p->nStart);
    else
        PlaceCaret(m_Buffer.GetTextSize());
}
} // namespace gui
