// The client application object in its first form: the creation steps whose
// subsystems exist, in the table's order, and the per-frame order of work.
#include "VyrClient/Client/Main/shell/VyrFixedFrame.h"
#include "VyrClient/Client/Main/shell/CVyrApplication.h"
#include "VyrClient/Client/Main/logic/CAvatarController.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/VyrLogicRules.h"
#include "VyrClient/Client/Main/logic/CVyrCursorLink.h"
#include "VyrClient/Client/Main/logic/CVyrUIConfigLink.h"
#include "VyrClient/Client/Main/logic/VyrHtmlTags.h"
#include "VyrClient/Client/Main/logic/VyrOptionFile.h"
#include "VyrClient/Client/Main/logic/VyrOptionMovie.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/framework/ShellSettings.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "shared/text/VyrTextFormat.h"
#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CPlayerNameText.h"
#include "VyrClient/Client/Main/ui/framework/VyrDisplayNames.h"
#include "VyrClient/Client/Main/shell/VyrStorageApply.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGambleResultGui.h"
#include "VyrClient/Client/Main/ui/chat/CGMChatGui.h"
#include "VyrClient/Client/Main/ui/framework/gauge/CSubGaugeGui.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/shell/stage/VyrStageAlarm.h"
#include "VyrClient/Client/Main/shell/stage/CGameStage.h"
#include "VyrClient/Client/Main/shell/stage/CGameStageWatches.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CVYRUIConfig.h"
#include "VyrClient/Client/Main/ui/framework/CFilterManager.h"
#include "VyrClient/Client/Main/protocol/core/CDisplayParser.h"
#include "VyrClient/Client/Main/protocol/core/CPacketTracer.h"
#include "gui/core/CComponentTokenizer.h"
#include "gui/richtext/CHtmlBox_Generic.h"
#include "gui/richtext/CHtmlDoc.h"
#include "gui/richtext/CHtmlTokenizer.h"
#include "gui/widgets/CQelFlasherManager.h"
#include "gui/CSetupGUI.h"
#include "gui/CTextLayout.h"
#include "VyrClient/Client/Main/shell/CWorldTextLayout.h"
#include "gui/core/UiScale.h"
#include "presentation/QelPLApi.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/character/QelPLPalette.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/core/QelPLSceneLinks.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelResourceScheduleUnit.h"
#include "presentation/QelPLVisualManager.h"
#include "sound/QelSoundLogic.h"
#include "port/audio/FmodShimHooks.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "VyrClient/Client/Main/protocol/VyrNetworkEvent.h"
#include "VyrClient/Client/Main/protocol/VyrProtocolLink.h"
#include "VyrClient/Client/Main/protocol/login/VyrSesion.h"
#include "VyrClient/Client/Main/shell/CDiscord.h"
#include "VyrClient/Client/Main/shell/MSJExceptionHandler.h"
#include "VyrClient/Client/Main/shell/VyrExceptionHandler.h"
#include "VyrClient/Client/Main/shell/VyrMoodLink.h"
#include "VyrClient/Client/Main/base/global/CVyrExtraErrorReport.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/shell/stage/CStageManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/CWorkTreadMgr.h"
#include "network/QelClientNet.h"
#include "core/QelLog.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CEventTimer.h"
#include "port/basics/VyrConfig.h"
#include "VyrClient/Client/Main/shell/CDumpCmdManager.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/shell/CMoviePlayer.h"
#include "VyrClient/Client/Main/shell/CQelGammaController.h"
#include "VyrClient/Client/Main/shell/CVYRAddinManager.h"
#include "VyrClient/Client/Main/shell/CVyrInputEventListener.h"
#include "VyrClient/Client/Main/shell/VyrCicloVida.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraKnockDownMatrixController.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLQVTCrowdManager.h"
#include "shared/io/QelFileSerializer.h"
#include "core/QelCharsetPrint.h"
#include "core/QelSystemInfo.h"
#include "core/QelCoreApi.h"
#include "core/QelLoadingController.h"
#include "core/QelTimer.h"
#include "core/RwsEventHandler.h"
#include "port/basics/QelFile.h"
#include "port/input/CSdlInputSource.h"
#include "port/input/CSdlTextInput.h"
#include "sound/QelSoundManager.h"
#include "sound/QelSoundGlobal.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGlobalComponent.h"
#include "gui/core/CStringLocalConverter.h"
#include "presentation/core/QelPLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"

#include <SDL3/SDL.h>

#include "gui/core/CFontManager.h"

#if VYR_HAS_ENGINE
#include "presentation/effects/CQelPostEffectCamera.h"
#include "VyrClient/Client/Main/ui/options/CTeleportProposalManager.h"
#include "VyrClient/Client/Main/ui/touch/MobileHud.h"
#include "core/RsCharsetPrint.h"
#include "engine/RtCharset.h"
#include "engine/RwEngine.h"
#include "engine/RwRaster.h"
#include "engine/types/RwRGBA.h"
#include "port/device/BgfxD3D9Programs.h"
#include "port/gpu/rwgpu.h"
#include <stb_image_write.h>
#endif

#include <algorithm>
#include <utility>
#include <cstring>
#include <string_view>
#include <cstdlib>
#include <cstdio>
#include <mutex>
#include <map>
#include <set>
#include <typeinfo>
#include <cxxabi.h>

