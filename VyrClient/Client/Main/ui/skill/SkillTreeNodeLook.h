// The background pair of a skill tree node (not learned, learned) and the
// small buttons it needs, chosen from its kind and its skill's record.
#pragma once

#include <cstdint>
#include <string>

#include "shared/tables/SkillTable.h"

namespace skill_tree {

// Node kinds of the layout script.
enum NodeKind : std::uint8_t { kNodeSkill = 0, kNodeQZB = 1, kNodeAction = 2 };

struct NodeLook {
    std::string normal; // empty: the record fits no background
    std::string learned;
    bool needSP = false; // learnable or upgradable here
    bool needRP = false; // an active skill, whose RP bonus can be set
};

// `skill` is the node's skill record (skill nodes only; may be null for the
// others); `tblidx` names the record in the messages appended to `error`
// (null: no messages).
NodeLook NodeBackground(std::uint8_t kind, bool mastery, const sSKILL_TBLDAT* skill, TBLIDX tblidx, std::string* error);

} // namespace skill_tree
