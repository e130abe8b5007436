// The game stage: entry loading, play and teleports.
#include "VyrClient/Client/Main/shell/stage/CGameStage.h"
#include "VyrClient/Client/Main/shell/stage/CStageManager.h"
#include "VyrClient/Client/Main/shell/stage/VyrStageWorld.h"

#include "VyrClient/Client/Main/shell/CDiscord.h"
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/notify/CTimeNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/game/CGameGuiGroup.h"
#include "VyrClient/Client/Main/ui/hud/CMapItem.h"
#include "VyrClient/Client/Main/ui/quest/CMultiDialogGui.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Client/Main/logic/VyrOptionFile.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventId.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "presentation/effects/CQelPostEffectCamera.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/shell/stage/CGameLoadingScene.h"
#include "VyrClient/Client/Main/shell/stage/ILoadingDialog.h"
#include "VyrClient/Client/Main/shell/stage/CGameStageState.h"
#include "VyrClient/Client/Main/shell/stage/VyrStageAlarm.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupGaugel.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupQuest.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"
#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "VyrShared/VyrTrigger/VyrTSCompleteQInfo.h"
#include "core/CGameLoadingThread.h"
#include "core/QelCharsetPrint.h"
#include "core/QelCoreApi.h"
#include "core/QelLoadingController.h"
#include "core/QelTimer.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CInputBox.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/actions/VYRDirectorIndicate.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "presentation/character/QelPLPlayerName.h"
#include "shared/text/QelStringConvert.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "gui/core/CPos.h"
#include "presentation/character/QelPLCharacter.h"
#include "port/basics/VyrFreeMemory.h"
#include "port/basics/QelFile.h"
#include "port/basics/VyrFindFile.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelResourceScheduleUnit.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLRenderGroup.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/effects/entities/QelPLSound.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/world/weather/QelPLWeather.h"
#include "presentation/world/weather/QelPLWeatherController.h"
#include "presentation/world/weather/QelPLWeatherParticle.h"
#include "presentation/world/weather/QelPLWeatherProperty.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/core/QelWorldParam.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/WorldTable.h"
#include "sound/QelSoundManager.h"
#include "sound/mood/QelSoundMoodManager.h"

#include <SDL3/SDL_log.h>

#include <mutex>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <algorithm>

#if VYR_HAS_ENGINE
#include "engine/RpWorldObject.h"
#include "engine/RwFrame.h"
#endif

namespace cgamestage_detail {

constexpr unsigned short kPriority = 0x8000;

std::string Utf8(const std::wstring& text)
{
    char* utf8 = Qel_WC2MB(text.c_str());
    std::string out = utf8 ? utf8 : "";
    Qel_CleanUpHeapString(utf8);
    return out;
}

// The name on the avatar's plate, or empty while it has none.
std::wstring PlateName(CQelSob* avatar)
{
    CQelSobProxy* proxy = avatar ? avatar->GetSobProxy() : nullptr;
    CQelSobCharDecorationProxy* decoration = proxy ? proxy->GetDecorationProxy() : nullptr;
    const CQelPLPlayerName* plate = decoration ? decoration->GetPLPlayerName() : nullptr;
    return plate ? plate->GetName() : std::wstring();
}

void RunLoading(CGameStage* stage)
{
    if (stage)
        stage->MutiThreadLoading();
}

// A developer may have the loading run on the main thread (devmaster.xml's "thread_load" 0), to step through it.
bool ThreadLoadingEnabled()
{
    const SDevMasterInfo* dev = API_GetSLDevMasterInformation();
    return !Logic_IsDevUser() || !dev || dev->iThreadLoad != 0;
}

CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

constexpr unsigned int kEnterKey = 0x0D;
constexpr unsigned int kPostEffectOption = 2018;
constexpr unsigned int kHideNameOption = 9000;
constexpr std::uint32_t kNoTarget = 0xFFFFFFFFu;

CQelSobActor* Actor(CQelSob* sob)
{
    return dynamic_cast<CQelSobActor*>(sob);
}

void PrintStates(int line, const char* who, std::uint8_t server, int client)
{
    CQelCharsetPrint* print = CQelCharsetPrint::GetInstance();
    const char* serverName = QelGetCharStateString(server);
    if (!serverName) {
        print->Format(line, "%s Server State : (%d, NONE)", who, int(server));
        return;
    }
    const char* clientName = client >= 0 ? QelGetCharStateString(static_cast<std::uint8_t>(client)) : nullptr;
    print->Format(line, "%s Server State : (%d, %s), %s Client State : (%d, %s)", who, int(server), serverName, who,
                  client, clientName ? clientName : "NONE");
}

void PrintState(int line, const char* who, const CQelSobActor* actor)
{
    const CQelFSMStateBase* current = actor->GetCurrentState();
    PrintStates(line, who, actor->GetServerFullState()->byStateID,
                current ? static_cast<int>(current->GetStateId()) : -1);
}

void EnableCameraUpdateData(int enable)
{
    if (CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance())
        camera->EnableUpdateData(enable);
}

void ResetCamera()
{
    if (CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance())
        camera->ResetCamera();
}

// The main camera joins and leaves the engine world the terrain made; the
// frames' automatic update is off while the world is rebuilt.
void AddCameraToWorld(bool add)
{
    Vyr_StageCameraInWorld(add);
}

void SetFrameAutoUpdate(bool on)
{
#if VYR_HAS_ENGINE
    RwFrameListSetAutoUpdate(on ? 1 : 0);
#else
    (void)on;
#endif
}

} // namespace cgamestage_detail

