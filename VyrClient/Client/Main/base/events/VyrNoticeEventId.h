// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Notice messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Gives each notice id its payload type at compile time, through one SPayloadOf specialization per
// id. The ids are only declared here and need one definition elsewhere to link. As template
// arguments they are told apart by object, not by value, so no id's contents are read to find a
// type.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

struct SVyrEventCautionSideNotify;
struct SVyrEventFlashFinishNotify;
struct SVyrEventFlashNotify;
struct SVyrEventFlashNotifyString;
struct SVyrEventGroupNotify;
struct SVyrEventNameNotify;
struct SVyrEventNotify;
struct SVyrEventTimeFixedNotify;

extern RWS::CEventId g_EventTimeFixedNotify;
template <>
struct RWS::SPayloadOf<g_EventTimeFixedNotify> {
    using type = SVyrEventTimeFixedNotify;
};
extern RWS::CEventId g_EventCautionSideNotify;
template <>
struct RWS::SPayloadOf<g_EventCautionSideNotify> {
    using type = SVyrEventCautionSideNotify;
};
extern RWS::CEventId g_EventNotify;
template <>
struct RWS::SPayloadOf<g_EventNotify> {
    using type = SVyrEventNotify;
};
extern RWS::CEventId g_EventFlashNotify;
template <>
struct RWS::SPayloadOf<g_EventFlashNotify> {
    using type = SVyrEventFlashNotify;
};
// Easily confused with g_EventFlashFinishNotify below: this id carries nothing, while that one
// carries a SVyrEventFlashFinishNotify.
extern RWS::CEventId g_EventFlashNotifyFinish;
template <>
struct RWS::SPayloadOf<g_EventFlashNotifyFinish> {
    using type = void;
};
extern RWS::CEventId g_EventFlashNotifyString;
template <>
struct RWS::SPayloadOf<g_EventFlashNotifyString> {
    using type = SVyrEventFlashNotifyString;
};
extern RWS::CEventId g_EventFlashFinishNotify;
template <>
struct RWS::SPayloadOf<g_EventFlashFinishNotify> {
    using type = SVyrEventFlashFinishNotify;
};
extern RWS::CEventId g_EventGroupNotify;
template <>
struct RWS::SPayloadOf<g_EventGroupNotify> {
    using type = SVyrEventGroupNotify;
};
extern RWS::CEventId g_EventNameNotify;
template <>
struct RWS::SPayloadOf<g_EventNameNotify> {
    using type = SVyrEventNameNotify;
};
