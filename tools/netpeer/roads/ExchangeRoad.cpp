// The servers' acts on the demo's exchange road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

DemoRoadPeer::Answers DemoRoadPeer::ExchangeAnswers(std::uint16_t, const Bytes& body)
{
    if (Plays(DemoRoad::Exchange))
        if (std::vector<Bytes> exchange = AnswerExchange(body); !exchange.empty())
            return exchange;
    return std::nullopt;
}

} // namespace vyr::netpeer
