// The servers' acts on the demo's errand road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

std::vector<Bytes> DemoRoadPeer::Offer()
{
    return {TSUpdateEventNfy(kQuestTriggers, kOfferEvent)};
}

} // namespace vyr::netpeer
