// The lobby screens on the character stage against the scripted character
// server: the stage creates the lobby's dialogs, the farm list scrolls, sorts
// and asks for the chosen farm's characters, and the selection screen enters a
// channel, deletes a character and logs out with byte-exact requests.
#include "tests/VyrClient/Client/Main/shell/StageSupport.h"

#include "VyrClient/Client/Main/VyrScreensLink.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CBackboardGui.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxGui.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/lobby/CCharSelectGui.h"
#include "VyrClient/Client/Main/ui/lobby/CServerSelectGui.h"
#include "VyrClient/Client/Main/ui/lobby/VyrChannelRecord.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/protocol/core/CDisplayParser.h"
#include "VyrClient/Client/Main/shell/stage/CCharStageState.h"
#include "engine/RwEngine.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/GuiComponentTypes.h"
#include "port/basics/VyrFolders.h"
#include "port/device/BgfxDevice.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/LanguageFileWriter.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "tools/netpeer/RoadPackets.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

using namespace vyr::netpeer;

// Runs the character stage and its lobby dialogs in a temporary folder, with a ScriptedPeer
// answering as the character server. SetUp writes the dialog scripts, starts the engine and links
// the screens; a test then connects, sets the last farm, starts the stage and reads its requests
// before it replies. The waits for states and requests run frames between their polls. Buttons are
// pressed by calling the dialogs' handlers, and the bodies that reach the peer are compared with
// the expected bytes.
class LobbyScreenRoad : public stagetest::StageFixture
{
protected:
    void SetUp() override
    {
        old = std::filesystem::current_path();
        // The script writers get "." and the tutorial helper names its language files without a
        // folder, so the temporary folder has to be current before any of them writes.
        std::filesystem::current_path(folder.Path());
        using vyr_dialogs_tools::DialogScriptWriter;
        using vyr_dialogs_tools::LobbyScriptWriter;
        ASSERT_TRUE(DialogScriptWriter::WriteBackboard(".") && DialogScriptWriter::WriteMsgBox("."));
        ASSERT_TRUE(LobbyScriptWriter::WriteServerSelect(".") && LobbyScriptWriter::WriteCharSelect(".") &&
                    LobbyScriptWriter::WriteCharCreate("."));
        RwBgfxSetBackend(1);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RwEngineOpenParams params{nullptr};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        // Set only once init, open and start have all succeeded. A failed ASSERT leaves SetUp
        // early but TearDown still runs, and this flag keeps it from stopping an engine that never
        // started.
        engine = true;
        stagetest::StageFixture::SetUp();
        gui::RegisterGuiComponentTypes();
        CQelPLGuiManager::GetInstance()->Create(1280, 720);
        global.m_iClientWidth = 1280;
        global.m_iClientHeight = 720;
        global.m_uiAccountId = 77;
        CMsgBoxManager::CreateInstance();
        Vyr_LinkScreens();
    }
    void TearDown() override
    {
        stagetest::StageFixture::TearDown();
        // SetUp doesn't make these two managers anew, so the texts and the alarm loaded by the
        // tutorial helper would still be there for the next test.
        CDisplayStringManager::GetInstance()->Clear();
        CAlarmManager::GetInstance()->Clear();
        Vyr_UnLinkScreens();
        CMsgBoxManager::DeleteInstance();
        CQelPLGuiManager::GetInstance()->Destroy();
        gui::UnregisterGuiComponentTypes();
        if (engine) {
            RwEngineStop();
            RwEngineClose();
            RwEngineTerm();
        }
        _rwDeviceSetEntry(nullptr);
        std::filesystem::current_path(old);
    }
    CCharStageState* Machine() const { return CCharStageState::GetInstance(); }
    int EntryAfterTheTutorialsAnswer(bool yes);
    int State() const { return Machine() ? Machine()->GetCurrentState() : -1; }
    template <class Dialog>
    Dialog* Find(const char* name) const
    {
        return dynamic_cast<Dialog*>(CQelPLGuiManager::GetInstance()->FindPLGui(name));
    }
    // Connected to the character server as the login stage leaves it.
    std::unique_ptr<PeerConnection> ConnectCharServer(ScriptedPeer& peer)
    {
        _SConnectData& connect = global.GetConnectData();
        EXPECT_TRUE(
            net.Connect(peer.Host(), peer.Port(), &connect.sCharCon.hSocket, true, NETCLIENT_ENCODE_NONE, 0, 0));
        auto conn = peer.Accept(30000);
        // Frames run until the client has marked the connection as made, so the stage never starts
        // on a half-open one. These are EXPECTs because ASSERT can't be used in a function that
        // returns a value; the callers check the pointer.
        EXPECT_TRUE(FramesUntil([&] { return connect.sCharCon.byConnected == 1; }));
        return conn;
    }
    // A fading state runs out its second, frame by frame.
    void FadeInto(int state)
    {
        // At most 8 frames of 0.25 s, two seconds in all and twice the fade. The loop ends as soon
        // as the state is reached, so no further time passes in it.
        for (int i = 0; i < 8 && State() != state; ++i)
            Frame(0.25f);
        EXPECT_EQ(State(), state);
    }
    // The next request the peer reads, raw.
    std::optional<PeerFrame> NextFrame(PeerConnection& conn)
    {
        std::optional<PeerFrame> frame;
        // The lambda stores what the peer read before testing it. If no request comes in time, the
        // optional is still empty and the caller's check fails.
        FramesUntil([&] { return (frame = conn.ReadData(1)).has_value(); });
        return frame;
    }
    // Builds the body of message 3002: the opcode with its low byte first (0xBA, 0x0B), a one-byte
    // count, then the records as they lie in memory. Ids start at 20, so index 0 has id 20 and the
    // two can't be mistaken for each other.
    static Bytes ChannelInfo(std::uint8_t farm, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& loads)
    {
        Bytes out = {3002 & 0xFF, 3002 >> 8, static_cast<unsigned char>(loads.size())};
        for (std::size_t i = 0; i < loads.size(); ++i) {
            sVYR_GAME_SERVER_CHANNEL_INFO record;
            record.serverFarmId = farm;
            record.serverChannelId = static_cast<std::uint8_t>(20 + i);
            vyr_channel::Set(record, 0, loads[i].second, loads[i].first);
            const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
            out.insert(out.end(), bytes, bytes + sizeof record);
        }
        return out;
    }
    static std::uint16_t OpcodeOf(const PeerFrame& frame) { return frame.Opcode(); }

