// Raises one client message with the payload its list line names, and the
// macros that make a sender from one line of VyrEventSenders.h. For the
// generator and the tests: it reads every payload record.
#pragma once
#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "core/QelEventQueue.h"
#include "core/RwsMsg.h"
#include "core/RwsMsgPayload.h"
#include "core/SQelEventStageData.h"

#include <type_traits>

#define VYR_EVENT(Name, Registered, Payload, Type)                                                                     \
    template <>                                                                                                        \
    struct RWS::SPayloadOf<Name> {                                                                                     \
        using type = Type;                                                                                             \
    };
#include "VyrClient/Client/Main/base/events/VyrEventList.h"
#undef VYR_EVENT

namespace vyr_events {

using RWS::Payload;
using RWS::Raise;

// A copy of a self-contained record, delivered at the next queue pass.
template <RWS::CEventId& Id, typename T>
requires(std::is_same_v<Payload<Id>, T>&& std::is_trivially_copyable_v<T>) void Post(const T& payload)
{
    RWS::CMsg msg(Id, nullptr);
    PostMsg(msg, const_cast<T*>(&payload), static_cast<int>(sizeof payload), 0.0f);
}

} // namespace vyr_events

#define VYR_EVENT_DEFINE_SENDER(Name, Event, Params, ...)                                                              \
    void CVyrEventGenerator::Name Params                                                                               \
    {                                                                                                                  \
        vyr_events::Payload<Event> payload{__VA_ARGS__};                                                               \
        vyr_events::Raise<Event>(payload);                                                                             \
    }
#define VYR_EVENT_DEFINE_POSTER(Name, Event, Params, ...)                                                              \
    void CVyrEventGenerator::Name Params                                                                               \
    {                                                                                                                  \
        vyr_events::Post<Event>(vyr_events::Payload<Event>{__VA_ARGS__});                                              \
    }
#define VYR_EVENT_DEFINE_SIGNAL(Name, Event)                                                                           \
    void CVyrEventGenerator::Name()                                                                                    \
    {                                                                                                                  \
        vyr_events::Raise<Event>();                                                                                    \
    }
