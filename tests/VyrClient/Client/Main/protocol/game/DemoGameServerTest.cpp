// The demo's game server as the client reads it: the avatar it enters is the
// character the player chose, and the money the avatar picks up is the
// avatar's, in every window that reads the avatar.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"

#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrLobbyPackets.h"
#include "VyrShared/VyrWire/packets/VyrAuctionHousePackets.h"
#include "VyrShared/VyrWire/packets/VyrObjectPackets.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "VyrShared/VyrWire/packets/VyrTradePackets.h"
#include "VyrShared/VyrWire/packets/VyrTravelPackets.h"
#include "VyrShared/VyrWire/packets/VyrWarehousePackets.h"
#include "tools/netpeer/AuctionHousePackets.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/QuiboMixPackets.h"
#include "tools/netpeer/TradePackets.h"
#include "shared/rules/VyrCharState.h"
#include "VyrShared/VyrWire/VyrCharacterOpcodes.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <map>
#include <string>
#include <vector>

extern CQelPacketLockManager* g_pPacketLocker;

namespace {

using vyr::netpeer::Bytes;
using vyr::netpeer::DemoRoad;
using vyr::netpeer::DemoRoadPeer;

Bytes Select(std::uint32_t charId)
{
    sUC_CHARACTER_SELECT_REQ p;
    p.charId = charId;
    return vyr::netpeer::Wire(p);
}

Bytes Enter(std::uint32_t charId)
{
    sUG_GAME_ENTER_REQ p;
    p.charId = charId;
    return vyr::netpeer::Wire(p);
}

Bytes LoadCharacters()
{
    sUC_CHARACTER_LOAD_REQ p;
    p.accountId = 77;
    p.serverFarmId = 0;
    return vyr::netpeer::Wire(p);
}

Bytes PickMoney(std::uint32_t handle)
{
    sUG_KOLDA_PICK_REQ p;
    p.handle = handle;
    return vyr::netpeer::Wire(p);
}

std::uint16_t Opcode(const Bytes& body)
{
    return body.size() < 2 ? 0 : static_cast<std::uint16_t>(body[0] | (body[1] << 8));
}

class DemoGameServerTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        keptLocks = g_pPacketLocker;
        g_pPacketLocker = &locks;
    }
    void TearDown() override
    {
        world.reset();
        g_pPacketLocker = keptLocks;
        ProtocolFixture::TearDown();
    }
    static void Dispatch(const Bytes& body) { prottest::DispatchExact(body); }
    // The character chosen on the character server enters the game; the avatar is made from what came.
    void EnterAs(DemoRoadPeer& peer, std::uint32_t charId)
    {
        peer.Answer(DemoRoadPeer::Character, Select(charId));
        const std::vector<Bytes> replies = peer.Answer(DemoRoadPeer::Game, Enter(charId));
        world = std::make_unique<dlgtest::AvatarWorld>([&](_SAvatarInfo& info) {
            const std::uint32_t serial = info.uiSerialID;
            for (const Bytes& reply : replies)
                if (Opcode(reply) == GU_AVATAR_CHAR_INFO)
                    Dispatch(reply);
            info.uiSerialID = serial; // the world's avatar stands for the server's
        });
    }

    CQelPacketLockManager locks;
    CQelPacketLockManager* keptLocks = nullptr;
    std::unique_ptr<dlgtest::AvatarWorld> world;
};

// The character cards show the level the world then enters at: before the fight, after it, and played by
// hand, where the world is entered at the level the auction house trades from.
TEST_F(DemoGameServerTest, TheCardsSayTheLevelTheWorldEntersAt)
{
    const struct {
        DemoRoad road;
        std::uint32_t charId;
        int level;
    } cases[] = {
        {DemoRoad::Combat, 101, 12}, {DemoRoad::Vehicle, 102, 8}, {DemoRoad::Talk, 101, 13},
        {DemoRoad::FreePlay, 101, 30}, {DemoRoad::FreePlay, 103, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charId);
        DemoRoadPeer peer(c.road);
        int card = -1;
        for (const Bytes& reply : peer.Answer(DemoRoadPeer::Character, LoadCharacters())) {
            if (Opcode(reply) != CU_CHARACTER_INFO)
                continue;
            sCU_CHARACTER_INFO info;
            CQelBodyReader reader(reply.data(), static_cast<int>(reply.size()));
            ASSERT_TRUE(info.Read(reader));
            for (std::size_t i = 0; i < info.asPcData.size(); ++i)
                if (info.asPcData[i].charId == c.charId)
                    card = info.asPcData[i].byLevel;
        }
        EXPECT_EQ(card, c.level) << "the card";
        EnterAs(peer, c.charId);
        EXPECT_EQ(int(Logic_GetLevel(world->avatar)), c.level) << "the world";
        world.reset();
    }
}

