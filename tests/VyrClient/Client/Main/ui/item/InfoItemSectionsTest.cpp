// The item sections that read other tables: random options and bead sockets
// (the enchant table), a vehicle's speed and a recipe scroll. For fixture
// records, the lines each writes in order, text and colour, with the indexes
// the tables lack.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/ui/item/CInfoWindowGui.h"
#include "VyrClient/Client/Main/ui/shop/CashItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/core/CFontManager.h"
#include "gui/widgets/CMDStaticBox.h"
#include "gui/widgets/CMDStaticBox_Item.h"
#include "shared/rules/VyrCombatRules.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "tools/tables/TableWriter.h"

namespace infoitemsectionstest {

// SetItemInfo_RandomOption is handed kEffect as an argument, while the other section calls here
// take no colour, so for those the expected values pin colours that the sections choose
// themselves.
constexpr unsigned kWhite = 0xFEFEFE, kEffect = 0x4BDAFF, kUnmet = 0x7C6AF3, kSocket = 0x3CFF23, kDim = 0xC1B8A7,
                   kGrey = 0xB4B4B4;
// Compared with the whole uStyle of an item, not with single bits, so a line that carries one more
// style flag no longer matches.
constexpr unsigned kLeft = 4, kRight = 16;

// One written line as the tests compare it. The defaults cover the common case, left aligned at x
// 0, so an expectation spells out alignment and x only where a section differs, such as the 26 of
// the indented bead lines.
struct Line {
    std::string name;
    std::wstring text;
    unsigned colour = 0;
    unsigned align = kLeft;
    int x = 0;
    // Compares all five members, so a vector of lines matches only if names, texts, colours,
    // styles, positions and order agree.
    bool operator==(const Line&) const = default;
};
// Googletest finds this operator through the namespace of Line and uses it to print mismatches in
// readable form.
std::ostream& operator<<(std::ostream& os, const Line& l)
{
    os << "{" << l.name << ", \"";
    // Characters outside ASCII print as a question mark, so a failure shows "Poci?n". The
    // comparison itself still works on the full wide text.
    for (wchar_t c : l.text)
        os << (c < 128 ? char(c) : '?');
    // The stream keeps std::hex until told otherwise. Without std::dec, align 16 would print as 10
    // and x 26 as 1a.
    return os << "\", 0x" << std::hex << l.colour << std::dec << ", align " << l.align << ", x " << l.x << "}";
}
// Stands for a spacer. Its align is 0 rather than the default kLeft, and Lines() returns this same
// value for an item with neither name nor text, so the colour, style and x of a spacer are never
// compared.
const Line kBlank{"", L"", 0, 0, 0};

class SectionsWindow : public CInfoWindowGui
{
public:
    // Points the window at the fixture's box. SetSkillRQInfo and SetQmxItemInfo_Notes take no box
    // argument, yet the last test looks for their lines in this same box, so the member has to be
    // set before they are called.
    explicit SectionsWindow(gui::CMDStaticBox* box) : CInfoWindowGui("InfoWndGui") { m_pmdbInfo = box; }
};

// The item columns a record leaves unset (all bits set) rather than zero.
vyr_tables::TableData UnsetItemColumns(vyr_tables::TableData items)
{
    // Each value is the largest its width can hold: 255 for 8 bits, 65535 for 16 and 4294967295
    // for 32. A column left at zero instead would read as a real value, for instance a reference
    // to index 0.
    const std::pair<const char*, const char*> unset[] = {{"Equip_Type", "255"},
                                                         {"Durability", "255"},
                                                         {"Class_Special", "255"},
                                                         {"Race_Special", "255"},
                                                         {"Item_Option_Tblidx", "4294967295"},
                                                         {"Set_Item_Tblidx", "4294967295"},
                                                         {"Need_Class_Bit_Flag", "4294967295"},
                                                         {"Need_Gender_Bit_Flag", "4294967295"},
                                                         {"Equip_Slot_Type_Bit_Flag", "4294967295"},
                                                         {"Note", "4294967295"},
                                                         {"Physical_Offence", "65535"},
                                                         {"Energy_Offence", "65535"},
                                                         {"Physical_Defence", "65535"},
                                                         {"Energy_Defence", "65535"},
                                                         {"Attack_Speed_Rate", "65535"}};
    // Adds the column to the header and its value to each row in the same pass, which keeps header
    // and rows equally long: the 7 columns of the item table below become 22. The table passed in
    // must not already hold one of these columns, or it would appear twice.
    for (const auto& [column, value] : unset) {
        items.columns.push_back(column);
        for (auto& row : items.rows)
            row.push_back(value);
    }
    return items;
}

class InfoItemSectionsTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        // Stands before the base SetUp so that a machine without the fonts builds nothing before
        // the test is skipped.
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        dlgtest::GuiFixture::SetUp();
        vyr_guiscript::GuiFontTableWriter fonts;
        gui_test::AddGameFonts(fonts);
        gui_test::LayOutGameFonts(fonts);
        // The font manager is a global shared with other tests, so it is emptied before it reads
        // the font definitions, and TearDown empties it again.
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
        box = std::make_unique<gui::CMDStaticBox>(CRectangle(0, 0, 300, 400), nullptr, nullptr);
        // The two asserts pin the font numbers to the order of adding: size 90 is font 0 and size
        // 110 is font 1.
        ASSERT_EQ(box->AddFont("Default", 90, 0), 0);
        ASSERT_EQ(box->AddFont("Default", 110, 0), 1);
        window = std::make_unique<SectionsWindow>(box.get());
        // A request sent while a section is written lands in the recorder instead of going out,
        // and TearDown then fails the test if anything was recorded.
        g_pNetSender = &sender;
        // The formats are filled in by the sections, so "Velocidad %d" with speed 8 becomes
        // "Velocidad 8". The last test depends on keys that are absent here: adding the texts its
        // three pages ask for would make its "String not found" expectation fail.
        LoadTexts({{"DST_ITEM_OPTION_SOCKET_EFFECT", L"Efecto del z\u00F3calo"},
                   {"DST_ITEM_BEAD_DESTROY_TOOLTIP", L"Quitar la cuenta la rompe"},
                   {"DST_ITEM_BEAD_NOT_REGISTED", L"Sin cuenta"},
                   {"DST_ITEM_MOVE_SPEED", L"Velocidad %d"},
                   {"DST_INFOWINDOW_USE_STATE", L"Requisitos"},
                   {"DST_GAUGEL_GAUGEL_NAME", L"Gaugel"},
                   {"DST_INFOWINDOW_MAKE_LEVEL", L"Nivel de creaci\u00F3n %d"},
                   {"DST_INFOWINDOW_RECIPE_MAT", L"Materiales"},
                   {"DST_INFOWINDOW_CREATE_ITEM", L"Se crea"},
                   {"DST_INFOWINDOW_MAKE_KOLDA", L"Coste"},
                   {"DST_INFOWINDOW_SELL_PRICE", L"Precio de venta"},
                   {"DST_INFOWINDOW_KOLDA", L"%s kolda"}});
        // A failed ASSERT inside WriteTables returns from that function only. The call comes last
        // so that no further setup runs on half-written tables, and googletest skips the test body
        // after a fatal failure in SetUp.
        WriteTables();
    }
    // Googletest calls this even when SetUp skipped or stopped early, so window, box and tables
    // may still be null here. Resetting an empty unique_ptr does nothing.
    void TearDown() override
    {
        EXPECT_TRUE(sender.packets.empty()) << "an explanation asks the server nothing";
        // The sender is a member of the fixture and dies with it, so the global must not keep
        // pointing at it.
        g_pNetSender = nullptr;
        // Released in the reverse order of use: the window holds a raw pointer to the box and goes
        // first, and the global table pointer is cleared before the container it points to is
        // freed.
        window.reset();
        box.reset();
        g_pTableContainer = nullptr;
        tables.reset();
        gui::g_FontMgr.Terminate();
        dlgtest::GuiFixture::TearDown();
    }

    void WriteTables()
    {
        using vyr_tables::CTableWriter;
        using vyr_tables::TableData;
        vyr_tables::TextData texts;
        // Category 3 holds the names that the Name columns refer to, category 8 the effect texts
        // that Effect_Info_Text refers to. The strings are UTF-8 bytes, and the tests compare them
        // as wide text. The hex escape in "Poci\xC3\xB3n" ends before the n because n is not a hex
        // digit.
        texts.categories[3] = {
            {530, "Receta de poci\xC3\xB3n"}, {531, "Hierba"}, {532, "Poci\xC3\xB3n"}, {540, "Moto"}};
        texts.categories[8] = {{2, "Recupera %d PV"}};
        ASSERT_TRUE(CTableWriter::WriteFile("table_text_all_data.rdf", CTableWriter::TextToBinary(texts)));
        // 30 a recipe scroll, 31 and 32 its material and product, 33 and 34 scrolls whose
        // use record or recipe is missing; 40 a vehicle, 41 one whose vehicle record is missing.
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data",
                                        UnsetItemColumns(TableData{{"Tblidx", "Validity_Able", "Name", "Rank",
                                                                    "Item_Type", "Use_Item_Tblidx", "Cost"},
                                                                   {{"30", "1", "530", "1", "42", "1", "1500"},
                                                                    {"31", "1", "531", "1", "10", "4294967295", "1"},
                                                                    {"32", "1", "532", "3", "10", "4294967295", "1"},
                                                                    {"33", "1", "530", "1", "42", "99", "1"},
                                                                    {"34", "1", "530", "1", "42", "2", "1"},
                                                                    {"40", "1", "540", "1", "34", "3", "1"},
                                                                    {"41", "1", "540", "1", "34", "4", "1"}}})));
        // The name comes from the library's own lookup, not from a literal, so effect record 9
        // keeps matching the code if the string behind that number changes.
        const std::string vehicleEffect = QelGetSystemEffectString(77);
        ASSERT_TRUE(
            dlgtest::WriteTable("CSystemEffectTable", "table_system_effect_data",
                                TableData{{"Tblidx", "Name", "Effect_Info_Text"},
                                          {{"2", "ACTIVE_DIRECT_HEAL", "2"}, {"9", vehicleEffect, "4294967295"}}}));
        ASSERT_TRUE(
            dlgtest::WriteTable("CUseItemTable", "table_use_item_data",
                                TableData{{"Tblidx", "System_Effect_1", "System_Effect_Value_1", "System_Effect_2"},
                                          {{"1", "4294967295", "1", "4294967295"},
                                           {"2", "4294967295", "7", "4294967295"},
                                           {"3", "9", "1", "4294967295"},
                                           {"4", "9", "5", "4294967295"}}}));
        // Material 998 and product 999 are deliberately not in the item table, which lets the
        // recipe test show that they get no line. The slots set to 4294967295 are empty.
        ASSERT_TRUE(dlgtest::WriteTable(
            "CItemRecipeTable", "table_item_recipe_data",
            TableData{{"Tblidx", "Validity_Able", "Name", "Recipe_Type", "Need_Mix_Level", "Need_Mix_Kolda",
                       "Create_Item_Tblidx_1", "Create_Item_Rate_1", "Create_Item_Tblidx_2", "Create_Item_Rate_2",
                       "Create_Item_Tblidx_3", "Material_Tblidx_1", "Material_Tblidx_2", "Material_Tblidx_3",
                       "Material_Tblidx_4", "Material_Tblidx_5"},
                      {{"1", "1", "530", "0", "3", "2500", "32", "80", "999", "20", "4294967295", "31", "998",
                        "4294967295", "4294967295", "4294967295"}}}));
        ASSERT_TRUE(
            dlgtest::WriteTable("CVehicleTable", "table_vehicle_data", TableData{{"Tblidx", "Speed"}, {{"1", "8"}}}));
        // 1 heals, 2 has no effect, 3 heals by a share.
        ASSERT_TRUE(dlgtest::WriteTable("CItemEnchantTable", "table_item_enchant_data",
                                        TableData{{"Tblidx", "System_Effect", "Type"},
                                                  {{"1", "2", "0"}, {"2", "4294967295", "0"}, {"3", "2", "1"}}}));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                                  {CTableContainer::TABLE_ITEM, "table_item_data"},
                                                  {CTableContainer::TABLE_SYSTEM_EFFECT, "table_system_effect_data"},
                                                  {CTableContainer::TABLE_USE_ITEM, "table_use_item_data"},
                                                  {CTableContainer::TABLE_ITEM_RECIPE, "table_item_recipe_data"},
                                                  {CTableContainer::TABLE_VEHICLE, "table_vehicle_data"},
                                                  {CTableContainer::TABLE_ITEM_ENCHANT, "table_item_enchant_data"}}));
        // Set only after loading succeeded, since a failed ASSERT above returns first. The lookups
        // by index in the tests rely on this global.
        g_pTableContainer = tables.get();
    }

    // Turns the items in the box into comparable lines, in flow order. An item counts as a spacer
    // only if both name and text are empty; a named item with empty text stays a line of its own
    // and would show up in a comparison.
    std::vector<Line> Lines() const
    {
        std::vector<Line> lines;
        for (const gui::CMDStaticBox_Item& item : box->GetFlowItems())
            lines.push_back(item.strName.empty() && item.strText.empty()
                                ? kBlank
                                : Line{item.strName, item.strText, item.uColor, item.uStyle, item.nX});
        return lines;
    }

    sltest::RecordingSender sender;
    std::unique_ptr<gui::CMDStaticBox> box;
    std::unique_ptr<SectionsWindow> window;
    std::unique_ptr<CTableContainer> tables;
};

