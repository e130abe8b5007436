// Conversions between the client's three text forms: UTF-8 (file names),
// UTF-16 (table files and packets) and the 32-bit wide form (UI and tables).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace vyr_text {

// Checked: convert all of the counted input or leave the output empty and
// return false.
bool utf8_a_utf16(std::string_view text, std::u16string& out);
bool wchar_a_utf16(std::wstring_view text, std::u16string& out);
bool utf16_a_wchar(std::u16string_view text, std::wstring& out);

// Lenient: read a zero-terminated text of at most `limit` units and return
// what converts before the first invalid unit.
std::wstring a_wstring(const char16_t* text, std::uint64_t limit);
std::u16string a_utf16(const wchar_t* text, std::uint64_t limit);

inline constexpr std::uint64_t kNoLimit = ~std::uint64_t{0};

// A name of a fixed 17-unit array ready to be shown: at most 17 characters,
// stopping at the first zero.
class TextoUI
{
public:
    explicit TextoUI(std::wstring text) : m_text(std::move(text)) {}
    const wchar_t* c_str() const { return m_text.c_str(); }
    const std::wstring& str() const { return m_text; }

private:
    std::wstring m_text;
};
// `count` -1 reads the whole array; a larger count is held to the 17 units.
TextoUI ui(const char16_t* name, int count);

// Copies a wide name into a 17-unit name field: at most 16 characters,
// always terminated, stopping before the first character that is not a
// Unicode scalar. 0 when the whole source fit (null or empty gives an empty
// name), 1 when an invalid character stopped it, 2 when it was cut at 16.
int copiar(wchar_t (&destino)[17], const wchar_t* origen);

// Copies a UTF-16 text of `bytes` bytes (a packet's element, perhaps unaligned) into an N-unit wide
// field: at most N - 1 characters, stopping at its first zero unit, always terminated. 0 when it all
// fit (a null source, under 2 bytes or an empty text give an empty name), 1 when a surrogate is
// unpaired or the text ends inside a pair (the name stops before it), 2 when it was cut at N - 1.
template <class To, std::size_t N, class From>
int copiar_bytes(To (&destino)[N], const From* origen, std::size_t bytes)
{
    static_assert(N > 0 && sizeof(From) == 2 && sizeof(To) == 4);
    const auto* raw = reinterpret_cast<const unsigned char*>(origen);
    const std::size_t units = origen ? bytes / 2 : 0;
    const auto unit = [raw](std::size_t i) {
        std::uint16_t u = 0;
        std::memcpy(&u, raw + 2 * i, 2);
        return static_cast<std::uint32_t>(u);
    };
    std::size_t n = 0;
    int result = 0;
    for (std::size_t i = 0; i < units; ++i) {
        std::uint32_t c = unit(i);
        if (c == 0)
            break;
        if (c >= 0xDC00 && c <= 0xDFFF) {
            result = 1;
            break;
        }
        if (c >= 0xD800 && c <= 0xDBFF) {
            const std::uint32_t low = i + 1 < units ? unit(i + 1) : 0;
            if (low < 0xDC00 || low > 0xDFFF) {
                result = 1;
                break;
            }
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        }
        if (n == N - 1) {
            result = 2;
            break;
        }
        destino[n++] = static_cast<To>(c);
    }
    destino[n] = 0;
    return result;
}

// Orders a UTF-16 text (read up to its terminator, or `limit` units for a
// fixed array) against a wide one, unit by unit, a proper prefix first; null
// counts as empty. -1, 0 or 1.
template <class A, class B>
int comparar(const A* a, const B* b, std::uint64_t limit = kNoLimit)
{
    const std::wstring left = a ? a_wstring(a, limit) : std::wstring();
    const std::wstring_view right = b ? std::wstring_view(b) : std::wstring_view();
    const int order = left.compare(right);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace vyr_text
