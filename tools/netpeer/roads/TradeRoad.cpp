// The trade road's trader: the avatar's jump brings him with his ask; the avatar's yes starts the trade and
// he offers his amulet; what the avatar offers stands as sent; both acceptances swap the offers in the bags,
// and the trader walks off. The banker after him keeps the avatar's warehouse.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"
#include "VyrShared/VyrWire/packets/VyrFreeBattlePackets.h"
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"
#include "VyrShared/VyrWire/packets/VyrTradePackets.h"
#include "VyrShared/VyrWire/packets/VyrWarehousePackets.h"
#include "tools/netpeer/TradePackets.h"

namespace vyr::netpeer {

namespace {

Bytes BankMoveRes(std::uint16_t result, std::uint32_t npc, std::uint32_t item, std::uint8_t srcPlace,
                  std::uint8_t srcPos, std::uint8_t destPlace, std::uint8_t destPos)
{
    (void)npc;
    sGU_BANK_MOVE_RES p;
    p.sMove.hSrcItem = item;
    p.sMove.hDestItem = kNoItemHandle;
    p.sMove.bySrcPlace = srcPlace;
    p.sMove.bySrcPos = srcPos;
    p.sMove.byDestPlace = destPlace;
    p.sMove.byDestPos = destPos;
    p.wResultCode = result;
    return Wire(p);
}

constexpr std::uint8_t kTradeBag = 1, kTradeBagSlots = 16;
// The money update's reason that settles the money a trade held back.
constexpr std::uint8_t kTradeSettled = 3;

} // namespace

std::vector<Bytes> DemoRoadPeer::TraderArrives(bool asks)
{
    std::array<float, 3> at{}, way{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_jumpedAt;
        way = m_jumpedFacing;
        // A trade starts anew; what the warehouse keeps stays there for its banker.
        std::vector<ItemRecord> stored = std::move(m_trade.stored);
        m_trade = {};
        m_trade.stored = std::move(stored);
    }
    // Ahead and a little to the left, facing the avatar.
    const ObjectPlacement trader = Ahead(kTrader, at, way, 4.0f, 1.5f);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_trade.traderStood = trader;
    }
    if (!asks)
        return {PlayerCreate(trader, 1, u"Tarek", 8.0f)};
    return {PlayerCreate(trader, 1, u"Tarek", 8.0f), TradeOkReq(kTrader)};
}

std::vector<Bytes> DemoRoadPeer::BankerArrives()
{
    std::array<float, 3> at{}, way{};
    std::optional<ObjectPlacement> traderStood;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_jumpedAt;
        way = m_jumpedFacing;
        traderStood = std::exchange(m_trade.traderStood, std::nullopt);
    }
    // After the trade (once) she stands where the trader stood, a place the camera has just shown clear of the
    // avatar. Ahead of the avatar's facing would do only while the camera looks that way: a walk to
    // someone turns the avatar and not the camera, and a place ahead of it can lie right behind it.
    if (traderStood) {
        ObjectPlacement banker = *traderStood;
        banker.handle = kBanker;
        return {NpcCreate(banker, kBankerRow)};
    }
    // Ahead and a little to the right, clear of the avatar.
    const ObjectPlacement banker = Ahead(kBanker, at, way, 4.5f, -1.8f);
    return {NpcCreate(banker, kBankerRow)};
}

