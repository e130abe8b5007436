// The private shop window on both sides of a stand: the owner's shop opens
// with the server's creation, a bag item goes to the lowest free position,
// is priced and put on sale under the name in its input, and closes only on
// the server's answer; a visitor pages through the goods present and picks
// by real position; records out of range and unheld positions change nothing;
// the name plate over an owner is the shop's name, held to its room.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/VyrClient/Client/Main/ui/shop/ShopTestFixture.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/ui/chat/CPrivateShopBalloonGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/shop/CPrivateShopCartGui.h"
#include "VyrClient/Client/Main/ui/shop/CPrivateShopGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the private shop window and its cart with the events the server's records raise, then
// checks both what the window shows and the packets it sends. A step enters through
// CQelSLEventGenerator, a message box or calculator result, or a click handler, and its effect is
// read back from the window or from the fixture's recording sender. Handles tell the two sides
// apart: 70 is the avatar, while kPShopOwner is another player, whose handle reads 10 1A 00 00 in
// a packet. Packet counts run on through a test, so a step added in the middle shifts the indexes
// checked after it.
constexpr std::uint32_t kPShopOwner = 0x1A10;

// The position goes both into its own field and into byte 17 of the item data, from one argument,
// so the two cannot disagree. The table index is copied as raw bytes from offset 8: 310 is stored
// as 36 01 00 00 on a little-endian machine.
sPRIVATESHOP_ITEM_DATA PShopItem(std::uint8_t position, std::uint32_t tblidx, std::uint32_t price,
                                 std::uint32_t handle = 0x8A00)
{
    sPRIVATESHOP_ITEM_DATA item;
    item.hItem = handle;
    item.byPrivateShopInventorySlotPos = position;
    std::memcpy(item.abyItemData + 8, &tblidx, 4);
    item.abyItemData[16] = 1;
    item.abyItemData[17] = position;
    item.abyItemData[18] = 1;
    item.dwKolda = price;
    return item;
}

// The name is copied as two-byte characters from offset 2 of the summary, without a terminator.
// Callers keep it short enough for the array: "Bazar" fills bytes 2 to 11, and an empty name
// copies nothing.
sPRIVATESHOP_SHOP_DATA PShopRecord(std::uint32_t owner, const std::u16string& name)
{
    sPRIVATESHOP_SHOP_DATA shop;
    shop.hOwner = owner;
    std::memcpy(shop.abySummary + 2, name.data(), name.size() * 2);
    return shop;
}

// Sets the button number alone. The tests pass 1, the button whose click on a cell picks a good or
// takes it off the stand.
CKey PShopKey(int button)
{
    CKey key;
    key.m_nID = button;
    return key;
}

