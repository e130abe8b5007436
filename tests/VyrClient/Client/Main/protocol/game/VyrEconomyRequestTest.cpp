// The economy's requests to the game server (shops, cash shop, warehouses,
// trade, private shops, mail, auction house), each byte for byte with the
// reply it locks and that reply's lock groups.
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "tests/VyrClient/Client/Main/protocol/game/RequestLayoutSupport.h"

namespace economy_request_test {

using namespace request_layout;
using EconomyRequestTest = RequestLayoutFixture;
// The four bytes all differ, and differ from those of kOther, so a reversed byte order, a
// shortened field or two swapped ids change the packet.
constexpr std::uint32_t kNpc = 0x01020304;
constexpr std::uint32_t kOther = 0x0A0B0C0D;

// Each row gives a name, the call, the exact packet, the opcode of the reply it locks and a mask
// of lock groups. The groups are single bits that add up: the buy requests with 3 hold groups 1
// and 2, while opening and closing a shop hold group 4.
TEST_F(EconomyRequestTest, ShopRequestsCarryTheirLayoutsAndLocks)
{
    // These are static so that the lambdas can use them without a capture. Each line goes out as
    // its three bytes in this order, and the last is the count: buyNone has 0 there and is the
    // line that must be dropped.
    static const sSHOP_BUY_CART buyA{1, 7, 2}, buyNone{3, 4, 0}, buyB{2, 9, 5};
    static const sSHOP_SELL_CART sellA{1, 3, 4}, sellB{2, 0, 1};
    const std::vector<RequestCase> cases = {
        {"NPC shop start, item-swap kind",
         [](G& g) {
             // The call takes a pointer, but the expected packet holds only the NPC and the kind;
             // the 7 behind the pointer must not appear in it.
             int held = 7;
             return g.SendNPCShopStartReq(kNpc, 1, &held);
         },
         Wire(4064).U32(kNpc).U8(1), 5141, 4},
        {"NPC shop buy, a line without count skipped",
         [](G& g) {
             // Null lines and lines with count 0 are both skipped, and the number in front counts
             // what is really sent: four entries are given, the packet says 2 and carries 1,7,2
             // and 2,9,5.
             const sSHOP_BUY_CART* lines[12] = {&buyA, nullptr, &buyNone, &buyB};
             return g.SendNPCShopBuy(kNpc, lines);
         },
         Wire(4065).U32(kNpc).U8(2).U8(1).U8(7).U8(2).U8(2).U8(9).U8(5), 5142, 3},
        {"NPC shop sell",
         [](G& g) {
             // The lines used are the second and the twelfth, so the test fails if the walk stops
             // at the first gap or ends one slot early.
             const sSHOP_SELL_CART* lines[12] = {nullptr, &sellA, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr, &sellB};
             return g.SendNPCShopSell(kNpc, lines);
         },
         Wire(4066).U32(kNpc).U8(2).U8(1).U8(3).U8(4).U8(2).U8(0).U8(1), 5140, 3},
        {"NPC shop end", [](G& g) { return g.SendNPCShopClose(); }, Wire(4067), 5143, 4},
        {"event item shop start",
         [](G& g) {
             int held = 7;
             return g.SendEventItemShopStartReq(kNpc, &held);
         },
         Wire(4180).U32(kNpc), 5363, 4},
        {"event item shop buy",
         [](G& g) {
             // The eleven entries not named here are null, since the rest of an aggregate is
             // zero-initialized.
             const sSHOP_BUY_CART* lines[12] = {&buyB};
             return g.SendEventItemShopBuyReq(kNpc, lines);
         },
         Wire(4181).U32(kNpc).U8(1).U8(2).U8(9).U8(5), 5364, 3},
        {"event item shop end", [](G& g) { return g.SendEventItemShopEndReq(); }, Wire(4182), 5365, 4},
        {"gamble", [](G& g) { return g.SendShopGambleBuyReq(kNpc); }, Wire(4183).U32(kNpc), 5367, 1},
        {"point shop buy, the rest of the twelve lines zero",
         [](G& g) {
             // Unlike the other carts this one is an array of structures with a count, and it goes
             // out at full size: two lines of 3 bytes, then 30 zero bytes for the other ten. The
             // array holds just two lines, so the sender must not read beyond the count.
             const sSHOP_BUY_CART lines[2] = {{1, 7, 2}, {2, 9, 5}};
             return g.SendShopZinTorItemBuyReq(2, lines);
         },
         Wire(4214).U8(2).U8(1).U8(7).U8(2).U8(2).U8(9).U8(5).Zeros(30), 5430, 5},
        {"point shop end", [](G& g) { return g.SendShopZinTorItemEndReq(); }, Wire(4215), 5431, 5},
        {"duration renewal",
         [](G& g) { return g.SendDurationRenewReq(kNpc, 0x11223344); },
         Wire(4221).U32(kNpc).U32(0x11223344), 5443, 1},
    };
    CheckRequests(locks, cases);
}

// A cart can be empty in two ways, with no lines at all or with lines whose count is 0, and both
// must end the same. The lock matters as much as the packet: one taken for a request that never
// left would have no reply to release it.
TEST_F(EconomyRequestTest, ACartWithNoCountedLineIsRefusedAndSendsNothing)
{
    static const sSHOP_BUY_CART buyNone{1, 7, 0};
    static const sSHOP_SELL_CART sellNone{1, 3, 0};
    const sSHOP_BUY_CART* const noBuy[12] = {};
    // A null between two lines without count makes sure that neither kind of empty line is
    // counted.
    const sSHOP_BUY_CART* const zeroBuy[12] = {&buyNone, nullptr, &buyNone};
    const sSHOP_SELL_CART* const noSell[12] = {};
    const sSHOP_SELL_CART* const zeroSell[12] = {nullptr, &sellNone};
    const std::vector<std::pair<const char*, std::function<ESendResult(G&)>>> cases = {
        {"NPC shop buy, no lines", [&](G& g) { return g.SendNPCShopBuy(kNpc, noBuy); }},
        {"NPC shop buy, lines without count", [&](G& g) { return g.SendNPCShopBuy(kNpc, zeroBuy); }},
        {"NPC shop sell, no lines", [&](G& g) { return g.SendNPCShopSell(kNpc, noSell); }},
        {"NPC shop sell, lines without count", [&](G& g) { return g.SendNPCShopSell(kNpc, zeroSell); }},
        {"event item shop buy, no lines", [&](G& g) { return g.SendEventItemShopBuyReq(kNpc, noBuy); }},
        {"event item shop buy, lines without count",
         [&](G& g) { return g.SendEventItemShopBuyReq(kNpc, zeroBuy); }},
    };
    for (const auto& [name, send] : cases) {
        // A fresh manager for each case keeps a lock left by one call from being blamed on the
        // next.
        locks = CQelPacketLockManager{};
        LockNotingSender sender(locks, 0);
        G generator(&sender);
        EXPECT_EQ(send(generator), ESendResult::Failed) << name;
        EXPECT_TRUE(sender.packets.empty()) << name;
        // Doubling from 1 to 128 visits the eight single-bit groups, which include every bit used
        // by the masks in this file's tables.
        for (int group = 1; group <= 128; group <<= 1)
            EXPECT_FALSE(locks.IsLockType(group)) << name << ": no lock taken, group " << group;
    }
}

TEST_F(EconomyRequestTest, CashShopRequestsCarryTheirLayoutsAndLocks)
{
    // Eight different bytes show a cash item id that is cut to 32 bits or has its halves swapped.
    constexpr std::uint64_t kCash = 0x0102030405060708ull;
    // The shop's own requests hold group 128, while moving or using a cash item holds only group
    // 1. The gift puts the receiver's name, a fixed 17 units, in front of the item id although the
    // call passes the id first.
    const std::vector<RequestCase> cases = {
        {"cash shop start", [](G& g) { return g.SendCashItemQMXShopStartReq(); }, Wire(4199), 5444, 128},
        {"cash shop end", [](G& g) { return g.SendCashItemQMXShopEndReq(); }, Wire(4200), 5445, 128},
        {"cash shop refresh", [](G& g) { return g.SendCashItemQMXShopRefreshReq(); }, Wire(4201), 5446, 128},
        {"cash shop buy", [](G& g) { return g.SendCashItemQMXShopBuyReq(kNpc); }, Wire(4202).U32(kNpc), 5452, 128},
        {"cash shop gift",
         [](G& g) { return g.SendCashItemQMXShopGiftReq(kNpc, L"Marta"); },
         Wire(4203).Text(u"Marta", 17).U32(kNpc), 5453, 128},
        {"cash item move", [&](G& g) { return g.SendCashItemMoveReq(kCash); }, Wire(4197).U64(kCash), 5448, 1},
        {"cash item use", [&](G& g) { return g.SendCashItemUseReq(kCash); }, Wire(4198).U64(kCash), 5449, 1},
    };
    CheckRequests(locks, cases);
}

TEST_F(EconomyRequestTest, WarehouseRequestsCarryTheirLayoutsAndLocks)
{
    // Opening and closing hold group 4, item moves group 1 and money group 2; a bank purchase
    // holds 1 and 2 together, hence 3. The amount 70000 does not fit in 16 bits and so proves the
    // wider field. The guild warehouse takes its direction as a number and must send any non-zero
    // value as 1: the row passes 7 and expects 1.
    const std::vector<RequestCase> cases = {
        {"bank load", [](G& g) { return g.SendBankLoadReq(kNpc); }, Wire(4154).U32(kNpc), 5518, 4},
        {"bank start",
         [](G& g) {
             int held = 7;
             return g.SendBankStart(kNpc, &held);
         },
         Wire(4079).U32(kNpc), 5178, 4},
        {"bank move",
         [](G& g) { return g.SendBankMove(kNpc, 1, 2, 9, 5); },
         Wire(4080).U32(kNpc).U8(1).U8(2).U8(9).U8(5), 5179, 1},
        {"bank stack move",
         [](G& g) { return g.SendBankMoveStack(kNpc, 1, 2, 9, 5, 17); },
         Wire(4081).U32(kNpc).U8(1).U8(2).U8(9).U8(5).U8(17), 5180, 1},
        {"bank end", [](G& g) { return g.SendBankEnd(); }, Wire(4082), 5181, 4},
        {"bank money in",
         [](G& g) { return g.SendBankKolda(kNpc, 70000, true); },
         Wire(4083).U32(kNpc).U32(70000).U8(1), 5184, 2},
        {"bank money out",
         [](G& g) { return g.SendBankKolda(kNpc, 70000, false); },
         Wire(4083).U32(kNpc).U32(70000).U8(0), 5184, 2},
        {"bank purchase", [](G& g) { return g.SendBankBuy(kNpc, 0, 3); }, Wire(4084).U32(kNpc).U8(0).U8(3), 5185, 3},
        {"bank item delete",
         [](G& g) {
             // The packet consists of the two position bytes 9 and 4; the value behind the pointer
             // stays out of it.
             int held = 7;
             return g.SendBankDeleteItem(9, 4, &held);
         },
         Wire(4085).U8(9).U8(4), 5186, 1},
        {"guild warehouse start",
         [](G& g) { return g.SendGuildWarehouseStart_Req(kNpc); },
         Wire(4146).U32(kNpc), 5507, 4},
        {"guild warehouse move",
         [](G& g) { return g.SendGuildWarehouseMoveReq(kNpc, 1, 2, 13, 5); },
         Wire(4147).U32(kNpc).U8(1).U8(2).U8(13).U8(5), 5508, 1},
        {"guild warehouse stack move",
         [](G& g) { return g.SendGuildWarehouseMoveStackReq(kNpc, 1, 2, 13, 5, 3); },
         Wire(4148).U32(kNpc).U8(1).U8(2).U8(13).U8(5).U8(3), 5509, 1},
        {"guild warehouse money in",
         [](G& g) { return g.SendGuildWarehouseKoldaReq(kNpc, 500, 7); },
         Wire(4150).U32(kNpc).U32(500).U8(1), 5513, 2},
        {"guild warehouse money out",
         [](G& g) { return g.SendGuildWarehouseKoldaReq(kNpc, 500, 0); },
         Wire(4150).U32(kNpc).U32(500).U8(0), 5513, 2},
        {"guild warehouse end", [](G& g) { return g.SendGuildWarehouseEnd(); }, Wire(4149), 5510, 4},
    };
    CheckRequests(locks, cases);
}

TEST_F(EconomyRequestTest, TradeAndPrivateShopRequestsCarryTheirLayoutsAndLocks)
{
    // A row ending in 0, 0 locks no reply, as with the private shop's price and item selection.
    // Starting, confirming and cancelling a trade hold 7, which is groups 1, 2 and 4. The shop's
    // title fills a fixed 33 units, but its notice is cut to its letters and preceded by its
    // length in bytes: "abc" gives 6, and an empty notice gives 0 with nothing behind it.
    const std::vector<RequestCase> cases = {
        {"trade start", [](G& g) { return g.SendTradeStartReq(kOther); }, Wire(4103).U32(kOther), 5226, 7},
        {"trade add",
         [](G& g) { return g.SendTradeAddReq(kOther, kNpc, 4); },
         Wire(4105).U32(kOther).U32(kNpc).U8(4), 5229, 1},
        {"trade remove",
         [](G& g) { return g.SendTradeDelReq(kOther, kNpc); },
         Wire(4106).U32(kOther).U32(kNpc), 5231, 1},
        {"trade count",
         [](G& g) { return g.SendTradeUpdateItem(kOther, kNpc, 9); },
         Wire(4107).U32(kOther).U32(kNpc).U8(9), 5233, 1},
        {"trade money",
         [](G& g) { return g.SendTradeKoldaUpdateReq(kOther, 1234567); },
         Wire(4108).U32(kOther).U32(1234567), 5235, 2},
        {"trade confirm",
         [](G& g) { return g.SendTradeEndReq(kOther, 0x55667788, true); },
         Wire(4109).U32(kOther).U32(0x55667788).U8(1), 5237, 7},
        {"trade confirmation taken back",
         [](G& g) { return g.SendTradeEndReq(kOther, 3, false); },
         Wire(4109).U32(kOther).U32(3).U8(0), 5237, 7},
        {"trade cancel", [](G& g) { return g.SendTradeCancelReq(kOther); }, Wire(4110).U32(kOther), 5239, 7},
        {"private shop exit", [](G& g) { return g.SendPrivateShopExitReq(); }, Wire(4123), 5280, 4},
        {"private shop open, the notice sent to its last unit",
         [](G& g) { return g.SendPrivateShopOpenReq(L"Tienda", L"abc", true); },
         Wire(4124).Text(u"Tienda", 33).U8(1).U8(6).Text(u"abc", 3), 5281, 4},
        {"private shop open, no notice",
         [](G& g) { return g.SendPrivateShopOpenReq(L"Tienda", L"", false); },
         Wire(4124).Text(u"Tienda", 33).U8(0).U8(0), 5281, 4},
        {"private shop close", [](G& g) { return g.SendPrivateShopCloseReq(); }, Wire(4125), 5283, 4},
        {"private shop enter", [](G& g) { return g.SendPrivateShopEnterReq(kOther); }, Wire(4130).U32(kOther), 5290, 4},
        {"private shop leave", [](G& g) { return g.SendPrivateShopLeaveReq(kOther); }, Wire(4131).U32(kOther), 5291, 4},
        {"private shop item insert",
         [](G& g) { return g.SendPrivateShopItemInsertReq(5, 2, 11); },
         Wire(4127).U8(5).U8(2).U8(11), 5285, 1},
        {"private shop price",
         [](G& g) { return g.SendPrivateShopItemUpdateReq(5, 0x01020304); },
         Wire(4126).U8(5).U32(0x01020304), 0, 0},
        {"private shop item delete", [](G& g) { return g.SendPrivateShopItemDeleteReq(5); }, Wire(4128).U8(5), 5287, 1},
        {"private shop item select",
         [](G& g) { return g.SendPrivateShopItemSelectReq(kOther, 5, 2); },
         Wire(4132).U32(kOther).U8(5).U8(2), 0, 0},
        {"private shop buying",
         [](G& g) {
             // All twelve bytes go out as they stand, with no count in front and the 255s
             // included, unlike the NPC cart, which drops its empty lines. Slot 0 is in the list
             // so that a zero is not mistaken for an unused entry.
             const std::uint8_t slots[12] = {0, 3, 7, 255, 255, 255, 255, 255, 255, 255, 255, 255};
             return g.SendPrivateShopItemBuyingReq(kOther, slots);
         },
         Wire(4129).U32(kOther).U8(0).U8(3).U8(7).U8(255).U8(255).U8(255).U8(255).U8(255).U8(255).U8(255).U8(255).U8(
             255),
         5288, 3},
    };
    CheckRequests(locks, cases);
}

TEST_F(EconomyRequestTest, MailAndAuctionRequestsCarryTheirLayoutsAndLocks)
{
    // Mail requests hold group 8, and those that move items and money add 1 and 2, giving 11.
    // Selling at the auction house is 64 + 2 + 1 = 67; buying and cancelling are 64 + 8 = 72. The
    // auction search text fills a fixed 65 units whatever its length.
    const std::vector<RequestCase> cases = {
        {"mail start", [](G& g) { return g.SendMailStartReq(kNpc); }, Wire(4133).U32(kNpc), 5297, 8},
        {"mail send, item and money",
         [](G& g) {
             // The position takes six bytes on the wire, 4 + 1 + 1. Without an item the same six
             // bytes are sent as zeros, so the fields behind them keep their places.
             const sITEM_POSITION_DATA item{0x0A0B0C0D, 2, 6};
             // The text's length is sent in letters here, 4 for "hola", while the private shop's
             // notice is measured in bytes; the two must not share one rule. The receiver's name
             // is padded to 17 units, the text is not padded.
             return g.SendMailSendReq(kNpc, L"Marta", L"hola", 4, &item, 900, 7);
         },
         Wire(4134).U32(kNpc).U8(4).U32(0x0A0B0C0D).U8(2).U8(6).U32(900).U8(7).Text(u"Marta", 17).U8(4).Text(u"hola",
                                                                                                                 4),
         5298, 11},
        {"mail send, no item",
         [](G& g) { return g.SendMailSendReq(kNpc, L"Marta", L"", 1, nullptr, 0, 1); },
         Wire(4134).U32(kNpc).U8(1).Zeros(6).U32(0).U8(1).Text(u"Marta", 17).U8(0), 5298, 11},
        {"mail read", [](G& g) { return g.SendMailReadReq(kNpc, 77); }, Wire(4135).U32(kNpc).U32(77), 5299, 8},
        {"mail delete", [](G& g) { return g.SendMailDelReq(kNpc, 77); }, Wire(4136).U32(kNpc).U32(77), 5301, 8},
        {"mail return", [](G& g) { return g.SendMailReturnReq(kNpc, 77); }, Wire(4137).U32(kNpc).U32(77), 5302, 8},
        {"mail reload", [](G& g) { return g.SendMailReloadReq(kNpc); }, Wire(4138).U32(kNpc), 5303, 8},
        {"mail item receive",
         [](G& g) { return g.SendMailItemReceiveReq(kNpc, 77); },
         Wire(4140).U32(kNpc).U32(77), 5307, 11},
        {"mail lock", [](G& g) { return g.SendMailLockReq(kNpc, 77, true); }, Wire(4141).U32(kNpc).U32(77).U8(1), 5308, 8},
        {"mail unlock",
         [](G& g) { return g.SendMailLockReq(kNpc, 77, false); },
         Wire(4141).U32(kNpc).U32(77).U8(0), 5308, 8},
        {"mail multiple delete, the rest zero",
         [](G& g) {
             // The packet has room for six ids: two are sent as 8 bytes and the other four as 16
             // zero bytes. The array ends after two, so the count has to limit the reading.
             const std::uint32_t ids[2] = {31, 32};
             return g.SendMailMultiDelReq(kNpc, 2, ids);
         },
         Wire(4142).U32(kNpc).U8(2).U32(31).U32(32).Zeros(16), 5310, 8},
        {"away on", [](G& g) { return g.SendCharAwayReq(true); }, Wire(4239).U8(1), 5043, 8},
        {"away off", [](G& g) { return g.SendCharAwayReq(false); }, Wire(4239).U8(0), 5043, 8},
        {"auction list",
         [](G& g) { return g.SendAuctionHouseListReq(kNpc, L"espada", 1, 2, 3, 10, 40, 255, 1, 6, 9); },
         Wire(4252).U32(kNpc).Text(u"espada", 65).U8(1).U8(2).U8(3).U8(10).U8(40).U8(255).U32(1).U8(6).U8(9), 5531,
         64},
        {"auction sell",
         [](G& g) { return g.SendAuctionHouseSellReq(50000, 2, 4, 3, 1); },
         Wire(4249).U32(50000).U8(2).U8(4).U8(3).U8(1), 5527, 67},
        {"auction sell cancel",
         [](G& g) { return g.SendAuctionHouseSellCancelReq(0x0102030405060708ull); },
         Wire(4250).U64(0x0102030405060708ull), 5528, 72},
        {"auction buy",
         [](G& g) { return g.SendAuctionHouseBuyReq(0x0102030405060708ull); },
         Wire(4251).U64(0x0102030405060708ull), 5529, 72},
    };
    CheckRequests(locks, cases);
}

// The trade answer takes no lock: each answer leaves.
TEST_F(EconomyRequestTest, TheTradeAnswerCarriesTheAskerAndTheAnswer)
{
    // The lock manager is not renewed between the answers, so a lock taken by one of them would
    // also show in the next round.
    for (std::uint8_t answer : {0, 1, 2}) {
        LockNotingSender sender(locks, 0);
        G generator(&sender);
        // The second, identical send is the real check: if the first had taken a lock, this one
        // would be held back and not reported as Sent.
        EXPECT_EQ(generator.SendTradeOkReq(kOther, answer), ESendResult::Sent);
        EXPECT_EQ(generator.SendTradeOkReq(kOther, answer), ESendResult::Sent);
        // The number is asserted before the first packet is indexed. The second packet is only
        // counted, its bytes are not compared.
        ASSERT_EQ(sender.packets.size(), 2u);
        EXPECT_EQ(sender.packets[0], std::vector<std::uint8_t>(Wire(4104).U32(kOther).U8(answer)));
    }
}

} // namespace economy_request_test
