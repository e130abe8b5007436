// Where the RP bonus setting dialog stands beside the RP button that opened
// it, and which bonus each of its six icon positions shows for a skill.
#pragma once

#include <cstdint>
#include <functional>

#include "shared/tables/SkillTable.h"

namespace skill_ability {

inline constexpr int kIconPositions = 6;
inline constexpr std::uint8_t kBonusTypes = 7;
inline constexpr std::uint8_t kNoType = 0xFF;
// Bounds the walk up a skill's upgrade chain, which comes from table data.
inline constexpr int kMaxChainSteps = 64;

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// The dialog's top-left corner for an RP button at (x, y): it opens towards
// the middle of the screen, clear of the button.
Point DialogPlacement(int buttonX, int buttonY, int screenWidth, int screenHeight, int dialogWidth, int dialogHeight);

// Icon position p's offset from the dialog's top-left corner (0 to 5).
Point IconOffset(int position);

struct PlacedBonus {
    std::uint8_t type = kNoType; // kNoType: nothing placed
    float amount = 0.0f;
    bool enabled = false; // false: only a higher level of the skill offers it
    bool operator==(const PlacedBonus&) const = default;
};

using SkillLookup = std::function<const sSKILL_TBLDAT*(TBLIDX)>;

// What icon position p shows for a skill record; an empty bonus slot takes the
// first higher level that fills it, shown as not yet available.
PlacedBonus BonusAt(const sSKILL_TBLDAT& record, int position, const SkillLookup& find);

} // namespace skill_ability
