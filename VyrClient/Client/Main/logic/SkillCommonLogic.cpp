/*
 * Decides whether the avatar may learn a skill or a QZB set, from its class, level and the skills
 * it owns. Both public functions first take a view of the avatar through ReadAvatar and give up if
 * that fails. IsLearnable reduces the answer to 1 or 0; for skills it asks ExmineRQBySkill, which
 * also tells the reasons for a refusal. Nothing is changed on the avatar or the records.
 */
#include "VyrClient/Client/Main/logic/SkillCommonLogic.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"

namespace skillcommonlogic_detail {
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint8_t kNoClassChange = 0xFF;

struct SAvatarView {
    CQelSobAvatar* avatar = nullptr;
    CQelSobPlayerAttr* attr = nullptr;
    std::uint32_t classBits = 0;
    std::uint8_t level = 0;
};

// On false the view may be half filled, with the avatar set but no attribute, so callers must not
// use it.
bool ReadAvatar(SAvatarView& view)
{
    view.avatar = CQelSLGlobal::FindAvatar();
    view.attr = view.avatar ? dynamic_cast<CQelSobPlayerAttr*>(view.avatar->GetSobAttr()) : nullptr;
    if (!view.attr || !view.attr->m_pPcTbl)
        return false;
    view.classBits = view.attr->m_pPcTbl->dwClass_Bit_Flag;
    view.level = Logic_GetLevel(view.avatar);
    return true;
}

// A range with just one end set counts as absent and asks for nothing.
bool RangePresent(std::uint32_t low, std::uint32_t high)
{
    return low != kNone && high != kNone;
}
} // namespace skillcommonlogic_detail

namespace SkillCommonLogic {

int IsLearnable(int type, sTBLDAT* record)
{
    using namespace skillcommonlogic_detail;
    if (!record)
        return 0;
    if (type == RECORD_SKILL)
        return ExmineRQBySkill(record, 0) == RQ_LEARNABLE ? 1 : 0;
    if (type != RECORD_QZB)
        return 0;
    auto* qzb = static_cast<sQZB_SET_TBLDAT*>(record);
    SAvatarView view;
    if (!ReadAvatar(view))
        return 0;
    // One shared class bit is enough.
    if ((view.classBits & qzb->dwPC_Class_Bit_Flag) == 0 || view.level < qzb->byRequire_Train_Level)
        return 0;
    CQelSkillContainer* skills = view.avatar->GetSkillContainer();
    // Without a skill container the set counts as not owned, which gives 1.
    return skills && skills->GetQZBSkillFromTableId(qzb->tblidx) ? 0 : 1;
}

// Some refusals return at once as a single code; authority, level and prior skill are gathered in
// result, so the caller may get several of them together.
std::uint32_t ExmineRQBySkill(sTBLDAT* record, int mode)
{
    using namespace skillcommonlogic_detail;
    auto* skill = static_cast<sSKILL_TBLDAT*>(record);
    SAvatarView view;
    // A missing record or avatar is reported as a class mismatch too.
    if (!skill || !ReadAvatar(view) || (view.classBits & skill->dwPC_Class_Bit_Flag) == 0)
        return RQ_CLASS;
    if (mode == 1 && skill->bSelf_Train)
        return RQ_SELF_TRAIN;

    std::uint32_t result = 0;
    if (skill->byPC_Class_Change != kNoClassChange) {
        // Past the first class the change is already made: the skill is owned if it led to the
        // present class and closed otherwise, whatever the level.
        if (!Logic_IsFirstClass(view.avatar))
            return view.attr->m_pPcTbl->byClass == skill->byPC_Class_Change ? RQ_OWNED : RQ_CLASS;
        if (view.attr->m_byChangeClassAuthority == 0)
            result = RQ_CLASS_CHANGE_AUTHORITY;
    }

    const bool range1 = RangePresent(skill->dwRequire_Skill_Tblidx_Min_1, skill->dwRequire_Skill_Tblidx_Max_1);
    const bool range2 = RangePresent(skill->dwRequire_Skill_Tblidx_Min_2, skill->dwRequire_Skill_Tblidx_Max_2);
    if (view.level < skill->byRequire_Train_Level) {
        // Without prior skills a low level is the only thing worth telling.
        if (!range1 && !range2)
            return RQ_LEVEL;
        result |= RQ_LEVEL;
    }

    bool met1 = false, met2 = false;
    if (CQelSkillContainer* skills = view.avatar->GetSkillContainer()) {
        for (int slot = 0; slot < CQelSkillContainer::kSkillSlots; ++slot) {
            const sSKILL_TBLDAT* owned = skills->GetSkillFromTable(slot);
            if (!owned)
                continue;
            const std::uint32_t t = owned->tblidx;
            // Indices that differ only in the last digit count as the same skill: 20011 and 20013
            // both give 2001, so owning either one answers RQ_OWNED for the other.
            if (t / 10 == skill->tblidx / 10)
                return RQ_OWNED;
            // Once met, a range stays met; the two may be satisfied by different slots.
            met1 = met1 ||
                   (range1 && skill->dwRequire_Skill_Tblidx_Min_1 <= t && t <= skill->dwRequire_Skill_Tblidx_Max_1);
            met2 = met2 ||
                   (range2 && skill->dwRequire_Skill_Tblidx_Min_2 <= t && t <= skill->dwRequire_Skill_Tblidx_Max_2);
        }
    }
    // An absent range is never missing, but a present one stays unmet when there is no skill
    // container.
    if ((range1 && !met1) || (range2 && !met2))
        result |= RQ_PRIOR_SKILL;
    return result == 0 ? RQ_LEARNABLE : result;
}

} // namespace SkillCommonLogic
