// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Status messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Connects the character-value message ids with their payload records, so that a template given an
// id can find the matching type while compiling. Nothing here runs or takes storage: the ids are
// extern and the specializations hold one alias each. Since the list is the source, an id or
// payload changed by hand here is lost at the next generation.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// These declarations leave the records incomplete. Include VyrStatusEventDef.h where a payload is
// built, copied or read, or the compiler will reject it.
struct SVyrEventBattleCombatMode;
struct SVyrEventCharTitleSelectRes;
struct SVyrEventCharTitleUpdate;
struct SVyrEventQuickSlotDelNfy;
struct SVyrEventRPCharge;
struct SVyrEventRpBonusAuto;
struct SVyrEventRpBonusSetup;
struct SVyrEventSummonPet;
struct SVyrEventUpdateExp;
struct SVyrEventUpdateRP;
struct SVyrEventUpdateRpStock;

extern RWS::CEventId g_EventUpdateRP;
template <>
struct RWS::SPayloadOf<g_EventUpdateRP> {
    using type = SVyrEventUpdateRP;
};
extern RWS::CEventId g_EventUpdateRpStock;
template <>
struct RWS::SPayloadOf<g_EventUpdateRpStock> {
    using type = SVyrEventUpdateRpStock;
};
extern RWS::CEventId g_EventUpdateExp;
template <>
struct RWS::SPayloadOf<g_EventUpdateExp> {
    using type = SVyrEventUpdateExp;
};
extern RWS::CEventId g_EventCharTitleSelectRes;
template <>
struct RWS::SPayloadOf<g_EventCharTitleSelectRes> {
    using type = SVyrEventCharTitleSelectRes;
};
extern RWS::CEventId g_EventCharTitleUpdate;
template <>
struct RWS::SPayloadOf<g_EventCharTitleUpdate> {
    using type = SVyrEventCharTitleUpdate;
};
// Carries nothing, unlike g_EventQuickSlotDelNfy below, whose record names the slot.
extern RWS::CEventId g_EventQuickSlotInfo;
template <>
struct RWS::SPayloadOf<g_EventQuickSlotInfo> {
    using type = void;
};
extern RWS::CEventId g_EventQuickSlotDelNfy;
template <>
struct RWS::SPayloadOf<g_EventQuickSlotDelNfy> {
    using type = SVyrEventQuickSlotDelNfy;
};
extern RWS::CEventId g_EventSummonPet;
template <>
struct RWS::SPayloadOf<g_EventSummonPet> {
    using type = SVyrEventSummonPet;
};
extern RWS::CEventId g_EventRpBonusSetup;
template <>
struct RWS::SPayloadOf<g_EventRpBonusSetup> {
    using type = SVyrEventRpBonusSetup;
};
// No record goes with the selection, though the setup before it and the automatic choice after it
// each have one.
extern RWS::CEventId g_EventRpBonusSelect;
template <>
struct RWS::SPayloadOf<g_EventRpBonusSelect> {
    using type = void;
};
extern RWS::CEventId g_EventRpBonusAuto;
template <>
struct RWS::SPayloadOf<g_EventRpBonusAuto> {
    using type = SVyrEventRpBonusAuto;
};
// With no payload, the message cannot say which target or value changed.
extern RWS::CEventId g_EventTargetStatusRefresh;
template <>
struct RWS::SPayloadOf<g_EventTargetStatusRefresh> {
    using type = void;
};
extern RWS::CEventId g_EventRPCharge;
template <>
struct RWS::SPayloadOf<g_EventRPCharge> {
    using type = SVyrEventRPCharge;
};
// A record with a single bool, so entering and leaving combat mode share this id and differ by
// bCombatMode.
extern RWS::CEventId g_EventBattleCombatMode;
template <>
struct RWS::SPayloadOf<g_EventBattleCombatMode> {
    using type = SVyrEventBattleCombatMode;
};