std::vector<Bytes> DemoRoadPeer::AnswerBank(const Bytes& body)
{
    if (const auto load = Exactly<sUG_BANK_LOAD_REQ>(body); load && load->hNpcHandle == kBanker) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return {BankItemInfo(m_trade.stored), BankKoldaInfo(0), BankLoadRes(kVyrResultOk, kBanker)};
    }
    if (const auto start = Exactly<sUG_BANK_START_REQ>(body); start && start->handle == kBanker)
        return {BankStartRes(kVyrResultOk, kBanker)};
    if (const auto move = Exactly<sUG_BANK_MOVE_REQ>(body); move && move->sMove.handle == kBanker) {
        const sWAREHOUSE_MOVE_DATA& m = move->sMove;
        std::lock_guard<std::mutex> lock(m_mutex);
        // Out of the warehouse into a free bag slot: the item comes back to the bags.
        if (m.bySrcPlace == kWarehousePlace) {
            const auto kept = std::find_if(m_trade.stored.begin(), m_trade.stored.end(),
                                           [&](const ItemRecord& at) { return at.pos == m.bySrcPos; });
            if (kept == m_trade.stored.end() || m.byDestPlace == kWarehousePlace || m.byDestPos >= kTradeBagSlots ||
                ItemAt(m.byDestPlace, m.byDestPos))
                return {BankMoveRes(501, kBanker, kNoItemHandle, m.bySrcPlace, m.bySrcPos, m.byDestPlace, m.byDestPos)};
            ItemRecord back = *kept;
            back.place = m.byDestPlace;
            back.pos = m.byDestPos;
            m_items.push_back(back);
            m_trade.stored.erase(kept);
            return {
                BankMoveRes(kVyrResultOk, kBanker, back.handle, m.bySrcPlace, m.bySrcPos, m.byDestPlace, m.byDestPos)};
        }
        // Into the warehouse's container from a bag: the item leaves the bags.
        ItemRecord* item = ItemAt(m.bySrcPlace, m.bySrcPos);
        if (!item || m.byDestPlace != kWarehousePlace || m.byDestPos >= kWarehouseSlots)
            return {BankMoveRes(501, kBanker, kNoItemHandle, m.bySrcPlace, m.bySrcPos, m.byDestPlace, m.byDestPos)};
        const std::uint32_t handle = item->handle;
        ItemRecord stored = *item;
        stored.place = m.byDestPlace;
        stored.pos = m.byDestPos;
        m_trade.stored.push_back(stored);
        m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                     [&](const ItemRecord& held) { return held.handle == handle; }),
                      m_items.end());
        return {BankMoveRes(kVyrResultOk, kBanker, handle, m.bySrcPlace, m.bySrcPos, m.byDestPlace, m.byDestPos)};
    }
    if (Exactly<sUG_BANK_END_REQ>(body)) {
        // Where she stays, the camera is seen to leave her close-up once the visit is over.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_trade.bankerStays)
            return {BankEndRes(kVyrResultOk)};
        return {BankEndRes(kVyrResultOk), ObjectDestroy(kBanker)};
    }
    return {};
}

std::uint32_t DemoRoadPeer::TraderAmulet()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_traderAmulet;
}

std::vector<Bytes> DemoRoadPeer::DesktopTraderStands()
{
    std::vector<Bytes> replies = TraderArrives(false);
    // Whatever the roads before have spent, the avatar holds what the road's offer is made from.
    std::uint32_t money = m_kolda;
    while (money < kDesktopTradeKolda && !m_kolda.compare_exchange_weak(money, kDesktopTradeKolda)) {
    }
    if (money < kDesktopTradeKolda)
        replies.push_back(CharUpdateKolda(kDesktopTradeKolda, false, 0));
    return replies;
}