// The opcode is the first two bytes, low byte first: 1C 10 gives 0x101C, which is 4124. The packet
// must hold two bytes at least, so the tests assert the packet count before they read one.
std::uint16_t PShopOpcode(const std::vector<std::uint8_t>& p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

class PrivateShopWindowTest : public shoptest::ShopFixture
{
protected:
    // The order is binding: the tables are written before StartWorld loads them, and the windows
    // are added after it because AddWindow registers them with the dialog manager that StartWorld
    // creates.
    void SetUp() override
    {
        ShopFixture::SetUp();
        LoadTexts({{"DST_PRIVATESHOP_SHOPNAME_EMPTY", L" (tienda)"},
                   {"DST_PRIVATESHOP_NAMETAG_AWAY", L" [ausente]"},
                   {"DST_PRIVATESHOP_NAMETAG_READY", L"Preparando"}});
        vyr_tables::TextData texts;
        // Category 3 holds the item names: the item row's Name column, 310, points to this text,
        // not to the item's own index, though the two numbers are equal here.
        texts.categories[3] = {{310, "Poci\u00F3n"}};
        ASSERT_TRUE(WriteTexts(texts));
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data",
                                        {{"Tblidx", "Validity_Able", "Name", "Item_Type", "Max_Stack", "Icon_Name"},
                                         {{"310", "1", "310", "10", "20", "objeto_pocion.png"}}}));
        ASSERT_TRUE(StartWorld({{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                {CTableContainer::TABLE_ITEM, "table_item_data"}}));
        ASSERT_TRUE(AddWindow(window, "PrivateShopGui"));
        // The cart is its own line of the creation list, as the game's window group makes it.
        ASSERT_TRUE(AddWindow(cart, "PrivateShopCartGui"));
    }
    bool Open() const { return CDialogManager::GetInstance()->IsOpenDialog(CPrivateShopGui::kDialogId) != 0; }
    std::wstring PageLabel() const { return window->GetPageLabel()->GetText(); }
    // Enters a shop as a visitor: first the shop's state, then one record for each position, all
    // naming the same owner. The price follows the position, so position 17 costs 117, and the
    // handles count up from 0x8A10 so that no two goods share one.
    void Visit(const std::vector<std::uint8_t>& positions)
    {
        const sPRIVATESHOP_SHOP_DATA shop = PShopRecord(kPShopOwner, u"Bazar");
        CQelSLEventGenerator::PrivateShopStateVisitor(0, &shop);
        std::uint32_t handle = 0x8A10;
        for (std::uint8_t p : positions)
            CQelSLEventGenerator::PrivateShopItemDataInfo(kPShopOwner, PShopItem(p, 310, 100 + p, handle++));
    }
    // Reads the current page in cell order and returns shop positions, not cell numbers. Hidden
    // cells and cells without an item are left out, so a second page with one good gives {6} even
    // though that good stands in cell 0.
    std::vector<std::uint8_t> ShownPositions()
    {
        std::vector<std::uint8_t> out;
        for (int k = 0; k < CPrivateShopGui::kCells; ++k)
            if (window->GetCell(k).GetComponent()->IsVisible() && window->GetCell(k).HoldsItem())
                out.push_back(window->GetCell(k).GetPosition());
        return out;
    }
    // Plays the player's yes to a question: result 1 accepts, where the cancelled case below sends
    // 0. The key names the question, and the window goes by it to know what was agreed to.
    void Answer(const char* key)
    {
        SVyrEventMsgBoxResult answer{1, key, nullptr};
        RWS::CMsg msg(g_EventMsgBoxResult, &answer);
        RWS::_SendMsg(msg);
    }

    // Both are null until AddWindow makes them in SetUp. The fixture unregisters them in TearDown,
    // the cart before the window, so nothing here deletes them.
    CPrivateShopGui* window = nullptr;
    CPrivateShopCartGui* cart = nullptr;
};

