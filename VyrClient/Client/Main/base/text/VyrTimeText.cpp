// Duration texts: the whole parts are taken toward zero, a negative time counts as none.
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "core/RwsDebugStream.h"
#include "shared/text/VyrTextFormat.h"

#include <cmath>
#include <cwchar>
#include <string>

namespace {

// Turns second counts into display text by joining numbers with unit words fetched through one
// linked lookup. Logic_LinkDisplayText has to run first; until then every unit word comes back
// empty and only the numbers show. The duration functions build their text part by part through
// AppendPart, while the mail texts measure against ServerNow and go through a language format.
// Functions that return a pointer each keep their own static buffer, so a second call to the same
// function overwrites the first result, and they are not meant for several threads at once.
VyrDisplayTextLookup g_pfnDisplayText = nullptr;

constexpr std::size_t kTimeTextMax = 63;

// Adds one "<number><unit>" part, with a blank before it unless it is the first. The limit is
// applied after every part, so an overlong unit word is cut in the middle and not refused.
void AppendPart(std::wstring& text, unsigned int value, const char* unitKey)
{
    if (!text.empty())
        text += L' ';
    text += std::to_wstring(value);
    text += Logic_GetDisplayText(unitKey);
    if (text.size() > kTimeTextMax)
        text.resize(kTimeTextMax);
}

} // namespace

namespace vyrtimetext_detail {

// Days, hours and minutes of a duration as parts, the seconds left over
// returned; a negative time counts as none. larger: some part was written.
float AppendLargerParts(std::wstring& text, float seconds, bool& larger)
{
    // The comparison is also false for NaN, which therefore counts as zero like a negative time.
    float s = seconds > 0.0f ? seconds : 0.0f;
    const struct {
        float size;
        // The units must stay largest first, because each one takes its share out of what the next
        // one sees. 90061 s gives 1 day, leaves 3661, gives 1 hour, leaves 61, gives 1 minute and
        // returns 1.
        const char* unitKey;
    } units[] = {{86400.0f, "DST_TIME_DAY"}, {3600.0f, "DST_TIME_AN_HOUR"}, {60.0f, "DST_TIME_MINUTE"}};
    larger = false;
    for (const auto& unit : units) {
        const auto count = static_cast<unsigned int>(s / unit.size);
        // A unit with no whole count is skipped without a "0" part, so 86460 s reads as a day and
        // a minute with no hours between.
        if (!count)
            continue;
        AppendPart(text, count, unit.unitKey);
        s -= static_cast<float>(count) * unit.size;
        larger = true;
    }
    return s;
}

} // namespace vyrtimetext_detail

void Logic_LinkDisplayText(VyrDisplayTextLookup lookup)
{
    g_pfnDisplayText = lookup;
}

// Never returns null, so the result can be appended to a string directly. A null key is answered
// here and never reaches the lookup.
const wchar_t* Logic_GetDisplayText(const char* key)
{
    const wchar_t* text = g_pfnDisplayText && key ? g_pfnDisplayText(key) : nullptr;
    return text ? text : L"";
}

// Differs from Logic_GetDisplayText only in its fallback: here a missing text stays visible to the
// reader, where a unit word would silently vanish.
const wchar_t* Logic_GetDisplayString(const char* key)
{
    const wchar_t* text = g_pfnDisplayText && key ? g_pfnDisplayText(key) : nullptr;
    return text ? text : L"String not found";
}

const wchar_t* Logic_GetTimeString(float seconds)
{
    static std::wstring text;
    text.clear();
    bool larger = false;
    const float s = vyrtimetext_detail::AppendLargerParts(text, seconds, larger);
    const auto rest = static_cast<unsigned int>(s);
    // Zero seconds are left out only when a larger part was written: 3600 s reads as one hour
    // alone, but 0 s or 0.9 s still reads as 0 seconds and is never empty.
    if (rest == 0 && larger)
        return text.c_str();
    AppendPart(text, rest, "DST_TIME_SECOND");
    return text.c_str();
}

