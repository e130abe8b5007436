// The help window as its touch form: topics listed by category in the order
// the tree holds them, taps that open and drags that scroll, the pages other
// dialogs and hints lead to, and help file names that cannot leave their folder.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <filesystem>
#include <fstream>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/help/CHelpWindowGui.h"
#include "VyrClient/Client/Main/ui/hud/help/CHelpWindowList.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CGuiLineTreeNode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "gui/core/CGUIManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/richtext/CHtmlBox_Generic.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/tables/HelpTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Topic, category, file; titles are text 10000 + topic.
struct STopic {
    int tblidx;
    int category;
    const char* file;
};
constexpr STopic kTopics[] = {
    {1001, 1, "estado.htm"}, {1002, 1, "b.htm"}, {1003, 1, "c.htm"}, {1004, 1, "d.htm"},
    {1005, 1, "e.htm"},      {1500, 2, "f.htm"}, {2001, 2, "g.htm"}, {2002, 2, "h.htm"},
    {2003, 2, "i.htm"},      {2004, 2, "j.htm"}, {6002, 6, "k.htm"}, {6003, 6, "..\\..\\secreto.htm"},
    {9000, 1, "z.htm"},
};

class HelpWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("hud set", &vyr_dialogs_tools::HudScriptWriter::WriteHudSet, "."));
        vyr_tables::TableData rows{{"Help_Tblidx", "Category", "Help_Title", "Help_HTML_Name", "Condition_Check"}, {}};
        vyr_tables::TextData texts;
        texts.categories[14] = {{1, "Primeros pasos"}, {2, "Combate"}, {6, "Misiones"}};
        for (const STopic& t : kTopics) {
            rows.rows.push_back({std::to_string(t.tblidx), std::to_string(t.category), std::to_string(10000 + t.tblidx),
                                 t.file, "255"});
            texts.categories[14].push_back({10000u + t.tblidx, "Tema " + std::to_string(t.tblidx)});
        }
        ASSERT_TRUE(dlgtest::WriteTable("CHelpTable", "table_help_data", rows));
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf",
                                                        vyr_tables::CTableWriter::TextToBinary(texts)));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_HELP, "table_help_data"},
                                                 {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"}}));
        g_pTableContainer = &tables;
        std::filesystem::create_directories("script/help");
        std::ofstream("script/help/estado.htm") << "Tu personaje tiene vida, energia y experiencia.";
        std::ofstream("secreto.htm") << "fuera de la carpeta";

        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        ASSERT_TRUE(window.Create());
        Manager()->RegistDialog(60, &window, &CHelpWindowGui::SwitchDialog);
    }
    void TearDown() override
    {
        Manager()->UnRegistDialog(60);
        window.Destroy();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        dlgtest::GuiFixture::TearDown();
    }
    static CDialogManager* Manager() { return CDialogManager::GetInstance(); }
    static gui::CGUIManager* Gui() { return CQelPLGuiManager::GetInstance()->GetGuiManager(); }
    // A press at y, a move to y2 and a release there, in screen pixels.
    static void Drag(int x, int y, int y2)
    {
        Gui()->OnMouseDown(0, x, y, 1, false);
        Gui()->OnMouseMove(1, x, y2);
        Gui()->OnMouseUp(0, x, y2, 0);
    }
    static void Click(int x, int y) { Drag(x, y, y); }
    std::wstring Subtitle() const { return window.GetSubtitulo()->GetText(); }
    std::vector<std::uint32_t> RowTopics() const
    {
        std::vector<std::uint32_t> ids;
        for (const auto& row : window.GetHelpRows())
            ids.push_back(row.byHeader ? 0 : row.tblidx);
        return ids;
    }
    std::size_t HtmlRows() const { return window.GetHtml()->GetImpl()->GetRows().size(); }

    CTableContainer tables;
    CHelpWindowGui window{"HelpWndGui"};
};

// On 1024 x 768 the panel stands at (48, 128) on the screen, 928 x 596.
constexpr int kPanelX = 48, kPanelY = 128;

TEST_F(HelpWindowTest, OpensOnTheListWithTheTopicsGroupedByCategoryAndOnlyWholeRowsTitled)
{
    EXPECT_FALSE(window.IsShow());
    ASSERT_EQ(Manager()->OpenDialog(60), 1);
    EXPECT_EQ(window.GetPage(), CHelpWindowGui::HELPWINDOW_LIST);
    EXPECT_EQ(window.GetPosition(), CRectangle(24, 24, 1000, 744)) << "full screen, not in the regular row";
    EXPECT_EQ(Subtitle(), L"Toca un tema para leerlo");
    EXPECT_TRUE(window.GetTouchPanel()->IsVisible());
    EXPECT_FALSE(window.GetShowAll()->IsVisible());
    // 9000 belongs to the first category although it comes last in the table.
    EXPECT_EQ(RowTopics(), (std::vector<std::uint32_t>{0, 1001, 1002, 1003, 1004, 1005, 9000, 0, 1500, 2001, 2002, 2003,
                                                       2004, 0, 6002, 6003}));
    EXPECT_EQ(window.GetHelpRows()[1].top, 60);
    EXPECT_EQ(window.GetHelpRows()[7].top, 492);
    EXPECT_EQ(window.GetListHeight(), 3 * 60 + 13 * 72);
    // Rows wholly inside the 596-pixel panel: the first eight.
    EXPECT_EQ(window.GetRowBox(0)->GetText(), L"Primeros pasos");
    EXPECT_EQ(window.GetRowBox(1)->GetText(), L"Tema 1001");
    EXPECT_EQ(window.GetRowBox(1)->GetPosition(), CRectangle(52, 164, 928, 228));
    EXPECT_EQ(window.GetRowBox(7)->GetText(), L"Combate");
    EXPECT_EQ(window.GetRowBox(7)->GetPosition().left, 32);
    EXPECT_TRUE(window.GetRowBox(7)->IsVisible());
    EXPECT_FALSE(window.GetRowBox(8)->IsVisible());

    // The tree holds the categories in the order of their first topic.
    std::vector<int> categories;
    for (const CGuiLineTreeNode* node : window.GetList()->GetRootNode()->GetChildren())
        categories.push_back(node->GetID());
    EXPECT_EQ(categories, (std::vector<int>{1, 2, 6}));
    const auto* record = static_cast<const sHELP_TBLDAT*>(tables.GetTable(CTableContainer::TABLE_HELP)->FindData(1002));
    CGuiLineTreeNode* node = window.GetList()->FindNode(1002);
    EXPECT_EQ(window.GetList()->AddNode(record, 1, 1), node) << "an existing topic is not made twice";
}

