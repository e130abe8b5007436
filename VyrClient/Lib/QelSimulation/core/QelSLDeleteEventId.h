// Written by tools/includes/generate.py from VyrClient/Lib/QelSimulation/core/QelSLEventList.h:
// edit the list and run it again.
// The Delete messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

struct SQelEventSobDelete;
struct SQelEventSobGetAirMode;
struct SQelEventSobGetFightingMode;
struct SQelEventSobGetState;
struct SQelEventSobSummonPetSpawnSync;

extern RWS::CEventId g_EventSobDelete;
template <>
struct RWS::SPayloadOf<g_EventSobDelete> {
    using type = SQelEventSobDelete;
};
extern RWS::CEventId g_EventSobSummonPetSpawnSync;
template <>
struct RWS::SPayloadOf<g_EventSobSummonPetSpawnSync> {
    using type = SQelEventSobSummonPetSpawnSync;
};
extern RWS::CEventId g_EventSobGetState;
template <>
struct RWS::SPayloadOf<g_EventSobGetState> {
    using type = SQelEventSobGetState;
};
extern RWS::CEventId g_EventSobGetFightingMode;
template <>
struct RWS::SPayloadOf<g_EventSobGetFightingMode> {
    using type = SQelEventSobGetFightingMode;
};
extern RWS::CEventId g_EventSobGetAirMode;
template <>
struct RWS::SPayloadOf<g_EventSobGetAirMode> {
    using type = SQelEventSobGetAirMode;
};
