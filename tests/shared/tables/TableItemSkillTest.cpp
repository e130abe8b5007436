// Item, skill, system effect and combo tables: defaults, derived fields, the
// skill chains and the effect codes.
#include <limits>
#include <utility>

#include "shared/tables/ItemTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/SystemEffectTable.h"
#include "tests/shared/tables/TableTestSupport.h"

namespace {

using table_test::LoadBytes;
using table_test::LoadXmlText;
using table_test::ReadAt;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;

// Most tests build rows of text cells, let CTableWriter turn them into XML or binary, load the
// result and look records up by index. Fields are then read by name, or through ReadAt at a byte
// offset, which also pins the record layout. The derived-field tests skip the loaders and drive
// one record by hand: Create, AllocNewTable, SetTableData per cell, DeallocNewTable. A ReportSink
// declared before a load collects the messages that load writes. The skill and system effect tests
// also check lookups that depend on links or codes built up while records are added.
constexpr float kFloatMax = std::numeric_limits<float>::max();

// An "@" cell means unset, and each column answers it with its own default: a stack of 1, rank 0,
// durability 255, or the largest float for the range bonus. A change to one shared default would
// therefore break several fields at once.
TEST(TableItem, DefaultsValidityAndWideRequirements)
{
    table_test::ReportSink sink;
    // Row 1 is nearly all unset, row 2 is switched off, row 3 carries real values and row 0 is
    // marked valid, so its refusal can come from the index alone.
    TableData data{{"Tblidx", "Validity_Able", "Max_Stack", "Rank", "Durability", "Need_Class_Bit_Flag",
                    "Equip_Slot_Type_Bit_Flag", "Need_Str", "Attack_Range_Bonus", "Physical_Piercing_Offence"},
                   {{"1", "1", "@", "@", "@", "@", "@", "300", "@", "77"},
                    {"2", "0", "5"},
                    {"3", "1", "4", "2", "9", "1F", "3", "20", "1.5", "@"},
                    {"0", "1"}}};
    CItemTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    auto* rec = static_cast<sITEM_TBLDAT*>(table.FindData(1));
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->byMax_Stack, 1);
    EXPECT_EQ(rec->byRank, 0);
    EXPECT_EQ(rec->byDurability, 255);
    // The two flag columns default in opposite ways: an unset class flag sets every bit, an unset
    // slot flag sets none.
    EXPECT_EQ(rec->dwNeed_Class_Bit_Flag, 0xFFFFFFFFu);
    EXPECT_EQ(rec->dwEquip_Slot_Type_Bit_Flag, 0u);
    EXPECT_EQ(ReadAt<std::uint16_t>(rec, 230), 255); // byte reading refuses 300
    EXPECT_EQ(rec->fAttack_Range_Bonus, kFloatMax);
    EXPECT_EQ(table.FindData(2), nullptr); // not valid
    auto* third = static_cast<sITEM_TBLDAT*>(table.FindData(3));
    ASSERT_NE(third, nullptr);
    // Flag cells are hexadecimal: "1F" is 16 + 15 = 31.
    EXPECT_EQ(ReadAt<std::uint32_t>(third, 220), 31u);
    EXPECT_EQ(ReadAt<std::uint8_t>(third, 186), 4);
    // The field is 16 bits wide although the text is read as a byte, so 20 fits while 300 above
    // became 255.
    EXPECT_EQ(ReadAt<std::uint16_t>(third, 230), 20);
    EXPECT_EQ(table.FindData(0), nullptr);
    // Dropping records 2 and 0 writes no report, and neither does any column used here, so each
    // name must be known to the table.
    EXPECT_TRUE(sink.Reports().empty());

    // The binary form refuses a record whose validity byte is zero as well.
    auto bytes = CTableWriter::ToRdf(table_test::Schema("CItemTable"),
                                     TableData{{"Tblidx", "Validity_Able"}, {{"7", "1"}, {"8", "0"}}});
    // The same table object is loaded again. Indexes 7 and 8 did not occur in the XML, so what is
    // found here comes from the binary bytes.
    ASSERT_TRUE(LoadBytes(table, bytes));
    EXPECT_NE(table.FindData(7), nullptr);
    EXPECT_EQ(table.FindData(8), nullptr);
}