TEST_F(DemoGameServerTest, TheAvatarIsTheChosenCharacterWithItsNameAndLevel)
{
    const struct {
        DemoRoad road;
        std::uint32_t charId;
        const wchar_t* name;
        int level;
    } cases[] = {
        {DemoRoad::Combat, 101, L"Kael", 12},
        {DemoRoad::Combat, 102, L"Liria", 7},
        {DemoRoad::Items, 103, L"Orun", 3},
        // A road after the fight enters at the level the kill brought.
        {DemoRoad::Vehicle, 102, L"Liria", 8},
        {DemoRoad::Talk, 101, L"Kael", 13},
    };
    for (const auto& c : cases) {
        DemoRoadPeer peer(c.road);
        EnterAs(peer, c.charId);
        EXPECT_EQ(std::wstring(Logic_GetAvatarName()), c.name) << c.charId;
        EXPECT_EQ(int(Logic_GetLevel(world->avatar)), c.level) << c.charId;
        EXPECT_EQ(world->avatar->GetCharID(), c.charId);
        world.reset();
    }
}

// A character made on the character screen enters under its own name, at the first level.
TEST_F(DemoGameServerTest, AMadeCharacterEntersUnderItsOwnName)
{
    DemoRoadPeer peer(DemoRoad::Combat);
    sUC_CHARACTER_ADD_REQ add;
    add.awchCharName.Set(u"Nuevo");
    std::uint32_t made = 0;
    for (const Bytes& reply : peer.Answer(DemoRoadPeer::Character, vyr::netpeer::Wire(add)))
        if (Opcode(reply) == CU_CHARACTER_ADD_RES && reply.size() >= 8)
            made = reply[4] | (reply[5] << 8) | (reply[6] << 16) | (static_cast<std::uint32_t>(reply[7]) << 24);
    ASSERT_NE(made, 0u);
    EnterAs(peer, made);
    EXPECT_EQ(std::wstring(Logic_GetAvatarName()), L"Nuevo");
    EXPECT_EQ(int(Logic_GetLevel(world->avatar)), 1);
}

// The monster's money, once picked up, is in the avatar's purse: the inventory shows what the chat told.
TEST_F(DemoGameServerTest, PickedUpMoneyIsTheAvatarsMoney)
{
    DemoRoadPeer peer(DemoRoad::Combat);
    EnterAs(peer, 101);
    const unsigned int before = Logic_GetKolda();
    for (const Bytes& reply : peer.Answer(DemoRoadPeer::Game, PickMoney(0x81)))
        Dispatch(reply);
    EXPECT_EQ(Logic_GetKolda(), before + 250);
}

// X asks to sit and to stand: the game server grants each with the avatar's new state, and a request for the
// state the avatar is already in changes nothing.
TEST_F(DemoGameServerTest, SittingAndStandingAreAnsweredWithTheAvatarsState)
{
    DemoRoadPeer peer(DemoRoad::Combat);
    const auto ask = [&](std::uint8_t sit) {
        sUG_CHAR_TOGG_SITDOWN p;
        p.bSitDown = sit;
        return peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(p));
    };
    const struct {
        std::uint8_t sit;
        int state; // -1: no answer
    } steps[] = {{0, -1}, {1, CHARSTATE_SITTING}, {1, -1}, {0, CHARSTATE_STANDING}, {0, -1}};
    for (const auto& step : steps) {
        const std::vector<Bytes> replies = ask(step.sit);
        if (step.state < 0) {
            EXPECT_TRUE(replies.empty()) << int(step.sit);
            continue;
        }
        ASSERT_EQ(replies.size(), 1u) << int(step.sit);
        const Bytes& r = replies[0];
        ASSERT_GE(r.size(), 7u);
        EXPECT_EQ(Opcode(r), GU_UPDATE_CHAR_STATE);
        EXPECT_EQ(r[2] | (r[3] << 8) | (r[4] << 16) | (std::uint32_t(r[5]) << 24), 0x42u) << "the avatar";
        EXPECT_EQ(int(r[6]), step.state);
    }
}

