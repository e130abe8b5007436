// Builders of the cash shop road's replies and the demo shop that answers.
#include "tools/netpeer/CashShopPackets.h"

#include "VyrShared/VyrWire/packets/VyrCashShopPackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "tools/netpeer/PacketBytes.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <algorithm>
#include <ctime>
#include <optional>

namespace vyr::netpeer {

namespace {

// The shop refuses a purchase the balance does not cover.
constexpr std::uint16_t kCashNotEnough = 1113;
// Answers a move whose id is not in the store, such as one repeated after it succeeded.
constexpr std::uint16_t kCashNoItem = 1114;
// The band's plain failure: the bag has no room for a moved item.
constexpr std::uint16_t kCashBagFull = 1107;
// This table and kStacks are both indexed by the product's distance from kCashShopFirstProduct, so
// their rows must stay in the same order: the first product costs 300 and comes as a stack of 5.
constexpr std::uint32_t kPrices[kCashShopProducts] = {300, 1200, 800};
constexpr std::uint8_t kStacks[kCashShopProducts] = {5, 1, 1};

// Gives nullopt for a product outside the shop's range. The lower bound is tested before the
// subtraction, which would otherwise wrap to a huge index.
std::optional<std::uint32_t> Price(std::uint32_t product)
{
    if (product < kCashShopFirstProduct || product >= kCashShopFirstProduct + kCashShopProducts)
        return std::nullopt;
    return kPrices[product - kCashShopFirstProduct];
}

} // namespace

Bytes CashShopStartRes(std::uint16_t result, std::uint32_t cash)
{
    sGU_CASHITEM_QMXSHOP_START_RES p;
    p.wResultCode = result;
    p.dwValue = cash;
    return Wire(p);
}

Bytes CashShopEndRes(std::uint16_t result)
{
    sGU_CASHITEM_QMXSHOP_END_RES p;
    p.wResultCode = result;
    return Wire(p);
}

Bytes CashShopRefreshRes(std::uint16_t result, std::uint32_t cash)
{
    sGU_CASHITEM_QMXSHOP_REFRESH_RES p;
    p.wResultCode = result;
    p.dwValue = cash;
    return Wire(p);
}

Bytes CashShopBuyRes(std::uint16_t result, std::uint32_t cash)
{
    sGU_CASHITEM_BUY_RES p;
    p.wResultCode = result;
    p.dwValue = cash;
    return Wire(p);
}

Bytes CashShopGiftRes(std::uint16_t result, std::uint32_t cash)
{
    sGU_CASHITEM_SEND_GIFT_RES p;
    p.wResultCode = result;
    p.dwValue = cash;
    return Wire(p);
}

Bytes CashItemAddNfy(std::uint64_t itemId, std::uint32_t product, std::uint8_t stack)
{
    sGU_CASHITEM_ADD_NFY p;
    // Resets the whole record, so the fields not set below hold no leftover values. The date is
    // constant, which keeps the packet independent of the clock.
    p.sInfo.value = {};
    p.sInfo.value.qwProductId = itemId;
    p.sInfo.value.dwCashItemTblidx = product;
    p.sInfo.value.byStackCount = stack;
    p.sInfo.value.wYear = 2026;
    p.sInfo.value.byMonth = 12;
    p.sInfo.value.byDay = 31;
    p.sInfo.value.byHour = 9;
    return Wire(p);
}

Bytes CashItemDelNfy(std::uint64_t itemId)
{
    sGU_CASHITEM_DEL_NFY p;
    p.qwProductId = itemId;
    return Wire(p);
}

Bytes ItemExpiredNfy(std::uint32_t handle)
{
    sGU_ITEM_EXPIRED_NFY p;
    p.hItem = handle;
    return Wire(p);
}

Bytes CashItemMoveRes(std::uint16_t result, std::uint64_t itemId)
{
    sGU_CASHITEM_MOVE_RES p;
    p.wResultCode = result;
    p.qwProductId = itemId;
    return Wire(p);
}

// Takes the same lock as Answer, so a reader on another thread never sees the balance in the
// middle of a purchase.
std::uint32_t DemoCashShop::Balance() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cash;
}

