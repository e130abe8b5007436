// Class and race names from the display strings, by the code tables' keys.
#include "VyrClient/Client/Main/logic/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/text/VyrTimeText.h"
#include "tests/core/RwsTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Every key reads as itself, widened, so the test sees which key was asked.
const wchar_t* KeyAsText(const char* key)
{
    // One buffer serves all calls, so a returned pointer holds its text only until the next key is
    // asked.
    static std::wstring text;
    text.assign(key, key + std::strlen(key));
    return text.c_str();
}

// Links KeyAsText for the length of one test and unlinks it afterwards, so that no other test in
// the program reads keys for names.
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
    } cases[] = {{0, L"DST_HUMAN_FIGHTER"},   {2, L"DST_ENGINEER"}, {6, L"DST_WONDER_GUMERI"},
                 {15, L"DST_PELLUPEL_HEALER"}, {20, L"DST_KAR_GZ"}};
    for (const auto& c : cases)
        EXPECT_EQ(Logic_GetClassName(c.code), c.name) << int(c.code);
    // The capture must exist before the call whose report it is to hold. Code 21 is the first past
    // the known ones, which end at 20.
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
    // Unlike an unknown class, which reads as a phrase, an invalid race gives an empty name; both
    // still report the index they were given.
    EXPECT_EQ(Logic_GetPlayerRaceName(3), L"");
    EXPECT_NE(reports.Text().find("Logic_GetPlayerRaceName, Invalid Player race index : 3"), std::string::npos);
}

TEST_F(LogicText, WithoutDisplayStringsANameIsEmpty)
{
    // Undoes the fixture's link, so code 0, valid above, now has no source for its text.
    Logic_LinkDisplayText(nullptr);
    EXPECT_EQ(Logic_GetClassName(0), L"");
}

// Cool-down texts round only a part of a minute upward; remaining and total
// times never show minutes.
TEST_F(LogicText, DurationTextsPickTheirUnitsByTheirSize)
{
    struct Case {
        float seconds;
        const wchar_t* text;
    };
    // The larger unit starts above its limit, not at it: 60 stays in seconds and 86400 stays 24
    // hours. 61 seconds are over a minute and round up to 2 minutes, while 3660 is one hour with
    // 60 seconds left, so exactly 1 minute.
    const Case cool[] = {
        {0, L"0DST_TIME_SECOND"},
        {60, L"60DST_TIME_SECOND"},
        {61, L"2DST_TIME_MINUTE"},
        {120, L"2DST_TIME_MINUTE"},
        {3600, L"1DST_TIME_AN_HOUR"},
        {3660, L"1DST_TIME_AN_HOUR 1DST_TIME_MINUTE"},
        {86400, L"24DST_TIME_AN_HOUR"},
        {90000, L"1DST_TIME_DAY 1DST_TIME_AN_HOUR"},
    };
    for (const Case& c : cool)
        EXPECT_STREQ(Logic_GetCoolTimeString(c.seconds), c.text) << c.seconds;
    // 86400 + 3600 + 61 leaves 61 seconds after the day and the hour, and they are dropped, not
    // rounded up. With no hours left over, as in two full days, the hour part is left out.
    EXPECT_STREQ(Logic_GetTimeRemainString(86400 + 3600 + 61), L"1DST_TIME_DAY 1DST_TIME_AN_HOUR");
    EXPECT_STREQ(Logic_GetTimeRemainString(2 * 86400), L"2DST_TIME_DAY");
    // Below one hour the two differ: the remaining time reads a key of its own without a number,
    // the total time is empty.
    EXPECT_STREQ(Logic_GetTimeRemainString(3599), L"DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_INFO_BELOW_HOUR");
    EXPECT_STREQ(Logic_GetTimeTotalString(7200), L"2DST_TIME_AN_HOUR");
    EXPECT_STREQ(Logic_GetTimeTotalString(3599), L"");
}

} // namespace
