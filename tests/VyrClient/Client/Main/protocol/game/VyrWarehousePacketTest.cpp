// The warehouse's replies: what each raises for the warehouse, the money and
// the moves, how many item records a notice may carry, and what a failure
// shows.
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace warehousepackets {

using prottest::Body;
using prottest::Bytes;
using prottest::DispatchExact;

// Builds the warehouse's replies byte by byte, dispatches them and compares the events they raise
// with a list of short text lines. The fixture's recorder turns each of four event kinds into one
// line in `seen`, so a test checks the kind, the contents and the order of events together, and a
// missing or extra one fails it. Bodies are sized first and then filled through `Put`, which
// copies unaligned values and does no bounds check, so the offset plus the value's size must stay
// within the body.
template <typename T>
void Put(Bytes& body, std::size_t at, T value)
{
    std::memcpy(body.data() + at, &value, sizeof value);
}

class WarehousePacketTest : public prottest::ProtocolFixture
{
protected:
    // The base set-up has to come first, and `TearDown` undoes the steps in reverse.
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        sl.GetAvatarInfo()->uiSerialID = 10;
        // Linked once the fixture has opened the message framework.
        recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{
            &g_EventSysMsg, &g_EventSobWarehouseUpdate, &g_EventSobWarehouseItemMove, &g_EventSobWarehouseItemCreate});
        // Each branch casts `pData` to the struct that belongs to the event id, so a new id in the
        // list above needs a branch of its own or its events leave no line.
        recorder->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventSysMsg) {
                seen.push_back("alarm " + static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
            } else if (msg.Id == g_EventSobWarehouseUpdate) {
                const auto& u = *static_cast<const SQelEventSobWarehouseUpdate*>(msg.pData);
                // Reads as type, NPC handle, value. Handles print unsigned, so one with all 32
                // bits set appears as 4294967295.
                seen.push_back("update " + std::to_string(u.uiMessageType) + " " + std::to_string(u.hNPCSerial) + " " +
                               std::to_string(u.uiValue));
            } else if (msg.Id == g_EventSobWarehouseItemMove) {
                const auto& m = *static_cast<const SQelEventSobWarehouseItemMove*>(msg.pData);
                seen.push_back("move " + std::to_string(m.hSrcSerial) + " " + std::to_string(m.bySrcPlace) + "/" +
                               std::to_string(m.bySrcPos) + " to " + std::to_string(m.byDestPlace) + "/" +
                               std::to_string(m.byDestPos));
            } else if (msg.Id == g_EventSobWarehouseItemCreate) {
                const auto& c = *static_cast<const SQelEventSobWarehouseItemCreate*>(msg.pData);
                // The first record is read only when the count is not zero; an empty notice need
                // not have one to point at.
                const auto* first = static_cast<const sITEM_PROFILE*>(c.pItems);
                seen.push_back("items " + std::to_string(c.byItemCount) +
                               (c.byItemCount ? " first " + std::to_string(first->tblidx) : ""));
            }
        };
    }
    // The result code has no common place in these replies, so the caller gives its offset: 6 in
    // the eight-byte opening, 2 in the four-byte closing.
    static Bytes Reply(std::uint16_t opcode, std::size_t size, std::size_t resultAt, std::uint16_t result)
    {
        Bytes body = Body(opcode, size);
        Put(body, resultAt, result);
        return body;
    }

    void TearDown() override
    {
        // The recorder goes while the message framework is still open, since the base tear-down
        // follows.
        recorder.reset();
        ProtocolFixture::TearDown();
    }

    CQelSLGlobal sl;
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<std::string> seen;
};

TEST_F(WarehousePacketTest, TheOpeningTheMoneyAndTheClosingUpdateTheWarehouse)
{
    Bytes load = Reply(5518, 8, 6, 500);
    Put(load, 2, std::uint32_t{77});
    Bytes start = Reply(5178, 8, 6, 500);
    Put(start, 2, std::uint32_t{77});
    // Two bytes of opcode and four of money. With no handle in the body, the update carries
    // 4294967295 in its place.
    Bytes money = Body(5182, 6);
    Put(money, 2, std::uint32_t{1234});
    // Thirteen bytes: opcode, handle at 2, result at 6, amount at 8 and a direction byte at 12.
    Bytes in = Reply(5184, 13, 6, 500);
    Put(in, 2, std::uint32_t{77});
    Put(in, 8, std::uint32_t{50});
    in[12] = 1;
    Bytes out = in;
    // The direction byte is the one difference between the two bodies: 1 raises update type 3, 0
    // raises type 4.
    out[12] = 0;
    for (const Bytes& body : {load, start, money, in, out, Reply(5181, 4, 2, 500)})
        DispatchExact(body);
    EXPECT_EQ(seen, (std::vector<std::string>{"update 0 77 0", "update 1 77 0", "update 3 4294967295 1234",
                                              "update 3 77 50", "update 4 77 50", "update 5 4294967295 0"}));
}

// A move's reply says where the item went; a failure shows the reply's own
// name when its code has none, and changes nothing.
TEST_F(WarehousePacketTest, AMoveMovesTheItemAndAFailureOnlySaysSo)
{
    // The item's handle is at 6, the source place and position at 14 and 15, the destination at 16
    // and 17, and the result closes the body at 18.
    Bytes move = Reply(5179, 20, 18, 500);
    Put(move, 6, std::uint32_t{600});
    move[14] = 8;
    move[15] = 5;
    move[16] = 1;
    move[17] = 6;
    DispatchExact(move);
    // The same move with another result: the list gains an alarm but no second move line.
    Put(move, 18, std::uint16_t{60000});
    DispatchExact(move);
    DispatchExact(Reply(5186, 4, 2, 60000));
    // A successful delete raises none of the recorded events, so four dispatches leave three
    // lines.
    DispatchExact(Reply(5186, 4, 2, 500));
    EXPECT_EQ(seen, (std::vector<std::string>{"move 600 8/5 to 1/6", "alarm GU_BANK_MOVE_RES",
                                              "alarm GU_BANK_ITEM_DELETE_RES"}));
}

// Only the records the notice holds are read, whatever count it claims; a
// bought item's profile comes from the record after its handle.
TEST_F(WarehousePacketTest, ItemNoticesReadOnlyTheRecordsPresentAndABuyMakesOneItem)
{
    // A four-byte head and room for two records, so the claimed nine must come out as two.
    Bytes items = Body(5183, 4 + 2 * kQelItemProfileBytes);
    items[3] = 9; // claims nine
    // The first record starts at 4 and its table index lies 4 bytes into it.
    Put(items, 4 + 4, std::uint32_t{3000});
    DispatchExact(items);

    Bytes buy = Reply(5185, 144, 6, 500);
    Put(buy, 8, std::uint32_t{650});
    // This record starts at 12 and keeps its table index 8 bytes in, not 4 as in the notice above,
    // so the handler has to convert it to a profile.
    Put(buy, 12 + 8, std::uint32_t{6000});
    buy[12 + 16] = 9; // the warehouse container
    buy[12 + 17] = 2;
    DispatchExact(buy);
    // A purchase raises the item first and then an alarm, although it succeeded.
    EXPECT_EQ(seen, (std::vector<std::string>{"items 2 first 3000", "items 1 first 6000",
                                              "alarm DST_WAREHOUSE_SUCCESS_BUY"}));
}

} // namespace warehousepackets
