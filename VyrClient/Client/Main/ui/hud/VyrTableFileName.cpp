/*
 * Narrows names from table records to ASCII first and judges the narrowed text, so that the checks
 * see exactly the characters a caller gets back.
 */
#include "VyrClient/Client/Main/ui/hud/VyrTableFileName.h"

#include <type_traits>

namespace vyrtablefile_detail {
template <class Char>
std::string Ascii(const Char* name, std::size_t count, std::size_t max)
{
    std::string text;
    // Stops at count, at the first zero character or at max, whichever comes first, so a field
    // without a terminator is not read past count; a null name gives an empty string.
    for (std::size_t i = 0; name && i < count && name[i] && text.size() < max; ++i) {
        const auto c = static_cast<unsigned int>(static_cast<std::make_unsigned_t<Char>>(name[i]));
        text.push_back(c < 0x80 ? static_cast<char>(c) : '_');
    }
    return text;
}

template <class Char>
std::string Plain(const Char* name, std::size_t count)
{
    const std::string file = Ascii(name, count, count);
    if (file.find_first_of(":\\/") != std::string::npos || file.find("..") != std::string::npos)
        return {};
    return file;
}
} // namespace vyrtablefile_detail

std::string Vyr_TableFileName(const char16_t* name, std::size_t count)
{
    return vyrtablefile_detail::Plain(name, count);
}

std::string Vyr_TableAscii(const char16_t* name, std::size_t count, std::size_t max)
{
    return vyrtablefile_detail::Ascii(name, count, max);
}

std::string Vyr_TableFileName(const char* name, std::size_t count)
{
    return vyrtablefile_detail::Plain(name, count);
}

std::optional<std::string> Vyr_TableFolder(const char16_t* name, std::size_t count, std::size_t max)
{
    std::string folder = vyrtablefile_detail::Ascii(name, count, max);
    // Unlike a file name, a folder may hold inner separators: "a\b" passes, "\a" gives no value,
    // and an empty name passes as an empty folder.
    if (folder.find(':') != std::string::npos || folder.find("..") != std::string::npos ||
        (!folder.empty() && (folder.front() == '\\' || folder.front() == '/')))
        return std::nullopt;
    return folder;
}
