// The battle-attribute change dialog: which pieces its centre and attribute
// slots take, the fee's confirmation and its answers, the request with and
// without an offer, and which movie the reply plays.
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
#include "VyrClient/Client/Main/ui/item/CItemChangeBattleAttributeGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "gui/core/CGUIManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CScrollBar.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/ItemScriptWriter.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The levels are set around the sword's 15: an offer of the same equip type passes at 20 and is
// refused at 10, while the armour differs in its equip type. The fixed underlying type lets the
// values go straight into the table and the item calls.
enum : std::uint32_t {
    kBaBag = 1000,
    kBaSword = 2000,  // equip type 0, level 15
    kBaStrong = 2001, // equip type 0, level 20
    kBaWeak = 2002,   // equip type 0, level 10
    kBaArmour = 2003, // equip type 1, level 20
};
// The refused offers differ from the good one in a single property where possible. The low-rank
// and the graded piece use the same table entry as the good offer, so nothing but their rank or
// grade can be the reason for the refusal. The slots matter as well, because the request names the
// pieces by bag and slot, not by serial.
enum : std::uint32_t {
    kBaBagSerial = 500,
    kBaSwordSerial = 601,   // bag 1 slot 0, rank 4
    kBaOfferSerial = 602,   // slot 1, rank 4
    kBaWeakSerial = 603,    // slot 2, rank 4
    kBaLowRankSerial = 604, // slot 3, rank 2
    kBaGradedSerial = 605,  // slot 4, rank 4, grade 1
    kBaArmourSerial = 606,  // slot 5
};
// Its bytes show up in the expected requests, low byte first: 0x02, 0x70, 0, 0.
constexpr std::uint32_t kBaNpc = 0x7002;

