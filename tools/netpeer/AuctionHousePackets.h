// The game server's auction house packets as the scripted peer sends them,
// through their layouts (VyrShared/VyrWire/packets/VyrAuctionHousePackets.h).
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <string>

namespace vyr::netpeer {

// One sale of the list: its id, the item's table index, count, rank and
// grade, its use level, price, seconds left and seller.
struct DemoSale {
    std::uint64_t id = 0;
    std::uint32_t item = 0;
    std::uint8_t count = 1;
    std::uint8_t rank = 1;
    std::uint8_t grade = 0;
    std::uint8_t level = 1;
    std::uint32_t price = 0;
    std::int64_t secondsLeft = 0;
    std::u16string seller;
};

Bytes AuctionHouseData(const DemoSale& sale);
Bytes AuctionHouseListRes(std::uint16_t result, std::uint32_t site, std::uint32_t siteCount,
                          std::uint8_t listCount, std::uint8_t listKind);
Bytes AuctionHouseSellRes(std::uint16_t result, std::uint8_t place, std::uint8_t position, std::uint8_t count);
Bytes AuctionHouseSellCancelRes(std::uint16_t result, std::uint64_t auction);
Bytes AuctionHouseBuyRes(std::uint16_t result, std::uint64_t auction, std::uint32_t money);

} // namespace vyr::netpeer
