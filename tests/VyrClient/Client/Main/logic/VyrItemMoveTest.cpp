// Drops on and from the warehouse and the money places, seen as the requests
// they send and the refusals they show, over written item tables.
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/logic/VyrItemMove.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Client/Main/logic/VyrItemDelete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelGuildWarehouse.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/core/RwsTestSupport.h"

namespace {

using namespace invtest;
using Bytes = std::vector<std::uint8_t>;

// The hooks below are lambdas without captures, so what they record or answer lives at file level:
// the refusal keys in order, the number of times a drag was ended, and the answer to whether a
// trade is open.
std::vector<std::string> g_keys;
int g_iconEnds = 0;
bool g_tradeOpen = false;

// A drop, and the request it sends (empty: none) or the refusal it shows (null: none).
struct DropCase {
    const char* what;
    // 0xFFFFFFFF where the thing dropped is no item, as with money or the device.
    std::uint32_t serial;
    EPlace from;
    std::uint8_t fromSlot;
    EPlace to;
    // Its meaning follows the target place: a bag's serial for a slot inside a bag, the page for
    // the guild warehouse, the NPC or trade partner for money, and 0xFFFFFFFF where there is no
    // parent.
    std::uint32_t toParent;
    std::uint8_t toSlot;
    // The count decides the kind of request: the whole stack goes as a plain move, while a part of
    // it needs the stack move that carries a number.
    std::uint32_t count;
    // The whole packet, low byte first: a two-byte request number, the NPC's four-byte handle for
    // either warehouse, then container and slot of the source and of the target. Stack moves add
    // the count as a last byte.
    Bytes sent;
    const char* key;
};

// Builds an avatar with bags, equipment and a warehouse, and puts recorders where requests leave
// and refusals are shown. A test drops something through Drop or Logic_ItemMoveProc and compares
// the bytes and keys. Requests are recorded and never answered, so a drop leaves the items where
// they were and the cases of one table do not depend on each other.
class ItemMoveTest : public InventoryFixture
{
protected:
    // The array's length is deduced from the argument. The key list is compared whole, so a second
    // refusal fails as surely as a missing one, and a case with neither bytes nor key must stay
    // silent.
    template <std::size_t N>
    void Expect(const DropCase (&cases)[N])
    {
        for (const DropCase& c : cases) {
            g_keys.clear();
            EXPECT_EQ(Drop(c.serial, c.from, c.fromSlot, c.to, c.toParent, c.toSlot, c.count), c.sent) << c.what;
            EXPECT_EQ(g_keys, c.key ? std::vector<std::string>{c.key} : std::vector<std::string>{}) << c.what;
        }
    }
    void SetUp() override
    {
        InventoryFixture::SetUp();
        // A bag in bag slot n is container n + 1. Serial 100 thus holds container 1, 101 holds
        // container 2, which stays empty, and 102 holds container 3.
        Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
        Listed(101, kBag8, CONTAINER_TYPE_BAGSLOT, 1);
        Listed(200, kPotion, 1, 3, 10);
        Listed(201, kNoCommon, 1, 4);
        Listed(202, kRingStack, 1, 5, 4);
        Listed(102, kBag8, CONTAINER_TYPE_BAGSLOT, 2);
        // Eight potions take all eight slots of bag 102, which makes it the full bag of the tests.
        for (std::uint8_t slot = 0; slot < 8; ++slot)
            Listed(400 + slot, kPotion, 3, slot);
        Listed(300, kRing, CONTAINER_TYPE_EQUIP, 10);
        MakeAvatar();
        // The warehouse bag in slot 0 is container 8 and holds the potions and the ring. The one
        // in slot 3, serial 503, is the common warehouse, which refuses some items.
        sITEM_PROFILE list[] = {Profile(500, kBag8, CONTAINER_TYPE_BANKSLOT, 0),
                                Profile(503, kBag8, CONTAINER_TYPE_BANKSLOT, 3), Profile(600, kPotion, 8, 5, 4),
                                Profile(601, kRing, 8, 6)};
        // The warehouse is filled once the avatar exists.
        CQelSLEventGenerator::SobWarehouseItemCreate(static_cast<std::uint8_t>(std::size(list)), list);
        // Requests now go through the generator to the recording sender.
        global.SetGamePacketGenerator(&game);
        CVyrAlarmLink::SHooks alarms;
        alarms.pKeyAlarm = [](const std::string& key, int) { g_keys.push_back(key); };
        CVyrAlarmLink::Link(alarms);
        CVyrItemMoveLink::SHooks hooks;
        hooks.pIconMoveEnd = [] { ++g_iconEnds; };
        // The two NPC handles differ so that a packet shows which of the two was asked for.
        hooks.pWarehouseNPC = [] { return std::uint32_t(0x77); };
        hooks.pCommonWarehouseNPC = [] { return std::uint32_t(0x78); };
        // The partner is filled in even when no trade is open; the return value alone tells the
        // two apart.
        hooks.pTradePartner = [](std::uint32_t* partner) {
            *partner = 0x99;
            return g_tradeOpen;
        };
        CVyrItemMoveLink::Link(hooks);
        // Cleared last, so anything raised while the world was being built does not count.
        g_keys.clear();
        g_iconEnds = 0;
        g_tradeOpen = false;
    }
    void TearDown() override
    {
        // The hooks and the generator are detached before the base fixture takes the world down.
        // The generator is a member of this fixture and must not stay reachable after it.
        CVyrItemMoveLink::UnLink();
        CVyrAlarmLink::UnLink();
        global.SetGamePacketGenerator(nullptr);
        InventoryFixture::TearDown();
    }
    // The drop's request, or none; the packet locks are cleared after each.
    Bytes Drop(std::uint32_t serial, EPlace from, std::uint8_t fromSlot, EPlace to, std::uint32_t toParent,
               std::uint8_t toSlot, std::uint32_t count)
    {
        sender.packets.clear();
        // The result is not looked at: a held or silent drop also returns true, so the packets and
        // keys are what tells the outcomes apart.
        Logic_ItemMoveProc(serial, from, fromSlot, to, toParent, toSlot, count);
        // Without this the next drop would wait for a reply that never comes, and would send
        // nothing.
        Unlock();
        EXPECT_LE(sender.packets.size(), 1u);
        return sender.packets.empty() ? Bytes{} : sender.packets[0];
    }
    static void Unlock()
    {
        // The replies whose locks the moves in these tests can leave. The warehouse delete waits
        // for 5186, which is not in this list, so its test releases that lock itself.
        for (int reply : {5099, 5102, 5165, 5179, 5180, 5184, 5235, 5508, 5509})
            API_GetSLPacketLockManager()->Unlock(reply);
    }
    // Money set aside but not yet settled is kept as a negative amount. Index 0 serves the trade
    // and index 2 the mail.
    static int Adjust(int index) { return CQelSLGlobal::GetInstance()->GetAdjustKoldaInfo()->GetAdjustKolda(index); }
    static void SetAdjust(int index, int value)
    {
        CQelSLGlobal::GetInstance()->GetAdjustKoldaInfo()->SetAdjustKolda(index, value);
    }

