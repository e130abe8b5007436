// The item upgrade dialog through its touch layout: where the layout stands
// on each screen, which piece each slot takes and what it refuses, the two
// taps that send the request and what the reply shows.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Client/Main/ui/item/CItemUpgradeGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/ItemScriptWriter.h"

#include <string>
#include <vector>

namespace {

// Table ids and serials of the upgrade fixture's bag.
enum : std::uint32_t {
    // The table ids and the serials below share no value, so a test that mixes up a table row with
    // a piece in the bag fails instead of passing by chance.
    kUpgBag = 1000,
    // Level 20 lies between the two stones' limits of 10 and 30, so this one sword fits one stone
    // and is refused with the other.
    kUpgSword = 2000,    // equip type 0, needs level 20
    kUpgStone = 3000,    // QuiBo stone up to level 30
    kUpgLowStone = 3001, // QuiBo stone up to level 10
    kUpgGuard = 3002,    // guard stone up to level 30
    // Fits none of the three slots; it stands for the ordinary bag item that must be turned away.
    kUpgPotion = 3003,
};
enum : std::uint32_t {
    kUpgBagSerial = 500,
    kUpgSwordSerial = 601,    // bag 1 slot 0, grade 2
    kUpgStoneSerial = 602,    // slot 1, five stones
    kUpgLowSerial = 603,      // slot 2
    kUpgGuardSerial = 604,    // slot 3
    kUpgPotionSerial = 605,   // slot 4
    // Serials 601, 606 and 607 are the same table row and differ in grade alone (2, 15 and 0), so
    // a different answer for them can come from nothing but the grade.
    kUpgTopSerial = 606,      // slot 5, a sword at grade 15
    kUpgNewSwordSerial = 607, // slot 6, grade 0
};
// The two low bytes differ, so the byte order shows in the request packet: 0x7001 goes out as 01
// 70 00 00.
constexpr std::uint32_t kUpgNpc = 0x7001;

// A touch layer that takes no dialog and ignores the rest. It gives the dialog manager something
// to register without bringing the real touch HUD into the test.
struct UpgradeTouchLayer final : IVyrTouchTaker {
    bool TakeDialog(int) override { return false; }
    void SwitchInventory(bool) override {}
    void ShowToast(const wchar_t*, const wchar_t*, int) override {}
};

// Builds a bag with one piece for each case, opens the dialog against it and listens on both
// sides: requests land in sender.packets and the keys of the message boxes in shown. Tests drive
// the dialog through OpenAtNpc, Put and Reply, which stand for the NPC, the player and the server.
class ItemUpgradeTest : public dlgtest::GuiFixture
{
protected:
    // The order matters: the dialog script and the item table are written first, then the table is
    // loaded and published, then the avatar world and its items are built on it, and the dialog
    // comes last.
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::ItemScriptWriter::WriteItemUpgrade("."));
        // The values in each row follow the order of the column names. The pieces differ by
        // Item_Type; a sword's level is in Need_Level and a stone's limit in Need_Max_Level, so 20
        // against 30 fits and 20 against 10 does not.
        const vyr_tables::TableData items{{"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack",
                                           "Bag_Size", "Need_Level", "Need_Max_Level"},
                                          {{std::to_string(kUpgBag), "1", "27", "255", "1", "16", "0", "0"},
                                           {std::to_string(kUpgSword), "1", "0", "0", "1", "0", "20", "0"},
                                           {std::to_string(kUpgStone), "1", "73", "255", "20", "0", "0", "30"},
                                           {std::to_string(kUpgLowStone), "1", "74", "255", "20", "0", "0", "10"},
                                           {std::to_string(kUpgGuard), "1", "60", "255", "20", "0", "0", "30"},
                                           {std::to_string(kUpgPotion), "1", "10", "255", "20", "0", "0", "0"}}};
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        g_pTableContainer = &tables;
        world = std::make_unique<dlgtest::AvatarWorld>();
        // The bag itself goes in before its contents: the pieces below are placed in BAG1, which
        // exists once a bag with its 16 places sits in bag slot 0.
        AddItem(kUpgBagSerial, kUpgBag, CONTAINER_TYPE_BAGSLOT, 0);
        // The last three arguments are bag slot, stack and grade. Tests repeat these slots and
        // stacks when they pick a piece up, and expect them in packets and events, so a change
        // here has to be carried there.
        AddItem(kUpgSwordSerial, kUpgSword, CONTAINER_TYPE_BAG1, 0, 1, 2);
        AddItem(kUpgStoneSerial, kUpgStone, CONTAINER_TYPE_BAG1, 1, 5);
        AddItem(kUpgLowSerial, kUpgLowStone, CONTAINER_TYPE_BAG1, 2, 3);
        AddItem(kUpgGuardSerial, kUpgGuard, CONTAINER_TYPE_BAG1, 3, 2);
        AddItem(kUpgPotionSerial, kUpgPotion, CONTAINER_TYPE_BAG1, 4, 4);
        AddItem(kUpgTopSerial, kUpgSword, CONTAINER_TYPE_BAG1, 5, 1, 15);
        AddItem(kUpgNewSwordSerial, kUpgSword, CONTAINER_TYPE_BAG1, 6, 1, 0);
        // Requests are built by the real packet generator but end in the recording sender, which
        // lets a test compare the bytes.
        global->SetGamePacketGenerator(&game);
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The manager is given the address of a fixture member, so TearDown has to take it back
        // before the fixture dies.
        CDialogManager::GetInstance()->RegistTouchLayer(&layer);
        dialog = new CItemUpgradeGui("ItemUpgrade");
        ASSERT_TRUE(dialog->Create());
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
        // Registration ties the dialog id to the switch function; OpenDialog, CloseDialog and the
        // NPC's open event all name the dialog by this id.
        CDialogManager::GetInstance()->RegistDialog(CItemUpgradeGui::kDialogId, dialog, &CItemUpgradeGui::SwitchDialog);
        // The keys of the texts the dialog looks up. The tests compare keys and not wording, so a
        // new alarm in the dialog needs its key added here.
        LoadAlarmBoxKeys({"DST_ITEMUPGRADE_BTNCLICK", "DST_ITEMUPGRADE_FAIL", "DST_ITEMUPGRADE_GUARDSTONE_NOT_NEED",
                          "DST_ITEMUPGRADE_ITEMSLOT_ERROR", "DST_ITEMUPGRADE_ITEM_TOOTLP",
                          "DST_ITEMUPGRADE_NOTIFY_CANNOT_INSERT_DUPLEX",
                          "DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_QUIBOSTONE",
                          "DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_UPGRADEBLE_ITEM", "DST_ITEMUPGRADE_STONELEVEL",
                          "DST_ITEMUPGRADE_SUCCESS", "DST_ITEMUPGRADE_TEXTDATA", "GAME_ITEM_UPGRADE_FAIL_AND_DEL",
                          "GAME_ITEM_UPGRADE_FAIL_AND_NODEL_BY_CORE",
                          "DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_CORESTONE",
                          "DST_ITEMUPGRADE_NOTIFY_CANNOT_PICKUP_UPGRADE_ITEM"});
        // Created after the dialog is set up. It records boxes in the order they are shown, which
        // the verdict test relies on.
        boxes = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventMsgBoxShow});
        boxes->onMessage = [this](RWS::CMsg& msg) {
            // The key is copied into a string, so it stays readable after the message and its data
            // are gone.
            shown.emplace_back(static_cast<const SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
        };
    }
    void TearDown() override
    {
        // The recorder goes first: its callback appends to shown, which is declared after boxes
        // and would therefore be destroyed before it if both were left to the destructor.
        boxes.reset();
        // The dialog and the touch layer are withdrawn while the manager still exists; after
        // DestoryInstance there is nothing left to withdraw them from.
        CDialogManager::GetInstance()->UnRegistDialog(CItemUpgradeGui::kDialogId);
        CDialogManager::GetInstance()->RegistTouchLayer(nullptr);
        CDialogManager::DestoryInstance();
        // The generator is a member of this fixture, so the global pointer to it is cleared before
        // the member is destroyed.
        global->SetGamePacketGenerator(nullptr);
        // The world was built on the item table, so it is taken down while the table pointer is
        // still set.
        world.reset();
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    // Puts a piece in the bag by raising the simulation's item-add event, so the avatar's bag
    // fills along the event path and not by a direct write. Left out, stack and grade give a
    // single piece at grade 0.
    static void AddItem(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot,
                        std::uint8_t stack = 1, std::uint8_t grade = 0)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, stack, 0, grade, 9, 9, 0, 0, 0,
                                         nullptr, 0, 0, 0);
    }
    // The NPC's menu asks for the dialog, as the NPC talk does.
    void OpenAtNpc()
    {
        // The message merely points at this local. That works because the event is handled before
        // _SendMsg returns, which the IsShow check right after it also depends on.
        SVyrNPCDialogOpen open{kUpgNpc, CItemUpgradeGui::kDialogId};
        RWS::CMsg msg(g_EventNPCDialogOpen, &open);
        RWS::_SendMsg(msg);
        ASSERT_TRUE(dialog->IsShow());
    }
    // Offers a bag piece to one of the dialog's slots without a drag or a tap. The fixed 2 is the
    // place number of the first bag; slot is the position in that bag, while kind is the slot in
    // the dialog.
    void Put(std::uint32_t serial, std::uint32_t slot, CItemUpgradeGui::ESlot kind)
    {
        dialog->SetItemSlot(serial, 2, slot, kind, 0);
    }
    // Plays the server's answer: result code, grade after the attempt, kind of verdict, and the
    // stones and guard stones left. The Update afterwards lets the touch widgets take up the new
    // state before a test reads them.
    void Reply(std::uint16_t result, std::uint8_t grade, std::uint16_t type, std::uint8_t stones, std::uint8_t guards)
    {
        SVyrItemUpgradeResult r{result, grade, type, stones, guards};
        RWS::CMsg msg(g_EventItemUpgradeResult, &r);
        RWS::_SendMsg(msg);
        dialog->Update(0.0f);
    }
    CTableContainer tables;
    UpgradeTouchLayer layer;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Declared ahead of game, which is built with its address, so the sender is constructed first
    // and destroyed last.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    // A plain pointer: the dialog is handed to the GUI manager with AddGui, and the fixture never
    // deletes it.
    CItemUpgradeGui* dialog = nullptr;
    std::unique_ptr<sltest::Recorder> boxes;
    // Grows through the whole test; a test that compares the full list clears it just before the
    // step it checks.
    std::vector<std::string> shown;
};

