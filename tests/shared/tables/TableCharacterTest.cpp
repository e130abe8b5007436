// Player-character, start-up, NPC and monster tables.
#include <cmath>
#include <limits>

#include "shared/tables/CharTableColumns.h"
#include "shared/tables/MobMovePatternTable.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/NewbieTable.h"
#include "shared/tables/PCTable.h"
#include "tests/shared/tables/TableTestSupport.h"

namespace {

using table_test::LoadBytes;
using table_test::LoadXmlText;
using table_test::ReadAt;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;

// Loads small sheets into the character tables, mostly as XML text, and checks which records are
// accepted, what defaults fill the gaps and which secondary lookups find them. Fields are read by
// member name or, through ReadAt, by byte offset, which pins the record layout. Several tests load
// the same rows in XML and binary form and expect equal results. The helper near the end compares
// whole dumps for the tables that share base columns.
TEST(TableCharacter, PcIndexByRaceClassGender)
{
    TableData data{{"Tblidx", "Race", "Class", "Gender"},
                   {{"1", "1", "4", "0"}, {"2", "1", "4", "0"}, {"3", "0", "0", "@"}, {"4", "2", "20", "2"}}};
    CPCTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    ASSERT_NE(table.GetPcTbldat(1, 4, 0), nullptr);
    EXPECT_EQ(table.GetPcTbldat(1, 4, 0)->tblidx, 1u);
    EXPECT_EQ(table.FindData(2), nullptr); // second template of the combination
    EXPECT_EQ(table.FindData(3), nullptr); // gender 255
    EXPECT_EQ(table.GetPcTbldat(2, 20, 2)->tblidx, 4u);
    EXPECT_EQ(table.GetPcTbldat(3, 0, 0), nullptr);
    EXPECT_EQ(table.GetPcTbldat(0, 21, 0), nullptr);
    EXPECT_EQ(table.GetPcTbldat(0, 0, 3), nullptr);
    table.Reset();
    EXPECT_EQ(table.GetPcTbldat(1, 4, 0), nullptr);
}

TEST(TableCharacter, NewbieFacingAndNumberedColumns)
{
    table_test::ReportSink sink;
    // Row 1 sets a facing of length 2 and fills the last numbered quick slot plus one number
    // beyond it. Row 2 stops after three cells, so everything after Class is left to the defaults.
    TableData data{{"Tblidx", "Race", "Class", "Spawn_Dir_X", "Spawn_Dir_Z", "Quick_Tblidx5", "Quick_Tblidx6",
                    "Stack_Quantity_3", "Position_3"},
                   {{"1", "0", "1", "0", "2", "77", "1", "@", "@"}, {"2", "1", "1"}}};
    CNewbieTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    sNEWBIE_TBLDAT* rec = table.GetNewbieTbldat(0, 1);
    ASSERT_NE(rec, nullptr);
    // The facing is scaled to unit length on load: (0, 0, 2) becomes (0, 0, 1).
    EXPECT_FLOAT_EQ(rec->vSpawn_Dir.z, 1.0f);
    // Reading by offset catches a shifted layout that the member names alone would hide.
    EXPECT_EQ(ReadAt<std::uint32_t>(rec, 180), 77u);
    EXPECT_EQ(ReadAt<std::uint8_t>(rec, 116), 1);
    EXPECT_EQ(ReadAt<std::uint8_t>(rec, 106), 255);
    EXPECT_FLOAT_EQ(table.GetNewbieTbldat(1, 1)->vBind_Dir.x, 1.0f);
    // An unknown column is reported by name but does not stop the load.
    EXPECT_TRUE(sink.Contains("Field Name = Quick_Tblidx6"));
    EXPECT_EQ(table.GetNewbieTbldat(3, 0), nullptr);

    const auto bytes = CTableWriter::ToRdf(table_test::Schema("CNewbieTable"),
                                           TableData{{"Tblidx", "Race", "Class"}, {{"9", "2", "2"}}});
    auto tiny = bytes;
    const float small = 1e-7f;
    // The facing's three floats start at record byte 28, so 32 is y; the extra 1 skips the file
    // header.
    std::memcpy(tiny.data() + 1 + 32, &small, 4); // spawn facing (0, 1e-7, 0)
    CNewbieTable binary;
    ASSERT_TRUE(LoadBytes(binary, tiny));
    // A facing too short to be scaled costs the table that record, not the whole load.
    EXPECT_EQ(binary.FindData(9), nullptr);

    // A facing whose length is beyond the float range still scales to unit
    // length, not to a zero vector that the next load of the saved table refuses.
    auto huge = bytes;
    // The largest float is about 3.4e38, so squaring 3e38 in float gives infinity, and dividing by
    // that length would give zero. The length has to be worked out in a way that avoids this.
    const float big = 3e38f, minusBig = -3e38f;
    std::memcpy(huge.data() + 1 + 28, &big, 4);
    std::memcpy(huge.data() + 1 + 32, &minusBig, 4);
    CNewbieTable first;
    ASSERT_TRUE(LoadBytes(first, huge));
    ASSERT_NE(first.FindData(9), nullptr);
    const CQelVector facing = first.GetNewbieTbldat(2, 2)->vSpawn_Dir;
    // Equal magnitudes share the unit length, so x is about 0.7071 and y about -0.7071.
    EXPECT_NEAR(facing.x, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(facing.y, -std::sqrt(0.5f), 1e-6f);
    EXPECT_EQ(facing.z, 0.0f);
    CQelSerializer saved;
    ASSERT_TRUE(first.SaveToBinary(saved));
    CNewbieTable second;
    // Both flags are false, so this is a plain load, fed straight from the serializer that was
    // just saved into.
    ASSERT_TRUE(second.LoadFromBinary(saved, false, false));
    EXPECT_NE(second.FindData(9), nullptr);
}

TEST(TableCharacter, NpcValidityRadiusAndNames)
{
    table_test::ReportSink sink;
    // Row 1 is the ordinary case, rows 2 and 3 carry an unset and a zero validity, row 4 has no
    // radii and a name one character too long, and row 5 lacks one radius.
    TableData data{{"Tblidx", "Validity_Able", "Radius_X", "Radius_Z", "Sight_Range", "Scan_Range", "Name_Text",
                    "Merchant_Tblidx_6", "Merchant_Tblidx_7"},
                   {{"1", "1", "2", "3", "300", "200", std::string(40, 'a'), "66", "1"},
                    {"2", "@"},
                    {"3", "0"},
                    {"4", "1", "@", "@", "0", "0", std::string(41, 'b')},
                    {"5", "1", "@", "3"}}};
    CNPCTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    auto* npc = static_cast<sNPC_TBLDAT*>(table.FindData(1));
    ASSERT_NE(npc, nullptr);
    EXPECT_FLOAT_EQ(npc->fRadius, 2.5f);
    // 300 is above the byte reading's top value of 254 and falls back to 0, while the 200 of the
    // scan range is kept.
    EXPECT_EQ(npc->wSight_Range, 0);
    EXPECT_EQ(npc->wScan_Range, 200);
    // One name column fills both the narrow and the UTF-16 member; 40 characters is the longest
    // name that fits.
    EXPECT_EQ(std::strlen(npc->szNameText), 40u);
    EXPECT_EQ(std::u16string(npc->wszNameText).size(), 40u);
    EXPECT_EQ(ReadAt<std::uint32_t>(npc, 476), 66u);
    EXPECT_TRUE(sink.Contains("Field Name = Merchant_Tblidx_7"));
    // An unset validity refuses the record just as an explicit 0 does.
    EXPECT_EQ(table.FindData(2), nullptr);
    EXPECT_EQ(table.FindData(3), nullptr);
    auto* big = static_cast<sNPC_TBLDAT*>(table.FindData(4));
    // Two unset radii leave the mean unset rather than overflowing their sum.
    EXPECT_EQ(big->fRadius, std::numeric_limits<float>::max());
    // One unset radius is summed like any other.
    auto* half = static_cast<sNPC_TBLDAT*>(table.FindData(5));
    ASSERT_NE(half, nullptr);
    // Next to the largest float the added 3 is lost in rounding, so the result is half that
    // maximum, about 1.7e38.
    EXPECT_EQ(half->fRadius, (std::numeric_limits<float>::max() + 3.0f) * 0.5f);
    // The 41-character name is dropped whole, leaving both members empty, yet the record itself
    // stays in the table.
    EXPECT_EQ(big->szNameText[0], 0);
    EXPECT_EQ(big->wszNameText[0], 0);
}

TEST(TableCharacter, MobGroupsAndColumns)
{
    // Groups 7 and 9 come from accepted rows. Group 11 appears only on a repeated index and group
    // 12 only on an invalid record, so neither may reach the group lookup.
    TableData data{{"Tblidx", "Validity_Able", "Mob_Group", "idxBigBag1", "idxBigBag2", "Basic_LP", "Class", "UseRace"},
                   {{"1001", "1", "7", "10", "20", "70000", "@", "@"},
                    {"1002", "1", "7"},
                    {"1003", "1", "9"},
                    {"1001", "1", "11"},
                    {"1004", "0", "12"}}};
    CMobTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    // Two records name group 7, and the lookup answers with the first one loaded.
    EXPECT_EQ(table.FindTblidxByGroup(7), 1001u);
    EXPECT_EQ(table.FindTblidxByGroup(9), 1003u);
    EXPECT_EQ(table.FindTblidxByGroup(8), 0u);
    // The all-ones group is handed back as it is, whereas an ordinary group without a record gives
    // 0.
    EXPECT_EQ(table.FindTblidxByGroup(0xFFFFFFFF), 0xFFFFFFFFu);
    EXPECT_EQ(table.FindTblidxByGroup(11), 0u); // refused duplicate registers nothing
    EXPECT_EQ(table.FindTblidxByGroup(12), 0u); // refused invalid record
    auto* mob = static_cast<sMOB_TBLDAT*>(table.FindData(1001));
    // Both idxBigBag columns end in this one member; the second one's 20 replaces the 10.
    EXPECT_EQ(mob->dropItemTblidx, 20u);
    // 70000 does not fit the word reading, so the 32-bit member gets the default 65535.
    EXPECT_EQ(mob->dwBasic_LP, 65535u);
    EXPECT_EQ(mob->wClass, 180);
    EXPECT_EQ(mob->wUseRace, 180);
}

// The show-name column says which monsters show their name without a
// power-reading device; the binary form carries it at its byte too.
TEST(TableCharacter, MobShowNameInBothForms)
{
    const TableData data{{"Tblidx", "Validity_Able", "Mob_Group", "Show_Name"},
                         {{"1001", "1", "7", "1"}, {"1002", "1", "8", "0"}}};
    // A sheet without the column: the name stays hidden.
    const TableData without{{"Tblidx", "Validity_Able", "Mob_Group"}, {{"1003", "1", "9"}}};
    const auto& schema = table_test::Schema("CMobTable");
    // Four tables: each of the two file forms, with and without the column.
    CMobTable xml, binary, xmlWithout, binaryWithout;
    ASSERT_TRUE(LoadXmlText(xml, CTableWriter::ToXml(data)));
    ASSERT_TRUE(LoadBytes(binary, CTableWriter::ToRdf(schema, data)));
    ASSERT_TRUE(LoadXmlText(xmlWithout, CTableWriter::ToXml(without)));
    ASSERT_TRUE(LoadBytes(binaryWithout, CTableWriter::ToRdf(schema, without)));
    for (CMobTable* table : {&xml, &binary}) {
        SCOPED_TRACE(table == &xml ? "xml" : "binary");
        EXPECT_TRUE(static_cast<sMOB_TBLDAT*>(table->FindData(1001))->bShow_Name);
        EXPECT_FALSE(static_cast<sMOB_TBLDAT*>(table->FindData(1002))->bShow_Name);
        EXPECT_EQ(static_cast<sMOB_TBLDAT*>(table->FindData(1001))->dwMobGroup, 7u);
    }
    for (CMobTable* table : {&xmlWithout, &binaryWithout}) {
        SCOPED_TRACE(table == &xmlWithout ? "xml" : "binary");
        EXPECT_FALSE(static_cast<sMOB_TBLDAT*>(table->FindData(1003))->bShow_Name) << "hidden unless the cell says";
    }
    // Pins the flag's place in the record, which the comparison by member name would not notice
    // moving.
    EXPECT_EQ(ReadAt<std::uint8_t>(binary.FindData(1001), 450), 1);
}

TEST(TableCharacter, MovePatternIndexZero)
{
    table_test::ReportSink sink;
    CMobMovePatternTable table;
    // Index 0 is an ordinary key in this table. "-1" wraps to 0xFFFFFFFF, and that record is
    // refused.
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(TableData{{"Tblidx", "Pattern_64", "Pattern_65"},
                                                                 {{"0", "9", "1"}, {"-1", "1", "1"}}})));
    ASSERT_NE(table.FindData(0), nullptr);
    // Pattern_64 lies behind 4 bytes of index and 63 earlier one-byte entries: 4 + 63 = 67.
    EXPECT_EQ(ReadAt<std::uint8_t>(table.FindData(0), 67), 9);
    EXPECT_EQ(table.FindData(0xFFFFFFFF), nullptr);
    EXPECT_TRUE(sink.Contains("Field Name = Pattern_65"));
}

} // namespace

