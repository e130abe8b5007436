// The servers' acts on the demo's windows road: the avatar stands in its guild.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::WindowsEntry(EntryStep step, EntryParts&)
{
    // The windows' road finds the avatar in its guild, which the chat brings in the whole demo.
    if (step == EntryStep::Avatar && m_road == DemoRoad::Windows)
        PushAll(GuildRecords(AvatarLevel()), Chat);
}

} // namespace vyr::netpeer
