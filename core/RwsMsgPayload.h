// The payload type each message's list line names, and the one raise that
// checks a payload against it. Each message list (the simulation's, the
// client's) specialises SPayloadOf for its own lines.
#pragma once
#include "core/RwsMsg.h"

#include <type_traits>

namespace RWS {

template <CEventId& Id>
struct SPayloadOf;

template <CEventId& Id>
using Payload = typename SPayloadOf<Id>::type;

// A payload of another type than the listed one does not compile; a listed
// base (the simulation's creations' common head) takes its derived records.
template <CEventId& Id, typename T>
requires(!std::is_void_v<Payload<Id>> &&
         (std::is_same_v<Payload<Id>, T> || std::is_base_of_v<Payload<Id>, T>)) void Raise(T& payload)
{
    CMsg msg(Id, &payload);
    _SendMsg(msg);
}

// A message without a typed payload: nothing, or data the sender points at.
template <CEventId& Id>
requires std::is_void_v<Payload<Id>>
void Raise(void* data = nullptr)
{
    CMsg msg(Id, data);
    _SendMsg(msg);
}

} // namespace RWS
