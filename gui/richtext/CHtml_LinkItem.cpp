// Link runs fill a row up to the last character that fits.
#include "gui/richtext/CHtml_LinkItem.h"

#include <algorithm>

namespace gui {
// Breaks a link's text into row pieces that carry the same style and link target. An
// ItemDisposition call places at most one stretch at the cursor, and m_nProgress remembers where
// the next starts. A null result means the text is used up; the item itself, with full set, asks
// for another row.
void CHtml_LinkItem::SetLink(int kind, int index, std::wstring& file)
{
    m_nLinkType = kind;
    m_nLinkIndex = index;
    m_strLinkFile = file;
}

// Inverting twice restores the colour, so a repeated call with the same value must do nothing.
int CHtml_LinkItem::SetInverseColor(int on)
{
    if (on == m_nInverse)
        return 0;
    m_nInverse = on;
    m_uColor = ~m_uColor;
    return 1;
}

CHtml_StringItem* CHtml_LinkItem::MakePiece(int first, int count, int x, int y) const
{
    auto* piece = new (m_pPieceArena) CHtml_LinkItem(m_pOwner, m_pPieceArena);
    CopyStyleInto(*piece, first, count, x, y);
    std::wstring file = m_strLinkFile;
    piece->SetLink(m_nLinkType, m_nLinkIndex, file);
    return piece;
}

CHtml_Item* CHtml_LinkItem::ItemDisposition(CRectangle& cursor, CRectangle area, std::pmr::list<CHtml_Item*>& out, int,
                                            int bounded, int& full)
{
    full = 0;
    if (m_nProgress >= m_nLength)
        return nullptr;
    if (bounded && cursor.top + m_nCY > area.bottom) {
        full = 1;
        return this;
    }
    const int rel = cursor.left - area.left;
    const int last = std::min(m_nLength, m_nProgress + kMaxPiece);
    int fitted = 0;
    // With an area 200 wide and the cursor 150 in, 50 is left to fit.
    int i = FitEnd(m_nProgress, last, area.GetWidth() - rel, fitted);
    if (i == m_nLength) {
        out.push_back(MakePiece(m_nProgress, m_nLength - m_nProgress, cursor.left, cursor.top));
        cursor.left += fitted;
        cursor.bottom = std::max(cursor.bottom, cursor.top + m_nCY);
        m_nProgress = m_nLength;
        return nullptr;
    }
    // A character wider than an empty row still takes it, or the layout would never end.
    if (i == m_nProgress && rel <= 0)
        ++i;
    if (i > m_nProgress) {
        out.push_back(MakePiece(m_nProgress, i - m_nProgress, cursor.left, cursor.top));
        cursor.bottom = std::max(cursor.bottom, cursor.top + m_nCY);
        m_nProgress = i;
    }
    // Also reached with nothing placed, when a partly used row has no room for the next character.
    full = 1;
    return this;
}
} // namespace gui
