// The servers' acts on the demo's auction road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// Before the auction board, whose use opens the auction house. The auction house trades from level 29: the
// avatar grows to 30 and has money to buy with.
std::vector<Bytes> DemoRoadPeer::AuctionBoardVisit()
{
    constexpr std::uint32_t kAuctionMoney = 20000;
    constexpr std::uint8_t kTradingLevel = 30;
    constexpr std::array<float, 3> kNorth{0, 0, 1};
    const std::uint8_t level = AvatarLevel();
    RaiseLevel(kTradingLevel);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_beforeAuctionAt = m_jumpedAt;
    m_beforeAuctionFacing = m_jumpedFacing;
    m_movedTo = kBesideTheAuctionBoard;
    const std::uint32_t money = m_kolda += kAuctionMoney;
    return {CharTeleportRes(kVyrResultOk, kBesideTheAuctionBoard, kNorth, false, kDemoWorld),
            CharUpdateLevel(kDemoAvatar, level, kTradingLevel, 100000), CharUpdateKolda(money, false, 0)};
}

// Back where the avatar jumped to the board from, facing as it did, where the roads after it go on.
std::vector<Bytes> DemoRoadPeer::AuctionBoardLeft()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_movedTo = m_beforeAuctionAt;
    m_jumpedAt = m_beforeAuctionAt;
    m_jumpedFacing = m_beforeAuctionFacing;
    return {CharTeleportRes(kVyrResultOk, m_beforeAuctionAt, m_beforeAuctionFacing, false, kDemoWorld)};
}

std::vector<Bytes> DemoRoadPeer::AnswerAuction(const Bytes& body)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::uint32_t money = m_kolda;
    std::vector<Bytes> replies = m_auction.Answer(body, money, m_items, m_nextItemHandle);
    m_kolda = money;
    return replies;
}

} // namespace vyr::netpeer
