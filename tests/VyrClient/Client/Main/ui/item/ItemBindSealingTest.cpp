// The sealing dialog: which items and coin stacks its slots take, when its
// one button arms and what it sends then, the bag locks, and how the sealed
// state moves the item into the sealed slot.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/item/CItemBindSealingGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/ItemScriptWriter.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

enum : std::uint32_t {
    kSlBag = 1100,
    kSlSword = 2100, // binds on use (restriction 3), equip type 0
    kSlFree = 2101,  // no restriction
    kSlCoin = 2102,  // a seal coin
};
enum : std::uint32_t {
    kSlBagSerial = 510,
    kSlSwordSerial = 611, // bag 1 slot 0, rank 4 grade 1: three coins
    kSlFreeSerial = 612,  // slot 1
    kSlCoinSerial = 613,  // slot 2, five coins
    kSlFewSerial = 614,   // slot 3, two coins
    kSlBoundSerial = 615, // slot 4, the sword already bound for good (state 2)
};

class ItemBindSealingTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::ItemScriptWriter::WriteItemBindSealing("."));
        const vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size", "Restrict_Type",
             "Durability", "Icon_Name"},
            {{std::to_string(kSlBag), "1", "27", "255", "1", "16", "0", "255", "bag.png"},
             {std::to_string(kSlSword), "1", "0", "0", "1", "0", "3", "255", "sword.png"},
             {std::to_string(kSlFree), "1", "0", "0", "1", "0", "0", "255", "sword.png"},
             {std::to_string(kSlCoin), "1", "87", "255", "20", "0", "0", "255", "coin.png"}}};
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        g_pTableContainer = &tables;
        world = std::make_unique<dlgtest::AvatarWorld>();
        Add(kSlBagSerial, kSlBag, CONTAINER_TYPE_BAGSLOT, 0, 1, 0, 0, 0);
        Add(kSlSwordSerial, kSlSword, CONTAINER_TYPE_BAG1, 0, 1, 4, 1, 1);
        Add(kSlFreeSerial, kSlFree, CONTAINER_TYPE_BAG1, 1, 1, 4, 1, 0);
        Add(kSlCoinSerial, kSlCoin, CONTAINER_TYPE_BAG1, 2, 5, 0, 0, 0);
        Add(kSlFewSerial, kSlCoin, CONTAINER_TYPE_BAG1, 3, 2, 0, 0, 0);
        Add(kSlBoundSerial, kSlSword, CONTAINER_TYPE_BAG1, 4, 1, 4, 1, 2);
        global->SetGamePacketGenerator(&game);
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        dialog = new CItemBindSealingGui("ItemBindSealingGui");
        ASSERT_TRUE(dialog->Create());
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
        CDialogManager::GetInstance()->RegistDialog(CItemBindSealingGui::kDialogId, dialog,
                                                    &CItemBindSealingGui::SwitchDialog);
        LoadAlarmBoxKeys({"DST_SEALING_NEED_MORE_COIN", "DST_SEALING_NEED_RESTRICT_EQUIP", "DST_SEALING_SUCCESS"});
        recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventMsgBoxShow, &g_EventDialog});
        recorder->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventMsgBoxShow) {
                shown.emplace_back(static_cast<const SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
            } else {
                const auto& event = *static_cast<const SVyrEventDialog*>(msg.pData);
                if (event.iSrcDialog == 35)
                    locks.emplace_back(event.iType, event.uiUserData3);
            }
        };
        CDialogManager::GetInstance()->OpenDialog(CItemBindSealingGui::kDialogId);
        ASSERT_TRUE(dialog->IsShow());
    }
    void TearDown() override
    {
        recorder.reset();
        Vyr_UnlockReply(GU_ITEM_SEAL_RES);
        CDialogManager::GetInstance()->UnRegistDialog(CItemBindSealingGui::kDialogId);
        CDialogManager::DestoryInstance();
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }
    static void Add(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t place, std::uint8_t slot,
                    std::uint8_t stack, std::uint8_t rank, std::uint8_t grade, std::uint8_t restriction)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, serial, tblidx, &options, place, slot, stack, rank, grade, 9, 9, 0, 0,
                                         restriction, nullptr, 0, 0, 0);
    }
    // The bag's right click while the dialog is open.
    static void Register(std::uint32_t serial, std::uint32_t slot)
    {
        CVyrEventGenerator::RegBindSealingItem(serial, 2, 0, slot);
    }
    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CItemBindSealingGui* dialog = nullptr;
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<std::string> shown;
    std::vector<std::pair<int, std::uint32_t>> locks; // kind 1 lock, 2 unlock; the item
};

