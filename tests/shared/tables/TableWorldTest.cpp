// World, zone and world-map records: column rules and direction normalisation.
#include <cmath>

#include "shared/tables/WorldMapTable.h"
#include "shared/tables/WorldTable.h"
#include "tests/shared/tables/TableTestSupport.h"

namespace {

using table_test::LoadBytes;
using table_test::LoadXmlText;
using table_test::ReadAt;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;

// Loads one or two world, zone-map or binary records at a time and checks what each column rule
// leaves in the record. The first helper adds the index 5 to the caller's columns, writes them as
// XML, loads them and returns the record, which belongs to the table passed in and so must not
// outlive it. Directions go through a second helper that compares all three parts. Where the
// position of a field matters, the tests read raw bytes at a fixed offset as well as the named
// member.
sWORLD_TBLDAT* loadWorld(CWorldTable& table, std::vector<std::string> columns, std::vector<std::string> row)
{
    // Names and values are matched by position, so both lists must be extended at the same end.
    columns.insert(columns.begin(), "Tblidx");
    row.insert(row.begin(), "5");
    // EXPECT is needed here because the fatal ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(LoadXmlText(table, CTableWriter::ToXml(TableData{columns, {row}})));
    return static_cast<sWORLD_TBLDAT*>(table.FindData(5));
}

void expectVector(const CQelVector& v, float x, float y, float z)
{
    // EXPECT_FLOAT_EQ allows a few units of rounding, which results such as 0.6 from 3 / 5 need.
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

TEST(TableWorld, DirectionsAreNormalisedOnAdd)
{
    CWorldTable a;
    sWORLD_TBLDAT* w =
        loadWorld(a, {"Default_Dir_X", "Default_Dir_Z", "Out_Field_Dir_X", "Out_Field_Dir_Z"}, {"3", "4", "0", "-2"});
    ASSERT_NE(w, nullptr);
    // (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). The Y column is absent and counts as 0.
    expectVector(w->vDefaultDir, 0.6f, 0.0f, 0.8f);
    expectVector(w->outWorldDir, 0.0f, 0.0f, -1.0f);
    expectVector(w->vStart1Dir, 1.0f, 0.0f, 0.0f); // no cells: (0, 0, 0) becomes (1, 0, 0)
}

// The binary record carries the flight byte after the dynamic flag: bit 0
// forbids flying where the writer's "Can_Fly" cell reads false. The XML form
// knows the column and stores nothing, so flight stays allowed there.
TEST(TableWorld, FlightByteComesWithTheBinaryFormOnly)
{
    struct Case {
        const char* cell; // null: no Can_Fly column
        std::uint8_t binaryFlags;
    };
    // Of these cells "0" alone sets the bit; a missing column and texts such as "@" or "7" leave
    // flight allowed.
    const Case cases[] = {{"0", 1}, {"1", 0}, {nullptr, 0}, {"", 0}, {"@", 0}, {"7", 0}};
    const auto& schema = table_test::Schema("CWorldTable");
    for (const Case& c : cases) {
        // The null cell needs its own label, since a null C string must not be turned into a trace
        // message.
        SCOPED_TRACE(c.cell ? c.cell : "(no column)");
        std::vector<std::string> columns = {"Tblidx", "Dynamic_Able"}, row = {"5", "1"};
        if (c.cell) {
            columns.push_back("Can_Fly");
            row.push_back(c.cell);
        }
        const TableData data{columns, {row}};
        table_test::ReportSink sink;
        CWorldTable fromXml, fromBinary;
        ASSERT_TRUE(LoadXmlText(fromXml, CTableWriter::ToXml(data)));
        ASSERT_TRUE(LoadBytes(fromBinary, CTableWriter::ToRdf(schema, data)));
        EXPECT_FALSE(sink.Contains("Unknown field name found!(Field Name = Can_Fly)")) << "the XML form knows the column";
        // The same data is checked in both forms, but the XML side expects 0 for each case, even
        // where the cell is "0".
        const std::pair<CWorldTable*, std::uint8_t> forms[] = {{&fromXml, 0}, {&fromBinary, c.binaryFlags}};
        for (const auto& [table, flags] : forms) {
            auto* w = static_cast<sWORLD_TBLDAT*>(table->FindData(5));
            ASSERT_NE(w, nullptr);
            // The raw read at offset 105 pins the place of the byte in the record; the next check
            // ties the named member to it.
            EXPECT_EQ(ReadAt<std::uint8_t>(w, 105), flags);
            EXPECT_EQ(w->byFlightFlags, flags);
            EXPECT_TRUE(w->bDynamic) << "the byte before it";
        }
    }
}

// An exact zero vector is replaced by (1, 0, 0), but 1E-7 is not zero and too short to normalise,
// so its record is refused. The load still succeeds and keeps the second row.
TEST(TableWorld, TinyDirectionFromBinaryDropsTheRecord)
{
    const auto& schema = table_test::Schema("CWorldTable");
    CWorldTable table;
    ASSERT_TRUE(LoadBytes(
        table, CTableWriter::ToRdf(schema, TableData{{"Tblidx", "Start2_Point_Dir_X"}, {{"1", "1E-7"}, {"2", "0"}}})));
    EXPECT_EQ(table.FindData(1), nullptr);
    ASSERT_NE(table.FindData(2), nullptr);
    expectVector(static_cast<sWORLD_TBLDAT*>(table.FindData(2))->vStart2Dir, 1.0f, 0.0f, 0.0f);
}

TEST(TableWorld, ColumnRules)
{
    table_test::ReportSink sink;
    CWorldTable table;
    sWORLD_TBLDAT* w = loadWorld(
        table, {"Field_Destory_Time", "funcflag", "Name", "wishgem_have_rate_3", "wishgem_have_rate_0", "Can_Fly"},
        {"30", "1A", "Mapa", "40", "9", "1"});
    ASSERT_NE(w, nullptr);
    // The cell is in seconds and the field in milliseconds: 30 becomes 30000.
    EXPECT_EQ(w->dwDestroyTimeInMilliSec, 30000u);
    // The flag is read as hexadecimal: 1A is 16 + 10 = 26.
    EXPECT_EQ(w->wFuncFlag, 26);
    // One Name cell fills both the narrow and the wide field.
    EXPECT_STREQ(w->szName, "Mapa");
    EXPECT_EQ(std::u16string(w->wszName), u"Mapa");
    EXPECT_EQ(ReadAt<std::uint8_t>(w, 1095), 40);
    // Suffix 3 is a known column while suffix 0 is not, so the numbering does not start at 0.
    EXPECT_TRUE(sink.Contains("Unknown field name found!(Field Name = wishgem_have_rate_0)"));
    EXPECT_FALSE(sink.Contains("Can_Fly"));
    EXPECT_EQ(w->byFlightFlags, 0) << "the XML form stores nothing from Can_Fly";

    CWorldTable other;
    w = loadWorld(other, {"Field_Destory_Time", "funcflag", "Name"}, {"@", "@", std::string(33, 'n')});
    // "@" gives the default 0xFFFFFFFF, and the conversion to milliseconds then wraps in 32 bits:
    // -1 * 1000 is 4294967296 - 1000 = 4294966296.
    EXPECT_EQ(w->dwDestroyTimeInMilliSec, 4294966296u);
    EXPECT_EQ(w->wFuncFlag, 0);
    // A name of 33 letters is too long and leaves both name fields empty, but the record itself is
    // kept.
    EXPECT_STREQ(w->szName, "");
    EXPECT_EQ(w->wszName[0], 0);
    CWorldTable empty;
    w = loadWorld(empty, {"Field_Destory_Time"}, {""});
    EXPECT_EQ(w->dwDestroyTimeInMilliSec, 0u);
    EXPECT_EQ(empty.FindData(0), nullptr);
}

TEST(TableWorld, WorldMapColumnsAndValidity)
{
    table_test::ReportSink sink;
    TableData data{{"Tblidx", "Validity_Able", "Warfog_8", "Warfog_9", "Recomm_Min_Level", "Recomm_Max_Level"},
                   {{"3", "0", "12", "1", "20", "30"}}};
    CWorldMapTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    sTBLDAT* page = table.FindData(3);
    ASSERT_NE(page, nullptr); // kept although not valid
    // Warfog_8 fills bytes 122 and 123, and the minimum level follows at 124. There is no room for
    // a Warfog_9, which is why that column is reported as unknown.
    EXPECT_EQ(ReadAt<std::uint16_t>(page, 122), 12);
    EXPECT_EQ(ReadAt<std::uint8_t>(page, 124), 20);
    EXPECT_EQ(ReadAt<std::uint8_t>(page, 125), 30);
    EXPECT_TRUE(sink.Contains("Field Name = Warfog_9"));
}

} // namespace