#if VYR_HAS_ENGINE
namespace cvyrapplication_detail {
// A dialog's class, as a screenshot's text layout names its window.
std::string ClassName(const CQelPLGui& dialog)
{
    int status = 0;
    char* plain = abi::__cxa_demangle(typeid(dialog).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : typeid(dialog).name();
    std::free(plain);
    return name;
}

// A colour as the character set takes it: the four bytes in memory order.
std::uint32_t Pack(const RwRGBA& c)
{
    std::uint32_t v = 0;
    std::memcpy(&v, &c, sizeof v);
    return v;
}

// Screen-space quads: no culling in the 2-D pass.
void NoCulling()
{
    if (RwEngineInstance && RwEngineInstance->device.renderStateSet)
        RwEngineInstance->device.renderStateSet(20, reinterpret_cast<void*>(std::uintptr_t(1)));
}
} // namespace cvyrapplication_detail
#endif

namespace cvyrapplication_detail {
// The display mode's keys of "[GRAPHIC]".
constexpr unsigned int kStoredWidth = 2000, kStoredHeight = 2001, kStoredDepth = 2002, kStoredWindowMode = 2004;

// The wanted pack types that have a pack header on disk.
// Departure [pack-flags-for-packs-on-disk]: only the wanted types whose pack has records are switched on (and
// only their loaders linked), where the design switches on all of 1007: the data here is loose files, and a type
// switched on without its pack sends its readers to a pack that is not there instead of to the files.
unsigned int ActiveTypesOnDisk(const CQelPLResoucePackManager& packs, unsigned int wanted)
{
    unsigned int active = 0;
    for (int type = 0; type < CQelPLResoucePackManager::PACK_COUNT; ++type) {
        const CQelPLResourcePack* pack = packs.GetPack(static_cast<CQelPLResoucePackManager::EPackType>(type));
        if ((wanted & (1u << type)) && pack && pack->GetRecordCount() > 0)
            active |= 1u << type;
    }
    return active;
}

bool ContractPackLoad(const char* name, char** buffer, int* size)
{
    void* bytes = nullptr;
    ScriptPackLoad(name, &bytes, size);
    *buffer = static_cast<char*>(bytes);
    return bytes != nullptr;
}
// The event handler's system messages reach the alarm manager, which lies
// above it.
CVyrAlarmLink::SHooks AlarmHooks()
{
    CVyrAlarmLink::SHooks hooks;
    // Each message named by its key also goes to the log, for a run without a screen.
    hooks.pKeyAlarm = [](const std::string& key, int type) {
        SDL_Log("VYR alarm %s", key.c_str());
        CAlarmManager::GetInstance()->AlarmMessage(key, type);
    };
    hooks.pTextAlarm = [](const wchar_t* text, unsigned int kind) {
        CAlarmManager::GetInstance()->AlarmMessage(text, kind, nullptr, 1, 0, 0.0f, nullptr, nullptr);
    };
    hooks.pFormattedKeyAlarm = [](const std::string& key, int type, std::span<const SVyrFormatArg> args) {
        SDL_Log("VYR alarm %s", key.c_str());
        std::string copy = key;
        CAlarmManager::GetInstance()->vFormattedAlarmMessage(copy, type, 0.0f, nullptr, args);
    };
    hooks.pFormattedTextAlarm = [](const wchar_t* format, std::span<const SVyrFormatArg> args) {
        CAlarmManager::GetInstance()->vFormattedAlarmMessage(format, args);
    };
    hooks.pFormattedKeyBox = [](const std::string& key, int type, sMsgBoxData* data,
                                std::span<const SVyrFormatArg> args) {
        SDL_Log("VYR alarm %s", key.c_str());
        std::string copy = key;
        CAlarmManager::GetInstance()->vFormattedAlarmMessage(copy, type, 0.0f, data, args);
    };
    return hooks;
}
} // namespace cvyrapplication_detail

void VyrCreateFail(int code, const std::string& detail)
{
    if (FILE* f = qel_fopen("create_fail.txt", "a")) {
        std::fprintf(f, "CreateSubSystem failed at VyrApplication:%d%s%s\n", code, detail.empty() ? "" : ": ",
                     detail.c_str());
        std::fclose(f);
    }
}

CVyrApplication::CVyrApplication()
{
    m_pInstance = this;
    CQelTimer::ActiveInterpolation(true);
    if (const char* ms = std::getenv("VYR_QUIT_AFTER_MS"); ms && *ms)
        m_iExitAfterMs = std::atoll(ms);
    if (const char* png = std::getenv("VYR_SHOT"); png && *png)
        m_strCapture = png;
    m_fFixedFrame = VyrFixedFrame_Read();
    // With a fixed frame time a run's pictures must not depend on how fast the machine reads a model: each
    // scheduled model counts a fixed 6 ms of its batch's budget instead of the time it took, and each of the
    // game entry's dialog rows 2 ms of its frame's share.
    if (m_fFixedFrame > 0.0f) {
        g_fScheduleModelCost = 0.006f;
        CGameStage::SetFixedGuiRowCost(0.002f);
    }
    if (m_iExitAfterMs >= 0 && m_fFixedFrame > 0.0f)
        m_iDeadlineFrames = VyrFixedFrame_Frames(m_iExitAfterMs, m_fFixedFrame);
    if (const char* inARow = std::getenv("VYR_BACK_TO_BACK"); inARow && std::string_view(inARow) == "1")
        SetBackToBackFrames(m_fFixedFrame > 0.0f);
    if (const char* every = std::getenv("VYR_DRAW_EVERY"); every && *every)
        m_iDrawEvery = std::clamp(std::atoi(every), 1, 60);
    if (const char* timings = std::getenv("VYR_FRAME_TIMES"); timings && *timings) {
        m_pFrameTimes = std::fopen(timings, "w");
        if (!m_pFrameTimes)
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR VYR_FRAME_TIMES=%s cannot be written", timings);
    }
    if (IInputSource* source = VyrGetInputSource())
        source->SetListener(CVyrInputEventListener::GetInstance());
}

CVyrApplication::~CVyrApplication()
{
    if (m_pFrameTimes)
        std::fclose(m_pFrameTimes);
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

// Microseconds of real time, whatever clock the game runs on: the frame's cost, not its game time.
// The drawing's share of it says whether a long frame's update or its draws made it so; the renderer's number
// for the frame it drew joins the line to the renderer's own logs, which a picture's extra frame puts out of step.
void CVyrApplication::WriteFrameTime(std::int64_t startNs, bool drawn, std::int64_t drawNs, unsigned rendererFrame)
{
    const std::int64_t us = (vyr_time_detail::real_ns() - startNs) / 1000;
    const char* stage = CStageManager::ActiveStageName();
    std::fprintf(m_pFrameTimes, "%s %d %lld %d %lld %u\n", stage ? stage : "-", drawn ? 1 : 0,
                 static_cast<long long>(us), CStageManager::ActiveStageInPlay() ? 1 : 0,
                 static_cast<long long>(drawNs / 1000), rendererFrame);
}

bool CVyrApplication::Create(HINSTANCE instance, int x, int y, int width, int height, bool fullScreen)
{
    // Departure [no-file-keeps-window]: with no file of the player's, or one that names no size, the stored
    // display mode is the window the client opens, not the defaults' 1280 x 1024 full screen, which the first
    // login screen would otherwise switch to. The window's size goes in first: a file that names one reads
    // over it.
    using namespace cvyrapplication_detail;
    CQelStorageManager* store = CQelStorageManager::GetInstance();
    store->SetData(kStoredWidth, width);
    store->SetData(kStoredHeight, height);
    store->SetData(kStoredDepth, GetBitDepth());
    if (!Logic_LoadSystemOption())
        store->SetData(kStoredWindowMode, !fullScreen);
    // Departure [window-place-kept]: the place is the boot's (a kept one on a screen, or the window
    // manager's choice), not the screen's corner, where a window's frame lies off the screen.
    return CQelApplication::Create(instance, x, y, width, height, fullScreen);
}

const std::vector<const char*>& CVyrApplication::MissingCreateSteps()
{
    // Each waits for its subsystem; it takes its place in CreateSubSystem when that lands.
    static const std::vector<const char*> steps;
    return steps;
}

bool CVyrApplication::CreateGlobalAndCore(int, int)
{
    // The developers' access code is a setting of theirs, never built in: without it no one is a developer.
    if (const char* code = std::getenv("VYR_DEVELOPMENT_CODE"))
        API_SetSLDevMasterCode(code);
    const int devMaster = API_LoadSLDevMasterInformation("devmaster.xml");
    if (devMaster == 1)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Error",
                                 "Develoment master file is invalid key\n master debug can not use !!!\n"
                                 "Please contact the client programmer.",
                                 nullptr);
    if (!Logic_IsDevUser())
        QelTraceEnable_inRelease(false);
    RWS::CEventHandler::Open(0, 0);
    RWS::CEventHandler::RegisterStreamChunkHandlers();
    m_bEventFramework = true;
    Vyr_LinkProtocol();
    Vyr_LinkAccountOptionSave(&Logic_SaveAccountOption);
    if (!m_Global.Create(GetHWnd())) {
        RWS_ASSERT(false, "vyr global create fail");
        VyrCreateFail(404);
        return false;
    }
    m_bGlobalCreated = true;
    SetErrorReport();
    if (!API_CoreInit()) {
        VyrCreateFail(415);
        return false;
    }
    m_bCore = true;
    gui::escala_ui::CargarConfig(nullptr);
    ApplyUiScale(m_iScreenWidth, m_iScreenHeight);
    return true;
}

void CVyrApplication::ApplyUiScale(int width, int height)
{
    gui::escala_ui::ConfigurarPantalla(width, height);
    int virtualWidth = width;
    int virtualHeight = height;
    gui::escala_ui::TamanoVirtual(width, height, &virtualWidth, &virtualHeight);
    m_Global.m_iClientWidth = virtualWidth;
    m_Global.m_iClientHeight = virtualHeight;
}

bool CVyrApplication::CreatePresentationAndPacks()
{
    m_bPresentation = API_PLInit() != 0;
    GetQelStorageManager()->ApplyStorageType(eQEL_STORAGE_TYPE_GRAPHIC, 4096);
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    packs->LoadPackHeader();
    packs->SetActiveTypeFlags(cvyrapplication_detail::ActiveTypesOnDisk(*packs, 1007));
    LinkFileLoaders(packs->GetActiveTypeFlags());
    CQelPLPalette::CreateInstance();
    CQelPLEmblemMaker::CreateInstance();
    LinkSceneServices();
    return true;
}

void CVyrApplication::LinkSceneServices()
{
    // The GUI is drawn through its bridge, which the visual manager makes, updates and draws.
    SQelPLSceneLinks links;
    links.pfnGuiCreate = [](int width, int height) { return CQelPLGuiManager::GetInstance()->Create(width, height); };
    links.pfnGuiDestroy = [] { CQelPLGuiManager::GetInstance()->Destroy(); };
    links.pfnGuiUpdate = [](float elapsed) { CQelPLGuiManager::GetInstance()->Update(elapsed); };
    links.pfnGuiUpdateBeforeCamera = [](float elapsed) {
        CQelPLGuiManager::GetInstance()->UpdateBeforeCamera(elapsed);
    };
    // A developer may hide the interface to look at the world alone.
    links.pfnGuiRender = [] {
        if (!CAvatarController::bDrawGUI)
            CQelPLGuiManager::GetInstance()->Render();
    };
    links.pfnGuiPostRender = [] { CQelPLGuiManager::GetInstance()->PostRender(); };
    links.pfnSetListenerPosition = [](float x, float y, float z) {
        CQelSoundManager::GetInstance()->SetListenerPosition(x, y, z);
    };
    links.pfnSetListenerFrame = [](float px, float py, float pz, float ax, float ay, float az, float ux, float uy,
                                   float uz) {
        CQelSoundManager::GetInstance()->SetListenerPosition(px, py, pz, ax, ay, az, ux, uy, uz);
    };
    links.pfnSoundUpdate = [](float elapsed) { CQelSoundManager::GetInstance()->Update(elapsed); };
    LinkSceneManagerServices(links);
    CPlayerNameText::Link();
}

void CVyrApplication::LinkFileLoaders(unsigned int active)
{
    using Packs = CQelPLResoucePackManager;
    // A type without a pack on disk keeps its loose files: its loader stays unlinked.
    const auto on = [active](Packs::EPackType type) { return (active & (1u << type)) != 0; };
    LinkTextureLoad(ResourcPackTextureLoad);
    if (on(Packs::PACK_GUI))
        gui::LinkGuiScriptLoad(GuiPackLoad);
    if (on(Packs::PACK_FLASH))
        LinkFlashResourceLoad(FlashPackLoad);
    if (on(Packs::PACK_SOUND)) {
        LinkLoadSound_from_Memory(SoundPackLoad);
        Link_IsExistSoundFile(IsExistSoundFile);
    }
    if (on(Packs::PACK_SCRIPT)) {
        LinkLoadEmblemStuff(ScriptPackLoad);
        LinkHtmlScriptLoad(ScriptPackLoad);
        CVyrGlobal::LinkLoadContract(cvyrapplication_detail::ContractPackLoad);
    }
}

void CVyrApplication::UnLinkFileLoaders()
{
    UnLinkTextureLoad();
    gui::UnLinkGuiScriptLoad();
    UnLinkFlashResourceLoad();
    UnLinkLoadSound_from_Memory();
    UnLink_IsExistSoundFile();
    UnLinkLoadEmblemStuff();
    UnLinkHtmlScriptLoad();
    CVyrGlobal::UnLinkLoadContract();
}

bool CVyrApplication::CreateUIConfigAndStrings()
{
    m_pUIConfig = std::make_unique<CVYRUIConfig>();
    if (!m_pUIConfig->Load()) {
        RWS_ASSERT(false, "UI configuration " << m_pUIConfig->GetLoadError());
        VyrCreateFail(487, m_pUIConfig->GetLoadError());
        return false;
    }
    m_Global.SetUIConfig(m_pUIConfig.get());
    // The texts of an earlier boot in this process would make every key a duplicate.
    CDisplayStringManager::GetInstance()->Clear();
    LoadDisplayStrings(".\\language\\local_data.dat", ".\\language\\local_msg_type.alm", 0);
    LoadDisplayStrings(".\\language\\local_sync_data.dat", ".\\language\\local_sync_msg_type.alm", 1);
    return true;
}

void CVyrApplication::LoadDisplayStrings(const char* texts, const char* alarms, int table)
{
    const CDisplayParser parser(texts);
    CDisplayStringManager::GetInstance()->InsertOptions(parser, static_cast<unsigned int>(table));
    CAlarmManager::GetInstance()->ParseData(parser, alarms, table);
}

bool CVyrApplication::CreateVisualManager()
{
    m_pVisualManager = new CQelPLVisualManager;
    if (!m_pVisualManager->Create()) {
        VyrCreateFail(584);
        return false;
    }
    CQelPLSceneManagerFactory::ActiveSceneManager(m_pVisualManager);
    return true;
}

void CVyrApplication::DestroyVisualManager()
{
    if (!m_pVisualManager)
        return;
    m_pVisualManager->Destroy();
    delete m_pVisualManager;
    m_pVisualManager = nullptr;
}

bool CVyrApplication::SetupGui(int width, int height)
{
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    if (!gui::CSetupGUI::Init(
            GetHWnd(), width, height, bridge->GetGuiManager(), const_cast<char*>(".\\gui\\Font\\GuiFont.def"),
            const_cast<char*>(".\\script\\metatag.htm"), const_cast<char*>(".\\gui\\Font\\FlashFont.def"),
            const_cast<char*>(".\\gui\\particle\\VYR_2DParticle.2ps"))) {
        const std::string& cause = gui::g_FontMgr.GetLoadError();
        RWS_WARNING(false, "FAILED TO INIT GUI");
        if (!cause.empty())
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR %s", cause.c_str());
        VyrCreateFail(595, cause);
        return false;
    }
    m_bSetupGui = true;
    gui::CGlobalComponent* global = gui::CGlobalComponent::GetInstance();
    global->CreateComponent("gui\\GlobalGui.rsr", "gui\\GlobalGui.srf", "gui\\GlobalGui.frm",
                            bridge->GetResourceManager(), bridge->GetSurfaceManager(), bridge->GetComponentManager(),
                            bridge->GetGuiManager());
    global->SetToolTip("tooltipcomponent");
    return true;
}

bool CVyrApplication::CreateSubSystem(int width, int height, bool zBuffer)
{
    if (!CQelApplication::CreateSubSystem(width, height, zBuffer))
        return false;
    if (!CreateGlobalAndCore(width, height))
        return false;
    m_pGammaController = new CQelGammaController;
    m_pGammaController->Create(GetQelStorageManager()->GetFloatData(2003));
    GetQelStorageManager()->SetCommonApplyFunc(&Logic_ApplyQelStorageUnit);
    if (!CreatePresentationAndPacks() || !CreateUIConfigAndStrings())
        return false;
    m_pPLEventHandler = new CQelPLEventHandler;
    if (!m_pPLEventHandler->Create()) {
        VyrCreateFail(508);
        return false;
    }
    CPetitionManager::CreateInstance();
    if (!LoadProperties())
        return false;
#if VYR_HAS_ENGINE
    if (IsEngineStarted()) {
        m_pCamera = new CQelPostEffectCamera;
        RwCamera* scene = m_pCamera->Create(width, height, zBuffer ? 1 : 0, 0.5f, 512.0f);
        if (!scene) {
            VyrCreateFail(566);
            return false;
        }
        CQelPLGlobal::SetActiveCamera(scene);
        m_pCharset = RtCharsetCreate(cvyrapplication_detail::Pack(m_CharsetForeground),
                                     cvyrapplication_detail::Pack(m_ClearColour));
        if (!m_pCharset) {
            VyrCreateFail(577);
            return false;
        }
    }
#endif
    if (!CreateVisualManager() || !SetupGui(m_Global.m_iClientWidth, m_Global.m_iClientHeight))
        return false;
    // A failed start leaves the manager unusable: the client runs silent.
    CQelSoundManager::GetInstance()->Init(".\\sound\\", 1.0f, 1.0f, 1.0f, 0.5f);
    // Under fixed frames the silent output mixes one frame's samples a frame, not what the wall clock
    // says went by: which frame a sound ends in is then the same on a loaded machine as on an idle one.
    if (m_fFixedFrame > 0.0f && CQelSoundManager::IsUsableSound())
        FMODSHIM_System_SetClock(CQelSoundGlobal::m_pFMODSystem, [this] { return m_dFixedFrameTime; });
    Vyr_LinkMoodManager();
    LinkCallback_GetNPCJobName(&Logic_GetNPCJobName);
    if (!API_SLInit(0, m_pCamera, 1, 1)) {
        VyrCreateFail(627);
        return false;
    }
    if (!LoadCrowdDirection())
        return false;
    ApplySoundVolumes();
    gui::CHtmlDoc::LinkUserTag(&Logic_CallbackHtmlUserTag);
    gui::CHtmlBox_Generic::LinkHtmlLinkTag(&Logic_CallbackHtmlLinkTag);
    if (!CLobbyManager::CreateInstance()) {
        VyrCreateFail(697);
        return false;
    }
    CLobbyManager::LinkLastServerFarm([]() -> std::uint8_t {
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        return global ? global->m_byLastServerFarm : 255;
    });
    m_pEventHandler = new CVyrEventHandler;
    if (!m_pEventHandler->Create()) {
        VyrCreateFail(702);
        return false;
    }
    CVyrAlarmLink::Link(cvyrapplication_detail::AlarmHooks());
    CVyrCursorLink::Link(
        {[](float elapsed, sWorldPickInfo_for_Cursor* pick) { CCursorManager::GetInstance()->Update(elapsed, pick); },
         [] {
             CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
             return guis && guis->IsGuiFocus();
         }});
    CVyrUIConfigLink::Link([] {
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        CVYRUIConfig* config = global ? global->GetUIConfig() : nullptr;
        return config && config->Reflash();
    });
    CMsgBoxManager::CreateInstance();
    LinkConnectingBox(true);
    Vyr_LinkReturnToLogin(&VyrCicloVida_VolverALogin);
    LinkShellSettings(true);
    Vyr_LinkItemMoveDialogs(true);
    CTeleportProposalManager::CreateInstance();
    return CreateStagesAndRest();
}

// A developer may read the XML property files in place of the binary sets.
bool CVyrApplication::LoadProperties()
{
    const SDevMasterInfo* dev = API_GetSLDevMasterInformation();
    const bool xml = Logic_IsDevUser() && dev && dev->iDataFileXml != 0;
    if (xml ? m_PropertyContainer.Load() : m_PropertyContainer.LoadSerialize(0, nullptr))
        return true;
    RWS_ASSERT(false, "Property container load fail");
    VyrCreateFail(548);
    return false;
}

// The background volume option drives every channel group but the interface's.
void CVyrApplication::ApplySoundVolumes()
{
    const float volume = GetQelStorageManager()->GetFloatData(4001);
    for (int group : {1, 2, 3, 8, 9, 11})
        CQelSoundManager::GetInstance()->SetGroupVolume(group, volume);
}

// No line goes to the failure file for the direction: the assertion says which file.
bool CVyrApplication::LoadCrowdDirection()
{
    static constexpr const char* kFile = ".\\property\\OskaruDirection.dtf";
    CQelSLQVTCrowdManager* crowd = CQelSLQVTCrowdManager::GetInstance();
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    if (!(packs->GetActiveTypeFlags() & (1u << CQelPLResoucePackManager::PACK_PROPERTY))) {
        if (crowd->Load(kFile))
            return true;
        RWS_ASSERT(false, "Can not load scprit file of name : " << kFile);
        return false;
    }
    void* data = nullptr;
    int size = 0;
    packs->LoadProperty(kFile, &data, &size);
    const std::unique_ptr<char[]> bytes(static_cast<char*>(data));
    if (!bytes) {
        RWS_ASSERT(false, "Can not load scprit file of name : " << kFile);
        return false;
    }
    CQelFileSerializer serializer(0x100000, 0x100000);
    serializer.In(bytes.get(), size);
    return crowd->Load(serializer);
}

// The stages and the replies below the dialogs show and remove the "connecting"
// box, close an NPC dialog and message boxes and let the action keys go
// through these.
void CVyrApplication::LinkConnectingBox(bool link)
{
    if (!link) {
        Vyr_LinkStageMsgBox(nullptr);
        Vyr_LinkNetConnectBoxDelete(nullptr);
        Vyr_LinkDialogs({});
        return;
    }
    SVyrDialogLink dialogs;
    dialogs.pfnOpenNpcDialog = [] {
        CDialogManager* manager = CDialogManager::GetInstance();
        return manager ? manager->GetOpendNPCDIalog() : 255;
    };
    dialogs.pfnFormatDisplayText = [](const char* key, std::span<const SVyrFormatArg> args) {
        std::wstring text;
        VyrFormatText(CDisplayStringManager::GetInstance()->GetString(key), args, text);
        return text;
    };
    dialogs.pfnDeleteMsgBox = [](const char* key) {
        if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance())
            boxes->DeleteMsgBox(key);
    };
    dialogs.pfnResetInput = [] {
        if (CInputActionMap* map = CInputActionMap::GetInstance())
            map->Reset();
    };
    dialogs.pfnIsOpenDialog = [](int dialogId) {
        CDialogManager* manager = CDialogManager::GetInstance();
        return manager && manager->IsOpenDialog(dialogId) != 0;
    };
    dialogs.pfnGuardGaugeState = [] { return CSubGaugeGui::GetGuardGaugeState(); };
    dialogs.pfnSurfaceManager = []() -> gui::CSurfaceManager* {
        CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
        return guis ? guis->GetSurfaceManager() : nullptr;
    };
    dialogs.pfnGMChatText = [](const wchar_t* text) {
        CDialogManager* manager = CDialogManager::GetInstance();
        if (auto* chat = manager ? dynamic_cast<CGMChatGui*>(manager->GetDialog(CGMChatGui::kDialogId)) : nullptr)
            chat->SetGMText(text);
    };
    dialogs.pfnCanAcceptOthersAsk = [] { return Logic_CanAcceptOthersAsk(); };
    dialogs.pfnServerResultText = [](const char* key) {
        const wchar_t* text = CDisplayStringManager::GetInstance()->GetString(key, 1);
        return std::wstring(text ? text : L"");
    };
    // A gacha notice during the capsule gamble's roulette waits for its end.
    dialogs.pfnDeferGachaNotice = [](const std::wstring& text) {
        return CQVTGambleResultGui::DeferGachaNotice(text.c_str());
    };
    Vyr_LinkDialogs(dialogs);
    Vyr_LinkStageMsgBox(
        [](const char* key, float seconds) { CAlarmManager::GetInstance()->AlarmMessage(key, 0, nullptr, seconds); });
    Vyr_LinkNetConnectBoxDelete([] {
        if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance())
            boxes->DeleteNetConnectBox();
    });
}