// Runs the real dialog between two recorders. Opening, answers and server replies go in as the
// events the dialog listens to; message boxes come out in shown and requests in sender.packets. No
// box is really answered and no server is reached, so a test plays both parts with Answer and
// Reply.
class ItemBattleAttributeTest : public dlgtest::GuiFixture
{
protected:
    // The script and the item table are written before they are used, the table pointer is set
    // before items are added, and the bag is worn before pieces go into it. The box recorder comes
    // last, so shown starts with nothing from the set-up.
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::ItemScriptWriter::WriteItemChangeBattleAttribute("."));
        // The first row names the columns and the others give one item each. The equip type and
        // level columns are the ones the offer checks turn on.
        const vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size", "Need_Level"},
            {{std::to_string(kBaBag), "1", "27", "255", "1", "16", "0"},
             {std::to_string(kBaSword), "1", "0", "0", "1", "0", "15"},
             {std::to_string(kBaStrong), "1", "0", "0", "1", "0", "20"},
             {std::to_string(kBaWeak), "1", "0", "0", "1", "0", "10"},
             {std::to_string(kBaArmour), "1", "9", "1", "1", "0", "20"}}};
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        // Set before the world and its items, which are given by table index and need the table to
        // be found.
        g_pTableContainer = &tables;
        world = std::make_unique<dlgtest::AvatarWorld>();
        // The bag comes first because the pieces after it are placed in bag 1. Its size of 16
        // leaves room for slots 0 to 5.
        Add(kBaBagSerial, kBaBag, CONTAINER_TYPE_BAGSLOT, 0, 0, 0);
        Add(kBaSwordSerial, kBaSword, CONTAINER_TYPE_BAG1, 0, 4, 0);
        Add(kBaOfferSerial, kBaStrong, CONTAINER_TYPE_BAG1, 1, 4, 0);
        Add(kBaWeakSerial, kBaWeak, CONTAINER_TYPE_BAG1, 2, 4, 0);
        Add(kBaLowRankSerial, kBaStrong, CONTAINER_TYPE_BAG1, 3, 2, 0);
        Add(kBaGradedSerial, kBaStrong, CONTAINER_TYPE_BAG1, 4, 4, 1);
        Add(kBaArmourSerial, kBaArmour, CONTAINER_TYPE_BAG1, 5, 4, 0);
        // Requests now pass through the real packet generator into the recording sender, so the
        // tests compare the bytes that would go out.
        global->SetGamePacketGenerator(&game);
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        dialog = new CItemChangeBattleAttributeGui("ItemChangeBattleAttribute");
        ASSERT_TRUE(dialog->Create());
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
        // CloseDialog knows the dialog by its id and reaches it through the function registered
        // here, so without this the tests could not close it between rows.
        CDialogManager::GetInstance()->RegistDialog(CItemChangeBattleAttributeGui::kDialogId, dialog,
                                                    &CItemChangeBattleAttributeGui::SwitchDialog);
        LoadAlarmBoxKeys({"DST_CHANGE_ITEMBATTLEATTR_ONE_MSG", "DST_CHANGE_ITEMBATTLEATTR_TWO_MSG",
                          "DST_ITEMPROPERTY_NOTIFY_TRANSITEM_NEED_LEVEL_ERR", "DST_ITEMPROPERTY_NOTIFY_TRANSITEM_NONE",
                          "DST_ITEMUPGRADE_NOTIFY_CANNOT_INSERT_DUPLEX",
                          "DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_UPGRADEBLE_ITEM", "DST_LACK_OF_KOLDA"});
        boxes = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventMsgBoxShow});
        // Keeps the key of each box that is asked for, in order. A test clears the list just
        // before the step it checks, so an exact comparison also proves that no second box came.
        boxes->onMessage = [this](RWS::CMsg& msg) {
            shown.emplace_back(static_cast<const SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
        };
    }
    // Undone from the outside in: the recorder goes first because its function captures this
    // fixture, the dialog is unregistered while its manager still exists, and the items go with
    // the world before the table pointer is cleared.
    void TearDown() override
    {
        boxes.reset();
        CDialogManager::GetInstance()->UnRegistDialog(CItemChangeBattleAttributeGui::kDialogId);
        CDialogManager::DestoryInstance();
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    // Brings an item in through the same event the simulation uses for a new item, so it is placed
    // in its container as in play. Only the place, slot, rank and grade vary, besides the serial
    // and table index.
    static void Add(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot,
                    std::uint8_t rank, std::uint8_t grade)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, 1, rank, grade, 9, 9, 0, 0, 0,
                                         nullptr, 0, 0, 0);
    }
    // Writes the amount straight into the avatar's attributes and sends no event. A failed ASSERT
    // in here leaves this helper only; the test itself goes on.
    void Money(std::uint32_t kolda)
    {
        auto* attr = dynamic_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr());
        ASSERT_NE(attr, nullptr);
        attr->m_uiKolda = kolda;
    }
    // Opens through the NPC event instead of a direct call, because that event gives the dialog
    // the NPC handle it later puts into the request.
    void Open()
    {
        SVyrNPCDialogOpen open{kBaNpc, CItemChangeBattleAttributeGui::kDialogId};
        RWS::CMsg msg(g_EventNPCDialogOpen, &open);
        RWS::_SendMsg(msg);
        ASSERT_TRUE(dialog->IsShow());
    }
    // Gives false when the dialog refuses the piece. The slot is kTargetSlot for the centre or 0
    // to 4 for an attribute, where slot n stands for attribute n + 1.
    bool Put(std::uint32_t serial, std::uint32_t slot) { return dialog->SetItemSlot(serial, 2, 0, slot, 0); }
    // Stands in for the player at the message box. The key tells the dialog which box is answered;
    // the tests pass 1 for OK and 2 for cancel.
    void Answer(const char* key, int result)
    {
        SVyrEventMsgBoxResult answer{result, key, nullptr};
        RWS::CMsg msg(g_EventMsgBoxResult, &answer);
        RWS::_SendMsg(msg);
    }
    // Stands in for the server. The tests use 500 for success and 501 for a refusal; the attribute
    // is the one the piece now has.
    void Reply(std::uint16_t result, std::uint8_t attribute)
    {
        SVyrItemChangeBattleAttributeResult r{result, attribute};
        RWS::CMsg msg(g_EventItemChangeBattleAttributeResult, &r);
        RWS::_SendMsg(msg);
    }
    // Declared before the world, so it would also be destroyed after it; the items refer to
    // entries in these tables.
    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Declared before game, which is built with its address.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    // Made with new in SetUp and handed to the GUI manager with AddGui, so the fixture does not
    // delete it.
    CItemChangeBattleAttributeGui* dialog = nullptr;
    std::unique_ptr<sltest::Recorder> boxes;
    std::vector<std::string> shown;
};

