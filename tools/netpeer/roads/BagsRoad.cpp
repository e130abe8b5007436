// The servers' acts on the demo's bags road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// Two jump acts share one ring: the first puts a capsule and the unidentified ring in the main
// bag, the second identifies that ring by the same handle and slot, so their order matters.
std::vector<Bytes> DemoRoadPeer::BagsCapsuleGiven()
{
    return {
        ItemCreate({.handle = kBagsCapsule, .tblidx = kCapsuleItem, .place = kMainBag, .pos = kBagsCapsulePos}, false),
        ItemCreate({.handle = kBagsRing, .tblidx = kRing, .place = kMainBag, .pos = kBagsRingPos, .unidentified = true},
                   false)};
}

std::vector<Bytes> DemoRoadPeer::BagsRingIdentified()
{
    return {
        ItemIdentifyRes(kVyrResultOk, {.handle = kBagsRing, .tblidx = kRing, .place = kMainBag, .pos = kBagsRingPos})};
}

} // namespace vyr::netpeer
