// The exchange road's exchanger Ximena: she comes ahead of the avatar and to its left with its jump, hands it
// three jade shards, opens her exchange shop and gives a jade pendant for two shards and her price; the end
// of her shop sends her away.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "tools/netpeer/ExchangePackets.h"
#include "tools/netpeer/ShopPackets.h"

namespace vyr::netpeer {

namespace {

constexpr std::uint16_t kExchangeRefused = 501;
constexpr std::uint8_t kExchangeMoney = 2; // the money's update: spent at a shop

} // namespace

std::vector<Bytes> DemoRoadPeer::ExchangerArrives()
{
    const Jump jump = LastJump();
    // Ahead and a little to the left, clear of the avatar.
    const ObjectPlacement exchanger = Ahead(kExchanger, jump.at, jump.facing, 4.5f, 1.8f);
    const ItemRecord shards{.handle = kExchangeShardItem,
                            .tblidx = kExchangeShard,
                            .place = kExchangeBag,
                            .pos = kExchangeShardPos,
                            .stack = kExchangeShardsGiven};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(shards);
    }
    m_kolda += kExchangeAllowance;
    return {NpcCreate(exchanger, kExchangerRow), ItemCreate(shards, true),
            CharUpdateKolda(m_kolda, false, kExchangeMoney)};
}

std::vector<Bytes> DemoRoadPeer::AnswerExchange(const Bytes& body)
{
    if (const auto start = Exactly<sUG_SHOP_START_REQ>(body); start && start->handle == kExchanger) {
        if (start->byType != kExchangeShop)
            return {ExchangeShopStartRes(kExchangeRefused, kExchanger)};
        m_bExchangeOpen = true;
        return {ExchangeShopStartRes(kVyrResultOk, kExchanger)};
    }
    if (Exactly<sUG_SHOP_END_REQ>(body) && m_bExchangeOpen.exchange(false))
        return {ShopEndRes(kVyrResultOk), ObjectDestroy(kExchanger)};
    const auto exchange = Exactly<sUG_ITEM_EXCHANGE_REQ>(body);
    if (!exchange)
        return {};
    std::lock_guard<std::mutex> lock(m_mutex);
    ItemRecord* shards = ItemAt(kExchangeBag, kExchangeShardPos);
    if (!m_bExchangeOpen || exchange->hNpcHandle != kExchanger || exchange->byMerchantTab != 0 ||
        exchange->byPos != 0 || exchange->byStack != 1 || !shards || shards->tblidx != kExchangeShard ||
        shards->stack < kExchangeShardsAsked || m_kolda < kExchangePrice || ItemAt(kExchangeBag, kExchangeGoodsPos))
        return {ItemExchangeRes(kExchangeRefused)};
    std::vector<Bytes> replies{ItemExchangeRes(kVyrResultOk)};
    shards->stack = static_cast<std::uint8_t>(shards->stack - kExchangeShardsAsked);
    if (shards->stack == 0) {
        replies.push_back(ItemDelete(shards->handle, shards->place, shards->pos));
        std::erase_if(m_items, [](const ItemRecord& r) { return r.handle == kExchangeShardItem; });
    } else {
        replies.push_back(ItemStackUpdate(shards->handle, shards->stack, false));
    }
    const ItemRecord goods{.handle = kExchangeGoodsItem,
                           .tblidx = kExchangeGoods,
                           .place = kExchangeBag,
                           .pos = kExchangeGoodsPos,
                           .stack = 1};
    m_items.push_back(goods);
    replies.push_back(ItemCreate(goods, true));
    m_kolda -= kExchangePrice;
    replies.push_back(CharUpdateKolda(m_kolda, false, kExchangeMoney));
    return replies;
}

} // namespace vyr::netpeer
