// The servers' acts on the demo's indicator road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

std::vector<Bytes> DemoRoadPeer::DirectionShown()
{
    // Held until the return, since at and way are references to the guarded members, not copies.
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::array<float, 3>& at = m_jumpedAt;
    const std::array<float, 3>& way = m_jumpedFacing;
    const float across = std::hypot(way[0], way[2]);
    // Facing (3, 0, 4) gives across 5, so the offset is kDemoDirectionAhead long; without a ground
    // part the point stays where the avatar jumped.
    const float ahead = across > 0.0f ? kDemoDirectionAhead / across : 0.0f;
    return {DirectionIndicateNfy(1, at[0] + way[0] * ahead, at[1], at[2] + way[2] * ahead)};
}

} // namespace vyr::netpeer