// A validity cell left empty, or missing from a short row, reads as true in
// both forms: the item stays in the table.
TEST(TableItem, EmptyValidityCellKeepsTheItem)
{
    // Row 11 has an empty cell, row 12 ends before the column, and row 13 holds an explicit "0".
    // The last is the counter-case: it shows that empty and zero are told apart and that the
    // column is really read.
    const TableData data{{"Tblidx", "Validity_Able", "Max_Stack"}, {{"11", "", "3"}, {"12"}, {"13", "0", "3"}}};
    CItemTable xml;
    ASSERT_TRUE(LoadXmlText(xml, CTableWriter::ToXml(data)));
    CItemTable binary;
    ASSERT_TRUE(LoadBytes(binary, CTableWriter::ToRdf(table_test::Schema("CItemTable"),
                                                      TableData{{"Tblidx", "Validity_Able"}, {{"11", ""}}})));
    EXPECT_NE(xml.FindData(11), nullptr);
    EXPECT_NE(xml.FindData(12), nullptr);
    EXPECT_EQ(xml.FindData(13), nullptr);
    EXPECT_NE(binary.FindData(11), nullptr);
}

// A guild uniform's colour count is the byte after the battle attribute in the
// binary form. The XML form keeps that byte reserved: a "Dogi_Color_Count"
// cell is an unknown column and fills nothing.
TEST(TableItem, UniformColourCountComesWithTheBinaryForm)
{
    // Item 22 has a battle attribute of 0 but a count of 32, so the count must load without
    // depending on the byte before it.
    const TableData data{{"Tblidx", "Validity_Able", "Battle_Attribute", "Dogi_Color_Count"},
                         {{"21", "1", "3", "16"}, {"22", "1", "0", "32"}}};
    CItemTable binary;
    ASSERT_TRUE(LoadBytes(binary, CTableWriter::ToRdf(table_test::Schema("CItemTable"), data)));
    // Declared after the binary load, so the unknown-column report checked at the end belongs to
    // the XML load.
    table_test::ReportSink sink;
    CItemTable xml;
    ASSERT_TRUE(LoadXmlText(xml, CTableWriter::ToXml(data)));
    const std::pair<std::uint32_t, std::uint8_t> cases[] = {{21, 16}, {22, 32}};
    for (const auto& [index, count] : cases) {
        const auto* b = static_cast<const sITEM_TBLDAT*>(binary.FindData(index));
        const auto* x = static_cast<const sITEM_TBLDAT*>(xml.FindData(index));
        ASSERT_NE(b, nullptr);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(b->byDogi_Color_Count, count);
        // Reading offset 203 beside the named field ties the name to its place in the record;
        // moving the field would fail here.
        EXPECT_EQ(ReadAt<std::uint8_t>(const_cast<sITEM_TBLDAT*>(b), 203), count);
        EXPECT_EQ(x->byDogi_Color_Count, 0) << "the XML form leaves the byte reserved";
        // Equal attributes show that both forms read the same row and differ in the reserved byte.
        EXPECT_EQ(x->byBattle_Attribute, b->byBattle_Attribute);
    }
    EXPECT_TRUE(sink.Contains("Unknown field name found!(Field Name = Dogi_Color_Count)"));
}