// With the touch routes off the desktop form answers, as the other windows' do; on again, the touch layout.
TEST_F(ItemUpgradeTest, WithTheTouchRoutesOffItOpensInItsDesktopForm)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    gui::CComponent* exit = dialog->GetComponent("btnExit");
    ASSERT_NE(exit, nullptr);
    // Read before the first opening, while no touch layout has yet resized the panel, so it can
    // serve as the measure for the desktop rows.
    const CRectangle desktop = dialog->GetComponent("dlgMain")->GetPosition();
    struct Row {
        bool routes;
        bool touch;
    };
    // Off, on, off: the third row is the important one, as it shows that the touch layout leaves
    // nothing behind in the desktop form.
    for (const Row row : {Row{false, false}, Row{true, true}, Row{false, false}}) {
        SCOPED_TRACE(row.routes ? "routes on" : "routes off");
        // The routes are switched while the dialog is closed, so each row sees the form chosen by
        // its own opening.
        dialogs->SetTouchRoutesOn(row.routes);
        dialogs->OpenDialog(CItemUpgradeGui::kDialogId);
        ASSERT_TRUE(dialogs->IsOpenDialog(CItemUpgradeGui::kDialogId));
        dialog->Update(0.0f);
        EXPECT_EQ(dialog->TouchActive(), row.touch);
        EXPECT_EQ(exit->IsVisible(), !row.touch) << "the desktop form's close button";
        EXPECT_EQ(dialog->TouchClose()->IsVisible(), row.touch) << "the touch layout's";
        EXPECT_EQ(dialog->TouchUpgrade()->IsVisible(), row.touch);
        if (!row.touch) {
            const CRectangle at = dialog->GetComponent("dlgMain")->GetPosition();
            EXPECT_EQ(at.GetWidth(), desktop.GetWidth()) << "the desktop form's size";
            EXPECT_EQ(at.GetHeight(), desktop.GetHeight());
        }
        dialogs->CloseDialog(CItemUpgradeGui::kDialogId);
    }
}

