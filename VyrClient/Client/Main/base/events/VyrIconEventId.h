// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Icon messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Left without a body, so reading the type of an id that has no specialization fails to compile.
// The sibling id headers repeat this declaration, which is legal and lets each be included alone.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// Forward declarations are enough here because the specializations only name these types; code
// that fills or reads a record needs its full definition.
struct SVyrEventCalcPopupResult;
struct SVyrEventCalcPopupShow;
struct SVyrEventCapsuleLockItem;
struct SVyrEventCapsuleLockWithoutBag;
struct SVyrEventDirectMoveIcon;
struct SVyrEventEnableItemIcon;
struct SVyrEventIconPopupResult;
struct SVyrEventIconPopupShow;

extern RWS::CEventId g_EventIconMoveClick;
// The template argument is the id object itself, not a value it holds, so the extern declaration
// must come first. With void, the message is raised without a record.
template <>
struct RWS::SPayloadOf<g_EventIconMoveClick> {
    using type = void;
};
extern RWS::CEventId g_EventIconPopupShow;
template <>
struct RWS::SPayloadOf<g_EventIconPopupShow> {
    using type = SVyrEventIconPopupShow;
};
extern RWS::CEventId g_EventIconPopupResult;
template <>
struct RWS::SPayloadOf<g_EventIconPopupResult> {
    using type = SVyrEventIconPopupResult;
};
extern RWS::CEventId g_EventCalcPopupShow;
template <>
struct RWS::SPayloadOf<g_EventCalcPopupShow> {
    using type = SVyrEventCalcPopupShow;
};
extern RWS::CEventId g_EventCalcPopupResult;
template <>
struct RWS::SPayloadOf<g_EventCalcPopupResult> {
    using type = SVyrEventCalcPopupResult;
};
extern RWS::CEventId g_EventPickedUpHide;
template <>
struct RWS::SPayloadOf<g_EventPickedUpHide> {
    using type = void;
};
extern RWS::CEventId g_EventEnableItemIcon;
template <>
struct RWS::SPayloadOf<g_EventEnableItemIcon> {
    using type = SVyrEventEnableItemIcon;
};
extern RWS::CEventId g_EventCapsuleLockItem;
template <>
struct RWS::SPayloadOf<g_EventCapsuleLockItem> {
    using type = SVyrEventCapsuleLockItem;
};
extern RWS::CEventId g_EventCapsuleLockItemWithoutBag;
// The record's name lacks the word Item that the id has, so search for both spellings when
// changing this message.
template <>
struct RWS::SPayloadOf<g_EventCapsuleLockItemWithoutBag> {
    using type = SVyrEventCapsuleLockWithoutBag;
};
extern RWS::CEventId g_EventDirectMoveIcon;
template <>
struct RWS::SPayloadOf<g_EventDirectMoveIcon> {
    using type = SVyrEventDirectMoveIcon;
};