// The option set: no option indexes, then the eight enchant slots given (index, value), the rest none.
std::vector<std::uint8_t> OptionSet(std::initializer_list<std::pair<int, std::pair<std::uint16_t, std::int32_t>>> slots)
{
    // The layout is 8 bytes of option indexes followed by 8 slots of 6 bytes, 56 in total. Filling
    // with 0xFF gives an unwritten slot the index 0xFFFF, which marks it as empty.
    std::vector<std::uint8_t> set(56, 0xFF);
    // A slot is a 2-byte index followed by a 4-byte value. Slot 0 has its index at byte 8 and its
    // value at byte 10; slot 7 has them at 50 and 52 and ends exactly at 56, so k must stay within
    // 0 to 7. The values are not aligned to 4 bytes in every slot, hence memcpy rather than a cast
    // pointer.
    for (const auto& [k, slot] : slots) {
        std::memcpy(set.data() + 8 + 6 * k, &slot.first, 2);
        std::memcpy(set.data() + 10 + 6 * k, &slot.second, 4);
    }
    return set;
}

TEST_F(InfoItemSectionsTest, RandomOptionsListTheirEnchantEffectsUntilAnEmptySlot)
{
    // Effect 2 with the value 12, as slot {1, 12} should give it: enchant 1 refers to effect 2 and
    // has type 0, the number passed as the fourth argument.
    const std::wstring heal12 = [] {
        std::wstring t;
        Logic_GetSystemEffectText(2, 12.0f, t, 0, nullptr, nullptr, nullptr);
        return t;
    }();
    // The same effect through enchant 3, whose type is 1, so the fourth argument is 1 here.
    const std::wstring heal5share = [] {
        std::wstring t;
        Logic_GetSystemEffectText(2, 5.0f, t, 1, nullptr, nullptr, nullptr);
        return t;
    }();
    // The expected text comes from the same library function the section may use, so it is checked
    // against a literal first. Otherwise an empty or wrong text could match on both sides.
    ASSERT_EQ(heal12, L"Recupera 12 PV");
    // blank asks for a spacer before the options and listed is the expected return value. The
    // cases without an option set blank and still expect no lines, so the spacer appears only
    // along with an option. The number at the end of a line name is the slot, not a running count:
    // when slot 0 writes nothing, the line of slot 1 is still called 0optionvalue1. A gap ends the
    // list, whereas an enchant that yields no text does not.
    const struct {
        const char* what;
        std::vector<std::uint8_t> set;
        bool blank;
        bool listed;
        std::vector<Line> lines;
    } cases[] = {
        {"no random option", OptionSet({}), true, false, {}},
        {"a plain and a share, the blank first",
         OptionSet({{0, {1, 12}}, {1, {3, 5}}}),
         true,
         true,
         {kBlank, {"0optionvalue0", heal12, kEffect}, {"0optionvalue1", heal5share, kEffect}}},
        {"stops at the first empty slot",
         OptionSet({{0, {1, 12}}, {2, {1, 7}}}),
         false,
         true,
         {{"0optionvalue0", heal12, kEffect}}},
        {"an enchant without an effect writes nothing",
         OptionSet({{0, {2, 3}}, {1, {1, 12}}}),
         false,
         true,
         {{"0optionvalue1", heal12, kEffect}}},
        {"an index the table lacks is passed over",
         OptionSet({{0, {999, 4}}, {1, {1, 12}}}),
         false,
         true,
         {{"0optionvalue1", heal12, kEffect}}},
        {"the bead sockets are not random options", OptionSet({{6, {1, 12}}, {7, {1, 12}}}), true, false, {}},
    };
    sITEM_TBLDAT record{};
    for (const auto& c : cases) {
        // Lines add up in the box, so each case has to start from an empty one.
        box->Clear();
        EXPECT_EQ(window->SetItemInfo_RandomOption(box.get(), &record, c.set.data(), 0, c.blank, 0, kEffect), c.listed)
            << c.what;
        EXPECT_EQ(Lines(), c.lines) << c.what;
    }
    // A missing option set is a valid input and counts as having no options, even with the spacer
    // asked for.
    EXPECT_FALSE(window->SetItemInfo_RandomOption(box.get(), &record, nullptr, 0, true, 0, kEffect));
}