void CallbackGuiInputBoxFocus(bool focus)
{
    CInputActionMap* map = CInputActionMap::GetInstance();
    if (!map)
        return;
    if (focus) {
        map->Reset();
        map->SetActive(0);
    } else {
        map->SetActive(1);
    }
}

int CGameStage::KeyboardDownHandler(unsigned long keyData)
{
    const auto* key = reinterpret_cast<const SKeyData*>(keyData);
    const CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (key && key->uiChar == cgamestage_detail::kEnterKey && key->uiRepCount == 1 && global &&
        !global->m_bTextInputFocus)
        CVyrEventGenerator::ChatGuiMode(1);
    return 1;
}

CGameStage::CGameStage(const char* name) : CQelStage(name) {}

CGameStage::~CGameStage()
{
    // Never leaves a loading thread running on a stage that is gone.
    m_pLoadingThread.reset();
}

bool CGameStage::Create()
{
    Logic_LoadGaugelOption();
    Logic_LoadQuestOption();
    Logic_LoadCharacterOption();
    CLobbyManager* manager = CLobbyManager::GetInstance();
    CLobby* lobby = manager ? manager->GetLobby(manager->GetSelectedServerHandle()) : nullptr;
    if (!lobby) {
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : "
                              << int(manager ? manager->GetSelectedServerHandle() : 255));
        return false;
    }
    const std::uint8_t index = lobby->GetSelectedCharacterIndex();
    const sLOBBY_CHARACTER* character =
        index < lobby->GetCharacterCount() ? lobby->GetCharacterByIndex(index) : nullptr;
    if (!character || character->tSummary.charId == 0xFFFFFFFFu) {
        RWS_ASSERT(false, "Not exist character of index : " << int(index));
        return false;
    }
    CCursorManager* cursor = CCursorManager::GetInstance();
    cursor->SetRace(character->tSummary.byRace);
    cursor->InitGameCursor();
    PreMutiThreadLoading();
    if (CDiscord* discord = CDiscord::GetInstance()) {
        const char16_t* name = character->tSummary.awchName;
        const std::u16string_view nameText(name, std::char_traits<char16_t>::length(name));
        discord->SetHideName(GetQelStorageManager()->GetBoolData(cgamestage_detail::kHideNameOption), false);
        discord->LoginChannel(int{lobby->GetCurrentChannel()},
                              cgamestage_detail::Utf8(std::wstring(nameText.begin(), nameText.end())).c_str(),
                              int{character->tSummary.byClass});
    }
    SDL_Log("VYR stage Game created");
    return true;
}

void CGameStage::PreMutiThreadLoading()
{
    using cgamestage_detail::kPriority;
    m_pStageState = std::make_unique<CGameStageState>();
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->EnableAction(true);
    // Departure [entry-without-thread-load-mode]: the scene manager is not put into its thread-load mode for the
    // entry, where the design turns it on until the avatar is made: that mode skips the 2-D pass, and the loading
    // dialog is a window of the GUI tree that this pass draws.
    if (CQelSobManager* sobs = CQelSobManager::GetInstance())
        sobs->SetActive(0);
    CMapItem::CreateCamera();
    LinkMsg(g_EventWorldChange, "SQelEventWorldChange", kPriority);
    LinkMsg(g_EventUpdateTick, nullptr, 1);
    LinkMsg(g_EventDebug_for_Developer, "g_EventDebug_for_Developer", kPriority);
    LinkMsg(g_EventEndterWorld, nullptr, kPriority);
    LinkMsg(g_EventLoading, nullptr, kPriority);
    m_bLinked = true;
    cgamestage_detail::SetFrameAutoUpdate(false);
    m_pLoadingScene = std::make_unique<CGameLoadingScene>();
    if (CVyrGlobal* global = CVyrGlobal::GetInstance(); global && global->m_bFirstEntry)
        m_pLoadingScene->SetFirstEnterMode(1);
    // Clump loads and releases go through the schedule for the stage's whole life; the objects' streaming waits
    // for play.
    // Departure [scheduling-before-loading-thread]: the switches are set before the loading thread is made, where
    // the design sets them just after: the thread starts at once and reads them, so it would race the writes and
    // load its first models outside the schedule.
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    resources->m_bLoadScheduling = 1;
    resources->m_bDeleteScheduling = 1;
    SetLoadObjectSeamlessScheduling(0);
    CGameLoadingThread::LinkMutiThreadLoading(&cgamestage_detail::RunLoading);
    CGameLoadingThread::LinkThreadLoadingEnabled(&cgamestage_detail::ThreadLoadingEnabled);
    m_pLoadingThread = std::make_unique<CGameLoadingThread>(this);
    gui::LinkGuiInputBoxFocus(&CallbackGuiInputBoxFocus);
}

void CGameStage::MutiThreadLoading()
{
    // On the loading thread: the world and the client triggers join here.
    // No avatar yet: the position held by the simulation global.
    {
        // The world's managers make cameras and frames from the engine's shared pools, and a new frame joins
        // the engine's one dirty list, which the main thread's camera walks as it draws the loading scene:
        // the world is built under the frame's loading lock, never beside a frame.
        const std::unique_lock<std::recursive_mutex> lock = CQelLoadingController::GetInstance().Lock();
        CreateWorld(GetUpdateWorldPosition());
    }
    if (m_pfnLoadingWork)
        m_pfnLoadingWork();
    // Its result is not needed: a trigger system that did not load stays inert.
    m_pTSCMain = std::make_unique<CVyrTSCMain>();
    m_pTSCMain->Create();
    // The world is handed over by now and the main thread streams its sectors through the same engine
    // dictionaries and image path: the simulation's pictures load each under the frame's loading lock.
    API_SLResourceInit();
    CQelCharsetPrint* print = CQelCharsetPrint::GetInstance();
    for (int& line : m_hDebugPrint)
        line = print->Acquire();
}

