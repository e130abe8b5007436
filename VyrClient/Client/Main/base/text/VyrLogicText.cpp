// The money is grouped by threes from the right; class and race names come
// from the display strings by their keys.
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/SystemEffectTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/text/VyrTextFormat.h"

#include <iterator>
#include <vector>

// Turns numeric codes and amounts into the text, keys and colours the dialogs show. Most functions
// index a static table by the code, so a table's order is the meaning of its codes: inserting or
// moving an entry renames the ones after it. Each lookup is range-checked, and a code without an
// entry gets a fallback such as a fixed text, an empty string or the number itself. The two larger
// parts are the system effect text, which edits a format string before filling in the value, and
// the action names, which build a key from number ranges.
std::wstring Logic_FormatKold(unsigned int amount)
{
    const std::wstring digits = std::to_wstring(amount);
    std::wstring out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three. For 1234567
        // that is at i = 1 (six left) and i = 4 (three left), giving 1,234,567. The i > 0 test
        // stops 123456 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(L',');
        out.push_back(digits[i]);
    }
    return out;
}

std::wstring Logic_GetClassName(unsigned char cls)
{
    // Indexed by class code, 0 to 20; a new class goes at the end.
    static const char* const kKeys[] = {
        "DST_HUMAN_FIGHTER",   "DST_HUMAN_MYSTIC",  "DST_ENGINEER",       "DST_VUREVO_FIGHTER", "DST_VUREVO_MYSTIC",
        "DST_MIGHTY_GUMERI",   "DST_WONDER_GUMERI", "DST_STREET_FIGHTER", "DST_SWORD_MASTER",   "DST_FALCON_OLVRO",
        "DST_BEAR_OLVRO",      "DST_GUN_MANIA",     "DST_MECH_MANIA",     "DST_DARK_WARRIOR",   "DST_SHADOW_KNIGHT",
        "DST_PELLUPEL_HEALER", "DST_MIRU_SUMMONER", "DST_ULTI_GZ",        "DST_GRAND_GZ",       "DST_PLAS_GZ",
        "DST_KAR_GZ"};
    // The check must come before the index below, as cls can be up to 255 and the table has 21
    // entries.
    if (cls >= std::size(kKeys)) {
        RWS_ASSERT(false, "Logic_GetClassName, Not exist class name of class index : " << static_cast<int>(cls));
        return L"Not exist class name";
    }
    return Logic_GetDisplayString(kKeys[cls]);
}

std::wstring Logic_GetPlayerRaceName(unsigned char race)
{
    static const char* const kKeys[] = {"DST_HUMAN", "DST_VUREVO", "DST_GUMERI"};
    // Codes 0 to 2 have a name. Here the fallback is an empty string rather than an error text, so
    // a caller can test for it.
    if (race >= std::size(kKeys)) {
        RWS_ASSERT(false, "Logic_GetPlayerRaceName, Invalid Player race index : " << static_cast<int>(race));
        return std::wstring();
    }
    return Logic_GetDisplayString(kKeys[race]);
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
    return Logic_GetDisplayString(kKeys[type]);
}

std::wstring Logic_GetMobRaceName(unsigned char race)
{
    // Indexed by race code, from 0 for the animal key to 15 for the item box key.
    static const char* const kKeys[] = {
        "DST_MOB_TYPE_ANIMAL",  "DST_MOB_TYPE_HUMAN_ANIMAL", "DST_MOB_TYPE_DINOSAUR", "DST_MOB_TYPE_ALIEN",
        "DST_MOB_TYPE_ANDROID", "DST_MOB_TYPE_ROBOT",        "DST_MOB_TYPE_DJINN",    "DST_MOB_TYPE_DEVIL",
        "DST_MOB_TYPE_UNDEAD",  "DST_MOB_TYPE_PLANT",        "DST_MOB_TYPE_INSECT",   "DST_MOB_TYPE_HUMAN",
        "DST_MOB_TYPE_ZULVEC",  "DST_MOB_TYPE_GUMERI",       "DST_MOB_TYPE_BUILDING", "DST_MOB_TYPE_ITEM_BOX"};
    if (race >= std::size(kKeys)) {
        RWS_ASSERT(false, "Logic_GetMobRaceName, Not exist race name of race index : " << static_cast<int>(race));
        return L"Not exist race name";
    }
    return Logic_GetDisplayString(kKeys[race]);
}

