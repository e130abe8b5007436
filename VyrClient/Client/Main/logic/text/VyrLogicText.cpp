// The money is grouped by threes from the right; class and race names come
// from the display strings by their keys.
#include "VyrClient/Client/Main/logic/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/text/VyrTimeText.h"
#include "core/RwsDebugStream.h"

#include <iterator>

std::wstring Logic_FormatKold(unsigned int amount)
{
    const std::wstring digits = std::to_wstring(amount);
    std::wstring out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(L',');
        out.push_back(digits[i]);
    }
    return out;
}

std::wstring Logic_GetClassName(unsigned char cls)
{
    static const char* const kKeys[] = {
        "DST_HUMAN_FIGHTER", "DST_HUMAN_MYSTIC",   "DST_ENGINEER",      "DST_VUREVO_FIGHTER", "DST_VUREVO_MYSTIC",
        "DST_MIGHTY_GUMERI", "DST_WONDER_GUMERI",  "DST_STREET_FIGHTER", "DST_SWORD_MASTER",   "DST_FALCON_OLVRO",
        "DST_BEAR_OLVRO",    "DST_GUN_MANIA",      "DST_MECH_MANIA",    "DST_DARK_WARRIOR",   "DST_SHADOW_KNIGHT",
        "DST_PELLUPEL_HEALER", "DST_MIRU_SUMMONER", "DST_ULTI_GZ",      "DST_GRAND_GZ",       "DST_PLAS_GZ",
        "DST_KAR_GZ"};
    if (cls >= std::size(kKeys)) {
        RWS_ASSERT(false, "Logic_GetClassName, Not exist class name of class index : " << static_cast<int>(cls));
        return L"Not exist class name";
    }
    return Logic_GetDisplayText(kKeys[cls]);
}

std::wstring Logic_GetPlayerRaceName(unsigned char race)
{
    static const char* const kKeys[] = {"DST_HUMAN", "DST_VUREVO", "DST_GUMERI"};
    if (race >= std::size(kKeys)) {
        RWS_ASSERT(false, "Logic_GetPlayerRaceName, Invalid Player race index : " << static_cast<int>(race));
        return std::wstring();
    }
    return Logic_GetDisplayText(kKeys[race]);
}