namespace {

// Every base column "@": the shared column list must give each table its own
// defaults, as its record layout states them.
template <class T>
void expectBaseDefaults(const char* className, std::vector<std::string> extraColumns,
                        std::vector<std::string> extraCells)
{
    // Leaves every listed column but the index at "@", loads the row in both forms and compares
    // the dumps. The XML reader's defaults and the writer's binary defaults therefore have to
    // agree column by column.
    std::vector<std::string> columns = {"Tblidx",
                                        "Basic_LP",
                                        "Basic_EP",
                                        "Basic_Physical_Defence",
                                        "Basic_Energy_Defence",
                                        "Str",
                                        "Con",
                                        "Basic_Str",
                                        "Basic_Con",
                                        "Scale",
                                        "Attack_Speed_Rate",
                                        "Attack_Type",
                                        "Attack_Range",
                                        "Basic_Attack_Rate",
                                        "Basic_Curse_Tolerance_Rate",
                                        "Level",
                                        "Radius_X",
                                        "Radius_Z",
                                        "Fly_Height",
                                        "Use_Skill_LP_7"};
    std::vector<std::string> cells(columns.size(), "@");
    // The index needs a real value, since the row must be accepted for its defaults to be
    // compared.
    cells[0] = "5";
    // Names and cells are appended in the same order and must match in number, or values would
    // land under the wrong column.
    columns.insert(columns.end(), extraColumns.begin(), extraColumns.end());
    cells.insert(cells.end(), extraCells.begin(), extraCells.end());
    const TableData data{columns, {cells}};
    T xml;
    ASSERT_TRUE(LoadXmlText(xml, CTableWriter::ToXml(data)));
    T rdf;
    ASSERT_TRUE(LoadBytes(rdf, CTableWriter::ToRdf(table_test::Schema(className), data)));
    // Two empty tables would also have equal dumps, so one accepted record is required first.
    ASSERT_EQ(table_test::Dump(xml).size(), 1u) << className;
    EXPECT_EQ(table_test::Dump(xml), table_test::Dump(rdf)) << className;
}

} // namespace

