// A skill tree node's background pair and buttons by its kind and skill
// record, and the messages for records that fit no background.
#include <gtest/gtest.h>

#include <string>

#include "VyrClient/Client/Main/ui/skill/SkillTreeNodeLook.h"

namespace {

// Among the skill nodes here the SP button appears when the record has a next level or is
// self-taught, and the RP button when the class is 1 and the node is no mastery. Action and combo
// nodes get neither, whatever their record says.
TEST(SkillTreeNodeLook, BackgroundAndButtonsFollowKindAndRecord)
{
    // The stem stands for both surface names: "Energy" expects srfEnergySkillBack and
    // srfEnergySkillLearnBack. The buttons are stated separately because they do not depend on a
    // background: the unknown type has none and still needs its RP button.
    struct Row {
        const char* name;
        std::uint8_t kind;
        bool mastery;
        std::uint8_t skillClass, skillType, activeType;
        TBLIDX next;
        bool selfTrain;
        const char* stem; // null: no background
        bool needSP, needRP;
        const char* error;
    };
    // Class 0 settles the background before the type is read, which the passive row shows with
    // type 9. The active type matters for skill type 3, where 3 gives Bless, 7 gives Curse and 2
    // falls to Etc.
    const Row rows[] = {
        {"action", skill_tree::kNodeAction, false, 1, 1, 0, 5, false, "Passive", false, false, ""},
        {"combo", skill_tree::kNodeQZB, false, 1, 1, 0, 5, false, "QZB", false, false, ""},
        {"mastery", skill_tree::kNodeSkill, true, 1, 1, 0, 5, false, "Mastery", true, false, ""},
        {"passive", skill_tree::kNodeSkill, false, 0, 9, 0, INVALID_TBLIDX, false, "Passive", false, false, ""},
        {"physical", skill_tree::kNodeSkill, false, 1, 1, 0, 5, false, "Physical", true, true, ""},
        {"energy", skill_tree::kNodeSkill, false, 1, 2, 0, INVALID_TBLIDX, false, "Energy", false, true, ""},
        {"bless", skill_tree::kNodeSkill, false, 1, 3, 3, INVALID_TBLIDX, false, "Bless", false, true, ""},
        {"curse", skill_tree::kNodeSkill, false, 1, 3, 7, INVALID_TBLIDX, false, "Curse", false, true, ""},
        {"other buff", skill_tree::kNodeSkill, false, 1, 3, 2, INVALID_TBLIDX, false, "Etc", false, true, ""},
        {"self-taught last level", skill_tree::kNodeSkill, false, 0, 0, 0, INVALID_TBLIDX, true, "Passive", true, false,
         ""},
        {"unknown type", skill_tree::kNodeSkill, false, 1, 4, 0, INVALID_TBLIDX, false, nullptr, false, true,
         "!!! Mismatched Skill Type : [42] SkillIdx !!!\\n"},
        {"unknown class", skill_tree::kNodeSkill, false, 2, 1, 0, 5, false, nullptr, true, false,
         "!!!Mismatched Skill Class : [42] SkillIdx !!!\\n"},
        {"unknown kind", 3, false, 1, 1, 0, 5, false, nullptr, false, false, "!!! Invalid Skill Type : [42] Idx !!!"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The braces zero every field the row does not set, so no result hangs on leftover memory.
        sSKILL_TBLDAT skill{};
        // The same 42 is passed as the index below and must come back inside the error texts.
        skill.tblidx = 42;
        skill.bySkill_Class = r.skillClass;
        skill.bySkill_Type = r.skillType;
        skill.bySkill_Active_Type = r.activeType;
        skill.dwNext_Skill_Tblidx = r.next;
        skill.bSelf_Train = r.selfTrain;
        std::string error;
        const skill_tree::NodeLook look = skill_tree::NodeBackground(r.kind, r.mastery, &skill, 42, &error);
        // Without a stem both names must be empty, not half built.
        EXPECT_EQ(look.normal, r.stem ? "srf" + std::string(r.stem) + "SkillBack" : "");
        EXPECT_EQ(look.learned, r.stem ? "srf" + std::string(r.stem) + "SkillLearnBack" : "");
        EXPECT_EQ(look.needSP, r.needSP);
        EXPECT_EQ(look.needRP, r.needRP);
        EXPECT_EQ(error, r.error);
        // Later calls pass no error text and must not fail for it.
        EXPECT_EQ(skill_tree::NodeBackground(r.kind, r.mastery, &skill, 42, nullptr).normal, look.normal);
    }
}

} // namespace
