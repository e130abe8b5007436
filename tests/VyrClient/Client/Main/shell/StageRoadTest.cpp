// The stages against the scripted servers on loopback: the login road in
// both orders of its last two events, a second road after a time-out, the
// refusals and time-outs with their alarm keys, then the character stage to
// the selection screen, the game stage through its loading and a teleport.
#include "tests/VyrClient/Client/Main/shell/StageSupport.h"

#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Client/Main/logic/VyrOptionFile.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/login/VyrSesion.h"
#include "VyrClient/Client/Main/shell/CQelApplication.h"
#include "VyrClient/Client/Main/shell/VyrStorageApply.h"
#include "VyrClient/Client/Main/shell/stage/CCharStageState.h"
#include "VyrClient/Client/Main/shell/stage/CGameStage.h"
#include "VyrClient/Client/Main/shell/stage/CLogInStage.h"
#include "VyrClient/Client/Main/shell/stage/CLogInStageState.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/OptionsDemo.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <optional>

namespace {

using namespace vyr::netpeer;
using stagetest::StageFixture;

const Bytes kRoadCharKey = {1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
// What the character login carries of it: the bytes before its first 0, zeros after.
const Bytes kRoadCharKeySent = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

class LoginRoad : public StageFixture
{
protected:
    CLogInStageState* Machine() const { return CLogInStageState::GetInstance(); }
    int State() const { return Machine() ? Machine()->GetCurrentState() : -1; }

    // The login stage up and connected to the login peer: state 4.
    std::unique_ptr<PeerConnection> UpToIdle(ScriptedPeer& loginPeer)
    {
        PointLoginAt(loginPeer);
        StartStage("LogIn");
        EXPECT_EQ(ActiveName(), "LogIn");
        auto conn = loginPeer.Accept(30000);
        EXPECT_TRUE(FramesUntil([&] { return State() == LOGIN_STATE_IDLE; }));
        return conn;
    }
    // The login dialog's button with the terms already accepted: it sends, then state 6.
    void PressLogin()
    {
        std::wcscpy(global.m_wchUserId, L"jugador");
        std::wcscpy(global.m_wchPassword, L"password");
        const std::uint8_t mac[6] = {0, 0x11, 0x22, 0x33, 0x44, 0x55};
        ASSERT_EQ(global.GetLoginPacketGenerator()->SendLonInReq(global.m_wchUserId, global.m_wchPassword, 1, 20, mac),
                  ESendResult::Sent);
        Machine()->ChangeState(LOGIN_STATE_LOGIN_REQ);
    }
    // The login server accepts and names the candidates; its token and logout requests are read.
    void LoginAccepted(PeerConnection& loginConn, const std::vector<CharServerEntry>& candidates)
    {
        auto request = Next(loginConn);
        ASSERT_TRUE(request);
        ASSERT_EQ(request->name, "UA_LOGIN_REQ");
        ASSERT_TRUE(loginConn.SendBody(LoginRes(100, u"jugador", kRoadCharKey, 77, 0, candidates)));
        for (const char* expected : {"UA_SESSION_TOKEN_REQ", "UA_LOGIN_DISCONNECT_REQ"}) {
            request = Next(loginConn);
            ASSERT_TRUE(request);
            EXPECT_EQ(request->name, expected);
        }
    }
    // The character-server logins the peer receives within a short wait.
    int CharLogins(PeerConnection& charConn, int waitMs)
    {
        int count = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (auto frame = charConn.ReadData(1)) {
                auto parsed = ParseRoadRequest(frame->body);
                if (parsed && parsed->name == "UC_LOGIN_REQ") {
                    ++count;
                    EXPECT_EQ(parsed->Number("account"), 77u);
                    EXPECT_EQ(parsed->fields["key"], kRoadCharKeySent);
                }
            }
        }
        return count;
    }
};

TEST_F(LoginRoad, ReachesTheCharacterServerLoginOnceInEitherOrder)
{
    for (const bool logoutFirst : {true, false}) {
        SCOPED_TRACE(logoutFirst ? "logout confirmed first" : "character server connected first");
        ScriptedPeer loginPeer, charPeer;
        auto loginConn = UpToIdle(loginPeer);
        ASSERT_TRUE(loginConn);
        PressLogin();
        LoginAccepted(*loginConn, {{charPeer.Host(), charPeer.Port(), 1}});
        // The loopback connection may come up within the same frame.
        ASSERT_TRUE(FramesUntil([&] { return State() >= LOGIN_STATE_CHAR_SERVER_CONNECT; }));
        std::unique_ptr<PeerConnection> charConn;
        if (logoutFirst) {
            ASSERT_TRUE(loginConn->SendBody(LoginDisconnectRes()));
            ASSERT_TRUE(FramesUntil([&] { return Machine()->IsLoginServerReleased(); }));
            charConn = charPeer.Accept(30000);
            ASSERT_TRUE(FramesUntil([&] { return State() == LOGIN_STATE_CHAR_SERVER_LOGIN; }));
        } else {
            charConn = charPeer.Accept(30000);
            ASSERT_TRUE(FramesUntil([&] { return State() == LOGIN_STATE_CHAR_SERVER_LOGIN; }));
            ASSERT_TRUE(charConn);
            EXPECT_EQ(CharLogins(*charConn, 50), 0) << "not before the login server is released";
            ASSERT_TRUE(loginConn->SendBody(LoginDisconnectRes()));
        }
        ASSERT_TRUE(charConn);
        EXPECT_EQ(CharLogins(*charConn, 300), 1);
        EXPECT_EQ(log->login, (std::vector<int>{2, 4, 6, 7, 8}));
        // The character server's acceptance replaces the stage by "Character".
        ASSERT_TRUE(charConn->SendBody(CharLoginRes(200, 0, 0b101)));
        ASSERT_TRUE(FramesUntil([&] { return ActiveName() == "Character"; }));
        EXPECT_EQ(CLogInStageState::GetInstance(), nullptr);
        EXPECT_TRUE(global.HaveFunction(2));
        // Back to login for the next pass.
        CVyrEventGenerator::StageDelete("Character");
        CVyrEventGenerator::StageCreate("LogIn");
        Frame(0.0f, false);
        CVyrEventGenerator::StageDelete("LogIn");
        Frame(0.0f, false);
        log->login.clear();
        global.GetConnectData() = _SConnectData{};
    }
}

// The first login screen applies the display mode, the frame counter and the frame rate of the stored
// system file, once: a later login screen leaves what the player changed since. A window takes the size.
TEST_F(LoginRoad, TheFirstLoginScreenAppliesTheStoredDisplayModeAndFrameCounter)
{
    struct Row {
        const char* name;
        std::function<void(const std::string& folder)> write;
        std::uint8_t showFps;
        std::uint32_t frameRate;
        int width, height;
    };
    const Row rows[] = {
        {"the demo's, a 1280 x 720 window", [](const std::string& f) { vyr_demo::WriteScreenDemo(f, 1280, 720); },
         0, 60, 1280, 720},
        {"the player's, a counter at 30",
         [](const std::string& f) {
             TempFolder::Write(std::filesystem::path(f) / "user" / "SystemEnv.txt",
                               "[GRAPHIC]\nWINDOW_MODE = true;\nVIDEO_WIDTH = 1600;\nVIDEO_HEIGHT = 900;\n"
                               "SHOW_FPS = true;\nFPS = 30;\n");
         },
         1, 30, 1600, 900},
    };
    CQelStorageManager* store = GetQelStorageManager();
    store->SetCommonApplyFunc(&Logic_ApplyQelStorageUnit);
    const std::uint32_t heldRate = CQelApplication::m_uiFrameRate;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder data{"vyr_login_options_"};
        row.write(data.Path().string());
        store->Reset(eQEL_STORAGE_GROUP_SYSTEM);
        ASSERT_TRUE(Logic_LoadSystemOption());
        // Started windowed, with the counter the other way.
        CQelApplication app;
        app.SetShowFps(row.showFps ? 0 : 1);
        CQelApplication::m_uiFrameRate = 1000;
        CLogInStage::bFirstRunLogo = true;
        ScriptedPeer loginPeer;
        const auto conn = UpToIdle(loginPeer);
        ASSERT_TRUE(conn);
        EXPECT_FALSE(CLogInStage::bFirstRunLogo);
        EXPECT_EQ(app.IsFullScreen(), 0) << "windowed, as stored";
        EXPECT_EQ(app.GetModeWidth(), row.width) << "the stored size";
        EXPECT_EQ(app.GetModeHeight(), row.height);
        EXPECT_EQ(app.GetShowFps(), row.showFps);
        EXPECT_EQ(CQelApplication::m_uiFrameRate, row.frameRate);

        // The next login screen applies nothing.
        app.SetShowFps(row.showFps ? 0 : 1);
        CVyrEventGenerator::StageDelete("LogIn");
        Frame(0.0f, false);
        StartStage("LogIn");
        EXPECT_EQ(app.GetShowFps(), row.showFps ? 0 : 1);
        CVyrEventGenerator::StageDelete("LogIn");
        Frame(0.0f, false);
        global.GetConnectData() = _SConnectData{};
    }
    CQelApplication::m_uiFrameRate = heldRate;
    store->Reset(eQEL_STORAGE_GROUP_SYSTEM);
    store->SetCommonApplyFunc(nullptr);
}

