// Reading the attribute text of one mark-up tag: tokens, numbers, colours and
// the tag's name.
#pragma once

#include <string>
#include <vector>

namespace gui {
std::vector<std::wstring> SplitHtmlAttributes(const wchar_t* rest, int length);
// Decimal with an optional sign up to the first other character; 0 without digits.
int HtmlNumber(const std::wstring& token);
// Hexadecimal red, green, blue with red moved to the lowest byte.
unsigned int HtmlColor(const std::wstring& token);
// The name up to the first blank, line feed, closing bracket or "=" ([npc=3] names npc).
std::wstring HtmlTagName(const wchar_t* tag, int length);
// The length of that name.
int HtmlTagNameLength(const wchar_t* tag, int length);
std::wstring HtmlLower(std::wstring text);
} // namespace gui
