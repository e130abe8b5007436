// The servers' acts on the demo's information road: a potion's buff on the avatar and its skill on the quick
// slot bar, for the information windows to show.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::InformationEntry(EntryStep step, EntryParts& parts)
{
    // The information's road finds a potion's buff on the avatar, half its minute gone, for the HP panel to show.
    if (step == EntryStep::Avatar && Plays(DemoRoad::Information))
        parts.bodies->push_back(BuffRegistered(kDemoAvatar, 0, kDemoPotion, 1, 60000, 30000));
    // On its own it finds the avatar's skill on the quick slot bar's first slot.
    if (step == EntryStep::QuickSlots && m_road == DemoRoad::Information)
        *parts.bar = {{.tblidx = kDemoSkill, .slot = 0, .kind = 1}};
}

} // namespace vyr::netpeer