// Escape, the game-exit key, on the login screen turns the drawing on and the key actions off; the stage's
// end takes its exit back and gives the keys to the next stage.
TEST_F(LoginRoad, TheGameExitKeyOnTheLoginScreenStopsTheKeyActionsUntilTheStageEnds)
{
    // The input action map the simulation's start makes in the client; one of the test's own where there is none.
    std::optional<CInputActionMap> own;
    if (!CInputActionMap::GetInstance()) {
        own.emplace();
        own->Create();
    }
    CInputActionMap* map = CInputActionMap::GetInstance();
    ASSERT_NE(map, nullptr);
    CQelApplication app;
    CInputHandler* input = CInputHandler::GetInstance();
    const auto escape = [input] {
        input->KeyDownHandler(27, 1);
        input->KeyUpHandler(27, 1);
    };
    ScriptedPeer loginPeer;
    const auto conn = UpToIdle(loginPeer);
    ASSERT_TRUE(conn);
    app.SetRenderEnable(0);
    ASSERT_EQ(map->IsActive(), 1);
    escape();
    EXPECT_EQ(app.GetRenderEnable(), 1) << "drawing on";
    EXPECT_EQ(map->IsActive(), 0) << "the key actions off";
    EXPECT_EQ(ActiveName(), "LogIn") << "the stage stays";

    CVyrEventGenerator::StageDelete("LogIn");
    Frame(0.0f, false);
    EXPECT_EQ(map->IsActive(), 1) << "the next stage gets the keys";
    // Nothing answers the key once the stage is gone.
    app.SetRenderEnable(0);
    escape();
    EXPECT_EQ(app.GetRenderEnable(), 0);
    EXPECT_EQ(map->IsActive(), 1);
    global.GetConnectData() = _SConnectData{};
    if (own)
        own->Destroy();
}

