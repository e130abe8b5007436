// One row of a laid-out mark-up text, or one sub-row beside a floating
// picture: the room it may use, the items placed in it and its sub-rows.
#pragma once

#include <cstddef>
#include <list>
#include <memory_resource>
#include <new>
#include <string>
#include <vector>

#include "gui/core/CRectangle.h"

namespace gui {
class CHtml_Item;
class CTexture;
class HtmlLayoutArena;

class CRowHtml_Item
{
public:
    // A row of a layout's arena is made with new (arena) and given that arena here too; its sub-rows follow it.
    CRowHtml_Item(int index, int lineSpace, const CRectangle& area, int bounded, HtmlLayoutArena* arena = nullptr);
    ~CRowHtml_Item();
    CRowHtml_Item(const CRowHtml_Item&) = delete;
    CRowHtml_Item& operator=(const CRowHtml_Item&) = delete;

    static void* operator new(std::size_t bytes);
    static void* operator new(std::size_t bytes, HtmlLayoutArena* arena);
    static void operator delete(void* storage);
    static void operator delete(void* storage, HtmlLayoutArena* arena);
    // As the items: the storage of a row of an arena goes back with the arena's release.
    static void operator delete(CRowHtml_Item* row, std::destroying_delete_t);

    // Returns the item still to be placed, or null when it was consumed.
    CHtml_Item* ItemDisposition(CHtml_Item* item, int lineSpace);
    void OnPrePaint(int x, int y, CRectangle const& clip, CTexture* texture, unsigned int textStyle);
    // Where this row's and its sub-rows' texts are drawn, placed as OnPrePaint places them: one rectangle
    // and text a row that holds any, in the text texture's pixels.
    struct SShownText {
        CRectangle rect;
        std::wstring text;
    };
    void ShownTexts(int x, int y, unsigned int textStyle, std::vector<SShownText>& out) const;
    // Pieces of this row and its sub-rows, for painting.
    void OnPaint(CRectangle const& screen);
    // Of an arena, with every piece and sub-row too: the arena's release lets it all go, unrun.
    bool IsArenaOnly() const;

    int m_nIndex;
    int m_nLineSpace;
    int m_nFull = 0;
    int m_nBounded;
    CRectangle m_rtArea;
    CRectangle m_rtRow;
    CRectangle m_rtCursor;
    int m_nFloat = 0;
    // Where this row is held (null: the heap); its pieces' and sub-rows' lists are held there too.
    HtmlLayoutArena* m_pArena;
    std::pmr::list<CHtml_Item*> m_Items;
    std::pmr::list<CRowHtml_Item*> m_SubRows;
    // The pieces that must be destroyed one by one (a picture, a movie, a link's file name).
    int m_nHeld = 0;

private:
    int AlignOffset(unsigned int textStyle) const;
};
} // namespace gui