// The desktop form, the touch routes off: a bag icon in hand marks the one empty slot it fits, a press and
// release on that slot puts it in with its icon (and a stone's count), the pointer on a slot tells what it
// holds or takes, and a right click takes a piece out again.
TEST_F(ItemUpgradeTest, TheDesktopFormsSlotsTakeADraggedPieceAndARightClickTakesItOut)
{
    // The fixture does not create the drag and information managers, so this test makes them
    // itself and deletes them at its end.
    CIconMoveManager::CreateInstance(nullptr);
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CDialogManager::GetInstance()->SetTouchRoutesOn(false);
    OpenAtNpc();
    ASSERT_FALSE(dialog->TouchActive());
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    // What the bag windows hear: a piece that goes in is greyed out there (3), one that leaves given back (4).
    std::vector<std::array<int, 5>> bagEvents;
    // The callback holds a reference to bagEvents, which is declared first and so outlives the
    // recorder.
    sltest::Recorder dialogEvents({&g_EventDialog});
    dialogEvents.onMessage = [&bagEvents](RWS::CMsg& msg) {
        const auto& d = *static_cast<const SVyrEventDialog*>(msg.pData);
        // Other dialog events, such as opening and closing, are left out; the exact counts checked
        // further down depend on it.
        if (d.iType == 3 || d.iType == 4)
            bagEvents.push_back({d.iType, d.iSrcDialog, d.iDestDialog, d.iUserData, d.iUserData2});
    };
    CKey left, right;
    // Id 1 stands for the right button; left keeps the key's default id.
    right.m_nID = 1;
    // The release handler gets the key but no slot, so the slot must come from the press before
    // it. Calling OnMouseUp without the matching press handler would not say where the piece was
    // dropped.
    const auto dropOn = [&](CItemUpgradeGui::ESlot kind) {
        if (kind == CItemUpgradeGui::SLOT_ITEM)
            dialog->OnUpgradeItemIconMouseDown(left);
        else if (kind == CItemUpgradeGui::SLOT_STONE)
            dialog->OnStoneItemIconMouseDown(left);
        else
            dialog->OnGuardItemIconMouseDown(left);
        dialog->OnMouseUp(left);
    };
    // Which slot each bag piece in hand marks: the sword's only while the sword's slot is empty.
    const struct {
        // The serial and its bag slot, as SetUp placed them, then the marks expected on the item,
        // stone and guard slots.
        std::uint32_t serial, slot;
        bool item, stone, guard;
        const char* what;
    } marks[] = {
        {kUpgSwordSerial, 0, true, false, false, "the sword"},
        {kUpgStoneSerial, 1, false, true, false, "a stone"},
        {kUpgGuardSerial, 3, false, false, false, "a guard stone before any item"},
        {kUpgPotionSerial, 4, false, false, false, "a potion"},
        {kUpgTopSerial, 5, false, false, false, "a sword at the top grade"},
    };
    for (const auto& row : marks) {
        SCOPED_TRACE(row.what);
        // Each row starts a new drag and ends it again, so no mark can carry over into the next
        // row.
        ASSERT_EQ(drag->IconMovePickUp(row.serial, 2, row.slot, 1, nullptr), 1);
        EXPECT_EQ(dialog->DropMark(CItemUpgradeGui::SLOT_ITEM), row.item);
        EXPECT_EQ(dialog->DropMark(CItemUpgradeGui::SLOT_STONE), row.stone);
        EXPECT_EQ(dialog->DropMark(CItemUpgradeGui::SLOT_GUARD), row.guard);
        drag->IconMoveEnd();
        EXPECT_FALSE(dialog->DropMark(CItemUpgradeGui::SLOT_ITEM)) << "the drag's end clears the marks";
        EXPECT_FALSE(dialog->DropMark(CItemUpgradeGui::SLOT_STONE));
    }
    // A press and release on the item slot with the sword in hand: it is in, with its icon, the drag ended.
    ASSERT_EQ(drag->IconMovePickUp(kUpgSwordSerial, 2, 0, 1, nullptr), 1);
    // A drop is a press and a release with the icon already in hand, not a release alone.
    dropOn(CItemUpgradeGui::SLOT_ITEM);
    EXPECT_EQ(dialog->UpgradeItem(), kUpgSwordSerial);
    EXPECT_TRUE(dialog->SlotIcon(CItemUpgradeGui::SLOT_ITEM).IsShow());
    EXPECT_FALSE(drag->IsPickedUp());
    ASSERT_EQ(bagEvents.size(), 1u);
    // In order: event type, source dialog, destination, and two user values. The last one is the
    // bag slot, which the guard stone's event further down shows with a 3.
    EXPECT_EQ(bagEvents[0], (std::array<int, 5>{3, 12, 2, 0, 0})) << "greyed in the first bag's slot 0";
    // The stone dropped on the guard slot is refused there; on its own slot it goes in with its count.
    ASSERT_EQ(drag->IconMovePickUp(kUpgStoneSerial, 2, 1, 5, nullptr), 1);
    EXPECT_FALSE(dialog->DropMark(CItemUpgradeGui::SLOT_ITEM)) << "the sword's slot is taken";
    EXPECT_TRUE(dialog->DropMark(CItemUpgradeGui::SLOT_STONE));
    // Tried on the wrong slot first: the refusal must leave the drag running, or the next drop
    // would have nothing in hand.
    dropOn(CItemUpgradeGui::SLOT_GUARD);
    EXPECT_EQ(dialog->GuardStone(), CItemUpgradeGui::kNoSerial);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_CORESTONE");
    EXPECT_TRUE(drag->IsPickedUp()) << "a refused piece stays in hand";
    dropOn(CItemUpgradeGui::SLOT_STONE);
    EXPECT_EQ(dialog->QuiboStone(), kUpgStoneSerial);
    ASSERT_NE(dialog->StackLabel(0), nullptr);
    EXPECT_EQ(dialog->StackLabel(0)->GetText(), std::wstring(L"5"));
    EXPECT_TRUE(dialog->SlotIcon(CItemUpgradeGui::SLOT_STONE).IsShow());
    // The item and one stone are enough for the upgrade; the guard stone is optional and still
    // missing here.
    EXPECT_EQ(dialog->GetState(), CItemUpgradeGui::STATE_READY);
    EXPECT_TRUE(dynamic_cast<gui::CButton*>(dialog->GetComponent("btnSelect"))->IsClickEnable());
    // The guard stone, the sword being at +2, goes in too.
    ASSERT_EQ(drag->IconMovePickUp(kUpgGuardSerial, 2, 3, 2, nullptr), 1);
    // The same guard stone got no mark in the table above, when no item was in. Now a sword above
    // grade 0 is there for it to protect.
    EXPECT_TRUE(dialog->DropMark(CItemUpgradeGui::SLOT_GUARD));
    dropOn(CItemUpgradeGui::SLOT_GUARD);
    EXPECT_EQ(dialog->GuardStone(), kUpgGuardSerial);
    // The pointer on a slot: the piece's information, or what the empty slot takes; leaving hides it.
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // While the pointer is over a slot, the information window belongs to this dialog's id; 255
    // after the leave means that no window asks for it any more.
    dialog->OnGuardItemIconMouseEnter(nullptr);
    EXPECT_EQ(info->GetRequestGui(), CItemUpgradeGui::kDialogId);
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_ITEM);
    EXPECT_TRUE(dialog->SlotFocus(CItemUpgradeGui::SLOT_GUARD));
    dialog->OnGuardItemIconMouseLeave(nullptr);
    EXPECT_EQ(info->GetRequestGui(), 255);
    EXPECT_FALSE(dialog->SlotFocus(CItemUpgradeGui::SLOT_GUARD));
    // A left press on the sword picks nothing up: the sword leaves only by a right click, the guard with it.
    dropOn(CItemUpgradeGui::SLOT_ITEM);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "DST_ITEMUPGRADE_NOTIFY_CANNOT_PICKUP_UPGRADE_ITEM");
    EXPECT_FALSE(drag->IsPickedUp());
    // The right click also needs both halves, the press on the slot and then the release.
    dialog->OnUpgradeItemIconMouseDown(right);
    dialog->OnMouseUp(right);
    EXPECT_EQ(dialog->UpgradeItem(), CItemUpgradeGui::kNoSerial);
    EXPECT_EQ(dialog->GuardStone(), CItemUpgradeGui::kNoSerial) << "the guard stone leaves with the item";
    // Three events for the pieces that went in (sword, stone, guard) and two for those that came
    // out (sword, guard) make five, so the given-back ones start at index 3.
    ASSERT_EQ(bagEvents.size(), 5u);
    EXPECT_EQ(bagEvents[3], (std::array<int, 5>{4, 12, 2, 0, 0})) << "the sword given back";
    EXPECT_EQ(bagEvents[4], (std::array<int, 5>{4, 12, 2, 0, 3})) << "and the guard stone";
    EXPECT_EQ(dialog->QuiboStone(), kUpgStoneSerial);
    EXPECT_FALSE(dialog->SlotIcon(CItemUpgradeGui::SLOT_ITEM).IsShow());
    // A stone alone does not keep the dialog ready: without the item it counts as empty, though
    // the stone remains in its slot.
    EXPECT_EQ(dialog->GetState(), CItemUpgradeGui::STATE_EMPTY);
    dialog->OnUpgradeItemIconMouseEnter(nullptr);
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_JUST_WTEXT) << "the empty slot's text";
    dialog->OnUpgradeItemIconMouseLeave(nullptr);
    CDialogManager::GetInstance()->CloseDialog(CItemUpgradeGui::kDialogId);
    // The routes are turned on again, as the other tests expect them, before the two managers made
    // by this test are deleted.
    CDialogManager::GetInstance()->SetTouchRoutesOn(true);
    CInfoWndManager::DeleteInstance();
    CIconMoveManager::DeleteInstance();
}

