// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Travel messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Ties each travel message id to its payload record at compile time. The template is keyed by the
// id object itself, not by a value, so an id has to be declared before its specialization. The
// primary template has no body, so asking for the payload type of an id without a specialization
// does not compile.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// Incomplete types are enough here, since a specialization only names its record; code that fills
// or reads one needs the full definition.
struct SVyrEventMap;
struct SVyrEventQuickTeleportDeleteAndMove;
struct SVyrEventQuickTeleportLoad;
struct SVyrEventQuickTeleportUpdate;
struct SVyrEventRegMailAttachItem;
struct SVyrEventTeleportConfirmRes;
struct SVyrEventTeleportProposalNfy;

extern RWS::CEventId g_EventMap;
template <>
struct RWS::SPayloadOf<g_EventMap> {
    using type = SVyrEventMap;
};
extern RWS::CEventId g_EventOpenQuickTeleport;
template <>
struct RWS::SPayloadOf<g_EventOpenQuickTeleport> {
    using type = SVyrEventRegMailAttachItem;
};
extern RWS::CEventId g_EventQuickTeleportLoad;
template <>
struct RWS::SPayloadOf<g_EventQuickTeleportLoad> {
    using type = SVyrEventQuickTeleportLoad;
};
extern RWS::CEventId g_EventQuickTeleportUpdate;
template <>
struct RWS::SPayloadOf<g_EventQuickTeleportUpdate> {
    using type = SVyrEventQuickTeleportUpdate;
};
extern RWS::CEventId g_EventQuickTeleportDelete;
// Delete and move share one record that holds just a slot, so only the id tells a receiver which
// of the two is meant.
template <>
struct RWS::SPayloadOf<g_EventQuickTeleportDelete> {
    using type = SVyrEventQuickTeleportDeleteAndMove;
};
extern RWS::CEventId g_EventQuickTeleportMove;
template <>
struct RWS::SPayloadOf<g_EventQuickTeleportMove> {
    using type = SVyrEventQuickTeleportDeleteAndMove;
};
extern RWS::CEventId g_EventTeleportProposalNfy;
template <>
struct RWS::SPayloadOf<g_EventTeleportProposalNfy> {
    using type = SVyrEventTeleportProposalNfy;
};
extern RWS::CEventId g_EventTeleportConfirmRes;
template <>
struct RWS::SPayloadOf<g_EventTeleportConfirmRes> {
    using type = SVyrEventTeleportConfirmRes;
};
