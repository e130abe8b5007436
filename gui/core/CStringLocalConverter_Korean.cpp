// Pass-through conversion.
#include "gui/core/CStringLocalConverter_Korean.h"

#include <cwchar>

namespace gui {
void CStringLocalConverter_Korean::LocalStringCovert(wchar_t* dst, const wchar_t* src)
{
    if (dst && src)
        std::wmemmove(dst, src, std::wcslen(src) + 1);
}
} // namespace gui
