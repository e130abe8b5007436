// The auction house against the requests it sends and the messages its
// replies raise: the opening list, the rows a site's records fill (at most
// ten), the site buttons, the sort codes, the item-type filter, buying and
// cancelling with their re-lists.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/auction/CAuctionHouseGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrShared/VyrWire/packets/VyrAuctionHousePackets.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/MarketScriptWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/netpeer/AuctionHousePackets.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <array>
#include <cstring>
#include <list>
#include <string>
#include <vector>

extern CQelPacketLockManager* g_pPacketLocker;

namespace auctionhouse_test {

constexpr std::uint32_t kNpc = 0xC01;
constexpr std::uint32_t kCharId = 77;

std::uint64_t AuctionLe(const std::vector<std::uint8_t>& p, std::size_t at, std::size_t size)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < size; ++i)
        v |= std::uint64_t{p[at + i]} << (8 * i);
    return v;
}

class AuctionHouseTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::MarketScriptWriter::WriteMarket("."));
        // The game's common page, which the game's dialog group loads for every window.
        vyr_guiscript::GuiScriptWriter common;
        common.ColourSurface("srfCloseBtnUp", 14, 14, 11, 22, 33);
        common.ColourSurface("srfCloseBtnFoc", 14, 14, 44, 55, 66);
        common.ColourSurface("srfCloseBtnDown", 14, 14, 77, 88, 99);
        ASSERT_TRUE(common.Write(vyr_guiscript::GuiPagePath(".", "GameCommon.srf")));
        ASSERT_TRUE(CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\GameCommon.srf"));
        LoadTexts({{"DST_MARKET_NAME", L"Nombre"},
                   {"DST_MARKET_UP_MARK", L" ^"},
                   {"DST_MARKET_DOWN_MARK", L" v"},
                   {"DST_MARKET_RESORATIVE_ITEM", L"Pociones"},
                   {"DST_MARKET_FOOD", L"Comida"},
                   {"DST_MARKET_NEW_FOOD", L"Comida nueva"},
                   {"DST_MARKET_BUY", L"Comprar %s por %s"}});
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item_data",
                                        {{"Tblidx", "Validity_Able", "Name", "Icon_Name"},
                                         {{"41", "1", "1", "pocion.png"}, {"42", "1", "1", "pocion.png"}}}));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_ITEM, "table_item_data"}}));
        g_pTableContainer = tables.get();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CMsgBoxManager::CreateInstance();
        world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) {
            info.sCharPf.charId = kCharId;
            info.sCharPf.byLevel = 30;
        });
        global->SetGamePacketGenerator(&game);
        keptLocks = g_pPacketLocker;
        g_pPacketLocker = &locks;
        window = new CAuctionHouseGui("AuctionHouseGui");
        ASSERT_TRUE(window->Create());
        CQelPLGuiManager::GetInstance()->AddGui(window);
        CDialogManager::GetInstance()->RegistDialog(CAuctionHouseGui::kDialogId, window,
                                                    &CAuctionHouseGui::SwitchDialog);
    }
    void TearDown() override
    {
        CDialogManager::GetInstance()->UnRegistDialog(CAuctionHouseGui::kDialogId);
        CQelPLGuiManager::GetInstance()->RemoveGui(window);
        window->Destroy();
        delete window;
        global->SetGamePacketGenerator(nullptr);
        g_pPacketLocker = keptLocks;
        world.reset();
        CMsgBoxManager::DeleteInstance();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        tables.reset();
        GuiFixture::TearDown();
    }
    // The requests of one opcode the window sent.
    std::vector<std::vector<std::uint8_t>> Sent(std::uint16_t opcode) const
    {
        std::vector<std::vector<std::uint8_t>> found;
        for (std::size_t i = 0; i < sender.packets.size(); ++i)
            if (sender.Opcode(i) == opcode)
                found.push_back(sender.packets[i]);
        return found;
    }
    // The server's answer to the last list request: its records, then its reply.
    void Answer(int records, std::uint32_t site, std::uint32_t siteCount, std::uint8_t page, int announced = -1)
    {
        for (int i = 0; i < records; ++i) {
            vyr::netpeer::DemoSale sale;
            sale.id = 1000 + static_cast<std::uint64_t>(i);
            sale.item = i % 2 ? 42 : 41;
            sale.price = 250 + static_cast<std::uint32_t>(i);
            sale.seller = u"Kia";
            const vyr::netpeer::Bytes packet = vyr::netpeer::AuctionHouseData(sale);
            CQelSLEventGenerator::AuctionHouseListData(packet.data() + 2);
        }
        CQelSLEventGenerator::AuctionHouseListRes(site, siteCount,
                                                  static_cast<std::uint8_t>(announced < 0 ? records : announced), page);
    }
    void Open()
    {
        CVyrEventGenerator::NPCDialogOpen(kNpc, CAuctionHouseGui::kDialogId);
        Unlock();
    }
    // The reply's handler frees the list's lock; the messages here come without it.
    void Unlock()
    {
        for (int reply : {5531, 5529, 5528, 5527})
            locks.Unlock(reply);
    }
    int Filled() const
    {
        int n = 0;
        for (int i = 0; i < CAuctionHouseGui::kRows; ++i)
            n += window->Row(i).HoldsItem() ? 1 : 0;
        return n;
    }

    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    CQelPacketLockManager locks;
    CQelPacketLockManager* keptLocks = nullptr;
    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CAuctionHouseGui* window = nullptr;
};

} // namespace auctionhouse_test

