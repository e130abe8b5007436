// The cash shop's replies fed as bytes through the registered handlers: a
// success becomes the shop's message (and its alarm), a refusal its result's
// alarm and nothing else; the expiry notice ends a time-limited item.
#include "VyrClient/Client/Main/base/events/VyrCashEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrCashEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrShared/VyrWire/packets/VyrCashShopPackets.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrItemServicePackets.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace cashshoppacket_test {

using namespace invtest;
using vyr::netpeer::Bytes;

// Drives the cash shop's handlers with packets written by the wire structs themselves, and the
// shop's requests with a sender that keeps what it is given. The fixture lists a bag and a
// time-limited item, makes the avatar, creates the client's event handler, registers the packet
// handlers and starts recording last. Note turns each recorded message into one line of text in
// `seen`, which the tests compare whole, order included. Tests that look at several replies in
// turn clear `seen` between them.
constexpr std::uint32_t kCashBag = 100;
constexpr std::uint32_t kTimedItem = 0x7D01;

// Serialises a packet to the bytes that are dispatched. The writer is held in a local until they
// are copied, and the result owns its copy, so the packet may be changed and serialised again, as
// the expiry test does.
template <class Packet>
Bytes CashBody(const Packet& p)
{
    const CQelBodyWriter body = p.Body();
    return {body.Bytes().begin(), body.Bytes().end()};
}

// The product id is the value the tests tell records apart by. The braces start the record from
// its defaults before the few fields are set.
sCASHITEM_BRIEF CashBrief(std::uint64_t id)
{
    sCASHITEM_BRIEF b{};
    b.qwProductId = id;
    b.dwCashItemTblidx = 50;
    b.byStackCount = 1;
    b.awchSenderName[0] = u'K';
    return b;
}

