// Builders of the exchange road's replies, and the exchanger Ximena: she comes ahead
// of the avatar and to its left with its jump, hands it three jade shards,
// opens her exchange shop and gives a jade pendant for two shards and her
// price; the end of her shop sends her away.
#include "tools/netpeer/ExchangePackets.h"

#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrItemServicePackets.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/ShopPackets.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <cmath>
#include <mutex>
#include <optional>

namespace vyr::netpeer {

namespace {

constexpr std::uint8_t kExchangeShop = 1;
constexpr std::uint16_t kExchangeRefused = 501;
constexpr std::uint8_t kExchangeMoney = 2; // the money's update: spent at a shop

template <class Layout>
std::optional<Layout> ExchangeRequest(const Bytes& body)
{
    Layout p;
    if (body.size() < 2 || (body[0] | body[1] << 8) != Layout::kOpcode ||
        !p.Read(body.data(), static_cast<int>(body.size())) || static_cast<std::size_t>(p.Body().Size()) != body.size())
        return std::nullopt;
    return p;
}

} // namespace

Bytes ExchangeShopStartRes(std::uint16_t result, std::uint32_t npc)
{
    sGU_SHOP_START_RES p;
    p.handle = npc;
    p.byType = kExchangeShop;
    p.wResultCode = result;
    return Wire(p);
}

Bytes ItemExchangeRes(std::uint16_t result)
{
    sGU_ITEM_EXCHANGE_RES p;
    p.wResultCode = result;
    return Wire(p);
}

std::vector<Bytes> DemoRoadPeer::ExchangerArrives()
{
    std::array<float, 3> at{}, way{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_jumpedAt;
        way = m_jumpedFacing;
    }
    const float length = std::sqrt(way[0] * way[0] + way[2] * way[2]);
    const float fx = length > 0 ? way[0] / length : 0, fz = length > 0 ? way[2] / length : 1;
    ObjectPlacement exchanger{.handle = kExchanger, .direction = {-fx, 0, -fz}};
    // Ahead and a little to the left (the left of one facing +z is +x), clear of the avatar.
    constexpr float kAhead = 4.5f, kLeft = 1.8f;
    exchanger.position[0] = at[0] + fx * kAhead + fz * kLeft;
    exchanger.position[1] = at[1];
    exchanger.position[2] = at[2] + fz * kAhead - fx * kLeft;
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
    if (const auto start = ExchangeRequest<sUG_SHOP_START_REQ>(body); start && start->handle == kExchanger) {
        if (start->byType != kExchangeShop)
            return {ExchangeShopStartRes(kExchangeRefused, kExchanger)};
        m_bExchangeOpen = true;
        return {ExchangeShopStartRes(kVyrResultOk, kExchanger)};
    }
    if (ExchangeRequest<sUG_SHOP_END_REQ>(body) && m_bExchangeOpen.exchange(false))
        return {ShopEndRes(kVyrResultOk), ObjectDestroy(kExchanger)};
    const auto exchange = ExchangeRequest<sUG_ITEM_EXCHANGE_REQ>(body);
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
