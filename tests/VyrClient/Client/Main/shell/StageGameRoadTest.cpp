// From the character server's acceptance to play: the character stage asks
// for the lobby and reaches the selection screen, the selection opens the
// game server, the world information starts the game stage, which loads on
// its thread and enters the world; a world change then runs the teleport
// states in order.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/shell/StageSupport.h"

#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/game/CGameGuiGroup.h"
#include "VyrClient/Client/Main/ui/hud/CMapItem.h"
#include "VyrClient/Client/Main/ui/options/CMovilOpcionesGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Client/Main/shell/VyrExceptionHandler.h"
#include "VyrClient/Client/Main/shell/VyrStorageApply.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupGaugel.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "presentation/effects/CQelPostEffectCamera.h"
#include "VyrClient/Client/Main/shell/stage/CCharStageState.h"
#include "VyrClient/Client/Main/shell/stage/CGameLoadingScene.h"
#include "VyrClient/Client/Main/shell/stage/CGameStage.h"
#include "VyrClient/Client/Main/shell/stage/CGameTeleportScene.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraNormalController.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "core/CWorkTreadMgr.h"
#include "core/QelCharsetPrint.h"
#include "core/QelLoadingController.h"
#include "engine/RwEngine.h"
#include "engine/RpToon.h"
#include "engine/RwStream.h"
#include "gui/GuiComponentTypes.h"
#include "port/device/BgfxDevice.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelResourceScheduleManager.h"
#include "presentation/core/QelResourceScheduleUnit.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/core/QelWorldParam.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TriggersDemo.h"
#include "tools/trigger/TSCatalogueWriter.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"
#include "tools/netpeer/MovePackets.h"
#include "tools/netpeer/ScriptedPeer.h"
#include "tools/netpeer/WorldEntryPackets.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

extern CQelNetSender* g_pNetSender;
extern CQelSLPacketGenerator* g_pSLPacketGenerator;

namespace {

using namespace vyr::netpeer;
using stagetest::StageFixture;

// What the game camera asks of a queued controller.
class CameraProbe : public CQelCameraController
{
public:
    explicit CameraProbe(std::vector<std::string>& calls) : CQelCameraController(2, 0), m_calls(calls) {}
    void Update(float) override {}
    void MoveSmoothing(int enable) override { m_calls.push_back("smoothing " + std::to_string(enable)); }
    void ResetCamera() override { m_calls.push_back("reset"); }

private:
    std::vector<std::string>& m_calls;
};

// The three servers of a game, and the client's connections to them.
struct Servers {
    ScriptedPeer charPeer, gamePeer, chatPeer;
    std::unique_ptr<PeerConnection> charConn, gameConn, chatConn;
};

class GameRoad : public StageFixture
{
protected:
    CCharStageState* Machine() const { return CCharStageState::GetInstance(); }
    int State() const { return Machine() ? Machine()->GetCurrentState() : -1; }
    CGameStage* Game() const { return dynamic_cast<CGameStage*>(Active()); }
    void EnterPlay(Servers& servers);
    void SendWorldChange(std::int32_t changed)
    {
        SQelEventWorldChange payload{changed};
        RWS::CMsg msg(g_EventWorldChange, &payload);
        RWS::_SendMsg(msg);
    }
};

// From the character server's acceptance to play, each step checked on the way.
void GameRoad::EnterPlay(Servers& servers)
{
    // The simulation's own sender, bound to the game connection with the client's (the end deletes both).
    g_pNetSender = new CQelNetSender;
    g_pSLPacketGenerator = new CQelSLPacketGenerator(g_pNetSender);
    ScriptedPeer& charPeer = servers.charPeer;
    ScriptedPeer& gamePeer = servers.gamePeer;
    ScriptedPeer& chatPeer = servers.chatPeer;
    auto& charConn = servers.charConn;
    auto& gameConn = servers.gameConn;
    auto& chatConn = servers.chatConn;
    _SConnectData& connect = global.GetConnectData();
    global.m_uiAccountId = 77;
    global.m_byLastServerFarm = 0;
    ASSERT_TRUE(
        net.Connect(charPeer.Host(), charPeer.Port(), &connect.sCharCon.hSocket, true, NETCLIENT_ENCODE_NONE, 0, 0));
    charConn = charPeer.Accept(30000);
    ASSERT_TRUE(charConn);
    ASSERT_TRUE(FramesUntil([&] { return connect.sCharCon.byConnected == 1; }));

    // The character stage asks for its farm and its characters.
    StartStage("Character");
    ASSERT_EQ(ActiveName(), "Character");
    EXPECT_EQ(State(), CHAR_STAGE_STATE_SELECT_INFOMATION);
    for (const char* expected : {"UC_CHARACTER_SERVERLIST_ONE_REQ", "UC_CHARACTER_LOAD_REQ"}) {
        auto request = Next(*charConn);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->name, expected);
    }
    ASSERT_TRUE(charConn->SendBodies(
        {CharServerFarmInfo(0, u"Farm"), CharResult(3005, 200), CharInfo({9}, 0), CharResult(3010, 200)}));
    ASSERT_TRUE(FramesUntil([&] { return State() == CHAR_STAGE_STATE_SELECT_ENTER; }));
    // The entry fade uncovers the selection screen over one second.
    for (int i = 0; i < 5 && State() == CHAR_STAGE_STATE_SELECT_ENTER; ++i)
        Frame(0.25f);
    EXPECT_EQ(State(), CHAR_STAGE_STATE_SELECT_IDLE);
    EXPECT_FALSE(Machine()->IsBackboardShown());

    // The channel screen picks character 0 and channel 0.
    CLobby* lobby = CLobbyManager::GetInstance()->GetLobby(0);
    ASSERT_NE(lobby, nullptr);
    lobby->SetSelectedCharacterIndex(0);
    // A character that entered before (summary byte 198): no first-entry movie.
    lobby->GetCharacterByIndex(0)->tSummary.reserved2[0] = 1;
    ASSERT_EQ(global.GetLobbyPacketGenerator()->SendCharSelectReq(9, 0), ESendResult::Sent);
    Machine()->ChangeState(CHAR_STAGE_STATE_CHARACTER_SELECT_REQ);
    auto request = Next(*charConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UC_CHARACTER_SELECT_REQ");
    const Bytes gameKey(16, 0x5A);
    ASSERT_TRUE(charConn->SendBody(CharSelectRes(200, gameKey, gamePeer.Host(), gamePeer.Port())));
    ASSERT_TRUE(FramesUntil([&] { return State() == CHAR_STAGE_STATE_SELECT_EXIT; }));
    EXPECT_EQ(Machine()->GetReservateState(), CHAR_STAGE_STATE_SUCCESS_ENTER_GAME);
    gameConn = gamePeer.Accept(30000);
    ASSERT_TRUE(gameConn);
    for (int i = 0; i < 6 && State() != CHAR_STAGE_STATE_WAITING_GAME_SERVER_RESPONSE; ++i)
        Frame(0.25f);
    EXPECT_EQ(State(), CHAR_STAGE_STATE_WAITING_GAME_SERVER_RESPONSE);
    request = Next(*gameConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UG_GAME_ENTER_REQ");
    EXPECT_EQ(request->Number("char"), 9u);
    EXPECT_EQ(request->fields["key"], gameKey);

    // The game server lets the character in; the world information starts the game stage.
    ASSERT_TRUE(gameConn->SendBody(GameEnterRes(500, chatPeer.Host(), chatPeer.Port(), 1000)));
    // The client opens the chat server on a frame of its own: accept while frames run.
    ASSERT_TRUE(FramesUntil([&] { return (chatConn = chatPeer.Accept(0)) != nullptr; }));
    ASSERT_TRUE(gameConn->SendBodies({AvatarCharInfo({.handle = 0x42, .stateDetailBytes = 9}), AvatarInfoEnd()}));
    for (request = Next(*gameConn); request && request->name != "UG_ENTER_WORLD"; request = Next(*gameConn)) {
    }
    ASSERT_TRUE(request);
    ASSERT_TRUE(gameConn->SendBody(AvatarWorldInfo()));
    ASSERT_TRUE(FramesUntil([&] { return ActiveName() == "Game"; }));
    EXPECT_EQ(CCharStageState::GetInstance(), nullptr);
    EXPECT_NE(std::find(log->character.begin(), log->character.end(), CHAR_STAGE_STATE_STATE_END),
              log->character.end());

    // The loading runs on its thread; the frame after it is done the world is entered.
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return game->IsEntered(); }));
    EXPECT_EQ(log->enteredWorld, 1);
    // The readiness notices: the loading is complete, then the avatar may be shown.
    bool complete = false;
    for (int i = 0; i < 10 && !complete; ++i) {
        request = Next(*gameConn);
        complete = request && request->name == "UG_LOADING_COMPLETE_NFY";
    }
    ASSERT_TRUE(complete);
    request = Next(*gameConn);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "UG_CHAR_SPAWN_READY");
    // The game camera follows the avatar; the trigger system was made and, without its archives, is inert.
    CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetActiveActor(), CQelSLGlobal::GetInstance()->GetSobAvatar());
    EXPECT_NE(camera->GetActiveActor(), nullptr);
    ASSERT_NE(game->GetTSCMain(), nullptr);
    EXPECT_EQ(CVyrTSCMain::GetInstance(), game->GetTSCMain());
    EXPECT_FALSE(game->GetTSCMain()->IsCreated());
    EXPECT_FALSE(game->IsActiveLoadingScene());
    EXPECT_TRUE(CPacketProc::GetInstance()->IsActivePop());
    ASSERT_TRUE(FramesUntil([&] { return game->GetLoadingMode() == CGameStage::LOADING_PLAY; }));
    EXPECT_EQ(game->GetLoadingScene(), nullptr);
    EXPECT_EQ(camera->IsEnableUpdateData(), 0);
}

