// Game-server requests leave as their opcode and packed little-endian body.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelShortcutData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Calls the request builders of CGamePacketGenerator and compares the bytes they hand to a
// recording sender with the packet expected: a little-endian opcode, then the packed fields.
// Separate tests cover the limits on names, mail texts and formatted text. The lock tests install
// their own manager behind g_pPacketLocker, which the generators share; there a request gives
// Sent, Held while an earlier reply is awaited, or Failed when it could not leave. Replies are fed
// to CQelPacketHandler, or time is passed with Update, to free a lock.
extern CQelPacketLockManager* g_pPacketLocker;

namespace {

// Takes the place of the connection: it keeps a copy of the bytes of each packet in sending order
// and reports success. Because the bytes are copied, the checks made after the send don't depend
// on the generator's buffer.
class GamePacketRecordingSender : public CQelNetSender
{
public:
    bool SendPacket(int size, void* data) override
    {
        const auto* b = static_cast<const std::uint8_t*>(data);
        packets.emplace_back(b, b + size);
        return true;
    }
    std::vector<std::vector<std::uint8_t>> packets;
};

// Each row is one call and the whole packet it must produce. No lock manager is installed by this
// test, and every row must give Sent, though rows such as the item move and the item delete hold
// each other up once GamePacketLockTest installs one.
TEST(GamePacketGeneratorTest, RequestsCarryTheirOpcodeAndBody)
{
    struct RequestCase {
        const char* name;
        std::function<ESendResult(CGamePacketGenerator&)> send;
        // The whole packet, opcode included, low byte first: the war fog row starts 0x2F, 0x10 for
        // 0x102F, which is 4143, and its argument 0x01020304 follows as 04 03 02 01.
        std::vector<std::uint8_t> bytes;
    };
    // Arguments such as 0x01020304 and 0x0A0B0C0D have a different value in each byte, so a wrong
    // byte order or two swapped fields would show. Argument order is not always wire order: the
    // battle attribute call ends with 9, yet that byte leaves before the 3 and the 4. A value may
    // also be reduced, as in the rp bonus row, where 42 leaves as 1.
    const RequestCase cases[] = {
        {"war fog update",
         [](CGamePacketGenerator& g) { return g.SendWarFogUpdateReq(0x01020304); },
         {0x2F, 0x10, 0x04, 0x03, 0x02, 0x01}},
        {"portal add",
         [](CGamePacketGenerator& g) { return g.SendPortalAddReq(0x01020304); },
         {0x18, 0x10, 0x04, 0x03, 0x02, 0x01}},
        {"guild warehouse start",
         [](CGamePacketGenerator& g) { return g.SendGuildWarehouseStart_Req(0x01020304); },
         {0x32, 0x10, 0x04, 0x03, 0x02, 0x01}},
        {"guild warehouse move",
         [](CGamePacketGenerator& g) { return g.SendGuildWarehouseMoveReq(0x01020304, 1, 2, 12, 5); },
         {0x33, 0x10, 0x04, 0x03, 0x02, 0x01, 1, 2, 12, 5}},
        {"guild warehouse end", [](CGamePacketGenerator& g) { return g.SendGuildWarehouseEnd(); }, {0x35, 0x10}},
        {"guild emblem create",
         [](CGamePacketGenerator& g) {
             // The emblem goes out as six raw bytes in array order, with no length before them, so
             // the caller's array must hold six.
             const std::uint8_t emblem[6] = {1, 2, 3, 4, 5, 6};
             return g.SendGuildCreateEmblemReq(emblem);
         },
         {0x37, 0x10, 1, 2, 3, 4, 5, 6}},
        {"guild emblem change",
         [](CGamePacketGenerator& g) {
             // The bytes run the other way from the create row, so the two expected packets differ
             // in their bodies as well as in their opcodes.
             const std::uint8_t emblem[6] = {6, 5, 4, 3, 2, 1};
             return g.SendGuildChangeEmblemReq(emblem);
         },
         {0x38, 0x10, 6, 5, 4, 3, 2, 1}},
        {"bank load",
         [](CGamePacketGenerator& g) { return g.SendBankLoadReq(0x01020304); },
         {0x3A, 0x10, 0x04, 0x03, 0x02, 0x01}},
        {"tournament areas", [](CGamePacketGenerator& g) { return g.SendTolvarTrevikInfoReq(); }, {0x44, 0x10}},
        {"time quest enter",
         [](CGamePacketGenerator& g) { return g.SendTimeQuestEnterReq(0x01020304, 2); },
         {0x14, 0x10, 0x04, 0x03, 0x02, 0x01, 2}},
        {"ultimate dungeon enter",
         [](CGamePacketGenerator& g) { return g.SendUltimateDungeonEnterReq(0x01020304, 1); },
         {0xAC, 0x10, 0x04, 0x03, 0x02, 0x01, 1}},
        {"battle dungeon enter, no item",
         [](CGamePacketGenerator& g) { return g.SendBattleDungeonEnterReq(0x01020304, 0xFFFFFFFF); },
         {0xBD, 0x10, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"party dungeon difficulty",
         [](CGamePacketGenerator& g) { return g.SendPartyDungeonChangeReq(0x0A0B0C0D); },
         {0x58, 0x10, 0x0D, 0x0C, 0x0B, 0x0A}},
        {"party dungeon reset", [](CGamePacketGenerator& g) { return g.SendPartyDungeonInitReq(); }, {0x59, 0x10}},
        {"party stage choice", [](CGamePacketGenerator& g) { return g.SendPartySelectStateReq(2); }, {0xBC, 0x10, 2}},
        {"rank battle board, party",
         [](CGamePacketGenerator& g) { return g.SendRBInfoReq(1); },
         {0x15, 0x10, 1}},
        {"rank battle join",
         [](CGamePacketGenerator& g) { return g.SendRBJoinReq(0x01020304, 81); },
         {0x16, 0x10, 0x04, 0x03, 0x02, 0x01, 81, 0, 0, 0}},
        {"rank battle leave",
         [](CGamePacketGenerator& g) { return g.SendRBLeaveReq(82); },
         {0x17, 0x10, 82, 0, 0, 0}},
        {"free battle challenge",
         [](CGamePacketGenerator& g) { return g.SendFreeBattleChallengeReq(0x01020304); },
         {0x02, 0x10, 0x04, 0x03, 0x02, 0x01}},
        {"collection altar check",
         [](CGamePacketGenerator& g) {
             // Each position packs to 6 bytes, a u32 and two single bytes: {0x11, 1, 2} becomes
             // 0x11, 0, 0, 0, 1, 2. Seven of them behind the opcode and the u32 argument make 2 +
             // 4 + 42 = 48 bytes, with no count byte.
             const sITEM_POSITION_DATA items[7] = {{0x11, 1, 2}, {0x12, 1, 3}, {0x13, 1, 4}, {0x14, 1, 5},
                                                   {0x15, 2, 0}, {0x16, 2, 1}, {0x17, 2, 2}};
             return g.SendZRXCheckReq(0x01020304, items);
         },
         {0x12, 0x10, 0x04, 0x03, 0x02, 0x01, 0x11, 0, 0, 0, 1, 2, 0x12, 0, 0, 0, 1, 3, 0x13, 0, 0, 0, 1, 4,
          0x14, 0, 0, 0, 1, 5, 0x15, 0, 0, 0, 2, 0, 0x16, 0, 0, 0, 2, 1, 0x17, 0, 0, 0, 2, 2}},
        {"collection altar reward",
         [](CGamePacketGenerator& g) { return g.SendZRXRewardReq(0x01020304, 3); },
         {0x13, 0x10, 0x04, 0x03, 0x02, 0x01, 3, 0, 0, 0}},
        {"dice roll", [](CGamePacketGenerator& g) { return g.SendRoolReq(); }, {0x41, 0x10}},
        {"item dice", [](CGamePacketGenerator& g) { return g.SendItemDiceReq(0, 0); }, {0xC8, 0x10, 0, 0, 0, 0, 0}},
        {"dojo NPC information",
         [](CGamePacketGenerator& g) { return g.SendDojo_NPCInfoReq(0x01020304); },
         {0x79, 0x10, 0x04, 0x03, 0x02, 0x01}},
        {"gamble",
         [](CGamePacketGenerator& g) { return g.SendShopGambleBuyReq(0x01020304); },
         {0x57, 0x10, 0x04, 0x03, 0x02, 0x01}},
        {"shop buy, empty lines skipped",
         [](CGamePacketGenerator& g) {
             // A line is left out when its pointer is null or its third value is 0. Of the twelve
             // entries, eight are null by initialisation, one is null by hand and `none` has a
             // zero, so the count byte is 2 and only `first` and `last` follow it, in that order.
             static const sSHOP_BUY_CART first{1, 7, 2}, none{3, 4, 0}, last{2, 9, 1};
             const sSHOP_BUY_CART* const lines[12] = {&first, nullptr, &none, &last};
             return g.SendNPCShopBuy(0x01020304, lines);
         },
         {0xE1, 0x0F, 0x04, 0x03, 0x02, 0x01, 2, 1, 7, 2, 2, 9, 1}},
        {"shop sell, empty lines skipped",
         [](CGamePacketGenerator& g) {
             // The same rule for selling, with the empty lines in front: the null and the zero
             // line are passed over, not taken as the end of the cart, so the packet says one line
             // and carries 1, 3, 4.
             static const sSHOP_SELL_CART first{1, 3, 4}, none{1, 4, 0};
             const sSHOP_SELL_CART* const lines[12] = {nullptr, &none, &first};
             return g.SendNPCShopSell(0x01020304, lines);
         },
         {0xE2, 0x0F, 0x04, 0x03, 0x02, 0x01, 1, 1, 3, 4}},
        {"shop close", [](CGamePacketGenerator& g) { return g.SendNPCShopClose(); }, {0xE3, 0x0F}},
        {"event shop buy",
         [](CGamePacketGenerator& g) {
             // A first value of 0 doesn't make a line empty; the third value does. {0, 5, 1} is
             // therefore sent, and the eleven null entries after it are skipped.
             static const sSHOP_BUY_CART line{0, 5, 1};
             const sSHOP_BUY_CART* const lines[12] = {&line};
             return g.SendEventItemShopBuyReq(0x01020304, lines);
         },
         {0x55, 0x10, 0x04, 0x03, 0x02, 0x01, 1, 0, 5, 1}},
        {"event shop close", [](CGamePacketGenerator& g) { return g.SendEventItemShopEndReq(); }, {0x56, 0x10}},
        {"trade start",
         [](CGamePacketGenerator& g) { return g.SendTradeStartReq(0x01020304); },
         {0x07, 0x10, 0x04, 0x03, 0x02, 0x01}},
        {"trade add",
         [](CGamePacketGenerator& g) { return g.SendTradeAddReq(0x01020304, 0x0A0B0C0D, 3); },
         {0x09, 0x10, 0x04, 0x03, 0x02, 0x01, 0x0D, 0x0C, 0x0B, 0x0A, 3}},
        {"trade remove",
         [](CGamePacketGenerator& g) { return g.SendTradeDelReq(0x01020304, 0x0A0B0C0D); },
         {0x0A, 0x10, 0x04, 0x03, 0x02, 0x01, 0x0D, 0x0C, 0x0B, 0x0A}},
        {"trade recount",
         [](CGamePacketGenerator& g) { return g.SendTradeUpdateItem(0x01020304, 0x0A0B0C0D, 2); },
         {0x0B, 0x10, 0x04, 0x03, 0x02, 0x01, 0x0D, 0x0C, 0x0B, 0x0A, 2}},
        {"trade confirm",
         [](CGamePacketGenerator& g) { return g.SendTradeEndReq(0x01020304, 7, true); },
         {0x0D, 0x10, 0x04, 0x03, 0x02, 0x01, 7, 0, 0, 0, 1}},
        {"trade cancel",
         [](CGamePacketGenerator& g) { return g.SendTradeCancelReq(0x01020304); },
         {0x0E, 0x10, 0x04, 0x03, 0x02, 0x01}},
        {"warehouse close", [](CGamePacketGenerator& g) { return g.SendBankEnd(); }, {0xF2, 0x0F}},
        {"duration renew",
         [](CGamePacketGenerator& g) { return g.SendDurationRenewReq(0x01020304, 0x0A0B0C0D); },
         {0x7D, 0x10, 0x04, 0x03, 0x02, 0x01, 0x0D, 0x0C, 0x0B, 0x0A}},
        {"cash shop start", [](CGamePacketGenerator& g) { return g.SendCashItemQMXShopStartReq(); }, {0x67, 0x10}},
        {"cash shop end", [](CGamePacketGenerator& g) { return g.SendCashItemQMXShopEndReq(); }, {0x68, 0x10}},
        {"cash shop refresh", [](CGamePacketGenerator& g) { return g.SendCashItemQMXShopRefreshReq(); }, {0x69, 0x10}},
        {"cash shop buy",
         [](CGamePacketGenerator& g) { return g.SendCashItemQMXShopBuyReq(0x01020304); },
         {0x6A, 0x10, 0x04, 0x03, 0x02, 0x01}},
        {"cash shop gift, the name in its 17 units",
         [](CGamePacketGenerator& g) { return g.SendCashItemQMXShopGiftReq(0x01020304, L"Mirah"); },
         {0x6B, 0x10, 'M', 0, 'i', 0, 'r', 0, 'a', 0, 'h', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x03, 0x02, 0x01}},
        {"cash item move",
         [](CGamePacketGenerator& g) { return g.SendCashItemMoveReq(0x0102030405060708); },
         {0x65, 0x10, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"cash item use",
         [](CGamePacketGenerator& g) { return g.SendCashItemUseReq(0x0102030405060708); },
         {0x66, 0x10, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"mail read",
         [](CGamePacketGenerator& g) { return g.SendMailReadReq(0x01020304, 0x0A0B0C0D); },
         {0x27, 0x10, 0x04, 0x03, 0x02, 0x01, 0x0D, 0x0C, 0x0B, 0x0A}},
        {"mail delete",
         [](CGamePacketGenerator& g) { return g.SendMailDelReq(0x01020304, 9); },
         {0x28, 0x10, 0x04, 0x03, 0x02, 0x01, 9, 0, 0, 0}},
        {"mail return",
         [](CGamePacketGenerator& g) { return g.SendMailReturnReq(0x01020304, 9); },
         {0x29, 0x10, 0x04, 0x03, 0x02, 0x01, 9, 0, 0, 0}},
        {"mail reload",
         [](CGamePacketGenerator& g) { return g.SendMailReloadReq(0x01020304); },
         {0x2A, 0x10, 0x04, 0x03, 0x02, 0x01}},
        {"mail attachment",
         [](CGamePacketGenerator& g) { return g.SendMailItemReceiveReq(0x01020304, 9); },
         {0x2C, 0x10, 0x04, 0x03, 0x02, 0x01, 9, 0, 0, 0}},
        {"mail lock",
         [](CGamePacketGenerator& g) { return g.SendMailLockReq(0x01020304, 9, true); },
         {0x2D, 0x10, 0x04, 0x03, 0x02, 0x01, 9, 0, 0, 0, 1}},
        {"mail multi delete, at most six",
         [](CGamePacketGenerator& g) {
             // Seven ids are offered and the count says seven, but the packet has room for six:
             // its count byte is 6 and id 7 is dropped. The size is 2 + 4 + 1 + 6 * 4 = 31 bytes.
             const std::uint32_t ids[7] = {1, 2, 3, 4, 5, 6, 7};
             return g.SendMailMultiDelReq(0x01020304, 7, ids);
         },
         {0x2E, 0x10, 0x04, 0x03, 0x02, 0x01, 6, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0}},
        {"mail send without an item, the days kept to ten",
         [](CGamePacketGenerator& g) { return g.SendMailSendReq(0x01020304, L"Kia", L"Hi", 1, nullptr, 0, 30); },
         [] {
             // After the opcode and the u32 argument come the byte 1, six zero bytes where an
             // item's position would stand, a zero u32 and the days. The days sit at offset 17,
             // and the 30 asked for is cut to 10.
             std::vector<std::uint8_t> b = {0x26, 0x10, 0x04, 0x03, 0x02, 0x01, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10};
             // The rest of the array is zero by initialisation, so the name fills a fixed field of
             // 17 two-byte units whatever its length.
             const std::uint8_t name[34] = {'K', 0, 'i', 0, 'a', 0};
             b.insert(b.end(), std::begin(name), std::end(name));
             // The text is not a fixed field: a count of units, here 2, and then just those units,
             // with no terminator behind them.
             b.insert(b.end(), {2, 'H', 0, 'i', 0});
             return b;
         }()},
        {"auction house list, a category and its item type on the second site",
         [](CGamePacketGenerator& g) {
             // The ninth argument, 2, is the one that widens: it leaves as a u32, while the
             // arguments around it take one byte each.
             return g.SendAuctionHouseListReq(0x01020304, L"Po", 255, 6, 30, 1, 70, 255, 2, 1, 0);
         },
         [] {
             std::vector<std::uint8_t> b = {0x9C, 0x10, 0x04, 0x03, 0x02, 0x01};
             // The search text has a fixed field of 130 bytes, 65 units, padded with zeros. With
             // the 6 bytes before it and the 12 after it the packet is 148 bytes.
             const std::uint8_t name[130] = {'P', 0, 'o', 0};
             b.insert(b.end(), std::begin(name), std::end(name));
             b.insert(b.end(), {255, 6, 30, 1, 70, 255, 2, 0, 0, 0, 1, 0});
             return b;
         }()},
        {"auction house sell",
         [](CGamePacketGenerator& g) { return g.SendAuctionHouseSellReq(0x01020304, 1, 5, 3, 24); },
         {0x99, 0x10, 0x04, 0x03, 0x02, 0x01, 1, 5, 3, 24}},
        {"auction house sell cancel",
         [](CGamePacketGenerator& g) { return g.SendAuctionHouseSellCancelReq(0x0102030405060708); },
         {0x9A, 0x10, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"auction house buy",
         [](CGamePacketGenerator& g) { return g.SendAuctionHouseBuyReq(0x0102030405060708); },
         {0x9B, 0x10, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"away on", [](CGamePacketGenerator& g) { return g.SendCharAwayReq(true); }, {0x8F, 0x10, 1}},
        {"away off", [](CGamePacketGenerator& g) { return g.SendCharAwayReq(false); }, {0x8F, 0x10, 0}},
        {"power reading",
         [](CGamePacketGenerator& g) {
             return g.SendGaugelMeasure(0x01020304);
         },
         {0xF6, 0x0F, 0x04, 0x03, 0x02, 0x01}},
        {"invite by handle",
         [](CGamePacketGenerator& g) { return g.SendPartyInvite(0x01020304); },
         {0xE6, 0x0F, 0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"item move",
         [](CGamePacketGenerator& g) { return g.SendItemMoveReq(6, 10, 6, 11); },
         {0xD6, 0x0F, 6, 10, 6, 11}},
        {"item stack move",
         [](CGamePacketGenerator& g) { return g.SendItemStackMoveReq(1, 2, 1, 3, 3); },
         {0xD7, 0x0F, 1, 2, 1, 3, 3}},
        {"item delete",
         [](CGamePacketGenerator& g) {
             // The flag starts at 7, which the call must overwrite with 0 when the request leaves.
             // The row turns any other value into Failed, so the common check for Sent covers the
             // flag too.
             int held = 7;
             auto r = g.SendItemDeleteReq(2, 9, &held);
             return held == 0 ? r : ESendResult::Failed;
         },
         {0xD8, 0x0F, 2, 9}},
        {"item upgrade",
         [](CGamePacketGenerator& g) { return g.SendItemUpgradeReq(0x11223344, 1, 2, 3, 4, 255, 255); },
         {0xDD, 0x0F, 0x44, 0x33, 0x22, 0x11, 1, 2, 3, 4, 255, 255}},
        {"item change option",
         [](CGamePacketGenerator& g) { return g.SendItemChangeOptionReq(1, 2, 3, 4, 0xFFFF); },
         {0xD0, 0x10, 1, 2, 3, 4, 0xFF, 0xFF}},
        {"battle attribute",
         [](CGamePacketGenerator& g) { return g.SendItemChangeBattleAttributeReq(5, 1, 2, 3, 4, 9); },
         {0xCD, 0x10, 5, 0, 0, 0, 1, 2, 9, 3, 4}},
        {"quibo mix create, two pairs",
         [](CGamePacketGenerator& g) {
             // The packet has a fixed place for five pairs: the two given take 4 bytes and the
             // remaining 6 are zero. The count byte before them tells how many are meant.
             const std::uint8_t pairs[2][2] = {{1, 4}, {2, 9}};
             return g.SendQuiboMixItemCreateReq(0x01020304, 0x0A0B0C0D, 2, pairs);
         },
         {0x61, 0x10, 4, 3, 2, 1, 0x0D, 0x0C, 0x0B, 0x0A, 2, 1, 4, 2, 9, 0, 0, 0, 0, 0, 0}},
        {"quibo mix create, a count above five sends five",
         [](CGamePacketGenerator& g) {
             // The array holds exactly five pairs while the count says 9, so the builder must cut
             // the count before it copies, or it would read past the array. The count byte sent is
             // the cut one, 5.
             const std::uint8_t pairs[5][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}};
             return g.SendQuiboMixItemCreateReq(7, 62, 9, pairs);
         },
         {0x61, 0x10, 7, 0, 0, 0, 62, 0, 0, 0, 5, 1, 1, 1, 2, 1, 3, 1, 4, 1, 5}},
        {"seal", [](CGamePacketGenerator& g) { return g.SendItemSealReq(1, 2, 3, 4); }, {0xC5, 0x10, 1, 2, 3, 4}},
        {"seal extract", [](CGamePacketGenerator& g) { return g.SendItemSealExtractReq(1, 2); }, {0xC6, 0x10, 1, 2}},
        {"repair",
         [](CGamePacketGenerator& g) { return g.SendItemRepair(0x0A0B0C0D, 6, 3); },
         {0xDB, 0x0F, 0x0D, 0x0C, 0x0B, 0x0A, 6, 3}},
        {"repair all", [](CGamePacketGenerator& g) { return g.SendItemAllRepair(7); }, {0xD9, 0x0F, 7, 0, 0, 0}},
        {"identify", [](CGamePacketGenerator& g) { return g.SendItemIdentification(1, 4); }, {0xDE, 0x0F, 1, 4}},
        {"shop identify",
         [](CGamePacketGenerator& g) { return g.SendItemIdentifyReq(8, 1, 4); },
         {0x40, 0x10, 8, 0, 0, 0, 1, 4}},
        {"disassemble", [](CGamePacketGenerator& g) { return g.SendItemDisassembleReq(2, 5); }, {0x62, 0x10, 2, 5}},
        {"insert bead",
         [](CGamePacketGenerator& g) { return g.SendItemSocketInsertBeadReq(1, 2, 6, 0); },
         {0xCB, 0x10, 1, 2, 6, 0}},
        {"destroy bead",
         [](CGamePacketGenerator& g) { return g.SendItemSocketDestroyBeadReq(6, 0); },
         {0xCC, 0x10, 6, 0}},
        {"pick item",
         [](CGamePacketGenerator& g) { return g.SendPickUpWorldItemReq(0x01020304); },
         {0xDA, 0x0F, 0, 4, 3, 2, 1}},
        {"pick money",
         [](CGamePacketGenerator& g) { return g.SendPickUpWorldKoldaReq(0x01020304); },
         {0xDF, 0x0F, 0, 4, 3, 2, 1}},
        {"quest item delete",
         [](CGamePacketGenerator& g) { return g.SendQuestItemDeleteReq(14, nullptr); },
         {0xFE, 0x0F, 14}},
        {"quick slot set",
         [](CGamePacketGenerator& g) { return g.SendSetIconToQuickSlot(300, 48, 0, 2, 7); },
         {0x04, 0x10, 0x2C, 0x01, 0, 0, 48, 0, 2, 7}},
        {"quick slot unset",
         [](CGamePacketGenerator& g) { return g.SendUnsetIconFromQuickSlot(11); },
         {0x05, 0x10, 11}},
        {"quick teleport load",
         [](CGamePacketGenerator& g) { return g.SendQuickTeleportLoadReq(1, 0); },
         {0x87, 0x10, 1, 0}},
        {"quick teleport update",
         [](CGamePacketGenerator& g) { return g.SendQuickTeleportUpdateReq(9, 2); },
         {0x88, 0x10, 9, 0, 0, 0, 2}},
        {"quick teleport delete",
         [](CGamePacketGenerator& g) { return g.SendQuickTeleportDelReq(9, 3); },
         {0x89, 0x10, 9, 0, 0, 0, 3}},
        {"quick teleport use",
         [](CGamePacketGenerator& g) { return g.SendQuickTeleportUseReq(9, 4); },
         {0x8A, 0x10, 9, 0, 0, 0, 4}},
        {"skill learn", [](CGamePacketGenerator& g) { return g.SendSkillLearnReq(0x0102); }, {0xCD, 0x0F, 2, 1, 0, 0}},
        {"skill learn by item",
         [](CGamePacketGenerator& g) { return g.SendSkillLearnByItemReq(1, 3); },
         {0xCE, 0x0F, 1, 3}},
        {"skill upgrade", [](CGamePacketGenerator& g) { return g.SendSkillUpgradeReq(5); }, {0xCF, 0x0F, 5}},
        {"rp bonus",
         [](CGamePacketGenerator& g) { return g.SendSkillRpBonusSettingReq(5, 2, 42); },
         {0xD0, 0x0F, 5, 2, 1}},
        {"buff drop",
         [](CGamePacketGenerator& g) { return g.SendBuffDropReq(3, 1, 0x0A0B); },
         {0xD5, 0x0F, 3, 1, 0x0B, 0x0A, 0, 0}},
        {"skill init", [](CGamePacketGenerator& g) { return g.SendSkillInitReq(4); }, {0x5E, 0x10, 4, 0, 0, 0}},
        {"skill reset plus", [](CGamePacketGenerator& g) { return g.SendSkillResetPlusReq(1, 6); }, {0x5F, 0x10, 1, 6}},
        {"transform cancel",
         [](CGamePacketGenerator& g) { return g.SendTransformCancelReq(); },
         {0x3F, 0x10}},
        {"knock-down release",
         [](CGamePacketGenerator& g) { return g.SendCharKnockDownReleaseNfy(); },
         {0x93, 0x10}},
        {"title select",
         [](CGamePacketGenerator& g) { return g.SendCharTitleSelectReq(0x0304); },
         {0xBA, 0x10, 4, 3, 0, 0}},
        {"bank item delete",
         [](CGamePacketGenerator& g) {
             // A value other than 0 or 1 at the start shows that the call itself cleared the flag;
             // a flag left alone would stay 7 and turn the row into Failed.
             int held = 7;
             auto r = g.SendBankDeleteItem(9, 4, &held);
             return held == 0 ? r : ESendResult::Failed;
         },
         {0xF5, 0x0F, 9, 4}},
        {"bank start",
         [](CGamePacketGenerator& g) {
             int held = 7;
             // Opening the bank writes its flag as well: 0 once the request has left. The flag
             // can't be left out here, since SendBankStart with a null pointer sends nothing, as
             // the held-requests test shows.
             auto r = g.SendBankStart(0x01020304, &held);
             return held == 0 ? r : ESendResult::Failed;
         },
         {0xEF, 0x0F, 4, 3, 2, 1}},
        {"shop start",
         [](CGamePacketGenerator& g) {
             // The flag is passed but its value is not checked in this row; the result and the
             // bytes are.
             int held = 7;
             return g.SendNPCShopStartReq(0x01020304, 1, &held);
         },
         {0xE0, 0x0F, 4, 3, 2, 1, 1}},
        {"event item shop start",
         [](CGamePacketGenerator& g) {
             int held = 7;
             return g.SendEventItemShopStartReq(5, &held);
         },
         {0x54, 0x10, 5, 0, 0, 0}},
        {"private shop exit", [](CGamePacketGenerator& g) { return g.SendPrivateShopExitReq(); }, {0x1B, 0x10}},
        {"private shop open, the notice sent up to its last unit",
         [](CGamePacketGenerator& g) { return g.SendPrivateShopOpenReq(L"Tienda", L"Hi", true); },
         [] {
             // The shop name is a fixed field of 66 bytes, 33 units. Behind it come the open flag,
             // the notice's length and its units without a terminator. That length counts bytes,
             // so "Hi" gives 4, whereas a mail's text gives 2 for the same word.
             std::vector<std::uint8_t> b = {0x1C, 0x10};
             const std::uint8_t name[66] = {'T', 0, 'i', 0, 'e', 0, 'n', 0, 'd', 0, 'a', 0};
             b.insert(b.end(), std::begin(name), std::end(name));
             b.insert(b.end(), {1, 4, 'H', 0, 'i', 0});
             return b;
         }()},
        {"private shop open, no notice",
         [](CGamePacketGenerator& g) { return g.SendPrivateShopOpenReq(nullptr, nullptr, false); },
         [] {
             // A null name leaves its field all zero instead of shortening the packet, and a null
             // notice gives the length 0 and no units: 2 + 66 + 2 = 70 bytes.
             std::vector<std::uint8_t> b = {0x1C, 0x10};
             b.resize(2 + 66, 0);
             b.insert(b.end(), {0, 0});
             return b;
         }()},
        {"private shop close", [](CGamePacketGenerator& g) { return g.SendPrivateShopCloseReq(); }, {0x1D, 0x10}},
        {"private shop enter",
         [](CGamePacketGenerator& g) { return g.SendPrivateShopEnterReq(0x01020304); },
         {0x22, 0x10, 0x04, 0x03, 0x02, 0x01}},
        {"private shop leave",
         [](CGamePacketGenerator& g) { return g.SendPrivateShopLeaveReq(0x01020304); },
         {0x23, 0x10, 0x04, 0x03, 0x02, 0x01}},
        {"private shop item insert",
         [](CGamePacketGenerator& g) { return g.SendPrivateShopItemInsertReq(3, 1, 7); },
         {0x1F, 0x10, 3, 1, 7}},
        {"private shop item price",
         [](CGamePacketGenerator& g) { return g.SendPrivateShopItemUpdateReq(3, 0x01020304); },
         {0x1E, 0x10, 3, 0x04, 0x03, 0x02, 0x01}},
        {"private shop item delete",
         [](CGamePacketGenerator& g) { return g.SendPrivateShopItemDeleteReq(35); },
         {0x20, 0x10, 35}},
        {"private shop item select",
         [](CGamePacketGenerator& g) { return g.SendPrivateShopItemSelectReq(0x01020304, 4, 2); },
         {0x24, 0x10, 0x04, 0x03, 0x02, 0x01, 4, 2}},
        {"private shop buying, the chosen slots packed to the front",
         [](CGamePacketGenerator& g) {
             // 255 marks a place with no choice and 0 is a real slot, so the builder can't treat
             // zero as empty. The chosen 2, 9 and 0 move to the front in their order, and the nine
             // places left are filled with 255.
             const std::uint8_t slots[12] = {255, 2, 255, 255, 9, 255, 255, 255, 255, 255, 255, 0};
             return g.SendPrivateShopItemBuyingReq(0x01020304, slots);
         },
         {0x21, 0x10, 0x04, 0x03, 0x02, 0x01, 2, 9, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255}},
        {"point shop buy, the lines past the count zero",
         [](CGamePacketGenerator& g) {
             // The array has a third line that the count leaves out; its nines must not appear in
             // the packet.
             const sSHOP_BUY_CART lines[3] = {{1, 2, 3}, {0, 5, 1}, {9, 9, 9}};
             return g.SendShopZinTorItemBuyReq(2, lines);
         },
         [] {
             std::vector<std::uint8_t> b = {0x76, 0x10, 2, 1, 2, 3, 0, 5, 1};
             // The packet has places for twelve lines of 3 bytes: 2 + 1 + 36 = 39. Two lines take
             // 6 bytes and the remaining 30 are zero.
             b.resize(39, 0);
             return b;
         }()},
        {"point shop buy, a count above twelve sends twelve",
         [](CGamePacketGenerator& g) {
             sSHOP_BUY_CART lines[14];
             for (std::uint8_t i = 0; i < 14; ++i)
                 lines[i] = {0, i, 1};
             return g.SendShopZinTorItemBuyReq(14, lines);
         },
         [] {
             // The count byte is the cut one, 12, not the 14 passed in, so it agrees with the
             // number of lines that follow.
             std::vector<std::uint8_t> b = {0x76, 0x10, 12};
             for (std::uint8_t i = 0; i < 12; ++i)
                 b.insert(b.end(), {0, i, 1});
             return b;
         }()},
        {"point shop end", [](CGamePacketGenerator& g) { return g.SendShopZinTorItemEndReq(); }, {0x77, 0x10}},
    };
    for (const RequestCase& c : cases) {
        // A sender of its own for each row means that packets[0] is that row's packet and that a
        // builder sending twice, or not at all, is caught by the size check.
        GamePacketRecordingSender sender;
        CGamePacketGenerator generator(&sender);
        EXPECT_EQ(c.send(generator), ESendResult::Sent) << c.name;
        // This has to stop the test, not just note the failure, because the next line reads
        // packets[0].
        ASSERT_EQ(sender.packets.size(), 1u) << c.name;
        EXPECT_EQ(sender.packets[0], c.bytes) << c.name;
    }
}

// Party, guild, dojo, warehouse, trade and the client's own notices: each
// builder's opcode, size and fields in the order the server reads them.
TEST(GamePacketGeneratorTest, PartyGuildWarehouseAndNoticeRequestsCarryTheirFields)
{
    using G = CGamePacketGenerator;
    using prottest::Fields;
    // No byte value occurs twice across the two constants, so a row that mixes them up, or writes
    // one in the wrong byte order, can't match by chance.
    constexpr std::uint32_t kNpc = 0x01020304, kOther = 0x0A0B0C0D;
    struct RequestCase {
        const char* name;
        std::function<ESendResult(G&)> send;
        // Built with Fields from the decimal opcode and the fields in wire order, so the width of
        // each field can be read off the row. The comparison is still byte for byte over the whole
        // packet.
        std::vector<std::uint8_t> bytes;
    };
    // Each record is a byte and two u16 values, 5 bytes when packed. The values use different
    // bytes, so their order and width show in the packet.
    const sSHORTCUT_UPDATE_DATA keys[2] = {{1, 0x0203, 0x0405}, {2, 0x0607, 0x0809}};
    // Some rows pin a conversion. A guild warehouse flag of 5 leaves as 1, and a party answer of
    // 0x0101 keeps its low byte. The server command says 6 units but sends 7, since its length
    // leaves out the terminator. The key bindings always fill 100 records of 5 bytes: two are
    // given and 98 are zero, so the packet is 2 + 1 + 500 = 503 bytes.
    const RequestCase cases[] = {
        {"item exchange, the second byte first", [](G& g) { return g.SendItemExchangeReq(kNpc, 1, 2, 3); },
         Fields(4291).U32(kNpc).U8(2).U8(1).U8(3)},
        {"quest item move", [](G& g) { return g.SendQuestItemMoveReq(4, 9); }, Fields(4093).U8(4).U8(9)},
        {"revival", [](G& g) { return g.SendCharRevivalReq(1); }, Fields(4017).U8(1)},
        {"warehouse move", [](G& g) { return g.SendBankMove(kNpc, 1, 2, 8, 5); },
         Fields(4080).U32(kNpc).U8(1).U8(2).U8(8).U8(5)},
        {"warehouse stack move", [](G& g) { return g.SendBankMoveStack(kNpc, 1, 2, 8, 5, 7); },
         Fields(4081).U32(kNpc).U8(1).U8(2).U8(8).U8(5).U8(7)},
        {"warehouse money in", [](G& g) { return g.SendBankKolda(kNpc, 1500, true); },
         Fields(4083).U32(kNpc).U32(1500).U8(1)},
        {"warehouse money out", [](G& g) { return g.SendBankKolda(kNpc, 20, false); },
         Fields(4083).U32(kNpc).U32(20).U8(0)},
        {"warehouse purchase", [](G& g) { return g.SendBankBuy(kNpc, 0, 3); }, Fields(4084).U32(kNpc).U8(0).U8(3)},
        {"guild warehouse stack move", [](G& g) { return g.SendGuildWarehouseMoveStackReq(kNpc, 1, 2, 12, 5, 4); },
         Fields(4148).U32(kNpc).U8(1).U8(2).U8(12).U8(5).U8(4)},
        {"guild warehouse money, any non-zero deposits",
         [](G& g) { return g.SendGuildWarehouseKoldaReq(kNpc, 700, 5); }, Fields(4150).U32(kNpc).U32(700).U8(1)},
        {"guild warehouse money out", [](G& g) { return g.SendGuildWarehouseKoldaReq(kNpc, 700, 0); },
         Fields(4150).U32(kNpc).U32(700).U8(0)},
        {"trade answer", [](G& g) { return g.SendTradeOkReq(kOther, 2); }, Fields(4104).U32(kOther).U8(2)},
        {"trade money", [](G& g) { return g.SendTradeKoldaUpdateReq(kOther, 99); }, Fields(4108).U32(kOther).U32(99)},
        {"mail start", [](G& g) { return g.SendMailStartReq(kNpc); }, Fields(4133).U32(kNpc)},
        {"party create, the name in its 9 units", [](G& g) { return g.SendPartyCreate(L"Lobos"); },
         Fields(4068).Text(u"Lobos", 9)},
        {"party invite by id", [](G& g) { return g.SendPartyInvite_CharID(kOther); },
         Fields(4071).U32(kOther).Zero(18)},
        {"party answer, the low byte", [](G& g) { return g.SendPartyResponseInvite(0x0101); }, Fields(4073).U8(1)},
        {"party leave", [](G& g) { return g.SendPartyLeave(); }, Fields(4074)},
        {"party kick", [](G& g) { return g.SendPartyKickOut(kOther); }, Fields(4075).U32(kOther)},
        {"party leader", [](G& g) { return g.SendPartyChangeLeader(kOther); }, Fields(4076).U32(kOther)},
        {"party money looting", [](G& g) { return g.SendPartyKoldaDivision(2); }, Fields(4077).U8(2)},
        {"party item looting", [](G& g) { return g.SendPartyItemDivision(3); }, Fields(4078).U8(3)},
        {"party shared target", [](G& g) { return g.SendPartyShareTargetReq(4, kOther); },
         Fields(4156).U8(4).U32(kOther)},
        {"battle dungeon leave", [](G& g) { return g.SendBattleDungeonLeaveReq(); }, Fields(4286)},
        {"guild create, the name in its 17 units", [](G& g) { return g.SendGuildCreateReq(kNpc, L"Halcones"); },
         Fields(4112).U32(kNpc).Text(u"Halcones", 17)},
        {"guild invite", [](G& g) { return g.SendGuildInviteReq(kOther); }, Fields(4113).U32(kOther)},
        {"guild function", [](G& g) { return g.SendGuildFunctionAddReq(kNpc, 6); }, Fields(4144).U32(kNpc).U8(6)},
        {"guild rename", [](G& g) { return g.SendGuildChangeNameReq(L"Grullas", 1, 4); },
         Fields(4155).Text(u"Grullas", 17).U8(1).U8(4)},
        {"guild money", [](G& g) { return g.SendGuildGiveKolda(kNpc, 5000); }, Fields(4145).U32(kNpc).U32(5000)},
        {"dojo found", [](G& g) { return g.SendDojo_CreateReq(kNpc); }, Fields(4204).U32(kNpc)},
        {"dojo upgrade, no stone", [](G& g) { return g.SendDojo_FunctionAddReq(kNpc, 22, 255, 255); },
         Fields(4206).U32(kNpc).U8(22).U8(255).U8(255)},
        {"dojo challenge", [](G& g) { return g.SendDojo_ScrambleReq(kNpc); }, Fields(4211).U32(kNpc)},
        {"dojo challenge answer", [](G& g) { return g.SendDojo_ScrambleResponseReq(true); }, Fields(4212).U8(1)},
        {"free battle answer", [](G& g) { return g.SendFreeBattleAcceptRes(2); }, Fields(4099).U8(2)},
        {"tutorial hints", [](G& g) { return g.SendTutorialHintUpdateReq(0x80000005); }, Fields(4001).U32(0x80000005)},
        {"tutorial quit", [](G& g) { return g.SendTutorialPlayQuitReq(); }, Fields(4003)},
        {"portal", [](G& g) { return g.SendPortalReq(kNpc, 3); }, Fields(4121).U32(kNpc).U8(3)},
        {"teleport refused", [](G& g) { return g.SendTeleportConfirmReq(false, 7); }, Fields(4192).U8(0).U8(7)},
        {"equipment look", [](G& g) { return g.SendPCInfoView(kOther); }, Fields(4087).U32(kOther)},
        {"server command, its units and terminator", [](G& g) { return g.SendServerCommand(L"@oro 5"); },
         Fields(4043).U16(6).Text(u"@oro 5", 7)},
        {"enter world", [](G& g) { return g.SendEnterWorld(); }, Fields(4041)},
        {"chat server key", [](G& g) { return g.SendAuthKeyCommunityServerReq(); }, Fields(4040)},
        {"ready for the chat server", [](G& g) { return g.SendCharReadyForCommunityServerNfy(); }, Fields(4023)},
        {"game leave", [](G& g) { return g.SendGameLeaveReq(); }, Fields(4039)},
        {"back to the characters", [](G& g) { return g.SendCharServerExitReq(); }, Fields(4237)},
        {"server change", [](G& g) { return g.SendServerChangeReq(); }, Fields(4018)},
        {"key bindings, two records", [&keys](G& g) { return g.SendCharKeyUpdateReq(2, keys); },
         Fields(4240).U8(2).U8(1).U16(0x0203).U16(0x0405).U8(2).U16(0x0607).U16(0x0809).Zero(98 * 5)},
    };
    for (const RequestCase& c : cases) {
        GamePacketRecordingSender sender;
        G generator(&sender);
        EXPECT_EQ(c.send(generator), ESendResult::Sent) << c.name;
        ASSERT_EQ(sender.packets.size(), 1u) << c.name;
        EXPECT_EQ(sender.packets[0], c.bytes) << c.name;
    }

    // The client's information notice carries the application time first.
    GamePacketRecordingSender sender;
    G generator(&sender);
    ASSERT_EQ(generator.SendClientInfoNfy(true), ESendResult::Sent);
    ASSERT_EQ(sender.packets.size(), 1u);
    const std::vector<std::uint8_t>& info = sender.packets[0];
    // The size must hold before the ranges below are taken: they reach up to byte 6 and beyond,
    // and on a shorter packet the iterators would be out of range.
    ASSERT_EQ(info.size(), 11u);
    EXPECT_EQ(std::vector<std::uint8_t>(info.begin(), info.begin() + 2), (std::vector<std::uint8_t>{0xE5, 0x10}));
    // Bytes 2 to 5 hold the time, which changes from run to run, so they are passed over. The
    // argument true follows at byte 6 as 1, and four zero bytes end the packet.
    EXPECT_EQ(std::vector<std::uint8_t>(info.begin() + 6, info.end()), (std::vector<std::uint8_t>{1, 0, 0, 0, 0}));
}

// A name of 20 characters leaves as its first 16 units and the terminator; a
// character above U+FFFF takes two units and a surrogate code point ends it.
TEST(GamePacketGeneratorTest, RenameSendsAtMostSixteenUnits)
{
    struct NameCase {
        const wchar_t* name;
        // The units expected before the first zero unit of the field; the terminator itself is not
        // listed.
        std::vector<char16_t> units;
    };
    // U+1F600 splits into a pair: less 0x10000 it is 0xF600, whose upper part 0x3D gives 0xD83D
    // and whose low ten bits 0x200 give 0xDE00. In the last case the lone 0xD800 stops the copy,
    // so the y behind it is lost too and the name is just x.
    const NameCase cases[] = {
        {L"ABCDEFGHIJKLMNOPQRST",
         {u'A', u'B', u'C', u'D', u'E', u'F', u'G', u'H', u'I', u'J', u'K', u'L', u'M', u'N', u'O', u'P'}},
        {L"a\U0001F600b", {u'a', 0xD83D, 0xDE00, u'b'}},
        {L"x\xD800y", {u'x'}},
    };
    for (const NameCase& c : cases) {
        GamePacketRecordingSender sender;
        CGamePacketGenerator generator(&sender);
        EXPECT_EQ(generator.SendCharRenameReq(c.name, 1, 2), ESendResult::Sent);
        ASSERT_EQ(sender.packets.size(), 1u);
        const std::vector<std::uint8_t>& p = sender.packets[0];
        // The name doesn't change the size: opcode 2, two single bytes, and 17 units of 2 bytes
        // make 38. The full 16-unit name still leaves the last unit for its terminator.
        ASSERT_EQ(p.size(), 38u);
        EXPECT_EQ(p[0] | p[1] << 8, 4236);
        // The two byte arguments stand before the name here, though the call passes them after it;
        // in the guild rename they follow the name.
        EXPECT_EQ(p[2], 1);
        EXPECT_EQ(p[3], 2);
        std::vector<char16_t> units;
        // Reads the field unit by unit from offset 4 until a unit that is zero in both bytes.
        // Testing both matters, since plain letters have a zero high byte. The bound on at + 1
        // keeps the loop inside the packet if no terminator is found.
        for (std::size_t at = 4; at + 1 < p.size() && (p[at] | p[at + 1]); at += 2)
            units.push_back(static_cast<char16_t>(p[at] | p[at + 1] << 8));
        EXPECT_EQ(units, c.units);
    }
}

// A mail's text goes as its units and their count and no further: 130
// characters send 128 units (309 bytes); a character above U+FFFF counts two.
TEST(GamePacketGeneratorTest, AMailSendsItsTextUpTo128UnitsAndNoMore)
{
    struct TextCase {
        std::wstring text;
        // Counted in two-byte units, not characters: three characters with one above U+FFFF make
        // 4.
        std::size_t units;
    };
    const TextCase cases[] = {{std::wstring(130, L'x'), 128}, {L"a\U0001F600b", 4}, {L"", 0}};
    // An item is given this time, so its u32 and two bytes must fill the places that are zero in a
    // mail without one.
    const sITEM_POSITION_DATA item{0x0A0B0C0D, 1, 4};
    for (const TextCase& c : cases) {
        GamePacketRecordingSender sender;
        CGamePacketGenerator generator(&sender);
        // The last argument asks for 0 days, the lower end of the range; the upper end is covered
        // by the row that asks for 30 and gets 10.
        EXPECT_EQ(generator.SendMailSendReq(7, L"Kia", c.text.c_str(), 2, &item, 0, 0), ESendResult::Sent);
        ASSERT_EQ(sender.packets.size(), 1u);
        const std::vector<std::uint8_t>& p = sender.packets[0];
        // 53 bytes come before the text: 18 up to and including the days, 34 of name and 1 for the
        // count. The three cases give 53 + 256 = 309, 53 + 8 = 61 and 53 bytes.
        EXPECT_EQ(p.size(), 53 + 2 * c.units);
        // The count stands in one byte right before the text, and 128 still fits in it. It must be
        // the number of units sent, not the 130 asked for.
        EXPECT_EQ(p[52], c.units);
        EXPECT_EQ(p[7] | p[8] << 8 | p[9] << 16 | p[10] << 24, 0x0A0B0C0D);
        EXPECT_EQ(p[11], 1);
        EXPECT_EQ(p[12], 4);
        EXPECT_EQ(p[17], 1) << "a mail is kept one day at least";
    }
}

// The invite by name formats the name into its field: 16 units and the
// terminator of a 26-unit field, a '%' in a name printed as itself.
TEST(GamePacketGeneratorTest, AnInviteByNameFormatsTheNameIntoItsField)
{
    // The second name would misread the arguments if it were used as a format itself; it has to
    // come out letter for letter. A null name still sends the request, with an empty field.
    const std::pair<const wchar_t*, std::u16string> cases[] = {
        {L"ABCDEFGHIJKLMNOPQRST", u"ABCDEFGHIJKLMNOP"},
        {L"a%sb%d", u"a%sb%d"},
        {L"a\U0001F600b", u"a\U0001F600b"},
        {nullptr, u""},
    };
    for (const auto& [name, units] : cases) {
        GamePacketRecordingSender sender;
        CGamePacketGenerator generator(&sender);
        EXPECT_EQ(generator.SendPartyInvite_Name(name), ESendResult::Sent);
        ASSERT_EQ(sender.packets.size(), 1u);
        // 2 bytes of opcode and 26 units of 2 bytes make 54. Starting from zeros means that
        // everything behind the name, terminator included, is expected to be zero: leftovers in
        // the field would fail the comparison.
        std::vector<std::uint8_t> expected(54, 0);
        // 4072 is 0x0FE8, so the packet starts with 0xE8, 0x0F.
        expected[0] = 4072 & 0xFF;
        expected[1] = 4072 >> 8;
        for (std::size_t i = 0; i < units.size(); ++i) {
            expected[2 + 2 * i] = static_cast<std::uint8_t>(units[i]);
            expected[3 + 2 * i] = static_cast<std::uint8_t>(units[i] >> 8);
        }
        EXPECT_EQ(sender.packets[0], expected);
    }
}

// Checks the two text helpers on their own. wide_format rewrites a format so that its text
// arguments are read as wide; formatear prints into a field of two-byte units, cuts at the
// capacity and returns the units stored, without the terminator.
TEST(WireTextTest, AFormatTakesWideTextAndFillsAFieldOfItsCapacity)
{
    // Just the conversion letter gains an l; flags, width and precision stay. "%%s" must pass
    // unchanged, because its s is plain text after a printed percent sign, and so must a format
    // that already says %ls or that ends in a lone percent sign.
    const std::pair<const wchar_t*, const wchar_t*> formats[] = {
        {L"%s", L"%ls"},          {L"%-10s|%c", L"%-10ls|%lc"}, {L"%%s %5.2f", L"%%s %5.2f"},
        {L"%ls %*d", L"%ls %*d"}, {L"100%", L"100%"},
    };
    for (const auto& [format, wide] : formats)
        EXPECT_EQ(vyr_text::wide_format(format), wide) << format;

    // The field is longer than the capacity of 4 passed below, which leaves two units where a
    // write past the end would show without harming other memory.
    char16_t field[6];
    std::fill(std::begin(field), std::end(field), u'x');
    // The whole text would be "[abcdef]", 8 units. A capacity of 4 keeps 3 and a terminator, and
    // the result is the 3 that were stored, not the 8 that were wanted.
    EXPECT_EQ(vyr_text::formatear(field, 4, L"[%s]", L"abcdef"), 3);
    EXPECT_EQ(std::u16string(field), u"[ab");
    EXPECT_EQ(field[4], u'x') << "nothing past the capacity";
    EXPECT_EQ(vyr_text::formatear(field, 4, L"%d", 42), 2);
    EXPECT_EQ(std::u16string(field), u"42");
    // A format that fails keeps what it printed; one that printed nothing leaves the field empty.
    const struct {
        const wchar_t* format;
        // The units kept, or -1 when nothing was printed. A failure can therefore give a positive
        // result, and the result alone doesn't tell a cut text from a failed one.
        int returned;
        std::u16string text;
    } failures[] = {
        {L"%300s", 3, u"   "}, // past the work buffer
        {L"ab%", 2, u"ab"},
        {L"%", -1, u""},
    };
    for (const auto& f : failures) {
        // Filling again before each case keeps the text of the one before from passing for this
        // one's result, above all where an empty field is expected.
        std::fill(std::begin(field), std::end(field), u'x');
        EXPECT_EQ(vyr_text::formatear(field, 4, f.format, L"a"), f.returned) << f.format;
        // The string takes all four units, terminator and leftover x included; c_str then ends the
        // comparison at the first zero. After "%" the field must begin with that zero to equal the
        // empty text.
        EXPECT_EQ(std::u16string(field, 4).c_str(), f.text) << f.format;
    }
    // With no field, or with no room even for a terminator, nothing can be written and the answer
    // is -1.
    EXPECT_EQ(vyr_text::formatear(nullptr, 4, L"%s", L"a"), -1);
    EXPECT_EQ(vyr_text::formatear(field, 0, L"%s", L"a"), -1);
}

// The world map's status goes without a lock, opened and closed alike.
TEST(GamePacketGeneratorTest, TheWorldMapStatusSaysOpenOrClosed)
{
    // The flag is the byte after the opcode 0x1078, and four zero bytes follow it in both states.
    const struct {
        bool open;
        std::vector<std::uint8_t> bytes;
    } cases[] = {{true, {0x78, 0x10, 1, 0, 0, 0, 0}}, {false, {0x78, 0x10, 0, 0, 0, 0, 0}}};
    GamePacketRecordingSender sender;
    CGamePacketGenerator generator(&sender);
    for (const auto& c : cases) {
        // One sender and one generator serve both cases, so the packets of the first are cleared
        // to keep packets[0] the current one.
        sender.packets.clear();
        EXPECT_EQ(generator.SendBusWorldMapStatus(c.open), ESendResult::Sent);
        ASSERT_EQ(sender.packets.size(), 1u);
        EXPECT_EQ(sender.packets[0], c.bytes) << c.open;
    }
}

// A generator built without a sender must answer Failed instead of using the null pointer. Failed
// is not Held: the request was not waiting for a reply, it had no way out.
TEST(GamePacketGeneratorTest, NoSenderSendsNothingAndSaysSo)
{
    CGamePacketGenerator generator(nullptr);
    EXPECT_EQ(generator.SendWarFogUpdateReq(1), ESendResult::Failed);
}

// Gives each test an empty lock manager behind the global that the generators consult. The pointer
// is swapped after the base's set-up and put back before its tear-down, so no code finds `locks`
// through the global once the fixture has been destroyed.
class GamePacketLockTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        kept = g_pPacketLocker;
        g_pPacketLocker = &locks;
    }
    void TearDown() override
    {
        g_pPacketLocker = kept;
        ProtocolFixture::TearDown();
    }
    CQelPacketLockManager locks;
    CQelPacketLockManager* kept = nullptr;
};

// A second war-fog request waits, refused, until the first one's reply or
// the lock's time-out.
TEST_F(GamePacketLockTest, ASecondWarFogRequestWaitsForTheReplyOrTheTimeOut)
{
    GamePacketRecordingSender sender;
    CGamePacketGenerator generator(&sender);
    EXPECT_EQ(generator.SendWarFogUpdateReq(1), ESendResult::Sent);
    EXPECT_EQ(generator.SendWarFogUpdateReq(2), ESendResult::Held);
    EXPECT_EQ(sender.packets.size(), 1u);

    // A reply of 8 bytes with the u16 500, 0x01F4, written low byte first behind the opcode.
    // Passing it to DetectPacketHeader runs the client's own handler, so the test shows that the
    // handler frees the lock, not just that Unlock works.
    vyr::netpeer::Bytes reply = prottest::Body(5500, 8);
    reply[2] = 0xF4; // 500
    reply[3] = 0x01;
    CQelPacketHandler::DetectPacketHeader(reply.data(), static_cast<int>(reply.size()));
    EXPECT_EQ(generator.SendWarFogUpdateReq(3), ESendResult::Sent);
    EXPECT_EQ(sender.packets.size(), 2u);

    EXPECT_EQ(generator.SendWarFogUpdateReq(4), ESendResult::Held);
    // The time counts from request 3, which took the lock anew. At 9.5 seconds it still holds, and
    // at 10.0 it is free. Requests 4 and 5 were refused in between and did not start the time
    // again, or request 6 would be held as well.
    locks.Update(9.5f);
    EXPECT_EQ(generator.SendWarFogUpdateReq(5), ESendResult::Held);
    locks.Update(0.5f);
    EXPECT_EQ(generator.SendWarFogUpdateReq(6), ESendResult::Sent);
    ASSERT_EQ(sender.packets.size(), 3u);
    // Byte 2 is the low byte of the argument. It is 6 because refused requests are dropped, not
    // queued: 4 and 5 are never sent later.
    EXPECT_EQ(sender.packets[2][2], 6);
}

// A request that could not leave keeps the lock it took: the next one is held until the lock manager's
// ten seconds free it (the failed send has unbound the connection anyway).
TEST_F(GamePacketLockTest, AFailedRequestKeepsItsLockUntilTheTimeout)
{
    // With a null sender both calls fail, but each has taken its lock by then. The locks lie in
    // the shared manager, not in this generator.
    CGamePacketGenerator unconnected(nullptr);
    EXPECT_EQ(unconnected.SendWarFogUpdateReq(1), ESendResult::Failed);
    EXPECT_EQ(unconnected.SendItemMoveReq(1, 2, 3, 4), ESendResult::Failed);
    GamePacketRecordingSender sender;
    CGamePacketGenerator generator(&sender);
    // A different generator with a working sender is held all the same, by the locks that the
    // failed calls left behind.
    EXPECT_EQ(generator.SendWarFogUpdateReq(2), ESendResult::Held);
    EXPECT_EQ(generator.SendItemMoveReq(1, 2, 3, 4), ESendResult::Held);
    EXPECT_TRUE(sender.packets.empty());
    // One step of ten seconds is enough to free both locks; no reply is needed.
    locks.Update(10.0f);
    EXPECT_EQ(generator.SendWarFogUpdateReq(2), ESendResult::Sent);
    EXPECT_EQ(generator.SendItemMoveReq(1, 2, 3, 4), ESendResult::Sent);
    EXPECT_EQ(generator.SendItemMoveReq(1, 2, 3, 5), ESendResult::Held) << "the first move still waits for its reply";
    EXPECT_EQ(sender.packets.size(), 2u);
}

// While an item reply is pending, the delete request flags itself held and
// sends nothing; the skill-point reset waits on its own group.
TEST_F(GamePacketLockTest, HeldRequestsSendNothingAndSaySo)
{
    GamePacketRecordingSender sender;
    CGamePacketGenerator generator(&sender);
    // This move's reply never comes in this test, so the item lock stays taken and decides the
    // results of the item calls below.
    EXPECT_EQ(generator.SendItemMoveReq(1, 0, 1, 1), ESendResult::Sent);
    int held = 0;
    // The refusal is told twice, by the Held result and by the flag, which goes from 0 to 1.
    EXPECT_EQ(generator.SendItemDeleteReq(1, 2, &held), ESendResult::Held);
    EXPECT_EQ(held, 1);
    // Deleting a quest item waits on the same pending move. The flag is already 1 here, so this
    // line tests the result alone.
    EXPECT_EQ(generator.SendQuestItemDeleteReq(0, &held), ESendResult::Held);
    EXPECT_EQ(generator.SendItemMoveReq(1, 0, 1, 2), ESendResult::Held);
    EXPECT_EQ(generator.SendSkillInitReq(3), ESendResult::Sent) << "skills are another group";
    EXPECT_EQ(generator.SendSkillInitReq(3), ESendResult::Held);
    EXPECT_EQ(generator.SendSkillResetPlusReq(1, 1), ESendResult::Held) << "its groups include the skills'";
    EXPECT_EQ(sender.packets.size(), 2u);
    // The revival looks at the items' lock though it takes none of its own, as the last test
    // shows. The check accepts any refusal, not Held in particular.
    EXPECT_NE(generator.SendCharCrescentTumoRevivalReq(1, 1), ESendResult::Sent) << "it waits on the items' group";
    EXPECT_EQ(generator.SendBankDeleteItem(9, 0, &held), ESendResult::Held);
    EXPECT_EQ(held, 1);
    // The openings send nothing without their held flag, and one waits for its reply.
    EXPECT_EQ(generator.SendBankStart(4, nullptr), ESendResult::Held);
    EXPECT_EQ(sender.packets.size(), 2u);
    // Opening the bank goes through while the item move and the skill reset are both pending, so
    // neither blocks it, and the flag that was 1 is cleared.
    EXPECT_EQ(generator.SendBankStart(4, &held), ESendResult::Sent);
    EXPECT_EQ(held, 0);
    EXPECT_EQ(generator.SendBankStart(4, &held), ESendResult::Held);
    EXPECT_EQ(held, 1);
    // The three packets that left are the item move, the skill reset and the one bank opening;
    // every refused call added none.
    EXPECT_EQ(sender.packets.size(), 3u);
}

// One list request at a time; selling waits on the list's group too, and a
// purchase and a cancel share theirs.
TEST_F(GamePacketLockTest, TheAuctionHouseRequestsWaitForTheirReplies)
{
    GamePacketRecordingSender sender;
    CGamePacketGenerator generator(&sender);
    // This request takes the lock that the next two run into: a second page of the list, and a
    // sale.
    EXPECT_EQ(generator.SendAuctionHouseListReq(1, L"", 255, 255, 255, 255, 255, 255, 1, 255, 0), ESendResult::Sent);
    EXPECT_EQ(generator.SendAuctionHouseListReq(1, L"", 255, 255, 255, 255, 255, 255, 2, 255, 0), ESendResult::Held);
    EXPECT_EQ(generator.SendAuctionHouseSellReq(10, 1, 0, 1, 24), ESendResult::Held) << "it shares the list's group";
    vyr::netpeer::Bytes reply = prottest::Body(5531, 14);
    reply[2] = 0xF4; // 500
    reply[3] = 0x01;
    // The reply goes through the client's handler and frees the list's lock; without it the
    // purchase below would not be known to leave on its own merit.
    CQelPacketHandler::DetectPacketHeader(reply.data(), static_cast<int>(reply.size()));
    EXPECT_EQ(generator.SendAuctionHouseBuyReq(7), ESendResult::Sent);
    // The cancel names the same number as the purchase, but that isn't what holds it: the two wait
    // for one shared lock.
    EXPECT_EQ(generator.SendAuctionHouseSellCancelReq(7), ESendResult::Held) << "it shares the purchase's group";
    EXPECT_EQ(generator.SendAuctionHouseListReq(1, L"", 255, 255, 255, 255, 255, 255, 1, 255, 0), ESendResult::Held)
        << "the purchase holds the auction group";
    // The list and the purchase left; the four refused calls sent nothing.
    EXPECT_EQ(sender.packets.size(), 2u);
}

TEST_F(GamePacketLockTest, OneInvitationByNameAtATime)
{
    GamePacketRecordingSender sender;
    CGamePacketGenerator generator(&sender);
    EXPECT_EQ(generator.SendPartyInvite_Name(L"Ana"), ESendResult::Sent);
    // The lock belongs to the kind of request, not to the name: an invitation to someone else
    // waits as well.
    EXPECT_EQ(generator.SendPartyInvite_Name(L"Bea"), ESendResult::Held);
    EXPECT_EQ(sender.packets.size(), 1u);
}

// A sender that notes, at each send, whether the reply's lock was already taken.
class LockWatchingSender : public CQelNetSender
{
public:
    // Keeps a reference, so the manager has to outlive the sender. The test resets its manager by
    // assigning to it, which keeps the same object and leaves this reference and the global
    // pointer valid.
    LockWatchingSender(CQelPacketLockManager& locks, int reply) : m_locks(locks), m_reply(reply) {}
    bool SendPacket(int size, void* data) override
    {
        const auto* b = static_cast<const std::uint8_t*>(data);
        packets.emplace_back(b, b + size);
        // Read while the generator is still inside its send: the answer tells whether the lock
        // came first, which a look at the manager afterwards couldn't.
        lockedAtSend.push_back(m_locks.IsLock(m_reply) != 0);
        // The packet is recorded even when the send is refused, so a packet in the list doesn't
        // mean that the generator got a success.
        return accept;
    }
    std::vector<std::vector<std::uint8_t>> packets;
    // Runs in step with packets: entry i belongs to packet i.
    std::vector<bool> lockedAtSend;
    bool accept = true;

private:
    CQelPacketLockManager& m_locks;
    int m_reply;
};

// The party, guild, dojo, portal, tutorial, battle-dungeon and warehouse
// purchase requests: each takes its reply's lock groups before it leaves, so
// a second one waits for the reply; a send that fails gives the lock back.
TEST_F(GamePacketLockTest, SocialAndDungeonRequestsLockTheirReplyBeforeTheyLeave)
{
    using G = CGamePacketGenerator;
    constexpr std::uint32_t kNpc = 0x01020304;
    const struct {
        const char* name;
        std::function<ESendResult(G&)> send;
        // The opcode of the reply that frees the request; IsLock and Unlock are asked by this
        // number.
        int reply;
        // A mask of lock groups, one bit each: 7 is 1 + 2 + 4, three groups at once, and 3 is 1 +
        // 2.
        int groups;
    } cases[] = {
        {"party create", [](G& g) { return g.SendPartyCreate(L"Lobos"); }, 5145, 4},
        {"party answer", [](G& g) { return g.SendPartyResponseInvite(0); }, 5147, 4},
        {"party leave", [](G& g) { return g.SendPartyLeave(); }, 5155, 4},
        {"guild create", [](G& g) { return g.SendGuildCreateReq(kNpc, L"Halcones"); }, 5242, 32},
        {"guild function", [](G& g) { return g.SendGuildFunctionAddReq(kNpc, 6); }, 5505, 4},
        {"guild money", [](G& g) { return g.SendGuildGiveKolda(kNpc, 5000); }, 5506, 2},
        {"dojo found", [](G& g) { return g.SendDojo_CreateReq(kNpc); }, 5397, 7},
        {"dojo upgrade", [](G& g) { return g.SendDojo_FunctionAddReq(kNpc, 22, 255, 255); }, 5399, 2},
        {"dojo challenge", [](G& g) { return g.SendDojo_ScrambleReq(kNpc); }, 5422, 4},
        {"dojo challenge answer", [](G& g) { return g.SendDojo_ScrambleResponseReq(true); }, 5423, 4},
        {"portal", [](G& g) { return g.SendPortalReq(kNpc, 3); }, 5498, 4},
        {"tutorial quit", [](G& g) { return g.SendTutorialPlayQuitReq(); }, 5263, 4},
        {"battle dungeon leave", [](G& g) { return g.SendBattleDungeonLeaveReq(); }, 5601, 4},
        {"warehouse purchase", [](G& g) { return g.SendBankBuy(kNpc, 0, 3); }, 5185, 3},
    };
    for (const auto& c : cases) {
        // Each row starts with no lock taken. Without this the groups left by the row before would
        // hold the request, since many rows share group 4.
        locks = CQelPacketLockManager{};
        LockWatchingSender sender(locks, c.reply);
        G generator(&sender);
        ASSERT_EQ(c.send(generator), ESendResult::Sent) << c.name;
        ASSERT_EQ(sender.lockedAtSend.size(), 1u) << c.name;
        EXPECT_TRUE(sender.lockedAtSend[0]) << c.name << ": the lock is taken before the send";
        // Walks the eight single bits 1, 2, 4 up to 128 and compares both ways: a missing group
        // fails, and so does an extra one. For a mask of 3, groups 1 and 2 must be locked and 4 to
        // 128 free.
        for (int group = 1; group <= 128; group <<= 1)
            EXPECT_EQ(locks.IsLockType(group) != 0, (c.groups & group) != 0) << c.name << ", group " << group;
        // The same call again is refused by its own lock, and the unchanged packet count shows
        // that it never reached the sender.
        EXPECT_EQ(c.send(generator), ESendResult::Held) << c.name;
        EXPECT_EQ(sender.packets.size(), 1u) << c.name;
        // Stands for the arrival of the reply: unlocking by the reply's opcode must free enough
        // for the request to leave again.
        locks.Unlock(c.reply);
        EXPECT_EQ(c.send(generator), ESendResult::Sent) << c.name << " after its reply";

        // The send just before took the lock again, so it is cleared once more; otherwise the next
        // call would give Held and never reach the refusing sender.
        locks = CQelPacketLockManager{};
        LockWatchingSender refusing(locks, c.reply);
        refusing.accept = false;
        G failing(&refusing);
        // The sender is reached and returns false, which must come back as Failed. The groups stay
        // locked after it, so a caller can't simply try again at once: the next attempt is held
        // until the time-out.
        EXPECT_EQ(c.send(failing), ESendResult::Failed) << c.name;
        EXPECT_TRUE(locks.IsLockType(c.groups)) << c.name << ": a failed send leaves its lock to the timeout";
    }
}

// Two revivals in a row both leave, with no reply in between. Together with the refusal behind a
// pending item move, this shows that the request respects another's lock but leaves none itself.
TEST_F(GamePacketLockTest, TheCrescentRevivalTakesNoLock)
{
    GamePacketRecordingSender sender;
    CGamePacketGenerator generator(&sender);
    EXPECT_EQ(generator.SendCharCrescentTumoRevivalReq(1, 1), ESendResult::Sent);
    EXPECT_EQ(generator.SendCharCrescentTumoRevivalReq(1, 1), ESendResult::Sent);
    EXPECT_EQ(sender.packets.size(), 2u);
}

} // namespace
