#include "tools/netpeer/AuctionHousePackets.h"

#include "VyrShared/VyrWire/packets/VyrAuctionHousePackets.h"
#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes AuctionHouseData(const DemoSale& sale)
{
    sGU_AUCTION_HOUSE_DATA p;
    sOSKARUDAISIJYOU_DATA_CLIENT& r = p.sData;
    r.nItem = sale.id;
    r.byUseLevel = sale.level;
    r.wszSellerName.Set(sale.seller);
    r.dwPrice = sale.price;
    r.nRemainTime = sale.secondsLeft;
    r.itemTblidx = sale.item;
    r.byStackCount = sale.count;
    r.byRank = sale.rank;
    r.byGrade = sale.grade;
    return Wire(p);
}

Bytes AuctionHouseListRes(std::uint16_t result, std::uint32_t site, std::uint32_t siteCount,
                          std::uint8_t listCount, std::uint8_t listKind)
{
    sGU_AUCTION_HOUSE_LIST_RES p;
    p.wResultCode = result;
    p.uiPage = site;
    p.uiMaxPage = siteCount;
    p.byListNum = listCount;
    p.byPage = listKind;
    return Wire(p);
}

Bytes AuctionHouseSellRes(std::uint16_t result, std::uint8_t place, std::uint8_t position, std::uint8_t count)
{
    sGU_AUCTION_HOUSE_SELL_RES p;
    p.wResultCode = result;
    p.byPlace = place;
    p.byPosition = position;
    p.byCount = count;
    return Wire(p);
}

Bytes AuctionHouseSellCancelRes(std::uint16_t result, std::uint64_t auction)
{
    sGU_AUCTION_HOUSE_SELL_CANCEL_RES p;
    p.wResultCode = result;
    p.nItem = auction;
    return Wire(p);
}

Bytes AuctionHouseBuyRes(std::uint16_t result, std::uint64_t auction, std::uint32_t money)
{
    sGU_AUCTION_HOUSE_BUY_RES p;
    p.wResultCode = result;
    p.nItem = auction;
    p.dwMoney = money;
    return Wire(p);
}

} // namespace vyr::netpeer
