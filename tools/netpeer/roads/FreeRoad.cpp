// What the servers answer on the world played by hand ("free").
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// Around the entry, each facing the avatar as it enters (facing north): the portal keeper just ahead on the right,
// within talking reach, so his menu opens without a walk; the banker further on the right, the merchant by the
// camp; the crafting table stands in the world already, and Bea, who trades here, ahead (kFreePlayBea). None of
// them stands under the party panels on the left, nor behind the avatar, at 1024 x 768 or at 1280 x 720, and their
// name plates stay clear of each other. The auction board stands far off: the keeper here and his fellow beside the
// board take the avatar between them.
std::vector<Bytes> DemoRoadPeer::FreePlayAround()
{
    const ObjectPlacement banker{.handle = kBanker, .position = {-6.5f, 0, 7}, .direction = {0.68f, 0, -0.73f}};
    const ObjectPlacement keeper{
        .handle = kPortalKeeper, .position = {-2.3f, 0, 1.2f}, .direction = {0.89f, 0, -0.46f}};
    // Beside the board, on the right of the place the keepers' trip lands the avatar, facing it.
    const ObjectPlacement boardKeeper{.handle = kBoardPortalKeeper,
                                      .position = {kBesideTheAuctionBoard[0] - 5, 0, kBesideTheAuctionBoard[2] - 2},
                                      .direction = {0.93f, 0, 0.37f}};
    return {NpcCreate(keeper, kPortalKeeperRow), CampMerchant(), NpcCreate(banker, kBankerRow),
            NpcCreate(boardKeeper, kPortalKeeperRow), PortalInfo(kRegisteredPortals)};
}

// A keeper's trip, paid at the portal's fare: his first portal goes to the auction board, the second back to
// the camp, where the avatar entered.
std::vector<Bytes> DemoRoadPeer::FreePlayPortal(std::uint8_t point)
{
    // The fares of the camp's portal's two trips, as the demo's portal table gives them.
    constexpr std::array<std::uint32_t, 2> kFares{120, 250};
    if (point >= kPortalsReached.size())
        return {PortalRes(501, 0)};
    std::uint32_t money = m_kolda;
    if (money < kFares[point])
        return {PortalRes(kGameKoldaNotEnough, kPortalsReached[point])};
    while (!m_kolda.compare_exchange_weak(money, money - kFares[point]))
        if (money < kFares[point])
            return {PortalRes(kGameKoldaNotEnough, kPortalsReached[point])};
    const std::array<float, 3> to = point == 0 ? kBesideTheAuctionBoard : std::array<float, 3>{0, 0, 0};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_movedTo = to;
    }
    return {PortalRes(kVyrResultOk, kPortalsReached[point]), CharUpdateKolda(money - kFares[point], false, 0),
            CharTeleportRes(kVyrResultOk, to, {0, 0, 1}, false, kDemoWorld)};
}

void DemoRoadPeer::FreePlayEntry(EntryStep step, EntryParts&)
{
    if (step != EntryStep::Made || m_road != DemoRoad::FreePlay)
        return;
    // Played by hand: enough for the shop's goods, the auction house's sales and the portals' trips, at the
    // level the auction house trades from.
    m_kolda = kFreePlayKolda;
    m_leastLevel = kFreePlayLevel;
}

} // namespace vyr::netpeer