TEST_F(LoginRoad, ASecondRoadAfterTheCharacterLoginTimesOutLogsInAgain)
{
    ScriptedPeer loginPeer, charPeer;
    auto loginConn = UpToIdle(loginPeer);
    ASSERT_TRUE(loginConn);
    PressLogin();
    LoginAccepted(*loginConn, {{charPeer.Host(), charPeer.Port(), 1}});
    ASSERT_TRUE(loginConn->SendBody(LoginDisconnectRes()));
    auto charConn = charPeer.Accept(30000);
    ASSERT_TRUE(charConn);
    EXPECT_EQ(CharLogins(*charConn, 300), 1);
    // No answer in 180 s: the whole road again, from the login server.
    AdvanceTimers(180000);
    EXPECT_EQ(log->Count("CHARACTER_AUTHKEY_FAIL@1"), 1);
    EXPECT_EQ(State(), LOGIN_STATE_SERVER_CONNECT);
    EXPECT_FALSE(Machine()->IsLoginServerReleased());
    auto loginConn2 = loginPeer.Accept(30000);
    ASSERT_TRUE(loginConn2);
    ASSERT_TRUE(FramesUntil([&] { return State() == LOGIN_STATE_IDLE; }));
    PressLogin();
    LoginAccepted(*loginConn2, {{charPeer.Host(), charPeer.Port(), 1}});
    ASSERT_TRUE(loginConn2->SendBody(LoginDisconnectRes()));
    auto charConn2 = charPeer.Accept(30000);
    ASSERT_TRUE(charConn2);
    EXPECT_EQ(CharLogins(*charConn2, 300), 1) << "the second road sends its own login";
    // One connection per server: the first road's are closed, the second's stay.
    EXPECT_TRUE(loginConn->WaitClosed(5000));
    EXPECT_TRUE(charConn->WaitClosed(5000));
    EXPECT_FALSE(charConn2->WaitClosed(50));
}

