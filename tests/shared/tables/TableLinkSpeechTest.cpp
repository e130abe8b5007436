// Direction link, script link and NPC speech tables: the exclusive flags,
// silent unknown columns, and the speech groups with their cumulative rates.
#include "shared/tables/DirectionLinkTable.h"
#include "shared/tables/NpcSpeechTable.h"
#include "shared/tables/ScriptLinkTable.h"
#include "tests/shared/tables/TableTestSupport.h"

namespace {

using table_test::LoadXmlText;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;

// Loads small XML tables and checks both the records and what is built beside them. Each speech
// record is filed by group and type into a list whose rates add up, and listOf flattens such a
// list into pairs that can be compared in one step. A record can be in the table without being in
// a list, so the two are checked apart. The link tables are checked for which records and columns
// they refuse, and whether they report it.
std::vector<std::pair<std::uint8_t, TBLIDX>> listOf(const sNPC_SPEECH_GROUP::sENTRY& entry)
{
    std::vector<std::pair<std::uint8_t, TBLIDX>> out;
    for (const auto& speech : entry.listSpeech)
        out.emplace_back(speech.byRate, speech.speechTblidx);
    return out;
}

TEST(TableNpcSpeech, GroupsAndCumulativeRates)
{
    table_test::ReportSink sink;
    // The type ignores case and accepts text after the word, so "Idle", "idle" and "IDLE now"
    // share a list. Each entry stores the running total, not its own rate: three times 30 gives
    // 30, 60 and 90, leaving 10.
    const TableData data{{"Tblidx", "Dialog_Group", "Dialog_Type", "Rate"},
                         {{"1", "5", "Idle", "30"},
                          {"2", "5", "idle", "30"},
                          {"3", "5", "IDLE now", "30"},
                          {"4", "5", "Idle", "20"},  // would make 110
                          {"5", "5", "Idle", "255"}, // must not wrap to 89
                          {"6", "5", "fighting", "40"},
                          {"7", "5", "Dancing", "10"},
                          {"8", "@", "Fainting", "10"},
                          {"9", "@", "Fainting", "10"},
                          {"1", "6", "Idle", "10"}}};
    CNpcSpeechTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    const sNPC_SPEECH_GROUP* group = table.FindSpeechGroup(5);
    ASSERT_NE(group, nullptr);
    const auto& idle = group->aEntry[NPC_SPEECH_TYPE_IDLE];
    EXPECT_EQ(listOf(idle), (std::vector<std::pair<std::uint8_t, TBLIDX>>{{30, 1}, {60, 2}, {90, 3}}));
    EXPECT_EQ(idle.byRateLeft, 10);
    EXPECT_NE(table.FindData(4), nullptr); // in the table, in no group list
    EXPECT_NE(table.FindData(5), nullptr);
    EXPECT_EQ(listOf(group->aEntry[NPC_SPEECH_TYPE_FIGHTING]), (std::vector<std::pair<std::uint8_t, TBLIDX>>{{40, 6}}));
    EXPECT_EQ(static_cast<sNPC_SPEECH_TBLDAT*>(table.FindData(7))->bySpeechType, NPC_SPEECH_TYPE_INVALID);
    // Records with an unset group are filed under the invalid index. Record 8 is listed there but
    // record 9 is not, although 10 + 10 is well below 100.
    const sNPC_SPEECH_GROUP* unset = table.FindSpeechGroup(INVALID_TBLIDX);
    ASSERT_NE(unset, nullptr);
    EXPECT_EQ(listOf(unset->aEntry[NPC_SPEECH_TYPE_FAINTING]), (std::vector<std::pair<std::uint8_t, TBLIDX>>{{10, 8}}));
    EXPECT_EQ(table.FindSpeechGroup(6), nullptr); // the duplicate index never reached a group
    EXPECT_TRUE(sink.Contains("Table Tblidx[1] is Duplicated"));
    EXPECT_EQ(table.FindData(0), nullptr);

    sNPC_SPEECH_GROUP fresh;
    // Type 3 has no list and is refused. A rate that reaches 100 exactly is still taken.
    EXPECT_FALSE(fresh.SetSpeechData(3, 10, 1));
    EXPECT_TRUE(fresh.SetSpeechData(0, 100, 1));
    EXPECT_EQ(fresh.aEntry[0].byRateLeft, 0);
    // 100 + 255 = 355, which cut to a byte would be 99 and seem to fit; the sum has to be compared
    // at full width.
    EXPECT_FALSE(fresh.SetSpeechData(0, 0xFF, 2));
    EXPECT_EQ(fresh.aEntry[0].listSpeech.size(), 1u);
}

// Flags 2 and 4 exclude each other, so record 2 with 6 = 2 + 4 is refused. Record 3 passes:
// hexadecimal 1F1 is cut to F1, which has neither of the two bits.
TEST(TableDirectionLink, ExclusiveFlagsAndSilentColumns)
{
    table_test::ReportSink sink;
    CDirectionLinkTable table;
    ASSERT_TRUE(
        LoadXmlText(table, CTableWriter::ToXml(TableData{{"Tblidx", "Direction_Func_Flag", "Bogus"},
                                                         {{"0", "2", "1"}, {"1", "4"}, {"2", "6"}, {"3", "1F1"}}})));
    EXPECT_NE(table.FindData(0), nullptr); // index 0 is looked up like any other
    EXPECT_NE(table.FindData(1), nullptr);
    EXPECT_EQ(table.FindData(2), nullptr);
    EXPECT_TRUE(sink.Contains("file[test.xml] index[2] : The value error."));
    ASSERT_NE(table.FindData(3), nullptr);
    EXPECT_EQ(static_cast<sDIRECTION_LINK_TBLDAT*>(table.FindData(3))->byDirection_Func_Flag, 0xF1); // cut to 8 bits
    EXPECT_FALSE(sink.Contains("Bogus"));

    // The script link table behaves the other way on both points: it refuses index 0 and reports
    // the unknown column. The check just above proves that the sink held no such report before.
    CScriptLinkTable scripts;
    ASSERT_TRUE(LoadXmlText(scripts, CTableWriter::ToXml(TableData{{"Tblidx", "Bogus"}, {{"0", "1"}, {"4", "1"}}})));
    EXPECT_EQ(scripts.FindData(0), nullptr);
    EXPECT_NE(scripts.FindData(4), nullptr);
    EXPECT_TRUE(sink.Contains("Field Name = Bogus"));
}

} // namespace