TEST_F(InfoItemSectionsTest, ABeadSocketShowsItsBeadsEffectsOrThatNoneIsSet)
{
    CQelSobItemAttr attr;
    // Slot 0 is a random option and must not appear among the bead lines. Slot 6 heals 12, and
    // slot 7 names enchant 999, which the table lacks, so it adds no line. The line for slot 6
    // ends in 0, so bead lines count from the first socket slot.
    const std::vector<std::uint8_t> set = OptionSet({{0, {1, 1}}, {6, {1, 12}}, {7, {999, 3}}});
    attr.m_sOptionSet = QelOptionSet(set);
    // 120 is the lowest state tested that shows the bead's effects; the loop below takes 119 as
    // its nearest neighbour on the other side.
    attr.m_byRestrictState = 120;
    sITEM_TBLDAT record{};
    window->SetItemInfo_DogiBallEffect(box.get(), &record, nullptr, &attr);
    EXPECT_EQ(Lines(), (std::vector<Line>{
                           kBlank,
                           {"RandomOptionSocketEffectTitle", L"Efecto del z\u00F3calo", kSocket},
                           kBlank,
                           {"ItemRandomSocketOptionInfo0", L"Recupera 12 PV", kSocket, kLeft, 26},
                           kBlank,
                           {"BeadDestroyTooltip", L"Quitar la cuenta la rompe", kGrey},
                           kBlank}));
    // No bead registered: the title and the notice, dimmed.
    for (std::uint8_t state : {0, 100, 119}) {
        box->Clear();
        // The option set still holds the bead in slot 6, so it is the restrict state, not the
        // slots, that decides between effects and notice.
        attr.m_byRestrictState = state;
        window->SetItemInfo_DogiBallEffect(box.get(), &record, nullptr, &attr);
        EXPECT_EQ(Lines(), (std::vector<Line>{kBlank,
                                              {"RandomOptionSocketEffectTitle", L"Efecto del z\u00F3calo", kDim},
                                              kBlank,
                                              {"BeadItemNotRegisted", L"Sin cuenta", kDim, kLeft, 26},
                                              kBlank}))
            << int(state);
    }
}

