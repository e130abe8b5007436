// Durations as text: numbers here, unit words from the display strings, which
// live above this layer and link their lookup in.
#pragma once

// The text of a display-string key, or null when it has none.
using VyrDisplayTextLookup = const wchar_t* (*)(const char* key);
void Logic_LinkDisplayText(VyrDisplayTextLookup lookup);
// The unit word of a key; empty without a lookup or a text.
const wchar_t* Logic_GetDisplayText(const char* key);

// Days, hours, minutes and seconds, each part "<number><unit>", one blank
// between parts; at most 63 characters. Valid until the next call.
const wchar_t* Logic_GetTimeString(float seconds);
