// The fixed-record binary form: header, short tails, terminators forced into
// text fields, byte-identical save, and the reload and update steps.
#include "shared/tables/MobTable.h"
#include "shared/tables/WorldZoneTable.h"
#include "tests/shared/tables/TableTestSupport.h"

namespace {

using table_test::LoadBytes;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;

// Builds record images from text rows with the table writer, feeds them to zone and monster
// tables, and checks what comes out through lookups or a second serializer. Expected bytes are
// addressed by hand as one header byte plus an offset into the record, so a layout change breaks
// these checks. The later tests load twice into one table to tell the update path from the reload
// path.
std::vector<std::uint8_t> zoneRdf(const TableData& data)
{
    return CTableWriter::ToRdf(table_test::Schema("CWorldZoneTable"), data);
}

TEST(TableBinaryForm, HeaderOnlyAndShortTails)
{
    CWorldZoneTable table;
    // One byte is a complete file with no records, and the empty input further down loads as well.
    EXPECT_TRUE(LoadBytes(table, {1}));
    EXPECT_EQ(table.GetNumberOfTables(), 0u);
    EXPECT_TRUE(LoadBytes(table, {}));
    auto bytes = zoneRdf({{"Tblidx", "World"}, {{"1", "5"}, {"2", "6"}}});
    bytes.insert(bytes.end(), {9, 9, 9}); // fewer than one record: ignored
    EXPECT_TRUE(LoadBytes(table, bytes));
    EXPECT_EQ(table.GetNumberOfTables(), 2u);
}

TEST(TableBinaryForm, LoadThenSaveIsByteIdentical)
{
    // Index 9 is listed before 3, so byte equality covers the order of the records as well as
    // their fields.
    const auto bytes = zoneRdf(
        {{"Tblidx", "World", "Name_Text", "Function_Bit_Flag"}, {{"9", "1", "Nueve", "1F"}, {"3", "2", "Tres", "@"}}});
    CWorldZoneTable table;
    ASSERT_TRUE(LoadBytes(table, bytes));
    CQelSerializer out;
    ASSERT_TRUE(table.SaveToBinary(out));
    std::vector<std::uint8_t> saved(static_cast<std::size_t>(out.GetDataSize()));
    out.Out(saved.data(), static_cast<int>(saved.size()));
    EXPECT_EQ(saved, bytes);
}

TEST(TableBinaryForm, TextFieldsGetATerminator)
{
    // One header byte and a single 100-byte record, all 0x41, so the text field arrives without
    // any zero unit.
    std::vector<std::uint8_t> bytes(1 + 100, 0x41);
    bytes[0] = 1;
    bytes[1] = 7; // tblidx 0x41414107
    CWorldZoneTable table;
    ASSERT_TRUE(LoadBytes(table, bytes));
    auto* rec = static_cast<sWORLD_ZONE_TBLDAT*>(table.Begin()->second);
    EXPECT_EQ(rec->wszName_Text[40], 0);
    // Units 0 to 39 keep their 0x4141 and unit 40 is overwritten, hence a length of 40.
    EXPECT_EQ(std::u16string(rec->wszName_Text).size(), 40u);
}

TEST(TableBinaryForm, FlagBytesOtherThanZeroOrOneReadAsSet)
{
    auto bytes = zoneRdf({{"Tblidx", "Forbidden_Vehicle"}, {{"1", "0"}}});
    // Byte 98 of the first record, after the one-byte header.
    bytes[1 + 98] = 45;
    CWorldZoneTable table;
    ASSERT_TRUE(LoadBytes(table, bytes));
    EXPECT_TRUE(static_cast<sWORLD_ZONE_TBLDAT*>(table.FindData(1))->bForbidden_Vehicle);
    CQelSerializer out;
    table.SaveToBinary(out);
    std::vector<std::uint8_t> saved(static_cast<std::size_t>(out.GetDataSize()));
    out.Out(saved.data(), static_cast<int>(saved.size()));
    // Saving writes the flag's own value, so 45 comes back as 1 and such a file does not
    // round-trip byte for byte.
    EXPECT_EQ(saved[1 + 98], 1);
}

TEST(TableBinaryForm, DuplicateRecordsKeepTheFirst)
{
    table_test::ReportSink sink;
    const auto bytes = zoneRdf({{"Tblidx", "World"}, {{"4", "1"}, {"4", "2"}}});
    CWorldZoneTable table;
    // A duplicate is reported and dropped, but the load as a whole still succeeds.
    ASSERT_TRUE(LoadBytes(table, bytes));
    EXPECT_EQ(static_cast<sWORLD_ZONE_TBLDAT*>(table.FindData(4))->worldTblidx, 1u);
    EXPECT_TRUE(sink.Contains("Table Tblidx[4] is Duplicated"));
}

std::vector<std::uint8_t> mobRdf(std::initializer_list<std::pair<int, int>> indexAndGroup)
{
    // Validity_Able is fixed at 1 because the monster table refuses records marked 0.
    TableData data{{"Tblidx", "Validity_Able", "Mob_Group", "Radius_X", "Radius_Z"}, {}};
    for (auto [index, group] : indexAndGroup)
        data.rows.push_back({std::to_string(index), "1", std::to_string(group), "2", "3"});
    return CTableWriter::ToRdf(table_test::Schema("CMobTable"), data);
}

TEST(TableBinaryForm, UpdateReplacesTheRecordAndItsGroupEntry)
{
    CMobTable table;
    ASSERT_TRUE(LoadBytes(table, mobRdf({{1001, 7}, {1002, 9}})));
    EXPECT_EQ(table.FindTblidxByGroup(7), 1001u);
    CQelSerializer update;
    const auto bytes = mobRdf({{1001, 8}});
    update.In(bytes.data(), static_cast<int>(bytes.size()));
    // The second flag asks for a reload and the third for an update. Here 1001 moves from group 7
    // to 8 while 1002 stays.
    ASSERT_TRUE(table.LoadFromBinary(update, false, true));
    EXPECT_EQ(table.GetNumberOfTables(), 2u);
    EXPECT_EQ(static_cast<sMOB_TBLDAT*>(table.FindData(1001))->dwMobGroup, 8u);
    EXPECT_EQ(table.FindTblidxByGroup(7), 0u); // the replaced record's entry is gone
    EXPECT_EQ(table.FindTblidxByGroup(8), 1001u);
}

TEST(TableBinaryForm, ReloadCopiesIntoTheFiledRecord)
{
    CMobTable table;
    ASSERT_TRUE(LoadBytes(table, mobRdf({{1001, 7}})));
    sTBLDAT* before = table.FindData(1001);
    CQelSerializer reload;
    const auto bytes = mobRdf({{1001, 5}});
    reload.In(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_TRUE(table.LoadFromBinary(reload, true, false));
    // The reload keeps the record's address, so a pointer taken earlier sees the new group, 5
    // instead of 7.
    EXPECT_EQ(table.FindData(1001), before);
    EXPECT_EQ(static_cast<sMOB_TBLDAT*>(before)->dwMobGroup, 5u);
}

} // namespace
