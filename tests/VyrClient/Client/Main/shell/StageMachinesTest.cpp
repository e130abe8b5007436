// The stage table and the state machines on their own: the character
// stage's fades, reservations and message order, the game stage's hand-over
// machine, the loading scene's orders and the plain teleport scene.
#include "tests/VyrClient/Client/Main/shell/StageSupport.h"

#include "VyrClient/Client/Main/shell/VyrMoodLink.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/lobby/CCharCreateGuiGui.h"
#include "VyrClient/Client/Main/ui/lobby/CCharGuiGroup.h"
#include "VyrClient/Client/Main/ui/lobby/CCharSelectGui.h"
#include "VyrClient/Client/Main/ui/lobby/CServerSelectGui.h"
#include "engine/RwEngine.h"
#include "gui/GuiComponentTypes.h"
#include "port/device/BgfxDevice.h"
#include "tests/support/TempFolder.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "VyrClient/Client/Main/shell/stage/CCharStageState.h"
#include "VyrClient/Client/Main/shell/stage/CGameLoadingScene.h"
#include "VyrClient/Client/Main/shell/stage/CGameStageState.h"
#include "VyrClient/Client/Main/shell/stage/CGameTeleportScene.h"
#include "VyrClient/Client/Main/shell/stage/CLobbyStage.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "tools/demo/SelectionBackgroundDemo.h"
#include "core/SQelEventStageData.h"
#include "shared/lua/QelLuaState.h"
#include "sound/mood/QelSoundMoodManager.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"

#include <cmath>
#include <memory>

namespace {

using stagetest::StageFixture;

// What the character machine and the lobby messages raise, in order.
class StageMachineOrder : public RWS::CEventHandler
{
public:
    StageMachineOrder()
    {
        LinkMsg(g_EventCharStageStateEnter, nullptr, 0x9000);
        LinkMsg(g_EventCharStageStateExit, nullptr, 0x9000);
        LinkMsg(g_EventLobbyMessage, nullptr, 0x9000);
    }
    ~StageMachineOrder() override
    {
        UnLinkMsg(g_EventCharStageStateEnter);
        UnLinkMsg(g_EventCharStageStateExit);
        UnLinkMsg(g_EventLobbyMessage);
    }
    void HandleEvents(RWS::CMsg& msg) override
    {
        const int value = *static_cast<const std::uint8_t*>(msg.pData);
        const char* kind = msg.Id == g_EventCharStageStateEnter  ? "enter "
                           : msg.Id == g_EventCharStageStateExit ? "exit "
                                                                 : "lobby ";
        got.push_back(kind + std::to_string(value));
    }
    std::vector<std::string> got;
};

class CharMachine : public StageFixture
{
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        CCharStageState::CreateInstance();
        sVYR_GAME_SERVER_FARM_INFO farm;
        farm.serverFarmId = 3;
        CLobbyManager::GetInstance()->SetServerInfo(&farm);
        CLobbyManager::GetInstance()->SetSelectedServerHandle(3);
    }
    void TearDown() override
    {
        CCharStageState::DestroyInstance();
        StageFixture::TearDown();
    }
    CCharStageState& M() { return *CCharStageState::GetInstance(); }
    // Runs the machine for `seconds` in steps of a quarter second.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 0.25f)
            M().Update(0.25f);
    }
};

TEST_F(CharMachine, EnteringTheSelectionRaisesItsMessagesInOrder)
{
    M().ChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
    StageMachineOrder order;
    M().ChangeState(CHAR_STAGE_STATE_SELECT_ENTER);
    EXPECT_EQ(order.got, (std::vector<std::string>{"exit 14", "lobby 4", "enter 13", "lobby 22"}));
    EXPECT_TRUE(M().IsAvatarReady()) << "a farm without characters has no avatar to wait for";
    EXPECT_TRUE(M().IsBackboardShown());
    EXPECT_EQ(M().GetBackboardAlpha(), 255);
}

