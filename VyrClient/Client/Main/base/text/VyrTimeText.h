// Durations as text: numbers here, unit words from the display strings, which
// live above this layer and link their lookup in.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

// The text of a display-string key, or null when it has none.
using VyrDisplayTextLookup = const wchar_t* (*)(const char* key);
void Logic_LinkDisplayText(VyrDisplayTextLookup lookup);
// The unit word of a key; empty without a lookup or a text.
const wchar_t* Logic_GetDisplayText(const char* key);
// The text of a key as the display strings give it to a name: "String not
// found" for a key the language lacks.
const wchar_t* Logic_GetDisplayString(const char* key);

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
// The same with the seconds to one decimal.
const wchar_t* Logic_GetTimeStringWithMillisecond(float seconds);

// Days, hours, minutes and seconds of a duration.
struct CRetCaculDayHourMinSecond {
    std::uint32_t uiDay = 0;
    std::uint32_t uiHour = 0;
    std::uint32_t uiMin = 0;
    std::uint32_t uiSec = 0;
};
void Logic_CaculDayHourMinSecond(std::uint32_t seconds, CRetCaculDayHourMinSecond* out);

// A point in time in the device's calendar.
struct sDetailTime {
    std::uint32_t uiYear = 0;
    std::uint8_t byMonth = 0;
    std::uint8_t byDay = 0;
    std::uint8_t byHour = 0;
    std::uint8_t byMinute = 0;
    std::uint8_t bySecond = 0;
    std::wstring strDay; // the weekday's name
    std::uint8_t byDayOfYear = 0;
};
void Logic_timeToDetailTime(std::int64_t time, sDetailTime& out);

// Whether a mail kept until endTime (server seconds) has a whole day or more left.
bool Logic_IsMailRemainTimeOverDay(std::time_t endTime);
// How long a mail is still kept: days, else hours, else minutes, by the
// language file's formats.
const wchar_t* Logic_GetMailRemainTimeString(std::int64_t expiry);

const wchar_t* Logic_NumToWchar(float value);
const wchar_t* Logic_NumToWchar(std::uint32_t value);
