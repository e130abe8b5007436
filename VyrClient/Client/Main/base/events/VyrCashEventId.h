// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Cash messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Left without a body, so asking for the payload of an id that has no specialization stops the
// build. The parameter is a reference, so the mapping follows the id variable itself, not its
// value, and is settled at compile time.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// Forward declarations are enough to name the payload types here; code that fills, copies or reads
// a record also needs its full definition.
struct SVyrEventQMXShopEvent;
struct SVyrEventQMXShopEventBuy;
struct SVyrEventQMXShopEventGift;
struct SVyrEventQMXShopEventItemAddNfy;
struct SVyrEventQMXShopEventItemInfo;
struct SVyrEventQMXShopEventProduct;
struct SVyrEventQMXShopEventResult;
struct SVyrEventUpdateZinTor;

// Declared before its specialization because the template argument must name a known object;
// extern leaves the storage to a definition elsewhere.
extern RWS::CEventId g_EventQMXShopEvent;
template <>
struct RWS::SPayloadOf<g_EventQMXShopEvent> {
    using type = SVyrEventQMXShopEvent;
};
extern RWS::CEventId g_EventQMXShopEventBuy;
template <>
struct RWS::SPayloadOf<g_EventQMXShopEventBuy> {
    using type = SVyrEventQMXShopEventBuy;
};
extern RWS::CEventId g_EventQMXShopEventGift;
template <>
struct RWS::SPayloadOf<g_EventQMXShopEventGift> {
    using type = SVyrEventQMXShopEventGift;
};
extern RWS::CEventId g_EventQMXShopEventItemInfo;
template <>
struct RWS::SPayloadOf<g_EventQMXShopEventItemInfo> {
    using type = SVyrEventQMXShopEventItemInfo;
};
extern RWS::CEventId g_EventQMXShopEventItemInfoRes;
// With void there is no record type to pair with this id, unlike the item info message above,
// which has a count and a pointer.
template <>
struct RWS::SPayloadOf<g_EventQMXShopEventItemInfoRes> {
    using type = void;
};
extern RWS::CEventId g_EventQMXShopEventItemBuyRes;
template <>
struct RWS::SPayloadOf<g_EventQMXShopEventItemBuyRes> {
    using type = SVyrEventQMXShopEventResult;
};
extern RWS::CEventId g_EventQMXShopEventItemMoveRes;
template <>
struct RWS::SPayloadOf<g_EventQMXShopEventItemMoveRes> {
    using type = SVyrEventQMXShopEventProduct;
};
extern RWS::CEventId g_EventQMXShopEventItemUseRes;
// The use reply carries the same 64-bit product id record as the move reply and the delete notice.
template <>
struct RWS::SPayloadOf<g_EventQMXShopEventItemUseRes> {
    using type = SVyrEventQMXShopEventProduct;
};
extern RWS::CEventId g_EventQMXShopEventItemAddNfy;
template <>
struct RWS::SPayloadOf<g_EventQMXShopEventItemAddNfy> {
    using type = SVyrEventQMXShopEventItemAddNfy;
};
extern RWS::CEventId g_EventQMXShopEventItemDelNfy;
template <>
struct RWS::SPayloadOf<g_EventQMXShopEventItemDelNfy> {
    using type = SVyrEventQMXShopEventProduct;
};
extern RWS::CEventId g_EventQMXShopEventItemGiftRes;
template <>
struct RWS::SPayloadOf<g_EventQMXShopEventItemGiftRes> {
    using type = SVyrEventQMXShopEventResult;
};
extern RWS::CEventId g_EventUpdateZinTor;
template <>
struct RWS::SPayloadOf<g_EventUpdateZinTor> {
    using type = SVyrEventUpdateZinTor;
};
extern RWS::CEventId g_EventOstreviaMemberShipNfy;
// Another id mapped to void, so it has no payload type.
template <>
struct RWS::SPayloadOf<g_EventOstreviaMemberShipNfy> {
    using type = void;
};