// Adds to the inventory fixture what the shop's replies need: two listed items, an avatar, the
// client's event handler and the registered packet handlers.
class CashShopPacketTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        Listed(kCashBag, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
        // The item lies at position 2 of BAG1; the renewal test repeats this place in its update,
        // so the two must be changed together.
        Listed(kTimedItem, kTimed, CONTAINER_TYPE_BAG1, 2);
        MakeAvatar();
        clientRegistry.Create();
        RegisterPacketHandler();
        // Made after everything else, so that messages raised while the fixture is being built do
        // not end up in `seen`.
        recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{
            &g_EventSysMsg, &g_EventQMXShopEvent, &g_EventQMXShopEventItemBuyRes, &g_EventQMXShopEventItemGiftRes,
            &g_EventQMXShopEventItemMoveRes, &g_EventQMXShopEventItemUseRes, &g_EventQMXShopEventItemAddNfy,
            &g_EventQMXShopEventItemDelNfy, &g_EventQMXShopEventItemInfo, &g_EventQMXShopEventItemInfoRes,
            &g_EventTumoNotify, &g_EventMsgBoxShow, &g_EventCapsuleLockItem});
        recorder->onMessage = [this](RWS::CMsg& msg) { Note(msg); };
    }
    void TearDown() override
    {
        // Dropped before the rest: its callback writes through `this`, and nothing raised while
        // the handlers and the inventory are taken down should be noted.
        recorder.reset();
        UnRegisterPacketHandler();
        clientRegistry.Destroy();
        InventoryFixture::TearDown();
    }
    // Each message as one line the rows compare.
    void Note(RWS::CMsg& msg)
    {
        if (msg.Id == g_EventSysMsg) {
            seen.push_back(std::string("alarm ") + static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
        } else if (msg.Id == g_EventQMXShopEvent) {
            const auto* e = static_cast<const SVyrEventQMXShopEvent*>(msg.pData);
            seen.push_back("shop " + std::to_string(e->byEventType) + " " + std::to_string(e->uiValue));
        } else if (msg.Id == g_EventQMXShopEventItemBuyRes || msg.Id == g_EventQMXShopEventItemGiftRes) {
            // The purchase and the gift share one struct, so only the id tells which word to
            // write.
            const auto* e = static_cast<const SVyrEventQMXShopEventResult*>(msg.pData);
            seen.push_back(std::string(msg.Id == g_EventQMXShopEventItemBuyRes ? "bought " : "gifted ") +
                           std::to_string(e->uiResult));
        } else if (msg.Id == g_EventQMXShopEventItemMoveRes || msg.Id == g_EventQMXShopEventItemUseRes ||
                   msg.Id == g_EventQMXShopEventItemDelNfy) {
            const auto* e = static_cast<const SVyrEventQMXShopEventProduct*>(msg.pData);
            // Moving, using and deleting share a struct that holds just the product; the id picks
            // the verb.
            const char* what = msg.Id == g_EventQMXShopEventItemMoveRes  ? "moved "
                               : msg.Id == g_EventQMXShopEventItemUseRes ? "used "
                                                                         : "deleted ";
            seen.push_back(what + std::to_string(e->qwProductId));
        } else if (msg.Id == g_EventQMXShopEventItemAddNfy) {
            const auto* e = static_cast<const SVyrEventQMXShopEventItemAddNfy*>(msg.pData);
            seen.push_back("added " + std::to_string(e->pBrief->qwProductId));
        } else if (msg.Id == g_EventQMXShopEventItemInfo) {
            const auto* e = static_cast<const SVyrEventQMXShopEventItemInfo*>(msg.pData);
            std::string line = "listed";
            // The message points at byCount records in a row. They are read here, during delivery,
            // and only their ids are kept as text.
            for (int i = 0; i < e->byCount; ++i)
                line += " " + std::to_string(e->pBrief[i].qwProductId);
            seen.push_back(line);
        } else if (msg.Id == g_EventQMXShopEventItemInfoRes) {
            seen.push_back("list done");
        } else if (msg.Id == g_EventTumoNotify) {
            seen.push_back("hint");
        } else if (msg.Id == g_EventMsgBoxShow) {
            seen.push_back(std::string("box ") + static_cast<const SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
        } else if (msg.Id == g_EventCapsuleLockItem) {
            seen.push_back("capsule");
        }
    }
    CVyrEventHandler clientRegistry;
    // Held by pointer so that SetUp can make it last and TearDown can drop it first.
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<std::string> seen;
};

// Sets the result alone and leaves the other fields at the packet's defaults; a row adds the value
// its reply carries.
template <class Packet>
Packet CashResult(std::uint16_t result)
{
    Packet p;
    p.wResultCode = result;
    return p;
}

} // namespace cashshoppacket_test

using namespace cashshoppacket_test;

