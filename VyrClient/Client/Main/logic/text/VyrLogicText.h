// Display texts the dialogs share: class and race names and amounts of money.
#pragma once

#include <string>

// The money with thousands separators.
std::wstring Logic_FormatKold(unsigned int amount);
// The class's display name; "Not exist class name" for a code past the table.
std::wstring Logic_GetClassName(unsigned char cls);
// The race's display name; empty for a race past the three.
std::wstring Logic_GetPlayerRaceName(unsigned char race);
