// Brand rewrite applied to every text-table text as it is filed.
#include "shared/text/VyrMarcaAurelon.h"

#include <regex>

namespace vyrmarca_detail {

bool sameLetter(wchar_t c, wchar_t upper)
{
    return c < 0x80 && (static_cast<unsigned>(c) & ~0x20u) == static_cast<unsigned>(upper);
}

// Every text the expression can match holds "gl" or "rg" (any case).
bool mayHoldOldName(const std::wstring& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (sameLetter(text[i], L'G') && sameLetter(text[i + 1], L'L'))
            return true;
        if (sameLetter(text[i], L'R') && sameLetter(text[i + 1], L'G'))
            return true;
    }
    return false;
}

const std::wregex& oldNamePattern()
{
    static const std::wregex pattern(L"VYR[\\s\\-]*global|\\bVYRG\\b",
                                     std::regex_constants::ECMAScript | std::regex_constants::icase);
    return pattern;
}

} // namespace vyrmarca_detail

void VyrMarcaAurelon(std::wstring& text)
{
    if (text.size() < 2 || !vyrmarca_detail::mayHoldOldName(text))
        return;
    text = std::regex_replace(text, vyrmarca_detail::oldNamePattern(), L"VYR Aurelon");
}