using namespace auctionhouse_test;

// The auction board's use opens the window and asks for the first site of
// every sale, with no filter and no order.
TEST_F(AuctionHouseTest, TheAuctioneerOpensTheWindowWithAListRequest)
{
    CVyrEventGenerator::NPCDialogOpen(kNpc, 96);
    EXPECT_TRUE(sender.packets.empty()) << "another dialog's NPC";
    Open();
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CAuctionHouseGui::kDialogId));
    const auto lists = Sent(4252);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].size(), 148u);
    EXPECT_EQ(AuctionLe(lists[0], 2, 4), kCharId);
    for (std::size_t at = 136; at <= 141; ++at)
        EXPECT_EQ(lists[0][at], 255) << "filter byte " << at;
    EXPECT_EQ(AuctionLe(lists[0], 142, 4), 1u);
    EXPECT_EQ(lists[0][146], 255);
    EXPECT_EQ(lists[0][147], 0);
    EXPECT_FALSE(window->BuyPanel()->IsEnabled()) << "it waits for the list";
}

// A site's records fill its rows in arrival order, never more than ten and
// never more than came, whatever count the reply claims; the reply enables
// the page's panel again.
TEST_F(AuctionHouseTest, ASitesRecordsFillAtMostTenRows)
{
    struct Case {
        const char* what;
        int records;
        int announced;
        int rows;
    };
    const Case cases[] = {{"none", 0, 0, 0},
                          {"one", 1, 1, 1},
                          {"a full site", 10, 10, 10},
                          {"one past the site", 11, 11, 10},
                          {"a count past the records that came", 2, 10, 2}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != cases) {
            window->OnClicked_BuyRefresh();
            Unlock();
        }
        Answer(c.records, 1, 1, 0, c.announced);
        EXPECT_EQ(Filled(), c.rows);
        EXPECT_EQ(window->RecordCount(), static_cast<std::size_t>(c.rows));
        EXPECT_TRUE(window->BuyPanel()->IsEnabled());
    }
    EXPECT_EQ(window->Row(0).priceStatic->GetText(), L"250");
    EXPECT_EQ(window->Row(0).sellerStatic->GetText(), L"Kia");
    EXPECT_EQ(window->Row(0).levelStatic->GetText(), L"1");
}

// Records fill rows only as the answer to a request the window sent: none
// before its first list, none after a list has come, none once it closed.
TEST_F(AuctionHouseTest, RecordsWithNoListAskedForFillNoRow)
{
    CDialogManager::GetInstance()->OpenDialog(CAuctionHouseGui::kDialogId);
    Answer(2, 1, 1, 0);
    EXPECT_EQ(Filled(), 0) << "the window asked for nothing";
    CDialogManager::GetInstance()->CloseDialog(CAuctionHouseGui::kDialogId);
    Open();
    Answer(3, 1, 1, 0);
    EXPECT_EQ(Filled(), 3) << "the answer to its list";
    Answer(2, 1, 1, 0);
    EXPECT_EQ(Filled(), 3) << "a second answer to the same list";
    EXPECT_EQ(window->RecordCount(), 3u);
}

// The list request carries the character id the avatar's record holds when
// it is sent, not one kept from before the record was filled.
TEST_F(AuctionHouseTest, TheListRequestCarriesTheCharactersCurrentId)
{
    constexpr std::uint32_t kLaterId = 0x0A0B0C0D;
    world->slGlobal.GetAvatarInfo()->sCharPf.charId = kLaterId;
    Open();
    const auto lists = Sent(4252);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(AuctionLe(lists[0], 2, 4), kLaterId);
}

