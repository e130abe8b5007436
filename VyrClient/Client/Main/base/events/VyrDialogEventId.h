// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Dialog messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

struct SVyrEventCharObjDelete;
struct SVyrEventSideDialog;
struct SVyrNPCDialogOpen;

extern RWS::CEventId g_EventDialog;
template <>
struct RWS::SPayloadOf<g_EventDialog> {
    using type = void;
};
extern RWS::CEventId g_EventPostDialog;
template <>
struct RWS::SPayloadOf<g_EventPostDialog> {
    using type = void;
};
extern RWS::CEventId g_EventCharObjDelete;
template <>
struct RWS::SPayloadOf<g_EventCharObjDelete> {
    using type = SVyrEventCharObjDelete;
};
extern RWS::CEventId g_EventNPCDialogOpen;
template <>
struct RWS::SPayloadOf<g_EventNPCDialogOpen> {
    using type = SVyrNPCDialogOpen;
};
extern RWS::CEventId g_EventSideDialog;
template <>
struct RWS::SPayloadOf<g_EventSideDialog> {
    using type = SVyrEventSideDialog;
};
