// The opcode dispatch: bodies outside their opcode's bounds never reach the
// handler, every body with an opcode is announced once after its handler.
#include "tests/VyrClient/Lib/QelSimulation/ProtocolRows.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

using sltest::Recorder;
using sltest::ReportCapture;
using vyr::netpeer::Bytes;

// The length starts at -1, so that a call with length 0 can be told from no call at all.
struct Seen {
    int calls = 0;
    int length = -1;
};
// The handlers are plain functions without a context argument, so they report through this global.
// SetUp resets it for each test, and the table test also before each case.
Seen g_seen;

void CountingHandler(void*, int length)
{
    ++g_seen.calls;
    g_seen.length = length;
}

// Adds 100 where CountingHandler adds 1, so the total tells which of the two ran and how often.
void OtherHandler(void*, int)
{
    g_seen.calls += 100;
}

// The handler map is static and outlives a test. It is cleared on both sides of the test, so that
// no registration passes from one test to the next.
class DispatchTest : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        g_seen = Seen{};
        CQelPacketHandler::m_mapHandler.clear();
    }
    void TearDown() override
    {
        CQelPacketHandler::m_mapHandler.clear();
        SLFixture::TearDown();
    }

    // The body in a buffer of exactly its size, so that ASan sees any read past it.
    static void Dispatch(const Bytes& body)
    {
        // An empty body still gets one byte, so the dispatcher is given a real pointer with length
        // 0. The copy is skipped then, as data() of an empty vector may be null.
        auto exact = std::make_unique<unsigned char[]>(body.size() ? body.size() : 1);
        if (!body.empty())
            std::memcpy(exact.get(), body.data(), body.size());
        CQelPacketHandler::DetectPacketHeader(exact.get(), static_cast<int>(body.size()));
    }
    // The opcode goes in low byte first: 7000 is 0x1B58, so the body begins 0x58, 0x1B. The rest
    // is filler. A size below 2 has no room for an opcode and stays all filler.
    static Bytes Body(std::uint16_t opcode, std::size_t size)
    {
        Bytes b(size, 0xAB);
        if (size >= 2) {
            b[0] = static_cast<unsigned char>(opcode);
            b[1] = static_cast<unsigned char>(opcode >> 8);
        }
        return b;
    }
};

TEST_F(DispatchTest, BodiesOutsideTheirBoundsAreRefused)
{
    // Both bounds are inclusive, and 7001 is registered without a maximum. Its body of 0x8000
    // bytes is refused all the same, so a general limit holds beside the one of the opcode.
    CQelPacketHandler::Register(7000, CountingHandler, 12, 40);
    CQelPacketHandler::Register(7001, CountingHandler, 6);
    struct Case {
        const char* what;
        std::uint16_t opcode;
        std::size_t size;
        bool handled;
    };
    const Case cases[] = {
        {"opcode only, needs 12", 7000, 2, false},
        {"one byte short", 7000, 11, false},
        {"exactly the minimum", 7000, 12, true},
        {"exactly the maximum", 7000, 40, true},
        {"one byte over", 7000, 41, false},
        {"no maximum", 7001, 4000, true},
        {"below a minimum without maximum", 7001, 5, false},
        {"beyond what a frame can carry", 7001, 0x8000, false},
    };
    for (const Case& c : cases) {
        g_seen = Seen{};
        // A new capture for each case, so that the warning of an earlier case cannot pass for this
        // one.
        ReportCapture reports;
        Dispatch(Body(c.opcode, c.size));
        EXPECT_EQ(g_seen.calls, c.handled ? 1 : 0) << c.what;
        if (c.handled)
            EXPECT_EQ(g_seen.length, static_cast<int>(c.size)) << c.what;
        else
            EXPECT_NE(reports.Text().find("[WARNING]"), std::string::npos) << c.what;
    }
}

TEST_F(DispatchTest, BodiesTooShortForAnOpcodeAreNotAnnounced)
{
    Recorder recorder({&g_EventNotifyReceivePacket});
    ReportCapture reports;
    Dispatch(Bytes{});
    Dispatch(Bytes{0x58});
    // A null pointer has to be refused by itself, since the length of 10 would be enough for an
    // opcode.
    CQelPacketHandler::DetectPacketHeader(nullptr, 10);
    EXPECT_EQ(recorder.got.size(), 0u);
    EXPECT_NE(reports.Text().find("Packet body refused"), std::string::npos);
}

TEST_F(DispatchTest, UnknownOpcodeGivesOneNotificationAndNoHandler)
{
    CQelPacketHandler::Register(7000, CountingHandler);
    Recorder recorder({&g_EventNotifyReceivePacket});
    Dispatch(Body(6999, 8));
    EXPECT_EQ(g_seen.calls, 0);
    EXPECT_EQ(recorder.Count(g_EventNotifyReceivePacket), 1);
}

