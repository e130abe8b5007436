// A minor match's team score as its notice carries it: the team, then the
// score, read field by field from the record the notice's list keeps.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

struct SMinorMatchTeamScore : CVyrWireRecord<SMinorMatchTeamScore> {
    static constexpr std::size_t kBytes = 3;
    std::uint16_t wTeamIndex = 0;
    std::uint8_t byScore = 0;
    static auto Fields(auto& r) { return std::tie(r.wTeamIndex, r.byScore); }
};