// Each row is one placement in a freshly opened dialog, with the sword already in the centre where
// the row asks for it. An offer needs the sword first, since it is compared with it in kind,
// level, rank and grade. These failures share one alarm, so the rows change one property at a time
// to show that each is checked.
TEST_F(ItemBattleAttributeTest, TheCentreAndTheAttributeSlotsTakeTheirPieces)
{
    constexpr std::uint32_t kCentre = CItemChangeBattleAttributeGui::kTargetSlot;
    const struct {
        const char* what;
        bool swordFirst;
        std::uint32_t serial, slot;
        const char* alarm; // nullptr: placed
    } rows[] = {
        {"the sword in the centre", false, kBaSwordSerial, kCentre, nullptr},
        {"an armour in the centre", false, kBaArmourSerial, kCentre,
         "DST_ITEMUPGRADE_NOTIFY_CAN_INSERT_ONLY_UPGRADEBLE_ITEM"},
        {"an offer before the sword", false, kBaOfferSerial, 2, "DST_ITEMPROPERTY_NOTIFY_TRANSITEM_NONE"},
        {"a second sword in the centre", true, kBaOfferSerial, kCentre, "DST_ITEMUPGRADE_NOTIFY_CANNOT_INSERT_DUPLEX"},
        {"a stronger offer", true, kBaOfferSerial, 2, nullptr},
        {"a weaker offer", true, kBaWeakSerial, 2, "DST_ITEMPROPERTY_NOTIFY_TRANSITEM_NEED_LEVEL_ERR"},
        {"an offer of lower rank", true, kBaLowRankSerial, 2, "DST_ITEMPROPERTY_NOTIFY_TRANSITEM_NEED_LEVEL_ERR"},
        {"an upgraded offer", true, kBaGradedSerial, 2, "DST_ITEMPROPERTY_NOTIFY_TRANSITEM_NEED_LEVEL_ERR"},
        {"an offer of another kind", true, kBaArmourSerial, 2, "DST_ITEMPROPERTY_NOTIFY_TRANSITEM_NEED_LEVEL_ERR"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Open();
        if (row.swordFirst) {
            ASSERT_TRUE(Put(kBaSwordSerial, kCentre));
        }
        // Drops whatever was recorded while the sword went in, so that a refusal must show exactly
        // one alarm.
        shown.clear();
        const bool placed = Put(row.serial, row.slot);
        EXPECT_EQ(placed, row.alarm == nullptr);
        if (row.alarm)
            EXPECT_EQ(shown, std::vector<std::string>{row.alarm});
        else
            EXPECT_EQ(row.slot == kCentre ? dialog->TargetItem() : dialog->OfferItem(), row.serial);
        // The state depends on the centre alone. It is filled if the sword went in first or if
        // this row's piece was accepted there. The refused armour leaves it empty, and a refused
        // offer leaves it filled because the sword stays.
        EXPECT_EQ(dialog->GetState(), row.swordFirst || (row.slot == kCentre && !row.alarm)
                                          ? CItemChangeBattleAttributeGui::STATE_ITEMIN
                                          : CItemChangeBattleAttributeGui::STATE_EMPTY);
        // Closing has to forget both pieces. Otherwise the next row would start with the sword in
        // place and get the alarm for a second one.
        CDialogManager::GetInstance()->CloseDialog(CItemChangeBattleAttributeGui::kDialogId);
        EXPECT_EQ(dialog->TargetItem(), CItemChangeBattleAttributeGui::kNoSerial);
        EXPECT_EQ(dialog->OfferItem(), CItemChangeBattleAttributeGui::kNoSerial);
    }
}

// The fee asks first; only OK with the money sends. Without an offer the
// server chooses (255s on the wire); with one, its slot names the attribute.
TEST_F(ItemBattleAttributeTest, TheConfirmedFeeSendsTheRequestAndTheReplyChoosesTheMovie)
{
    // After the NPC handle the request holds the sword's place, 1 and 0 for bag 1 slot 0, and then
    // three bytes for the offer. With the offer in slot 2 these are 3, 1, 1: attribute 2 + 1, then
    // bag 1 slot 1. The movie follows the reply. Without an offer an attribute other than 0 is a
    // success; with one the attribute must be the offer's, so 4 against a wanted 3 plays the
    // failure even though the result was 500.
    const struct {
        const char* what;
        int offerSlot; // -1: no offer
        std::uint8_t attribute;
        const char* box;
        std::vector<std::uint8_t> request;
        const char* movie;
    } rows[] = {
        {"no offer",
         -1,
         4,
         CItemChangeBattleAttributeGui::kConfirmOne,
         {0xCD, 0x10, 0x02, 0x70, 0, 0, 1, 0, 255, 255, 255},
         "ItemUpgrade_Success.swf"},
        {"no offer, nothing changed",
         -1,
         0,
         CItemChangeBattleAttributeGui::kConfirmOne,
         {0xCD, 0x10, 0x02, 0x70, 0, 0, 1, 0, 255, 255, 255},
         "ItemUpgrade_Fail.swf"},
        {"the offer's attribute",
         2,
         3,
         CItemChangeBattleAttributeGui::kConfirmTwo,
         {0xCD, 0x10, 0x02, 0x70, 0, 0, 1, 0, 3, 1, 1},
         "ItemUpgrade_Success.swf"},
        {"another attribute",
         2,
         4,
         CItemChangeBattleAttributeGui::kConfirmTwo,
         {0xCD, 0x10, 0x02, 0x70, 0, 0, 1, 0, 3, 1, 1},
         "ItemUpgrade_Fail.swf"},
    };
    // Far above the fee, so money plays no part in these rows.
    Money(1000000);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Open();
        ASSERT_TRUE(Put(kBaSwordSerial, CItemChangeBattleAttributeGui::kTargetSlot));
        if (row.offerSlot >= 0) {
            ASSERT_TRUE(Put(kBaOfferSerial, static_cast<std::uint32_t>(row.offerSlot)));
        }
        // Both lists are emptied after the pieces are placed, so the checks below see just the box
        // and the packet of this round.
        shown.clear();
        sender.packets.clear();
        // The click leads no further than the question; the request waits for the OK that Answer
        // gives below.
        dialog->OnClickCompoundBtn();
        EXPECT_EQ(dialog->GetState(), CItemChangeBattleAttributeGui::STATE_CONFIRM);
        EXPECT_EQ(shown, std::vector<std::string>{row.box});
        EXPECT_TRUE(sender.packets.empty()) << "nothing goes before the answer";
        Answer(row.box, 1);
        ASSERT_EQ(sender.packets.size(), 1u);
        EXPECT_EQ(sender.packets[0], row.request);
        EXPECT_EQ(dialog->GetState(), CItemChangeBattleAttributeGui::STATE_REQUESTED);
        // The refusal keeps the dialog, and the pieces named in the request, in place until the
        // reply arrives.
        EXPECT_EQ(dialog->SwitchDialog(false), -1) << "no closing while the request is out";
        Reply(500, row.attribute);
        EXPECT_EQ(dialog->GetState(), CItemChangeBattleAttributeGui::STATE_RESULT);
        EXPECT_EQ(dialog->ResultMovie(), row.movie);
        EXPECT_EQ(dialog->OfferItem(), CItemChangeBattleAttributeGui::kNoSerial) << "the server spent the offer";
        // Leaving the movie goes back to the state with the sword in the centre, ready for another
        // offer, not to the empty dialog.
        dialog->OnClickCloseResult();
        EXPECT_EQ(dialog->GetState(), CItemChangeBattleAttributeGui::STATE_ITEMIN);
        CDialogManager::GetInstance()->CloseDialog(CItemChangeBattleAttributeGui::kDialogId);
    }
}

