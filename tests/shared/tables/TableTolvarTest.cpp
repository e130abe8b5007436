// Tournament and ranked-battle tables: the setting rows and their readers,
// the settings block, the own binary form, and the schedule rules.
#include <cfloat>
#include <cmath>
#include <ctime>

#include "shared/tables/RankBattleTable.h"
#include "shared/tables/TolvarTable.h"
#include "tests/shared/tables/TableTestSupport.h"

namespace {

using table_test::LoadBytes;
using table_test::LoadXmlText;
using vyr_tables::CommonConfigEntry;
using vyr_tables::CTableWriter;

// Checks the tournament setting table and the ranked-battle table by feeding them small hand-made
// rows and reading back what was stored. A helper builds one setting row, CTableWriter turns rows
// into the binary or XML form, and the loaded table is then seen from two sides: FindData tells
// whether a row was kept, and GetSettings gives the one block that the rows write into. The two
// can differ, since a refused row may already have changed the block. The schedule functions are
// tested apart, without a table, on times computed in the local zone.
CommonConfigEntry row(std::uint32_t index, const std::string& name, std::vector<std::string> values = {})
{
    // Slot 0 of texts is the setting name, so value k lands in slot k + 1. Values past the tenth
    // are dropped without notice.
    CommonConfigEntry e;
    e.index = index;
    e.texts[0] = name;
    for (std::size_t k = 0; k < values.size() && k < 10; ++k)
        e.texts[k + 1] = values[k];
    return e;
}

// Each row sits on or just past a limit, and its index is the handle by which the checks below ask
// whether it was kept. The load as a whole succeeds even though many rows are refused.
TEST(TableTolvar, SettingRowsAndTheirBounds)
{
    // The sink stands before the load because the checks at the end search it for the texts
    // reported while the rows are read.
    table_test::ReportSink sink;
    const std::vector<CommonConfigEntry> rows = {
        row(1, "Junior_OpenTerm"), // empty: 255, accepted
        row(2, "Junior_OpenHour"), // empty: 255, refused
        row(3, "OpenDayOfWeek", {"7"}),
        row(4, "Junior_Level_Min", {"101"}),
        row(5, "Junior_Level_Max", {"100"}),
        row(6, "Adult_Level_Min", {"-1"}),
        row(7, "MatchIntervalTime", {"-1"}),
        row(8, "RegisterTime", {"4294967296"}),
        row(9, "Award", {std::string(63, 'a')}),
        row(10, "Request", {std::string(64, 'b')}),
        row(11, "Final_Location", {"9", "1.5", "2", "3", "4", "5"}),
        row(12, "Final_Location", {"10", "1"}),
        row(13, "Major_Reward_Party", {"32"}),
        row(14, "Major_Reward_Personal", {"32", "7", "8", "9", "10", "11", "12"}),
        row(15, "Junior_Awarding_Reward_Personal", {"1", "2", "3", "4", "xyz"}),
        row(16, "Junior_Awarding_Reward_Party", {"1", "2", "300"}),
        row(17, "No_Such_Setting", {"1"}),
        row(18, "OpenDayOfWeek", {"6"}),
        row(18, "OpenHour", {"5"}),
    };
    CTolvarTable table;
    ASSERT_TRUE(LoadBytes(table, CTableWriter::TolvarToBinary(rows)));
    const sTOLVAR_SETTINGS& s = *table.GetSettings();
    EXPECT_EQ(s.byJuniorOpenTerm, 255);
    EXPECT_NE(table.FindData(1), nullptr);
    EXPECT_EQ(table.FindData(2), nullptr);
    // Day 7 is refused while row 18 stores day 6, so the accepted weekdays end at 6.
    EXPECT_EQ(table.FindData(3), nullptr);
    // 101 is refused as a level and 100 in the next row is kept, which places the upper bound at
    // 100.
    EXPECT_EQ(table.FindData(4), nullptr);
    EXPECT_EQ(s.byJuniorLevelMax, 100);
    EXPECT_EQ(table.FindData(6), nullptr);
    // "-1" wraps to the largest 32-bit value and is kept for this field, whereas the level field
    // in row 6 refuses the same text.
    EXPECT_EQ(s.dwMatchIntervalTime, 0xFFFFFFFFu);
    EXPECT_NE(table.FindData(7), nullptr);
    // 4294967296 is 2^32, one more than a 32-bit field can hold, so the row is refused instead of
    // wrapping to 0.
    EXPECT_EQ(table.FindData(8), nullptr);
    EXPECT_NE(table.FindData(9), nullptr);
    // 63 characters are the longest text kept; the count also proves that a terminator follows
    // them.
    EXPECT_EQ(std::u16string(s.wszAward).size(), 63u);
    EXPECT_EQ(table.FindData(10), nullptr);
    EXPECT_TRUE(sink.Contains("length[64] is bigger than the max. length[63]"));
    // The first value, 9, picks the array slot, and the position starts with the second. Slot 10
    // in row 12 is refused.
    EXPECT_EQ(s.asFinalLocation[9].fPosX, 1.5f);
    // The row has no cell for the Y direction: its last value, 5, goes to fDirZ and fDirY is set
    // to 0.
    EXPECT_EQ(s.asFinalLocation[9].fDirY, 0.0f);
    EXPECT_EQ(s.asFinalLocation[9].fDirZ, 5.0f);
    EXPECT_EQ(table.FindData(12), nullptr);
    EXPECT_EQ(table.FindData(13), nullptr);
    // Here the first value is a key and not a slot number: 32 selects slot 4. The party form of
    // the setting refuses the same 32 in row 13.
    EXPECT_EQ(s.asMajorRewardPersonal[4].dwValue1, 7u);
    EXPECT_EQ(s.asMajorRewardPersonal[4].byIndex2, 12);
    EXPECT_NE(table.FindData(15), nullptr);
    EXPECT_EQ(s.sJuniorAwardingRewardPersonal.aPlace[1].index, 0u); // letters only read as 0
    EXPECT_EQ(table.FindData(16), nullptr);
    // A refused row is not rolled back: the 1 read before the bad value 300 stays in the block
    // although FindData(16) finds nothing.
    EXPECT_EQ(s.sJuniorAwardingRewardParty.aPlace[0].dwValue, 1u);
    EXPECT_EQ(s.sJuniorAwardingRewardParty.aPlace[0].byIndex, 255);
    EXPECT_TRUE(sink.Contains("Invalid Value. (Field Name = Junior_Awarding_Reward_Party, Value = 300)"));
    EXPECT_TRUE(sink.Contains("Invalid Value. (Field Name = No_Such_Setting)"));
    EXPECT_EQ(s.byOpenDayOfWeek, 6);
    EXPECT_EQ(s.byOpenHour, 5); // applied before the duplicate index was refused
    EXPECT_TRUE(sink.Contains("Table Tblidx[18] is Duplicated"));
    // NaN compares unequal to everything, itself included, so an unset position has to be tested
    // with isnan.
    EXPECT_TRUE(std::isnan(s.asAwardingLocationTeam[0].fPosX)); // never set
}

// Saving a loaded table must give back the very bytes it was loaded from, here with a two-byte
// UTF-8 letter in the award text.
TEST(TableTolvar, BinaryFormRoundTripsAndStopsOnACutRow)
{
    const std::vector<CommonConfigEntry> rows = {row(1, "OpenHour", {"5"}), row(2, "Award", {"\xC3\xA9t\xC3\xA9"})};
    const auto bytes = CTableWriter::TolvarToBinary(rows);
    CTolvarTable table;
    ASSERT_TRUE(LoadBytes(table, bytes));
    CQelSerializer saved;
    table.SaveToBinary(saved);
    std::vector<std::uint8_t> again(static_cast<std::size_t>(saved.GetDataSize()));
    saved.Out(again.data(), static_cast<int>(again.size()));
    EXPECT_EQ(again, bytes);
    CTolvarTable cut;
    // Three bytes short, the last row is incomplete. The load reports failure, yet the row read
    // before the cut remains in the table.
    EXPECT_FALSE(LoadBytes(cut, std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3)));
    EXPECT_NE(cut.FindData(1), nullptr);
    EXPECT_EQ(cut.FindData(2), nullptr);

