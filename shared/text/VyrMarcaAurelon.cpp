// Brand rewrite of display texts. A hand-written matcher of the three old-name
// forms: one left-to-right pass without recursion, so a long run of blanks or
// hyphens costs time in proportion and no stack.
// Departure [brand-rewrite-without-expression]: the three forms are matched by hand, with the
// results of the case-insensitive expression, instead of by the library's expression engine,
// whose recursion overflows the stack on a long run of blanks or hyphens in a loaded text.
#include "shared/text/VyrMarcaAurelon.h"

#include <cwctype>
#include <string_view>

namespace vyrmarca_detail {

bool sameLetter(wchar_t c, wchar_t upper)
{
    return c < 0x80 && (static_cast<unsigned>(c) & ~0x20u) == static_cast<unsigned>(upper);
}

// Every text the matcher can rewrite holds "gl" or "rg" (any case).
bool mayHoldOldName(std::wstring_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (sameLetter(text[i], L'G') && sameLetter(text[i + 1], L'L'))
            return true;
        if (sameLetter(text[i], L'R') && sameLetter(text[i + 1], L'G'))
            return true;
    }
    return false;
}

bool isSeparator(wchar_t c)
{
    return c == L'-' || std::iswspace(static_cast<std::wint_t>(c));
}

bool isWordChar(wchar_t c)
{
    return c == L'_' || std::iswalnum(static_cast<std::wint_t>(c));
}

bool sameChar(wchar_t c, wchar_t lower)
{
    return c == lower || (lower >= L'a' && lower <= L'z' && c == lower - (L'a' - L'A'));
}

// Only the franchise title's first letter may carry the acute accent.
bool firstOfTitle(wchar_t c)
{
    return sameChar(c, L'o') || c == L'\u00F3' || c == L'\u00D3';
}

// The end of the word at `at`, or npos.
std::size_t word(std::wstring_view text, std::size_t at, std::wstring_view lower)
{
    if (at > text.size() || text.size() - at < lower.size())
        return std::wstring_view::npos;
    for (std::size_t k = 0; k < lower.size(); ++k)
        if (!(k == 0 && lower == L"orbe" ? firstOfTitle(text[at]) : sameChar(text[at + k], lower[k])))
            return std::wstring_view::npos;
    return at + lower.size();
}

std::size_t separators(std::wstring_view text, std::size_t at)
{
    while (at < text.size() && isSeparator(text[at]))
        ++at;
    return at;
}

// A chain of words with separator runs between them; the optional word may be absent.
std::size_t chain(std::wstring_view text, std::size_t at, std::initializer_list<std::wstring_view> words,
                  std::wstring_view optional, std::size_t optionalBefore)
{
    std::size_t index = 0;
    for (std::wstring_view w : words) {
        if (index == optionalBefore && !optional.empty()) {
            const std::size_t end = word(text, at, optional);
            if (end != std::wstring_view::npos)
                at = separators(text, end);
        }
        at = word(text, at, w);
        if (at == std::wstring_view::npos)
            return at;
        if (++index < words.size())
            at = separators(text, at);
    }
    return at;
}

// The former franchise title, [online], global.
std::size_t franchiseTitle(std::wstring_view text, std::size_t at)
{
    return chain(text, at, {L"orbe", L"vyr", L"global"}, L"online", 2);
}

std::size_t abbreviationGlobal(std::wstring_view text, std::size_t at)
{
    return chain(text, at, {L"vyr", L"global"}, {}, 0);
}

std::size_t standaloneWord(std::wstring_view text, std::size_t at)
{
    const std::size_t end = word(text, at, L"vyrg");
    if (end == std::wstring_view::npos || (at > 0 && isWordChar(text[at - 1])) ||
        (end < text.size() && isWordChar(text[end])))
        return std::wstring_view::npos;
    return end;
}

std::size_t matchAt(std::wstring_view text, std::size_t at)
{
    // Every form starts with an o or a v.
    if (!firstOfTitle(text[at]) && !sameChar(text[at], L'v'))
        return std::wstring_view::npos;
    for (auto alternative : {franchiseTitle, abbreviationGlobal, standaloneWord})
        if (const std::size_t end = alternative(text, at); end != std::wstring_view::npos)
            return end;
    return std::wstring_view::npos;
}

} // namespace vyrmarca_detail

void VyrMarcaAurelon(std::wstring& text)
{
    if (text.size() < 2 || !vyrmarca_detail::mayHoldOldName(text))
        return;
    const std::wstring_view in(text);
    std::wstring out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t at = 0; at < in.size();) {
        const std::size_t end = vyrmarca_detail::matchAt(in, at);
        if (end == std::wstring_view::npos) {
            ++at;
            continue;
        }
        out.append(in.substr(copied, at - copied));
        out.append(L"VYR Aurelon");
        copied = at = end;
    }
    out.append(in.substr(copied));
    text = std::move(out);
}
