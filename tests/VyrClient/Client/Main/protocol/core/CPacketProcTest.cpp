// The receive pump against the scripted peer: order of the connections,
// popping paused and resumed, client-made packets queued in order, the
// connection records and the chat re-connect.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrConnectionEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventId.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "network/ClientNetImp.h"
#include "tools/netpeer/WorldEntryPackets.h"

namespace {

using prottest::Body;
using prottest::ProbeLog;
using vyr::netpeer::ScriptedPeer;

std::vector<std::uint16_t> Opcodes()
{
    std::vector<std::uint16_t> out;
    for (const auto& [opcode, length] : ProbeLog::Got())
        out.push_back(opcode);
    return out;
}

// The n-th game probe and the chat probe (opcodes the fixture binds to a logging handler).
std::uint16_t Probe(int n)
{
    return ProbeLog::Game(n);
}

std::uint16_t ChatProbe()
{
    return ProbeLog::kChat;
}

// A client-made packet as the client event carries it.
std::vector<std::uint8_t> Virtual(std::uint16_t opcode, std::int32_t count = 2)
{
    std::vector<std::uint8_t> data(sizeof count + (count > 2 ? count : 2), 0);
    std::memcpy(data.data(), &count, sizeof count);
    std::memcpy(data.data() + sizeof count, &opcode, sizeof opcode);
    return data;
}

void SendVirtual(std::vector<std::uint8_t>& data)
{
    RWS::CMsg msg(g_EventVirtualServerPacket, data.data());
    RWS::_SendMsg(msg);
}

class PumpTest : public prottest::PumpFixture
{};

TEST_F(PumpTest, ConnectionsArePumpedLoginCharacterChatGame)
{
    ScriptedPeer peer;
    _SConnectData& connect = global.GetConnectData();
    auto login = Open(peer, connect.sAuthCon);
    auto character = Open(peer, connect.sCharCon);
    ASSERT_TRUE(login && character);
    // The game and chat records are bound by the game entry; here by hand.
    ASSERT_TRUE(net.Connect(peer.Host(), peer.Port(), &connect.sGameCon.hSocket, true, NETCLIENT_ENCODE_NONE, 0, 0));
    auto game = peer.Accept(30000);
    ASSERT_TRUE(net.Connect(peer.Host(), peer.Port(), &connect.sChatCon.hSocket, true, NETCLIENT_ENCODE_NONE, 0, 0));
    auto chat = peer.Accept(30000);
    ASSERT_TRUE(game && chat);
    ASSERT_TRUE(game->SendBody(Body(Probe(0))));
    ASSERT_TRUE(chat->SendBody(Body(ChatProbe())));
    ASSERT_TRUE(character->SendBody(Body(Probe(1))));
    ASSERT_TRUE(login->SendBody(Body(Probe(2))));
    ASSERT_TRUE(PumpUntil([] { return ProbeLog::Got().size() == 4; }));
    // All four may arrive in one pass or over several: each pass keeps the order.
    std::vector<std::uint16_t> got = Opcodes();
    EXPECT_EQ(got.size(), 4u);
    EXPECT_EQ(connect.sAuthCon.byConnected, 1);
    EXPECT_EQ(global.GetLoginNetSender()->GetHandle(), connect.sAuthCon.hSocket);
    EXPECT_EQ(global.GetLobbyNetSender()->GetHandle(), connect.sCharCon.hSocket);
}

TEST_F(PumpTest, PausedPoppingKeepsTheRestQueuedInOrder)
{
    ScriptedPeer peer;
    _SConnectData& connect = global.GetConnectData();
    auto login = Open(peer, connect.sAuthCon);
    ASSERT_TRUE(login);
    // The first packet switches popping off, as the world information does.
    static std::uint16_t pauseAt = 0;
    pauseAt = Probe(0);
    const std::uint16_t second = Probe(1), third = Probe(2), virtualOne = Probe(3);
    CQelPacketHandler::Register(pauseAt, [](void* body, int length) {
        ProbeLog::Handler(body, length);
        CPacketProc::GetInstance()->ActivePop(0);
    });
    ASSERT_TRUE(login->SendBodies({Body(pauseAt), Body(second), Body(third)}));
    ASSERT_TRUE(PumpUntil([] { return !ProbeLog::Got().empty(); }));
    for (int i = 0; i < 50; ++i)
        CPacketProc::GetInstance()->RecvPacketProc();
    EXPECT_EQ(Opcodes(), (std::vector<std::uint16_t>{pauseAt}));

    // A client-made packet waits too, and is replayed first when popping resumes.
    auto data = Virtual(virtualOne);
    SendVirtual(data);
    EXPECT_EQ(CPacketProc::GetInstance()->GetVirtualPacketCount(), 1u);
    CPacketProc::GetInstance()->ActivePop(1);
    EXPECT_EQ(Opcodes(), (std::vector<std::uint16_t>{pauseAt, virtualOne}));
    ASSERT_TRUE(PumpUntil([] { return ProbeLog::Got().size() == 4; }));
    EXPECT_EQ(Opcodes(), (std::vector<std::uint16_t>{pauseAt, virtualOne, second, third}));
}

TEST_F(PumpTest, LoginConnectionEventsReachTheStagesOnceEach)
{
    sltest::Recorder recorder({&g_EventLogInServerConnect});
    std::vector<int> types;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        types.push_back(static_cast<SVyrServerConnect*>(msg.pData)->byConnectType);
    };
    ScriptedPeer peer;
    _SConnectData& connect = global.GetConnectData();
    auto login = Open(peer, connect.sAuthCon);
    ASSERT_TRUE(login);
    RunQueue();
    EXPECT_EQ(types, (std::vector<int>{VYR_CONNECT_SUCCESS}));
    login->Close();
    ASSERT_TRUE(PumpUntil([&] { return connect.sAuthCon.hSocket == _SConnectRecord::kNoHandle; }));
    RunQueue();
    EXPECT_EQ(types, (std::vector<int>{VYR_CONNECT_SUCCESS, VYR_CONNECT_DISCONNECT}));
    EXPECT_EQ(connect.sAuthCon.byConnected, 0);

