// A line break of a mark-up text: ends the row, and gives an empty row the
// height of its font.
#pragma once

#include <memory_resource>
#include <string>

#include "gui/richtext/CHtml_Item.h"

namespace gui {
class CHtml_NewLineItem : public CHtml_Item
{
public:
    explicit CHtml_NewLineItem(CComponent* owner, HtmlLayoutArena* arena = nullptr);

    void SetFont(wchar_t const* face, int size, int attributes);
    CHtml_Item* ItemDisposition(CRectangle& cursor, CRectangle area, std::pmr::list<CHtml_Item*>& out, int lineSpace,
                                int bounded, int& full) override;

    std::pmr::wstring m_strFace;
    int m_nSize = 90;
    int m_nAttributes = 0;
};
} // namespace gui
