// The time-machine quest board: the difficulties its record offers, the level
// and entry item of the chosen one, and the enter request it sends or refuses;
// the special dungeon board: the difficulties of the NPC's dungeon group.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/quest/CTMQBoardGui.h"
#include "VyrClient/Client/Main/ui/quest/CUltimateDungeonGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/QuestScriptWriter.h"
#include "tools/tables/TableWriter.h"

namespace tmqboardtest {

// Opens the two boards through an NPC, as a player would, and checks what they offer and what they
// send. Opening gives a board only the NPC's serial; from there it goes to the NPC's record, whose
// contents value leads to the quest record or the dungeon group. The choice in the combo sets the
// level shown and the last byte of the enter request, which a recording sender catches instead of
// a network. The simulated answer then closes the board. Build must run before a test touches the
// quest board, and the dungeon test sets up its own tables and board instead.
constexpr std::uint32_t kNpc = 5, kSerial = 0x501, kName = 7001, kStory = 7002, kEntryItem = 3;

class TMQBoardTest : public dlgtest::GuiFixture
{
protected:
    // Leaves tables, world and board to Build, because they depend on the case. Some tests call
    // TearDown and SetUp again inside a loop, so both have to work more than once on the same
    // object.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::QuestScriptWriter::WriteTMQBoard("."));
        LoadTexts({{"DST_TMQBOARD_LIMITEDLEVEL", L"Nivel %d"},
                   {"DST_VUR_DEGREE_OF_DIFFICULTY_1", L"F\u00E1cil"},
                   {"DST_VUR_DEGREE_OF_DIFFICULTY_2", L"Normal"},
                   {"DST_VUR_DEGREE_OF_DIFFICULTY_3", L"Dif\u00EDcil"}});
        LoadAlarmBoxes({{"GAME_TIMEQUEST_MUST_HAVE_NEED_ITEM", L"Falta el objeto de entrada"}});
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CMsgBoxManager::CreateInstance();
        // Listens for message box requests from here on, so a refusal can be counted without any
        // box being drawn.
        alarms = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventMsgBoxShow});
    }
    void TearDown() override
    {
        alarms.reset();
        // The board exists only after Build; the dungeon test never makes it, and a loop's first
        // pass tears down before it was built. Taking it out of the dialog manager and the GUI
        // manager comes before deleting it, so neither keeps a dead pointer, and the null stops a
        // second TearDown from deleting it again.
        if (board) {
            CDialogManager::GetInstance()->UnRegistDialog(CTMQBoardGui::kDialogId);
            CQelPLGuiManager::GetInstance()->RemoveGui(board);
            board->Destroy();
            delete board;
            board = nullptr;
        }
        world.reset();
        CMsgBoxManager::DeleteInstance();
        CDialogManager::DestoryInstance();
        // The global pointer is cleared before the container it points to is freed.
        g_pTableContainer = nullptr;
        tables.reset();
        dlgtest::GuiFixture::TearDown();
    }
    // The NPC's record names the quest record; the item table holds the entry item unless told otherwise.
    void Build(const std::string& difficulties, bool itemKnown)
    {
        // The contents value "1" is the index of the quest record written next. An ASSERT in this
        // helper ends only the helper, not the test that called it, so a failed step shows up
        // again in the test's own checks.
        ASSERT_TRUE(
            dlgtest::WriteTable("CNPCTable", "table_npc_data",
                                {{"Tblidx", "Validity_Able", "Name_Text", "Function_Bit_Flag", "Contents_Tblidx"},
                                 {{std::to_string(kNpc), "1", "Aldo", "200", "1"}}}));
        // The difficulties come in as a decimal text whose bits are the flags. The levels 3, 5 and
        // 20 differ so that the level shown tells which difficulty is chosen, while both name
        // columns hold the same text.
        ASSERT_TRUE(dlgtest::WriteTable(
            "CTimeQuestTable", "table_vur_data",
            {{"Tblidx", "Difficultyflag", "Name_Normal", "Name_Hard", "QuestStringTblidx_Normal",
              "QuestStringTblidx_Hard", "MinMemberLevel_Easy", "MinMemberLevel_Normal", "MinMemberLevel_Hard",
              "NeedItem_Easy", "NeedItem_Normal", "NeedItem_Hard", "NeedLimitCount_Normal", "NeedLimitCount_Hard"},
             {{"1", difficulties, std::to_string(kName), std::to_string(kName), std::to_string(kStory),
               std::to_string(kStory), "3", "5", "20", std::to_string(kEntryItem), std::to_string(kEntryItem),
               std::to_string(kEntryItem), "1", "2"}}}));
        // With itemKnown false the table holds only item 99, so the quest still names item 3 but
        // the lookup finds no such record.
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data",
                                        {{"Tblidx", "Validity_Able", "Name", "Icon_Name"},
                                         {{itemKnown ? std::to_string(kEntryItem) : "99", "1", "1", "pocion.png"}}}));
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile(
            "table_quest_text_data.rdf", vyr_tables::CTableWriter::QuestTextToBinary(
                                             {{kName, "La grieta"}, {kStory, "Entra antes de que se cierre."}})));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_NPC, "table_npc_data"},
                                                  {CTableContainer::TABLE_TIMEQUEST, "table_vur_data"},
                                                  {CTableContainer::TABLE_ITEM, "table_item_data"},
                                                  {CTableContainer::TABLE_QUEST_TEXT_DATA, "table_quest_text_data"}}));
        g_pTableContainer = tables.get();
        world = std::make_unique<dlgtest::AvatarWorld>();
        sNPC_BRIEF brief{};
        brief.tblidx = kNpc;
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 2;
        // Ties the serial to the NPC's record: the board is opened with kSerial, and the brief's
        // tblidx leads from there to the row written above.
        ASSERT_NE(CQelSLEventGenerator::SobNpcCreate(3, kSerial, {2, 0, 2}, {0, 0, 1}, &brief, &state, 1, 0), nullptr);
        // Owned by the fixture even after both managers know it; TearDown takes it back from them
        // and deletes it.
        board = new CTMQBoardGui("VURBoardGui");
        ASSERT_EQ(board->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(board);
        CDialogManager::GetInstance()->RegistDialog(CTMQBoardGui::kDialogId, board, &CTMQBoardGui::SwitchDialog);
    }
    static bool IsOpen() { return CDialogManager::GetInstance()->IsOpenDialog(CTMQBoardGui::kDialogId) != 0; }
    // Stops at the first empty text, so an empty combo gives an empty list. It reads three entries
    // at most, one for each difficulty.
    std::vector<std::wstring> Difficulties() const
    {
        std::vector<std::wstring> texts;
        for (int i = 0; i < 3 && !board->GetDifficultyCombo()->GetItemText(i).empty(); ++i)
            texts.push_back(board->GetDifficultyCombo()->GetItemText(i));
        return texts;
    }

    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<sltest::Recorder> alarms;
    CTMQBoardGui* board = nullptr;
};