// Cells are fed one at a time, so the return value of SetTableData can be checked per column.
// Times are given in seconds and stored twice, as read and in milliseconds: a cool time of 12
// gives 12 at offset 268 and 12000 at offset 272.
TEST(TableSkill, DerivedFieldsAndClassChecks)
{
    CSkillTable table;
    // 65001 is the code page number of UTF-8. The table is created before a record is asked of it.
    table.Create(65001);
    sTBLDAT* rec = table.AllocNewTable(kTableSheetKor, 65001);
    ASSERT_NE(rec, nullptr);
    auto set = [&](const char16_t* column, const char16_t* cell) {
        return table.SetTableData(rec, kTableSheetKor, column, cell);
    };
    EXPECT_TRUE(set(u"Cool_Time", u"12"));
    // For skills an unset time becomes 0 in both the seconds and the milliseconds field, unlike
    // the cool time of the QZB set table below.
    EXPECT_TRUE(set(u"Keep_Time", u"@"));
    EXPECT_TRUE(set(u"Casting_Time", u"@"));
    // One cell fills two fields: the byte 30 at offset 292 and the float 30.0 at offset 296.
    EXPECT_TRUE(set(u"Use_Range_Max", u"30"));
    // False does not mean that nothing was written: the class value is still stored, so a caller
    // must not take a refusal as an untouched record.
    EXPECT_FALSE(set(u"Skill_Class", u"3"));
    EXPECT_TRUE(set(u"Skill_Type", u"3"));
    EXPECT_TRUE(set(u"RP_Effect_7", u"5"));         // accepted, stores nothing
    EXPECT_TRUE(set(u"RP_Effect_Value_6", u"2.5")); // the last element
    EXPECT_FALSE(set(u"Skill_Colour", u"1"));
    // The column is known but the sheet name is not, so the call is refused. Offset 268 must still
    // read 12 afterwards, not 1.
    EXPECT_FALSE(table.SetTableData(rec, u"Other", u"Cool_Time", u"1"));
    EXPECT_EQ(ReadAt<std::uint16_t>(rec, 268), 12);
    EXPECT_EQ(ReadAt<std::uint32_t>(rec, 272), 12000u);
    EXPECT_EQ(ReadAt<std::uint16_t>(rec, 276), 0);
    EXPECT_EQ(ReadAt<std::uint32_t>(rec, 280), 0u);
    EXPECT_EQ(ReadAt<float>(rec, 260), 0.0f);
    EXPECT_EQ(ReadAt<std::uint32_t>(rec, 264), 0u);
    EXPECT_EQ(ReadAt<std::uint8_t>(rec, 292), 30);
    EXPECT_EQ(ReadAt<float>(rec, 296), 30.0f);
    EXPECT_EQ(ReadAt<std::uint8_t>(rec, 97), 3); // kept while refused
    EXPECT_EQ(ReadAt<float>(rec, 176), 2.5f);
    // The fraction has to survive until after the multiplication: 1.5 * 1000 = 1500, where cutting
    // to whole seconds first would give 1000.
    EXPECT_TRUE(set(u"Casting_Time", u"1.5"));
    EXPECT_EQ(ReadAt<std::uint32_t>(rec, 264), 1500u);
    EXPECT_TRUE(set(u"Casting_Time", u"-2"));
    EXPECT_EQ(ReadAt<std::uint32_t>(rec, 264), 0u); // no negative milliseconds
    // The record was allocated by the test and is handed back by it, under the sheet name it was
    // allocated with.
    table.DeallocNewTable(rec, kTableSheetKor);
}

// Builds the three columns a chain needs: index, validity and the index of the next upgrade. The
// rows come by value and are moved into the table data.
TableData skillChain(std::vector<std::vector<std::string>> rows)
{
    return TableData{{"Tblidx", "Validity_Able", "Next_Skill_Tblidx"}, std::move(rows)};
}

