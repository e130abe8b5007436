// The servers' acts on the demo's shops road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// Passes the road's requests to the point shop and then the private shop, and seats the stall's
// owner by the avatar's last jump.
std::vector<Bytes> DemoRoadPeer::PointShopOpens()
{
    return m_pointShop.Open();
}

std::vector<Bytes> DemoRoadPeer::StallOwnerSits()
{
    // Place and facing are read under one lock, so both come from the same jump.
    std::lock_guard<std::mutex> lock(m_mutex);
    return {DemoPrivateShop::StallOwnerSits(m_jumpedAt, m_jumpedFacing)};
}

DemoRoadPeer::Answers DemoRoadPeer::ShopsAnswers(std::uint16_t, const Bytes& body)
{
    if (Plays(DemoRoad::PrivateShop))
        if (std::vector<Bytes> points = m_pointShop.Answer(body); !points.empty())
            return points;
    // Reached only when the point shop's answer is empty; if this one is empty too, the result is
    // nullopt, not an empty list.
    if (Plays(DemoRoad::PrivateShop))
        if (std::vector<Bytes> stand = m_privateShop.Answer(body, kDemoAvatar, m_kolda); !stand.empty())
            return stand;
    return std::nullopt;
}

} // namespace vyr::netpeer
