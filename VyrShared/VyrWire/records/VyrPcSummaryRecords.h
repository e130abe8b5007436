// The block of a character's summary after its level, as the character
// server's summaries carry it: money, the two flags, the equipment, the last
// position's area and the suit colours.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

namespace vyr_summary {
inline constexpr std::size_t kEquipSlots = 17;
} // namespace vyr_summary

// One piece of equipment the lobby dresses the character in.
struct SPcSummaryItemRecord : CVyrWireRecord<SPcSummaryItemRecord> {
    static constexpr std::size_t kBytes = 7;
    std::uint32_t tblidx = 0xFFFFFFFF;
    std::uint8_t byRank = 0;
    std::uint8_t byGrade = 0;
    std::uint8_t byBattleAttribute = 0;
    static auto Fields(auto& r) { return std::tie(r.tblidx, r.byRank, r.byGrade, r.byBattleAttribute); }
};

struct SPcSummaryRestRecord : CVyrWireRecord<SPcSummaryRestRecord> {
    static constexpr std::size_t kBytes = 173;
    std::uint32_t dwMoney = 0;
    std::uint8_t bNeedNameChange = 0;
    std::uint8_t bTutorialFlag = 0;
    WireBytes<22> abyReserved1;
    WireArray<SPcSummaryItemRecord, vyr_summary::kEquipSlots> sItem;
    std::uint32_t dwMapInfoIndex = 0xFFFFFFFF;
    WireBytes<11> abyReserved2;
    std::uint8_t byDogiColor = 0;
    std::uint8_t byGuildDogiColor = 255;
    WireBytes<9> abyReserved3;
    static auto Fields(auto& r)
    {
        return std::tie(r.dwMoney, r.bNeedNameChange, r.bTutorialFlag, r.abyReserved1, r.sItem, r.dwMapInfoIndex,
                        r.abyReserved2, r.byDogiColor, r.byGuildDogiColor, r.abyReserved3);
    }
};