// A cancelled box, too little money and a refused request each go back to
// the sword in place; a refusal keeps the offer.
TEST_F(ItemBattleAttributeTest, ACancelOrTooLittleMoneyOrARefusalGoesBackToTheSword)
{
    Open();
    ASSERT_TRUE(Put(kBaSwordSerial, CItemChangeBattleAttributeGui::kTargetSlot));
    ASSERT_TRUE(Put(kBaOfferSerial, 1));
    dialog->OnClickCompoundBtn();
    // The box is named by the question for two pieces, because an offer is in place. The result 2
    // cancels it.
    Answer(CItemChangeBattleAttributeGui::kConfirmTwo, 2);
    EXPECT_EQ(dialog->GetState(), CItemChangeBattleAttributeGui::STATE_ITEMIN);
    Money(29999); // a level-15 rank-4 sword costs 30000
    dialog->OnClickCompoundBtn();
    // Emptied after the click and before the answer, so the confirmation's own key is gone and the
    // alarm recorded next must come from the answer. The money is thus checked when the player
    // says OK.
    shown.clear();
    Answer(CItemChangeBattleAttributeGui::kConfirmTwo, 1);
    EXPECT_EQ(shown, std::vector<std::string>{"DST_LACK_OF_KOLDA"});
    EXPECT_EQ(dialog->GetState(), CItemChangeBattleAttributeGui::STATE_ITEMIN);
    EXPECT_TRUE(sender.packets.empty());
    // Exactly the fee is enough: 30000 sends the request where 29999 did not.
    Money(30000);
    dialog->OnClickCompoundBtn();
    Answer(CItemChangeBattleAttributeGui::kConfirmTwo, 1);
    ASSERT_EQ(sender.packets.size(), 1u);
    // Unlike a success, a refusal spends nothing, so both the offer and its chosen slot 1 are
    // still there afterwards.
    Reply(501, 0);
    EXPECT_EQ(dialog->GetState(), CItemChangeBattleAttributeGui::STATE_ITEMIN);
    EXPECT_EQ(dialog->OfferItem(), kBaOfferSerial);
    EXPECT_EQ(dialog->ChosenSlot(), 1);
}

