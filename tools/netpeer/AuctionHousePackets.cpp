/*
 * Decodes auction requests, applies them to the desk's sales and to the caller's money and items,
 * and returns the packets that report the change. The request layouts are tried in turn, and the
 * opcode decides which one takes the body. Other players' sales sit in a list that only purchases
 * shorten, while the avatar's own sale is one optional value kept beside a copy of the item it
 * took from the bag. A refusal answers with result 501 and changes nothing.
 */
#include "tools/netpeer/AuctionHousePackets.h"

#include "VyrShared/VyrWire/packets/VyrAuctionHousePackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <algorithm>
#include <cstring>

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
    // No option and no enchantment, as a plain item has them.
    r.aOptions.bytes.fill(0xFF);
    return Wire(p);
}

// The site numbers go to uiPage and uiMaxPage, while byPage carries the list kind, so the similar
// field names must not be swapped.
Bytes AuctionHouseListRes(std::uint16_t result, std::uint32_t site, std::uint32_t siteCount, std::uint8_t listCount,
                          std::uint8_t listKind)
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

// money is the avatar's balance after the request: already reduced on success, unchanged on a
// refusal.
Bytes AuctionHouseBuyRes(std::uint16_t result, std::uint64_t auction, std::uint32_t money)
{
    sGU_AUCTION_HOUSE_BUY_RES p;
    p.wResultCode = result;
    p.nItem = auction;
    p.dwMoney = money;
    return Wire(p);
}

namespace {

// Differs from the demo sales' ids, and purchases search only those sales, so a request to buy the
// avatar's own sale is refused.
constexpr std::uint64_t kOwnSaleId = 0xC0F0;
// The bought items' handles (the auction road's range).
constexpr std::uint32_t kBoughtHandle = 0x7C00;
// A cancelled sale comes back under this handle instead of its old one. It lies outside the bought
// items' handles, 0x7C01 to 0x7C03 for the demo sales.
constexpr std::uint32_t kReturnedHandle = 0x7C10;
constexpr std::uint8_t kMainBagPlace = 1, kMainBagSlots = 16;

// Reads the body as one request layout, or gives nullopt when the opcode differs or the layout
// cannot be read. The opcode is the first two bytes, low byte first: 0x34 0x12 is 0x1234. The size
// test must stay first, as it keeps a shorter body from being indexed.
template <class Packet>
std::optional<Packet> AuctionRequest(const Bytes& body)
{
    Packet p;
    CQelBodyReader reader(body.data(), static_cast<int>(body.size()));
    if (body.size() < 2 || (body[0] | body[1] << 8) != Packet::kOpcode || !p.Read(reader))
        return std::nullopt;
    return p;
}

} // namespace

AuctionHouseDesk::AuctionHouseDesk() : m_sales(DemoSales()) {}

// Rows 40 to 42 of the demo's item table, by three sellers, a day or less left.
std::vector<DemoSale> AuctionHouseDesk::DemoSales()
{
    // The initialisers must follow the member order of DemoSale. Where grade is left out, it keeps
    // its default of 0.
    return {{.id = 0xC001,
             .item = 40,
             .count = 1,
             .rank = 1,
             .level = 5,
             .price = 1200,
             .secondsLeft = 86000,
             .seller = u"Bea"},
            {.id = 0xC002,
             .item = 41,
             .count = 3,
             .rank = 2,
             .level = 10,
             .price = 2500,
             .secondsLeft = 40000,
             .seller = u"Tomas"},
            {.id = 0xC003,
             .item = 42,
             .count = 1,
             .rank = 3,
             .grade = 2,
             .level = 20,
             .price = 9900,
             .secondsLeft = 3600,
             .seller = u"Nadia"}};
}

// Kind 1 lists the avatar's own sale, if there is one; every other kind lists the other players'
// sales. Each sale is a packet of its own, and the result closes the list.
std::vector<Bytes> AuctionHouseDesk::List(std::uint8_t kind) const
{
    std::vector<Bytes> replies;
    if (kind == 1) {
        if (m_ownSale)
            replies.push_back(AuctionHouseData(*m_ownSale));
    } else {
        for (const DemoSale& sale : m_sales)
            replies.push_back(AuctionHouseData(sale));
    }
    // The count is taken before the result itself is appended, so it covers the sales alone: three
    // sales give a count of 3 and four packets. An empty list still sends its result, with count
    // 0.
    replies.push_back(AuctionHouseListRes(kVyrResultOk, 1, 1, static_cast<std::uint8_t>(replies.size()), kind));
    return replies;
}

