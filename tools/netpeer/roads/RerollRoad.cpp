// The servers' acts on the demo's reroll road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

std::vector<Bytes> DemoRoadPeer::AnswerOptionReroll(const Bytes& body)
{
    const auto change = Exactly<sUG_ITEM_CHANGE_OPTION_REQ>(body);
    if (!change)
        return {};
    std::lock_guard<std::mutex> lock(m_mutex);
    return {ChangeItemOption(m_items, *change, kRerollKitRow, RerollOptions(kRerollRolledOption, 12))};
}

// The re-roll's sword of rank 3 with its one option, and three kits, from the main bag's fifth slot on
// (its slots 4 and 5 in the road's own case), wherever the earlier roads leave room.
std::vector<Bytes> DemoRoadPeer::RerollKitsGiven()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Bytes> replies;
    for (ItemRecord item :
         {ItemRecord{.handle = kRerollSword,
         .tblidx = kRerollSwordRow,
         .place = kMainBag,
         .durability = 50,
         .rank = 3,
         .options = RerollOptions(kRerollFirstOption, 5)},
          ItemRecord{.handle = kRerollKits, .tblidx = kRerollKitRow, .place = kMainBag, .stack = 3}}) {
        const std::optional<std::uint8_t> pos = FreeMainBagSlot(m_items, 4);
        if (!pos)
            break;
        item.pos = *pos;
        m_items.push_back(item);
        replies.push_back(ItemCreate(item, false));
    }
    return replies;
}

std::vector<Bytes> DemoRoadPeer::RerollKitsTaken()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Bytes> replies;
    std::erase_if(m_items, [&](const ItemRecord& i) {
        if (i.handle != kRerollSword && i.handle != kRerollKits)
            return false;
        replies.push_back(ItemDelete(i.handle, i.place, i.pos));
        return true;
    });
    return replies;
}

} // namespace vyr::netpeer