TEST_F(InfoItemSectionsTest, AVehicleShowsItsSpeedAndOneTheTableLacksNothing)
{
    // Item 40 reaches vehicle 1 and its speed of 8. Where the chain breaks, not even the leading
    // spacer may be written, so the expected list is empty.
    const struct {
        std::uint32_t item;
        std::vector<Line> lines;
    } cases[] = {
        {40, {kBlank, {"VehicleSpeed", L"Velocidad 8", kEffect}}},
        {41, {}}, // its vehicle is not in the table: only the log says so
        {31, {}}, // no vehicle effect at all
    };
    for (const auto& c : cases) {
        box->Clear();
        window->SetItemInfo_VehicleSpeed(box.get(), Logic_GetItemDataFromTable(c.item));
        EXPECT_EQ(Lines(), c.lines) << c.item;
    }
}

TEST_F(InfoItemSectionsTest, ARecipeScrollListsItsRecipeOrWhichRecordIsMissing)
{
    // Follows item 30 to recipe 1. The making cost 2500 comes from the recipe, the selling price
    // 1500 from the item's own Cost, and both are shown with a thousands separator. The product
    // line joins name, rank 3 and rate 80. The second material and second product are missing from
    // the item table and leave neither a line nor a gap.
    window->SetItemInfo_RecipeInfo(box.get(), Logic_GetItemDataFromTable(30));
    EXPECT_EQ(Lines(), (std::vector<Line>{kBlank,
                                          {"RecipeType", Logic_GetQuiboMixSkillName(0), kEffect, kRight},
                                          {"UseRequirements", L"Requisitos", kWhite},
                                          {"UseRequirementsData", L"Gaugel", kUnmet},
                                          {"MakeLevel", L"Nivel de creaci\u00F3n 3", kUnmet},
                                          kBlank,
                                          {"Materials", L"Materiales", kWhite},
                                          {"Material0", L"Hierba", kEffect},
                                          kBlank,
                                          {"CreateItems", L"Se crea", kWhite},
                                          {"Create0", L"Poci\u00F3n(" + Logic_GetItemRankName(3) + L", 80%)", kEffect},
                                          kBlank,
                                          {"NeedMakeKolda", L"Coste", kWhite},
                                          {"NeedMakeKoldaData", L"2,500 kolda", kEffect},
                                          kBlank,
                                          {"SellingKolda", L"Precio de venta", kWhite},
                                          {"SellingKoldaData", L"1,500 kolda", kWhite}}));
    // A broken chain replaces the whole section with one line. Both cases use the same line name,
    // so only the text tells which table failed and with which index: 99 is the use record item 33
    // asks for, 7 the recipe that use record 2 asks for.
    const struct {
        std::uint32_t item;
        Line line;
    } missing[] = {{33, {"ErrorUseItem", L"Not exist USE_ITEM_TABLEDAT of index : 99", kWhite}},
                   {34, {"ErrorUseItem", L"Not exist ITEM_RECIPE_TBLDAT of index : 7", kWhite}}};
    for (const auto& m : missing) {
        box->Clear();
        window->SetItemInfo_RecipeInfo(box.get(), Logic_GetItemDataFromTable(m.item));
        EXPECT_EQ(Lines(), (std::vector<Line>{m.line})) << m.item;
    }
}