    TempFolder folder{"vyr_lobby_screen_"};
    std::filesystem::path old;
    bool engine = false;
};

TEST_F(LobbyScreenRoad, TheFarmListScrollsSortsAndAsksForTheChosenFarm)
{
    ScriptedPeer charPeer;
    auto conn = ConnectCharServer(charPeer);
    ASSERT_TRUE(conn);
    // With 255 the stage asks for the whole farm list; the other tests set 0 and get the requests
    // for one farm and its characters. The first request depends on it, so it is set before the
    // stage starts.
    global.m_byLastServerFarm = 255;
    StartStage("Character");
    ASSERT_EQ(ActiveName(), "Character");
    for (const char* name : {"CharCreate", "CharSelect", "ServerSelect", "LobbyTurnOver"})
        EXPECT_NE(CQelPLGuiManager::GetInstance()->FindPLGui(name), nullptr) << name;
    auto request = Next(*conn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UC_CHARACTER_SERVERLIST_REQ");

    // Twelve farms, named out of order.
    const std::u16string names = u"DLAKBFCJEGIH";
    // The position in names is the farm id: D is 0, L is 1, A is 2, K is 3 and B is 4. A sort by
    // id instead of name would be noticed.
    std::vector<Bytes> replies;
    for (std::size_t i = 0; i < names.size(); ++i)
        replies.push_back(CharServerFarmInfo(static_cast<std::uint8_t>(i), names.substr(i, 1)));
    replies.push_back(CharResult(3004, 200));
    ASSERT_TRUE(conn->SendBodies(replies));
    ASSERT_TRUE(FramesUntil([&] { return State() == CHAR_STAGE_STATE_SERVER_ENTER; }));
    auto* board = Find<CBackboardGui>("LobbyTurnOver");
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->IsShow()) << "the panel covers the screen as the list comes up";
    FadeInto(CHAR_STAGE_STATE_SERVER_IDLE);
    EXPECT_FALSE(board->IsShow());

    auto* servers = Find<CServerSelectGui>("ServerSelect");
    ASSERT_NE(servers, nullptr);
    EXPECT_TRUE(servers->IsShow());
    ASSERT_NE(servers->GetScrollBar(), nullptr);
    EXPECT_EQ(servers->GetScrollBar()->GetMaxValue(), 2);
    auto order = [&] {
        std::wstring got;
        for (const auto* item : servers->GetItems())
            got += item->wszName;
        return got;
    };
    servers->OnClickedServerButton(nullptr);
    EXPECT_EQ(order(), L"LKJIHGFEDCBA");
    servers->OnClickedServerButton(nullptr);
    EXPECT_EQ(order(), L"ABCDEFGHIJKL");

    // Row 1 is farm "B", id 4; OK asks for its characters.
    CKey key;
    // State 1 is the press and 3 the release, and both have to fall on the same row. Rows are 24
    // high and 112 lies in row 0, so y = 136 is in row 1.
    key.m_nState = 1;
    key.m_fX = 60;
    key.m_fY = 112 + 24;
    servers->OnMouseDown(key);
    key.m_nState = 3;
    servers->OnMouseUp(key);
    servers->OnClickedOKButton(nullptr);
    auto frame = NextFrame(*conn);
    ASSERT_TRUE(frame);
    // 2008 with its low byte first, the account id 77 in four bytes, also low byte first, and the
    // farm id 4 in one byte.
    EXPECT_EQ(frame->body, (Bytes{2008 & 0xFF, 2008 >> 8, 77, 0, 0, 0, 4}));
    EXPECT_EQ(State(), CHAR_STAGE_STATE_SELECT_INFOMATION_FROM_SERVER_LIST);
}

