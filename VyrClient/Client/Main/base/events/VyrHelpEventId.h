// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Help messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

struct SVyrEventOpenHelpContent;
struct SVyrEventOpenHelpWindow;

extern RWS::CEventId g_EventOpenHelpWindow;
template <>
struct RWS::SPayloadOf<g_EventOpenHelpWindow> {
    using type = SVyrEventOpenHelpWindow;
};
extern RWS::CEventId g_EventOpenHelpContent;
template <>
struct RWS::SPayloadOf<g_EventOpenHelpContent> {
    using type = SVyrEventOpenHelpContent;
};
extern RWS::CEventId g_EventHintViewClosed;
template <>
struct RWS::SPayloadOf<g_EventHintViewClosed> {
    using type = void;
};
extern RWS::CEventId g_EventOpenBagGui;
template <>
struct RWS::SPayloadOf<g_EventOpenBagGui> {
    using type = void;
};
extern RWS::CEventId g_EventOpenGaugelBackgroundGui;
template <>
struct RWS::SPayloadOf<g_EventOpenGaugelBackgroundGui> {
    using type = void;
};
