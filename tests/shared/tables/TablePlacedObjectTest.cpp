// Placed objects, portals, dynamic objects, spawns and landmarks.
#include <algorithm>
#include <string>
#include <vector>

#include "shared/tables/DynamicObjectTable.h"
#include "shared/tables/LandMarkTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/PortalTable.h"
#include "shared/tables/SpawnTable.h"
#include "tests/shared/tables/TableTestSupport.h"

namespace {

using table_test::LoadXmlText;
using table_test::ReadAt;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;

// Loads objects, portals, spawns and landmarks from XML and checks what the loaders work out
// beyond the plain cells: radius, unit direction, sequence number and the spawn index by group.
// Rows are added in file order, and that order shows in the sequence numbers and in the order
// inside a spawn group. A repeated index keeps the first record, which the derived data must
// respect as well. The remaining tests cover numbered columns, defaults, and columns whose effect
// depends on their position in the row.
TEST(TablePlacedObject, RadiusOrderAndDirection)
{
    TableData data{{"Tblidx", "Min_X", "Min_Y", "Min_Z", "Max_X", "Max_Y", "Max_Z", "Dir_Y"},
                   {{"30", "0", "0", "0", "2", "4", "4", "2"},
                    {"30", "0", "0", "0", "1", "1", "1", "0"},
                    {"0", "0", "0", "0", "1", "1", "1", "0"},
                    {"20", "0", "0", "0", "1", "1", "1", "0"}}};
    CObjectTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    auto* first = static_cast<sOBJECT_TBLDAT*>(table.FindData(30));
    ASSERT_NE(first, nullptr);
    // The radius is half the diagonal of the box: sides 2, 4 and 4 give sqrt(4 + 16 + 16) = 6, so
    // 3.
    EXPECT_FLOAT_EQ(first->fRadius, 3.0f);
    EXPECT_FLOAT_EQ(first->vDir.y, 1.0f);
    EXPECT_EQ(first->dwSequence, 0u);
    ASSERT_NE(table.FindData(0), nullptr); // object tables look index 0 up
    // Sequence numbers count the records kept, not the rows: the second row 30 is dropped and uses
    // up no number, so 0 gets 1 and 20 gets 2.
    EXPECT_EQ(static_cast<sOBJECT_TBLDAT*>(table.FindData(0))->dwSequence, 1u);
    EXPECT_EQ(static_cast<sOBJECT_TBLDAT*>(table.FindData(20))->dwSequence, 2u);
    // A direction of zero length cannot be normalized and falls back to the x axis.
    EXPECT_FLOAT_EQ(static_cast<sOBJECT_TBLDAT*>(table.FindData(20))->vDir.x, 1.0f);
}

TEST(TablePlacedObject, StateRowsAndClickSounds)
{
    table_test::ReportSink sink;
    // A state cell is a list split at semicolons into a row of ten bytes. A value too large for a
    // byte, such as 300, becomes 255, and places without a value stay 255, so the two cannot be
    // told apart afterwards.
    TableData data{{"Tblidx", "State3", "State4", "State5", "Click_Sound9", "State10", "Click_Sound10", "Func"},
                   {{"1", "1;2;300;4", "@", "1;2;3;4;5;6;7;8;9;10;11;12", "clic.wav", "1", "x", "ff"}}};
    CObjectTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    auto* rec = static_cast<sOBJECT_TBLDAT*>(table.FindData(1));
    const std::uint8_t row3[10] = {1, 2, 255, 4, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(0, std::memcmp(rec->abyState[3], row3, 10));
    for (std::uint8_t b : rec->abyState[4])
        EXPECT_EQ(b, 255);
    // Twelve values were given; the tenth is the last one stored.
    EXPECT_EQ(rec->abyState[5][9], 10);
    EXPECT_EQ(rec->abyState[6][0], 255); // values past ten reach no other row
    EXPECT_STREQ(rec->achClickSound[9], "clic.wav");
    // This column is hexadecimal: "ff" is 255.
    EXPECT_EQ(rec->dwFunction, 255u);
    EXPECT_EQ(rec->byStateType, 255);
    EXPECT_EQ(rec->byDefSubState, 0);
    EXPECT_EQ(rec->contentsTblidx, 0xFFFFFFFFu);
    // Both numbered columns run from 0 to 9, so number 10 is reported as unknown instead of being
    // written past the array.
    EXPECT_TRUE(sink.Contains("Field Name = State10"));
    EXPECT_TRUE(sink.Contains("Field Name = Click_Sound10"));
}

TEST(TablePlacedObject, PortalNumberedColumns)
{
    table_test::ReportSink sink;
    // Point_70 is the last number taken and Point_71 is reported. Point_Name shares the prefix but
    // has its own field at offset 4, so a prefix match alone must not treat it as a numbered
    // column.
    TableData data{{"Tblidx", "Point_70", "Point_71", "Kelto_2", "Point_Name"}, {{"4", "1", "1", "500", "9"}}};
    CPortalTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    sTBLDAT* rec = table.FindData(4);
    EXPECT_EQ(ReadAt<std::uint8_t>(rec, 169), 1);
    EXPECT_EQ(ReadAt<std::uint32_t>(rec, 176), 500u);
    EXPECT_EQ(ReadAt<std::uint32_t>(rec, 4), 9u);
    EXPECT_TRUE(sink.Contains("Field Name = Point_71"));
}

TEST(TablePlacedObject, DynamicObjectStaysValidWithoutColumn)
{
    CDynamicObjectTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(TableData{{"Tblidx", "Note"}, {{"0", "n"}}})));
    auto* rec = static_cast<sDYNAMIC_OBJECT_TBLDAT*>(table.FindData(0));
    ASSERT_NE(rec, nullptr);
    // Without a validity column the preset must stay true; index 0 is also found in this table.
    EXPECT_TRUE(rec->bValidityAble);
}