    // The same rows from the XML form fill the same settings block.
    const std::vector<CommonConfigEntry> plain = {row(1, "OpenHour", {"5"}), row(2, "Award", {"summer"}),
                                                  row(3, "Final_Location", {"2", "1", "2", "3", "4", "5"})};
    // The award text is plain ASCII in this part, because a load from XML text uses the narrow
    // code page and not UTF-8.
    CTolvarTable xml;
    ASSERT_TRUE(LoadXmlText(xml, CTableWriter::TolvarToXml(plain)));
    ASSERT_TRUE(LoadBytes(table, CTableWriter::TolvarToBinary(plain)));
    // Raw bytes are compared because unset positions hold NaN, which would fail a comparison as
    // floats even when both blocks are the same.
    const auto* a = reinterpret_cast<const std::uint8_t*>(xml.GetSettings());
    const auto* b = reinterpret_cast<const std::uint8_t*>(table.GetSettings());
    for (std::size_t i = 0; i < sizeof(sTOLVAR_SETTINGS); ++i)
        ASSERT_EQ(a[i], b[i]) << i;
}

// The state numbers are probed at the edges of their groups: 4 is the last of type 0, 5 to 9 give
// type 1, and 10 falls outside with 255.
TEST(TableTolvar, StatesAndTheNextStart)
{
    EXPECT_EQ(GetTolvarType(4), 0);
    EXPECT_EQ(GetTolvarType(5), 1);
    EXPECT_EQ(GetTolvarType(9), 1);
    EXPECT_EQ(GetTolvarType(10), 255);
    EXPECT_TRUE(IsTolvarOpen(3));
    EXPECT_TRUE(IsTolvarOpen(8));
    EXPECT_FALSE(IsTolvarOpen(0));

    // A Saturday at 12:34:56 local time, then one in 2100 (past signed 32-bit seconds).
    for (int year : {2026, 2100}) {
        std::tm saturday{};
        saturday.tm_year = year - 1900;
        saturday.tm_mon = 0;
        saturday.tm_mday = 1;
        saturday.tm_hour = 12;
        saturday.tm_min = 34;
        saturday.tm_sec = 56;
        // -1 lets mktime work out whether daylight saving applies, so the test holds in any time
        // zone.
        saturday.tm_isdst = -1;
        std::time_t t = std::mktime(&saturday);
        std::tm check{};
        localtime_r(&t, &check);
        // 1 January 2026 is a Thursday (tm_wday 4), so two days are added; in 2100 it is a Friday
        // and one day is added.
        t += static_cast<std::time_t>((6 - check.tm_wday) * 86400); // the Saturday of that week
        localtime_r(&t, &check);
        ASSERT_EQ(check.tm_wday, 6);
        const std::int64_t now = t;
        // From Saturday 12:34:56 to Sunday 10:00:00 is 21 h 25 min 4 s, or 77104 seconds. The
        // upper bound below is one day plus an hour, which leaves room for a clock change.
        const std::int64_t sunday = CalcTolvarNextStartTime(now, 0, 0, 10, 0);
        const std::time_t s = static_cast<std::time_t>(sunday);
        std::tm at{};
        localtime_r(&s, &at);
        EXPECT_EQ(at.tm_wday, 0) << year;
        EXPECT_EQ(at.tm_hour, 10) << year;
        EXPECT_EQ(at.tm_min, 0) << year;
        EXPECT_EQ(at.tm_sec, 0) << year;
        EXPECT_GT(sunday, now);
        EXPECT_LT(sunday - now, 86400 + 3600) << year;
        // The same weekday at an earlier hour: that weekday of the following week.
        const std::int64_t nextSaturday = CalcTolvarNextStartTime(now, 0, 6, 9, 0);
        // Seven days less 3 h 34 min 56 s is 604800 - 12896 = 591904 seconds, with an hour of
        // tolerance for a clock change in that week.
        EXPECT_NEAR(static_cast<double>(nextSaturday - now), 7 * 86400.0 - (3 * 3600 + 34 * 60 + 56), 3600.0);
        if (year == 2100) {
            // A result cut to signed 32 bits could not pass this, whatever its value.
            EXPECT_GT(nextSaturday, std::int64_t{0x7FFFFFFF});
        }
    }
}

TEST(TableRankBattle, RuleTypes)
{
    table_test::ReportSink sink;
    CRankBattleTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(vyr_tables::TableData{{"Tblidx", "Rule_Type", "KO_Score"},
                                                                             {{"1", "101", "-5"}, {"2", "2", "@"}}})));
    // The text "101" is translated into the stored value 9 and not kept as the number 101. The "2"
    // of the second row is no valid rule text and is reported.
    EXPECT_EQ(static_cast<sRANKBATTLE_TBLDAT*>(table.FindData(1))->byRule_Type, 9);
    EXPECT_EQ(static_cast<sRANKBATTLE_TBLDAT*>(table.FindData(1))->chKO_Score, -5);
    EXPECT_TRUE(sink.Contains("[Error] : invalid \"Rule_Type\"[2] (Field Name = Rule_Type)"));
}

} // namespace