TEST_F(PrivateShopWindowTest, TheOwnersShopRegistersPricesAndOpensItsSaleUnderTheNameInItsInput)
{
    const sPRIVATESHOP_SHOP_DATA created = PShopRecord(70, u"");
    // The last argument says that the shop is the avatar's own; with false the same event leaves
    // this window closed, as the next test shows.
    CQelSLEventGenerator::PrivateShopState(0, 0, &created, true);
    ASSERT_TRUE(Open()) << "the creation opens the window";
    EXPECT_EQ(window->GetShopType(), CPrivateShopGui::PRIVATESHOP_OWNER);
    EXPECT_EQ(PageLabel(), L"1 / 6") << "an owner always has six pages";
    // Compares just the last nine characters, the length of " (tienda)", so the check does not
    // depend on the avatar's name in front of them. A shorter text makes the start wrap round, and
    // substr then throws, which also fails the test.
    EXPECT_EQ(std::wstring(window->GetShopNameInput()->GetText())
                  .substr(std::wstring(window->GetShopNameInput()->GetText()).size() - 9),
              L" (tienda)")
        << "an unnamed shop takes its owner's name";
    EXPECT_FALSE(window->GetSoldOutPanel()->IsVisible());

    // The sale needs an item first; a right-click in a bag takes the lowest free position.
    sltest::Recorder said({&g_EventCalcPopupShow});
    // With no goods on the stand the sale button must send nothing, which also keeps the first
    // recorded packet free for the registration below.
    window->OnClickedBtnSale();
    EXPECT_TRUE(sender.packets.empty());
    // The packet repeats the first and last arguments, 2 and 4, after the shop position the window
    // chose itself, 0 because the stand is still empty.
    CVyrEventGenerator::RegPrivateShopItem(2, 1, 4);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x1F, 0x10, 0, 2, 4}));
    // The server's answer is what puts the item on the stand; the request before it only asked.
    CQelSLEventGenerator::PrivateShopItem(0, PShopItem(0, 310, 1));
    EXPECT_EQ(window->GetItemCount(), 1);
    EXPECT_TRUE(window->GetCell(0).HoldsItem());
    EXPECT_TRUE(window->GetCell(0).GetPriceButton()->IsClickEnable()) << "a held item can be priced";
    EXPECT_FALSE(window->GetCell(1).GetPriceButton()->IsClickEnable());

    window->GetCell(0).OnClickedBtnPrice(nullptr);
    EXPECT_EQ(said.Count(g_EventCalcPopupShow), 1);
    // Both results travel as the same event and differ in their place: 2 is some other user of the
    // calculator, kPlace is this window. If the window ignored the place, the 500 would go out as
    // a price as well.
    SVyrEventCalcPopupResult other{0, 2, 500}, price{0, CPrivateShopGui::kPlace, 1500};
    RWS::CMsg otherMsg(g_EventCalcPopupResult, &other), priceMsg(g_EventCalcPopupResult, &price);
    RWS::_SendMsg(otherMsg);
    RWS::_SendMsg(priceMsg);
    ASSERT_EQ(sender.packets.size(), 2u) << "only the shop's own calculator prices";
    // The position, 0, is followed by the price in four bytes, low byte first: 1500 is 0x05DC,
    // hence DC 05 00 00.
    EXPECT_EQ(sender.packets[1], (std::vector<std::uint8_t>{0x1E, 0x10, 0, 0xDC, 0x05, 0, 0}));

    window->GetShopNameInput()->SetText(L"Pociones");
    window->SetAway(true);
    // Same key as the accepted answer below but result 0, so it is the result and not the key
    // alone that lets the sale go out.
    SVyrEventMsgBoxResult cancelled{0, "DST_PRIVATESHOP_MSG_SALE_OPEN", nullptr};
    RWS::CMsg cancelledMsg(g_EventMsgBoxResult, &cancelled);
    RWS::_SendMsg(cancelledMsg);
    EXPECT_EQ(sender.packets.size(), 2u) << "a cancelled question sends nothing";
    Answer("DST_PRIVATESHOP_MSG_SALE_OPEN");
    ASSERT_EQ(sender.packets.size(), 3u);
    const auto& open = sender.packets[2];
    EXPECT_EQ(PShopOpcode(open), 4124);
    // The name starts right after the opcode as two-byte characters, and the length of 8 bounds
    // the read to "Pociones". The away flag comes later, 66 bytes into the body.
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(open.data() + 2), 8), u"Pociones");
    EXPECT_EQ(open[2 + 66], 1) << "away";

    sPRIVATESHOP_SHOP_DATA selling = PShopRecord(70, u"Pociones");
    // The sale starts with this state from the server, not with the packet sent above; from here
    // the name, the prices and the goods are locked.
    CQelSLEventGenerator::PrivateShopState(2, 1, &selling, true);
    EXPECT_TRUE(window->IsSale());
    EXPECT_FALSE(window->GetShopNameInput()->IsEnabled()) << "locked while selling";
    EXPECT_FALSE(window->GetCell(0).GetPriceButton()->IsClickEnable());
    // The cell still holds its item, so the click is refused because of the sale and not for want
    // of something to remove.
    window->OnShopItemClicked(&window->GetCell(0), PShopKey(1));
    EXPECT_EQ(sender.packets.size(), 3u) << "no removal while selling";

    // Closing asks; the answer closes the window and no second exit goes out.
    window->OnClickedBtnClose();
    ASSERT_EQ(sender.packets.size(), 4u);
    EXPECT_EQ(PShopOpcode(sender.packets[3]), 4123);
    EXPECT_TRUE(Open());
    const sPRIVATESHOP_SHOP_DATA gone = PShopRecord(70, u"");
    // The count stays at four after this: closing on the server's word must not run the exit
    // request again.
    CQelSLEventGenerator::PrivateShopState(1, 2, &gone, true);
    EXPECT_FALSE(Open());
    EXPECT_EQ(sender.packets.size(), 4u);
    EXPECT_EQ(window->GetShopType(), CPrivateShopGui::PRIVATESHOP_NONE);
    EXPECT_EQ(window->GetItemCount(), 0);
}

TEST_F(PrivateShopWindowTest, AnotherPlayersShopOnlyTouchesTheOwnersWindowWhenItIsTheAvatars)
{
    const sPRIVATESHOP_SHOP_DATA created = PShopRecord(kPShopOwner, u"Bazar");
    // Same creation event as for the owner, but with the avatar flag false and a foreign handle.
    CQelSLEventGenerator::PrivateShopState(0, 0, &created, false);
    EXPECT_FALSE(Open());
    EXPECT_EQ(window->GetShopType(), CPrivateShopGui::PRIVATESHOP_NONE);
}

