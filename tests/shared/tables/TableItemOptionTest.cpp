// Item option, enchant, upgrade-rate and disassembly tables: option columns,
// the rank lists and re-roll selection, the kind map and the grid.
#include <array>
#include <limits>
#include <tuple>

#include "shared/tables/ItemEnchantTable.h"
#include "shared/tables/ItemOptionTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/ItemUpgradeRateNewTable.h"
#include "tests/shared/tables/TableTestSupport.h"

namespace {

using table_test::LoadBytes;
using table_test::LoadXmlText;
using table_test::ReadAt;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;

TEST(TableItemOption, NumberedColumnsAndDefaults)
{
    table_test::ReportSink sink;
    CItemOptionTable table;
    table.Create(65001);
    // This record is allocated by hand and never filed, so it has to be handed back below, before
    // the same table is used for a load.
    sTBLDAT* rec = table.AllocNewTable(kTableSheetKor, 65001);
    EXPECT_TRUE(table.SetTableData(rec, kTableSheetKor, u"Type_3", u"1"));
    EXPECT_TRUE(table.SetTableData(rec, kTableSheetKor, u"Value_4", u"25"));
    EXPECT_TRUE(table.SetTableData(rec, kTableSheetKor, u"Gaugel_Info_2", u"@"));
    EXPECT_TRUE(table.SetTableData(rec, kTableSheetKor, u"Cost", u"@"));
    EXPECT_TRUE(table.SetTableData(rec, kTableSheetKor, u"Active_Rate", u"@"));
    // One number past the last and one below the first: the numbered columns start at 1, and there
    // is no type 5.
    EXPECT_FALSE(table.SetTableData(rec, kTableSheetKor, u"Type_5", u"1"));
    EXPECT_FALSE(table.SetTableData(rec, kTableSheetKor, u"System_Effect_0", u"1"));
    EXPECT_EQ(ReadAt<std::uint8_t>(rec, 98), 1);
    // Value_4 is a 32-bit field at 112, which fits four values starting at 100: 100 + 3 * 4. The
    // type is a single byte.
    EXPECT_EQ(ReadAt<std::uint32_t>(rec, 112), 25u);
    // The same "@" gives three results, depending on the column: 255 for the gauge byte, 0 for the
    // cost and the largest float for the rate.
    EXPECT_EQ(ReadAt<std::uint8_t>(rec, 254), 255);
    EXPECT_EQ(ReadAt<std::uint32_t>(rec, 72), 0u);
    EXPECT_EQ(ReadAt<float>(rec, 120), std::numeric_limits<float>::max());
    EXPECT_TRUE(sink.Contains("Field Name = Type_5"));
    table.DeallocNewTable(rec, kTableSheetKor);
    ASSERT_TRUE(
        LoadXmlText(table, CTableWriter::ToXml(TableData{{"Tblidx", "Validity_Able"}, {{"1", "0"}, {"2", "1"}}})));
    // A record with Validity_Able 0 is dropped during the load, though the load itself succeeds.
    EXPECT_EQ(table.FindData(1), nullptr);
    EXPECT_NE(table.FindData(2), nullptr);
}

// An enchant record of the binary form: index, level range, worth, category
// mask, kind key and value, and the four rank flags.
std::vector<std::uint8_t> enchantRecord(std::uint32_t index, std::uint8_t minLevel, std::uint8_t maxLevel,
                                        std::uint16_t minWorth, std::uint32_t categoryMask,
                                        std::array<std::uint8_t, 4> rankFlags, std::uint8_t kindKey = 0,
                                        std::uint8_t kindValue = 0)
{
    // Bytes not set here stay 0, among them the effect at 88 and its type at 92, which a caller
    // fills in afterwards if it needs them.
    std::vector<std::uint8_t> r(116, 0);
    std::memcpy(r.data(), &index, 4);
    r[95] = minLevel;
    r[96] = maxLevel;
    std::memcpy(r.data() + 98, &minWorth, 2);
    r[100] = kindKey;
    std::memcpy(r.data() + 104, &categoryMask, 4);
    r[108] = kindValue;
    // The flags stand for ranks 2 to 5 in order, so flag i means rank i + 2: {1, 0, 1, 0} is ranks
    // 2 and 4.
    std::memcpy(r.data() + 112, rankFlags.data(), 4);
    return r;
}

// The option's effect and how its value applies sit at offsets 88 and 92 of
// the binary form. The XML form fills the index alone: cells of those names
// leave both fields as a fresh record has them.
TEST(TableItemEnchant, EffectAndTypeComeWithTheBinaryForm)
{
    std::vector<std::uint8_t> bytes{1};
    std::vector<std::uint8_t> r = enchantRecord(5, 0, 255, 0, 1, {1, 0, 0, 0});
    const std::uint32_t effect = 42;
    std::memcpy(r.data() + 88, &effect, 4);
    r[92] = 1;
    bytes.insert(bytes.end(), r.begin(), r.end());
    CItemEnchantTable binary;
    ASSERT_TRUE(LoadBytes(binary, bytes));
    const auto* rec = static_cast<sITEM_ENCHANT_TBLDAT*>(binary.FindData(5));
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->dwSystem_Effect, 42u);
    EXPECT_EQ(rec->bySystem_Effect_Type, 1);

