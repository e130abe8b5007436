// The servers' acts on the demo's dice road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

DemoRoadPeer::Answers DemoRoadPeer::DiceAnswers(std::uint16_t, const Bytes& body)
{
    // Every roll of the dice gives the demo's number.
    if (Exactly<sUG_DICE_ROLL_REQ>(body))
        return Replies{DiceRollRes(kVyrResultOk, kDemoDiceNumber)};
    return std::nullopt;
}

} // namespace vyr::netpeer
