// Experience, formula, status transformation, action, chat and common
// configuration tables.
#include <algorithm>
#include <limits>

#include "shared/tables/ActionTable.h"
#include "shared/tables/ChatCommandTable.h"
#include "shared/tables/ChattingFilterTable.h"
#include "shared/tables/CommonConfigTable.h"
#include "shared/tables/ExpTable.h"
#include "shared/tables/FormulaTable.h"
#include "shared/tables/StatusTransformTable.h"
#include "tests/shared/tables/TableTestSupport.h"

namespace {

using table_test::LoadBytes;
using table_test::LoadXmlText;
using table_test::ReadAt;
using vyr_tables::CommonConfigEntry;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;

// Rate3 lands in the third float, while Rate5, a bare Rate and Other match no field and are
// dropped without a report. The short second row repeats index 1 and is refused just as quietly,
// so 2.5 survives and the sink stays empty.
TEST(TableFormula, RatesValidityAndSilentRefusals)
{
    table_test::ReportSink sink;
    CFormulaTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(TableData{{"Idx", "Rate3", "Rate5", "Rate", "Other", "Rate1"},
                                                                 {{"1", "2.5", "9", "9", "9", "@"}, {"1", "7"}}})));
    auto* rec = static_cast<sFORMULA_TBLDAT*>(table.FindData(1));
    ASSERT_NE(rec, nullptr); // rows read from XML are valid
    // Offset 16 is the third rate: four bytes of index, one of validity padded to four, then
    // floats from offset 8, so 8 + 2 * 4.
    EXPECT_EQ(ReadAt<float>(rec, 16), 2.5f);
    EXPECT_EQ(rec->afRate[0], std::numeric_limits<float>::max());
    EXPECT_TRUE(sink.Reports().empty());

    auto bytes = CTableWriter::ToRdf(table_test::Schema("CFormulaTable"), TableData{{"Idx"}, {{"4"}, {"5"}}});
    // One byte precedes the records and each record takes 24 bytes. The validity byte of record 4
    // is at 1 + 4, that of record 5 at 1 + 24 + 4 = 1 + 28.
    bytes[1 + 4] = 0;  // record 4 not valid
    bytes[1 + 28] = 7; // record 5: any other value is valid
    ASSERT_TRUE(LoadBytes(table, bytes));
    EXPECT_EQ(table.FindData(4), nullptr);
    EXPECT_NE(table.FindData(5), nullptr);
}

// The seconds at offset 68 are stored as written; the milliseconds at offset 72 are their product
// with 1000 cut to 32 bits, so long durations wrap.
TEST(TableStatusTransform, DurationInTwoForms)
{
    CStatusTransformTable table;
    ASSERT_TRUE(LoadXmlText(
        table, CTableWriter::ToXml(TableData{{"Tblidx", "Duration", "Run_Speed_Transform", "Attack_Range_Change"},
                                             {{"1", "5", "@", "@"}, {"2", "4294968"}, {"3", "@"}}})));
    EXPECT_EQ(ReadAt<std::uint32_t>(table.FindData(1), 68), 5u);
    EXPECT_EQ(ReadAt<std::uint32_t>(table.FindData(1), 72), 5000u);
    // An "@" cell takes the default of its own field: Run_Speed_Transform falls back to 1,
    // Attack_Range_Change to 0.
    EXPECT_EQ(ReadAt<float>(table.FindData(1), 28), 1.0f);
    EXPECT_EQ(ReadAt<float>(table.FindData(1), 56), 0.0f);
    // 4294968 * 1000 = 4294968000, which is 704 past 2^32.
    EXPECT_EQ(ReadAt<std::uint32_t>(table.FindData(2), 72), 704u);
    // A missing duration is stored as 0xFFFFFFFF and still multiplied: -1000 modulo 2^32 is
    // 0xFFFFFC18. Only the seconds field therefore shows the usual marker for a missing value.
    EXPECT_EQ(ReadAt<std::uint32_t>(table.FindData(3), 68), 0xFFFFFFFFu);
    EXPECT_EQ(ReadAt<std::uint32_t>(table.FindData(3), 72), 0xFFFFFC18u);
}