TEST_F(CharMachine, ExitFadesEndInTheReservedStateOrTheSelection)
{
    struct Case {
        int exitState;
        int reserved;
        int expected;
    } cases[] = {
        {CHAR_STAGE_STATE_SERVER_EXIT, 0, CHAR_STAGE_STATE_SELECT_ENTER},
        {CHAR_STAGE_STATE_MAKE_EXIT, 0, CHAR_STAGE_STATE_SELECT_ENTER},
        // Not the update-less state 0: the selection screen comes back.
        {CHAR_STAGE_STATE_SELECT_EXIT, 0, CHAR_STAGE_STATE_SELECT_ENTER},
        {CHAR_STAGE_STATE_SELECT_EXIT, CHAR_STAGE_STATE_MAKE_ENTER, CHAR_STAGE_STATE_MAKE_ENTER},
        {CHAR_STAGE_STATE_SERVER_EXIT, CHAR_STAGE_STATE_SERVER_ENTER, CHAR_STAGE_STATE_SERVER_ENTER},
    };
    for (const auto& c : cases) {
        M().ChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
        M().ReservateState(c.reserved);
        M().ChangeState(c.exitState);
        M().Update(0.5f);
        EXPECT_EQ(M().GetCurrentState(), c.exitState) << "half way through the fade";
        // Outside the tutorial the selection exit leaves the panel at its entry alpha.
        const int alpha =
            c.exitState == CHAR_STAGE_STATE_SELECT_EXIT ? 10 : static_cast<int>(255.0f - 245.0f * 0.5f) ^ 255;
        EXPECT_EQ(M().GetBackboardAlpha(), alpha);
        M().Update(0.5f);
        EXPECT_EQ(M().GetCurrentState(), c.expected) << c.exitState << " reserved " << c.reserved;
        EXPECT_EQ(M().GetReservateState(), 0);
    }
}

TEST_F(CharMachine, AReturnToLoginSwitchesTheStagesAndEnds)
{
    StageMachineOrder order;
    M().ChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
    M().ReservateState(CHAR_STAGE_STATE_SERVER_ENTER);
    M().ReservateState(CHAR_STAGE_STATE_RETURN_LOGIN); // the later one wins
    M().ChangeState(CHAR_STAGE_STATE_SELECT_EXIT);
    Run(1.0f);
    EXPECT_EQ(M().GetCurrentState(), CHAR_STAGE_STATE_RETURN_LOGIN);
    M().Update(0.0f);
    EXPECT_EQ(M().GetCurrentState(), CHAR_STAGE_STATE_STATE_END);
    EXPECT_EQ(CLobbyManager::GetInstance()->GetLobbyCount(), 0u);
    Frame(0.0f, false);
    EXPECT_EQ(ActiveName(), "LogIn");
}

TEST_F(CharMachine, OneFarmIsChosenOnTheFirstIdleFrameAndItsCharactersAsked)
{
    CLobbyManager::GetInstance()->SetSelectedServerHandle(255);
    M().ChangeState(CHAR_STAGE_STATE_SERVER_IDLE);
    M().Update(0.0f);
    EXPECT_EQ(CLobbyManager::GetInstance()->GetSelectedServerHandle(), 3);
    EXPECT_EQ(M().GetCurrentState(), CHAR_STAGE_STATE_SELECT_INFOMATION_FROM_SERVER_LIST);
    EXPECT_TRUE(CLobbyManager::GetInstance()->IsWaitCharacterInfo());
    // No list within 30 s: one alarm and back to the farm screen.
    Run(30.5f);
    EXPECT_EQ(log->Count("DST_LOBBY_NO_RELPY_SERVER"), 1);
    EXPECT_EQ(M().GetCurrentState(), CHAR_STAGE_STATE_SERVER_IDLE);
    EXPECT_FALSE(CLobbyManager::GetInstance()->IsWaitCharacterInfo());
}

