// The quick teleport dialog: slots filled from the server's list, the
// selection, which button asks which box, and the requests their answers send.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "shared/tables/TableContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/options/CQuickTeleportGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventId.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Every entry shares the date 2026-12-30 and the hour 21, so the minute alone tells one entry or
// one update from another: Place(3, 7) has to read 21:07 in slot 3.
sQUICK_TELEPORT_INFO Place(std::uint8_t slot, std::uint8_t minute)
{
    sQUICK_TELEPORT_INFO info;
    info.bySlotNum = slot;
    info.wYear = 2026;
    info.byMonth = 12;
    info.byDay = 30;
    info.byHour = 21;
    info.byMinute = minute;
    return info;
}

// A real dialog runs between two recorders: packets its requests produce land in sender, and the
// key of each message box it asks for lands in shown. Tests feed it through CVyrEventGenerator or
// its click handlers, then read those two lists and the dialog's own slots.
class QuickTeleportTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // A failed ASSERT returns from SetUp at once. googletest then skips the test body but
        // still runs TearDown, so TearDown has to cope with boxes and dialog still being null.
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // The texts come before the alarms because LoadAlarms takes this parser. In the time text
        // only the minute is padded, so minute 5 gives 21:05 while the other numbers print as they
        // are.
        const CDisplayParser parser =
            LoadTexts({{"DST_SLOT_EMPTY", L"Vac\u00EDo"},
                       {"DST_QUICK_TELEPORT_SAVE_POS", L"En %s"},
                       {"DST_QUICK_TELEPORT_SAVE_TIME", L"%d-%d-%d %d:%02d"},
                       {"DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_WRITE", L"\u00BFGuardar aqu\u00ED?"},
                       {"DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_OVERWRITE", L"\u00BFSustituir?"},
                       {"DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_DELETE", L"\u00BFBorrar?"},
                       {"DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_MOVE", L"\u00BFIr all\u00ED?"}});
        std::vector<vyr_dialogs_tools::AlarmRecord> alarms;
        // The four boxes the dialog can ask for each get a record with a single OK button, under
        // the same keys the tests later compare with shown.
        for (const char* key :
             {"DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_WRITE", "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_OVERWRITE",
              "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_DELETE", "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_MOVE"})
            alarms.push_back({key, 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}}});
        LoadAlarms(parser, alarms);
        // Requests reach the generator through the global, so without this line nothing would
        // arrive in sender.
        global->SetGamePacketGenerator(&game);
        dialog = new CQuickTeleportGui("CQuickTeleportGui");
        ASSERT_EQ(dialog->Create(), 1);
        // The gui manager gets the same pointer the fixture keeps; the fixture uses its copy only
        // to call the dialog and look at it.
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
        boxes = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventMsgBoxShow});
        // The key is copied into a std::string, so shown stays valid after the message and its
        // data are gone.
        boxes->onMessage = [this](RWS::CMsg& msg) {
            shown.emplace_back(static_cast<const SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
        };
    }
    void TearDown() override
    {
        // The recorder goes first because its callback writes into this fixture. The global lets
        // go of game next, while game still exists and before the base class tears down its own
        // part.
        boxes.reset();
        global->SetGamePacketGenerator(nullptr);
        GuiFixture::TearDown();
    }
    // Opening comes first because it hands the dialog the item handle, 0x7005, that later requests
    // carry; the list follows. The count travels as one byte, so a list may hold at most 255
    // entries.
    void Load(std::vector<sQUICK_TELEPORT_INFO> places)
    {
        CVyrEventGenerator::EventOpenQuickTeleport(0x7005, 2, 1, 4);
        CVyrEventGenerator::EventQuickTeleportLoad(static_cast<std::uint8_t>(places.size()), places.data());
    }
    // Calls the panel's click handler directly, without a pointer position. It toggles: selecting
    // the slot that is already selected clears the selection.
    void Select(int slot) { dialog->OnClickedBtnPanel(dialog->Slot(slot).pPanel); }
    // Declared before game, which takes its address: members are built in this order and destroyed
    // in reverse, so game never outlives its sender.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CQuickTeleportGui* dialog = nullptr;
    std::unique_ptr<sltest::Recorder> boxes;
    std::vector<std::string> shown;
};

