// Written by tools/includes/generate.py from VyrClient/Lib/QelSimulation/core/QelSLEventList.h:
// edit the list and run it again.
// The Mail messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Ties each Mail and auction house message id to the type of the data raised with it, at compile
// time and with no code at run time. The template takes the id object itself by reference, so the
// lookup picks by which variable is named, not by its value. It has no general definition here, so
// asking for the `type` of an id without a specialization fails to compile instead of passing a
// wrong payload. A specialization must be seen before the first use of its id.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// Names are enough for the mappings below, since an alias may refer to an incomplete type. Code
// that builds or reads a payload needs its full definition as well.
struct SQelEventAuctionHouseBuyRes;
struct SQelEventAuctionHouseListData;
struct SQelEventAuctionHouseListRes;
struct SQelEventAuctionHouseSellCancelRes;
struct SQelEventAuctionHouseSellRes;
struct SQelEventMailDel;
struct SQelEventMailLoad;
struct SQelEventMailLoadInfo;
struct SQelEventMailLock;
struct SQelEventMailMultiDelRes;
struct SQelEventMailRead;
struct SQelEventMailReload;
struct SQelEventMailReloadNfy;
struct SQelEventMailSend;
struct SQelEventMailStart;
struct SQelEventMailSystemNfy;

extern RWS::CEventId g_EventMailStart;
template <>
struct RWS::SPayloadOf<g_EventMailStart> {
    using type = SQelEventMailStart;
};
extern RWS::CEventId g_EventMailLoadInfo;
template <>
struct RWS::SPayloadOf<g_EventMailLoadInfo> {
    using type = SQelEventMailLoadInfo;
};
// Shares its payload type with g_EventMailLoadInfo, so the type alone does not tell the two
// messages apart; the id does.
extern RWS::CEventId g_EventMailLoadData;
template <>
struct RWS::SPayloadOf<g_EventMailLoadData> {
    using type = SQelEventMailLoadInfo;
};
extern RWS::CEventId g_EventMailSend;
template <>
struct RWS::SPayloadOf<g_EventMailSend> {
    using type = SQelEventMailSend;
};
extern RWS::CEventId g_EventMailRead;
template <>
struct RWS::SPayloadOf<g_EventMailRead> {
    using type = SQelEventMailRead;
};
extern RWS::CEventId g_EventMailDel;
template <>
struct RWS::SPayloadOf<g_EventMailDel> {
    using type = SQelEventMailDel;
};
// Return and item receive both reuse the delete payload, so a change to SQelEventMailDel reaches
// three messages.
extern RWS::CEventId g_EventMailReturn;
template <>
struct RWS::SPayloadOf<g_EventMailReturn> {
    using type = SQelEventMailDel;
};
extern RWS::CEventId g_EventMailItemReceive;
template <>
struct RWS::SPayloadOf<g_EventMailItemReceive> {
    using type = SQelEventMailDel;
};
extern RWS::CEventId g_EventMailReload;
template <>
struct RWS::SPayloadOf<g_EventMailReload> {
    using type = SQelEventMailReload;
};
extern RWS::CEventId g_EventMailReloadNfy;
template <>
struct RWS::SPayloadOf<g_EventMailReloadNfy> {
    using type = SQelEventMailReloadNfy;
};
extern RWS::CEventId g_EventMailLoad;
template <>
struct RWS::SPayloadOf<g_EventMailLoad> {
    using type = SQelEventMailLoad;
};
extern RWS::CEventId g_EventMailLock;
template <>
struct RWS::SPayloadOf<g_EventMailLock> {
    using type = SQelEventMailLock;
};
// `void` marks a message that carries no data, which differs from having no mapping: the lookup
// still compiles.
extern RWS::CEventId g_EventMailCloseNfy;
template <>
struct RWS::SPayloadOf<g_EventMailCloseNfy> {
    using type = void;
};
extern RWS::CEventId g_EventMailSystemNfy;
template <>
struct RWS::SPayloadOf<g_EventMailSystemNfy> {
    using type = SQelEventMailSystemNfy;
};
extern RWS::CEventId g_EventMailMultiDelRes;
template <>
struct RWS::SPayloadOf<g_EventMailMultiDelRes> {
    using type = SQelEventMailMultiDelRes;
};
extern RWS::CEventId g_EventAuctionHouseListRes;
template <>
struct RWS::SPayloadOf<g_EventAuctionHouseListRes> {
    using type = SQelEventAuctionHouseListRes;
};
extern RWS::CEventId g_EventAuctionHouseListData;
template <>
struct RWS::SPayloadOf<g_EventAuctionHouseListData> {
    using type = SQelEventAuctionHouseListData;
};
extern RWS::CEventId g_EventAuctionHouseSellRes;
template <>
struct RWS::SPayloadOf<g_EventAuctionHouseSellRes> {
    using type = SQelEventAuctionHouseSellRes;
};
extern RWS::CEventId g_EventAuctionHouseSellCancelRes;
template <>
struct RWS::SPayloadOf<g_EventAuctionHouseSellCancelRes> {
    using type = SQelEventAuctionHouseSellCancelRes;
};
extern RWS::CEventId g_EventAuctionHouseBuyRes;
template <>
struct RWS::SPayloadOf<g_EventAuctionHouseBuyRes> {
    using type = SQelEventAuctionHouseBuyRes;
};
