// A right click on a bag item while a trade with a player is open offers
// the whole stack to the partner the trade concept keeps; without the
// concept nothing is sent.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/item/CBagBaseGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptTrade.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/BagScriptWriter.h"
#include "tools/dialogs/DialogScriptWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The partner's handle and the potions' serial have different bytes, so a swapped field or byte
// order would show in the packet.
constexpr std::uint32_t kBagTradeBag = 1000, kBagTradePotion = 3000, kBagTradePartner = 0x1200,
                        kBagTradePotions = 0x7E01;

// The trade dialog's id open, as the trade cart's would be.
class BagTradeStandIn : public CQelPLGui
{
public:
    BagTradeStandIn() : CQelPLGui("BagTradeStandIn") {}
    bool Create()
    {
        // Borrows the backboard form that SetUp writes. Create fails if the form cannot be loaded
        // or has no dlgMain, and SetUp then stops.
        if (!CQelPLGui::Create("", "", "gui\\Backboard.frm"))
            return false;
        CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
        m_pRoot = GetComponent("dlgMain");
        return m_pRoot != nullptr;
    }
    // The dialog manager calls this through the pointer given to RegistDialog, both to open and to
    // close. It reports 1 either way.
    int SwitchDialog(bool open)
    {
        Show(open);
        return 1;
    }
};

class BagTradeRightClickTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::BagScriptWriter::WriteBagWindows("."));
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBackboard("."));
        const vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Bag_Size", "Durability"},
            {{std::to_string(kBagTradeBag), "1", "27", "255", "1", "16", "10"},
             {std::to_string(kBagTradePotion), "1", "10", "255", "20", "0", "1"}}};
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        g_pTableContainer = &tables;
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        // Packets built by the game's generator now go to the recording sender. TearDown takes the
        // generator out again before the members are destroyed.
        global->SetGamePacketGenerator(&game);
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(70, 500, kBagTradeBag, &options, CONTAINER_TYPE_BAGSLOT, 0, 1, 0, 0, 9, 9, 0,
                                         0, 0, nullptr, 0, 0, 0);
        // The 7 after the slot is the stack count, within the potion's limit of 20. It comes back
        // as the packet's last byte.
        CQelSLEventGenerator::SobItemAdd(70, kBagTradePotions, kBagTradePotion, &options, CONTAINER_TYPE_BAG1, 0, 7, 0,
                                         0, 9, 9, 0, 0, 0, nullptr, 0, 0, 0);
        bag.SetBagSerial(500);
        bag.SetBagIndex(0);
        ASSERT_TRUE(bag.Create());
        ASSERT_TRUE(trade.Create());
        CDialogManager::GetInstance()->RegistDialog(19, &trade, &BagTradeStandIn::SwitchDialog);
        CDialogManager::GetInstance()->OpenDialog(19);
        // Without the open dialog, the first click in the test would send nothing for the wrong
        // reason.
        ASSERT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(19));
    }
    void TearDown() override
    {
        CDialogManager::GetInstance()->UnRegistDialog(19);
        trade.Destroy();
        bag.Destroy();
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        GuiFixture::TearDown();
    }

    CTableContainer tables;
    CQelWorldConcept concepts;
    // Declared before the generator, which is built with its address and must be destroyed first.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CBasicBagGui bag;
    BagTradeStandIn trade;
};

TEST_F(BagTradeRightClickTest, TheWholeStackGoesToThePartnerTheTradeKeeps)
{
    // The trade dialog is open and slot 0 is filled, so only the partner is lacking, and nothing
    // may be sent.
    bag.RightButtonProc(0);
    EXPECT_TRUE(sender.packets.empty()) << "no trade concept, no partner";
    // Adding the concept creates its controller, which holds the partner's handle. The handle is
    // set before the second click because the click reads it from there.
    concepts.AddWorldPlayConcept(WORLD_PLAY_TRADE);
    auto* controller = dynamic_cast<CQelWorldConceptTrade*>(concepts.GetWorldConceptController(WORLD_PLAY_TRADE));
    ASSERT_NE(controller, nullptr);
    controller->SetOtherPCHandle(kBagTradePartner);
    bag.RightButtonProc(0);
    // Fatal, because the next line reads the first packet. One packet carries the whole stack, not
    // one for each potion.
    ASSERT_EQ(sender.packets.size(), 1u);
    // After the two leading bytes come the partner 0x1200 as 00 12 00 00 and the item 0x7E01 as 01
    // 7E 00 00, both with the low byte first, then the count 7. That makes 2 + 4 + 4 + 1 = 11
    // bytes.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x09, 0x10, 0x00, 0x12, 0, 0, 0x01, 0x7E, 0, 0, 7}));
}

} // namespace