// The item object's own form puts the sections in their places: the recipe
// after the name, the random options after the item's options.
TEST_F(InfoItemSectionsTest, AnItemObjectShowsItsRecipeAndRandomOptionsInTheirPlaces)
{
    CQelSobItemAttr attr;
    // The record pointer and the index below must name the same item, because the object is filled
    // by hand instead of being created from the table.
    attr.m_pItemTbl = Logic_GetItemDataFromTable(30);
    attr.m_uiTblidx = 30;
    attr.m_byStackCount = 1;
    // 255 matches the unset Durability that the item table gives this record.
    attr.m_byDurability = attr.m_byMaxDurability = 255;
    const std::vector<std::uint8_t> set = OptionSet({{0, {1, 12}}});
    attr.m_sOptionSet = QelOptionSet(set);
    window->SetItemInfo(box.get(), nullptr, &attr, 1);
    std::vector<std::string> names;
    // Spacers have no name and are dropped, so the positions compared below count named lines
    // only.
    for (const Line& l : Lines())
        if (!l.name.empty())
            names.push_back(l.name);
    // Gives the position of a name, or names.size() if it is absent. A less-than check therefore
    // also passes when just its right-hand name is missing.
    const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    // front() on an empty vector is undefined, so the test has to stop here if nothing was
    // written.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "ItemName");
    EXPECT_LT(at("RecipeType"), at("SellingKoldaData"));
    EXPECT_LT(at("SellingKoldaData"), at("0optionvalue0"));
    // Closes the chain: once the random option is known to be present, the two comparisons before
    // it prove that the other two lines are present as well and in order.
    EXPECT_LT(at("0optionvalue0"), static_cast<std::ptrdiff_t>(names.size()));
    // A table record of a scroll shows its recipe too.
    box->Clear();
    window->SetTableItemInfo(box.get(), Logic_GetItemDataFromTable(30), 1);
    EXPECT_NE(box->FindItem("RecipeType"), nullptr);
    // The box was cleared after the object's page, so a random option found here could only come
    // from the table record.
    EXPECT_EQ(box->FindItem("0optionvalue0"), nullptr) << "a table record has no random options";
}