TEST_F(GameRoad, FromTheLobbyThroughTheLoadingToATeleport)
{
    Servers servers;
    ASSERT_NO_FATAL_FAILURE(EnterPlay(servers));
    CGameStage* game = Game();
    CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance();

    // A world change: the teleport scene steps through its states in order.
    std::vector<std::string> cameraCalls;
    camera->AddController(new CameraProbe(cameraCalls));
    // The destination the server gave, with no direction: the avatar keeps its own.
    _SAvatarInfo* info = CQelSLGlobal::GetInstance()->GetAvatarInfo();
    const float destination[3] = {5.0f, 6.0f, 7.0f}, noDirection[3] = {};
    std::memcpy(info->vCurLoc, destination, sizeof destination);
    std::memcpy(info->vCurDir, noDirection, sizeof noDirection);
    CQelSobAvatar* avatar = CQelSLGlobal::GetInstance()->GetSobAvatar();
    const RwV3d direction = avatar->GetDirection();
    SendWorldChange(1);
    ASSERT_NE(game->GetTeleportScene(), nullptr);
    EXPECT_FALSE(CPacketProc::GetInstance()->IsActivePop());
    std::vector<int> seen = {game->GetTeleportScene()->GetState()};
    for (int i = 0; i < 40 && game->GetTeleportScene(); ++i) {
        Frame(0.05f);
        if (game->GetTeleportScene() && game->GetTeleportScene()->GetState() != seen.back())
            seen.push_back(game->GetTeleportScene()->GetState());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(game->GetTeleportScene(), nullptr);
    EXPECT_EQ(game->GetLoadingMode(), CGameStage::LOADING_PLAY);
    EXPECT_EQ(log->enteredWorld, 2);
    EXPECT_TRUE(CPacketProc::GetInstance()->IsActivePop());
    // The camera was reset where the avatar was placed, and its data update ended with the teleport.
    EXPECT_EQ(cameraCalls, (std::vector<std::string>{"reset", "smoothing 0"}));
    const RwV3d at = avatar->GetPosition(), dir = avatar->GetDirection();
    EXPECT_EQ((std::vector<float>{at.x, at.y, at.z}), (std::vector<float>{5.0f, 6.0f, 7.0f}));
    EXPECT_EQ((std::vector<float>{dir.x, dir.y, dir.z}), (std::vector<float>{direction.x, direction.y, direction.z}));
}

// The arrival after a change of game server or channel (the change reply sets the server-change flag) makes the
// avatar anew; the game camera follows the new avatar, and the chat server is told once more that it is ready.
// A camera controller that notes each actor the camera is given to follow.
class ActorProbe : public CQelCameraController
{
public:
    explicit ActorProbe(std::vector<const CQelSobActor*>& given) : CQelCameraController(2, 0), m_given(given) {}
    void Update(float) override {}
    void SetActiveActor(const CQelSobActor* actor) override { m_given.push_back(actor); }

private:
    std::vector<const CQelSobActor*>& m_given;
};

TEST_F(GameRoad, AnArrivalAfterAServerChangeMakesTheAvatarAnewForTheCamera)
{
    Servers servers;
    ASSERT_NO_FATAL_FAILURE(EnterPlay(servers));
    CGameStage* game = Game();
    CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance();
    ASSERT_NE(camera->GetActiveActor(), nullptr);
    std::vector<const CQelSobActor*> given;
    camera->AddController(new ActorProbe(given));
    global.m_bServerChange = 1;
    SendWorldChange(0);
    ASSERT_NE(game->GetTeleportScene(), nullptr);
    // The old avatar goes while the new world loads: the camera must not keep it.
    int strayFrames = 0;
    for (int i = 0; i < 40 && game->GetTeleportScene(); ++i) {
        Frame(0.05f);
        const CQelSobActor* actor = camera->GetActiveActor();
        strayFrames += actor && actor != CQelSLGlobal::GetInstance()->GetSobAvatar() ? 1 : 0;
    }
    EXPECT_EQ(strayFrames, 0) << "the camera followed an avatar that was deleted";
    ASSERT_EQ(game->GetTeleportScene(), nullptr);
    CQelSobAvatar* avatar = CQelSLGlobal::GetInstance()->GetSobAvatar();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(camera->GetActiveActor(), avatar);
    // The new avatar may stand where the old one's memory was: what counts is that the camera was given it.
    EXPECT_EQ(given, (std::vector<const CQelSobActor*>{avatar}));
    EXPECT_EQ(global.m_bServerChange, 0);
    // The chat server hears once more that the character is ready, as its frames hand it over.
    // Waited for as it arrives, whatever the machine's load: the guard only catches a notice that never comes.
    int community = 0;
    EXPECT_TRUE(FramesUntil([&] {
        for (auto frame = servers.gameConn->ReadData(1); frame; frame = servers.gameConn->ReadData(1))
            community += frame->Opcode() == UG_CHAR_READY_FOR_COMMUNITY_SERVER_NFY ? 1 : 0;
        return community > 0;
    }));
    EXPECT_EQ(community, 1);
}

// A camera that keeps the field of view it is given: the tests' camera manager has no engine camera.
class FovProbe : public CQelCamera
{
public:
    void SetCalcFov(float fov) override { seen = fov; }
    float seen = -1.0f;
};

// Each loading's end applies the stored window, camera, chat, quick-slot and
// power-reading device options: a row per stored set, each applied by a
// teleport's loading.
TEST_F(GameRoad, EachLoadingsEndAppliesTheStoredWindowCameraChatAndQuickSlotOptions)
{
    Servers servers;
    ASSERT_NO_FATAL_FAILURE(EnterPlay(servers));
    CGameStage* game = Game();
    CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance();
    ASSERT_NE(camera, nullptr);
    FovProbe probe;
    CQelCamera* const held = camera->GetActiveCamera();
    camera->SetActiveCamera(&probe);

    std::vector<int> dialogMoves;
    std::vector<std::array<int, 3>> chat;
    std::vector<std::array<int, 2>> quickSlots;
    std::vector<int> locks;
    std::vector<std::array<int, 3>> devices;
    sltest::Recorder applied({&g_EventDialogMove, &g_EventGameChatOption, &g_EventQuickSlotGuiMode,
                              &g_EventQuickSlotLockMode, &g_EventGaugel});
    applied.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventDialogMove.GetRegisteredMsgs()) {
            dialogMoves.push_back(static_cast<const SQelEventDialogMove*>(msg.pData)->iType);
        } else if (msg.Id == g_EventGameChatOption.GetRegisteredMsgs()) {
            const auto* o = static_cast<const SQelEventGameChatOption*>(msg.pData);
            chat.push_back({o->byType, o->byData1, o->byData2});
        } else if (msg.Id == g_EventQuickSlotGuiMode.GetRegisteredMsgs()) {
            const auto* m = static_cast<const SQelEventQuickSlotGuiMode*>(msg.pData);
            quickSlots.push_back({m->bExpand1, m->bExpand2});
        } else if (msg.Id == g_EventQuickSlotLockMode.GetRegisteredMsgs()) {
            locks.push_back(static_cast<const SQelEventQuickSlotLockMode*>(msg.pData)->bLock);
        } else if (msg.Id == g_EventGaugel.GetRegisteredMsgs()) {
            const auto* g = static_cast<const SQelEventGaugel*>(msg.pData);
            devices.push_back({g->iType, static_cast<int>(g->hSerialId), g->iValue[0]});
        }
    };

    struct Row {
        const char* name;
        bool movable;
        float fov, viewPoint;
        int opacity;
        bool systemLines, ex1, ex2, lock, device;
        // What the end applies.
        int dialogMove;
        float fieldOfView, heightBonus;
    };
    const Row rows[] = {
        {"the demo's", false, 20.0f, 0.0f, 100, true, false, false, false, true, 2, 60.0f, 0.0f},
        {"the defaults", true, 0.0f, 0.0f, 60, false, true, false, false, true, 1, 40.0f, 0.0f},
        {"widest, capped", true, 45.0f, 10.0f, 0, true, true, true, true, false, 1, 70.0f, 0.6f},
        {"below the slider", false, -10.0f, 20.0f, 255, false, false, true, false, false, 2, 30.0f, 1.2f},
    };
    // Installed as the application installs it at its start.
    CQelStorageManager* store = GetQelStorageManager();
    store->SetCommonApplyFunc(&Logic_ApplyQelStorageUnit);
    for (const Row& row : rows) {
        store->SetData(6004, row.movable);
        store->SetData(6006, row.fov);
        store->SetData(6007, row.viewPoint);
        store->SetData(7004, row.opacity);
        store->SetData(7011, row.systemLines);
        store->SetData(8000, row.ex1);
        store->SetData(8001, row.ex2);
        store->SetData(8002, row.lock);
        store->SetData(9010, row.device);
        dialogMoves.clear();
        devices.clear();
        chat.clear();
        quickSlots.clear();
        locks.clear();
        probe.seen = -1.0f;
        SendWorldChange(1);
        ASSERT_NE(game->GetTeleportScene(), nullptr) << row.name;
        ASSERT_TRUE(FramesUntil([&] { return game->GetTeleportScene() == nullptr; }, 0.05f)) << row.name;

        EXPECT_EQ(dialogMoves, std::vector<int>{row.dialogMove}) << row.name;
        EXPECT_FLOAT_EQ(probe.seen, row.fieldOfView) << row.name;
        ASSERT_NE(camera->GetNormalController(), nullptr);
        EXPECT_FLOAT_EQ(camera->GetNormalController()->GetHeightBonus(), row.heightBonus) << row.name;
        // One batch: input, lock, the two extra windows, the opacity, 24 channel filters, its end.
        ASSERT_EQ(chat.size(), 30u) << row.name;
        EXPECT_EQ(chat[4], (std::array<int, 3>{4, row.opacity, 0})) << row.name;
        EXPECT_EQ(chat[12], (std::array<int, 3>{12, 0, row.systemLines ? 1 : 0}))
            << row.name << ": the main window's system lines";
        EXPECT_EQ(chat.back(), (std::array<int, 3>{13, 13, 0})) << row.name;
        EXPECT_EQ(quickSlots, (std::vector<std::array<int, 2>>{{row.ex1 ? 1 : 0, row.ex2 ? 1 : 0}})) << row.name;
        EXPECT_EQ(locks, std::vector<int>{row.lock ? 1 : 0}) << row.name;
        // The device display switched to the stored state, as a request of the player's.
        EXPECT_EQ(devices, (std::vector<std::array<int, 3>>{{0, 1, row.device ? 1 : 0}})) << row.name;
    }
    store->SetCommonApplyFunc(nullptr);
    camera->SetActiveCamera(held);
}

