// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Chat messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

struct SVyrEventChatGuiMode;
struct SVyrEventSayMessage;
struct SVyrEventServerCharDialog;

extern RWS::CEventId g_EventChatGuiMode;
template <>
struct RWS::SPayloadOf<g_EventChatGuiMode> {
    using type = SVyrEventChatGuiMode;
};
extern RWS::CEventId g_EventSayMessage;
template <>
struct RWS::SPayloadOf<g_EventSayMessage> {
    using type = SVyrEventSayMessage;
};
extern RWS::CEventId g_EventSetTextToChatInput;
template <>
struct RWS::SPayloadOf<g_EventSetTextToChatInput> {
    using type = void;
};
extern RWS::CEventId g_EventServerCharDialog;
template <>
struct RWS::SPayloadOf<g_EventServerCharDialog> {
    using type = SVyrEventServerCharDialog;
};
