// The game server's side of the private shops: the avatar's own stand made
// beside a potion the server hands over for it, the potion registered at the
// position asked and priced, the sale opened under the name sent (a passing
// player buys the potion at once: the owner's notice takes it from the bag,
// and its price comes in) and the stand closed; and Mira's stall, which the
// avatar visits: its goods shown, one reserved and bought (the amulet lands
// in the bag, the money goes down), and the visit left.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace vyr::netpeer {

// The potion the stand sells: its item handle, its row of the item table and
// the main bag's slot it lands in; its price.
inline constexpr std::uint32_t kPrivateShopPotion = 0x8A00;
inline constexpr std::uint32_t kPrivateShopPotionRow = 3;
inline constexpr std::uint8_t kPrivateShopPotionPos = 13;
inline constexpr std::uint32_t kPrivateShopPrice = 250;

// Mira's stall: its owner, its goods (the amulet at position 2, a potion at
// 5, each the owner's item), the amulet's price, and the amulet the avatar
// gets for it in the main bag's slot 13, which the sold potion has left.
inline constexpr std::uint32_t kStallOwner = 0x3800;
inline constexpr std::uint32_t kStallAmulet = 0x3801, kStallPotion = 0x3802, kStallBought = 0x3803;
inline constexpr std::uint32_t kStallAmuletRow = 200;
inline constexpr std::uint8_t kStallAmuletAt = 2, kStallPotionAt = 5;
inline constexpr std::uint32_t kStallAmuletPrice = 200, kStallPotionPrice = 90;
inline constexpr std::uint8_t kStallBoughtPos = 13;

class DemoPrivateShop
{
public:
    // The replies to a request about the avatar's own stand or Mira's stall; none for any other body. Once
    // the avatar has left her stall she closes it and goes.
    // `avatar` is the avatar's handle; `kolda` its money as the server keeps it: a sale adds to it, a
    // purchase takes from it.
    std::vector<Bytes> Answer(const Bytes& body, std::uint32_t avatar, std::atomic<std::uint32_t>& kolda);
    // Mira sits at her open stall ahead of the avatar, on its right.
    static Bytes StallOwnerSits(const std::array<float, 3>& at, const std::array<float, 3>& facing);

private:
    std::mutex m_mutex;
    std::uint8_t m_potionAt = 255; // the stand's position of the potion, 255 before it is registered
    bool m_bAmuletSold = false;    // the stall's amulet is bought once
};

} // namespace vyr::netpeer
