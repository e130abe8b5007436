// The one formatter of language texts: a text from a file is never handed to printf.
// Each conversion is checked against the type of its argument; %n and %p are refused.
// Departure [language-format-checked]: a text whose conversions do not fit its arguments is
// shown unformatted, so a damaged or doctored language file cannot read or write memory.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "shared/text/SVyrFormatArg.h"

struct SVyrFormatOptions {
    std::size_t uiMaxLength = 1023; // wide characters kept of the result
    bool bEscapeMarkup = false;     // text arguments go into mark-up: their brackets open no tag
};

// Formats into out. False (out = the format unchanged, cut to the limit) when a
// conversion is unknown, refused, lacks its argument or does not fit its type.
bool VyrFormatText(std::wstring_view format, std::span<const SVyrFormatArg> args, std::wstring& out,
                   const SVyrFormatOptions& options = {});

// The mark-up escape the formatter applies to text arguments.
std::wstring VyrEscapeMarkup(std::wstring_view text);
