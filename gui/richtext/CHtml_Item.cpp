// Shared helpers of the layout items.
#include "gui/richtext/CHtml_Item.h"

#include "gui/richtext/HtmlLayoutArena.h"

namespace gui {
void* CHtml_Item::operator new(std::size_t bytes)
{
    return HtmlLayoutArena::Allocate(bytes, nullptr);
}

void* CHtml_Item::operator new(std::size_t bytes, HtmlLayoutArena* arena)
{
    return HtmlLayoutArena::Allocate(bytes, arena);
}

void CHtml_Item::operator delete(void* storage)
{
    HtmlLayoutArena::Deallocate(storage, nullptr);
}

void CHtml_Item::operator delete(void* storage, HtmlLayoutArena* arena)
{
    HtmlLayoutArena::Deallocate(storage, arena);
}

void CHtml_Item::operator delete(CHtml_Item* item, std::destroying_delete_t)
{
    HtmlLayoutArena* arena = item->m_pArena;
    // Virtual: the whole item goes, whatever its kind; its storage starts where this base does.
    item->~CHtml_Item();
    HtmlLayoutArena::Deallocate(item, arena);
}

std::string NarrowHtmlName(std::wstring_view name)
{
    std::string out;
    for (size_t i = 0; i < name.size() && i < 127; ++i)
        out.push_back(static_cast<char>(name[i] & 0xFF));
    return out;
}
} // namespace gui