TEST(TableCharacter, SharedBaseColumnsKeepEachTablesDefaults)
{
    table_test::ReportSink sink;
    // The extra cells are what each table demands before it accepts a row: a gender left at "@"
    // would be refused, and so would an unset validity.
    expectBaseDefaults<CPCTable>("CPCTable", {"Race", "Class", "Gender"}, {"0", "1", "0"});
    expectBaseDefaults<CNPCTable>("CNPCTable", {"Validity_Able"}, {"1"});
    expectBaseDefaults<CMobTable>("CMobTable", {"Validity_Able", "Grade"}, {"1", "@"});
}

// The half sum as the float form gives it, except that a sum past the
// largest float is halved first instead of becoming infinite.
TEST(TableCharacter, MeanRadiusIsTheHalfSumWithoutOverflow)
{
    constexpr float kMax = std::numeric_limits<float>::max();
    struct Case {
        float x, z, mean;
    };
    // The plain sum is used while it stays finite: kMax + 3 rounds to kMax and halves to about
    // 1.7e38. kMax + 1e38 would be infinite, so both are halved first, giving about 1.7e38 +
    // 0.5e38 = 2.2e38. Two maxima return the maximum itself, which keeps an unset radius
    // recognisable.
    for (const Case& c : {Case{2.0f, 3.0f, 2.5f}, Case{kMax, 3.0f, kMax * 0.5f}, Case{4.0f, kMax, kMax * 0.5f},
                          Case{kMax, kMax, kMax}, Case{kMax, 1e38f, kMax * 0.5f + 0.5e38f},
                          Case{0.0f, 0.0f, 0.0f}, Case{-2.0f, 5.0f, 1.5f}})
        EXPECT_EQ(MeanRadius(c.x, c.z), c.mean) << c.x << " " << c.z;
}
