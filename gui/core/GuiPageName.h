// The short name of a GUI script page: the part after its last backslash.
#pragma once

#include <string>
#include <string_view>

namespace gui {
inline std::string_view GuiPageShortNameView(std::string_view file)
{
    const size_t slash = file.find_last_of('\\');
    return slash == std::string_view::npos ? file : file.substr(slash + 1);
}

inline std::string GuiPageShortName(const std::string& file)
{
    return std::string(GuiPageShortNameView(file));
}
} // namespace gui
