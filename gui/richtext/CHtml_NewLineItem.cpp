// Line breaks take no room after text and one font height on an empty row.
#include "gui/richtext/CHtml_NewLineItem.h"

#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/richtext/HtmlLayoutArena.h"

namespace gui {
// Closes the row it is placed in without adding a piece to the row's list. Only when that list is
// empty does it create its font, measure a sample string and give the blank row that height.
CHtml_NewLineItem::CHtml_NewLineItem(CComponent* owner, HtmlLayoutArena* arena)
    : CHtml_Item(owner, KIND_NEWLINE, arena), m_strFace(L"Default", HtmlLayoutArena::Memory(arena))
{}

void CHtml_NewLineItem::SetFont(wchar_t const* face, int size, int attributes)
{
    m_strFace = face ? face : L"";
    m_nSize = size;
    m_nAttributes = attributes;
}

CHtml_Item* CHtml_NewLineItem::ItemDisposition(CRectangle& cursor, CRectangle, std::pmr::list<CHtml_Item*>& out, int,
                                               int, int& full)
{
    // After other pieces the break adds no size, so the row keeps the height they gave it.
    if (!out.empty()) {
        m_nCX = m_nCY = 0;
    } else {
        CGuiFont* font = g_FontMgr.CreateGuiFont(NarrowHtmlName(m_strFace), m_nSize, uint32_t(m_nAttributes));
        const SIZE size = font ? font->GetTextWSize(L"PrevFont", 8) : SIZE{0, 0};
        if (font)
            g_FontMgr.DeleteGuiFont(font);
        m_nCX = size.cx;
        m_nCY = size.cy;
        // CRowHtml_Item grows its row to this bottom: top 40 and a height of 12 give 52.
        cursor.bottom = cursor.top + m_nCY;
    }
    full = 1;
    return nullptr;
}
} // namespace gui