TEST_F(QuickTeleportTest, TheListFillsItsSlotsAndTheRestStayEmpty)
{
    EXPECT_FALSE(dialog->IsShow());
    // Entries go by their own slot number and not by their place in the list: the second entry
    // must land in slot 3, not in slot 1.
    Load({Place(0, 5), Place(3, 7)});
    EXPECT_TRUE(dialog->Loaded());
    EXPECT_FALSE(dialog->Slot(0).bEmpty);
    EXPECT_FALSE(dialog->Slot(3).bEmpty);
    EXPECT_TRUE(dialog->Slot(4).bEmpty);
    EXPECT_EQ(dialog->Slot(3).pDate->GetText(), std::wstring(L"2026-12-30 21:07"));
    EXPECT_EQ(dialog->Slot(4).pEmpty->GetText(), std::wstring(L"Vac\u00EDo"));
    // An update rewrites a filled slot; a deletion empties it.
    sQUICK_TELEPORT_INFO later = Place(3, 42);
    // The update names its slot inside the record, so only slot 3 changes, from 21:07 to 21:42.
    CVyrEventGenerator::EventQuickTeleportUpdate(&later);
    EXPECT_EQ(dialog->Slot(3).pDate->GetText(), std::wstring(L"2026-12-30 21:42"));
    // A deletion carries nothing but the slot number; the dialog has to clear the date text as
    // well as mark the slot empty.
    CVyrEventGenerator::EventQuickTeleportDelete(3);
    EXPECT_TRUE(dialog->Slot(3).bEmpty);
    EXPECT_EQ(dialog->Slot(3).pDate->GetText(), std::wstring(L""));
}

TEST_F(QuickTeleportTest, EachButtonAsksOnlyWhereItCanAct)
{
    Load({Place(0, 5), Place(3, 7)});
    enum Button { Save, Move, Delete };
    // A null box means the button must stay silent. Slot 0 is filled yet offers only the move,
    // slot 3 is filled and offers all three, and slot 5 is empty and offers only the first write.
    // Saving thus asks a different question for a filled slot than for an empty one.
    const struct {
        int slot;
        Button button;
        const char* box;
    } rows[] = {
        {0, Save, nullptr},
        {0, Delete, nullptr},
        {0, Move, "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_MOVE"},
        {3, Save, "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_OVERWRITE"},
        {3, Delete, "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_DELETE"},
        {3, Move, "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_MOVE"},
        {5, Save, "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_WRITE"},
        {5, Delete, nullptr},
        {5, Move, nullptr},
    };
    for (const auto& row : rows) {
        // Rows for one slot stand together, and a second click on the selected panel would clear
        // it, so the click is made only when the slot changes.
        if (dialog->Selected() != row.slot)
            Select(row.slot);
        ASSERT_EQ(dialog->Selected(), row.slot);
        // Emptied for each row, so the size checked below counts this button's boxes alone.
        shown.clear();
        if (row.button == Save)
            dialog->OnClickedBtnSave(nullptr);
        else if (row.button == Move)
            dialog->OnClickedBtnMove(nullptr);
        else
            dialog->OnClickedBtnDelete(nullptr);
        if (row.box) {
            // Fatal on purpose: the next line reads shown[0], which must exist.
            ASSERT_EQ(shown.size(), 1u) << row.slot << " " << row.button;
            EXPECT_EQ(shown[0], row.box);
        } else {
            EXPECT_TRUE(shown.empty()) << row.slot << " " << row.button;
        }
    }
    // The selected panel clicked again clears the selection: no button asks then.
    Select(5);
    EXPECT_EQ(dialog->Selected(), CQuickTeleportGui::kNoSlot);
    shown.clear();
    dialog->OnClickedBtnMove(nullptr);
    dialog->OnClickedBtnSave(nullptr);
    EXPECT_TRUE(shown.empty());
}