TEST(TableSpawn, GroupIndexInAddOrder)
{
    // Record 12 comes before 5 in the file and must stay first in group 7, so the group is not
    // sorted by index. The unset group of 8 and the repeated 12 are not filed, which leaves two
    // entries.
    TableData data{{"Tblidx", "Spawn_Group", "Spawn_Dir_X", "Spawn_Dir_Z"},
                   {{"12", "7", "0", "5"}, {"5", "7", "0", "0"}, {"8", "@", "1", "0"}, {"12", "7", "1", "0"}}};
    CSpawnTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    auto range = table.m_mapSpawnGroup.equal_range(7);
    std::vector<TBLIDX> order;
    for (auto it = range.first; it != range.second; ++it)
        order.push_back(it->second->tblidx);
    EXPECT_EQ(order, (std::vector<TBLIDX>{12, 5}));
    EXPECT_EQ(table.m_mapSpawnGroup.size(), 2u);
    // (0, 5) becomes (0, 1). It also shows that the first row 12 was kept, since the second one
    // points along x.
    EXPECT_FLOAT_EQ(static_cast<sSPAWN_TBLDAT*>(table.FindData(12))->vSpawn_Dir.z, 1.0f);
    EXPECT_EQ(table.FindData(0), nullptr);
}

// The index is filed by remembered group ends: it must stand as filing each
// record by a search would have it, whatever order the groups come in, new
// groups between old ones, more groups than the first places hold, across
// reloads too.
TEST(TableSpawn, GroupIndexAsSearchedFiling)
{
    // Groups repeat, go up and down, and lie on both sides of the 16-bit limit: 65536 cut to 16
    // bits would fall together with group 0.
    const std::vector<std::string> groups = {"9",     "3", "9",     "70000", "5", "3", "1", "@",     "70000", "4", "9",
                                             "65536", "2", "65535", "5",     "0", "8", "3", "99999", "6",     "0", "7"};
    auto rows = [&](int first) {
        TableData data{{"Tblidx", "Spawn_Group"}, {}};
        for (std::size_t i = 0; i < groups.size(); ++i)
            data.rows.push_back(
                {std::to_string(first + static_cast<int>(i) * 7 % 50), groups[(i * 5) % groups.size()]});
        return data;
    };
    CSpawnTable table;
    CSpawnTable::SPAWNGROUP expected;
    // Builds the expected index by plain insertion. It must run after the load, because it takes
    // its record pointers from the table. Rows with an unset group and indexes already filed are
    // skipped.
    auto file = [&](const TableData& data) {
        for (const auto& row : data.rows) {
            const TBLIDX id = static_cast<TBLIDX>(std::stoul(row[0]));
            const bool taken =
                std::any_of(expected.begin(), expected.end(), [&](const auto& e) { return e.second->tblidx == id; });
            if (row[1] != "@" && !taken && table.FindData(id) != nullptr)
                expected.emplace(static_cast<std::uint32_t>(std::stoul(row[1])),
                                 static_cast<sSPAWN_TBLDAT*>(table.FindData(id)));
        }
    };
    auto same = [&] {
        // The sizes are compared first because the loop moves both iterators together and checks
        // the end of just one. A failure here leaves the lambda, not the whole test.
        ASSERT_EQ(table.m_mapSpawnGroup.size(), expected.size());
        auto a = table.m_mapSpawnGroup.begin();
        for (auto b = expected.begin(); b != expected.end(); ++a, ++b) {
            EXPECT_EQ(a->first, b->first);
            // Compares pointers, so the index must refer to the table's own records in the same
            // order.
            EXPECT_EQ(a->second, b->second);
        }
    };
    const TableData first = rows(1);
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(first)));
    file(first);
    same();

    // A second file over the first (reloaded): new indexes join the groups after their earlier records.
    const TableData second = rows(30);
    CQelXMLDoc doc;
    doc.Create();
    ASSERT_TRUE(doc.LoadXML(CTableWriter::ToXml(second).c_str()));
    // Called directly on the filled table, so the second file adds to the first. Some indexes
    // occur in both, such as 36, and keep the place they got from the first load.
    ASSERT_TRUE(table.InitializeFromXmlDoc(&doc, u"test.xml", true, false));
    file(second);
    same();

    // Emptied, then filed anew.
    table.Reset();
    // The expected index points to records of the emptied table, so it has to be cleared along
    // with it.
    expected.clear();
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(second)));
    file(second);
    same();
}