// Chosen, a slot's effect and the item's fade in over a second of game time.
TEST_F(ItemBattleAttributeTest, TheChosenSlotsEffectFadesInOverASecond)
{
    Open();
    ASSERT_TRUE(Put(kBaSwordSerial, CItemChangeBattleAttributeGui::kTargetSlot));
    ASSERT_TRUE(Put(kBaOfferSerial, 3));
    EXPECT_EQ(dialog->SlotEffect(3).iFade, stSLOTEFFECT::FADE_IN);
    // Half of the second gives half of the full 255, about 127; the tolerance of 2 leaves room for
    // rounding.
    dialog->Update(0.5f);
    EXPECT_NEAR(dialog->SlotEffect(3).surface.GetAlpha(), 127, 2);
    // The two steps add up to 1.1 seconds. The fade must stop at 255 and not run past it, and the
    // state changes to shown.
    dialog->Update(0.6f);
    EXPECT_EQ(dialog->SlotEffect(3).iFade, stSLOTEFFECT::FADE_SHOWN);
    EXPECT_EQ(dialog->SlotEffect(3).surface.GetAlpha(), 255);
    EXPECT_EQ(dialog->ItemEffect().iFade, stSLOTEFFECT::FADE_SHOWN);
    // A slot that was not chosen takes no part in the fade.
    EXPECT_EQ(dialog->SlotEffect(0).iFade, stSLOTEFFECT::FADE_IDLE);
}