void CGameStage::CreateGuiGroup()
{
    m_pGuiGroup = std::make_unique<CGameGuiGroup>();
    if (!m_pGuiGroup->Create()) {
        // What the failed set made before its failure goes with it.
        m_pGuiGroup->Destroy();
        m_pGuiGroup.reset();
        // Departure [failed-interface-ends-run]: a world without its windows leaves the player with no way on,
        // not even out: the run ends as a screen that could not be made does, naming the page.
        CStageManager::ReportStageFailure(GetName());
    }
}

void CGameStage::DestroyGuiGroup()
{
    // A stage left while its entry's set was still being made.
    if (m_pGuiGroupMaking) {
        m_pGuiGroupMaking->Destroy();
        m_pGuiGroupMaking.reset();
    }
    if (!m_pGuiGroup)
        return;
    m_pGuiGroup->Destroy();
    m_pGuiGroup.reset();
}

void CGameStage::ResetGui()
{
    DestroyGuiGroup();
    CreateGuiGroup();
    if (!m_pGuiGroup)
        return;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CDialogManager* dialogs = CDialogManager::GetInstance(); dialogs && global)
        dialogs->LocationDialogs(global->m_iClientWidth, global->m_iClientHeight);
}

bool CGameStage::CreateGuiGroupPart()
{
    if (m_bGuiGroupMade)
        return true;
    if (!m_pGuiGroupMaking)
        m_pGuiGroupMaking = std::make_unique<CGameGuiGroup>();
    // A part a frame, so the loading scene goes on moving while the set is made: the managers, then rows until
    // the frame's share is spent (under a fixed frame time each row counts a fixed cost, so a run's frames do
    // not depend on how fast the machine makes a dialog).
    const std::int64_t startNs = vyr_time_detail::real_ns();
    int parts = 0;
    const int made = m_pGuiGroupMaking->CreatePart([&] {
        ++parts;
        const double spent = m_fGuiRowCost > 0.0f ? parts * double{m_fGuiRowCost}
                                                  : double(vyr_time_detail::real_ns() - startNs) * 1e-9;
        return spent < kGuiGroupSliceSeconds;
    });
    if (made < 0)
        return false;
    m_bGuiGroupMade = true;
    if (made == 0) {
        // What the failed set made before its failure goes with it.
        m_pGuiGroupMaking->Destroy();
        m_pGuiGroupMaking.reset();
        CStageManager::ReportStageFailure(GetName());
        return true;
    }
    m_pGuiGroup = std::move(m_pGuiGroupMaking);
    return true;
}

void CGameStage::PostMutiThreadLoading()
{
    m_pLoadingThread.reset();
    // Departure [dialogs-built-on-main-thread]: the in-game dialogs are made on the main thread once the loading
    // thread is done (CreateGuiGroupPart, a part a frame), not on that thread: the GUI tree and the message links
    // they join are the main thread's alone.
    // The world named its area while it loaded, before the dialogs listened.
    if (CQelWorldFieldManager* fields = m_pWorldEntity ? m_pWorldEntity->GetFieldManager() : nullptr)
        if (int area = fields->GetCurMapNameNum(); area != -1)
            CQelPLEventGenerator::OnMapNameChange(&area);
    cgamestage_detail::SetFrameAutoUpdate(true);
    cgamestage_detail::AddCameraToWorld(true);
    if (CQelSobManager* sobs = CQelSobManager::GetInstance())
        sobs->SetActive(1);
    CQelPostEffectCamera::SetPostEffectFilters(
        GetQelStorageManager()->GetBoolData(cgamestage_detail::kPostEffectOption) ? 1 : 0);
    if (m_pWorldEntity)
        m_pWorldEntity->Update(0.01f);
    LinkMsg(g_EventGameServerConnect, "SVyrGameServerConnect", cgamestage_detail::kPriority);
    m_bGameServerLinked = true;
    SDL_Log("VYR loading: thread done");
    if (m_bWorldChangePending) {
        m_bWorldChangePending = false;
        EventProcWorldChange(m_iPendingWorldChanged);
    }
}