// The game server moves the avatar on its own, near it in the same world: the teleport reply, the world
// information (the answer to the reply's enter-world request, and maybe one sent before it) and the
// avatar's teleporting and standing come in any order. The landing is announced once, so the surroundings
// the server sends as the avatar may be shown are made once, and the teleport ends in play.
struct UnaskedTeleportOrder {
    const char* name;
    const char* packets; // t reply, w world information, p teleporting, s standing
};

class UnaskedTeleport : public GameRoad, public ::testing::WithParamInterface<UnaskedTeleportOrder>
{
protected:
    // The client's network thread hands a packet on when it runs, so the world information may be
    // handled well after the reply's own landing: the teleports it starts are counted from the log.
    void SetUp() override
    {
        GameRoad::SetUp();
        SDL_GetLogOutputFunction(&previousLog, &previousLogData);
        SDL_SetLogOutputFunction(&CountTeleports, this);
    }
    void TearDown() override
    {
        SDL_SetLogOutputFunction(previousLog, previousLogData);
        GameRoad::TearDown();
    }
    static void CountTeleports(void* self, int category, SDL_LogPriority priority, const char* message)
    {
        auto* test = static_cast<UnaskedTeleport*>(self);
        if (std::strncmp(message, "VYR teleport: start", 19) == 0)
            ++test->teleportsStarted;
        if (test->previousLog)
            test->previousLog(test->previousLogData, category, priority, message);
    }
    std::atomic<int> teleportsStarted{0};
    SDL_LogOutputFunction previousLog = nullptr;
    void* previousLogData = nullptr;
};