// Types 3 and 13 are spelt with an inner "DST_", as the language files spell them.
const char* Logic_GetItemTypeName(unsigned char type)
{
    // The keys are string literals, so the returned pointer stays valid for the whole run and must
    // not be freed.
    static const char* const kKeys[] = {"DST_GLOVE", "DST_STAFF",  "DST_GUN",     "DST_DUALDST_GUN",  "DST_CLAW",
                                        "DST_AXE",   "DST_SCROLL", "DST_GEM",     "DST_STICK",        "DST_SWORD",
                                        "DST_FAN",   "DST_WAND",   "DST_BAZOOKA", "DST_BACKDST_PACK", "DST_INSTRUMENT",
                                        "DST_CLUB",  "DST_DRUM",   "DST_MASK"};
    if (type >= std::size(kKeys)) {
        RWS_WARNING(false, "Not defined item type string : " << static_cast<int>(type));
        // An empty string rather than null, so the result can be passed on as a string without a
        // null test.
        return "";
    }
    return kKeys[type];
}

std::wstring Logic_GetBattleAttributeName(unsigned char attribute)
{
    static const char* const kKeys[] = {"DST_ITEM_ATTR_NONE", "DST_ITEM_ATTR_HONEST",   "DST_ITEM_ATTR_STRANGE",
                                        "DST_ITEM_ATTR_WILD", "DST_ITEM_ATTR_ELEGANCE", "DST_ITEM_ATTR_FUNNY"};
    // Must come before the range check: 255 is past the table and would otherwise raise the
    // assertion and return the error text. Code 0 is different, since it has a display string of
    // its own.
    if (attribute == 255)
        return std::wstring();
    if (attribute >= std::size(kKeys)) {
        RWS_ASSERT(false, "Logic_GetBattleAttributeName, Not exist attribute name of attribute index : "
                              << static_cast<int>(attribute));
        return L"Not exist attribute name";
    }
    return Logic_GetDisplayString(kKeys[attribute]);
}

namespace vyrlogictext_detail {

// The parameter is an unsigned int, so an unsigned char code passed in is widened and prints as
// digits, not as a character.
std::wstring Number(unsigned int value)
{
    return std::to_wstring(value);
}

// The key of the code in a table that may have holes (null entries).
template <std::size_t N>
const char* KeyOf(const char* const (&keys)[N], unsigned int code)
{
    // A hole and a code past the end both give null, so callers need one test for the two cases. N
    // is deduced from the array, so the bound follows the table when entries are added.
    return code < N ? keys[code] : nullptr;
}

} // namespace vyrlogictext_detail

// Method 1 gives the in-order text; method 6, the first past the table, gives "6" without a
// warning.
std::wstring Logic_GetPartyItemLootingMethod(unsigned char method)
{
    static const char* const kKeys[] = {
        "DST_PARTYGUI_ITEM_LOOTING_PICKUP_PERSON", "DST_PARTYGUI_ITEM_LOOTING_IN_ORDER",
        "DST_PARTYGUI_ITEM_LOOTING_IN_GRADE",      "DST_PARTYGUI_ITEM_LOOTING_BY_LEADER",
        "DST_PARTYGUI_ITEM_LOOTING_BY_KOLDA",      "DST_PARTYGUI_ITEM_LOOTING_BY_DICE"};
    const char* key = vyrlogictext_detail::KeyOf(kKeys, method);
    return key ? std::wstring(Logic_GetDisplayText(key)) : vyrlogictext_detail::Number(method);
}

