// Text runs broken at blanks into pieces that fit the room of a row.
#include "gui/richtext/CHtml_StringItem.h"

#include <algorithm>
#include <cwchar>

#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/richtext/HtmlLayoutArena.h"

namespace gui {
CHtml_StringItem::CHtml_StringItem(CComponent* owner, uint8_t kind, HtmlLayoutArena* arena)
    : CHtml_Item(owner, kind, arena), m_Text(0, HtmlLayoutArena::Memory(arena)),
      m_strFace(L"Default", HtmlLayoutArena::Memory(arena))
{}

CHtml_StringItem::~CHtml_StringItem()
{
    if (m_pFont && !m_bBorrowedFont)
        g_FontMgr.DeleteGuiFont(m_pFont);
}

void CHtml_StringItem::TakeFont(int height)
{
    CGuiFont* font = g_FontMgr.CreateGuiFont(NarrowHtmlName(m_strFace), height, uint32_t(m_nAttributes));
    if (m_pFont && !m_bBorrowedFont)
        g_FontMgr.DeleteGuiFont(m_pFont);
    m_pFont = font;
    m_bBorrowedFont = false;
    // A reference of its own must be let go by its destructor.
    m_bArenaOnly = false;
    m_Text.SetFont(m_pFont);
}

void CHtml_StringItem::BorrowFont()
{
    if (m_pFont && !m_bBorrowedFont)
        g_FontMgr.DeleteGuiFont(m_pFont);
    m_bBorrowedFont = true;
}

void CHtml_StringItem::SetText(wchar_t const* text, int x, int y, wchar_t const* face, int size, int attributes,
                               float ratio, unsigned int colour, unsigned int backgroundColour, unsigned int alignment)
{
    m_nX = x;
    m_nY = y;
    m_strFace = face ? face : L"Default";
    m_nSize = size;
    m_nAttributes = attributes;
    m_fRatio = ratio;
    m_uColor = colour;
    m_uBackColor = backgroundColour;
    m_uAlign = alignment;
    if (!text)
        text = L"";
    const int length = int(std::wcslen(text));
    TakeFont(int(float(size) * ratio));
    // Held in storage of the run's own size and measured once: a document holds thousands of them.
    m_nLength = m_Text.SetFittedText(text, length) ? length : m_Text.GetTextSize();
    // The buffer measured every character: the run's width is their sum.
    m_nCX = m_pFont ? SpanWidth(0, m_nLength) : 0;
    m_nCY = m_pFont ? m_pFont->GetHeight() : 0;
}

void CHtml_StringItem::SetText(wchar_t const* text, int x, int y, wchar_t const* face, int size, int attributes,
                               unsigned int colour, unsigned int backgroundColour, unsigned int alignment)
{
    SetText(text, x, y, face, size, attributes, 1.0f, colour, backgroundColour, alignment);
}

std::wstring CHtml_StringItem::GetText() const
{
    return std::wstring(m_Text.GetBuffer(), size_t(m_nLength));
}

void CHtml_StringItem::SetFontRatio(float ratio)
{
    const std::wstring text = GetText();
    m_fRatio = ratio;
    TakeFont(int(float(m_nSize) * ratio));
    m_Text.SetSizeCalcEnable();
    m_Text.SetText(text.c_str());
    const SIZE measured = m_pFont ? m_pFont->GetTextWSize(text.c_str(), m_nLength) : SIZE{0, 0};
    m_nCX = measured.cx;
    m_nCY = measured.cy;
}

// Placing reads the widths alone, summed as it goes: a run's left edges are never needed.
int CHtml_StringItem::SpanWidth(int first, int end) const
{
    const uint16_t* widths = m_Text.GetSizeBuffer();
    if (!widths)
        return 0;
    int sum = 0;
    for (int i = std::max(first, 0); i < end && i < m_nLength; ++i)
        sum += widths[i];
    return sum;
}

int CHtml_StringItem::FitEnd(int first, int last, int width, int& fitted) const
{
    const uint16_t* widths = m_Text.GetSizeBuffer();
    int i = first;
    int sum = 0;
    // This loop sees every character laid out.
    while (i < last && sum + (widths ? int(widths[i]) : 0) <= width) {
        sum += widths ? int(widths[i]) : 0;
        ++i;
    }
    fitted = sum;
    return i;
}

void CHtml_StringItem::GetItemRect(std::list<CRectangle>& out) const
{
    const uint16_t* widths = m_Text.GetSizeBuffer();
    for (int i = 0; i < m_nLength; ++i)
        out.emplace_back(0, m_nY, widths ? int(widths[i]) : 0, m_nCY);
}

// A piece is this run's font and widths over a part of its text: nothing is looked up or measured again.
void CHtml_StringItem::CopyStyleInto(CHtml_StringItem& piece, int first, int count, int x, int y) const
{
    piece.m_nFloat = m_nFloat;
    piece.m_nX = x;
    piece.m_nY = y;
    piece.m_strFace = m_strFace;
    piece.m_nSize = m_nSize;
    piece.m_nAttributes = m_nAttributes;
    piece.m_fRatio = m_fRatio;
    piece.m_uColor = m_uColor;
    piece.m_uBackColor = m_uBackColor;
    piece.m_uAlign = m_uAlign;
    // Borrowed: a piece goes with its rows, always before the run it came from.
    if (piece.m_pFont && !piece.m_bBorrowedFont)
        g_FontMgr.DeleteGuiFont(piece.m_pFont);
    piece.m_pFont = m_pFont && m_pFont->IsValid() ? m_pFont : nullptr;
    piece.m_bBorrowedFont = true;
    piece.m_Text.SetFont(piece.m_pFont);
    const uint16_t* widths = m_Text.GetSizeBuffer();
    if (count <= 0 || !widths || !piece.m_Text.SetMeasuredText(m_Text.GetBuffer() + first, count, widths + first))
        count = 0;
    piece.m_nLength = count;
    piece.m_nCX = piece.m_pFont ? SpanWidth(first, first + count) : 0;
    piece.m_nCY = m_nCY;
}

CHtml_StringItem* CHtml_StringItem::MakePiece(int first, int count, int x, int y) const
{
    auto* piece = new (m_pPieceArena) CHtml_StringItem(m_pOwner, m_pPieceArena);
    CopyStyleInto(*piece, first, count, x, y);
    // Its text, widths and face are in the arena with it, its font borrowed.
    piece->m_bArenaOnly = m_pPieceArena != nullptr;
    return piece;
}

CHtml_Item* CHtml_StringItem::ItemDisposition(CRectangle& cursor, CRectangle area, std::pmr::list<CHtml_Item*>& out,
                                              int, int bounded, int& full)
{
    full = 0;
    if (m_nProgress >= m_nLength)
        return nullptr;
    if (bounded && cursor.top + m_nCY > area.bottom) {
        full = 1;
        return this;
    }
    const wchar_t* text = m_Text.GetBuffer();
    const int rel = cursor.left - area.left;
    const int room = area.GetWidth();
    const int last = std::min(m_nLength, m_nProgress + kMaxPiece);
    int fitted = 0;
    const int i = FitEnd(m_nProgress, last, room - rel, fitted);
    if (i == m_nLength) {
        out.push_back(MakePiece(m_nProgress, m_nLength - m_nProgress, cursor.left, cursor.top));
        cursor.left += fitted;
        cursor.bottom = std::max(cursor.bottom, cursor.top + m_nCY);
        m_nProgress = m_nLength;
        return nullptr;
    }
    int b = i;
    int n = i;
    if (text[size_t(i)] == L' ') {
        n = i + 1;
    } else {
        int p = i - 1;
        while (p >= m_nProgress && text[size_t(p)] != L' ')
            --p;
        if (p >= m_nProgress) {
            b = p;
            n = p + 1;
        } else if (rel > 0) {
            full = 1;
            return this;
        } else if (i == m_nProgress) {
            // A character wider than an empty row still takes it, or the layout would never end.
            b = n = i + 1;
        }
    }
    if (b == m_nProgress) {
        if (n != i)
            m_nProgress = n;
    } else {
        out.push_back(MakePiece(m_nProgress, b - m_nProgress, cursor.left, cursor.top));
        cursor.bottom = std::max(cursor.bottom, cursor.top + m_nCY);
        m_nProgress = n;
    }
    full = 1;
    return this;
}

void CHtml_StringItem::OnPrePaint(int x, int y, CRectangle const& clip, CTexture* texture)
{
    const int top = y + m_nY;
    if (!texture || !m_pFont || top + m_nCY < 0 || top >= clip.bottom)
        return;
    m_pFont->TextOutW(m_Text.GetBuffer(), 0, 0);
    CRectangle source(0, 0, m_nCX, m_nCY);
    CRectangle destination(x + m_nX, top, x + m_nX + m_nCX, top + m_nCY);
    if (top < 0) {
        source.top = -top;
        destination.top = 0;
    }
    if (destination.bottom > clip.bottom) {
        source.bottom -= destination.bottom - clip.bottom;
        destination.bottom = clip.bottom;
    }
    g_FontMgr.BitmapToTexture(texture, source, destination, m_uColor, 0, 0, 0, false, 0);
}
} // namespace gui