TEST_P(UnaskedTeleport, AnnouncesTheLandingOnceWhateverTheOrder)
{
    Servers servers;
    ASSERT_NO_FATAL_FAILURE(EnterPlay(servers));
    CGameStage* game = Game();
    rwstest::ReportCapture reports;
    constexpr std::array<float, 3> kThere{5, 0, 7};
    const ObjectPlacement neighbour{.handle = 0x61, .position = {6, 0, 9}};
    ObjectPlacement avatar{.handle = 0x42, .position = {kThere[0], kThere[1], kThere[2]}};
    std::vector<Bytes> script;
    int worldInformations = 0;
    for (const char* c = GetParam().packets; *c; ++c) {
        if (*c == 't') {
            script.push_back(CharTeleportRes(500, kThere, {0, 0, 1}, false, 0));
        } else if (*c == 'w') {
            script.push_back(AvatarWorldInfo(0, 0, 0, {}, kThere));
            ++worldInformations;
        } else {
            avatar.state = *c == 'p' ? 12 : 2;
        }
        if (*c == 'p' || *c == 's')
            script.push_back(CharUpdateState(avatar, *c == 'p' ? 1 : 0));
    }
    ASSERT_TRUE(servers.gameConn->SendBodies(script));
    // The server as the game server is: the world information answers the enter-world request, and the
    // objects around the landing follow the spawn-ready notice.
    std::vector<int> sent;
    const auto serve = [&] {
        while (auto frame = servers.gameConn->ReadData(1)) {
            const int opcode = frame->body[0] | frame->body[1] << 8;
            sent.push_back(opcode);
            if (opcode == UG_ENTER_WORLD) {
                servers.gameConn->SendBody(AvatarWorldInfo(0, 0, 0, {}, kThere));
                ++worldInformations;
            } else if (opcode == UG_CHAR_READY_TO_SPAWN) {
                servers.gameConn->SendBody(MonsterCreate(neighbour, 1, 4.0f));
            }
        }
    };
    const auto count = [&](int opcode) { return std::count(sent.begin(), sent.end(), opcode); };
    // Landed once every world information sent has started its teleport (each in the same world) and
    // the last of them has ended in play.
    ASSERT_TRUE(FramesUntil(
        [&] {
            serve();
            return count(UG_ENTER_WORLD) >= 1 && count(UG_CHAR_READY_TO_SPAWN) >= 1 &&
                   teleportsStarted == worldInformations && !game->GetTeleportScene() &&
                   game->GetLoadingMode() == CGameStage::LOADING_PLAY;
        },
        0.05f))
        << teleportsStarted << " teleports of " << worldInformations << " world informations";
    // What a second announcement would bring has time to come.
    for (int i = 0; i < 40; ++i) {
        Frame(0.05f);
        serve();
    }
    EXPECT_EQ(count(UG_LOADING_COMPLETE_NFY), 1);
    EXPECT_EQ(count(UG_CHAR_READY_TO_SPAWN), 1);
    EXPECT_EQ(reports.Text().find("AddObject"), std::string::npos) << reports.Text();
    EXPECT_EQ(game->GetTeleportScene(), nullptr);
    EXPECT_EQ(game->GetLoadingMode(), CGameStage::LOADING_PLAY);
    const RwV3d at = CQelSLGlobal::GetInstance()->GetSobAvatar()->GetPosition();
    EXPECT_NEAR(at.x, kThere[0], 1e-3f);
    EXPECT_NEAR(at.z, kThere[2], 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Orders, UnaskedTeleport,
                         ::testing::Values(UnaskedTeleportOrder{"ReplyAlone", "t"},
                                           UnaskedTeleportOrder{"WorldInformationFirst", "wt"},
                                           UnaskedTeleportOrder{"ReplyAndWorldInformationAtOnce", "tw"},
                                           UnaskedTeleportOrder{"ReplyTeleportingStanding", "tps"},
                                           UnaskedTeleportOrder{"TeleportingWorldReplyStanding", "pwts"},
                                           UnaskedTeleportOrder{"StandingLast", "ptws"}),
                         [](const ::testing::TestParamInfo<UnaskedTeleportOrder>& info) {
                             return std::string(info.param.name);
                         });

// The loading thread's work, held until the test lets it go.
struct GameStageGate {
    static std::atomic<bool>& Open()
    {
        static std::atomic<bool> open{false};
        return open;
    }
    static std::atomic<bool>& Done()
    {
        static std::atomic<bool> done{false};
        return done;
    }
    static void Work()
    {
        while (!Open().load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Done() = true;
    }
};

class GameStageLoading : public GameRoad
{
protected:
    void SetUp() override
    {
        // The in-game dialogs need the GUI; text widgets keep their text in engine textures, so the
        // engine runs, on the no-op renderer, around the message framework.
        RwBgfxSetBackend(1);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RwEngineOpenParams params{nullptr};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        engineStarted = true;
        GameRoad::SetUp();
        gui::RegisterGuiComponentTypes();
        CQelPLGuiManager::GetInstance()->Create(1024, 768);
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        GameStageGate::Open() = false;
        GameStageGate::Done() = false;
        CGameStage::LinkLoadingWork(&GameStageGate::Work);
        // The selected character the stage enters with.
        CLobbyManager* manager = CLobbyManager::GetInstance();
        sVYR_GAME_SERVER_FARM_INFO farm;
        farm.serverFarmId = 0;
        manager->SetServerInfo(&farm);
        manager->SetSelectedServerHandle(0);
        sPC_SUMMARY summary;
        summary.charId = 9;
        manager->GetLobby(0)->SetCharacterInfo(1, &summary);
        manager->GetLobby(0)->SetSelectedCharacterIndex(0);
    }
    void TearDown() override
    {
        GameStageGate::Open() = true;
        // The stages go first: the game stage's end joins its loading thread, which reads the hook.
        GameRoad::TearDown();
        CGameStage::LinkLoadingWork(nullptr);
        CQelPLGuiManager::GetInstance()->Destroy();
        gui::UnregisterGuiComponentTypes();
        if (engineStarted) {
            RwEngineStop();
            RwEngineClose();
            RwEngineTerm();
        }
        _rwDeviceSetEntry(nullptr);
    }
    // The pages are written where the stage reads them: a folder of the case's own, not
    // the build folder the program's other shards write into at the same time.
    TempFolder pages{"vyr_stage_game_"};
    bool engineStarted = false;
};

// Clump loads and releases go through the schedule from the stage's creation, while the loading thread builds
// the world, to its end; the objects' streaming starts with play.
TEST_F(GameStageLoading, ModelsAreScheduledForTheStagesWholeLife)
{
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    resources->m_bLoadScheduling = 0;
    resources->m_bDeleteScheduling = 0;
    SetLoadObjectSeamlessScheduling(1);
    StartStage("Game");
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->IsActiveLoadingScene());
    EXPECT_EQ(resources->m_bLoadScheduling, 1) << "while the thread loads";
    EXPECT_EQ(resources->m_bDeleteScheduling, 1) << "while the thread loads";
    EXPECT_EQ(g_bLoadSeamless, 0) << "while the thread loads";
    GameStageGate::Open() = true;
    ASSERT_TRUE(FramesUntil([&] { return game->GetLoadingMode() == CGameStage::LOADING_PLAY; }));
    EXPECT_EQ(resources->m_bLoadScheduling, 1) << "in play";
    EXPECT_EQ(resources->m_bDeleteScheduling, 1) << "in play";
    EXPECT_EQ(g_bLoadSeamless, 1) << "in play";
    CVyrEventGenerator::StageDelete("Game");
    Frame(0.0f, false);
    EXPECT_EQ(resources->m_bLoadScheduling, 0);
    EXPECT_EQ(resources->m_bDeleteScheduling, 0);
    EXPECT_EQ(g_bLoadSeamless, 0);
}

TEST_F(GameStageLoading, AWorldChangeDuringTheEntryWaitsForTheLoading)
{
    StartStage("Game");
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsActiveLoadingScene());
    SendWorldChange(0);
    EXPECT_TRUE(game->IsWorldChangePending());
    EXPECT_EQ(game->GetTeleportScene(), nullptr) << "no teleport while the world is being built";
    GameStageGate::Open() = true;
    ASSERT_TRUE(FramesUntil([&] { return game->GetTeleportScene() != nullptr; }));
    EXPECT_FALSE(game->IsWorldChangePending());
    EXPECT_EQ(game->GetLoadingMode(), CGameStage::LOADING_TELEPORT);
}

// With the demo's archives and no event-mapper archive, the loading parses
// every script of the catalogue but its start events (which the demo leaves
// out, as a road would start them), and none of them makes the trigger log speak.
TEST_F(GameStageLoading, TheLoadingParsesTheWholeTriggerCatalogue)
{
    ASSERT_TRUE(vyr_demo::WriteTriggersDemo("."));
    const auto catalogue = vyr_trigger::CTSCatalogueWriter::DefaultScripts(1);
    rwstest::ReportCapture reports;
    StartStage("Game");
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    GameStageGate::Open() = true;
    ASSERT_TRUE(FramesUntil([&] { return game->IsEntered(); }));
    CVyrTSCMain* triggers = game->GetTSCMain();
    ASSERT_NE(triggers, nullptr);
    EXPECT_TRUE(triggers->IsCreated());
    EXPECT_FALSE(triggers->IsLazyLoading());
    std::size_t kept = 0;
    for (const auto& script : catalogue) {
        const bool loaded = !script.event;
        kept += loaded ? 1 : 0;
        EXPECT_EQ(triggers->FindQuestFromTS(script.tid) != nullptr, loaded) << script.type;
        EXPECT_EQ(triggers->FindTriggerFromTS(static_cast<unsigned short>(1000 + script.tid)) != nullptr, loaded)
            << script.type;
    }
    EXPECT_GT(kept, 80u) << "the catalogue's containers, conditions and actions";
    EXPECT_LT(kept, catalogue.size()) << "its start events";
    EXPECT_EQ(triggers->FindQuestFromTS(114), nullptr);
    EXPECT_EQ(triggers->GetObjectTriggers().size(), kept);
    EXPECT_EQ(reports.Text().find("OnLogEvent"), std::string::npos) << reports.Text();
}

// Lets the loading go as the stage's deletion is handled, ahead of the stage manager.
class GateOnDeletion : public RWS::CEventHandler
{
public:
    GateOnDeletion() { LinkMsg(g_EventDeleteStage, "SQelEventStageData", 0x9000); }
    ~GateOnDeletion() override { UnLinkMsg(g_EventDeleteStage); }
    void HandleEvents(RWS::CMsg&) override
    {
        loadingEndedBefore = GameStageGate::Done();
        GameStageGate::Open() = true;
    }
    bool loadingEndedBefore = true;
};

TEST_F(GameStageLoading, LeavingDuringTheLoadingJoinsTheThread)
{
    const std::uint32_t threads = g_clWorkThreadMgr.GetThreadCnt();
    StartStage("Game");
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(g_clWorkThreadMgr.GetThreadCnt(), threads + 1);
    GateOnDeletion gate;
    CVyrEventGenerator::StageDelete("Game");
    Frame(0.0f, false);
    EXPECT_FALSE(gate.loadingEndedBefore) << "the stage went while its loading ran";
    EXPECT_EQ(Active(), nullptr);
    EXPECT_TRUE(GameStageGate::Done()) << "the stage went only after its loading ended";
    EXPECT_EQ(g_clWorkThreadMgr.GetThreadCnt(), threads) << "the loading thread was joined and let go";
}

TEST_F(GameStageLoading, AFirstEntryWaitsForItsMovieBeforePlay)
{
    global.m_bFirstEntry = 1;
    GameStageGate::Open() = true;
    StartStage("Game");
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return game->IsEntered(); }));
    ASSERT_NE(game->GetLoadingScene(), nullptr);
    EXPECT_EQ(game->GetLoadingScene()->GetState(), CGameLoadingScene::GAME_LOADING_STATE_MOVIE1);
    for (int i = 0; i < 5; ++i)
        Frame(0.1f);
    EXPECT_NE(game->GetLoadingMode(), CGameStage::LOADING_PLAY) << "the movie plays on";
    unsigned char movieEnded = 1;
    RWS::CMsg msg(g_EventLoading, &movieEnded);
    RWS::_SendMsg(msg);
    Frame(0.1f);
    EXPECT_EQ(game->GetLoadingMode(), CGameStage::LOADING_PLAY);
    EXPECT_EQ(game->GetLoadingScene(), nullptr);
}

