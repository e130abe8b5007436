// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's MessageBox messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

struct SVyrEventMsgBoxResult;
struct SVyrEventMsgBoxShow;

extern RWS::CEventId g_EventMsgBoxShow;
template <>
struct RWS::SPayloadOf<g_EventMsgBoxShow> {
    using type = SVyrEventMsgBoxShow;
};
extern RWS::CEventId g_EventMsgBoxResult;
template <>
struct RWS::SPayloadOf<g_EventMsgBoxResult> {
    using type = SVyrEventMsgBoxResult;
};
