// Lifecycle watcher: SDL application events, generation-checked timers and
// the per-frame work that acts on what the watcher and the timers decided.
#include "VyrClient/Client/Main/shell/VyrCicloVida.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"

#include <SDL3/SDL.h>
#include <atomic>
#include <mutex>

namespace vyrciclovida_detail {

// TimerInfo returns this as its next delay. The first call comes 1 ms after suspension, so the
// following ones fall at about 100 s and 200 s into the stay.
constexpr std::uint32_t INFO_INTERVAL_MS = 100000;

std::atomic<bool> g_started{false};
std::atomic<bool> g_suspended{false};
std::atomic<bool> g_backToLogin{false};
std::atomic<bool> g_reconnecting{false};
// True once a close belonging to the current background stay has shut at least one socket.
// EnterBackground clears it, and ReturnToForeground reads it to choose between a reconnect and the
// login stage.
std::atomic<bool> g_socketsClosed{false};
std::atomic<SDL_TimerID> g_closeTimer{0};
std::atomic<SDL_TimerID> g_timerInfo{0};
// Low 32 bits of the clock at suspension; despite the plural it holds a time, not a count.
std::atomic<std::uint32_t> g_backgroundEntries{0};
std::atomic<std::uint64_t> g_frames{0};
// Number of the current suspend or resume period. Each timer carries the number it was made under,
// so raising this one makes every older timer stale at once.
std::atomic<std::uint64_t> g_generation{0};
// SDL runs timer callbacks on its own thread, so this keeps CloseTimer and a close asked for
// elsewhere from running closeConnections together.
std::mutex g_mtx;

// Written on the main thread before the watcher is installed.
SVyrLifecycleServices g_services;

std::uint64_t Now()
{
    return g_services.ticks ? g_services.ticks() : SDL_GetTicks();
}

SDL_TimerID AddTimer(std::uint32_t ms, SDL_TimerCallback cb, void* datos)
{
    return g_services.addTimer ? g_services.addTimer(ms, cb, datos)
                                           : SDL_AddTimer(ms, cb, datos);
}

void Quitar(SDL_TimerID id)
{
    // Zero stands for "no timer", the value the exchanges below leave behind, so cancelling a
    // second time does nothing.
    if (!id)
        return;
    if (g_services.removeTimer)
        g_services.removeTimer(id);
    else
        SDL_RemoveTimer(id);
}

void SoundSuspend()
{
    if (g_services.soundSuspend)
        g_services.soundSuspend();
}

void SoundResume()
{
    if (g_services.soundResume)
        g_services.soundResume();
}

// Packs the number into the callback's pointer argument itself. Nothing is allocated or freed, and
// the pointer must never be dereferenced.
void* Generation(std::uint64_t g)
{
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(g));
}

bool CurrentGeneration(void* datos)
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(datos)) == g_generation.load();
}

int CloseConnections()
{
    if (!g_services.closeConnections)
        return 0;
    std::lock_guard<std::mutex> g(g_mtx);
    return g_services.closeConnections();
}

Uint32 SDLCALL CloseTimer(void* datos, SDL_TimerID, Uint32)
{
    // Removing a timer may come too late for a callback that is about to run, so the callback
    // checks for itself that its period still holds.
    if (!CurrentGeneration(datos) || !g_suspended.load())
        return 0;
    const int n = CloseConnections();
    // Only a close that really shut something sets the flag; with nothing open, the return to
    // foreground leaves stage and login alone.
    if (n > 0) {
        g_socketsClosed.store(true);
        SDL_Log("VYR fondo_socket_cerrado segundos=%u sockets=%d", FONDO_CIERRE_MS / 1000, n);
    }
    // Zero tells SDL not to repeat the timer, so one suspension closes the connections once.
    return 0;
}

Uint32 SDLCALL TimerInfo(void* datos, SDL_TimerID, Uint32)
{
    if (!CurrentGeneration(datos) || !g_suspended.load())
        return 0;
    if (g_services.sendClientInfo && g_services.sendClientInfo())
        SDL_Log("VYR fondo: ClientInfo enviado");
    return INFO_INTERVAL_MS;
}

