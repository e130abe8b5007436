// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Shop messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Binds the shop, trade and duration-item message ids to their payload types for compile-time
// lookup. Ids with a record name it through a forward declaration, and ids without one name void.
// The undefined primary template turns a forgotten entry into a build error instead of an untyped
// message.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// The records behind this one's pData, such as SVyrCommercialExtendMode, are not declared here
// because no id maps to them directly.
struct SVyrEventCommercialExtendCommand;
struct SVyrEventPrivateShopSelectNfy;
struct SVyrEventRegPrivateShopCartItem;
struct SVyrEventRegPrivateShopItem;
struct SVyrEventShop;
struct SVyrEventShopGambleRes;
struct SVyrEventUserTrade;
struct SVyrEventZinTorShopEvent;

extern RWS::CEventId g_EventShop;
template <>
struct RWS::SPayloadOf<g_EventShop> {
    using type = SVyrEventShop;
};
extern RWS::CEventId g_EventUserTrade;
template <>
struct RWS::SPayloadOf<g_EventUserTrade> {
    using type = SVyrEventUserTrade;
};
extern RWS::CEventId g_EventPrivateShopSelectNfy;
template <>
struct RWS::SPayloadOf<g_EventPrivateShopSelectNfy> {
    using type = SVyrEventPrivateShopSelectNfy;
};
extern RWS::CEventId g_EventRegPrivateShopCartItem;
template <>
struct RWS::SPayloadOf<g_EventRegPrivateShopCartItem> {
    using type = SVyrEventRegPrivateShopCartItem;
};
extern RWS::CEventId g_EventRegPrivateShopItem;
template <>
struct RWS::SPayloadOf<g_EventRegPrivateShopItem> {
    using type = SVyrEventRegPrivateShopItem;
};
// This id and the two after it carry no record, so a receiver learns from them only that the event
// took place.
extern RWS::CEventId g_EventPrivateShopBusinessStart;
template <>
struct RWS::SPayloadOf<g_EventPrivateShopBusinessStart> {
    using type = void;
};
extern RWS::CEventId g_EventPrivateShopBusinessFluctuations;
template <>
struct RWS::SPayloadOf<g_EventPrivateShopBusinessFluctuations> {
    using type = void;
};
extern RWS::CEventId g_EventPrivateShopBusinessCloseWindow;
template <>
struct RWS::SPayloadOf<g_EventPrivateShopBusinessCloseWindow> {
    using type = void;
};
// The record's name lacks the id's "Buy", so search for SVyrEventShopGambleRes to find its fields.
extern RWS::CEventId g_EventShopGambleBuyRes;
template <>
struct RWS::SPayloadOf<g_EventShopGambleBuyRes> {
    using type = SVyrEventShopGambleRes;
};
extern RWS::CEventId g_EventZinTorShopEvent;
template <>
struct RWS::SPayloadOf<g_EventZinTorShopEvent> {
    using type = SVyrEventZinTorShopEvent;
};
// The lookup types the outer record only; what its pData points to depends on iCommand and goes
// unchecked by the compiler.
extern RWS::CEventId g_EventCommercialExtendCommand;
template <>
struct RWS::SPayloadOf<g_EventCommercialExtendCommand> {
    using type = SVyrEventCommercialExtendCommand;
};
