// UTF-16 surrogate pairs: the one place that knows their arithmetic, for
// every layer that turns code points into UTF-16 units or back.
#pragma once

#include <cstdint>

namespace vyr_utf16 {
constexpr bool IsHighSurrogate(std::uint32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(std::uint32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr bool IsSubstitute(std::uint32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// A Unicode scalar value: 0 to 0x10FFFF without the surrogate range.
constexpr bool EsEscalar(std::int64_t cp)
{
    return cp >= 0 && cp <= 0x10FFFF && !IsSubstitute(static_cast<std::uint32_t>(cp));
}

// The code point of a high and a low surrogate.
constexpr std::uint32_t Combine(std::uint32_t high, std::uint32_t low)
{
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Whether the code point needs a pair, and the two halves of one that does.
constexpr bool NeedsPair(std::uint32_t cp)
{
    return cp > 0xFFFF;
}
constexpr std::uint16_t HighSurrogate(std::uint32_t cp)
{
    return static_cast<std::uint16_t>(0xD800 + ((cp - 0x10000) >> 10));
}
constexpr std::uint16_t LowSurrogate(std::uint32_t cp)
{
    return static_cast<std::uint16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
}
} // namespace vyr_utf16
