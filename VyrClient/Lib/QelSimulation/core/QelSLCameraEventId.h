// Written by tools/includes/generate.py from VyrClient/Lib/QelSimulation/core/QelSLEventList.h:
// edit the list and run it again.
// The Camera messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Ties each camera message id to its payload type at compile time. The id object itself, taken by
// reference, is the template argument, and a full specialisation names its struct as type. The
// primary template has no body, so asking for the type of an id without a specialisation does not
// compile.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// Incomplete types are enough for the aliases below; code that fills or reads a payload needs the
// full definition.
struct SQelEventCameraDash;
struct SQelEventCameraExplosion;
struct SQelEventCameraNpc;
struct SQelEventCameraShake;
struct SQelEventCameraTimeMachineArrive;

extern RWS::CEventId g_EventCameraShake;
template <>
struct RWS::SPayloadOf<g_EventCameraShake> {
    using type = SQelEventCameraShake;
};
extern RWS::CEventId g_EventCameraDash;
template <>
struct RWS::SPayloadOf<g_EventCameraDash> {
    using type = SQelEventCameraDash;
};
extern RWS::CEventId g_EventCameraNpc;
template <>
struct RWS::SPayloadOf<g_EventCameraNpc> {
    using type = SQelEventCameraNpc;
};
extern RWS::CEventId g_EventCameraWGM;
// Names SQelEventCameraNpc directly, as the alias SQelEventCameraWGM is not declared in this
// header.
template <>
struct RWS::SPayloadOf<g_EventCameraWGM> {
    using type = SQelEventCameraNpc;
};
extern RWS::CEventId g_EventCameraFree;
// void stands for a message without a payload.
template <>
struct RWS::SPayloadOf<g_EventCameraFree> {
    using type = void;
};
extern RWS::CEventId g_EventCameraTimeMachine;
template <>
struct RWS::SPayloadOf<g_EventCameraTimeMachine> {
    using type = SQelEventCameraNpc;
};
extern RWS::CEventId g_EventCameraExplosion;
template <>
struct RWS::SPayloadOf<g_EventCameraExplosion> {
    using type = SQelEventCameraExplosion;
};
extern RWS::CEventId g_EventCameraTimeMachineArrive;
template <>
struct RWS::SPayloadOf<g_EventCameraTimeMachineArrive> {
    using type = SQelEventCameraTimeMachineArrive;
};