void CGameStage::Destroy()
{
    // The loading thread is joined before anything it uses goes.
    m_pLoadingThread.reset();
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->SetSoundListener(nullptr);
    CQelPostEffectCamera::SetPostEffectFilters(0);
    MovilVentanas_Destruir();
    m_pStageState.reset();
    if (CPetitionManager* petitions = CPetitionManager::GetInstance())
        petitions->EndGMChatting();
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance()) {
        concepts->DeleteGradeWorldPlayConcept(WORLD_CONCEPT_FIRST_GRADE);
        concepts->DeleteGradeWorldPlayConcept(WORLD_CONCEPT_SECOND_GRADE);
    }
    // The world's questions go with it: their answers would act on what the world held.
    if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance())
        boxes->DeleteAllMsgBoxExceptNetConnectBox();
    // The next stage loads its models at once again.
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    resources->m_bLoadScheduling = 0;
    resources->m_bDeleteScheduling = 0;
    SetLoadObjectSeamlessScheduling(0);
    m_pLoadingScene.reset();
    m_pTeleportScene.reset();
    Logic_SaveGaugelOption();
    Logic_SaveQuestOption();
    Logic_SaveCharacterOption();
    // The next character starts with no readings and no quest marks of this one.
    if (auto* gaugel =
            static_cast<CQelStorageGroupGaugel*>(GetQelStorageManager()->GetStorageGroup(eQEL_STORAGE_GROUP_GAUGEL)))
        gaugel->Clear();
    if (auto* quest =
            static_cast<CQelStorageGroupQuest*>(GetQelStorageManager()->GetStorageGroup(eQEL_STORAGE_GROUP_QUEST)))
        quest->Clear();
    if (m_bLinked) {
        UnLinkMsg(g_EventUpdateTick);
        UnLinkMsg(g_EventWorldChange);
        UnLinkMsg(g_EventDebug_for_Developer);
        UnLinkMsg(g_EventEndterWorld);
        UnLinkMsg(g_EventLoading);
        m_bLinked = false;
    }
    if (m_bGameServerLinked) {
        UnLinkMsg(g_EventGameServerConnect);
        m_bGameServerLinked = false;
    }
    for (int& line : m_hDebugPrint) {
        if (line >= 0)
            CQelCharsetPrint::GetInstance()->Release(line);
        line = -1;
    }
    if (m_hKeyDown) {
        if (CInputHandler* input = CInputHandler::GetInstance())
            input->UnLinkKeyDown(m_hKeyDown);
        m_hKeyDown = nullptr;
    }
    if (CGamePacketGenerator* game = cgamestage_detail::Game())
        game->SendGameLeaveReq();
    if (m_pTSCMain) {
        m_pTSCMain->Delete();
        m_pTSCMain.reset();
    }
    m_AvatarController.Destroy();
    API_SLReset();
    API_SLResourceTerminate();
    CMapItem::DestroyCamera();
    cgamestage_detail::AddCameraToWorld(false);
    DeleteWorldEntity();
    // A stage left during its loading never switched the frames' update back on.
    cgamestage_detail::SetFrameAutoUpdate(true);
    DestroyGuiGroup();
    gui::UnLinkGuiInputBoxFocus();
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->Reset();
    CCursorManager::GetInstance()->InitLobbyCursor();
}

bool CGameStage::LoadingHidesWorld() const
{
    const ILoadingDialog* dialog = m_pLoadingScene ? m_pLoadingScene->GetDialog() : nullptr;
    return dialog && dialog->HidesWhatIsUnder();
}

void CGameStage::PostRender()
{
    if (m_pLoadingScene)
        m_pLoadingScene->Render();
    if (m_pTeleportScene)
        m_pTeleportScene->Render();
}

void CGameStage::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventUpdateTick) {
        if (msg.pData)
            EventProcUpdateTick(*static_cast<const float*>(msg.pData));
    } else if (msg.Id == g_EventWorldChange) {
        if (msg.pData)
            EventProcWorldChange(*static_cast<const std::int32_t*>(msg.pData));
    } else if (msg.Id == g_EventGameServerConnect) {
        if (msg.pData && static_cast<const SVyrServerConnect*>(msg.pData)->byConnectType == VYR_CONNECT_DISCONNECT) {
            SDL_Log("VYR game: connection lost");
            // After the server said why it closes, its box stands alone and the way back is taken at once.
            // Departure [disconnect-with-reason-leaves-world]: a disconnection the server explained takes the client
            // back to the login at once, where the design shows the disconnect alarm and stays in a world with no
            // server behind it.
            if (CVyrGlobal* global = CVyrGlobal::GetInstance(); global && global->m_bDisconnected)
                Vyr_ReturnToLogin();
            else
                Vyr_StageAlarm("DST_SERVER_DISCONNECT");
        }
    } else if (msg.Id == g_EventDebug_for_Developer) {
        if (msg.pData && *static_cast<const std::int32_t*>(msg.pData) == 0)
            ResetGui();
    } else if (msg.Id == g_EventEndterWorld) {
        EventProcEnterWorld();
    } else if (msg.Id == g_EventLoading) {
        if (!msg.pData)
            return;
        const auto event = *static_cast<const unsigned char*>(msg.pData);
        if (m_pTeleportScene)
            m_pTeleportScene->OnLoadingEvent(event);
        if (m_pLoadingScene)
            m_pLoadingScene->OnLoadingEvent(event);
    }
}

// The mood music follows the world the avatar entered.
void CGameStage::EventProcEnterWorld()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    CTableContainer* tables = API_GetTableContainer();
    CWorldTable* worlds = tables ? tables->GetWorldTable() : nullptr;
    if (!info || !worlds)
        return;
    const std::uint32_t index = info->sWorldInfo.tblidx;
    auto* world = static_cast<sWORLD_TBLDAT*>(worlds->FindData(index));
    if (!world) {
        RWS_ASSERT(false, "g_EventEndterWorld, invalid world table index : " << index);
        return;
    }
    CQelSoundMoodManager::Condition_EnterWorld(world);
}

void CGameStage::EventProcUpdateTick(float elapsed)
{
    if (m_pStageState)
        m_pStageState->Update(elapsed);
    if (m_iLoadingMode == LOADING_GAME_ENTER)
        UpdateGameEnterLoading(elapsed);
    else if (m_iLoadingMode == LOADING_TELEPORT)
        UpdateGameTeleportLoading(elapsed);
    else if (m_pWorldEntity)
        m_pWorldEntity->SetPlayerPosition(GetUpdateWorldPosition());
    UpdateSoundListener();
    if (!m_pAvatar)
        return;
    m_AvatarController.Update(elapsed);
    // The first time the entered avatar stands it takes orders: a scripted user waits for this.
    if (m_bEntered && !m_bAvatarStoodLogged) {
        CQelSobActor* avatar = cgamestage_detail::Actor(m_pAvatar);
        if (avatar && Logic_GetActorStateId(avatar) == CGameStageWatches::kAvatarIdleState) {
            m_bAvatarStoodLogged = true;
            SDL_Log("VYR game: avatar ready");
            // What a scripted user checks the windows against: the avatar's own name and level.
            SDL_Log("VYR game: avatar %s level %u plate %s", cgamestage_detail::Utf8(Logic_GetAvatarName()).c_str(),
                    unsigned{Logic_GetLevel(avatar)},
                    cgamestage_detail::Utf8(cgamestage_detail::PlateName(avatar)).c_str());
        }
    }
    m_Watches.LogFrame(cgamestage_detail::Actor(m_pAvatar));
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->Update(elapsed);
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->Update(elapsed);
    UpdateDebugDisplay(elapsed);
}

