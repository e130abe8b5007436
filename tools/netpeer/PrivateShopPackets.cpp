// Builders of the private shop's replies and the demo stand that answers.
#include "tools/netpeer/PrivateShopPackets.h"

#include "VyrShared/VyrWire/packets/VyrPrivateShopPackets.h"
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include <algorithm>
#include <cstring>

namespace vyr::netpeer {

namespace {

constexpr std::uint16_t kPrivateShopOk = 500;
constexpr std::uint8_t kPrivateShopBag = 1;
constexpr std::size_t kSummaryName = 2;
constexpr std::size_t kNameBytes = 2 * kPrivateShopNameUnits;

Bytes ResultOnly(std::uint16_t opcode, std::uint16_t result)
{
    Bytes b(4, 0);
    PutU16(b, 0, opcode);
    PutU16(b, 2, result);
    return b;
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
    item.dwZenny = kPrivateShopPrice;
    item.byItemState = 0;
    return item;
}

} // namespace

std::vector<Bytes> DemoPrivateShop::Answer(const Bytes& body)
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
        p.wResultCode = kPrivateShopOk;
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
        p.wResultCode = kPrivateShopOk;
        p.sPrivateShopItemData.value = PotionRecord(m_potionAt);
        return {Wire(p)};
    }
    case UG_PRIVATESHOP_ITEM_UPDATE_REQ: {
        sUG_PRIVATESHOP_ITEM_UPDATE_REQ req;
        CQelBodyReader reader(body);
        if (!req.Read(reader))
            return {};
        sGU_PRIVATESHOP_ITEM_UPDATE_RES p;
        p.wResultCode = kPrivateShopOk;
        p.dwZenny = req.dwZenny;
        p.byPrivateShopInventorySlotPos = req.byPrivateShopInventorySlotPos;
        return {Wire(p)};
    }
    case UG_PRIVATESHOP_OPEN_REQ: {
        sGU_PRIVATESHOP_OPEN_RES p;
        p.wResultCode = kPrivateShopOk;
        // The name as sent, the away mark, and the open state.
        const std::size_t name = std::min(kNameBytes, body.size() - 2);
        std::copy_n(body.begin() + 2, name, p.abySummary.bytes.begin() + kSummaryName);
        p.abySummary.bytes[0] = body.size() > 2 + kNameBytes ? body[2 + kNameBytes] : 0;
        p.abySummary.bytes[1] = 1;
        std::vector<Bytes> out{Wire(p)};
        if (m_potionAt != 255) {
            sGU_PRIVATESHOP_ITEM_BUYING_NFY bought;
            bought.hBuyer = kPrivateShopBuyer;
            bought.bought.asItem.items[0].value = PotionRecord(m_potionAt);
            for (std::size_t i = 1; i < kPrivateShopSlots; ++i)
                bought.bought.asItem.items[i].value = sPRIVATESHOP_ITEM_DATA{};
            bought.bought.byCount = 1;
            out.push_back(Wire(bought));
            m_potionAt = 255;
        }
        return out;
    }
    case UG_PRIVATESHOP_CLOSE_REQ:
        return {ResultOnly(GU_PRIVATESHOP_CLOSE_RES, kPrivateShopOk)};
    case UG_PRIVATESHOP_EXIT_REQ:
        return {ResultOnly(GU_PRIVATESHOP_EXIT_RES, kPrivateShopOk)};
    default:
        return {};
    }
}

} // namespace vyr::netpeer
