// The handler table: 600 bindings by band, each opcode once and each with a
// handler of its own but the shared ones, and unknown opcodes dropped.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrShared/VyrWire/packets/VyrPartyPackets.h"
#include "core/QelLog.h"
#include "tests/core/RwsTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>

namespace {

using prottest::Body;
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
// or notice of the list has a row, and no row handles a number the list does
// not give as received.
TEST(PacketHandlerTableTest, EveryReceivedOpcodeOfTheListHasOneRow)
{
    std::set<std::uint16_t> rows;
    for (const SQelPacketHandlerEntry& entry : Vyr_GetPacketHandlerTable()) {
        const SVyrOpcodeInfo* info = Vyr_FindOpcode(entry.wOpCode);
        ASSERT_NE(info, nullptr) << entry.wOpCode;
        EXPECT_EQ(info->direction, eVyrWireDirection::ToClient) << info->name;
        rows.insert(entry.wOpCode);
    }
    // Replies the list names only for their packet locks: the client registers no handler for them.
    const std::set<std::uint16_t> lockOnly{GU_GMT_UPDATE_RES, GU_ITEM_DICE_RES};
    for (const SVyrOpcodeInfo& info : Vyr_OpcodeTable()) {
        if (info.direction == eVyrWireDirection::ToClient) {
            EXPECT_NE(rows.count(info.number) != 0, lockOnly.count(info.number) != 0)
                << info.name << (lockOnly.count(info.number) ? " is a lock's name only" : " has no handler row");
        }
    }
}

class RegistryTest : public prottest::ProtocolFixture
{};

// Every row is a handler of its own: no row falls back on a shared one but the
// two that the list binds twice, and the registry holds each row as it stands.
TEST_F(RegistryTest, EveryRowHasAHandlerOfItsOwn)
{
    std::map<QelPacketHandlerFunc, std::vector<std::uint16_t>> byHandler;
    for (const SQelPacketHandlerEntry& entry : Vyr_GetPacketHandlerTable()) {
        ASSERT_NE(entry.fnHandler, nullptr) << entry.wOpCode;
        byHandler[entry.fnHandler].push_back(entry.wOpCode);
        const auto it = CQelPacketHandler::m_mapHandler.find(entry.wOpCode);
        ASSERT_NE(it, CQelPacketHandler::m_mapHandler.end()) << entry.wOpCode;
        EXPECT_EQ(it->second.fnHandler, entry.fnHandler) << entry.wOpCode;
        EXPECT_EQ(it->second.wMinSize, entry.wMinSize) << entry.wOpCode;
        EXPECT_EQ(it->second.wMaxSize, entry.wMaxSize) << entry.wOpCode;
    }
    std::map<QelPacketHandlerFunc, std::vector<std::uint16_t>> shared;
    for (const auto& [handler, opcodes] : byHandler)
        if (opcodes.size() > 1)
            shared.emplace(handler, opcodes);
    EXPECT_EQ(shared, (std::map<QelPacketHandlerFunc, std::vector<std::uint16_t>>{
                          {&PacketHandler_DisplayNotice, {5137, 7005}},
                          {&PacketHandler_GUOstreviaMemberShipNfy, {3020, 5424}}}));
    EXPECT_EQ(byHandler.size(), 598u);
}

TEST_F(RegistryTest, UnknownOpcodesAreDroppedButStillAnnounced)
{
    sltest::Recorder recorder({&g_EventNotifyReceivePacket});
    for (std::uint16_t opcode : {5013, 7002, 0, 65535}) {
        Bytes body = Body(opcode);
        CQelPacketHandler::DetectPacketHeader(body.data(), static_cast<int>(body.size()));
    }
    EXPECT_TRUE(prottest::ProbeLog::Got().empty());
    EXPECT_EQ(recorder.Count(g_EventNotifyReceivePacket), 4);
}

TEST_F(RegistryTest, UnregisteringRemovesEveryBinding)
{
    UnRegisterPacketHandler();
    for (const SQelPacketHandlerEntry& entry : Vyr_GetPacketHandlerTable())
        EXPECT_EQ(CQelPacketHandler::m_mapHandler.count(entry.wOpCode), 0u) << entry.wOpCode;
    RegisterPacketHandler();
}

// Every handler, every length from nothing to past its smallest body,
// each in a buffer of exactly that size (an AddressSanitizer run sees any
// read past it). Too short never reaches the handler; the rest must not read
// beyond the bytes present.
TEST_F(RegistryTest, TruncatedAndOversizedBodiesOfEveryBuiltHandler)
{
    sltest::Recorder announced({&g_EventNotifyReceivePacket});
    int built = 0;
    for (const SQelPacketHandlerEntry& entry : Vyr_GetPacketHandlerTable()) {
        ++built;
        const int longest = entry.wMaxSize ? entry.wMaxSize + 8 : entry.wMinSize + 600;
        for (int length = 2; length <= longest; length += length < entry.wMinSize + 4 ? 1 : 97) {
            std::unique_ptr<std::uint8_t[]> body(new std::uint8_t[length]);
            std::memset(body.get(), 0xFF, length);
            std::memcpy(body.get(), &entry.wOpCode, 2);
            CQelPacketHandler::DetectPacketHeader(body.get(), length);
        }
    }
    EXPECT_EQ(built, 600);
    EXPECT_GT(announced.Count(g_EventNotifyReceivePacket), 0);
}

// Every handler, with every body length from nothing to its bound (its
// largest body, else its smallest) plus 300, the bytes random but the same on
// every run, each body in a buffer of exactly its size: an AddressSanitizer or
// UndefinedBehaviorSanitizer report fails the run. Returns the bodies run.
long RunRandomBodies(std::uint32_t seed, const std::function<void()>& afterEachHandler)
{
    std::mt19937 random(seed);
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
        afterEachHandler();
    }
    std::printf("random bodies run: %ld through %zu handlers\n", calls, Vyr_GetPacketHandlerTable().size());
    ::testing::Test::RecordProperty("bodies", std::to_string(calls));
    return calls;
}