// The machine over the lobby's own dialogs, as the stage registers them.
class CharMachineWithDialogs : public CharMachine
{
protected:
    void SetUp() override
    {
        RwBgfxSetBackend(1);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RwEngineOpenParams params{nullptr};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        engineStarted = true;
        CharMachine::SetUp();
        gui::RegisterGuiComponentTypes();
        CQelPLGuiManager::GetInstance()->Create(1024, 768);
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBackboard("."));
        ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteServerSelect("."));
        ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteCharSelect("."));
        ASSERT_TRUE(vyr_dialogs_tools::LobbyScriptWriter::WriteCharCreate("."));
        ASSERT_EQ(group.Create(), 1);
        M().RegisterGUI(&group);
    }
    void TearDown() override
    {
        group.Destroy();
        CharMachine::TearDown();
        CQelPLGuiManager::GetInstance()->Destroy();
        gui::UnregisterGuiComponentTypes();
        if (engineStarted) {
            RwEngineStop();
            RwEngineClose();
            RwEngineTerm();
        }
        _rwDeviceSetEntry(nullptr);
    }
    TempFolder pages{"vyr_char_dialogs_"};
    CCharGuiGroup group;
    bool engineStarted = false;
};

// A farm list refused at the first acceptance goes back, after its three seconds, to the screen whose dialog
// shows: creation before selection before the farms; with none shown the machine waits.
TEST_F(CharMachineWithDialogs, TheImmediateReturnGoesBackToTheScreenWhoseDialogShows)
{
    struct Case {
        const char* what;
        bool create, select, server;
        int expected;
    } cases[] = {
        {"creation shown", true, true, true, CHAR_STAGE_STATE_MAKE_IDLE},
        {"selection shown", false, true, true, CHAR_STAGE_STATE_SELECT_IDLE},
        {"farms shown", false, false, true, CHAR_STAGE_STATE_SERVER_IDLE},
        {"nothing shown", false, false, false, CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_EXIT},
    };
    for (const Case& c : cases) {
        M().ChangeState(CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_ENTER);
        M().Update(0.0f);
        ASSERT_EQ(M().GetCurrentState(), CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_IDLE) << c.what;
        Run(3.25f);
        ASSERT_EQ(M().GetCurrentState(), CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_EXIT) << c.what;
        group.m_pCharCreate->Show(c.create);
        group.m_pCharSelect->Show(c.select);
        group.m_pServerSelect->Show(c.server);
        M().Update(0.0f);
        EXPECT_EQ(M().GetCurrentState(), c.expected) << c.what;
    }
}

// Leaving the game for the character server with no answer: the no-reply alarm from 30 s on, never a second one
// while its box is open, and again on the tick after the player closed it.
TEST_F(CharMachineWithDialogs, TheGameStageMachineRaisesNoSecondNoReplyWhileItsBoxIsOpen)
{
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteMsgBox("."));
    ASSERT_TRUE(CMsgBoxManager::CreateInstance());
    CGameStageState machine;
    machine.ChangeState(GAME_STAGE_STATE_CHAR_SERVER_LOGIN);
    for (int i = 0; i < 30; ++i)
        machine.Update(1.0f);
    ASSERT_EQ(log->Count("DST_LOBBY_NO_RELPY_SERVER"), 1);
    // The alarm's box, as the alarm manager shows it.
    ASSERT_NE(CMsgBoxManager::GetInstance()->CreateMsgBox(0, "DST_LOBBY_NO_RELPY_SERVER"), nullptr);
    for (int i = 0; i < 5; ++i)
        machine.Update(1.0f);
    EXPECT_EQ(log->Count("DST_LOBBY_NO_RELPY_SERVER"), 1) << "no second box over the first";
    CMsgBoxManager::GetInstance()->DeleteAllMsgBox();
    machine.Update(1.0f);
    EXPECT_EQ(log->Count("DST_LOBBY_NO_RELPY_SERVER"), 2) << "closed: it comes back";
    CMsgBoxManager::DeleteInstance();
}

TEST_F(CharMachine, GameServerWaitsShowTheBoxAt7AndTheNoReplyAfter60)
{
    M().ChangeState(CHAR_STAGE_STATE_GAME_SERVER_WAIT_CHECK_REQ);
    Run(6.5f);
    EXPECT_EQ(log->Count("DST_SERVER_CONNECTING"), 0);
    Run(1.0f);
    EXPECT_EQ(log->Count("DST_SERVER_CONNECTING"), 1);
    Run(52.0f);
    EXPECT_EQ(log->Count("DST_SERVER_CONNECTING"), 1);
    EXPECT_EQ(log->Count("DST_LOBBY_NO_RELPY_SERVER"), 0);
    Run(1.0f);
    EXPECT_GE(log->Count("DST_LOBBY_NO_RELPY_SERVER"), 1);
}