TEST_F(LobbyScreenRoad, TheSelectionEntersAChannelDeletesAndLogsOut)
{
    ScriptedPeer charPeer;
    auto conn = ConnectCharServer(charPeer);
    ASSERT_TRUE(conn);
    global.m_byLastServerFarm = 0;
    StartStage("Character");
    for (const char* expected : {"UC_CHARACTER_SERVERLIST_ONE_REQ", "UC_CHARACTER_LOAD_REQ"}) {
        auto request = Next(*conn);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->name, expected);
    }
    // One batch in the order the stage asked: the farm, its channels and a result, then the
    // characters and theirs. The loads read as 20 of 100, 50 of 100 and 10 of 20; in proportion
    // the first is the lowest with 0.2, although the third has the smallest count.
    ASSERT_TRUE(conn->SendBodies({CharServerFarmInfo(0, u"Aurelon"), ChannelInfo(0, {{20, 100}, {50, 100}, {10, 20}}),
                                  CharResult(3005, 200), CharInfo({10, 11, 12}, 0), CharResult(3010, 200)}));
    ASSERT_TRUE(FramesUntil([&] { return State() == CHAR_STAGE_STATE_SELECT_ENTER; }));
    FadeInto(CHAR_STAGE_STATE_SELECT_IDLE);
    auto* screen = Find<CCharSelectGui>("CharSelect");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsShow());
    EXPECT_EQ(screen->GetCardCount(), 4) << "three characters and the create card";
    EXPECT_FALSE(Find<CBackboardGui>("LobbyTurnOver")->IsShow());

    // Play: the least loaded open channel is taken at once and the tutorial asked about;
    // the answer sends the wait check for channel id 20, its pass the select request.
    screen->OnClickedGameStartButton(nullptr);
    EXPECT_EQ(screen->GetSelectedChannelIndex(), 0);
    EXPECT_EQ(Machine()->GetSelectedChannelIndex(), 0);
    sMsgBoxData answer;
    CVyrEventGenerator::MsgBoxResult(0, "DST_TUTORIAL_ASK_BEGIN", &answer);
    auto frame = NextFrame(*conn);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->body, (Bytes{2010 & 0xFF, 2010 >> 8, 20}));
    EXPECT_EQ(State(), CHAR_STAGE_STATE_GAME_SERVER_WAIT_CHECK_REQ);
    // The peer sends no reply to the wait check. The test raises the event of its pass itself, and
    // the select request follows from that.
    CVyrEventGenerator::LobbyEvent(12);
    frame = NextFrame(*conn);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->body, (Bytes{2006 & 0xFF, 2006 >> 8, 10, 0, 0, 0, 20}));
    EXPECT_EQ(State(), CHAR_STAGE_STATE_CHARACTER_SELECT_REQ);

    // Back to the idle selection: Delete asks for the code, which travels as its digest.
    Machine()->ChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
    screen->OnClickBorrarMovil(nullptr);
    EXPECT_NE(CMsgBoxManager::GetInstance()->GetMsgBox("DST_LOBBY_DEL_CHARACTER"), nullptr);
    sMsgBoxData code;
    code.pwcText = L"codigo";
    CVyrEventGenerator::MsgBoxResult(1, "DST_LOBBY_DEL_CHARACTER", &code);
    frame = NextFrame(*conn);
    ASSERT_TRUE(frame);
    // Two bytes of opcode, four of character id and 33 for the digest, which is 32 hex digits and
    // a closing zero. The size is an ASSERT because the string below is read from byte 6 up to
    // that zero and mustn't run past the body.
    ASSERT_EQ(frame->body.size(), 39u);
    EXPECT_EQ(OpcodeOf(*frame), 2005);
    EXPECT_EQ(frame->body[2], 10);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&frame->body[6])), "41ef894026a8cd4da247105a6036db70");
    EXPECT_EQ(State(), CHAR_STAGE_STATE_SELECT_DEL_CHAR);

    // Log-out forgets the saved session and tells the server.
    Machine()->ChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
    const std::string session = vyr_fs::SessionFolder() + "sesion.bin";
    // The stream is a temporary, so the file is written and closed when this statement ends. It
    // has to exist before the log-out, or its absence afterwards would prove nothing.
    std::ofstream(session, std::ios::binary) << "token";
    ASSERT_TRUE(std::filesystem::exists(session));
    screen->OnClickedExitButton(nullptr);
    CVyrEventGenerator::MsgBoxResult(1, "MOVIL_CERRAR_SESION", &answer);
    frame = NextFrame(*conn);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->body, (Bytes{2007 & 0xFF, 2007 >> 8, 0}));
    EXPECT_FALSE(std::filesystem::exists(session));
    EXPECT_EQ(State(), CHAR_STAGE_STATE_SELECT_EXIT);
    // The return to the login is only reserved at this point; the stage itself is still in the
    // leaving state checked above.
    EXPECT_EQ(Machine()->GetReservateState(), CHAR_STAGE_STATE_RETURN_LOGIN);
}

