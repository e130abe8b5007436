// Payload records of the items' messages.
#pragma once
#include <cstdint>

// The item messages carry their fields in these plain records, which list lines fill by position,
// so reordering fields means reordering the values there too.
struct SVyrItemUpgradeResult {
    std::uint16_t wResultCode;
    std::uint8_t byGrade;
    std::uint16_t wResultMessageCode;
    std::uint8_t byStoneCount;
    std::uint8_t byGuardCount;
    bool operator==(const SVyrItemUpgradeResult&) const = default;
};

struct SVyrItemChangeOptionResult {
    // Equality compares this address, not the data behind it, and copying the record leaves both
    // copies pointing at the same data.
    void* pOptionData;
    std::uint8_t byValue;
    bool operator==(const SVyrItemChangeOptionResult&) const = default;
};

struct SVyrItemChangeBattleAttributeResult {
    std::uint16_t wResultCode;
    std::uint8_t byBattleAttribute;
    bool operator==(const SVyrItemChangeBattleAttributeResult&) const = default;
};

// Two messages share this record, g_EventRegisterItemUpgrade and
// g_EventRegisterItemChangeBattleAttribute, so a change to its fields affects both senders.
struct SVyrRegisterItemUpgrade {
    std::uint32_t hItem;
    std::uint32_t uiPlace;
    std::uint32_t uiSlot;
    bool operator==(const SVyrRegisterItemUpgrade&) const = default;
};

struct SVyrEventKoldaLootingEffect {
    std::uint32_t uiKolda;
    bool operator==(const SVyrEventKoldaLootingEffect&) const = default;
};

struct SVyrEventItemCreatedEffect {
    std::uint32_t hSerial;
    std::uint8_t byBagIdx;
    std::uint8_t bySlotIdx;
    bool operator==(const SVyrEventItemCreatedEffect&) const = default;
};

struct SVyrEventGambleUseEffect {
    std::uint8_t byValue1;
    std::uint8_t byValue2;
    std::uint32_t uiValue;
    // Room for 32 characters and a terminator. Equality covers all 33 elements, including those
    // after the terminator, so unused ones need the same content for two records to match.
    char szEffectName[33];
    bool operator==(const SVyrEventGambleUseEffect&) const = default;
};

struct SVyrEventItemIdentifyEffect {
    std::int32_t bHandle;
    std::uint32_t uiSerial;
    std::uint8_t byPlace;
    std::uint8_t byPos;
    bool operator==(const SVyrEventItemIdentifyEffect&) const = default;
};

struct SVyrEventQuiboMixItemMakeRes {
    std::uint16_t wResultCode;
    // Filled from a nested brace list in the sender's line, value1 going to element 0 and value4
    // to element 3.
    std::uint32_t uiValue[4];
    bool operator==(const SVyrEventQuiboMixItemMakeRes&) const = default;
};
