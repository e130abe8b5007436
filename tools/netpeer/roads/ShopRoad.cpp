// The shop road's merchant: he comes ahead of the avatar with its jump, opens his shop, sells his two goods
// for the avatar's money and buys back what the goods are worth.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "tools/netpeer/ShopPackets.h"

namespace vyr::netpeer {

namespace {

// The merchant (row 30 of the demo's NPC table) and his goods: his one tab's first two places hold
// the green tea (row 30) and the copper ring (row 31) at the prices of the item table.
constexpr std::uint32_t kShopMerchant = 0xB00, kShopMerchantRow = 30;
// A bought item comes whole, at its row's durability: the tea does not wear (255), the ring holds 100.
struct ShopGoods {
    std::uint32_t tblidx, price, resale;
    std::uint8_t durability;
};
constexpr ShopGoods kShopGoods[] = {{30, 40, 10, 255}, {31, 250, 60, 100}};
constexpr std::uint8_t kShopBag = 1, kShopBagSlots = 16;
constexpr std::uint8_t kShopMoney = 2; // the money's update: spent or earned at a shop

const ShopGoods* ShopGoodsOf(std::uint32_t tblidx)
{
    for (const ShopGoods& goods : kShopGoods)
        if (goods.tblidx == tblidx)
            return &goods;
    return nullptr;
}

} // namespace

std::vector<Bytes> DemoRoadPeer::ShopArrivals()
{
    const Jump jump = LastJump();
    // Ahead and a little to the right, clear of the avatar.
    const ObjectPlacement merchant = Ahead(kShopMerchant, jump.at, jump.facing, 4.5f, -1.8f);
    m_bMerchantAway = true;
    // In the whole demo he leaves his place by the camp for it.
    if (m_road == DemoRoad::Every)
        return {ObjectDestroy(kShopMerchant), NpcCreate(merchant, kShopMerchantRow)};
    return {NpcCreate(merchant, kShopMerchantRow)};
}

Bytes DemoRoadPeer::CampMerchant()
{
    return NpcCreate({.handle = kShopMerchant, .position = {-14, 0, 16}, .direction = {0.6f, 0, -0.8f}},
                     kShopMerchantRow);
}

std::vector<Bytes> DemoRoadPeer::AnswerShop(const Bytes& body)
{
    if (const auto start = Exactly<sUG_SHOP_START_REQ>(body); start && start->handle == kShopMerchant)
        return {ShopStartRes(kVyrResultOk, kShopMerchant)};
    if (Exactly<sUG_SHOP_END_REQ>(body)) {
        // The merchant who came for the shop goes once it ends (back to the camp in the whole demo), and the
        // avatar's target with him: the roads after find no one targeted, as before he came.
        if (m_bMerchantAway.exchange(false)) {
            if (m_road == DemoRoad::Every)
                return {ShopEndRes(kVyrResultOk), ObjectDestroy(kShopMerchant), CampMerchant()};
            return {ShopEndRes(kVyrResultOk), ObjectDestroy(kShopMerchant)};
        }
        return {ShopEndRes(kVyrResultOk)};
    }
    if (const auto buy = Exactly<sUG_SHOP_BUY_REQ>(body); buy && buy->handle == kShopMerchant) {
        std::vector<Bytes> replies;
        std::lock_guard<std::mutex> lock(m_mutex);
        std::uint32_t cost = 0;
        for (const SShopBuyLine& line : buy->asBuyData)
            if (line.byMerchantTab != 0 || line.byItemPos >= std::size(kShopGoods))
                return {ShopBuyRes(501, kShopMerchant)};
            else
                cost += kShopGoods[line.byItemPos].price * line.byStack;
        if (cost > m_kolda)
            return {ShopBuyRes(501, kShopMerchant)};
        for (const SShopBuyLine& line : buy->asBuyData) {
            std::uint8_t pos = 0;
            while (pos < kShopBagSlots && ItemAt(kShopBag, pos))
                ++pos;
            if (pos == kShopBagSlots)
                return {ShopBuyRes(501, kShopMerchant)};
            const ItemRecord bought{.handle = m_nextShopItem++,
                                    .tblidx = kShopGoods[line.byItemPos].tblidx,
                                    .place = kShopBag,
                                    .pos = pos,
                                    .stack = line.byStack,
                                    .durability = kShopGoods[line.byItemPos].durability};
            m_items.push_back(bought);
            replies.push_back(ItemCreate(bought, true));
        }
        m_kolda -= cost;
        replies.insert(replies.begin(), ShopBuyRes(kVyrResultOk, kShopMerchant));
        replies.push_back(CharUpdateKolda(m_kolda, false, kShopMoney));
        return replies;
    }
    if (const auto sell = Exactly<sUG_SHOP_SELL_REQ>(body); sell && sell->handle == kShopMerchant) {
        std::vector<Bytes> replies{ShopSellRes(kVyrResultOk, kShopMerchant)};
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const SShopSellLine& line : sell->asSellData) {
            ItemRecord* item = ItemAt(line.byPlace, line.byPos);
            const ShopGoods* goods = item ? ShopGoodsOf(item->tblidx) : nullptr;
            if (!goods || line.byStack == 0 || line.byStack > item->stack)
                return {ShopSellRes(501, kShopMerchant)};
        }
        for (const SShopSellLine& line : sell->asSellData) {
            ItemRecord* item = ItemAt(line.byPlace, line.byPos);
            m_kolda += ShopGoodsOf(item->tblidx)->resale * line.byStack;
            item->stack = static_cast<std::uint8_t>(item->stack - line.byStack);
            if (item->stack == 0) {
                replies.push_back(ItemDelete(item->handle, item->place, item->pos));
                const std::uint32_t gone = item->handle;
                std::erase_if(m_items, [gone](const ItemRecord& r) { return r.handle == gone; });
            } else {
                replies.push_back(ItemStackUpdate(item->handle, item->stack, false));
            }
        }
        replies.push_back(CharUpdateKolda(m_kolda, false, kShopMoney));
        return replies;
    }
    return {};
}

void DemoRoadPeer::DoorSpeaks()
{
    Push(TSTriggerObjectDialogNfy(kDemoDoor, kInTheMenu, kDoorCallText), Game);
}

void DemoRoadPeer::ShopEntry(EntryStep step, EntryParts&)
{
    // On its own the shop road's avatar comes with the money the whole demo has gathered by then.
    if (step == EntryStep::Made && m_road == DemoRoad::Shop)
        m_kolda = 750;
}

} // namespace vyr::netpeer
