// Builders of the point shop's replies and the demo shop that answers.
#include "tools/netpeer/PointShopPackets.h"

#include "VyrShared/VyrWire/packets/VyrPointShopPackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/PacketBytes.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

namespace vyr::netpeer {

namespace {

// The shop refuses what the balance does not cover, a good it does not sell and a full bag.
constexpr std::uint16_t kPointNotEnough = 1113;
// Also the answer to a cart that cannot be read, has no lines or too many, names another tab or
// asks for a stack of zero.
constexpr std::uint16_t kPointNoItem = 1114;

} // namespace

Bytes PointBalanceNfy(std::uint32_t points)
{
    sGU_UPDATE_CHAR_ZINT p;
    p.dwZinTor = points;
    return Wire(p);
}

Bytes PointShopStartRes(std::uint16_t result)
{
    sGU_SHOP_ZINTORITEM_START_RES p;
    p.wResultCode = result;
    return Wire(p);
}

Bytes PointShopBuyRes(std::uint16_t result)
{
    sGU_SHOP_ZINTORITEM_BUY_RES p;
    p.wResultCode = result;
    return Wire(p);
}

Bytes PointShopEndRes(std::uint16_t result)
{
    sGU_SHOP_ZINTORITEM_END_RES p;
    p.wResultCode = result;
    return Wire(p);
}

std::uint32_t DemoPointShop::Balance() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_points;
}

// The balance goes first, then the result that opens the shop; both are built under the lock.
std::vector<Bytes> DemoPointShop::Open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {PointBalanceNfy(m_points), PointShopStartRes(kVyrResultOk)};
}

std::vector<Bytes> DemoPointShop::Answer(const Bytes& body)
{
    if (body.size() < 2)
        return {};
    // The opcode is the first two bytes, low byte first, which is why shorter bodies are turned
    // away above.
    const std::uint16_t opcode = static_cast<std::uint16_t>(body[0] | body[1] << 8);
    if (opcode == UG_SHOP_ZINTORITEM_END_REQ)
        return {PointShopEndRes(kVyrResultOk)};
    if (opcode != UG_SHOP_ZINTORITEM_BUY_REQ)
        return {};
    sUG_SHOP_ZINTORITEM_BUY_REQ p;
    CQelBodyReader reader(body);
    // The line count is checked here because it bounds the loops over asBuyData below.
    if (!p.Read(reader) || p.byBuyCount == 0 || p.byBuyCount > kShopCartLines)
        return {PointShopBuyRes(kPointNoItem)};
    // A cart buys several lines at once: all of them or none.
    constexpr std::size_t kGoods = std::size(kPointShopGoods);
    // The whole cart is checked and priced before anything changes. This needs only the constant
    // tables, so the lock is not yet taken.
    std::uint32_t total = 0;
    for (std::size_t i = 0; i < p.byBuyCount; ++i) {
        const SShopBuyLine& line = p.asBuyData[i];
        if (line.byMerchantTab != 0 || line.byItemPos >= kGoods || line.byStack == 0)
            return {PointShopBuyRes(kPointNoItem)};
        total += kPointShopPrices[line.byItemPos] * line.byStack;
    }
    // Held to the end, so that the balance and slots checked here are the ones spent below.
    std::lock_guard<std::mutex> lock(m_mutex);
    // With 1000 points, one of each good costs 300 + 800 = 1100 and is refused, while the first
    // alone leaves 700.
    if (total > m_points)
        return {PointShopBuyRes(kPointNotEnough)};
    // Each line takes one slot, whatever its stack. From slot 6 a cart of two ends at 6 + 2 - 1 =
    // 7 and fits; after that the next slot is 8 and every further cart is refused.
    if (m_nextPos + p.byBuyCount - 1 > kPointShopLastPos)
        return {PointShopBuyRes(kPointNoItem)};
    // No refusal follows this point, so points are never taken without the goods being sent.
    m_points -= total;
    std::vector<Bytes> replies{PointShopBuyRes(kVyrResultOk)};
    for (std::size_t i = 0; i < p.byBuyCount; ++i) {
        const SShopBuyLine& line = p.asBuyData[i];
        // Handles and slots only count up, so no two goods sold by this shop share either.
        const ItemRecord good{.handle = m_nextItem++,
                              .tblidx = kPointShopGoods[line.byItemPos],
                              .place = kPointShopBag,
                              .pos = m_nextPos++,
                              .stack = line.byStack};
        replies.push_back(ItemCreate(good, true));
    }
    // The new balance closes the replies, after the result and the items. It reads m_points
    // directly, since Balance() would lock the mutex already held here.
    replies.push_back(PointBalanceNfy(m_points));
    return replies;
}

} // namespace vyr::netpeer
