// The cash shop: the side icon asks for a visit, the start reply opens the
// shop with its balance, categories hold pages of ten cells, and a product's
// buy and gift buttons hand it on unless a purchase is already under way.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrCashEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrCashEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/cash/CQMXPurchaseGui.h"
#include "VyrClient/Client/Main/ui/cash/CQMXShopGui.h"
#include "VyrClient/Client/Main/ui/cash/CVelmorWarehouseGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "gui/widgets/CInputBox.h"
#include "shared/tables/ItemTable.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrShared/VyrWire/packets/VyrCashShopPackets.h"
#include "VyrClient/Client/Main/ui/cash/CQMXSideIconGui.h"
#include "VyrClient/Client/Main/ui/cash/CQMXSideViewGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CListBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/CashShopScriptWriter.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "gui/widgets/CInputBox.h"
#include "tests/support/BgraPng.h"
#include "tools/tables/TableWriter.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "tests/support/WrittenOnce.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Takes the place of the network for the packet generator. A packet sent by the shop or its
// dialogs ends up here as a number and a byte copy, so a case can check what was asked of the
// server, and in which order, without a connection.
class CashShopSender : public CQelNetSender
{
public:
    bool SendPacket(int size, void* data) override
    {
        const auto* b = static_cast<const std::uint8_t*>(data);
        // The opcode is the packet's first two bytes, low byte first: 0x6A, 0x10 gives 0x106A,
        // which is 4202, the number the buy confirm is checked against. The shift binds tighter
        // than the or, so no brackets are needed.
        opcodes.push_back(static_cast<std::uint16_t>(b[0] | b[1] << 8));
        // The copy keeps the opcode, so offsets into a body count from it: a buy's product starts
        // at byte 2 and a gift's at byte 36.
        bodies.emplace_back(b, b + size);
        return size >= 2;
    }
    // Runs parallel to bodies only until a case clears one of the two; the cases clear just the
    // list they compare, so don't pair them by index after that.
    std::vector<std::uint16_t> opcodes;
    std::vector<std::vector<std::uint8_t>> bodies;
};

// Builds the tables, the world, the dialog manager and one shop window afresh for each case, with
// the packets going to sender and the products handed on going to products. A case that needs the
// purchase dialogs or the warehouse creates and registers them itself and has to unregister them
// before it ends.
class CashShopTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::CashShopScriptWriter::WriteCashShopSet("."));
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("hud set", &vyr_dialogs_tools::HudScriptWriter::WriteHudSet, "."));
        // Eleven products in category 0, one in 1, one off sale and one in an inactive category. Product 53
        // sells five red tonics, with their name, description and icon.
        vyr_tables::TableData items{
            {"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Max_Stack", "Name", "Note", "Icon_Name"}, {}};
        vyr_tables::TableData cash{{"Tblidx", "Item_Tblidx", "Category", "On_Sale", "Cash", "Item_Stack_Count"}, {}};
        // Row i makes item 900 + i, product 50 + i and price 100 * (i + 1), and the cases lean on
        // this arithmetic. For i = 3 that is item 903 sold as product 53 for 400; for i = 10 it is
        // product 60, the eleventh of its category. Changing the count or the bases shifts the
        // expected ids, prices and page counts throughout.
        for (int i = 0; i < 14; ++i) {
            const std::string item = std::to_string(900 + i);
            const bool tonic = i == 3;
            // The last, off every category, is a waiting item of type 38.
            items.rows.push_back({item, "1", i == 13 ? "38" : "10", "255", "20", tonic ? "1903" : "0",
                                  tonic ? "2903" : "0", tonic ? "tonic.png" : ""});
            // Rows 0 to 10 and row 12 go to category 0, row 11 to category 1 and row 13 to
            // category 10. Row 12 is the one with On_Sale at 0, so category 0 has twelve rows in
            // the table and eleven in the shop.
            const char* category = i < 11 ? "0" : i == 11 ? "1" : i == 12 ? "0" : "10";
            cash.rows.push_back({std::to_string(50 + i), item, category, i == 12 ? "0" : "1",
                                 std::to_string(100 * (i + 1)), tonic ? "5" : "1"});
        }
        vyr_tables::TextData texts;
        // The two ids are those the tonic's row carries in Name and Note. The other items carry 0
        // there, which makes the tonic the one product a search by name can find.
        texts.categories[3] = {{1903, "T\u00F3nico rojo"}, {2903, "Cura un poco de vida."}};
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf",
                                                        vyr_tables::CTableWriter::TextToBinary(texts)));
        // RenderWare picks an image reader by file extension, so png has to be registered before a
        // window loads the tonic's icon.
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
        std::filesystem::create_directories("texture/gui/icon");
        // 16 x 16 pixels of four bytes, each byte 255: an opaque white square. Its look is not
        // checked, only that the slot ends up with a texture.
        ASSERT_TRUE(writeBgraPng("texture/gui/icon/tonic.png", std::vector<std::uint8_t>(16 * 16 * 4, 255), 16, 16));
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data", items));
        ASSERT_TRUE(dlgtest::WriteTable("CQMXItemTable", "table_qmx_item_data", cash));
        // The three files must already be written at this point, and the tables must be loaded
        // before the shop is created, since creating it is enough to fill its first category.
        ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                                 {CTableContainer::TABLE_ITEM, "table_item_data"},
                                                 {CTableContainer::TABLE_QMX_ITEM, "table_qmx_item_data"}}));
        // The global points into this fixture, so TearDown sets it back to null before the member
        // goes.
        g_pTableContainer = &tables;
        world = std::make_unique<dlgtest::AvatarWorld>();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The desktop layout unless a case turns the touch routes on.
        CDialogManager::GetInstance()->SetTouchRoutesOn(false);
        // From here on a request made through the global ends in sender. The generator is a member
        // too, hence the reset to null in TearDown.
        global->SetGamePacketGenerator(&game);
        // Created with new and handed to the GUI manager by AddGui, after which the fixture does
        // not delete it. The warehouse cases that skip AddGui destroy and delete their window
        // themselves.
        shop = new CQMXShopGui("QMXShopGui");
        ASSERT_TRUE(shop->Create());
        CQelPLGuiManager::GetInstance()->AddGui(shop);
        // Ties the dialog id to the window's SwitchDialog, so the dialog manager can open and
        // close the shop and IsOpenDialog can answer for it.
        CDialogManager::GetInstance()->RegistDialog(vyr_cash::kShopDialog, shop, &CQMXShopGui::SwitchDialog);
        // Listens for the two events the shop raises when a product is handed on. This lets a case
        // check the shop alone, with no purchase dialog registered to receive them.
        handed = std::make_unique<sltest::Recorder>(
            std::vector<RWS::CEventId*>{&g_EventQMXShopEventBuy, &g_EventQMXShopEventGift});
        handed->onMessage = [this](RWS::CMsg& msg) {
            // The recorder listens to two events, so whatever is not a buy is a gift. The payload
            // is a bare pointer and the id alone tells its type; a third event added to the list
            // would be read here as a gift.
            if (msg.Id == g_EventQMXShopEventBuy.GetRegisteredMsgs())
                products.push_back("buy " +
                                   std::to_string(static_cast<SVyrEventQMXShopEventBuy*>(msg.pData)->uiProductId));
            else
                products.push_back("gift " +
                                   std::to_string(static_cast<SVyrEventQMXShopEventGift*>(msg.pData)->uiProductId));
        };
    }
    // The recorder goes first because its callback captures this fixture. The shop is unregistered
    // while the dialog manager still exists, the generator and table pointers are cleared before
    // the members they point to are destroyed, and the base fixture, set up first, is taken down
    // last.
    void TearDown() override
    {
        handed.reset();
        CDialogManager::GetInstance()->UnRegistDialog(vyr_cash::kShopDialog);
        global->SetGamePacketGenerator(nullptr);
        CDialogManager::DestoryInstance();
        world.reset();
        g_pTableContainer = nullptr;
        dlgtest::GuiFixture::TearDown();
    }
    std::wstring PageText() const { return shop->PageLabel()->GetText(); }
    // Reduces the shown products to their ids, in the order of their places on the page, so a
    // whole page can be compared in one expectation. The shop fills this list for the desktop
    // cells and for the touch cards alike.
    std::vector<std::uint32_t> Shown() const
    {
        std::vector<std::uint32_t> ids;
        for (const CQMXShopGui::sQMX_PRODUCTS* p : shop->Shown())
            ids.push_back(p->cashItemTblidx);
        return ids;
    }

    CTableContainer tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CashShopSender sender;
    // Takes the address of sender, so it stays declared after it: members are built in order of
    // declaration and destroyed in reverse, which keeps the sender alive as long as the generator.
    CGamePacketGenerator game{&sender};
    CQMXShopGui* shop = nullptr;
    std::unique_ptr<sltest::Recorder> handed;
    // Products handed on, in order, as text such as "buy 52" or "gift 54". Text lets one list hold
    // both kinds and keeps their relative order.
    std::vector<std::string> products;
};

} // namespace

// Follows one visit by the server's messages alone: event 0 opens the shop with a balance, a buy
// reply replaces that balance and event 2 closes the shop.
TEST_F(CashShopTest, TheStartReplyOpensTheShopWithItsBalanceAndTheEndReplyClosesIt)
{
    EXPECT_FALSE(shop->IsShow());
    CVyrEventGenerator::QMXShopEvent(0, 12500);
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(vyr_cash::kShopDialog));
    EXPECT_EQ(std::wstring(shop->CashLabel()->GetText()), L"12,500");
    // The balance is held outside the window as well. The purchase dialogs work out what remains
    // from that shared value, so the label and the value must move together.
    EXPECT_EQ(Logic_GetQmxCash(), 12500u);
    // The buy reply carries the new balance itself, not the amount spent: 9000 replaces 12500 and
    // nothing is subtracted.
    CVyrEventGenerator::QMXShopEventItemBuyRes(9000);
    EXPECT_EQ(std::wstring(shop->CashLabel()->GetText()), L"9,000");
    CVyrEventGenerator::QMXShopEvent(2, 0);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(vyr_cash::kShopDialog));
}

