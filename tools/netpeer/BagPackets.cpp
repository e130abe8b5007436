/*
 * Builds the packets for an item lying in the world: its appearance there and the answer to its
 * pick-up.
 */
#include "tools/netpeer/BagPackets.h"

#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrObjectPackets.h"
#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes ItemDrop(std::uint32_t handle, std::uint32_t tblidx, const std::array<float, 3>& at, bool fresh)
{
    SItemSpawnRecord spawn;
    spawn.tblidx = tblidx;
    for (std::size_t i = 0; i < 3; ++i)
        spawn.vLoc.items[i] = at[i];
    spawn.byDropFlags = fresh ? 1 : 0;
    // The spawn record is written to its own buffer first, because the object notice carries it as
    // a block of bytes beside the object type.
    CQelBodyWriter record;
    spawn.Write(record);
    sGU_OBJECT_CREATE p;
    p.handle = handle;
    p.byObjectType = VYR_SPAWN_ITEM;
    p.sObjectInfo.Set(record.Bytes());
    return Wire(p);
}

Bytes ItemPickRes(std::uint32_t handle, std::uint16_t result)
{
    sGU_ITEM_PICK_RES p;
    p.hItem = handle;
    p.wResultCode = result;
    return Wire(p);
}

} // namespace vyr::netpeer