// The servers' world when no road is named, which a player plays by hand in a window: around the entry
// stand the shop's merchant, the banker and the portal keeper (and his fellow by the far auction board), and
// Bea trades, each answering what a player asks of them, with the money and the level the shop, the auction
// house and the portals need. The whole demo's entry holds only its merchant of those, and Bea trades there
// with no one.
TEST_F(DemoGameServerTest, TheWorldWithNoRoadNamedHoldsWhatAPlayerTriesByHand)
{
    constexpr std::uint32_t kMerchant = 0xB00, kMerchantRow = 30, kKeeper = 0x95, kBoardKeeper = 0x96,
                            kKeeperRow = 4, kBea = 0x51;
    const auto created = [](DemoRoadPeer& peer) {
        std::map<std::uint32_t, std::pair<int, std::uint32_t>> made; // handle: kind, NPC row
        sUG_CHAR_READY ready;
        for (const Bytes& r : peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(ready))) {
            sGU_OBJECT_CREATE create;
            if (Opcode(r) != GU_OBJECT_CREATE || !create.Read(r.data(), static_cast<int>(r.size())) || r.size() < 11)
                continue;
            made[create.handle] = {create.byObjectType, r[7] | r[8] << 8 | r[9] << 16 | std::uint32_t(r[10]) << 24};
        }
        return made;
    };
    {
        DemoRoadPeer peer(vyr::netpeer::kDefaultDemoRoad);
        EnterAs(peer, 101);
        EXPECT_EQ(Logic_GetKolda(), 20000u);
        EXPECT_GE(int(Logic_GetLevel(world->avatar)), 29) << "the auction house trades from level 29";
        const auto made = created(peer);
        const std::pair<int, std::uint32_t> kNpc = {VYR_SPAWN_NPC, 0};
        for (const auto& [handle, row] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                 {kMerchant, kMerchantRow},
                 {vyr::netpeer::kBanker, vyr::netpeer::kBankerRow},
                 {kKeeper, kKeeperRow},
                 {kBoardKeeper, kKeeperRow}}) {
            ASSERT_TRUE(made.count(handle)) << std::hex << handle;
            EXPECT_EQ(made.at(handle), std::make_pair(kNpc.first, row)) << std::hex << handle;
        }
        ASSERT_TRUE(made.count(kBea));
        EXPECT_EQ(made.at(kBea).first, VYR_SPAWN_PC);

        const auto answered = [&peer](const Bytes& request, std::uint16_t opcode) {
            std::vector<Bytes> found;
            for (const Bytes& r : peer.Answer(DemoRoadPeer::Game, request))
                if (Opcode(r) == opcode)
                    found.push_back(r);
            return found;
        };
        sUG_SHOP_START_REQ shop;
        shop.handle = kMerchant;
        EXPECT_EQ(answered(vyr::netpeer::Wire(shop), GU_SHOP_START_RES).size(), 1u) << "the shop";
        sUG_BANK_START_REQ bank;
        bank.handle = vyr::netpeer::kBanker;
        EXPECT_EQ(answered(vyr::netpeer::Wire(bank), GU_BANK_START_RES).size(), 1u) << "the warehouse";
        sUG_OSKARUDAISIJYOU_LIST_REQ sales;
        EXPECT_FALSE(peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(sales)).empty()) << "the auction house";
        // The crafting table of the world hands its materials out at its first use.
        sUG_TS_EXCUTE_TRIGGER_OBJECT table;
        table.hTarget = vyr::netpeer::kCraftingTable;
        EXPECT_FALSE(peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(table)).empty()) << "the crafting table";
        // Bea takes a trade at once, and stays for another once it is called off.
        for (int trade = 0; trade < 2; ++trade) {
            sUG_TRADE_START_REQ ask;
            ask.hTarget = kBea;
            EXPECT_EQ(answered(vyr::netpeer::Wire(ask), GU_TRADE_START_RES).size(), 1u) << trade;
            sUG_TRADE_CANCEL_REQ cancel;
            cancel.hTarget = kBea;
            EXPECT_TRUE(answered(vyr::netpeer::Wire(cancel), GU_OBJECT_DESTROY).empty()) << trade;
        }
        // The keeper's first portal takes the avatar before the auction board, its fare paid.
        sUG_PORTAL_REQ portal;
        portal.handle = kKeeper;
        portal.byPoint = 0;
        const std::vector<Bytes> trip = peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(portal));
        for (const Bytes& r : trip)
            Dispatch(r);
        sGU_PORTAL_RES went;
        sGU_CHAR_TELEPORT_RES landed;
        bool bWent = false, bLanded = false;
        for (const Bytes& r : trip) {
            bWent |= Opcode(r) == GU_PORTAL_RES && went.Read(r.data(), static_cast<int>(r.size()));
            bLanded |= Opcode(r) == GU_CHAR_TELEPORT_RES && landed.Read(r.data(), static_cast<int>(r.size()));
        }
        ASSERT_TRUE(bWent && bLanded);
        EXPECT_EQ(went.wResultCode, 500);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(landed.vNewLoc[i], vyr::netpeer::kBesideTheAuctionBoard[i]) << i;
        EXPECT_EQ(Logic_GetKolda(), 20000u - 120u);
        world.reset();
    }
    // The whole demo's entry: its merchant only; its people come with its roads' jumps.
    DemoRoadPeer every(DemoRoad::Every);
    EnterAs(every, 101);
    const auto made = created(every);
    EXPECT_TRUE(made.count(kMerchant));
    for (const std::uint32_t absent : {vyr::netpeer::kBanker, vyr::netpeer::kTrader, kKeeper, kBoardKeeper})
        EXPECT_FALSE(made.count(absent)) << std::hex << absent;
    sUG_TRADE_START_REQ ask;
    ask.hTarget = kBea;
    EXPECT_TRUE(every.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(ask)).empty());
}

} // namespace