TEST_F(PrivateShopWindowTest, AVisitorPagesThroughTheGoodsPresentAndPicksByTheirRealPosition)
{
    struct Case {
        std::vector<std::uint8_t> positions;
        std::wstring firstLabel;
        std::vector<std::uint8_t> firstPage;
        std::wstring lastLabel;
        std::vector<std::uint8_t> lastPage;
    };
    // Pages are counted from the goods present, six to a page, not from their positions: 3, 17 and
    // 35 share one page, while seven goods need two. An empty shop still has its one page,
    // together with the sold out panel.
    const Case cases[] = {
        {{3, 17, 35}, L"1 / 1", {3, 17, 35}, L"1 / 1", {3, 17, 35}},
        {{0, 1, 2, 3, 4, 5, 6}, L"1 / 2", {0, 1, 2, 3, 4, 5}, L"2 / 2", {6}},
        {{}, L"1 / 1", {}, L"1 / 1", {}},
    };
    for (const Case& c : cases) {
        Visit(c.positions);
        ASSERT_TRUE(Open());
        EXPECT_EQ(PageLabel(), c.firstLabel);
        EXPECT_EQ(ShownPositions(), c.firstPage);
        EXPECT_FALSE(window->GetSaleButton()->IsVisible()) << "a visitor has no sale";
        EXPECT_TRUE(window->GetMailButton()->IsVisible());
        EXPECT_EQ(window->GetSoldOutPanel()->IsVisible(), c.positions.empty());
        // Two presses even where there are two pages at most, so the second one tries to run past
        // the end.
        window->OnClickedBtnNext();
        window->OnClickedBtnNext();
        EXPECT_EQ(PageLabel(), c.lastLabel) << "the last page stays the last";
        EXPECT_EQ(ShownPositions(), c.lastPage);
        // Ending the visit closes the window, so the next case begins from a closed shop and
        // cannot pass on goods left from this one.
        CQelSLEventGenerator::PrivateShopStateVisitor(1, nullptr);
        EXPECT_FALSE(Open());
    }

    Visit({3, 17, 35});
    EXPECT_EQ(cart->GetOwner(), kPShopOwner) << "the visitor's cart follows the visit";
    sender.packets.clear();
    window->OnShopItemClicked(&window->GetCell(1), PShopKey(1));
    ASSERT_EQ(sender.packets.size(), 1u);
    // Cell 1 shows the second good present, which stands at position 17. The packet carries the
    // owner's handle and that 17; sending the cell number would pick the wrong good.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x24, 0x10, 0x10, 0x1A, 0, 0, 17, 1}));
    window->OnClickedBtnClose();
    ASSERT_EQ(sender.packets.size(), 2u);
    EXPECT_EQ(sender.packets[1], (std::vector<std::uint8_t>{0x23, 0x10, 0x10, 0x1A, 0, 0}));
}

