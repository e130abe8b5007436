// One row of a laid-out mark-up text, or one sub-row beside a floating
// picture: the room it may use, the items placed in it and its sub-rows.
#pragma once

#include <list>

#include "gui/core/CRectangle.h"

namespace gui {
class CHtml_Item;
class CTexture;

class CRowHtml_Item
{
public:
    CRowHtml_Item(int index, int lineSpace, const CRectangle& area, int bounded);
    ~CRowHtml_Item();
    CRowHtml_Item(const CRowHtml_Item&) = delete;
    CRowHtml_Item& operator=(const CRowHtml_Item&) = delete;

    // Returns the item still to be placed, or null when it was consumed.
    CHtml_Item* ItemDisposition(CHtml_Item* item, int lineSpace);
    void OnPrePaint(int x, int y, CRectangle const& clip, CTexture* texture, unsigned int textStyle);
    // Pieces of this row and its sub-rows, for painting.
    void OnPaint(CRectangle const& screen);

    int m_nIndex;
    int m_nLineSpace;
    int m_nFull = 0;
    int m_nBounded;
    CRectangle m_rtArea;
    CRectangle m_rtRow;
    CRectangle m_rtCursor;
    int m_nFloat = 0;
    std::list<CHtml_Item*> m_Items;
    std::list<CRowHtml_Item*> m_SubRows;
};
} // namespace gui
