// The road from login to the game world against four scripted servers on
// loopback: each request the client sends is parsed by the peer from its own
// table, each reply moves the client one step. The stages' parts of the road
// (popping a candidate, sending 2001, 2006 and 4038) are played by the test.
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/login/VyrSesion.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "tools/netpeer/RoadPackets.h"
#include "tools/netpeer/WorldEntryPackets.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <algorithm>

namespace {

using namespace vyr::netpeer;

// Plays the login, character, game and chat servers as scripted peers and checks that the client
// moves from one to the next. A test sends a request through a packet generator, Next pumps the
// client and hands back what the peer read, and the peer's reply is then pumped into the client's
// handlers. The steps hang together through the connection data in global: a reply stores the
// address or key that the following step uses, so their order cannot be changed. The later tests
// use the same fixture for moves between game servers and for changes to the character list.
class RoadTest : public prottest::PumpFixture
{
protected:
    void SetUp() override
    {
        PumpFixture::SetUp();
        global.SetLoginPacketGenerator(&login);
        global.SetLobbyPacketGenerator(&lobby);
        global.SetGamePacketGenerator(&game);
        global.SetChatPacketGenerator(&chat);
        VyrSession_Reset();
    }
    void TearDown() override
    {
        // The generators are members of this fixture and die with it, so global must let go of
        // their pointers first.
        global.SetLoginPacketGenerator(nullptr);
        global.SetLobbyPacketGenerator(nullptr);
        global.SetGamePacketGenerator(nullptr);
        global.SetChatPacketGenerator(nullptr);
        PumpFixture::TearDown();
    }
    // The next request the peer reads, parsed; pumps the client meanwhile.
    std::optional<ParsedRequest> Next(PeerConnection& conn)
    {
        // The frame is assigned inside the wait's condition, so the read that ends the wait is
        // also the one that gets parsed. A second read would take the following request instead.
        // If no frame comes before the pump gives up, the result is empty and the caller's
        // ASSERT_TRUE stops the test there.
        std::optional<PeerFrame> frame;
        PumpUntil([&] { return (frame = conn.ReadData(1)).has_value(); });
        if (!frame)
            return std::nullopt;
        return ParseRoadRequest(frame->body);
    }

