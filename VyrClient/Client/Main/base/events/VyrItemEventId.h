// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Item messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Keyed by a reference to an id, so two ids are told apart by which object they are, even when
// their payload types are the same.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// These types stay incomplete until the record header is included, which keeps users of the ids
// alone independent of the record layouts.
struct SVyrEventGambleUseEffect;
struct SVyrEventItemCreatedEffect;
struct SVyrEventItemIdentifyEffect;
struct SVyrEventKoldaLootingEffect;
struct SVyrEventQuiboMixItemMakeRes;
struct SVyrItemChangeBattleAttributeResult;
struct SVyrItemChangeOptionResult;
struct SVyrItemUpgradeResult;
struct SVyrRegisterItemUpgrade;

extern RWS::CEventId g_EventItemUpgradeResult;
template <>
struct RWS::SPayloadOf<g_EventItemUpgradeResult> {
    using type = SVyrItemUpgradeResult;
};
extern RWS::CEventId g_EventItemChangeOptionConfirmation;
// A void payload means there is nothing to fill, so this message goes through the signal macro,
// which passes no argument to Raise.
template <>
struct RWS::SPayloadOf<g_EventItemChangeOptionConfirmation> {
    using type = void;
};
extern RWS::CEventId g_EventItemChangeOptionResult;
template <>
struct RWS::SPayloadOf<g_EventItemChangeOptionResult> {
    using type = SVyrItemChangeOptionResult;
};
extern RWS::CEventId g_EventItemChangeBattleAttributeResult;
template <>
struct RWS::SPayloadOf<g_EventItemChangeBattleAttributeResult> {
    using type = SVyrItemChangeBattleAttributeResult;
};
extern RWS::CEventId g_EventRegisterItemUpgrade;
template <>
struct RWS::SPayloadOf<g_EventRegisterItemUpgrade> {
    using type = SVyrRegisterItemUpgrade;
};
extern RWS::CEventId g_EventRegisterItemChangeBattleAttribute;
// Uses the same record as g_EventRegisterItemUpgrade. The compiler therefore cannot catch a mix-up
// of these two ids, since a record filled for one is accepted for the other; only the id tells a
// receiver which registration is meant.
template <>
struct RWS::SPayloadOf<g_EventRegisterItemChangeBattleAttribute> {
    using type = SVyrRegisterItemUpgrade;
};
extern RWS::CEventId g_EventKoldaLootingEffect;
template <>
struct RWS::SPayloadOf<g_EventKoldaLootingEffect> {
    using type = SVyrEventKoldaLootingEffect;
};
extern RWS::CEventId g_EventItemCreatedEffect;
template <>
struct RWS::SPayloadOf<g_EventItemCreatedEffect> {
    using type = SVyrEventItemCreatedEffect;
};
extern RWS::CEventId g_EventGambleUseEffect;
// This record holds its effect name in an inline array, not through a pointer, so copying the
// record copies the text as well.
template <>
struct RWS::SPayloadOf<g_EventGambleUseEffect> {
    using type = SVyrEventGambleUseEffect;
};
extern RWS::CEventId g_EventItemIdentifyEffect;
template <>
struct RWS::SPayloadOf<g_EventItemIdentifyEffect> {
    using type = SVyrEventItemIdentifyEffect;
};
extern RWS::CEventId g_EventQuiboMixItemMakeRes;
// The record holds a result code and an array of four values, so its list line needs an inner pair
// of braces around those four.
template <>
struct RWS::SPayloadOf<g_EventQuiboMixItemMakeRes> {
    using type = SVyrEventQuiboMixItemMakeRes;
};
extern RWS::CEventId g_EventQuiboMixCreateStart;
template <>
struct RWS::SPayloadOf<g_EventQuiboMixCreateStart> {
    using type = void;
};
