// Payload records of the cash-item shop's messages.
#pragma once
#include <cstdint>

// A record of another subsystem the messages only carry by pointer.
struct sCASHITEM_BRIEF; // one cash-shop item line

struct SVyrEventQMXShopEvent {
    std::uint8_t byEventType;
    std::uint32_t uiValue;
    bool operator==(const SVyrEventQMXShopEvent&) const = default;
};

struct SVyrEventQMXShopEventBuy {
    bool bShow;
    std::uint32_t uiProductId;
    bool operator==(const SVyrEventQMXShopEventBuy&) const = default;
};

struct SVyrEventQMXShopEventGift {
    bool bShow;
    std::uint32_t uiProductId;
    // Room for 16 characters and the terminator. Equality compares all 17 units, including those
    // after the terminator, so leftover text there makes two records with the same name differ.
    wchar_t awcTargetName[17];
    bool operator==(const SVyrEventQMXShopEventGift&) const = default;
};

struct SVyrEventQMXShopEventItemInfo {
    std::uint8_t byCount;
    // Equality compares this address, not the item lines behind it.
    sCASHITEM_BRIEF* pBrief;
    bool operator==(const SVyrEventQMXShopEventItemInfo&) const = default;
};

// Buy and gift replies share this one type through the aliases below, so only the message id tells
// them apart.
struct SVyrEventQMXShopEventResult {
    std::uint32_t uiResult;
    bool operator==(const SVyrEventQMXShopEventResult&) const = default;
};
using SVyrEventQMXShopEventItemBuyRes = SVyrEventQMXShopEventResult;
using SVyrEventQMXShopEventItemGiftRes = SVyrEventQMXShopEventResult;

struct SVyrEventQMXShopEventProduct {
    // 64 bits wide, while the buy and gift records hold a 32-bit product id; copying this into
    // them drops the upper half.
    std::uint64_t qwProductId;
    bool operator==(const SVyrEventQMXShopEventProduct&) const = default;
};
using SVyrEventQMXShopEventItemMoveRes = SVyrEventQMXShopEventProduct;
using SVyrEventQMXShopEventItemDelNfy = SVyrEventQMXShopEventProduct;

struct SVyrEventQMXShopEventItemAddNfy {
    sCASHITEM_BRIEF* pBrief;
    bool operator==(const SVyrEventQMXShopEventItemAddNfy&) const = default;
};

struct SVyrEventUpdateZinTor {
    std::uint32_t uiValue[3];
    bool operator==(const SVyrEventUpdateZinTor&) const = default;
};