TEST_F(RegistryTest, RandomBodiesOfEveryLengthUpToTheBoundPlus300)
{
    EXPECT_GT(RunRandomBodies(20261230, [] {}), 600 * 300);
}

// The same with the avatar in the world and each handler's posted messages
// delivered after it: the handlers that stop at a missing avatar now read on,
// and what they post reaches the object manager.
TEST_F(RegistryTest, RandomBodiesOfEveryLengthReachTheWorldAroundTheAvatar)
{
    CQelSLGlobal sl;
    CQelSobManager sobs;
    sobs.Create();
    constexpr std::uint32_t kAvatar = 0x10;
    sl.GetAvatarInfo()->uiSerialID = kAvatar;
    ASSERT_NE(CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, nullptr, 0), nullptr);
    EXPECT_GT(RunRandomBodies(20261231, [this] { RunQueue(); }), 600 * 300);
    sobs.RemoveAllObject();
    sobs.Destroy();
}

// The handlers that read records after a count, each given a count of 255
// and no records: the body is read with what it holds, and the log says so
// in one line with the opcode, the size and the cause.
class CountPastBodyTest : public RegistryTest
{
protected:
    void SetUp() override
    {
        RegistryTest::SetUp();
        // Every line is due unless a case moves the clock itself.
        Vyr_SetPacketLogClock([this] { return now += step; });
        sobs.Create();
        sl.GetAvatarInfo()->uiSerialID = 70;
        ASSERT_NE(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0), nullptr);
    }
    void TearDown() override
    {
        sobs.RemoveAllObject();
        sobs.Destroy();
        Vyr_SetPacketLogClock({});
        RegistryTest::TearDown();
    }
    static Bytes CutPartyInfo()
    {
        Bytes body(56, 0);
        body[0] = 0x22;
        body[1] = 0x14;
        body[55] = 255;
        return body;
    }
    static void Dispatch(Bytes body)
    {
        CQelPacketHandler::DetectPacketHeader(body.data(), static_cast<int>(body.size()));
    }

    std::chrono::steady_clock::time_point now{};
    std::chrono::milliseconds step{2000};
    CQelSobManager sobs;
    CQelSLGlobal sl;
};

