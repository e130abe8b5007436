// Class and race names from the display strings, by the code tables' keys.
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "tests/core/RwsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// Every key reads as itself, widened, so the test sees which key was asked.
const wchar_t* KeyAsText(const char* key)
{
    // The text is shared by all calls, so a returned pointer is good only until the next key is
    // asked; a result that must last has to be copied.
    static std::wstring text;
    text.assign(key, key + std::strlen(key));
    return text.c_str();
}

// The lookup is linked for the whole program, so it is taken away after each test. A test that
// needs another lookup links its own over this one.
class LogicText : public ::testing::Test
{
protected:
    void SetUp() override { Logic_LinkDisplayText(&KeyAsText); }
    void TearDown() override { Logic_LinkDisplayText(nullptr); }
};

TEST_F(LogicText, ClassCodesReadTheirKeysAndAnUnknownCodeIsSaid)
{
    const struct {
        unsigned char code;
        const wchar_t* name;
    } cases[] = {{0, L"DST_HUMAN_FIGHTER"},
                 {2, L"DST_ENGINEER"},
                 {6, L"DST_WONDER_GUMERI"},
                 {15, L"DST_PELLUPEL_HEALER"},
                 {20, L"DST_KAR_GZ"}};
    for (const auto& c : cases)
        EXPECT_EQ(Logic_GetClassName(c.code), c.name) << int(c.code);
    // 21 is the first code past the last class. The capture starts here so that it holds just the
    // report of this call.
    rwstest::ReportCapture reports;
    EXPECT_EQ(Logic_GetClassName(21), L"Not exist class name");
    EXPECT_NE(reports.Text().find("Logic_GetClassName, Not exist class name of class index : 21"), std::string::npos);
}

TEST_F(LogicText, RaceCodesReadTheirKeysAndAnInvalidRaceIsEmpty)
{
    EXPECT_EQ(Logic_GetPlayerRaceName(0), L"DST_HUMAN");
    EXPECT_EQ(Logic_GetPlayerRaceName(1), L"DST_VUREVO");
    EXPECT_EQ(Logic_GetPlayerRaceName(2), L"DST_GUMERI");
    rwstest::ReportCapture reports;
    // An invalid race gives an empty text where an unknown class gives a message, but both are
    // reported.
    EXPECT_EQ(Logic_GetPlayerRaceName(3), L"");
    EXPECT_NE(reports.Text().find("Logic_GetPlayerRaceName, Invalid Player race index : 3"), std::string::npos);
}

