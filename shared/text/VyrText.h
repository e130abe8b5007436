// Conversions between the client's three text forms: UTF-8 (file names),
// UTF-16 (table files and packets) and the 32-bit wide form (UI and tables).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

inline constexpr std::uint64_t kSinLimite = ~std::uint64_t{0};

} // namespace vyr_text
