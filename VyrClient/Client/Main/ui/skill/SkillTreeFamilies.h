// Which trees the skill tree window shows for an avatar: its class family
// decides the layout script, class flag and tab caption of the first class's
// tree and of the two second classes' trees. The action tree is the same for
// every family.
#pragma once

#include <array>
#include <cstdint>

namespace skill_tree {

struct ClassTree {
    const char* script;      // under "gui\skill\"
    std::uint32_t classFlag; // the class bit of the class the tree shows
    const char* caption;     // display-string key of the tree's tab
};

// Index 0: the first class; 1 and 2: the second classes.
using ClassFamily = std::array<ClassTree, 3>;

inline constexpr const char* kActionTreeScript = "ACTION_SKILL.scr";

// The family chosen by the first set bit of a player-character class bit flag,
// or null for a family without class trees (and for no family at all).
const ClassFamily* FamilyOfClassBits(std::uint32_t pcClassBitFlag);

// A skill shows in every class tree whose class flag it shares.
inline bool ShowsInTree(std::uint32_t treeClassFlag, std::uint32_t skillClassMask)
{
    return (treeClassFlag & skillClassMask) != 0;
}

} // namespace skill_tree