// A key the language lacks reads as the display strings' own text for it.
TEST_F(LogicText, ANameWhoseKeyTheLanguageLacksSaysSo)
{
    // Replaces the lookup of SetUp with one that has no text for any key; TearDown removes it.
    Logic_LinkDisplayText([](const char*) -> const wchar_t* { return nullptr; });
    const struct {
        const char* name;
        std::wstring text;
    } cases[] = {
        {"class", Logic_GetClassName(0)},
        {"recipe type", Logic_GetQuiboMixSkillName(5)},
        {"player race", Logic_GetPlayerRaceName(1)},
        {"monster race", Logic_GetMobRaceName(15)},
        {"battle attribute", Logic_GetBattleAttributeName(3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, L"String not found") << c.name;
    EXPECT_EQ(Logic_GetBattleAttributeName(255), L"") << "no attribute is no text, not a missing one";
}

// Cool-down texts round only a part of a minute upward; remaining and total
// times never show minutes.
TEST_F(LogicText, DurationTextsPickTheirUnitsByTheirSize)
{
    struct Case {
        float seconds;
        const wchar_t* text;
    };
    // 61 seconds round up to 2 minutes. A full day still reads as 24 hours, and days begin only
    // beyond it: 90000 is 86400 + 3600, one day and one hour.
    const Case cool[] = {
        {0, L"0DST_TIME_SECOND"},       {60, L"60DST_TIME_SECOND"},
        {61, L"2DST_TIME_MINUTE"},      {120, L"2DST_TIME_MINUTE"},
        {3600, L"1DST_TIME_AN_HOUR"},   {3660, L"1DST_TIME_AN_HOUR 1DST_TIME_MINUTE"},
        {86400, L"24DST_TIME_AN_HOUR"}, {90000, L"1DST_TIME_DAY 1DST_TIME_AN_HOUR"},
    };
    for (const Case& c : cool)
        EXPECT_STREQ(Logic_GetCoolTimeString(c.seconds), c.text) << c.seconds;
    // The remaining 61 seconds are dropped, although they hold a full minute.
    EXPECT_STREQ(Logic_GetTimeRemainString(86400 + 3600 + 61), L"1DST_TIME_DAY 1DST_TIME_AN_HOUR");
    EXPECT_STREQ(Logic_GetTimeRemainString(2 * 86400), L"2DST_TIME_DAY");
    // Below an hour the two functions part: the remaining time has a fixed text, the total time an
    // empty one.
    EXPECT_STREQ(Logic_GetTimeRemainString(3599), L"DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_INFO_BELOW_HOUR");
    EXPECT_STREQ(Logic_GetTimeTotalString(7200), L"2DST_TIME_AN_HOUR");
    EXPECT_STREQ(Logic_GetTimeTotalString(3599), L"");
}

// A cool-down takes its unit from the time itself: a part of a second past
// an edge is past it.
TEST_F(LogicText, ACoolDownJustPastAUnitsEdgeReadsInTheNextUnit)
{
    struct Case {
        float seconds;
        const wchar_t* text;
    };
    // Seconds are cut, minutes round up, and from an hour on minutes are cut again: 59.5 gives 59
    // seconds, 120.5 gives 3 minutes, 86399.5 gives 23 hours and 59 minutes. So 3599.5 reads as 60
    // minutes, not as an hour. A negative time reads as 0 seconds.
    const Case cases[] = {
        {-5.0f, L"0DST_TIME_SECOND"},
        {59.5f, L"59DST_TIME_SECOND"},
        {60.0f, L"60DST_TIME_SECOND"},
        {60.5f, L"2DST_TIME_MINUTE"},
        {119.5f, L"2DST_TIME_MINUTE"},
        {120.5f, L"3DST_TIME_MINUTE"},
        {3599.5f, L"60DST_TIME_MINUTE"},
        {3600.5f, L"1DST_TIME_AN_HOUR"},
        {86399.5f, L"23DST_TIME_AN_HOUR 59DST_TIME_MINUTE"},
        {86400.0f, L"24DST_TIME_AN_HOUR"},
        {86400.5f, L"1DST_TIME_DAY"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Logic_GetCoolTimeString(c.seconds), c.text) << c.seconds;
}

// The mail's formats as a language file has them, one integer each.
const wchar_t* MailFormats(const char* key)
{
    // As a std::string the key is compared by its characters; comparing the two pointers would not
    // do that.
    const std::string k = key;
    if (k == "DST_TOLVAR_TIME_DAY")
        return L"%d d";
    if (k == "DST_TOLVAR_TIME_HOUR")
        return L"%d h";
    if (k == "DST_TOLVAR_TIME_MINUTE")
        return L"%d min";
    return KeyAsText(key);
}

// A mail's time left is a duration: 25 hours is a day whatever the time zone,
// 2 hours never is, and one that has passed reads as 0 minutes.
TEST_F(LogicText, AMailsTimeLeftIsCountedInSecondsNotInTheCalendar)
{
    // The plain key texts hold no %d, so the number could not show in the results.
    Logic_LinkDisplayText(&MailFormats);
    const char* kept = std::getenv("TZ");
    // The value is copied because setenv may invalidate what getenv returned. Afterwards kept is
    // only tested for null.
    const std::string keptZone = kept ? kept : "";
    const std::time_t now = std::time(nullptr);
    // The sign in these zone names runs against common use: PST8PDT lies eight hours behind UTC
    // and JST-9 nine hours ahead. The same instant thus falls on different calendar days, which
    // must not change the answers.
    for (const char* zone : {"UTC0", "PST8PDT", "JST-9"}) {
        ::setenv("TZ", zone, 1);
        ::tzset();
        EXPECT_TRUE(Logic_IsMailRemainTimeOverDay(now + 25 * 3600)) << zone;
        EXPECT_FALSE(Logic_IsMailRemainTimeOverDay(now + 2 * 3600)) << zone;
        EXPECT_FALSE(Logic_IsMailRemainTimeOverDay(now - 60)) << zone;
        EXPECT_TRUE(Logic_IsMailRemainTimeOverDay(now + 400LL * 86400)) << zone << ": more than a year";
    }
    // If the variable was not set, it is removed instead of set to an empty text, since an empty
    // TZ is not the same as none.
    if (kept)
        ::setenv("TZ", keptZone.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    EXPECT_STREQ(Logic_GetMailRemainTimeString(now + 25 * 3600), L"1 d");
    // The function reads the clock itself, later than now was taken. The extra 30 seconds keep a
    // short delay from turning 2 hours into 1; the 25 hours above have a whole hour to spare.
    EXPECT_STREQ(Logic_GetMailRemainTimeString(now + 2 * 3600 + 30), L"2 h");
    EXPECT_STREQ(Logic_GetMailRemainTimeString(now + 30 * 60 + 30), L"30 min");
    EXPECT_STREQ(Logic_GetMailRemainTimeString(now - 10), L"0 min");
}

TEST_F(LogicText, DurationsSplitAndNumbersRead)
{
    CRetCaculDayHourMinSecond split;
    // 90061 seconds, one of each unit, so a wrong remainder in any step shows.
    Logic_CaculDayHourMinSecond(86400 + 3600 + 60 + 1, &split);
    EXPECT_EQ(split.uiDay, 1u);
    EXPECT_EQ(split.uiHour, 1u);
    EXPECT_EQ(split.uiMin, 1u);
    EXPECT_EQ(split.uiSec, 1u);
    // 90.5 is one minute and 30.5 seconds, with the fraction kept. At exactly 120 the seconds are
    // left out instead of reading as 0.
    EXPECT_STREQ(Logic_GetTimeStringWithMillisecond(90.5f), L"1DST_TIME_MINUTE 30.5DST_TIME_SECOND");
    EXPECT_STREQ(Logic_GetTimeStringWithMillisecond(120.0f), L"2DST_TIME_MINUTE");
    EXPECT_STREQ(Logic_NumToWchar(2.5f), L"2.50");
    // The explicit type picks the integer form, which writes no decimals, where the float above
    // gets two.
    EXPECT_STREQ(Logic_NumToWchar(std::uint32_t{42}), L"42");
    EXPECT_EQ(Logic_FormatKold(999), L"999");
    EXPECT_EQ(Logic_FormatKold(1234567), L"1,234,567");
    sDetailTime detail;
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    // Time 0 is 1 January 1970, a Thursday, but only in UTC; a zone behind it would give the last
    // day of 1969. Month and day of the year count from 1, unlike those of the C library's tm.
    Logic_timeToDetailTime(0, detail);
    EXPECT_EQ(detail.uiYear, 1970u);
    EXPECT_EQ(detail.byMonth, 1);
    EXPECT_EQ(detail.byDayOfYear, 1);
    EXPECT_EQ(detail.strDay, L"DST_THURSDAY");
    ::unsetenv("TZ");
    ::tzset();
}

TEST_F(LogicText, CodeNamesReadTheirKeysAndCodesPastTheirTablesAreSaid)
{
    // The codes are taken at the edge of each table: 15 is the last monster race and 16 the first
    // without a name, and likewise 5 and 6 for attributes and recipe types.
    EXPECT_EQ(Logic_GetMobRaceName(15), L"DST_MOB_TYPE_ITEM_BOX");
    EXPECT_EQ(Logic_GetMobRaceName(16), L"Not exist race name");
    EXPECT_EQ(Logic_GetBattleAttributeName(5), L"DST_ITEM_ATTR_FUNNY");
    EXPECT_EQ(Logic_GetBattleAttributeName(255), L"") << "no attribute";
    EXPECT_EQ(Logic_GetBattleAttributeName(6), L"Not exist attribute name");
    // This function hands back the key itself as narrow text instead of looking it up, and a code
    // past the table gives an empty key.
    EXPECT_STREQ(Logic_GetItemTypeName(3), "DST_DUALDST_GUN") << "spelt as the language files spell it";
    EXPECT_STREQ(Logic_GetItemTypeName(18), "");
    EXPECT_EQ(Logic_GetQuiboMixSkillName(5), L"DST_ITEM_RECIPE_TYPE_SUB_WEAPON");
    EXPECT_EQ(Logic_GetQuiboMixSkillName(6), L"Not exist class name");
}

TEST_F(LogicText, RuleTextsReadTheirKeysAndUnknownCodesTheirNumbers)
{
    EXPECT_EQ(Logic_GetPartyItemLootingMethod(5), L"DST_PARTYGUI_ITEM_LOOTING_BY_DICE");
    // A code without a key is written as its number, so it stays visible on screen instead of
    // leaving a gap.
    EXPECT_EQ(Logic_GetPartyItemLootingMethod(6), L"6");
    EXPECT_EQ(Logic_GetPartyKoldLootingMethod(1), L"DST_PARTYGUI_KOLDA_LOOTING_EQUAL");
    EXPECT_EQ(Logic_GetGuildFunctionString(20), L"DST_MULTIDIALOG_GUILDFUNCTION_OSKARU_SEED");
    EXPECT_EQ(Logic_GetGuildFunctionString(34), L"34");
    EXPECT_EQ(Logic_GetItemRestrictionString(120), L"DST_REVERTED_GENERAL");
    EXPECT_EQ(Logic_GetItemRestrictionString(0), L"0");
    EXPECT_EQ(Logic_GetItemRestrictionTypeString(8), L"DST_REVERTED_EQUIP");
    EXPECT_EQ(Logic_GetItemRestrictionTypeString(0), L"0");
    EXPECT_EQ(Logic_GetItemWorldRuleRestrictionString(11), L"DST_RESTRICTION_OSKURATOLVAR");
    // The codes have holes: 13 has no key although 11 and 15 do, so a check against the highest
    // code alone would not be enough.
    EXPECT_EQ(Logic_GetItemWorldRuleRestrictionString(13), L"13");
    EXPECT_EQ(Logic_GetItemWorldRuleRestrictionString(15), L"DST_RESTRICTION_SKD");
    EXPECT_EQ(Logic_GetItemWorldRuleRestrictionString(16), L"16");
}

TEST_F(LogicText, ActionsReadTheirKeysAndNumbersWithoutOneReadAsNumbers)
{
    struct Case {
        unsigned int action;
        const wchar_t* text;
    };
    // 25 lies between named actions and has no key, and 184 comes just after the last named one;
    // both read as their numbers. The others are picked from separate stretches of the numbering,
    // where a shifted table would give a neighbour's key.
    const Case cases[] = {
        {7, L"DST_OPTION_CONTROL_ACTION_AVATAR_GAUGEL"},
        {25, L"25"},
        {31, L"DST_OPTION_CONTROL_ACTION_TARGET_MARKING3"},
        {49, L"DST_OPTION_CONTROL_ACTION_QUICKSLOT_QUICK0"},
        {80, L"DST_OPTION_CONTROL_ACTION_QUICKSLOT_QUICK1_EX"},
        {103, L"DST_OPTION_CONTROL_ACTION_QUICKSLOT_QUICKPLUS_EX2"},
        {180, L"DST_OPTION_CONTROL_ACTION_GLOBAL_CANCLE"},
        {183, L"DST_OPTION_CONTROL_ACTION_GLOBAL_RENDERGUI"},
        {184, L"184"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetActionDisplayStringNum(c.action), c.text) << c.action;
}

} // namespace
