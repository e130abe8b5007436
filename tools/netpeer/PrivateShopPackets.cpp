// Builders of the private shop's replies and the demo stand that answers.
#include "tools/netpeer/PrivateShopPackets.h"

#include "VyrShared/VyrWire/packets/VyrPrivateShopPackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/WorldEntryPackets.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <algorithm>
#include <optional>
#include <cmath>
#include <cstring>
#include <string>

namespace vyr::netpeer {

namespace {

// A purchase the stall cannot make: no such good, sold already, or too little money.
constexpr std::uint16_t kPrivateShopRefused = 501;
constexpr std::uint8_t kPrivateShopBag = 1;
constexpr std::size_t kSummaryName = 2;
constexpr std::size_t kNameBytes = 2 * kPrivateShopNameUnits;

// A reply that carries its result alone, the request done.
template <class Reply>
Bytes Done()
{
    Reply p;
    p.wResultCode = kVyrResultOk;
    return Wire(p);
}

// A refused purchase carries its result alone, shorter than the purchase's layout.
Bytes RefusedPurchase(std::uint16_t opcode, std::uint16_t result)
{
    SReplyResultHead head;
    head.wOpCode = opcode;
    head.wResultCode = result;
    return RecordBytes(head);
}

sPRIVATESHOP_ITEM_DATA PotionRecord(std::uint8_t position)
{
    sPRIVATESHOP_ITEM_DATA item;
    item.hItem = kPrivateShopPotion;
    item.byPrivateShopInventorySlotPos = position;
    std::memcpy(item.abyItemData + 8, &kPrivateShopPotionRow, sizeof kPrivateShopPotionRow);
    item.abyItemData[16] = kPrivateShopBag;
    item.abyItemData[17] = kPrivateShopPotionPos;
    item.abyItemData[18] = 1;
    item.dwKolda = kPrivateShopPrice;
    item.byItemState = 0;
    return item;
}

constexpr std::uint8_t kStallMoney = 2; // the money's update: spent or earned at a shop
constexpr std::uint8_t kStallOpen = 1;
const std::u16string kStallName = u"Baratijas de Mira";

// One of the stall's goods, as its owner holds it.
sPRIVATESHOP_ITEM_DATA StallRecord(std::uint32_t handle, std::uint32_t row, std::uint8_t position, std::uint32_t price)
{
    sPRIVATESHOP_ITEM_DATA item;
    item.hItem = handle;
    item.byPrivateShopInventorySlotPos = position;
    std::memcpy(item.abyItemData + 8, &row, sizeof row);
    item.abyItemData[16] = kPrivateShopBag;
    item.abyItemData[17] = position;
    item.abyItemData[18] = 1;
    item.dwKolda = price;
    item.byItemState = 0;
    return item;
}

sPRIVATESHOP_ITEM_DATA StallAmulet()
{
    return StallRecord(kStallAmulet, kStallAmuletRow, kStallAmuletAt, kStallAmuletPrice);
}

sPRIVATESHOP_ITEM_DATA StallPotion()
{
    return StallRecord(kStallPotion, kPrivateShopPotionRow, kStallPotionAt, kStallPotionPrice);
}

// The stall's summary: not away, open, then its name.
SPrivateShopSummary StallSummary()
{
    SPrivateShopSummary summary;
    summary.bytes[1] = kStallOpen;
    for (std::size_t i = 0; i < kStallName.size() && i < kPrivateShopNameUnits - 1; ++i) {
        summary.bytes[kSummaryName + 2 * i] = static_cast<std::uint8_t>(kStallName[i] & 0xFF);
        summary.bytes[kSummaryName + 2 * i + 1] = static_cast<std::uint8_t>(kStallName[i] >> 8);
    }
    return summary;
}

template <class Request>
std::optional<Request> StallRequest(const Bytes& body)
{
    Request req;
    CQelBodyReader reader(body);
    if (!req.Read(reader) || req.hOwner != kStallOwner)
        return std::nullopt;
    return req;
}

} // namespace

Bytes DemoPrivateShop::StallOwnerSits(const std::array<float, 3>& at, const std::array<float, 3>& facing)
{
    const float length = std::sqrt(facing[0] * facing[0] + facing[2] * facing[2]);
    const float fx = length > 0 ? facing[0] / length : 0, fz = length > 0 ? facing[2] / length : 1;
    // Ahead and a little to the right (the right of one facing +z is -x), clear of the crafting table on
    // the left, facing the avatar.
    constexpr float kAhead = 4.0f, kRight = 2.0f;
    ObjectPlacement owner{.handle = kStallOwner, .direction = {-fx, 0, -fz}};
    owner.position[0] = at[0] + fx * kAhead - fz * kRight;
    owner.position[1] = at[1];
    owner.position[2] = at[2] + fz * kAhead + fx * kRight;
    owner.state = 27; // the private shop
    Bytes b = PlayerCreate(owner, 1, u"Mira", 8.0f);
    // The state's detail: away, the shop's state, and its name.
    const SPrivateShopSummary summary = StallSummary();
    b.insert(b.end(), summary.bytes.begin(), summary.bytes.begin() + kSummaryName + kNameBytes);
    return b;
}

std::vector<Bytes> DemoPrivateShop::Answer(const Bytes& body, std::uint32_t avatar, std::atomic<std::uint32_t>& kolda)
{
    if (body.size() < 2)
        return {};
    const std::uint16_t opcode = static_cast<std::uint16_t>(body[0] | body[1] << 8);
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (opcode) {
    case UG_PRIVATESHOP_CREATE_REQ: {
        m_potionAt = 255;
        ItemRecord potion;
        potion.handle = kPrivateShopPotion;
        potion.tblidx = kPrivateShopPotionRow;
        potion.place = kPrivateShopBag;
        potion.pos = kPrivateShopPotionPos;
        sGU_PRIVATESHOP_CREATE_RES p;
        p.wResultCode = kVyrResultOk;
        p.abySummary.bytes[1] = 1;
        return {ItemCreate(potion, true), Wire(p)};
    }
    case UG_PRIVATESHOP_ITEM_INSERT_REQ: {
        sUG_PRIVATESHOP_ITEM_INSERT_REQ req;
        CQelBodyReader reader(body);
        if (!req.Read(reader) || req.byInventoryPlace != kPrivateShopBag || req.byInventoryPos != kPrivateShopPotionPos)
            return {};
        m_potionAt = req.byPrivateShopInventorySlotPos;
        sGU_PRIVATESHOP_ITEM_INSERT_RES p;
        p.wResultCode = kVyrResultOk;
        p.sPrivateShopItemData.value = PotionRecord(m_potionAt);
        return {Wire(p)};
    }
    case UG_PRIVATESHOP_ITEM_UPDATE_REQ: {
        sUG_PRIVATESHOP_ITEM_UPDATE_REQ req;
        CQelBodyReader reader(body);
        if (!req.Read(reader))
            return {};
        sGU_PRIVATESHOP_ITEM_UPDATE_RES p;
        p.wResultCode = kVyrResultOk;
        p.dwKolda = req.dwKolda;
        p.byPrivateShopInventorySlotPos = req.byPrivateShopInventorySlotPos;
        return {Wire(p)};
    }
    case UG_PRIVATESHOP_OPEN_REQ: {
        sGU_PRIVATESHOP_OPEN_RES p;
        p.wResultCode = kVyrResultOk;
        // The name as sent, the away mark, and the open state.
        const std::size_t name = std::min(kNameBytes, body.size() - 2);
        std::copy_n(body.begin() + 2, name, p.abySummary.bytes.begin() + kSummaryName);
        p.abySummary.bytes[0] = body.size() > 2 + kNameBytes ? body[2 + kNameBytes] : 0;
        p.abySummary.bytes[1] = 1;
        std::vector<Bytes> out{Wire(p)};
        if (m_potionAt != 255) {
            sGU_PRIVATESHOP_ITEM_BUYING_NFY bought;
            // The owner's notice carries the owner's own handle: its client takes the sold item from the bag.
            bought.hBuyer = avatar;
            bought.bought.asItem.items[0].value = PotionRecord(m_potionAt);
            for (std::size_t i = 1; i < kPrivateShopSlots; ++i)
                bought.bought.asItem.items[i].value = sPRIVATESHOP_ITEM_DATA{};
            bought.bought.byCount = 1;
            out.push_back(Wire(bought));
            // Its price comes in.
            out.push_back(CharUpdateKolda(kolda += kPrivateShopPrice, false, kStallMoney));
            m_potionAt = 255;
        }
        return out;
    }
    // Mira's stall: the visit shows its two goods.
    case UG_PRIVATESHOP_ENTER_REQ: {
        if (!StallRequest<sUG_PRIVATESHOP_ENTER_REQ>(body))
            return {};
        sGU_PRIVATESHOP_ENTER_RES p;
        p.wResultCode = kVyrResultOk;
        p.hOwner = kStallOwner;
        p.abySummary = StallSummary();
        const std::u16string notice = u"Todo a buen precio.";
        p.notice.byNoticeSize = static_cast<std::uint8_t>(2 * notice.size());
        for (char16_t unit : notice) {
            p.notice.awchNotice.bytes[p.notice.awchNotice.size++] = static_cast<std::uint8_t>(unit & 0xFF);
            p.notice.awchNotice.bytes[p.notice.awchNotice.size++] = static_cast<std::uint8_t>(unit >> 8);
        }
        std::vector<Bytes> out{Wire(p)};
        std::vector<sPRIVATESHOP_ITEM_DATA> goods{StallPotion()};
        if (!m_bAmuletSold)
            goods.insert(goods.begin(), StallAmulet());
        for (const sPRIVATESHOP_ITEM_DATA& item : goods) {
            sGU_PRIVATESHOP_ITEM_DATA_INFO info;
            info.wResultCode = kVyrResultOk;
            info.hOwner = kStallOwner;
            info.sPrivateShopItemData.value = item;
            out.push_back(Wire(info));
        }
        return out;
    }
    // A good reserved for the avatar, or let go.
    case UG_PRIVATESHOP_ITEM_SELECT_REQ: {
        const auto req = StallRequest<sUG_PRIVATESHOP_ITEM_SELECT_REQ>(body);
        if (!req)
            return {};
        sGU_PRIVATESHOP_ITEM_SELECT_RES p;
        p.wResultCode = kVyrResultOk;
        p.byPrivateShopInventorySlotPos = req->byPrivateShopInventorySlotPos;
        p.byItemState = req->byItemState == 1 ? 1 : 0;
        return {Wire(p)};
    }
    // The amulet sells once, for its price, while the avatar has the money; the potion is not for the road.
    case UG_PRIVATESHOP_ITEM_BUYING_REQ: {
        const auto req = StallRequest<sUG_PRIVATESHOP_ITEM_BUYING_REQ>(body);
        if (!req)
            return {};
        const auto& positions = req->abyPrivateShopInventorySlotPos.items;
        const bool amulet = std::find(positions.begin(), positions.end(), kStallAmuletAt) != positions.end();
        if (!amulet || m_bAmuletSold || kolda < kStallAmuletPrice)
            return {RefusedPurchase(GU_PRIVATESHOP_ITEM_BUYING_RES, kPrivateShopRefused)};
        m_bAmuletSold = true;
        sGU_PRIVATESHOP_ITEM_BUYING_RES p;
        p.wResultCode = kVyrResultOk;
        // The record the buyer gets is the amulet as it lands in the buyer's bag: its new handle and place.
        sPRIVATESHOP_ITEM_DATA bought = StallAmulet();
        bought.hItem = kStallBought;
        bought.abyItemData[17] = kStallBoughtPos;
        p.bought.asItem.items[0].value = bought;
        for (std::size_t i = 1; i < kPrivateShopSlots; ++i)
            p.bought.asItem.items[i].value = sPRIVATESHOP_ITEM_DATA{};
        p.bought.byCount = 1;
        return {Wire(p), CharUpdateKolda(kolda -= kStallAmuletPrice, false, kStallMoney)};
    }
    case UG_PRIVATESHOP_LEAVE_REQ:
        if (!StallRequest<sUG_PRIVATESHOP_LEAVE_REQ>(body))
            return {};
        {
            // Her one buyer gone, Mira shuts her stall and goes her way.
            sGU_PRIVATESHOP_CLOSE_NFY closed;
            closed.hOwner = kStallOwner;
            return {Done<sGU_PRIVATESHOP_LEAVE_RES>(), Wire(closed), ObjectDestroy(kStallOwner)};
        }
    case UG_PRIVATESHOP_CLOSE_REQ: return {Done<sGU_PRIVATESHOP_CLOSE_RES>()};
    case UG_PRIVATESHOP_EXIT_REQ: return {Done<sGU_PRIVATESHOP_EXIT_RES>()};
    default: return {};
    }
}

} // namespace vyr::netpeer
