// The game server's side of sealing: the seal request's reply, which spends
// the coins the item needs and seals it.
#pragma once
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <vector>

struct sUG_ITEM_SEAL_REQ;

namespace vyr::netpeer {

// GU_ITEM_SEAL_RES for `request` over `items`: a sealable item (restriction 1
// or 4) and a stack holding the coins its grade needs is sealed (100) and the
// coins are taken; anything else is refused and changes nothing.
Bytes SealItem(std::vector<ItemRecord>& items, const sUG_ITEM_SEAL_REQ& request);

} // namespace vyr::netpeer