TEST_F(LoginRoad, TimeOutsEndInTheirStatesWithTheirAlarms)
{
    ScriptedPeer loginPeer;
    PointLoginAt(loginPeer);
    StartStage("LogIn");
    // The connection result is never delivered: after 3 s the connecting box, after 30 s the time-out.
    Frame(1.5f, false);
    Frame(1.6f, false);
    Frame(1.0f, false);
    EXPECT_EQ(log->Count("DST_SERVER_CONNECTING"), 1) << "once per entry";
    AdvanceTimers(30000);
    EXPECT_EQ(log->Count("DST_ACCOUNT_SERVER_CONNECT_FAIL"), 1);
    EXPECT_EQ(State(), LOGIN_STATE_SERVER_CONNECT_FAIL) << "not stranded in 2 without a timer";
    EXPECT_FALSE(Machine()->HasTimer());

    // A login without a reply for 180 s: the server-text alarm and back to idle.
    Machine()->ChangeState(LOGIN_STATE_IDLE);
    Machine()->ChangeState(LOGIN_STATE_LOGIN_REQ);
    AdvanceTimers(180000);
    EXPECT_EQ(log->Count("AUTH_AUTHKEY_FAIL@1"), 1);
    EXPECT_EQ(State(), LOGIN_STATE_IDLE);
}

TEST_F(LoginRoad, RefusedCandidatesAreTriedInTurnThenTheRoadFails)
{
    ScriptedPeer loginPeer;
    auto loginConn = UpToIdle(loginPeer);
    ASSERT_TRUE(loginConn);
    PressLogin();
    const unsigned short closed = ClosedPort();
    LoginAccepted(*loginConn, {{"127.0.0.1", closed, 5}, {"127.0.0.1", closed, 3}});
    ASSERT_TRUE(FramesUntil([&] { return State() == LOGIN_STATE_SERVER_CONNECT_FAIL; }));
    EXPECT_EQ(log->Count("DST_CHAR_SERVER_CONNECT_FAIL"), 1);
    // One entry of 7 per candidate and one for the empty list, which fails inside that entry.
    EXPECT_EQ(std::count(log->login.begin(), log->login.end(), 7), 3);
    EXPECT_EQ(std::count(log->login.begin(), log->login.end(), 3), 1);
}

TEST_F(LoginRoad, ARefusedCharacterLoginEndsInState9WithItsResult)
{
    ScriptedPeer loginPeer, charPeer;
    auto loginConn = UpToIdle(loginPeer);
    ASSERT_TRUE(loginConn);
    PressLogin();
    LoginAccepted(*loginConn, {{charPeer.Host(), charPeer.Port(), 1}});
    ASSERT_TRUE(loginConn->SendBody(LoginDisconnectRes()));
    auto charConn = charPeer.Accept(30000);
    ASSERT_TRUE(charConn);
    EXPECT_EQ(CharLogins(*charConn, 300), 1);
    ASSERT_TRUE(charConn->SendBody(CharLoginRes(201, 0, 0)));
    ASSERT_TRUE(FramesUntil([&] { return State() == LOGIN_STATE_CHAR_SERVER_LOGIN_FAIL; }));
    EXPECT_EQ(ActiveName(), "LogIn");
    ASSERT_FALSE(log->alarms.empty());
    EXPECT_NE(log->alarms.back().find("@1"), std::string::npos) << log->alarms.back();
}

TEST_F(LoginRoad, TheTermsOfUseGateTheLogin)
{
    ScriptedPeer loginPeer;
    auto loginConn = UpToIdle(loginPeer);
    ASSERT_TRUE(loginConn);
    global.LoadingContractInfo();
    struct Case {
        const char* what;
        int accept;
        bool sends;
    } cases[] = {{"cancelled", 0, false}, {"accepted", 1, true}};
    for (const auto& c : cases) {
        global.SetGameContract(c.accept);
        std::wcscpy(global.m_wchPassword, L"password");
        Machine()->ChangeState(LOGIN_STATE_CONTRACT);
        Machine()->ChangeState(LOGIN_STATE_IDLE);
        EXPECT_EQ(State(), c.sends ? LOGIN_STATE_LOGIN_REQ : LOGIN_STATE_IDLE) << c.what;
        EXPECT_FALSE(static_cast<CLogInStage*>(Active())->IsPendingLogin()) << c.what;
        EXPECT_EQ(global.m_wchPassword[0], L'\0') << c.what << ": the password is gone once the request is built";
        Machine()->ChangeState(LOGIN_STATE_IDLE); // entering idle again sends nothing more
    }
    auto first = Next(*loginConn);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "UA_LOGIN_REQ");
    int more = 0;
    for (int i = 0; i < 50; ++i) {
        Frame();
        if (auto frame = loginConn->ReadData(4); frame && frame->Opcode() == 101)
            ++more;
    }
    EXPECT_EQ(more, 0) << "one login for one acceptance";
}

