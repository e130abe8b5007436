// The login screen on the login road against the scripted login server: the
// account and password typed into its boxes and the login button pressed send
// one byte-exact login request, and the password leaves the screen and memory.
#include "tests/VyrClient/Client/Main/shell/StageSupport.h"

#include "VyrClient/Client/Main/VyrScreensLink.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/login/CContractGui.h"
#include "VyrClient/Client/Main/ui/login/CLogInGui.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"
#include "VyrClient/Client/Main/shell/stage/CLogInStageState.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "core/QelUtil.h"
#include "engine/RtPortImage.h"
#include "engine/RwEngine.h"
#include "engine/RwImage.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/GuiComponentTypes.h"
#include "port/device/BgfxDevice.h"
#include "tools/guiscript/GuiLoginScreens.h"
#include "tests/support/WrittenOnce.h"
#include "tools/netpeer/RoadPackets.h"
#include "tools/netpeer/ScriptedPeer.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"

#include <algorithm>

#include <filesystem>
#include <fstream>

namespace {

using namespace vyr::netpeer;

// Runs the login stage against a scripted peer and acts on its screen through the handlers that
// the buttons and keys use. A test sets the server address before it starts the stage, then pumps
// frames until the stage reaches the state it needs, because connecting and sending advance with
// the frames. Results are read from the stage's state, the widgets and the frames the peer
// received. The global object, the option storage and the GUI manager are shared with the stage,
// so a test prepares them before the step that reads them.
class LogInScreenRoad : public stagetest::StageFixture
{
protected:
    // The order matters: the working directory moves into the temporary folder before the scripts
    // are copied to it, the engine runs and can read PNG images before any screen is loaded, and
    // the screens are linked before a test starts the stage, which would otherwise find no GUI
    // group for its name.
    void SetUp() override
    {
        old = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("login screens", &vyr_guiscript::WriteGuiLoginScreens, "."));
        RwBgfxSetBackend(1);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RwEngineOpenParams params{nullptr};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        // Set only once the engine has started, so that TearDown does not stop an engine whose
        // start failed halfway through SetUp.
        engine = true;
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
        stagetest::StageFixture::SetUp();
        gui::RegisterGuiComponentTypes();
        CQelPLGuiManager::GetInstance()->Create(1280, 720);
        // The same size as the GUI manager's; the pixel positions expected by the layout test hold
        // for 1280 x 720 only.
        global.m_iClientWidth = 1280;
        global.m_iClientHeight = 720;
        Vyr_LinkScreens();
    }
    void TearDown() override
    {
        // The stage goes first, while its screens, the GUI manager and the engine it draws with
        // still exist; the rest follows in reverse order of SetUp.
        stagetest::StageFixture::TearDown();
        Vyr_UnLinkScreens();
        CQelPLGuiManager::GetInstance()->Destroy();
        gui::UnregisterGuiComponentTypes();
        if (engine) {
            RwEngineStop();
            RwEngineClose();
            RwEngineTerm();
        }
        _rwDeviceSetEntry(nullptr);
        // The folder member is destroyed after TearDown, so the process must have left that
        // directory by then.
        std::filesystem::current_path(old);
    }
    int LoginState() const
    {
        // Gives -1 while no login stage exists, which lets a frame loop poll it without checking
        // for the instance.
        return CLogInStageState::GetInstance() ? CLogInStageState::GetInstance()->GetCurrentState() : -1;
    }
    // Writes the low byte first whatever the host's byte order: 101 becomes 0x65, 0x00.
    static void LogInScreenPut(Bytes& out, std::uint16_t v)
    {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    TempFolder folder{"vyr_login_screen_"};
    std::filesystem::path old;
    bool engine = false;
};

TEST_F(LogInScreenRoad, TypingAndPressingLoginSendsOneByteExactRequest)
{
    ScriptedPeer loginPeer;
    PointLoginAt(loginPeer);
    StartStage("LogIn");
    auto conn = loginPeer.Accept(30000);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(FramesUntil([&] { return LoginState() == LOGIN_STATE_IDLE; }));
    auto* screen = dynamic_cast<CLogInGui*>(CQelPLGuiManager::GetInstance()->FindPLGui("LogInGui"));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsShow()) << "shown on the connection state";
    EXPECT_TRUE(screen->GetLoginButton()->IsClickEnable());
    EXPECT_EQ(screen->GetVersionLine()->GetText(), L"Ver 1.20");