// Handles one request and returns its replies in the order to send them. The list is empty when
// the body is too short, the opcode is not one of the shop's or the layout cannot be read. The
// lock covers the shop's own members; items belongs to the caller.
std::vector<Bytes> DemoCashShop::Answer(const Bytes& body, std::vector<ItemRecord>& items)
{
    if (body.size() < 2)
        return {};
    // The opcode is sent low byte first, so 0x34 0x12 reads as 0x1234.
    const std::uint16_t opcode = static_cast<std::uint16_t>(body[0] | body[1] << 8);
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (opcode) {
    case UG_CASHITEM_QMXSHOP_START_REQ: return {CashShopStartRes(kVyrResultOk, m_cash)};
    case UG_CASHITEM_QMXSHOP_REFRESH_REQ: return {CashShopRefreshRes(kVyrResultOk, m_cash)};
    case UG_CASHITEM_QMXSHOP_END_REQ: return {CashShopEndRes(kVyrResultOk)};
    case UG_CASHITEM_QMXSHOP_BUY_REQ:
    case UG_CASHITEM_QMXSHOP_GIFT_REQ: {
        // Buying and giving share the price check and the payment; they differ in layout, in reply
        // and in whether anything enters the store.
        const bool buy = opcode == UG_CASHITEM_QMXSHOP_BUY_REQ;
        std::uint32_t product = 0;
        if (buy) {
            sUG_CASHITEM_QMXSHOP_BUY_REQ p;
            CQelBodyReader reader(body);
            if (!p.Read(reader))
                return {};
            product = p.dwProductIndex;
        } else {
            sUG_CASHITEM_QMXSHOP_GIFT_REQ p;
            CQelBodyReader reader(body);
            if (!p.Read(reader))
                return {};
            product = p.dwProductIndex;
        }
        const std::optional<std::uint32_t> price = Price(product);
        // A product outside the range gets the same refusal as one that costs too much, with the
        // balance unchanged. A price equal to the balance passes, so 300 buys the first product
        // and leaves 0.
        if (!price || *price > m_cash)
            return {buy ? CashShopBuyRes(kCashNotEnough, m_cash) : CashShopGiftRes(kCashNotEnough, m_cash)};
        m_cash -= *price;
        // A gift ends here: it is paid for, but takes no id and puts nothing in the avatar's
        // store.
        if (!buy)
            return {CashShopGiftRes(kVyrResultOk, m_cash)};
        // Each purchase takes a fresh id, so two of the same product stay separate entries. The
        // client learns the id from the add notice and names it again when it moves the item.
        const std::uint64_t id = m_nextItem++;
        m_store[id] = product;
        return {CashShopBuyRes(kVyrResultOk, m_cash),
                CashItemAddNfy(id, product, kStacks[product - kCashShopFirstProduct])};
    }
    // A stored item moved into the bag leaves the store; its bag slot comes with the item notices.
    case UG_CASHITEM_MOVE_REQ: {
        sUG_CASHITEM_MOVE_REQ p;
        CQelBodyReader reader(body);
        if (!p.Read(reader))
            return {};
        const auto stored = m_store.find(p.qwProductId);
        if (stored == m_store.end())
            return {CashItemMoveRes(kCashNoItem, p.qwProductId)};
        constexpr std::uint8_t kMainBag = 1, kMainBagSlots = 16;
        std::uint8_t pos = 0;
        // Finds the lowest free slot of the main bag; reaching 16 means that it is full. The item
        // then stays in the store and can be moved later.
        while (pos < kMainBagSlots && std::any_of(items.begin(), items.end(), [&](const ItemRecord& i) {
                   return i.place == kMainBag && i.pos == pos;
               }))
            ++pos;
        if (pos == kMainBagSlots)
            return {CashItemMoveRes(kCashBagFull, p.qwProductId)};
        // The demo's products are sold as the items of the same index.
        const std::uint32_t product = stored->second;
        // The store id, cut to 32 bits, becomes the bag item's handle. Purchases store only
        // products that passed Price, which keeps the kStacks index within the table.
        ItemRecord moved{.handle = static_cast<std::uint32_t>(p.qwProductId),
                         .tblidx = product,
                         .place = kMainBag,
                         .pos = pos,
                         .stack = kStacks[product - kCashShopFirstProduct]};
        // The entry goes only once the move is certain to succeed, and after the product has been
        // copied out of it, as erasing invalidates stored.
        m_store.erase(stored);
        // A product without a time limit is finished here: the move's result, then the new bag
        // item.
        if (product != kCashShopTimedProduct) {
            items.push_back(moved);
            return {CashItemMoveRes(kVyrResultOk, p.qwProductId), ItemCreate(moved, true)};
        }
        // The amulet is lent for a while, and the demo's while is over at once: its expiry follows it.
        constexpr std::uint8_t kTimeLimited = 1;
        constexpr std::int64_t kLent = 3600;
        moved.durationType = kTimeLimited;
        // The end time lies an hour ahead, 3600 seconds from now, so the expiry below comes from
        // the notice and not from the clock running out.
        moved.useEndTime = static_cast<std::int64_t>(std::time(nullptr)) + kLent;
        items.push_back(moved);
        // The expiry names the item by its handle, so it has to follow the packet that creates it.
        // The record stays in items.
        return {CashItemMoveRes(kVyrResultOk, p.qwProductId), ItemCreate(moved, true), ItemExpiredNfy(moved.handle)};
    }
    default: return {};
    }
}

} // namespace vyr::netpeer
