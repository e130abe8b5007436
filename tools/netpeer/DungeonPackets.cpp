#include "tools/netpeer/DungeonPackets.h"

#include <cmath>

#include "VyrShared/VyrWire/packets/VyrDungeonEntryPackets.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/WorldEntryPackets.h"

namespace vyr::netpeer {

Bytes BattleDungeonEnterRes(std::uint16_t result)
{
    sGU_BATTLE_DUNGEON_ENTER_RES p;
    p.wResultCode = result;
    return Wire(p.Body());
}

Bytes DungeonKeeperAhead(const std::array<float, 3>& at, const std::array<float, 3>& way)
{
    const float length = std::sqrt(way[0] * way[0] + way[2] * way[2]);
    const float fx = length > 0 ? way[0] / length : 0, fz = length > 0 ? way[2] / length : 1;
    // The right of one facing +z is -x.
    constexpr float kForward = 4.5f, kRight = 1.8f;
    ObjectPlacement keeper{.handle = kDungeonKeeper, .direction = {-fx, 0, -fz}};
    keeper.position[0] = at[0] + fx * kForward - fz * kRight;
    keeper.position[1] = at[1];
    keeper.position[2] = at[2] + fz * kForward + fx * kRight;
    return NpcCreate(keeper, kDungeonKeeperRow);
}

std::vector<Bytes> AnswerDungeons(const Bytes& body, std::uint16_t ok)
{
    sUG_BATTLE_DUNGEON_ENTER_REQ enter;
    if (body.size() >= 2 && (body[0] | body[1] << 8) == sUG_BATTLE_DUNGEON_ENTER_REQ::kOpcode &&
        enter.Read(body.data(), static_cast<int>(body.size())) && enter.hNpcHandle == kDungeonKeeper)
        return {BattleDungeonEnterRes(ok)};
    return {};
}

} // namespace vyr::netpeer
