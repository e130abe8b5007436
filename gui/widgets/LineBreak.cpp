#include "gui/widgets/LineBreak.h"

namespace gui {
namespace {
// Ideographs and kana are set without spaces: a line may break between any two of them.
bool IsIdeographic(wchar_t c)
{
    const auto u = static_cast<unsigned long>(c);
    return (u >= 0x2E80 && u <= 0x2FFF) || (u >= 0x3040 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) ||
           (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0x20000 && u <= 0x2FFFF);
}

// Punctuation that never begins a line: it stays with what it closes.
bool IsClosing(wchar_t c)
{
    switch (c) {
    case L'.':
    case L',':
    case L'!':
    case L'?':
    case L':':
    case L';':
    case L')':
    case L']':
    case L'}':
    case L'\u00BB':
    case L'\u3001':
    case L'\u3002':
    case L'\uFF01':
    case L'\uFF0C':
    case L'\uFF1F': return true;
    default: return false;
    }
}
} // namespace

bool IsBreakSpace(wchar_t c)
{
    // Not the no-break space: it is there to keep two words together.
    return c == L' ' || c == L'\t' || c == L'\u3000';
}

bool CanBreakBefore(const wchar_t* text, int i, int length)
{
    if (i <= 0 || i >= length)
        return false;
    const wchar_t before = text[i - 1], at = text[i];
    if (IsBreakSpace(at) || IsClosing(at))
        return false;
    if (IsBreakSpace(before))
        return true;
    // After a hyphen or dash that follows a letter ("bien-estar"), not after a leading minus ("-5").
    if ((before == L'-' || before == L'\u2010' || before == L'\u2013' || before == L'\u2014') && i >= 2 &&
        !IsBreakSpace(text[i - 2]))
        return true;
    return IsIdeographic(before) || IsIdeographic(at);
}

} // namespace gui