// A login request that cannot be sent does not wait for a reply: the stage
// stays where the player can try again, says so, and keeps no password.
TEST_F(LoginRoad, ALoginThatCannotBeSentShowsTheConnectionAlarm)
{
    ScriptedPeer loginPeer;
    auto loginConn = UpToIdle(loginPeer);
    ASSERT_TRUE(loginConn);
    global.LoadingContractInfo();
    global.SetGameContract(1);
    CLoginPacketGenerator unconnected(nullptr);
    CLoginPacketGenerator* connected = global.GetLoginPacketGenerator();
    global.SetLoginPacketGenerator(&unconnected);
    std::wcscpy(global.m_wchPassword, L"password");
    const size_t alarmsBefore = log->alarms.size();
    Machine()->ChangeState(LOGIN_STATE_CONTRACT);
    Machine()->ChangeState(LOGIN_STATE_IDLE);
    global.SetLoginPacketGenerator(connected);
    EXPECT_EQ(State(), LOGIN_STATE_IDLE);
    ASSERT_GT(log->alarms.size(), alarmsBefore);
    EXPECT_NE(log->alarms.back().find("DST_ACCOUNT_SERVER_CONNECT_FAIL"), std::string::npos) << log->alarms.back();
    EXPECT_EQ(global.m_wchPassword[0], L'\0');
}

std::uint64_t g_sessionNow = 0;
std::uint64_t SessionClock()
{
    return g_sessionNow;
}

// The saved-session login waits for its reply like a password login, and an
// account still connected is tried again once its wait has passed.
TEST_F(LoginRoad, ATokenLoginWaitsForItsReplyAndIsRetriedWhileTheAccountIsStillConnected)
{
    TempFolder folder("vyr_sesion_road_");
    ::setenv("VYR_SESSION_DIR", folder.Path().c_str(), 1);
    VyrSession_SetClock(&SessionClock);
    VyrSession_Reset();
    g_sessionNow = 1000;
    struct Restore {
        ~Restore()
        {
            VyrSession_SetClock(nullptr);
            VyrSession_Reset();
            ::unsetenv("VYR_SESSION_DIR");
        }
    } restore;
    std::wcscpy(global.m_wchUserId, L"jugador");
    Bytes token(40, 0);
    token[0] = 0xEB;
    token[1] = 0x03;
    token[2] = 100;
    VyrSesion_TokenRes(token.data());
    ASSERT_TRUE(VyrSesion_Usuario(nullptr, 0));

    ScriptedPeer loginPeer;
    auto loginConn = UpToIdle(loginPeer);
    ASSERT_TRUE(loginConn);
    // Each token request on the wire, by opcode and size.
    auto tokenRequests = [&] {
        int count = 0;
        for (int i = 0; i < 20; ++i) {
            Frame();
            if (auto frame = loginConn->ReadData(5); frame && frame->Opcode() == 103) {
                EXPECT_EQ(frame->body.size(), 88u);
                ++count;
            }
        }
        return count;
    };

    // No reply: the connecting box, then the time-out's alarm after 180 s and idle again.
    ASSERT_TRUE(VyrSesion_IntentarToken());
    EXPECT_EQ(State(), LOGIN_STATE_LOGIN_REQ);
    EXPECT_EQ(tokenRequests(), 1);
    Frame(1.5f, false);
    Frame(1.6f, false);
    EXPECT_EQ(log->Count("DST_SERVER_CONNECTING"), 1);
    AdvanceTimers(180000);
    EXPECT_EQ(log->Count("AUTH_AUTHKEY_FAIL@1"), 1);
    EXPECT_EQ(State(), LOGIN_STATE_IDLE);

    // Still connected (109): no alarm, no request before the one-second wait, one after it.
    VyrSession_Reset();
    ASSERT_TRUE(VyrSesion_IntentarToken());
    EXPECT_EQ(tokenRequests(), 1);
    const size_t alarmsBefore = log->alarms.size();
    ASSERT_TRUE(loginConn->SendBody(LoginRes(109, u"jugador", kRoadCharKey, 77, 0, {})));
    ASSERT_TRUE(FramesUntil([&] { return State() == LOGIN_STATE_IDLE; }));
    EXPECT_EQ(log->alarms.size(), alarmsBefore);
    g_sessionNow += 999;
    EXPECT_FALSE(VyrSession_RetryDue());
    EXPECT_FALSE(VyrSesion_IntentarToken());
    g_sessionNow += 1;
    ASSERT_TRUE(VyrSession_RetryDue());
    ASSERT_TRUE(VyrSesion_IntentarToken());
    EXPECT_EQ(State(), LOGIN_STATE_LOGIN_REQ);
    EXPECT_EQ(tokenRequests(), 1);
}

} // namespace
