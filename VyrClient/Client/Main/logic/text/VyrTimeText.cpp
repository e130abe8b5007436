// Duration texts: the whole parts are taken toward zero, a negative time counts as none.
#include "VyrClient/Client/Main/logic/text/VyrTimeText.h"

#include <string>

namespace {

VyrDisplayTextLookup g_pfnDisplayText = nullptr;

constexpr std::size_t kTimeTextMax = 63;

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
    const wchar_t* text = g_pfnDisplayText && key ? g_pfnDisplayText(key) : nullptr;
    return text ? text : L"";
}

const wchar_t* Logic_GetTimeString(float seconds)
{
    static std::wstring text;
    text.clear();
    float s = seconds > 0.0f ? seconds : 0.0f;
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
    const unsigned int rest = whole >= minutes * 60 ? whole - minutes * 60 : 0;
    if (rest == 0 && (days || hours || minutes))
        return text.c_str();
    AppendPart(text, rest, "DST_TIME_SECOND");
    return text.c_str();
}