void CGameStage::UpdateSoundListener()
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!scene)
        return;
    const CQelDTCinematicManager* cinematic = CQelDTCinematicManager::GetInstance();
    CQelSobProxy* proxy = m_pAvatar ? m_pAvatar->GetSobProxy() : nullptr;
    if (proxy && m_iLoadingMode == LOADING_PLAY && !(cinematic && cinematic->IsRunning()))
        scene->SetSoundListener(proxy->GetPLMainEntity());
    else
        scene->SetSoundListener(nullptr);
}

void CGameStage::UpdateDebugDisplay(float)
{
    const CVyrGlobal* global = CVyrGlobal::GetInstance();
    CQelSobActor* avatar = cgamestage_detail::Actor(m_pAvatar);
    if (!avatar || !global || !global->m_bDevDisplay)
        return;
    CQelCharsetPrint* print = CQelCharsetPrint::GetInstance();
    const RwV3d pos = avatar->GetPosition();
    const RwV3d dir = avatar->GetDirection();
    print->Format(m_hDebugPrint[0], "Avatar Pos : (%3.3f, %3.3f, %3.3f)", pos.x, pos.y, pos.z);
    print->Format(m_hDebugPrint[1], "Avatar Dir : (%3.3f, %3.3f, %3.3f)", dir.x, dir.y, dir.z);
    print->Format(m_hDebugPrint[2], "Avatar Fighting Mode : (%d)", avatar->IsFightingMode());
    print->Format(m_hDebugPrint[3], "Avatar Air Mode : (%d)", avatar->IsAirMode());
    print->Format(m_hDebugPrint[4], "Avatar Move Speed : (%f)", Logic_GetFrontRunSpeed(avatar));
    print->Format(m_hDebugPrint[5], "Avatar Attck Speed : (%f)", Logic_GetAttackAnimSpeed(avatar));
    cgamestage_detail::PrintState(m_hDebugPrint[6], "Avatar", avatar);
    UpdateDebugWorld(pos);
    if (CQelSobManager* sobs = CQelSobManager::GetInstance()) {
        print->Format(m_hDebugPrint[10], "Player Count : (%u)",
                      unsigned(sobs->GetSobObjectCount(CGameStageWatches::kPlayerClass)));
        print->Format(m_hDebugPrint[11], "Monster Count : (%u)",
                      unsigned(sobs->GetSobObjectCount(CGameStageWatches::kMonsterClass)));
    }
    UpdateDebugTarget(avatar);
}

void CGameStage::UpdateDebugWorld(const RwV3d& pos)
{
    CQelCharsetPrint* print = CQelCharsetPrint::GetInstance();
    RwV3d origin{};
    const int field = m_pWorldEntity ? m_pWorldEntity->GetWorldFieldIdx(pos, origin) : -1;
    const int sector = m_pWorldEntity ? WorldParam_SectorIndex(g_sQelWorldParam, pos.x, pos.z) : -1;
    print->Format(m_hDebugPrint[7], "Field Idx : (%d)", field);
    print->Format(m_hDebugPrint[8], "Sector Idx : (%d)", sector);
}

void CGameStage::UpdateDebugTarget(const CQelSob* avatar)
{
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    const std::uint32_t handle = avatar->GetTargetID();
    CQelSobActor* target =
        sobs && handle != cgamestage_detail::kNoTarget ? cgamestage_detail::Actor(sobs->GetSobObject(handle)) : nullptr;
    if (!target)
        return;
    CQelCharsetPrint* print = CQelCharsetPrint::GetInstance();
    const RwV3d a = avatar->GetPosition();
    const RwV3d t = target->GetPosition();
    const RwV3d d = target->GetDirection();
    const float dx = t.x - a.x, dy = t.y - a.y, dz = t.z - a.z;
    print->Format(m_hDebugPrint[12], "Target Pos : (%3.3f, %3.3f, %3.3f), Target Range : (%3.1fm, 2D), (%3.1fm, 3D)",
                  t.x, t.y, t.z, std::sqrt(dx * dx + dz * dz), std::sqrt(dx * dx + dy * dy + dz * dz));
    print->Format(m_hDebugPrint[13], "Target Dir : (%3.3f, %3.3f, %3.3f)", d.x, d.y, d.z);
    print->Format(m_hDebugPrint[14], "Target Move Speed : %f", Logic_GetFrontRunSpeed(target));
    print->Format(m_hDebugPrint[15], "Target Attack Speed : %f", Logic_GetAttackAnimSpeed(target));
    std::uint8_t server = 0, client = 0;
    CQelSLEventGenerator::SobGetState(handle, server, client, nullptr);
    cgamestage_detail::PrintStates(m_hDebugPrint[16], "Target", server, client);
    std::int32_t fighting = 0, air = 0;
    CQelSLEventGenerator::SobGetFightingMode(handle, fighting);
    CQelSLEventGenerator::SobGetAirMode(handle, air);
    print->Format(m_hDebugPrint[17], "Target FightingMode : (%d)", fighting);
    print->Format(m_hDebugPrint[18], "Target Air Mode : (%d)", air);
}