    screen->GetAccountBox()->SetText(L"alice");
    screen->GetPasswordBox()->SetText(L"pw");
    // The click handler changes the state, writes the status line and wipes the password before it
    // returns, so these are checked without running a frame.
    screen->ClickedLoginButton(screen->GetLoginButton());
    EXPECT_EQ(LoginState(), LOGIN_STATE_LOGIN_REQ);
    EXPECT_EQ(screen->GetStatusLine()->GetText(), L"Entrando como alice...");
    EXPECT_STREQ(screen->GetPasswordBox()->GetText(), L"") << "the password leaves the box";
    EXPECT_EQ(global.m_wchPassword[0], L'\0') << "and the global object";

    std::optional<PeerFrame> frame;
    // The peer is polled between frames because the client sends while frames run. Keep-alive
    // frames can come first and are skipped; the frame that ends the loop stays in the variable
    // for the comparison below.
    ASSERT_TRUE(FramesUntil([&] { return (frame = conn->ReadData(1)).has_value() && !frame->IsKeepAlive(); }));
    // The body is built by hand: 2 bytes of opcode, 34 of account, 33 of digest text with its
    // closing zero, two 16-bit values and 6 bytes of hardware address, 2 + 34 + 33 + 4 + 6 = 79.
    Bytes expected;
    LogInScreenPut(expected, 101);
    // The account is a fixed field of 17 two-byte characters: five for the name, then twelve
    // zeros.
    for (int i = 0; i < 17; ++i)
        LogInScreenPut(expected, i < 5 ? static_cast<std::uint16_t>("alice"[i]) : 0);
    const std::string digest = "8fe4c11451281c094a6578e6ddbf5eed";
    expected.insert(expected.end(), digest.begin(), digest.end());
    expected.push_back(0);
    LogInScreenPut(expected, 1);
    LogInScreenPut(expected, 20);
    // Read from the machine the test runs on, by the function the expected bytes need to agree
    // with, so the test does not depend on one computer.
    const unsigned char* mac = GetSystemMacAddress();
    ASSERT_NE(mac, nullptr);
    expected.insert(expected.end(), mac, mac + 6);
    // Checks the hand-built body itself, so a slip in its layout shows up before the comparison
    // with the received one.
    ASSERT_EQ(expected.size(), 79u);
    EXPECT_EQ(frame->body, expected);
}

TEST_F(LogInScreenRoad, AnEmptyBoxSendsNothing)
{
    ScriptedPeer loginPeer;
    PointLoginAt(loginPeer);
    StartStage("LogIn");
    auto conn = loginPeer.Accept(30000);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(FramesUntil([&] { return LoginState() == LOGIN_STATE_IDLE; }));
    auto* screen = dynamic_cast<CLogInGui*>(CQelPLGuiManager::GetInstance()->FindPLGui("LogInGui"));
    ASSERT_NE(screen, nullptr);
    // One box empty at a time, so that each of the two checks has to hold on its own.
    struct {
        const wchar_t *account, *password;
    } cases[] = {{L"", L"pw"}, {L"alice", L""}};
    for (const auto& c : cases) {
        screen->GetAccountBox()->SetText(c.account);
        screen->GetPasswordBox()->SetText(c.password);
        screen->ClickedLoginButton(nullptr);
        EXPECT_EQ(LoginState(), LOGIN_STATE_IDLE);
    }
    int requests = 0;
    // An unchanged state alone would not show that nothing was queued; twenty frames give a
    // wrongly queued request time to reach the peer. Keep-alives do not count.
    for (int i = 0; i < 20; ++i) {
        Frame();
        if (auto frame = conn->ReadData(2); frame && !frame->IsKeepAlive())
            ++requests;
    }
    EXPECT_EQ(requests, 0);
}