TEST_F(DispatchTest, TheNotificationFollowsTheHandler)
{
    std::vector<std::string> order;
    // A lambda converts to a plain function pointer only if it captures nothing, so the handler
    // reaches the local vector through this static pointer. TearDown clears the handler, so it is
    // not called after the vector has gone.
    static std::vector<std::string>* s_order = nullptr;
    s_order = &order;
    CQelPacketHandler::Register(7002, [](void*, int) { s_order->push_back("handler"); });
    Recorder recorder({&g_EventNotifyReceivePacket});
    recorder.onMessage = [&](RWS::CMsg&) { order.push_back("notify"); };
    Dispatch(Body(7002, 2));
    EXPECT_EQ(order, (std::vector<std::string>{"handler", "notify"}));
}

TEST_F(DispatchTest, RegisteringAgainReplacesAndUnregisteringTheAbsentIsHarmless)
{
    CQelPacketHandler::Register(7000, CountingHandler);
    // The total of 100 shows that the second handler ran alone: both together would give 101, the
    // first alone 1. After UnRegister the total stays at 100.
    CQelPacketHandler::Register(7000, OtherHandler);
    CQelPacketHandler::UnRegister(4242);
    Dispatch(Body(7000, 2));
    EXPECT_EQ(g_seen.calls, 100);
    CQelPacketHandler::UnRegister(7000);
    Dispatch(Body(7000, 2));
    EXPECT_EQ(g_seen.calls, 100);
}

TEST_F(DispatchTest, AnOpcodeWithoutFunctionIsReportedAndStillAnnounced)
{
    CQelPacketHandler::Register(7003, nullptr);
    Recorder recorder({&g_EventNotifyReceivePacket});
    ReportCapture reports;
    Dispatch(Body(7003, 2));
    EXPECT_NE(reports.Text().find("Could not find packethander for wOpCode: 7003"), std::string::npos);
    EXPECT_EQ(recorder.Count(g_EventNotifyReceivePacket), 1);
}

// The client's world-entry handlers with bodies whose counts lie: a count is
// held to the records present and to the room they fill.
class AvatarInfoBodies : public DispatchTest
{
protected:
    void SetUp() override
    {
        DispatchTest::SetUp();
        // Must come after the base SetUp, which clears the handler map and would remove these
        // rows.
        sltest::RegisterProtocolRows({5007, 5008, 5009});
    }
    // The cases reset the counts through GetInstance() and read them through this member, so both
    // have to lead to the same object.
    CQelSLGlobal global;
};

TEST_F(AvatarInfoBodies, CountsAreHeldToTheBytesAndToTheRoom)
{
    struct Case {
        const char* what;
        Bytes body;
        int items;
        int skills;
    };
    const Case cases[] = {
        {"three items claimed, two sent", vyr::netpeer::AvatarItemInfo(0, 2, 3), 2, 0},
        {"two items", vyr::netpeer::AvatarItemInfo(0, 2), 2, 0},
        {"items from 160, eight sent: six fit", vyr::netpeer::AvatarItemInfo(160, 8), 166, 0},
        {"items starting beyond the room", vyr::netpeer::AvatarItemInfo(200, 1), 0, 0},
        {"sixty-one skills: sixty fit", vyr::netpeer::AvatarSkillInfo(61), 0, 60},
        {"nine skills claimed, one sent", vyr::netpeer::AvatarSkillInfo(1, 9), 0, 1},
    };
    for (const Case& c : cases) {
        // Reset before each case, because a refused body leaves the counts as they were. The
        // records are not cleared.
        CQelSLGlobal::GetInstance()->GetAvatarInfo()->wItemCount = 0;
        CQelSLGlobal::GetInstance()->GetAvatarInfo()->bySkillCount = 0;
        ReportCapture reports;
        Dispatch(c.body);
        // The unary plus hands over an int value instead of a reference to the field, and makes a
        // byte count print as a number.
        EXPECT_EQ(+global.GetAvatarInfo()->wItemCount, c.items) << c.what;
        EXPECT_EQ(+global.GetAvatarInfo()->bySkillCount, c.skills) << c.what;
    }
    // The third case writes records 160 to 165. The fourth starts beyond the room and writes none,
    // so the last record still begins with its serial, 0x7000 + 165 = 0x70A5.
    std::uint32_t lastSerial = 0;
    std::memcpy(&lastSerial, global.GetAvatarInfo()->abyItemPf[165], 4);
    EXPECT_EQ(lastSerial, 0x7000u + 165);
}

} // namespace