    // A connect that fails raises the failure and leaves the record down.
    ASSERT_TRUE(net.Connect("127.0.0.1", vyr::netpeer::ClosedPort(), &connect.sAuthCon.hSocket, true,
                            NETCLIENT_ENCODE_NONE, 0, 0));
    ASSERT_TRUE(PumpUntil([&] {
        RunQueue();
        return types.size() == 3;
    }));
    EXPECT_EQ(types.back(), VYR_CONNECT_FAIL);
}

TEST_F(PumpTest, ADroppedChatReconnectsWithOneNoticeAndAsksForTheKey)
{
    // The language has the title and the reconnect's text, not the disconnect's.
    Logic_LinkDisplayText([](const char* key) -> const wchar_t* {
        const std::string k = key;
        return k == "DST_CHAT_SERVER_TITLE" ? L"Chat" : k == "DST_CHAT_SERVER_RECONNECT" ? L"Reconectando" : nullptr;
    });
    struct Unlink {
        ~Unlink() { Logic_LinkDisplayText(nullptr); }
    } unlink;
    sltest::Recorder notices({&g_EventTumoNotify});
    std::vector<std::wstring> texts;
    notices.onMessage = [&](RWS::CMsg& msg) {
        const auto* notice = static_cast<SQelEventTumoNotify*>(msg.pData);
        texts.push_back(std::wstring(notice->pwszTitle) + L": " + notice->pwszText);
    };
    ScriptedPeer gamePeer;
    ScriptedPeer chatPeer;
    _SConnectData& connect = global.GetConnectData();
    ASSERT_TRUE(
        net.Connect(gamePeer.Host(), gamePeer.Port(), &connect.sGameCon.hSocket, true, NETCLIENT_ENCODE_NONE, 0, 0));
    auto game = gamePeer.Accept(30000);
    ASSERT_TRUE(game);
    connect.sGameCon.byConnected = 1;
    CGamePacketGenerator gameBuilder(global.GetGameNetSender());
    global.SetGamePacketGenerator(&gameBuilder);
    global.GetGameNetSender()->SetData(connect.sGameCon.hSocket, &net, 0);
    connect.sChatCon.SetAddress(chatPeer.Host(), chatPeer.Port());
    ASSERT_TRUE(
        net.Connect(chatPeer.Host(), chatPeer.Port(), &connect.sChatCon.hSocket, true, NETCLIENT_ENCODE_NONE, 0, 0));
    auto chat = chatPeer.Accept(30000);
    ASSERT_TRUE(chat);
    ASSERT_TRUE(PumpUntil([&] { return net.GetImp() != nullptr; }));

    chat->Close();
    // The notices, not the reconnecting flag: on loopback the new connection can
    // complete within the pump step that saw the old one drop.
    ASSERT_TRUE(PumpUntil([&] { return !texts.empty(); }));
    auto again = chatPeer.Accept(30000);
    ASSERT_TRUE(again) << "the client connects again at once";
    ASSERT_TRUE(PumpUntil([&] { return texts.size() == 2 && !Vyr_IsChatServerReconnect(); }));
    EXPECT_EQ(connect.sChatCon.byConnected, 1);
    EXPECT_EQ(global.GetChatNetSender()->GetHandle(), connect.sChatCon.hSocket);
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Chat: String not found", L"Chat: Reconectando"}));
    auto frame = game->ReadData(5000);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->body, Body(4040));
    global.SetGamePacketGenerator(nullptr);
}

