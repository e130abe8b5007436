// The client application object in its first form: the creation steps whose
// subsystems exist, in the table's order, and the per-frame order of work.
#include "VyrClient/Client/Main/shell/CVyrApplication.h"
#include "VyrClient/Client/Main/shell/CDiscord.h"
#include "VyrClient/Client/Main/shell/CDumpCmdManager.h"
#include "VyrClient/Client/Main/shell/global/CLobbyManager.h"
#include "VyrClient/Client/Main/shell/CMoviePlayer.h"
#include "VyrClient/Client/Main/shell/CQelGammaController.h"
#include "VyrClient/Client/Main/shell/CVYRAddinManager.h"
#include "VyrClient/Client/Main/shell/CVyrInputEventListener.h"
#include "VyrClient/Client/Main/shell/VyrCicloVida.h"
#include "VyrClient/Lib/QelSimulation/QelSLApi.h"
#include "core/QelCharsetPrint.h"
#include "core/QelCoreApi.h"
#include "core/QelLoadingController.h"
#include "core/QelTimer.h"
#include "core/RwsEventHandler.h"
#include "port/basics/QelFile.h"
#include "port/input/CSdlInputSource.h"
#include "port/input/CSdlTextInput.h"
#include "sound/QelSoundManager.h"

#include <SDL3/SDL.h>

#if VYR_HAY_MOTOR
#include "VyrClient/Client/Main/shell/CQelCamera.h"
#include "core/RsCharsetPrint.h"
#include "engine/RtCharset.h"
#include "engine/RwEngine.h"
#include "engine/RwRaster.h"
#include "engine/types/RwRGBA.h"
#include "port/gpu/rwgpu.h"
#include <stb_image_write.h>
#endif

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <cstdio>
#include <mutex>

#if VYR_HAY_MOTOR
namespace cvyrapplication_detail {
// A colour as the character set takes it: the four bytes in memory order.
std::uint32_t Empaquetar(const RwRGBA& c)
{
    std::uint32_t v = 0;
    std::memcpy(&v, &c, sizeof v);
    return v;
}
} // namespace cvyrapplication_detail
#endif

void VyrCreateFail(int code)
{
    if (FILE* f = qel_fopen("create_fail.txt", "a")) {
        std::fprintf(f, "CreateSubSystem failed at VyrApplication:%d\n", code);
        std::fclose(f);
    }
}

CVyrApplication::CVyrApplication()
{
    m_pInstance = this;
    CQelTimer::ActiveInterpolation(true);
    if (const char* ms = std::getenv("VYR_SALIR_TRAS_MS"); ms && *ms)
        m_iSalirTrasMs = std::atoll(ms);
    if (const char* png = std::getenv("VYR_CAPTURA"); png && *png)
        m_strCaptura = png;
    if (IInputSource* source = VyrGetInputSource())
        source->SetListener(CVyrInputEventListener::GetInstance());
}

CVyrApplication::~CVyrApplication()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

bool CVyrApplication::Create(HINSTANCE instance, int, int, int width, int height, bool fullScreen)
{
    return CQelApplication::Create(instance, std::max(0, -width / 2), std::max(0, -height / 2), width, height,
                                   fullScreen);
}

bool CVyrApplication::CreateSubSystem(int width, int height, bool zBuffer)
{
    if (!CQelApplication::CreateSubSystem(width, height, zBuffer))
        return false;
    RWS::CEventHandler::Open(0, 0);
    RWS::CEventHandler::RegisterStreamChunkHandlers();
    m_bEventFramework = true;
    if (!API_CoreInit()) {
        VyrCreateFail(415);
        return false;
    }
    m_bCore = true;
#if VYR_HAY_MOTOR
    if (IsEngineStarted()) {
        m_pCamera = new CQelCamera;
        if (!m_pCamera->Create(width, height, zBuffer ? 1 : 0, 0.5f, 512.0f)) {
            VyrCreateFail(566);
            return false;
        }
    }
#endif
    m_pGammaController = new CQelGammaController;
    m_pGammaController->Create(2.2f);
    // A failed start leaves the manager unusable: the client runs silent.
    CQelSoundManager::GetInstance()->Init(".\\sound\\", 1.0f, 1.0f, 1.0f, 0.5f);
    // The simulation layer with the game data tables of the data folder.
    if (!API_SLInit(0, m_pCamera, 1, 1)) {
        VyrCreateFail(627);
        return false;
    }
    if (!CLobbyManager::CreateInstance()) {
        VyrCreateFail(697);
        return false;
    }
    m_pDumpCmdManager = new CDumpCmdManager;
    CVYRAddinManager::Init();
    CMoviePlayer::CreateInstance();
    CDiscord::CreateInstance();
#if VYR_HAY_MOTOR
    if (m_pCamera) {
        m_pCharset = RtCharsetCreate(cvyrapplication_detail::Empaquetar(m_CharsetForeground),
                                     cvyrapplication_detail::Empaquetar(m_ClearColour));
        if (!m_pCharset) {
            VyrCreateFail(577);
            return false;
        }
    }
#endif
    // The graphic options' frame-rate limit (their FPS default) until the
    // options are loaded.
    m_uiFrameRate = 60;
    return true;
}