// Works on the shop as SetUp leaves it, created but not opened, which already shows the first page
// of category 0. Eleven products at ten a page make two pages.
TEST_F(CashShopTest, ACategoryShowsTenCellsAPageAndItsElevenGoesAloneToTheFirstPlace)
{
    EXPECT_EQ(shop->CategoryProducts(0).size(), 11u) << "the product off sale is left out";
    EXPECT_TRUE(shop->CategoryProducts(10).empty()) << "an inactive category gets nothing";
    // The category buttons end between these two: 8 still has one and 9 gets a null pointer, so a
    // caller has to check the result before using it.
    EXPECT_EQ(shop->CategoryButton(9), nullptr);
    ASSERT_NE(shop->CategoryButton(8), nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{50, 51, 52, 53, 54, 55, 56, 57, 58, 59}));
    EXPECT_EQ(PageText(), L"1 / 2");
    // Place 3 lies 233 to the right of the first place and 90 below it (338 - 105 and 140 - 50),
    // that is, one column over and one row down.
    EXPECT_EQ(shop->Shown()[3]->cell->GetPosition().left, 338);
    EXPECT_EQ(shop->Shown()[3]->cell->GetPosition().top, 140);
    // Gold names and orange prices, in the library's blue-green-red words.
    EXPECT_EQ(shop->Shown()[3]->nameBox->GetTextColor() & 0xFFFFFF, 0x4BDAFFu);
    // The mask drops the top byte and leaves the colour. 0x44A8FF reads as blue 0x44, green 0xA8
    // and red 0xFF.
    EXPECT_EQ(shop->Shown()[3]->priceBox->GetTextColor() & 0xFFFFFF, 0x44A8FFu);

    shop->OnClickedBtnProductNextList(nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{60}));
    EXPECT_EQ(PageText(), L"2 / 2");
    // A cell's position follows its place on the page, not its product's place in the category.
    // Product 60 comes after ten others, yet stands where product 50 stood on the page before.
    EXPECT_EQ(shop->Shown()[0]->cell->GetPosition().left, 105);
    EXPECT_EQ(shop->Shown()[0]->cell->GetPosition().top, 50);
    shop->OnClickedBtnProductNextList(nullptr);
    EXPECT_EQ(PageText(), L"2 / 2") << "no page after the last";

    // The shop is on page 2 at this moment, so the "1 / 1" below also shows that choosing a
    // category goes back to its first page.
    shop->OnClickUpButtonCategory(shop->CategoryButton(1));
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{61}));
    EXPECT_EQ(PageText(), L"1 / 1");
    shop->OnClickUpButtonCategory(shop->CategoryButton(2));
    EXPECT_TRUE(Shown().empty());
    // A category with no products still counts one page, so the label does not read "1 / 0".
    EXPECT_EQ(PageText(), L"1 / 1");
}

// The search takes any run of the name's letters in their case, lays its
// matches out from the first place and keeps the mode until a category or the
// reset ends it; the reset also clears the text and shows the category again.
TEST_F(CashShopTest, TheSearchMatchesAPartOfTheNameInItsCaseUntilACategoryOrTheResetEndsIt)
{
    // Starts from category 1 on purpose. The tonic belongs to category 0, so finding it from here
    // shows that a search is not limited to the category on view, and the reset at the end has a
    // category other than the first to return to.
    shop->OnClickUpButtonCategory(shop->CategoryButton(1));
    shop->SearchInput()->Clear();
    shop->OnClickedBtnSearch(nullptr);
    EXPECT_FALSE(shop->IsSearching()) << "an empty text only raises its alarm";
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{61}));

    const struct {
        const wchar_t* typed;
        std::vector<std::uint32_t> shown;
    } cases[] = {{L"nico r", {53}}, {L"T\u00F3nico rojo", {53}}, {L"t\u00F3nico", {}}, {L"rojo ", {}}, {L"azul", {}}};
    for (const auto& c : cases) {
        shop->SearchInput()->SetText(c.typed);
        shop->OnClickedBtnSearch(nullptr);
        // A search without matches is still a search: the mode is on, the page is empty and its
        // label reads "1 / 1".
        EXPECT_TRUE(shop->IsSearching());
        EXPECT_EQ(Shown(), c.shown) << "searching for a part of the name";
        EXPECT_EQ(PageText(), L"1 / 1");
        // No category is pressed while a search is shown, since its matches may come from several
        // of them.
        EXPECT_FALSE(shop->CategoryButton(1)->IsDown());
        if (!c.shown.empty()) {
            EXPECT_EQ(shop->Shown()[0]->cell->GetPosition().left, 105);
            EXPECT_EQ(shop->Shown()[0]->cell->GetPosition().top, 50);
        }
    }

    // The search moves product 53 to the first place. Going back to category 0 has to lay every
    // cell out again, or 53 would stay on top of product 50.
    shop->SearchInput()->SetText(L"nico");
    shop->OnClickedBtnSearch(nullptr);
    shop->OnClickUpButtonCategory(shop->CategoryButton(0));
    EXPECT_FALSE(shop->IsSearching());
    EXPECT_EQ(std::wstring(shop->SearchInput()->GetText()), L"nico") << "a category keeps the typed text";
    ASSERT_EQ(Shown().size(), 10u);
    EXPECT_EQ(shop->Shown()[3]->cashItemTblidx, 53u);
    EXPECT_EQ(shop->Shown()[3]->cell->GetPosition().left, 338) << "back in its own place";
    EXPECT_EQ(shop->Shown()[3]->cell->GetPosition().top, 140);

    shop->OnClickUpButtonCategory(shop->CategoryButton(1));
    // The box still holds "nico", because changing category does not clear it, so this click
    // searches without typing anything again.
    shop->OnClickedBtnSearch(nullptr);
    shop->OnClickedBtnInitSearchList(nullptr);
    EXPECT_FALSE(shop->IsSearching());
    EXPECT_EQ(std::wstring(shop->SearchInput()->GetText()), L"");
    // The search hides the category but remembers it, which is how the reset comes back to
    // category 1 and product 61 instead of the first category.
    EXPECT_EQ(Shown(), (std::vector<std::uint32_t>{61})) << "the category shown before the search";
    EXPECT_TRUE(shop->CategoryButton(1)->IsDown());
    EXPECT_EQ(PageText(), L"1 / 1");
}

// Each page button checks its bound first; the others turn to their page.
TEST_F(CashShopTest, ThePageButtonsStopAtTheirBoundAndTurnToTheirPage)
{
    // Plain functions, not member pointers: the sanitizer's type check misreads a call through one here.
    using Click = void (*)(CQMXShopGui&);
    // The handlers take the clicked component, and the page buttons do not need it, so null will
    // do.
    const Click first = [](CQMXShopGui& s) { s.OnClickedBtnProductFirstList(nullptr); };
    const Click prev = [](CQMXShopGui& s) { s.OnClickedBtnProductPrevList(nullptr); };
    const Click next = [](CQMXShopGui& s) { s.OnClickedBtnProductNextList(nullptr); };
    const Click last = [](CQMXShopGui& s) { s.OnClickedBtnProductLastList(nullptr); };
    // The steps form one walk and depend on their order, each starting where the one before ended:
    // first and previous stay on page 1, last goes to 2 and stays there, previous returns to 1,
    // next goes to 2 and first returns to 1.
    const struct {
        Click click;
        const wchar_t* page;
        std::uint32_t first;
    } steps[] = {
        {first, L"1 / 2", 50}, {prev, L"1 / 2", 50}, {last, L"2 / 2", 60},  {last, L"2 / 2", 60},
        {prev, L"1 / 2", 50},  {next, L"2 / 2", 60}, {first, L"1 / 2", 50},
    };
    for (const auto& step : steps) {
        step.click(*shop);
        EXPECT_EQ(PageText(), step.page);
        // An assertion, because reading the front of an empty vector on the next step would be
        // undefined.
        ASSERT_FALSE(Shown().empty());
        EXPECT_EQ(Shown().front(), step.first);
        // Product 60 is alone on the second page; the first page is full with ten.
        EXPECT_EQ(Shown().size(), step.first == 60 ? 1u : 10u);
    }
}

TEST_F(CashShopTest, BuyAndGiftHandTheProductOnAndTheButtonsAskTheServer)
{
    // The handler is given just the button and has to find the product it belongs to among those
    // shown. Place 2 on the first page is product 52 and place 4 is product 54.
    shop->OnClickBuyButton(shop->Shown()[2]->buyButton);
    shop->OnClickGiftButton(shop->Shown()[4]->giftButton);
    EXPECT_EQ(products, (std::vector<std::string>{"buy 52", "gift 54"}));

    shop->OnClickedBtnVelmar(nullptr);
    shop->OnClickedBtnClose(nullptr);
    // Both buttons only put a request to the server, 4201 for the first and 4200 for closing.
    // Product events and packets are separate paths: handing on products 52 and 54 above has sent
    // nothing.
    EXPECT_EQ(sender.opcodes, (std::vector<std::uint16_t>{4201, 4200}));
}

// Drives the icon in its real column, made by the game's own makers, through hovering, a first
// click that asks for the visit and a second click with the shop open.
TEST_F(CashShopTest, TheSideIconAsksForOneVisitAndNoneWhileTheShopIsOpen)
{
    CSideIconGui column{"SideIconGui"};
    // The makers are linked on the class, not on this column, and must be there before Create
    // builds the icons. For the same reason they are cleared again at the end, or later cases
    // would inherit them.
    CSideIconGui::LinkMakers(Vyr_GameSideIconMakers());
    ASSERT_EQ(column.Create(), 1);
    // The column returns its general icon and view types. The casts give null if a slot is empty
    // or holds another type, which the assertions catch before either is used.
    auto* icon = dynamic_cast<CQMXSideIconGui*>(column.GetSideIcon(SIDEICON_QMX));
    auto* view = dynamic_cast<CQMXSideViewGui*>(column.GetSideView(SIDEVIEW_QMX));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(icon->IsShow());

    icon->OnMouseEnter(icon->GetIconButton());
    EXPECT_TRUE(view->IsShow());
    EXPECT_EQ(std::wstring(view->GetTitle()->GetText()), std::wstring(DisplayText("DST_QMX_TITLE")));
    icon->OnMouseLeave(icon->GetIconButton());
    EXPECT_FALSE(view->IsShow());

    icon->OnIconButtonClicked(nullptr);
    EXPECT_EQ(sender.opcodes, (std::vector<std::uint16_t>{4199}));
    // Plays the server's answer to the request. Without it the shop would not be open and the next
    // click would not test the guard.
    CVyrEventGenerator::QMXShopEvent(0, 100);
    icon->OnIconButtonClicked(nullptr);
    EXPECT_EQ(sender.opcodes.size(), 1u) << "the shop is open";
    column.Destroy();
    CSideIconGui::LinkMakers({});
}