    // An untouched record gives the defaults to compare with, so the test does not depend on what
    // they are.
    CItemEnchantTable bare;
    ASSERT_TRUE(LoadXmlText(bare, CTableWriter::ToXml(TableData{{"Tblidx"}, {{"6"}}})));
    const auto* fresh = static_cast<sITEM_ENCHANT_TBLDAT*>(bare.FindData(6));
    ASSERT_NE(fresh, nullptr);
    const char* cells[][2] = {{"42", "1"}, {"@", "@"}, {"7", "0"}};
    for (const auto& c : cells) {
        CItemEnchantTable xml;
        ASSERT_TRUE(LoadXmlText(xml, CTableWriter::ToXml(TableData{{"Tblidx", "System_Effect", "Type"}, {{"6", c[0], c[1]}}})));
        const auto* x = static_cast<sITEM_ENCHANT_TBLDAT*>(xml.FindData(6));
        ASSERT_NE(x, nullptr) << c[0];
        EXPECT_EQ(x->dwSystem_Effect, fresh->dwSystem_Effect) << c[0];
        EXPECT_EQ(x->bySystem_Effect_Type, fresh->bySystem_Effect_Type) << c[1];
    }
    // The defaults must differ from the numbers in the cells; otherwise a cell that was stored
    // would pass for one that was ignored.
    EXPECT_NE(fresh->dwSystem_Effect, 42u);
    EXPECT_NE(fresh->dwSystem_Effect, 7u);
}