// Which thread ran the loading's work.
struct LoadingThreadSeen {
    static std::thread::id& Id()
    {
        static std::thread::id id;
        return id;
    }
    static void Work() { Id() = std::this_thread::get_id(); }
};

// A developer whose devmaster.xml says "thread_load" 0 has the loading run on the main thread, inside the
// stage's creation; any other user, and a developer without that value, loads on the loading thread.
TEST_F(GameStageLoading, ADeveloperMayHaveTheLoadingRunOnTheMainThread)
{
    struct Case {
        const char* name;
        const char* threadLoad; // null: a user without developer options
        bool onMainThread;
    };
    CGameStage::LinkLoadingWork(&LoadingThreadSeen::Work);
    API_SetSLDevMasterCode("Stage_Code_7");
    for (const Case& c : {Case{"developer, thread_load 0", " thread_load=\"0\"", true},
                          Case{"developer, thread_load 1", " thread_load=\"1\"", false},
                          Case{"developer, no thread_load", "", false}, Case{"player", nullptr, false}}) {
        SCOPED_TRACE(c.name);
        delete g_pDevMasterInfo;
        g_pDevMasterInfo = nullptr;
        if (c.threadLoad) {
            const std::string path = (pages.Path() / "devmaster.xml").string();
            {
                std::ofstream out(path);
                out << "<master_options><op key=\"Stage_Code_7\"/><cheat cool_time_factor=\"1\" data_file_xml=\"0\""
                    << " pack_file_use=\"1\"" << c.threadLoad << "/>"
                    << "<camera fov=\"60\" near=\"0.5\" far=\"900\" zoom_min=\"2\" zoom_max=\"30\"/>"
                    << "<screen modechange=\"0\"/></master_options>";
            }
            ASSERT_EQ(API_LoadSLDevMasterInformation(path.c_str()), 0);
            ASSERT_TRUE(Logic_IsDevUser());
        }
        LoadingThreadSeen::Id() = {};
        StartStage("Game");
        CGameStage* game = Game();
        ASSERT_NE(game, nullptr);
        if (c.onMainThread) {
            EXPECT_EQ(LoadingThreadSeen::Id(), std::this_thread::get_id()) << "done inside the creation";
        }
        ASSERT_TRUE(FramesUntil([&] { return !game->IsActiveLoadingScene(); }));
        EXPECT_NE(LoadingThreadSeen::Id(), std::thread::id{});
        EXPECT_EQ(LoadingThreadSeen::Id() == std::this_thread::get_id(), c.onMainThread);
        CVyrEventGenerator::StageDelete("Game");
        Frame(0.0f, false);
        ASSERT_EQ(Active(), nullptr);
    }
    delete g_pDevMasterInfo;
    g_pDevMasterInfo = nullptr;
    API_SetSLDevMasterCode("");
}

TEST_F(GameStageLoading, AStageWithoutItsCharacterIsNotCreated)
{
    CLobbyManager::GetInstance()->GetLobby(0)->SetSelectedCharacterIndex(5);
    GameStageGate::Open() = true;
    StartStage("Game");
    EXPECT_EQ(Active(), nullptr);
}

} // namespace

namespace {

TEST_F(GameStageLoading, TheWorldFollowsTheAvatarPositionTheServerGave)
{
    GameStageGate::Open() = true;
    _SAvatarInfo* info = CQelSLGlobal::GetInstance()->GetAvatarInfo();
    ASSERT_NE(info, nullptr);
    const float loc[3] = {12.5f, 3.0f, -40.0f};
    std::memcpy(reinterpret_cast<unsigned char*>(&info->sCharState.sCharStateBase) + offsetof(sCHARSTATE_BASE, vCurLoc),
                loc, sizeof loc);
    global.m_bServerChange = 1; // during a server change the server's position, not the old avatar's
    StartStage("Game");
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    const RwV3d at = game->GetUpdateWorldPosition();
    EXPECT_FLOAT_EQ(at.x, 12.5f);
    EXPECT_FLOAT_EQ(at.y, 3.0f);
    EXPECT_FLOAT_EQ(at.z, -40.0f);
}

// The pointer takes the entered character's race and the game's cursor set while the stage lives, and the lobby's
// set again when it goes; an open petition and its game master chat, and the world's open questions, end with the
// stage.
TEST_F(GameStageLoading, TheCursorThePetitionAndTheWorldsQuestionsFollowTheStage)
{
    CCursorManager* cursor = CCursorManager::GetInstance();
    cursor->InitLobbyCursor();
    cursor->SetRace(0);
    CLobbyManager::GetInstance()->GetLobby(0)->GetCharacterByIndex(0)->tSummary.byRace = 2;
    ASSERT_TRUE(CPetitionManager::CreateInstance());
    CPetitionManager::GetInstance()->SetPetitionID(44);
    GameStageGate::Open() = true;
    StartStage("Game");
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(cursor->GetRace(), 2);
    EXPECT_EQ(cursor->GetCursorState(), CCursorManager::CS_NORMAL);
    ASSERT_TRUE(FramesUntil([&] { return game->IsEntered(); }));
    EXPECT_EQ(CPetitionManager::GetInstance()->GetPetitionID(), 44u);

    // A question the world asked, still open when the world goes.
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteMsgBox("."));
    ASSERT_TRUE(CMsgBoxManager::CreateInstance());
    ASSERT_NE(CMsgBoxManager::GetInstance()->CreateMsgBox(0, "DST_TRADE_ASK"), nullptr);
    ASSERT_NE(CMsgBoxManager::GetInstance()->GetMsgBox("DST_TRADE_ASK"), nullptr);

    CVyrEventGenerator::StageDelete("Game");
    Frame(0.0f, false);
    EXPECT_EQ(Active(), nullptr);
    EXPECT_EQ(CMsgBoxManager::GetInstance()->GetMsgBox("DST_TRADE_ASK"), nullptr) << "the world's question went with it";
    CMsgBoxManager::DeleteInstance();
    EXPECT_EQ(cursor->GetCursorState(), CCursorManager::CS_LOBBY);
    EXPECT_EQ(CPetitionManager::GetInstance()->GetPetitionID(), CPetitionManager::kNone);
    EXPECT_FALSE(CPetitionManager::GetInstance()->IsGMChatting());
    CPetitionManager::DestroyInstance();
}

// The point the terrain streams around each frame: the camera while a cinematic holds it, the avatar in play, and
// the server's position during a server change.
TEST_F(GameStageLoading, TheWorldLoadsAroundTheCameraTheAvatarOrTheServersPosition)
{
    GameStageGate::Open() = true;
    _SAvatarInfo* info = CQelSLGlobal::GetInstance()->GetAvatarInfo();
    ASSERT_NE(info, nullptr);
    const float loc[3] = {12.5f, 3.0f, -40.0f};
    std::memcpy(reinterpret_cast<unsigned char*>(&info->sCharState.sCharStateBase) + offsetof(sCHARSTATE_BASE, vCurLoc),
                loc, sizeof loc);
    StartStage("Game");
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return game->IsEntered(); }));
    CQelSobAvatar* avatar = CQelSLGlobal::GetInstance()->GetSobAvatar();
    CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance();
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(camera, nullptr);
    const RwV3d walked{30.0f, 1.0f, 8.0f};
    avatar->SetPosition(&walked);
    const RwV3d eye = camera->GetCameraPos();
    ASSERT_FALSE(eye.x == walked.x && eye.z == walked.z) << "the camera stands off the avatar";

    struct Case {
        const char* what;
        std::int32_t fromAvatar;
        int serverChange;
        RwV3d expected;
    };
    const Case cases[] = {
        {"in play", 1, 0, walked},
        {"a cinematic holds the camera", 0, 0, eye},
        {"a cinematic during a server change", 0, 1, eye},
        {"a server change", 1, 1, RwV3d{12.5f, 3.0f, -40.0f}},
    };
    for (const Case& c : cases) {
        CQelSLGlobal::GetInstance()->SetWorldPosFromAvatar(c.fromAvatar);
        global.m_bServerChange = c.serverChange;
        const RwV3d at = game->GetUpdateWorldPosition();
        EXPECT_EQ((std::vector<float>{at.x, at.y, at.z}),
                  (std::vector<float>{c.expected.x, c.expected.y, c.expected.z}))
            << c.what;
    }
    CQelSLGlobal::GetInstance()->SetWorldPosFromAvatar(1);
    global.m_bServerChange = 0;
}

} // namespace