TEST_F(StageFixture, TheStageTableKnowsThreeNamesExactly)
{
    struct Case {
        const char* name;
        bool made;
    } cases[] = {{"Game", true},      {"game", false},       {"LogIn", true}, {"Login", false},
                 {"Character", true}, {"Character ", false}, {"", false}};
    for (const auto& c : cases) {
        std::unique_ptr<CQelStage> stage(stages.CreateStage(c.name));
        EXPECT_EQ(stage != nullptr, c.made) << c.name;
        if (stage) {
            EXPECT_STREQ(stage->GetName(), c.name);
        }
    }
    EXPECT_EQ(CStageManager::GetInstance(), &stages);
    EXPECT_EQ(stages.GetActiveStage(), nullptr);
    EXPECT_EQ(CStageManager::ActiveStageName(), nullptr);
    // Delete then create in one queue pass: only the new stage lives.
    StartStage("LogIn");
    EXPECT_FALSE(stages.ExistStage("Game"));
    global.m_byLastServerFarm = 255;
    CVyrEventGenerator::StageDelete("LogIn");
    CVyrEventGenerator::StageCreate("Character");
    Frame(0.0f, false);
    EXPECT_STREQ(CStageManager::ActiveStageName(), "Character");
    EXPECT_FALSE(stages.ExistStage("LogIn"));
    // A farm-less account asks for the whole list.
    EXPECT_EQ(CCharStageState::GetInstance()->GetCurrentState(), CHAR_STAGE_STATE_SELECT_INFOMATION);
}

// A create message for a name outside the table changes nothing: the live stage stays and the run goes on;
// only a stage of the table that cannot be made ends the run.
TEST_F(StageFixture, ACreateForANameOutsideTheTableIsIgnored)
{
    StartStage("LogIn");
    for (const char* name : {"game", "Login", "Character ", "Lobby", ""}) {
        SCOPED_TRACE(name);
        CVyrEventGenerator::StageCreate(name);
        Frame(0.0f, false);
        EXPECT_STREQ(CStageManager::ActiveStageName(), "LogIn");
        EXPECT_FALSE(CStageManager::StageFailed()) << CStageManager::StageFailureText();
    }
    // A stage of the table whose creation fails (the game stage without a lobby) still ends the run.
    CVyrEventGenerator::StageCreate("Game");
    Frame(0.0f, false);
    EXPECT_FALSE(stages.ExistStage("Game"));
    EXPECT_TRUE(CStageManager::StageFailed());
}

// A stage that was made is never taken for a failed one because an older stage still lives beside it.
TEST_F(StageFixture, AStageMadeBesideAnOlderOneIsNotAFailure)
{
    global.m_byLastServerFarm = 255;
    for (const char* name : {"LogIn", "Character"}) {
        SCOPED_TRACE(name);
        StartStage("LogIn");
        CVyrEventGenerator::StageCreate(name);
        Frame(0.0f, false);
        EXPECT_TRUE(stages.ExistStage(name));
        EXPECT_STREQ(CStageManager::ActiveStageName(), "LogIn") << "the oldest stays the active one";
        EXPECT_FALSE(CStageManager::StageFailed()) << CStageManager::StageFailureText();
        CVyrEventGenerator::StageDelete("LogIn");
        CVyrEventGenerator::StageDelete(name);
        Frame(0.0f, false);
        ASSERT_EQ(stages.GetActiveStage(), nullptr);
    }
}

TEST_F(StageFixture, TheLobbyStageFollowsTheTurnMessages)
{
    global.m_byLastServerFarm = 255;
    StartStage("Character");
    auto* lobby = dynamic_cast<CLobbyStage*>(Active());
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->GetTurnMode(), 13);
    CVyrEventGenerator::LobbyEvent(16, 30.0f);
    EXPECT_EQ(lobby->GetTurnMode(), 16);
    EXPECT_FLOAT_EQ(lobby->GetTurnSpeed(), 30.0f);
    CVyrEventGenerator::LobbyEvent(14);
    EXPECT_EQ(lobby->GetTurnMode(), 14);
    CVyrEventGenerator::LobbyServerConnect(VYR_CONNECT_DISCONNECT);
    Frame(0.0f, false);
    EXPECT_EQ(log->Count("DST_SERVER_DISCONNECT"), 1);
}