std::wstring Logic_GetPartyKoldLootingMethod(unsigned char method)
{
    static const char* const kKeys[] = {"DST_PARTYGUI_KOLDA_LOOTING_PICKUP_PERSON", "DST_PARTYGUI_KOLDA_LOOTING_EQUAL"};
    const char* key = vyrlogictext_detail::KeyOf(kKeys, method);
    return key ? std::wstring(Logic_GetDisplayText(key)) : vyrlogictext_detail::Number(method);
}

std::wstring Logic_GetGuildFunctionString(unsigned char function)
{
    // Indexed by function code, 0 to 33. Related names are not adjacent (the member limits are at
    // 0, 5, 7, 8 and further on), so the list must not be sorted or grouped.
    static const char* const kNames[] = {"MAX_MEMBER_20",
                                         "MAX_SECOND_MASTER_1",
                                         "NOTICE",
                                         "POST",
                                         "WAREHOUSE",
                                         "MAX_MEMBER_30",
                                         "MAX_SECOND_MASTER_2",
                                         "MAX_MEMBER_40",
                                         "MAX_MEMBER_50",
                                         "MAX_SECOND_MASTER_3",
                                         "SET_EMBLEM",
                                         "MAX_MEMBER_60",
                                         "MAX_MEMBER_70",
                                         "MAX_SECOND_MASTER_4",
                                         "HAVE_DOJO",
                                         "USE_DOJO_TELEPORT",
                                         "MAX_MEMBER_80",
                                         "MAKE_DOGI",
                                         "CHANGE_EMBLEM",
                                         "DOJO_UPGRADE_2",
                                         "OSKARU_SEED",
                                         "MAX_MEMBER_90",
                                         "DOJO_UPGRADE_3",
                                         "DOJO_QUEST_1",
                                         "DOJO_MIX_RATE_UP_1",
                                         "MAX_MEMBER_100",
                                         "DOJO_UPGRADE_4",
                                         "DOJO_UPGRADE_5",
                                         "DOJO_QUEST_2",
                                         "DOJO_VEHICLE",
                                         "DOJO_UPGRADE_6",
                                         "CAN_HAVE_BOOK",
                                         "DOJO_UPGRADE_7",
                                         "DOJO_MIX_RATE_UP_2"};
    const char* name = vyrlogictext_detail::KeyOf(kNames, function);
    if (!name) {
        RWS_WARNING(false, "Not defined guild function : " << static_cast<int>(function));
        return vyrlogictext_detail::Number(function);
    }
    // The table holds only the end of the key. Code 4 looks up
    // "DST_MULTIDIALOG_GUILDFUNCTION_WAREHOUSE". The joined string is a temporary that lives until
    // the return value has been made.
    return Logic_GetDisplayText((std::string("DST_MULTIDIALOG_GUILDFUNCTION_") + name).c_str());
}

// A switch rather than a table because the states are sparse: four of them, up to 120, share one
// text. An unlisted state, 0 included, leaves key null, logs a warning and reads as its number.
std::wstring Logic_GetItemRestrictionString(unsigned char state)
{
    const char* key = nullptr;
    switch (state) {
    case 1:
    case 2:
    case 100:
    case 120: key = "DST_REVERTED_GENERAL"; break;
    case 3: key = "DST_REVERTED_ACCOUNT"; break;
    case 4: key = "DST_REVERTED_EQUIP"; break;
    case 5: key = "DST_REVERTED_USE"; break;
    case 6: key = "DST_REVERTED_WISHGEM"; break;
    case 7: key = "DST_REVERTED_BATTLE_WISHGEM"; break;
    case 8: key = "DST_REVERTED_QUEST"; break;
    default: RWS_WARNING(false, "Not defined restriction ID : " << static_cast<int>(state)); break;
    }
    return key ? std::wstring(Logic_GetDisplayText(key)) : vyrlogictext_detail::Number(state);
}