// Each difficulty bit of the record is an entry of the combo, in its order; the first is chosen, its level
// shown; choosing another changes the level but not the quest's name.
TEST_F(TMQBoardTest, TheRecordsDifficultiesAreOfferedAndTheFirstIsChosen)
{
    const struct {
        const char* flags;
        std::vector<std::wstring> offered;
        std::uint8_t chosen;
        const wchar_t* level;
    } cases[] = {
        {"4", {L"Dif\u00EDcil"}, 2, L"Nivel 20"},
        {"6", {L"Normal", L"Dif\u00EDcil"}, 1, L"Nivel 5"},
        {"7", {L"F\u00E1cil", L"Normal", L"Dif\u00EDcil"}, 0, L"Nivel 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        // The framework has already run SetUp once, so each case tears that down and starts
        // afresh; Build then writes the tables with the case's flags.
        TearDown();
        SetUp();
        Build(c.flags, true);
        CVyrEventGenerator::NPCDialogOpen(kSerial, CTMQBoardGui::kDialogId);
        ASSERT_TRUE(IsOpen());
        EXPECT_EQ(board->GetNpcHandle(), kSerial);
        EXPECT_EQ(Difficulties(), c.offered);
        EXPECT_EQ(board->GetDifficulty(), c.chosen);
        EXPECT_EQ(std::wstring(board->GetLimitedLevelValue()->GetText()), c.level);
        if (c.offered.size() > 1) {
            const std::wstring name = board->GetQuestName()->GetText();
            // The argument is the row in the combo, not the difficulty. With "6" row 1 is
            // difficulty 2 and the level goes from 5 to 20; with "7" row 1 is difficulty 1 and the
            // level goes from 3 to 5.
            board->GetDifficultyCombo()->SelectItem(1, true);
            board->OnSelectDifficulty(1);
            EXPECT_EQ(board->GetDifficulty(), c.chosen + 1);
            EXPECT_NE(std::wstring(board->GetLimitedLevelValue()->GetText()), c.level);
            EXPECT_EQ(std::wstring(board->GetQuestName()->GetText()), name) << "the name stays";
        }
        CDialogManager::GetInstance()->CloseDialog(CTMQBoardGui::kDialogId, 0);
        EXPECT_EQ(board->GetNpcHandle(), CTMQBoardGui::kNoNpc);
        EXPECT_TRUE(Difficulties().empty()) << "closing forgets the entries";
    }
}

// "Entrar": an entry item the bags do not hold is refused with its alarm; an item the tables do not know is
// not asked for, and the request names the NPC and the chosen difficulty. The answer closes the board.
TEST_F(TMQBoardTest, EnterSendsTheRequestUnlessTheEntryItemIsMissing)
{
    // The avatar carries nothing in either case. What differs is whether the item table knows the
    // entry item: if it does, the bags are searched and the request is refused; if not, there is
    // nothing to ask for and the request goes out.
    const struct {
        bool itemKnown;
        bool sent;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemKnown ? "an entry item not carried" : "no entry item");
        TearDown();
        SetUp();
        Build("6", c.itemKnown);
        dlgtest::RecordingSender sender;
        CGamePacketGenerator game{&sender};
        global->SetGamePacketGenerator(&game);
        // Counting starts before the board opens, so the single alarm expected below also rules
        // out one raised by the opening itself.
        int shown = 0;
        alarms->onMessage = [&shown](RWS::CMsg&) { ++shown; };
        CVyrEventGenerator::NPCDialogOpen(kSerial, CTMQBoardGui::kDialogId);
        ASSERT_TRUE(IsOpen());
        board->GetDirectEnter()->SigClicked().Call(board->GetDirectEnter());
        if (c.sent) {
            ASSERT_EQ(sender.packets.size(), 1u);
            // After the two leading bytes comes the NPC's serial, 0x501 with its lowest byte first
            // as 01 05 00 00, and then the difficulty: flags "6" make Normal, number 1, the first
            // choice.
            EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x14, 0x10, 0x01, 0x05, 0, 0, 1}));
            // No server answers here, so the test raises the reply itself.
            CQelSLEventGenerator::SLTMQEnterRes();
            EXPECT_FALSE(IsOpen()) << "let in: the board closes";
        } else {
            EXPECT_TRUE(sender.packets.empty());
            EXPECT_EQ(shown, 1) << "the missing item's alarm";
            EXPECT_TRUE(IsOpen());
        }
        // The generator and its sender are locals of this pass, so the global must let go of them
        // before they end.
        global->SetGamePacketGenerator(nullptr);
    }
}