TEST_F(PrivateShopWindowTest, BuyingTheLastItemOfTheSecondPageBringsTheVisitorBackToOne)
{
    Visit({0, 1, 2, 3, 4, 5, 6});
    window->OnClickedBtnNext();
    ASSERT_EQ(PageLabel(), L"2 / 2");
    // The array has room for a whole shop, but the count of 1 passed with it means that the first
    // entry alone is read.
    sPRIVATESHOP_ITEM_DATA bought[kPrivateShopSlots];
    bought[0] = PShopItem(6, 310, 106);
    CQelSLEventGenerator::PrivateShopItemBuying(70, true, bought, 1);
    // Six goods fill exactly one page, so page two no longer exists and the window has to step
    // back rather than show an empty one.
    EXPECT_EQ(PageLabel(), L"1 / 1");
    EXPECT_EQ(window->GetItemCount(), 6);
    EXPECT_EQ(ShownPositions(), (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(PrivateShopWindowTest, RecordsOutOfRangeAndPositionsTheShopDoesNotHoldChangeNothing)
{
    Visit({3});
    sPRIVATESHOP_ITEM_DATA bought[kPrivateShopSlots];
    // Position 9 is a valid place with nothing on it, and 200 lies outside the shop; both must
    // leave the count alone.
    bought[0] = PShopItem(9, 310, 1);
    bought[1] = PShopItem(200, 310, 1);
    CQelSLEventGenerator::PrivateShopItemBuying(70, true, bought, 2);
    EXPECT_EQ(window->GetItemCount(), 1) << "a position the shop does not hold";
    // Positions run from 0 to 35, so 36 is the first one past the end.
    CQelSLEventGenerator::PrivateShopItemDataInfo(kPShopOwner, PShopItem(36, 310, 1));
    CQelSLEventGenerator::PrivateShopItemDataInfo(70, PShopItem(4, 310, 1));
    EXPECT_EQ(window->GetItemCount(), 1) << "past the last position, or the avatar's own record";
    CQelSLEventGenerator::PrivateShopItemSelect(40, 1);
    // The array really has 36 entries while the count claims 99, so the window has to limit the
    // count before it copies. Position 0 holds no item, yet its state is stored; the last check
    // shows that a state does not make a good appear.
    std::uint8_t states[36] = {};
    states[0] = 9;
    CQelSLEventGenerator::PrivateShopItemState(states, 99);
    EXPECT_EQ(window->GetItem(0).byItemState, 9) << "a count past 36 is held to 36";
    EXPECT_EQ(ShownPositions(), (std::vector<std::uint8_t>{3}));
}

TEST_F(PrivateShopWindowTest, TheNamePlateIsTheShopsNameWithTheAwayMarkHeldToItsRoom)
{
    struct Case {
        const wchar_t* name;
        bool away;
        std::wstring plate;
    };
    const std::wstring longName(400, L'x');
    // A null name and an empty one both fall back to the owner's name with the shop text. The away
    // mark is added after either kind of name, and a name of 400 characters is cut to 255.
    const Case cases[] = {
        {L"Pociones", true, L"Pociones [ausente]"},
        {L"Pociones", false, L"Pociones"},
        {L"", true, L"Kael (tienda) [ausente]"},
        {nullptr, false, L"Kael (tienda)"},
        {longName.c_str(), false, std::wstring(255, L'x')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPrivateShopGui::NameTagText(c.name, c.away, L"Kael"), c.plate) << (c.name ? c.name : L"(none)");

    // The fixture does not make the balloon manager, so this test creates it and deletes it again
    // at its end.
    ASSERT_TRUE(CBalloonManager::CreateInstance());
    CBalloonManager* balloons = CBalloonManager::GetInstance();
    CQelSLEventGenerator::PrivateShopNameTag(70, 0, 3, L"Pociones");
    EXPECT_TRUE(balloons->GetBalloons().empty()) << "kind 3 shows nothing";
    CQelSLEventGenerator::PrivateShopNameTag(70, 1, 1, L"Pociones");
    ASSERT_EQ(balloons->GetBalloons().size(), 1u);
    auto* plate = dynamic_cast<CPrivateShopBalloonGui*>(balloons->GetBalloons().begin()->second);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(std::wstring(plate->GetText()->GetText()), L"Pociones [ausente]");
    // A handle that belongs to nobody adds no second plate.
    CQelSLEventGenerator::PrivateShopNameTag(0xFFFFFFFF, 1, 1, L"Pociones");
    EXPECT_EQ(balloons->GetBalloons().size(), 1u);
    CBalloonManager::DeleteInstance();
}

} // namespace

// A press raises the shop and the cart that goes with it only where the shop is the top window under the
// pointer: a press on a window lying over the shop leaves that window on top.
TEST_F(PrivateShopWindowTest, APressRaisesTheShopOnlyWhereItIsTheTopWindow)
{
    Visit({3});
    ASSERT_TRUE(Open());
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    gui::CComponent* shop = window->GetRoot();
    const CRectangle at = shop->GetScreenRect();
    // A window over the shop's left half.
    gui::CDialog cover(CRectangle(at.left, at.top, at.left + at.GetWidth() / 2, at.bottom), screen,
                       CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    cover.Raise();
    struct Case {
        const char* what;
        int x;
        gui::CComponent* top;
    };
    // The order of the cases matters: the first needs the cover still on top, and the second press
    // raises the shop above it.
    const Case cases[] = {
        {"on the window over the shop", at.left + 10, &cover},
        {"on the shop itself", at.right - 10, shop},
    };
    for (const Case& c : cases) {
        const int y = at.top + at.GetHeight() / 2;
        screen->OnMouseDown(0, c.x, y, 1, false);
        screen->OnMouseUp(0, c.x, y, 0);
        // The probe stays at the left edge, where the two windows overlap, even when the press was
        // on the right. Only there does the stacking order decide which one is found.
        EXPECT_EQ(screen->GetChildComponentReverseAt(at.left + 10, y), c.top) << c.what;
    }
}