// The type codes are not the state codes of Logic_GetItemRestrictionString: 3 is the account text
// as a state but the equip text as a type. Passing one for the other gives a wrong text and no
// warning. Type 0 is a hole and reads as "0".
std::wstring Logic_GetItemRestrictionTypeString(unsigned char type)
{
    static const char* const kKeys[] = {nullptr,
                                        "DST_REVERTED_GENERAL",
                                        "DST_REVERTED_ACCOUNT",
                                        "DST_REVERTED_EQUIP",
                                        "DST_REVERTED_USE",
                                        "DST_REVERTED_WISHGEM",
                                        "DST_REVERTED_BATTLE_WISHGEM",
                                        "DST_REVERTED_QUEST",
                                        "DST_REVERTED_EQUIP",
                                        "DST_REVERTED_GENERAL"};
    const char* key = vyrlogictext_detail::KeyOf(kKeys, type);
    return key ? std::wstring(Logic_GetDisplayText(key)) : vyrlogictext_detail::Number(type);
}

// Rule 15's key is shown as it stands: the language files have no text for it.
std::wstring Logic_GetItemWorldRuleRestrictionString(unsigned char rule)
{
    // Indexed by rule, 0 to 14, with several rules sharing one text. Rule 13 is a hole and must
    // stay as null, or rule 14 would move down onto it.
    static const char* const kKeys[] = {"DST_RESTRICTION_NORMAL",       "DST_RESTRICTION_RANKBATTLE",
                                        "DST_RESTRICTION_OSKURATOLVAR", "DST_RESTRICTION_DOJO",
                                        "DST_RESTRICTION_RAID",         "DST_RESTRICTION_HUNT",
                                        "DST_RESTRICTION_TIMEQUEST",    "DST_RESTRICTION_TUTORIAL",
                                        "DST_RESTRICTION_OSKURATOLVAR", "DST_RESTRICTION_OSKURATOLVAR",
                                        "DST_RESTRICTION_OSKURATOLVAR", "DST_RESTRICTION_OSKURATOLVAR",
                                        "DST_RESTRICTION_ZQH",          nullptr,
                                        "DST_RESTRICTION_QWXJ"};
    // Handled before the table, which ends at 14; otherwise this rule would log a warning and read
    // as "15".
    if (rule == 15)
        return L"DST_RESTRICTION_SKD";
    const char* key = vyrlogictext_detail::KeyOf(kKeys, rule);
    if (!key) {
        RWS_WARNING(false, "Unknown world rule : " << static_cast<int>(rule));
        return vyrlogictext_detail::Number(rule);
    }
    return Logic_GetDisplayText(key);
}

std::wstring Logic_GetItemRankName(unsigned char grade)
{
    static const char* const kKeys[] = {nullptr,
                                        "DST_ITEM_GRADE_NORMAL",
                                        "DST_ITEM_GRADE_SUPERIOR",
                                        "DST_ITEM_GRADE_EXCELLENT",
                                        "DST_ITEM_GRADE_RARE",
                                        "DST_ITEM_GRADE_LEGENDARY"};
    const char* key = vyrlogictext_detail::KeyOf(kKeys, grade);
    // Grade 0 is a hole, so it asserts and returns an empty name just like a grade above 5.
    // Logic_GetItemRankColor accepts the same grades quietly.
    if (!key) {
        RWS_ASSERT(false, "Not defined item rank type: " << static_cast<int>(grade));
        return std::wstring();
    }
    return Logic_GetDisplayText(key);
}

unsigned int Logic_GetItemRankColor(unsigned char grade)
{
    static const unsigned int kColors[] = {0xFEFEFE, 0xFEFEFE, 0xEABF94, 0x4BDAFF, 0x7C6AF3, 0xD279E7};
    // Grades 0, 1 and all above 5 share the near-white 0xFEFEFE, so an unknown grade looks like a
    // normal one.
    return grade < std::size(kColors) ? kColors[grade] : 0xFEFEFE;
}

