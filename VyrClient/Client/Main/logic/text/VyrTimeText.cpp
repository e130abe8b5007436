// Duration texts: the whole parts are taken toward zero, a negative time counts as none.
#include "VyrClient/Client/Main/logic/text/VyrTimeText.h"

#include <string>

namespace {

// Builds duration texts by splitting a number of seconds into units and appending each part
// through one helper, which fetches the unit word from a linked lookup. The lookup has to be
// linked first; until then the numbers appear without units. Each formatter refills its own static
// string, so a returned text must be used or copied before the same function is called again,
// while a call to another formatter leaves it alone.
VyrDisplayTextLookup g_pfnDisplayText = nullptr;

constexpr std::size_t kTimeTextMax = 63;

// Adds one part, with a blank before it only when the text already holds one. The length is cut
// after each part, so long unit words can be shortened in the middle.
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

void Logic_LinkDisplayText(VyrDisplayTextLookup lookup)
{
    g_pfnDisplayText = lookup;
}

const wchar_t* Logic_GetDisplayText(const char* key)
{
    // A missing lookup, a null key and a key without a text all end as an empty string, so callers
    // can append the result unchecked.
    const wchar_t* text = g_pfnDisplayText && key ? g_pfnDisplayText(key) : nullptr;
    return text ? text : L"";
}

const wchar_t* Logic_GetTimeString(float seconds)
{
    static std::wstring text;
    text.clear();
    // The comparison is also false for NaN, which therefore counts as zero before the casts to
    // unsigned.
    float s = seconds > 0.0f ? seconds : 0.0f;
    // Each unit is taken out before the next is computed. 90061 s gives 1 day and leaves 3661,
    // then 1 hour and leaves 61, then 1 minute and 1 second.
    const auto days = static_cast<unsigned int>(s / 86400.0f);
    if (days) {
        AppendPart(text, days, "DST_TIME_DAY");
        s -= static_cast<float>(days) * 86400.0f;
    }
    const auto hours = static_cast<unsigned int>(s / 3600.0f);
    if (hours) {
        AppendPart(text, hours, "DST_TIME_AN_HOUR");
        s -= static_cast<float>(hours) * 3600.0f;
    }
    const auto minutes = static_cast<unsigned int>(s / 60.0f);
    if (minutes)
        AppendPart(text, minutes, "DST_TIME_MINUTE");
    const auto whole = static_cast<unsigned int>(s);
    // The minutes were not subtracted from s, so they come off here in whole numbers. The
    // comparison keeps the unsigned subtraction from wrapping should the float division have
    // rounded the minutes up.
    const unsigned int rest = whole >= minutes * 60 ? whole - minutes * 60 : 0;
    // Zero seconds are left out after a larger part, but a duration of zero still shows "0" with
    // its unit.
    if (rest == 0 && (days || hours || minutes))
        return text.c_str();
    AppendPart(text, rest, "DST_TIME_SECOND");
    return text.c_str();
}

const wchar_t* Logic_GetCoolTimeString(float seconds)
{
    static std::wstring text;
    text.clear();
    const auto whole = static_cast<unsigned int>(seconds > 0.0f ? seconds : 0.0f);
    // Exactly 60 stays "60" seconds; 61 becomes 2 minutes, and 3599 becomes 60 minutes rather than
    // an hour.
    if (whole <= 60) {
        AppendPart(text, whole, "DST_TIME_SECOND");
    } else if (whole < 3600) {
        // 120 s is 2 minutes: only a part of a minute rounds up.
        AppendPart(text, whole / 60 + (whole % 60 ? 1 : 0), "DST_TIME_MINUTE");
    } else if (whole <= 86400) {
        // Hours and minutes round down: 3719 s is 1 hour 1 minute. Exactly 86400 still belongs
        // here and reads as 24 hours.
        AppendPart(text, whole / 3600, "DST_TIME_AN_HOUR");
        if (const unsigned int minutes = whole % 3600 / 60)
            AppendPart(text, minutes, "DST_TIME_MINUTE");
    } else {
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
    const auto s = static_cast<unsigned long long>(seconds > 0 ? seconds : 0);
    const auto days = static_cast<unsigned int>(s / 86400), hours = static_cast<unsigned int>(s % 86400 / 3600);
    if (days)
        AppendPart(text, days, "DST_TIME_DAY");
    if (hours)
        AppendPart(text, hours, "DST_TIME_AN_HOUR");
    // This text is assigned directly, so the 63-character cut does not apply to it.
    if (!days && !hours)
        text = Logic_GetDisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_INFO_BELOW_HOUR");
    return text.c_str();
}

const wchar_t* Logic_GetTimeTotalString(unsigned int seconds)
{
    static std::wstring text;
    text.clear();
    // 90000 s gives 1 day and 1 hour; 3599 s gives neither part, and the text stays empty.
    const unsigned int days = seconds / 86400, hours = seconds % 86400 / 3600;
    if (days)
        AppendPart(text, days, "DST_TIME_DAY");
    if (hours)
        AppendPart(text, hours, "DST_TIME_AN_HOUR");
    return text.c_str();
}
