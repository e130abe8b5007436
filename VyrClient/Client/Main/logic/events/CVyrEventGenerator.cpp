// The client message senders.
#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"

#include "VyrClient/Client/Main/logic/events/VyrEventDef.h"
#include "VyrClient/Client/Main/logic/events/VyrEventId.h"
#include "core/QelEventQueue.h"
#include "core/RwsMsg.h"

namespace {

// The record is a local that is gone before the queue delivers, so it is posted with its size to
// be copied; the message itself starts with a null payload. The delay is 0.
void PostConnect(RWS::CEventId& id, std::uint8_t type)
{
    SVyrServerConnect payload{type};
    RWS::CMsg msg(id, nullptr);
    PostMsg(msg, &payload, sizeof payload, 0.0f);
}

// Delivery finishes before this returns, so pointing at the caller's local record is enough. A
// receiver that needs the data later must copy it.
template <typename T>
void Send(RWS::CEventId& id, T* payload)
{
    RWS::CMsg msg(id, payload);
    RWS::_SendMsg(msg);
}

} // namespace

void CVyrEventGenerator::LogInServerConnect(std::uint8_t type)
{
    PostConnect(g_EventLogInServerConnect, type);
}

void CVyrEventGenerator::LobbyServerConnect(std::uint8_t type)
{
    PostConnect(g_EventLobbyServerConnect, type);
}

void CVyrEventGenerator::GameServerConnect(std::uint8_t type)
{
    PostConnect(g_EventGameServerConnect, type);
}

void CVyrEventGenerator::LoginEvent(std::uint8_t message, float value, std::uint32_t exData)
{
    SVyrEventLoginMessage payload{message, value, exData};
    Send(g_EventLoginMessage, &payload);
}

void CVyrEventGenerator::LobbyEvent(std::uint8_t message, float value, std::uint32_t exData)
{
    SVyrEventLobbyMessage payload{message, value, exData};
    Send(g_EventLobbyMessage, &payload);
}

void CVyrEventGenerator::EnterWorld()
{
    // The type is spelled out because T cannot be deduced from nullptr; receivers get no payload.
    Send<void>(g_EventEndterWorld, nullptr);
}

void CVyrEventGenerator::LoginGuiEnable()
{
    Send<void>(g_EventLoginGuiEnable, nullptr);
}
