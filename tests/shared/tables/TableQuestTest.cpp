// Quest tables: reward slots, narration steps, the draw entry check and the
// update load, and the quest text's own binary form.
#include "shared/tables/QuestItemTable.h"
#include "shared/tables/QuestNarrationTable.h"
#include "shared/tables/QuestProbabilityTable.h"
#include "shared/tables/QuestRewardSelectTable.h"
#include "shared/tables/QuestRewardTable.h"
#include "shared/tables/QuestTextDataTable.h"
#include "tests/shared/tables/TableTestSupport.h"

namespace {

using table_test::LoadBytes;
using table_test::LoadXmlText;
using table_test::ReadAt;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;

// Loads quest tables from XML and binary and checks the repeated slots in their records, by name
// or by byte offset. Slots that no column fills must keep their unset marks, and numbered columns
// outside the range must be reported. The probability tests show which entries are checked before
// a record is accepted and how the load flags treat an index already present. The quest text is
// written, loaded, saved again and cut short to pin its binary form.
TEST(TableQuest, RewardSlotsStartUnset)
{
    CQuestRewardTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(TableData{{"Tblidx", "Def_Reward_Type_0"}, {{"1", "3"}}})));
    auto* rec = static_cast<sQUEST_REWARD_TBLDAT*>(table.FindData(1));
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->aDefReward[0].byType, 3);
    // Setting the type of a slot leaves its other fields unset, so a type alone does not mean that
    // the index is usable.
    EXPECT_EQ(rec->aDefReward[0].dwIdx, INVALID_TBLIDX);
    for (int n = 1; n < 4; ++n)
        EXPECT_EQ(rec->aDefReward[n].byType, 255);
    for (const auto& slot : rec->aSelReward) {
        EXPECT_EQ(slot.byType, 255);
        EXPECT_EQ(slot.dwVal, INVALID_TBLIDX);
    }
    EXPECT_EQ(ReadAt<std::uint8_t>(rec, 60), 255);
    EXPECT_EQ(table.FindData(0), nullptr);
}

TEST(TableQuest, NarrationAndItemColumns)
{
    table_test::ReportSink sink;
    CQuestNarrationTable narration;
    ASSERT_TRUE(LoadXmlText(narration, CTableWriter::ToXml(TableData{
                                           {"Tblidx", "Number", "Dialog_20", "UIDirection_1", "Owner_0", "Owner_21"},
                                           {{"4", "2", "77", "5", "1", "1"}}})));
    auto* rec = static_cast<sQUEST_NARRATION_TBLDAT*>(narration.FindData(4));
    ASSERT_NE(rec, nullptr);
    // Steps are numbered from 1 and take 20 bytes each after the first 8, with the dialog 12 bytes
    // in. Step 20 gives 8 + 20 * 19 + 12 = 400.
    EXPECT_EQ(ReadAt<std::uint32_t>(rec, 8 + 20 * 19 + 12), 77u);
    EXPECT_EQ(ReadAt<std::uint8_t>(rec, 8 + 17), 5);
    // Owner_0 and Owner_21 are just outside the range 1 to 20 and must not touch the neighbouring
    // bytes.
    EXPECT_TRUE(sink.Contains("Field Name = Owner_0"));
    EXPECT_TRUE(sink.Contains("Field Name = Owner_21"));

    CQuestItemTable items;
    // The index column of this table is named Item_Tblidx. Its flag is hexadecimal, and an unset
    // one is 0, not 255.
    ASSERT_TRUE(LoadXmlText(
        items, CTableWriter::ToXml(TableData{{"Item_Tblidx", "Function_Bit_Flag"}, {{"3", "1F"}, {"4", "@"}}})));
    EXPECT_EQ(ReadAt<std::uint8_t>(items.FindData(3), 48), 0x1F);
    EXPECT_EQ(ReadAt<std::uint8_t>(items.FindData(4), 48), 0);

    CQuestRewardSelectTable select;
    ASSERT_TRUE(LoadXmlText(select, CTableWriter::ToXml(TableData{{"Tblidx", "Anything"}, {{"6", "1"}}})));
    // An unknown column is reported but does not cost the record.
    EXPECT_NE(select.FindData(6), nullptr);
    EXPECT_TRUE(sink.Contains("Field Name = Anything"));
}

