// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Dice messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

struct SVyrEventDiceResult;
struct SVyrEventDiceRollReqtoServer;
struct SVyrEventDiceStart;

extern RWS::CEventId g_EventDiceStart;
template <>
struct RWS::SPayloadOf<g_EventDiceStart> {
    using type = SVyrEventDiceStart;
};
extern RWS::CEventId g_EventDiceResult;
template <>
struct RWS::SPayloadOf<g_EventDiceResult> {
    using type = SVyrEventDiceResult;
};
extern RWS::CEventId g_EventDiceResultShow;
template <>
struct RWS::SPayloadOf<g_EventDiceResultShow> {
    using type = SVyrEventDiceResult;
};
extern RWS::CEventId g_EventDiceRollReqtoServer;
template <>
struct RWS::SPayloadOf<g_EventDiceRollReqtoServer> {
    using type = SVyrEventDiceRollReqtoServer;
};