std::vector<Bytes> DemoRoadPeer::AnswerTrade(const Bytes& body)
{
    const std::uint32_t partner = TradePartner();
    // Each trade starts empty: one he stays for after (played by hand) offers nothing of the last.
    const auto fresh = [this] {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_trade.offered.clear();
        m_trade.kolda = 0;
    };
    // Asked from his target panel, he takes it at once and offers his amulet.
    if (const auto ask = Exactly<sUG_TRADE_START_REQ>(body); ask && ask->hTarget == partner) {
        fresh();
        return {TradeStartRes(kVyrResultOk, partner, kTraderFreeSlots),
                TradeAddNfy(TraderAmulet(), kAmuletRow, kAmuletCount)};
    }
    // A duel he declines: the avatar's ask goes back refused.
    if (const auto duel = Exactly<sUG_FREEBATTLE_CHALLENGE_REQ>(body); duel && duel->hTarget == partner)
        return {FreeBattleChallengeRes(kDuelDeclined)};
    if (const auto money = Exactly<sUG_TRADE_KOLDA_UPDATE_REQ>(body); money && money->hTarget == partner) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (money->dwKolda > m_kolda)
            return {TradeKoldaUpdateRes(501, m_trade.kolda)};
        m_trade.kolda = money->dwKolda;
        return {TradeKoldaUpdateRes(kVyrResultOk, m_trade.kolda)};
    }
    if (const auto ok = Exactly<sUG_TRADE_OK_RES>(body); ok && ok->handle == partner) {
        if (ok->byOK != 1)
            return {ObjectDestroy(partner)};
        fresh();
        return {TradeStartNfy(kVyrResultOk, partner, kTraderFreeSlots),
                TradeAddNfy(TraderAmulet(), kAmuletRow, kAmuletCount)};
    }
    if (const auto add = Exactly<sUG_TRADE_ADD_REQ>(body); add && add->hTarget == partner) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto held = std::find_if(m_items.begin(), m_items.end(),
                                       [&](const ItemRecord& item) { return item.handle == add->hItem; });
        if (held == m_items.end() || m_trade.offered.size() >= kTraderFreeSlots)
            return {TradeAddRes(501, add->hItem, 0)};
        const std::uint8_t count = std::min(add->byCount, held->stack);
        m_trade.offered.push_back(add->hItem);
        return {TradeAddRes(kVyrResultOk, add->hItem, count)};
    }
    if (const auto cancel = Exactly<sUG_TRADE_CANCEL_REQ>(body); cancel && cancel->hTarget == partner)
        return {TradeCancelRes(kVyrResultOk), ObjectDestroy(partner)};
    const auto end = Exactly<sUG_TRADE_END_REQ>(body);
    if (!end || end->hTarget != partner)
        return {};
    // The trader accepts with the avatar: the offers change hands and he goes his way.
    std::vector<Bytes> replies{TradeEndRes(kVyrResultOk, end->bIsSet == 1)};
    if (end->bIsSet != 1)
        return replies;
    replies.push_back(TradeEndNfy(kVyrResultOk, true));
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::uint32_t handle : m_trade.offered) {
        const auto held =
            std::find_if(m_items.begin(), m_items.end(), [&](const ItemRecord& item) { return item.handle == handle; });
        if (held == m_items.end())
            continue;
        replies.push_back(ItemDelete(held->handle, held->place, held->pos));
        m_items.erase(held);
    }
    m_trade.offered.clear();
    // The money offered goes to him; the avatar's new sum settles what the client held back.
    if (m_trade.kolda > 0) {
        const std::uint32_t left = m_kolda -= m_trade.kolda;
        m_trade.kolda = 0;
        replies.push_back(CharUpdateKolda(left, false, kTradeSettled));
    }
    std::uint8_t pos = 0;
    while (pos < kTradeBagSlots && ItemAt(kTradeBag, pos))
        ++pos;
    if (pos < kTradeBagSlots) {
        const ItemRecord amulet{
            .handle = m_traderAmulet, .tblidx = kAmuletRow, .place = kTradeBag, .pos = pos, .stack = kAmuletCount};
        // Played by hand every later trade's amulet takes a fresh handle too; the roads trade twice at most.
        if (m_traderAmulet == kTraderAmulet)
            m_traderAmulet = kTraderSecondAmulet;
        else if (m_road == DemoRoad::FreePlay)
            m_traderAmulet = m_nextItemHandle++;
        m_items.push_back(amulet);
        replies.push_back(ItemCreate(amulet, true));
    }
    replies.push_back(ObjectDestroy(partner));
    return replies;
}

std::uint32_t DemoRoadPeer::TradePartner() const
{
    return m_road == DemoRoad::FreePlay ? kDemoPlayer.handle : kTrader;
}

std::vector<Bytes> DemoRoadPeer::TraderStands()
{
    return TraderArrives(false);
}

std::vector<Bytes> DemoRoadPeer::BankerArrivesToStay()
{
    std::vector<Bytes> arrives = BankerArrives();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_trade.bankerStays = true;
    return arrives;
}

std::vector<Bytes> DemoRoadPeer::BankerLeaves()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!std::exchange(m_trade.bankerStays, false))
        return {};
    return {ObjectDestroy(kBanker)};
}

DemoRoadPeer::Answers DemoRoadPeer::TradeAnswers(std::uint16_t, const Bytes& body)
{
    // Played by hand Bea and the banker stay where they stand, to be asked again.
    const auto staying = [this](std::vector<Bytes> replies) {
        if (m_road == DemoRoad::FreePlay)
            for (const std::uint32_t stays : {TradePartner(), kBanker})
                std::erase(replies, ObjectDestroy(stays));
        return replies;
    };
    if (Plays(DemoRoad::Trade) || m_road == DemoRoad::DesktopTrade)
        if (std::vector<Bytes> trade = AnswerTrade(body); !trade.empty())
            return staying(std::move(trade));
    if (Plays(DemoRoad::Trade) || m_road == DemoRoad::Warehouse)
        if (std::vector<Bytes> bank = AnswerBank(body); !bank.empty())
            return staying(std::move(bank));
    return std::nullopt;
}

} // namespace vyr::netpeer
