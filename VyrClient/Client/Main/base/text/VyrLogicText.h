// Display texts the dialogs share: class and race names and amounts of money.
#pragma once

#include <string>

// The money with thousands separators.
std::wstring Logic_FormatKold(unsigned int amount);
// The class's display name; "Not exist class name" for a code past the table.
std::wstring Logic_GetClassName(unsigned char cls);
// The race's display name; empty for a race past the three.
std::wstring Logic_GetPlayerRaceName(unsigned char race);
// The crafting recipe type's name; "Not exist class name" past the six.
std::wstring Logic_GetQuiboMixSkillName(unsigned char type);
// The monster race's name; "Not exist race name" past the sixteen.
std::wstring Logic_GetMobRaceName(unsigned char race);
// The display-string key of a weapon's item type (the caller looks it up); empty past the eighteen.
const char* Logic_GetItemTypeName(unsigned char type);
// The battle attribute's name; empty for none (255), "Not exist attribute name" past the six.
std::wstring Logic_GetBattleAttributeName(unsigned char attribute);
// The party's looting methods, by their display strings; a method past
// them reads as its number.
std::wstring Logic_GetPartyItemLootingMethod(unsigned char method);
std::wstring Logic_GetPartyKoldLootingMethod(unsigned char method);
// A guild function's name; its number past the 34.
std::wstring Logic_GetGuildFunctionString(unsigned char function);
// An item's restriction, by its state or by its table type; the number for others.
std::wstring Logic_GetItemRestrictionString(unsigned char state);
std::wstring Logic_GetItemRestrictionTypeString(unsigned char type);
// The world rule an item is restricted to; the number for an unknown one.
std::wstring Logic_GetItemWorldRuleRestrictionString(unsigned char rule);
// An item grade's name and colour (0xRRGGBB), a battle attribute's colour.
std::wstring Logic_GetItemRankName(unsigned char grade);
unsigned int Logic_GetItemRankColor(unsigned char grade);
unsigned int Logic_GetBattleAttributeColor(unsigned char attribute);

struct sSKILL_TBLDAT;
// The description of a system effect with its value in it: a percentage when
// asked, a time for the timed effects, metres for the distance ones. False
// for no effect or a missing record; true also when the effect is not to be
// shown (show set to 0, text untouched).
bool Logic_GetSystemEffectText(unsigned int index, float value, std::wstring& text, unsigned char percent,
                               const sSKILL_TBLDAT* skill, unsigned int* colour, int* show);
// The name of a player action a key can be bound to; its number for one without a name.
std::wstring GetActionDisplayStringNum(unsigned int action);
