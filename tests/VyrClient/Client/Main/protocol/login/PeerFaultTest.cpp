// Replies the scripted login server cuts short, drops or holds back: a cut
// reply is refused by its handler's smallest size with one line and changes
// nothing, a dropped one never arrives, a held one arrives whole on release.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/login/VyrSesion.h"
#include "tools/netpeer/RoadPackets.h"

namespace {

using namespace vyr::netpeer;

// Sends one login reply through a scripted peer three times, cut, dropped and delayed, and reads
// the account id, the server list and the debug log to see what the client accepted. The log text
// lives in a function static because the output callback stays registered after a fixture is gone.
// The steps share one connection and build on each other: the account id must still be 0 when the
// delayed reply is released.
std::string& PeerFaultLog()
{
    static std::string text;
    return text;
}

// Counts every position where the needle starts, overlaps included: "aa" is found twice in "aaa".
std::size_t PeerFaultCount(const std::string& text, const std::string& needle)
{
    std::size_t n = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++n;
    return n;
}

class PeerFaultTest : public prottest::PumpFixture
{
protected:
    void SetUp() override
    {
        PumpFixture::SetUp();
        // The static initialiser runs once per process, so further tests would not add the
        // callback again and log each line twice.
        static const bool hooked = [] {
            RWS::cdbg().GetBuffer().AddOutputCallback([](const char* text) { PeerFaultLog() += text; });
            return true;
        }();
        (void)hooked;
        PeerFaultLog().clear();
        global.SetLoginPacketGenerator(&login);
        VyrSession_Reset();
    }
    void TearDown() override
    {
        // The generator is a member of this fixture, so the global pointer is cleared before it is
        // destroyed.
        global.SetLoginPacketGenerator(nullptr);
        PumpFixture::TearDown();
    }
    Bytes Reply() const { return LoginRes(100, u"jugador", Bytes(16, 7), 77, 255, {{"127.0.0.1", 20300, 1}}); }

    CLoginPacketGenerator login{global.GetLoginNetSender()};
};

TEST_F(PeerFaultTest, CutDroppedAndHeldReplies)
{
    ScriptedPeer peer;
    _SConnectData& connect = global.GetConnectData();
    auto conn = Open(peer, connect.sAuthCon);
    ASSERT_TRUE(conn);

    conn->SetReplyFault(ReplyFault::Truncate, 30);
    ASSERT_TRUE(conn->SendBody(Reply()));
    ASSERT_TRUE(
        PumpUntil([] { return PeerFaultLog().find("Packet too short for wOpCode: 1001") != std::string::npos; }));
    EXPECT_EQ(PeerFaultCount(PeerFaultLog(), "Packet too short"), 1u);
    EXPECT_EQ(global.m_uiAccountId, 0u);
    EXPECT_TRUE(connect.listCharServer.empty());

    // An unchanged number after the drop shows that the lost reply used up no sequence number.
    const std::uint16_t sequence = conn->NextSequence();
    conn->SetReplyFault(ReplyFault::Drop);
    ASSERT_TRUE(conn->SendBody(Reply()));
    EXPECT_EQ(conn->NextSequence(), sequence) << "nothing left the peer";

    conn->SetReplyFault(ReplyFault::Delay);
    ASSERT_TRUE(conn->SendBody(Reply()));
    EXPECT_EQ(conn->DelayedCount(), 1u);
    // Twenty passes give a reply that was not really held back the chance to arrive and set the
    // account id.
    for (int i = 0; i < 20; ++i)
        CPacketProc::GetInstance()->RecvPacketProc();
    EXPECT_EQ(global.m_uiAccountId, 0u);
    ASSERT_TRUE(conn->ReleaseDelayed());
    ASSERT_TRUE(PumpUntil([&] { return global.m_uiAccountId == 77u; }));
    // One server from the released reply; neither the cut nor the dropped one added an entry.
    EXPECT_EQ(connect.listCharServer.size(), 1u);
    EXPECT_EQ(connect.sAuthCon.byConnected, 1) << "a refused reply keeps the connection";
}

} // namespace