// Only an item its restriction binds, not yet sealed, goes in; the button
// arms once the coins in the slot reach what the item's rank and grade need.
TEST_F(ItemBindSealingTest, TheSlotsTakeABindingItemAndCoinsAndTheButtonArmsWhenTheyAreEnough)
{
    const struct {
        const char* what;
        std::uint32_t item, itemSlot, coins, coinSlot;
        std::uint32_t heldItem;
        std::uint8_t required, inSlot;
        bool ready;
        std::vector<std::string> alarms;
    } rows[] = {
        {"enough coins", kSlSwordSerial, 0, kSlCoinSerial, 2, kSlSwordSerial, 3, 5, true, {}},
        {"too few coins",
         kSlSwordSerial,
         0,
         kSlFewSerial,
         3,
         kSlSwordSerial,
         3,
         2,
         false,
         {"DST_SEALING_NEED_MORE_COIN"}},
        {"an item without restriction",
         kSlFreeSerial,
         1,
         kSlCoinSerial,
         2,
         CItemBindSealingGui::kNoSerial,
         0,
         5,
         false,
         {"DST_SEALING_NEED_RESTRICT_EQUIP"}},
        {"an item bound for good",
         kSlBoundSerial,
         4,
         kSlCoinSerial,
         2,
         CItemBindSealingGui::kNoSerial,
         0,
         5,
         false,
         {"DST_SEALING_NEED_RESTRICT_EQUIP"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        shown.clear();
        locks.clear();
        Register(row.item, row.itemSlot);
        Register(row.coins, row.coinSlot);
        EXPECT_EQ(dialog->ItemSerial(), row.heldItem);
        EXPECT_EQ(dialog->CoinSerial(), row.coins);
        EXPECT_EQ(dialog->RequiredCoins(), row.required);
        EXPECT_EQ(dialog->SlotCoins(), row.inSlot);
        EXPECT_EQ(dialog->IsReady(), row.ready);
        EXPECT_EQ(shown, row.alarms);
        std::vector<std::pair<int, std::uint32_t>> locked;
        if (row.heldItem != CItemBindSealingGui::kNoSerial)
            locked.emplace_back(1, row.heldItem);
        locked.emplace_back(1, row.coins);
        EXPECT_EQ(locks, locked) << "each placed piece is locked in the bag";
        locks.clear();
        CDialogManager::GetInstance()->CloseDialog(CItemBindSealingGui::kDialogId);
        for (auto& lock : locked)
            lock.first = 2;
        EXPECT_EQ(locks, locked) << "closing gives every piece back";
        EXPECT_FALSE(dialog->IsReady());
        CDialogManager::GetInstance()->OpenDialog(CItemBindSealingGui::kDialogId);
    }
}

// Unarmed the button only closes; armed it sends the item's and the coins'
// places and stays armed until the reply.
TEST_F(ItemBindSealingTest, TheArmedButtonSendsTheSealRequestAndTheUnarmedOneCloses)
{
    dialog->OnClickedBtnSeal();
    EXPECT_TRUE(sender.packets.empty());
    EXPECT_FALSE(dialog->IsShow());
    CDialogManager::GetInstance()->OpenDialog(CItemBindSealingGui::kDialogId);
    Register(kSlSwordSerial, 0);
    Register(kSlCoinSerial, 2);
    ASSERT_TRUE(dialog->IsReady());
    dialog->OnClickedBtnSeal();
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0],
              (std::vector<std::uint8_t>{0xC5, 0x10, CONTAINER_TYPE_BAG1, 0, CONTAINER_TYPE_BAG1, 2}));
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_TRUE(dialog->IsReady());
}

