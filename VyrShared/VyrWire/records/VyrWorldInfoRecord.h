// The active world as the avatar's world information names it: the world,
// its table record, the first number of its trigger objects and its rule
// type, then the rule's index where the sender gives it.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

struct SWorldInfoRecord : CVyrWireRecord<SWorldInfoRecord> {
    static constexpr std::size_t kBytes = 13;
    std::uint32_t worldID = 0;
    std::uint32_t tblidx = 0;
    std::uint32_t hTriggerObjectOffset = 0;
    std::uint8_t byRuleType = 0;
    static auto Fields(auto& r) { return std::tie(r.worldID, r.tblidx, r.hTriggerObjectOffset, r.byRuleType); }
};

// The rule's index after the record, when sent.
struct SWorldRuleIndexRecord : CVyrWireRecord<SWorldRuleIndexRecord> {
    static constexpr std::size_t kBytes = 4;
    std::uint32_t dwRuleIndex = 0;
    static auto Fields(auto& r) { return std::tie(r.dwRuleIndex); }
};