// The 1280 x 720 layout with an 800 x 400 logo: scaled to 600 x 300 at (20, 210),
// the panel at (640, 145).
TEST_F(LogInScreenRoad, TheTouchLayoutPlacesTheLogoAndThePanel)
{
    ScriptedPeer loginPeer;
    PointLoginAt(loginPeer);
    StartStage("LogIn");
    auto* screen = dynamic_cast<CLogInGui*>(CQelPLGuiManager::GetInstance()->FindPLGui("LogInGui"));
    ASSERT_NE(screen, nullptr);
    // The scale is 600 / 800 = 0.75, which makes the height 300. The logo is centred in the left
    // half, (640 - 600) / 2 = 20, and on the screen's height, (720 - 300) / 2 = 210.
    const CRectangle logo = screen->GetLogoPanel()->GetScreenRect();
    EXPECT_EQ(logo.left, 20);
    EXPECT_EQ(logo.top, 210);
    EXPECT_EQ(logo.GetWidth(), 600);
    EXPECT_EQ(logo.GetHeight(), 300);
    // The panel starts at the middle of the screen, 1280 / 2 = 640, and is centred vertically:
    // (720 - 430) / 2 = 145.
    const CRectangle panel = screen->GetLoginPanel()->GetScreenRect();
    EXPECT_EQ(panel.left, 640);
    EXPECT_EQ(panel.top, 145);
    EXPECT_EQ(panel.GetWidth(), 560);
    EXPECT_EQ(panel.GetHeight(), 430);
    // The terms screen, a dialog of the same base, connects nothing to its root's moves.
    auto* terms = dynamic_cast<CContractGui*>(CQelPLGuiManager::GetInstance()->FindPLGui("ContractGui"));
    ASSERT_NE(terms, nullptr);
    // Comparing with another dialog cancels out whatever connections the common base makes; the
    // difference of one is the screen's own.
    EXPECT_EQ(screen->GetRoot()->SigMove().GetCount(), terms->GetRoot()->SigMove().GetCount() + 1)
        << "the screen follows its root's moves";
}

// The boxes ask the platform for plain entry without auto-correct (an account
// name is no word to correct) and write in the touch layout's large font; the
// login button's text sinks two pixels while a finger holds it.
TEST_F(LogInScreenRoad, TheTouchBoxesAndLoginButtonAsTheScreenSetsThem)
{
    ScriptedPeer loginPeer;
    PointLoginAt(loginPeer);
    StartStage("LogIn");
    auto conn = loginPeer.Accept(30000);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(FramesUntil([&] { return LoginState() == LOGIN_STATE_IDLE; }));
    auto* screen = dynamic_cast<CLogInGui*>(CQelPLGuiManager::GetInstance()->FindPLGui("LogInGui"));
    ASSERT_NE(screen, nullptr);
    for (gui::CInputBox* box : {screen->GetAccountBox(), screen->GetPasswordBox()}) {
        EXPECT_FALSE(box->IsAutoCorrect());
        EXPECT_EQ(box->GetFontName(), "Default");
        EXPECT_EQ(box->GetFontHeight(), 200);
    }

    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    gui::CButton* login = screen->GetLoginButton();
    const CRectangle button = login->GetScreenRect();
    const int x = (button.left + button.right) / 2, y = (button.top + button.bottom) / 2;
    // Taken before the press, as the reference for both the sunk and the restored position.
    const CRectangle up = login->GetTextComponent()->GetScreenRect();
    manager->OnMouseDown(0, x, y, 0, false);
    // The text's position is read after a frame, once the pressed state has been applied.
    Frame();
    const CRectangle down = login->GetTextComponent()->GetScreenRect();
    // Let go 200 pixels beyond the button's corner, so that the release restores the text without
    // counting as a click.
    manager->OnMouseUp(0, button.right + 200, button.bottom + 200, 0);
    Frame();
    EXPECT_EQ(down.left - up.left, 0);
    EXPECT_EQ(down.top - up.top, 2);
    EXPECT_EQ(login->GetTextComponent()->GetScreenRect().top, up.top) << "back once let go";
    EXPECT_EQ(LoginState(), LOGIN_STATE_IDLE) << "let go off the button, nothing is sent";
}

} // namespace

