// Multi-line input layout: the wrap rule, the hit test, the selection
// rectangles and the drawing of the visible pieces.
#include "gui/widgets/CInputBoxLineInfo.h"

#include <algorithm>
#include <cstring>

#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/core/CTexture.h"
#include "gui/core/CUniBuffer.h"

namespace gui {
namespace {
// Breaks a text into positioned pieces in one array, which the hit test, the selection rectangles
// and the drawing then read. SetString fills it in three steps: text up to the caret, the
// composition at the caret, then the remaining text. The area's right edge must be set before that
// call, as it is the wrap width. Piece positions index the text, or the composition when bComp is
// set, and rectangles are in unscrolled layout coordinates. Results hold only until the text,
// composition, caret or width changes.
int LineInfoX(const CUniBuffer* text, int position)
{
    int x = 0;
    text->CPtoX(position, 0, &x);
    return x;
}
} // namespace

CInputBoxLineInfo::CInputBoxLineInfo() : m_pItems(size_t(kGrowBy)) {}

void CInputBoxLineInfo::AddItem(int start, int length, CRectangle rect, int line, int comp, int lineBreak)
{
    // Slots past m_nCount are spare and get overwritten, so the array grows only when full: the
    // 51st piece takes it from 50 to 100.
    if (m_nCount >= m_nMaxCount) {
        m_nMaxCount += kGrowBy;
        m_pItems.resize(size_t(m_nMaxCount));
    }
    m_pItems[size_t(m_nCount++)] = _SLineItem{lineBreak, comp, start, length, line, rect};
    // Follows the piece added last, which works because pieces are added from top to bottom.
    m_nTextBottom = rect.bottom;
    ++m_nAddedLastPass;
}

// Finds the last piece that starts a visual line before both the change and the caret, and returns
// how many pieces precede it. That piece itself is laid out again, from the s, y and line handed
// back. With nothing to keep it returns 0 and leaves the three outputs as the caller set them.
int CInputBoxLineInfo::Resume(const CUniBuffer* text, int unchangedBefore, int caret, int& s, int& y, int& line)
{
    const int limit = std::min(unchangedBefore, caret);
    int best = -1;
    for (int i = 0; i < m_nCount; ++i) {
        const _SLineItem& p = m_pItems[size_t(i)];
        // Pieces behind the composition were shifted by its width, and pieces at or after the
        // limit may hold changed text or a new caret split, so none of them can be kept.
        if (p.bComp || p.nStart >= limit)
            break;
        // A line that began by wrapping a glyph wider than the area is not a clean start.
        const bool afterBreak = i > 0 && m_pItems[size_t(i - 1)].bLineBreak;
        if (i > 0 && !p.bLineBreak && p.rect.left == 0 &&
            (afterBreak || text->GetItemSize(p.nStart + 1) <= m_rtArea.right))
            best = i;
    }
    if (best <= 0)
        return 0;
    const _SLineItem& start = m_pItems[size_t(best)];
    s = start.nStart;
    y = start.rect.top;
    line = start.nLine;
    return best;
}

CInputBoxLineInfo::SCaretPlace CInputBoxLineInfo::SetString(CUniBuffer* text, CUniBuffer* comp, int caret, int gap,
                                                            int lineHeight, int unchangedBefore)
{
    const wchar_t* T = text->GetBuffer();
    const int n = text->GetTextSize();
    const int m = comp ? comp->GetTextSize() : 0;
    const int k = caret;
    const int P = lineHeight + gap;
    const int W = m_rtArea.right;
    m_nAddedLastPass = 0;
    int y = 0, L = 0, s = 0, c = 0;
    const int kept = n > 0 ? Resume(text, unchangedBefore, k, s, y, L) : 0;
    m_nKeptLastPass = kept;
    // Lowering the count drops the pieces to be made again; the bottom edge must go back with it,
    // to that of the last kept piece.
    m_nCount = kept;
    m_nTextBottom = kept > 0 ? m_pItems[size_t(kept - 1)].rect.bottom : 0;
    if (n <= 0 && m <= 0)
        return SCaretPlace{};
    // Widths are counted from one: wT(1) is the width of T[0], and wT(0) is 0.
    auto wT = [&](int i) { return i <= 0 ? 0 : text->GetItemSize(i); };
    auto line = [&](int top) { return CRectangle(0, top, W, top + P); };

    if (k >= 0 && n >= 1) {
        // Here l is the number of characters taken, so the one being placed is T[l - 1]. A resumed
        // pass starts at s + 1 to measure the first character of its line and not the one before
        // it.
        for (int l = kept > 0 ? s + 1 : 0;;) {
            if (l > 0 && T[l - 1] == L'\\' && l < n && T[l] == L'n') {
                AddItem(s, l - 1 - s, line(y), L, 0, 0);
                AddItem(l - 1, 2, CRectangle(0, y + P, 0, y + 2 * P), L + 1, 0, 1);
                L += 2;
                c = 0;
                y += P;
                s = l + 1;
                if (l + 1 >= k)
                    break;
                l += 2;
                continue;
            }
            const int w = wT(l);
            // The character that does not fit opens the next line. With a width of 100 and glyphs
            // of 30, the fourth gives 90 + 30 > 100, so a piece of three is closed and s becomes
            // 3. An exact fit stays on the line.
            if (c + w > W) {
                AddItem(s, l - 1 - s, line(y), L, 0, 0);
                y += P;
                c = 0;
                L += 1;
                s = l - 1;
            }
            c += w;
            if (l >= k)
                break;
            ++l;
        }
    }
    SCaretPlace result{L, c, y};
    const bool breakAtCaret = k + 2 <= n && T[k] == L'\\' && T[k + 1] == L'n';
    // When the next character will wrap, the caret is shown where that character will appear, at
    // the left of the next row. Before a stored break it stays at the end of its own row.
    if (k < n && !breakAtCaret && c + wT(k + 1) > W)
        result = SCaretPlace{L, 0, y + P};
    // Ends at the caret's x and not at the full width, because the composition or the following
    // text continues on the same row.
    if (c >= 1)
        AddItem(s, k - s, CRectangle(0, y, c, y + P), L, 0, 0);

    if (m >= 1) {
        int left = c, first = 0, v = c;
        for (int q = 1; q <= m; ++q) {
            // A composition character's width is the difference between two running positions:
            // ends at 30 and 50 make the second one 20 wide.
            const int dw = LineInfoX(comp, q) - LineInfoX(comp, q - 1);
            if (v + dw <= W) {
                v += dw;
                continue;
            }
            AddItem(first, q - 1 - first, CRectangle(left, y, W, y + P), L, 1, 0);
            left = 0;
            L += 1;
            y += P;
            first = q - 1;
            v = dw;
        }
        if (v > 0) {
            AddItem(first, m - first, CRectangle(left, y, v, y + P), L, 1, 0);
            // The text after the caret carries on from the end of the composition, so c has to
            // move with it.
            c = v;
        } else
            c = left;
    }

    if (n >= 1 && k < n) {
        // From here j is the index of the next character itself, unlike l above, so its width is
        // wT(j + 1).
        int left = c, w = k, j = k;
        bool ended = false;
        while (j < n) {
            if (T[j] == L'\\' && j + 1 < n && T[j + 1] == L'n') {
                AddItem(w, j - w, CRectangle(left, y, W, y + P), L, 0, 0);
                AddItem(j, 2, CRectangle(0, y + P, 0, y + 2 * P), L + 1, 0, 1);
                left = 0;
                c = 0;
                L += 2;
                y += P;
                j += 2;
                w = j;
                if (j >= n) {
                    ended = true;
                    break;
                }
                continue;
            }
            if (c + wT(j + 1) > W) {
                AddItem(w, j - w, CRectangle(left, y, W, y + P), L, 0, 0);
                c = 0;
                left = 0;
                L += 1;
                w = j;
                y += P;
            }
            c += wT(j + 1);
            ++j;
        }
        if (!ended && c > 0)
            AddItem(w, n - w, CRectangle(left, y, c, y + P), L, 0, 0);
    }
    return result;
}

_SCaretMoveInfo CInputBoxLineInfo::FindStringIndex(CUniBuffer* text, _SCaretMoveInfo info, int mouse) const
{
    _SCaretMoveInfo result = info;
    if (m_nCount == 0) {
        result.nIndex = 0;
        return result;
    }
    const _SLineItem* last = nullptr;
    for (int i = 0; i < m_nCount; ++i) {
        const _SLineItem& p = m_pItems[size_t(i)];
        if (p.bComp)
            continue;
        last = &p;
        const CRectangle& r = p.rect;
        // Right and bottom edges are exclusive, so touching pieces do not both match, and a
        // zero-wide stored break is not hit at all.
        if (!(r.left <= info.nX && info.nX < r.right && r.top <= info.nY && info.nY < r.bottom))
            continue;
        result.nLine = p.nLine;
        // An empty piece covers a blank row, or the space right of a caret that stands before a
        // stored break; its start is the only position there.
        if (p.nLength < 1) {
            result.nIndex = p.nStart;
            return result;
        }
        // Departure [input-hit-own-glyphs]: each slot of a piece is one of its own characters, so
        // the left half of a glyph puts the caret before it and the right half after it on every
        // line; counting from the width of the character before the piece's start would put a
        // click at the start of a wrapped line on the line above it.
        int a = 0;
        for (int j = p.nStart; j < p.nStart + p.nLength; ++j) {
            const int w = text->GetItemSize(j + 1);
            if (r.left + a + w > info.nX) {
                result.nIndex = std::max(0, r.left + a + w / 2 > info.nX ? j : j + 1);
                return result;
            }
            a += w;
        }
        result.nIndex = p.nStart + p.nLength;
        return result;
    }
    if (!last)
        return result;
    // Outside the pieces, a mouse hit goes to the end of the text, as does a move towards a lower
    // line. Otherwise the index passed in is returned unchanged.
    if (mouse || (info.nY > 0 && last->nLine > info.nLine)) {
        result.nIndex = last->nStart + last->nLength;
        result.nLine = last->nLine;
    }
    return result;
}

// Appends to out without clearing it, and takes the two ends in either order. With a width of 100,
// glyphs of 30 and the caret at 4, selecting 2 to 4 gives 60 to 100 on the first row and 0 to 30
// on the second.
void CInputBoxLineInfo::SelectArea(CUniBuffer* text, int from, int to, std::list<CRectangle>& out) const
{
    if (from == to || m_nCount == 0)
        return;
    const int lo = std::min(from, to);
    const int hi = std::max(from, to);
    bool started = false;
    for (int i = 0; i < m_nCount; ++i) {
        const _SLineItem& p = m_pItems[size_t(i)];
        if (p.bComp || p.nStart + p.nLength < lo)
            continue;
        const CRectangle& r = p.rect;
        // Running positions measure the text as one unbroken line, so the piece's own start is
        // subtracted to get an offset within its row.
        const int base = LineInfoX(text, p.nStart);
        const bool endsHere = hi >= p.nStart && hi < p.nStart + p.nLength;
        if (started) {
            if (endsHere) {
                // Departure [selection-skips-empty-end]: a selection that ends at a piece's first
                // character adds no rectangle for that piece, where a zero-wide one would be added:
                // the caret splits its line in two pieces, and three selected lines give three.
                if (hi > p.nStart)
                    out.push_back(CRectangle(r.left, r.top, r.left + LineInfoX(text, hi) - base, r.bottom));
                return;
            }
            out.push_back(r);
            continue;
        }
        for (int j = p.nStart; j < p.nStart + p.nLength; ++j) {
            if (j < lo)
                continue;
            const int left = r.left + LineInfoX(text, j) - base;
            started = true;
            if (hi >= j && endsHere) {
                out.push_back(CRectangle(left, r.top, r.left + LineInfoX(text, hi) - base, r.bottom));
                return;
            }
            out.push_back(CRectangle(left, r.top, r.right, r.bottom));
            break;
        }
    }
}

void CInputBoxLineInfo::TextOut(CRectangle view, CUniBuffer* text, CUniBuffer* comp, CGuiFont* font, CTexture* texture,
                                unsigned int color) const
{
    if (!texture)
        return;
    CFontManager::TexelTarget target;
    target.bits = texture->LockWrite();
    if (!target.bits)
        return;
    target.width = texture->GetWidth();
    target.height = texture->GetHeight();
    target.stride = texture->GetStride();
    // Cleared row by row, as the stride may be larger than the two bytes per texel of the width.
    // This runs without a font too, which leaves the texture blank.
    for (int y = 0; y < target.height; ++y)
        std::memset(reinterpret_cast<unsigned char*>(target.bits) + size_t(y) * size_t(target.stride), 0,
                    size_t(target.width) * 2);
    for (int i = 0; font && i < m_nCount; ++i) {
        const _SLineItem& p = m_pItems[size_t(i)];
        // Pieces only partly inside the view are skipped, not clipped, which suits scrolling by
        // whole lines.
        if (p.bLineBreak || p.nLength <= 0 || p.rect.top < view.top || p.rect.bottom > view.bottom)
            continue;
        const CUniBuffer* source = p.bComp ? comp : text;
        if (!source)
            continue;
        const CRectangle covered = font->TextOutW(p.nLength, source->GetBuffer() + p.nStart, 0, 0);
        const int x = p.rect.left;
        const int y = p.rect.top - view.top;
        g_FontMgr.BitmapToTexels(target, CRectangle(0, 0, covered.GetWidth(), covered.GetHeight()),
                                 CRectangle(x, y, x + covered.GetWidth(), y + covered.GetHeight()), color, 0, 0, 0,
                                 false, 0);
    }
    texture->UnLock();
}
} // namespace gui
