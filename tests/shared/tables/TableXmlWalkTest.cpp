// The XML walk of the table base: header, short and empty cells, the end of a
// sheet, duplicates and the reports.
#include <algorithm>

#include "shared/tables/CharTitleTable.h"
#include "shared/tables/WorldZoneTable.h"
#include "tests/shared/tables/TableTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

using table_test::LoadXmlText;
using table_test::ReportSink;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;

// Drives the XML reading of tables through the zone and title tables and checks the records, the
// return value of the load and the exact report texts. The early tests write small sheets with
// CTableWriter and load them from memory; the later ones also build XML by hand and load it from a
// temporary file, where reading takes another path. The last test compares the two ways a file can
// be walked, as flat rows or as a tree, and demands the same records and the same reports from
// both. A sink is created before the load whose reports it is to hold.
sWORLD_ZONE_TBLDAT* zone(CWorldZoneTable& t, TBLIDX i)
{
    return static_cast<sWORLD_ZONE_TBLDAT*>(t.FindData(i));
}

// Of the three rows two are kept: the third repeats index 1, so it is reported and the values of
// the first stay, with World 10 and not 99.
TEST(TableXmlWalk, ReadsRowsByPositionAndKeepsFirstDuplicate)
{
    ReportSink sink;
    TableData data{{"Tblidx", "World", "Name_Text", "Forbidden_Vehicle"},
                   {{"1", "10", "Norte", "1"}, {"2", "@", "Sur", "0"}, {"1", "99", "Otro", "0"}}};
    CWorldZoneTable table;
    // The code page set here must survive the load; the last check reads it back.
    table.Create(65001);
    // The name passed along opens no file here; it is the text that the reports show after "[File]
    // : ".
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data), u"zone.xml"));
    ASSERT_EQ(table.GetNumberOfTables(), 2u);
    EXPECT_EQ(zone(table, 1)->worldTblidx, 10u);
    EXPECT_EQ(std::u16string(zone(table, 1)->wszName_Text), u"Norte");
    EXPECT_TRUE(zone(table, 1)->bForbidden_Vehicle);
    // "@" asks for the default of the column, which for this index is 0xFFFFFFFF. An empty cell
    // behaves differently and reads as 0.
    EXPECT_EQ(zone(table, 2)->worldTblidx, 0xFFFFFFFFu);
    EXPECT_TRUE(sink.Contains("[File] : zone.xml\r\n Table Tblidx[1] is Duplicated "));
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
    EXPECT_TRUE(zone(table, 6)->bForbidden_Vehicle); // "" is not "0": a flag reads true
    EXPECT_EQ(zone(table, 7)->worldTblidx, 0u);
    // The row index in the report counts the header as row 0, so the row with index 6, second
    // among the data rows, is row 2.
    EXPECT_TRUE(sink.Contains("Table data is null.(Row Index : 2, Field Name = World)"));
}

// A row whose first cell is missing or empty marks the end of the sheet. That is no error: the
// load succeeds and the row with index 3 behind it is not read.
TEST(TableXmlWalk, RowWithoutFirstCellEndsTheSheet)
{
    TableData data{{"Tblidx", "World"}, {{"1", "1"}, {}, {"3", "3"}}};
    CWorldZoneTable table;
    EXPECT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    EXPECT_EQ(table.GetNumberOfTables(), 1u);
    TableData emptyFirst{{"Tblidx", "World"}, {{"1", "1"}, {"", "2"}, {"3", "3"}}};
    // The same table is loaded again, and the count of 1 shows that the row after the blank index
    // was not reached this time either.
    EXPECT_TRUE(LoadXmlText(table, CTableWriter::ToXml(emptyFirst)));
    EXPECT_EQ(table.GetNumberOfTables(), 1u);
}

// Values find their column by position, so a header cell without a name leaves the second value
// with no field to go to. The whole load fails and no record is kept.
TEST(TableXmlWalk, HeaderCellWithoutTextFailsWhenDataFollows)
{
    ReportSink sink;
    TableData data{{"Tblidx", "", "World"}, {{"1", "2", "3"}}};
    CWorldZoneTable table;
    EXPECT_FALSE(LoadXmlText(table, CTableWriter::ToXml(data)));
    // The index in this report counts from 0: the nameless cell is the second one.
    EXPECT_TRUE(sink.Contains("A field name may be null.(Index : 1)"));
    EXPECT_EQ(table.GetNumberOfTables(), 0u);
}

