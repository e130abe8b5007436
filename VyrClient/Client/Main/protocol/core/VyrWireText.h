// The wire's text rules: fixed UTF-16 arrays that always end with a 0 unit,
// and secret text sent only as the lower-case hex MD5 of its low bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <cstdio>
#include <string>

// Fills units (N + 1 of them) from 32-bit text: pairs above U+FFFF, stops at
// a surrogate code point, above U+10FFFF or where the units would not fit.
void Vyr_ToWireText(std::span<char16_t> units, const wchar_t* text);
namespace vyr_text {
// The format with each %c and %s made to take a wide argument (%lc, %ls).
std::wstring wide_format(const wchar_t* format);

// Fills capacity units as above from a format and its one argument, and
// returns the units written before the 0 unit; -1 for no destination or no
// room. A format that fails keeps what it printed before it failed; one that
// printed nothing gives an empty text and returns its failure.
template <class T>
int formatear(char16_t* destino, std::size_t capacity, const wchar_t* pattern, T argument)
{
    if (!destino || capacity == 0)
        return -1;
    const std::wstring format = wide_format(pattern ? pattern : L"");
    std::wstring text(capacity * 2 + 256, L'\0');
    const int printed = std::swprintf(text.data(), text.size(), format.c_str(), argument);
    text.back() = L'\0';
    const std::span<char16_t> units(destino, capacity);
    Vyr_ToWireText(units, text.c_str());
    if (printed < 0 && text[0] == L'\0')
        return printed;
    return static_cast<int>(std::char_traits<char16_t>::length(destino));
}
} // namespace vyr_text

// Reads an array of units back, never past its end; a missing 0 unit ends it.
std::wstring Vyr_FromWireText(std::span<const std::uint8_t> bytes);
// At most `units` units of a packet of `length` bytes from the offset, never
// past its end: as text (leniently, as above), or as the raw units.
std::wstring Vyr_PacketText(const void* data, int length, std::size_t offset, std::size_t units);
std::u16string Vyr_PacketUnits(const void* data, int length, std::size_t offset, std::size_t units);

// 32 lower-case hex digits and a 0 byte. The narrowed copy of the secret is
// wiped before it is released.
constexpr std::size_t kVyrDigestSize = 33;
void Vyr_SecretDigest(const wchar_t* secret, char (&digest)[kVyrDigestSize]);

// Overwrites memory the compiler may not skip (clear secrets).
void Vyr_Wipe(void* data, std::size_t size);