// While the request is out every slot is disabled: a press there is ignored, a right click takes nothing out.
TEST_F(ItemUpgradeTest, TheDesktopFormsSlotsTakeNothingWhileTheRequestIsOut)
{
    CIconMoveManager::CreateInstance(nullptr);
    CDialogManager::GetInstance()->SetTouchRoutesOn(false);
    OpenAtNpc();
    Put(kUpgSwordSerial, 0, CItemUpgradeGui::SLOT_ITEM);
    Put(kUpgStoneSerial, 1, CItemUpgradeGui::SLOT_STONE);
    // The desktop button sends the request on a single click; the question before sending belongs
    // to the touch button.
    dialog->OnClickCompoundBtn();
    ASSERT_EQ(dialog->GetState(), CItemUpgradeGui::STATE_REQUESTED);
    // All three slots by number: stone 0, guard 1, item 2.
    for (int kind : {0, 1, 2})
        EXPECT_TRUE(dialog->SlotDisabled(kind)) << kind;
    CKey right;
    right.m_nID = 1;
    dialog->OnUpgradeItemIconMouseDown(right);
    dialog->OnMouseUp(right);
    EXPECT_EQ(dialog->UpgradeItem(), kUpgSwordSerial);
    // This guard stone would fit, since a sword at +2 is in and the guard slot is empty. The
    // missing mark therefore comes from the pending request and not from the piece.
    ASSERT_EQ(CIconMoveManager::GetInstance()->IconMovePickUp(kUpgGuardSerial, 2, 3, 2, nullptr), 1);
    EXPECT_FALSE(dialog->DropMark(CItemUpgradeGui::SLOT_GUARD)) << "no mark while the request is out";
    CIconMoveManager::GetInstance()->IconMoveEnd();
    CDialogManager::GetInstance()->CloseDialog(CItemUpgradeGui::kDialogId);
    CDialogManager::GetInstance()->SetTouchRoutesOn(true);
    CIconMoveManager::DeleteInstance();
}

