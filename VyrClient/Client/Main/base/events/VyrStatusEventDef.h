// Payload records of the character values' messages.
#pragma once
#include <cstdint>

// Defines small value records for changes to a character's RP, experience, titles, quick slots,
// pet and combat mode. They have no default values, so a record declared without braces starts
// with indeterminate fields, while brace initialization zeroes those left out. Their defaulted
// comparison goes field by field and ignores padding.
struct SVyrEventUpdateRP {
    std::uint32_t hSerial;
    std::int32_t iCurRP;
    std::int32_t iMaxRP;
    bool operator==(const SVyrEventUpdateRP&) const = default;
};

struct SVyrEventUpdateRpStock {
    std::uint32_t hSerial;
    std::int32_t iCurRpStock;
    std::int32_t iMaxRpStock;
    bool bDropByTime;
    bool operator==(const SVyrEventUpdateRpStock&) const = default;
};

struct SVyrEventUpdateExp {
    std::uint32_t uiIncreasedExp; // risen over the experience bar
    std::uint32_t uiAcquisitionExp;
    std::uint32_t uiBonusExp;
    bool operator==(const SVyrEventUpdateExp&) const = default;
};

struct SVyrEventCharTitleSelectRes {
    std::uint32_t uiTitle;
    bool operator==(const SVyrEventCharTitleSelectRes&) const = default;
};

struct SVyrEventCharTitleUpdate {
    std::uint32_t uiTitle;
    // Tells a removal from an addition; uiTitle names the title in either case.
    bool bDelete;
    bool operator==(const SVyrEventCharTitleUpdate&) const = default;
};

struct SVyrEventQuickSlotDelNfy {
    std::uint8_t bySlotIdx;
    std::uint32_t uiUnused; // never filled; receivers ignore it
    std::int32_t nOrigin;   // 1 dropped on the world by the avatar, 0 deleted by the server
    bool operator==(const SVyrEventQuickSlotDelNfy&) const = default;
};

struct SVyrEventSummonPet {
    // An integer used as a flag: 1 and 2 both test as true, yet the comparison below finds them
    // unequal, so keep to 0 and 1.
    std::int32_t bSummon;
    std::uint32_t uiSerial;
    bool operator==(const SVyrEventSummonPet&) const = default;
};

struct SVyrEventRpBonusSetup {
    std::int32_t iXPos;
    std::int32_t iYPos;
    // Compared by address and not owned; whoever sends the record must keep the target alive while
    // receivers use it.
    void* pData;
    bool operator==(const SVyrEventRpBonusSetup&) const = default;
};

struct SVyrEventRpBonusAuto {
    std::uint8_t byRpBonusType;
    bool operator==(const SVyrEventRpBonusAuto&) const = default;
};

struct SVyrEventRPCharge {
    std::int32_t bIncrease;
    std::int32_t bStop;
    bool operator==(const SVyrEventRPCharge&) const = default;
};

struct SVyrEventBattleCombatMode {
    bool bCombatMode;
    bool operator==(const SVyrEventBattleCombatMode&) const = default;
};
