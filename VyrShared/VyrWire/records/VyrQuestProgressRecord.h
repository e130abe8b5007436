// A quest in progress as the avatar's quest information carries it: the
// record's version, the quest, a byte not read, then the version-0 data (the
// server's state bits, the current and previous containers, four exception
// timers, the script's eight values, the server event slot, the exception
// group and the registered container and action).
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

namespace vyr_quest {
inline constexpr std::size_t kTimerSlots = 4;
inline constexpr std::size_t kScriptValues = 8;
inline constexpr std::size_t kServerEventValues = 4;
} // namespace vyr_quest

// One exception timer: its container and action (255 none) and the time left.
struct SQuestTimerRecord : CVyrWireRecord<SQuestTimerRecord> {
    static constexpr std::size_t kBytes = 6;
    std::uint8_t tcId = 255;
    std::uint8_t taId = 255;
    std::uint32_t uiRemainTime = 0;
    static auto Fields(auto& r) { return std::tie(r.tcId, r.taId, r.uiRemainTime); }
};

// The server event the quest waits on: its container, action and four values.
struct SQuestServerEventRecord : CVyrWireRecord<SQuestServerEventRecord> {
    static constexpr std::size_t kBytes = 18;
    std::uint8_t tcId = 255;
    std::uint8_t taId = 255;
    WireArray<std::uint32_t, vyr_quest::kServerEventValues> aUserData;
    static auto Fields(auto& r) { return std::tie(r.tcId, r.taId, r.aUserData); }
};

struct SQuestProgressRecord : CVyrWireRecord<SQuestProgressRecord> {
    static constexpr std::size_t kBytes = 85;
    std::uint8_t byVer = 0;
    std::uint16_t tId = 0;
    std::uint8_t byReserved = 0;
    std::uint16_t wQState = 0;
    std::uint8_t tcQuestInfo = 0;
    std::uint8_t tcPreQuestInfo = 0;
    WireArray<SQuestTimerRecord, vyr_quest::kTimerSlots> sETSlot;
    WireArray<std::uint32_t, vyr_quest::kScriptValues> sQJV;
    SQuestServerEventRecord sSToCEvtData;
    std::uint8_t tgExcCGroup = 0;
    std::uint8_t tcRegQInfo = 0;
    std::uint8_t taRegQInfo = 0;
    static auto Fields(auto& r)
    {
        return std::tie(r.byVer, r.tId, r.byReserved, r.wQState, r.tcQuestInfo, r.tcPreQuestInfo, r.sETSlot, r.sQJV,
                        r.sSToCEvtData, r.tgExcCGroup, r.tcRegQInfo, r.taRegQInfo);
    }
};
