// The orders an actor's current state carries out, shared by its agent, its
// states and its behaviours. Kept so far: the control record, the skill
// record (whose casting times the casting bar reads) and the last hit; the
// movement and attack records join with the states that use them.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <cstring>

// The object the actor acts on, and one state's own values.
struct SCtrlStuff {
    std::uint32_t uiCtrlWord;
    std::uint32_t hTargetSerialId;
    float fTargetRange;
    union {
        // Riding a bus or a vehicle: the serial of what carries the actor.
        struct {
            std::uint32_t hTargetSerialId;
        } sRide;
    } uExtra;
    std::uint32_t hExtraSerialId;
};

struct SSkillStuff {
    std::uint32_t hTargetSerialId = 0xFFFFFFFF;
    std::uint32_t hSkillSerialId = 0xFFFFFFFF;
    std::uint32_t uiSkillTblId = 0xFFFFFFFF;
    std::uint8_t byFlag0 = 0;
    std::uint8_t byFlag1 = 255;
    float fCurrCastingTime = 0.0f;
    float fMaxCastingTime = 0.0f;
    RwV3d vPos{};
    RwV3d vFinalLoc{};
};

// The hit record's head: the hit word (bits 0-3 the result, bits 6-9 what
// the target does), then the attacker's and the target's serials.
inline std::uint64_t HitWord(const SHitStuff& hit)
{
    std::uint64_t word;
    std::memcpy(&word, hit.abyData, sizeof word);
    return word;
}

inline std::uint32_t HitAttackerSerial(const SHitStuff& hit)
{
    std::uint32_t serial;
    std::memcpy(&serial, hit.abyData + 8, sizeof serial);
    return serial;
}

inline std::uint32_t HitResult(const SHitStuff& hit)
{
    return static_cast<std::uint32_t>(HitWord(hit) & 0xF);
}

inline std::uint32_t HitTargetBehavior(const SHitStuff& hit)
{
    return static_cast<std::uint32_t>((HitWord(hit) >> 6) & 0xF);
}

// Value-initialised from its pool: the control record starts zero-filled,
// the hit names no attacker and no target.
class CQelBeCharData
{
    QEL_DECLARE_FREELIST(CQelBeCharData)
public:
    CQelBeCharData() { std::memset(sHitStuff.abyData + 8, 0xFF, 8); }

    SCtrlStuff sCtrlStuff{};
    SSkillStuff sSkillStuff;
    SHitStuff sHitStuff{};
};