namespace {

// With a saved session the screen fills in its user and the login button sends
// the token login (103) instead of the account login (101).
TEST_F(LogInScreenRoad, ASavedSessionLogsInWithItsToken)
{
    // The session is saved for the user named here, so the name has to be set before the reply is
    // handled.
    std::wcscpy(global.m_wchUserId, L"alice");
    Bytes token(32);
    for (int i = 0; i < 32; ++i)
        token[i] = static_cast<unsigned char>(0x40 + i);
    Bytes reply = SessionTokenRes(100, token, 3600);
    // The reply goes straight to the packet handler, with no server connected; what it leaves
    // behind is the session file that the screen reads later.
    CQelPacketHandler::DetectPacketHeader(reply.data(), static_cast<int>(reply.size()));
    ASSERT_TRUE(std::filesystem::exists(sessionFolder.Path() / "sesion.bin"));
    // Cleared so that the name in the account box below can only come from the saved session.
    global.m_wchUserId[0] = 0;

    ScriptedPeer loginPeer;
    PointLoginAt(loginPeer);
    StartStage("LogIn");
    auto conn = loginPeer.Accept(30000);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(FramesUntil([&] { return LoginState() == LOGIN_STATE_IDLE; }));
    auto* screen = dynamic_cast<CLogInGui*>(CQelPLGuiManager::GetInstance()->FindPLGui("LogInGui"));
    ASSERT_NE(screen, nullptr);
    EXPECT_STREQ(screen->GetAccountBox()->GetText(), L"alice");
    EXPECT_TRUE(screen->IsSessionFilled());
    // No password has been typed: the saved token takes its place.
    screen->ClickedLoginButton(nullptr);
    std::vector<int> opcodes;
    // Until the first request arrives, however slow the machine.
    ASSERT_TRUE(FramesUntil([&] {
        if (auto frame = conn->ReadData(2); frame && !frame->IsKeepAlive())
            opcodes.push_back(frame->Opcode());
        return !opcodes.empty();
    }));
    // Ten more frames after the first request, to catch an account login sent in addition to the
    // token login; the list must hold 103 and nothing else.
    for (int i = 0; i < 10; ++i) {
        Frame();
        if (auto frame = conn->ReadData(1); frame && !frame->IsKeepAlive())
            opcodes.push_back(frame->Opcode());
    }
    EXPECT_EQ(opcodes, std::vector<int>{103});
}

} // namespace

namespace {

// Tab moves between the two boxes only; Escape closes the credits movie.
TEST_F(LogInScreenRoad, TabAndEscapeOnTheScreen)
{
    ScriptedPeer loginPeer;
    PointLoginAt(loginPeer);
    StartStage("LogIn");
    auto* screen = dynamic_cast<CLogInGui*>(CQelPLGuiManager::GetInstance()->FindPLGui("LogInGui"));
    ASSERT_NE(screen, nullptr);
    // Shown by hand, because this test does not wait for the connection state that would show it.
    screen->Show(true);
    gui::CGUIManager* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    root->SetFocus(screen->GetLoginButton());
    // Returns 1 even when neither box has the focus and nothing moves, so the result does not tell
    // whether the focus changed.
    EXPECT_EQ(screen->TabButtonHandle(), 1);
    EXPECT_EQ(root->GetFocus(), screen->GetLoginButton()) << "the focus elsewhere: nothing";
    screen->GetPasswordBox()->SetFocus();
    screen->TabButtonHandle();
    EXPECT_EQ(root->GetFocus(), screen->GetAccountBox());
    screen->TabButtonHandle();
    EXPECT_EQ(root->GetFocus(), screen->GetPasswordBox());

    screen->ClickedCreditButton(nullptr);
    gui::CComponent* parent = screen->GetComponent("frmParent");
    // The credits hide the frame with the login controls; Escape has to bring it back as well as
    // hide the movie.
    EXPECT_FALSE(parent->IsVisible());
    const std::uint32_t escape = 27;
    // The handler receives the address of the key code as an integer, not the code itself, so the
    // variable has to live until the call returns.
    EXPECT_EQ(screen->KeyboardDownHandler(reinterpret_cast<unsigned long>(&escape)), 1);
    EXPECT_TRUE(parent->IsVisible());
    EXPECT_FALSE(screen->GetComponent("flaCredit")->IsVisible());
}

} // namespace