TEST_F(QuickTeleportTest, AnOkSendsTheItemAndTheSelectedSlot)
{
    Load({Place(0, 5), Place(3, 7)});
    // One selection serves all the rows, since an answer leaves it in place; each packet below
    // must therefore end in 3.
    Select(3);
    // Opcode 0 marks a row that must send nothing: a result other than OK, or a box that is not
    // the dialog's. Write and overwrite share 4232. The write row also shows that the box's key
    // picks the request, as slot 3 is already filled.
    const struct {
        const char* box;
        int result;
        int opcode;
    } rows[] = {
        {"DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_WRITE", 1, 4232},
        {"DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_OVERWRITE", 1, 4232},
        {"DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_DELETE", 1, 4233},
        {"DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_MOVE", 1, 4234},
        {"DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_MOVE", 0, 0},
        {"DST_PORTAL_CONFIRM", 1, 0},
    };
    for (const auto& row : rows) {
        sender.packets.clear();
        sMsgBoxData data;
        // The answer is raised directly, with no box shown before it; the dialog knows its own
        // boxes by key.
        CVyrEventGenerator::MsgBoxResult(row.result, row.box, &data);
        if (!row.opcode) {
            EXPECT_TRUE(sender.packets.empty()) << row.box << " " << row.result;
            continue;
        }
        ASSERT_EQ(sender.packets.size(), 1u) << row.box;
        EXPECT_EQ(sender.Opcode(0), row.opcode);
        // The first two bytes are the opcode, which Opcode(0) has just checked. The rest is the
        // handle in four bytes, lowest first, so 0x7005 becomes 05 70 00 00, then one byte for the
        // slot.
        const std::vector<std::uint8_t> body(sender.packets[0].begin() + 2, sender.packets[0].end());
        const std::vector<std::uint8_t> itemAndSlot{0x05, 0x70, 0, 0, 3};
        EXPECT_EQ(body, itemAndSlot) << row.box;
    }
    // Closing clears the selection.
    EXPECT_EQ(dialog->SwitchDialog(false), 1);
    EXPECT_EQ(dialog->Selected(), CQuickTeleportGui::kNoSlot);
}

// The first stone asks the server for the list with the stone's place: its
// bag's slot plus one and its own slot in that bag; the dialog opens only when
// the list arrives. A stone that is no item asks nothing.
TEST_F(QuickTeleportTest, TheFirstStoneAsksForTheListWithItsPlaceAndTheListOpensTheDialog)
{
    constexpr std::uint32_t kBagItem = 360, kStoneItem = 361;
    constexpr std::uint32_t kBagSerial = 0x1E10, kStoneSerial = 0x1E11;
    ASSERT_TRUE(dlgtest::WriteTable(
        "CItemTable", "table_item_data",
        {{"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size", "Icon_Name", "Durability"},
         {{std::to_string(kBagItem), "1", "27", "255", "1", "16", "bolsa.png", "9"},
          {std::to_string(kStoneItem), "1", "10", "255", "1", "0", "piedra.png", "9"}}}));
    // The global table pointer below refers to this local, so it has to be set back to null before
    // the test returns.
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
    g_pTableContainer = &tables;
    {
        // The inner block ends the world's life while the item tables are still reachable through
        // the global pointer.
        dlgtest::AvatarWorld world;
        // Adds one item to the avatar's world; only its serial, its table row and its place differ
        // between the two calls.
        const auto add = [](std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot) {
            sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
            CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, 1, 0, 0, 9, 9, 0, 0, 0,
                                             nullptr, 0, 0, 0);
        };
        // The bag sits in bag slot 1 and the stone in slot 3 of the container CONTAINER_TYPE_BAG2.
        // The request must name that bag as 2, the bag's slot plus one, and then 3.
        add(kBagSerial, kBagItem, CONTAINER_TYPE_BAGSLOT, 1);
        add(kStoneSerial, kStoneItem, CONTAINER_TYPE_BAG2, 3);
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // From here on the opening goes through the dialog manager, which is what lets
        // IsOpenDialog tell whether the list's arrival opened the dialog.
        dialogs->RegistDialog(CQuickTeleportGui::kDialogId, dialog, &CQuickTeleportGui::SwitchDialog);
        // No item was added under 0x7777, so there is no bag or slot to put into a request.
        CVyrEventGenerator::EventOpenQuickTeleport(0x7777, 0, 0, 0);
        EXPECT_TRUE(sender.packets.empty()) << "no such item: nothing asked";
        CVyrEventGenerator::EventOpenQuickTeleport(kStoneSerial, 0, 0, 0);
        ASSERT_EQ(sender.packets.size(), 1u);
        EXPECT_EQ(sender.Opcode(0), UG_QUICK_TELEPORT_LOAD_REQ);
        const std::vector<std::uint8_t> body(sender.packets[0].begin() + 2, sender.packets[0].end());
        EXPECT_EQ(body, (std::vector<std::uint8_t>{2, 3})) << "the second bag (slot 1 plus one), slot 3";
        EXPECT_FALSE(dialogs->IsOpenDialog(CQuickTeleportGui::kDialogId)) << "not before the list";
        // A count of zero goes with a null pointer, so the dialog must not read the list before
        // looking at the count.
        CVyrEventGenerator::EventQuickTeleportLoad(0, nullptr);
        EXPECT_TRUE(dialogs->IsOpenDialog(CQuickTeleportGui::kDialogId)) << "an empty list opens it too";
        for (int i = 1; i < CQuickTeleportGui::kSlots; ++i)
            EXPECT_TRUE(dialog->Slot(i).bEmpty) << i;
        // The dialog belongs to the fixture's gui and outlives this manager, so it is taken off
        // before the manager is destroyed.
        dialogs->UnRegistDialog(CQuickTeleportGui::kDialogId);
        CDialogManager::DestoryInstance();
    }
    g_pTableContainer = nullptr;
}

