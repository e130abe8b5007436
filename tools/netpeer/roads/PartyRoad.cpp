// The servers' acts on the demo's party road: the avatar leads a party of its own, with Bea outside it.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::PartyEntry(EntryStep step, EntryParts& parts)
{
    // The party's road: the avatar leads its own party, the kolda shared equally and the items by their
    // grade, and Bea stands outside it, for the avatar to invite.
    if (step == EntryStep::Party && m_road == DemoRoad::Party) {
        parts.bodies->push_back(PlayerCreate(kDemoPlayer, 1, u"Bea", 8.0f));
        parts.bodies->push_back(
            PartyInfo({.name = u"Vyr", .leader = kDemoAvatar, .itemLooting = 2, .moneyLooting = 1}));
        parts.taken = true;
    }
}

} // namespace vyr::netpeer