namespace {

// Terms not yet accepted in their version: the login opens the contract screen
// (state 5); agreeing lets the stage send the login; the screen keeps its mark
// of the login's wait until a cancel.
TEST_F(LogInScreenRoad, AgreeingToTheTermsSendsTheWaitingLogin)
{
    std::filesystem::create_directories("script");
    // The first four digits are the version, read as 3 below; the stored version is compared with
    // it.
    std::ofstream("script/Contract.htm", std::ios::binary) << "0003Condiciones de uso de VYR global";
    global.LoadingContractInfo();
    ASSERT_EQ(global.GetContractVerstion(), 3);
    // Stored version 0 against the file's 3: the terms count as not accepted, so the login has to
    // stop at them.
    GetQelStorageManager()->SetData(10001, 0);
    ScriptedPeer loginPeer;
    PointLoginAt(loginPeer);
    StartStage("LogIn");
    auto conn = loginPeer.Accept(30000);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(FramesUntil([&] { return LoginState() == LOGIN_STATE_IDLE; }));
    auto* screen = dynamic_cast<CLogInGui*>(CQelPLGuiManager::GetInstance()->FindPLGui("LogInGui"));
    auto* terms = dynamic_cast<CContractGui*>(CQelPLGuiManager::GetInstance()->FindPLGui("ContractGui"));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(terms, nullptr);
    screen->GetAccountBox()->SetText(L"alice");
    screen->GetPasswordBox()->SetText(L"pw");
    screen->ClickedLoginButton(nullptr);
    // The click ends in the contract state instead of the request state; the account and password
    // typed are kept for the login that follows the agreement.
    EXPECT_EQ(LoginState(), LOGIN_STATE_CONTRACT);
    EXPECT_TRUE(terms->IsShow());
    EXPECT_TRUE(terms->IsFromLogin());
    EXPECT_TRUE(terms->GetAgreementButton()->IsVisible());

    terms->OnClicked_AgreementButton(nullptr);
    EXPECT_FALSE(terms->IsShow());
    EXPECT_TRUE(terms->IsFromLogin()) << "only a cancel clears the login's wait";
    EXPECT_TRUE(global.IsAcceptGameContract());
    EXPECT_EQ(GetQelStorageManager()->GetIntData(10001), 3) << "the accepted version is stored";
    std::optional<PeerFrame> frame;
    // The request arrives without a second press of the login button, with the same opcode and
    // length as a login that met no terms.
    ASSERT_TRUE(FramesUntil([&] { return (frame = conn->ReadData(1)).has_value() && !frame->IsKeepAlive(); }));
    EXPECT_EQ(frame->Opcode(), 101);
    EXPECT_EQ(frame->body.size(), 79u);

    // Reading the accepted terms later shows only the OK button and changes no state.
    CVyrEventGenerator::LoginEvent(4, 0, 0);
    EXPECT_TRUE(terms->IsShow());
    EXPECT_TRUE(terms->GetOKButton()->IsVisible());
    EXPECT_FALSE(terms->GetAgreementButton()->IsVisible());
    // Taken just before the button, so that the check covers the OK handler alone and not the
    // answer to the login still under way.
    const int state = LoginState();
    terms->OnClicked_OKButton(nullptr);
    EXPECT_EQ(LoginState(), state);
}

} // namespace

namespace {

// A request that could not be queued leaves the login where it was.
TEST_F(LogInScreenRoad, ARequestNotQueuedKeepsTheReadyState)
{
    ScriptedPeer loginPeer;
    PointLoginAt(loginPeer);
    StartStage("LogIn");
    auto conn = loginPeer.Accept(30000);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(FramesUntil([&] { return LoginState() == LOGIN_STATE_IDLE; }));
    auto* screen = dynamic_cast<CLogInGui*>(CQelPLGuiManager::GetInstance()->FindPLGui("LogInGui"));
    ASSERT_NE(screen, nullptr);
    CLoginPacketGenerator* generator = global.GetLoginPacketGenerator();
    // Without a generator no request can be built, which stands for a send that fails. The pointer
    // is put back right after the click, before anything else needs it.
    global.SetLoginPacketGenerator(nullptr);
    screen->GetAccountBox()->SetText(L"alice");
    screen->GetPasswordBox()->SetText(L"pw");
    screen->ClickedLoginButton(nullptr);
    global.SetLoginPacketGenerator(generator);
    EXPECT_EQ(LoginState(), LOGIN_STATE_IDLE);
    // The password is wiped on the failing path too; a new attempt has to take it from the box
    // again.
    EXPECT_EQ(global.m_wchPassword[0], L'\0');
}

} // namespace