// A bad row or column costs only itself: level 0 is not filed and the unknown Bogus column is
// passed over, yet the load returns true.
TEST(TableExp, LevelsAndReload)
{
    CExpTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(TableData{{"Level", "EXP", "Normal_Race", "Bogus"},
                                                                 {{"0", "5"}, {"1", "100", "@", "x"}, {"1", "200"}}})));
    ASSERT_NE(table.FindData(1), nullptr);
    EXPECT_EQ(ReadAt<std::uint32_t>(table.FindData(1), 4), 100u); // the duplicate was refused
    EXPECT_EQ(ReadAt<std::uint16_t>(table.FindData(1), 32), 0xFFFF);
    EXPECT_EQ(table.FindData(0), nullptr);
    const auto bytes =
        CTableWriter::ToRdf(table_test::Schema("CExpTable"), TableData{{"Level", "EXP"}, {{"1", "300"}}});
    CQelSerializer in;
    in.In(bytes.data(), static_cast<int>(bytes.size()));
    // The second argument is true here, where LoadBytes passes false. With it the incoming record
    // for level 1 replaces the stored one, and 100 becomes 300.
    ASSERT_TRUE(table.LoadFromBinary(in, true, false));
    EXPECT_EQ(ReadAt<std::uint32_t>(table.FindData(1), 4), 300u);
}

TEST(TableActionChat, TypesCommandsAndFilterIndex)
{
    // One sink covers all three tables and is never cleared, so each Contains below searches every
    // report made since this point.
    table_test::ReportSink sink;
    CActionTable actions;
    actions.Create(65001);
    sTBLDAT* rec = actions.AllocNewTable(kTableSheetKor, 65001);
    EXPECT_TRUE(static_cast<sACTION_TBLDAT*>(rec)->bValidity_Able);
    // The result tells whether the type is accepted, not whether the cell was written: 3 is
    // refused and yet stored, and so is the 255 that "@" stands for below.
    EXPECT_FALSE(actions.SetTableData(rec, kTableSheetKor, u"Action_Type", u"3"));
    EXPECT_EQ(ReadAt<std::uint8_t>(rec, 5), 3);
    EXPECT_FALSE(actions.SetTableData(rec, kTableSheetKor, u"Action_Type", u"@"));
    EXPECT_EQ(ReadAt<std::uint8_t>(rec, 5), 255);
    EXPECT_TRUE(actions.SetTableData(rec, kTableSheetKor, u"Action_Type", u"2"));
    // The record was obtained directly from AllocNewTable, so the test gives it back through the
    // matching call.
    actions.DeallocNewTable(rec, kTableSheetKor);
    ASSERT_TRUE(LoadXmlText(actions, CTableWriter::ToXml(TableData{{"Tblidx", "Validity_Able", "Action_Type"},
                                                                   {{"1", "0", "1"}, {"2", "1", "2"}}})));
    EXPECT_EQ(actions.FindData(1), nullptr);
    EXPECT_NE(actions.FindData(2), nullptr);

    CChatCommandTable commands;
    // Columns 1 to 8 fill array slots 0 to 7. The names ending in 9 and 0 fall outside that range
    // and are reported, but the row is kept and the load succeeds.
    ASSERT_TRUE(LoadXmlText(
        commands, CTableWriter::ToXml(TableData{{"Tblidx", "Chat_Command_1", "Chat_Command_2", "Chat_Command_3",
                                                 "Chat_Command_8", "Chat_Command_9", "Chat_Command_0"},
                                                {{"4", "10", "11", "@", "@", "1", "1"}}})));
    auto* command = static_cast<sCHAT_COMMAND_TBLDAT*>(commands.FindData(4));
    ASSERT_NE(command, nullptr); // validity preset true
    int words = 0;
    // The bound is tested before the element is read, so a full array would end the loop without
    // touching slot 8. Here 10 and 11 are counted and the "@" in slot 2 stops it at 2.
    while (words < 8 && command->adwChat_Command[words] != INVALID_TBLIDX)
        ++words;
    EXPECT_EQ(words, 2);
    EXPECT_EQ(command->adwChat_Command[7], INVALID_TBLIDX);
    EXPECT_TRUE(sink.Contains("Field Name = Chat_Command_9"));
    EXPECT_TRUE(sink.Contains("Field Name = Chat_Command_0"));

    CChattingFilterTable filters;
    // No field of this table is called Tblidx, so the cell 5 is reported and dropped while the row
    // itself is filed with its index unset.
    ASSERT_TRUE(LoadXmlText(filters, CTableWriter::ToXml(TableData{{"Tblidx", "Slang_Text"}, {{"5", "w"}}})));
    EXPECT_TRUE(sink.Contains("Field Name = Tblidx"));
    EXPECT_EQ(filters.FindData(5), nullptr);
    EXPECT_EQ(filters.GetNumberOfTables(), 1u); // filed under 0xFFFFFFFF
    EXPECT_EQ(filters.Begin()->first, INVALID_TBLIDX);
}

