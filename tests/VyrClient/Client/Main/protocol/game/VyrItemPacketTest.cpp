// The item replies: what they tell the inventory, the dialogs and the player,
// and which request locks they free.
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventId.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/UpgradePackets.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

extern CQelPacketLockManager* g_pPacketLocker;

namespace {

using vyr::netpeer::Bytes;
using vyr::netpeer::ItemRecord;

// A reply of that size with its result after the opcode.
Bytes Reply(std::uint16_t opcode, std::size_t size, std::uint16_t result)
{
    Bytes b = prottest::Body(opcode, size);
    b[2] = static_cast<std::uint8_t>(result);
    b[3] = static_cast<std::uint8_t>(result >> 8);
    return b;
}

class ItemPacketTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        keptLocks = g_pPacketLocker;
        g_pPacketLocker = &locks;
        messages =
            std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventSysMsg, &g_EventFormatSysMsg});
        messages->onMessage = [this](RWS::CMsg& msg) {
            keys.push_back(msg.Id == g_EventSysMsg ? static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg
                                                   : static_cast<const SQelEventFormatSysMsg*>(msg.pData)->strMsg);
        };
    }
    void TearDown() override
    {
        messages.reset();
        g_pPacketLocker = keptLocks;
        ProtocolFixture::TearDown();
    }
    static void Dispatch(const Bytes& body) { prottest::DispatchExact(body); }
    // The keys of the system messages and notices, in order.
    const std::vector<std::string>& Keys() const { return keys; }

    CQelSLGlobal sl;
    CQelPacketLockManager locks;
    CQelPacketLockManager* keptLocks = nullptr;
    std::unique_ptr<sltest::Recorder> messages;
    std::vector<std::string> keys;
};

// A new item in a bag glows where it landed; one in the equipment only tells;
// an unidentified one says so instead of its name.
// A cancelled casting shows its result when the user is the avatar, whatever the result; a result without a
// name (the success code) raises no message with an empty key. The cancel itself is always told. No avatar
// stands here, so its handle is the no-object handle.
TEST_F(ItemPacketTest, ACancelShowsANamedResultOnlyToItsUser)
{
    sltest::Recorder cancels({&g_EventSobItemCancel});
    int cancelled = 0;
    cancels.onMessage = [&](RWS::CMsg&) { ++cancelled; };
    const struct {
        std::uint32_t user;
        std::uint16_t result;
        std::vector<std::string> keys;
    } cases[] = {
        {0xFFFFFFFF, 707, {"GAME_ITEM_CASTING_CANCELED"}},
        {0xFFFFFFFF, 500, {}},
        {0x51, 707, {}},
    };
    for (const auto& c : cases) {
        keys.clear();
        cancelled = 0;
        Bytes body = prottest::Body(GU_ITEM_CASTING_CANCELED, 8);
        for (int b = 0; b < 4; ++b)
            body[2 + b] = static_cast<std::uint8_t>(c.user >> (8 * b));
        body[6] = static_cast<std::uint8_t>(c.result);
        body[7] = static_cast<std::uint8_t>(c.result >> 8);
        Dispatch(body);
        EXPECT_EQ(Keys(), c.keys) << c.result;
        EXPECT_EQ(cancelled, 1) << c.result;
    }
}

