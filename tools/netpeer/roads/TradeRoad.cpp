// The servers' acts on the demo's trade road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

std::uint32_t DemoRoadPeer::TradePartner() const
{
    return m_road == DemoRoad::FreePlay ? kDemoPlayer.handle : kTrader;
}

std::vector<Bytes> DemoRoadPeer::TraderStands()
{
    return TraderArrives(false);
}

std::vector<Bytes> DemoRoadPeer::BankerArrivesToStay()
{
    std::vector<Bytes> arrives = BankerArrives();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_trade.bankerStays = true;
    return arrives;
}

std::vector<Bytes> DemoRoadPeer::BankerLeaves()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!std::exchange(m_trade.bankerStays, false))
        return {};
    return {ObjectDestroy(kBanker)};
}

DemoRoadPeer::Answers DemoRoadPeer::TradeAnswers(std::uint16_t, const Bytes& body)
{
    // Played by hand Bea and the banker stay where they stand, to be asked again.
    const auto staying = [this](std::vector<Bytes> replies) {
        if (m_road == DemoRoad::FreePlay)
            for (const std::uint32_t stays : {TradePartner(), kBanker})
                std::erase(replies, ObjectDestroy(stays));
        return replies;
    };
    if (Plays(DemoRoad::Trade) || m_road == DemoRoad::DesktopTrade)
        if (std::vector<Bytes> trade = AnswerTrade(body); !trade.empty())
            return staying(std::move(trade));
    if (Plays(DemoRoad::Trade) || m_road == DemoRoad::Warehouse)
        if (std::vector<Bytes> bank = AnswerBank(body); !bank.empty())
            return staying(std::move(bank));
    return std::nullopt;
}

} // namespace vyr::netpeer