// Text 0 is the name and texts 1 to 10 are the values. Values past the tenth are ignored, and
// those not given stay empty, which the table reads as 0xFFFFFFFF.
CommonConfigEntry entry(std::uint32_t index, std::vector<std::string> values, std::string name = "cfg")
{
    CommonConfigEntry e;
    e.index = index;
    e.texts[0] = std::move(name);
    for (std::size_t k = 0; k < values.size() && k < 10; ++k)
        e.texts[k + 1] = values[k];
    return e;
}

// Blanks and a sign may lead, and the digits end at the first other character. An empty text gives
// the default and is valid; a positive number above 32 bits gives the default and is refused; a
// negative one wraps, so -5 becomes 2^32 - 5 = 4294967291.
TEST(TableCommonConfig, NumbersFromTexts)
{
    struct Case {
        const char* text;
        bool valid;
        std::uint32_t value;
    };
    const Case cases[] = {{"", true, 0xFFFFFFFF},
                          {" +42x", true, 42},
                          {"-5", true, 4294967291u},
                          {"4294967295", true, 4294967295u},
                          {"4294967296", false, 0xFFFFFFFF},
                          {"abc", true, 0},
                          {"-1", true, 0xFFFFFFFF},
                          {"99999999999999999999999", false, 0xFFFFFFFF},
                          // A negative number beyond 64 bits saturates at the lowest one, whose low 32 bits are 0.
                          {"-99999999999999999999999", true, 0},
                          {"-9223372036854775808", true, 0}};
    for (const Case& c : cases) {
        // No case expects 1, so a call that leaves the output untouched fails the comparison.
        std::uint32_t out = 1;
        std::wstring text(c.text, c.text + std::strlen(c.text));
        EXPECT_EQ(CCommonConfigTable::ReadDWORD(out, text, 0xFFFFFFFF), c.valid) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
}

TEST(TableCommonConfig, BinaryFormEntriesAndDuplicates)
{
    table_test::ReportSink sink;
    const std::vector<CommonConfigEntry> entries = {entry(3, {"1000", "2"}), entry(4, {"4294967296"}, "bad"),
                                                    entry(5, {"7"}), entry(3, {"9"})};
    CCommonConfigTable table;
    // Refused entries do not stop the load: the value of entry 4 is one past the 32-bit range and
    // the last entry repeats index 3, but entry 5 between them is still read and the result is
    // true.
    ASSERT_TRUE(LoadBytes(table, CTableWriter::CommonConfigToBinary(entries)));
    const sCOMMONCONFIG_VALUE_DATA* values = table.FindCommonConfig(3);
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->adwValue[0], 1000u);
    EXPECT_EQ(values->adwValue[1], 2u);
    for (int k = 2; k < 10; ++k)
        EXPECT_EQ(values->adwValue[k], 0xFFFFFFFFu);
    EXPECT_EQ(table.FindCommonConfig(4), nullptr);
    EXPECT_TRUE(sink.Contains("Invalid Value. (Field Name = bad, Value = 4294967296)"));
    // The refused duplicate index 3 leaves the first entry's numbers in place.
    EXPECT_TRUE(sink.Contains("Table Tblidx[3] is Duplicated"));
    EXPECT_EQ(table.FindCommonConfig(3)->adwValue[0], 1000u);
    EXPECT_EQ(table.FindCommonConfig(0), nullptr);

    CQelSerializer saved;
    table.SaveToBinary(saved);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(saved.GetDataSize()));
    saved.Out(bytes.data(), static_cast<int>(bytes.size()));
    // Only the accepted entries are written back, and unset values go out as empty texts rather
    // than as 4294967295; otherwise the bytes would differ.
    EXPECT_EQ(bytes, CTableWriter::CommonConfigToBinary({entry(3, {"1000", "2"}), entry(5, {"7"})}));
}

