// Written by tools/includes/generate.py from VyrClient/Lib/QelSimulation/core/QelSLEventList.h:
// edit the list and run it again.
// The Input messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Maps an event id to its payload type at compile time. The parameter is a reference, so the
// lookup goes by which CEventId variable is named and not by what it holds. The primary template
// has no body, so asking for the type of an id without a specialization fails to compile.
// Repeating this bare declaration in other headers is legal; a body in more than one of them would
// be a redefinition.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// Forward declarations are enough, since the specializations only name these types. Code that
// fills or reads a payload needs the header that defines it as well.
struct SQelEventActionMapCharging;
struct SQelEventActionMapClientNotify;
struct SQelEventActionMapJump;
struct SQelEventActionMapLoadInfo;
struct SQelEventActionMapSkillUse;
struct SQelEventActionMapUpdateRes;
struct SQelEventAirAccelMove;
struct SQelEventAirDashMove;
struct SQelEventCondConfused;
struct SQelEventInputChangeHeading;
struct SQelEventKeyboardDashMove;
struct SQelEventKeyboardMove;
struct SQelEventMouseDashMove;
struct SQelEventSobItemCasting;
struct SQelEventSobTargetSelect;
struct SQelEventTerrainClick;

extern RWS::CEventId g_EventActionMapJump;
template <>
struct RWS::SPayloadOf<g_EventActionMapJump> {
    using type = SQelEventActionMapJump;
};
// Shares the jump payload, so the type alone does not tell an air jump from a ground one; the id
// does.
extern RWS::CEventId g_EventActionMapAirJump;
template <>
struct RWS::SPayloadOf<g_EventActionMapAirJump> {
    using type = SQelEventActionMapJump;
};
// void means that no payload struct is tied to the id. Generic code has to test for it before it
// forms a reference or an object of the type, as neither is possible with void.
extern RWS::CEventId g_EventActionMapSitAndStand;
template <>
struct RWS::SPayloadOf<g_EventActionMapSitAndStand> {
    using type = void;
};
extern RWS::CEventId g_EventActionMapSkillUse;
template <>
struct RWS::SPayloadOf<g_EventActionMapSkillUse> {
    using type = SQelEventActionMapSkillUse;
};
extern RWS::CEventId g_EventActionMapCharging;
template <>
struct RWS::SPayloadOf<g_EventActionMapCharging> {
    using type = SQelEventActionMapCharging;
};
// Blocking carries the charging struct; there is no separate blocking type to look for.
extern RWS::CEventId g_EventActionMapBlocking;
template <>
struct RWS::SPayloadOf<g_EventActionMapBlocking> {
    using type = SQelEventActionMapCharging;
};
extern RWS::CEventId g_EventTerrainClick;
template <>
struct RWS::SPayloadOf<g_EventTerrainClick> {
    using type = SQelEventTerrainClick;
};
extern RWS::CEventId g_EventKeyboardMove;
template <>
struct RWS::SPayloadOf<g_EventKeyboardMove> {
    using type = SQelEventKeyboardMove;
};
// Unlike g_EventKeyboardMove, the stop has no struct, so a handler serving both ids must check the
// id before it touches a payload.
extern RWS::CEventId g_EventKeyboardMoveStop;
template <>
struct RWS::SPayloadOf<g_EventKeyboardMoveStop> {
    using type = void;
};
extern RWS::CEventId g_EventKeyboardDashMove;
template <>
struct RWS::SPayloadOf<g_EventKeyboardDashMove> {
    using type = SQelEventKeyboardDashMove;
};
extern RWS::CEventId g_EventMouseDashMove;
template <>
struct RWS::SPayloadOf<g_EventMouseDashMove> {
    using type = SQelEventMouseDashMove;
};
extern RWS::CEventId g_EventAirDashMove;
template <>
struct RWS::SPayloadOf<g_EventAirDashMove> {
    using type = SQelEventAirDashMove;
};
extern RWS::CEventId g_EventAirAccelMove;
template <>
struct RWS::SPayloadOf<g_EventAirAccelMove> {
    using type = SQelEventAirAccelMove;
};
extern RWS::CEventId g_EventInputChangeHeading;
template <>
struct RWS::SPayloadOf<g_EventInputChangeHeading> {
    using type = SQelEventInputChangeHeading;
};
extern RWS::CEventId g_EventSobTargetSelect;
template <>
struct RWS::SPayloadOf<g_EventSobTargetSelect> {
    using type = SQelEventSobTargetSelect;
};
extern RWS::CEventId g_EventSobItemCasting;
template <>
struct RWS::SPayloadOf<g_EventSobItemCasting> {
    using type = SQelEventSobItemCasting;
};
extern RWS::CEventId g_EventSobCheckItemInOut;
template <>
struct RWS::SPayloadOf<g_EventSobCheckItemInOut> {
    using type = void;
};
extern RWS::CEventId g_EventActionMapLoadInfo;
template <>
struct RWS::SPayloadOf<g_EventActionMapLoadInfo> {
    using type = SQelEventActionMapLoadInfo;
};
extern RWS::CEventId g_EventActionMapUpdateRes;
template <>
struct RWS::SPayloadOf<g_EventActionMapUpdateRes> {
    using type = SQelEventActionMapUpdateRes;
};
extern RWS::CEventId g_EventActionMapClientNotify;
template <>
struct RWS::SPayloadOf<g_EventActionMapClientNotify> {
    using type = SQelEventActionMapClientNotify;
};
// Terror and confusion both use SQelEventCondConfused, so a change to that struct reaches the
// handlers of both ids.
extern RWS::CEventId g_EventSobCondTerror;
template <>
struct RWS::SPayloadOf<g_EventSobCondTerror> {
    using type = SQelEventCondConfused;
};
extern RWS::CEventId g_EventSobCondConfused;
template <>
struct RWS::SPayloadOf<g_EventSobCondConfused> {
    using type = SQelEventCondConfused;
};