unsigned int Logic_GetBattleAttributeColor(unsigned char attribute)
{
    static const unsigned int kColors[] = {0xFEFEFE, 0x50FAAC, 0xD279E7, 0x7C6AF3, 0xFF9E26, 0x4BDAFF};
    // Codes past the table, including the 255 that Logic_GetBattleAttributeName treats as none,
    // get a grey that differs from the near-white of code 0.
    return attribute < std::size(kColors) ? kColors[attribute] : 0xB4B4B4;
}

namespace vyrlogictext_detail {

constexpr int kEffectTexts = 8;

// Gives a single space when a table or the text is missing. That is too short to hold "%d", so
// Logic_GetSystemEffectText then inserts nothing into it.
std::wstring EffectDescription(std::uint32_t textId)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(kEffectTexts) : nullptr;
    std::wstring text;
    if (!texts || !texts->GetText(textId, &text))
        return L" ";
    return text;
}

} // namespace vyrlogictext_detail

// Works in a fixed order: find the record, decide whether to show it, fetch the description, add
// the skill type's prefix, choose the form of the value, rewrite the "%d" to fit and format last.
// The outputs are not reset on entry: text is untouched on the early exits except for a missing
// record, and colour is written only with a prefix, so the caller must initialise both. The skill,
// colour and show pointers may be null.
bool Logic_GetSystemEffectText(unsigned int index, float value, std::wstring& text, unsigned char percent,
                               const sSKILL_TBLDAT* skill, unsigned int* colour, int* show)
{
    if (index == 0xFFFFFFFF)
        return false;
    const auto* effect = SLFindTableRecord<sSYSTEM_EFFECT_TBLDAT>(CTableContainer::TABLE_SYSTEM_EFFECT, index);
    if (!effect) {
        // This failure does write the text, so the bad index can be seen: 77 gives " (77)
        // SystemEffectError". The caller has to tell it from success by the return value.
        text = L" (" + std::to_wstring(index) + L") SystemEffectError";
        return false;
    }
    // The hiding rule applies only when the caller passes show. With a null pointer, effects of
    // types 0, 2, 4 and 6 get their text like any other.
    if (show) {
        const unsigned char active = effect->byActive_Effect_Type;
        if (active == 0 || active == 2 || active == 4 || active == 6) {
            *show = 0;
            return true;
        }
        *show = 1;
    }
    std::wstring description = vyrlogictext_detail::EffectDescription(effect->dwEffect_Info_Text);
    const std::uint32_t code = effect->effectCode;
    if (skill && code >= 42 && code <= 45) {
        static const char* const kPrefixes[] = {nullptr, "DST_SYSTEMEFFECT_PHYSICAL", "DST_SYSTEMEFFECT_ENERGY",
                                                "DST_SYSTEMEFFECT_STATE"};
        static const unsigned int kColours[] = {0, 0x44A8FF, 0x50FAAC, 0x4BDAFF};
        // Skill types 1 to 3 have a prefix. Type 0 and types past the table give null and leave
        // both description and colour alone. This test also guards the index into kColours, so the
        // two tables must keep the same length.
        if (const char* prefix = vyrlogictext_detail::KeyOf(kPrefixes, skill->bySkill_Type)) {
            description = Logic_GetDisplayText(prefix) + description;
            if (colour)
                *colour = kColours[skill->bySkill_Type];
        }
    }
    // Searched only after the prefix is added, as the position has to be valid in the final
    // string. Only the first "%d" is found, and npos turns off the edits below.
    const std::size_t at = description.size() < 2 ? std::wstring::npos : description.find(L"%d");
    const bool rooted = skill && skill->dwRoot_Skill != 0xFFFFFFFF;
    // What follows the number, or a time text in its place.
    enum { kPlain, kPercent, kTime, kMeters } form = kPlain;
    // The order of the tests matters. The caller's percent flag wins over the effect code, except
    // for active type 1, which goes on to the code tests. Codes 28, 35 and 36 also depend on the
    // skill: code 28 is a time when the skill has a root skill and a percentage when it has none
    // or no skill is given.
    if (percent && effect->byActive_Effect_Type != 1)
        form = kPercent;
    else if (code == 27 || (code >= 144 && code <= 151))
        form = kTime;
    else if (code == 28 || code == 35)
        form = rooted ? kTime : kPercent;
    else if (code == 36)
        form = rooted ? kPlain : kPercent;
    else if (code == 38 || code == 39 || code == 163 || code == 264)
        form = kMeters;
    // The default argument is the value cut to a whole number, so 12.7 prints as 12.
    std::vector<SVyrFormatArg> args{SVyrFormatArg(static_cast<int>(value))};
    if (at != std::wstring::npos) {
        // The "+ 2" steps over the "%d" so that the sign follows the number. "Speed %d" becomes
        // "Speed %d%%", and a value of 12.7 then prints as "Speed 12%".
        if (form == kPercent)
            description.insert(at + 2, L"%%");
        else if (form == kMeters) {
            // Departure [effect-meter-unit-literal]: the unit goes into the
            // format with its percent signs doubled, so that it prints as it stands.
            std::wstring unit;
            for (const wchar_t* c = Logic_GetDisplayText("DST_SYSTEMEFFECT_METER"); *c; ++c)
                unit += *c == L'%' ? std::wstring(L"%%") : std::wstring(1, *c);
            description.insert(at + 2, unit);
        } else if (form == kTime) {
            // The placeholder and the argument must change together, since the formatted time is a
            // string and no longer fits "%d". The time is made from the full float, not from the
            // value cut to an int.
            description.replace(at, 2, L"%s");
            args = {SVyrFormatArg(Logic_GetTimeString(value))};
        }
    }
    std::wstring formatted;
    VyrFormatText(description, args, formatted, SVyrFormatOptions{255});
    text = formatted;
    return true;
}