// A purchase takes two dialogs: the first shows the product and its price, the second works out
// the remaining balance and is the one that sends. The case walks both, once with exactly enough
// cash and once with one too little.
TEST_F(CashShopTest, ABuyGoesThroughItsConfirmWhichSendsItOnlyWhenTheBalanceCoversIt)
{
    auto* buy = new CQMXShopBuyGui("QMXShopBuyGui");
    auto* confirm = new CQMXShopBuyConfirmGui("QMXShopBuyConfirmGui");
    // A braced list needs a single element type, so both pointers are cast to the base that
    // Create, AddGui and SwitchDialog are used through.
    for (CQMXPurchaseGui* dialog : {static_cast<CQMXPurchaseGui*>(buy), static_cast<CQMXPurchaseGui*>(confirm)}) {
        ASSERT_TRUE(dialog->Create());
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
    }
    CDialogManager* dialogs = CDialogManager::GetInstance();
    dialogs->RegistDialog(vyr_cash::kBuyDialog, buy, &CQMXPurchaseGui::SwitchDialog);
    dialogs->RegistDialog(vyr_cash::kBuyConfirmDialog, confirm, &CQMXPurchaseGui::SwitchDialog);
    // sent is the full list of opcodes expected after the confirm's click, and an empty list
    // doubles as the sign that the balance falls short.
    struct Row {
        std::uint32_t balance;
        const wchar_t* result;
        std::vector<std::uint16_t> sent;
    };
    // Product 52 costs 300: a balance equal to the price buys, one below does not.
    for (const Row& row : {Row{300, L"Te quedar\u00E1n: 0 Cash", {4202}}, Row{299, L"Te faltan: 1 Cash", {}}}) {
        SCOPED_TRACE(row.balance);
        sender.opcodes.clear();
        // The balance has to be in place before the event, because the dialogs take their figures
        // from it when they open. With 300 the result is 300 - 300 = 0 left, with 299 it is 300 -
        // 299 = 1 missing.
        Logic_SetQmxCash(row.balance);
        CVyrEventGenerator::QMXShopEventBuy(false, 52);
        EXPECT_TRUE(dialogs->IsOpenDialog(vyr_cash::kBuyDialog));
        EXPECT_EQ(std::wstring(buy->PriceLabel()->GetText()), L"Precio: 300 Cash");
        // Hands the product over to the confirm and sends nothing. The comparison of opcodes after
        // the confirm's click would find a request too many if it did.
        buy->OnClickedBtnBuy(nullptr);
        EXPECT_FALSE(dialogs->IsOpenDialog(vyr_cash::kBuyDialog)) << "the confirm takes over";
        EXPECT_TRUE(dialogs->IsOpenDialog(vyr_cash::kBuyConfirmDialog));
        EXPECT_EQ(std::wstring(confirm->ResultLabel()->GetText()), row.result);
        confirm->OnClickedBtnBuy(nullptr);
        EXPECT_EQ(sender.opcodes, row.sent);
        EXPECT_EQ(confirm->EnoughCash(), !row.sent.empty());
        // A sent purchase is ended by the server's reply. A refused one has no reply coming, so
        // the confirm stays open until its own close button is pressed.
        if (!row.sent.empty())
            CVyrEventGenerator::QMXShopEventItemBuyRes(0);
        else
            confirm->OnClickedBtnClose(nullptr);
        EXPECT_FALSE(dialogs->IsOpenDialog(vyr_cash::kBuyConfirmDialog));
        EXPECT_TRUE(confirm->EnoughCash()) << "closed, it forgets the shortfall";
    }
    // The table holds products 50 to 63, so 99 cannot be looked up and no dialog opens.
    CVyrEventGenerator::QMXShopEventBuy(false, 99);
    EXPECT_FALSE(dialogs->IsOpenDialog(vyr_cash::kBuyDialog)) << "an unknown product is ignored";
    // The ids are registered on the shared dialog manager, so the case takes its own entries out
    // again before TearDown disposes of that manager.
    dialogs->UnRegistDialog(vyr_cash::kBuyConfirmDialog);
    dialogs->UnRegistDialog(vyr_cash::kBuyDialog);
}

namespace {

// The request's name field: 17 UTF-16 units after the opcode.
std::u16string CashShopGiftName(const std::vector<std::uint8_t>& body)
{
    // Expects a whole gift request, at least 36 bytes long; the caller checks for 40 before
    // calling.
    std::u16string name;
    // The field covers bytes 2 to 35, 34 bytes for 17 units. Reading stops at the first unit whose
    // two bytes are both zero, or at the field's end. "K" is 0x4B, 0x00 followed by zeros: one
    // unit is taken at i = 2 and the loop ends at i = 4.
    for (std::size_t i = 2; i + 1 < 36 && (body[i] | body[i + 1]); i += 2)
        name.push_back(static_cast<char16_t>(body[i] | body[i + 1] << 8));
    return name;
}

} // namespace

// Runs the gift through its two dialogs: the first checks the typed name, the second shows the
// receiver and the remaining balance and sends the request. The four names cover the lower and
// upper bounds of the length, then a final pass covers a balance that is too low.
TEST_F(CashShopTest, AGiftTakesATypedNameThatFitsTheRequestAndItsConfirmSendsWhatItShowed)
{
    // The alarm texts must be loaded for a refusal to reach the message box event, which is where
    // the case reads its key.
    LoadAlarmBoxKeys({"DST_QMX_GIFT_CHAR_NAME_GUIDE"});
    LoadAlarmBoxKeys({"CASHITEM_FAIL_NEED_MORE_CASH"}, 1);
    std::vector<std::string> alarms;
    // Declared after alarms, so the recorder and its callback are gone before the list they write
    // to.
    sltest::Recorder boxes(std::vector<RWS::CEventId*>{&g_EventMsgBoxShow});
    boxes.onMessage = [&alarms](RWS::CMsg& msg) {
        // The key is copied into a string of its own, so it can still be compared after the
        // event's payload is gone.
        alarms.push_back(static_cast<SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
    };
    auto* gift = new CQMXShopGiftGui("QMXShopGiftGui");
    auto* confirm = new CQMXShopGiftConfirmGui("QMXShopGiftConfirmGui");
    for (CQMXPurchaseGui* dialog : {static_cast<CQMXPurchaseGui*>(gift), static_cast<CQMXPurchaseGui*>(confirm)}) {
        ASSERT_TRUE(dialog->Create());
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
    }
    CDialogManager* dialogs = CDialogManager::GetInstance();
    dialogs->RegistDialog(vyr_cash::kGiftDialog, gift, &CQMXPurchaseGui::SwitchDialog);
    dialogs->RegistDialog(vyr_cash::kGiftConfirmDialog, confirm, &CQMXPurchaseGui::SwitchDialog);
    struct Row {
        const wchar_t* typed;
        std::u16string sent; // empty: the name is refused before any confirm
    };
    // Sixteen letters of one unit each leave the last of the field's 17 units at zero, so the
    // longest accepted name still ends with a terminator.
    const std::wstring sixteen = L"ABCDEFGHIJKLMNOP";
    // Fifteen letters and a character that takes two units: seventeen, one more than the field holds.
    const std::wstring wide = std::wstring(L"ABCDEFGHIJKLMNO") + static_cast<wchar_t>(0x1F600);
    // The length that counts is in UTF-16 units, not characters: sixteen and wide both have
    // sixteen characters, but wide needs 15 + 2 = 17 units and is refused. That row relies on a
    // 32-bit wchar_t, which can hold 0x1F600 as one character.
    for (const Row& row :
         {Row{L"", u""}, Row{L"K", u"K"}, Row{sixteen.c_str(), u"ABCDEFGHIJKLMNOP"}, Row{wide.c_str(), u""}}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(row.typed)));
        sender.bodies.clear();
        alarms.clear();
        // The first and the last row raise the same guide alarm. The repeat check is reset for
        // every row so that an earlier alarm cannot keep a later one from showing.
        CAlarmManager::GetInstance()->ResetRepeatCheck();
        Logic_SetQmxCash(1000);
        CVyrEventGenerator::QMXShopEventGift(false, 52, L"");
        ASSERT_TRUE(dialogs->IsOpenDialog(vyr_cash::kGiftDialog));
        EXPECT_EQ(std::wstring(gift->PriceLabel()->GetText()), L"Precio: 300 Cash");
        gift->NameInput()->SetText(row.typed);
        gift->OnClickedBtnBuy(nullptr);
        // A refused name leaves the player in the gift dialog: the guide alarm is raised, no
        // confirm opens, and the dialog has to be closed by hand before the next row.
        if (row.sent.empty()) {
            EXPECT_EQ(alarms, std::vector<std::string>{"DST_QMX_GIFT_CHAR_NAME_GUIDE"});
            EXPECT_FALSE(dialogs->IsOpenDialog(vyr_cash::kGiftConfirmDialog));
            gift->OnClickedBtnClose(nullptr);
            EXPECT_FALSE(dialogs->IsOpenDialog(vyr_cash::kGiftDialog));
            continue;
        }
        EXPECT_FALSE(dialogs->IsOpenDialog(vyr_cash::kGiftDialog)) << "the confirm takes over";
        ASSERT_TRUE(dialogs->IsOpenDialog(vyr_cash::kGiftConfirmDialog));
        // The name has already been passed to the confirm by the time the gift dialog closes and
        // clears its input, so the confirm keeps a copy and does not read it from there.
        EXPECT_EQ(std::wstring(gift->NameInput()->GetText()), L"") << "closed, the gift forgets the name";
        EXPECT_EQ(std::wstring(confirm->ReceiverLabel()->GetText()), L"Para: " + std::wstring(row.typed));
        EXPECT_EQ(std::wstring(confirm->ResultLabel()->GetText()), L"Te quedar\u00E1n: 700 Cash");
        // The balance moving after the confirm was shown does not change what it asks.
        Logic_SetQmxCash(10);
        // The balance is now 10 against a price of 300, and the request goes out all the same.
        // Whether the cash is enough was settled when the confirm opened with 1000.
        confirm->OnClickedBtnBuy(nullptr);
        ASSERT_EQ(sender.bodies.size(), 1u);
        const std::vector<std::uint8_t>& body = sender.bodies[0];
        // 2 bytes of opcode, 34 of name and 4 of product id make 40.
        ASSERT_EQ(body.size(), 40u);
        EXPECT_EQ(body[0] | body[1] << 8, 4203);
        EXPECT_EQ(CashShopGiftName(body), row.sent);
        // The product id is the last four bytes, low byte first, right after the name field's end
        // at byte 36.
        EXPECT_EQ(body[36] | body[37] << 8 | body[38] << 16 | body[39] << 24, 52);
        EXPECT_TRUE(dialogs->IsOpenDialog(vyr_cash::kGiftConfirmDialog)) << "open until the server answers";
        // As with a buy, the reply brings the new balance, 1000 - 300 = 700, and it is this reply
        // that closes the confirm.
        CVyrEventGenerator::QMXShopEventItemGiftRes(700);
        EXPECT_FALSE(dialogs->IsOpenDialog(vyr_cash::kGiftConfirmDialog));
        EXPECT_EQ(confirm->Recipient(), L"") << "closed, the confirm forgets the recipient";
    }
    // Short of cash, the confirm says what is missing and refuses.
    sender.bodies.clear();
    alarms.clear();
    CAlarmManager::GetInstance()->ResetRepeatCheck();
    // 250 against a price of 300 leaves 50 missing. The name typed below is a valid one, so the
    // lack of cash is the only ground for a refusal.
    Logic_SetQmxCash(250);
    CVyrEventGenerator::QMXShopEventGift(false, 52, L"");
    gift->NameInput()->SetText(L"Kia");
    gift->OnClickedBtnBuy(nullptr);
    // The first dialog does not stop a purchase that cannot be paid. It passes it on, and the
    // confirm states the shortfall and refuses the click.
    ASSERT_TRUE(dialogs->IsOpenDialog(vyr_cash::kGiftConfirmDialog));
    EXPECT_EQ(std::wstring(confirm->ResultLabel()->GetText()), L"Te faltan: 50 Cash");
    confirm->OnClickedBtnBuy(nullptr);
    EXPECT_TRUE(sender.bodies.empty());
    EXPECT_EQ(alarms, std::vector<std::string>{"CASHITEM_FAIL_NEED_MORE_CASH"});
    // The refusal keeps the confirm open, so the player can still read what is missing.
    EXPECT_TRUE(dialogs->IsOpenDialog(vyr_cash::kGiftConfirmDialog));
    confirm->OnClickedBtnClose(nullptr);
    EXPECT_FALSE(dialogs->IsOpenDialog(vyr_cash::kGiftConfirmDialog));
    // A buy's messages do not open the gift dialogs.
    CVyrEventGenerator::QMXShopEventBuy(false, 52);
    EXPECT_FALSE(dialogs->IsOpenDialog(vyr_cash::kGiftDialog));
    dialogs->UnRegistDialog(vyr_cash::kGiftConfirmDialog);
    dialogs->UnRegistDialog(vyr_cash::kGiftDialog);
}

