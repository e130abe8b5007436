// Crafting, set and group, use-item, title and charm, vehicle, wish-gem,
// dojo, dungeon, time-machine quest and cash-shop tables: their worked values.
#include <cfloat>
#include <limits>
#include <memory>

#include "shared/tables/AirCostumeTable.h"
#include "shared/tables/CharTitleTable.h"
#include "shared/tables/CharmTable.h"
#include "shared/tables/DojoTable.h"
#include "shared/tables/DungeonTable.h"
#include "shared/tables/HelpTable.h"
#include "shared/tables/ItemGroupListTable.h"
#include "shared/tables/ItemRecipeTable.h"
#include "shared/tables/MascotGradeTable.h"
#include "shared/tables/QMXItemTable.h"
#include "shared/tables/SetItemTable.h"
#include "shared/tables/TimeQuestTable.h"
#include "shared/tables/UseItemTable.h"
#include "shared/tables/VehicleTable.h"
#include "shared/tables/WishgemTable.h"
#include "tests/shared/tables/TableTestSupport.h"

namespace {

using table_test::LoadBytes;
using table_test::LoadXmlText;
using table_test::ReadAt;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;

// One record built through a table's column setters.
template <class T>
struct OneRecord {
    // The destructor's body runs before the members are destroyed, so the record goes back to a
    // table that is still alive. Destruction must not be left to the table alone, because the
    // record was allocated by hand and not by a load.
    T table;
    sTBLDAT* rec = nullptr;
    OneRecord()
    {
        table.Create(65001);
        rec = table.AllocNewTable(kTableSheetKor, 65001);
    }
    ~OneRecord() { table.DeallocNewTable(rec, kTableSheetKor); }
    // Passes on the setter's own answer: true for an accepted column, false for a refused one. The
    // sheet name is fixed here, so a test that needs another sheet has to call the table directly.
    bool set(const char16_t* column, const char16_t* cell)
    {
        return table.SetTableData(rec, kTableSheetKor, column, cell);
    }
};

TEST(TableContent, RecipeColumnsAndValidity)
{
    OneRecord<CItemRecipeTable> r;
    EXPECT_TRUE(r.set(u"Material_Quantity_5", u"3"));
    EXPECT_TRUE(r.set(u"Create_Item_Rate_1", u"@"));
    // The number is what gets this column refused: the recipe columns end before a created item 4,
    // while a material quantity 5 is accepted above.
    EXPECT_FALSE(r.set(u"Create_Item_Tblidx_4", u"1"));
    EXPECT_TRUE(r.set(u"Need_Mix_Kolda", u"@"));
    EXPECT_EQ(ReadAt<std::uint8_t>(r.rec, 80), 3);
    // An "@" cell sets all the bits of these fields at their own width: 255 in the byte at 24,
    // 0xFFFFFFFF in the 32-bit field at 16. Other columns in these tests turn "@" into 0 or a
    // largest float, so the result has to be checked column by column.
    EXPECT_EQ(ReadAt<std::uint8_t>(r.rec, 24), 255);
    EXPECT_EQ(ReadAt<std::uint32_t>(r.rec, 16), 0xFFFFFFFFu);
    CItemRecipeTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(TableData{{"Tblidx", "Validity_Able"}, {{"1", "0"}}})));
    EXPECT_NE(table.FindData(1), nullptr); // stored, refuses nothing
    // The same Validity_Able of 0 keeps a set record out of its table, so FindData(1) is null here
    // and not in the recipe table above.
    CSetItemTable sets;
    ASSERT_TRUE(
        LoadXmlText(sets, CTableWriter::ToXml(TableData{{"Tblidx", "Validity_Able", "Item_Tblidx_3", "Semi_Set_Option"},
                                                        {{"1", "0"}, {"2", "1", "77", "@"}}})));
    EXPECT_EQ(sets.FindData(1), nullptr);
    // The numbered items are 32-bit values that start at 16, so item 3 sits at 16 + 2 * 4 = 24.
    EXPECT_EQ(ReadAt<std::uint32_t>(sets.FindData(2), 24), 77u);
}

