// The guild function table and its rules.
#include "shared/rules/VyrGuildFunction.h"

// A constant table gives each of the 34 functions its prerequisite and its costs, and the code
// below answers questions from it and from a 64-bit mask in which bit n means that function n is
// owned. Table rows and name keys are both found by function number, so position n must describe
// function n in both arrays. The two UI queries first check validity and kind, then share one test
// of ownership and prerequisite. Nothing here changes a mask or compares the costs with what a
// guild has.
const sVYR_GUILD_FUNCTION_INFO g_aGuildFunctionInfo[VYR_GUILD_FUNCTION_COUNT] = {
    {0, 255, 0, 0, 0, 0},
    {1, 255, 0, 0, 0, 0},
    {2, 255, 0, 0, 0, 0},
    {3, 255, 0, 0, 0, 0},
    {4, 255, 0, 1000, 1000000, 0},
    {5, 0, 0, 2000, 500000, 0},
    {6, 1, 0, 3000, 500000, 0},
    {7, 5, 0, 4000, 500000, 0},
    {8, 7, 0, 6000, 1000000, 0},
    {9, 6, 0, 7000, 1000000, 0},
    {10, 255, 0, 8000, 2000000, 0},
    {11, 8, 0, 9000, 1000000, 0},
    {12, 11, 0, 10000, 1000000, 0},
    {13, 9, 0, 10000, 2000000, 0},
    {14, 255, 2, 10000, 5000000, 0},
    {15, 14, 2, 0, 0, 0},
    {16, 12, 0, 12000, 2000000, 0},
    {17, 255, 0, 12000, 2000000, 0},
    {18, 10, 1, 14000, 10000000, 0},
    {19, 14, 2, 14000, 5000000, 0},
    {20, 14, 2, 14000, 3000000, 0},
    {21, 16, 0, 16000, 3000000, 0},
    {22, 19, 2, 18000, 10000000, 5},
    {23, 14, 2, 18000, 0, 0},
    {24, 14, 2, 18000, 0, 0},
    {25, 21, 0, 20000, 5000000, 0},
    {26, 22, 2, 20000, 50000000, 0},
    {27, 26, 2, 22000, 100000000, 10},
    {28, 23, 2, 22000, 0, 0},
    {29, 14, 3, 22000, 10000000, 0},
    {30, 27, 2, 25000, 200000000, 0},
    {31, 14, 3, 25000, 50000000, 0},
    {32, 30, 2, 30000, 500000000, 20},
    {33, 24, 2, 30000, 0, 0},
};