// Records point forward to their upgrade, while FindBasicSkillTblidx goes backwards to the start:
// 102 is named by 101, 101 by 100, and nothing names 100, so the answer is 100. This only works if
// each skill has at most one predecessor, hence the refusal of a second record naming the same
// next skill.
TEST(TableSkill, UpgradeChains)
{
    table_test::ReportSink sink;
    CSkillTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(skillChain({{"100", "1", "101"},
                                                                   {"101", "1", "102"},
                                                                   {"102", "1", "@"},
                                                                   {"300", "1", "205"},
                                                                   {"301", "1", "205"},
                                                                   {"400", "0", "401"}}))));
    for (TBLIDX member : {100u, 101u, 102u})
        EXPECT_EQ(table.FindBasicSkillTblidx(member), 100u) << member;
    // An index that no record names is its own start, but 0 and the invalid index both give
    // INVALID_TBLIDX instead of themselves.
    EXPECT_EQ(table.FindBasicSkillTblidx(555), 555u); // no record needed
    EXPECT_EQ(table.FindBasicSkillTblidx(0), INVALID_TBLIDX);
    EXPECT_EQ(table.FindBasicSkillTblidx(INVALID_TBLIDX), INVALID_TBLIDX);
    // Skill 205 has no record of its own; the link left by 300 is enough. Record 301 names 205 as
    // well, comes second and is dropped whole, not just its link.
    EXPECT_EQ(table.FindBasicSkillTblidx(205), 300u);
    EXPECT_EQ(table.FindData(301), nullptr);
    EXPECT_TRUE(sink.Contains("Tblidx[301]::dwNextSkillTblidx[205] is Duplicated "));
    EXPECT_EQ(table.FindData(400), nullptr);
    EXPECT_EQ(table.FindBasicSkillTblidx(401), 401u); // the refused record left no link

    CSkillTable empty;
    // With no records there are no links to follow, and the index comes back unchanged.
    empty.Create(65001);
    EXPECT_EQ(empty.FindBasicSkillTblidx(77), 77u);
}

// Going backwards from 5 leads to 7, then 9, then 5 again, so a plain walk would never end. Each
// member gives 5, the lowest index in the loop, whichever one the search starts from. Skill 20
// names itself and is the shortest loop.
TEST(TableSkill, LoopedChainsEnd)
{
    CSkillTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(skillChain(
                                       {{"7", "1", "5"}, {"5", "1", "9"}, {"9", "1", "7"}, {"20", "1", "20"}}))));
    for (TBLIDX member : {5u, 7u, 9u})
        EXPECT_EQ(table.FindBasicSkillTblidx(member), 5u) << member;
    EXPECT_EQ(table.FindBasicSkillTblidx(20), 20u);
}

// A record's code follows from its name, matched with case, and lookups run both ways between code
// and index. Each name and each index may be used once: record 7 repeats the name of 5, and the
// second record 8 repeats an index under another name.
TEST(TableSystemEffect, CodesByName)
{
    table_test::ReportSink sink;
    TableData data{{"Tblidx", "Name"},
                   {{"5", "PASSIVE_MAX_LP_UP"},
                    {"6", "passive_MAX_LP_UP"},
                    {"7", "PASSIVE_MAX_LP_UP"},
                    {"8", "ACTIVE_ENERGY_CRITICAL_DEFENSE_UP"},
                    {"8", "ACTIVE_DIRECT_DAMAGE"}}};
    CSystemEffectTable table;
    ASSERT_TRUE(LoadXmlText(table, CTableWriter::ToXml(data)));
    // Code 0 is a real code, which is why a failed lookup answers 0xFFFFFFFF further down and not
    // 0.
    ASSERT_NE(table.FindDataWithEffectCode(0), nullptr);
    EXPECT_EQ(table.FindDataWithEffectCode(0)->tblidx, 5u);
    EXPECT_EQ(table.GetEffectCodeWithTblidx(5), 0u);
    EXPECT_EQ(table.GetEffectCodeWithTblidx(8), 330u);
    EXPECT_EQ(table.FindData(6), nullptr); // case differs: no code
    EXPECT_EQ(table.FindData(7), nullptr); // second record of a name
    EXPECT_TRUE(sink.Contains("Duplicated system effect found!(System Effect Name = PASSIVE_MAX_LP_UP)"));
    EXPECT_EQ(table.FindDataWithEffectCode(331), nullptr);
    // The argument is a code, not an index: record 5 exists, but it is filed under code 0.
    EXPECT_EQ(table.FindDataWithEffectCode(5), nullptr);
    EXPECT_EQ(table.GetEffectCodeWithTblidx(0), 0xFFFFFFFFu);
    EXPECT_EQ(table.GetEffectCodeWithTblidx(99), 0xFFFFFFFFu);
    // The refused duplicate index 8 left its code free, not naming record 8.
    EXPECT_EQ(table.FindDataWithEffectCode(42), nullptr);
    EXPECT_TRUE(sink.Contains("Table Tblidx[8] is Duplicated"));

    // The code stored in a file is replaced by the code of the name.
    auto bytes = CTableWriter::ToRdf(table_test::Schema("CSystemEffectTable"),
                                     TableData{{"Tblidx", "Name"}, {{"3", "ACTIVE_DIRECT_DAMAGE"}}});
    const std::uint32_t wrong = 17;
    // The field is at offset 168 of the record, and 1 more steps over the byte ahead of the first
    // record. The address need not be aligned for a 32-bit value, so the bytes are copied. This
    // must happen before the load.
    std::memcpy(bytes.data() + 1 + 168, &wrong, 4);
    ASSERT_TRUE(LoadBytes(table, bytes));
    EXPECT_EQ(table.GetEffectCodeWithTblidx(3), 42u);
    // Code 0 belonged to record 5 of the first load; a stale entry here would point to a record
    // that is gone.
    EXPECT_EQ(table.FindDataWithEffectCode(0), nullptr); // emptied by the load
}

