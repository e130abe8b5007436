// The XML walk of the table base: header, short and empty cells, the end of a
// sheet, duplicates and the reports.
#include "shared/tables/WorldZoneTable.h"
#include "tests/shared/tables/TableTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

using table_test::LoadXmlText;
using table_test::ReportSink;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;

sWORLD_ZONE_TBLDAT* zone(CWorldZoneTable& t, TBLIDX i)
{
    return static_cast<sWORLD_ZONE_TBLDAT*>(t.FindData(i));
}

TEST(TableXmlWalk, ReadsRowsByPositionAndKeepsFirstDuplicate)
{
    ReportSink sink;
    TableData data{{"Tblidx", "World", "Name_Text", "Forbidden_Vehicle"},
                   {{"1", "10", "Norte", "1"}, {"2", "@", "Sur", "0"}, {"1", "99", "Otro", "0"}}};
    CWorldZoneTable table;
    table.Create(65001);
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data), u"zona.xml"));
    ASSERT_EQ(table.GetNumberOfTables(), 2u);
    EXPECT_EQ(zone(table, 1)->worldTblidx, 10u);
    EXPECT_EQ(std::u16string(zone(table, 1)->wszName_Text), u"Norte");
    EXPECT_TRUE(zone(table, 1)->bForbidden_Vehicle);
    EXPECT_EQ(zone(table, 2)->worldTblidx, 0xFFFFFFFFu);
    EXPECT_TRUE(sink.Contains("[File] : zona.xml\r\n Table Tblidx[1] is Duplicated "));
    EXPECT_EQ(table.GetCodePage(), 65001u);
}

TEST(TableXmlWalk, ShortRowsAndEmptyCellsReadAsEmptyText)
{
    ReportSink sink;
    // Row 2 lacks its last cells; row 3 has an empty World cell.
    TableData data{{"Tblidx", "World", "Name", "Forbidden_Vehicle"},
                   {{"5", "1", "2", "1"}, {"6"}, {"7", "", "3", "0"}}};
    CWorldZoneTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    EXPECT_EQ(zone(table, 6)->worldTblidx, 0u); // "" reads as 0, not the default
    EXPECT_FALSE(zone(table, 6)->bForbidden_Vehicle);
    EXPECT_EQ(zone(table, 7)->worldTblidx, 0u);
    EXPECT_TRUE(sink.Contains("Table data is null.(Row Index : 2, Field Name = World)"));
}

TEST(TableXmlWalk, RowWithoutFirstCellEndsTheSheet)
{
    TableData data{{"Tblidx", "World"}, {{"1", "1"}, {}, {"3", "3"}}};
    CWorldZoneTable table;
    EXPECT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    EXPECT_EQ(table.GetNumberOfTables(), 1u);
    TableData emptyFirst{{"Tblidx", "World"}, {{"1", "1"}, {"", "2"}, {"3", "3"}}};
    EXPECT_TRUE(LoadXmlText(table, CTableWriter::ToXml(emptyFirst)));
    EXPECT_EQ(table.GetNumberOfTables(), 1u);
}

TEST(TableXmlWalk, HeaderCellWithoutTextFailsWhenDataFollows)
{
    ReportSink sink;
    TableData data{{"Tblidx", "", "World"}, {{"1", "2", "3"}}};
    CWorldZoneTable table;
    EXPECT_FALSE(LoadXmlText(table, CTableWriter::ToXml(data)));
    EXPECT_TRUE(sink.Contains("A field name may be null.(Index : 1)"));
    EXPECT_EQ(table.GetNumberOfTables(), 0u);
}

TEST(TableXmlWalk, UnknownColumnIsReportedAndTheRowGoesOn)
{
    ReportSink sink;
    TableData data{{"Tblidx", "Bogus", "World"}, {{"4", "x", "8"}}};
    CWorldZoneTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data), u"z.xml"));
    EXPECT_EQ(zone(table, 4)->worldTblidx, 8u);
    EXPECT_TRUE(sink.Contains("[File] : z.xml\n[Error] : Unknown field name found!(Field Name = Bogus)"));
}

TEST(TableXmlWalk, MissingSheetAndBadFiles)
{
    ReportSink sink;
    CWorldZoneTable table;
    EXPECT_FALSE(LoadXmlText(table, "<dataroot><Other><F1>Tblidx</F1></Other></dataroot>"));
    EXPECT_FALSE(table.InitializeFromXmlDoc(nullptr, u"x", false, false));
    EXPECT_FALSE(table.LoadFromXml(nullptr, false, false));
    TempFolder tmp{"vyr_table_tests_xmlwalk_", TempFolder::Stay};
    const auto& dir = tmp.Path();
    const std::string broken = (dir / "broken.xml").string();
    CTableWriter::WriteFile(broken, std::string("<dataroot><Table_Data_KOR>"));
    const std::u16string path(broken.begin(), broken.end());
    EXPECT_FALSE(table.LoadFromXml(path.c_str(), false, false));
    EXPECT_TRUE(sink.Contains("[File] : " + broken + " REASON["));
    EXPECT_TRUE(sink.Contains("LineNumber["));
}

TEST(TableXmlWalk, NewRecordsStartZeroFilled)
{
    // Reserved bytes and columns missing from the sheet stay 0.
    TableData data{{"Tblidx"}, {{"3"}}};
    CWorldZoneTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    const auto bytes = table_test::RecordBytes(table.FindData(3));
    for (std::size_t i = 4; i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i], 0) << i;
}

} // namespace
