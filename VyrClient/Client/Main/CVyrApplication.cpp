// The client application object in its first form: the creation steps whose
// subsystems exist, in the table's order, and the per-frame order of work.
#include "VyrClient/Client/Main/CVyrApplication.h"
#include "VyrClient/Client/Main/CDiscord.h"
#include "VyrClient/Client/Main/CDumpCmdManager.h"
#include "VyrClient/Client/Main/CLobbyManager.h"
#include "VyrClient/Client/Main/CMoviePlayer.h"
#include "VyrClient/Client/Main/CQelGammaController.h"
#include "VyrClient/Client/Main/CVYRAddinManager.h"
#include "VyrClient/Client/Main/CVyrInputEventListener.h"
#include "VyrClient/Client/Main/VyrCicloVida.h"
#include "core/QelCoreApi.h"
#include "core/QelLoadingController.h"
#include "core/QelTimer.h"
#include "core/RwsEventHandler.h"
#include "port/basics/QelFile.h"
#include "port/input/CSdlInputSource.h"
#include "port/input/CSdlTextInput.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

// Appends, so earlier failures stay in the file. The code tells which step failed: 415 for
// API_CoreInit(), 697 for the lobby manager. If the file cannot be opened, nothing is recorded.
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
    // The listener is attached only if an input source already exists, so the source has to be
    // installed before the application is constructed.
    if (IInputSource* source = VyrGetInputSource())
        source->SetListener(CVyrInputEventListener::GetInstance());
}

CVyrApplication::~CVyrApplication()
{
    // Destroying an older application must not clear the pointer of a newer one that has replaced
    // it.
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

bool CVyrApplication::Create(HINSTANCE instance, int, int, int width, int height, bool fullScreen)
{
    // The two position arguments are ignored. With a width of 1024, -1024 / 2 is -512 and max
    // gives 0, so the position passed on is 0, 0.
    return CQelApplication::Create(instance, std::max(0, -width / 2), std::max(0, -height / 2), width, height,
                                   fullScreen);
}

// Runs the steps in dependency order and stops at the first failure without undoing earlier ones.
// Destroy() does that, guided by the flags and pointers set here.
bool CVyrApplication::CreateSubSystem(int width, int height, bool zBuffer)
{
    if (!CQelApplication::CreateSubSystem(width, height, zBuffer))
        return false;
    RWS::CEventHandler::Open(0, 0);
    RWS::CEventHandler::RegisterStreamChunkHandlers();
    // Set only after the handlers are registered, so Destroy() closes just what was opened.
    m_bEventFramework = true;
    if (!API_CoreInit()) {
        VyrCreateFail(415);
        return false;
    }
    m_bCore = true;
    m_pGammaController = new CQelGammaController;
    m_pGammaController->Create(2.2f);
    if (!CLobbyManager::CreateInstance()) {
        VyrCreateFail(697);
        return false;
    }
    m_pDumpCmdManager = new CDumpCmdManager;
    CVYRAddinManager::Init();
    CMoviePlayer::CreateInstance();
    CDiscord::CreateInstance();
    return true;
}

bool CVyrApplication::Update(float, float elapsedTime)
{
    const float dt = elapsedTime;
    VyrCicloVida_Update();
    // While suspended, input, core, lobby, movie and Discord all stand still and m_uiUpdates does
    // not advance, yet the result is true as for a full frame.
    if (VyrCicloVida_Suspendido())
        return true;
    if (IInputSource* source = VyrGetInputSource())
        source->Update(dt);
    API_CoreUpdate(dt);
    if (CLobbyManager* lobby = CLobbyManager::GetInstance())
        lobby->Update(dt);
    {
        // The loading controller may have no mutex; the lock then stays empty and the movie is
        // rendered without one. The inner block releases the mutex before the Discord update.
        std::unique_lock<std::recursive_mutex> lock;
        if (std::recursive_mutex* m = CQelLoadingController::GetInstance().GetMutex())
            lock = std::unique_lock<std::recursive_mutex>(*m);
        if (CMoviePlayer* movie = CMoviePlayer::GetInstance())
            movie->Render();
    }
    if (CDiscord* discord = CDiscord::GetInstance())
        discord->UpdateDiscordConnection();
    ++m_uiUpdates;
    return true;
}

// Tears down in the reverse order of CreateSubSystem(). The cleared pointers and flags keep a
// second call from freeing the gamma controller or closing the core and event framework again.
void CVyrApplication::Destroy()
{
    CDiscord::DestroyInstance();
    CMoviePlayer::DestoryInstance();
    CVYRAddinManager::ShutDown();
    delete m_pDumpCmdManager;
    m_pDumpCmdManager = nullptr;
    CLobbyManager::DestoryInstance();
    if (m_pGammaController) {
        m_pGammaController->Destroy();
        delete m_pGammaController;
        m_pGammaController = nullptr;
    }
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
    // Only the minimum tracking size is set, which stops the user from dragging the window
    // smaller; the other limits keep their values.
    if (!limits)
        return;
    limits->ptMinTrackSize.x = 1024;
    limits->ptMinTrackSize.y = 768;
}

void CVyrApplication::SetGammaRamp(float gamma)
{
    // Without a controller, before CreateSubSystem() or after Destroy(), the value is dropped and
    // not remembered.
    if (m_pGammaController)
        m_pGammaController->SetGamma(gamma);
}

bool CVyrApplication::HandleSdlEvent(const void* event)
{
    // Text input gets the event first, and one it consumes never reaches the input source, so a
    // typed character does not also act as a game key.
    if (ITextInput* text = VyrGetTextInput())
        if (text->ProcessEvent(event))
            return true;
    if (IInputSource* source = VyrGetInputSource())
        if (source->ProcessEvent(event))
            return true;
    return false;
}
