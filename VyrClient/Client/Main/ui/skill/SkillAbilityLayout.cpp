// The RP bonus setting dialog's placement and icon positions.
#include "VyrClient/Client/Main/ui/skill/SkillAbilityLayout.h"

#include "core/RwsDebugStream.h"

namespace skill_ability {

// Works out where the RP bonus dialog opens and what its icon positions hold, from plain numbers
// and skill records, with no state kept between calls. BonusAt reads the skill's own slot first
// and climbs the upgrade chain through the caller's lookup when that slot is empty. A position
// outside 0 to 5 gives a default result.
Point DialogPlacement(int buttonX, int buttonY, int screenWidth, int screenHeight, int dialogWidth, int dialogHeight)
{
    Point p;
    p.x = buttonX > screenWidth / 2 ? buttonX - (dialogWidth + 40) : buttonX + 40;
    p.y = buttonY > screenHeight / 2 ? buttonY - (dialogHeight + 20) : buttonY + 20;
    return p;
}

Point IconOffset(int position)
{
    static constexpr Point kOffsets[kIconPositions] = {{12, 38}, {66, 38}, {120, 38}, {12, 92}, {66, 92}, {120, 92}};
    if (position < 0 || position >= kIconPositions)
        return {};
    return kOffsets[position];
}

PlacedBonus BonusAt(const sSKILL_TBLDAT& record, int position, const SkillLookup& find)
{
    if (position < 0 || position >= kIconPositions) {
        RWS_WARNING(false, "CSkillAbilitySetGui::SetAbility - eIconPos over from ICONPOS");
        return {};
    }
    const auto slot = static_cast<std::size_t>(position);
    PlacedBonus placed{record.abyRP_Effect[slot], record.afRP_Effect_Value[slot], true};
    if (placed.type == kNoType) {
        const sSKILL_TBLDAT* higher = &record;
        // The slot stays the same while the record moves up one level per turn. The step limit
        // ends the walk when the table links records in a ring.
        for (int step = 0; step < kMaxChainSteps && placed.type == kNoType; ++step) {
            if (higher->dwNext_Skill_Tblidx == INVALID_TBLIDX || !find)
                return {};
            higher = find(higher->dwNext_Skill_Tblidx);
            if (!higher)
                return {};
            placed = PlacedBonus{higher->abyRP_Effect[slot], higher->afRP_Effect_Value[slot], false};
        }
        if (placed.type == kNoType)
            return {};
    }
    // Types 7 to 254 are dropped here; 255 has been dealt with above.
    if (placed.type >= kBonusTypes)
        return {};
    return placed;
}

} // namespace skill_ability