namespace {

// What the stage holds while it lives, and what goes with it.
TEST_F(GameStageLoading, TheStageOwnsItsDialogsMinimapAndMobileWindowsUntilItGoes)
{
    CQelPostEffectCamera::SetPostEffectFilters(1);
    StartStage("Game");
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(CMapItem::IsCameraCreated());
    // The dialogs are made on the main thread once the loading thread is joined, never during it.
    for (int n = 0; n < 5; ++n)
        Frame(0.01f);
    EXPECT_EQ(game->GetGuiGroup(), nullptr);
    GameStageGate::Open() = true;
    ASSERT_TRUE(FramesUntil([&] { return game->IsEntered(); }));
    ASSERT_NE(game->GetGuiGroup(), nullptr);
    EXPECT_TRUE(game->GetGuiGroup()->IsCreated());
    EXPECT_TRUE(game->GetAvatarController().IsCreated());
    EXPECT_TRUE(TouchWindows_Created());
    for (int n = 0; n < 19; ++n)
        EXPECT_GE(game->GetDebugPrint(n), 0) << n;

    // Developer command 0 builds the dialogs anew; other commands do nothing.
    // The old set is marked torn down: a new one may take its address.
    game->GetGuiGroup()->Destroy();
    for (std::int32_t command : {1, 0}) {
        game->GetGuiGroup()->Destroy();
        RWS::CMsg msg(g_EventDebug_for_Developer, &command);
        RWS::_SendMsg(msg);
        ASSERT_NE(game->GetGuiGroup(), nullptr);
        EXPECT_EQ(game->GetGuiGroup()->IsCreated(), command == 0) << command;
    }

    const int line = game->GetDebugPrint(0);
    CVyrEventGenerator::StageDelete("Game");
    Frame(0.0f, false);
    EXPECT_EQ(Active(), nullptr);
    EXPECT_FALSE(CMapItem::IsCameraCreated());
    EXPECT_FALSE(TouchWindows_Created());
    EXPECT_EQ(CQelPostEffectCamera::GetPostEffectFilters(), 0);
    EXPECT_FALSE(CQelCharsetPrint::GetInstance()->IsValid(static_cast<unsigned>(line)));
}

} // namespace

namespace {

// The entry's dialogs are made a part a frame once the loading thread is done, so the loading scene keeps moving:
// the managers and the rows made so far stand over several frames, and the stage holds the set only once it is
// whole. Under a fixed frame time each row counts a fixed cost, so the frames it takes do not depend on the
// machine.
TEST_F(GameStageLoading, TheEntrysDialogsAreMadeOverSeveralFramesAndHeldOnlyWhole)
{
    CGameStage::SetFixedGuiRowCost(0.004f);
    StartStage("Game");
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    for (int n = 0; n < 3; ++n)
        Frame(0.01f);
    ASSERT_EQ(CDialogManager::GetInstance(), nullptr);
    GameStageGate::Open() = true;
    int making = 0, held = 0;
    std::size_t before = 0;
    bool grew = false;
    ASSERT_TRUE(FramesUntil([&] {
        CDialogManager* dialogs = CDialogManager::GetInstance();
        if (dialogs && !game->GetGuiGroup()) {
            ++making;
            const std::size_t alive = CQelPLGui::Alive().size();
            grew = grew || (before != 0 && alive > before);
            before = alive;
        }
        if (game->GetGuiGroup()) {
            ++held;
            EXPECT_TRUE(game->GetGuiGroup()->IsCreated()) << "held before it was whole";
        }
        return game->IsEntered();
    }));
    CGameStage::SetFixedGuiRowCost(0.0f);
    // Two rows a frame: a frame for the managers, then the rows.
    EXPECT_GE(making, 10);
    EXPECT_TRUE(grew) << "each frame makes some of the rows";
    EXPECT_GE(held, 1);
    ASSERT_NE(game->GetGuiGroup(), nullptr);
    EXPECT_NE(CDialogManager::GetInstance()->GetDialog(DIALOG_COMMUNITY), nullptr);
}

} // namespace

namespace {

// Each loading ends once: the dialogs go to their places (the row of regular
// windows centred on the community window) and the world streams what comes
// into view; in play nothing lays them out again until the next loading, a
// teleport's, ends.
TEST_F(GameStageLoading, EachLoadingEndsWithOneLayoutAndTheWorldStreaming)
{
    const bool ownPools = CQelPLEntityFreeList::AllocFreeList() != 0;
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    CQelPLGlobal::m_UseTerrainPVSMode = 0;
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    resources->m_bLoadScheduling = 0;
    SetLoadObjectSeamlessScheduling(0);
    SetLoadObjectSeamlessSchedulingOneTickTime(0.01f);
    global.m_iClientWidth = 1024;
    global.m_iClientHeight = 768;
    GameStageGate::Open() = true;
    StartStage("Game");
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    // A loading thread done before the stage's first frame has the dialogs made in that frame, and the next
    // one ends the loading: they are looked at before another frame runs.
    ASSERT_TRUE(game->GetGuiGroup() != nullptr || FramesUntil([&] { return game->GetGuiGroup() != nullptr; }));
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelPLGui* community = dialogs->GetDialog(DIALOG_COMMUNITY);
    CQelPLGui* minimap = dialogs->GetDialog(DIALOG_MINIMAP);
    ASSERT_NE(community, nullptr);
    ASSERT_NE(minimap, nullptr);
    const int row = (768 - community->GetHeight()) / 2;
    ASSERT_NE(row, 0);
    EXPECT_EQ(dialogs->GetRegularY(), 0) << "no layout before the loading ends";

    ASSERT_TRUE(FramesUntil([&] { return game->IsEntered(); }));
    EXPECT_EQ(dialogs->GetRegularY(), row);
    EXPECT_EQ(minimap->GetPosition().left, 1024 - minimap->GetWidth() - 10);
    EXPECT_EQ(minimap->GetPosition().top, 0);
    EXPECT_EQ(resources->m_bLoadScheduling, 1);
    EXPECT_EQ(g_bLoadSeamless, 1);
    EXPECT_FLOAT_EQ(g_fLoadObjectSeamlessTime, 0.001f);
    EXPECT_EQ(CQelPLGlobal::m_UseTerrainPVSMode, 1);

    // In play the pass does not run again: what the player moved stays.
    minimap->SetPosition(300, 200);
    for (int i = 0; i < 10; ++i)
        Frame(0.05f);
    EXPECT_EQ(minimap->GetPosition().left, 300);

    // A teleport's loading ends with the pass once more.
    SendWorldChange(0);
    ASSERT_NE(game->GetTeleportScene(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return game->GetTeleportScene() == nullptr; }, 0.05f));
    EXPECT_EQ(minimap->GetPosition().left, 1024 - minimap->GetWidth() - 10);

    // The stage's end leaves the models loading at once for the next stage.
    CVyrEventGenerator::StageDelete("Game");
    Frame(0.0f, false);
    EXPECT_EQ(resources->m_bLoadScheduling, 0);
    EXPECT_EQ(resources->m_bDeleteScheduling, 0);
    EXPECT_EQ(g_bLoadSeamless, 0);
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    scene.Destroy();
    if (ownPools)
        CQelPLEntityFreeList::DeAllocFreeList();
    SetLoadObjectSeamlessSchedulingOneTickTime(0.01f);
}

// A model still queued for a placed object.
class QueuedObject : public CQelPLEntity
{
public:
    QueuedObject() { SetClassType(PLENTITY_OBJECT); }
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
};

