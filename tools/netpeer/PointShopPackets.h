// The game server's side of the point shop: the shop opened with the
// avatar's point balance, purchases paid from it that put the good in the
// bag, and the shop's end.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace vyr::netpeer {

// The point shop's goods: the first tab's first two positions (the item table's rows) and their prices.
inline constexpr std::uint32_t kPointShopGoods[] = {210, 211};
inline constexpr std::uint32_t kPointShopPrices[] = {300, 800};
inline constexpr std::uint32_t kPointShopStartBalance = 1000;
// The bought goods' item handles and the second bag's slots they land in: the main bag's last slots
// take the upgrade road's sword and stones after this road in the whole demo.
inline constexpr std::uint32_t kPointShopFirstItem = 0x8300;
inline constexpr std::uint8_t kPointShopBag = 2, kPointShopFirstPos = 6, kPointShopLastPos = 7;

Bytes PointBalanceNfy(std::uint32_t points);
Bytes PointShopStartRes(std::uint16_t result);
Bytes PointShopBuyRes(std::uint16_t result);
Bytes PointShopEndRes(std::uint16_t result);

class DemoPointShop
{
public:
    // The balance and the shop opened, as the server sends them unasked.
    std::vector<Bytes> Open();
    // The replies to a point-shop request; none for any other body.
    std::vector<Bytes> Answer(const Bytes& body);
    std::uint32_t Balance() const;

private:
    mutable std::mutex m_mutex;
    std::uint32_t m_points = kPointShopStartBalance;
    std::uint32_t m_nextItem = kPointShopFirstItem;
    std::uint8_t m_nextPos = kPointShopFirstPos;
};

} // namespace vyr::netpeer
