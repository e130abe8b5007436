// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Quest messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

struct SVyrEventQuestMessage2;

extern RWS::CEventId g_EventQuestMessage;
template <>
struct RWS::SPayloadOf<g_EventQuestMessage> {
    using type = void;
};
extern RWS::CEventId g_EventQuestMessage2;
template <>
struct RWS::SPayloadOf<g_EventQuestMessage2> {
    using type = SVyrEventQuestMessage2;
};
