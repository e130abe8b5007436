// A character's behaviour data: the orders its states and behaviours carry
// out. So far the skill record, whose casting times the casting bar reads.
#pragma once
#include "engine/types/RwV3d.h"

#include <cstdint>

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

class CQelBeCharData
{
public:
    SSkillStuff sSkillStuff;
};
