// The servers' acts on the demo's walk road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

std::vector<Bytes> DemoRoadPeer::Nothing()
{
    return {};
}

DemoRoadPeer::Answers DemoRoadPeer::HeadingAnswers(std::uint16_t, const Bytes& body)
{
    if (Exactly<sUG_CHAR_CHANGE_HEADING>(body) && !m_bPlayerWalked.exchange(true))
        return Replies{CharDestMove(kDemoPlayer, kDemoPlayerWalksTo)};
    return std::nullopt;
}

} // namespace vyr::netpeer
