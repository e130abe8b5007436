// The trees the skill tree window loads for each class family, chosen by the
// first set bit of the avatar's class bit flag.
#include <gtest/gtest.h>

#include <string>

#include "VyrClient/Client/Main/ui/skill/SkillTreeFamilies.h"

namespace {

// FamilyOfClassBits returns a pointer to three trees in order, the first class's and then its two
// second classes', or null. Mask 0x12 is 0x10 and 0x02, so 0x02 decides. Mask 0x0C is 0x08 and
// 0x04, and gives null because 0x04 is lower, although 0x08 alone has trees.
TEST(SkillTreeFamilies, TheFirstSetClassBitChoosesTheTrees)
{
    // One row holds a mask and the script and flag expected at indices 0, 1 and 2. Only the first
    // tree's caption is compared.
    struct Row {
        std::uint32_t bits;
        const char* first; // null: no class trees
        std::uint32_t firstFlag;
        const char* second;
        std::uint32_t secondFlag;
        const char* third;
        std::uint32_t thirdFlag;
        const char* firstCaption;
    };
    const Row rows[] = {
        {0x01, "HFI_SKILL.scr", 0x1, "HSF_SKILL.scr", 0x80, "HSM_SKILL.scr", 0x100, "DST_HUMAN_FIGHTER"},
        {0x02, "HMY_SKILL.scr", 0x2, "HCR_SKILL.scr", 0x200, "HTR_SKILL.scr", 0x400, "DST_HUMAN_MYSTIC"},
        {0x08, "NFI_SKILL.scr", 0x8, "NDW_SKILL.scr", 0x2000, "NSK_SKILL.scr", 0x4000, "DST_VUREVO_FIGHTER"},
        {0x10, "NMY_SKILL.scr", 0x10, "NDH_SKILL.scr", 0x8000, "NPS_SKILL.scr", 0x10000, "DST_VUREVO_MYSTIC"},
        {0x20, "MMI_SKILL.scr", 0x20, "MUL_SKILL.scr", 0x20000, "MGR_SKILL.scr", 0x40000, "DST_MIGHTY_GUMERI"},
        {0x40, "MWO_SKILL.scr", 0x40, "MPL_SKILL.scr", 0x80000, "MKR_SKILL.scr", 0x100000, "DST_WONDER_GUMERI"},
        // Several bits: the lowest wins, even when it is the family without trees.
        {0x12, "HMY_SKILL.scr", 0x2, "HCR_SKILL.scr", 0x200, "HTR_SKILL.scr", 0x400, "DST_HUMAN_MYSTIC"},
        {0x0C, nullptr, 0, nullptr, 0, nullptr, 0, nullptr},
        {0x04, nullptr, 0, nullptr, 0, nullptr, 0, nullptr},
        {0x00, nullptr, 0, nullptr, 0, nullptr, 0, nullptr},
        // A second-class bit alone is none of the seven family bits.
        {0x80, nullptr, 0, nullptr, 0, nullptr, 0, nullptr},
    };
    for (const Row& r : rows) {
        // The mask is printed in hex, so a failure names the row as the table writes it.
        SCOPED_TRACE(testing::Message() << "bits 0x" << std::hex << r.bits);
        const skill_tree::ClassFamily* family = skill_tree::FamilyOfClassBits(r.bits);
        // A row without trees ends here, since the checks below dereference the family.
        if (!r.first) {
            EXPECT_EQ(family, nullptr);
            continue;
        }
        // Fatal on purpose: a null family would be dereferenced on the next line.
        ASSERT_NE(family, nullptr);
        // Wrapping the script in std::string compares the characters, where two plain char
        // pointers would compare addresses.
        EXPECT_EQ(std::string((*family)[0].script), r.first);
        EXPECT_EQ((*family)[0].classFlag, r.firstFlag);
        EXPECT_EQ(std::string((*family)[1].script), r.second);
        EXPECT_EQ((*family)[1].classFlag, r.secondFlag);
        EXPECT_EQ(std::string((*family)[2].script), r.third);
        EXPECT_EQ((*family)[2].classFlag, r.thirdFlag);
        EXPECT_EQ(std::string((*family)[0].caption), r.firstCaption);
    }
}

// One shared bit is enough: tree 0x80 shows a skill with mask 0x81, while tree 0x100 shares no bit
// with it. An empty mask shows in no tree.
TEST(SkillTreeFamilies, ASkillShowsInEachTreeItsClassesShare)
{
    struct Row {
        std::uint32_t tree, skillMask;
        bool shows;
    };
    const Row rows[] = {
        {0x1, 0x1, true},
        {0x80, 0x1 | 0x80, true},
        {0x100, 0x1 | 0x80, false},
        {0x2, 0x0, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(skill_tree::ShowsInTree(r.tree, r.skillMask), r.shows) << r.tree << " " << r.skillMask;
}

} // namespace