// The character id the list request carries comes from the avatar's
// profile; a profile that carries none (0) gives the id of the character the
// game was entered with.
TEST_F(AuctionHouseTest, TheListRequestCarriesTheProfilesIdOrTheEnteredCharacters)
{
    constexpr std::uint32_t kEntered = 4711;
    CLobbyManager::CreateInstance();
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    sVYR_GAME_SERVER_FARM_INFO farm;
    farm.serverFarmId = 2;
    lobbies->SetServerInfo(&farm);
    lobbies->SetSelectedServerHandle(2);
    CLobby* lobby = lobbies->GetLobby(2);
    ASSERT_NE(lobby, nullptr);
    lobby->GetCharacterByIndex(1)->tSummary.charId = kEntered;
    lobby->SetSelectedCharacterIndex(1);
    const struct {
        std::uint32_t inProfile;
        std::uint32_t sent;
    } caseRows[] = {{0, kEntered}, {0x0A0B0C0D, 0x0A0B0C0D}};
    for (const auto& c : caseRows) {
        SCOPED_TRACE(c.inProfile);
        vyr::netpeer::AvatarDescription profile;
        profile.handle = 70;
        profile.name = u"Kael";
        profile.charId = c.inProfile;
        vyr::netpeer::Bytes packet = vyr::netpeer::AvatarCharInfo(profile);
        PacketHandler_GSAvatarCharInfo(packet.data(), static_cast<int>(packet.size()));
        const std::size_t before = Sent(4252).size();
        Open();
        const auto lists = Sent(4252);
        ASSERT_EQ(lists.size(), before + 1);
        EXPECT_EQ(AuctionLe(lists.back(), 2, 4), c.sent);
        CDialogManager::GetInstance()->CloseDialog(CAuctionHouseGui::kDialogId, 1);
    }
    CLobbyManager::DestoryInstance();
}

