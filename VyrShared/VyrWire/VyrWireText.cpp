/*
 * Converts between little-endian UTF-16 bytes and wide text that holds one code point per
 * character. Decoding joins surrogate pairs, encoding splits them, and the unit counter tells how
 * much of a byte block can be kept without cutting a pair. The functions share the surrogate
 * bounds below and keep no state between calls.
 */
#include "VyrShared/VyrWire/VyrWireText.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kHighFirst = 0xD800, kLowFirst = 0xDC00, kLowLast = 0xDFFF, kLast = 0x10FFFF;

bool IsHigh(std::uint32_t unit)
{
    return unit >= kHighFirst && unit < kLowFirst;
}

bool IsLow(std::uint32_t unit)
{
    return unit >= kLowFirst && unit <= kLowLast;
}

// The caller keeps i below bytes.size() / 2. The low byte comes first, so 3D D8 gives 0xD83D.
std::uint32_t UnitAt(std::span<const std::uint8_t> bytes, std::size_t i)
{
    return bytes[2 * i] | (bytes[2 * i + 1] << 8);
}

} // namespace

std::wstring vyr_wire::DecodeText(std::span<const std::uint8_t> bytes, eLoneSurrogate lone, std::size_t most)
{
    std::wstring out;
    const std::size_t count = bytes.size() / 2;
    for (std::size_t i = 0; i < count && out.size() < most; ++i) {
        std::uint32_t unit = UnitAt(bytes, i);
        if (unit == 0)
            break;
        if (IsHigh(unit) && i + 1 < count && IsLow(UnitAt(bytes, i + 1))) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            unit = 0x10000 + ((unit - kHighFirst) << 10) + (UnitAt(bytes, i + 1) - kLowFirst);
            // The low half is used up, or the next turn would take it for a lone one.
            ++i;
        } else if (IsHigh(unit) || IsLow(unit)) {
            if (lone == eLoneSurrogate::End)
                break;
            if (lone == eLoneSurrogate::Replace)
                unit = 0xFFFD;
        }
        out.push_back(static_cast<wchar_t>(unit));
    }
    return out;
}

std::size_t vyr_wire::WholeUnits(std::span<const std::uint8_t> bytes, std::size_t room)
{
    const std::size_t count = bytes.size() / 2;
    std::size_t at = 0;
    while (at < count) {
        const std::uint32_t unit = UnitAt(bytes, at);
        const bool pair = IsHigh(unit);
        if (unit == 0 || IsLow(unit) || (pair && (at + 1 >= count || !IsLow(UnitAt(bytes, at + 1)))))
            break;
        const std::size_t width = pair ? 2 : 1;
        // With room 3 and the units A, B, D83D, DE00, the pair would end at 4, so the result is 2.
        if (at + width > room)
            break;
        at += width;
    }
    return at;
}

void vyr_wire::EncodeText(std::span<char16_t> units, const wchar_t* text)
{
    if (units.empty())
        return;
    std::fill(units.begin(), units.end(), u'\0');
    const std::size_t room = units.size() - 1;
    std::size_t at = 0;
    // A null text writes nothing and leaves the field all zeros.
    for (const wchar_t* p = text; p && *p; ++p) {
        const auto cp = static_cast<std::uint32_t>(*p);
        if ((cp >= kHighFirst && cp <= kLowLast) || cp > kLast)
            break;
        if (cp > 0xFFFF) {
            if (at + 2 > room)
                break;
            // The reverse of the joining: 0x1F600 leaves 0xF600, whose halves 0x3D and 0x200 give
            // D83D DE00.
            const std::uint32_t v = cp - 0x10000;
            units[at++] = static_cast<char16_t>(kHighFirst + (v >> 10));
            units[at++] = static_cast<char16_t>(kLowFirst + (v & 0x3FF));
        } else {
            if (at + 1 > room)
                break;
            units[at++] = static_cast<char16_t>(cp);
        }
    }
}