void EnterBackground()
{
    // The exchange lets only the first of several background events through; a second one would
    // restart the 300 s count.
    if (g_suspended.exchange(true))
        return;
    if (g_services.gpuSuspend)
        g_services.gpuSuspend();
    SoundSuspend();
    g_backgroundEntries.store(static_cast<std::uint32_t>(Now()));
    g_socketsClosed.store(false);
    // Raised before the timers are made, so both carry the number that is current while suspended.
    const std::uint64_t g = ++g_generation;
    const SDL_TimerID closeTimer = AddTimer(FONDO_CIERRE_MS, CloseTimer, Generation(g));
    const SDL_TimerID info = AddTimer(1, TimerInfo, Generation(g));
    Quitar(g_timerInfo.exchange(info));
    g_closeTimer.store(closeTimer);
    SDL_Log("VYR LIFECYCLE_SUSPEND frames=%llu", static_cast<unsigned long long>(g_frames.load()));
}

bool ActiveStage(std::string& nombre)
{
    // Cleared first, so a name left from an earlier call cannot pass for an active stage.
    nombre.clear();
    return g_services.activeStage && g_services.activeStage(nombre) && !nombre.empty();
}

int LoginState()
{
    return g_services.currentLoginState ? g_services.currentLoginState() : -1;
}

void ReturnToForeground()
{
    if (!g_suspended.exchange(false))
        return;
    // Raised before the timers are removed, so a callback that has yet to make its check finds
    // itself stale.
    ++g_generation;
    Quitar(g_closeTimer.exchange(0));
    Quitar(g_timerInfo.exchange(0));
    // Unsigned subtraction survives one wrap of the 32-bit clock: entering at 4294967000 and
    // returning when the low bits read 704 still gives 1000 ms.
    const std::uint32_t away = static_cast<std::uint32_t>(Now()) - g_backgroundEntries.load();
    // A process frozen in the background may not have run CloseTimer, so the elapsed time decides
    // here: 299999 ms keeps the sockets, 300000 ms closes them.
    if (!g_socketsClosed.load() && away >= FONDO_CIERRE_MS) {
        const int n = CloseConnections();
        if (n > 0) {
            g_socketsClosed.store(true);
            SDL_Log("VYR fondo_socket_cerrado segundos=%u sockets=%d (al volver)", FONDO_CIERRE_MS / 1000, n);
        }
    }
    if (g_services.gpuResume)
        g_services.gpuResume();
    SoundResume();
    if (g_socketsClosed.load()) {
        std::string stage;
        // At the login stage the existing state machine is sent back to connecting, and Update
        // follows the result. On another stage, or with none active, Update is left to swap stages
        // during a frame.
        if (ActiveStage(stage) && stage == "LogIn") {
            if (LoginState() >= 0) {
                SDL_Log("VYR reconnect inicio");
                if (g_services.changeLoginState)
                    g_services.changeLoginState(LOGIN_STATE_SERVER_CONNECT);
                g_reconnecting.store(true);
            }
        } else {
            g_backToLogin.store(true);
        }
    }
    SDL_Log("VYR LIFECYCLE_RESUME frames=%llu recreate=%s fondo_ms=%u socket=%s",
            static_cast<unsigned long long>(g_frames.load()), "ninguna", away,
            g_socketsClosed.load() ? "cerrado" : "vivo");
}

void LowMemory()
{
    // Each warning raises the floor by one from its present value, so two warnings after a start
    // at 1 leave it at 3.
    const unsigned actual = g_services.textureFloor ? g_services.textureFloor() : 0;
    if (g_services.setTextureFloor)
        g_services.setTextureFloor(actual + 1);
    SDL_Log("VYR LOW_MEMORY piso_texturas=%u", g_services.textureFloor ? g_services.textureFloor() : 0u);
}

bool SDLCALL Vigilar(void*, SDL_Event* e)
{
    switch (e->type) {
    case SDL_EVENT_TERMINATING: SoundSuspend(); break;
    case SDL_EVENT_LOW_MEMORY: LowMemory(); break;
    case SDL_EVENT_WILL_ENTER_BACKGROUND: EnterBackground(); break;
    case SDL_EVENT_DID_ENTER_FOREGROUND: ReturnToForeground(); break;
    case SDL_EVENT_WINDOW_FOCUS_GAINED:
        // Focus can change while the application is suspended; the sound then stays off until
        // ReturnToForeground.
        if (!g_suspended.load())
            SoundResume();
        break;
    case SDL_EVENT_WINDOW_FOCUS_LOST:
        if (!g_suspended.load())
            SoundSuspend();
        break;
    default: break;
    }
    return true;
}