// A text whose units do not convert reads as an empty text: its entry is
// filed and the entries after it are read.
TEST(TableCommonConfig, AnUnconvertibleTextReadsEmpty)
{
    struct Case {
        const char* what;
        std::string name;
        std::string value;
        std::wstring nameRead;
        std::uint32_t number;
    };
    const Case cases[] = {{"name", "@", "7", L"", 7u}, {"value", "cfg", "@", L"cfg", 0xFFFFFFFFu}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes =
            CTableWriter::CommonConfigToBinary({entry(3, {c.value}, c.name), entry(5, {"2"})});
        // The one "@" unit becomes a lone high surrogate.
        const std::uint8_t marker[] = {'@', 0};
        auto at = std::search(bytes.begin(), bytes.end(), std::begin(marker), std::end(marker));
        ASSERT_NE(at, bytes.end()) << c.what;
        // The pair reads little-endian as 0xD800. Overwriting it in place keeps the text's unit
        // count correct, so the next entry still starts where the reader expects it.
        at[0] = 0x00;
        at[1] = 0xD8;
        CCommonConfigTable table;
        EXPECT_TRUE(LoadBytes(table, bytes)) << c.what;
        const auto* record = static_cast<const sCOMMONCONFIG_TBLDAT*>(table.FindData(3));
        ASSERT_NE(record, nullptr) << c.what;
        EXPECT_EQ(record->awstrText[0], c.nameRead) << c.what;
        ASSERT_NE(table.FindCommonConfig(3), nullptr) << c.what;
        EXPECT_EQ(table.FindCommonConfig(3)->adwValue[0], c.number) << c.what;
        ASSERT_NE(table.FindCommonConfig(5), nullptr) << c.what;
        EXPECT_EQ(table.FindCommonConfig(5)->adwValue[0], 2u) << c.what;
    }
}

TEST(TableCommonConfig, TruncatedFilesKeepEarlierEntries)
{
    const auto whole = CTableWriter::CommonConfigToBinary({entry(3, {"1"}), entry(5, {"2", "3"})});
    // Length up to the end of entry 3: one leading byte, the index, eleven two-byte unit counts,
    // then "cfg" and "1" in two-byte units, so 1 + 4 + 22 + 6 + 2 = 35.
    const std::size_t firstEnd = 1 + 4 + 2 * 11 + 2 * 3 + 2 * 1;
    ASSERT_GT(whole.size(), firstEnd + 8);
    // The cuts fall in the index of entry 5 (38 bytes), in its first count (40), in the text "cfg"
    // (44) and in the count of its last, empty text (70 of 71). Entries are filed one by one, so
    // entry 3 stays although the load fails.
    for (std::size_t cut : {firstEnd + 3, firstEnd + 5, firstEnd + 4 + 2 + 3, whole.size() - 1}) {
        CCommonConfigTable table;
        const std::vector<std::uint8_t> bytes(whole.begin(), whole.begin() + static_cast<long>(cut));
        EXPECT_FALSE(LoadBytes(table, bytes)) << cut;
        EXPECT_NE(table.FindCommonConfig(3), nullptr) << cut;
        EXPECT_EQ(table.FindCommonConfig(5), nullptr) << cut;
    }
    CCommonConfigTable table;
    // The leading byte alone is a complete file without entries.
    EXPECT_TRUE(LoadBytes(table, {1}));
    EXPECT_EQ(table.GetNumberOfTables(), 0u);
    // XML rows carry the index alone.
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::CommonConfigToXml({entry(8, {"1"})})));
    ASSERT_NE(table.FindCommonConfig(8), nullptr);
    EXPECT_EQ(table.FindCommonConfig(8)->adwValue[0], 0xFFFFFFFFu);
}

} // namespace