// The set table's numbered members run from 1 to 3 with no leading zero; any
// other number is an unknown column that stores nothing.
TEST(TableContent, SetItemColumns)
{
    // Offset and value count only in the rows where stored is true; the refused rows leave them at
    // 0 and are checked by comparing the whole record.
    const struct {
        const char16_t* column;
        const char16_t* cell;
        bool stored;
        int offset;
        std::uint32_t value;
    } cases[] = {
        {u"Semi_Set_Option", u"@", true, 8, 0xFFFFFFFFu}, {u"Full_Set_Option", u"41", true, 12, 41u},
        {u"Item_Tblidx_1", u"500", true, 16, 500u},       {u"Item_Tblidx_3", u"502", true, 24, 502u},
        {u"Item_Tblidx_4", u"503", false, 0, 0},          {u"Item_Tblidx_03", u"504", false, 0, 0},
        {u"Item_Tblidx_0", u"505", false, 0, 0},
    };
    for (const auto& c : cases) {
        // A new sink for each case keeps the unknown-field report of one case from answering for
        // the next.
        table_test::ReportSink sink;
        OneRecord<CSetItemTable> r;
        // The 28 bytes run to the end of the third item, 24 + 4. The copy is taken before the
        // setter runs, so a refused column that wrote into a neighbouring field would show up.
        std::vector<std::uint8_t> before(28);
        std::memcpy(before.data(), r.rec->GetData(), 28);
        EXPECT_EQ(r.set(c.column, c.cell), c.stored);
        EXPECT_EQ(sink.Contains("Unknown field name found!"), !c.stored);
        if (c.stored) {
            EXPECT_EQ(ReadAt<std::uint32_t>(r.rec, c.offset), c.value);
        } else {
            EXPECT_EQ(std::memcmp(before.data(), r.rec->GetData(), 28), 0);
        }
    }
    OneRecord<CSetItemTable> other;
    // The column is a known one, so the refusal comes from the sheet name, which differs from the
    // one the record was allocated for.
    EXPECT_FALSE(other.table.SetTableData(other.rec, u"Table_Data_ENG", u"Item_Tblidx_1", u"500"));
}

TEST(TableContent, UseItemDerivedFields)
{
    OneRecord<CUseItemTable> r;
    // One cell fills two fields: the seconds as a float at 76 and the milliseconds at 80, so 2
    // gives 2.0 and 2 * 1000 = 2000.
    EXPECT_TRUE(r.set(u"Casting_Time", u"2"));
    EXPECT_EQ(ReadAt<float>(r.rec, 76), 2.0f);
    EXPECT_EQ(ReadAt<std::uint32_t>(r.rec, 80), 2000u);
    // An empty casting time must give 0 milliseconds, replacing the 2000 of the call before, and
    // not a product of some marker value.
    EXPECT_TRUE(r.set(u"Casting_Time", u"@"));
    EXPECT_EQ(ReadAt<std::uint32_t>(r.rec, 80), 0u);
    // 70000 does not fit in 16 bits. Both the field at 84 and the derived one at 88 read 0, not
    // the wrapped 70000 - 65536 = 4464 or a multiple of it, and the setter still returns true.
    EXPECT_TRUE(r.set(u"Cool_Time", u"70000"));
    EXPECT_EQ(ReadAt<std::uint32_t>(r.rec, 84), 0u);
    EXPECT_EQ(ReadAt<std::uint32_t>(r.rec, 88), 0u);
    EXPECT_TRUE(r.set(u"Keep_Time", u"30"));
    EXPECT_EQ(ReadAt<std::uint32_t>(r.rec, 96), 30000u);
    // Unlike the casting time, an empty keep time is multiplied as it stands: 0xFFFFFFFF * 1000
    // wraps in 32 bits to -1000, which is 0xFFFFFC18. Code that reads the milliseconds sees that
    // number and not 0xFFFFFFFF.
    EXPECT_TRUE(r.set(u"Keep_Time", u"@"));
    EXPECT_EQ(ReadAt<std::uint32_t>(r.rec, 92), 0xFFFFFFFFu);
    EXPECT_EQ(ReadAt<std::uint32_t>(r.rec, 96), 0xFFFFFC18u);
    // The range is kept twice, as a byte at 108 and as a float at 112, and one cell has to set
    // both.
    EXPECT_TRUE(r.set(u"Use_Range_Max", u"25"));
    EXPECT_EQ(ReadAt<std::uint8_t>(r.rec, 108), 25);
    EXPECT_EQ(ReadAt<float>(r.rec, 112), 25.0f);
    EXPECT_TRUE(r.set(u"Need_State_Bit_Flag", u"@"));
    EXPECT_EQ(ReadAt<std::uint16_t>(r.rec, 36), 0xFFFF);
    // In a double field "@" becomes DBL_MAX, not 0 or -1. The two values lie 8 bytes apart, at 52
    // and 60.
    EXPECT_TRUE(r.set(u"System_Effect_Value_1", u"@"));
    EXPECT_EQ(ReadAt<double>(r.rec, 52), DBL_MAX);
    EXPECT_TRUE(r.set(u"System_Effect_Value_2", u"12"));
    EXPECT_EQ(ReadAt<double>(r.rec, 60), 12.0);
}