namespace {

// Plays a message from the server by building the packet, turning it into bytes and giving those
// to the real handler. The cases thus cover the reading of the packet as well as what the window
// does with it.
template <class Packet>
void CashShopFeed(void (*handler)(void*, int), const Packet& p)
{
    const CQelBodyWriter body = p.Body();
    // The handler takes a pointer to writable memory, so the bytes are copied into a vector that
    // lives until the call returns. body stays a named local because both ends of the copied range
    // come from it.
    std::vector<std::uint8_t> bytes(body.Bytes().begin(), body.Bytes().end());
    handler(bytes.data(), static_cast<int>(bytes.size()));
}

// Builds one stored item. id names this single item in the store, while product points to the cash
// table and through its item's type decides the tab; several items may share a product. The
// remaining fields are zero and the stack is one.
sCASHITEM_BRIEF CashShopStored(std::uint64_t id, std::uint32_t product)
{
    sCASHITEM_BRIEF b{};
    b.qwProductId = id;
    b.dwCashItemTblidx = product;
    b.byStackCount = 1;
    return b;
}

} // namespace

// Checks the store by what a tab lists after each notice from the server: the full list, an
// addition, a deletion, and a move refused and then accepted.
TEST_F(CashShopTest, TheWarehouseKeepsTheStoreAsTheServerNoticesChangeIt)
{
    auto* store = new CVelmorWarehouseGui("CVelmorWarehouseGui");
    ASSERT_TRUE(store->Create());
    CQelPLGuiManager::GetInstance()->AddGui(store);
    sGU_CASHITEM_INFO list;
    // Added as 7 and then 3, and expected as 3 and then 7: the tab orders by the stored id and not
    // by arrival.
    list.aInfo.Add({CashShopStored(7, 50)});
    list.aInfo.Add({CashShopStored(3, 51)});
    list.aInfo.Add({CashShopStored(4, 99)}); // no such product: left out
    CashShopFeed(&PacketHandler_GUCashItemInfo, list);
    const std::vector<std::uint64_t> before{3, 7};
    EXPECT_EQ(store->TabIds(1), before) << "items of type 10 wait in the functional tab, by id";

    sGU_CASHITEM_ADD_NFY add;
    add.sInfo.value = CashShopStored(9, 52);
    CashShopFeed(&PacketHandler_GUCashItemAddNfy, add);
    EXPECT_EQ(store->TabIds(1), (std::vector<std::uint64_t>{3, 7, 9}));
    sGU_CASHITEM_DEL_NFY del;
    // The deletion goes by the stored id 9, not by product 52 that it was made from.
    del.qwProductId = 9;
    CashShopFeed(&PacketHandler_GUCashItemDelNfy, del);
    EXPECT_EQ(store->TabIds(1), before) << "an item added then deleted leaves the store as it was";

    sGU_CASHITEM_MOVE_RES refused;
    // Code 501 stands for a refusal in this case and 500, used for the next reply, for success.
    // Only success takes item 7 out of the store, so the window must look at the code before it
    // removes anything.
    refused.wResultCode = 501;
    refused.qwProductId = 7;
    CashShopFeed(&PacketHandler_GUCashItemMoveRes, refused);
    EXPECT_EQ(store->TabIds(1), before) << "a refused move changes nothing";
    sGU_CASHITEM_MOVE_RES moved;
    moved.wResultCode = 500;
    moved.qwProductId = 7;
    CashShopFeed(&PacketHandler_GUCashItemMoveRes, moved);
    EXPECT_EQ(store->TabIds(1), (std::vector<std::uint64_t>{3}));
    // With the type 10 items seen in tab 1, these two checks show the other tabs: type 38 goes to
    // tab 0 and type 65 to tab 2.
    EXPECT_EQ(CVelmorWarehouseGui::TabOfType(38), 0);
    EXPECT_EQ(CVelmorWarehouseGui::TabOfType(65), 2);
}

// The desktop grid, kept in step under the touch panel: 52 items a page in id
// order, the next and previous pages, a newcomer at the page's end or, on a
// full page, only in the page count, and the page's last item taking the view
// back a page when it goes.
TEST_F(CashShopTest, TheDesktopGridShowsFiftyTwoItemsAPageAndFollowsTheStore)
{
    auto* store = new CVelmorWarehouseGui("CVelmorWarehouseGui");
    ASSERT_TRUE(store->Create());
    CQelPLGuiManager::GetInstance()->AddGui(store);
    std::vector<sCASHITEM_BRIEF> records;
    // 53 items are one more than a page holds, the smallest number that gives a second page. They
    // share product 50, so they all fall into tab 1.
    for (std::uint64_t id = 1; id <= 53; ++id)
        records.push_back(CashShopStored(id, 50));
    // The count travels in one byte, so a list passed this way can have at most 255 records; 53
    // fits.
    store->LoadItems(static_cast<std::uint8_t>(records.size()), records.data());
    EXPECT_EQ(store->SlotOf(1), -1) << "the list's reply fills the page";
    store->UpdateTabContent(1);
    EXPECT_EQ(store->PageCount(), 2);
    // Slots count from 0 within the page on view, so items 1 to 52 take slots 0 to 51. SlotOf
    // gives -1 for an item that is not on that page, as with 53 here.
    EXPECT_EQ(store->SlotOf(1), 0);
    EXPECT_EQ(store->SlotOf(52), 51);
    EXPECT_EQ(store->SlotOf(53), -1);

    store->OnClickedBtnPrev(nullptr);
    EXPECT_EQ(store->CurrentPage(), 1) << "no page before the first";
    store->OnClickedBtnNext(nullptr);
    EXPECT_EQ(store->CurrentPage(), 2);
    EXPECT_EQ(store->SlotOf(53), 0);
    store->OnClickedBtnNext(nullptr);
    EXPECT_EQ(store->CurrentPage(), 2) << "no page after the last";

    // Item 53 was alone on page 2. Removing it leaves 52 items and one page, so the view must step
    // back or it would stand on a page that no longer exists.
    store->DelItem(53);
    EXPECT_EQ(store->CurrentPage(), 1) << "the page's last item went";
    EXPECT_EQ(store->PageCount(), 1);
    EXPECT_EQ(store->SlotOf(52), 51);
    // Id 60 sorts behind the 52 items that fill the page, so it belongs to a new second page and
    // only the page count changes, from 1 to 2.
    const sCASHITEM_BRIEF newcomer = CashShopStored(60, 50);
    store->AddItem(&newcomer);
    EXPECT_EQ(store->SlotOf(60), -1) << "a full page";
    EXPECT_EQ(store->PageCount(), 2);
    // Removing 2 moves the later items up by one: 3 goes from slot 2 to slot 1, and 60 comes over
    // from the second page into slot 51. The items are then 1, 3 to 52 and 60, exactly 52.
    store->DelItem(2);
    EXPECT_EQ(store->SlotOf(3), 1) << "the page is filled again from its start";
    EXPECT_EQ(store->SlotOf(60), 51);

    store->UpdateTabContent(0);
    EXPECT_EQ(store->PageCount(), 1) << "an empty tab has one page";
    EXPECT_EQ(store->SlotOf(1), -1);

    // Every fill reuses the slots' count labels instead of hanging new ones under the window.
    const std::size_t parts = store->GetComponent("dlgMain")->GetChildren().size();
    // Three ways to fill the grid again: changing tab, pressing next, which has nowhere to go with
    // 52 items on a single page, and removing an item. The number of components under the window
    // must be the same after them.
    store->UpdateTabContent(1);
    store->OnClickedBtnNext(nullptr);
    store->DelItem(60);
    EXPECT_EQ(store->GetComponent("dlgMain")->GetChildren().size(), parts);
}

