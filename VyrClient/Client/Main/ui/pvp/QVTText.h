// A display text of the tournament's windows with its values put in by the
// checked formatter.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "shared/text/VyrTextFormat.h"

#include <initializer_list>
#include <string>

namespace qvt_text {

inline std::wstring Format(const char* key, std::initializer_list<SVyrFormatArg> args, std::size_t limit = 255)
{
    std::wstring out;
    VyrFormatText(DisplayText(key), std::span<const SVyrFormatArg>(args.begin(), args.size()), out,
                  SVyrFormatOptions{limit});
    return out;
}

} // namespace qvt_text