// The centre's picture cross-fades: the layer behind takes the picture the
// centre showed and fades out while the centre fades in the new one.
TEST_F(ItemBattleAttributeTest, TheCentrePictureCrossFadesFromTheOneItShowed)
{
    // Tells which picture an effect carries by the colour of its plane, since the pictures differ
    // in colour here. A colour outside the list gives "other", so a mismatch can be read in the
    // failure.
    const auto picture = [](const stSLOTEFFECT& effect) -> std::string {
        const PlaneSnapShot& plane = effect.surface.GetDrawPlane();
        const struct {
            unsigned char r, g, b;
            const char* name;
        } pictures[] = {{230, 230, 230, "none"},    {90, 200, 255, "honest"},   {200, 90, 255, "strange"},
                        {255, 90, 60, "wild"},      {255, 230, 90, "elegant"},  {90, 255, 120, "funny"}};
        for (const auto& p : pictures)
            if (plane.uRed == p.r && plane.uGreen == p.g && plane.uBlue == p.b)
                return p.name;
        return "other";
    };
    // Dragging a piece passes through this manager, so it must exist before the first press.
    CIconMoveManager::CreateInstance(nullptr);
    Open();
    ASSERT_TRUE(Put(kBaSwordSerial, CItemChangeBattleAttributeGui::kTargetSlot));
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // Brought to the front so that the presses land on this dialog and not on something lying over
    // it.
    dialog->GetRoot()->Raise();
    // Positions are counted from the main dialog's corner, so they hold wherever the dialog opens.
    const CRectangle at = dialog->GetComponent("dlgMain")->GetScreenRect();
    // A full click: the pointer moves there first, then the button goes down and up. Dragging a
    // piece takes two of these, one to pick it up and one to put it down.
    const auto press = [&](int button, int x, int y) {
        screen->OnMouseMove(0, at.left + x, at.top + y);
        screen->OnMouseDown(button, at.left + x, at.top + y, 0, false);
        screen->OnMouseUp(button, at.left + x, at.top + y, 0);
    };
    // The rows run in order on one open dialog, and the back picture of each is the front picture
    // of the row before: none, then wild, then funny. No Update runs in between, so the fades do
    // not finish, and the layer behind must still take over the picture from the front at each
    // change.
    const struct {
        const char* what;
        std::function<void()> act;
        const char* front;
        const char* back;
    } rows[] = {
        {"the offer goes to the third attribute", [&] { ASSERT_TRUE(Put(kBaOfferSerial, 2)); }, "wild", "none"},
        {"it is dragged to the fifth", [&] { press(0, 227, 279); press(0, 92, 279); }, "funny", "wild"},
        {"a right click takes it out", [&] { press(1, 92, 279); }, "none", "funny"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.act();
        EXPECT_EQ(picture(dialog->ItemEffect()), row.front);
        EXPECT_EQ(dialog->ItemEffect().iFade, stSLOTEFFECT::FADE_IN);
        EXPECT_EQ(picture(dialog->ItemEffectBehind()), row.back);
        EXPECT_EQ(dialog->ItemEffectBehind().iFade, stSLOTEFFECT::FADE_OUT);
    }
    EXPECT_EQ(dialog->OfferItem(), CItemChangeBattleAttributeGui::kNoSerial);
    // The dialog is closed while the icon manager still exists, as it may still have to deal with
    // it.
    CDialogManager::GetInstance()->CloseDialog(CItemChangeBattleAttributeGui::kDialogId);
    CIconMoveManager::DeleteInstance();
}

// The wheel over the information box scrolls it 18 a step, never past an end; a press on the dialog
// brings the dialogs linked to it up with it.
TEST_F(ItemBattleAttributeTest, TheWheelScrollsTheInformationAndAPressRaisesTheLinkedDialogs)
{
    Open();
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    auto* info = dynamic_cast<gui::CHtmlBox*>(dialog->GetComponent("htmlUpgradeInfo"));
    ASSERT_NE(info, nullptr);
    gui::CScrollBar* bar = info->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    // A small range with a start near its end, so that a few steps reach both limits.
    bar->SetRange(0, 40);
    bar->SetValue(30, 0);
    const CRectangle box = info->GetScreenRect();
    // One wheel step is 120 and moves by 18, upwards for a positive delta: 30 - 18 = 12, then 12 -
    // 18 stops at 0, and one step down gives 18. The -240 counts as two steps, 18 + 36 = 54, which
    // stops at 40, and a further step stays there.
    const struct {
        short delta;
        int value;
    } steps[] = {{120, 12}, {120, 0}, {-120, 18}, {-240, 40}, {-120, 40}};
    for (const auto& step : steps) {
        screen->OnMouseWheel(0, step.delta, box.left + 4, (box.top + box.bottom) / 2);
        EXPECT_EQ(bar->GetValue(), step.value) << step.delta;
    }

    dlgtest::WriteDialogPage("gui/Plain.frm", 60, 60);
    dlgtest::PlainDialog linked("BattleAttributeLinked"), cover("BattleAttributeCover");
    ASSERT_EQ(linked.Create(), 1);
    ASSERT_EQ(cover.Create(), 1);
    // The two windows are 60 by 60 and overlap between (900, 700) and (940, 740). The point (910,
    // 710) lies in both, so asking which window is on top there tells their order. The cover was
    // created later and starts on top.
    linked.SetPosition(900, 700);
    cover.SetPosition(880, 680);
    dialog->Link(dynamic_cast<gui::CDialog*>(linked.GetRoot()));
    gui::CComponent* root = linked.GetRoot()->GetParent();
    ASSERT_EQ(root->GetChildComponentReverseAt(910, 710), cover.GetRoot()) << "covered before the press";
    const CRectangle at = dialog->GetRoot()->GetScreenRect();
    // Pressed near the dialog's own corner, not on the linked window, so the linked one can only
    // come up because of the link.
    screen->OnMouseDown(0, at.left + 10, at.top + 10, 0, false);
    screen->OnMouseUp(0, at.left + 10, at.top + 10, 0);
    EXPECT_EQ(root->GetChildComponentReverseAt(910, 710), linked.GetRoot()) << "raised with the dialog";
    // The linked window is a local of this test, so the dialog must drop it before it is
    // destroyed.
    dialog->UnLink(dynamic_cast<gui::CDialog*>(linked.GetRoot()));
    linked.Destroy();
    cover.Destroy();
}

// An information window that keeps the last state and piece it was asked to show.
class BattleAttributeInfoWindow : public dlgtest::PlainDialog, public IVyrInfoWindow
{
public:
    BattleAttributeInfoWindow() : PlainDialog("InfoWndGui") {}
    CQelPLGui* AsGui() override { return this; }
    // Create gives 1 on success, while the manager's interface expects a bool.
    bool CreateWindow() override { return Create() == 1; }
    void DestroyWindow() override { Destroy(); }
    void ShowWindow(bool show) override { Show(show); }
    // The place does not matter to this test, which looks at what the window was asked to show.
    void CalcPos(int, int) override {}
    // Keeps the request instead of building a page. The pointer is stored to be compared, not
    // followed, so a null is as good a value as a piece. The true tells the manager that the page
    // was filled.
    bool FillState(int state, void* data) override
    {
        filled = state;
        piece = data;
        return true;
    }
    // Static so that its address fits the maker table. It also keeps the new window in made, the
    // one way for the test to get at a window that the manager asked for.
    static IVyrInfoWindow* Make(const char*)
    {
        made = new BattleAttributeInfoWindow();
        return made;
    }
    int filled = 0;
    const void* piece = nullptr;
    static BattleAttributeInfoWindow* made;
};
BattleAttributeInfoWindow* BattleAttributeInfoWindow::made = nullptr;

// The offer dragged by the mouse from one attribute slot to another: the window under the pointer,
// which named no piece for the empty slot, now names the offer there.
TEST_F(ItemBattleAttributeTest, MovingTheOfferToAnotherSlotRefreshesTheInformationWindow)
{
    dlgtest::WriteDialogPage("gui/Plain.frm", 40, 40);
    SInfoWndMakers makers;
    // Replaces the real window by the recording one. As in the other fixtures of this kind, the
    // makers are linked before the manager is created, because it makes its window from them.
    makers.pfnMakeWindow = &BattleAttributeInfoWindow::Make;
    CInfoWndManager::LinkMakers(makers);
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    ASSERT_NE(BattleAttributeInfoWindow::made, nullptr);
    CIconMoveManager::CreateInstance(nullptr);
    Open();
    ASSERT_TRUE(Put(kBaSwordSerial, CItemChangeBattleAttributeGui::kTargetSlot));
    ASSERT_TRUE(Put(kBaOfferSerial, 1));
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    dialog->GetRoot()->Raise();
    const CRectangle at = dialog->GetComponent("dlgMain")->GetScreenRect();
    const auto press = [&](int x, int y) {
        screen->OnMouseMove(0, at.left + x, at.top + y);
        screen->OnMouseDown(0, at.left + x, at.top + y, 0, false);
        screen->OnMouseUp(0, at.left + x, at.top + y, 0);
    };
    // Cast to the item type before it becomes a plain address. With several base classes, the
    // address of a base part can differ from that of the item, and the comparison with the
    // recorded piece would then fail.
    const void* offer = dynamic_cast<CQelSobItem*>(world->sobs.GetSobObject(kBaOfferSerial));
    ASSERT_NE(offer, nullptr);
    // The first click of the drag picks the offer up. It must be in hand before the pointer moves
    // on, or the move would be plain hovering.
    press(195, 343); // attribute 2 (slot 1): the offer is picked up
    ASSERT_TRUE(CIconMoveManager::GetInstance()->IsPickedUp());
    screen->OnMouseMove(0, at.left + 92, at.top + 279); // attribute 5 (slot 4), still empty
    // Over the empty slot the window is still asked for the item state, but with no piece. This is
    // the starting point the refresh has to change.
    EXPECT_EQ(BattleAttributeInfoWindow::made->filled, CInfoWndManager::INFOWND_STATE_ITEM);
    EXPECT_EQ(BattleAttributeInfoWindow::made->piece, nullptr);
    // The pointer is already over this slot, so the new request cannot come from entering it. It
    // has to come from putting the offer down.
    press(92, 279);
    EXPECT_EQ(dialog->ChosenSlot(), 4);
    EXPECT_FALSE(CIconMoveManager::GetInstance()->IsPickedUp());
    // The request carries the dialog's own id, so the window belongs to this dialog and not to the
    // world.
    EXPECT_EQ(CInfoWndManager::GetInstance()->GetRequestGui(), CItemChangeBattleAttributeGui::kDialogId);
    EXPECT_EQ(BattleAttributeInfoWindow::made->piece, offer) << "the window names the offer where it now sits";
    CDialogManager::GetInstance()->CloseDialog(CItemChangeBattleAttributeGui::kDialogId);
    CIconMoveManager::DeleteInstance();
    // Ends the recording window along with the manager, which is why the static pointer is cleared
    // right after it.
    CInfoWndManager::DeleteInstance();
    BattleAttributeInfoWindow::made = nullptr;
}

} // namespace
