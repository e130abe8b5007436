// The handler table: 600 bindings by band, each opcode once, the shared
// handlers, stubs that see their bodies, and unknown opcodes dropped.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrShared/VyrWire/VyrOpcode.h"

#include <map>
#include <random>
#include <set>

namespace {

using prottest::Body;
using prottest::StubLog;
using vyr::netpeer::Bytes;

TEST(PacketHandlerTableTest, SixHundredBindingsInTheirBands)
{
    auto table = Vyr_GetPacketHandlerTable();
    ASSERT_EQ(table.size(), 600u);
    std::set<std::uint16_t> opcodes;
    std::map<int, int> bands;
    for (const SQelPacketHandlerEntry& entry : table) {
        EXPECT_TRUE(opcodes.insert(entry.wOpCode).second) << entry.wOpCode;
        EXPECT_NE(entry.fnHandler, nullptr) << entry.wOpCode;
        EXPECT_GE(entry.wMinSize, 2) << entry.wOpCode;
        if (entry.wMaxSize) {
            EXPECT_GE(entry.wMaxSize, entry.wMinSize) << entry.wOpCode;
        }
        const int op = entry.wOpCode;
        const int band = op >= 1001 && op <= 1003   ? 1
                         : op >= 3001 && op <= 3022 ? 3
                         : op >= 5001 && op <= 5666 ? 5
                         : op >= 7001 && op <= 7090 ? 7
                                                    : 0;
        ++bands[band];
    }
    EXPECT_EQ(bands, (std::map<int, int>{{1, 3}, {3, 22}, {5, 489}, {7, 86}}));
}

TEST(PacketHandlerTableTest, TwoHandlersServeTwoOpcodesEach)
{
    std::map<std::uint16_t, QelPacketHandlerFunc> byOpcode;
    for (const SQelPacketHandlerEntry& entry : Vyr_GetPacketHandlerTable())
        byOpcode[entry.wOpCode] = entry.fnHandler;
    EXPECT_EQ(byOpcode[5137], &PacketHandler_DisplayNotice);
    EXPECT_EQ(byOpcode[7005], &PacketHandler_DisplayNotice);
    EXPECT_EQ(byOpcode[5424], &PacketHandler_GUOstreviaMemberShipNfy);
    EXPECT_EQ(byOpcode[3020], &PacketHandler_GUOstreviaMemberShipNfy);
}

// The handler list names its opcodes from the one opcode list: every reply
// or notice of the list has a row (handled or a stub), and no row handles a
// number the list does not give as received.
TEST(PacketHandlerTableTest, EveryReceivedOpcodeOfTheListHasOneRow)
{
    std::set<std::uint16_t> rows;
    for (const SQelPacketHandlerEntry& entry : Vyr_GetPacketHandlerTable()) {
        const SVyrOpcodeInfo* info = Vyr_FindOpcode(entry.wOpCode);
        ASSERT_NE(info, nullptr) << entry.wOpCode;
        EXPECT_EQ(info->direction, eVyrWireDirection::ToClient) << info->name;
        rows.insert(entry.wOpCode);
    }
    for (const SVyrOpcodeInfo& info : Vyr_OpcodeTable()) {
        if (info.direction == eVyrWireDirection::ToClient) {
            EXPECT_TRUE(rows.count(info.number)) << info.name << " has no handler row";
        }
    }
}

class RegistryTest : public prottest::ProtocolFixture
{};

TEST_F(RegistryTest, EveryRegisteredOpcodeReachesItsHandler)
{
    std::vector<std::uint16_t> stubs;
    for (const SQelPacketHandlerEntry& entry : Vyr_GetPacketHandlerTable()) {
        if (!Vyr_IsStubPacketHandler(entry.wOpCode))
            continue;
        stubs.push_back(entry.wOpCode);
        Bytes body = Body(entry.wOpCode, entry.wMinSize);
        CQelPacketHandler::DetectPacketHeader(body.data(), static_cast<int>(body.size()));
    }
    ASSERT_EQ(StubLog::Got().size(), stubs.size());
    for (std::size_t i = 0; i < stubs.size(); ++i)
        EXPECT_EQ(StubLog::Got()[i].first, stubs[i]);
}

TEST_F(RegistryTest, UnknownOpcodesAreDroppedButStillAnnounced)
{
    sltest::Recorder recorder({&g_EventNotifyReceivePacket});
    for (std::uint16_t opcode : {5013, 7002, 0, 65535}) {
        Bytes body = Body(opcode);
        CQelPacketHandler::DetectPacketHeader(body.data(), static_cast<int>(body.size()));
    }
    EXPECT_TRUE(StubLog::Got().empty());
    EXPECT_EQ(recorder.Count(g_EventNotifyReceivePacket), 4);
}

TEST_F(RegistryTest, UnregisteringRemovesEveryBinding)
{
    UnRegisterPacketHandler();
    for (const SQelPacketHandlerEntry& entry : Vyr_GetPacketHandlerTable())
        EXPECT_EQ(CQelPacketHandler::m_mapHandler.count(entry.wOpCode), 0u) << entry.wOpCode;
    RegisterPacketHandler();
}


// Every built handler, every length from nothing to past its smallest body,
// each in a buffer of exactly that size (an AddressSanitizer run sees any
// read past it). Too short never reaches the handler; the rest must not read
// beyond the bytes present.
TEST_F(RegistryTest, TruncatedAndOversizedBodiesOfEveryBuiltHandler)
{
    sltest::Recorder announced({&g_EventNotifyReceivePacket});
    int built = 0;
    for (const SQelPacketHandlerEntry& entry : Vyr_GetPacketHandlerTable()) {
        if (Vyr_IsStubPacketHandler(entry.wOpCode))
            continue;
        ++built;
        const int longest = entry.wMaxSize ? entry.wMaxSize + 8 : entry.wMinSize + 600;
        for (int length = 2; length <= longest; length += length < entry.wMinSize + 4 ? 1 : 97) {
            std::unique_ptr<std::uint8_t[]> body(new std::uint8_t[length]);
            std::memset(body.get(), 0xFF, length);
            std::memcpy(body.get(), &entry.wOpCode, 2);
            CQelPacketHandler::DetectPacketHeader(body.get(), length);
        }
    }
    EXPECT_GE(built, 2);
    EXPECT_GT(announced.Count(g_EventNotifyReceivePacket), 0);
}

// Every handler, stubs included, with every body length from nothing to its
// bound (its largest body, else its smallest) plus 300, the bytes random but
// the same on every run, each body in a buffer of exactly its size: an
// AddressSanitizer or UndefinedBehaviorSanitizer report fails the run.
TEST_F(RegistryTest, RandomBodiesOfEveryLengthUpToTheBoundPlus300)
{
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> byte(0, 255);
    long calls = 0;
    for (const SQelPacketHandlerEntry& entry : Vyr_GetPacketHandlerTable()) {
        const int bound = (entry.wMaxSize ? entry.wMaxSize : entry.wMinSize) + 300;
        for (int length = 0; length <= bound; ++length) {
            std::unique_ptr<std::uint8_t[]> body(new std::uint8_t[std::max(length, 1)]);
            for (int i = 0; i < length; ++i)
                body[i] = static_cast<std::uint8_t>(byte(random));
            if (length >= 2)
                std::memcpy(body.get(), &entry.wOpCode, 2);
            CQelPacketHandler::DetectPacketHeader(body.get(), length);
            ++calls;
        }
    }
    EXPECT_GT(calls, 600 * 300);
}

} // namespace
