// Tournament texts over language formats of the test's own.
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/base/text/VyrTournamentText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Stands in for the language table: a known key returns a printf-style format, and any other key
// returns its own name as wide text. A test can therefore tell from the result which key the code
// under test looked up.
const wchar_t* TournamentFormats(const char* key)
{
    static std::wstring text;
    const std::string k = key;
    if (k == "DST_TOLVAR_TIME_DAY")
        return L"%d d";
    if (k == "DST_TOLVAR_TIME_HOUR")
        return L"%d h";
    if (k == "DST_TOLVAR_TIME_MINUTE")
        return L"%d min";
    if (k == "DST_TOLVAR_TIME_SECOND")
        return L"%d s";
    if (k == "DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME")
        return L"%d/%d %s %d:%02d";
    if (k == "DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_FULL")
        return L"%s - %s";
    if (k == "DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_AM")
        return L"AM";
    if (k == "DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_PM")
        return L"PM";
    // Widens the key character by character, which holds for the plain ASCII keys used here. The
    // buffer is static, so the returned pointer stays valid after the call, but the next unlisted
    // key overwrites it; a caller that needs two such texts has to copy the first.
    text.assign(key, key + std::strlen(key));
    return text.c_str();
}

class TournamentText : public ::testing::Test
{
protected:
    void SetUp() override { Logic_LinkDisplayText(&TournamentFormats); }
    // Unlinks the lookup again, so that no later test reads its texts through this file's
    // function.
    void TearDown() override { Logic_LinkDisplayText(nullptr); }
    // Takes the month as people write it, while std::tm counts from zero: At(3, 4, 0, 30) stores
    // tm_mon 2. Fields not set here, such as year and seconds, stay zero.
    static std::tm At(int month, int day, int hour, int minute)
    {
        std::tm t{};
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        return t;
    }
};

TEST_F(TournamentText, KindsTypesAndStagesReadTheirKeysOrSayTheyAreInvalid)
{
    EXPECT_EQ(Logic_GetQVTTypeString(4), L"DST_TOLVAR_TYPE_CHILD_TITLE");
    EXPECT_EQ(Logic_GetQVTTypeString(5), L"DST_TOLVAR_TYPE_ADULT_TITLE");
    // A value far outside the small type numbers still reads as the adult title; there is no
    // invalid text for this lookup, unlike the two below.
    EXPECT_EQ(Logic_GetQVTTypeString(200), L"DST_TOLVAR_TYPE_ADULT_TITLE");
    EXPECT_EQ(Logic_GetStringQVTMatchType(1), L"DST_TOLVAR_NOTICE_PARTY");
    EXPECT_EQ(Logic_GetStringQVTMatchType(2), L"Invalid Tolvar Match Type(INDI/TEAM)");
    EXPECT_EQ(Logic_GetStringQVTMatchState(12), L"DST_TOLVAR_MAJORMATCH_INFO_TITLE_FINAL");
    EXPECT_EQ(Logic_GetStringQVTMatchState(11), L"Invalid Tolvar Match State(REGISTER ~ END)");
    EXPECT_EQ(Logic_GetStringQVTMatchState(14), L"Invalid Tolvar Match State(REGISTER ~ END)");
}

// The entry the simulation keeps before the avatar exists: how far it got,
// or where it dropped out; anything outside the table is no entry.
TEST_F(TournamentText, TheAvatarsEntryReadsItsStageAndWhetherItIsOut)
{
    CQelSLGlobal global;
    EXPECT_EQ(Logic_GetAvatarQVTJoinState(), L"DST_TOLVAR_PC_STATE_NONE") << "no entry yet";
    struct Case {
        std::uint8_t state, result;
        const wchar_t* text;
    };
    // The same result reads differently by state: with result 5, state 0 is a semifinal entry and
    // state 1 a prize winner. The last two rows step outside the table, once by result (8) and
    // once by state (2).
    const Case cases[] = {{0, 0, L"DST_TOLVAR_PC_STATE_MINOR_APPLICANT"},
                          {1, 1, L"DST_TOLVAR_PC_STATE_MINOR_DROPOUT"},
                          {0, 5, L"DST_TOLVAR_PC_STATE_SEMIFINAL_ENTRY"},
                          {1, 5, L"DST_TOLVAR_PC_STATE_PRIZE_WINNER"},
                          {1, 7, L"DST_TOLVAR_PC_STATE_FINAL_WINNER"},
                          {0, 8, L"DST_TOLVAR_PC_STATE_NONE"},
                          {2, 3, L"DST_TOLVAR_PC_STATE_NONE"}};
    for (const Case& c : cases) {
        // The getter gives out a const block, so the cast lets the test write the join info in
        // place, where the text function reads it.
        auto& join = const_cast<SQelTolvarStateBlock*>(global.GetTolvarStateBlock())->sJoinInfo;
        join.byJoinState = c.state;
        join.byJoinResult = c.result;
        EXPECT_EQ(Logic_GetAvatarQVTJoinState(), c.text) << int(c.state) << "/" << int(c.result);
    }
}

TEST_F(TournamentText, TimesShowTheirLargestUnitAndDatesTwelveHours)
{
    // One second short of a day is 23 h 59 min 59 s; only the whole hours are shown and the rest
    // is dropped, not rounded up.
    EXPECT_STREQ(Logic_GetQVTRemainTimeString(86399), L"23 h");
    EXPECT_STREQ(Logic_GetQVTRemainTimeString(86400), L"1 d");
    EXPECT_STREQ(Logic_GetQVTRemainTimeString(59), L"59 s");
    EXPECT_STREQ(Logic_GetQVTRemainTimeString(0), L"0 s");
    // Midnight stays 0 and is not turned into 12, while noon stays 12 and 13 becomes 1.
    EXPECT_STREQ(Logic_GetQVTDateString(At(3, 4, 0, 30)), L"3/4 AM 0:30");
    EXPECT_STREQ(Logic_GetQVTDateString(At(3, 4, 12, 5)), L"3/4 PM 12:05");
    EXPECT_STREQ(Logic_GetQVTDateString(At(3, 4, 13, 0)), L"3/4 PM 1:00");
    // Both halves differ, so this would fail if the second date were formatted over the first
    // before the two are joined.
    EXPECT_STREQ(Logic_GetQVTDateToDateString(At(1, 2, 9, 0), At(1, 3, 21, 15)), L"1/2 AM 9:00 - 1/3 PM 9:15");
}

} // namespace
