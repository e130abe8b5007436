// The servers' acts on the demo's upgrade_desktop road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// Removes the smith and his ground stone, then takes the lent sword and stones out of the bags,
// with a delete sent for each one still held.
std::vector<Bytes> DemoRoadPeer::SmithLeaves()
{
    std::vector<Bytes> replies{ObjectDestroy(kSmith), ObjectDestroy(kGroundStone)};
    std::lock_guard<std::mutex> lock(m_mutex);
    std::erase_if(m_items, [&replies](const ItemRecord& item) {
        const bool lent = item.handle == kUpgradeSword || item.handle == kUpgradeStones;
        // Place and slot are read before the erase drops the record.
        if (lent)
            replies.push_back(ItemDelete(item.handle, item.place, item.pos));
        return lent;
    });
    return replies;
}

} // namespace vyr::netpeer
