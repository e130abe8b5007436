// The game server's side of the cash shop road: the shop's visit with its
// balance, purchases and gifts paid from it, and the cash-item store that a
// purchase fills.
#pragma once
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace vyr::netpeer {

// The demo's cash products (the cash-item table's rows) and their prices.
inline constexpr std::uint32_t kCashShopFirstProduct = 50, kCashShopProducts = 3;
inline constexpr std::uint32_t kCashShopStartBalance = 5000;
// The product whose item is time-limited in the bag, and expires there.
inline constexpr std::uint32_t kCashShopTimedProduct = 51;
// The first id the store gives a bought item.
inline constexpr std::uint64_t kCashShopFirstItemId = 0x7D00;

Bytes CashShopStartRes(std::uint16_t result, std::uint32_t cash);
Bytes CashShopEndRes(std::uint16_t result);
Bytes CashShopRefreshRes(std::uint16_t result, std::uint32_t cash);
Bytes CashShopBuyRes(std::uint16_t result, std::uint32_t cash);
Bytes CashShopGiftRes(std::uint16_t result, std::uint32_t cash);
// A bought item of that product in the store.
Bytes CashItemAddNfy(std::uint64_t itemId, std::uint32_t product, std::uint8_t stack);
Bytes CashItemDelNfy(std::uint64_t itemId);
Bytes CashItemMoveRes(std::uint16_t result, std::uint64_t itemId);
Bytes ItemExpiredNfy(std::uint32_t handle);

class DemoCashShop
{
public:
    // The replies to a cash-shop request; none for any other body. An item
    // moved out of the store goes into the avatar's first free main-bag slot.
    std::vector<Bytes> Answer(const Bytes& body, std::vector<ItemRecord>& items);
    std::uint32_t Balance() const;

private:
    mutable std::mutex m_mutex;
    std::uint32_t m_cash = kCashShopStartBalance;
    std::uint64_t m_nextItem = kCashShopFirstItemId;
    // The store: item id to product.
    std::map<std::uint64_t, std::uint32_t> m_store;
};

} // namespace vyr::netpeer
