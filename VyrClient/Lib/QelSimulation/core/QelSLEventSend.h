// Raises one simulation message with the payload its list line names, and
// the macros that make a sender from one line of a sender list.
#pragma once
#include "core/RwsMsg.h"

#include <type_traits>

// The payload type of a message, from QelSLEventList.h (QelSLEventPayloads.h
// specialises it for every line).
template <RWS::CEventId& Id>
struct SQelSLPayloadOf;

template <RWS::CEventId& Id>
using QelSLPayload = typename SQelSLPayloadOf<Id>::type;

// A payload of another type than the listed one does not compile; a listed
// base (the creations' common head) takes its derived records.
template <RWS::CEventId& Id, typename T>
requires(!std::is_void_v<QelSLPayload<Id>> && std::is_base_of_v<QelSLPayload<Id>, T>) void Raise(T& payload)
{
    RWS::CMsg msg(Id, &payload);
    RWS::_SendMsg(msg);
}

// A message without a typed payload: nothing, or data the sender points at.
template <RWS::CEventId& Id>
requires std::is_void_v<QelSLPayload<Id>>
void Raise(void* data = nullptr)
{
    RWS::CMsg msg(Id, data);
    RWS::_SendMsg(msg);
}

namespace qelsl_detail {

template <typename T>
void Send(RWS::CEventId& id, T& payload)
{
    RWS::CMsg msg(id, &payload);
    RWS::_SendMsg(msg);
}

} // namespace qelsl_detail

// One line of a sender list: its payload is built from the fields in order.
#define VYR_SL_DEFINE_SENDER(Name, Event, Params, ...)                                                                 \
    void CQelSLEventGenerator::Name Params                                                                             \
    {                                                                                                                  \
        QelSLPayload<Event> payload{__VA_ARGS__};                                                                      \
        Raise<Event>(payload);                                                                                         \
    }
// A message that carries nothing.
#define VYR_SL_DEFINE_SIGNAL(Name, Event)                                                                              \
    void CQelSLEventGenerator::Name()                                                                                  \
    {                                                                                                                  \
        Raise<Event>();                                                                                                \
    }