namespace cvyrapplication_detail {

// The sizes the resolution row offers a window (chosen: the common desktop ones), those that fit its screen.
constexpr std::pair<int, int> kWindowSizes[] = {{1024, 768},  {1152, 864},  {1280, 720},  {1280, 800},
                                                {1280, 1024}, {1366, 768},  {1440, 900},  {1600, 900},
                                                {1680, 1050}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

// A window: each size that fits the screen's usable area within the frame, and the window's own; full
// screen: the display's modes, one a size. From the smallest up.
std::vector<vyr_shell_settings::SScreenMode> OfferedModes(const CQelApplication& app, bool fullScreen)
{
    std::vector<vyr_shell_settings::SScreenMode> modes;
    const auto add = [&modes](int width, int height) {
        const bool listed = std::any_of(modes.begin(), modes.end(), [&](const vyr_shell_settings::SScreenMode& m) {
            return m.width == width && m.height == height;
        });
        if (!listed)
            modes.push_back({width, height, 32, false});
    };
    SDL_Window* window = app.GetSdlWindow();
    if (fullScreen) {
        int count = 0;
        const SDL_DisplayID display = window ? SDL_GetDisplayForWindow(window) : SDL_GetPrimaryDisplay();
        if (SDL_DisplayMode** offered = display ? SDL_GetFullscreenDisplayModes(display, &count) : nullptr) {
            for (int i = 0; i < count; ++i)
                add(offered[i]->w, offered[i]->h);
            SDL_free(offered);
        }
    } else {
        int x = 0, y = 0, width = 0, height = 0;
        if (app.UsableArea(&x, &y, &width, &height)) {
            int top = 0, left = 0, bottom = 0, right = 0;
            if (!window || !SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right))
                top = left = bottom = right = 0;
            for (const auto& [w, h] : kWindowSizes)
                if (w <= width - left - right && h <= height - top - bottom)
                    add(w, h);
        }
        add(app.GetModeWidth(), app.GetModeHeight());
    }
    std::sort(modes.begin(), modes.end(), [](const auto& a, const auto& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    return modes;
}

} // namespace cvyrapplication_detail

// The option windows set the movie player's volume and the gamma ramp at
// once, and read the screen mode and the modes it may take, through the links the shell gives them.
void CVyrApplication::LinkShellSettings(bool link)
{
    vyr_shell_settings::SLinks links;
    if (link) {
        links.setMovieVolume = [](float volume) {
            if (CMoviePlayer* player = CMoviePlayer::GetInstance())
                player->SetVolume(volume);
        };
        links.setGammaRamp = [](float gamma) {
            if (m_pInstance)
                m_pInstance->SetGammaRamp(gamma);
        };
        links.screenMode = [] {
            vyr_shell_settings::SScreenMode mode;
            if (m_pInstance) {
                mode.width = m_pInstance->GetClientWidth();
                mode.height = m_pInstance->GetClientHeight();
                mode.depth = 32;
                mode.fullScreen = m_pInstance->IsFullScreen() != 0;
            }
            return mode;
        };
        links.videoModes = [](bool fullScreen) {
            return m_pInstance ? cvyrapplication_detail::OfferedModes(*m_pInstance, fullScreen)
                               : std::vector<vyr_shell_settings::SScreenMode>{};
        };
    }
    vyr_shell_settings::Link(links);
}

bool CVyrApplication::CreateStagesAndRest()
{
    m_pStageManager = new CStageManager;
    if (!m_pStageManager->Create()) {
        VyrCreateFail(713);
        return false;
    }
    m_pDumpCmdManager = new CDumpCmdManager;
    CCursorManager::GetInstance()->CreateInstance();
    CCursorManager::GetInstance()->InitLobbyCursor();
    MSJExceptionHandler::SetApplicationFilter(VyrExceptionHandler);
    m_Global.LoadingContractInfo();
    CVyrEventGenerator::StageCreate("LogIn");
    GetChattingFilter()->Create();
    CVYRAddinManager::Init();
    API_InitDoubleClickInterval();
    CMoviePlayer::CreateInstance();
    // The cursor, the post effects and the drawing stop while a full-screen movie plays; the post
    // effects come back as the stored HDR option has them.
    Vyr_LinkOptionMovieScreen([](bool playing) {
        CCursorManager::GetInstance()->ShowMouseCursor(playing ? 0 : 1);
        CQelPostEffectCamera::SetPostEffectFilters(playing ? 0 : (GetQelStorageManager()->GetBoolData(2018) ? 1 : 0));
        if (m_pInstance)
            m_pInstance->SetRenderEnable(playing ? 0 : 1);
    });
    gui::CStringLocalConverter::CreateInstance();
    if (!gui::CStringLocalConverter::GetInstance()) {
        VyrCreateFail(755);
        return false;
    }
    CPacketTracer::CreateInstance();
    CDiscord::CreateInstance();
    LinkLifecycleServices();
    // The graphic options' frame-rate limit (their FPS default) until the
    // options are loaded.
    m_uiFrameRate = 60;
    return true;
}

void CVyrApplication::SetErrorReport()
{
    CVyrExtraErrorReport::SetDXDiagLog();
    char version[16];
    std::snprintf(version, sizeof version, "%d.%d", 1, 20);
    const SConfigData& config = m_Global.GetConfigData();
    vyr_crash_init(config.strBugTrapFolder.c_str(), version, config.strBugTrapServerIP.c_str(),
                   config.dwBugTrapServerPort);
    vyr_crash_report("\\VyrErrorInfo.xml");
    vyr_crash_report("\\vyrlog.txt");
    vyr_crash_report("\\DxLog.txt");
}

CQelCamera* CVyrApplication::GetCamera()
{
    RWS_ASSERT(m_pCamera != nullptr, "m_pCamera == NULL");
#if VYR_HAS_ENGINE
    return m_pCamera;
#else
    return nullptr;
#endif
}

bool CVyrApplication::CanExitApp()
{
    return g_clWorkThreadMgr.GetThreadCnt() == 0;
}

void CVyrApplication::LinkLifecycleServices()
{
    SVyrLifecycleServices services = VyrLifecycle_GetServices();
    // Chat, game, character and login; the lifecycle holds its own lock around it.
    services.closeConnections = [] {
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        if (!global || !global->GetNetwork())
            return 0;
        _SConnectData& connect = global->GetConnectData();
        int closed = 0;
        for (_SConnectRecord* record : {&connect.sChatCon, &connect.sGameCon, &connect.sCharCon, &connect.sAuthCon})
            closed += global->CloseConnection(*record) ? 1 : 0;
        return closed;
    };
    services.sendClientInfo = [] {
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        if (!global || !global->GetGamePacketGenerator() ||
            global->GetConnectData().sGameCon.hSocket == _SConnectRecord::kNoHandle)
            return false;
        return global->GetGamePacketGenerator()->SendClientInfoNfy(false) == ESendResult::Sent;
    };
    services.soundSuspend = [] {
        if (CQelSoundManager* sound = CQelSoundManager::GetInstance())
            sound->Suspend();
    };
    services.soundResume = [] {
        if (CQelSoundManager* sound = CQelSoundManager::GetInstance())
            sound->Resume();
    };
    services.activeStage = [](std::string& name) {
        const char* active = CStageManager::ActiveStageName();
        name = active ? active : "";
        return active != nullptr;
    };
    services.deleteStage = [](const char* name) { CVyrEventGenerator::StageDelete(name); };
    services.createStage = [](const char* name) { CVyrEventGenerator::StageCreate(name); };
    services.currentLoginState = [] { return Vyr_LogInStageCurrentState(); };
    services.changeLoginState = [](int state) { Vyr_LogInStageChangeState(state); };
    services.tryToken = [] { VyrSesion_IntentarToken(); };
    services.retryExpired = [] { return VyrSession_RetryDue(); };
    VyrLifecycle_SetServices(services);
}

bool CVyrApplication::Update(float, float elapsedTime)
{
    const float dt = m_fFixedFrame > 0.0f ? m_fFixedFrame : elapsedTime;
    if (m_fFixedFrame > 0.0f)
        m_dFixedFrameTime += m_fFixedFrame;
    std::int64_t startNs = m_pFrameTimes ? vyr_time_detail::real_ns() : 0;
    bool drawn = false;
    std::int64_t drawNs = 0;
    unsigned rendererFrame = 0;
    VyrCicloVida_Update();
    if (VyrCicloVida_Suspendido())
        return true;
#if VYR_HAS_ENGINE
    // The frame's update counts against the renderer's budget for building hidden pipelines: a frame already long
    // from its update (a loading's last dialogs, the world's making) builds none.
    rwgpuMarkFrameStart();
#endif
    MobileHud_Update(dt);
    if (IInputSource* source = VyrGetInputSource())
        source->Update(dt);
    CPacketProc::GetInstance()->RecvPacketProc();
    Vyr_ChatReconnectUpdate();
    API_CoreUpdate(dt);
    if (CLobbyManager* lobby = CLobbyManager::GetInstance())
        lobby->Update(dt);
    {
        const std::unique_lock<std::recursive_mutex> lock = CQelLoadingController::GetInstance().Lock();
        if (m_pVisualManager) {
#if VYR_HAS_ENGINE
            // What the windows draw into their own targets before the camera (the minimap's picture, the
            // portraits) lies under a loading page that hides the world too, and is drawn again at each refresh:
            // its new pipelines come a share a frame as the world's do.
            const bool hidden = CStageManager::ActiveStageHidesWorld();
            if (hidden)
                rwgpuSetHiddenDraws(1);
            m_pVisualManager->UpdateBeforeCamera(dt);
            if (hidden)
                rwgpuSetHiddenDraws(0);
#else
            m_pVisualManager->UpdateBeforeCamera(dt);
#endif
            m_pVisualManager->Update(dt);
        } else {
            // The GUI timer list's pass, which the GUI bridge's update runs.
            CEventTimer::KeepAlive();
        }
        if (m_pCamera) {
            // A headless run that reads only its captures (each drawn afresh) may build every Nth frame; the
            // frames left out lend their time to the next one drawn.
            m_fUndrawnTime += dt;
            if (m_uiUpdates % static_cast<std::uint64_t>(m_iDrawEvery) == 0) {
                const std::int64_t renderNs = m_pFrameTimes ? vyr_time_detail::real_ns() : 0;
                RenderFrame(m_fUndrawnTime);
                if (m_pFrameTimes) {
                    drawNs = vyr_time_detail::real_ns() - renderNs;
#if VYR_HAS_ENGINE
                    rendererFrame = rwgpuLastFrame();
#endif
                }
                m_fUndrawnTime = 0.0f;
                drawn = true;
            }
            if (const std::string png = m_ScreenCaptures.PathIfChanged(m_pStageManager); !png.empty()) {
                // A picture is the measure's own work, drawn and read back again: no player's frame holds it.
                const std::int64_t pictureNs = m_pFrameTimes ? vyr_time_detail::real_ns() : 0;
                CaptureEngineFrame(png);
                if (m_pFrameTimes)
                    startNs += vyr_time_detail::real_ns() - pictureNs;
            }
        }
        if (CQelPacketLockManager* locks = API_GetSLPacketLockManager())
            locks->Update(dt);
        if (CMoviePlayer* movie = CMoviePlayer::GetInstance())
            movie->Render();
    }
    if (!m_bDeadlinePassed && DeadlineReached()) {
        m_bDeadlinePassed = true;
        const double gameTime = m_fFixedFrame > 0.0f ? static_cast<double>(m_uiUpdates + 1) * m_fFixedFrame : m_fAppTime;
        SDL_Log("VYR time up: %llu frames, %.3f s", static_cast<unsigned long long>(m_uiUpdates + 1), gameTime);
        if (!m_strCapture.empty() && m_pCamera)
            CaptureEngineFrame(m_strCapture);
        SetQuit(1);
    }
    if (CDiscord* discord = CDiscord::GetInstance())
        discord->UpdateDiscordConnection();
    UpdateClientInfo();
    if (m_pFrameTimes)
        WriteFrameTime(startNs, drawn, drawNs, rendererFrame);
    ++m_uiUpdates;
    return true;
}

// Under fixed frames the deadline is game time, this frame included: a slow
// machine gets as many frames before it as a fast one.
bool CVyrApplication::DeadlineReached() const
{
    if (m_iExitAfterMs < 0)
        return false;
    if (m_iDeadlineFrames >= 0)
        return static_cast<std::int64_t>(m_uiUpdates) + 1 >= m_iDeadlineFrames;
    return m_fAppTime * 1000.0f >= static_cast<float>(m_iExitAfterMs);
}

void CVyrApplication::UpdateClientInfo()
{
    const std::time_t now = m_fnClientInfoClock ? m_fnClientInfoClock() : std::time(nullptr);
    if (m_Global.GetConnectData().sGameCon.hSocket == _SConnectRecord::kNoHandle) {
        m_tLastClientInfo = 0;
        return;
    }
    if (m_tLastClientInfo != 0 && now - m_tLastClientInfo < 110)
        return;
    m_tLastClientInfo = now;
    if (CGamePacketGenerator* game = m_Global.GetGamePacketGenerator())
        game->SendClientInfoNfy(false);
}

void CVyrApplication::RenderFrame(float dt)
{
    m_fInfoElapsed = dt;
#if VYR_HAS_ENGINE
    RwRGBA clear = m_ClearColour;
    if (!GetRenderEnable() || !m_pCamera->CameraClear(&clear, 3))
        return;
    if (m_pCamera->PostCameraBeginUpdate(dt)) {
        if (!IsMinimizedApp() && m_pVisualManager) {
            // Under a loading screen that hides it, the world's draws on pipelines not built yet come a share a
            // frame, so the driver builds them over the loading's frames and not all in the first one drawn.
            const bool hidden = CStageManager::ActiveStageHidesWorld();
            if (hidden)
                rwgpuSetHiddenDraws(1);
            m_pVisualManager->Render();
            if (hidden)
                rwgpuSetHiddenDraws(0);
        }
        _rwD3D9SetVertexShader(0);
        _rwD3D9SetPixelShader(0);
        m_pCamera->PostCameraEndUpdate();
    } else {
        CQelPLGuiManager::GetInstance()->Update(dt);
    }
    m_pCamera->UpdatePostEffectFilter();
    m_pCamera->UpdateHeatHaze(dt);
    m_pCamera->UpdateMotionBlur(dt);
    if (m_pCamera->MainCameraBeginUpdate(dt)) {
        // The 2-D pass.
        // Departure [loading-scenes-drawn-in-gui-pass]: the stage manager's own 2-D pass is not run after the visual
        // manager's: the loading and teleport scenes' dialog is a window of the GUI tree, which that pass already
        // draws, and drawing it a second time over the frame would show it twice.
        if (!IsMinimizedApp()) {
            if (m_pVisualManager)
                m_pVisualManager->PostRender();
            DisplayInfo();
            DisplayFps();
        }
        m_pCamera->MainCameraEndUpdate();
    }
    m_pCamera->CameraShowRaster(GetHWnd(), 0);
#else
    (void)dt;
#endif
}

bool CVyrApplication::CaptureEngineFrame(const std::string& png)
{
#if VYR_HAS_ENGINE
    // The next shown frame read back from the GPU layer and written as a PNG.
    const int w = m_iScreenWidth, h = m_iScreenHeight;
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    const unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, pixels.data(), 0);
    RenderFrame(0.0f);
    if (rwgpuReadbackWait(id) != 1) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR shot failed %s", png.c_str());
        return false;
    }
    // The read-back rows are blue first, as the frame buffer holds 8888 pixels;
    // the PNG wants red first. The window shows the frame opaque; the clear
    // colour's alpha is not part of it.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        std::swap(pixels[i], pixels[i + 2]);
        pixels[i + 3] = 255;
    }
    const bool ok = stbi_write_png(png.c_str(), w, h, 4, pixels.data(), w * 4) != 0;
    if (ok) {
        // Where each shown text lies, beside the picture, so overlapping texts are found without its pixels.
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance(); guis && guis->GetGuiManager()) {
            std::map<const gui::CComponent*, std::string> names;
            std::set<const gui::CComponent*> paintedBacks;
            for (const CQelPLGui* dialog : CQelPLGui::Alive())
                if (dialog->GetRoot()) {
                    names.emplace(dialog->GetRoot(), cvyrapplication_detail::ClassName(*dialog));
                    if (dialog->PaintsOpaqueBack())
                        paintedBacks.insert(dialog->GetRoot());
                }
            std::vector<gui::CTextLayout::SLine> world = CWorldTextLayout::NamePlates(w, h);
            for (gui::CTextLayout::SLine& number : CWorldTextLayout::DamageNumbers(w, h))
                world.push_back(std::move(number));
            std::vector<gui::CTextLayout::SLine> lines = gui::CTextLayout::Collect(
                *guis->GetGuiManager(), names, paintedBacks, world, CWorldTextLayout::PaintedTexts());
            // A text moved wholly off the screen (a notice waiting below its foot for room) is not in the picture.
            std::erase_if(lines, [&](const gui::CTextLayout::SLine& l) {
                return l.rect.left >= w || l.rect.right <= 0 || l.rect.top >= h || l.rect.bottom <= 0;
            });
            gui::CTextLayout::Write(gui::CTextLayout::PathBeside(png), lines);
        }
        CGameStageWatches::LogShot(w, h);
    }
    SDL_Log(ok ? "VYR shot %s" : "VYR shot failed %s", png.c_str());
    return ok;