// An information window that keeps where it was asked to stand.
class PlacedInfoWindow : public dlgtest::PlainDialog, public IVyrInfoWindow
{
public:
    PlacedInfoWindow() : PlainDialog("InfoWndGui") {}
    CQelPLGui* AsGui() override { return this; }
    bool CreateWindow() override { return Create() == 1; }
    void DestroyWindow() override { Destroy(); }
    void ShowWindow(bool show) override { Show(show); }
    void CalcPos(int x, int y) override { at = {x, y}; }
    bool FillState(int, void*) override { return true; }
    // The maker is a plain function pointer and can carry no state, so it leaves the new window in
    // a static member where the test can find it. That pointer is only for looking; the test never
    // deletes the window.
    static IVyrInfoWindow* Make(const char*)
    {
        made = new PlacedInfoWindow();
        return made;
    }
    // Starts at a place no case expects, so a window that was never positioned cannot pass.
    std::pair<int, int> at{-1, -1};
    static PlacedInfoWindow* made;
};
PlacedInfoWindow* PlacedInfoWindow::made = nullptr;

// Resting on the entry item opens its tooltip beside the slot as the board is drawn: the slot's place in the
// window grows with the window's drawing scale.
TEST_F(TMQBoardTest, TheEntryItemsTooltipStandsByTheSlotAtTheWindowsScale)
{
    dlgtest::WriteDialogPage("gui/Plain.frm", 40, 40);
    SInfoWndMakers makers;
    makers.pfnMakeWindow = &PlacedInfoWindow::Make;
    CInfoWndManager::LinkMakers(makers);
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    Build("2", true);
    CVyrEventGenerator::NPCDialogOpen(kSerial, CTMQBoardGui::kDialogId);
    ASSERT_TRUE(IsOpen());
    gui::CComponent* root = board->GetRoot();
    const CRectangle screen = root->GetScreenRect();
    // The slot stands at 265, 284 in the unscaled window. At 1.5 that gives 397.5 and 426, and the
    // half pixel is cut off, hence 397.
    const struct {
        float scale;
        std::pair<int, int> at;
    } cases[] = {{1.0f, {screen.left + 265, screen.top + 284}},
                 {1.5f, {screen.left + 397, screen.top + 426}}};
    for (const auto& c : cases) {
        root->m_fEscala = c.scale;
        // Asks for the empty state with no requester first, so each case checks a tooltip opened
        // anew at its own scale and not the one left by the case before.
        CInfoWndManager::GetInstance()->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
        // The same point serves for both scales: the move is given in the window's unscaled
        // coordinates, a few pixels inside the slot.
        root->SigMouseMove().Call(0, 270, 290);
        EXPECT_EQ(CInfoWndManager::GetInstance()->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_TABLE_ITEM)
            << c.scale;
        EXPECT_EQ(PlacedInfoWindow::made->at, c.at) << c.scale;
    }
    // Scale, manager and makers are undone in that order; the makers are static, so an empty set
    // is linked to keep this window type out of later tests.
    root->m_fEscala = 1.0f;
    CInfoWndManager::DeleteInstance();
    CInfoWndManager::LinkMakers({});
}

