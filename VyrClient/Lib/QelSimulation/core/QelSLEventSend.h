// Raises one simulation message with the payload its list line names, and
// the macros that make a sender from one line of a sender list.
#pragma once
#include "core/RwsMsg.h"
#include "core/RwsMsgPayload.h"

// The payload type of a message, from QelSLEventList.h (its feature's
// QelSL<Feature>EventId.h specialises it for each of its lines).
template <RWS::CEventId& Id>
using QelSLPayload = RWS::Payload<Id>;

using RWS::Raise;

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
