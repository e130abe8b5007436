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

// A cool-down or casting time: seconds up to a minute, then minutes taken
// upward where a part of one remains, hours and minutes up to a day, then
// days and hours. At most 63 characters; valid until the next call.
const wchar_t* Logic_GetCoolTimeString(float seconds);
// A time-limited item's remaining use: days and hours, never minutes; under
// an hour the text of "DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_INFO_BELOW_HOUR".
const wchar_t* Logic_GetTimeRemainString(long long seconds);
// A total time in days and hours; under an hour it is empty.
const wchar_t* Logic_GetTimeTotalString(unsigned int seconds);
