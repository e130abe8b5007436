// Lifecycle watcher: SDL application events, generation-checked timers and
// the per-frame work that acts on what the watcher and the timers decided.
#include "VyrClient/Client/Main/shell/VyrCicloVida.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"

#include <SDL3/SDL.h>
#include <atomic>
#include <mutex>

namespace vyrciclovida_detail {

constexpr std::uint32_t INFO_INTERVALO_MS = 100000;

std::atomic<bool> g_iniciado{false};
std::atomic<bool> g_suspendido{false};
std::atomic<bool> g_volverALogin{false};
std::atomic<bool> g_reconectando{false};
std::atomic<bool> g_socketsCerrados{false};
std::atomic<SDL_TimerID> g_timerCierre{0};
std::atomic<SDL_TimerID> g_timerInfo{0};
std::atomic<std::uint32_t> g_entradaFondo{0};
std::atomic<std::uint64_t> g_frames{0};
std::atomic<std::uint64_t> g_generacion{0};
std::mutex g_mtx;

// Written on the main thread before the watcher is installed.
SVyrCicloVidaServicios g_servicios;

std::uint64_t Ahora()
{
    return g_servicios.ticks ? g_servicios.ticks() : SDL_GetTicks();
}

SDL_TimerID Agregar(std::uint32_t ms, SDL_TimerCallback cb, void* datos)
{
    return g_servicios.agregarTemporizador ? g_servicios.agregarTemporizador(ms, cb, datos)
                                           : SDL_AddTimer(ms, cb, datos);
}

void Quitar(SDL_TimerID id)
{
    if (!id)
        return;
    if (g_servicios.quitarTemporizador)
        g_servicios.quitarTemporizador(id);
    else
        SDL_RemoveTimer(id);
}

void SonidoSuspender()
{
    if (g_servicios.sonidoSuspender)
        g_servicios.sonidoSuspender();
}

void SonidoReanudar()
{
    if (g_servicios.sonidoReanudar)
        g_servicios.sonidoReanudar();
}

void* Generacion(std::uint64_t g)
{
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(g));
}

bool GeneracionVigente(void* datos)
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(datos)) == g_generacion.load();
}

int CerrarConexiones()
{
    if (!g_servicios.cerrarConexiones)
        return 0;
    std::lock_guard<std::mutex> g(g_mtx);
    return g_servicios.cerrarConexiones();
}

Uint32 SDLCALL TimerCierre(void* datos, SDL_TimerID, Uint32)
{
    if (!GeneracionVigente(datos) || !g_suspendido.load())
        return 0;
    const int n = CerrarConexiones();
    if (n > 0) {
        g_socketsCerrados.store(true);
        SDL_Log("VYR fondo_socket_cerrado segundos=%u sockets=%d", FONDO_CIERRE_MS / 1000, n);
    }
    return 0;
}

Uint32 SDLCALL TimerInfo(void* datos, SDL_TimerID, Uint32)
{
    if (!GeneracionVigente(datos) || !g_suspendido.load())
        return 0;
    if (g_servicios.enviarClientInfo && g_servicios.enviarClientInfo())
        SDL_Log("VYR fondo: ClientInfo enviado");
    return INFO_INTERVALO_MS;
}

void EntrarFondo()
{
    if (g_suspendido.exchange(true))
        return;
    if (g_servicios.gpuSuspender)
        g_servicios.gpuSuspender();
    SonidoSuspender();
    g_entradaFondo.store(static_cast<std::uint32_t>(Ahora()));
    g_socketsCerrados.store(false);
    const std::uint64_t g = ++g_generacion;
    const SDL_TimerID cierre = Agregar(FONDO_CIERRE_MS, TimerCierre, Generacion(g));
    const SDL_TimerID info = Agregar(1, TimerInfo, Generacion(g));
    Quitar(g_timerInfo.exchange(info));
    g_timerCierre.store(cierre);
    SDL_Log("VYR LIFECYCLE_SUSPEND frames=%llu", static_cast<unsigned long long>(g_frames.load()));
}

bool EtapaActiva(std::string& nombre)
{
    nombre.clear();
    return g_servicios.etapaActiva && g_servicios.etapaActiva(nombre) && !nombre.empty();
}

int EstadoLogin()
{
    return g_servicios.estadoLogin ? g_servicios.estadoLogin() : -1;
}

void VolverPrimerPlano()
{
    if (!g_suspendido.exchange(false))
        return;
    ++g_generacion;
    Quitar(g_timerCierre.exchange(0));
    Quitar(g_timerInfo.exchange(0));
    const std::uint32_t fuera = static_cast<std::uint32_t>(Ahora()) - g_entradaFondo.load();
    if (!g_socketsCerrados.load() && fuera >= FONDO_CIERRE_MS) {
        const int n = CerrarConexiones();
        if (n > 0) {
            g_socketsCerrados.store(true);
            SDL_Log("VYR fondo_socket_cerrado segundos=%u sockets=%d (al volver)", FONDO_CIERRE_MS / 1000, n);
        }
    }
    if (g_servicios.gpuReanudar)
        g_servicios.gpuReanudar();
    SonidoReanudar();
    if (g_socketsCerrados.load()) {
        std::string etapa;
        if (EtapaActiva(etapa) && etapa == "LogIn") {
            if (EstadoLogin() >= 0) {
                SDL_Log("VYR reconnect inicio");
                if (g_servicios.cambiarEstadoLogin)
                    g_servicios.cambiarEstadoLogin(LOGIN_STATE_SERVER_CONNECT);
                g_reconectando.store(true);
            }
        } else {
            g_volverALogin.store(true);
        }
    }
    SDL_Log("VYR LIFECYCLE_RESUME frames=%llu recreate=%s fondo_ms=%u socket=%s",
            static_cast<unsigned long long>(g_frames.load()), "ninguna", fuera,
            g_socketsCerrados.load() ? "cerrado" : "vivo");
}