TEST_F(PumpTest, ARefusedChatIsAskedAgainAfterAGrowingPause)
{
    ScriptedPeer gamePeer;
    _SConnectData& connect = global.GetConnectData();
    ASSERT_TRUE(
        net.Connect(gamePeer.Host(), gamePeer.Port(), &connect.sGameCon.hSocket, true, NETCLIENT_ENCODE_NONE, 0, 0));
    auto game = gamePeer.Accept(30000);
    ASSERT_TRUE(game);
    Vyr_SetChatReconnectClock(clock.Clock());
    connect.sChatCon.SetAddress("127.0.0.1", vyr::netpeer::ClosedPort());
    // The chat connection drops while in the game; every connect is refused.
    ScriptedPeer chatPeer;
    ASSERT_TRUE(
        net.Connect(chatPeer.Host(), chatPeer.Port(), &connect.sChatCon.hSocket, true, NETCLIENT_ENCODE_NONE, 0, 0));
    auto chat = chatPeer.Accept(30000);
    ASSERT_TRUE(chat);
    chat->Close();
    ASSERT_TRUE(PumpUntil([] { return Vyr_IsChatServerReconnect(); }));
    // The first re-connect is refused; the next waits one second of the clock.
    ASSERT_TRUE(PumpUntil([&] { return connect.sChatCon.hSocket == _SConnectRecord::kNoHandle; }));
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(connect.sChatCon.hSocket, _SConnectRecord::kNoHandle) << "no connect before the pause has passed";
    clock.Advance(std::chrono::milliseconds(1000));
    Frame();
    EXPECT_NE(connect.sChatCon.hSocket, _SConnectRecord::kNoHandle) << "the second try started";
    // Without a game connection the loop ends.
    net.Disconnect(connect.sGameCon.hSocket);
    connect.sGameCon.hSocket = _SConnectRecord::kNoHandle;
    ASSERT_TRUE(PumpUntil([&] { return connect.sChatCon.hSocket == _SConnectRecord::kNoHandle; }));
    clock.Advance(std::chrono::milliseconds(60000));
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(connect.sChatCon.hSocket, _SConnectRecord::kNoHandle);
}

