// Where a wrapped line of text ends: at a space or another place a line may
// break, and inside a word only when that word alone is wider than the line.
#pragma once

namespace gui {

struct SLineBreak {
    int end;  // the line is [start, end)
    int next; // where the next line starts (past the spaces that ended this one)
};

// Whether a line may break between text[i - 1] and text[i].
bool CanBreakBefore(const wchar_t* text, int i, int length);
bool IsBreakSpace(wchar_t c);

// The line begun at `start` no longer fits once text[overflow] is added to it.
SLineBreak BreakLine(const wchar_t* text, int length, int start, int overflow);

} // namespace gui
