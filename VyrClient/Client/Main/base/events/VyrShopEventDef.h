// Payload records of the shops', trade's and duration items' messages.
#pragma once
#include <cstdint>

// One shop purchase line, written field by field into the buy requests.
struct sSHOP_BUY_CART {
    // The three fields are single bytes, so each holds 0 to 255; a larger value is cut to its low
    // byte when converted, for example 256 to 0.
    std::uint8_t byMerchantTab;
    std::uint8_t byItemPos;
    std::uint8_t byStack;
};

// One shop sale line: the item's bag and slot and how many go.
struct sSHOP_SELL_CART {
    std::uint8_t byPlace;
    std::uint8_t byPos;
    std::uint8_t byStack;
};
// Guards the packed size of three bytes per line; adding or widening a field stops the build here.
static_assert(sizeof(sSHOP_BUY_CART) == 3 && sizeof(sSHOP_SELL_CART) == 3);

struct SVyrEventShop {
    std::int32_t iType;
    std::uint32_t uiSerial;
    // 64 bits wide, unlike the 32-bit uiPrice of a private shop cart item, so moving a price from
    // here to there can lose its high half.
    std::uint64_t ulPrice;
    const wchar_t* pcItemName;
    std::uint32_t uiValue;
    std::int32_t nPlace;
    std::int32_t nSlotIdx;
    std::int32_t nOverlapCount;
    // Member by member, with pcItemName compared as an address; the same name held in two buffers
    // counts as different.
    bool operator==(const SVyrEventShop&) const = default;
};

struct SVyrEventUserTrade {
    std::uint8_t byEventType;
    std::uint32_t uiSerial;
    std::uint32_t uiValue;
    std::uint8_t byValue;
    // Untyped, so the compiler cannot check a receiver's cast; it must match what the sender
    // pointed to.
    void* pExData;
    bool operator==(const SVyrEventUserTrade&) const = default;
};

struct SVyrEventPrivateShopSelectNfy {
    std::uint8_t byType;
    std::uint8_t byValue;
    bool operator==(const SVyrEventPrivateShopSelectNfy&) const = default;
};

struct SVyrEventRegPrivateShopCartItem {
    std::uint32_t uiSerial;
    std::uint32_t uiPlace;
    std::uint32_t uiPos;
    std::uint32_t uiStackCount;
    std::uint32_t uiPrice;
    void* pData;
    bool operator==(const SVyrEventRegPrivateShopCartItem&) const = default;
};

struct SVyrEventRegPrivateShopItem {
    std::uint32_t uiPlace; // 2 = a bag
    std::uint32_t uiBagIdx;
    std::uint32_t uiSlot;
    bool operator==(const SVyrEventRegPrivateShopItem&) const = default;
};

struct SVyrEventShopGambleRes {
    std::uint16_t wResultCode;
    std::uint32_t hHandle;
    std::uint32_t hItem;
    bool operator==(const SVyrEventShopGambleRes&) const = default;
};

struct SVyrEventZinTorShopEvent {
    std::uint8_t byEventType;
    std::uint32_t uiSerial;
    std::uint64_t ulPrice;
    const wchar_t* pwcItemName;
    std::int32_t nPlace;
    std::int32_t nSlotIdx;
    std::int32_t nOverlapCount;
    bool operator==(const SVyrEventZinTorShopEvent&) const = default;
};

// The values are set explicitly and leave out 2 and 3, so they cannot serve as a dense array
// index.
enum eVyrCommercialExtendCommand : std::int32_t {
    VYR_COMMERCIAL_EXTEND_BUY_DUR_ITEM_NPC = 0,
    VYR_COMMERCIAL_EXTEND_BUY_DUR_ITEM_ZINTOR = 1,
    VYR_COMMERCIAL_EXTEND_SET_TARGET_ITEM = 4,
    VYR_COMMERCIAL_EXTEND_CHANGE_MODE = 5,
    VYR_COMMERCIAL_EXTEND_OPEN_GUI = 6,
};

// The data points into the sender's frame: valid during delivery only.
struct SVyrEventCommercialExtendCommand {
    // The one field that can tell a receiver how to read pData; test it before casting.
    std::int32_t iCommand;
    void* pData;
};

struct SVyrCommercialExtendBuyNpc {
    std::uint32_t uiItemTblIdx;
    std::uint32_t hNpc;
    // Tab and position packed as they lie in memory: on a little-endian machine tab 2 and position
    // 5 read as 0x0502, tab in the low byte. Swapping the first two fields of sSHOP_BUY_CART would
    // change this value's meaning without a compile error.
    std::uint16_t wMerchantTabAndPos; // the cart's first two bytes
    std::uint8_t byStack;             // its third
    bool operator==(const SVyrCommercialExtendBuyNpc&) const = default;
};

struct SVyrCommercialExtendBuyZintor {
    std::uint32_t uiItemTblIdx;
    // Position 0 is thus 1001 and position 3 is 1004; subtract 1001 to get the position back.
    std::uint32_t uiShopPosCode; // 1001 plus the position
    std::uint8_t byValue;
    bool operator==(const SVyrCommercialExtendBuyZintor&) const = default;
};

struct SVyrCommercialExtendMode {
    std::int32_t iMode;
    bool operator==(const SVyrCommercialExtendMode&) const = default;
};

struct SVyrCommercialExtendOpenGui {
    std::int32_t iType;
    std::uint32_t uiValue;
    bool operator==(const SVyrCommercialExtendOpenGui&) const = default;
};
