/*
 * Places the demo's gamble machine relative to the avatar and builds the reply to a purchase
 * there. Both results are finished bodies, and nothing is remembered between calls.
 */
#include "tools/netpeer/GamblePackets.h"

#include <cmath>

#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/WorldEntryPackets.h"

namespace vyr::netpeer {

Bytes GambleMachineAhead(const std::array<float, 3>& at, const std::array<float, 3>& way)
{
    const float length = std::sqrt(way[0] * way[0] + way[2] * way[2]);
    // Only the horizontal part of the facing counts; with none, +z is assumed, which avoids
    // dividing by zero.
    const float fx = length > 0 ? way[0] / length : 0, fz = length > 0 ? way[2] / length : 1;
    // The right of one facing +z is -x.
    constexpr float kForward = 4.5f, kRight = 1.8f;
    // The negated facing turns the machine back towards the avatar. From the origin facing +z it
    // stands at x -1.8, z 4.5.
    ObjectPlacement machine{.handle = kDemoGambleMachine, .direction = {-fx, 0, -fz}};
    machine.position[0] = at[0] + fx * kForward - fz * kRight;
    machine.position[1] = at[1];
    machine.position[2] = at[2] + fz * kForward + fx * kRight;
    return NpcCreate(machine, kDemoGambleMachineRow);
}

Bytes ShopGambleBuyRes(std::uint16_t result, std::uint32_t npc, std::uint32_t item)
{
    sGU_SHOP_GAMBLE_BUY_RES p;
    p.wResultCode = result;
    p.handle = npc;
    p.hItem = item;
    return Wire(p);
}

} // namespace vyr::netpeer
