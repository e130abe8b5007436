// The application lifecycle: background and foreground, the socket timer that
// closes the connections after 300 s away, low memory and the return to login.
#pragma once
#include <SDL3/SDL_timer.h>
#include <cstdint>
#include <functional>
#include <string>

inline constexpr std::uint32_t FONDO_CIERRE_MS = 300000;

// What the lifecycle reaches in other subsystems. An empty function stands for
// an object that does not exist (yet); the clock and the timers default to SDL's.
struct SVyrCicloVidaServicios {
    std::function<std::uint64_t()> ticks;
    std::function<SDL_TimerID(std::uint32_t, SDL_TimerCallback, void*)> agregarTemporizador;
    std::function<void(SDL_TimerID)> quitarTemporizador;
    std::function<int()> ramMB;

    // Closes every open connection (chat, game, character, login); the count closed.
    std::function<int()> cerrarConexiones;
    // Sends one client-information packet when a game connection exists; true when sent.
    std::function<bool()> enviarClientInfo;
    std::function<void()> gpuSuspender;
    std::function<void()> gpuReanudar;
    std::function<void()> sonidoSuspender;
    std::function<void()> sonidoReanudar;
    std::function<unsigned()> pisoTexturas;
    std::function<void(unsigned)> fijarPisoTexturas;
    // False when there is no stage manager or no active stage.
    std::function<bool(std::string&)> etapaActiva;
    std::function<void(const char*)> borrarEtapa;
    std::function<void(const char*)> crearEtapa;
    // -1 when the login state machine does not exist.
    std::function<int()> estadoLogin;
    std::function<void(int)> cambiarEstadoLogin;
    std::function<void()> intentarToken;
    std::function<bool()> reintentoVencido; // the saved session's retry time has passed
};

void VyrCicloVida_SetServicios(const SVyrCicloVidaServicios& servicios);
SVyrCicloVidaServicios VyrCicloVida_GetServicios();

void VyrCicloVida_Init();
void VyrCicloVida_Shutdown();
bool VyrCicloVida_Suspendido();
void VyrCicloVida_Update();
void VyrCicloVida_VolverALogin();
std::uint64_t VyrCicloVida_Frames();
