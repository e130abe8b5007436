// One laid-out element of a mark-up text: position, size, kind, alignment and
// float; the html box places items into rows and draws them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory_resource>
#include <new>
#include <string>
#include <string_view>

#include "gui/core/CRectangle.h"

namespace gui {
class CComponent;
class CTexture;
class HtmlLayoutArena;

class CHtml_Item
{
public:
    enum EKind : uint8_t {
        KIND_NEWLINE = 1,
        KIND_STRING = 2,
        KIND_PICTURE = 3,
        KIND_LINK = 4,
        KIND_FLASH = 5,
        KIND_BACKPIC = 6,
    };
    enum EFloat { FLOAT_NONE = 0, FLOAT_LEFT = 1, FLOAT_RIGHT = 2, FLOAT_CENTER = 4 };

    // An item of a layout's arena is made with new (arena) and given that arena here too.
    CHtml_Item(CComponent* owner, uint8_t kind, HtmlLayoutArena* arena = nullptr)
        : m_pOwner(owner), m_uKind(kind), m_pArena(arena)
    {}
    virtual ~CHtml_Item() = default;
    CHtml_Item(const CHtml_Item&) = delete;
    CHtml_Item& operator=(const CHtml_Item&) = delete;

    static void* operator new(std::size_t bytes);
    // In the arena, or on the heap when it is null.
    static void* operator new(std::size_t bytes, HtmlLayoutArena* arena);
    static void operator delete(void* storage);
    static void operator delete(void* storage, HtmlLayoutArena* arena);
    // Deleting runs the destructor and frees the storage of an item of the heap; an arena gives
    // its items' storage back all at once, in its release.
    static void operator delete(CHtml_Item* item, std::destroying_delete_t);

    virtual void SetPositionX(int x) { m_nX = x; }
    virtual void SetPositionY(int y) { m_nY = y; }
    virtual void SetPosition(int x, int y)
    {
        m_nX = x;
        m_nY = y;
    }
    virtual void Update(float) {}
    virtual void ResetItemDisposition() {}
    // Places what fits into the row's free room; returns what is still to place.
    virtual CHtml_Item* ItemDisposition(CRectangle& cursor, CRectangle area, std::pmr::list<CHtml_Item*>& out,
                                        int lineSpace, int bounded, int& full)
    {
        return nullptr;
    }
    virtual void ItemLineBottomSorting(int bottom) {}
    virtual void OnBackPaint(CRectangle const& screen) {}
    virtual void OnPrePaint(int x, int y, CRectangle const& clip, CTexture* texture) {}
    virtual void OnPaint(CRectangle const& screen) {}

    unsigned int GetAlign() const { return m_uAlign; }
    uint8_t GetKind() const { return m_uKind; }
    bool IsFloating() const { return m_nFloat != FLOAT_NONE; }

    int m_nX = 0;
    int m_nY = 0;
    int m_nCX = 0;
    int m_nCY = 0;
    CComponent* m_pOwner;
    uint8_t m_uKind;
    unsigned int m_uAlign = 0x84;
    int m_nFloat = FLOAT_NONE;
    // Where this item is held (null: the heap) and where the pieces it hands out are made.
    HtmlLayoutArena* m_pArena;
    HtmlLayoutArena* m_pPieceArena = nullptr;
    // Holds nothing but its storage in m_pArena (no font of its own, no picture, no heap text): its arena's
    // release lets it go, and whoever holds it need not run its destructor.
    bool m_bArenaOnly = false;
};

// Names for the font and texture managers: each character's low byte, at most 127.
std::string NarrowHtmlName(std::wstring_view name);
} // namespace gui