// A teleport stops the world's streaming, lets go of what it leaves over frames and turns the PVS off; the avatar
// is made and the held packets flow only once the models queued before it have arrived; its end streams again.
TEST_F(GameStageLoading, ATeleportWaitsForTheQueuedModelsAndHoldsTheStreamingUntilItEnds)
{
    const bool ownPools = CQelPLEntityFreeList::AllocFreeList() != 0;
    const bool ownNodes = CQelResourceScheduleManager::m_pScheduleNodeFreeList == nullptr;
    ASSERT_TRUE(CQelResourceScheduleManager::AllocFreeList());
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    // An earlier case may have ended the resource manager's schedule.
    const bool ownSchedule = resources->GetScheduleManager() == nullptr;
    resources->Create();
    resources->m_bLoadScheduling = 0;
    resources->m_bDeleteScheduling = 0;
    SetLoadObjectSeamlessScheduling(0);
    GameStageGate::Open() = true;
    StartStage("Game");
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return game->IsEntered(); }));
    ASSERT_TRUE(FramesUntil([&] { return game->GetLoadingMode() == CGameStage::LOADING_PLAY; }, 0.05f));
    EXPECT_EQ(g_bLoadSeamless, 1);
    EXPECT_EQ(CQelPLGlobal::m_UseTerrainPVSMode, 1);

    QueuedObject object;
    ASSERT_TRUE(resources->GetScheduleManager()->AddSchedulingClump("object\\a\\tree.dff", "texture\\", &object));
    SendWorldChange(0);
    ASSERT_NE(game->GetTeleportScene(), nullptr);
    EXPECT_EQ(g_bLoadSeamless, 0);
    EXPECT_EQ(resources->m_bDeleteScheduling, 1);
    EXPECT_EQ(CQelPLGlobal::m_UseTerrainPVSMode, 0);
    // Nothing here serves the queue: however many frames pass, the teleport waits in its loading.
    for (int i = 0; i < 20; ++i)
        Frame(0.05f);
    ASSERT_FALSE(resources->IsEmptyLoadScheduling());
    ASSERT_NE(game->GetTeleportScene(), nullptr);
    EXPECT_EQ(game->GetTeleportScene()->GetState(), CHAR_TELEPORT_STATE_TELEPORT);
    EXPECT_FALSE(CPacketProc::GetInstance()->IsActivePop());

    resources->UnLoadScheduling(&object, nullptr);
    ASSERT_TRUE(resources->IsEmptyLoadScheduling());
    ASSERT_TRUE(FramesUntil([&] { return game->GetTeleportScene() == nullptr; }, 0.05f));
    EXPECT_TRUE(CPacketProc::GetInstance()->IsActivePop());
    EXPECT_EQ(g_bLoadSeamless, 1);
    EXPECT_FLOAT_EQ(g_fLoadObjectSeamlessTime, 0.001f);
    EXPECT_EQ(CQelPLGlobal::m_UseTerrainPVSMode, 1);

    CVyrEventGenerator::StageDelete("Game");
    Frame(0.0f, false);
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    scene.Destroy();
    if (ownSchedule)
        resources->Destroy();
    if (ownNodes)
        CQelResourceScheduleManager::DeAllocFreeList();
    if (ownPools)
        CQelPLEntityFreeList::DeAllocFreeList();
    SetLoadObjectSeamlessSchedulingOneTickTime(0.01f);
}

// In its finishing states the teleport scene is updated twice a frame, by the frame's time each time: the plain
// scene's 0.15 s fade-out ends after three frames of 0.03 s (0.06 s of fade each), not five.
TEST_F(GameStageLoading, ATeleportsFadeOutRunsTwiceTheFramesTime)
{
    const bool ownPools = CQelPLEntityFreeList::AllocFreeList() != 0;
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    GameStageGate::Open() = true;
    StartStage("Game");
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return game->GetLoadingMode() == CGameStage::LOADING_PLAY; }, 0.05f));

    SendWorldChange(0);
    ASSERT_NE(game->GetTeleportScene(), nullptr);
    // Frames of no time bring the teleport to its finish without fading anything.
    ASSERT_TRUE(FramesUntil([&] {
        return game->GetTeleportScene() == nullptr ||
               game->GetTeleportScene()->GetState() == CHAR_TELEPORT_STATE_FINISH;
    }));
    ASSERT_NE(game->GetTeleportScene(), nullptr);
    int frames = 0;
    while (game->GetTeleportScene() && frames < 20) {
        Frame(0.03f);
        ++frames;
    }
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(game->GetLoadingMode(), CGameStage::LOADING_PLAY);

    CVyrEventGenerator::StageDelete("Game");
    Frame(0.0f, false);
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    scene.Destroy();
    if (ownPools)
        CQelPLEntityFreeList::DeAllocFreeList();
    SetLoadObjectSeamlessSchedulingOneTickTime(0.01f);
}

} // namespace

namespace {

// With a scene manager the loading thread reads the world header and builds
// the terrain world entity; the field and sector lines follow the avatar.
TEST_F(GameStageLoading, TheLoadingBuildsTheTerrainWorldFromItsHeader)
{
    TempFolder here{"vyr_stage_world_"};
    // No world table here: the active world's name is empty.
    sQelWorldParam header = vyr::tools::WorldHeaderWriter::Outdoor(16);
    ASSERT_TRUE(vyr::tools::WorldHeaderWriter::Write("world/#######.gwp", header));
    g_sQelWorldParam = sQelWorldParam{};
    const bool ownPools = CQelPLEntityFreeList::AllocFreeList() != 0;
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    rwstest::ReportCapture reports;
    GameStageGate::Open() = true;
    global.m_bDevDisplay = 1;
    StartStage("Game");
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    // The header has no ground under the avatar: the world is looked at once the thread has built it.
    ASSERT_TRUE(FramesUntil([&] { return !game->IsActiveLoadingScene(); }));
    ASSERT_NE(game->GetWorldEntity(), nullptr);
    EXPECT_NE(game->GetWorldEntity()->GetFieldManager(), nullptr);
    EXPECT_STREQ(g_sQelWorldParam.WorldVer, "1.4");
    EXPECT_EQ(g_sQelWorldParam.WorldFieldNum, header.WorldFieldNum);
    EXPECT_EQ(reports.Text().find("invalid world resource version"), std::string::npos);
    EXPECT_NE(std::string(g_sQelWorldParam.CurDefaultTexPath).find("\\texture\\verav\\"), std::string::npos);

    CVyrEventGenerator::StageDelete("Game");
    Frame(0.0f, false);
    EXPECT_EQ(Active(), nullptr);
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    scene.Destroy();
    if (ownPools)
        CQelPLEntityFreeList::DeAllocFreeList();
    g_sQelWorldParam = sQelWorldParam{};
}

// A world header that is missing or cut short builds no world: the record keeps the sizes of the world read
// before it (here the backdrop's) and none of them is used for this world's fields; the entry goes on.
TEST_F(GameStageLoading, AnUnreadWorldHeaderBuildsNoWorld)
{
    struct Case {
        const char* name;
        std::uintmax_t bytes; // 0: no file
    };
    const sQelWorldParam before = vyr::tools::WorldHeaderWriter::Outdoor(16);
    const bool ownPools = CQelPLEntityFreeList::AllocFreeList() != 0;
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    GameStageGate::Open() = true;
    for (const Case& c : {Case{"missing", 0}, Case{"cut short", 100}}) {
        SCOPED_TRACE(c.name);
        TempFolder here{"vyr_stage_world_"};
        if (c.bytes) {
            sQelWorldParam other = vyr::tools::WorldHeaderWriter::Outdoor(8);
            ASSERT_TRUE(vyr::tools::WorldHeaderWriter::Write("world/#######.gwp", other));
            std::filesystem::resize_file("world/#######.gwp", c.bytes);
        }
        g_sQelWorldParam = before;
        rwstest::ReportCapture reports;
        StartStage("Game");
        CGameStage* game = Game();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return game->IsEntered(); }));
        EXPECT_EQ(game->GetWorldEntity(), nullptr);
        EXPECT_NE(reports.Text().find("#######.gwp"), std::string::npos) << reports.Text();
        EXPECT_EQ(g_sQelWorldParam.WorldFieldNum, before.WorldFieldNum);
        EXPECT_EQ(g_sQelWorldParam.WorldSize, before.WorldSize);
        CVyrEventGenerator::StageDelete("Game");
        Frame(0.0f, false);
        ASSERT_EQ(Active(), nullptr);
    }
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    scene.Destroy();
    if (ownPools)
        CQelPLEntityFreeList::DeAllocFreeList();
    g_sQelWorldParam = sQelWorldParam{};
}

// Whether the loading lock was held, by another thread than the one asking, when the world's
// header read reported its version: a second thread that can take the lock proves it free.
struct LockAtVersionReport {
    static std::atomic<int>& Seen()
    {
        static std::atomic<int> seen{-1};
        return seen;
    }
    static void Collect(const char* text)
    {
        if (Seen().load() != -1 || std::string_view(text).find("invalid world resource version") == std::string_view::npos)
            return;
        std::recursive_mutex* mutex = CQelLoadingController::GetInstance().GetMutex();
        bool held = false;
        if (mutex)
            std::thread([&] {
                held = !mutex->try_lock();
                if (!held)
                    mutex->unlock();
            }).join();
        Seen() = held ? 1 : 0;
    }
};

