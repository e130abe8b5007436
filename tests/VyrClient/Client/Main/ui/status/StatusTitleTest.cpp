// The avatar's titles as the server changes them: granted, applied, taken
// away; the title dialog's rows, the status window's title line and the name
// the avatar shows follow each answer, and the apply button asks for the
// chosen title.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/status/CPlayerTitleGui.h"
#include "VyrClient/Client/Main/ui/status/CStatusAvatarTab.h"
#include "VyrClient/Client/Main/ui/status/CStatusWindowGui.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tests/core/RwsTestSupport.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The one id that stands for having no title: the avatar's record starts with it, list row 0
// carries it, and the apply request sends it as four FF bytes.
constexpr std::uint32_t kStatusNoTitle = 0xFFFFFFFF;

// Derived fixtures set the fields below in their constructors, which run before SetUp reads them.
// The status window and the title dialog are both built over one avatar, so a single title event
// can be checked in the dialog's rows, the window's title line and the avatar's own record.
class StatusTitleTest : public dlgtest::GuiFixture
{
protected:
    // The order matters: page files first, then texts and tables, then the avatar, and the two
    // windows last. Tests read the title rows right after this without any further call, so the
    // tables and the owned flags must already be in place when the dialog is created.
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // The page must be on disk before it can be edited, and it must be edited before the title
        // dialog is created.
        if (effectRightWidth != 0)
            WidenEffectRight();
        LoadTexts({{"DST_CHARTITLE_NOSELECT", L"Sin t\u00EDtulo"}});
        const vyr_tables::TableSchema* schema = vyr_tables::FindTableSchema("CCharTitleTable");
        ASSERT_NE(schema, nullptr);
        // The first braces hold the column names and the second an empty row list. Each row pushed
        // below gives its five cells in that same column order.
        vyr_tables::TableData rows{
            {"Tblidx", "Name", "System_Effect_Tblidx1", "System_Effect_Tblidx2", "System_Effect_Tblidx3"}, {}};
        vyr_tables::TextData texts;
        // A title's Name cell holds the number of a text in this category, so title 1 is labelled
        // "Explorador" and title 2 "Cazador".
        texts.categories[27] = {{1, "Explorador"}, {2, "Cazador"}};
        for (int id = 1; id <= titleCount; ++id) {
            // Name and Tblidx get the same number, and only title 2 takes a first effect from the
            // fixture. With titleCount 15 the loop writes titles 1 to 15, those from 3 on named
            // "Viajero 3" and so forth.
            rows.rows.push_back({std::to_string(id), std::to_string(id), id == 2 ? firstEffect : "4294967295",
                                 "4294967295", "4294967295"});
            if (id > 2)
                texts.categories[27].push_back({static_cast<std::uint32_t>(id), "Viajero " + std::to_string(id)});
        }
        // Stray rows borrow text 1, so their names resolve and only the lookup of their owned flag
        // is put to the test.
        for (std::uint32_t id : strayTitles)
            rows.rows.push_back({std::to_string(id), "1", "4294967295", "4294967295", "4294967295"});
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile("table_char_title_data.rdf",
                                                        vyr_tables::CTableWriter::ToRdf(*schema, rows)));
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf",
                                                        vyr_tables::CTableWriter::TextToBinary(texts)));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_CHAR_TITLE, "table_char_title_data"},
                                                  {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"}}));
        // The global only borrows the container. The fixture owns it, and TearDown clears this
        // pointer before the fixture's members are destroyed.
        g_pTableContainer = tables.get();
        // The avatar owns the explorer's title (bit 0) and shows none.
        world = std::make_unique<dlgtest::AvatarWorld>([this](_SAvatarInfo& info) {
            info.abyTitleFlag[0] = 0x01;
            if (ownsEveryBit)
                std::fill(std::begin(info.abyTitleFlag), std::end(info.abyTitleFlag), 0xFF);
            info.uiCurrentCharTitle = kStatusNoTitle;
        });
        ASSERT_NE(world->avatar, nullptr);
        global->SetGamePacketGenerator(&game);
        // Both windows are made with new and handed to the GUI manager; the fixture keeps plain
        // pointers for its checks and deletes neither.
        window = new CStatusWindowGui("StatusWindowGui");
        ASSERT_EQ(window->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(window);
        titles = new CPlayerTitleGui("PlayerTitleGui");
        ASSERT_EQ(titles->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(titles);
    }
    // The packet generator is a member of the fixture, so the global lets go of it first. The
    // avatar's world is dropped while the table pointer is still set, and the GUI base is taken
    // down last.
    void TearDown() override
    {
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    // The effect frame's right end drawn wider than its left one.
    void WidenEffectRight()
    {
        const std::string path = vyr_guiscript::GuiPagePath(".", "playertitle.srf");
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        std::string page = text.str();
        const std::size_t block = page.find("surface srfEffectInfoPanelRight");
        const std::size_t width = page.find("width = ", block);
        ASSERT_NE(block, std::string::npos);
        ASSERT_NE(width, std::string::npos);
        // The replaced stretch runs from "width" up to the semicolon but not over it, so with
        // effectRightWidth 10 the line reads "width = 10;" whatever number stood there.
        page.replace(width, page.find(';', width) - width, "width = " + std::to_string(effectRightWidth));
        // The temporary stream closes at the end of this statement, so the whole page is on disk
        // before anything reads it.
        std::ofstream(path, std::ios::trunc) << page;
    }
    // A reference into the live record, so a check made after an event sees what the event
    // changed.
    _SAvatarInfo& Info() { return *world->slGlobal.GetAvatarInfo(); }
    // Title n sits in byte (n - 1) / 8 at bit (n - 1) % 8: title 2 is byte 0, bit 1, and title 9
    // is byte 1, bit 0. The title must be at least 1, since 0 would wrap around and index far
    // outside the array.
    bool Flag(std::uint32_t title) { return (Info().abyTitleFlag[(title - 1) / 8] >> ((title - 1) % 8) & 1) != 0; }
    // "?" means the avatar has no player attributes. It differs from the empty string, which is
    // what an avatar without a title shows.
    std::wstring ShownTitle()
    {
        auto* attr = dynamic_cast<CQelSobPlayerAttr*>(world->avatar->GetSobAttr());
        return attr ? attr->m_wstrTitleName : L"?";
    }
    // The player's press on the apply button: its state flips and it says so.
    void Press(bool down)
    {
        titles->ApplyButton()->SetDown(down);
        titles->OnApplyToggled(titles->ApplyButton(), down);
    }
    std::wstring TitleLine()
    {
        gui::CStaticBox* line = window->AvatarTab()->Box("sttCharActiveTitle");
        return line ? line->GetText() : L"?";
    }

    // SetUp reads these knobs once, so changing them inside a test has no effect. An
    // effectRightWidth of 0 leaves the page as written.
    int titleCount = 2;
    int effectRightWidth = 0;
    std::vector<std::uint32_t> strayTitles; // table rows past the hunter's
    bool ownsEveryBit = false;
    std::string firstEffect = "4294967295"; // of the hunter's title
    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    // The sender is declared ahead of the generator that holds its address, so it is also
    // destroyed after it.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CStatusWindowGui* window = nullptr;
    CPlayerTitleGui* titles = nullptr;
};

// More titles than the list's thirteen rows.
class StatusTitleScrollTest : public StatusTitleTest
{
protected:
    // With the row for no title this makes 16 items; 13 fit, so the list can scroll down by 3.
    StatusTitleScrollTest() { titleCount = 15; }
};

// The effect frame's two ends differ: the left 6 pixels wide, the right 10.
class StatusTitleFrameTest : public StatusTitleTest
{
protected:
    StatusTitleFrameTest() { effectRightWidth = 10; }
};

// Every bit of the flag set is on, and the table holds titles 0 and 513, which have no bit in it.
class StatusTitleStrayTest : public StatusTitleTest
{
protected:
    StatusTitleStrayTest()
    {
        // The ids lie around the edges of the flag set: 0 is below the first title, 512 uses the
        // last bit (byte 63, bit 7), 513 is one past it and 4000 far past it.
        strayTitles = {0, 512, 513, 4000};
        ownsEveryBit = true;
    }
};

// The hunter's title names an effect the effect table lacks.
class StatusTitleEffectTest : public StatusTitleTest
{
protected:
    // SetUp loads only the title and the text table, so no effect record can be found for this
    // number.
    StatusTitleEffectTest() { firstEffect = "77"; }
};

} // namespace

TEST_F(StatusTitleEffectTest, AnEffectWithoutItsTextIsReportedAndStillCounts)
{
    // The capture must exist before the load, or the warning would go by unrecorded. Loading again
    // also has to replace the rows SetUp left: the count stays 3 and does not grow.
    rwstest::ReportCapture reports;
    titles->LoadCharTitleInfo();
    ASSERT_EQ(titles->ItemCount(), 3u);
    EXPECT_EQ(titles->Item(2).iEffectCount, 1) << "the row keeps its line";
    // The report is matched in two pieces, which leaves whatever stands between the brackets open.
    EXPECT_NE(reports.Text().find("LoadCharTitleInfo ("), std::string::npos) << reports.Text();
    EXPECT_NE(reports.Text().find(") : [WARNING] Couldnt read system effect text for title id: 2\n"),
              std::string::npos)
        << reports.Text();
}

TEST_F(StatusTitleTest, TheListStartsFromTheTableAndTheOwnedFlags)
{
    // Item 0 is the choice of no title and the table's titles follow, so here an item's index
    // equals its title id.
    ASSERT_EQ(titles->ItemCount(), 3u);
    EXPECT_EQ(titles->Item(0).uiTitle, kStatusNoTitle);
    EXPECT_EQ(titles->Item(0).bOwned, 1) << "no title is always there to choose";
    EXPECT_EQ(titles->Item(1).wstrLabel, L"Explorador");
    EXPECT_EQ(titles->Item(1).bOwned, 1);
    EXPECT_EQ(titles->Item(2).wstrLabel, L"Cazador");
    EXPECT_EQ(titles->Item(2).bOwned, 0);
    EXPECT_EQ(titles->Scroll()->GetMaxValue(), 0) << "three rows fit without scrolling";
    EXPECT_EQ(TitleLine(), L"Sin t\u00EDtulo");
}

// The rows are the shared pooled button list: thirteen buttons the dialog makes, stacked four pixels apart
// in a container at (21, 40), each row labelled with its item; a row asked for past the pool is none.
TEST_F(StatusTitleTest, TheRowsAreThePooledButtonListTheDialogMakes)
{
    const auto& list = titles->List();
    ASSERT_EQ(list.GetMaxVisible(), CPlayerTitleGui::kVisibleRows);
    const CRectangle box = list.GetDialog()->GetPosition();
    // Thirteen rows of 19 with twelve gaps of 4 make 295, so the box ends at (295, 335). Rows
    // start every 23 pixels, and the last one runs from 276 to 295, flush with the bottom.
    EXPECT_EQ(box, CRectangle(21, 40, 21 + 274, 40 + 13 * 19 + 12 * 4));
    for (int row = 0; row < CPlayerTitleGui::kVisibleRows; ++row) {
        gui::CButton* button = titles->RowButton(row);
        ASSERT_NE(button, nullptr) << row;
        EXPECT_EQ(button->GetPosition(), CRectangle(0, 23 * row, 274, 23 * row + 19)) << row;
        EXPECT_EQ(button->IsVisible(), row < 3) << "three titles, three rows shown: " << row;
    }
    EXPECT_EQ(list.GetItemCount(), 3);
    // The list entry holds the address of the dialog's own item and not a copy, so the items must
    // stay where they are while the list refers to them.
    EXPECT_EQ(list.GetItem(2)->itemValue, &titles->Item(2));
    EXPECT_EQ(std::wstring(titles->RowButton(1)->GetTextComponent()->GetText()), L"Explorador");
    EXPECT_EQ(titles->RowButton(CPlayerTitleGui::kVisibleRows), nullptr);
    EXPECT_EQ(titles->RowButton(-1), nullptr);
}

TEST_F(StatusTitleTest, EachAnswerMovesTheOwnedFlagsTheAppliedTitleAndTheShownName)
{
    struct Row {
        const char* name;
        std::function<void()> answer;
        bool explorerOwned, hunterOwned;
        std::uint32_t current;
        std::wstring line, shown;
    };
    // The steps build on each other: each starts from the state the one before left, so they
    // cannot be reordered. In CharTitleUpdate, false grants a title and true takes it away. Taking
    // the applied title must clear it as well, while taking another leaves it applied.
    const Row rows[] = {
        {"the hunter's title granted", [] { CVyrEventGenerator::CharTitleUpdate(2, false); }, true, true,
         kStatusNoTitle, L"Sin t\u00EDtulo", L""},
        {"the hunter's title applied", [] { CVyrEventGenerator::CharTitleSelectRes(2); }, true, true, 2, L"Cazador",
         L"Cazador"},
        {"the explorer's title, not applied, taken away", [] { CVyrEventGenerator::CharTitleUpdate(1, true); }, false,
         true, 2, L"Cazador", L"Cazador"},
        {"the applied title taken away", [] { CVyrEventGenerator::CharTitleUpdate(2, true); }, false, false,
         kStatusNoTitle, L"Sin t\u00EDtulo", L""},
    };
    for (const Row& row : rows) {
        row.answer();
        EXPECT_EQ(titles->Item(1).bOwned != 0, row.explorerOwned) << row.name;
        EXPECT_EQ(titles->Item(2).bOwned != 0, row.hunterOwned) << row.name;
        EXPECT_EQ(Flag(1), row.explorerOwned) << row.name;
        EXPECT_EQ(Flag(2), row.hunterOwned) << row.name;
        EXPECT_EQ(titles->CurrentTitle(), row.current) << row.name;
        const std::uint32_t applied = Info().uiCurrentCharTitle; // a packed record's field, read by value
        EXPECT_EQ(applied, row.current) << row.name;
        EXPECT_EQ(TitleLine(), row.line) << row.name;
        EXPECT_EQ(ShownTitle(), row.shown) << row.name;
    }
}

TEST_F(StatusTitleTest, ApplyAsksForTheChosenOwnedTitleAndOnlyTheAnswerRaisesIt)
{
    titles->OnClickedItem(2);
    EXPECT_FALSE(titles->ApplyButton()->IsVisible()) << "a title not owned cannot be applied";
    // The grant comes after the first click, and the row is chosen again so that the button is
    // judged against the new flag.
    CVyrEventGenerator::CharTitleUpdate(2, false);
    titles->OnClickedItem(2);
    ASSERT_TRUE(titles->ApplyButton()->IsVisible());
    EXPECT_FALSE(titles->ApplyButton()->IsDown());
    Press(true);
    ASSERT_EQ(sender.packets.size(), 1u);
    // The last four bytes are the title id, low byte first; the two before them are the same in
    // both requests.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0xBA, 0x10, 2, 0, 0, 0}));
    // Releasing the button sends nothing, and the handler puts it back down.
    Press(false);
    EXPECT_TRUE(titles->ApplyButton()->IsDown()) << "only the server's answers take the title away";
    EXPECT_EQ(sender.packets.size(), 1u);
    // The answer is raised below as an event and not received as a packet, so the reply is
    // unlocked by hand before the next request.
    Vyr_UnlockReply(GU_AVATAR_CHAR_TITLE_SELECT_RES);
    CVyrEventGenerator::CharTitleSelectRes(2);
    EXPECT_TRUE(titles->ApplyButton()->IsDown());
    // No title: the request names none (all bits set).
    titles->OnClickedItem(0);
    EXPECT_FALSE(titles->ApplyButton()->IsDown());
    Press(true);
    ASSERT_EQ(sender.packets.size(), 2u);
    EXPECT_EQ(sender.packets[1], (std::vector<std::uint8_t>{0xBA, 0x10, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// The chosen row scrolled out of the list and back is chosen again: a title granted while it was out of
// sight can then be applied.
TEST_F(StatusTitleScrollTest, TheChosenRowScrolledBackIsChosenAgain)
{
    ASSERT_EQ(titles->ItemCount(), 16u);
    titles->SwitchDialog(true);
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // Screen coordinates, because the GUI manager takes the mouse position in them and not
    // relative to a window.
    const auto centre = [](gui::CComponent* c) {
        const CRectangle r = c->GetScreenRect();
        return std::pair{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    titles->GetRoot()->Raise();
    const auto [x, y] = centre(titles->RowButton(2));
    screen->OnMouseDown(0, x, y, 1, false);
    screen->OnMouseUp(0, x, y, 1);
    ASSERT_EQ(titles->SelectedTitle(), 2u) << "the hunter's row chosen";
    EXPECT_FALSE(titles->ApplyButton()->IsVisible()) << "not owned yet";
    const auto [lx, ly] = centre(titles->GetRoot());
    // Each wheel step moves the list by one row, so three steps reach the end: 16 items less 13
    // visible rows gives a top of 3, and item 2 lies above it.
    for (int step = 0; step < 3; ++step)
        screen->OnMouseWheel(0, -120, lx, ly);
    ASSERT_EQ(titles->Top(), 3) << "the hunter's row out of sight";
    CVyrEventGenerator::CharTitleUpdate(2, false);
    for (int step = 0; step < 3; ++step)
        screen->OnMouseWheel(0, 120, lx, ly);
    ASSERT_EQ(titles->Top(), 0);
    // The selection follows the title and not the button: with the top back at 0, title 2 is row 2
    // again. The buttons are reused for other items while scrolling, so their down state has to be
    // set anew.
    EXPECT_EQ(titles->SelectedRow(), 2);
    EXPECT_TRUE(titles->RowButton(2)->IsDown());
    EXPECT_FALSE(titles->RowButton(5)->IsDown()) << "one row down at a time";
    EXPECT_TRUE(titles->ApplyButton()->IsVisible()) << "the granted title can now be applied";
    EXPECT_FALSE(titles->ApplyButton()->IsDown());
}

// The effect frame is a three-piece frame of 290 by 90 at (16, 365): each end keeps its own width and only
// the middle stretches; it and the head line at (10, 346) follow the dialog when it moves.
TEST_F(StatusTitleFrameTest, TheEffectFrameKeepsEachEndAndFollowsTheDialog)
{
    titles->SwitchDialog(true);
    // The second position shows that the frame and the head line move with the dialog and are not
    // fixed at their first place.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{140, 60}}) {
        titles->GetRoot()->SetPosition(x, y);
        const CRectangle at = titles->GetRoot()->GetScreenRect();
        const int l = at.left, t = at.top;
        CWindowby3& frame = titles->EffectFrame();
        // From 16 the left end takes 6 pixels to 22, the right end takes 10 back from 306 to 296,
        // and the middle fills the 274 between. Using one width for both ends would fail here.
        EXPECT_EQ(frame.Part(0).GetRect(), CRectangle(l + 16, t + 365, l + 22, t + 455)) << x;
        EXPECT_EQ(frame.Part(1).GetRect(), CRectangle(l + 22, t + 365, l + 296, t + 455)) << x;
        EXPECT_EQ(frame.Part(2).GetRect(), CRectangle(l + 296, t + 365, l + 306, t + 455)) << x;
        EXPECT_EQ(titles->HeadLine().GetRect().left, l + 10) << x;
        EXPECT_EQ(titles->HeadLine().GetRect().top, t + 346) << x;
    }
}

TEST_F(StatusTitleStrayTest, ATitleWithNoBitInTheFlagSetIsNotOwned)
{
    struct Case {
        std::uint32_t title;
        bool owned;
    };
    for (const Case& c :
         {Case{0, false}, Case{1, true}, Case{2, true}, Case{512, true}, Case{513, false}, Case{4000, false}}) {
        bool found = false;
        // Starts at 1 to pass over the choice of no title, which is owned whatever the flags say.
        for (std::size_t i = 1; i < titles->ItemCount(); ++i)
            if (titles->Item(i).uiTitle == c.title) {
                found = true;
                EXPECT_EQ(titles->Item(i).bOwned != 0, c.owned) << c.title;
            }
        // Without this a title missing from the list would pass unnoticed, as its ownership would
        // never be compared.
        EXPECT_TRUE(found) << c.title;
    }
}