TEST(TableXmlWalk, UnknownColumnIsReportedAndTheRowGoesOn)
{
    ReportSink sink;
    TableData data{{"Tblidx", "Bogus", "World"}, {{"4", "x", "8"}}};
    CWorldZoneTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data), u"z.xml"));
    // The unknown column still takes up its position: "x" is passed over and 8 goes to World, not
    // to the column before it.
    EXPECT_EQ(zone(table, 4)->worldTblidx, 8u);
    // This report breaks the line with \n alone, while the one for duplicates uses \r\n; the
    // expected texts have to keep that difference.
    EXPECT_TRUE(sink.Contains("[File] : z.xml\n[Error] : Unknown field name found!(Field Name = Bogus)"));
}

TEST(TableXmlWalk, MissingSheetAndBadFiles)
{
    ReportSink sink;
    CWorldZoneTable table;
    // The XML is well formed but has no row element with the expected name, and that counts as a
    // failed load, unlike a sheet that ends early.
    EXPECT_FALSE(LoadXmlText(table, "<dataroot><Other><F1>Tblidx</F1></Other></dataroot>"));
    // A null document and a null path must both be turned down with false rather than be used.
    EXPECT_FALSE(table.InitializeFromXmlDoc(nullptr, u"x", false, false));
    EXPECT_FALSE(table.LoadFromXml(nullptr, false, false));
    TempFolder tmp{"vyr_table_tests_xmlwalk_", TempFolder::Stay};
    const auto& dir = tmp.Path();
    const std::string broken = (dir / "broken.xml").string();
    // Neither element is closed, so the parser itself refuses the file. The report then carries
    // its reason and the line number.
    CTableWriter::WriteFile(broken, std::string("<dataroot><Table_Data_KOR>"));
    // Copying char by char widens the path correctly as long as it is plain ASCII.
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
    // The loop starts at 4 to pass over the record's index, which holds 3. Every later byte must
    // be 0, whether it belongs to a field or to padding.
    for (std::size_t i = 4; i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i], 0) << i;
}

// Cell texts as the DOM gives them, read from a text and from a file (whose
// document drops whitespace-only text): trimmed, widened, longer than the
// short-cell buffer, non-ASCII, decoded blanks, CDATA and nested markup.
TEST(TableXmlWalk, CellTextsAsTheDomGivesThem)
{
    // Both long texts exceed the short-cell buffer; the second also has blanks at its ends, so
    // trimming is tried on the long path too.
    const std::string longCell(200, 'h');
    const std::string longPadded = "  " + std::string(130, 'k') + " \n";
    struct {
        std::string cell;
        std::u16string text;
    } cases[] = {
        {"  Hueso  ", u"Hueso"},
        {"\n\t a b \r\n", u"a b"},
        {"&#32;x&#9;", u"x"},
        {longCell, std::u16string(200, u'h')},
        {longPadded, std::u16string(130, u'k')},
        {"A\u00F1ejo ", u"A\u00F1ejo"}, // UTF-8 in the narrow literal
        {"<![CDATA[ c ]]>", u" c "},
        {"a<![CDATA[b]]>c", u"a"},
        {"  <b> x </b> ", u"x"},
        {"&#32;", u""},
    };
    TempFolder tmp{"vyr_table_tests_celltexts_", TempFolder::Stay};
    for (const auto& c : cases) {
        // The cell is spliced in as it stands, so that its references, CDATA and tags reach the
        // parser as markup.
        const std::string xml = "<?xml version=\"1.0\"?>\n<dataroot>\n <Table_Data_KOR>\n  <F1>Tblidx</F1>\n"
                                "  <F2>Bone_Name</F2>\n </Table_Data_KOR>\n <Table_Data_KOR>\n  <F1>1</F1>\n  <F2>" +
                                c.cell + "</F2>\n </Table_Data_KOR>\n</dataroot>\n";
        // Text loads take the narrow code page, not UTF-8: that form is tried on ASCII cells alone.
        const bool ascii = std::all_of(c.cell.begin(), c.cell.end(), [](char b) { return b >= 0; });
        CCharTitleTable fromText;
        // For non-ASCII cells the condition is already true at its first half, so the text load is
        // not run and fromText stays empty. The loop below has to skip it for the same reason.
        ASSERT_TRUE(!ascii || LoadXmlText(fromText, xml)) << c.cell;
        const std::string path = (tmp.Path() / "titles.xml").string();
        CTableWriter::WriteFile(path, xml);
        const std::u16string widePath(path.begin(), path.end());
        CCharTitleTable fromFile;
        ASSERT_TRUE(fromFile.LoadFromXml(widePath.c_str(), false, false)) << c.cell;
        for (CCharTitleTable* table : {&fromText, &fromFile}) {
            if (table == &fromText && !ascii)
                continue;
            // Each table is asked for the same record, so a difference between reading from text
            // and reading from a file shows up as a failure of one of them.
            const auto* rec = static_cast<sCHARTITLE_TBLDAT*>(table->FindData(1));
            ASSERT_NE(rec, nullptr) << c.cell;
            EXPECT_EQ(std::u16string(rec->wszBone_Name), c.text) << c.cell;
        }
    }
}