// The site buttons show the window of ten around the site, the current one pressed.
TEST_F(AuctionHouseTest, TheSiteButtonsShowTheWindowOfTenAroundTheSite)
{
    struct Case {
        std::uint32_t site, count;
        int first, shown;
        bool prevPrev, prev, next, nextNext;
    };
    const Case cases[] = {{23, 45, 21, 10, true, true, true, true},
                          {41, 45, 41, 5, true, true, true, false},
                          {10, 10, 1, 10, false, true, false, false},
                          {1, 1, 1, 1, false, false, false, false},
                          // An empty list: site 0 of none shows no site; the previous button stays enabled.
                          {0, 0, 1, 0, false, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        window->SetSite(c.site, c.count);
        int shown = 0;
        for (int i = 0; i < CAuctionHouseGui::kSiteButtons; ++i)
            if (window->SiteButton(i)->IsVisible()) {
                ++shown;
                const int number = c.first + i;
                EXPECT_EQ(window->SiteButton(i)->GetTextComponent()->GetText(), std::to_wstring(number));
                EXPECT_EQ(window->SiteButton(i)->IsDown(), number == static_cast<int>(c.site));
            }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(window->PrevPrevButton()->IsEnabled(), c.prevPrev);
        EXPECT_EQ(window->PrevButton()->IsEnabled(), c.prev);
        EXPECT_EQ(window->NextButton()->IsEnabled(), c.next);
        EXPECT_EQ(window->NextNextButton()->IsEnabled(), c.nextNext);
    }
}

// On site 0 of an empty list the enabled previous button asks for no site.
TEST_F(AuctionHouseTest, ThePreviousButtonOfAnEmptyListSendsNothing)
{
    Open();
    Answer(0, 0, 0, 0);
    Unlock();
    const std::size_t before = Sent(4252).size();
    EXPECT_TRUE(window->PrevButton()->IsEnabled());
    window->OnClicked_Prev(window->PrevButton());
    EXPECT_EQ(Sent(4252).size(), before);
}

// The name header sends its first code with the up mark, then its second
// with the down mark, then the first again.
TEST_F(AuctionHouseTest, ASortHeaderTogglesBetweenItsTwoCodes)
{
    Open();
    Answer(0, 1, 1, 0);
    for (std::uint8_t expected : {6, 2, 6}) {
        window->OnClicked_OrderItemName();
        Unlock();
        Answer(0, 1, 1, 0);
        EXPECT_EQ(window->SortType(), expected);
        EXPECT_EQ(Sent(4252).back()[146], expected);
    }
    EXPECT_EQ(window->SortButton(0)->GetTextComponent()->GetText(), L"Nombre ^");
}

// A category tab lists its category and reloads the type buttons; a type
// button chosen by its label sends the category and the type on site 1.
TEST_F(AuctionHouseTest, ACategoryAndItsItemTypeGoIntoTheListRequest)
{
    Open();
    Answer(0, 1, 1, 0);
    window->OnSelectedTab(6, 0);
    Unlock();
    EXPECT_EQ(Sent(4252).back()[137], 6);
    EXPECT_EQ(Sent(4252).back()[138], 255);
    Answer(0, 1, 1, 0);
    EXPECT_EQ(window->TypeButton(0)->GetTextComponent()->GetText(), L"Pociones");
    EXPECT_EQ(window->TypeButton(3)->GetTextComponent()->GetText(), L"");
    window->TypeButton(2)->SigClicked().Call(window->TypeButton(2));
    Unlock();
    const auto request = Sent(4252).back();
    EXPECT_EQ(request[137], 6);
    EXPECT_EQ(request[138], 79) << "found by its label";
    EXPECT_EQ(AuctionLe(request, 142, 4), 1u);
    EXPECT_EQ(request[146], 1);
    Answer(0, 1, 1, 0);
    EXPECT_TRUE(window->TypeButton(2)->IsDown()) << "the chosen type shows pressed";
    const std::size_t before = Sent(4252).size();
    window->TypeButton(5)->SigClicked().Call(window->TypeButton(5));
    EXPECT_EQ(window->ItemTypeFilter(), 255) << "an empty button chooses nothing";
    EXPECT_EQ(Sent(4252).size(), before);
}

// A right press on a filled row asks to buy it; the confirmation sends its
// sale, and the result lists the site before when it was the site's only one.
TEST_F(AuctionHouseTest, ABuyConfirmedSendsTheSaleAndItsResultRelists)
{
    Open();
    Answer(1, 3, 3, 0);
    ASSERT_EQ(window->Site(), 3u);
    CVyrEventGenerator::MsgBoxResult(1, "DST_MARKET_BUY", nullptr);
    EXPECT_TRUE(Sent(4251).empty()) << "no row chosen";
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    const CRectangle row = window->Row(0).selectButton->GetScreenRect();
    manager->OnMouseMove(0, row.left + 100, row.top + 20);
    manager->OnMouseDown(1, row.left + 100, row.top + 20, 0, false);
    manager->OnMouseUp(1, row.left + 100, row.top + 20, 0);
    EXPECT_EQ(window->SelectedRow(), 0);
    CVyrEventGenerator::MsgBoxResult(0, "DST_MARKET_BUY", nullptr);
    EXPECT_TRUE(Sent(4251).empty()) << "refused";
    CVyrEventGenerator::MsgBoxResult(1, "DST_MARKET_BUY", nullptr);
    const auto buys = Sent(4251);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(AuctionLe(buys[0], 2, 8), 1000u);
    Unlock();
    CQelSLEventGenerator::AuctionHouseBuyRes(1000);
    Unlock();
    EXPECT_EQ(AuctionLe(Sent(4252).back(), 142, 4), 2u) << "site 3 would be empty";
    EXPECT_EQ(window->Site(), 2u);
    EXPECT_EQ(window->RecordCount(), 0u);
}

// On the sell page each own sale has its cancel button; a confirmed cancel
// names its sale and the result lists the own sales again.
TEST_F(AuctionHouseTest, ACancelledSaleIsNamedAndTheOwnSalesRelisted)
{
    Open();
    Answer(0, 1, 1, 0);
    window->OnSelectPage(1);
    Unlock();
    EXPECT_EQ(Sent(4252).back()[147], 1);
    EXPECT_EQ(Sent(4252).back()[146], 10);
    Answer(2, 1, 1, 1);
    EXPECT_EQ(window->Page(), 1);
    EXPECT_TRUE(window->Row(1).cancelButton->IsVisible());
    EXPECT_FALSE(window->Row(2).cancelButton->IsVisible());
    window->OnClicked_CancelItem(window->Row(1).cancelButton);
    CVyrEventGenerator::MsgBoxResult(1, "DST_MARKET_SELL_CANCEL", nullptr);
    const auto cancels = Sent(4250);
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(AuctionLe(cancels[0], 2, 8), 1001u);
    Unlock();
    CQelSLEventGenerator::AuctionHouseSellCancelRes(1001);
    EXPECT_EQ(Sent(4252).back()[147], 1) << "the own sales again";
}

// The calculator's price sets the asking price and its fee (a hundredth, at
// least 1); a price of 0 changes nothing.
TEST_F(AuctionHouseTest, ThePriceChosenShowsItsFee)
{
    Open();
    struct Case {
        std::uint32_t value, price;
        const wchar_t* fee;
    };
    const Case cases[] = {{99, 99, L"1"}, {100, 100, L"1"}, {12345, 12345, L"123"}, {0, 12345, L"123"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CVyrEventGenerator::CalcPopupResult(0xFFFFFFFF, 44, c.value);
        EXPECT_EQ(window->SellPrice(), c.price);
        EXPECT_EQ(window->FeeStatic()->GetText(), c.fee);
    }
}

// A registered item first asks twice what the shop pays; a price past half the
// field's range is held to its top instead of wrapping round to a small one.
TEST(AuctionHousePrice, TheFirstAskIsTwiceTheSellPriceWithoutWrapping)
{
    const struct {
        std::uint32_t sell, ask;
    } rows[] = {
        {0, 1}, {1, 2}, {600, 1200}, {0x7FFFFFFF, 0xFFFFFFFE}, {0x80000000, 0xFFFFFFFF}, {0xFFFFFFFF, 0xFFFFFFFF}};
    for (const auto& r : rows)
        EXPECT_EQ(CAuctionHouseGui::DefaultAskingPrice(r.sell), r.ask) << r.sell;
}

// The pointer on a row's item shows that sale in the info window for this
// window, above the slot; off the items, and once the rows are emptied, the
// window goes.
TEST_F(AuctionHouseTest, ARowsSaleShowsInTheInfoWindowWhileThePointerIsOnItsItem)
{
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    Open();
    Answer(2, 1, 1, 0);
    window->OnMainMouseMove(0, 20, 210);
    EXPECT_EQ(info->GetRequestGui(), CAuctionHouseGui::kDialogId);
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_STATE_ITEM_DATA);
    window->OnMainMouseMove(0, 20, 300);
    EXPECT_EQ(info->GetRequestGui(), 255) << "the third row is empty";
    window->OnMainMouseMove(0, 20, 250);
    EXPECT_EQ(info->GetRequestGui(), CAuctionHouseGui::kDialogId) << "the second row's sale";
    window->DeleteItems();
    EXPECT_EQ(info->GetRequestGui(), 255) << "its record went with the rows";
    CInfoWndManager::DeleteInstance();
}

// The info window reads a sale as item data: its table index, counts, rank
// and grade, and the maker's name, which stops at 16 units, at its end or at
// a broken pair and always ends.
TEST_F(AuctionHouseTest, ASalesInfoDataCarriesItsItemAndAnEndedMakersName)
{
    struct Case {
        const char* what;
        std::u16string maker;
        std::u16string shown;
    };
    const Case cases[] = {{"a short name", u"Ana", u"Ana"},
                          {"seventeen units unended", std::u16string(17, u'x'), std::u16string(16, u'x')},
                          {"a lone high half", std::u16string(u"Ab") + char16_t(0xD83D) + u"c", u"Ab"},
                          {"a whole pair", std::u16string(u"A") + char16_t(0xD83D) + char16_t(0xDE00),
                           std::u16string(u"A") + char16_t(0xD83D) + char16_t(0xDE00)},
                          {"a pair cut at the sixteenth unit",
                           std::u16string(15, u'y') + char16_t(0xD83D) + char16_t(0xDE00), std::u16string(15, u'y')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAuctionHouseGui::sRECORD record;
        std::array<std::uint8_t, vyr_auction::kRecordBytes> in{};
        in[65] = 41;
        in[69] = 7;
        in[74] = 3;
        in[75] = 2;
        in[76] = 5;
        in[77] = 6;
        in[176] = 9;
        for (std::size_t i = 0; i < c.maker.size() && i < 17; ++i) {
            in[78 + 2 * i] = static_cast<std::uint8_t>(c.maker[i] & 0xFF);
            in[79 + 2 * i] = static_cast<std::uint8_t>(c.maker[i] >> 8);
        }
        in[112] = 0xAB;
        in[167] = 0xCD;
        ASSERT_TRUE(Vyr_ReadRecord(record.sale, in.data(), in.size()));
        const auto out = CAuctionHouseGui::TooltipProfile(record);
        EXPECT_EQ(AuctionLe({out.begin(), out.end()}, 8, 4), 41u);
        EXPECT_EQ(AuctionLe({out.begin(), out.end()}, 16, 2), 0xFFFFu);
        EXPECT_EQ(out[18], 7);
        EXPECT_EQ(out[19], 3);
        EXPECT_EQ(out[20], 5);
        EXPECT_EQ(out[21], 0);
        EXPECT_EQ(out[22], 2);
        EXPECT_EQ(out[23], 6);
        EXPECT_EQ(out[24], 9);
        std::u16string maker;
        for (std::size_t i = 0; i < 17; ++i) {
            const auto unit = static_cast<char16_t>(out[25 + 2 * i] | (out[26 + 2 * i] << 8));
            if (unit == 0)
                break;
            maker += unit;
        }
        EXPECT_TRUE(maker == c.shown) << maker.size() << " units";
        EXPECT_EQ(out[57], 0);
        EXPECT_EQ(out[58], 0) << "the name always ends";
        EXPECT_EQ(out[59], 0xAB);
        EXPECT_EQ(out[114], 0xCD);
        for (std::size_t at = 115; at < out.size(); ++at)
            EXPECT_EQ(out[at], 0) << at;
    }
}

// The page combo wears its own text box and list mask, not the search combos' looks, and the window's
// resources come from its own resource page.
TEST_F(AuctionHouseTest, ThePageComboWearsItsOwnLooksAndTheWindowHoldsItsResourcePage)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    const auto look = [](const gui::CSurface& f) {
        const PlaneSnapShot& s = f.m_BaseShot;
        return std::array<int, 5>{s.rtRect.GetWidth(), s.rtRect.GetHeight(), s.uRed, s.uGreen, s.uBlue};
    };
    const gui::CSurface expected = surfaces->GetSurface("Market.srf", "srfStaticBig");
    ASSERT_GT(expected.m_BaseShot.rtRect.GetWidth(), 0) << "the page defines the look";
    const std::list<gui::CSurface>& shown = window->PageCombo()->GetStaticBox()->GetSurface();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(look(shown.front()), look(expected));
    EXPECT_NE(look(shown.front()), look(surfaces->GetSurface("Market.srf", "srfStaticMidMidStd")))
        << "not the search combos' look";

    // The window holds its resource page while it lives and gives it back as it ends.
    gui::CResourceManager* resources = CQelPLGuiManager::GetInstance()->GetResourceManager();
    const std::size_t before = resources->GetPageCount();
    window->Destroy();
    EXPECT_EQ(resources->GetPageCount(), before - 1);
    ASSERT_TRUE(window->Create());
    EXPECT_EQ(resources->GetPageCount(), before);
}

// The close button wears the game's common close looks, not the market page's.
TEST_F(AuctionHouseTest, TheCloseButtonTakesTheCommonPagesLooks)
{
    struct Case {
        const char* what;
        std::list<gui::CSurface>* looks;
        std::uint8_t red, green, blue;
    };
    gui::CButton* close = window->CloseButton();
    const Case cases[] = {{"up", close->GetSurfaceUp(), 11, 22, 33},
                          {"focus", close->GetSurfaceFocus(), 44, 55, 66},
                          {"down", close->GetSurfaceDown(), 77, 88, 99},
                          {"disabled", close->GetSurfaceDisable(), 11, 22, 33}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.looks->size(), 1u);
        const PlaneSnapShot& shot = c.looks->front().m_BaseShot;
        EXPECT_EQ(shot.uRed, c.red);
        EXPECT_EQ(shot.uGreen, c.green);
        EXPECT_EQ(shot.uBlue, c.blue);
        EXPECT_EQ(shot.rtRect.GetWidth(), 14);
    }
}

// A window page without "dlgMain" fails the creation, and nothing of the window is built.
TEST_F(AuctionHouseTest, APageWithoutItsMainDialogFailsTheCreation)
{
    vyr_guiscript::GuiScriptWriter form;
    form.Block("dialog", "dlgOther").Rect(122, 44, 780, 680);
    ASSERT_TRUE(form.Write(vyr_guiscript::GuiPagePath(".", "Market.frm")));
    CAuctionHouseGui bare("AuctionHouseGui");
    EXPECT_FALSE(bare.Create());
    EXPECT_EQ(bare.BuyButton(), nullptr);
    EXPECT_EQ(bare.PageCombo(), nullptr);
    bare.Destroy();
}