// The wheel on the information box moves its scroll bar 18 a step, up for a step away from the user,
// never past either end.
TEST_F(ItemUpgradeTest, TheWheelScrollsTheInformationEighteenAStep)
{
    auto* info = dynamic_cast<gui::CHtmlBox*>(dialog->GetComponent("htmlUpgradeInfo"));
    ASSERT_NE(info, nullptr);
    gui::CScrollBar* bar = info->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    // A short range with the start at 30 lets a few steps reach both ends.
    bar->SetRange(0, 40);
    bar->SetValue(30, 0);
    CPos at{0, 0};
    const struct {
        short delta;
        // Each row goes on from the value the last one left: 30 - 18 = 12, then 12 - 18 stops at 0
        // and stays there. One step down gives 18, and -240 counts as two steps, 18 + 36 = 54,
        // which stops at 40.
        int value;
    } steps[] = {{120, 12}, {120, 0}, {120, 0}, {-120, 18}, {-240, 40}, {-120, 40}};
    for (const auto& step : steps) {
        dialog->OnCaptureMouseWheel(0, step.delta, at);
        EXPECT_EQ(bar->GetValue(), step.value) << step.delta;
    }
}

// The end of the result's movie brings the dialog back: ready again with the item still in, else empty.
TEST_F(ItemUpgradeTest, TheResultMoviesEndBringsTheDialogBack)
{
    OpenAtNpc();
    Put(kUpgSwordSerial, 0, CItemUpgradeGui::SLOT_ITEM);
    Put(kUpgStoneSerial, 1, CItemUpgradeGui::SLOT_STONE);
    dialog->OnClickCompoundBtn();
    // A success to grade 3 with four stones left, so both needed pieces are still in when the
    // movie ends.
    Reply(500, 3, 0, 4, 0);
    ASSERT_EQ(dialog->GetState(), CItemUpgradeGui::STATE_RESULT);
    dialog->OnUpgradeResultEffectEnd();
    EXPECT_EQ(dialog->GetState(), CItemUpgradeGui::STATE_READY);
    EXPECT_FALSE(dialog->GetComponent("dlgResult")->IsVisible());
    dialog->OnClickCompoundBtn();
    Reply(500, 4, 0, 3, 0);
    // Takes the item away between the reply and the end of the movie; the end must judge by what
    // is in the slots then, not by what was there when the request went out.
    dialog->DeleteUpgradeItem();
    dialog->OnUpgradeResultEffectEnd();
    EXPECT_EQ(dialog->GetState(), CItemUpgradeGui::STATE_EMPTY);
}

TEST_F(ItemUpgradeTest, TheTouchLayoutFillsTheScreenAsItsSizeAllows)
{
    const struct {
        int width, height;
        // The expected panel and its rows of cells. On 1334 x 750 the width stops at 1080, so x is
        // (1334 - 1080) / 2 = 127, and the height is 750 - 24 = 726. At 1104 the margins of 12
        // leave exactly 1080, at 1103 one less. The 600-high screen gives up its top and bottom
        // margins and one row.
        int x, y, w, h, rows;
    } rows[] = {
        {1334, 750, 127, 12, 1080, 726, 4}, {1024, 600, 12, 0, 1000, 600, 3},  {1024, 768, 12, 12, 1000, 744, 4},
        {1104, 733, 12, 12, 1080, 709, 4},  {1103, 734, 12, 12, 1079, 710, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + " x " + std::to_string(row.height));
        global->m_iClientWidth = row.width;
        global->m_iClientHeight = row.height;
        // Lays the panel out again from the client size just set, without closing and reopening
        // the dialog.
        dialog->MovilUbicar();
        const CRectangle at = dialog->GetComponent("dlgMain")->GetScreenRect();
        EXPECT_EQ(at.left, row.x);
        EXPECT_EQ(at.top, row.y);
        EXPECT_EQ(at.GetWidth(), row.w);
        EXPECT_EQ(at.GetHeight(), row.h);
        EXPECT_EQ(dialog->TouchRows(), row.rows);
        // Every button and line of the layout stays on its panel, "Mejorar" and "Volver" too.
        for (const gui::CComponent* child : dialog->GetComponent("dlgMain")->GetChildren()) {
            // Measured on the screen, like the panel itself, so the two right edges can be
            // compared directly.
            const CRectangle r = child->GetScreenRect();
            EXPECT_LE(r.right, at.right) << "a widget runs past the panel's right edge at " << r.left;
        }
    }
}

// A window the touch HUD had enlarged is laid out at its own scale again when it opens.
TEST_F(ItemUpgradeTest, TheOpeningLaysTheLayoutOutAtScaleOne)
{
    gui::CComponent* main = dialog->GetComponent("dlgMain");
    // Any scale other than 1 would do; it is set before the opening because the opening is what
    // must reset it.
    main->m_fEscala = 1.6f;
    OpenAtNpc();
    EXPECT_EQ(main->m_fEscala, 1.0f);
}