// Cells take effect from left to right: the path column clears the script number set before it,
// but not the scene number read after it. Moving the columns would change the result.
TEST(TableSpawn, ColumnRules)
{
    table_test::ReportSink sink;
    TableData data{{"Tblidx", "PlayScript_Number", "Path_Table_Index", "PlayScript_Scene_Number", "Wander_Range",
                    "Spawn_Move_Type"},
                   {{"1", "40", "9", "41", "0", "7"}, {"2", "40", "9", "41", "@", "3"}}};
    CSpawnTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data), u"spawn.xml"));
    auto* one = static_cast<sSPAWN_TBLDAT*>(table.FindData(1));
    EXPECT_EQ(one->playScript, 0xFFFFFFFFu); // cleared by the later path column
    EXPECT_EQ(one->playScriptScene, 41u);    // read after it
    EXPECT_EQ(one->byWander_Range, 0);
    EXPECT_EQ(one->bySpawn_Move_Type, 7);
    // The wander range has three outcomes: "0" is stored and reported, "@" gives 1, and a missing
    // column leaves 255.
    EXPECT_EQ(static_cast<sSPAWN_TBLDAT*>(table.FindData(2))->byWander_Range, 1);
    EXPECT_TRUE(sink.Contains("[File] : spawn.xml\n[Error] : Wander Range Is Zero(0) (Mob And NPC TBLIDX = 1)"));
    CSpawnTable noColumn;
    ASSERT_TRUE(LoadXmlText(noColumn, CTableWriter::ToXml(TableData{{"Tblidx"}, {{"3"}}})));
    EXPECT_EQ(static_cast<sSPAWN_TBLDAT*>(noColumn.FindData(3))->byWander_Range, 255);
}

// "12" must give 12; read as hexadecimal, like the object function above, it would be 18. The
// record also stays in the table although its validity cell is "0".
TEST(TableSpawn, LandmarkFlagsAreDecimal)
{
    CLandMarkTable table;
    ASSERT_TRUE(LoadXmlText(
        table, CTableWriter::ToXml(TableData{{"Tblidx", "Landmark_BitFlag", "Validity_Able"}, {{"2", "12", "0"}}})));
    auto* rec = static_cast<sLAND_MARK_TBLDAT*>(table.FindData(2));
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->byLandmarkBitflag, 12);
}

} // namespace
