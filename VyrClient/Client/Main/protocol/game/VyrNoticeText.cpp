#include "VyrClient/Client/Main/protocol/game/VyrNoticeText.h"

#include <algorithm>

std::wstring Vyr_NoticeText(std::span<const std::uint8_t> units, std::uint16_t length)
{
    constexpr std::size_t kMost = 256;
    const std::size_t count = std::min<std::size_t>(length, units.size() / 2);
    const auto unit = [&](std::size_t i) { return static_cast<char16_t>(units[2 * i] | (units[2 * i + 1] << 8)); };
    std::wstring text;
    for (std::size_t i = 0; i < count && text.size() < kMost; ++i) {
        const char16_t u = unit(i);
        if (u == 0)
            break;
        if (u < 0xD800 || u > 0xDFFF) {
            text.push_back(static_cast<wchar_t>(u));
            continue;
        }
        if (u > 0xDBFF || i + 1 >= count)
            break;
        const char16_t low = unit(i + 1);
        if (low < 0xDC00 || low > 0xDFFF)
            break;
        text.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00)));
        ++i;
    }
    return text;
}