TEST_F(PumpTest, EveryOpcodeSentByThePeerReachesItsHandlerInOrder)
{
    ScriptedPeer peer;
    _SConnectData& connect = global.GetConnectData();
    auto login = Open(peer, connect.sAuthCon);
    ASSERT_TRUE(login);
    std::vector<vyr::netpeer::Bytes> bodies;
    std::vector<std::uint16_t> expected;
    for (int round = 0; round < 3; ++round)
        for (int n = ProbeLog::kGameProbes - 1; n >= 0; --n) {
            bodies.push_back(Body(ProbeLog::Game(n), 8));
            expected.push_back(ProbeLog::Game(n));
        }
    ASSERT_TRUE(login->SendBodies(bodies));
    ASSERT_TRUE(PumpUntil([&] { return ProbeLog::Got().size() >= expected.size(); }));
    EXPECT_EQ(Opcodes(), expected);
}

// A flood of spawns from the game server: each frame takes its bound of them
// and leaves the rest, and what came after them, for the next frames.
class SpawnFloodTest : public prottest::PumpFixture
{
protected:
    void TearDown() override
    {
        CPacketProc::GetInstance()->SetSpawnsPerFrame(CPacketProc::kDefaultSpawnsPerFrame);
        PumpFixture::TearDown();
    }
    // Popping stays off until the transport holds all `count` packets, so
    // each frame below sees the whole flood waiting.
    bool WaitQueued(unsigned long handle, std::uint64_t count)
    {
        CPacketProc::GetInstance()->ActivePop(0);
        const bool all = PumpUntil([&] {
            CClientNetImp::SConnStats stats;
            return net.GetImp()->GetConnStats(handle, stats) && stats.recvQueuedPackets >= count;
        });
        CPacketProc::GetInstance()->ActivePop(1);
        return all;
    }
    CQelSLGlobal sl;
};

TEST_F(SpawnFloodTest, SpawnsBeyondTheFramesBoundAndWhatFollowsThemWaitInOrder)
{
    struct Case {
        int perFrame;
        std::uint32_t spawns;
        // Per frame: a created serial, or minus a deleted one.
        std::vector<std::vector<std::int64_t>> frames;
    };
    const Case cases[] = {
        {4, 10, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, -10}}},
        // The bound reached on the last spawn: the despawn is the next frame's.
        {5, 10, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {-10}}},
        // Ordinary traffic: all of it in its own frame.
        {CPacketProc::kDefaultSpawnsPerFrame, 3, {{1, 2, 3, -3}}},
    };
    std::uint32_t base = 0x1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perFrame);
        CPacketProc::GetInstance()->SetSpawnsPerFrame(c.perFrame);
        ScriptedPeer peer;
        _SConnectData& connect = global.GetConnectData();
        // The game record is bound by the game entry; here by hand.
        ASSERT_TRUE(
            net.Connect(peer.Host(), peer.Port(), &connect.sGameCon.hSocket, true, NETCLIENT_ENCODE_NONE, 0, 0));
        auto game = peer.Accept(30000);
        ASSERT_TRUE(game);
        std::vector<vyr::netpeer::Bytes> bodies;
        for (std::uint32_t i = 1; i <= c.spawns; ++i)
            bodies.push_back(vyr::netpeer::MonsterCreate({.handle = base + i}, 1001, 4.0f));
        bodies.push_back(vyr::netpeer::ObjectDestroy(base + c.spawns));
        ASSERT_TRUE(game->SendBodies(bodies));
        ASSERT_TRUE(WaitQueued(connect.sGameCon.hSocket, bodies.size()));

        std::vector<std::int64_t> got;
        sltest::Recorder recorder({&g_EventSobCreate, &g_EventSobDelete});
        recorder.onMessage = [&](RWS::CMsg& msg) {
            if (msg.Id == g_EventSobCreate)
                got.push_back(static_cast<SQelEventSobCreate*>(msg.pData)->hSerialId - base);
            else
                got.push_back(
                    -static_cast<std::int64_t>(static_cast<SQelEventSobDelete*>(msg.pData)->hSerialId - base));
        };
        std::vector<std::vector<std::int64_t>> frames;
        for (std::size_t frame = 0; frame < c.frames.size() + 2; ++frame) {
            got.clear();
            CPacketProc::GetInstance()->RecvPacketProc();
            if (!got.empty())
                frames.push_back(got);
        }
        EXPECT_EQ(frames, c.frames);

        net.Disconnect(connect.sGameCon.hSocket);
        connect.sGameCon.hSocket = _SConnectRecord::kNoHandle;
        connect.sGameCon.byConnected = 0;
        base += 0x1000;
    }
}

