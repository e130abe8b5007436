// Skill tree node backgrounds.
#include "VyrClient/Client/Main/ui/skill/SkillTreeNodeLook.h"

#include <cstdio>

#include "shared/rules/VyrCombatRules.h"

namespace skill_tree {
namespace {

// Picks a node's sprite pair and button flags from its kind, then from the skill's class, type and
// active type. Pair builds both names from one stem, and Append writes a message when no case
// fits, leaving the names empty. The mastery test comes before the class test, so a mastery node
// never gets needRP.
void Pair(NodeLook& look, const char* stem)
{
    look.normal = std::string("srf") + stem + "SkillBack";
    look.learned = std::string("srf") + stem + "SkillLearnBack";
}

// The closing "\n" of these messages is stored as the two characters.
void Append(std::string* error, const char* format, TBLIDX tblidx)
{
    if (!error)
        return;
    char text[256];
    // The format must hold exactly one %u, and longer text is cut at the buffer's end.
    std::snprintf(text, sizeof text, format, static_cast<unsigned>(tblidx));
    *error += text;
}

} // namespace

NodeLook NodeBackground(std::uint8_t kind, bool mastery, const sSKILL_TBLDAT* skill, TBLIDX tblidx, std::string* error)
{
    NodeLook look;
    switch (kind) {
    case kNodeAction: Pair(look, "Passive"); return look;
    case kNodeQZB: Pair(look, "QZB"); return look;
    case kNodeSkill: break;
    default: Append(error, "!!! Invalid Skill Type : [%u] Idx !!!", tblidx); return look;
    }
    if (!skill)
        return look;
    if (mastery) {
        Pair(look, "Mastery");
    } else if (skill->bySkill_Class == 0) {
        Pair(look, "Passive");
    } else if (skill->bySkill_Class == 1) {
        // Set before the type is looked at, so it stays true when the type matches no background.
        look.needRP = true;
        switch (skill->bySkill_Type) {
        case 1: Pair(look, "Physical"); break;
        case 2: Pair(look, "Energy"); break;
        case 3:
            // Bless is tested first and wins if both tests hold.
            if (Vyr_IsForBlessBuff(skill->bySkill_Active_Type))
                Pair(look, "Bless");
            else if (Vyr_IsForCurseBuff(skill->bySkill_Active_Type))
                Pair(look, "Curse");
            else
                Pair(look, "Etc");
            break;
        default: Append(error, "!!! Mismatched Skill Type : [%u] SkillIdx !!!\\n", tblidx); break;
        }
    } else {
        Append(error, "!!!Mismatched Skill Class : [%u] SkillIdx !!!\\n", tblidx);
    }
    // Also runs after a mismatch, so a node without a background can still have this flag.
    look.needSP = skill->dwNext_Skill_Tblidx != INVALID_TBLIDX || skill->bSelf_Train;
    return look;
}

} // namespace skill_tree