namespace guildfunction_detail {

const char* const kNameKeys[VYR_GUILD_FUNCTION_COUNT] = {
    "DST_MULTIDIALOG_GUILDFUNCTION_MAX_MEMBER_20",
    "DST_MULTIDIALOG_GUILDFUNCTION_MAX_SECOND_MASTER_1",
    "DST_MULTIDIALOG_GUILDFUNCTION_NOTICE",
    "DST_MULTIDIALOG_GUILDFUNCTION_POST",
    "DST_MULTIDIALOG_GUILDFUNCTION_WAREHOUSE",
    "DST_MULTIDIALOG_GUILDFUNCTION_MAX_MEMBER_30",
    "DST_MULTIDIALOG_GUILDFUNCTION_MAX_SECOND_MASTER_2",
    "DST_MULTIDIALOG_GUILDFUNCTION_MAX_MEMBER_40",
    "DST_MULTIDIALOG_GUILDFUNCTION_MAX_MEMBER_50",
    "DST_MULTIDIALOG_GUILDFUNCTION_MAX_SECOND_MASTER_3",
    "DST_MULTIDIALOG_GUILDFUNCTION_SET_EMBLEM",
    "DST_MULTIDIALOG_GUILDFUNCTION_MAX_MEMBER_60",
    "DST_MULTIDIALOG_GUILDFUNCTION_MAX_MEMBER_70",
    "DST_MULTIDIALOG_GUILDFUNCTION_MAX_SECOND_MASTER_4",
    "DST_MULTIDIALOG_GUILDFUNCTION_HAVE_DOJO",
    "DST_MULTIDIALOG_GUILDFUNCTION_USE_DOJO_TELEPORT",
    "DST_MULTIDIALOG_GUILDFUNCTION_MAX_MEMBER_80",
    "DST_MULTIDIALOG_GUILDFUNCTION_MAKE_DOGI",
    "DST_MULTIDIALOG_GUILDFUNCTION_CHANGE_EMBLEM",
    "DST_MULTIDIALOG_GUILDFUNCTION_DOJO_UPGRADE_2",
    "DST_MULTIDIALOG_GUILDFUNCTION_OSKARU_SEED",
    "DST_MULTIDIALOG_GUILDFUNCTION_MAX_MEMBER_90",
    "DST_MULTIDIALOG_GUILDFUNCTION_DOJO_UPGRADE_3",
    "DST_MULTIDIALOG_GUILDFUNCTION_DOJO_QUEST_1",
    "DST_MULTIDIALOG_GUILDFUNCTION_DOJO_MIX_RATE_UP_1",
    "DST_MULTIDIALOG_GUILDFUNCTION_MAX_MEMBER_100",
    "DST_MULTIDIALOG_GUILDFUNCTION_DOJO_UPGRADE_4",
    "DST_MULTIDIALOG_GUILDFUNCTION_DOJO_UPGRADE_5",
    "DST_MULTIDIALOG_GUILDFUNCTION_DOJO_QUEST_2",
    "DST_MULTIDIALOG_GUILDFUNCTION_DOJO_VEHICLE",
    "DST_MULTIDIALOG_GUILDFUNCTION_DOJO_UPGRADE_6",
    "DST_MULTIDIALOG_GUILDFUNCTION_CAN_HAVE_BOOK",
    "DST_MULTIDIALOG_GUILDFUNCTION_DOJO_UPGRADE_7",
    "DST_MULTIDIALOG_GUILDFUNCTION_DOJO_MIX_RATE_UP_2",
};

// Functions 23, 24 and 26 to 33 have table rows but are refused here, so their info is null and
// neither UI query offers them. Admitting another function takes a change here and in one of the
// two kind tests.
bool isValid(unsigned f)
{
    return f <= 22 || f == 25;
}

// Needs f below the table size, since the row is read without a check; both callers test that
// first. Only the direct prerequisite counts, not the chain behind it: function 7 needs 5, so a
// mask with bit 5 set and bit 7 clear offers it, whatever bit 0 says.
bool offerable(std::uint64_t mask, unsigned f)
{
    if (Vyr_HasGuildFunction(mask, static_cast<eVYR_GUILD_FUNCTION>(f)))
        return false;
    const std::uint32_t prerequisite = g_aGuildFunctionInfo[f].dwPrerequisite;
    // The test for 255 has to come first: as a function number, 255 would be reduced to 255 % 64 =
    // 63 and bit 63 of the mask would decide.
    return prerequisite == 255 || Vyr_HasGuildFunction(mask, static_cast<eVYR_GUILD_FUNCTION>(prerequisite));
}

} // namespace guildfunction_detail

const char* Vyr_GetGuildFunctionNameKey(eVYR_GUILD_FUNCTION function)
{
    // The enum is an unsigned byte, so an upper bound is the whole range check.
    return function < VYR_GUILD_FUNCTION_COUNT ? guildfunction_detail::kNameKeys[function] : nullptr;
}

bool Vyr_HasGuildFunction(std::uint64_t functionMask, eVYR_GUILD_FUNCTION function)
{
    // The remainder keeps the shift below 64, where a larger one would be undefined. Numbers from
    // 64 up are not rejected but fold onto the low bits, so 64 reads bit 0.
    return ((functionMask >> (function % 64)) & 1u) != 0;
}

const sVYR_GUILD_FUNCTION_INFO* Vyr_GetGuildFunctionInfo(eVYR_GUILD_FUNCTION function)
{
    // The result points into the constant table and stays good for the whole run; callers must be
    // ready for null.
    return guildfunction_detail::isValid(function) ? &g_aGuildFunctionInfo[function] : nullptr;
}

bool IsGuildFunction(eVYR_GUILD_FUNCTION function)
{
    // Together with the dojo list this covers exactly the numbers isValid accepts, and no number
    // is in both lists.
    return function <= 13 || function == 16 || function == 17 || function == 18 || function == 21 || function == 25;
}

bool IsDojoFunction(eVYR_GUILD_FUNCTION function)
{
    return function == 14 || function == 15 || function == 19 || function == 20 || function == 22;
}

bool Vyr_GetUIGuildFunction(std::uint64_t functionMask, eVYR_GUILD_FUNCTION function)
{
    if (function > VYR_GUILD_FUNCTION_LAST || !guildfunction_detail::isValid(function) || !IsGuildFunction(function))
        return false;
    return guildfunction_detail::offerable(functionMask, function);
}

bool Vyr_GetUIDojoFunction(std::uint64_t functionMask, eVYR_GUILD_FUNCTION function)
{
    // The range and validity tests run before offerable because it indexes the table. For example,
    // function 15 needs 14, so a mask with bit 14 set and bit 15 clear gives true.
    if (function > VYR_GUILD_FUNCTION_LAST || !guildfunction_detail::isValid(function) || !IsDojoFunction(function))
        return false;
    return guildfunction_detail::offerable(functionMask, function);
}