TEST_F(CountPastBodyTest, ACountPastTheRecordsPresentLogsItsOpcodeSizeAndCause)
{
    struct Case {
        std::uint16_t opcode;
        std::size_t size, countAt;
        std::size_t resultAt = 2;
        std::uint16_t result = 500;
    };
    const Case cases[] = {
        {5154, 56, 55},  {5620, 3, 2, 0, 0},    {5183, 4, 3},           {5177, 9, 8, 6},    {5061, 35, 34},
        {5088, 7, 6},    {5254, 10, 9},         {5255, 17, 16},         {5496, 3, 2, 0, 0}, {5045, 3, 2, 0, 0},
        {5310, 9, 8, 6}, {5512, 4, 3},          {5341, 5, 4},           {5342, 57, 56},     {5343, 51, 50, 0, 0},
        {5351, 5, 4},    {7051, 12, 9, 2, 300}, {7052, 46, 43, 2, 300},
    };
    for (const Case& c : cases) {
        Bytes body(c.size, 0);
        std::memcpy(body.data(), &c.opcode, 2);
        if (c.result)
            std::memcpy(body.data() + c.resultAt, &c.result, 2);
        body[c.countAt] = 255;
        rwstest::ReportCapture reports;
        CQelPacketHandler::DetectPacketHeader(body.data(), static_cast<int>(body.size()));
        const std::string text = reports.Text();
        const std::string line = "Packet cut, a count runs past the records present: " + std::to_string(c.opcode) +
                                 " " + Vyr_OpcodeName(c.opcode) + ", " + std::to_string(c.size) +
                                 " bytes, 255 announced, 0 read";
        EXPECT_NE(text.find(line), std::string::npos) << c.opcode << "\n" << text;
        EXPECT_EQ(text.find(line), text.rfind("Packet cut")) << "one line: " << text;
    }
}

// Of one opcode and cause, a line a second reaches the log file; the next one
// says how many were left out, and a second refusal of one opcode is still
// written once its second has passed.
TEST_F(CountPastBodyTest, RepeatsAreFoldedIntoTheNextLineNotLost)
{
    TempFolder folder{"vyr_packetlog_"};
    const std::string path = (folder.Path() / "vyrlog.txt").string();
    char saved[sizeof g_chLogPath];
    std::memcpy(saved, g_chLogPath, sizeof saved);
    std::snprintf(g_chLogPath, sizeof g_chLogPath, "%s", path.c_str());
    step = std::chrono::milliseconds(0);
    auto at = [this](int ms) { now = std::chrono::steady_clock::time_point{} + std::chrono::milliseconds(ms); };
    QelLogSetRepeatClock([this] { return now; });
    at(10000);
    for (int ms : {10000, 10100, 10200}) {
        at(ms);
        Dispatch(CutPartyInfo());
    }
    Bytes cash = {0xF4, 0x15, 255};
    Dispatch(cash);
    at(11500);
    Dispatch(CutPartyInfo());
    sGU_PARTY_INFO party;
    Bytes cut = CutPartyInfo();
    cut.resize(10);
    for (int ms : {11600, 13000}) {
        at(ms);
        EXPECT_FALSE(Vyr_ReadPacket(party, cut.data(), static_cast<int>(cut.size())));
    }
    QelLogSetRepeatClock({});
    std::memcpy(g_chLogPath, saved, sizeof saved);

    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (const auto cause = line.find("Packet "); cause != std::string::npos)
            lines.push_back(line.substr(cause));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Packet cut, a count runs past the records present: 5154 GU_PARTY_INFO, 56 bytes, 255 "
                         "announced, 0 read",
                         "Packet cut, a count runs past the records present: 5620 GU_CASHITEM_INFO, 3 bytes, 255 "
                         "announced, 0 read",
                         "Packet cut, a count runs past the records present: 5154 GU_PARTY_INFO, 56 bytes, 255 "
                         "announced, 0 read (2 more like this since the last one)",
                         "Packet refused, its body does not fit its layout: 5154 GU_PARTY_INFO, 10 bytes",
                         "Packet refused, its body does not fit its layout: 5154 GU_PARTY_INFO, 10 bytes",
                     }));
}

} // namespace
