// The learning state of a skill-tree node as the skill window fills it in for
// the information window (the SP button's tooltip); the flags and counts are
// 32-bit, each with its value before an evaluation.
#pragma once
#include <cstdint>

struct stSkillUpgradeInfo {
    std::int32_t bLearned = 0;
    std::int32_t bMaster = 0;
    std::int32_t bSelfTrain = 0;
    std::uint8_t byCurrentGrade = 0;
    std::uint32_t uiNeedSP = 0;
    std::int32_t bEnoughSP = 0;
    std::uint32_t uiNeedSkill1 = 0xFFFFFFFF;
    std::int32_t bNeedSkill1 = 0;
    std::uint32_t uiNeedSkill2 = 0xFFFFFFFF;
    std::int32_t bNeedSkill2 = 0;
    std::uint8_t byNeedAvatarLevel = 0;
    std::int32_t bEnoughAvatarLevel = 0;
    std::int32_t bChangeClassRight = 1;
    std::int32_t bClassAllowed = 1;
    bool operator==(const stSkillUpgradeInfo&) const = default;
};
