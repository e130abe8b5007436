// The skill records the skill, item-action and buff packets carry and the
// simulation fills its own payloads from: what a skill did to one target
// and one buff as the server lists it.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

namespace vyr_skill {
inline constexpr std::size_t kResultEffects = 2;
inline constexpr std::size_t kEffectSides = 4; // two pairs of values
} // namespace vyr_skill

// A buff's parameter block, which the simulation keeps whole.
using WireBuffParameter = WireBytes<46>;

// One effect of a skill on one target: its kind, its value and the two side
// pairs, in that order.
struct SSkillResultEffectRecord : CVyrWireRecord<SSkillResultEffectRecord> {
    static constexpr std::size_t kBytes = 24;
    std::uint32_t eResultType = 0;
    float fResultValue = 0.0f;
    WireArray<float, vyr_skill::kEffectSides> afSide;
    static auto Fields(auto& r) { return std::tie(r.eResultType, r.fResultValue, r.afSide); }
};

// What a skill did to one target: the target, the attack result, two
// effects, the LP and EP given back to the caster, the guard kind (255
// none), the shift and the final place, four bytes kept as they came.
struct SSkillResultRecord : CVyrWireRecord<SSkillResultRecord> {
    static constexpr std::size_t kBytes = 90;
    std::uint32_t hTarget = 0;
    std::uint8_t byAttackResult = 0;
    WireArray<SSkillResultEffectRecord, vyr_skill::kResultEffects> effect;
    WireArray<float, 2> afRestore;
    std::uint8_t byBlockedAction = 0;
    WireArray<float, 3> vShift;
    WireArray<float, 3> vFinalLoc;
    WireBytes<4> abyReserved;
    static auto Fields(auto& r)
    {
        return std::tie(r.hTarget, r.byAttackResult, r.effect, r.afRestore, r.byBlockedAction, r.vShift, r.vFinalLoc,
                        r.abyReserved);
    }
};

// One buff as the server lists it.
struct SBuffInfoRecord : CVyrWireRecord<SBuffInfoRecord> {
    static constexpr std::size_t kBytes = 61;
    std::uint8_t byBuffIndex = 0;
    std::uint32_t tblidxSource = 0;
    std::uint8_t bySourceType = 0; // 0 skill, 1 item
    std::uint32_t dwKeepTime = 0;  // milliseconds
    std::uint32_t dwRemainTime = 0;
    std::uint8_t bActive = 0;
    WireBuffParameter sParameter;
    static auto Fields(auto& p)
    {
        return std::tie(p.byBuffIndex, p.tblidxSource, p.bySourceType, p.dwKeepTime, p.dwRemainTime, p.bActive,
                        p.sParameter);
    }
};
