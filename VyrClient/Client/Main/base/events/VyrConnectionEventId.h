// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Connection messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

struct SVyrEventVirtualServerPacket;
struct SVyrServerConnect;

extern RWS::CEventId g_EventVirtualServerPacket;
template <>
struct RWS::SPayloadOf<g_EventVirtualServerPacket> {
    using type = SVyrEventVirtualServerPacket;
};
extern RWS::CEventId g_EventLogInServerConnect;
template <>
struct RWS::SPayloadOf<g_EventLogInServerConnect> {
    using type = SVyrServerConnect;
};
extern RWS::CEventId g_EventLobbyServerConnect;
template <>
struct RWS::SPayloadOf<g_EventLobbyServerConnect> {
    using type = SVyrServerConnect;
};
extern RWS::CEventId g_EventGameServerConnect;
template <>
struct RWS::SPayloadOf<g_EventGameServerConnect> {
    using type = SVyrServerConnect;
};