// Column numbers run from 1 to 10 and each step takes 8 bytes, with the type at 160 + 8 * (n - 1)
// and the skill 4 bytes after it. QZB_Type_10 thus lands at 160 + 72 = 232, while numbers 0 and 11
// are refused.
TEST(TableQZBSet, StepsValidityAndCoolTime)
{
    table_test::ReportSink sink;
    CQZBSetTable table;
    table.Create(65001);
    sTBLDAT* rec = table.AllocNewTable(kTableSheetKor, 65001);
    ASSERT_NE(rec, nullptr);
    EXPECT_TRUE(static_cast<sQZB_SET_TBLDAT*>(rec)->bValidity_Able); // preset
    EXPECT_TRUE(table.SetTableData(rec, kTableSheetKor, u"QZB_Type_10", u"4"));
    EXPECT_TRUE(table.SetTableData(rec, kTableSheetKor, u"Skill_Tblidx_1", u"900"));
    EXPECT_FALSE(table.SetTableData(rec, kTableSheetKor, u"QZB_Type_11", u"4"));
    EXPECT_FALSE(table.SetTableData(rec, kTableSheetKor, u"Skill_Tblidx_0", u"4"));
    EXPECT_TRUE(table.SetTableData(rec, kTableSheetKor, u"Cool_Time", u"@"));
    EXPECT_EQ(ReadAt<std::uint8_t>(rec, 160 + 8 * 9), 4);
    EXPECT_EQ(ReadAt<std::uint32_t>(rec, 164), 900u);
    EXPECT_EQ(ReadAt<std::uint16_t>(rec, 146), 65535);
    // An unset cool time is the largest 16-bit value here, and the milliseconds follow from it:
    // 65535 * 1000 = 65535000, which needs the 32-bit field.
    EXPECT_EQ(ReadAt<std::uint32_t>(rec, 148), 65535000u);
    table.DeallocNewTable(rec, kTableSheetKor);

    ASSERT_TRUE(
        LoadXmlText(table, CTableWriter::ToXml(TableData{{"Tblidx", "Validity_Able"}, {{"1", "0"}, {"2", "1"}}})));
    EXPECT_EQ(table.FindData(1), nullptr);
    EXPECT_NE(table.FindData(2), nullptr);
    // In the binary form an "@" validity drops the record just as "0" does, even though a newly
    // allocated record starts out valid.
    auto bytes = CTableWriter::ToRdf(table_test::Schema("CQZBSetTable"),
                                     TableData{{"Tblidx", "Validity_Able"}, {{"3", "0"}, {"4", "@"}, {"5", "1"}}});
    ASSERT_TRUE(LoadBytes(table, bytes));
    EXPECT_EQ(table.FindData(3), nullptr);
    EXPECT_EQ(table.FindData(4), nullptr);
    EXPECT_NE(table.FindData(5), nullptr);
}

} // namespace
