// The class families of the skill tree window.
#include "VyrClient/Client/Main/ui/skill/SkillTreeFamilies.h"

namespace skill_tree {
namespace {

// Maps a player's class bits to the three trees of the class family, using one constant table.
// FamilyOfClassBits scans the rows in order and hands out a pointer into that table, so the result
// stays valid for the whole run and is not the caller's to free.
struct FamilyRow {
    std::uint32_t bit;
    bool hasTrees;
    ClassFamily trees;
};

// Row order decides when several bits are set: 0x03 meets the 0x01 row first.
constexpr FamilyRow kFamilies[] = {
    {0x01,
     true,
     {{{"HFI_SKILL.scr", 0x1, "DST_HUMAN_FIGHTER"},
       {"HSF_SKILL.scr", 0x80, "DST_STREET_FIGHTER"},
       {"HSM_SKILL.scr", 0x100, "DST_SWORD_MASTER"}}}},
    {0x02,
     true,
     {{{"HMY_SKILL.scr", 0x2, "DST_HUMAN_MYSTIC"},
       {"HCR_SKILL.scr", 0x200, "DST_FALCON_OLVRO"},
       {"HTR_SKILL.scr", 0x400, "DST_BEAR_OLVRO"}}}},
    {0x04, false, {}},
    {0x08,
     true,
     {{{"NFI_SKILL.scr", 0x8, "DST_VUREVO_FIGHTER"},
       {"NDW_SKILL.scr", 0x2000, "DST_DARK_WARRIOR"},
       {"NSK_SKILL.scr", 0x4000, "DST_SHADOW_KNIGHT"}}}},
    {0x10,
     true,
     {{{"NMY_SKILL.scr", 0x10, "DST_VUREVO_MYSTIC"},
       {"NDH_SKILL.scr", 0x8000, "DST_PELLUPEL_HEALER"},
       {"NPS_SKILL.scr", 0x10000, "DST_MIRU_SUMMONER"}}}},
    {0x20,
     true,
     {{{"MMI_SKILL.scr", 0x20, "DST_MIGHTY_GUMERI"},
       {"MUL_SKILL.scr", 0x20000, "DST_ULTI_GZ"},
       {"MGR_SKILL.scr", 0x40000, "DST_GRAND_GZ"}}}},
    {0x40,
     true,
     {{{"MWO_SKILL.scr", 0x40, "DST_WONDER_GUMERI"},
       {"MPL_SKILL.scr", 0x80000, "DST_PLAS_GZ"},
       {"MKR_SKILL.scr", 0x100000, "DST_KAR_GZ"}}}},
};

} // namespace

const ClassFamily* FamilyOfClassBits(std::uint32_t pcClassBitFlag)
{
    for (const FamilyRow& row : kFamilies) {
        // Rows match on the first class's bit alone, so 0x80 by itself finds no row and gives
        // null, although a tree carries that flag.
        if (pcClassBitFlag & row.bit)
            return row.hasTrees ? &row.trees : nullptr;
    }
    return nullptr;
}

} // namespace skill_tree