void CGameStage::UpdateGameEnterLoading(float elapsed)
{
    if (m_pLoadingScene && !m_pLoadingScene->Update(elapsed)) {
        m_pLoadingScene.reset();
        cgamestage_detail::EnableCameraUpdateData(0);
        m_iLoadingMode = LOADING_PLAY;
        SDL_Log("VYR loading: in game");
        // The load's temporaries are freed by now; their pages go back instead of staying resident in play.
        VyrFreeMemory_Release();
        return;
    }
    if (m_pLoadingThread) {
        if (m_pLoadingThread->GetLoadState() == CGameLoadingThread::LOAD_STATE_DONE) {
            if (CreateGuiGroupPart())
                PostMutiThreadLoading();
            return;
        }
        if (CQelSoundManager* sound = CQelSoundManager::GetInstance())
            sound->Update(elapsed);
    }
    UpdateGameEnterLoadingSchedulingWorld(elapsed);
}

void CGameStage::UpdateGameEnterLoadingSchedulingWorld(float)
{
    // Departure [world-left-to-its-loading]: while the loading thread runs, the world entity is its own (it
    // makes it, and on a failure deletes it again): the frame hands it the position only once the thread is
    // joined, where the design hands it every frame and the two threads wrote it at once.
    if (m_pLoadingThread)
        return;
    if (m_pWorldEntity)
        m_pWorldEntity->SetPlayerPosition(GetUpdateWorldPosition());
    // Without a scene manager there is no terrain to wait for: the world is ready at once.
    if (!m_bWorldReady) {
        m_bWorldReady = !m_pWorldEntity || m_pWorldEntity->GetWorldReady();
        if (!m_bWorldReady)
            return;
    }
    if (m_bLoadSchedulingPending && CQelPLResourceManager::GetInstance()->IsEmptyLoadScheduling()) {
        m_bLoadSchedulingPending = 0;
        if (!m_bAvatarCreated)
            AvatarCreate();
        SendReadyNotices(true);
        CPacketProc::GetInstance()->ActivePop(1);
        CQelSLEventGenerator::CharReady();
    }
    if (m_bAvatarCreated && !m_bEntered && AvatarReady() && !m_bLoadSchedulingPending) {
        if (m_pLoadingScene)
            m_pLoadingScene->GameLoadingFinished();
        LoadingEndProc();
    }
}

bool CGameStage::AvatarReady() const
{
    const auto* avatar = dynamic_cast<const CQelSobAvatar*>(m_pAvatar);
    if (!avatar)
        return false;
    // Without a terrain world there is no ground to stand the avatar on, and its making (which waits for the
    // ground's height) never ends: made, it is as ready as it will be.
    CQelFSMStateBase* state = avatar->GetCurrentState();
    if (!m_pWorldEntity && (!state || state->GetStateId() == CHARACT_STATE_CREATE))
        return true;
    // The avatar's readiness is its state's: not while it is being made or teleports. The states lie above the
    // objects, so it is asked here.
    return state && state->IsActorActiveState() != 0;
}

void CGameStage::SendReadyNotices(bool community)
{
    CGamePacketGenerator* game = cgamestage_detail::Game();
    if (game && community)
        game->SendCharReadyForCommunityServerNfy();
    if (CQelSLPacketGenerator* sl = API_GetSLPacketGenerator()) {
        sl->SendLoadingCompleteNfy();
        sl->SendCharSpawnReady();
    }
}

void CGameStage::LoadingEndProc()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        const CVyrGlobal* global = CVyrGlobal::GetInstance();
        dialogs->Locate_MovableDefaultPosition();
        if (global)
            dialogs->LocationDialogs(global->m_iClientWidth, global->m_iClientHeight);
    }
    // From here on the world streams what comes into view a little every frame.
    CQelPLResourceManager::GetInstance()->m_bLoadScheduling = 1;
    SetLoadObjectSeamlessScheduling(1);
    SetLoadObjectSeamlessSchedulingOneTickTime(0.001f);
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance()) {
        scene->SetThreadLoad(0);
        scene->SetWorldPVSActivation(1);
    }
    CVyrEventGenerator::EnterWorld();
    m_bEntered = true;
    // The account's window, camera and chat options, the character's quick slots and its power-reading
    // device, as stored.
    // Departure [texture-quality-at-start-only]: the mask leaves out the texture-quality bit that the full mask
    // would apply here; the quality is set once at the start, so the textures the loading just read and those read
    // later are read at one quality.
    constexpr unsigned int kAll = 0x11110111u;
    CQelStorageManager* store = GetQelStorageManager();
    for (eQEL_STORAGE_TYPE type : {eQEL_STORAGE_TYPE_ETC, eQEL_STORAGE_TYPE_CHAT, eQEL_STORAGE_TYPE_CHARACTER,
                                   eQEL_STORAGE_TYPE_CHARACTER_GAUGEL})
        store->ApplyStorageType(type, kAll);
    SDL_Log("VYR loading: end");
}

void CGameStage::CreateAvatarObject()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    // Departure [avatar-lookup-cleared-before-creation]: the look-up is cleared before the avatar is made as well
    // as after; a look-up before the avatar existed (a tick, a window) cached none, and the items its creation
    // makes, whose icons read its cooling, would not find it.
    if (global)
        global->ResetSobAvatar();
    // Departure [avatar-made-at-once]: the avatar's own models (its figure and what it wears) are read as it is
    // made, with the schedule off around its creation, where the design queues them like any other: the loading
    // ends as soon as the avatar's state is active, and the first frame in the world showed no avatar, its
    // figure and each piece it wears arriving a batch of the character schedule (0.3 s) apart.
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    const int scheduling = resources->m_bLoadScheduling;
    resources->m_bLoadScheduling = 0;
    if (info)
        m_pAvatar = CQelSLEventGenerator::SobAvatarCreate(1, info->uiSerialID, &info->sCharState, 1);
    resources->m_bLoadScheduling = scheduling;
    if (global)
        global->ResetSobAvatar();
    m_bAvatarCreated = true;
    CVyrEventGenerator::QuickSlotInfo();
}