// The tutorial's question at the play answered by the box's button, through the wait check and the select
// request to the character server's select reply: the state the reply reserves for the game entry.
int LobbyScreenRoad::EntryAfterTheTutorialsAnswer(bool yes)
{
    ScriptedPeer charPeer;
    auto conn = ConnectCharServer(charPeer);
    EXPECT_TRUE(conn);
    // ASSERT isn't available in a function that returns a value: the EXPECT records the failure,
    // and -1 leaves before the null pointer is used.
    if (!conn)
        return -1;
    global.m_byLastServerFarm = 0;
    StartStage("Character");
    // Takes the farm and the character requests off the connection, so that the first frame read
    // after the play button is the wait check.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Next(*conn));
    EXPECT_TRUE(conn->SendBodies({CharServerFarmInfo(0, u"Aurelon"), ChannelInfo(0, {{20, 100}}),
                                  CharResult(3005, 200), CharInfo({10}, 0), CharResult(3010, 200)}));
    EXPECT_TRUE(FramesUntil([&] { return State() == CHAR_STAGE_STATE_SELECT_ENTER; }));
    FadeInto(CHAR_STAGE_STATE_SELECT_IDLE);
    auto* screen = Find<CCharSelectGui>("CharSelect");
    EXPECT_NE(screen, nullptr);
    if (!screen)
        return -1;
    // The question's text and its yes/no box, as the language files give them.
    EXPECT_TRUE(vyr_dialogs_tools::LanguageFileWriter::WriteDisplayTexts(
        "local_data.dat", {{"DST_TUTORIAL_ASK_BEGIN", L"\u00BFEmpezar el tutorial?"},
                           {"DST_MSG_BTN_OK", L"Aceptar"},
                           {"DST_MSG_BTN_CANCEL", L"Cancelar"}}));
    const CDisplayParser texts("local_data.dat");
    CDisplayStringManager::GetInstance()->InsertOptions(texts, 0);
    EXPECT_TRUE(vyr_dialogs_tools::LanguageFileWriter::WriteAlarms(
        "local_msg_type.alm",
        {{"DST_TUTORIAL_ASK_BEGIN", 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}}}));
    // The alarm data takes its texts from the parser, which read the file written above. All of
    // this comes before the play button, whose press brings up the box.
    EXPECT_TRUE(CAlarmManager::GetInstance()->ParseData(texts, "local_msg_type.alm", 0));
    screen->OnClickedGameStartButton(nullptr);
    CMsgBoxGui* question = CMsgBoxManager::GetInstance()->GetMsgBox("DST_TUTORIAL_ASK_BEGIN");
    EXPECT_NE(question, nullptr);
    if (!question)
        return -1;
    if (yes)
        question->OnClickedOk();
    else
        question->OnClickedCancel();
    auto frame = NextFrame(*conn);
    EXPECT_TRUE(frame && OpcodeOf(*frame) == 2010) << "the wait check";
    CVyrEventGenerator::LobbyEvent(12);
    frame = NextFrame(*conn);
    EXPECT_TRUE(frame && OpcodeOf(*frame) == 2006) << "the select request";
    // The reply below carries this second peer's address, so the peer has to exist before the
    // reply is sent and stay until the client has connected.
    ScriptedPeer gamePeer;
    EXPECT_TRUE(conn->SendBody(CharSelectRes(200, Bytes(16, 0x5A), gamePeer.Host(), gamePeer.Port())));
    EXPECT_TRUE(FramesUntil([&] { return State() == CHAR_STAGE_STATE_SELECT_EXIT; }));
    // Succeeds only if the client really connected to the address given in the reply.
    EXPECT_TRUE(gamePeer.Accept(30000));
    return Machine()->GetReservateState();
}

// A yes to the tutorial's question leads to the tutorial's entry, a no to the plain game entry.
TEST_F(LobbyScreenRoad, AYesToTheTutorialsQuestionEntersTheTutorial)
{
    EXPECT_EQ(EntryAfterTheTutorialsAnswer(true), CHAR_STAGE_STATE_READY_ENTER_TUTORIAL);
}

TEST_F(LobbyScreenRoad, ANoToTheTutorialsQuestionEntersTheGame)
{
    EXPECT_EQ(EntryAfterTheTutorialsAnswer(false), CHAR_STAGE_STATE_SUCCESS_ENTER_GAME);
}

} // namespace