// Opens the touch shop at several screen sizes to check its panel and number of cards, then turns
// its pages at two cards each, and at last returns to the desktop layout with the same window.
TEST_F(CashShopTest, TheTouchLayoutFitsItsCardsToTheScreenAndHandsThemToTheSameButtons)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // The panel's right edge is the counted width less 464 and its bottom the counted height less
    // 12. 1275 gives 811, a panel of 799 and one card to a row; 1276 gives 812, exactly 800, and
    // two. For the rows, 881 - 370 = 511 holds 128 three times and 882 - 370 = 512 four times,
    // hence 6 and 8 cards.
    struct Row {
        int w, h;
        int cards;
        CRectangle root;
    };
    // Screens count as at least 1036 wide and 524 high; a row of cards per 128 pixels above 370, two cards
    // to a row where the panel has its full 800 pixels, one where it is narrower.
    for (const Row& row :
         {Row{1024, 768, 3, CRectangle(12, 12, 572, 756)}, Row{1024, 524, 1, CRectangle(12, 12, 572, 512)},
          Row{800, 400, 1, CRectangle(12, 12, 572, 512)}, Row{1275, 768, 3, CRectangle(12, 12, 811, 756)},
          Row{1276, 768, 6, CRectangle(12, 12, 812, 756)}, Row{1280, 881, 6, CRectangle(12, 12, 816, 869)},
          Row{1280, 882, 8, CRectangle(12, 12, 816, 870)}}) {
        SCOPED_TRACE(std::to_string(row.w) + " x " + std::to_string(row.h));
        // The size and the touch routes are set before the shop opens, because the layout is
        // worked out at opening. The shop is closed at the end of each row so that the next size
        // gets its own opening.
        global->m_iClientWidth = row.w;
        global->m_iClientHeight = row.h;
        dialogs->SetTouchRoutesOn(true);
        CVyrEventGenerator::QMXShopEvent(0, 5000);
        ASSERT_TRUE(shop->IsTouchShown());
        EXPECT_EQ(shop->CardsPerPage(), row.cards);
        const CRectangle at = shop->GetRoot()->GetPosition();
        EXPECT_EQ(std::vector<int>({at.left, at.top, at.right, at.bottom}),
                  std::vector<int>({row.root.left, row.root.top, row.root.right, row.root.bottom}));
        // Division rounded up: with 3 cards (11 + 2) / 3 gives 4 pages, with 6 cards (11 + 5) / 6
        // gives 2, with 1 card it gives 11.
        EXPECT_EQ(shop->TouchPageCount(), (11 + row.cards - 1) / row.cards) << "eleven products";
        // Eleven products fill the first page at any of these sizes, the largest being 8 cards, so
        // the number shown equals the number of cards.
        EXPECT_EQ(shop->Shown().size(), static_cast<std::size_t>(row.cards)) << "the cards are what the buttons find";
        EXPECT_FALSE(shop->Shown()[0]->cell->IsVisible()) << "the desktop cells stay hidden";
        EXPECT_EQ(std::wstring(shop->TouchBalance()->GetText()), L"5,000");
        CVyrEventGenerator::QMXShopEvent(2, 0);
    }
    // Two cards a page: the last of six pages holds the eleventh product alone and cannot go on.
    global->m_iClientWidth = 1280;
    // The lowest height leaves one row of cards and 1280 is wide enough for two to a row, so a
    // page has two cards.
    global->m_iClientHeight = 524;
    Logic_SetQmxCash(300);
    CVyrEventGenerator::QMXShopEvent(0, 300);
    EXPECT_FALSE(shop->TouchPrev()->IsClickEnable());
    // Seven presses where five reach the end: the two extra ones must leave the page alone.
    // TouchPage counts from 0, so page 5 is the sixth and its label reads "6 / 6".
    for (int i = 0; i < 7; ++i)
        shop->MovilOnNext(nullptr);
    EXPECT_EQ(shop->TouchPage(), 5);
    EXPECT_EQ(std::wstring(shop->TouchPageLabel()->GetText()), L"6 / 6");
    ASSERT_EQ(shop->Shown().size(), 1u);
    EXPECT_EQ(shop->Shown()[0]->cashItemTblidx, 60u);
    // The second card has no product on the last page and is hidden, so it can't offer the one it
    // showed before.
    EXPECT_FALSE(shop->CardBuy(1)->IsVisible());
    EXPECT_FALSE(shop->TouchNext()->IsClickEnable());
    EXPECT_TRUE(shop->TouchPrev()->IsClickEnable());
    // Page two: the products of 200 and 300 against a balance of 300 (a price above it is marked).
    for (int i = 0; i < 4; ++i)
        shop->MovilOnPrev(nullptr);
    // Four steps back from page 5 lead to page 1, counted from 0, whose two cards are the products
    // at places 2 and 3: 52 for 300 and 53 for 400.
    EXPECT_EQ(std::wstring(shop->CardPrice(0)->GetText()), L"300 Cash");
    // 300 against a balance of 300 can be paid and keeps the ordinary colour. 400 is above it and
    // takes the other one, so the mark begins above the balance and not at it.
    EXPECT_EQ(shop->CardPrice(0)->GetTextColor() & 0xFFFFFF, 0x82CDFFu);
    EXPECT_EQ(std::wstring(shop->CardPrice(1)->GetText()), L"400 Cash");
    EXPECT_EQ(shop->CardPrice(1)->GetTextColor() & 0xFFFFFF, 0x646EFFu);
    products.clear();
    // As on the desktop, the handler finds the product from the button. Card 1 is product 53 and
    // card 0 product 52; card 3 is not in use at two a page and has to be ignored, which is why
    // the list below has two entries.
    shop->MovilOnComprar(shop->CardBuy(1));
    shop->MovilOnRegalar(shop->CardGift(0));
    shop->MovilOnComprar(shop->CardBuy(3)); // no card there at two a page
    EXPECT_EQ(products, (std::vector<std::string>{"buy 53", "gift 52"}));
    CVyrEventGenerator::QMXShopEvent(2, 0);
    // Back on the desktop, the shop lays out its own ten-cell page again.
    dialogs->SetTouchRoutesOn(false);
    // The same window is opened again without the touch routes. The list of shown products goes
    // from two cards back to ten cells, and the cells hidden by the touch layout become visible
    // again.
    CVyrEventGenerator::QMXShopEvent(0, 300);
    EXPECT_FALSE(shop->IsTouchShown());
    EXPECT_FALSE(shop->TouchPanel()->IsVisible());
    ASSERT_EQ(shop->Shown().size(), 10u);
    EXPECT_TRUE(shop->Shown()[0]->cell->IsVisible());
    EXPECT_EQ(PageText(), L"1 / 2");
    CVyrEventGenerator::QMXShopEvent(2, 0);
}

// The friends' combo is hidden under the touch layout but kept: black-list
// entries never show, a pick becomes the name, and closing forgets the pick.
TEST_F(CashShopTest, TheGiftsFriendComboKeepsTheFriendsAndAPickNamesTheRecipient)
{
    auto* gift = new CQMXShopGiftGui("QMXShopGiftGui");
    ASSERT_TRUE(gift->Create());
    CQelPLGuiManager::GetInstance()->AddGui(gift);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    dialogs->RegistDialog(vyr_cash::kGiftDialog, gift, &CQMXPurchaseGui::SwitchDialog);
    gui::CComboBox* friends = gift->FriendCombo();
    ASSERT_NE(friends, nullptr);
    EXPECT_FALSE(friends->IsVisible()) << "the touch layout hides the script's components";
    ASSERT_NE(friends->GetButton(), nullptr);
    EXPECT_EQ(friends->GetButton()->GetToolTip(), DisplayText("DST_MAILSYSTEM_TOOLTIP_FRIEND_LIST"));
    // Reads the combo's entries afresh at each call, so the same helper serves after each message.
    const auto names = [friends] {
        std::vector<std::wstring> shown;
        for (int i = 0; i < friends->GetListBox()->GetItemCount(); ++i)
            shown.push_back(friends->GetItemText(i));
        return shown;
    };
    // Gives the message straight to this dialog, so the case can test its friend list without
    // relying on the event registration. The case on the script faces sends one through the event
    // system.
    const auto deliver = [gift](RWS::CEventId& id, void* payload) {
        RWS::CMsg msg(id, payload);
        gift->HandleEvents(msg);
    };
    // Starts at zero throughout, which ends the names copied in below without their terminator and
    // leaves the flags of Ana and Teo off the black list.
    SQelEventFriendListInfo list{};
    list.byCount = 3;
    const char16_t* const who[] = {u"Ana", u"Rival", u"Teo"};
    for (int i = 0; i < 3; ++i) {
        // The ids are 100 for Ana, 101 for Rival and 102 for Teo; the messages that follow refer
        // to them by id.
        list.asInfo[i].charID = 100u + static_cast<std::uint32_t>(i);
        const std::u16string name = who[i];
        std::copy(name.begin(), name.end(), list.asInfo[i].wchName);
    }
    list.asInfo[1].byFlag = 1; // on the black list
    deliver(g_EventFriendList_Info, &list);
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"Ana", L"Teo"}));
    SQelEventFriendAddRes added{300, L"Lua", 200};
    deliver(g_EventFriendAdd_Res, &added);
    SQelEventFriendDelRes deleted{300, 100};
    deliver(g_EventFriendDel_Res, &deleted);
    // Nobody in the list has the id 999, so this move changes nothing. After it Ana, id 100, is
    // gone by the deletion and Lua, id 200, stands behind Teo, id 102.
    SQelEventFriendMoveRes moved{300, 999, L"Nadie"};
    deliver(g_EventFriendMove_Res, &moved);
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"Teo", L"Lua"})) << "by the character id";
    // 102 is Teo. Moving him to the black list takes him out of the combo, which leaves Lua as
    // entry 0 for the pick below.
    moved.uiTargetID = 101 + 1;
    deliver(g_EventFriendMove_Res, &moved);
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"Lua"})) << "moved to the black list";

    CVyrEventGenerator::QMXShopEventGift(false, 52, L"");
    ASSERT_TRUE(dialogs->IsOpenDialog(vyr_cash::kGiftDialog));
    // Selecting the entry and telling the dialog about it are two calls here; it is the second
    // that puts the name in the input.
    friends->SelectItem(0, true);
    gift->OnSelectedFriend(0);
    EXPECT_EQ(std::wstring(gift->NameInput()->GetText()), L"Lua");
    gift->OnClickedBtnClose(nullptr);
    EXPECT_EQ(std::wstring(gift->NameInput()->GetText()), L"");
    EXPECT_EQ(std::wstring(friends->GetStaticBox()->GetText()), L"") << "entry 0 again, its text not shown";
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"Lua"})) << "the list outlives the visit";
    dialogs->UnRegistDialog(vyr_cash::kGiftDialog);
}