TEST(TableContent, TitleCharmVehicleAndCostumeColumns)
{
    table_test::ReportSink sink;
    OneRecord<CCharTitleTable> title;
    EXPECT_TRUE(title.set(u"System_Effect_Value2", u"40"));
    EXPECT_EQ(ReadAt<double>(title.rec, 3112), 40.0);
    // A value above the byte range is capped before it is stored as a double: 300 gives 255.0, not
    // the wrapped 44 and not 300.0.
    EXPECT_TRUE(title.set(u"System_Effect_Value2", u"300"));
    EXPECT_EQ(ReadAt<double>(title.rec, 3112), 255.0);
    // Two ways to miss the column: a number past the last one, and an underscore before the
    // number, which this table's names do not have.
    EXPECT_FALSE(title.set(u"System_Effect_Tblidx4", u"1"));
    EXPECT_FALSE(title.set(u"System_Effect_Tblidx_1", u"1"));
    OneRecord<CCharmTable> charm;
    EXPECT_TRUE(charm.set(u"Keep_Time", u"30"));
    EXPECT_EQ(ReadAt<std::uint32_t>(charm.rec, 16), 30000u);
    // Here the empty cell counts as 65535 before the conversion, so the result is 65535 * 1000 =
    // 65535000. The use-item table's Keep_Time starts from 32 set bits instead and wraps.
    EXPECT_TRUE(charm.set(u"Keep_Time", u"@"));
    EXPECT_EQ(ReadAt<std::uint32_t>(charm.rec, 16), 65535000u);
    // The refused title columns above may already have reported, so the vehicle check compares
    // counts instead of expecting an empty sink.
    const std::size_t before = sink.Reports().size();
    OneRecord<CVehicleTable> vehicle;
    // The vehicle setter returns true even for a name that is no column, and reports nothing. A
    // true from it therefore does not prove that a value was stored.
    EXPECT_TRUE(vehicle.set(u"Anything_At_All", u"1"));
    EXPECT_EQ(sink.Reports().size(), before);
    OneRecord<CAirCostumeTable> costume;
    EXPECT_FALSE(costume.set(u"Model", u"1"));
    EXPECT_TRUE(sink.Contains("Field Name = Model"));
}

