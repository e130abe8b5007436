// Sends one simulation message with its payload, for the generator's files.
#pragma once
#include "core/RwsMsg.h"

namespace qelsl_detail {

template <typename T>
void Send(RWS::CEventId& id, T& payload)
{
    RWS::CMsg msg(id, &payload);
    RWS::_SendMsg(msg);
}

} // namespace qelsl_detail