// The held list opens the dialog at once for every later stone; a move or the
// avatar leaving the server closes it, and a closing forgets the choice.
TEST_F(QuickTeleportTest, TheHeldListOpensAtOnceAndAMoveOrALeavingClosesIt)
{
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CDialogManager* dialogs = CDialogManager::GetInstance();
    dialogs->RegistDialog(CQuickTeleportGui::kDialogId, dialog, &CQuickTeleportGui::SwitchDialog);
    Load({Place(0, 5), Place(3, 7)});
    ASSERT_TRUE(dialogs->IsOpenDialog(CQuickTeleportGui::kDialogId)) << "the list's arrival opens it";
    // Both ways of closing run through the same steps. The second round starts from the dialog
    // that the first round's later stone opened again.
    const struct {
        const char* how;
        RWS::CEventId* closing;
    } closings[] = {{"a move", &g_EventQuickTeleportMove}, {"leaving the server", &g_EventGameServerChangeOut}};
    for (const auto& c : closings) {
        SCOPED_TRACE(c.how);
        Select(3);
        ASSERT_EQ(dialog->Selected(), 3);
        SVyrEventQuickTeleportDeleteAndMove moved{3};
        // Only the move carries data, the slot moved to; the leaving event is sent with a null
        // pointer.
        RWS::CMsg msg(*c.closing, c.closing == &g_EventQuickTeleportMove ? &moved : nullptr);
        RWS::_SendMsg(msg);
        EXPECT_FALSE(dialogs->IsOpenDialog(CQuickTeleportGui::kDialogId));
        EXPECT_EQ(dialog->Selected(), CQuickTeleportGui::kNoSlot);
        // Clearing the choice must also raise the panel, or the slot would still look chosen at
        // the next opening.
        EXPECT_FALSE(dialog->Slot(3).pPanel->IsDown());
        // Another stone: the list is held, so no request, and the dialog opens with no slot chosen.
        sender.packets.clear();
        // A handle other than the 0x7005 from Load, so the request at the end can show which stone
        // the dialog remembers.
        CVyrEventGenerator::EventOpenQuickTeleport(0x7006, 2, 2, 4);
        EXPECT_TRUE(sender.packets.empty());
        EXPECT_TRUE(dialogs->IsOpenDialog(CQuickTeleportGui::kDialogId));
        EXPECT_EQ(dialog->Selected(), CQuickTeleportGui::kNoSlot);
    }
    // The later stone's handle goes with the requests.
    Select(3);
    sMsgBoxData data;
    CVyrEventGenerator::MsgBoxResult(1, "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_MOVE", &data);
    // The last round emptied the packets and its stone asked for nothing, so the single packet
    // here comes from the answer.
    ASSERT_EQ(sender.packets.size(), 1u);
    const std::vector<std::uint8_t> body(sender.packets[0].begin() + 2, sender.packets[0].end());
    EXPECT_EQ(body, (std::vector<std::uint8_t>{0x06, 0x70, 0, 0, 3}));
    dialogs->UnRegistDialog(CQuickTeleportGui::kDialogId);
    CDialogManager::DestoryInstance();
}