// Runs each reply twice, once with 500 and once with 501, and compares the complete list of
// messages each time.
TEST_F(CashShopPacketTest, EachReplyRaisesItsMessageOnSuccessAndOnlyItsAlarmOnRefusal)
{
    struct Row {
        const char* name;
        // A function of the result, so that one row yields both the success and the refusal with
        // otherwise equal bytes.
        std::function<Bytes(std::uint16_t)> body;
        std::vector<std::string> onSuccess;
    };
    // Every byte is different, so a product id that lost its upper half or its byte order on the
    // way would not match.
    const std::uint64_t id = 0x0102030405060708;
    const std::string idText = std::to_string(id);
    const Row rows[] = {
        {"start",
         [](std::uint16_t r) {
             // In the expected line the first number is the message's event type, 0 for start, 1
             // for refresh and 2 for end; the second is the reply's value, here 1200. The end
             // reply has no value set by its row and shows 0.
             auto p = CashResult<sGU_CASHITEM_QMXSHOP_START_RES>(r);
             p.dwValue = 1200;
             return CashBody(p);
         },
         {"shop 0 1200"}},
        {"refresh",
         [](std::uint16_t r) {
             auto p = CashResult<sGU_CASHITEM_QMXSHOP_REFRESH_RES>(r);
             p.dwValue = 900;
             return CashBody(p);
         },
         {"shop 1 900"}},
        {"end", [](std::uint16_t r) { return CashBody(CashResult<sGU_CASHITEM_QMXSHOP_END_RES>(r)); }, {"shop 2 0"}},
        {"list done", [](std::uint16_t r) { return CashBody(CashResult<sGU_CASHITEM_INFO_RES>(r)); }, {"list done"}},
        {"buy",
         [](std::uint16_t r) {
             // A purchase raises two messages, and the list fixes their order: first the alarm,
             // then the shop's message with the value 700.
             auto p = CashResult<sGU_CASHITEM_BUY_RES>(r);
             p.dwValue = 700;
             return CashBody(p);
         },
         {"alarm DST_QMX_ITEM_BUY_SUCCESS", "bought 700"}},
        {"gift",
         [](std::uint16_t r) {
             auto p = CashResult<sGU_CASHITEM_SEND_GIFT_RES>(r);
             p.dwValue = 600;
             return CashBody(p);
         },
         {"alarm DST_QMX_ITEM_GIFT_SUCCESS", "gifted 600"}},
        {"move",
         [id](std::uint16_t r) {
             auto p = CashResult<sGU_CASHITEM_MOVE_RES>(r);
             p.qwProductId = id;
             return CashBody(p);
         },
         {"alarm DST_VELMOR_MOVE_SUCCESS", "moved " + idText}},
        {"use",
         [id](std::uint16_t r) {
             auto p = CashResult<sGU_CASHITEM_USE_RES>(r);
             p.qwProductId = id;
             return CashBody(p);
         },
         {"alarm DST_VELMOR_USE_SUCCESS", "used " + idText}},
        {"duration buy", [](std::uint16_t r) { return CashBody(CashResult<sGU_DURATION_ITEM_BUY_RES>(r)); }, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        seen.clear();
        // For "duration buy" the expected list is empty: its success raises none of the recorded
        // messages.
        prottest::DispatchExact(row.body(500));
        EXPECT_EQ(seen, row.onSuccess);
        seen.clear();
        // The refused packet still carries its value or product id, so a handler that raised the
        // shop's message before checking the result would add a second line.
        prottest::DispatchExact(row.body(501));
        ASSERT_EQ(seen.size(), 1u) << "a refusal shows its result and nothing else";
        // rfind with position 0 matches at the start only, so this asks whether the line begins
        // with "alarm "; which text the alarm shows is left open.
        EXPECT_EQ(seen[0].rfind("alarm ", 0), 0u) << seen[0];
    }
}

// Five packets are sent without clearing `seen`, so the one comparison at the end covers their
// order too.
TEST_F(CashShopPacketTest, TheStoreNoticesCarryTheirRecordsAndAGiftShowsItsHint)
{
    sGU_CASHITEM_INFO list;
    // Two records in one notice: the message must list both, in the order they were added.
    list.aInfo.Add({CashBrief(7)});
    list.aInfo.Add({CashBrief(9)});
    prottest::DispatchExact(CashBody(list));
    sGU_CASHITEM_ADD_NFY add;
    add.sInfo.value = CashBrief(11);
    prottest::DispatchExact(CashBody(add));
    sGU_CASHITEM_DEL_NFY del;
    del.qwProductId = 11;
    prottest::DispatchExact(CashBody(del));
    // A gift raises the same message as a plain addition, "added 12", and then the hint; the
    // addition of 11 above has no hint.
    sGU_CASHITEM_RECV_GIFT_NFY gift;
    gift.sInfo.value = CashBrief(12);
    prottest::DispatchExact(CashBody(gift));
    prottest::DispatchExact(CashBody(sGU_INVENTORY_CAPSULE_UNLOCK_NFY{}));
    EXPECT_EQ(seen, (std::vector<std::string>{"listed 7 9", "added 11", "deleted 11", "added 12", "hint", "capsule"}));
}

// The lock is shared by the shop's requests: the start request takes it, and a purchase is held by
// it just as a second start is.
TEST_F(CashShopPacketTest, AShopRequestIsHeldUntilItsReplyFreesIt)
{
    prottest::CapturingSender sender;
    CGamePacketGenerator game(&sender);
    EXPECT_EQ(game.SendCashItemQMXShopStartReq(), ESendResult::Sent);
    EXPECT_EQ(game.SendCashItemQMXShopStartReq(), ESendResult::Held);
    EXPECT_EQ(game.SendCashItemQMXShopBuyReq(50), ESendResult::Held) << "one cash-shop request at a time";
    // The refusal is dispatched through the registered handler, which is what frees the lock.
    // Without this reply the purchase below would still be held.
    auto reply = CashResult<sGU_CASHITEM_QMXSHOP_START_RES>(502);
    prottest::DispatchExact(CashBody(reply));
    EXPECT_EQ(game.SendCashItemQMXShopBuyReq(50), ESendResult::Sent) << "a refused reply frees the lock too";
    // Of four calls only the first start and the last purchase reached the sender; a held request
    // must not leave a packet behind.
    EXPECT_EQ(sender.sent.size(), 2u);
}

// Sends the notice once for a listed item and once for an unlisted handle.
TEST_F(CashShopPacketTest, AnExpiredItemLosesItsTimeAndAsksForItsRenewal)
{
    CQelSobItemAttr* attr = Item(kTimedItem)->GetItemAttr();
    // Both times are given a value first, so that the zeros checked below can only come from the
    // notice.
    attr->m_nUseEndTime = 1800000000;
    attr->m_nRemainTime = 3600;
    sGU_ITEM_EXPIRED_NFY expired;
    expired.hItem = kTimedItem;
    prottest::DispatchExact(CashBody(expired));
    EXPECT_EQ(attr->m_nUseEndTime, 0);
    EXPECT_EQ(attr->m_nRemainTime, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"box DST_COMMERCIAL_MB_UPDATE_TERM_LIMETED_ITEM_MSG"}));

    seen.clear();
    // This handle was never listed. `seen` is emptied before it, or the box of the first notice
    // would still be there.
    expired.hItem = 0x7D77;
    prottest::DispatchExact(CashBody(expired));
    EXPECT_TRUE(seen.empty()) << "an item the client does not know is ignored";
}