TEST(TableItemEnchant, ReRollSelection)
{
    std::vector<std::uint8_t> bytes{1};
    auto add = [&](const std::vector<std::uint8_t>& r) { bytes.insert(bytes.end(), r.begin(), r.end()); };
    // Each category bit covers a run of item types, so the item of type 2 below looks for bit 0
    // and record 13, with bit 1, is no match.
    const std::uint32_t weapons = 1u << 0;                          // item types 0 to 3
    add(enchantRecord(10, 30, 40, 0, weapons, {1, 0, 1, 0}, 5, 1)); // ranks 2 and 4
    add(enchantRecord(11, 41, 60, 0, weapons, {1, 0, 0, 0}));       // level range above 40
    add(enchantRecord(12, 40, 40, 0, weapons, {1, 0, 0, 0}, 5, 2));
    add(enchantRecord(13, 0, 255, 0, 1u << 1, {1, 0, 0, 0}));     // another category
    add(enchantRecord(14, 0, 255, 60000, weapons, {1, 0, 0, 0})); // worth too high
    add(enchantRecord(10, 0, 255, 0, weapons, {1, 1, 1, 1}));     // duplicate: refused
    CItemEnchantTable table;
    table_test::ReportSink sink;
    ASSERT_TRUE(LoadBytes(table, bytes));

    // The item starts zeroed, so its worth is 0 and record 14, which asks for at least 60000,
    // drops out.
    sITEM_TBLDAT item{};
    item.byItem_Type = 2;
    // Level 40 tests both ends of the range: 30 to 40 and 40 to 40 include it, while 41 to 60
    // misses it by one. Both limits are inclusive.
    item.byNeed_Level = 40;
    CItemEnchantTable::ENCHANT_VECTOR out;
    EXPECT_TRUE(table.GetVectorRandomOptionEnchantData(&item, 2, &out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->tblidx, 10u);
    EXPECT_EQ(out[1]->tblidx, 12u);
    CItemEnchantTable::ENCHANT_VECTOR none;
    // Only the refused duplicate of record 10 had the flag for rank 3, so an empty result also
    // shows that a duplicate enters no rank list.
    EXPECT_FALSE(table.GetVectorRandomOptionEnchantData(&item, 3, &none));
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(table.GetVectorRandomOptionEnchantData(&item, 4, &none));
    EXPECT_EQ(none.size(), 1u);
    // The answer tells whether the vector holds anything after the call, not whether this call
    // found a match. A caller that wants to know the latter must pass an empty vector.
    EXPECT_TRUE(table.GetVectorRandomOptionEnchantData(&item, 3, &none)); // appends nothing, out not empty
    // Ranks outside 2 to 5 and null arguments return false even though out already holds two
    // entries, so they are turned away before the vector is looked at, and its contents stay as
    // they were.
    EXPECT_FALSE(table.GetVectorRandomOptionEnchantData(&item, 1, &out));
    EXPECT_FALSE(table.GetVectorRandomOptionEnchantData(&item, 6, &out));
    EXPECT_FALSE(table.GetVectorRandomOptionEnchantData(nullptr, 2, &out));
    EXPECT_FALSE(table.GetVectorRandomOptionEnchantData(&item, 2, nullptr));
    EXPECT_EQ(out.size(), 2u);
    EXPECT_TRUE(sink.Contains("Table Tblidx[10] is Duplicated"));
}

TEST(TableItemUpgradeRate, GridCorners)
{
    // The grid has rows 0 to 1 and columns 0 to 14. Records 1 and 2 take its opposite corners; 3
    // is one row too far and 4 one column too far.
    std::vector<std::uint8_t> bytes{1};
    for (auto [index, row, column] :
         {std::tuple{1u, 1, 14}, std::tuple{2u, 0, 0}, std::tuple{3u, 2, 0}, std::tuple{4u, 0, 15}}) {
        std::vector<std::uint8_t> r(32, 0);
        std::memcpy(r.data(), &index, 4);
        r[4] = static_cast<std::uint8_t>(row);
        r[5] = static_cast<std::uint8_t>(column);
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    CItemUpgradeRateNewTable table;
    ASSERT_TRUE(LoadBytes(table, bytes));
    EXPECT_EQ(table.GetGridData(1, 14)->tblidx, 1u);
    EXPECT_EQ(table.GetGridData(0, 0)->tblidx, 2u);
    // A position outside the grid does not cost the record its place by index. It is only left out
    // of the grid, and asking for that position gives null rather than a neighbouring cell.
    EXPECT_NE(table.FindData(3), nullptr);
    EXPECT_NE(table.FindData(4), nullptr);
    EXPECT_EQ(table.GetGridData(2, 0), nullptr);
    EXPECT_EQ(table.GetGridData(0, 15), nullptr);
    // Reset has to clear the grid as well, or GetGridData would go on returning the record it held
    // before.
    table.Reset();
    EXPECT_EQ(table.GetGridData(0, 0), nullptr);
}

} // namespace
