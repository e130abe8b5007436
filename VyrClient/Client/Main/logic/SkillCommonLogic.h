// Whether the avatar may learn a skill or a combo skill now, as the skill
// trees show it. The server still judges every learn request.
#pragma once

#include <cstdint>

struct sTBLDAT;

namespace SkillCommonLogic {

// The kind of record a skill tree item holds; the tree items use the same numbers.
enum eRecordType : int { RECORD_SKILL = 0, RECORD_QZB = 1, RECORD_ACTION = 2 };

// The bits ExmineRQBySkill answers; LEARNABLE alone means no obstacle.
enum eLearnResult : std::uint32_t {
    RQ_PRIOR_SKILL = 1,
    RQ_LEVEL = 2,
    RQ_LEARNABLE = 4,
    RQ_SELF_TRAIN = 8,
    RQ_OWNED = 256,
    RQ_CLASS = 512,
    RQ_CLASS_CHANGE_AUTHORITY = 1024,
};

// 1 when the avatar may learn the record now, else 0 (also for a null record or an action).
int IsLearnable(int type, sTBLDAT* record);
// Mode 1 singles out self-learned skills (RQ_SELF_TRAIN).
std::uint32_t ExmineRQBySkill(sTBLDAT* record, int mode);

} // namespace SkillCommonLogic
