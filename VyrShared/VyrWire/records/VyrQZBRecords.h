// The head of a combo's detail in its character state: target, skill, the
// steps already resolved and to show and the stage count; the stages follow.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

struct SQZBDetailHead : CVyrWireRecord<SQZBDetailHead> {
    static constexpr std::size_t kBytes = 12;
    std::uint32_t hTargetSerialId = 0;
    std::uint32_t uiQZBSkillId = 0;
    std::uint8_t bySkipCount = 0;
    std::uint8_t byStepCount = 0;
    std::uint8_t byStageCount = 0;
    WireSkip<1> unread11;
    static auto Fields(auto& r)
    {
        return std::tie(r.hTargetSerialId, r.uiQZBSkillId, r.bySkipCount, r.byStepCount, r.byStageCount, r.unread11);
    }
};
