// The auction house replies: bytes in, the auction messages out. A refusal
// shows its result's text, or the reply's own name, and raises nothing; a sale
// record that is cut short is refused whole.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrShared/VyrWire/packets/VyrAuctionHousePackets.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/netpeer/AuctionHousePackets.h"

#include <cstring>
#include <string>
#include <vector>

namespace auctionpacket_test {

namespace np = vyr::netpeer;
using prottest::DispatchExact;

// Feeds the auction house replies to the registered packet handler as raw bytes and compares what
// the simulation raises. The fixture builds an avatar on top of the inventory fixture and then
// registers the handler, so a reply finds both in place. Each test first sets up a recorder, whose
// callback turns the untyped message data into text lines or copied records while the message is
// being delivered. Only then does it dispatch packets and compare the collected result, so order
// and surplus messages count as well as content.
class AuctionHousePacketTest : public invtest::InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        MakeAvatar();
        RegisterPacketHandler();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the handler goes first, then the fixture beneath
        // it.
        UnRegisterPacketHandler();
        InventoryFixture::TearDown();
    }
};

// The numbers all differ from one another, so a record read at a wrong offset shows up as another
// field's value. Only the id is left to the caller.
np::DemoSale AuctionSale(std::uint64_t id)
{
    np::DemoSale s;
    s.id = id;
    s.item = 41;
    s.count = 3;
    s.rank = 2;
    s.grade = 4;
    s.level = 30;
    s.price = 12345;
    s.secondsLeft = 3600;
    s.seller = u"Kia";
    return s;
}

TEST_F(AuctionHousePacketTest, EachReplyRaisesItsMessageOrShowsItsFailure)
{
    sltest::Recorder recorder({&g_EventAuctionHouseListRes, &g_EventAuctionHouseSellRes,
                               &g_EventAuctionHouseSellCancelRes, &g_EventAuctionHouseBuyRes, &g_EventSysMsg});
    std::vector<std::string> seen;
    // The id has to be looked at before the cast: pData carries no type, and each id has its own
    // struct behind it.
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSysMsg) {
            seen.push_back("alarm " + static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
        } else if (msg.Id == g_EventAuctionHouseListRes) {
            const auto* p = static_cast<const SQelEventAuctionHouseListRes*>(msg.pData);
            seen.push_back("list " + std::to_string(p->uiPage) + "/" + std::to_string(p->uiMaxPage) + " " +
                           std::to_string(p->byListNum) + " " + std::to_string(p->byPage));
        } else if (msg.Id == g_EventAuctionHouseSellRes) {
            const auto* p = static_cast<const SQelEventAuctionHouseSellRes*>(msg.pData);
            seen.push_back("sold " + std::to_string(p->byPlace) + " " + std::to_string(p->byPosition) + " " +
                           std::to_string(p->byCount));
        } else if (msg.Id == g_EventAuctionHouseSellCancelRes) {
            seen.push_back("cancelled " +
                           std::to_string(static_cast<const SQelEventAuctionHouseSellCancelRes*>(msg.pData)->nItem));
        } else {
            // Only the purchase reply is left for this branch among the recorded ids. The money is
            // read inside the callback, so "money 4321" proves that the new balance was stored
            // before the message went out.
            seen.push_back("bought " +
                           std::to_string(static_cast<const SQelEventAuctionHouseBuyRes*>(msg.pData)->nItem) +
                           " money " + std::to_string(Logic_GetKolda()));
        }
    };
    DispatchExact(np::AuctionHouseListRes(500, 2, 7, 3, 1));
    DispatchExact(np::AuctionHouseSellRes(500, 1, 4, 3));
    // Eight different bytes, 72623859790382856 in decimal: an id cut to 32 bits or read in another
    // byte order would print another number.
    DispatchExact(np::AuctionHouseSellCancelRes(500, 0x0102030405060708));
    DispatchExact(np::AuctionHouseBuyRes(500, 9, 4321));
    // The same four replies with 60000. Each may add one alarm and no line of its own, so the list
    // ends at eight entries.
    DispatchExact(np::AuctionHouseListRes(60000, 1, 1, 0, 0));
    DispatchExact(np::AuctionHouseSellRes(60000, 1, 4, 3));
    DispatchExact(np::AuctionHouseSellCancelRes(60000, 1));
    // The refused purchase carries a money value of 1. If the handler stored it before looking at
    // the result, the last check would find 1 instead of 4321.
    DispatchExact(np::AuctionHouseBuyRes(60000, 9, 1));
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "list 2/7 3 1", "sold 1 4 3", "cancelled 72623859790382856", "bought 9 money 4321",
                        "alarm GU_OSKARUDAISIJYOU_LIST_RES", "alarm GU_OSKARUDAISIJYOU_SELL_RES",
                        "alarm GU_OSKARUDAISIJYOU_SELL_CANCEL_RES", "alarm GU_OSKARUDAISIJYOU_BUY_RES"}));
    EXPECT_EQ(Logic_GetKolda(), 4321u) << "a refused purchase leaves the money";
}

// The list-data packet passes its record's 177 bytes on, read by the sale's
// layout; a packet without all of them raises nothing.
TEST_F(AuctionHousePacketTest, ASaleRecordPassesWholeOrNotAtAll)
{
    sltest::Recorder recorder({&g_EventAuctionHouseListData});
    std::vector<sOSKARUDAISIJYOU_DATA_CLIENT> records;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        const auto* p = static_cast<const SQelEventAuctionHouseListData*>(msg.pData);
        CQelBodyReader reader(p->pData, static_cast<int>(vyr_auction::kRecordBytes));
        sOSKARUDAISIJYOU_DATA_CLIENT r;
        // A failed ASSERT leaves only this callback, not the test. The record is then not added,
        // and the size check after the dispatch fails in turn.
        ASSERT_TRUE(r.Read(reader));
        records.push_back(r);
    };
    const np::Bytes whole = np::AuctionHouseData(AuctionSale(77));
    // Two opcode bytes and the record, 2 + 177 = 179; the cut packet therefore has 178.
    ASSERT_EQ(whole.size(), 2 + vyr_auction::kRecordBytes);
    np::Bytes cut(whole.begin(), whole.end() - 1);
    DispatchExact(cut);
    EXPECT_TRUE(records.empty()) << "one byte short";
    DispatchExact(whole);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].nItem, 77u);
    EXPECT_EQ(records[0].itemTblidx, 41u);
    EXPECT_EQ(records[0].byStackCount, 3);
    EXPECT_EQ(records[0].dwPrice, 12345u);
    EXPECT_EQ(records[0].wszSellerName.View(), u"Kia");
}

} // namespace auctionpacket_test
