// Attribute text goes through the wide script tokenizer's rules.
#include "gui/richtext/HtmlAttributes.h"

#include "gui/core/CComponentTokenizerW.h"
#include "gui/core/GuiUtility.h"

namespace gui {
// Turns the text of one mark-up tag into values: the name helpers cut the name off the front, the
// splitter breaks text into tokens kept in their order, and the number and colour readers each
// convert one token. No state is kept between calls.
std::vector<std::wstring> SplitHtmlAttributes(const wchar_t* rest, int length)
{
    CComponentTokenizerW tokenizer(rest, length);
    std::vector<std::wstring> tokens;
    tokens.reserve(tokenizer.GetTokenCount());
    for (size_t i = 0; i < tokenizer.GetTokenCount(); ++i)
        tokens.push_back(tokenizer.PeekNextToken());
    return tokens;
}

int HtmlNumber(const std::wstring& token)
{
    size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == L'-' || token[i] == L'+'))
        negative = token[i++] == L'-';
    long long value = 0;
    // Growth stops once the value reaches the int limit, so a long run of digits cannot overflow:
    // 3000000000 ends as 2147483647, or as -2147483647 after a minus sign.
    for (; i < token.size() && token[i] >= L'0' && token[i] <= L'9'; ++i)
        if (value < 0x7fffffffLL)
            value = value * 10 + (token[i] - L'0');
    if (value > 0x7fffffffLL)
        value = 0x7fffffffLL;
    return int(negative ? -value : value);
}

unsigned int HtmlColor(const std::wstring& token)
{
    const unsigned int v = _ttoh(token.c_str());
    // 0xFF8000 becomes 0x0080FF: the outer bytes swap, green stays.
    return ((v >> 16) & 0xff) | (v & 0xff00) | ((v & 0xff) << 16);
}

int HtmlTagNameLength(const wchar_t* tag, int length)
{
    int end = 0;
    // The bound is tested before the character, so the text needs no terminating NUL.
    while (end < length && tag[end] != L' ' && tag[end] != L'\t' && tag[end] != L'\r' && tag[end] != L'\n' &&
           tag[end] != L']' && tag[end] != L'=')
        ++end;
    return end;
}

std::wstring HtmlTagName(const wchar_t* tag, int length)
{
    return std::wstring(tag, size_t(HtmlTagNameLength(tag, length)));
}

std::wstring HtmlLower(std::wstring text)
{
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = wchar_t(c - L'A' + L'a');
    return text;
}
} // namespace gui
