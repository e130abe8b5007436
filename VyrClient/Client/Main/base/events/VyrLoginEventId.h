// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Login messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Ties each login and character-stage message id to its payload type at compile time. The primary
// template is declared and not defined, so using an id without a specialization stops the build.
// The key is the id object itself, taken by reference, so ids that share one record still have
// separate entries. A specialization must be seen before the first use of SPayloadOf for its id.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// A name is enough for the aliases below; code that fills or reads a payload needs the full
// definition from VyrLoginEventDef.h.
struct SVyrEventCharMake;
struct SVyrEventLoading;
// The struct itself is named here, since its per-stage aliases cannot be forward declared.
struct SVyrStageState;

extern RWS::CEventId g_EventLogInStageStateEnter;
template <>
struct RWS::SPayloadOf<g_EventLogInStageStateEnter> {
    using type = SVyrStageState;
};
extern RWS::CEventId g_EventLogInStageStateExit;
template <>
struct RWS::SPayloadOf<g_EventLogInStageStateExit> {
    using type = SVyrStageState;
};
extern RWS::CEventId g_EventLogInStageTimeOut;
template <>
struct RWS::SPayloadOf<g_EventLogInStageTimeOut> {
    using type = SVyrStageState;
};
extern RWS::CEventId g_EventCharStageStateEnter;
template <>
struct RWS::SPayloadOf<g_EventCharStageStateEnter> {
    using type = SVyrStageState;
};
extern RWS::CEventId g_EventCharStageStateExit;
template <>
struct RWS::SPayloadOf<g_EventCharStageStateExit> {
    using type = SVyrStageState;
};
extern RWS::CEventId g_EventCharMake;
template <>
struct RWS::SPayloadOf<g_EventCharMake> {
    using type = SVyrEventCharMake;
};
// With void there is no record type for a template to take from this id.
extern RWS::CEventId g_EventLoginMessage;
template <>
struct RWS::SPayloadOf<g_EventLoginMessage> {
    using type = void;
};
extern RWS::CEventId g_EventLobbyMessage;
template <>
struct RWS::SPayloadOf<g_EventLobbyMessage> {
    using type = void;
};
extern RWS::CEventId g_EventLobbyPacketHelper;
template <>
struct RWS::SPayloadOf<g_EventLobbyPacketHelper> {
    using type = void;
};
extern RWS::CEventId g_EventLoginGuiEnable;
template <>
struct RWS::SPayloadOf<g_EventLoginGuiEnable> {
    using type = void;
};
extern RWS::CEventId g_EventCharSelectGuiEnable;
template <>
struct RWS::SPayloadOf<g_EventCharSelectGuiEnable> {
    using type = void;
};
extern RWS::CEventId g_EventLoading;
template <>
struct RWS::SPayloadOf<g_EventLoading> {
    using type = SVyrEventLoading;
};
