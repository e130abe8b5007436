// The short name of a GUI script page: the part after its last backslash.
#pragma once

#include <string>

namespace gui {
inline std::string GuiPageShortName(const std::string& file)
{
    const size_t slash = file.find_last_of('\\');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}
} // namespace gui
