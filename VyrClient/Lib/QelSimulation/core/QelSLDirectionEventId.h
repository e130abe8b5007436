// Written by tools/includes/generate.py from VyrClient/Lib/QelSimulation/core/QelSLEventList.h:
// edit the list and run it again.
// The Direction messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

struct SQelEventQuickSlotGuiMode;
struct SQelEventQuickSlotLockMode;
struct SQelEventSobAnimPlay;
struct SQelEventSobCooling;
struct SQelEventSobDirectPlay;
struct SQelEventSobProxyGUIUpdate;

extern RWS::CEventId g_EventSobDirectPlay;
template <>
struct RWS::SPayloadOf<g_EventSobDirectPlay> {
    using type = SQelEventSobDirectPlay;
};
extern RWS::CEventId g_EventSobAnimPlay;
template <>
struct RWS::SPayloadOf<g_EventSobAnimPlay> {
    using type = SQelEventSobAnimPlay;
};
extern RWS::CEventId g_EventSobProxyGUIUpdate;
template <>
struct RWS::SPayloadOf<g_EventSobProxyGUIUpdate> {
    using type = SQelEventSobProxyGUIUpdate;
};
extern RWS::CEventId g_EventSobCooling;
template <>
struct RWS::SPayloadOf<g_EventSobCooling> {
    using type = SQelEventSobCooling;
};
extern RWS::CEventId g_EventQuickSlotGuiMode;
template <>
struct RWS::SPayloadOf<g_EventQuickSlotGuiMode> {
    using type = SQelEventQuickSlotGuiMode;
};
extern RWS::CEventId g_EventQuickSlotLockMode;
template <>
struct RWS::SPayloadOf<g_EventQuickSlotLockMode> {
    using type = SQelEventQuickSlotLockMode;
};
