// The information window's page built for one item that has every section the
// item page can show: name, recipe with materials and product, bead sockets,
// options, random options in all six slots, durability and stack count. Goal: 0.5 ms a page, the lines laid out
// ("lines" counts what was written, "sections" the sections found in it).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/item/CInfoWindowGui.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/core/CFontManager.h"
#include "gui/widgets/CMDStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "tests/gui/GuiFontFixture.h"
#include "tools/tables/TableWriter.h"

namespace {

class PageWindow : public CInfoWindowGui
{
public:
    explicit PageWindow(gui::CMDStaticBox* box) : CInfoWindowGui("InfoWndGui") { m_pmdbInfo = box; }
};

class InfoWorld : public dlgtest::GuiFixture
{
public:
    InfoWorld()
    {
        SetUp();
        if (!gui_test::GameFontsPresent())
            return;
        vyr_guiscript::GuiFontTableWriter fonts;
        gui_test::AddGameFonts(fonts);
        gui_test::LayOutGameFonts(fonts);
        gui::g_FontMgr.Terminate();
        if (!gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"))
            return;
        box = std::make_unique<gui::CMDStaticBox>(CRectangle(0, 0, 300, 400), nullptr, nullptr);
        box->AddFont("Default", 90, 0);
        box->AddFont("Default", 110, 0);
        window = std::make_unique<PageWindow>(box.get());
        g_pNetSender = &sender;
        LoadTexts({{"DST_ITEM_OPTION_SOCKET_EFFECT", L"Efecto del z\u00F3calo"},
                   {"DST_ITEM_BEAD_DESTROY_TOOLTIP", L"Quitar la cuenta la rompe"},
                   {"DST_INFOWINDOW_USE_STATE", L"Requisitos"},
                   {"DST_GAUGEL_GAUGEL_NAME", L"Gaugel"},
                   {"DST_INFOWINDOW_MAKE_LEVEL", L"Nivel de creaci\u00F3n %d"},
                   {"DST_INFOWINDOW_RECIPE_MAT", L"Materiales"},
                   {"DST_INFOWINDOW_CREATE_ITEM", L"Se crea"},
                   {"DST_INFOWINDOW_MAKE_KOLDA", L"Coste"},
                   {"DST_INFOWINDOW_SELL_PRICE", L"Precio de venta"},
                   {"DST_INFOWINDOW_KOLDA", L"%s kolda"}});
        ok = WriteTables();
        // The six random options, two bead sockets with a bead set.
        std::vector<std::uint8_t> set(56, 0xFF);
        for (int k = 0; k < 8; ++k) {
            const std::uint16_t index = k % 2 ? 3 : 1;
            const std::int32_t value = 5 + k;
            std::memcpy(set.data() + 8 + 6 * k, &index, 2);
            std::memcpy(set.data() + 10 + 6 * k, &value, 4);
        }
        attr.m_sOptionSet = QelOptionSet(set);
        attr.m_byRestrictState = 120;
        attr.m_pItemTbl = Logic_GetItemDataFromTable(30);
        attr.m_uiTblidx = 30;
        attr.m_byStackCount = 3;
        attr.m_byDurability = 40;
        attr.m_byMaxDurability = 50;
        ok = ok && attr.m_pItemTbl;
    }
    ~InfoWorld() override
    {
        g_pNetSender = nullptr;
        window.reset();
        box.reset();
        g_pTableContainer = nullptr;
        tables.reset();
        TearDown();
        gui::g_FontMgr.Terminate();
    }
    void TestBody() override {}

    bool WriteTables()
    {
        using vyr_tables::CTableWriter;
        using vyr_tables::TableData;
        vyr_tables::TextData texts;
        texts.categories[3] = {{530, "Receta de poci\xC3\xB3n"}, {531, "Hierba"}, {532, "Poci\xC3\xB3n"}};
        texts.categories[8] = {{2, "Recupera %d PV"}};
        if (!CTableWriter::WriteFile("table_text_all_data.rdf", CTableWriter::TextToBinary(texts)))
            return false;
        // 30 a stackable recipe scroll with bead sockets; 31 and 32 its material and product.
        const bool written =
            dlgtest::WriteTable("CItemTable", "table_item_data",
                                TableData{{"Tblidx", "Validity_Able", "Name", "Rank", "Item_Type", "Use_Item_Tblidx",
                                           "Cost", "Max_Stack", "Function_Bit_Flag", "Durability"},
                                          {{"30", "1", "530", "1", "42", "1", "1500", "5", "20", "50"},
                                           {"31", "1", "531", "1", "10", "4294967295", "1", "1", "0", "255"},
                                           {"32", "1", "532", "3", "10", "4294967295", "1", "1", "0", "255"}}}) &&
            dlgtest::WriteTable(
                "CSystemEffectTable", "table_system_effect_data",
                TableData{{"Tblidx", "Name", "Effect_Info_Text"}, {{"2", "ACTIVE_DIRECT_HEAL", "2"}}}) &&
            dlgtest::WriteTable("CUseItemTable", "table_use_item_data",
                                TableData{{"Tblidx", "System_Effect_1", "System_Effect_Value_1", "System_Effect_2"},
                                          {{"1", "4294967295", "1", "4294967295"}}}) &&
            dlgtest::WriteTable(
                "CItemRecipeTable", "table_item_recipe_data",
                TableData{{"Tblidx", "Validity_Able", "Name", "Recipe_Type", "Need_Mix_Level", "Need_Mix_Kolda",
                           "Create_Item_Tblidx_1", "Create_Item_Rate_1", "Create_Item_Tblidx_2", "Create_Item_Rate_2",
                           "Create_Item_Tblidx_3", "Material_Tblidx_1", "Material_Tblidx_2", "Material_Tblidx_3",
                           "Material_Tblidx_4", "Material_Tblidx_5"},
                          {{"1", "1", "530", "0", "3", "2500", "32", "80", "31", "20", "4294967295", "31", "32",
                            "4294967295", "4294967295", "4294967295"}}}) &&
            dlgtest::WriteTable("CItemEnchantTable", "table_item_enchant_data",
                                TableData{{"Tblidx", "System_Effect", "Type"}, {{"1", "2", "0"}, {"3", "2", "1"}}});
        if (!written)
            return false;
        tables = std::make_unique<CTableContainer>();
        if (!dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                           {CTableContainer::TABLE_ITEM, "table_item_data"},
                                           {CTableContainer::TABLE_SYSTEM_EFFECT, "table_system_effect_data"},
                                           {CTableContainer::TABLE_USE_ITEM, "table_use_item_data"},
                                           {CTableContainer::TABLE_ITEM_RECIPE, "table_item_recipe_data"},
                                           {CTableContainer::TABLE_ITEM_ENCHANT, "table_item_enchant_data"}}))
            return false;
        g_pTableContainer = tables.get();
        return true;
    }

    bool ok = false;
    sltest::RecordingSender sender;
    std::unique_ptr<gui::CMDStaticBox> box;
    std::unique_ptr<PageWindow> window;
    std::unique_ptr<CTableContainer> tables;
    CQelSobItemAttr attr;
};

void BM_InfoWindowItemPage(benchmark::State& state)
{
    InfoWorld world;
    if (!world.ok) {
        state.SkipWithError("fonts not installed or the tables did not load");
        return;
    }
    for (auto _ : state)
        world.window->SetItemInfo(world.box.get(), nullptr, &world.attr, 1);
    int sections = 0;
    for (const char* first : {"ItemName", "RecipeType", "Materials", "CreateItems", "RandomOptionSocketEffectTitle",
                              "0optionvalue0", "StackCountInfo"})
        if (world.box->FindItem(first))
            ++sections;
        else
            state.SetLabel(std::string("missing ") + first);
    state.counters["lines"] = static_cast<double>(world.box->GetFlowItems().size());
    state.counters["sections"] = sections;
    state.counters["goal_ms"] = 0.5;
}
BENCHMARK(BM_InfoWindowItemPage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
