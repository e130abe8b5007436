// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Mail messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Maps each mail and item-slot message id to the record it carries, as a compile-time lookup with
// no data of its own. SPayloadOf stays undefined here, so the same declaration can be repeated in
// the other event id headers, and an id that has no specialization fails to compile where its type
// is asked for.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

struct SVyrEventMailSlotUpdate;
struct SVyrEventOpenSendMail;
struct SVyrEventReadingMail;
struct SVyrEventRegMailAttachItem;

extern RWS::CEventId g_EventOpenSendMail;
template <>
struct RWS::SPayloadOf<g_EventOpenSendMail> {
    using type = SVyrEventOpenSendMail;
};
extern RWS::CEventId g_EventReadingMail;
template <>
struct RWS::SPayloadOf<g_EventReadingMail> {
    using type = SVyrEventReadingMail;
};
extern RWS::CEventId g_EventRegMailAttachItem;
template <>
struct RWS::SPayloadOf<g_EventRegMailAttachItem> {
    using type = SVyrEventRegMailAttachItem;
};
// Shares its record with the mail attachment and the other slot registrations. The record has no
// field for the window concerned, so the id alone tells them apart, and a handler put on the wrong
// id would still compile.
extern RWS::CEventId g_EventRegBindSealingAttachItem;
template <>
struct RWS::SPayloadOf<g_EventRegBindSealingAttachItem> {
    using type = SVyrEventRegMailAttachItem;
};
extern RWS::CEventId g_EventRegQuiBoMixMaterialItem;
template <>
struct RWS::SPayloadOf<g_EventRegQuiBoMixMaterialItem> {
    using type = SVyrEventRegMailAttachItem;
};
extern RWS::CEventId g_EventRegQWXJCouponItem;
template <>
struct RWS::SPayloadOf<g_EventRegQWXJCouponItem> {
    using type = SVyrEventRegMailAttachItem;
};
extern RWS::CEventId g_EventRegOptionReconstructItem;
template <>
struct RWS::SPayloadOf<g_EventRegOptionReconstructItem> {
    using type = SVyrEventRegMailAttachItem;
};
extern RWS::CEventId g_EventRegAuctionHouseItem;
template <>
struct RWS::SPayloadOf<g_EventRegAuctionHouseItem> {
    using type = SVyrEventRegMailAttachItem;
};
extern RWS::CEventId g_EventMailSlotUpdate;
template <>
struct RWS::SPayloadOf<g_EventMailSlotUpdate> {
    using type = SVyrEventMailSlotUpdate;
};
