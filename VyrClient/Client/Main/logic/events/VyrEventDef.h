// Payload records of the client messages that carry one. Plain records filled
// on the sender's stack; a posted one is copied whole, so it holds no pointer.
#pragma once
#include <cstdint>

struct SVyrServerConnect {
    std::uint8_t byConnectType; // 0 connected, 1 connect failed, 2 disconnected
};
using SVyrLogInServerConnect = SVyrServerConnect;
using SVyrLobbyServerConnect = SVyrServerConnect;
using SVyrGameServerConnect = SVyrServerConnect;

enum eVyrConnectEvent : std::uint8_t {
    VYR_CONNECT_SUCCESS = 0,
    VYR_CONNECT_FAIL = 1,
    VYR_CONNECT_DISCONNECT = 2,
};

// A client-made server packet: a byte count, then that many body bytes.
struct SVyrEventVirtualServerPacket {
    std::int32_t iDataLen;
    std::uint8_t abyData[1]; // iDataLen bytes follow from here
};

struct SVyrEventLoginMessage {
    std::uint8_t byMessage;
    float fValue;
    std::uint32_t uiExData;
};
using SVyrEventLobbyMessage = SVyrEventLoginMessage;
