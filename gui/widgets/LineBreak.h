// Where a line of text may break between words: the touch layouts use it to
// tell a caption whose lines cut a word from one that fits.
#pragma once

namespace gui {

// Whether a line may break between text[i - 1] and text[i].
bool CanBreakBefore(const wchar_t* text, int i, int length);
bool IsBreakSpace(wchar_t c);

} // namespace gui