// With a scene manager and the backdrop's world data, the backdrop is that terrain world, built once at the
// spot shown and gone with its last message; without the data the stage goes on without one.
TEST_F(StageFixture, TheLobbyBackdropIsItsTerrainWorldBuiltOnceAtTheShownSpot)
{
    TempFolder here{"vyr_lobby_world_"};
    g_sQelWorldParam = sQelWorldParam{};
    const bool ownPools = CQelPLEntityFreeList::AllocFreeList() != 0;
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    for (const bool data : {false, true}) {
        SCOPED_TRACE(data ? "with its world" : "without it");
        if (data) {
            ASSERT_TRUE(vyr_demo::WriteBackgroundSelectionDemo("."));
        }
        global.m_byLastServerFarm = 255;
        StartStage("Character");
        auto* lobby = dynamic_cast<CLobbyStage*>(Active());
        ASSERT_NE(lobby, nullptr);
        // An account without a farm: the backdrop at the spot shown without a race.
        EXPECT_TRUE(lobby->HasBackGround());
        ASSERT_EQ(lobby->GetBackGroundWorld() != nullptr, data);
        if (data) {
            CQelPLWorldEntity* world = lobby->GetBackGroundWorld();
            EXPECT_NE(world->GetFieldManager(), nullptr);
            EXPECT_FLOAT_EQ(lobby->GetLastTeleportPosition().x, lobby->GetStagePosition().x);
            // Asked for again it is the one backdrop; dropped, its world goes, and the next is built anew.
            lobby->CreateBackGroundStage(255, false);
            EXPECT_EQ(lobby->GetBackGroundWorld(), world);
            CVyrEventGenerator::LobbyEvent(8);
            EXPECT_EQ(lobby->GetBackGroundWorld(), nullptr);
            EXPECT_FALSE(lobby->HasBackGround());
            lobby->CreateBackGroundStage(255, false);
            EXPECT_NE(lobby->GetBackGroundWorld(), nullptr);
        }
        CVyrEventGenerator::StageDelete("Character");
        Frame(0.0f, false);
        EXPECT_EQ(Active(), nullptr);
    }
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    scene.Destroy();
    if (ownPools)
        CQelPLEntityFreeList::DeAllocFreeList();
    g_sQelWorldParam = sQelWorldParam{};
}

TEST_F(StageFixture, TheLobbyWorldMovesToTheShownRaceSpotOnlyWhenTheSpotChanges)
{
    global.m_byLastServerFarm = 255;
    StartStage("Character");
    auto* lobby = dynamic_cast<CLobbyStage*>(Active());
    ASSERT_NE(lobby, nullptr);
    // An account without a farm stands at the race-3 spot.
    const RwV3d race3 = lobby->GetStagePosition();
    EXPECT_FLOAT_EQ(lobby->GetLastTeleportPosition().x, race3.x);
    EXPECT_FLOAT_EQ(lobby->GetLastTeleportPosition().z, race3.z);
    lobby->SetupDefaultCamerabyRace(0);
    lobby->TeleportStage();
    EXPECT_FLOAT_EQ(lobby->GetLastTeleportPosition().x, -350.37f);
    EXPECT_FLOAT_EQ(lobby->GetLastTeleportPosition().z, 328.73f);
    // Messages 7 and 8 leave no avatar behind.
    for (std::uint8_t message : {7, 8}) {
        CVyrEventGenerator::LobbyEvent(message);
        EXPECT_EQ(lobby->GetAvatar(), nullptr) << int(message);
    }
    // The camera back with no farm chosen: the race-3 spot again.
    CVyrEventGenerator::LobbyEvent(21);
    EXPECT_FLOAT_EQ(lobby->GetLastTeleportPosition().x, race3.x);
}