    CQelSLGlobal sl;
    CLoginPacketGenerator login{global.GetLoginNetSender()};
    CLobbyPacketGenerator lobby{global.GetLobbyNetSender()};
    CGamePacketGenerator game{global.GetGameNetSender()};
    CChatPacketGenerator chat{global.GetChatNetSender()};
};

TEST_F(RoadTest, FromLoginToTheWorld)
{
    ScriptedPeer loginPeer, charPeer, gamePeer, chatPeer;
    _SConnectData& connect = global.GetConnectData();
    auto loginConn = Open(loginPeer, connect.sAuthCon);
    ASSERT_TRUE(loginConn);

    const std::uint8_t mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    ASSERT_EQ(login.SendLonInReq(L"jugador", L"password", 1, 20, mac), ESendResult::Sent);
    auto request = Next(*loginConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UA_LOGIN_REQ");
    // The password given as plain text above arrives as these 32 characters. The field also
    // carries a closing zero, so the comparison holds only for 33 bytes.
    const std::string digest = "5f4dcc3b5aa765d61d8327deb882cf99";
    Bytes expectedDigest(digest.begin(), digest.end());
    expectedDigest.push_back(0);
    EXPECT_EQ(request->fields["digest"], expectedDigest);

    // The third byte is zero on purpose of the key check further down: it shows where the client
    // stops copying this key.
    const Bytes charKey = {1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ASSERT_TRUE(
        loginConn->SendBody(LoginRes(100, u"jugador", charKey, 77, 255, {{charPeer.Host(), charPeer.Port(), 1}})));
    // The accepted login makes the client send two requests with no call from the test. Next takes
    // one frame at a time, so the token request has to come before the disconnect request.
    request = Next(*loginConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UA_SESSION_TOKEN_REQ");
    request = Next(*loginConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UA_LOGIN_DISCONNECT_REQ");
    EXPECT_EQ(request->Number("flag"), 1u);

    // The login stage connects to the candidate and logs in.
    _SCharServerInfo candidate;
    // The candidate is the one server entry that the login reply carried, so this also checks that
    // its handler stored the list.
    ASSERT_TRUE(connect.PopCharacterServer(&candidate));
    auto charConn = [&] {
        connect.sCharCon.SetAddress(candidate.chAddress, candidate.wPort);
        return Open(charPeer, connect.sCharCon);
    }();
    ASSERT_TRUE(charConn);
    // The account and the key are read from where the login reply put them, not from the test's
    // own constants. The 77 and the key bytes the peer sees below have therefore gone through the
    // client's state.
    ASSERT_EQ(lobby.SendCharLogInReq(global.m_uiAccountId, connect.sCharCon.abyAuthKey, global.m_byLastServerFarm),
              ESendResult::Sent);
    request = Next(*charConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Number("account"), 77u);
    // With charKey starting 1, 2, 0, 4, only the 1 and the 2 are sent. Fourteen zeros follow, and
    // the bytes 4 to 16 never reach the peer.
    Bytes sentKey(16, 0);
    std::copy(charKey.begin(), charKey.begin() + 2, sentKey.begin());
    EXPECT_EQ(request->fields["key"], sentKey) << "the key up to its first zero byte, zeros after it";

    // The channel screen selects; the reply opens the game connection.
    ASSERT_EQ(lobby.SendCharSelectReq(9, 0), ESendResult::Sent);
    request = Next(*charConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UC_CHARACTER_SELECT_REQ");
    // This key has no zero byte, so all sixteen bytes are expected back in the enter request,
    // unlike the character key above.
    const Bytes gameKey(16, 0x5A);
    ASSERT_TRUE(charConn->SendBody(CharSelectRes(200, gameKey, gamePeer.Host(), gamePeer.Port())));
    // No call in the test opens this connection: handling the select reply does. The record
    // turning to connected is the sign that the reply has been handled.
    ASSERT_TRUE(PumpUntil([&] { return connect.sGameCon.byConnected == 1; }));
    auto gameConn = gamePeer.Accept(30000);
    ASSERT_TRUE(gameConn);

    // The character stage asks to enter; the reply opens the chat connection.
    ASSERT_EQ(game.SendGameEnterReq(global.m_uiAccountId, 9, connect.sGameCon.abyAuthKey, false), ESendResult::Sent);
    request = Next(*gameConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UG_GAME_ENTER_REQ");
    EXPECT_EQ(request->fields["key"], gameKey);
    // This one reply has two effects that are checked in turn: an exit request on the character
    // connection, then a new connection to the chat peer, whose address it carries.
    ASSERT_TRUE(gameConn->SendBody(GameEnterRes(500, chatPeer.Host(), chatPeer.Port(), 1000)));
    request = Next(*charConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UC_CHARACTER_EXIT_REQ");
    ASSERT_TRUE(PumpUntil([&] { return connect.sChatCon.byConnected == 1; }));
    auto chatConn = chatPeer.Accept(30000);
    ASSERT_TRUE(chatConn);
    const Bytes chatKey(16, 0x3C);
    // The chat key arrives over the game connection, but the client answers it on the chat
    // connection. That is why the chat peer is accepted before the key is sent.
    ASSERT_TRUE(gameConn->SendBody(AuthKeyCommunityServerRes(500, chatKey)));
    request = Next(*chatConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UT_ENTER_CHAT");
    EXPECT_EQ(request->fields["key"], chatKey);
    ASSERT_TRUE(chatConn->SendBody(ChatEnterRes(300)));

    // The avatar's information, its end, and the world.
    prottest::StageRequests stages;
    // Both bodies go out together, and the end is what the client answers with its enter-world
    // request. As the information went first, that request also shows the handle 0x42 has been
    // stored by the time it is checked.
    ASSERT_TRUE(gameConn->SendBodies({AvatarCharInfo({.handle = 0x42, .stateDetailBytes = 9}), AvatarInfoEnd()}));
    request = Next(*gameConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UG_ENTER_WORLD");
    EXPECT_EQ(sl.GetAvatarInfo()->uiSerialID, 0x42u);
    // Set by hand as a marker: handling 5019 puts it back to 0, so its value tells whether that
    // packet has been taken from the queue yet.
    global.m_uiServerMove = 1;
    // The character screen waits for the game server's answer meanwhile.
    SVyrStageStateLink waiting;
    waiting.pfnGetCurrentState = [] { return int{CHAR_STAGE_STATE_WAITING_GAME_SERVER_RESPONSE}; };
    Vyr_LinkCharStageState(waiting);
    // The world information pauses the pump, so the completion sent right behind it stays queued.
    // Sending both at once is what makes the wait below worth checking.
    ASSERT_TRUE(gameConn->SendBodies({AvatarWorldInfo(), GameEnterWorldComplete()}));
    ASSERT_TRUE(PumpUntil([&] {
        // The stage changes are posted as messages, so the queue has to be run as well as the
        // packet pump before they show up in stages.
        RunQueue();
        return !stages.got.empty();
    }));
    EXPECT_EQ(stages.got, (std::vector<std::string>{"delete Character", "create Game"}));
    // The empty link takes the test's state function away again, so that nothing after this point
    // still sees a waiting character stage.
    Vyr_LinkCharStageState({});
    // Nothing is expected to happen here, so there is no condition to wait for. The pump is run
    // twenty times by hand, and the marker must still be 1.
    for (int i = 0; i < 20; ++i)
        CPacketProc::GetInstance()->RecvPacketProc();
    EXPECT_EQ(global.m_uiServerMove, 1u) << "5019 waits while the world loads";
    // Resuming the pump releases the held 5019. Without this call the wait below could not end
    // with the marker at 0.
    CPacketProc::GetInstance()->ActivePop(1);
    ASSERT_TRUE(PumpUntil([&] { return global.m_uiServerMove == 0; }));
}

} // namespace

namespace {

// Gives the body to the handlers directly, without a socket. In the move test the server's replies
// come this way, while the connections they cause are real ones to the peers.
void RoadDispatch(const Bytes& body)
{
    prottest::DispatchExact(body);
}

// 5059 and 5047 as the peer sends them: result, key, address, port.
Bytes RoadServerMove(std::uint16_t opcode, std::uint16_t result, const Bytes& key, const std::string& address,
                     std::uint16_t port)
{
    // The 87 bytes are 2 of opcode, 2 of result, 16 of key, 65 of address and 2 of port, which
    // puts the port at offset 85. The key must hold at least 16 bytes, since that many are read
    // from it. The address copy is capped at 65 so that it cannot run into the port.
    Bytes body = prottest::Body(opcode, 87);
    std::memcpy(&body[2], &result, 2);
    std::memcpy(&body[4], key.data(), 16);
    std::memcpy(&body[20], address.data(), std::min<std::size_t>(address.size(), 65));
    std::memcpy(&body[85], &port, 2);
    return body;
}

// Takes the client through two accepted moves, then two refused ones, then an accepted one whose
// server does not answer. Each part starts from the connection the part before it left.
TEST_F(RoadTest, AServerOrChannelMoveEntersTheNewServerAgain)
{
    sltest::Recorder changed({&g_EventGameServerChannelChanged});
    // Lobby 2 is the one whose current channel is checked below, and 0x55 is the character that
    // each new enter request has to name.
    ASSERT_NE(prottest::SelectLobbyCharacter(2, 0, 0x55), nullptr);
    CLobbyManager* manager = CLobbyManager::GetInstance();
    global.m_uiAccountId = 77;

    _SConnectData& connect = global.GetConnectData();
    ScriptedPeer oldPeer, channelPeer, serverPeer;
    // Connected as the character-select reply connects it: at once.
    ASSERT_TRUE(
        net.Connect(oldPeer.Host(), oldPeer.Port(), &connect.sGameCon.hSocket, false, NETCLIENT_ENCODE_NONE, 0, 0));
    connect.sGameCon.byConnected = 1;
    auto oldConn = oldPeer.Accept(30000);
    ASSERT_TRUE(oldConn);
    // Binds the game sender to the socket just connected, so that the channel request below has a
    // connection to go out on.
    global.GetGameNetSender()->SetData(connect.sGameCon.hSocket, &net, 0);

    const struct {
        std::uint16_t opcode;
        ScriptedPeer* peer;
        // The two moves use different key bytes, so a key left over from the first move would not
        // match in the second.
        std::uint8_t keyByte;
    } moves[] = {{5047, &channelPeer, 0x21}, {5059, &serverPeer, 0x42}};
    // The change reply stores the channel that was asked for as the current one.
    ASSERT_EQ(global.GetGamePacketGenerator()->SendChannelChangeReq(3), ESendResult::Sent);
    // Holds the accepted connections beyond their turn of the loop. Otherwise the peer's end of
    // the current game connection would be destroyed before the refused moves are tried on it.
    std::vector<std::unique_ptr<vyr::netpeer::PeerConnection>> entered;
    for (const auto& move : moves) {
        const Bytes key(16, move.keyByte);
        // This flag is cleared before each move and m_uiServerMove after it, so the values checked
        // in between were set by that move and not by the one before.
        global.m_bServerChange = 0;
        RoadDispatch(RoadServerMove(move.opcode, 500, key, move.peer->Host(), move.peer->Port()));
        EXPECT_EQ(global.m_uiServerMove, 1u);
        EXPECT_EQ(global.m_bServerChange, 1) << "the avatar is made anew in the new world";
        auto conn = move.peer->Accept(30000);
        ASSERT_TRUE(conn) << move.opcode;
        auto request = Next(*conn);
        ASSERT_TRUE(request) << move.opcode;
        EXPECT_EQ(request->name, "UG_GAME_ENTER_REQ");
        EXPECT_EQ(request->Number("account"), 77u);
        EXPECT_EQ(request->Number("char"), 0x55u);
        EXPECT_EQ(request->fields["key"], key);
        EXPECT_EQ(request->Number("tutorial"), 0u);
        global.m_uiServerMove = 0;
        entered.push_back(std::move(conn));
    }
    // One event for each accepted move makes two. The channel is the 3 asked for before the loop,
    // and the later 5059 leaves it as it is.
    EXPECT_EQ(changed.Count(g_EventGameServerChannelChanged), 2);
    EXPECT_EQ(manager->GetLobby(2)->GetCurrentChannel(), 3);
    EXPECT_TRUE(oldConn->WaitClosed(5000)) << "the old game connection is closed";

    // A refused move keeps the connection; a server that cannot be reached leaves none.
    const unsigned long current = connect.sGameCon.hSocket;
    RoadDispatch(RoadServerMove(5059, 501, Bytes(16, 1), "127.0.0.1", 1));
    RoadDispatch(RoadServerMove(5047, 501, Bytes(16, 1), "127.0.0.1", 1));
    EXPECT_EQ(connect.sGameCon.hSocket, current);
    // A channel asked for but not reached does not become the current one.
    ASSERT_EQ(global.GetGamePacketGenerator()->SendChannelChangeReq(5), ESendResult::Sent);
    // The result is 500, so the client gives up its present connection and tries the new address,
    // where nothing listens. It ends unconnected, the event count stays at 2 and the channel stays
    // 3, not the 5 just asked for.
    RoadDispatch(RoadServerMove(5047, 500, Bytes(16, 1), "127.0.0.1", ClosedPort()));
    EXPECT_EQ(connect.sGameCon.byConnected, 0);
    EXPECT_EQ(changed.Count(g_EventGameServerChannelChanged), 2);
    EXPECT_EQ(manager->GetLobby(2)->GetCurrentChannel(), 3);
    CLobbyManager::DestoryInstance();
}

} // namespace

namespace {

// The character list's changes against the scripted character server: each
// request is parsed by the peer from its own table, and its reply changes
// the lobby.
TEST_F(RoadTest, CreateDeleteRestoreAndLeaveTheQueueAgainstThePeer)
{
    ScriptedPeer charPeer;
    _SConnectData& connect = global.GetConnectData();
    auto conn = Open(charPeer, connect.sCharCon);
    ASSERT_TRUE(conn);
    CLobbyManager::CreateInstance();
    sVYR_GAME_SERVER_FARM_INFO farmInfo;
    farmInfo.serverFarmId = 4;
    CLobbyManager::GetInstance()->SetServerInfo(&farmInfo);
    CLobbyManager::GetInstance()->SetSelectedServerHandle(4);
    CLobby* farm = CLobbyManager::GetInstance()->GetLobby(4);
    ASSERT_NE(farm, nullptr);
    // Character 31 takes index 0 beforehand. The selected index of 1 after the add then shows that
    // the new character was put behind it and selected.
    sPC_SUMMARY first;
    first.charId = 31;
    ASSERT_TRUE(farm->AddCharacter(&first));
    sltest::Recorder alarms({&g_EventSysMsg});
    std::vector<std::string> keys;
    alarms.onMessage = [&](RWS::CMsg& msg) { keys.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg); };

    ASSERT_EQ(lobby.SendCharAddReq(L"Mirah", 1, 2, 1, 3, 4, 5, 6, 0), ESendResult::Sent);
    auto request = Next(*conn);
    ASSERT_TRUE(request);
    ASSERT_EQ(request->name, "UC_CHARACTER_ADD_REQ");
    // The name travels as two bytes a character, low byte first. In Mirah the h is the fifth
    // character and so sits at byte 8, and byte 10 is the zero after the name.
    EXPECT_EQ(request->fields["name"][0], 'M');
    EXPECT_EQ(request->fields["name"][8], 'h');
    EXPECT_EQ(request->fields["name"][10], 0);
    EXPECT_EQ(request->Number("race"), 1u);
    EXPECT_EQ(request->Number("skinColor"), 6u);
    EXPECT_EQ(request->Number("zero"), 0u);
    ASSERT_TRUE(conn->SendBody(CharAddRes(200, 55, u"Mirah", 1)));
    ASSERT_TRUE(PumpUntil([&] { return farm->GetCharacter(55) != nullptr; }));
    EXPECT_EQ(farm->GetSelectedCharacterIndex(), 1);

    ASSERT_EQ(lobby.SendCharDelReq(55, L"codigo"), ESendResult::Sent);
    request = Next(*conn);
    ASSERT_TRUE(request);
    ASSERT_EQ(request->name, "UC_CHARACTER_DEL_REQ");
    EXPECT_EQ(request->Number("char"), 55u);
    // The reply gives the remaining time in milliseconds and the lobby keeps seconds: 86,400,000
    // becomes 86,400, one day.
    ASSERT_TRUE(conn->SendBody(CharDelRes(200, 55, 86'400'000)));
    ASSERT_TRUE(PumpUntil([&] { return farm->GetCharacter(55)->bReservatedDelete == 1; }));
    EXPECT_FLOAT_EQ(farm->GetCharacter(55)->fTime_util_Deletion, 86'400.0f);

    ASSERT_EQ(lobby.SendCharDelCancelReq(55, L"codigo"), ESendResult::Sent);
    request = Next(*conn);
    ASSERT_TRUE(request);
    ASSERT_EQ(request->name, "UC_CHARACTER_DEL_CANCEL_REQ");
    ASSERT_TRUE(conn->SendBody(CharDelCancelRes(200, 55)));
    // This wait means something only because the deletion step saw the mark at 1. On a character
    // never marked it would pass at once.
    ASSERT_TRUE(PumpUntil([&] { return farm->GetCharacter(55)->bReservatedDelete == 0; }));

    ASSERT_EQ(lobby.SendCharConnectGameServer_WaitCancelReq(3), ESendResult::Sent);
    request = Next(*conn);
    ASSERT_TRUE(request);
    ASSERT_EQ(request->name, "UC_CONNECT_WAIT_CANCEL_REQ");
    EXPECT_EQ(request->Number("channel"), 3u);
    ASSERT_TRUE(conn->SendBodies({CharResult(3018, 200), CharConnectWaitCancelNfy(6)}));
    ASSERT_TRUE(PumpUntil([&] { return !keys.empty(); }));
    EXPECT_EQ(keys, std::vector<std::string>{"DST_CHECKING_COMMUNITY_SERVER"});
    // The manager is a single instance that outlives the fixture, so the test that created it also
    // removes it, along with lobby 4 and its characters.
    CLobbyManager::DestoryInstance();
}

} // namespace