void MemoriaBaja()
{
    const unsigned actual = g_servicios.pisoTexturas ? g_servicios.pisoTexturas() : 0;
    if (g_servicios.fijarPisoTexturas)
        g_servicios.fijarPisoTexturas(actual + 1);
    SDL_Log("VYR LOW_MEMORY piso_texturas=%u", g_servicios.pisoTexturas ? g_servicios.pisoTexturas() : 0u);
}

bool SDLCALL Vigilar(void*, SDL_Event* e)
{
    switch (e->type) {
    case SDL_EVENT_TERMINATING: SonidoSuspender(); break;
    case SDL_EVENT_LOW_MEMORY: MemoriaBaja(); break;
    case SDL_EVENT_WILL_ENTER_BACKGROUND: EntrarFondo(); break;
    case SDL_EVENT_DID_ENTER_FOREGROUND: VolverPrimerPlano(); break;
    case SDL_EVENT_WINDOW_FOCUS_GAINED:
        if (!g_suspendido.load())
            SonidoReanudar();
        break;
    case SDL_EVENT_WINDOW_FOCUS_LOST:
        if (!g_suspendido.load())
            SonidoSuspender();
        break;
    default: break;
    }
    return true;
}

unsigned PisoPorMemoria(int mb)
{
    if (mb >= 1 && mb <= 4095)
        return 2;
    if (mb >= 4096 && mb <= 6143)
        return 1;
    return 0;
}

} // namespace vyrciclovida_detail

void VyrCicloVida_SetServicios(const SVyrCicloVidaServicios& servicios)
{
    vyrciclovida_detail::g_servicios = servicios;
}

SVyrCicloVidaServicios VyrCicloVida_GetServicios()
{
    return vyrciclovida_detail::g_servicios;
}

void VyrCicloVida_Init()
{
    using namespace vyrciclovida_detail;
    if (g_iniciado.exchange(true))
        return;
    g_frames.store(0);
    g_generacion.store(0);
    // A new start forgets what an earlier run of the watcher decided.
    g_suspendido.store(false);
    g_volverALogin.store(false);
    g_reconectando.store(false);
    g_socketsCerrados.store(false);
    g_timerCierre.store(0);
    g_timerInfo.store(0);
    SDL_AddEventWatch(Vigilar, nullptr);
    const int mb = g_servicios.ramMB ? g_servicios.ramMB() : SDL_GetSystemRAM();
    if (g_servicios.fijarPisoTexturas)
        g_servicios.fijarPisoTexturas(PisoPorMemoria(mb));
    SDL_Log("VYR RAM %d MB piso_texturas=%u", mb, g_servicios.pisoTexturas ? g_servicios.pisoTexturas() : 0u);
    SDL_Log("VYR LIFECYCLE_INIT");
}

void VyrCicloVida_Shutdown()
{
    using namespace vyrciclovida_detail;
    if (!g_iniciado.exchange(false))
        return;
    ++g_generacion;
    Quitar(g_timerCierre.exchange(0));
    Quitar(g_timerInfo.exchange(0));
    SDL_RemoveEventWatch(Vigilar, nullptr);
    SonidoReanudar();
}

bool VyrCicloVida_Suspendido()
{
    return vyrciclovida_detail::g_suspendido.load();
}

void VyrCicloVida_Update()
{
    using namespace vyrciclovida_detail;
    if (g_suspendido.load())
        return;
    if (g_servicios.reintentoVencido && g_servicios.reintentoVencido()) {
        std::string etapa;
        if (EtapaActiva(etapa) && etapa == "LogIn" && EstadoLogin() == LOGIN_STATE_IDLE && g_servicios.intentarToken)
            g_servicios.intentarToken();
    }
    if (g_volverALogin.exchange(false)) {
        std::string etapa;
        const bool hay = EtapaActiva(etapa);
        SDL_Log("VYR volver_a_login stage=%s", hay ? etapa.c_str() : "(ninguna)");
        if (hay && etapa != "LogIn") {
            if (g_servicios.borrarEtapa)
                g_servicios.borrarEtapa(etapa.c_str());
            if (g_servicios.crearEtapa)
                g_servicios.crearEtapa("LogIn");
        }
    }
    if (g_reconectando.load()) {
        const int estado = EstadoLogin();
        if (estado == LOGIN_STATE_IDLE) {
            g_reconectando.store(false);
            SDL_Log("VYR reconnect ok");
        } else if (estado == LOGIN_STATE_SERVER_CONNECT_FAIL) {
            g_reconectando.store(false);
            SDL_Log("VYR volver_a_login reconnect_fallo");
        }
    }
    ++g_frames;
}

void VyrCicloVida_VolverALogin()
{
    vyrciclovida_detail::CerrarConexiones();
    vyrciclovida_detail::g_volverALogin.store(true);
}

std::uint64_t VyrCicloVida_Frames()
{
    return vyrciclovida_detail::g_frames.load();
}