TEST_F(HelpWindowTest, ATapOpensTheTopicUnderItAndADragScrollsWithinTheList)
{
    Manager()->OpenDialog(60);
    // Topic 1002 lies at 132 … 196 of the list; a tap that moved 12 pixels still opens it.
    Drag(400, kPanelY + 140, kPanelY + 152);
    EXPECT_EQ(window.GetPage(), CHelpWindowGui::HELPWINDOW_CONTENT);
    EXPECT_EQ(window.GetTopic(), 1002u);
    EXPECT_EQ(Subtitle(), L"Primeros pasos  \u00B7  Tema 1002");
    EXPECT_FALSE(window.GetTouchPanel()->IsVisible());
    EXPECT_TRUE(window.GetShowAll()->IsVisible());
    EXPECT_FALSE(window.GetRowBox(0)->IsVisible());

    // "Ver todos los temas" at (612, 16) of the window, 260 x 64.
    Click(24 + 612 + 130, 24 + 16 + 32);
    EXPECT_EQ(window.GetPage(), CHelpWindowGui::HELPWINDOW_LIST);

    Drag(400, kPanelY + 140, kPanelY + 127); // 13 pixels: a scroll
    EXPECT_EQ(window.GetPage(), CHelpWindowGui::HELPWINDOW_LIST);
    EXPECT_EQ(window.GetScrollOffset(), 13);
    Drag(400, kPanelY + 580, kPanelY + 10);
    EXPECT_EQ(window.GetScrollOffset(), window.GetListHeight() - 596) << "no further than the list's end";
    // The list stays where it was when the window closes and opens again.
    Manager()->CloseDialog(60);
    Manager()->OpenDialog(60);
    EXPECT_EQ(window.GetScrollOffset(), window.GetListHeight() - 596);
    Drag(400, kPanelY + 10, kPanelY + 590);
    EXPECT_EQ(window.GetScrollOffset(), 0);

    Click(400, kPanelY + 20); // the first category's header
    EXPECT_EQ(window.GetPage(), CHelpWindowGui::HELPWINDOW_LIST);
    Click(400, kPanelY + 56); // the gap below it
    EXPECT_EQ(window.GetPage(), CHelpWindowGui::HELPWINDOW_LIST);

    // The window's own close button.
    Click(24 + 888 + 36, 24 + 12 + 36);
    EXPECT_FALSE(window.IsShow());
    EXPECT_EQ(window.GetPage(), CHelpWindowGui::HELPWINDOW_NONE);
}

TEST_F(HelpWindowTest, OtherDialogsAndHintsLeadToTheirTopicsAndFileNamesStayInTheHelpFolder)
{
    CVyrEventGenerator::OpenHelpContent(5); // the item popup: topic 1003
    EXPECT_TRUE(window.IsShow());
    EXPECT_EQ(window.GetTopic(), 1003u);
    EXPECT_EQ(window.GetPage(), CHelpWindowGui::HELPWINDOW_CONTENT);
    CVyrEventGenerator::OpenHelpContent(107); // the dojo dialogs keep the page
    EXPECT_EQ(window.GetTopic(), 1003u);
    Manager()->CloseDialog(60);
    EXPECT_EQ(window.GetTopic(), CHelpWindowGui::kNoTopic);

    // A hint moves the closed window to its topic; the next opening shows it.
    CVyrEventGenerator::OpenHelpWindow(1001);
    EXPECT_FALSE(window.IsShow());
    Manager()->OpenDialog(60);
    EXPECT_EQ(window.GetPage(), CHelpWindowGui::HELPWINDOW_CONTENT);
    EXPECT_EQ(window.GetTopic(), 1001u);
    EXPECT_GT(HtmlRows(), 0u) << "script/help/estado.htm is read";

    // An unknown topic leaves the page as it was.
    CVyrEventGenerator::OpenHelpWindow(4242);
    EXPECT_EQ(window.GetTopic(), 4242u);
    EXPECT_EQ(Subtitle(), L"Primeros pasos  \u00B7  Tema 1001");
    EXPECT_GT(HtmlRows(), 0u);

    // A name that climbs out of script\help\ is not opened.
    CVyrEventGenerator::OpenHelpWindow(6003);
    EXPECT_EQ(window.GetTopic(), 6003u);
    EXPECT_EQ(HtmlRows(), 0u);

    // A hint for a record that is not in the table is ignored.
    CQelSLEventGenerator::RegSideHintIcon(0, 7777);
    EXPECT_EQ(window.GetList()->FindNode(7777), nullptr);
}

} // namespace
