// The servers' acts on the demo's cash_shop road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

DemoRoadPeer::Answers DemoRoadPeer::CashShopAnswers(std::uint16_t, const Bytes& body)
{
    if (Plays(DemoRoad::CashShop)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (std::vector<Bytes> cash = m_cashShop.Answer(body, m_items); !cash.empty())
            return cash;
    }
    return std::nullopt;
}

} // namespace vyr::netpeer