bool CVyrApplication::Update(float, float elapsedTime)
{
    const float dt = elapsedTime;
    VyrCicloVida_Update();
    if (VyrCicloVida_Suspendido())
        return true;
    if (IInputSource* source = VyrGetInputSource())
        source->Update(dt);
    API_CoreUpdate(dt);
    if (CLobbyManager* lobby = CLobbyManager::GetInstance())
        lobby->Update(dt);
    {
        std::unique_lock<std::recursive_mutex> lock;
        if (std::recursive_mutex* m = CQelLoadingController::GetInstance().GetMutex())
            lock = std::unique_lock<std::recursive_mutex>(*m);
        if (m_pCamera)
            RenderFrame(dt);
        if (CMoviePlayer* movie = CMoviePlayer::GetInstance())
            movie->Render();
    }
    if (m_iSalirTrasMs >= 0 && !m_bCapturaPedida && m_fAppTime * 1000.0f >= static_cast<float>(m_iSalirTrasMs)) {
        m_bCapturaPedida = true;
        if (!m_strCaptura.empty() && m_pCamera)
            CaptureEngineFrame();
        SetQuit(1);
    }
    if (CDiscord* discord = CDiscord::GetInstance())
        discord->UpdateDiscordConnection();
    ++m_uiUpdates;
    return true;
}

void CVyrApplication::RenderFrame(float dt)
{
#if VYR_HAY_MOTOR
    RwRGBA clear = m_ClearColour;
    if (!GetRenderEnable() || !m_pCamera->CameraClear(&clear, 3))
        return;
    if (m_pCamera->PostCameraBeginUpdate(dt))
        m_pCamera->PostCameraEndUpdate();
    m_pCamera->UpdatePostEffectFilter();
    m_pCamera->UpdateHeatHaze(dt);
    m_pCamera->UpdateMotionBlur(dt);
    if (m_pCamera->MainCameraBeginUpdate(dt)) {
        // The 2-D pass.
        if (!IsMinimizedApp())
            DisplayInfo();
        m_pCamera->MainCameraEndUpdate();
    }
    m_pCamera->CameraShowRaster(GetHWnd(), 0);
#else
    (void)dt;
#endif
}

bool CVyrApplication::CaptureEngineFrame()
{
#if VYR_HAY_MOTOR
    // The next shown frame read back from the GPU layer and written as a PNG.
    const int w = m_iScreenWidth, h = m_iScreenHeight;
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    const unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, pixels.data(), 0);
    RenderFrame(0.0f);
    if (rwgpuReadbackWait(id) != 1) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR captura fallo %s", m_strCaptura.c_str());
        return false;
    }
    // The window shows the frame opaque; the clear colour's alpha is not part of it.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    const bool ok = stbi_write_png(m_strCaptura.c_str(), w, h, 4, pixels.data(), w * 4) != 0;
    SDL_Log(ok ? "VYR captura %s" : "VYR captura fallo %s", m_strCaptura.c_str());
    return ok;
#else
    return false;
#endif
}

void CVyrApplication::DisplayInfo()
{
#if VYR_HAY_MOTOR
    if (!m_pCharset)
        return;
    // Screen-space quads: no culling in the 2-D pass.
    if (RwEngineInstance && RwEngineInstance->device.renderStateSet)
        RwEngineInstance->device.renderStateSet(20, reinterpret_cast<void*>(std::uintptr_t(1)));
    const std::vector<std::string> lines = InfoLines();
    for (size_t i = 0; i < lines.size(); ++i)
        RsCharsetPrint(m_pCharset, lines[i].c_str(), 0, static_cast<int>(i), rsPRINTPOSTOPRIGHT);
#endif
}

std::vector<std::string> CVyrApplication::InfoLines() const
{
    std::vector<std::string> lines;
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "FPS: %4.2f", m_fFps);
    lines.emplace_back(buffer);
    std::snprintf(buffer, sizeof buffer, "Window Width : %d, Height : %d", m_iScreenWidth, m_iScreenHeight);
    lines.emplace_back(buffer);
    const CQelCharsetPrint* slots = CQelCharsetPrint::GetInstance();
    for (unsigned i = 0; i < CQelCharsetPrint::MAX_SLOT; ++i)
        if (slots->IsValid(i))
            lines.emplace_back(slots->GetString(i));
    return lines;
}

void CVyrApplication::Destroy()
{
    CDiscord::DestroyInstance();
    CMoviePlayer::DestoryInstance();
    CVYRAddinManager::ShutDown();
    delete m_pDumpCmdManager;
    m_pDumpCmdManager = nullptr;
    CLobbyManager::DestoryInstance();
    API_SLTerminate();
#if VYR_HAY_MOTOR
    if (m_pCharset) {
        RtCharsetClose();
        RwRasterDestroy(m_pCharset);
        m_pCharset = nullptr;
    }
    if (m_pCamera) {
        m_pCamera->Destroy();
        delete m_pCamera;
        m_pCamera = nullptr;
    }
#endif
    if (m_pGammaController) {
        m_pGammaController->Destroy();
        delete m_pGammaController;
        m_pGammaController = nullptr;
    }
    CQelSoundManager::GetInstance()->Release();
    if (m_bCore) {
        API_CoreTerminate();
        m_bCore = false;
    }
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

void CVyrApplication::SetGammaRamp(float gamma)
{
    if (m_pGammaController)
        m_pGammaController->SetGamma(gamma);
}

bool CVyrApplication::HandleSdlEvent(const void* event)
{
    // F11 or Alt+Enter: full screen and back.
    if (const auto* e = static_cast<const SDL_Event*>(event); e && e->type == SDL_EVENT_KEY_DOWN && !e->key.repeat) {
        const bool alt = (e->key.mod & SDL_KMOD_ALT) != 0;
        if (e->key.key == SDLK_F11 || (alt && (e->key.key == SDLK_RETURN || e->key.key == SDLK_KP_ENTER))) {
            ToggleFullMode();
            return true;
        }
    }
    if (ITextInput* text = VyrGetTextInput())
        if (text->ProcessEvent(event))
            return true;
    if (IInputSource* source = VyrGetInputSource())
        if (source->ProcessEvent(event))
            return true;
    return false;
}