namespace {

// The terms accepted in their version on an earlier run (option 10001): the
// login goes out at once, without the contract screen.
TEST_F(LogInScreenRoad, TermsAcceptedEarlierInTheirVersionSendAtOnce)
{
    std::filesystem::create_directories("script");
    std::ofstream("script/Contract.htm", std::ios::binary) << "0003Condiciones de uso";
    global.LoadingContractInfo();
    // The global object has seen no acceptance in this run, so only the stored version can let the
    // login through.
    ASSERT_FALSE(global.IsAcceptGameContract());
    GetQelStorageManager()->SetData(10001, 3);
    ScriptedPeer loginPeer;
    PointLoginAt(loginPeer);
    StartStage("LogIn");
    auto conn = loginPeer.Accept(30000);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(FramesUntil([&] { return LoginState() == LOGIN_STATE_IDLE; }));
    auto* screen = dynamic_cast<CLogInGui*>(CQelPLGuiManager::GetInstance()->FindPLGui("LogInGui"));
    auto* terms = dynamic_cast<CContractGui*>(CQelPLGuiManager::GetInstance()->FindPLGui("ContractGui"));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(terms, nullptr);
    screen->GetAccountBox()->SetText(L"alice");
    screen->GetPasswordBox()->SetText(L"pw");
    screen->ClickedLoginButton(nullptr);
    // The click has already used the option. It is reset because the storage is shared and a
    // left-over 3 could make a later test skip its terms.
    GetQelStorageManager()->SetData(10001, 0);
    EXPECT_EQ(LoginState(), LOGIN_STATE_LOGIN_REQ);
    EXPECT_FALSE(terms->IsShow());
    std::optional<PeerFrame> frame;
    ASSERT_TRUE(FramesUntil([&] { return (frame = conn->ReadData(1)).has_value() && !frame->IsKeepAlive(); }));
    EXPECT_EQ(frame->Opcode(), 101);
}

} // namespace

namespace {

// An account server that cannot be reached is said once, by its own name, and
// the login button then connects again.
TEST_F(LogInScreenRoad, AFailedConnectionIsOneBoxAndLoginTriesAgain)
{
    std::vector<std::string> boxes;
    sltest::Recorder recorder({&g_EventMsgBoxShow});
    // The key is copied into a string, so the list stays valid after the message's data is gone.
    recorder.onMessage = [&](RWS::CMsg& msg) { boxes.push_back(static_cast<SVyrEventMsgBoxShow*>(msg.pData)->pcKey); };
    ScriptedPeer loginPeer;
    global.GetConfigData().strAddr = "127.0.0.1";
    // A port nobody listens on makes the first connection fail; the peer exists already but is not
    // the target until the retry.
    global.GetConfigData().dwPort = ClosedPort();
    StartStage("LogIn");
    ASSERT_TRUE(FramesUntil([&] { return LoginState() == LOGIN_STATE_SERVER_CONNECT_FAIL; }));
    // Further frames after the failure, so that a report repeated on each frame would be counted.
    for (int i = 0; i < 10; ++i)
        Frame();
    // The failure may be reported as a logged alarm or as a message box. Both lists are joined
    // before counting, so one report by either way gives 1 and one by each way gives 2.
    std::vector<std::string> said = log->alarms;
    said.insert(said.end(), boxes.begin(), boxes.end());
    EXPECT_EQ(std::count(said.begin(), said.end(), "DST_ACCOUNT_SERVER_CONNECT_FAIL"), 1)
        << testing::PrintToString(said);
    EXPECT_EQ(std::count(said.begin(), said.end(), "DST_CHAR_SERVER_CONNECT_FAIL"), 0) << testing::PrintToString(said);
    auto* screen = dynamic_cast<CLogInGui*>(CQelPLGuiManager::GetInstance()->FindPLGui("LogInGui"));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->GetLoginButton()->IsClickEnable());
    EXPECT_FALSE(screen->GetStatusLine()->IsVisible()) << "not left on the connecting line";
    // The server is back: the button connects, and the screen is ready for a login.
    PointLoginAt(loginPeer);
    // The boxes are empty here: in the failed state the button only reconnects, and the stage ends
    // up idle and ready for a login.
    screen->ClickedLoginButton(screen->GetLoginButton());
    auto conn = loginPeer.Accept(30000);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(FramesUntil([&] { return LoginState() == LOGIN_STATE_IDLE; }));
    EXPECT_TRUE(screen->GetLoginButton()->IsClickEnable());
}

} // namespace