TEST(TableQuest, ProbabilityEntriesAreChecked)
{
    table_test::ReportSink sink;
    // Entries are checked in order up to the first one without a type. Record 1 stops at once, so
    // its second entry, a type with no values, goes unseen. Record 2 has the same fault in entry 3
    // after two complete entries and is refused; record 3 ends there and is kept.
    const TableData data{{"Tblidx", "Reward_Type1", "Reward_Tblidx1", "Reward_Type2", "Min_Value2", "Reward_Type3",
                          "Reward_Type51", "Reward_Type_1"},
                         {{"1", "@", "@", "1"},           // entry 1 ends the list
                          {"2", "1", "5", "1", "6", "1"}, // entry 3 has a type and nothing else
                          {"3", "1", "5", "1", "6", "@"}}};
    CQuestProbabilityTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    EXPECT_NE(table.FindData(1), nullptr);
    EXPECT_EQ(table.FindData(2), nullptr);
    // The report counts entries from 0, so entry 3 appears as 2.
    EXPECT_TRUE(sink.Contains("Table Tblidx[2] entity index[2] : invalid value"));
    EXPECT_NE(table.FindData(3), nullptr);
    EXPECT_TRUE(sink.Contains("Field Name = Reward_Type51"));
    EXPECT_TRUE(sink.Contains("Field Name = Reward_Type_1"));
}

TEST(TableQuest, ProbabilityUpdateLoadReplaces)
{
    table_test::ReportSink sink;
    const auto& schema = table_test::Schema("CQuestProbabilityTable");
    std::vector<std::string> columns = {"Tblidx", "Probability_Type"};
    std::vector<std::string> full = {"8", "3"};
    // With no entry left unset there is nothing to end the check early, so it has to stop at the
    // array's end by itself.
    for (int n = 1; n <= 50; ++n) { // fifty entries of a type: checked through entry 50
        columns.push_back("Reward_Type" + std::to_string(n));
        full.push_back("1");
        columns.push_back("Drop_Rate" + std::to_string(n));
        full.push_back("5");
        columns.push_back("Max_Value" + std::to_string(n));
        full.push_back("9");
    }
    CQuestProbabilityTable table;
    ASSERT_TRUE(LoadBytes(table, CTableWriter::ToRdf(schema, TableData{columns, {full}})));
    ASSERT_NE(table.FindData(8), nullptr);
    full[1] = "4";
    const auto replacement = CTableWriter::ToRdf(schema, TableData{columns, {full}});
    CQelSerializer in;
    in.In(replacement.data(), static_cast<int>(replacement.size()));
    // With the flags false and true, the record already held under index 8 is replaced, and its
    // probability type goes from 3 to 4.
    ASSERT_TRUE(table.LoadFromBinary(in, false, true));
    EXPECT_EQ(ReadAt<std::uint8_t>(table.FindData(8), 652), 4);
    full[1] = "5";
    CQelSerializer again;
    const auto third = CTableWriter::ToRdf(schema, TableData{columns, {full}});
    again.In(third.data(), static_cast<int>(third.size()));
    // With the flags swapped the old record wins: the type stays 4 instead of 5 and the duplicate
    // is reported, yet the load as a whole still succeeds.
    ASSERT_TRUE(table.LoadFromBinary(again, true, false));
    EXPECT_EQ(ReadAt<std::uint8_t>(table.FindData(8), 652), 4);
    EXPECT_TRUE(sink.Contains("Table Tblidx[8] is Duplicated"));
}

TEST(TableQuest, TextBinaryFormAndTruncation)
{
    // The empty text in the middle checks that a record without characters does not upset the
    // reading of the one after it.
    const auto whole = CTableWriter::QuestTextToBinary({{5, "uno"}, {6, ""}, {9, "tres"}});
    CQuestTextDataTable table;
    ASSERT_TRUE(LoadBytes(table, whole));
    EXPECT_EQ(static_cast<sQUEST_TEXT_DATA_TBLDAT*>(table.FindData(6))->wstrText, L"");
    CQelSerializer saved;
    table.SaveToBinary(saved);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(saved.GetDataSize()));
    saved.Out(bytes.data(), static_cast<int>(bytes.size()));
    // Saving must give back the same bytes, so writer and table have to agree on order and layout.
    EXPECT_EQ(bytes, whole);
    // Each cut from 1 to 13 bytes damages the last record. The load still returns true and keeps
    // the two whole records, so success does not prove that the data was complete.
    for (std::size_t cut = 1; cut <= 5 + 8; ++cut) {
        CQuestTextDataTable truncated;
        EXPECT_TRUE(
            LoadBytes(truncated, std::vector<std::uint8_t>(whole.begin(), whole.end() - static_cast<long>(cut))));
        EXPECT_EQ(truncated.GetNumberOfTables(), 2u) << cut;
        EXPECT_EQ(truncated.FindData(9), nullptr) << cut;
    }
    CQuestTextDataTable empty;
    // Input of no bytes counts as an empty table, not as a failure.
    EXPECT_TRUE(LoadBytes(empty, {}));
    EXPECT_EQ(empty.GetNumberOfTables(), 0u);
}

} // namespace
