// The game server's auction house requests.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrAuctionHousePackets.h"

// Sends one search of the auction list. The filters are copied as given, so the caller settles
// their ranges and the order of minLevel and maxLevel. The reply opcode tells SendWireLocked which
// answer this request waits for.
ESendResult CGamePacketGenerator::SendAuctionHouseListReq(std::uint32_t charId, const wchar_t* name,
                                                          std::uint8_t classFilter, std::uint8_t categoryFilter,
                                                          std::uint8_t itemTypeFilter, std::uint8_t minLevel,
                                                          std::uint8_t maxLevel, std::uint8_t rankFilter,
                                                          std::uint32_t site, std::uint8_t sortType, std::uint8_t page)
{
    sUG_OSKARUDAISIJYOU_LIST_REQ p;
    p.charId = charId;
    // A null name becomes empty text, so the conversion gets a real string either way.
    Vyr_ToWireText(p.wszItemName.Span(), name ? name : L"");
    p.byClass = classFilter;
    p.byTabType = categoryFilter;
    p.byItemType = itemTypeFilter;
    p.byMinLevel = minLevel;
    p.byMaxLevel = maxLevel;
    p.byRank = rankFilter;
    // Go by the field, not the parameter name: site fills uiPage, and page fills byListType below.
    p.uiPage = site;
    p.bySortType = sortType;
    p.byListType = page;
    return SendWireLocked(p.Body(), GU_AUCTION_HOUSE_LIST_RES);
}

// The goods are named by place and position rather than by an item handle, so both must still
// point at the intended stack when this is called.
ESendResult CGamePacketGenerator::SendAuctionHouseSellReq(std::uint32_t price, std::uint8_t place,
                                                          std::uint8_t position, std::uint8_t count,
                                                          std::uint8_t period)
{
    sUG_OSKARUDAISIJYOU_SELL_REQ p;
    p.dwPrice = price;
    p.byPlace = place;
    p.byPosition = position;
    p.byCount = count;
    p.byPeriod = period;
    return SendWireLocked(p.Body(), GU_AUCTION_HOUSE_SELL_RES);
}

// The 64-bit auction id travels in nItem, as it does in SendAuctionHouseBuyReq, but each request
// has its own reply opcode.
ESendResult CGamePacketGenerator::SendAuctionHouseSellCancelReq(std::uint64_t auctionId)
{
    sUG_OSKARUDAISIJYOU_SELL_CANCEL_REQ p;
    p.nItem = auctionId;
    return SendWireLocked(p.Body(), GU_AUCTION_HOUSE_SELL_CANCEL_RES);
}

ESendResult CGamePacketGenerator::SendAuctionHouseBuyReq(std::uint64_t auctionId)
{
    sUG_OSKARUDAISIJYOU_BUY_REQ p;
    p.nItem = auctionId;
    return SendWireLocked(p.Body(), GU_AUCTION_HOUSE_BUY_RES);
}