namespace {

// A box over the login screen takes Return and Escape; the Return that
// answers it does not send a login behind it.
TEST_F(LogInScreenRoad, ReturnAnswersABoxOverTheScreenAndLogsInOnlyOnceItIsGone)
{
    // The message box has a script of its own, written to the working directory before the manager
    // that shows the boxes is created.
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteMsgBox("."));
    CMsgBoxManager::CreateInstance();
    std::vector<int> results;
    sltest::Recorder recorder({&g_EventMsgBoxResult});
    recorder.onMessage = [&](RWS::CMsg& msg) {
        results.push_back(static_cast<SVyrEventMsgBoxResult*>(msg.pData)->iResult);
    };
    ScriptedPeer loginPeer;
    PointLoginAt(loginPeer);
    StartStage("LogIn");
    auto conn = loginPeer.Accept(30000);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(FramesUntil([&] { return LoginState() == LOGIN_STATE_IDLE; }));
    auto* screen = dynamic_cast<CLogInGui*>(CQelPLGuiManager::GetInstance()->FindPLGui("LogInGui"));
    ASSERT_NE(screen, nullptr);
    // One button only, and its list is passed by address, so it is kept outside the loop for both
    // boxes.
    std::list<sMsgBoxCustomBtn> ok{{1.0f, "DST_MSG_BTN_OK", ""}};
    const std::uint32_t escape = 27, enter = 13;
    for (const std::uint32_t key : {enter, escape}) {
        CVyrEventGenerator::MsgBoxShow("DST_INPUT_YOUR_PASSWORD", L"Escribe tu clave.", 0, 0, 0.0f, nullptr, &ok, 0, 0);
        ASSERT_TRUE(CMsgBoxManager::GetInstance()->IsShowMsgBox());
        // Both boxes are filled, so that the message box is the only thing that can hold the login
        // back.
        screen->GetAccountBox()->SetText(L"alice");
        screen->GetPasswordBox()->SetText(L"pw");
        screen->PressEnder_in_PasswarsBox();
        EXPECT_EQ(LoginState(), LOGIN_STATE_IDLE) << key << ": no login behind the box";
        // The key is given to the login screen's handler, which has to hand it to the box instead
        // of acting on it.
        screen->KeyboardDownHandler(reinterpret_cast<unsigned long>(&key));
        CQelPLGuiManager::GetInstance()->Update(0.1f); // an answered box goes at its next update
        EXPECT_FALSE(CMsgBoxManager::GetInstance()->IsShowMsgBox()) << key;
    }
    // One result for each key: Return and Escape both count as pressing the single button, and
    // neither is reported twice.
    EXPECT_EQ(results, (std::vector<int>{1, 1})) << "the notice's only button, either key";
    // The same call that did nothing under the box now starts the login, which shows that the box
    // was what stopped it.
    screen->PressEnder_in_PasswarsBox();
    EXPECT_EQ(LoginState(), LOGIN_STATE_LOGIN_REQ);
    // Deleted here because this test created it, and while the GUI manager its boxes live in still
    // exists.
    CMsgBoxManager::DeleteInstance();
}

} // namespace
