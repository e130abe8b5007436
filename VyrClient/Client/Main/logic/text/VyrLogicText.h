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