// The renewal reply set up here has only a result; the new end time arrives with the item update
// that follows it.
TEST_F(CashShopPacketTest, ARenewalChangesTheItemsEndTime)
{
    prottest::CapturingSender sender;
    CGamePacketGenerator game(&sender);
    ASSERT_EQ(game.SendDurationRenewReq(kTimedItem, kTimed), ESendResult::Sent);
    sGU_DURATION_RENEW_RES renewed;
    renewed.wResultCode = 500;
    prottest::DispatchExact(CashBody(renewed));
    sGU_ITEM_UPDATE update;
    update.hItem = kTimedItem;
    // The update carries a whole item record, so the table index, place and position repeat what
    // SetUp listed. The end time is the field the test follows.
    update.sItemData.itemTblidx = kTimed;
    update.sItemData.byPlace = CONTAINER_TYPE_BAG1;
    update.sItemData.byPosition = 2;
    update.sItemData.byStackcount = 1;
    update.sItemData.byDurationType = 1;
    update.sItemData.nUseEndTime = 1900000000;
    prottest::DispatchExact(CashBody(update));
    EXPECT_EQ(Item(kTimedItem)->GetItemAttr()->m_nUseEndTime, 1900000000);
    // The same request as at the start: it would be held if the reply had not released what the
    // first one took.
    EXPECT_EQ(game.SendDurationRenewReq(kTimedItem, kTimed), ESendResult::Sent) << "the reply freed its lock";
}