// The sealed state moves the item to the sealed slot, still locked, and the
// coin slot shows what is left of the stack; other states change nothing.
// The success effect is made by the dialog itself on its main component, which the layout script need not carry:
// it takes no input and stays hidden until a seal succeeds.
TEST_F(ItemBindSealingTest, TheSuccessEffectIsTheDialogsOwnHiddenMovie)
{
    gui::CFlash* flash = dialog->SuccessFlash();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->GetParent(), dialog->GetRoot());
    EXPECT_FALSE(flash->IsVisible());
    EXPECT_FALSE(flash->IsEnabled());
    EXPECT_EQ(dialog->GetComponent("flaSealSuccess"), nullptr) << "not a component of the script";
}

TEST_F(ItemBindSealingTest, TheSealedStateMovesTheItemToTheSealedSlot)
{
    Register(kSlSwordSerial, 0);
    Register(kSlCoinSerial, 2);
    ASSERT_TRUE(dialog->IsReady());
    CQelSLEventGenerator::SobItemRestrictUpdate(CONTAINER_TYPE_BAG1, 0, 1);
    EXPECT_TRUE(dialog->IsReady()) << "a state other than sealed is not this dialog's answer";
    // The seal spent three of the five coins, as the server's stack update says.
    auto* coins = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(kSlCoinSerial));
    ASSERT_NE(coins, nullptr);
    Logic_SetItemStack(coins, 2);
    shown.clear();
    locks.clear();
    CQelSLEventGenerator::SobItemRestrictUpdate(CONTAINER_TYPE_BAG1, 0, CItemBindSealingGui::kSealed);
    EXPECT_EQ(shown, std::vector<std::string>{"DST_SEALING_SUCCESS"});
    EXPECT_EQ(dialog->ItemSlot().GetSerial(), CRegularSlotGui::INVALID_SERIAL);
    EXPECT_EQ(dialog->SealedSlot().GetSerial(), kSlSwordSerial);
    EXPECT_EQ(dialog->ItemSerial(), kSlSwordSerial);
    EXPECT_EQ(dialog->RequiredCoins(), 0);
    EXPECT_EQ(dialog->SlotCoins(), 2) << "the coins left in the stack";
    EXPECT_EQ(dialog->CoinSlot().GetCount(), 2u);
    EXPECT_FALSE(dialog->IsReady());
    EXPECT_EQ(std::count(locks.begin(), locks.end(), std::make_pair(2, std::uint32_t{kSlSwordSerial})), 0)
        << "the sealed item stays locked while it is shown";
    locks.clear();
    CDialogManager::GetInstance()->CloseDialog(CItemBindSealingGui::kDialogId);
    EXPECT_EQ(std::count(locks.begin(), locks.end(), std::make_pair(2, std::uint32_t{kSlSwordSerial})), 1);
}

} // namespace

// Closing ends the talk with the NPC that opened it: the camera left it only
// when another window closed, so the avatar could not move on.
TEST_F(ItemBindSealingTest, ClosingEndsTheTalkWithItsNpc)
{
    ASSERT_TRUE(dialog->IsShow());
    CQelSLGlobal::GetInstance()->SetNpcFacingHandle(0x93);
    CDialogManager::GetInstance()->CloseDialog(CItemBindSealingGui::kDialogId);
    EXPECT_EQ(CQelSLGlobal::GetInstance()->GetNpcFacingHandle(), 0xFFFFFFFFu);
}
