// A private shop as client and servers keep it: one slot of the shop, and
// the shop itself. The packets carry a slot through its record in the wire
// library and the shop's parts as blocks of their own.
#pragma once

#include <cstdint>

struct sPRIVATESHOP_ITEM_DATA {
    static constexpr int kItemDataBytes = 132;
    std::uint32_t hItem = 0xFFFFFFFF; // none
    std::uint8_t byPrivateShopInventorySlotPos = 255;
    std::uint8_t bIsSaveItem = 0; // 1 when the slot holds an item
    std::uint8_t abyItemData[kItemDataBytes] = {};
    std::uint32_t dwKolda = 0;
    std::uint8_t byItemState = 255;
};

struct sPRIVATESHOP_SHOP_DATA {
    static constexpr int kNoticeUnits = 65;
    std::uint32_t hOwner = 0xFFFFFFFF;
    std::uint8_t abyDetail[16] = {};
    std::uint8_t abySummary[68] = {};
    char16_t awchNotice[kNoticeUnits] = {};
};

inline constexpr int kPrivateShopSlots = 12;
// The longest notice, in bytes, a shop reply may carry.
inline constexpr int kPrivateShopNoticeBytes = 130;