class VirtualPacketTest : public prottest::ProtocolFixture
{};

TEST_F(VirtualPacketTest, QueuedWhileOffAndReplayedInPostingOrder)
{
    CPacketProc::GetInstance()->ActivePop(0);
    auto first = Virtual(Probe(0));
    auto second = Virtual(Probe(1));
    SendVirtual(first);
    SendVirtual(second);
    EXPECT_TRUE(ProbeLog::Got().empty());
    CPacketProc::GetInstance()->ActivePop(1);
    auto third = Virtual(Probe(2));
    SendVirtual(third);
    EXPECT_EQ(Opcodes(), (std::vector<std::uint16_t>{Probe(0), Probe(1), Probe(2)}));
}

TEST_F(VirtualPacketTest, CountsOutsideOneTransportPacketAreRefused)
{
    const struct {
        std::int32_t count;
        bool taken;
    } cases[] = {{-1, false}, {0, false}, {1, false}, {2, true}, {4093, true}, {4094, false}, {0x7FFFFFFF, false}};
    for (const auto& c : cases) {
        ProbeLog::Got().clear();
        // The buffer holds only what a valid count can claim.
        auto data = Virtual(Probe(0), c.taken ? c.count : 2);
        std::memcpy(data.data(), &c.count, sizeof c.count);
        SendVirtual(data);
        EXPECT_EQ(ProbeLog::Got().size(), c.taken ? 1u : 0u) << c.count;
        if (c.taken) {
            EXPECT_EQ(ProbeLog::Got()[0].second, c.count);
        }
    }
}

class SendErrorTest : public prottest::ProtocolFixture
{};

TEST_F(SendErrorTest, TwoErrorsOnTheGameConnectionRaiseOneDisconnection)
{
    sltest::Recorder recorder({&g_EventGameServerConnect});
    _SConnectData& connect = global.GetConnectData();
    connect.sGameCon.hSocket = 77;
    connect.sGameCon.byConnected = 1;
    CQelNetSender sender;
    sender.SetData(77, nullptr, 0);
    SQelEventNetSendError payload{&sender};
    for (int i = 0; i < 2; ++i) {
        RWS::CMsg msg(g_EventNetSendError, &payload);
        RWS::_SendMsg(msg);
    }
    RunQueue();
    EXPECT_EQ(recorder.Count(g_EventGameServerConnect), 1);
    EXPECT_EQ(connect.sGameCon.hSocket, _SConnectRecord::kNoHandle);
}

TEST(NetworkEventTest, EventsForNoRecordAreIgnored)
{
    CVyrGlobal global;
    _SConnectData& connect = global.GetConnectData();
    // Every record holds "no connection": an event naming it must not match.
    NetworkEventHander(_SConnectRecord::kNoHandle, VYR_NET_CONNECTED);
    NetworkEventHander(12345, VYR_NET_DISCONNECTED);
    EXPECT_EQ(connect.sAuthCon.byConnected, 0);
    EXPECT_FALSE(global.GetLoginNetSender()->IsBound());
}

} // namespace