#else
    return false;
#endif
}

// The developer overlay: a player never sees it.
void CVyrApplication::DisplayInfo()
{
#if VYR_HAS_ENGINE
    if (!m_pCharset || !Logic_IsDevUser() || !m_Global.m_bDevDisplay)
        return;
    RefreshInfoFigures(m_fInfoElapsed);
    cvyrapplication_detail::NoCulling();
    const std::vector<std::string> lines = InfoLines();
    for (size_t i = 0; i < lines.size(); ++i)
        RsCharsetPrint(m_pCharset, lines[i].c_str(), 0, static_cast<int>(i), rsPRINTPOSTOPRIGHT);
#endif
}

// The frame rate the graphic options ask to see.
void CVyrApplication::DisplayFps()
{
#if VYR_HAS_ENGINE
    if (!m_pCharset || GetShowFps() != 1)
        return;
    cvyrapplication_detail::NoCulling();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "FPS: %4.2f", m_fFps);
    RsCharsetPrint(m_pCharset, buffer, -22, 0, rsPRINTPOSTOPRIGHT);
#endif
}

void CVyrApplication::RefreshInfoFigures(float elapsed)
{
    m_fInfoRefresh -= elapsed;
    if (m_fInfoRefresh >= 0.0f)
        return;
    m_fInfoRefresh = 0.5f;
    auto& memory = m_auiInfoMemory;
    GetSystemMemorySize(memory[0], memory[1], memory[2], memory[3], memory[4], memory[5]);
    GetVideoMemorySize(m_auiInfoVideo[0], m_auiInfoVideo[1]);
}

