// The transport's callbacks: connection events keep the global connection
// records, bind the net senders and re-connect a dropped chat connection
// while the game connection is open; log lines go to the client log.
#pragma once
#include "network/NetClock.h"

enum eVyrNetEvent {
    VYR_NET_CONNECTED = 1,
    VYR_NET_DISCONNECTED = 2,
    VYR_NET_CONNECT_FAILED = 3,
};

void NetworkEventHander(unsigned long handle, int event);
void NetworkLogCallback(const char* text);

// Starts a chat re-connect that has fallen due; called by the pump each frame.
void Vyr_ChatReconnectUpdate();
bool Vyr_IsChatServerReconnect();
// The clock the re-connect waits by (tests give their own) and a reset of
// the re-connect state.
void Vyr_SetChatReconnectClock(NetClock clock);
void Vyr_ResetChatReconnect();