// Each slot takes its own kind of piece; a refusal says why and changes nothing.
TEST_F(ItemUpgradeTest, EachSlotTakesItsPieceAndRefusesTheRest)
{
    using S = CItemUpgradeGui::ESlot;
    const struct {
        const char* what;
        // These go in through the same Put as the piece under test, so they must be acceptable
        // themselves. The level check is tried from both sides: with the sword (20) and the weak
        // stone (10), whichever comes second is refused.
        std::vector<std::pair<std::uint32_t, S>> before; // pieces put in first
        std::uint32_t serial;
        S slot;
        const char* alarm; // nullptr: accepted
    } rows[] = {
        {"a sword", {}, kUpgSwordSerial, S::SLOT_ITEM, nullptr},
        {"a potion as the item",
         {},
         kUpgPotionSerial,
         S::SLOT_ITEM,
         "DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_UPGRADEBLE_ITEM"},
        {"a sword at the top grade", {}, kUpgTopSerial, S::SLOT_ITEM, "DST_ITEMUPGRADE_ITEMSLOT_ERROR"},
        {"a sword as a stone", {}, kUpgSwordSerial, S::SLOT_STONE, "DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_QUIBOSTONE"},
        {"a stone", {}, kUpgStoneSerial, S::SLOT_STONE, nullptr},
        {"a stone too weak for the sword",
         {{kUpgSwordSerial, S::SLOT_ITEM}},
         kUpgLowSerial,
         S::SLOT_STONE,
         "DST_ITEMUPGRADE_STONELEVEL"},
        {"a sword too strong for the stone",
         {{kUpgLowSerial, S::SLOT_STONE}},
         kUpgSwordSerial,
         S::SLOT_ITEM,
         "DST_ITEMUPGRADE_STONELEVEL"},
        {"a guard stone before the item", {}, kUpgGuardSerial, S::SLOT_GUARD, "DST_ITEMUPGRADE_ITEM_TOOTLP"},
        {"a guard stone for a grade-0 item",
         {{kUpgNewSwordSerial, S::SLOT_ITEM}},
         kUpgGuardSerial,
         S::SLOT_GUARD,
         "DST_ITEMUPGRADE_GUARDSTONE_NOT_NEED"},
        {"a guard stone", {{kUpgSwordSerial, S::SLOT_ITEM}}, kUpgGuardSerial, S::SLOT_GUARD, nullptr},
        {"a second item",
         {{kUpgSwordSerial, S::SLOT_ITEM}},
         kUpgNewSwordSerial,
         S::SLOT_ITEM,
         "DST_ITEMUPGRADE_NOTIFY_CANNOT_INSERT_DUPLEX"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        OpenAtNpc();
        // The bag slot is given as 0 for every piece in this test; the verdicts rest on the serial
        // and on the dialog slot.
        for (const auto& [serial, slot] : row.before)
            Put(serial, 0, slot);
        // The order stone, guard, item follows the numbers of ESlot, because row.slot is used as
        // the index below. Reordering the enum or this list alone would compare the wrong pieces.
        const std::uint32_t pieces[] = {dialog->QuiboStone(), dialog->GuardStone(), dialog->UpgradeItem()};
        // Cleared after the preparing pieces, so that the list holds just what the tested Put
        // caused.
        shown.clear();
        Put(row.serial, 0, row.slot);
        const std::uint32_t after[] = {dialog->QuiboStone(), dialog->GuardStone(), dialog->UpgradeItem()};
        if (row.alarm) {
            // Exactly one alarm: a second message for the same refusal would fail here too.
            EXPECT_EQ(shown, std::vector<std::string>{row.alarm});
            // The slot keeps what it had: nothing in most of the rows, the first sword in the row
            // with a second item.
            EXPECT_EQ(after[row.slot], pieces[row.slot]);
        } else {
            // The streamed text is evaluated only when the check fails, and then the list has a
            // first entry.
            EXPECT_TRUE(shown.empty()) << shown.front();
            EXPECT_EQ(after[row.slot], row.serial);
        }
        // Closing empties the slots, which is also what lets the next row start from nothing.
        CDialogManager::GetInstance()->CloseDialog(CItemUpgradeGui::kDialogId);
        EXPECT_EQ(dialog->UpgradeItem(), CItemUpgradeGui::kNoSerial) << "closing lets every piece go";
    }
}

// The first tap on "Mejorar" asks; the second sends the request with the
// NPC and the bag places counted from 1; the reply shows the new grade.
TEST_F(ItemUpgradeTest, TwoTapsSendTheUpgradeAndTheReplyShowsTheNewGrade)
{
    OpenAtNpc();
    Put(kUpgSwordSerial, 0, CItemUpgradeGui::SLOT_ITEM);
    Put(kUpgStoneSerial, 1, CItemUpgradeGui::SLOT_STONE);
    dialog->Update(0.0f);
    ASSERT_EQ(dialog->GetState(), CItemUpgradeGui::STATE_READY);
    // The sword's grade is 2 in the bag; the label shows it with the grade a success would bring.
    EXPECT_EQ(dialog->TouchLevel()->GetText(), std::wstring(L"+2  >  +3"));
    EXPECT_EQ(dialog->TouchColumn(CItemUpgradeGui::SLOT_STONE).apLine[2]->GetText(), std::wstring(L"x5"));
    // Drops whatever was sent up to here, so the counts below cover the two taps alone.
    sender.packets.clear();
    dialog->MovilOnMejorar(dialog->TouchUpgrade());
    // The label is read after an Update, since the tap changes the state and the widgets follow on
    // the next frame.
    dialog->Update(0.0f);
    EXPECT_TRUE(sender.packets.empty());
    EXPECT_EQ(dialog->TouchUpgrade()->GetTextComponent()->GetText(), std::wstring(L"\u00BFSeguro? Mejorar"));
    dialog->MovilOnMejorar(dialog->TouchUpgrade());
    ASSERT_EQ(sender.packets.size(), 1u);
    // After the two leading bytes comes the NPC's serial 0x7001, low byte first, then three pairs
    // of bag and slot. The sword is at 1, 0 and the stone at 1, 1: place 2 is sent as 1. The pair
    // 255, 255 says that no guard stone is used.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0xDD, 0x0F, 0x01, 0x70, 0, 0, 1, 0, 1, 1, 255, 255}));
    EXPECT_EQ(dialog->GetState(), CItemUpgradeGui::STATE_REQUESTED);
    dialog->Update(0.0f);
    EXPECT_FALSE(dialog->TouchClose()->IsClickEnable()) << "no closing while the request is out";
    // The columns' pieces where the result's message will stand.
    const CRectangle message = dialog->ResultMessagePanel()->GetScreenRect();
    std::vector<gui::CComponent*> under;
    for (int k : {CItemUpgradeGui::SLOT_ITEM, CItemUpgradeGui::SLOT_STONE, CItemUpgradeGui::SLOT_GUARD}) {
        const CItemUpgradeGui::STouchColumn& column = dialog->TouchColumn(k);
        std::vector<gui::CComponent*> pieces{column.pCaption, column.pFrame, column.pSlot, column.pRemove};
        pieces.insert(pieces.end(), column.apLine.begin(), column.apLine.end());
        for (gui::CComponent* piece : pieces) {
            // A column may lack a widget; it gets an empty rectangle here and is skipped by the
            // test on the next line.
            const CRectangle r = piece ? piece->GetScreenRect() : CRectangle();
            // Two rectangles overlap when each begins before the other ends, in both directions.
            // The comparisons are strict, so pieces that merely touch the message's edge do not
            // count.
            if (piece && piece->IsVisible() && r.left < message.right && message.left < r.right &&
                r.top < message.bottom && message.top < r.bottom)
                under.push_back(piece);
        }
    }
    // Without this the two loops over the list further down would pass with nothing to check.
    ASSERT_FALSE(under.empty()) << "the message stands over a column";

    Reply(500, 3, 0, 4, 0);
    EXPECT_EQ(dialog->GetState(), CItemUpgradeGui::STATE_RESULT);
    EXPECT_TRUE(dialog->TouchAccept()->IsVisible());
    EXPECT_EQ(dialog->TouchMessageTitle()->GetText(), std::wstring(L"\u00A1Mejora exitosa!"));
    EXPECT_EQ(dialog->TouchMessageLine(0)->GetText(), std::wstring(L"Nivel actual: +3"));
    for (const gui::CComponent* piece : under)
        EXPECT_FALSE(piece->IsVisible()) << "hidden whole under the message, not cut by it";
    // Acknowledging ends the result; with four stones left and the sword still in, the dialog can
    // go straight to another upgrade.
    dialog->MovilOnAceptar(dialog->TouchAccept());
    dialog->Update(0.0f);
    EXPECT_EQ(dialog->GetState(), CItemUpgradeGui::STATE_READY) << "the stone is still there";
    EXPECT_FALSE(dialog->TouchAccept()->IsVisible());
    for (const gui::CComponent* piece : under)
        EXPECT_TRUE(piece->IsVisible()) << "back once the message goes";
}

// Each verdict has its words; a refused request goes back to ready with the
// pieces in place; a last stone used up leaves the stone slot empty.
TEST_F(ItemUpgradeTest, EachVerdictShowsItsWords)
{
    // The reply's grade is 3 in every row while the sword in the bag stays at 2, so a text with +3
    // must have been taken from the reply. Type 3 is the one that needs the guard column: the same
    // verdict reads as saved with a guard stone and as destroyed without.
    const struct {
        std::uint16_t result, type;
        bool guard;
        std::uint8_t stones;
        CItemUpgradeGui::STATE state;
        // Null for the refused request, which shows no message; its row checks instead that the
        // accept button stays hidden.
        const wchar_t* title;
        const wchar_t* line;
        // The box keys in the order they must appear: the verdict first, then the data line. The
        // refused request has a single one.
        std::vector<std::string> alarms;
    } rows[] = {
        {500,
         0,
         false,
         4,
         CItemUpgradeGui::STATE_RESULT,
         L"\u00A1Mejora exitosa!",
         L"Nivel actual: +3",
         {"DST_ITEMUPGRADE_SUCCESS", "DST_ITEMUPGRADE_TEXTDATA"}},
        {500,
         1,
         false,
         4,
         CItemUpgradeGui::STATE_RESULT,
         L"La mejora fall\u00F3",
         L"El equipo sigue en +3",
         {"DST_ITEMUPGRADE_FAIL", "DST_ITEMUPGRADE_TEXTDATA"}},
        {500,
         2,
         true,
         4,
         CItemUpgradeGui::STATE_RESULT,
         L"La mejora fall\u00F3",
         L"El nivel baj\u00F3 a +3",
         {"GAME_ITEM_UPGRADE_FAIL_AND_NODEL_BY_CORE", "DST_ITEMUPGRADE_TEXTDATA"}},
        {500,
         3,
         true,
         4,
         CItemUpgradeGui::STATE_RESULT,
         L"La mejora fall\u00F3",
         L"La protecci\u00F3n salv\u00F3 el equipo",
         {"GAME_ITEM_UPGRADE_FAIL_AND_NODEL_BY_CORE", "DST_ITEMUPGRADE_TEXTDATA"}},
        {500,
         3,
         false,
         4,
         CItemUpgradeGui::STATE_RESULT,
         L"La mejora fall\u00F3",
         L"El equipo se destruy\u00F3",
         {"GAME_ITEM_UPGRADE_FAIL_AND_DEL", "DST_ITEMUPGRADE_TEXTDATA"}},
        {501, 0, false, 4, CItemUpgradeGui::STATE_READY, nullptr, nullptr, {"DST_ITEMUPGRADE_BTNCLICK"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.result) + " type " + std::to_string(row.type));
        OpenAtNpc();
        Put(kUpgSwordSerial, 0, CItemUpgradeGui::SLOT_ITEM);
        Put(kUpgStoneSerial, 1, CItemUpgradeGui::SLOT_STONE);
        if (row.guard)
            Put(kUpgGuardSerial, 3, CItemUpgradeGui::SLOT_GUARD);
        dialog->OnClickCompoundBtn();
        ASSERT_EQ(dialog->GetState(), CItemUpgradeGui::STATE_REQUESTED);
        // Cleared after the request has gone out, so the list compared below belongs to the reply
        // alone.
        shown.clear();
        Reply(row.result, 3, row.type, row.stones, row.guard ? 1 : 0);
        EXPECT_EQ(dialog->GetState(), row.state);
        EXPECT_EQ(shown, row.alarms);
        // The reply alone does not take the item out of its slot, not even in the row whose text
        // says it was destroyed.
        EXPECT_EQ(dialog->UpgradeItem(), kUpgSwordSerial);
        EXPECT_EQ(dialog->QuiboStone(), kUpgStoneSerial);
        if (row.title) {
            EXPECT_EQ(dialog->TouchMessageTitle()->GetText(), std::wstring(row.title));
            EXPECT_EQ(dialog->TouchMessageLine(0)->GetText(), std::wstring(row.line));
        } else {
            EXPECT_FALSE(dialog->TouchAccept()->IsVisible());
        }
        // Lets go of the pieces, so that the next row's Put calls are not refused as duplicates.
        CDialogManager::GetInstance()->CloseDialog(CItemUpgradeGui::kDialogId);
    }
    // The last stone spent: acknowledging lands where a stone is wanted.
    OpenAtNpc();
    Put(kUpgSwordSerial, 0, CItemUpgradeGui::SLOT_ITEM);
    Put(kUpgStoneSerial, 1, CItemUpgradeGui::SLOT_STONE);
    dialog->OnClickCompoundBtn();
    // Zero stones left: the reply itself empties the stone slot, before the player has
    // acknowledged anything.
    Reply(500, 3, 0, 0, 0);
    EXPECT_EQ(dialog->QuiboStone(), CItemUpgradeGui::kNoSerial);
    dialog->MovilOnAceptar(dialog->TouchAccept());
    // Not the same as the empty state that a freshly chosen item without a stone gives in the
    // picker test: this one follows a result whose last stone was spent.
    EXPECT_EQ(dialog->GetState(), CItemUpgradeGui::STATE_NEEDSTONE);
}

// The picker lists the bag items that fit the slot, and a tap on one puts it in.
TEST_F(ItemUpgradeTest, ThePickerOffersWhatFitsAndATapPutsItIn)
{
    OpenAtNpc();
    dialog->Update(0.0f);
    EXPECT_EQ(dialog->TouchColumn(CItemUpgradeGui::SLOT_GUARD).apLine[0]->GetText(), std::wstring(L"-"));
    shown.clear();
    // With no item in, a tap on the guard slot gives the alarm that a direct Put gives, and the
    // picker stays closed, which -1 stands for.
    dialog->MovilOnSlot(dialog->TouchColumn(CItemUpgradeGui::SLOT_GUARD).pSlot);
    EXPECT_EQ(shown, std::vector<std::string>{"DST_ITEMUPGRADE_ITEM_TOOTLP"});
    EXPECT_EQ(dialog->TouchPicker(), -1);
    dialog->MovilOnSlot(dialog->TouchColumn(CItemUpgradeGui::SLOT_ITEM).pSlot);
    dialog->Update(0.0f);
    ASSERT_EQ(dialog->TouchPicker(), CItemUpgradeGui::SLOT_ITEM);
    EXPECT_EQ(dialog->TouchTitle()->GetText(), std::wstring(L"Elige el equipo"));
    // The two swords below the top grade, in bag order; the top one does not fit.
    EXPECT_EQ(dialog->TouchCellSerial(0), kUpgSwordSerial);
    EXPECT_EQ(dialog->TouchCellSerial(1), kUpgNewSwordSerial);
    // The bag holds three swords, in slots 0, 5 and 6. The one at grade 15 in slot 5 is passed
    // over without leaving a gap, so the third cell is empty.
    EXPECT_EQ(dialog->TouchCellSerial(2), CItemUpgradeGui::kNoSerial);
    EXPECT_EQ(dialog->MobileCellOf(0).pLabel->GetText(), std::wstring(L"+2"));
    EXPECT_FALSE(dialog->MobileCellOf(1).pLabel->IsVisible()) << "a grade-0 item shows no label";
    // The tap hands over the cell's button, from which the dialog finds the piece to put in.
    dialog->MovilOnCelda(dialog->MobileCellOf(0).pButton);
    dialog->Update(0.0f);
    EXPECT_EQ(dialog->TouchPicker(), -1);
    EXPECT_EQ(dialog->UpgradeItem(), kUpgSwordSerial);
    // An item without a stone still counts as empty; the two lines below ask for the missing
    // piece.
    EXPECT_EQ(dialog->GetState(), CItemUpgradeGui::STATE_EMPTY);
    // The sentence has 33 characters and is broken before its last word: the first 25 fit on a
    // line, while "mejora." would pass the width of 30 that the wrap test uses for the same text.
    EXPECT_EQ(dialog->TouchInfo(0)->GetText(), std::wstring(L"Ahora elige una piedra de"));
    EXPECT_EQ(dialog->TouchInfo(1)->GetText(), std::wstring(L"mejora."));
}

// Needs no dialog or tables, so it runs without the fixture.
TEST(ItemUpgradeWrap, WordsWrapAtTheWidth)
{
    // The edge cases: a text without words gives no lines, runs of blanks shrink to one and vanish
    // at the ends, a word longer than the width stands uncut on its own line, and "ab cd" with
    // exactly 5 characters still fits a width of 5.
    const struct {
        const wchar_t* text;
        std::size_t width;
        std::vector<std::wstring> lines;
    } rows[] = {
        {L"Ahora elige una piedra de mejora.", 30, {L"Ahora elige una piedra de", L"mejora."}},
        {L"", 30, {}},
        {L"  dos   espacios ", 30, {L"dos espacios"}},
        {L"palabralarguisima corta", 8, {L"palabralarguisima", L"corta"}},
        {L"ab cd ef", 5, {L"ab cd", L"ef"}},
    };
    for (const auto& row : rows) {
        // Starts with an old entry to show that the function replaces the list and does not append
        // to it; the row with the empty text must end with no lines at all.
        std::vector<std::wstring> lines{L"stale"};
        MvEnvolver(row.text, row.width, lines);
        EXPECT_EQ(lines, row.lines) << "width " << row.width;
    }
}

} // namespace
