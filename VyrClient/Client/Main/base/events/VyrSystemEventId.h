// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's System messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

struct SVyrEventBackboard;
struct SVyrEventObserver;
struct SVyrEventPetition;
struct SVyrEventScriptLinkNotify;

extern RWS::CEventId g_EventDebug_for_Developer;
template <>
struct RWS::SPayloadOf<g_EventDebug_for_Developer> {
    using type = void;
};
extern RWS::CEventId g_EventEndterWorld;
template <>
struct RWS::SPayloadOf<g_EventEndterWorld> {
    using type = void;
};
extern RWS::CEventId g_EventBackboard;
template <>
struct RWS::SPayloadOf<g_EventBackboard> {
    using type = SVyrEventBackboard;
};
extern RWS::CEventId g_EventScriptLinkNotify;
template <>
struct RWS::SPayloadOf<g_EventScriptLinkNotify> {
    using type = SVyrEventScriptLinkNotify;
};
extern RWS::CEventId g_EventPetition;
template <>
struct RWS::SPayloadOf<g_EventPetition> {
    using type = SVyrEventPetition;
};
extern RWS::CEventId g_EventObserverMenu;
template <>
struct RWS::SPayloadOf<g_EventObserverMenu> {
    using type = SVyrEventObserver;
};