void CGameStage::AvatarCreate()
{
    // Departure [quest-window-before-avatar]: the mobile quest and social windows are made before the avatar,
    // where the design makes them after it: the avatar's creation registers the quests in progress, and a quest
    // window made later would list none of them.
    MovilVentanas_EntrarMundo();
    CreateAvatarObject();
    if (CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance())
        camera->SetActiveActor(cgamestage_detail::Actor(m_pAvatar));
    m_AvatarController.Create();
    CInputHandler* input = CInputHandler::GetInstance();
    if (input && !m_hKeyDown)
        m_hKeyDown = input->LinkKeyDown(this, &CGameStage::KeyboardDownHandler);
}

void CGameStage::AvatarReCreate()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (m_bAvatarCreated) {
        Logic_SobTarget(0xFFFFFFFF, 255);
        CQelSLEventGenerator::GameServerChangeOut();
        if (global && global->GetAvatarInfo())
            CQelSLEventGenerator::SobDelete(global->GetAvatarInfo()->uiSerialID);
        if (global)
            global->ResetSobAvatar();
        m_pAvatar = nullptr;
        m_bAvatarCreated = false;
    }
    // The mobile windows, the controller and the key callback stay from the first creation.
    CreateAvatarObject();
    if (CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance())
        camera->SetActiveActor(cgamestage_detail::Actor(m_pAvatar));
    if (CVyrGlobal* vyr = CVyrGlobal::GetInstance())
        vyr->m_bServerChange = 0;
    m_bCommunityReadyPending = 1;
}

void CGameStage::EventProcWorldChange(std::int32_t worldChanged)
{
    // Departure [entry-world-change-waits]: a world change during the game entry waits for the loading thread to
    // finish and the dialogs made after it, where the design switches to the teleport loading at once: the
    // teleport would delete and rebuild the world entity the thread is still building, and the entry's end, which
    // joins the thread, would never run.
    if (m_pLoadingThread) {
        m_bWorldChangePending = true;
        m_iPendingWorldChanged = worldChanged;
        CPacketProc::GetInstance()->ActivePop(0);
        return;
    }
    m_pTeleportScene = std::make_unique<CGameTeleportScene>(worldChanged);
    m_bWorldChanged = worldChanged;
    m_iLoadingMode = LOADING_TELEPORT;
    m_bLoadSchedulingPending = 1;
    m_bWorldReady = 0;
    m_bEntered = false;
    // Until the teleport ends the world streams nothing new and lets go of what it leaves behind over frames.
    SetLoadObjectSeamlessScheduling(0);
    CQelPLResourceManager::GetInstance()->m_bDeleteScheduling = 1;
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->SetWorldPVSActivation(0);
    CPacketProc::GetInstance()->ActivePop(0);
    SDL_Log("VYR teleport: start world_change=%d", worldChanged);
}

RwV3d CGameStage::GetUpdateWorldPosition() const
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // While a cinematic holds the camera, the world loads around the camera.
    if (sl && !sl->IsWorldPosFromAvatar())
        if (const CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance())
            return camera->GetCameraPos();
    const bool serverChange = global && global->m_bServerChange;
    if (!serverChange && m_pAvatar)
        return m_pAvatar->GetPosition();
    const _SAvatarInfo* info = sl ? sl->GetAvatarInfo() : nullptr;
    if (!info)
        return {0, 0, 0};
    // The state is packed: its position is copied out, not pointed at.
    float loc[3];
    std::memcpy(loc,
                reinterpret_cast<const unsigned char*>(&info->sCharState.sCharStateBase) +
                    offsetof(sCHARSTATE_BASE, vCurLoc),
                sizeof loc);
    return {loc[0], loc[1], loc[2]};
}

void CGameStage::UpdateGameTeleportLoading(float elapsed)
{
    if (!m_pTeleportScene)
        return;
    m_pTeleportScene->Update(elapsed);
    switch (m_pTeleportScene->GetState()) {
    case CHAR_TELEPORT_STATE_START: m_pTeleportScene->SetState(CHAR_TELEPORT_STATE_READY); break;
    case CHAR_TELEPORT_STATE_READY: UpdateTeleportLoadingReadyScene(); break;
    case CHAR_TELEPORT_STATE_TELEPORT: UpdateTeleportLoadingTeleportScene(); break;
    case CHAR_TELEPORT_STATE_LOAD_END: UpdateTeleportLoadingLoadEndScene(); break;
    case CHAR_TELEPORT_STATE_WAIT_AVATAR:
        if (m_pWorldEntity)
            m_pWorldEntity->SetPlayerPosition(GetUpdateWorldPosition());
        if (!m_bEntered && AvatarReady() && !m_bLoadSchedulingPending) {
            LoadingEndProc();
            m_pTeleportScene->SetState(CHAR_TELEPORT_STATE_FINISH);
        }
        break;
    default: UpdateTeleportLoadingLoadFinishScene(elapsed); break;
    }
    if (m_pTeleportScene)
        SDL_Log("VYR teleport: state=%d", static_cast<int>(m_pTeleportScene->GetState()));
}