// Maps memory in MB to a starting floor: 3000 gives 2, 4096 gives 1, 8192 gives 0. Zero or a
// negative size also gives 0.
unsigned FloorForMemory(int mb)
{
    if (mb >= 1 && mb <= 4095)
        return 2;
    if (mb >= 4096 && mb <= 6143)
        return 1;
    return 0;
}

} // namespace vyrciclovida_detail

void VyrLifecycle_SetServices(const SVyrLifecycleServices& services)
{
    vyrciclovida_detail::g_services = services;
}

SVyrLifecycleServices VyrLifecycle_GetServices()
{
    return vyrciclovida_detail::g_services;
}

void VyrCicloVida_Init()
{
    using namespace vyrciclovida_detail;
    if (g_started.exchange(true))
        return;
    g_frames.store(0);
    g_generation.store(0);
    // A new start forgets what an earlier run of the watcher decided.
    g_suspended.store(false);
    g_backToLogin.store(false);
    g_reconnecting.store(false);
    g_socketsClosed.store(false);
    g_closeTimer.store(0);
    g_timerInfo.store(0);
    // Installed after the resets, so no event is handled on state that is about to be cleared.
    SDL_AddEventWatch(Vigilar, nullptr);
    const int mb = g_services.ramMB ? g_services.ramMB() : SDL_GetSystemRAM();
    if (g_services.setTextureFloor)
        g_services.setTextureFloor(FloorForMemory(mb));
    SDL_Log("VYR RAM %d MB piso_texturas=%u", mb, g_services.textureFloor ? g_services.textureFloor() : 0u);
    SDL_Log("VYR LIFECYCLE_INIT");
}

void VyrCicloVida_Shutdown()
{
    using namespace vyrciclovida_detail;
    if (!g_started.exchange(false))
        return;
    ++g_generation;
    Quitar(g_closeTimer.exchange(0));
    Quitar(g_timerInfo.exchange(0));
    SDL_RemoveEventWatch(Vigilar, nullptr);
    // Shutting down while suspended or out of focus would otherwise leave the sound suspended.
    SoundResume();
}

bool VyrCicloVida_Suspendido()
{
    return vyrciclovida_detail::g_suspended.load();
}

void VyrCicloVida_Update()
{
    using namespace vyrciclovida_detail;
    if (g_suspended.load())
        return;
    if (g_services.retryExpired && g_services.retryExpired()) {
        std::string stage;
        if (ActiveStage(stage) && stage == "LogIn" && LoginState() == LOGIN_STATE_IDLE && g_services.tryToken)
            g_services.tryToken();
    }
    // The exchange consumes the request whatever follows: with no active stage, or already at
    // LogIn, nothing is rebuilt and it is not tried again.
    if (g_backToLogin.exchange(false)) {
        std::string stage;
        const bool has = ActiveStage(stage);
        SDL_Log("VYR volver_a_login stage=%s", has ? stage.c_str() : "(ninguna)");
        // The name is a local copy, so it stays valid while the stage it came from is deleted.
        if (has && stage != "LogIn") {
            if (g_services.deleteStage)
                g_services.deleteStage(stage.c_str());
            if (g_services.createStage)
                g_services.createStage("LogIn");
        }
    }
    // Any state other than idle or failed leaves the flag set, and the next frame looks again.
    if (g_reconnecting.load()) {
        const int estado = LoginState();
        if (estado == LOGIN_STATE_IDLE) {
            g_reconnecting.store(false);
            SDL_Log("VYR reconnect ok");
        } else if (estado == LOGIN_STATE_SERVER_CONNECT_FAIL) {
            g_reconnecting.store(false);
            SDL_Log("VYR volver_a_login reconnect_fallo");
        }
    }
    ++g_frames;
}

void VyrCicloVida_VolverALogin()
{
    vyrciclovida_detail::CloseConnections();
    vyrciclovida_detail::g_backToLogin.store(true);
}

std::uint64_t VyrLifecycle_Frames()
{
    return vyrciclovida_detail::g_frames.load();
}
