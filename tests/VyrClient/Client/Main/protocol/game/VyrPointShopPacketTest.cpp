// The point shop's replies fed as bytes through the registered handlers: a
// success becomes the shop's message, a refusal its result's alarm and
// nothing else; the balance notice sets the avatar's points.
#include "VyrClient/Client/Main/base/events/VyrCashEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrCashEventId.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrShared/VyrWire/packets/VyrPointShopPackets.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

extern CQelPacketLockManager* g_pPacketLocker;

namespace pointshoppacket_test {

using namespace invtest;
using vyr::netpeer::Bytes;

// Builds the body through the packet's own writer, so these tests need no byte offsets of their
// own.
template <class Packet>
Bytes PointBody(const Packet& p)
{
    const CQelBodyWriter body = p.Body();
    return {body.Bytes().begin(), body.Bytes().end()};
}

class PointShopPacketTest : public InventoryFixture
{
protected:
    // The avatar and the registry are set up before the handlers are registered. The recorder
    // comes last, so nothing raised during the setup lands in seen.
    void SetUp() override
    {
        InventoryFixture::SetUp();
        MakeAvatar();
        clientRegistry.Create();
        RegisterPacketHandler();
        kept = g_pPacketLocker;
        g_pPacketLocker = &locks;
        recorder = std::make_unique<sltest::Recorder>(
            std::vector<RWS::CEventId*>{&g_EventSysMsg, &g_EventZinTorShopEvent, &g_EventUpdateZinTor});
        recorder->onMessage = [this](RWS::CMsg& msg) { Note(msg); };
    }
    // Undoes SetUp from the end. The recorder goes first because its callback writes into this
    // fixture, and the global lock manager is put back before locks is destroyed.
    void TearDown() override
    {
        recorder.reset();
        g_pPacketLocker = kept;
        UnRegisterPacketHandler();
        clientRegistry.Destroy();
        InventoryFixture::TearDown();
    }
    // Flattens an event to one line of text, so a test can compare kind, values and order at once:
    // a start reply with the value 7 becomes "shop 0 7".
    void Note(RWS::CMsg& msg)
    {
        if (msg.Id == g_EventSysMsg) {
            seen.push_back(std::string("alarm ") + static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
        } else if (msg.Id == g_EventZinTorShopEvent) {
            const auto* e = static_cast<const SVyrEventZinTorShopEvent*>(msg.pData);
            seen.push_back("shop " + std::to_string(e->byEventType) + " " + std::to_string(e->uiSerial));
        } else if (msg.Id == g_EventUpdateZinTor) {
            const auto* e = static_cast<const SVyrEventUpdateZinTor*>(msg.pData);
            seen.push_back("points " + std::to_string(e->uiValue[0]) + " " + std::to_string(e->uiValue[1]) + " " +
                           std::to_string(e->uiValue[2]));
        }
    }
    CVyrEventHandler clientRegistry;
    CQelPacketLockManager locks;
    CQelPacketLockManager* kept = nullptr;
    // Held by pointer so that it can be made late in SetUp and dropped first in TearDown.
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<std::string> seen;
};

} // namespace pointshoppacket_test

using namespace pointshoppacket_test;

TEST_F(PointShopPacketTest, EachReplyRaisesItsMessageOnSuccessAndOnlyItsAlarmOnRefusal)
{
    // body builds the reply for a given result code, so one row serves both the success and the
    // refusal.
    struct Row {
        const char* name;
        std::function<Bytes(std::uint16_t)> body;
        std::string onSuccess;
    };
    // Of the three, start alone sets a value, and it comes back as the event's serial. The other
    // two expect 4294967295, the largest 32-bit value.
    const Row rows[] = {
        {"start",
         [](std::uint16_t r) {
             sGU_SHOP_ZINTORITEM_START_RES p;
             p.byValue = 7;
             p.wResultCode = r;
             return PointBody(p);
         },
         "shop 0 7"},
        {"buy",
         [](std::uint16_t r) {
             sGU_SHOP_ZINTORITEM_BUY_RES p;
             p.wResultCode = r;
             return PointBody(p);
         },
         "shop 3 4294967295"},
        {"end",
         [](std::uint16_t r) {
             sGU_SHOP_ZINTORITEM_END_RES p;
             p.wResultCode = r;
             return PointBody(p);
         },
         "shop 4 4294967295"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        seen.clear();
        prottest::DispatchExact(row.body(500));
        // Comparing the whole list also shows that a success raises no alarm beside its message.
        EXPECT_EQ(seen, std::vector<std::string>{row.onSuccess});
        // Emptied again, or the success line would be counted with the refusal.
        seen.clear();
        prottest::DispatchExact(row.body(501));
        ASSERT_EQ(seen.size(), 1u) << "a refusal shows its result and nothing else";
        // rfind from position 0 matches at the start of the string only. The text behind the
        // prefix is left open, so this checks for an alarm, not for which one.
        EXPECT_EQ(seen[0].rfind("alarm ", 0), 0u) << seen[0];
    }
}

TEST_F(PointShopPacketTest, TheBalanceNoticeSetsTheAvatarsPoints)
{
    // Three different numbers, so fields that were mixed up would show in the event's text. The
    // first of them is what Logic_GetZinTor returns.
    sGU_UPDATE_CHAR_ZINT p;
    p.dwZinTor = 1250;
    p.dwValue2 = 3;
    p.dwValue3 = 4;
    prottest::DispatchExact(PointBody(p));
    EXPECT_EQ(seen, std::vector<std::string>{"points 1250 3 4"});
    EXPECT_EQ(Logic_GetZinTor(), 1250u);
}

// The cart and the closing wait for the shop's reply; a reply lets the next one go.
TEST_F(PointShopPacketTest, TheRequestsWaitForTheirReplies)
{
    sltest::RecordingSender sender;
    CGamePacketGenerator generator(&sender);
    // The cart goes in as a count and a pointer; one line is enough, as the test is about the
    // lock.
    const sSHOP_BUY_CART line{0, 1, 1};
    EXPECT_EQ(generator.SendShopZinTorItemBuyReq(1, &line), ESendResult::Sent);
    EXPECT_EQ(generator.SendShopZinTorItemBuyReq(1, &line), ESendResult::Held);
    // This one reply is dispatched twice, once for each buy that went out.
    sGU_SHOP_ZINTORITEM_BUY_RES reply;
    reply.wResultCode = 500;
    prottest::DispatchExact(PointBody(reply));
    EXPECT_EQ(generator.SendShopZinTorItemBuyReq(1, &line), ESendResult::Sent);
    // The second buy is still unanswered and holds back the closing too.
    EXPECT_EQ(generator.SendShopZinTorItemEndReq(), ESendResult::Held) << "the shop's requests wait for each other";
    // A buy reply is enough to let the closing go, since the lock is shared and not tied to one
    // kind of request.
    prottest::DispatchExact(PointBody(reply));
    EXPECT_EQ(generator.SendShopZinTorItemEndReq(), ESendResult::Sent);
    EXPECT_EQ(generator.SendShopZinTorItemEndReq(), ESendResult::Held);
    // Two buys and one closing went out; the three held calls left nothing with the sender.
    EXPECT_EQ(sender.packets.size(), 3u);
}