namespace {

// A touch layer that takes no window: with it registered and the touch routes on, the panels show.
struct CashShopNoTouchWindows : IVyrTouchTaker {
    bool TakeDialog(int) override { return false; }
    void SwitchInventory(bool) override {}
    void ShowToast(const wchar_t*, const wchar_t*, int) override {}
};

std::wstring CashShopScriptText(const CQMXPurchaseGui& dialog, const char* name)
{
    auto* box = dynamic_cast<gui::CStaticBox*>(dialog.ScriptPart(name));
    return box ? box->GetText() : L"<none>";
}

// Raises the button's click signal directly. No mouse position or visibility is involved, so this
// also fires a hidden button; a case that cares must check visibility itself. The assertion ends
// this helper alone and marks the test as failed, but the test goes on.
void CashShopClick(const CQMXPurchaseGui& dialog, const char* name)
{
    auto* button = dynamic_cast<gui::CButton*>(dialog.ScriptPart(name));
    ASSERT_NE(button, nullptr) << name;
    button->SigClicked().Call(button);
}

} // namespace

// Checks the four purchase dialogs as their scripts lay them out: first the components and their
// texts before any product, then a buy and a gift made through the script's buttons, and at the
// end the change to the touch panel.
TEST_F(CashShopTest, TheScriptFacesHoldTheirComponentsAndShowTheProductFilledWithTheTouchRoutesOff)
{
    auto* buy = new CQMXShopBuyGui("QMXShopBuyGui");
    auto* buyConfirm = new CQMXShopBuyConfirmGui("QMXShopBuyConfirmGui");
    auto* gift = new CQMXShopGiftGui("QMXShopGiftGui");
    auto* giftConfirm = new CQMXShopGiftConfirmGui("QMXShopGiftConfirmGui");
    CDialogManager* dialogs = CDialogManager::GetInstance();
    for (CQMXPurchaseGui* dialog : {static_cast<CQMXPurchaseGui*>(buy), static_cast<CQMXPurchaseGui*>(buyConfirm),
                                    static_cast<CQMXPurchaseGui*>(gift), static_cast<CQMXPurchaseGui*>(giftConfirm)}) {
        ASSERT_TRUE(dialog->Create());
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
    }
    dialogs->RegistDialog(vyr_cash::kBuyDialog, buy, &CQMXPurchaseGui::SwitchDialog);
    dialogs->RegistDialog(vyr_cash::kBuyConfirmDialog, buyConfirm, &CQMXPurchaseGui::SwitchDialog);
    dialogs->RegistDialog(vyr_cash::kGiftDialog, gift, &CQMXPurchaseGui::SwitchDialog);
    dialogs->RegistDialog(vyr_cash::kGiftConfirmDialog, giftConfirm, &CQMXPurchaseGui::SwitchDialog);
    // names lists the parts a dialog must fetch from its script. labels and the two box names are
    // read from among them, because the dialogs do not use the same names: the gift's price box is
    // stbNeedCash and the others' stbRequireCash.
    struct Row {
        CQMXPurchaseGui* dialog;
        std::vector<const char*> names;
        std::vector<std::pair<const char*, const char*>> labels; // component, display key
        const char* price;                                       // the price's and the balance's boxes
        const char* remain;                                      // the confirms' remaining balance
    };
    const std::vector<Row> rows{
        {buy,
         {"dlgMain", "stbTitle", "dlgEachBuy", "pnlBlackSlot", "stbItemName", "stbItemInfo", "pnlCashInfoBack",
          "stbRequireCashTitle", "pnlRequireCashBack", "pnlCashMark0", "stbRequireCash", "stbHaveCashTitle",
          "pnlHaveCashBack", "pnlCashMark1", "stbHaveCash", "htmlGuide", "btnBuy", "btnRecharge", "btnClose"},
         {{"stbTitle", "DST_QMX_CONFIRM_TITLE"},
          {"stbRequireCashTitle", "DST_QMX_CONFIRM_NEED_CASH"},
          {"stbHaveCashTitle", "DST_QMX_CONFIRM_HAVE_CASH"}},
         "stbRequireCash",
         nullptr},
        {buyConfirm,
         {"dlgMain",      "stbTitle",           "stbConfirmGuide",   "dlgEachBuy",          "pnlBlackSlot",
          "stbItemName",  "stbItemInfo",        "pnlCashInfoBack",   "stbRequireCashTitle", "pnlRequireCashBack",
          "pnlCashMark0", "stbRequireCash",     "stbHaveCashTitle",  "pnlHaveCashBack",     "pnlCashMark1",
          "stbHaveCash",  "stbRemainCashTitle", "pnlRemainCashBack", "pnlCashMark2",        "stbRemainCash",
          "btnBuy",       "btnCancel",          "btnClose"},
         {{"stbTitle", "DST_QMX_CONFIRM_BUY_TITLE"},
          {"stbConfirmGuide", "DST_QMX_CONFIRM_RESULT_GUIDE"},
          {"stbRemainCashTitle", "DST_QMX_CONFIRM_REMAIN_CASH"}},
         "stbRequireCash",
         "stbRemainCash"},
        {gift,
         {"dlgMain",          "stbTitle",        "dlgEachBuy",       "pnlBlackSlot", "stbItemName",
          "stbItemInfo",      "pnlGiftInfoBack", "stbSelectPlayer",  "stbCharacter", "pnlCashInfoBack",
          "stbNeedCashTitle", "pnlNeedCashback", "stbNeedCash",      "pnlCashMark0", "pnlHaveCashBack",
          "stbHaveCashTitle", "stbHaveCash",     "pnlCashMark1",     "htmlGuide",    "btnBuy",
          "btnRecharge",      "btnClose",        "cbbQMXFriendList", "ipbTargetName"},
         {{"stbTitle", "DST_QMX_CONFIRM_GIFT_TITLE"},
          {"stbSelectPlayer", "DST_QMX_CONFIRM_GIFT_WHO"},
          {"stbCharacter", "DST_QMX_CONFIRM_GIFT_CHARACTER"},
          {"stbNeedCashTitle", "DST_QMX_CONFIRM_NEED_CASH"}},
         "stbNeedCash",
         nullptr},
        {giftConfirm,
         {"dlgMain",
          "stbTitle",
          "stbConfirmGuide",
          "dlgEachBuy",
          "pnlBlackSlot",
          "stbItemName",
          "pnlCashInfoBack",
          "stbRequireCashTitle",
          "pnlRequireCashBack",
          "pnlCashMark0",
          "stbRequireCash",
          "stbHaveCashTitle",
          "pnlHaveCashBack",
          "pnlCashMark1",
          "stbHaveCash",
          "stbRemainCashTitle",
          "pnlRemainCashBack",
          "pnlCashMark2",
          "stbRemainCash",
          "pnlGiftInfoBack",
          "stbSelectPlayer",
          "stbCharacterTitle",
          "stbCharacter",
          "btnBuy",
          "btnCancel",
          "btnClose"},
         {{"stbTitle", "DST_QMX_CONFIRM_BUY_TITLE"},
          {"stbSelectPlayer", "DST_QMX_CONFIRM_GIFT_SELECT_PLAYER"},
          {"stbCharacterTitle", "DST_QMX_CONFIRM_GIFT_CHARACTER"}},
         "stbRequireCash",
         "stbRemainCash"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dialog->GetName());
        for (const char* name : row.names)
            EXPECT_NE(row.dialog->ScriptPart(name), nullptr) << name;
        // Finding every name proves none is missing; the equal count proves the dialog fetched no
        // part beyond the list. When a component is added to a dialog, its row here has to grow
        // with it.
        EXPECT_EQ(row.dialog->ScriptPartCount(), row.names.size()) << "no name fetched twice, none left out";
        for (const auto& [name, key] : row.labels)
            EXPECT_EQ(CashShopScriptText(*row.dialog, name), DisplayText(key)) << name;
        EXPECT_EQ(CashShopScriptText(*row.dialog, row.price), L"0") << "no product yet";
        EXPECT_EQ(CashShopScriptText(*row.dialog, "stbHaveCash"), L"0");
        EXPECT_FALSE(row.dialog->ScriptPart("btnBuy")->IsVisible()) << "hidden until it opens without the touch routes";
        // The buy and the gift confirm are 395 high, the buy confirm 373 and the gift 476.
        EXPECT_EQ(row.dialog->WindowFrame().GetHeight(), row.dialog == buy || row.dialog == giftConfirm ? 395
                                                         : row.dialog == buyConfirm                     ? 373
                                                                                                        : 476);
        const CRectangle slot = row.dialog->ScriptPart("pnlBlackSlot")->GetScreenRect();
        EXPECT_EQ(row.dialog->SlotBackground().GetRect(), slot) << "the slot's back on its panel";
    }
    // Five tonics for 400 on a balance of 1,234,567: each first step and its confirm show them.
    Logic_SetQmxCash(1234567);
    // The buy and the gift are opened one after the other and stay open together, so the loop
    // below can compare their faces in the same state.
    CVyrEventGenerator::QMXShopEventBuy(false, 53);
    CVyrEventGenerator::QMXShopEventGift(false, 53, L"");
    for (CQMXPurchaseGui* first : {static_cast<CQMXPurchaseGui*>(buy), static_cast<CQMXPurchaseGui*>(gift)}) {
        SCOPED_TRACE(first->GetName());
        EXPECT_FALSE(first->IsTouchFace()) << "no touch layer: the script's face";
        EXPECT_TRUE(first->ScriptPart("btnBuy")->IsVisible());
        EXPECT_FALSE(first->AcceptButton()->IsVisible()) << "the panel gives way";
        EXPECT_EQ(CashShopScriptText(*first, "stbItemName"), L"T\u00F3nico rojo");
        EXPECT_EQ(CashShopScriptText(*first, "stbItemInfo"), L"Cura un poco de vida.");
        EXPECT_EQ(CashShopScriptText(*first, first == gift ? "stbNeedCash" : "stbRequireCash"), L"400");
        EXPECT_EQ(CashShopScriptText(*first, "stbHaveCash"), L"1,234,567");
        // Product 53 was built from i = 3, so the slot holds item 903. The slot shows the item and
        // not the product, and the product supplies the stack of 5.
        EXPECT_EQ(first->ItemSlot().GetSerial(), 903u) << "the item's icon in the slot";
        EXPECT_EQ(first->ItemSlot().GetCount(), 5u) << "with the product's count";
        EXPECT_NE(first->ItemSlot().GetTexture(), nullptr);
        // The panel is kept as current under it.
        EXPECT_EQ(std::wstring(first->PriceLabel()->GetText()), L"Precio: 400 Cash");
    }
    CashShopClick(*buy, "btnBuy");
    EXPECT_FALSE(dialogs->IsOpenDialog(vyr_cash::kBuyDialog)) << "the confirm takes over";
    ASSERT_TRUE(dialogs->IsOpenDialog(vyr_cash::kBuyConfirmDialog));
    // 1,234,567 - 400 = 1,234,167.
    EXPECT_EQ(CashShopScriptText(*buyConfirm, "stbRemainCash"), L"1,234,167");
    EXPECT_EQ(buyConfirm->ItemSlot().GetCount(), 5u);
    sender.bodies.clear();
    CashShopClick(*buyConfirm, "btnBuy");
    ASSERT_EQ(sender.bodies.size(), 1u);
    // 0x6A, 0x10 is opcode 4202, low byte first, followed by product 53 in four bytes. The request
    // carries neither price nor balance.
    EXPECT_EQ(sender.bodies[0], (std::vector<std::uint8_t>{0x6A, 0x10, 53, 0, 0, 0}));
    CashShopClick(*buyConfirm, "btnCancel");
    EXPECT_FALSE(dialogs->IsOpenDialog(vyr_cash::kBuyConfirmDialog));
    // One below the price, the confirm's remaining balance is the plain shortfall and its buy refuses.
    Logic_SetQmxCash(399);
    CVyrEventGenerator::QMXShopEventBuy(false, 53);
    CashShopClick(*buy, "btnRecharge");
    EXPECT_TRUE(dialogs->IsOpenDialog(vyr_cash::kBuyDialog)) << "recharging does nothing yet";
    CashShopClick(*buy, "btnBuy");
    // 399 - 400 = -1. This box shows the signed difference, while the touch panel's label puts the
    // same shortfall into words as a positive amount.
    EXPECT_EQ(CashShopScriptText(*buyConfirm, "stbRemainCash"), L"-1");
    sender.bodies.clear();
    CashShopClick(*buyConfirm, "btnBuy");
    EXPECT_TRUE(sender.bodies.empty());
    CashShopClick(*buyConfirm, "btnClose");
    EXPECT_FALSE(dialogs->IsOpenDialog(vyr_cash::kBuyConfirmDialog));

    // The gift through the script's face: a friend picked from the combo names the recipient.
    Logic_SetQmxCash(1234567);
    CVyrEventGenerator::QMXShopEventGift(false, 53, L"");
    // Goes out through the event generator instead of a direct call, so the dialog has to be
    // registered for friend messages to receive it.
    CQelSLEventGenerator::FriendAddRes(300, L"Lua", 200);
    ASSERT_EQ(gift->FriendCombo()->GetListBox()->GetItemCount(), 1) << "the gift dialog hears the friend messages";
    EXPECT_TRUE(gift->FriendCombo()->IsVisible());
    gift->FriendCombo()->SelectItem(0, true);
    gift->OnSelectedFriend(0);
    // NameInput stands for whichever input the current face uses. With the script's face on it is
    // the script's own box, so a picked friend lands where the player can see it.
    EXPECT_EQ(gift->NameInput(), gift->ScriptNameInput());
    EXPECT_EQ(std::wstring(gift->ScriptNameInput()->GetText()), L"Lua");
    CashShopClick(*gift, "btnBuy");
    ASSERT_TRUE(dialogs->IsOpenDialog(vyr_cash::kGiftConfirmDialog));
    EXPECT_EQ(CashShopScriptText(*giftConfirm, "stbCharacter"), L"Lua");
    EXPECT_EQ(CashShopScriptText(*giftConfirm, "stbItemName"), L"T\u00F3nico rojo");
    EXPECT_EQ(CashShopScriptText(*giftConfirm, "stbRemainCash"), L"1,234,167");
    EXPECT_EQ(std::wstring(gift->ScriptNameInput()->GetText()), L"") << "closed, the gift forgets the name";
    sender.bodies.clear();
    CashShopClick(*giftConfirm, "btnBuy");
    ASSERT_EQ(sender.bodies.size(), 1u);
    EXPECT_EQ(CashShopGiftName(sender.bodies[0]), u"Lua");
    // Byte 36 is the low byte of the product id, directly behind the 34 bytes of name.
    EXPECT_EQ(sender.bodies[0][36], 53);
    CashShopClick(*giftConfirm, "btnCancel");
    EXPECT_EQ(CashShopScriptText(*giftConfirm, "stbCharacter"), L"") << "closed, the confirm forgets the recipient";

    // With a touch layer and the routes on, the next opening shows the panel over the hidden script.
    CashShopNoTouchWindows layer;
    // The layer is a local object and the dialog manager keeps a pointer to it, so it has to be
    // taken out again before this case returns.
    dialogs->RegistTouchLayer(&layer);
    dialogs->SetTouchRoutesOn(true);
    // The face is chosen when a dialog opens. Turning the routes on does not matter until this
    // event opens the gift again.
    CVyrEventGenerator::QMXShopEventGift(false, 53, L"");
    EXPECT_TRUE(gift->IsTouchFace());
    EXPECT_FALSE(gift->FriendCombo()->IsVisible());
    EXPECT_TRUE(gift->AcceptButton()->IsVisible());
    EXPECT_NE(gift->NameInput(), gift->ScriptNameInput()) << "the touch input takes the name";
    EXPECT_EQ(CashShopScriptText(*gift, "stbHaveCash"), L"1,234,567") << "the hidden face kept current";
    gift->OnClickedBtnClose(nullptr);
    dialogs->SetTouchRoutesOn(false);
    dialogs->RegistTouchLayer(nullptr);
    // The dialogs were registered by this case, so their ids are removed here, while the manager
    // still exists.
    for (int id :
         {vyr_cash::kGiftConfirmDialog, vyr_cash::kGiftDialog, vyr_cash::kBuyConfirmDialog, vyr_cash::kBuyDialog})
        dialogs->UnRegistDialog(id);
}