const wchar_t* Logic_GetCoolTimeString(float seconds)
{
    static std::wstring text;
    text.clear();
    // The unit goes by the time itself, so 60.5 s is past a minute.
    const float s = seconds > 0.0f ? seconds : 0.0f;
    const auto whole = static_cast<unsigned int>(s);
    // Exactly 60 s still reads as 60 seconds. Above that the count goes up to the next minute:
    // 60.5 s reads 2 minutes and 3599 s reads 60 minutes.
    if (s <= 60.0f) {
        AppendPart(text, whole, "DST_TIME_SECOND");
    } else if (s < 3600.0f) {
        // Departure [cool-time-whole-minutes]: only a part of a minute rounds
        // up, so 120 s reads 2 minutes; adding one to every count would show
        // a two-minute cool-down as three.
        AppendPart(text, static_cast<unsigned int>(std::ceil(s / 60.0f)), "DST_TIME_MINUTE");
    } else if (s <= 86400.0f) {
        // Exactly 86400 s still lands here and reads 24 hours. 7265 s reads 2 hours and 1 minute,
        // the 5 seconds being dropped.
        AppendPart(text, whole / 3600, "DST_TIME_AN_HOUR");
        if (const unsigned int minutes = whole % 3600 / 60)
            AppendPart(text, minutes, "DST_TIME_MINUTE");
    } else {
        // Minutes no longer show beyond a day: 90000 s reads 1 day and 1 hour, and so does 93000
        // s.
        AppendPart(text, whole / 86400, "DST_TIME_DAY");
        if (const unsigned int hours = whole % 86400 / 3600)
            AppendPart(text, hours, "DST_TIME_AN_HOUR");
    }
    return text.c_str();
}

const wchar_t* Logic_GetTimeRemainString(long long seconds)
{
    static std::wstring text;
    text.clear();
    // Clamped before the cast to unsigned, since a negative count would otherwise wrap into an
    // enormous number of days.
    const auto s = static_cast<unsigned long long>(seconds > 0 ? seconds : 0);
    const auto days = static_cast<unsigned int>(s / 86400), hours = static_cast<unsigned int>(s % 86400 / 3600);
    if (days)
        AppendPart(text, days, "DST_TIME_DAY");
    if (hours)
        AppendPart(text, hours, "DST_TIME_AN_HOUR");
    // Reached for anything below 3600 s, an expired item included. The text is assigned whole, so
    // the 63-character limit of AppendPart does not apply to it.
    if (!days && !hours)
        text = Logic_GetDisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_INFO_BELOW_HOUR");
    return text.c_str();
}

const wchar_t* Logic_GetTimeTotalString(unsigned int seconds)
{
    static std::wstring text;
    text.clear();
    // Days and hours come from the same count independently: 100000 s gives 1 day and 13600 / 3600
    // = 3 hours. 3599 s gives neither, and the text stays empty.
    const unsigned int days = seconds / 86400, hours = seconds % 86400 / 3600;
    if (days)
        AppendPart(text, days, "DST_TIME_DAY");
    if (hours)
        AppendPart(text, hours, "DST_TIME_AN_HOUR");
    return text.c_str();
}

const wchar_t* Logic_GetTimeStringWithMillisecond(float seconds)
{
    static std::wstring text;
    text.clear();
    bool larger = false;
    const float s = vyrtimetext_detail::AppendLargerParts(text, seconds, larger);
    // The leftover is dropped only when nothing at all remains after a larger part. 60 s reads as
    // a minute alone, 61.5 s adds 1.5 seconds, and 0 s reads 0.0 seconds.
    if (s <= 0.0f && larger)
        return text.c_str();
    wchar_t number[32];
    std::swprintf(number, std::size(number), L"%.1f", static_cast<double>(s));
    if (!text.empty())
        text += L' ';
    text += number;
    text += Logic_GetDisplayText("DST_TIME_SECOND");
    // The seconds are appended here without AppendPart, because they are already formatted text,
    // so the length limit has to be repeated.
    if (text.size() > kTimeTextMax)
        text.resize(kTimeTextMax);
    return text.c_str();
}

void Logic_CaculDayHourMinSecond(std::uint32_t seconds, CRetCaculDayHourMinSecond* out)
{
    if (!out)
        return;
    // Each field is what the next larger one leaves over: 100000 s gives day 1, hour 27 % 24 = 3,
    // minute 1666 % 60 = 46 and second 40. Days have no upper wrap.
    out->uiDay = seconds / 86400;
    out->uiHour = seconds / 3600 % 24;
    out->uiMin = seconds / 60 % 60;
    out->uiSec = seconds % 60;
}

