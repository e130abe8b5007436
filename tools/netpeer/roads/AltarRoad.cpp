// The servers' acts on the demo's altar road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// The avatar lands beside the altar facing the way it jumped, the altar standing ahead and to its left
// as it does for one facing north, so the camera the earlier roads left turned shows it.
std::vector<Bytes> DemoRoadPeer::AltarVisit()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto [beside, facing] = BesideFacing(kWishAltarAt, kBesideTheAltar, m_jumpedFacing);
    m_movedTo = beside;
    std::vector<Bytes> replies{CharTeleportRes(kVyrResultOk, beside, facing, false, kDemoWorld)};
    for (Bytes& ball : WishBallsGiven(m_items))
        replies.push_back(std::move(ball));
    return replies;
}

std::vector<Bytes> DemoRoadPeer::AltarLeft()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return WishBallsTaken(m_items);
}

DemoRoadPeer::Answers DemoRoadPeer::AltarAnswers(std::uint16_t, const Bytes& body)
{
    // The altar is in use by someone else at the first check; the next one is granted.
    if (Plays(DemoRoad::Altar)) {
        if (const auto check = Exactly<sUG_WISHGEM_CHECK_REQ>(body))
            return Replies{
                WishgemCheckRes(check->hObject, m_bWishChecked.exchange(true) ? kVyrResultOk : kWishAltarInUse)};
        if (const auto wish = Exactly<sUG_WISHGEM_REWARD_REQ>(body)) {
            std::lock_guard<std::mutex> lock(m_mutex);
            return WishgemRewardGranted(wish->hObject, m_items);
        }
    }
    return std::nullopt;
}

} // namespace vyr::netpeer