// A file load keeps a document of rows and cells of plain text as those
// alone and walks them; every other document is parsed into a tree. Either
// way the records and the reports are those of a walk over the tree.
TEST(TableXmlWalk, FileLoadsWalkRowsAndCellsAsTheTree)
{
    // The header is shared by the hand-made documents, which lets a case give its cells by
    // position: F1 is the index, F2 the world, F3 the name and F4 the flag.
    const std::string header = "<Table_Data_KOR><F1>Tblidx</F1><F2>World</F2><F3>Name_Text</F3>"
                               "<F4>Forbidden_Vehicle</F4></Table_Data_KOR>";
    // The second argument replaces the XML declaration. The byte order mark case passes an empty
    // one, since the mark must be the very first thing in the file.
    auto doc = [&header](const std::string& rows, const std::string& head = "<?xml version=\"1.0\"?>\n") {
        return head + "<dataroot>\n" + header + rows + "\n</dataroot>\n";
    };
    struct {
        const char* name;
        std::string xml;
        // The expected road for the document. Attributes, empty cells, foreign row elements and
        // another root name still allow the flat form; a comment, a reference, CDATA, a carriage
        // return within cell text, nested markup, loose text in a row or an instruction calls for
        // the tree.
        bool flat;
    } cases[] = {
        {"writer",
         CTableWriter::ToXml({{"Tblidx", "World", "Name_Text", "Forbidden_Vehicle"},
                              {{"1", "10", "Norte", "1"}, {"2", "@", "Sur", "0"}, {"1", "9", "Otro", "0"}}}),
         true},
        {"crlf", doc("\r\n <Table_Data_KOR>\r\n  <F1>3</F1>\r\n  <F2>4</F2>\r\n </Table_Data_KOR>\r\n"), true},
        {"attributes",
         doc("<Table_Data_KOR a='1'><F1 k=\"v\">5</F1><F2 k='&lt;'> 6 </F2></Table_Data_KOR>",
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone='yes'?>"),
         true},
        {"empty cells", doc("<Table_Data_KOR><F1>7</F1><F2/><F3></F3><F4>  </F4></Table_Data_KOR>"), true},
        {"blank cells", doc("<Table_Data_KOR><F1> 8\t</F1><F2>\n 2 \n</F2><F3> a b </F3></Table_Data_KOR>"), true},
        {"non-ASCII", doc("<Table_Data_KOR><F1>9</F1><F3>A\xC3\xB1o \xED\x95\x9C</F3></Table_Data_KOR>"), true},
        {"long cell", doc("<Table_Data_KOR><F1>10</F1><F3>" + std::string(300, 'x') + "</F3></Table_Data_KOR>"), true},
        {"markup-like text", doc("<Table_Data_KOR><F1>11</F1><F3>a]b>c</F3></Table_Data_KOR>"), true},
        {"short and long rows",
         doc("<Table_Data_KOR><F1>12</F1></Table_Data_KOR><Table_Data_KOR><F1>13</F1><F2>1</F2><F3>x</F3>"
             "<F4>1</F4><F5>9</F5></Table_Data_KOR>"),
         true},
        {"empty row ends the sheet",
         doc("<Table_Data_KOR><F1>14</F1></Table_Data_KOR><Table_Data_KOR/><Table_Data_KOR><F1>15</F1>"
             "</Table_Data_KOR>"),
         true},
        {"other rows skipped", doc("<Other><F1>99</F1></Other><Table_Data_KOR><F1>16</F1></Table_Data_KOR>"), true},
        {"bom", "\xEF\xBB\xBF" + doc("<Table_Data_KOR><F1>17</F1></Table_Data_KOR>", ""), true},
        {"other root", "<root>" + header + "<Table_Data_KOR><F1>18</F1></Table_Data_KOR></root>", true},
        {"header only", doc(""), true},
        {"comment", doc("<Table_Data_KOR><!-- c --><F1>19</F1><F2>1</F2></Table_Data_KOR>"), false},
        {"reference", doc("<Table_Data_KOR><F1>20</F1><F3>a&amp;b</F3></Table_Data_KOR>"), false},
        {"cdata", doc("<Table_Data_KOR><F1>21</F1><F3><![CDATA[ x ]]></F3></Table_Data_KOR>"), false},
        {"carriage return in a cell", doc("<Table_Data_KOR><F1>22</F1><F3>a\rb</F3></Table_Data_KOR>"), false},
        {"nested markup", doc("<Table_Data_KOR><F1>23</F1><F3><b>x</b></F3></Table_Data_KOR>"), false},
        {"text in a row", doc("<Table_Data_KOR>t<F1>24</F1></Table_Data_KOR>"), false},
        {"instruction", doc("<Table_Data_KOR><F1>25</F1></Table_Data_KOR>", "<?pi x?>"), false},
        {"declaration the parse may refuse", doc("<Table_Data_KOR><F1>26</F1></Table_Data_KOR>", "<?xml version=1?>"),
         false},
    };
    TempFolder tmp{"vyr_table_tests_flatwalk_", TempFolder::Stay};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (tmp.Path() / "zone.xml").string();
        CTableWriter::WriteFile(path, c.xml);
        const std::u16string widePath(path.begin(), path.end());

        // The probe exists to show which road was taken, which the loaded table does not reveal.
        // ReadAsTable is called before Load because it governs how the file is read.
        CQelXMLDoc probe;
        probe.Create();
        probe.ReadAsTable();
        const bool parsed = probe.Load(widePath.c_str(), nullptr, nullptr);
        // A flat table must be present exactly for the cases marked flat, so a quiet fall back to
        // the tree also fails the test.
        EXPECT_EQ(probe.GetFlatTable() != nullptr, c.flat);

        ReportSink flatReports;
        CWorldZoneTable fromFile;
        // Both tables get the same code page and, further down, the same path, so that neither can
        // cause a difference between the two results.
        fromFile.Create(65001);
        const bool fileLoaded = fromFile.LoadFromXml(widePath.c_str(), false, false);
        // The reports are copied out before the second sink and the second walk begin, which keeps
        // the two lists apart.
        const std::vector<std::string> fileReports = flatReports.Reports();

        // A new sink collects what the tree walk reports, and nothing from the file load that has
        // already finished.
        ReportSink treeReports;
        CWorldZoneTable fromTree;
        fromTree.Create(65001);
        CQelXMLDoc tree;
        tree.Create();
        // A file load drops text made of blanks alone; the reference tree has to do the same to be
        // comparable.
        tree.SkipBlankText();
        // Both ways of reading must agree on whether the document is acceptable at all. No
        // particular answer is demanded, so a declaration that one parser refuses and another
        // takes is fine.
        ASSERT_EQ(tree.Load(widePath.c_str(), nullptr, nullptr), parsed);
        // Without ReadAsTable there must be no flat form; otherwise the flat walk would be
        // compared with itself.
        ASSERT_EQ(tree.GetFlatTable(), nullptr);
        if (!parsed) { // refused by the parse, whichever the road
            EXPECT_FALSE(fileLoaded);
            continue;
        }
        // The return values are compared with each other and not with true, so a load that fails
        // must fail on both roads.
        EXPECT_EQ(fileLoaded, fromTree.InitializeFromXmlDoc(&tree, widePath.c_str(), false, false));
        // The lists must match in text and in order, including the duplicate report of the
        // "writer" case.
        EXPECT_EQ(fileReports, treeReports.Reports());
        EXPECT_EQ(table_test::Dump(fromFile), table_test::Dump(fromTree));
    }
}

} // namespace
