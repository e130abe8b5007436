// The game server's auction house packets as the scripted peer sends them,
// through their layouts (VyrShared/VyrWire/packets/VyrAuctionHousePackets.h).
#pragma once
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/ScriptedPeer.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
Bytes AuctionHouseListRes(std::uint16_t result, std::uint32_t site, std::uint32_t siteCount, std::uint8_t listCount,
                          std::uint8_t listKind);
Bytes AuctionHouseSellRes(std::uint16_t result, std::uint8_t place, std::uint8_t position, std::uint8_t count);
Bytes AuctionHouseSellCancelRes(std::uint16_t result, std::uint64_t auction);
Bytes AuctionHouseBuyRes(std::uint16_t result, std::uint64_t auction, std::uint32_t money);

// The world's auction board, which the auction road uses: the last row of its object table, so the fifth
// trigger object; and where the road's avatar stands before it (the board at 300, 0, -300): ahead and two to
// the right, so that neither the avatar nor a camera the earlier roads left turned a little from it hides the board.
inline constexpr std::uint32_t kAuctionBoard = kTriggerObjectBase + 4;
inline constexpr std::array<float, 3> kBesideTheAuctionBoard{302.0f, 0.0f, -305.0f};

// The demo's auction house as the game server keeps it: three sales of
// other players, and the avatar's own sale once it sells. Answer takes one
// request body and returns the replies, or nothing for a body of no auction
// request; the avatar's money and items change as a real server's would.
class AuctionHouseDesk
{
public:
    AuctionHouseDesk();
    std::vector<Bytes> Answer(const Bytes& body, std::uint32_t& money, std::vector<ItemRecord>& items,
                              std::uint32_t& nextHandle);
    // The three sales the list shows to begin with.
    static std::vector<DemoSale> DemoSales();

private:
    std::vector<Bytes> List(std::uint8_t kind) const;

    std::vector<DemoSale> m_sales;
    std::optional<DemoSale> m_ownSale;
    ItemRecord m_ownItem;
};

} // namespace vyr::netpeer
