// The servers' acts on the demo's shop road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::DoorSpeaks()
{
    Push(TSTriggerObjectDialogNfy(kDemoDoor, kInTheMenu, kDoorCallText), Game);
}

DemoRoadPeer::Answers DemoRoadPeer::ShopAnswers(std::uint16_t, const Bytes& body)
{
    if (Plays(DemoRoad::Shop))
        if (std::vector<Bytes> shop = AnswerShop(body); !shop.empty())
            return shop;
    return std::nullopt;
}

} // namespace vyr::netpeer