std::vector<std::string> CVyrApplication::InfoLines() const
{
    std::vector<std::string> lines;
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "FPS: %4.2f", m_fFps);
    lines.emplace_back(buffer);
    std::snprintf(buffer, sizeof buffer, "Window Width : %d, Height : %d", m_iScreenWidth, m_iScreenHeight);
    lines.emplace_back(buffer);
    // Each pair as used of total, in megabytes.
    const char* const kMemoryRows[] = {"Phys", "Virtual", "PageFile"};
    for (int i = 0; i < 3; ++i) {
        const std::uint64_t total = m_auiInfoMemory[2 * i], avail = m_auiInfoMemory[2 * i + 1];
        std::snprintf(buffer, sizeof buffer, "%s : %llu/%lluMB", kMemoryRows[i],
                      static_cast<unsigned long long>((total - avail) >> 20), static_cast<unsigned long long>(total >> 20));
        lines.emplace_back(buffer);
    }
    std::snprintf(buffer, sizeof buffer, "Video : %u/%uMB", (m_auiInfoVideo[0] - m_auiInfoVideo[1]) >> 20,
                  m_auiInfoVideo[0] >> 20);
    lines.emplace_back(buffer);
    const CQelCharsetPrint* slots = CQelCharsetPrint::GetInstance();
    for (unsigned i = 0; i < CQelCharsetPrint::MAX_SLOT; ++i)
        if (slots->IsValid(i))
            lines.emplace_back(slots->GetString(i));
    return lines;
}

