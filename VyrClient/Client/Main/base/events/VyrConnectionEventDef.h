// Payload records of the server connections' messages and the client-made server packet.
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