// A reload of the binary form copies a filed record's bytes in the vehicle
// table alone; the title, charm and costume tables keep the first record.
TEST(TableContent, OnlyTheVehicleTableTakesAReloadedRecord)
{
    // The tables are held through their base class so that one loop can drive all four. The offset
    // is that of the one byte in which the two loads differ.
    struct Case {
        const char* className;
        std::unique_ptr<CTable> table;
        const char* column;
        int offset;
        bool takesReload;
    };
    Case cases[] = {{"CVehicleTable", std::make_unique<CVehicleTable>(), "Speed", 38, true},
                    {"CCharmTable", std::make_unique<CCharmTable>(), "Dice_Min", 24, false},
                    {"CCharTitleTable", std::make_unique<CCharTitleTable>(), "Contents_Type", 8, false},
                    {"CAirCostumeTable", std::make_unique<CAirCostumeTable>(), "Tblidx", 0, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.className);
        table_test::ReportSink sink;
        const auto& schema = table_test::Schema(c.className);
        // For the costume table the compared column is the index itself. Both loads must then say
        // 3, or the second record would be filed as a new one instead of meeting the first; only
        // the changed last byte tells the two apart.
        const bool isIndex = std::string(c.column) == "Tblidx";
        const TableData first{{"Tblidx", c.column}, {{"3", isIndex ? "3" : "10"}}};
        const TableData again{{"Tblidx", c.column}, {{"3", isIndex ? "3" : "20"}}};
        ASSERT_TRUE(LoadBytes(*c.table, CTableWriter::ToRdf(schema, first)));
        auto bytes = CTableWriter::ToRdf(schema, again);
        bytes.back() ^= 0x5A; // the reloaded record differs in its last byte as well
        // The second load calls LoadFromBinary directly, so that the record of the first load is
        // still filed when the repeated index arrives.
        CQelSerializer in;
        in.In(bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_EQ(c.table->LoadFromBinary(in, true, false), true);
        sTBLDAT* rec = c.table->FindData(3);
        ASSERT_NE(rec, nullptr);
        const std::uint8_t last = ReadAt<std::uint8_t>(rec, rec->GetDataSize() - 1);
        // The last byte was changed by an XOR with a nonzero value, so it equals the reloaded one
        // only if the record's bytes were really copied, up to the end.
        EXPECT_EQ(last == bytes.back(), c.takesReload);
        if (!isIndex) {
            EXPECT_EQ(ReadAt<std::uint8_t>(rec, c.offset), c.takesReload ? 20 : 10);
        }
        // The tables that keep the first record report the repeat; the vehicle table overwrites
        // without a report. The count stays 1 either way.
        EXPECT_EQ(sink.Contains("is Duplicated"), !c.takesReload);
        EXPECT_EQ(c.table->GetNumberOfTables(), 1u);
    }
}

TEST(TableContent, WishgemSlotsAndLookups)
{
    // Rows may be shorter than the header, as for 9. Rows 5 and 9 share type 2, 6 has altar group
    // 0, 7 has a type past the last slot, and 500 appears both in type 3 and in type 1.
    const TableData data{
        {"Tblidx", "Altar_Group", "Ball_Type", "Ball_1_Tblidx", "Ball_4_Tblidx", "Ball_Drop_Tblidx", "Appear_Dir_X"},
        {{"5", "1", "2", "@", "@", "88", "@"},
         {"9", "1", "2"},
         {"6", "0", "3"},
         {"7", "1", "6"},
         {"3", "1", "3", "@", "500"},
         {"1", "1", "1", "500", "@", "99"},
         {"2", "1", "0", "700", "@", "77"}}};
    CWishgemTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    // The first record of a type keeps the slot: 9 comes later with type 2, so it is found by
    // index only. Records 6 and 7 are not even filed by index.
    EXPECT_EQ(table.GetWGMTbldat(2)->tblidx, 5u);
    EXPECT_NE(table.FindData(9), nullptr);
    EXPECT_EQ(table.FindData(6), nullptr);
    EXPECT_EQ(table.FindData(7), nullptr);
    EXPECT_EQ(table.GetWGMTbldat(6), nullptr);
    EXPECT_EQ(table.GetWGMTbldat(0)->tblidx, 2u);
    // Both start at 9, which is no valid answer here, so the checks below prove that GetType wrote
    // them.
    std::uint8_t type = 9, number = 9;
    // Ball 500 is the fourth ball of type 3 and the first of type 1. Type 1 wins although its row
    // loads later, so the answer follows the type order and not the load order.
    EXPECT_TRUE(table.GetType(500, type, number));
    EXPECT_EQ(type, 1);
    EXPECT_EQ(number, 1);
    EXPECT_FALSE(table.GetType(700, type, number)); // the type-0 set is never reported
    EXPECT_EQ(type, 1);
    EXPECT_EQ(table.GetDropItemType(88), 2);
    // A result of 0 is ambiguous: 77 belongs to the type 0 set, while 12345 belongs to none, and
    // both give 0.
    EXPECT_EQ(table.GetDropItemType(77), 0);
    EXPECT_EQ(table.GetDropItemType(12345), 0);
    EXPECT_EQ(table.GetWGMTbldat(2)->fAppear_Dir_X, std::numeric_limits<float>::max());

    // Creating the table empties its type slots; the records stay filed by index.
    ASSERT_TRUE(table.Create(65001));
    for (std::uint8_t slot = 0; slot < CWishgemTable::kTypes; ++slot)
        EXPECT_EQ(table.GetWGMTbldat(slot), nullptr) << int(slot);
    // Both searches go through the type slots, so they find nothing once the slots are empty, even
    // though record 5 is still filed.
    EXPECT_EQ(table.GetDropItemType(88), 0);
    EXPECT_FALSE(table.GetType(500, type, number));
    EXPECT_NE(table.FindData(5), nullptr);
}

TEST(TableContent, DojoDungeonHelpAndTimeQuest)
{
    CDojoTable dojos;
    ASSERT_TRUE(
        LoadXmlText(dojos, CTableWriter::ToXml(TableData{{"Tblidx", "Get_Rock3", "Get_Point6", "Object_Tblidx_0"},
                                                         {{"0", "4", "1", "1"}}})));
    // Index 0 is an ordinary key in this table, so the record must be filed and not taken for an
    // empty row.
    ASSERT_NE(dojos.FindData(0), nullptr);
    EXPECT_EQ(ReadAt<std::uint8_t>(dojos.FindData(0), 100), 4);

    CDungeonTable dungeons;
    ASSERT_TRUE(
        LoadXmlText(dungeons, CTableWriter::ToXml(TableData{{"Tblidx", "Group_Index", "Dungeon_Type"},
                                                            {{"10", "3", "1"}, {"11", "3", "2"}, {"12", "3", "2"}}})));
    // Number 0 gives the type 1 record and number 1 the first type 2 record. Record 12 repeats the
    // group and type of 11 and gets no place of its own, so number 2 gives null although three
    // rows carry group 3.
    EXPECT_EQ(dungeons.FindDataByGroupIdx(3, 1)->tblidx, 11u);
    EXPECT_EQ(dungeons.FindDataByGroupIdx(3, 0)->tblidx, 10u);
    EXPECT_EQ(dungeons.FindDataByGroupIdx(3, 2), nullptr);
    EXPECT_EQ(dungeons.FindDataByGroupIdx(4, 0), nullptr);
    EXPECT_EQ(dungeons.FindDataByGroupIdx(3, 255), nullptr);

    table_test::ReportSink sink;
    CHelpTable help;
    ASSERT_TRUE(LoadXmlText(help, CTableWriter::ToXml(TableData{{"Tblidx"}, {{"1"}, {"2"}}})));
    // Neither row's index reaches its record. Both arrive under INVALID_TBLIDX, so the second
    // collides with the first and a single record remains.
    EXPECT_EQ(help.GetNumberOfTables(), 1u);
    EXPECT_EQ(help.Begin()->first, INVALID_TBLIDX);

    OneRecord<CTimeQuestTable> quest;
    // The states are single bytes numbered from 1 and starting at 24, so state 3 lands at 24 + 2 =
    // 26.
    EXPECT_TRUE(quest.set(u"Start_Trigger_Direction_State3", u"7"));
    EXPECT_EQ(ReadAt<std::uint8_t>(quest.rec, 26), 7);
    // Numbers 11 and 0 lie outside the ten states, yet the setter accepts them. The loop below
    // proves that neither 9 was stored in the ten bytes, where only state 3 holds a value.
    EXPECT_TRUE(quest.set(u"Start_Trigger_Direction_State11", u"9"));
    EXPECT_TRUE(quest.set(u"Start_Trigger_Direction_State0", u"9"));
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(ReadAt<std::uint8_t>(quest.rec, 24 + k), k == 2 ? 7 : 0);
    // The flag cell is read as hexadecimal, so "A" gives 10. An empty cell then sets it back to 0,
    // whereas Open_Cine turns "@" into all ones.
    EXPECT_TRUE(quest.set(u"Difficultyflag", u"A"));
    EXPECT_EQ(ReadAt<std::uint8_t>(quest.rec, 5), 10);
    EXPECT_TRUE(quest.set(u"Difficultyflag", u"@"));
    EXPECT_EQ(ReadAt<std::uint8_t>(quest.rec, 5), 0);
    EXPECT_TRUE(quest.set(u"Open_Cine", u"@"));
    EXPECT_EQ(ReadAt<std::uint32_t>(quest.rec, 268), 0xFFFFFFFFu);
    EXPECT_TRUE(quest.set(u"Note", u"anything"));
    EXPECT_TRUE(quest.set(u"Name_Hard", u"5"));
    EXPECT_EQ(ReadAt<std::uint32_t>(quest.rec, 224), 5u);
    // The difficulty suffixes are not open-ended: Name_Hard is a column, while these two names are
    // refused.
    EXPECT_FALSE(quest.set(u"Name_Easy", u"5"));
    EXPECT_FALSE(quest.set(u"NeedKolda_Extreme", u"5"));
    CTimeQuestTable quests;
    ASSERT_TRUE(LoadXmlText(quests, CTableWriter::ToXml(TableData{{"Tblidx"}, {{"0"}}})));
    EXPECT_NE(quests.FindData(0), nullptr);
}

TEST(TableContent, GroupIndexesAndShortRecords)
{
    // Builds a zeroed 296-byte record. The second mask comes before the first, both in the
    // arguments and in the bytes (92, then 96), which is easy to swap. The byte at 86 is the key
    // under which the mask indexes file the record.
    auto group = [](std::uint32_t index, std::uint8_t byte, std::uint32_t value, std::uint32_t second,
                    std::uint32_t first) {
        std::vector<std::uint8_t> r(296, 0);
        std::memcpy(r.data(), &index, 4);
        r[86] = byte;
        std::memcpy(r.data() + 88, &value, 4);
        std::memcpy(r.data() + 92, &second, 4);
        std::memcpy(r.data() + 96, &first, 4);
        return r;
    };
    std::vector<std::uint8_t> bytes{1};
    // Record 1 has a real value, 2 and 3 have the two forms of no value (all ones and 0), 4 has a
    // first mask of all ones, and 5 has only bit 16 set.
    for (const auto& r : {group(1, 2, 7, 0x1, 0x5), group(2, 3, 0xFFFFFFFF, 0, 0x5), group(3, 3, 0, 0, 0x5),
                          group(4, 4, 0, 0, 0xFFFFFFFF), group(5, 4, 0, 0, 0x10000)})
        bytes.insert(bytes.end(), r.begin(), r.end());
    CItemGroupListTable table;
    ASSERT_TRUE(LoadBytes(table, bytes));
    EXPECT_EQ(table.GetValueIndex().count(7), 1u);
    // The second mask is filed even though record 1 also has a value; only the first mask gives
    // way to it.
    EXPECT_EQ(table.GetSecondMaskIndex(0)->count(2), 1u);
    const auto* first0 = table.GetFirstMaskIndex(0);
    // Mask 0x5 is bits 0 and 2, so records 2 and 3 each appear under both bits and under no other.
    // The count is asserted first because the range is dereferenced below.
    ASSERT_EQ(first0->count(3), 2u);
    auto range = first0->equal_range(3);
    EXPECT_EQ(range.first->second->tblidx, 2u); // in the order they were added
    EXPECT_EQ(std::next(range.first)->second->tblidx, 3u);
    EXPECT_EQ(table.GetFirstMaskIndex(2)->count(3), 2u);
    EXPECT_EQ(table.GetFirstMaskIndex(1)->size(), 0u);
    for (int bit = 0; bit < 16; ++bit) {
        // A first mask of all ones files record 4 under no bit at all, not under all sixteen. Bit
        // 16 of record 5 lies past the last index, 15.
        EXPECT_EQ(table.GetFirstMaskIndex(bit)->count(4), 0u) << bit;
        EXPECT_EQ(table.GetFirstMaskIndex(bit)->count(2), 0u) << bit; // filed by its value instead
    }
    EXPECT_EQ(table.GetFirstMaskIndex(16), nullptr);

    // A second record under a taken index enters no index; a load that keeps
    // nothing empties all of them.
    std::vector<std::uint8_t> again{1};
    // Both records use key 9 and bit 1. Index 2 is taken, so only record 6 may show up: one entry
    // in the first mask index, and none in the second, whose bit only the refused record carried.
    for (const auto& r : {group(2, 9, 0, 0x2, 0x2), group(6, 9, 0, 0, 0x2)})
        again.insert(again.end(), r.begin(), r.end());
    CQelSerializer reload;
    reload.In(again.data(), static_cast<int>(again.size()));
    ASSERT_TRUE(table.LoadFromBinary(reload, true, false));
    EXPECT_EQ(table.GetFirstMaskIndex(1)->count(9), 1u);
    EXPECT_EQ(table.GetSecondMaskIndex(1)->count(9), 0u);
    // The single leading byte is a valid form with no records, so the load succeeds and leaves the
    // table empty.
    ASSERT_TRUE(LoadBytes(table, std::vector<std::uint8_t>{1}));
    EXPECT_EQ(table.GetNumberOfTables(), 0u);
    EXPECT_TRUE(table.GetValueIndex().empty());
    for (int bit = 0; bit < 16; ++bit) {
        EXPECT_TRUE(table.GetFirstMaskIndex(bit)->empty()) << bit;
        EXPECT_TRUE(table.GetSecondMaskIndex(bit)->empty()) << bit;
    }

    CMascotGradeTable grades;
    std::vector<std::uint8_t> two(1 + 40, 0);
    two[1] = 1;
    two[17] = 2;
    ASSERT_TRUE(LoadBytes(grades, two));
    EXPECT_EQ(grades.GetNumberOfTables(), 2u);
}

// A cash-shop offer of the binary form: the byte after the item's index is its
// category, the next its sale flag; each byte lands in its own field.
TEST(TableContent, CashOfferCategoryIsTheByteAfterItsItem)
{
    // Category and flag differ in three of the rows, so swapped bytes would be noticed. The last
    // row has a flag of 2, which must read as true just as 1 does.
    const struct {
        std::uint8_t category;
        std::uint8_t onSale;
        bool wantOnSale;
    } cases[] = {{0, 0, false}, {7, 1, true}, {11, 0, false}, {3, 2, true}};
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes{1};
        std::vector<std::uint8_t> r(20, 0);
        // Item and cash consist of different bytes throughout, so a field read from a shifted
        // offset cannot give the expected number by chance.
        const std::uint32_t index = 40, item = 0x01020304, cash = 0x0A0B0C0D;
        std::memcpy(r.data(), &index, 4);
        std::memcpy(r.data() + 4, &item, 4);
        r[8] = c.category;
        r[9] = c.onSale;
        std::memcpy(r.data() + 12, &cash, 4);
        r[16] = 5;
        bytes.insert(bytes.end(), r.begin(), r.end());
        CQMXItemTable table;
        ASSERT_TRUE(LoadBytes(table, bytes)) << int{c.category};
        const auto* rec = static_cast<const sQMX_ITEM_TBLDAT*>(table.FindData(40));
        ASSERT_NE(rec, nullptr) << int{c.category};
        EXPECT_EQ(rec->dwItem_Tblidx, item);
        EXPECT_EQ(rec->byCategory, c.category);
        EXPECT_EQ(rec->bOn_Sale, c.wantOnSale) << int{c.onSale};
        EXPECT_EQ(rec->dwCash, cash);
        EXPECT_EQ(rec->byItem_Stack_Count, 5);
    }
}

