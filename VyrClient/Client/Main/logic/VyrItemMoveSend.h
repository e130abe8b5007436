// The one way the move rules send: a request that could not be sent becomes
// its refusal; one held back by its lock is not.
#pragma once
#include <string>

#include "VyrClient/Client/Main/protocol/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"

namespace vyr_itemmove {

inline ESendResult Outcome(ESendResult result)
{
    return result;
}
inline ESendResult Outcome(bool sent)
{
    return SendResultOf(sent);
}

template <class Send>
std::string Sent(Send send)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr;
    const ESendResult result = game ? Outcome(send(*game)) : ESendResult::Failed;
    return result != ESendResult::Failed ? std::string() : std::string("DST_ITEM_CAN_NOT_MOVE_ERROR_PACKET_SEND");
}

} // namespace vyr_itemmove
