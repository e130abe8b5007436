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
struct SVyrLifecycleServices {
    std::function<std::uint64_t()> ticks;
    std::function<SDL_TimerID(std::uint32_t, SDL_TimerCallback, void*)> addTimer;
    std::function<void(SDL_TimerID)> removeTimer;
    std::function<int()> ramMB;

    // Closes every open connection (chat, game, character, login); the count closed.
    std::function<int()> closeConnections;
    // Sends one client-information packet when a game connection exists; true when sent.
    std::function<bool()> sendClientInfo;
    std::function<void()> gpuSuspend;
    std::function<void()> gpuResume;
    std::function<void()> soundSuspend;
    std::function<void()> soundResume;
    std::function<unsigned()> textureFloor;
    std::function<void(unsigned)> setTextureFloor;
    // False when there is no stage manager or no active stage.
    std::function<bool(std::string&)> activeStage;
    std::function<void(const char*)> deleteStage;
    std::function<void(const char*)> createStage;
    // -1 when the login state machine does not exist.
    std::function<int()> currentLoginState;
    std::function<void(int)> changeLoginState;
    std::function<void()> tryToken;
    std::function<bool()> retryExpired; // the saved session's retry time has passed
};

void VyrLifecycle_SetServices(const SVyrLifecycleServices& services);
SVyrLifecycleServices VyrLifecycle_GetServices();

void VyrCicloVida_Init();
void VyrCicloVida_Shutdown();
bool VyrCicloVida_Suspendido();
void VyrCicloVida_Update();
void VyrCicloVida_VolverALogin();
std::uint64_t VyrLifecycle_Frames();