void Logic_timeToDetailTime(std::int64_t time, sDetailTime& out)
{
    // Indexed by tm_wday, which counts from Sunday as 0, so the order of the keys must not change.
    static const char* const kDays[7] = {"DST_SUNDAY",   "DST_MONDAY", "DST_TUESDAY", "DST_WEDNESDAY",
                                         "DST_THURSDAY", "DST_FRIDAY", "DST_SATURDAY"};
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    // When the time cannot be converted, out keeps whatever the caller had in it. localtime_r
    // fills the local struct, so no shared calendar buffer is involved.
    if (!localtime_r(&t, &local))
        return;
    // The C calendar counts years from 1900 and months from 0, hence the two additions; the day of
    // the month already starts at 1.
    out.uiYear = static_cast<std::uint32_t>(local.tm_year + 1900);
    out.byMonth = static_cast<std::uint8_t>(local.tm_mon + 1);
    out.byDay = static_cast<std::uint8_t>(local.tm_mday);
    out.byHour = static_cast<std::uint8_t>(local.tm_hour);
    out.byMinute = static_cast<std::uint8_t>(local.tm_min);
    out.bySecond = static_cast<std::uint8_t>(local.tm_sec);
    out.byDayOfYear = static_cast<std::uint8_t>(local.tm_yday + 1);
    if (local.tm_wday >= 0 && local.tm_wday < 7)
        out.strDay = Logic_GetDisplayText(kDays[local.tm_wday]);
    else
        RWS_ASSERT(false, "Logic_timeToDetailTime, localtime_s function return wrong value : " << local.tm_wday);
}

namespace vyrtimetext_detail {

// The device clock shifted by the server offset, in seconds. Without the simulation's global
// object the offset is 0 and the device clock counts as it is.
std::int64_t ServerNow()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return static_cast<std::int64_t>(std::time(nullptr)) + (global ? global->GetServerTimeOffset() : 0);
}

} // namespace vyrtimetext_detail

// Departure [mail-day-by-seconds]: the time left is counted in seconds,
// never put through the local calendar as if it were a date: a time zone
// west of UTC or a year's wrap would change the answer.
bool Logic_IsMailRemainTimeOverDay(std::time_t endTime)
{
    // Exactly 86400 seconds left already counts as a day, the same threshold at which
    // Logic_GetMailRemainTimeString changes to days.
    return static_cast<std::int64_t>(endTime) - vyrtimetext_detail::ServerNow() >= 86400;
}

const wchar_t* Logic_GetMailRemainTimeString(std::int64_t expiry)
{
    static std::wstring text;
    const std::int64_t left = expiry - vyrtimetext_detail::ServerNow();
    // Minutes are the default, so an expired mail and one with 30 seconds left both show 0
    // minutes.
    const char* key = "DST_TOLVAR_TIME_MINUTE";
    std::int64_t value = 0;
    if (left >= 86400) {
        key = "DST_TOLVAR_TIME_DAY";
        // Only the largest unit is told and the rest is dropped: 170000 s left reads 1 day.
        value = left / 86400;
    } else if (left >= 3600) {
        key = "DST_TOLVAR_TIME_HOUR";
        value = left / 3600;
    } else if (left > 0) {
        value = left / 60;
    }
    const SVyrFormatArg args[] = {static_cast<long long>(value)};
    // The language's format places the number itself, so the word order may differ between
    // languages; AppendPart and its limit play no part here.
    VyrFormatText(Logic_GetDisplayText(key), args, text);
    return text.c_str();
}

const wchar_t* Logic_NumToWchar(float value)
{
    // This buffer belongs to the float overload alone. Two float results used in one expression
    // would both show the later value; copy the first one before calling again.
    static wchar_t text[32];
    std::swprintf(text, std::size(text), L"%.2f", static_cast<double>(value));
    return text;
}

const wchar_t* Logic_NumToWchar(std::uint32_t value)
{
    static wchar_t text[32];
    std::swprintf(text, std::size(text), L"%u", value);
    return text;
}