// The wheel over the slots moves the list a fifth of the scroll range a
// notch (74 of 370), within the range; off the slots it does nothing.
TEST_F(QuickTeleportTest, TheWheelOverTheSlotsMovesAFifthOfTheRangeANotch)
{
    Load({Place(0, 5)});
    ASSERT_EQ(dialog->SwitchDialog(true), 1);
    gui::CComponent* clip = dialog->GetComponent("dlgClippingRect");
    gui::CComponent* contents = dialog->GetComponent("dlgContentsScrolled");
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(contents, nullptr);
    // The middle of the clipping area is a point surely over the slots, wherever the dialog was
    // placed.
    const CRectangle r = clip->GetScreenRect();
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // Each row starts from the value the row before left. One notch is 120, and a negative delta
    // scrolls down: -240 takes 74 to 222. From 148, -1200 would reach 888 and stops at 370; from
    // 74, 240 would fall to -74 and stops at 0.
    const struct {
        short delta;
        bool over;
        int value;
    } turns[] = {{-120, true, 74},  {-240, true, 222}, {-120, false, 222}, {120, true, 148},
                 {-1200, true, 370}, {360, true, 148},  {120, true, 74},    {240, true, 0},   {120, true, 0}};
    for (const auto& t : turns) {
        SCOPED_TRACE(testing::Message() << t.delta << (t.over ? " over the slots" : " elsewhere"));
        // Turns elsewhere are given at the point (1, 1), so only the position differs from a turn
        // that scrolls.
        screen->OnMouseWheel(0, t.delta, t.over ? x : 1, t.over ? y : 1);
        EXPECT_EQ(dialog->ScrollValue(), t.value);
        EXPECT_EQ(contents->GetPosition().top, -t.value) << "the slots follow";
    }
    dialog->SwitchDialog(false);
    // The last row left the value at 0, and a notch down would make it 74 if the closed dialog
    // still listened.
    screen->OnMouseWheel(0, -120, x, y);
    EXPECT_EQ(dialog->ScrollValue(), 0) << "a closed dialog takes no wheel";
}

} // namespace

// A click on a slot's panel, as the pointer gives it, chooses the slot and keeps its panel down; a click on
// the chosen one lets it go.
TEST_F(QuickTeleportTest, AClickOnASlotsPanelChoosesIt)
{
    Load({Place(0, 5), Place(1, 7)});
    ASSERT_EQ(dialog->SwitchDialog(true), 1);
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    struct Case {
        int slot;
        std::uint8_t chosen;
    };
    // The cases build on each other: slot 1 is chosen, then slot 0 takes the choice from it, then
    // the same click on slot 0 clears it.
    const Case cases[] = {{1, 1}, {0, 0}, {0, CQuickTeleportGui::kNoSlot}};
    for (const Case& c : cases) {
        const CRectangle r = dialog->Slot(c.slot).pPanel->GetScreenRect();
        const int x = (r.left + r.right) / 2, y = r.top + 4;
        // Press and release are given at the same point, so the pair makes a full click through
        // the screen's own handling instead of a direct call to the handler.
        screen->OnMouseDown(0, x, y, 1, false);
        screen->OnMouseUp(0, x, y, 0);
        EXPECT_EQ(dialog->Selected(), c.chosen) << "slot " << c.slot;
        // Both panels are checked after each click: choosing slot 0 must raise panel 1, and after
        // the clearing click neither index equals kNoSlot, so both must be up.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(dialog->Slot(i).pPanel->IsDown(), i == c.chosen) << "slot " << c.slot << ", panel " << i;
    }
}
