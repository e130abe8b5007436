// The game server's side of the exchange road: the exchanger ahead of the
// avatar, his exchange shop's opening and end, and the exchange of the
// avatar's jade shards for a jade pendant.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>

namespace vyr::netpeer {

// The exchanger (his row of the NPC table) and what he hands out and asks.
// The exchange shop's type, as its start asks and answers it.
inline constexpr std::uint8_t kExchangeShop = 1;
inline constexpr std::uint32_t kExchanger = 0x1B00, kExchangerRow = 320;
inline constexpr std::uint32_t kExchangeGoods = 320, kExchangeShard = 322;
inline constexpr std::uint8_t kExchangeShardsAsked = 2;
inline constexpr std::uint32_t kExchangePrice = 30;
// The shards and the amulet lie in the second bag, in slots no other road uses.
inline constexpr std::uint32_t kExchangeShardItem = 0x8B00, kExchangeGoodsItem = 0x8B01;
inline constexpr std::uint8_t kExchangeBag = 2, kExchangeShardPos = 4, kExchangeGoodsPos = 5;
inline constexpr std::uint8_t kExchangeShardsGiven = 3;
// The money the exchanger's visit brings, so that the road pays his price on its own.
inline constexpr std::uint32_t kExchangeAllowance = 100;

Bytes ExchangeShopStartRes(std::uint16_t result, std::uint32_t npc);
Bytes ItemExchangeRes(std::uint16_t result);

} // namespace vyr::netpeer
