// The orders an actor's current state carries out, shared by its agent, its
// states and its behaviours. Kept so far: the control record and the skill
// record (whose casting times the casting bar reads); the movement, hit and
// attack records join with the states that use them.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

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

// Value-initialised from its pool: the control record starts zero-filled.
class CQelBeCharData
{
    QEL_DECLARE_FREELIST(CQelBeCharData)
public:
    SCtrlStuff sCtrlStuff;
    SSkillStuff sSkillStuff;
};
