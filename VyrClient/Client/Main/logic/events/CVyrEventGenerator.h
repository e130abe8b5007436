// The one door by which client code raises the client messages. Each sender
// fills its record and delivers it at once, or posts a copy for a later frame.
#pragma once
#include <cstdint>

class CVyrEventGenerator
{
public:
    // Posted: they come from the transport's callbacks inside the pump.
    static void LogInServerConnect(std::uint8_t type);
    static void LobbyServerConnect(std::uint8_t type);
    static void GameServerConnect(std::uint8_t type);

    static void LoginEvent(std::uint8_t message, float value = 0.0f, std::uint32_t exData = 0);
    static void LobbyEvent(std::uint8_t message, float value = 0.0f, std::uint32_t exData = 0);
    static void EnterWorld();
    static void LoginGuiEnable();
};
