// Bytes from data and packets through the string conversions: decoding and
// encoding back must never read or write outside their arrays.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shared/text/QelStringConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    wchar_t* wide = Qel_MB2WC(text.c_str());
    char* narrow = Qel_WC2MB(wide);
    wchar_t* again = Qel_MB2WC(narrow);
    // Encoding what was decoded and decoding it again is stable.
    if (std::wstring(wide) != std::wstring(again))
        std::abort();
    Qel_CleanUpHeapStringW(again);
    Qel_CleanUpHeapString(narrow);
    Qel_CleanUpHeapStringW(wide);

    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    Qel_CleanUpHeapString(Qel_WC2MB(units.c_str()));
    return 0;
}