namespace {

// An item the server takes out of another tab than the one shown leaves the shown page as it is.
TEST_F(CashShopTest, AnItemGoneFromAnotherTabLeavesTheShownPageAsItIs)
{
    auto* store = new CVelmorWarehouseGui("CVelmorWarehouseGui");
    ASSERT_TRUE(store->Create());
    CQelPLGuiManager::GetInstance()->AddGui(store);
    sGU_CASHITEM_INFO list;
    list.aInfo.Add({CashShopStored(1, 50)});
    // Product 63 sells item 913, the one of type 38, so this item waits in tab 0 while product
    // 50's goes to tab 1.
    list.aInfo.Add({CashShopStored(5, 63)});
    CashShopFeed(&PacketHandler_GUCashItemInfo, list);
    ASSERT_EQ(store->TabIds(0), (std::vector<std::uint64_t>{5}));
    // Puts tab 1 on view, so that the deletion which follows concerns a tab the player is not
    // looking at.
    store->UpdateTabContent(1);
    ASSERT_EQ(store->SlotOf(1), 0);
    sGU_CASHITEM_DEL_NFY del;
    del.qwProductId = 5;
    CashShopFeed(&PacketHandler_GUCashItemDelNfy, del);
    EXPECT_TRUE(store->TabIds(0).empty()) << "gone from its own tab";
    EXPECT_EQ(store->SlotOf(1), 0) << "the shown page keeps its item";
    EXPECT_EQ(store->CurrentPage(), 1);
}

// A bought item arriving while the tab on view is empty turns the warehouse to
// the item's tab, so the purchase shows at once; a tab that holds items stays
// on view and keeps its selection.
TEST_F(CashShopTest, ABoughtItemShowsInItsTabWhenTheTabOnViewIsEmpty)
{
    // firstCell is the id expected in the first place after the purchase of item 9. It is 9 where
    // the view turns to the item's tab, and the item already there, 5 or 3, where it stays.
    struct Row {
        const char* name;
        std::vector<sCASHITEM_BRIEF> held; // the store before the purchase
        int viewed;                        // the tab the player looks at
        int tabAfter;
        std::uint64_t firstCell;
    };
    // Product 50 is of type 10 (the useful items' tab), 63 of type 38 (the waiting tab).
    for (const Row& row : {Row{"an empty store on its first tab", {}, 0, 1, 9},
                           Row{"a waiting item on view", {CashShopStored(5, 63)}, 0, 0, 5},
                           Row{"the useful items on view", {CashShopStored(3, 51)}, 1, 1, 3},
                           Row{"an empty equipment tab on view", {CashShopStored(5, 63)}, 2, 1, 9}}) {
        SCOPED_TRACE(row.name);
        global->m_iClientWidth = 1280;
        global->m_iClientHeight = 720;
        auto* store = new CVelmorWarehouseGui("CVelmorWarehouseGui");
        ASSERT_TRUE(store->Create());
        CDialogManager::GetInstance()->RegistDialog(vyr_cash::kWarehouseDialog, store,
                                                    &CVelmorWarehouseGui::SwitchDialog);
        if (!row.held.empty()) {
            sGU_CASHITEM_INFO list;
            for (const sCASHITEM_BRIEF& b : row.held)
                list.aInfo.Add({b});
            CashShopFeed(&PacketHandler_GUCashItemInfo, list);
            // The list is followed by its reply with code 500, the same order in which a filled
            // store is delivered here: contents first, then the result.
            sGU_CASHITEM_INFO_RES listed;
            listed.wResultCode = 500;
            CashShopFeed(&PacketHandler_GUCashItemInfoRes, listed);
        }
        // The shop's start event opens the warehouse too, since its dialog is registered; no
        // request of its own is needed.
        CVyrEventGenerator::QMXShopEvent(0, 5000);
        ASSERT_TRUE(store->IsShow());
        store->MovilOnTab(store->Tab(row.viewed));
        // On a tab that holds items this selects the first one. On an empty tab there is nothing
        // to select, and the value read next is simply what the window has at that moment.
        store->MovilOnCelda(store->Cell(0));
        const std::uint64_t selected = store->Selected();
        sGU_CASHITEM_ADD_NFY add;
        add.sInfo.value = CashShopStored(9, 50);
        CashShopFeed(&PacketHandler_GUCashItemAddNfy, add);
        // Runs one frame with no time passing before the checks, so that a change applied in the
        // frame update counts as well.
        store->Update(0.0f);
        EXPECT_EQ(store->CurrentTab(), row.tabAfter);
        ASSERT_TRUE(store->Cell(0)->IsVisible()) << "the tab on view shows a cell";
        EXPECT_EQ(store->SlotOf(row.firstCell), 0) << "the desktop page shows the same first item";
        if (row.tabAfter == row.viewed)
            EXPECT_EQ(store->Selected(), selected) << "the selection stays";
        else
            EXPECT_EQ(store->Selected(), CVelmorWarehouseGui::kNoSelection);
        // The tab on view is the one that can't be clicked, which is how the panel marks it as
        // pressed.
        EXPECT_FALSE(store->Tab(row.tabAfter)->IsClickEnable()) << "the tab on view is the pressed one";
        CVyrEventGenerator::QMXShopEvent(2, 0);
        CDialogManager::GetInstance()->UnRegistDialog(vyr_cash::kWarehouseDialog);
        // This window was not given to the GUI manager, so the case destroys and deletes it
        // itself. It is unregistered first, so the dialog manager is not left with a pointer to
        // it.
        store->Destroy();
        delete store;
    }
}

// The touch item card keeps left of the warehouse panel along the right edge.
class CashShopCardLimit : public IVyrTouchItemInfo
{
public:
    // Reports success without showing anything; these cases care about the limit the card is
    // given, not about its contents.
    bool ShowItemState(IVyrInfoWindow*, int, void*) override { return true; }
    void CloseItemInfo() override {}
    void SetItemLimit(int x) override { limits.push_back(x); }
    // Hands out the one static card whatever it is asked for. Its owner must not delete it, and it
    // lives on from one manager to the next.
    static IVyrTouchItemInfo* Make(bool) { return &s_card; }
    static inline std::vector<int> limits;
    static CashShopCardLimit s_card;
};
// Defined outside the class because a class is incomplete inside its own body and cannot hold a
// complete static object of its own type there.
CashShopCardLimit CashShopCardLimit::s_card;

TEST_F(CashShopTest, TheWarehouseCardKeepsLeftOfThePanel)
{
    // The maker has to be linked before the instance is created, since the info window manager
    // gets its touch card from it. At the end the order is reversed: the instance goes, then the
    // links.
    CInfoWndManager::LinkMakers({nullptr, &CashShopCardLimit::Make});
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    // The list is static and would otherwise carry limits from an earlier use into the exact
    // comparison below.
    CashShopCardLimit::limits.clear();
    auto* store = new CVelmorWarehouseGui("CVelmorWarehouseGui");
    ASSERT_TRUE(store->Create());
    CQelPLGuiManager::GetInstance()->AddGui(store);
    CDialogManager::GetInstance()->RegistDialog(vyr_cash::kWarehouseDialog, store, &CVelmorWarehouseGui::SwitchDialog);
    global->m_iClientWidth = 1024;
    global->m_iClientHeight = 768;
    sGU_CASHITEM_INFO list;
    list.aInfo.Add({CashShopStored(1, 50)});
    CashShopFeed(&PacketHandler_GUCashItemInfo, list);
    CVyrEventGenerator::QMXShopEvent(0, 5000);
    ASSERT_TRUE(store->IsShow());
    store->MovilOnTab(store->Tab(1));
    store->MovilOnCelda(store->Cell(0));
    ASSERT_EQ(store->Selected(), 1u);
    // 1024 - 452 = 572, the same x at which the shop's touch panel ends on a screen of this width.
    // A single entry also shows that choosing the cell set the limit once.
    EXPECT_EQ(CashShopCardLimit::limits, (std::vector<int>{1024 - 452})) << "the panel's left edge";
    CVyrEventGenerator::QMXShopEvent(2, 0);
    CDialogManager::GetInstance()->UnRegistDialog(vyr_cash::kWarehouseDialog);
    CInfoWndManager::DeleteInstance();
    CInfoWndManager::LinkMakers({});
}

} // namespace