// One switch for every page family: a key the language lacks shows "String
// not found" in a developer's build and leaves its line out in a player's.
TEST_F(InfoItemSectionsTest, EveryPageFamilyShowsOrLeavesOutAMissingTextAlike)
{
    sCASHITEM cash;
    const char16_t from[] = u"Ana";
    // std::end of the array includes the terminating zero, so four characters are copied and the
    // sender name ends properly.
    std::copy(std::begin(from), std::end(from), cash.awchSenderName);
    sITEM_TBLDAT record{};
    record.byMax_Stack = 1;
    // The same unset value the item table uses for Equip_Type; the zero left by the initialisation
    // would be an equip type of its own.
    record.byEquip_Type = 255;
    // One page from each family, with the name of a line whose text is not in the fixture's list.
    // The lambdas capture by reference, so cash and record must outlive the loop.
    const struct {
        const char* family;
        std::function<void()> show;
        const char* line;
    } pages[] = {
        {"item", [&] { window->SetUnIdentifiedInfo(box.get()); }, "Name"},
        {"skill", [&] { window->SetSkillRQInfo(0x100); }, "Learned"},
        {"other", [&] { window->SetQmxItemInfo_Notes(cash, record, false); }, "SenderNote"},
    };
    // The switch is static and shared by all windows, so its value is kept here and put back at
    // the end for the tests that follow.
    const bool was = CInfoWindowGui::AreMissingTextsShown();
    for (const bool shown : {true, false}) {
        CInfoWindowGui::SetMissingTextsShown(shown);
        for (const auto& p : pages) {
            box->Clear();
            p.show();
            const gui::CMDStaticBox_Item* line = box->FindItem(p.line);
            if (shown) {
                // Must be an ASSERT, since the next check dereferences the line.
                ASSERT_NE(line, nullptr) << p.family;
                EXPECT_EQ(line->strText, L"String not found") << p.family;
            } else {
                EXPECT_EQ(line, nullptr) << p.family << ": a player's build leaves the line out";
            }
        }
    }
    CInfoWindowGui::SetMissingTextsShown(was);
}

} // namespace infoitemsectionstest