// The special dungeon board lists its group's records, each labelled one above its type, finds the record of
// the difficulty chosen and enters with no item at once.
TEST_F(TMQBoardTest, TheDungeonBoardOffersItsGroupsRecordsAndEntersAtOnce)
{
    ASSERT_TRUE(vyr_dialogs_tools::QuestScriptWriter::WriteUltimateDungeon("."));
    // Here the contents value is a group, 40, and not the index of one record: it picks out all
    // the dungeon records whose Group_Index matches.
    ASSERT_TRUE(dlgtest::WriteTable("CNPCTable", "table_npc_data",
                                    {{"Tblidx", "Validity_Able", "Name_Text", "Function_Bit_Flag", "Contents_Tblidx"},
                                     {{std::to_string(kNpc), "1", "Aldo", "2", "40"}}}));
    // Two records of group 40 and one of another group.
    ASSERT_TRUE(dlgtest::WriteTable("CDungeonTable", "table_dungeon_data",
                                    {{"Tblidx", "Dungeon_Type", "Min_Level", "Group_Index"},
                                     {{"1", "1", "10", "40"}, {"2", "2", "30", "40"}, {"3", "1", "50", "41"}}}));
    vyr_tables::TextData texts;
    texts.categories[27] = {{1040, "Cueva honda"}};
    ASSERT_TRUE(
        vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf", vyr_tables::CTableWriter::TextToBinary(texts)));
    tables = std::make_unique<CTableContainer>();
    ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_NPC, "table_npc_data"},
                                              {CTableContainer::TABLE_DUNGEON, "table_dungeon_data"},
                                              {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"}}));
    g_pTableContainer = tables.get();
    world = std::make_unique<dlgtest::AvatarWorld>();
    sNPC_BRIEF brief{};
    brief.tblidx = kNpc;
    sCHARSTATE state{};
    state.sCharStateBase.byStateID = 2;
    ASSERT_NE(CQelSLEventGenerator::SobNpcCreate(3, kSerial, {2, 0, 2}, {0, 0, 1}, &brief, &state, 1, 0), nullptr);
    // Held by this test alone, since TearDown knows only the quest board; the last lines of the
    // test have to take it down.
    auto* dungeon = new CUltimateDungeonGui("UltimateDungeonGui");
    ASSERT_EQ(dungeon->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(dungeon);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    dialogs->RegistDialog(CUltimateDungeonGui::kDialogId, dungeon, &CUltimateDungeonGui::SwitchDialog);
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    global->SetGamePacketGenerator(&game);

    CVyrEventGenerator::NPCDialogOpen(kSerial, CUltimateDungeonGui::kDialogId);
    ASSERT_TRUE(dialogs->IsOpenDialog(CUltimateDungeonGui::kDialogId));
    // Type 1 is labelled with the second difficulty text and type 2 with the third, while the
    // value kept with each row is the type less one: 0 and 1. The level comes from the row's own
    // record, 10 or 30.
    const struct {
        int index;
        const wchar_t* label;
        unsigned int data;
        const wchar_t* level;
    } rows[] = {{0, L"Normal", 0, L"Nivel 10"}, {1, L"Dif\u00EDcil", 1, L"Nivel 30"}};
    EXPECT_TRUE(dungeon->GetDifficultyCombo()->GetItemText(2).empty()) << "the other group stays out";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(dungeon->GetDifficultyCombo()->GetItemText(r.index), r.label);
        EXPECT_EQ(dungeon->GetDifficultyCombo()->GetItemData(r.index), r.data);
        dungeon->GetDifficultyCombo()->SelectItem(r.index, true);
        dungeon->OnSelectDifficulty(r.index);
        EXPECT_EQ(dungeon->GetDifficulty(), r.data);
        EXPECT_EQ(std::wstring(dungeon->GetLimitedLevelValue()->GetText()), r.level);
        EXPECT_EQ(std::wstring(dungeon->GetDungeonName()->GetText()), L"Cueva honda") << "the name stays";
    }
    // Enters with the loop's last choice, row 1, which is why the request ends in 1. No item table
    // is loaded in this test, and the request still goes out on the first click.
    dungeon->GetDirectEnter()->SigClicked().Call(dungeon->GetDirectEnter());
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0xAC, 0x10, 0x01, 0x05, 0, 0, 1}));
    CQelSLEventGenerator::SLUDEnterRes();
    EXPECT_FALSE(dialogs->IsOpenDialog(CUltimateDungeonGui::kDialogId)) << "let in: the board closes";

    // Has to happen before the test returns: the generator is a local, and TearDown destroys the
    // dialog manager that still lists this board.
    global->SetGamePacketGenerator(nullptr);
    dialogs->UnRegistDialog(CUltimateDungeonGui::kDialogId);
    CQelPLGuiManager::GetInstance()->RemoveGui(dungeon);
    dungeon->Destroy();
    delete dungeon;
}

} // namespace tmqboardtest