    CVyrGlobal global;
    // Declared before the generator, which takes its address, and therefore destroyed after it.
    sltest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
};

// Plain moves go out as 0x0FD6 and stack moves as 0x0FD7, neither with an NPC handle. The ring
// from position 10 to 11 reads 6, 10, 6, 11, where 6 is the equipment container.
TEST_F(ItemMoveTest, ItemsMoveBetweenTheEquipmentBagSlotsAndBags)
{
    // A drop on a bag in its slot is turned into a drop inside it: the potions dropped on bag slot
    // 1 go to container 2, slot 0. A bag in its own slot is addressed as container 0. Taking 2 of
    // 4 rings to a finger is refused, while all 4 go as a plain move.
    const DropCase cases[] = {
        {"a ring to the other ring slot",
         300,
         PLACE_EQUIP,
         10,
         PLACE_EQUIP,
         0xFFFFFFFF,
         11,
         1,
         {0xD6, 0x0F, 6, 10, 6, 11},
         nullptr},
        {"a ring to an earring slot",
         300,
         PLACE_EQUIP,
         10,
         PLACE_EQUIP,
         0xFFFFFFFF,
         8,
         1,
         {},
         "DST_ITEM_CAN_NOT_MOVE_NOT_EQUIAL_EQUIPTYPE"},
        {"a ring into a bag", 300, PLACE_EQUIP, 10, PLACE_BAGCHILD, 101, 2, 1, {0xD6, 0x0F, 6, 10, 2, 2}, nullptr},
        {"the basic bag", 100, PLACE_BAGSLOT, 0, PLACE_BAGSLOT, 0xFFFFFFFF, 3, 1, {}, "DST_ITEM_CAN_NOT_MOVE_BASICBAG"},
        {"an empty bag to another bag slot",
         101,
         PLACE_BAGSLOT,
         1,
         PLACE_BAGSLOT,
         0xFFFFFFFF,
         4,
         1,
         {0xD6, 0x0F, 0, 1, 0, 4},
         nullptr},
        {"a bag into itself", 101, PLACE_BAGSLOT, 1, PLACE_BAGCHILD, 101, 0, 1, {}, "DST_ITEM_CAN_NOT_MOVE_THERE"},
        {"3 of a stack of 10", 200, PLACE_BAGCHILD, 3, PLACE_BAGCHILD, 101, 0, 3, {0xD7, 0x0F, 1, 3, 2, 0, 3}, nullptr},
        {"the whole stack", 200, PLACE_BAGCHILD, 3, PLACE_BAGCHILD, 101, 0, 10, {0xD6, 0x0F, 1, 3, 2, 0}, nullptr},
        {"onto a bag with room",
         200,
         PLACE_BAGCHILD,
         3,
         PLACE_BAGSLOT,
         0xFFFFFFFF,
         1,
         10,
         {0xD6, 0x0F, 1, 3, 2, 0},
         nullptr},
        {"onto a full bag", 200, PLACE_BAGCHILD, 3, PLACE_BAGSLOT, 0xFFFFFFFF, 2, 10, {}, "DST_ITEM_BAG_FULL"},
        {"a potion worn",
         200,
         PLACE_BAGCHILD,
         3,
         PLACE_EQUIP,
         0xFFFFFFFF,
         0,
         10,
         {},
         "DST_ITEM_CAN_NOT_MOVE_NOT_EQUIAL_EQUIPTYPE"},
        {"2 of a stack of 4 rings worn",
         202,
         PLACE_BAGCHILD,
         5,
         PLACE_EQUIP,
         0xFFFFFFFF,
         11,
         2,
         {},
         "DST_ITEM_CAN_NOT_MOVE_ERROR_PACKET_SEND"},
        {"a stack of 4 rings worn whole",
         202,
         PLACE_BAGCHILD,
         5,
         PLACE_EQUIP,
         0xFFFFFFFF,
         11,
         4,
         {0xD6, 0x0F, 1, 5, 6, 11},
         nullptr},
        {"back on its own slot", 200, PLACE_BAGCHILD, 3, PLACE_BAGCHILD, 100, 3, 10, {}, nullptr},
        {"the device onto itself",
         0xFFFFFFFF,
         PLACE_GAUGEL,
         0,
         PLACE_GAUGEL,
         0xFFFFFFFF,
         0,
         1,
         {},
         "DST_ITEM_CAN_NOT_MOVE_THERE"},
    };
    Expect(cases);
    EXPECT_EQ(g_iconEnds, 2) << "the drop on its own slot and the device onto itself end the drag";
}

// The guild warehouse, filled by the test: its NPC in every request, its
// slot records as sources, its stack rules by the records.
// A position whose item has no table record, or whose bag is in no bag slot,
// builds no request and says why on the debug stream.
TEST_F(ItemMoveTest, APositionWithoutItsRecordOrBagIsReportedAndSendsNothing)
{
    Add(203, 9999, 1, 6); // no such item in the table
    // Serial 600 does exist, but its parent is a warehouse bag, so looking for that bag among the
    // bag slots fails.
    const struct {
        const char* what;
        std::uint32_t serial;
        EPlace from;
        std::uint8_t fromSlot;
        const char* report;
    } cases[] = {
        {"an item without its record onto the hand", 203, PLACE_BAGCHILD, 6, "Have No Table"},
        {"a warehouse item named as a bag's", 600, PLACE_BAGCHILD, 5, "Bag is not found in BagSlot"},
    };
    for (const auto& c : cases) {
        // One capture for each case, so the first report cannot satisfy the second check.
        rwstest::ReportCapture reports;
        EXPECT_EQ(Drop(c.serial, c.from, c.fromSlot, PLACE_EQUIP, 0xFFFFFFFF, 0, 1), Bytes{}) << c.what;
        EXPECT_NE(reports.Text().find(c.report), std::string::npos) << c.what << ": " << reports.Text();
    }
}

// The guild's requests are 0x1033 for a plain move and 0x1034 for a stack move. Page n is
// container 12 + n, and the handle 0x55 comes from the warehouse object rather than from the
// hooks.
TEST_F(ItemMoveTest, ItemsGoIntoAndOutOfTheGuildWarehouseByItsRecords)
{
    CQelGuildWarehouse* guild = avatar->GetGuildWarehouse();
    guild->SetNPCHandle(0x55);
    // The arguments are page, slot and the serial to copy from. The handle is set afterwards, and
    // it is the serial by which the drops name the record.
    guild->CreateGuildWarehouseItem(1, 4, 200); // a copy of the ten potions
    guild->GetItem(1, 4)->hHandle = 700;
    guild->CreateGuildWarehouseItem(0, 0, 300); // a copy of the ring
    guild->GetItem(0, 0)->hHandle = 701;
    // Three potions onto the guild's potions give 1, 3 for the source, 13, 4 for page 1, slot 4,
    // and a final 3. Moving all ten from one page to another needs no count and goes as a plain
    // move.
    const DropCase cases[] = {
        {"an empty bag in",
         101,
         PLACE_BAGSLOT,
         1,
         PLACE_GUILD_WAREHOUSE,
         2,
         5,
         1,
         {0x33, 0x10, 0x55, 0, 0, 0, 0, 1, 14, 5},
         nullptr},
        {"the ring in",
         300,
         PLACE_EQUIP,
         10,
         PLACE_GUILD_WAREHOUSE,
         0,
         3,
         1,
         {0x33, 0x10, 0x55, 0, 0, 0, 6, 10, 12, 3},
         nullptr},
        {"3 potions onto the guild's potions",
         200,
         PLACE_BAGCHILD,
         3,
         PLACE_GUILD_WAREHOUSE,
         1,
         4,
         3,
         {0x34, 0x10, 0x55, 0, 0, 0, 1, 3, 13, 4, 3},
         nullptr},
        {"3 of the guild's potions out",
         700,
         PLACE_GUILD_WAREHOUSE,
         4,
         PLACE_BAGCHILD,
         101,
         0,
         3,
         {0x34, 0x10, 0x55, 0, 0, 0, 13, 4, 2, 0, 3},
         nullptr},
        {"the guild's ring worn",
         701,
         PLACE_GUILD_WAREHOUSE,
         0,
         PLACE_EQUIP,
         0xFFFFFFFF,
         11,
         1,
         {0x33, 0x10, 0x55, 0, 0, 0, 12, 0, 6, 11},
         nullptr},
        {"the guild's ring on an ear",
         701,
         PLACE_GUILD_WAREHOUSE,
         0,
         PLACE_EQUIP,
         0xFFFFFFFF,
         8,
         1,
         {},
         "DST_ITEM_CAN_NOT_MOVE_NOT_EQUIAL_EQUIPTYPE"},
        {"a page to another",
         700,
         PLACE_GUILD_WAREHOUSE,
         4,
         PLACE_GUILD_WAREHOUSE,
         2,
         0,
         10,
         {0x33, 0x10, 0x55, 0, 0, 0, 13, 4, 14, 0},
         nullptr},
        {"back on its own slot", 700, PLACE_GUILD_WAREHOUSE, 4, PLACE_GUILD_WAREHOUSE, 1, 4, 10, {}, nullptr},
        {"a non-bag onto an empty bag slot",
         700,
         PLACE_GUILD_WAREHOUSE,
         4,
         PLACE_BAGSLOT,
         0xFFFFFFFF,
         3,
         10,
         {},
         "DST_ITEM_CAN_NOT_MOVE_TO_BAGSLOT_NOT_BAG"},
        {"into the warehouse from the guild",
         700,
         PLACE_GUILD_WAREHOUSE,
         4,
         PLACE_WAREHOUSE,
         500,
         0,
         10,
         {},
         "DST_ITEM_CAN_NOT_MOVE_THERE"},
    };
    Expect(cases);
    // A copy, so the guild's own record keeps its ten potions and serves as the source of the
    // checks.
    sGuildWarehouseSlot full = *guild->GetItem(1, 4);
    full.byStackcount = 20; // the potion's whole stack
    EXPECT_TRUE(Logic_IsStackMovable_from_GuildWarehouse(guild->GetItem(1, 4), &full, 3)) << "3 is below 20";
    EXPECT_FALSE(Logic_IsStackMovable_from_GuildWarehouse(guild->GetItem(1, 4), &full, 20));
    // The destination may be named by record or by serial, and both forms are used here. A count
    // of zero or a different item is never a stack move.
    EXPECT_FALSE(Logic_IsStackMovable_to_GuildWarehouse(guild->GetItem(1, 4), 200, 0)) << "nothing to move";
    EXPECT_FALSE(Logic_IsStackMovable_from_GuildWarehouse(guild->GetItem(0, 0), 200, 1)) << "not the same item";
}

// A second move before the first one's reply sends and shows nothing.
TEST_F(ItemMoveTest, AMoveWaitingForItsReplyHoldsTheNextOneQuietly)
{
    sender.packets.clear();
    // Called directly because Drop would release the lock between the two moves. The second call
    // also returns true: waiting does not count as a failure.
    EXPECT_TRUE(Logic_ItemMoveProc(300, PLACE_EQUIP, 10, PLACE_EQUIP, 0xFFFFFFFF, 11, 1));
    EXPECT_TRUE(Logic_ItemMoveProc(200, PLACE_BAGCHILD, 3, PLACE_BAGCHILD, 101, 0, 10));
    EXPECT_EQ(sender.packets.size(), 1u);
    EXPECT_TRUE(g_keys.empty());
    Unlock();
}

// The requests are 0x0FF0 for a plain move and 0x0FF1 for a stack move, both with the NPC handle
// 0x77 from the hook.
TEST_F(ItemMoveTest, ItemsGoIntoAndOutOfTheWarehouseAsPlainOrStackMoves)
{
    // Serial 201 may not go into the common warehouse: bag 503 refuses it and bag 500 takes it.
    // Dropped on bag 100 itself, the warehouse potions get slot 0, since only slots 3, 4 and 5 are
    // taken there. Those same items are why that bag may not be stored, while the empty 101 may.
    const DropCase cases[] = {
        {"a whole stack in",
         200,
         PLACE_BAGCHILD,
         3,
         PLACE_WAREHOUSE,
         500,
         0,
         10,
         {0xF0, 0x0F, 0x77, 0, 0, 0, 1, 3, 8, 0},
         nullptr},
        {"part of a stack in",
         200,
         PLACE_BAGCHILD,
         3,
         PLACE_WAREHOUSE,
         500,
         0,
         3,
         {0xF1, 0x0F, 0x77, 0, 0, 0, 1, 3, 8, 0, 3},
         nullptr},
        {"not for the common warehouse",
         201,
         PLACE_BAGCHILD,
         4,
         PLACE_WAREHOUSE,
         503,
         0,
         1,
         {},
         "DST_ITEM_CAN_NOT_SAVE_COMMON_WAREHOUSE"},
        {"but for the others",
         201,
         PLACE_BAGCHILD,
         4,
         PLACE_WAREHOUSE,
         500,
         1,
         1,
         {0xF0, 0x0F, 0x77, 0, 0, 0, 1, 4, 8, 1},
         nullptr},
        {"back on its own slot", 600, PLACE_WAREHOUSE, 5, PLACE_WAREHOUSE, 500, 5, 4, {}, nullptr},
        {"into a bag slot",
         600,
         PLACE_WAREHOUSE,
         5,
         PLACE_BAGCHILD,
         100,
         6,
         4,
         {0xF0, 0x0F, 0x77, 0, 0, 0, 8, 5, 1, 6},
         nullptr},
        {"onto a bag: its first free slot",
         600,
         PLACE_WAREHOUSE,
         5,
         PLACE_BAGSLOT,
         0xFFFFFFFF,
         0,
         4,
         {0xF0, 0x0F, 0x77, 0, 0, 0, 8, 5, 1, 0},
         nullptr},
        {"onto an empty bag slot",
         600,
         PLACE_WAREHOUSE,
         5,
         PLACE_BAGSLOT,
         0xFFFFFFFF,
         3,
         4,
         {},
         "DST_ITEM_CAN_NOT_MOVE_TO_BAGSLOT_NOT_BAG"},
        {"an empty bag in",
         101,
         PLACE_BAGSLOT,
         1,
         PLACE_WAREHOUSE,
         500,
         2,
         1,
         {0xF0, 0x0F, 0x77, 0, 0, 0, 0, 1, 8, 2},
         nullptr},
        {"a bag with things in it",
         100,
         PLACE_BAGSLOT,
         0,
         PLACE_WAREHOUSE,
         500,
         2,
         1,
         {},
         "DST_ITEM_CAN_NOT_MOVE_NOT_EMPTY_BAG"},
        {"into the guild warehouse",
         600,
         PLACE_WAREHOUSE,
         5,
         PLACE_GUILD_WAREHOUSE,
         0,
         0,
         4,
         {},
         "DST_ITEM_CAN_NOT_MOVE_THERE"},
        {"a ring worn from the warehouse",
         601,
         PLACE_WAREHOUSE,
         6,
         PLACE_EQUIP,
         0xFFFFFFFF,
         11,
         1,
         {0xF0, 0x0F, 0x77, 0, 0, 0, 8, 6, 6, 11},
         nullptr},
        {"a ring from the warehouse onto an ear",
         601,
         PLACE_WAREHOUSE,
         6,
         PLACE_EQUIP,
         0xFFFFFFFF,
         8,
         1,
         {},
         "DST_ITEM_CAN_NOT_MOVE_NOT_EQUIAL_EQUIPTYPE"},
    };
    Expect(cases);
    EXPECT_EQ(g_iconEnds, 1) << "only the drop on its own slot ends the drag";
}

// A confirmed drop from the warehouse asks the warehouse's own delete, by the
// warehouse's container; a warehouse bag that holds something stays.
TEST_F(ItemMoveTest, AWarehouseItemIsDeletedThroughTheWarehouse)
{
    // The delete reports its refusals as system messages and not through the alarm link, so they
    // are recorded here and not in g_keys.
    sltest::Recorder said({&g_EventSysMsg});
    std::vector<std::string> keys;
    said.onMessage = [&](RWS::CMsg& msg) { keys.push_back(static_cast<SQelEventSysMsg*>(msg.pData)->strMsg); };
    // Any value but zero would do: it shows that a successful delete clears the pending item.
    int pending = 7;
    sMsgVyrItemInfo potions{600, PLACE_WAREHOUSE, 0, 5};
    sender.packets.clear();
    EXPECT_TRUE(Logic_ItemDeleteProc(&potions, &pending));
    EXPECT_EQ(pending, 0);
    ASSERT_EQ(sender.packets.size(), 1u);
    // Container 8, slot 5: the item is named by its position, without a serial or an NPC handle.
    EXPECT_EQ(sender.packets[0], (Bytes{0xF5, 0x0F, 8, 5}));
    API_GetSLPacketLockManager()->Unlock(5186);

    // Bag 500 still holds serials 600 and 601. The packet count of 1 below is the earlier delete,
    // so the refusal sent nothing.
    sMsgVyrItemInfo bag{500, PLACE_WAREHOUSE, 0, 0};
    EXPECT_FALSE(Logic_ItemDeleteProc(&bag, &pending));
    EXPECT_EQ(keys, std::vector<std::string>{"GAME_ITEM_BAG_IS_NOT_EMPTY"});
    EXPECT_EQ(sender.packets.size(), 1u);
}

// A warehouse request carries the amount moved, a trade request the new total offered, and a mail
// move sends nothing and only changes the amount set aside.
TEST_F(ItemMoveTest, MoneyMovesSendTheirTotalsAndTheMailKeepsItsOwn)
{
    // 500 is 0x1F4, sent as F4 01 00 00. The last byte is 1 for putting in and 0 for taking out,
    // as the next drop shows with 300, or 0x12C.
    EXPECT_EQ(Drop(0xFFFFFFFF, PLACE_SUBBAG_KOLDA, 0, PLACE_WAREHOUSE_KOLDA, 0x77, 0, 500),
              (Bytes{0xF3, 0x0F, 0x77, 0, 0, 0, 0xF4, 1, 0, 0, 1}));
    EXPECT_EQ(Drop(0xFFFFFFFF, PLACE_WAREHOUSE_KOLDA, 0, PLACE_SUBBAG_KOLDA, 0xFFFFFFFF, 0, 300),
              (Bytes{0xF3, 0x0F, 0x78, 0, 0, 0, 0x2C, 1, 0, 0, 0}))
        << "taken out at the common page's NPC";
    // -200 stands for 200 already offered. The new total of 700 is 0x2BC, hence BC 02.
    SetAdjust(0, -200);
    EXPECT_EQ(Drop(0xFFFFFFFF, PLACE_SUBBAG_KOLDA, 0, PLACE_TRADECART_KOLDA, 0x99, 0, 500),
              (Bytes{0x0C, 0x10, 0x99, 0, 0, 0, 0xBC, 2, 0, 0}))
        << "500 more on 200 offered is 700";
    // Money can be taken back only while a trade is open; the hook still answers no here.
    EXPECT_TRUE(Drop(0xFFFFFFFF, PLACE_TRADECART_KOLDA, 0, PLACE_SUBBAG_KOLDA, 0xFFFFFFFF, 0, 100).empty());
    EXPECT_EQ(g_keys, std::vector<std::string>{"DST_KOLDA_CAN_NOT_MOVE_TO_TRADECART_NOT_VALID"});
    g_tradeOpen = true;
    // 700 offered less 100 taken back leaves 600, which is 0x258, hence 58 02.
    SetAdjust(0, -700);
    EXPECT_EQ(Drop(0xFFFFFFFF, PLACE_TRADECART_KOLDA, 0, PLACE_SUBBAG_KOLDA, 0xFFFFFFFF, 0, 100),
              (Bytes{0x0C, 0x10, 0x99, 0, 0, 0, 0x58, 2, 0, 0}));
    g_keys.clear();
    EXPECT_TRUE(Drop(0xFFFFFFFF, PLACE_TRADECART_KOLDA, 0, PLACE_SUBBAG_KOLDA, 0xFFFFFFFF, 0, 800).empty())
        << "more than is offered would wrap the total";
    EXPECT_EQ(g_keys.size(), 1u);

    // Putting in 300 takes -50 to -350, and taking it out again brings back -50. The two mail
    // moves are the only drops here that end the drag, so the count is 2.
    SetAdjust(2, -50);
    EXPECT_TRUE(Drop(0xFFFFFFFF, PLACE_SUBBAG_KOLDA, 0, PLACE_MAILSYSTEM_KOLDA, 0, 0, 300).empty());
    EXPECT_EQ(Adjust(2), -350);
    EXPECT_TRUE(Drop(0xFFFFFFFF, PLACE_MAILSYSTEM_KOLDA, 0, PLACE_SUBBAG_KOLDA, 0, 0, 300).empty());
    EXPECT_EQ(Adjust(2), -50);
    EXPECT_EQ(g_iconEnds, 2);
}

TEST_F(ItemMoveTest, AHeldReplyHoldsTheDropBackQuietlyAndAFailedSendIsShown)
{
    sender.packets.clear();
    g_keys.clear();
    // Both calls are direct, so the lock of the first is still held when the second arrives.
    EXPECT_TRUE(Logic_ItemMoveProc(200, PLACE_BAGCHILD, 3, PLACE_WAREHOUSE, 500, 0, 10));
    EXPECT_TRUE(Logic_ItemMoveProc(200, PLACE_BAGCHILD, 3, PLACE_WAREHOUSE, 500, 0, 10));
    EXPECT_EQ(sender.packets.size(), 1u) << "the second waits for the reply";
    EXPECT_TRUE(g_keys.empty());
    Unlock();

    // A move within the quest bag names just its two slots, 2 and 7, with no container. The same
    // slot as source and target sends nothing and ends the drag.
    EXPECT_EQ(Drop(0, PLACE_QUEST_BAG, 2, PLACE_QUEST_BAG, 0, 7, 1), (Bytes{0xFD, 0x0F, 2, 7}));
    EXPECT_TRUE(Drop(0, PLACE_QUEST_BAG, 2, PLACE_QUEST_BAG, 0, 2, 1).empty());
    EXPECT_EQ(g_iconEnds, 1);

    // Without a generator no request can be built. The call then returns false and shows the
    // error, unlike the held move above.
    global.SetGamePacketGenerator(nullptr);
    EXPECT_FALSE(Logic_ItemMoveProc(0xFFFFFFFF, PLACE_SUBBAG_KOLDA, 0, PLACE_WAREHOUSE_KOLDA, 0x77, 0, 5));
    EXPECT_EQ(g_keys, std::vector<std::string>{"DST_ITEM_CAN_NOT_MOVE_ERROR_PACKET_SEND"});
}

// Potions stack to 20: a split is a stack move, a whole stack onto an empty
// slot or a full one is a plain move.
TEST_F(ItemMoveTest, AStackMoveIsChosenOnlyWhereItSplitsOrFills)
{
    // The avatar enters again with a bag of its own: the one made for the
    // fixture leaves first, with its items.
    CQelSLEventGenerator::SobDelete(kAvatar);
    // The list of entering items starts again from zero; otherwise the fixture's items would come
    // back with the new avatar.
    Info().wItemCount = 0;
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    // One stack of 10 to move, then a full stack, a stack of 5 with room, and a different item.
    Listed(200, kPotion, 1, 0, 10);
    Listed(201, kPotion, 1, 1, 20);
    Listed(202, kPotion, 1, 2, 5);
    Listed(203, kElixir, 1, 3, 5);
    MakeAvatar();
    // The destination 0xFFFFFFFF is an empty slot. All 10 onto the 5 make 15, which fits in 20, so
    // this fills a stack. All 10 onto the full 20 cannot merge and go as a plain move, while 3 of
    // them still count as a split.
    struct Case {
        std::uint32_t source, dest, count;
        bool stack;
    } cases[] = {
        {200, 0xFFFFFFFF, 3, true}, {200, 0xFFFFFFFF, 10, false}, {200, 201, 3, true},  {200, 201, 10, false},
        {200, 202, 10, true},       {200, 203, 3, false},         {200, 202, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Logic_IsStackMovable(c.source, c.dest, c.count), c.stack)
            << c.source << " to " << c.dest << " count " << c.count;
}

} // namespace