TEST_F(ItemPacketTest, ANewItemIsAddedAndAnnounced)
{
    struct Case {
        std::uint8_t place, pos;
        bool unidentified, isNew;
        bool effect;
        std::uint8_t bag;
        const char* notice;
    };
    const Case cases[] = {
        {3, 7, false, true, true, 2, "DST_NOTIFY_GET_ITEM"},
        {6, 10, false, true, false, 0, "DST_NOTIFY_GET_ITEM"},
        {1, 0, true, true, true, 0, "DST_NOTIFY_GET_UNIDENTIFIED_ITEM"},
        {2, 4, false, false, false, 0, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<SQelEventSobItemAdd> added;
        std::vector<SVyrEventItemCreatedEffect> effects;
        sltest::Recorder add({&g_EventSobItemAdd, &g_EventItemCreatedEffect});
        add.onMessage = [&](RWS::CMsg& msg) {
            if (msg.Id == g_EventSobItemAdd)
                added.push_back(*static_cast<SQelEventSobItemAdd*>(msg.pData));
            else
                effects.push_back(*static_cast<SVyrEventItemCreatedEffect*>(msg.pData));
        };
        keys.clear();
        Dispatch(vyr::netpeer::ItemCreate({.handle = 0x900,
                                           .tblidx = 31,
                                           .place = c.place,
                                           .pos = c.pos,
                                           .stack = 10,
                                           .unidentified = c.unidentified},
                                          c.isNew));
        ASSERT_EQ(added.size(), 1u);
        EXPECT_EQ(added[0].hItemSerialId, 0x900u);
        EXPECT_EQ(added[0].uiItemTblidx, 31u);
        EXPECT_EQ(added[0].byPlace, c.place);
        EXPECT_EQ(added[0].byPos, c.pos);
        EXPECT_EQ(added[0].byStackCount, 10);
        EXPECT_EQ(added[0].bNeedToIdentify != 0, c.unidentified);
        EXPECT_EQ(effects.size(), c.effect ? 1u : 0u) << int(c.place);
        if (c.effect && !effects.empty()) {
            EXPECT_EQ(effects[0].byBagIdx, c.bag);
            EXPECT_EQ(effects[0].bySlotIdx, c.pos);
        }
        EXPECT_EQ(Keys(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    }
}

// A move reply frees the move lock whatever it says; a success moves the
// item on the client even when the client does not know it, and a failure
// is told and moves nothing.
TEST_F(ItemPacketTest, AMoveReplyFreesTheLockAndMovesTheItem)
{
    prottest::CapturingSender sender;
    CGamePacketGenerator game(&sender);
    std::vector<SQelEventSobItemMove> moves;
    sltest::Recorder move({&g_EventSobItemMove});
    move.onMessage = [&](RWS::CMsg& msg) { moves.push_back(*static_cast<SQelEventSobItemMove*>(msg.pData)); };

    EXPECT_EQ(game.SendItemMoveReq(6, 10, 6, 11), ESendResult::Sent);
    EXPECT_EQ(game.SendItemMoveReq(1, 0, 1, 1), ESendResult::Held);
    Dispatch(vyr::netpeer::ItemMoveRes(
        501, {.srcHandle = 0x901, .srcPlace = 6, .srcPos = 10, .destPlace = 6, .destPos = 11}));
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(Keys().size(), 1u);
    EXPECT_EQ(game.SendItemMoveReq(6, 10, 6, 11), ESendResult::Sent);
    Dispatch(vyr::netpeer::ItemMoveRes(
        500, {.srcHandle = 0x901, .srcPlace = 6, .srcPos = 10, .destPlace = 6, .destPos = 11}));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].hSrcSerial, 0x901u);
    EXPECT_EQ(moves[0].bySrcPos, 10);
    EXPECT_EQ(moves[0].byDestPlace, 6);
    EXPECT_EQ(moves[0].byDestPos, 11);
    EXPECT_EQ(moves[0].hDestSerial, 0xFFFFFFFFu);
    EXPECT_EQ(game.SendItemStackMoveReq(1, 0, 1, 1, 3), ESendResult::Sent);
}

// A gamble-less replacement that sat in the warehouse is deleted from there
// and the new item takes the old place.
TEST_F(ItemPacketTest, AReplacedWarehouseItemLeavesTheWarehouse)
{
    sltest::Recorder events({&g_EventSobWarehouseItemDelete, &g_EventSobItemDelete, &g_EventSobItemAdd});
    std::uint8_t addedPlace = 0;
    events.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSobItemAdd)
            addedPlace = static_cast<SQelEventSobItemAdd*>(msg.pData)->byPlace;
    };
    Bytes replace = prottest::Body(5366, 145);
    replace[2] = 0x10;
    replace[6] = 0x11;
    replace[10] = 9;
    replace[11] = 4;
    replace[12 + 16] = 2; // the record's own place is not used
    Dispatch(replace);
    EXPECT_EQ(events.Count(g_EventSobWarehouseItemDelete), 1);
    EXPECT_EQ(events.Count(g_EventSobItemDelete), 0);
    EXPECT_EQ(addedPlace, 9);
}

