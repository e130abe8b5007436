// Fuzz target of the conversions between UTF-8, UTF-16 and the wide form on
// outside bytes: the checked ones either convert everything or leave the
// output empty, and converting back gives the same text; the lenient ones
// stop within their limit.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shared/text/VyrText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vyr_text;
    if (size < 1)
        return 0;
    const uint8_t limit = data[0];
    ++data;
    --size;

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::u16string fromUtf8;
    if (utf8_a_utf16(bytes, fromUtf8)) {
        std::wstring wide;
        std::u16string back;
        if (!utf16_a_wchar(fromUtf8, wide) || !wchar_a_utf16(wide, back) || back != fromUtf8)
            std::abort();
    } else if (!fromUtf8.empty()) {
        std::abort();
    }

    std::u16string units(size / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    std::wstring wide;
    if (!utf16_a_wchar(units, wide) && !wide.empty())
        std::abort();
    if (a_wstring(units.c_str(), limit).size() > limit)
        std::abort();

    std::wstring codePoints(size / 4, L'\0');
    for (size_t i = 0; i < codePoints.size(); ++i)
        codePoints[i] = static_cast<wchar_t>(static_cast<uint32_t>(data[4 * i]) | uint32_t(data[4 * i + 1]) << 8 |
                                             uint32_t(data[4 * i + 2]) << 16 | uint32_t(data[4 * i + 3]) << 24);
    std::u16string narrowed;
    if (!wchar_a_utf16(codePoints, narrowed) && !narrowed.empty())
        std::abort();
    // Each wide unit read gives one or two UTF-16 units.
    if (a_utf16(codePoints.c_str(), limit).size() > 2u * limit)
        std::abort();
    return 0;
}
