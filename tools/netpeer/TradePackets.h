// The game server's side of the trade road: the trade and warehouse replies
// and notices, each written through the client's layouts. The road's trader
// comes ahead of the avatar with its jump, asks to trade, offers his amulet,
// accepts what the avatar offers and swaps the items; the banker, with the
// next jump, keeps the avatar's warehouse of one container.
#pragma once
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <vector>

namespace vyr::netpeer {

// The road's trader and the amulet he gives (row 200 of the demo's item table).
constexpr std::uint32_t kTrader = 0x1200, kTraderAmulet = 0x8200, kAmuletRow = 200;
// The amulet of a second trade in the same session.
constexpr std::uint32_t kTraderSecondAmulet = 0x8210;
// The money the desktop trade's offer is made from.
constexpr std::uint32_t kDesktopTradeKolda = 300;
constexpr std::uint8_t kTraderFreeSlots = 12, kAmuletCount = 1;

Bytes TradeOkReq(std::uint32_t asker);
Bytes TradeStartNfy(std::uint16_t result, std::uint32_t partner, std::uint8_t partnerFree);
Bytes TradeStartRes(std::uint16_t result, std::uint32_t partner, std::uint8_t partnerFree);
Bytes TradeKoldaUpdateRes(std::uint16_t result, std::uint32_t offered);
// The trader declines a duel: the server's result for a challenge its target turned down.
constexpr std::uint16_t kDuelDeclined = 905;
Bytes FreeBattleChallengeRes(std::uint16_t result);
Bytes TradeAddNfy(std::uint32_t item, std::uint32_t tblidx, std::uint8_t count);
Bytes TradeAddRes(std::uint16_t result, std::uint32_t item, std::uint8_t count);
Bytes TradeEndRes(std::uint16_t result, bool set);
Bytes TradeEndNfy(std::uint16_t result, bool set);
Bytes TradeCancelRes(std::uint16_t result);

// The road's banker (row 201 of the demo's NPC table) and the avatar's one warehouse container, a basic bag.
constexpr std::uint32_t kBanker = 0x1201, kBankerRow = 201, kWarehouseBag = 0x8201, kWarehouseBagRow = 1;
// The warehouse's first container, its 16 slots.
constexpr std::uint8_t kWarehousePlace = 8, kWarehouseSlots = 16;

Bytes BankLoadRes(std::uint16_t result, std::uint32_t npc);
Bytes BankStartRes(std::uint16_t result, std::uint32_t npc);
Bytes BankEndRes(std::uint16_t result);
Bytes BankKoldaInfo(std::uint32_t kolda);
// The warehouse's records: its one container in warehouse slot 0, then what the avatar stored.
Bytes BankItemInfo(const std::vector<ItemRecord>& stored);

} // namespace vyr::netpeer