void CVyrApplication::Destroy()
{
    gui::CStringLocalConverter::DestroyInstance();
    CDiscord::DestroyInstance();
    CPacketTracer::DeleteInstance();
    CMoviePlayer::DestoryInstance();
    Vyr_LinkOptionMovieScreen(nullptr);
    API_DestroyDoubleClickInterval();
    CVYRAddinManager::ShutDown();
    delete m_pDumpCmdManager;
    m_pDumpCmdManager = nullptr;
    if (m_pStageManager) {
        m_pStageManager->Destroy();
        delete m_pStageManager;
        m_pStageManager = nullptr;
    }
    CTeleportProposalManager::DeleteInstance();
    Vyr_LinkItemMoveDialogs(false);
    LinkShellSettings(false);
    LinkConnectingBox(false);
    Vyr_LinkReturnToLogin(nullptr);
    CMsgBoxManager::DeleteInstance();
    if (m_bGlobalCreated) {
        m_Global.SetUIConfig(nullptr);
        m_Global.Destroy();
        m_bGlobalCreated = false;
    }
    CCursorManager::GetInstance()->DeleteInstance();
    if (m_pEventHandler) {
        CVyrAlarmLink::UnLink();
        CVyrCursorLink::UnLink();
        CVyrUIConfigLink::UnLink();
        m_pEventHandler->Destroy();
        delete m_pEventHandler;
        m_pEventHandler = nullptr;
    }
    CLobbyManager::DestoryInstance();
    CQelSLQVTCrowdManager::DeleteInstance();
    API_SLTerminate();
    LinkCallback_GetNPCJobName(nullptr);
    gui::CGlobalComponent::GetInstance()->DeleteComponent();
    DestroyVisualManager();
#if VYR_HAS_ENGINE
    if (m_pCharset) {
        RtCharsetClose();
        RwRasterDestroy(m_pCharset);
        m_pCharset = nullptr;
    }
    if (m_pCamera) {
        // The presentation layer must not keep drawing through a camera that is gone.
        CQelPLGlobal::SetActiveCamera(nullptr);
        m_pCamera->Destroy();
        delete m_pCamera;
        m_pCamera = nullptr;
    }
#endif
    m_PropertyContainer.Destroy();
    UnLinkFileLoaders();
    UnLinkSceneManagerServices();
    if (m_bPresentation) {
        API_PLTerminate();
        m_bPresentation = false;
    }
    // After the scene's end, so that the plates it destroys give their fonts and textures back.
    CPlayerNameText::UnLink();
    if (m_pPLEventHandler) {
        m_pPLEventHandler->Destroy();
        delete m_pPLEventHandler;
        m_pPLEventHandler = nullptr;
    }
    if (m_bSetupGui) {
        gui::CSetupGUI::Deinit();
        gui::CSetupGUI::m_pGuiManager = nullptr;
        m_bSetupGui = false;
    }
    m_pUIConfig.reset();
    CQelSoundManager::GetInstance()->Release();
    if (m_pGammaController) {
        m_pGammaController->Destroy();
        delete m_pGammaController;
        m_pGammaController = nullptr;
    }
    if (m_bCore) {
        API_CoreTerminate();
        m_bCore = false;
    }
    CPetitionManager::DestroyInstance();
    if (m_bEventFramework) {
        RWS::CEventHandler::UnRegisterStreamChunkHandlers();
        RWS::CEventHandler::Close();
        m_bEventFramework = false;
    }
    CQelApplication::Destroy();
}

