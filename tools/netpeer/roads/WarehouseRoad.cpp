// The servers' acts on the demo's warehouse road: the banker's warehouse already keeps the trader's amulet.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::WarehouseEntry(EntryStep step, EntryParts&)
{
    // On its own the road finds the amulet the trade road keeps there in the whole demo.
    if (step == EntryStep::Made && m_road == DemoRoad::Warehouse)
        m_trade.stored.push_back(
            ItemRecord{.handle = kTraderAmulet, .tblidx = kAmuletRow, .place = kWarehousePlace, .pos = 0, .stack = 1});
}

} // namespace vyr::netpeer
