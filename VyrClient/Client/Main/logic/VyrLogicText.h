// Display texts the dialogs share: class and race names and amounts of money.
#pragma once

#include <string>

// The money with thousands separators.
std::wstring Logic_FormatKold(unsigned int amount);
// No class-name table exists yet: the class shows as its number.
std::wstring Logic_GetClassName(unsigned char cls);
// No race-name table exists yet either: the three races by their own names.
std::wstring Logic_GetPlayerRaceName(unsigned char race);
