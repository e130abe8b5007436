// Rows take items until full; a floating item opens sub-rows beside it.
#include "gui/richtext/CRowHtml_Item.h"

#include <algorithm>

#include "gui/richtext/CHtml_Item.h"
#include "gui/richtext/CHtml_StringItem.h"
#include "gui/richtext/HtmlLayoutArena.h"

namespace gui {
// Fills one row with pieces until an item reports it full, then aligns and paints them.
// ItemDisposition returns what is left of an item, or null when all of it is placed, so the rest
// can go to another row. Once a floating item is placed, later items go to sub-rows in the room
// beside it, each a row of the same class. Rows, sub-rows and their lists may live in a shared
// arena, and the destructor skips whatever holds nothing outside it.
CRowHtml_Item::CRowHtml_Item(int index, int lineSpace, const CRectangle& area, int bounded, HtmlLayoutArena* arena)
    : m_nIndex(index), m_nLineSpace(lineSpace), m_nBounded(bounded), m_rtArea(area),
      m_rtRow(area.left, area.top, area.right, area.top), m_rtCursor(m_rtRow), m_pArena(arena),
      m_Items(HtmlLayoutArena::Memory(arena)), m_SubRows(HtmlLayoutArena::Memory(arena))
{}

void* CRowHtml_Item::operator new(std::size_t bytes)
{
    return HtmlLayoutArena::Allocate(bytes, nullptr);
}

void* CRowHtml_Item::operator new(std::size_t bytes, HtmlLayoutArena* arena)
{
    return HtmlLayoutArena::Allocate(bytes, arena);
}

void CRowHtml_Item::operator delete(void* storage)
{
    HtmlLayoutArena::Deallocate(storage, nullptr);
}

// The language calls this form when a constructor throws after the matching arena new.
void CRowHtml_Item::operator delete(void* storage, HtmlLayoutArena* arena)
{
    HtmlLayoutArena::Deallocate(storage, arena);
}

void CRowHtml_Item::operator delete(CRowHtml_Item* row, std::destroying_delete_t)
{
    // The arena pointer is read before the destructor ends the row's life, as the storage has to
    // go back to where it came from.
    HtmlLayoutArena* arena = row->m_pArena;
    row->~CRowHtml_Item();
    HtmlLayoutArena::Deallocate(row, arena);
}

CRowHtml_Item::~CRowHtml_Item()
{
    for (CHtml_Item* item : m_Items)
        if (!item->m_bArenaOnly)
            delete item;
    for (CRowHtml_Item* row : m_SubRows)
        if (!row->IsArenaOnly())
            delete row;
}

bool CRowHtml_Item::IsArenaOnly() const
{
    // m_nHeld counts pieces that still need their destructor, so one such piece here or in any
    // sub-row forces a real delete.
    if (!m_pArena || m_nHeld != 0)
        return false;
    for (const CRowHtml_Item* row : m_SubRows)
        if (!row->IsArenaOnly())
            return false;
    return true;
}

CHtml_Item* CRowHtml_Item::ItemDisposition(CHtml_Item* item, int lineSpace)
{
    if (m_nFull)
        return item;
    if (!m_SubRows.empty()) {
        CRowHtml_Item* last = m_SubRows.back();
        // Only the newest sub-row takes items; the earlier ones are already full.
        CHtml_Item* rest = last->ItemDisposition(item, lineSpace);
        if (!last->m_nFull)
            return rest;
        // A sub-row that fills up without taking anything means no room is left beside the float,
        // so the whole row closes below it.
        if (last->m_Items.empty()) {
            m_rtRow.bottom = std::max(m_rtRow.bottom, m_rtCursor.bottom);
            m_nFull = 1;
            return rest;
        }
        // Beside a float from 0 to 60, a sub-row ending at 20 with a line space of 4 is followed
        // by one from 24 to 60. Text 20 high fits there and ends at 44, but the next sub-row
        // starts at 48 and refuses it, as 68 passes 60.
        const CRectangle area(m_rtCursor.left, last->m_rtRow.bottom + lineSpace, m_rtCursor.right, m_rtCursor.bottom);
        m_SubRows.push_back(new (m_pArena) CRowHtml_Item(m_nIndex, lineSpace, area, 1, m_pArena));
        return rest;
    }
    m_nFloat |= item->m_nFloat;
    const std::size_t placed = m_Items.size();
    CHtml_Item* rest = item->ItemDisposition(m_rtCursor, m_rtArea, m_Items, lineSpace, m_nBounded, m_nFull);
    // An item places at most one piece a call, counted while it is at hand.
    if (m_Items.size() != placed && !m_Items.back()->m_bArenaOnly)
        ++m_nHeld;
    m_rtRow.bottom = std::max(m_rtRow.bottom, m_rtCursor.bottom);
    if (m_nFull)
        return rest;
    // The cursor has been narrowed by the float, so it is exactly the area left for the first
    // sub-row.
    if (m_nFloat)
        m_SubRows.push_back(new (m_pArena) CRowHtml_Item(m_nIndex, lineSpace, m_rtCursor, 1, m_pArena));
    return rest;
}

int CRowHtml_Item::AlignOffset(unsigned int textStyle) const
{
    int free = m_rtArea.GetWidth();
    int inlineSum = 0;
    for (const CHtml_Item* item : m_Items) {
        if (item->IsFloating())
            free -= item->m_nCX;
        else
            inlineSum += item->m_nCX;
    }
    // The last item decides for the whole row; an empty row falls back to the box's text style.
    const unsigned int align = m_Items.empty() ? textStyle : m_Items.back()->GetAlign();
    // Sub-rows use up the cursor's width, so it does not count as free. In a plain row 300 wide
    // with 100 of text, 200 is free: bit 8 shifts by 100, bit 16 by 198.
    free -= (m_SubRows.empty() ? 0 : m_rtCursor.GetWidth()) + inlineSum;
    int offset = 0;
    if (align & 8)
        offset = free > 0 ? free / 2 : 0;
    else if ((align & 16) && free > 2)
        offset = free - 2;
    return offset;
}

void CRowHtml_Item::OnPrePaint(int x, int y, CRectangle const& clip, CTexture* texture, unsigned int textStyle)
{
    const int offset = AlignOffset(textStyle);
    // Floats already stand at their side and are not shifted. Sub-rows get the plain x too, since
    // each works out its own offset.
    for (CHtml_Item* item : m_Items)
        item->OnPrePaint(item->IsFloating() ? x : x + offset, y, clip, texture);
    for (CRowHtml_Item* row : m_SubRows)
        row->OnPrePaint(x, y, clip, texture, textStyle);
}

void CRowHtml_Item::ShownTexts(int x, int y, unsigned int textStyle, std::vector<SShownText>& out) const
{
    const int offset = AlignOffset(textStyle);
    SShownText row;
    bool any = false;
    for (const CHtml_Item* item : m_Items) {
        const auto* text = dynamic_cast<const CHtml_StringItem*>(item);
        if (!text || item->m_nCX <= 0 || item->m_nCY <= 0)
            continue;
        // This has to apply the same shift as OnPrePaint, or the rectangles would not match the
        // drawn text.
        const int left = (item->IsFloating() ? x : x + offset) + item->m_nX, top = y + item->m_nY;
        const CRectangle r(left, top, left + item->m_nCX, top + item->m_nCY);
        // The row gives one entry, with the texts joined in order and a rectangle around them all;
        // a row without visible text gives none.
        row.rect = any ? CRectangle(std::min(row.rect.left, r.left), std::min(row.rect.top, r.top),
                                    std::max(row.rect.right, r.right), std::max(row.rect.bottom, r.bottom))
                       : r;
        row.text += text->GetText();
        any = true;
    }
    if (any)
        out.push_back(std::move(row));
    for (const CRowHtml_Item* sub : m_SubRows)
        sub->ShownTexts(x, y, textStyle, out);
}

void CRowHtml_Item::OnPaint(CRectangle const& screen)
{
    for (CHtml_Item* item : m_Items)
        item->OnPaint(screen);
    for (CRowHtml_Item* row : m_SubRows)
        row->OnPaint(screen);
}
} // namespace gui
