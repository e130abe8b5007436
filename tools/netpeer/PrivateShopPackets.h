// The game server's side of the avatar's own private shop: the stand made
// beside a potion the server hands over for it, the potion registered at the
// position asked and priced, the sale opened under the name sent (a passing
// player buys the potion at once) and the stand closed.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace vyr::netpeer {

// The potion the stand sells: its item handle, its row of the item table and
// the main bag's slot it lands in; the player who buys it.
inline constexpr std::uint32_t kPrivateShopPotion = 0x8A00;
inline constexpr std::uint32_t kPrivateShopPotionRow = 3;
inline constexpr std::uint8_t kPrivateShopPotionPos = 13;
inline constexpr std::uint32_t kPrivateShopBuyer = 0x1A01;
inline constexpr std::uint32_t kPrivateShopPrice = 250;

class DemoPrivateShop
{
public:
    // The replies to a request about the avatar's own stand; none for any other body.
    std::vector<Bytes> Answer(const Bytes& body);

private:
    std::mutex m_mutex;
    std::uint8_t m_potionAt = 255; // the stand's position of the potion, 255 before it is registered
};

} // namespace vyr::netpeer