TEST_F(StageFixture, TheGameStageMachineHandsOverToTheCharacterServer)
{
    vyr::netpeer::ScriptedPeer charPeer;
    global.m_uiAccountId = 5;
    global.GetConnectData().AddCharacterServer(charPeer.Host(), charPeer.Port(), 1);
    CGameStageState machine;
    EXPECT_EQ(CGameStageState::GetInstance(), &machine);
    machine.ChangeState(GAME_STAGE_STATE_CHAR_SERVER_CONNECT);
    EXPECT_TRUE(machine.HasTimer());
    auto conn = charPeer.Accept(30000);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(FramesUntil([&] { return machine.GetCurrentState() == GAME_STAGE_STATE_CHAR_SERVER_LOGIN; }));
    EXPECT_FALSE(machine.HasTimer());
    auto request = Next(*conn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UC_LOGIN_REQ");
    EXPECT_EQ(request->Number("account"), 5u);
    // No answer: the box at 7 s, the no-reply alarm from 30 s.
    for (int i = 0; i < 31; ++i)
        machine.Update(1.0f);
    EXPECT_EQ(log->Count("DST_SERVER_CONNECTING"), 1);
    EXPECT_GE(log->Count("DST_LOBBY_NO_RELPY_SERVER"), 1);
}

TEST(VyrMoodLink, TheSimulationSessionMakesAndEndsTheMoodManager)
{
    RWS::CEventHandler::Open(0, 0);
    Vyr_LinkMoodManager();
    EXPECT_EQ(CQelSoundMoodManager::GetInstance(), nullptr);
    API_SLReset();
    CQelSoundMoodManager* first = CQelSoundMoodManager::GetInstance();
    EXPECT_NE(first, nullptr);
    API_SLReset();
    EXPECT_NE(CQelSoundMoodManager::GetInstance(), nullptr) << "a reset makes it anew";
    API_SLTerminate();
    EXPECT_EQ(CQelSoundMoodManager::GetInstance(), nullptr);
    API_LinkSLSessionHook({});
    RWS::CEventHandler::Close();
}

} // namespace

namespace {

TEST_F(StageFixture, TheLobbyCameraZoomsInStepsAndPlaysThemInOrder)
{
    global.m_byLastServerFarm = 255;
    StartStage("Character");
    auto* lobby = dynamic_cast<CLobbyStage*>(Active());
    ASSERT_NE(lobby, nullptr);
    struct Case {
        std::uint8_t race;
        bool adult;
        float steps;
        float yaw;
    } cases[] = {{0, false, 18, 138}, {0, true, 20, 138}, {1, false, 17, 143}, {1, true, 21, 143},
                 {2, false, 15, 135}, {2, true, 12, 135}, {3, true, 13, 50},   {7, false, 13, 50}};
    for (const auto& c : cases) {
        lobby->SetAdult(c.adult);
        lobby->SetupDefaultCamerabyRace(c.race);
        EXPECT_FLOAT_EQ(lobby->GetZoomSteps(), c.steps) << int(c.race) << " " << c.adult;
        EXPECT_FLOAT_EQ(lobby->GetDefaultYaw(), c.yaw) << int(c.race);
    }
    // The race-0 child camera: 19 wheel turns forward queue 17 moves, the rest are ignored.
    lobby->SetAdult(false);
    lobby->SetupDefaultCamerabyRace(0);
    const RwV3d start = lobby->GetCameraEye();
    for (int i = 0; i < 19; ++i)
        CVyrEventGenerator::LobbyEvent(18);
    EXPECT_EQ(lobby->GetQueuedCameraMoves(), 17u);
    EXPECT_FLOAT_EQ(lobby->GetZoomIndex(), 17.0f);
    // Each move takes 0.1 s; they play one after another.
    Frame(0.05f, false);
    EXPECT_EQ(lobby->GetQueuedCameraMoves(), 17u);
    for (int i = 0; i < 40; ++i)
        Frame(0.05f, false);
    EXPECT_EQ(lobby->GetQueuedCameraMoves(), 0u);
    const RwV3d end = lobby->GetCameraEye();
    const float moved = std::sqrt((end.x - start.x) * (end.x - start.x) + (end.y - start.y) * (end.y - start.y) +
                                  (end.z - start.z) * (end.z - start.z));
    EXPECT_NEAR(moved, 17.0f / 18.0f * 1.8178f, 0.01f);
    CVyrEventGenerator::LobbyEvent(19);
    EXPECT_FLOAT_EQ(lobby->GetZoomIndex(), 16.0f);
}

} // namespace