void CVyrApplication::SetApplicationMinMax(tagMINMAXINFO* limits)
{
    if (!limits)
        return;
    limits->ptMinTrackSize.x = 1024;
    limits->ptMinTrackSize.y = 768;
}

bool CVyrApplication::Resize(int width, int height, int flag, int flag2)
{
    CQelApplication::Resize(width, height, flag, flag2);
#if VYR_HAS_ENGINE
    if (!m_pCamera)
        return true;
    if (!m_pCamera->GetMainCamera())
        return false;
    if (width == 0 || height == 0)
        return true;
    RwRect rect{0, 0, width, height};
    m_pCamera->SetCameraSize(&rect);
#else
    if (width == 0 || height == 0)
        return true;
#endif
    ApplyUiScale(width, height);
    if (m_bSetupGui)
        gui::CSetupGUI::Resize(width, height, 0);
    CQelPLEventGenerator::Resize(width, height, flag2);
    return true;
}

void CVyrApplication::SetRenderEnable(int enable)
{
    CQelApplication::SetRenderEnable(enable);
#if VYR_HAS_ENGINE
    if (!m_pCamera)
        return;
    // One cleared frame, so the screen shows nothing stale while rendering is off or back on.
    RwRGBA clear = m_ClearColour;
    if (m_pCamera->CameraClear(&clear, 3) && m_pCamera->MainCameraBeginUpdate(0.0f))
        m_pCamera->MainCameraEndUpdate();
    m_pCamera->CameraShowRaster(GetHWnd(), 0);
#endif
}

