// The one reading and writing of the wire's UTF-16 texts (little-endian
// units in fixed fields or in variable blocks) against wide text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

namespace vyr_wire {

// What a unit that is half of a pair and stands alone does to the text.
enum class eLoneSurrogate {
    Keep,    // kept as the unit it is
    End,     // ends the text there
    Replace, // read as U+FFFD
};

// Wide text from the units in `bytes`: pairs joined, ending at a 0 unit, at
// the end of the bytes (an odd last byte is not a unit) or after `most`
// characters.
std::wstring DecodeText(std::span<const std::uint8_t> bytes, eLoneSurrogate lone,
                        std::size_t most = std::numeric_limits<std::size_t>::max());

// How many units from the start hold whole characters only: up to a 0 unit,
// a lone half of a pair, the end of `bytes`, or the last character that fits
// in `room` units with its pair.
std::size_t WholeUnits(std::span<const std::uint8_t> bytes, std::size_t room);

// Fills `units` from 32-bit text and always leaves a 0 unit after it: pairs
// above U+FFFF; stops at a surrogate code point, above U+10FFFF or where a
// character would not fit.
void EncodeText(std::span<char16_t> units, const wchar_t* text);

} // namespace vyr_wire
