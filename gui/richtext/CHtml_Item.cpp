// Shared helpers of the layout items.
#include "gui/richtext/CHtml_Item.h"

namespace gui {
std::string NarrowHtmlName(const std::wstring& name)
{
    std::string out;
    for (size_t i = 0; i < name.size() && i < 127; ++i)
        out.push_back(static_cast<char>(name[i] & 0xFF));
    return out;
}
} // namespace gui