std::vector<Bytes> AuctionHouseDesk::Answer(const Bytes& body, std::uint32_t& money, std::vector<ItemRecord>& items,
                                            std::uint32_t& nextHandle)
{
    if (const auto list = AuctionRequest<sUG_OSKARUDAISIJYOU_LIST_REQ>(body))
        return List(list->byListType);
    // The stack leaves the bag for the sale.
    if (const auto sell = AuctionRequest<sUG_OSKARUDAISIJYOU_SELL_REQ>(body)) {
        const auto item = std::find_if(items.begin(), items.end(), [&](const ItemRecord& i) {
            return i.place == sell->byPlace && i.pos == sell->byPosition;
        });
        // Only one own sale can stand at a time; a second is refused until the first is cancelled.
        if (item == items.end() || m_ownSale)
            return {AuctionHouseSellRes(501, sell->byPlace, sell->byPosition, 0)};
        // The record is copied before the erase below, because the delete packet and a later
        // cancel both need its handle, place and slot.
        m_ownItem = *item;
        m_ownSale = DemoSale{.id = kOwnSaleId,
                             .item = item->tblidx,
                             .count = sell->byCount,
                             .rank = 1,
                             .level = 1,
                             .price = sell->dwPrice,
                             .secondsLeft = 86400,
                             .seller = u""};
        items.erase(item);
        return {AuctionHouseSellRes(kVyrResultOk, sell->byPlace, sell->byPosition, sell->byCount),
                ItemDelete(m_ownItem.handle, m_ownItem.place, m_ownItem.pos)};
    }
    // A sale taken back returns its stack to where it was.
    if (const auto cancel = AuctionRequest<sUG_OSKARUDAISIJYOU_SELL_CANCEL_REQ>(body)) {
        // The test for an own sale comes first, so the empty optional is never read.
        if (!m_ownSale || cancel->nItem != m_ownSale->id)
            return {AuctionHouseSellCancelRes(501, cancel->nItem)};
        // The count is read from the sale, so the sale may be reset only after the record is
        // complete.
        ItemRecord back = m_ownItem;
        back.handle = kReturnedHandle;
        back.stack = m_ownSale->count;
        items.push_back(back);
        m_ownSale.reset();
        return {ItemCreate(back, true), AuctionHouseSellCancelRes(kVyrResultOk, cancel->nItem)};
    }
    // A purchase goes into the main bag's first free slot and costs its price.
    if (const auto buy = AuctionRequest<sUG_OSKARUDAISIJYOU_BUY_REQ>(body)) {
        const auto sale =
            std::find_if(m_sales.begin(), m_sales.end(), [&](const DemoSale& s) { return s.id == buy->nItem; });
        // A price equal to the balance is accepted: 1200 paid from 1200 leaves 0. Refusing dearer
        // sales also keeps the unsigned subtraction below from wrapping round.
        if (sale == m_sales.end() || sale->price > money)
            return {AuctionHouseBuyRes(501, buy->nItem, money)};
        std::uint8_t pos = 0;
        while (pos < kMainBagSlots && std::any_of(items.begin(), items.end(), [&](const ItemRecord& i) {
                   return i.place == kMainBagPlace && i.pos == pos;
               }))
            ++pos;
        // A full bag is refused here, before money, items or sales are touched.
        if (pos == kMainBagSlots)
            return {AuctionHouseBuyRes(501, buy->nItem, money)};
        // The handle takes the low byte of the sale's id, so sale 0xC002 becomes item 0x7C02.
        // Sales with equal low bytes would collide.
        const ItemRecord bought{.handle = kBoughtHandle + static_cast<std::uint32_t>(sale->id & 0xFF),
                                .tblidx = sale->item,
                                .place = kMainBagPlace,
                                .pos = pos,
                                .stack = sale->count};
        (void)nextHandle;
        items.push_back(bought);
        money -= sale->price;
        // Erasing invalidates sale, so it comes after the item and the price have been read from
        // it.
        m_sales.erase(sale);
        return {ItemCreate(bought, true), AuctionHouseBuyRes(kVyrResultOk, buy->nItem, money)};
    }
    // No layout took the body, so there is nothing to send.
    return {};
}

} // namespace vyr::netpeer
