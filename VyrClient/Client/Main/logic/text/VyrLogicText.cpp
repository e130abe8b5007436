// The money is grouped by threes from the right; class and race names come
// from the display strings by their keys.
#include "VyrClient/Client/Main/logic/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/text/VyrTimeText.h"
#include "core/RwsDebugStream.h"

#include <iterator>

// Turns numeric codes and an amount of money into text for the dialogs. Each name function indexes
// a fixed key table with its code, after checking the code against the table's own size, and
// passes the key to Logic_GetDisplayText, so a key without a text gives an empty string. The item
// type function differs: it returns the key itself. A code's meaning is its position in the table,
// so entries must keep their order and new ones go at the end.
std::wstring Logic_FormatKold(unsigned int amount)
{
    // Zero gives the single digit "0", so the result is never empty.
    const std::wstring digits = std::to_wstring(amount);
    std::wstring out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the number of digits still to come is a multiple of three. For
        // 1234567 that is at i = 1 (6 left) and i = 4 (3 left), giving 1,234,567. The test for i >
        // 0 keeps 123456 from starting with a comma.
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
    // The code is unsigned, so only the upper end needs a check; the 21 keys accept 0 to 20. The
    // bound follows the table when a key is added.
    if (cls >= std::size(kKeys)) {
        RWS_ASSERT(false, "Logic_GetClassName, Not exist class name of class index : " << static_cast<int>(cls));
        return L"Not exist class name";
    }
    return Logic_GetDisplayText(kKeys[cls]);
}

std::wstring Logic_GetPlayerRaceName(unsigned char race)
{
    static const char* const kKeys[] = {"DST_HUMAN", "DST_VUREVO", "DST_GUMERI"};
    // Code 3 and above gives an empty name here, where the class and monster lookups return a
    // visible fallback text.
    if (race >= std::size(kKeys)) {
        RWS_ASSERT(false, "Logic_GetPlayerRaceName, Invalid Player race index : " << static_cast<int>(race));
        return std::wstring();
    }
    return Logic_GetDisplayText(kKeys[race]);
}

std::wstring Logic_GetQuiboMixSkillName(unsigned char type)
{
    static const char* const kKeys[] = {"DST_ITEM_RECIPE_TYPE_FOOD_DRINK",  "DST_ITEM_RECIPE_TYPE_MAIN_WEAPON",
                                        "DST_ITEM_RECIPE_TYPE_CLOTH_ARMOR", "DST_ITEM_RECIPE_TYPE_ACCESSORY",
                                        "DST_ITEM_RECIPE_TYPE_TECH_ARMOR",  "DST_ITEM_RECIPE_TYPE_SUB_WEAPON"};
    if (type >= std::size(kKeys)) {
        RWS_ASSERT(false, "Logic_GetQuiboMixSkillName, Not exist recipe type : " << static_cast<int>(type));
        return L"Not exist class name";
    }
    return Logic_GetDisplayText(kKeys[type]);
}

std::wstring Logic_GetMobRaceName(unsigned char race)
{
    static const char* const kKeys[] = {
        "DST_MOB_TYPE_ANIMAL", "DST_MOB_TYPE_HUMAN_ANIMAL", "DST_MOB_TYPE_DINOSAUR", "DST_MOB_TYPE_ALIEN",
        "DST_MOB_TYPE_ANDROID", "DST_MOB_TYPE_ROBOT", "DST_MOB_TYPE_DJINN", "DST_MOB_TYPE_DEVIL",
        "DST_MOB_TYPE_UNDEAD", "DST_MOB_TYPE_PLANT", "DST_MOB_TYPE_INSECT", "DST_MOB_TYPE_HUMAN",
        "DST_MOB_TYPE_ZULVEC", "DST_MOB_TYPE_GUMERI", "DST_MOB_TYPE_BUILDING", "DST_MOB_TYPE_ITEM_BOX"};
    if (race >= std::size(kKeys)) {
        RWS_ASSERT(false, "Logic_GetMobRaceName, Not exist race name of race index : " << static_cast<int>(race));
        return L"Not exist race name";
    }
    return Logic_GetDisplayText(kKeys[race]);
}

// Types 3 and 13 are spelt with an inner "DST_", as the language files spell them.
const char* Logic_GetItemTypeName(unsigned char type)
{
    static const char* const kKeys[] = {"DST_GLOVE", "DST_STAFF", "DST_GUN", "DST_DUALDST_GUN", "DST_CLAW",
                                        "DST_AXE", "DST_SCROLL", "DST_GEM", "DST_STICK", "DST_SWORD",
                                        "DST_FAN", "DST_WAND", "DST_BAZOOKA", "DST_BACKDST_PACK",
                                        "DST_INSTRUMENT", "DST_CLUB", "DST_DRUM", "DST_MASK"};
    // An unknown type only warns, and yields an empty key rather than null, so the result can be
    // used as a C string without a check.
    if (type >= std::size(kKeys)) {
        RWS_WARNING(false, "Not defined item type string : " << static_cast<int>(type));
        return "";
    }
    // The key is a string literal: it stays valid for the whole run and must not be freed.
    return kKeys[type];
}

std::wstring Logic_GetBattleAttributeName(unsigned char attribute)
{
    static const char* const kKeys[] = {"DST_ITEM_ATTR_NONE",  "DST_ITEM_ATTR_HONEST",   "DST_ITEM_ATTR_STRANGE",
                                        "DST_ITEM_ATTR_WILD",  "DST_ITEM_ATTR_ELEGANCE", "DST_ITEM_ATTR_FUNNY"};
    // 255 is a legal "no attribute" code and must be tested before the range check, which would
    // otherwise report it and return the fallback text. Code 0 is different: it has its own
    // display string.
    if (attribute == 255)
        return std::wstring();
    if (attribute >= std::size(kKeys)) {
        RWS_ASSERT(false, "Logic_GetBattleAttributeName, Not exist attribute name of attribute index : "
                              << static_cast<int>(attribute));
        return L"Not exist attribute name";
    }
    return Logic_GetDisplayText(kKeys[attribute]);
}