// Only an outcome of 3 destroys the item; a success also tells the trigger
// system, a failure shows its result.
TEST_F(ItemPacketTest, AnUpgradeDestroysOnlyOnOutcomeThree)
{
    sltest::Recorder events({&g_EventSobItemUpgrade, &g_EventTSItemUpgrade});
    std::vector<std::uint8_t> destroyed;
    events.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSobItemUpgrade)
            destroyed.push_back(static_cast<SQelEventSobItemUpgrade*>(msg.pData)->bItemDestroyed);
    };
    for (std::uint16_t outcome : {std::uint16_t{3}, std::uint16_t{1}}) {
        Bytes reply = Reply(5101, 15, 500);
        reply[4] = static_cast<std::uint8_t>(outcome);
        reply[12] = 255;
        Dispatch(reply);
    }
    EXPECT_EQ(destroyed, (std::vector<std::uint8_t>{1, 0}));
    EXPECT_EQ(events.Count(g_EventTSItemUpgrade), 2);
    Bytes failed = Reply(5101, 15, 501);
    Dispatch(failed);
    EXPECT_EQ(destroyed.size(), 2u);
    EXPECT_EQ(Keys().size(), 1u);
}

// The demo server's re-roll and the reply it sends: a success hands the new
// option set to the dialog and to the inventory with the kits left, the last
// kit spent leaves the server's bag; a refusal gives the dialog no set, tells
// the player, and changes nothing.
TEST_F(ItemPacketTest, AnOptionRerollReplyGivesTheNewOptionsOrItsRefusal)
{
    constexpr std::uint32_t kKitRow = 871;
    std::array<std::uint8_t, 56> rolled;
    rolled.fill(0xFF);
    rolled[8] = 0x67; // enchant key 0x0367 at 9
    rolled[9] = 0x03;
    rolled[10] = 9;
    const struct {
        const char* what;
        std::uint8_t rank, kits;
        bool done;
        std::uint8_t left;
        std::size_t itemsAfter;
    } rows[] = {
        {"a sword of rank 3, two kits", 3, 2, true, 1, 2},
        {"the last kit", 3, 1, true, 0, 1},
        {"a sword of rank 1", 1, 2, false, 2, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        keys.clear();
        std::vector<ItemRecord> items{{.handle = 0x3900, .tblidx = 870, .place = 1, .pos = 4, .rank = row.rank},
                                      {.handle = 0x3901, .tblidx = kKitRow, .place = 1, .pos = 5, .stack = row.kits}};
        sUG_ITEM_CHANGE_OPTION_REQ request;
        request.byItemPlace = 1;
        request.byItemPos = 4;
        request.byKitPlace = 1;
        request.byKitPos = 5;
        request.wOptionIndex = 0xFFFF;
        const Bytes reply = vyr::netpeer::ChangeItemOption(items, request, kKitRow, rolled);
        EXPECT_EQ(items.size(), row.itemsAfter);
        EXPECT_EQ(items[0].options.has_value(), row.done);
        sltest::Recorder events({&g_EventItemChangeOptionResult, &g_EventSobItemChangeOptionSet});
        std::vector<std::uint8_t> shown;
        int left = -1;
        events.onMessage = [&](RWS::CMsg& msg) {
            if (msg.Id == g_EventItemChangeOptionResult) {
                const auto& result = *static_cast<const SVyrItemChangeOptionResult*>(msg.pData);
                left = result.byValue;
                if (result.pOptionData) {
                    const auto bytes = QelOptionSetBytes(*static_cast<const sITEM_OPTION_SET*>(result.pOptionData));
                    shown.assign(bytes.begin(), bytes.end());
                }
                return;
            }
            const auto& set = *static_cast<const SQelEventSobItemChangeOptionSet*>(msg.pData);
            EXPECT_EQ(
                std::vector<int>({set.byItemPlace, set.byItemPos, set.byKitPlace, set.byKitPos, set.byKitRemainStack}),
                std::vector<int>({1, 4, 1, 5, row.left}));
        };
        Dispatch(reply);
        EXPECT_EQ(left, row.left);
        EXPECT_EQ(events.Count(g_EventSobItemChangeOptionSet), row.done ? 1 : 0);
        EXPECT_EQ(shown,
                  row.done ? std::vector<std::uint8_t>(rolled.begin(), rolled.end()) : std::vector<std::uint8_t>{});
        EXPECT_EQ(Keys().size(), row.done ? 0u : 1u) << "a refusal tells the player";
    }
}

// Four notices of picked-up money, by party share and bonus.
TEST_F(ItemPacketTest, PickedUpMoneyIsToldByShareAndBonus)
{
    struct Case {
        std::uint8_t party;
        std::uint32_t bonus;
        const char* key;
    };
    const Case cases[] = {
        {1, 5, "DST_PARTY_GET_KOLDA_AND_BONUS"},
        {1, 0, "DST_PARTY_GET_KOLDA"},
        {0, 5, "DST_NOTIFY_GET_KOLDA_AND_BONUS"},
        {0, 0, "DST_NOTIFY_GET_KOLDA"},
    };
    for (const Case& c : cases) {
        keys.clear();
        Bytes reply = Reply(5110, 21, 500);
        reply[4] = c.party;
        reply[5] = 100;
        reply[13] = static_cast<std::uint8_t>(c.bonus);
        Dispatch(reply);
        EXPECT_EQ(Keys(), std::vector<std::string>{c.key});
    }
}

// A quick-teleport load names only the places that came whole.
TEST_F(ItemPacketTest, AQuickTeleportLoadCountsOnlyWholePlaces)
{
    std::vector<std::uint8_t> counts;
    sltest::Recorder loads({&g_EventQuickTeleportLoad});
    loads.onMessage = [&](RWS::CMsg& msg) {
        counts.push_back(static_cast<SVyrEventQuickTeleportLoad*>(msg.pData)->byCount);
    };
    Bytes reply = Reply(5470, 5 + 2 * 29 + 10, 500);
    reply[4] = 9;
    Dispatch(reply);
    EXPECT_EQ(counts, std::vector<std::uint8_t>{2});
}

// Durability bytes pass to the inventory as they came; a delete reply that
// failed re-enables the icon of the item it named.
TEST_F(ItemPacketTest, DurabilityAndAFailedDeleteReachTheirReaders)
{
    std::vector<std::uint8_t> durabilities;
    std::vector<SVyrEventEnableItemIcon> icons;
    sltest::Recorder events({&g_EventSobEquipItemDurDown, &g_EventEnableItemIcon});
    events.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSobEquipItemDurDown) {
            const auto* bytes = static_cast<const std::uint8_t*>(msg.pData);
            durabilities.assign(bytes, bytes + 17);
        } else {
            icons.push_back(*static_cast<SVyrEventEnableItemIcon*>(msg.pData));
        }
    };
    std::array<std::uint8_t, 17> down{};
    down.fill(255);
    down[3] = 40;
    Dispatch(vyr::netpeer::ItemDurDown(down));
    EXPECT_EQ(durabilities, std::vector<std::uint8_t>(down.begin(), down.end()));
    Bytes failed = Reply(5096, 6, 501);
    failed[4] = 3;
    failed[5] = 7;
    Dispatch(failed);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].bEnable, 1);
    EXPECT_EQ(icons[0].uiSlotIdx, 7u);
    EXPECT_EQ(icons[0].nPlaceIdx, 2);
}

} // namespace
