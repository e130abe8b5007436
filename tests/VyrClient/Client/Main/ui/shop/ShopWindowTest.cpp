// The NPC shop against its tables: an open shop lists its merchant's goods
// and the three service tabs, buys the chosen line from its NPC, pays the
// repairs to that NPC, and its end confirmation clears it.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/logic/VyrItemProc.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrShared/VyrWire/CQelBodyWriter.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/shop/CNPCShop.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kShopNpc = 77;

std::uint32_t ShopU32(const std::vector<std::uint8_t>& p, std::size_t at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, p.data() + at, 4);
    return v;
}

class ShopWindowTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_pruebas::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        vyr_tables::TextData texts;
        texts.categories[3] = {{30, "T\u00E9 verde"}, {31, "Anillo de cobre"}};
        texts.categories[4] = {{1, "Comida"}};
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf",
                                                        vyr_tables::CTableWriter::TextToBinary(texts)));
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data",
                                        {{"Tblidx", "Validity_Able", "Name", "Item_Type", "Max_Stack", "Cost",
                                          "Sell_Price", "Icon_Name"},
                                         {{"30", "1", "30", "10", "20", "40", "10", "objeto_pocion.png"},
                                          {"31", "1", "31", "2", "1", "250", "60", "objeto_anillo.png"}}}));
        ASSERT_TRUE(dlgtest::WriteTable("CMerchantTable", "table_merchant_data",
                                        {{"Tblidx", "Tab_Name", "Item_Tblidx_1", "Item_Tblidx_2"},
                                         {{"30", "1", "30", "31"}}}));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                                  {CTableContainer::TABLE_ITEM, "table_item_data"},
                                                  {CTableContainer::TABLE_MERCHANT, "table_merchant_data"}}));
        g_pTableContainer = tables.get();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        global->SetGamePacketGenerator(&game);
        shop = new CNPCShop("NPCShop");
        ASSERT_TRUE(shop->Create());
        CQelPLGuiManager::GetInstance()->AddGui(shop);
        CDialogManager::GetInstance()->RegistDialog(CNPCShop::kDialogId, shop, &CNPCShop::SwitchDialog);
        Vyr_LinkItemMoveDialogs(true);
        npc.byJob = 0;
        npc.amerchant_Tblidx[0] = 30;
    }
    void TearDown() override
    {
        Vyr_LinkItemMoveDialogs(false);
        CDialogManager::GetInstance()->UnRegistDialog(CNPCShop::kDialogId);
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        tables.reset();
        GuiFixture::TearDown();
    }

    std::unique_ptr<CTableContainer> tables;
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CNPCShop* shop = nullptr;
    sNPC_TBLDAT npc{};
};

TEST_F(ShopWindowTest, AnOpenShopListsItsGoodsAndItsServiceTabsAndBuysTheChosenLine)
{
    shop->OpenShop(kShopNpc, &npc);
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CNPCShop::kDialogId));
    ASSERT_EQ(shop->GetMvTabs().size(), 4u);
    const wchar_t* labels[] = {L"Comida", L"Vender", L"Reparar", L"Revelar"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shop->GetMvTabs()[i].wstrLabel, labels[i]) << i;
    ASSERT_EQ(shop->GetMvEntradas().size(), 2u);
    EXPECT_EQ(shop->GetMvEntradas()[0].uiPrice, 40u);
    EXPECT_EQ(shop->GetMvEntradas()[0].iCount, 20) << "as many as a stack holds";
    EXPECT_TRUE(shop->GetMvCelda(1)->IsVisible());
    EXPECT_FALSE(shop->GetMvCelda(2)->IsVisible());

    shop->MovilOnCelda(shop->GetMvCelda(0));
    shop->MovilOnMas();
    shop->MovilOnMas();
    EXPECT_EQ(shop->GetMvCantidad(), 3);
    EXPECT_EQ(std::wstring(shop->GetMvTotal()->GetText()), L"Total: 120");
    shop->MovilOnAccion();
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0xE1, 0x0F, kShopNpc, 0, 0, 0, 1, 0, 0, 3}));

    // The confirmation keeps the goods chosen, one piece again.
    CVyrEventGenerator::ShopEvent(5, kShopNpc, 0, nullptr, 0, 0, 0, 0);
    shop->Update(0.0f);
    EXPECT_EQ(shop->GetMvSeleccion(), 0);
    EXPECT_EQ(shop->GetMvCantidad(), 1);
}

