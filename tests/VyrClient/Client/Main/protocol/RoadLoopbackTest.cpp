// The road from login to the game world against four scripted servers on
// loopback: each request the client sends is parsed by the peer from its own
// table, each reply moves the client one step. The stages' parts of the road
// (popping a candidate, sending 2001, 2006 and 4038) are played by the test.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/protocol/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/CLoginPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/VyrSesion.h"
#include "VyrClient/Lib/QelSimulation/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/QelSLGlobal.h"
#include "tools/netpeer/RoadPackets.h"

namespace {

using namespace vyr::netpeer;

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
        VyrSesion_Reiniciar();
    }
    void TearDown() override
    {
        global.SetLoginPacketGenerator(nullptr);
        global.SetLobbyPacketGenerator(nullptr);
        global.SetGamePacketGenerator(nullptr);
        global.SetChatPacketGenerator(nullptr);
        PumpFixture::TearDown();
    }
    // The next request the peer reads, parsed; pumps the client meanwhile.
    std::optional<ParsedRequest> Next(PeerConnection& conn)
    {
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
    ASSERT_TRUE(login.SendLonInReq(L"jugador", L"password", 1, 20, mac));
    auto request = Next(*loginConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UA_LOGIN_REQ");
    const std::string digest = "5f4dcc3b5aa765d61d8327deb882cf99";
    Bytes expectedDigest(digest.begin(), digest.end());
    expectedDigest.push_back(0);
    EXPECT_EQ(request->fields["digest"], expectedDigest);

    const Bytes charKey = {1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ASSERT_TRUE(
        loginConn->SendBody(LoginRes(100, u"jugador", charKey, 77, 255, {{charPeer.Host(), charPeer.Port(), 1}})));
    request = Next(*loginConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UA_SESSION_TOKEN_REQ");
    request = Next(*loginConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UA_LOGIN_DISCONNECT_REQ");
    EXPECT_EQ(request->Number("flag"), 1u);

    // The login stage connects to the candidate and logs in.
    _SCharServerInfo candidate;
    ASSERT_TRUE(connect.PopCharacterServer(&candidate));
    auto charConn = [&] {
        connect.sCharCon.SetAddress(candidate.chAddress, candidate.wPort);
        return Open(charPeer, connect.sCharCon);
    }();
    ASSERT_TRUE(charConn);
    ASSERT_TRUE(lobby.SendCharLogInReq(global.m_uiAccountId, connect.sCharCon.abyAuthKey, global.m_byLastServerFarm));
    request = Next(*charConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Number("account"), 77u);
    EXPECT_EQ(request->fields["key"], charKey) << "the whole key, its zero byte included";

    // The channel screen selects; the reply opens the game connection.
    ASSERT_TRUE(lobby.SendCharSelectReq(9, 0));
    request = Next(*charConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UC_CHARACTER_SELECT_REQ");
    const Bytes gameKey(16, 0x5A);
    ASSERT_TRUE(charConn->SendBody(CharSelectRes(200, gameKey, gamePeer.Host(), gamePeer.Port())));
    ASSERT_TRUE(PumpUntil([&] { return connect.sGameCon.byConnected == 1; }));
    auto gameConn = gamePeer.Accept(5000);
    ASSERT_TRUE(gameConn);

    // The character stage asks to enter; the reply opens the chat connection.
    ASSERT_TRUE(game.SendGameEnterReq(global.m_uiAccountId, 9, connect.sGameCon.abyAuthKey, false));
    request = Next(*gameConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UG_GAME_ENTER_REQ");
    EXPECT_EQ(request->fields["key"], gameKey);
    ASSERT_TRUE(gameConn->SendBody(GameEnterRes(500, chatPeer.Host(), chatPeer.Port(), 1000)));
    request = Next(*charConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UC_CHARACTER_EXIT_REQ");
    ASSERT_TRUE(PumpUntil([&] { return connect.sChatCon.byConnected == 1; }));
    auto chatConn = chatPeer.Accept(5000);
    ASSERT_TRUE(chatConn);
    const Bytes chatKey(16, 0x3C);
    ASSERT_TRUE(gameConn->SendBody(AuthKeyCommunityServerRes(500, chatKey)));
    request = Next(*chatConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UT_ENTER_CHAT");
    EXPECT_EQ(request->fields["key"], chatKey);
    ASSERT_TRUE(chatConn->SendBody(ChatEnterRes(300)));

    // The avatar's information, its end, and the world.
    sltest::Recorder entered({&g_EventEndterWorld});
    ASSERT_TRUE(gameConn->SendBodies({GameAvatarCharInfo(0x42, 60), GameAvatarInfoEnd()}));
    request = Next(*gameConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UG_ENTER_WORLD");
    EXPECT_EQ(sl.GetAvatarInfo()->uiSerialID, 0x42u);
    global.m_uiServerMove = 1;
    ASSERT_TRUE(gameConn->SendBodies({GameAvatarWorldInfo(), GameEnterWorldComplete()}));
    ASSERT_TRUE(PumpUntil([&] { return entered.Count(g_EventEndterWorld) == 1; }));
    for (int i = 0; i < 20; ++i)
        CPacketProc::GetInstance()->RecvPacketProc();
    EXPECT_EQ(global.m_uiServerMove, 1u) << "5019 waits while the world loads";
    CPacketProc::GetInstance()->ActivePop(1);
    ASSERT_TRUE(PumpUntil([&] { return global.m_uiServerMove == 0; }));
}

} // namespace
