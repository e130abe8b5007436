// Payload records of the icons' and pop-ups' messages.
#pragma once
#include <cstdint>

// Departure [item-icon-record-order]: the record and its sender keep one order,
// enable, place, slot, then the bag's position (-1 none), though the item
// logic, the bags and the quest inventory have each been described with the
// slot and the bag position (or a serial) the other way round; every sender
// and every window here uses this order, so an icon is never looked up by
// the wrong one.
struct SVyrEventEnableItemIcon {
    std::int32_t bEnable;
    std::int32_t ePlace;
    std::uint32_t uiSlotIdx;
    std::int32_t nPlaceIdx;
};

struct SVyrEventIconPopupShow {
    std::int32_t bShow;
    std::uint32_t uiSerial;
    std::int32_t nSrcPlace; // 25 for a picked player or vehicle
    std::int32_t nSrcSlotIdx;
    std::int32_t nXPos;
    std::int32_t nYPos;
    bool operator==(const SVyrEventIconPopupShow&) const = default;
};

struct SVyrEventIconPopupResult {
    std::uint32_t uiSerial;
    std::int32_t nSrcPlace;
    std::int32_t nSrcSlotIdx;
    std::int32_t nWorkId; // 26 = follow
    bool operator==(const SVyrEventIconPopupResult&) const = default;
};

struct SVyrEventCalcPopupShow {
    std::int32_t bShow;
    std::uint32_t uiSerial;
    std::int32_t nSrcPlace;
    std::int32_t nXPos;
    std::int32_t nYPos;
    std::uint32_t uiMaxValue;
    bool bAcceptZero;
    bool operator==(const SVyrEventCalcPopupShow&) const = default;
};

struct SVyrEventCalcPopupResult {
    std::uint32_t uiSerial;
    std::int32_t nSrcPlace;
    std::uint32_t uiValue;
    bool operator==(const SVyrEventCalcPopupResult&) const = default;
};

struct SVyrEventCapsuleLockItem {
    std::int32_t bLock;
    std::int32_t ePlace;
    std::int32_t nSlotIdx;
    std::uint32_t uiSerial;
    bool operator==(const SVyrEventCapsuleLockItem&) const = default;
};

struct SVyrEventCapsuleLockWithoutBag {
    std::int32_t bLock;
    std::uint32_t uiBagSlotIdx;
    bool operator==(const SVyrEventCapsuleLockWithoutBag&) const = default;
};

struct SVyrEventDirectMoveIcon {
    std::uint32_t uiSrcSerial;
    std::uint32_t uiSrcPlace; // 2 = a bag
    std::uint32_t uiDestPlace;
    std::uint32_t uiSrcSlotIdx;
    std::uint32_t uiStackCount;
    bool operator==(const SVyrEventDirectMoveIcon&) const = default;
};