TEST_F(ShopWindowTest, ARepairAtTheOpenShopIsPaidToItsNpc)
{
    shop->OpenShop(kShopNpc, &npc);
    ASSERT_TRUE(Logic_ItemRepairProc(6, 3));
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), UG_ITEM_REPAIR_REQ);
    EXPECT_EQ(ShopU32(sender.packets[0], 2), kShopNpc);
    EXPECT_EQ(sender.packets[0][6], 6);
    EXPECT_EQ(sender.packets[0][7], 3);
}

TEST_F(ShopWindowTest, TheEndConfirmationClosesAndClearsTheShop)
{
    shop->OpenShop(kShopNpc, &npc);
    shop->MovilOnTab(shop->GetMvTabBoton(1));
    EXPECT_EQ(shop->GetMvTab(), 1);
    EXPECT_TRUE(shop->GetMvEntradas().empty()) << "nothing to sell";
    shop->ClickedCloseButton();
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0xE3, 0x0F}));
    CVyrEventGenerator::ShopEvent(7, 0, 0, nullptr, 0, 0, 0, 0);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CNPCShop::kDialogId));
    EXPECT_EQ(shop->GetNPCSerial(), CNPCShop::kNone);
    EXPECT_TRUE(shop->GetMvTabs().empty());
}

} // namespace

namespace {

// A shop is ended with the request of the shop that opened it: the NPC shop's
// start reply with the shop's end (4067), the event-item shop's with its own
// (4182), whatever the NPC's job; a tournament merchant's shop is an
// event-item shop either way.
TEST_F(ShopWindowTest, EachShopIsEndedWithTheRequestOfTheReplyThatOpenedIt)
{
    CQelSob* merchant = CQelSLEventGenerator::SobNpcCreate(3, kShopNpc, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    ASSERT_NE(merchant, nullptr);
    static_cast<CQelSobNpcAttr*>(merchant->GetSobAttr())->SetNpcTbl(&npc);
    const auto feed = [](auto&& reply, void (*handler)(void*, int)) {
        reply.handle = kShopNpc;
        reply.wResultCode = 500;
        CQelBodyWriter writer;
        reply.Write(writer);
        std::vector<std::uint8_t> body(writer.Bytes().begin(), writer.Bytes().end());
        handler(body.data(), static_cast<int>(body.size()));
    };
    struct Case {
        const char* what;
        bool eventShopReply;
        std::uint8_t job;
        std::vector<std::uint8_t> end;
    };
    const Case cases[] = {
        {"the NPC shop of a plain merchant", false, 0, {0xE3, 0x0F}},
        {"the event-item shop of a plain merchant", true, 0, {0x56, 0x10}},
        {"the event-item shop of a tournament merchant", true, 60, {0x56, 0x10}},
        {"a tournament merchant's shop reply", false, 36, {0x56, 0x10}},
        {"the NPC shop again after an event-item shop", false, 0, {0xE3, 0x0F}},
    };
    for (const Case& c : cases) {
        npc.byJob = c.job;
        if (c.eventShopReply)
            feed(sGU_SHOP_EVENTITEM_START_RES{}, &PacketHandler_GSNPCEventShopStartRes);
        else
            feed(sGU_SHOP_START_RES{}, &PacketHandler_GSNPCShopStartRes);
        ASSERT_EQ(shop->GetNPCSerial(), kShopNpc) << c.what;
        sender.packets.clear();
        shop->ClickedCloseButton();
        ASSERT_EQ(sender.packets.size(), 1u) << c.what;
        EXPECT_EQ(sender.packets[0], c.end) << c.what;
        CVyrEventGenerator::ShopEvent(7, 0, 0, nullptr, 0, 0, 0, 0);
        EXPECT_EQ(shop->GetNPCSerial(), CNPCShop::kNone) << c.what;
    }
}

} // namespace