namespace vyrlogictext_detail {

// Action number to the suffix of its "DST_OPTION_CONTROL_ACTION_" key.
std::string ActionSuffix(unsigned int action)
{
    // Actions 0 to 13, used as the index directly; the bound in the test below must follow the
    // table's length.
    static const char* const kAvatar[] = {"AVATAR_FORWARD",   "AVATAR_BACKWARD", "AVATAR_LEFTTURN", "AVATAR_RIGHTTURN",
                                          "AVATAR_SITDOWN",   "AVATAR_JUMP",     "AVATAR_AUTORUN",  "AVATAR_GAUGEL",
                                          "AVATAR_CHARGE",    "AVATAR_LOOTING",  "AVATAR_BLOCKING", "AVATAR_LEFTSIDE",
                                          "AVATAR_RIGHTSIDE", "AVATAR_FREEDOWN"};
    // Actions 20 to 28. The null is action 25, which has no name but must keep its place so that
    // 26 to 28 stay aligned.
    static const char* const kTarget[] = {"TARGET_SELF",     "TARGET_1STPARTY", "TARGET_2NDPARTY",
                                          "TARGET_3RDPARTY", "TARGET_4THPARTY", nullptr,
                                          "TARGET_AUTO",     "TARGET_AUTOATK",  "TARGET_AUTOFOLLOW"};
    // Actions 50 to 57. The first two, minus and plus, complete the plain row of quick slots whose
    // ten digit keys are actions 40 to 49.
    static const char* const kQuickTail[] = {"QUICKSLOT_QUICKMIN", "QUICKSLOT_QUICKPLUS", "QUICKSLOT_PREV",
                                             "QUICKSLOT_NEXT",     "QUICKSLOT_2NDCAP",    "QUICKSLOT_3RDCAP",
                                             "QUICKSLOT_4THCAP",   "QUICKSLOT_5THCAP"};
    // Actions 60 to 75, sixteen entries for sixteen numbers.
    static const char* const kWindow[] = {"WINDOW_PROFILE",   "WINDOW_SKILL",    "WINDOW_QUEST",  "WINDOW_MINIMAP",
                                          "WINDOW_WORLDMAP",  "WINDOW_MAINCAP",  "WINDOW_PARTY",  "WINDOW_GUILD",
                                          "WINDOW_FRIEND",    "WINDOW_OPTION",   "WINDOW_HELP",   "WINDOW_MAIN",
                                          "WINDOW_RANKBOARD", "WINDOW_QUIBOMIX", "WINDOW_MASCOT", "WINDOW_JXQ"};
    // The quick slots' rows of ten keys (1 to 9, then 0), then minus and plus.
    const auto quickRow = [](unsigned int i, const char* tail) {
        // The modulo puts 0 last: i = 0 gives "1", i = 8 gives "9" and i = 9 gives "0".
        if (i < 10)
            return "QUICKSLOT_QUICK" + std::to_string((i + 1) % 10) + tail;
        // The explicit std::string makes the join with tail legal and gives both returns the same
        // type, which the lambda's deduced return type requires.
        return std::string(i == 10 ? "QUICKSLOT_QUICKMIN" : "QUICKSLOT_QUICKPLUS") + tail;
    };
    if (action <= 13)
        return kAvatar[action];
    // A hole becomes an empty string here, because a std::string must not be built from a null
    // pointer.
    if (action >= 20 && action <= 28)
        return kTarget[action - 20] ? kTarget[action - 20] : "";
    // Numbered from 1: action 29 is "TARGET_MARKING1" and 33 is "TARGET_MARKING5".
    if (action >= 29 && action <= 33)
        return "TARGET_MARKING" + std::to_string(action - 28);
    // Also numbered from 1, hence the different offset: 34 is "TARGET_SELECTING1" and 38 is
    // "TARGET_SELECTING5".
    if (action >= 34 && action <= 38)
        return "TARGET_SELECTING" + std::to_string(action - 33);
    if (action == 39)
        return "TARGET_AUTOPARTY";
    // Ten keys only, so i never reaches the minus and plus case of quickRow in this row.
    if (action >= 40 && action <= 49)
        return quickRow(action - 40, "");
    if (action >= 50 && action <= 57)
        return kQuickTail[action - 50];
    if (action >= 60 && action <= 75)
        return kWindow[action - 60];
    // A full row of twelve: 80 gives "QUICKSLOT_QUICK1_EX", 89 gives "QUICKSLOT_QUICK0_EX" and 91
    // gives "QUICKSLOT_QUICKPLUS_EX".
    if (action >= 80 && action <= 91)
        return quickRow(action - 80, "_EX");
    if (action >= 92 && action <= 103)
        return quickRow(action - 92, "_EX2");
    // Numbers in the gaps between the ranges, such as 14 to 19, 58, 59 and 76 to 79, also get this
    // far and end in the empty default.
    switch (action) {
    case 104: return "QUICKSLOT_SUMMON_1";
    case 105: return "QUICKSLOT_SUMMON_2";
    case 160: return "MINIMAP_ZOOMOUT";
    case 161: return "MINIMAP_ZOOMIN";
    case 170: return "CHAT_PGUP";
    case 171: return "CHAT_PGDN";
    case 180: return "GLOBAL_CANCLE"; // spelt so in the language files
    case 181: return "GLOBAL_SNAPSHOT";
    case 182: return "GLOBAL_CHAT";
    case 183: return "GLOBAL_RENDERGUI";
    default: return "";
    }
}

} // namespace vyrlogictext_detail

std::wstring GetActionDisplayStringNum(unsigned int action)
{
    const std::string suffix = vyrlogictext_detail::ActionSuffix(action);
    // An empty suffix is the sign for an action without a name. It has to be caught here, or the
    // bare prefix would be looked up as a key. Action 25 therefore reads as "25".
    if (suffix.empty()) {
        RWS_WARNING(false, "Not defined action string ID : " << action);
        return std::to_wstring(action);
    }
    // Action 0 looks up "DST_OPTION_CONTROL_ACTION_AVATAR_FORWARD".
    return Logic_GetDisplayText(("DST_OPTION_CONTROL_ACTION_" + suffix).c_str());
}
