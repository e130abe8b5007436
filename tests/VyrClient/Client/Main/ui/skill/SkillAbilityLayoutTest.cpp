// The RP bonus setting dialog's placement beside its button and the bonus
// each icon position shows, higher levels of the skill included.
#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "VyrClient/Client/Main/ui/skill/SkillAbilityLayout.h"

namespace skill_ability {
// Checks the arithmetic behind the RP bonus dialog with plain function calls and no GUI: where the
// dialog opens, where its icons sit and which bonus a position shows. Skill records live in a map
// that the bonus search reaches through a lookup function, so chains of levels can be made up
// freely. The PrintTo overloads stand in the namespace of their types, where gtest finds them and
// prints a failed value in readable form.
void PrintTo(const PlacedBonus& b, std::ostream* os)
{
    *os << "type " << int(b.type) << " amount " << b.amount << (b.enabled ? " enabled" : " not enabled");
}
void PrintTo(const Point& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}
} // namespace skill_ability

namespace {

using skill_ability::PlacedBonus;

TEST(SkillAbilityLayout, OpensTowardsTheMiddleClearOfItsButton)
{
    struct Row {
        const char* name;
        int x, y;
        skill_ability::Point expected;
    };
    // A 1024 x 768 screen and a 180 x 200 dialog.
    const Row rows[] = {
        {"upper left", 100, 100, {140, 120}},          {"right half", 700, 100, {700 - 220, 120}},
        {"lower half", 100, 500, {140, 500 - 220}},    {"lower right", 900, 700, {900 - 220, 700 - 220}},
        {"on the middle lines", 512, 384, {552, 404}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The dialog goes 40 across and 20 down from the button, or back by its own size plus that
        // gap: 180 + 40 = 220 and 200 + 20 = 220. A button exactly on a middle line counts as left
        // or upper, so (512, 384) gives (552, 404).
        EXPECT_EQ(skill_ability::DialogPlacement(r.x, r.y, 1024, 768, 180, 200), r.expected);
    }
}

TEST(SkillAbilityLayout, IconPositionsAreTwoRowsOfThree)
{
    // Positions run along the upper row first, 54 apart both ways: 12, 66, 120 across and 38, 92
    // down.
    const skill_ability::Point expected[] = {{12, 38}, {66, 38}, {120, 38}, {12, 92}, {66, 92}, {120, 92}};
    for (int p = 0; p < skill_ability::kIconPositions; ++p)
        EXPECT_EQ(skill_ability::IconOffset(p), expected[p]) << "position " << p;
}

class SkillAbilityBonusTest : public ::testing::Test
{
protected:
    sSKILL_TBLDAT& Skill(TBLIDX index, TBLIDX next)
    {
        sSKILL_TBLDAT& r = records[index];
        r.tblidx = index;
        r.dwNext_Skill_Tblidx = next;
        // Type 0 is a real bonus, so a record left at zero would seem to have one in each
        // position.
        for (auto& type : r.abyRP_Effect)
            type = skill_ability::kNoType;
        return r;
    }
    // The function holds this fixture's address and must not outlive it. An unknown index gives
    // null, which is how a chain to a missing record ends.
    skill_ability::SkillLookup Find()
    {
        return [this](TBLIDX index) -> const sSKILL_TBLDAT* {
            auto it = records.find(index);
            return it == records.end() ? nullptr : &it->second;
        };
    }
    std::map<TBLIDX, sSKILL_TBLDAT> records;
};

TEST_F(SkillAbilityBonusTest, EachPositionShowsItsOwnOrAHigherLevelsBonus)
{
    // References into a std::map stay valid while more records are added, so the three levels can
    // be filled in afterwards.
    sSKILL_TBLDAT& base = Skill(100, 101);
    sSKILL_TBLDAT& second = Skill(101, 102);
    sSKILL_TBLDAT& third = Skill(102, INVALID_TBLIDX);
    Skill(200, 201); // a chain that points to a missing record
    Skill(300, 301);
    Skill(301, 300); // a chain that loops
    base.abyRP_Effect[0] = 0, base.afRP_Effect_Value[0] = 0.0f;
    base.abyRP_Effect[1] = 2, base.afRP_Effect_Value[1] = 7.5f;
    // Levels 101 and 102 both have a bonus at position 3; seen from 100 the nearer one wins, type
    // 5 and not 6.
    second.abyRP_Effect[3] = 5, second.afRP_Effect_Value[3] = 1.25f;
    third.abyRP_Effect[3] = 6, third.afRP_Effect_Value[3] = 9.0f;
    third.abyRP_Effect[4] = 4, third.afRP_Effect_Value[4] = 3.0f;
    base.abyRP_Effect[5] = 9; // no such bonus type

    struct Row {
        const char* name;
        TBLIDX skill;
        int position;
        PlacedBonus expected;
    };
    // The flag is true when the skill's own record has the bonus and false when a higher level
    // lends it. A value of 0.0 still counts as a bonus, because the type decides. Where nothing is
    // found the result is a default PlacedBonus.
    const Row rows[] = {
        {"own knock-down", 100, 0, {0, 0.0f, true}},
        {"own EP bonus", 100, 1, {2, 7.5f, true}},
        {"nothing on any level", 100, 2, {}},
        {"next level's cool time", 100, 3, {5, 1.25f, false}},
        {"two levels up", 100, 4, {4, 3.0f, false}},
        {"a type that is not a bonus", 100, 5, {}},
        {"the last level's own", 102, 3, {6, 9.0f, true}},
        {"a missing next level", 200, 0, {}},
        {"a looping chain", 300, 0, {}},
        {"past the last position", 100, 6, {}},
        {"before the first position", 100, -1, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(skill_ability::BonusAt(records.at(r.skill), r.position, Find()), r.expected);
    }
}

} // namespace