// The XML form of the cash-shop table has no column for the category: a
// "Category" cell is an unknown column and the byte stays as a fresh record
// has it, while the columns around it still read.
TEST(TableContent, CashOfferCategoryIsNoXmlColumn)
{
    // Supplies the category of a record that no cell has touched, so the test need not assume what
    // that default is. The table must outlive the loop, because fresh points into it.
    CQMXItemTable bare;
    ASSERT_TRUE(LoadXmlText(bare, CTableWriter::ToXml(TableData{{"Tblidx", "Item_Tblidx"}, {{"40", "900"}}})));
    const auto* fresh = static_cast<const sQMX_ITEM_TBLDAT*>(bare.FindData(40));
    ASSERT_NE(fresh, nullptr);
    for (const char* category : {"0", "7", "11"}) {
        table_test::ReportSink sink;
        CQMXItemTable table;
        ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(TableData{{"Tblidx", "Item_Tblidx", "Category", "On_Sale", "Cash"},
                                                                     {{"40", "900", category, "1", "300"}}})));
        const auto* rec = static_cast<const sQMX_ITEM_TBLDAT*>(table.FindData(40));
        ASSERT_NE(rec, nullptr) << category;
        EXPECT_EQ(rec->byCategory, fresh->byCategory) << category;
        EXPECT_EQ(rec->dwItem_Tblidx, 900u);
        EXPECT_TRUE(rec->bOn_Sale);
        EXPECT_EQ(rec->dwCash, 300u);
        EXPECT_TRUE(sink.Contains("Unknown field name found!(Field Name = Category)")) << category;
    }
    // Without this the comparison for category "7" would prove nothing: had the default been 7, a
    // stored cell would look the same as an ignored one.
    EXPECT_NE(fresh->byCategory, 7);
}

} // namespace