void CGameStage::UpdateTeleportLoadingReadyScene()
{
    if (m_bWorldChanged) {
        ChangeWorld();
    } else {
        PlaceAvatarAtDestination();
        cgamestage_detail::ResetCamera();
        if (m_pWorldEntity) {
            const RwV3d destination = m_pAvatar ? m_pAvatar->GetPosition() : GetUpdateWorldPosition();
            m_pWorldEntity->SetPortalPosition(destination, 1);
            m_pWorldEntity->SetPlayerPosition(destination);
            m_pWorldEntity->Update(0.01f);
        }
    }
    m_pTeleportScene->SetState(CHAR_TELEPORT_STATE_TELEPORT);
    if (m_pWorldEntity)
        m_pWorldEntity->SetPlayerPosition(GetUpdateWorldPosition());
}

void CGameStage::ChangeWorld()
{
    cgamestage_detail::SetFrameAutoUpdate(false);
    cgamestage_detail::AddCameraToWorld(false);
    CQelSLEventGenerator::CreateWorld(0);
    DeleteWorldEntity();
    PlaceAvatarAtDestination();
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    const _SAvatarInfo* info = sl ? sl->GetAvatarInfo() : nullptr;
    const RwV3d destination = info ? RwV3d{info->vCurLoc[0], info->vCurLoc[1], info->vCurLoc[2]} : RwV3d{0, 0, 0};
    CreateWorld(destination);
    cgamestage_detail::ResetCamera();
    cgamestage_detail::AddCameraToWorld(true);
    CQelSLEventGenerator::CreateWorld(1);
    cgamestage_detail::SetFrameAutoUpdate(true);
    if (m_pWorldEntity) {
        m_pWorldEntity->SetPlayerPosition(destination);
        m_pWorldEntity->Update(0.01f);
    }
}

void CGameStage::CreateWorld(const RwV3d& pos)
{
    const std::string name = Logic_GetActiveWorldName();
    if (!Vyr_ReadStageWorldHeader(name))
        return;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!scene)
        return;
    m_pWorldEntity = dynamic_cast<CQelPLWorldEntity*>(scene->CreateEntity(PLENTITY_WORLD, "QelWorld", nullptr));
    if (m_pWorldEntity && !m_pWorldEntity->CreateWorld(pos)) {
        RWS_ASSERT(false, "world " << name << " could not be built");
        DeleteWorldEntity();
    }
}

void CGameStage::DeleteWorldEntity()
{
    if (!m_pWorldEntity)
        return;
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->DeleteEntity(m_pWorldEntity);
    m_pWorldEntity = nullptr;
}

void CGameStage::PlaceAvatarAtDestination()
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    const _SAvatarInfo* info = sl ? sl->GetAvatarInfo() : nullptr;
    if (!m_pAvatar || !info)
        return;
    const RwV3d pos{info->vCurLoc[0], info->vCurLoc[1], info->vCurLoc[2]};
    RwV3d dir{info->vCurDir[0], info->vCurDir[1], info->vCurDir[2]};
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    if (length < 0.0001f)
        dir = m_pAvatar->GetDirection();
    else
        dir = {dir.x / length, dir.y / length, dir.z / length};
    m_pAvatar->SetPosition(&pos);
    m_pAvatar->SetDirection(&dir);
}

void CGameStage::UpdateTeleportLoadingTeleportScene()
{
    if (m_pWorldEntity)
        m_pWorldEntity->SetPlayerPosition(GetUpdateWorldPosition());
    if (!m_bWorldReady) {
        m_bWorldReady = !m_pWorldEntity || m_pWorldEntity->GetWorldReady();
        if (!m_bWorldReady)
            return;
    }
    if (!m_bLoadSchedulingPending || !CQelPLResourceManager::GetInstance()->IsEmptyLoadScheduling())
        return;
    m_bLoadSchedulingPending = 0;
    if (!m_bAvatarCreated)
        AvatarCreate();
    if (CVyrGlobal* global = CVyrGlobal::GetInstance(); global && global->m_bServerChange)
        AvatarReCreate();
    m_pTeleportScene->SetState(CHAR_TELEPORT_STATE_LOAD_END);
    CPacketProc::GetInstance()->ActivePop(1);
    CQelSLEventGenerator::CharReady();
}

void CGameStage::UpdateTeleportLoadingLoadEndScene()
{
    if (m_pWorldEntity)
        m_pWorldEntity->SetPlayerPosition(GetUpdateWorldPosition());
    if (!m_pTeleportScene->IsAvatarReadySend())
        return;
    // The teleport reply that landed the avatar near may have announced this arrival already.
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global || global->TakeArrivalNotices()) {
        SendReadyNotices(m_bCommunityReadyPending != 0);
    } else if (m_bCommunityReadyPending) {
        if (CGamePacketGenerator* game = cgamestage_detail::Game())
            game->SendCharReadyForCommunityServerNfy();
    }
    m_bCommunityReadyPending = 0;
    m_pTeleportScene->SetState(CHAR_TELEPORT_STATE_WAIT_AVATAR);
}

void CGameStage::UpdateTeleportLoadingLoadFinishScene(float elapsed)
{
    if (m_pWorldEntity)
        m_pWorldEntity->SetPlayerPosition(GetUpdateWorldPosition());
    // The second update of the frame: the finishing fade or direction runs at twice the frame's pace.
    m_pTeleportScene->Update(elapsed);
    if (!m_pTeleportScene->IsFinish())
        return;
    SetLoadObjectSeamlessScheduling(1);
    SetLoadObjectSeamlessSchedulingOneTickTime(0.001f);
    m_pTeleportScene.reset();
    cgamestage_detail::EnableCameraUpdateData(0);
    m_iLoadingMode = LOADING_PLAY;
    SDL_Log("VYR teleport: end");
}
