// The game server's side of the trade road: the trade replies and notices,
// each written through the client's layouts, and what the road's trader
// does: he comes ahead of the avatar with its jump, asks to trade, offers
// his amulet, accepts what the avatar offers and swaps the items.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>

namespace vyr::netpeer {

// The road's trader and the amulet he gives (row 200 of the demo's item table).
constexpr std::uint32_t kTrader = 0x1200, kTraderAmulet = 0x8200, kAmuletRow = 200;
constexpr std::uint8_t kTraderFreeSlots = 12, kAmuletCount = 1;

Bytes TradeOkReq(std::uint32_t asker);
Bytes TradeStartNfy(std::uint16_t result, std::uint32_t partner, std::uint8_t partnerFree);
Bytes TradeAddNfy(std::uint32_t item, std::uint32_t tblidx, std::uint8_t count);
Bytes TradeAddRes(std::uint16_t result, std::uint32_t item, std::uint8_t count);
Bytes TradeEndRes(std::uint16_t result, bool set);
Bytes TradeEndNfy(std::uint16_t result, bool set);
Bytes TradeCancelRes(std::uint16_t result);

} // namespace vyr::netpeer