// The loading thread builds the world under the frame's loading lock: the world's managers make cameras and
// frames in the engine's shared pools and dirty list, which the main thread's drawing walks.
TEST_F(GameStageLoading, TheLoadingThreadBuildsTheWorldUnderTheLoadingLock)
{
    TempFolder here{"vyr_stage_world_lock_"};
    sQelWorldParam header = vyr::tools::WorldHeaderWriter::Outdoor(16);
    std::snprintf(header.WorldVer, sizeof header.WorldVer, "%s", "0.9");
    ASSERT_TRUE(vyr::tools::WorldHeaderWriter::Write("world/#######.gwp", header));
    g_sQelWorldParam = sQelWorldParam{};
    const bool ownPools = CQelPLEntityFreeList::AllocFreeList() != 0;
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    static const bool added = [] {
        RWS::cdbg().GetBuffer().AddOutputCallback(&LockAtVersionReport::Collect);
        return true;
    }();
    (void)added;
    LockAtVersionReport::Seen() = -1;
    rwstest::ReportCapture reports;
    GameStageGate::Open() = true;
    StartStage("Game");
    CGameStage* game = Game();
    ASSERT_NE(game, nullptr);
    // No ground under the avatar in this header: the thread's end is what counts.
    ASSERT_TRUE(FramesUntil([&] { return !game->IsActiveLoadingScene(); }));
    EXPECT_EQ(LockAtVersionReport::Seen().load(), 1) << reports.Text();

    CVyrEventGenerator::StageDelete("Game");
    Frame(0.0f, false);
    EXPECT_EQ(Active(), nullptr);
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    scene.Destroy();
    if (ownPools)
        CQelPLEntityFreeList::DeAllocFreeList();
    g_sQelWorldParam = sQelWorldParam{};
}

} // namespace

namespace {

std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The crash report tells which toon geometry the renderer refused to read; none refused, the item is empty.
TEST_F(GameStageLoading, TheCrashReportNamesTheToonChunkTheRendererRefused)
{
    VyrExceptionHandler(nullptr);
    const std::string before = ReadWhole("VyrErrorInfo.xml");
    EXPECT_NE(before.find("<CLIENT_VER>1.20</CLIENT_VER>"), std::string::npos) << before;
    const std::string geometryText = RpToonGetGeometryErrorText();
    if (geometryText.empty()) {
        EXPECT_EQ(before.find("<TOON_GEOMS>I"), std::string::npos) << before;
    }

    // A toon geometry chunk of an older export, as a model file read on the way would carry it.
    std::uint8_t chunk[4] = {0x01, 0x00, 0xCD, 0xAB};
    RwMemory memory{chunk, sizeof chunk};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(_rpToonGeoRead(stream, sizeof chunk, 8), nullptr);
    RwStreamClose(stream, &memory);
    VyrExceptionHandler(nullptr);
    const std::string after = ReadWhole("VyrErrorInfo.xml");
    EXPECT_NE(after.find("<TOON_GEOMS>Incompatible toon geometry stream version: re-export required</TOON_GEOMS>"),
              std::string::npos)
        << after;
}

} // namespace

namespace {

// The player's settings across stages over one data folder: the options
// window's "Aplicar" keeps a chat filter for the account, the game keeps a
// quick-slot switch and a power reading for its character, a change of
// character starts that one from its own files, and a new start (the storage
// back at its defaults) finds each where it was left.
class StageOptionFiles : public GameStageLoading
{
protected:
    void SetUp() override
    {
        GameStageLoading::SetUp();
        std::wcscpy(global.m_wchUserId, L"cuenta");
        global.m_byLastServerFarm = 255;
        CLobbyManager* manager = CLobbyManager::GetInstance();
        sVYR_GAME_SERVER_FARM_INFO farm;
        farm.serverFarmId = 0;
        std::char_traits<char16_t>::copy(farm.wszGameServerFarmName, u"Granja", 6);
        manager->SetServerInfo(&farm);
        sPC_SUMMARY two[2];
        two[0].charId = 9;
        std::char_traits<char16_t>::copy(two[0].awchName, u"Heroe", 5);
        two[1].charId = 10;
        std::char_traits<char16_t>::copy(two[1].awchName, u"Otra", 4);
        manager->GetLobby(0)->SetCharacterInfo(2, two);
        GameStageGate::Open() = true;
    }
    static CQelStorageManager& Store() { return *GetQelStorageManager(); }
    static CQelStorageGroupGaugel& Gaugel()
    {
        return *static_cast<CQelStorageGroupGaugel*>(Store().GetStorageGroup(eQEL_STORAGE_GROUP_GAUGEL));
    }
    // A new start of the client: every group at its defaults, the lobby stage made and left.
    void NewStart()
    {
        for (int group = 0; group < eQEL_STORAGE_GROUP_NUMS; ++group)
            Store().Reset(static_cast<eQEL_STORAGE_GROUP_TYPE>(group));
        Gaugel().Clear();
        StartStage("Character");
        ASSERT_EQ(ActiveName(), "Character");
        CVyrEventGenerator::StageDelete("Character");
        Frame(0.0f, false);
        ASSERT_EQ(Active(), nullptr);
    }
    // The character of `index` enters the world, `inWorld` runs there, and the game stage goes.
    void Play(std::uint8_t index, const std::function<void()>& inWorld)
    {
        CLobbyManager::GetInstance()->GetLobby(0)->SetSelectedCharacterIndex(index);
        StartStage("Game");
        CGameStage* game = Game();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return game->IsEntered(); }));
        inWorld();
        CVyrEventGenerator::StageDelete("Game");
        Frame(0.0f, false);
        ASSERT_EQ(Active(), nullptr);
    }
};

TEST_F(StageOptionFiles, SettingsComeBackForTheirAccountAndCharacterAfterANewStart)
{
    constexpr unsigned kChatSystem = 7011, kSecondQuickSlot = 8001;
    NewStart();
    Play(0, [&] {
        ASSERT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Options));
        CMovilOpcionesGui* options = CMovilOpcionesGui::Existing();
        ASSERT_NE(options, nullptr);
        gui::CButton* tab = options->GetTab(3);
        tab->SigClicked().Call(tab);
        int row = -1;
        for (int j = 0; j < options->GetVisibleCount(); ++j)
            if (options->GetLabel(j)->GetText() == L"Sistema")
                row = j;
        ASSERT_GE(row, 0);
        gui::CButton* yesNo = options->GetSiNo(row);
        yesNo->SigClicked().Call(yesNo);
        gui::CButton* apply = options->GetApplyButton();
        apply->SigClicked().Call(apply);
        EXPECT_TRUE(Store().GetBoolData(kChatSystem));
        Store().SetData(kSecondQuickSlot, true);
        Gaugel().UseMonsterGaugel(12, 340);
    });
    EXPECT_FALSE(Gaugel().IsUseMonsterGaugel(12)) << "the readings leave with their character";

    Play(1, [&] {
        EXPECT_FALSE(Store().GetBoolData(kSecondQuickSlot)) << "another character starts from the defaults";
        EXPECT_FALSE(Gaugel().IsUseMonsterGaugel(12));
        EXPECT_TRUE(Store().GetBoolData(kChatSystem)) << "the account's setting stays";
    });

    NewStart();
    EXPECT_TRUE(Store().GetBoolData(kChatSystem)) << "read back when the lobby is made";
    Play(0, [&] {
        EXPECT_TRUE(Store().GetBoolData(kSecondQuickSlot));
        ASSERT_TRUE(Gaugel().IsUseMonsterGaugel(12));
        EXPECT_EQ(*Gaugel().IsUseMonsterGaugel(12), 340u);
    });
}

// A crash in the world keeps the session's settings; one outside it writes none.
TEST_F(StageOptionFiles, TheFailureHandlerSavesEveryFileOnlyInTheWorld)
{
    const std::filesystem::path user = std::filesystem::path("user");
    const std::filesystem::path own = user / "cuenta" / "Granja" / "Heroe";
    NewStart();
    StartStage("Character");
    VyrExceptionHandler(nullptr);
    EXPECT_FALSE(std::filesystem::exists(user)) << "no option file outside the world";
    CVyrEventGenerator::StageDelete("Character");
    Frame(0.0f, false);

    Play(0, [&] {
        Gaugel().UseMonsterGaugel(3, 7);
        VyrExceptionHandler(nullptr);
        for (const std::filesystem::path& file :
             {user / "SystemEnv.txt", user / "cuenta" / "Account.opt", user / "cuenta" / "GameEnv.txt",
              own / "Gaugel.opt", own / "QuestIndicator.opt", own / "CharacterEnv.txt"})
            EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    });
}

} // namespace