namespace {

// A touch item card that counts its openings and closings.
class CashShopCardCount : public IVyrTouchItemInfo
{
public:
    bool ShowItemState(IVyrInfoWindow*, int, void*) override
    {
        // Keeps nothing but the last state: open after a showing, closed after a CloseItemInfo.
        open = true;
        return true;
    }
    void CloseItemInfo() override { open = false; }
    static IVyrTouchItemInfo* Make(bool) { return &s_card; }
    bool open = false;
    static CashShopCardCount s_card;
};
CashShopCardCount CashShopCardCount::s_card;

// However the warehouse ends, by the server's end notice or by its windows going, the touch item card
// goes with it, whoever opened it; a desktop tip another window owns stays.
TEST_F(CashShopTest, TheWarehousesEndClosesTheTouchItemCard)
{
    CInfoWndManager::LinkMakers({nullptr, &CashShopCardCount::Make});
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    global->m_iClientWidth = 1024;
    global->m_iClientHeight = 768;
    sGU_CASHITEM_INFO list;
    list.aInfo.Add({CashShopStored(1, 50)});
    // The info window gets a pointer to this record, and being static it stays valid for as long
    // as a tip might refer to it.
    static sITEM_TBLDAT shown{};
    const struct {
        const char* what;
        bool byDestroy;
        int opener; // 116: the warehouse's own card; 255: a card nobody asked for; else another window's tip
        int ownerAfter;
    } rows[] = {
        {"its own card, at the end notice", false, vyr_cash::kWarehouseDialog, CInfoWndManager::kNoRequester},
        {"a card it did not open, at the end notice", false, CInfoWndManager::kNoRequester,
         CInfoWndManager::kNoRequester},
        {"another window's tip, at the end notice", false, 40, 40},
        {"its own card, as its windows go", true, vyr_cash::kWarehouseDialog, CInfoWndManager::kNoRequester},
        {"a card it did not open, as its windows go", true, CInfoWndManager::kNoRequester,
         CInfoWndManager::kNoRequester},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto* store = new CVelmorWarehouseGui("CVelmorWarehouseGui");
        ASSERT_TRUE(store->Create());
        CDialogManager::GetInstance()->RegistDialog(vyr_cash::kWarehouseDialog, store,
                                                    &CVelmorWarehouseGui::SwitchDialog);
        CashShopFeed(&PacketHandler_GUCashItemInfo, list);
        CVyrEventGenerator::QMXShopEvent(0, 5000);
        ASSERT_TRUE(store->IsShow());
        // The warehouse's own card is opened as a player would, by tab and cell. The other openers
        // go straight to the info window manager with their own id as the requester.
        if (row.opener == vyr_cash::kWarehouseDialog) {
            store->MovilOnTab(store->Tab(1));
            store->MovilOnCelda(store->Cell(0));
            ASSERT_EQ(info->GetRequestGui(), vyr_cash::kWarehouseDialog);
        } else {
            info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, 0, 0, &shown, row.opener);
        }
        // Set by hand, because a tip opened for another window need not pass through the touch
        // card. Each row thus starts with the card open and shows that the warehouse's end closes
        // it.
        CashShopCardCount::s_card.open = true; // the touch card on screen
        if (row.byDestroy) {
            store->Destroy();
        } else {
            CVyrEventGenerator::QMXShopEvent(2, 0);
            EXPECT_FALSE(store->IsShow());
        }
        EXPECT_FALSE(CashShopCardCount::s_card.open) << "the touch card closed";
        // For window 40 the two results differ: the touch card is closed, but the tip still
        // belongs to 40. In the other rows no requester is left.
        EXPECT_EQ(info->GetRequestGui(), row.ownerAfter);
        CDialogManager::GetInstance()->UnRegistDialog(vyr_cash::kWarehouseDialog);
        // The rows that end by Destroy have done it already; the rest are destroyed here, so each
        // window is destroyed once before it is deleted.
        if (!row.byDestroy)
            store->Destroy();
        delete store;
        // Clears what is left of the row, above all the tip of window 40, which would otherwise
        // still be the owner when the next row starts.
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
    }
    CInfoWndManager::DeleteInstance();
    CInfoWndManager::LinkMakers({});
}

} // namespace