LRESULT CVyrApplication::PreTranslateMessage(HWND, unsigned int message, WPARAM wParam, LPARAM)
{
    constexpr unsigned int kActivate = 6, kClose = 16, kCommand = 273;
    if (CVyrGlobal::GetInstance() != &m_Global)
        return 0;
    if (message == kActivate) {
        if ((wParam & 0xFFFF) == 0 || IsMinimizedApp()) {
            // Keys held when the window lost the focus never send their release here.
            if (CInputActionMap* actions = CInputActionMap::GetInstance())
                actions->Reset();
            if (m_pGammaController)
                m_pGammaController->RestoreBackGroundGamma();
        } else if ((wParam & 0xFFFF) == 1 && m_pGammaController) {
            m_pGammaController->SetCurrentGamma();
        }
    } else if (message == kClose) {
        if (!CanExitApp())
            return 1;
        if (m_Global.GetConnectData().sAuthCon.hSocket != _SConnectRecord::kNoHandle &&
            m_Global.GetLoginPacketGenerator() && m_Global.m_wchUserId[0] != 0)
            m_Global.GetLoginPacketGenerator()->SendLogOutReq(m_Global.m_wchUserId, false);
    } else if (message == kCommand && (wParam & 0xFFFF) == 40001 && Logic_IsDevUser()) {
        ToggleFullMode();
    }
    return 0;
}

void CVyrApplication::SetGammaRamp(float gamma)
{
    if (m_pGammaController)
        m_pGammaController->SetGamma(gamma);
}

bool CVyrApplication::HandleSdlEvent(const void* event)
{
    if (MobileHud_ProcessEvent(static_cast<const SDL_Event*>(event)))
        return true;
    // F11 or Alt+Enter: full screen and back. F11 goes on to the game too,
    // whose avatar controller reads the interface configuration again on it.
    if (const auto* e = static_cast<const SDL_Event*>(event); e && e->type == SDL_EVENT_KEY_DOWN && !e->key.repeat) {
        const bool alt = (e->key.mod & SDL_KMOD_ALT) != 0;
        if (alt && (e->key.key == SDLK_RETURN || e->key.key == SDLK_KP_ENTER)) {
            ToggleFullMode();
            return true;
        }
        if (e->key.key == SDLK_F11)
            ToggleFullMode();
    }
    // A window made larger or smaller: the frame and the layout follow it.
    if (const auto* e = static_cast<const SDL_Event*>(event);
        e && e->type == SDL_EVENT_WINDOW_PIXEL_SIZE_CHANGED && e->window.data1 > 0 && e->window.data2 > 0) {
        Resize(e->window.data1, e->window.data2, 1, 0);
        return true;
    }
    if (ITextInput* text = VyrGetTextInput())
        if (text->ProcessEvent(event))
            return true;
    if (IInputSource* source = VyrGetInputSource())
        if (source->ProcessEvent(event))
            return true;
    return false;
}
