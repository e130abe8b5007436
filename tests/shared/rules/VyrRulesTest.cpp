// The shared combat, item and small rules: the worked values the servers agree on.
#include <gtest/gtest.h>

#include <cstring>

#include "shared/rules/VyrCombatRules.h"
#include "shared/rules/VyrGuildFunction.h"
#include "shared/rules/VyrItemRules.h"
#include "shared/rules/VyrSmallRules.h"

namespace {

TEST(VyrCombatRules, PowerLevel)
{
    EXPECT_EQ(Vyr_CalculatePowerLevel(100, 80, 60, 40, 50, 30, 0, 0, 5, 5, 1000, 5000, 3000, 10, 0), 4363u);
    // All inputs at zero still give 13, so the formula has a constant part and the result is not
    // proportional to the attributes.
    EXPECT_EQ(Vyr_CalculatePowerLevel(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 13u);
    // A sum below 1 is raised to 1: attack speed above 1300 drives it negative.
    EXPECT_EQ(Vyr_CalculatePowerLevel(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60000, 0, 0, 0, 0), 1u);
}

TEST(VyrCombatRules, UpgradedOffenceAndDefence)
{
    // With a base of 100 each entry reads as a percentage for grades 0 to 16. Offence gains 10 a
    // grade up to 5, 15 up to 9, 20 up to 14, then 30. Defence gains 5 a grade up to 4, 10 up to
    // 9, 15 up to 13, then 20.
    const std::uint16_t offence[] = {100, 110, 120, 130, 140, 150, 165, 180, 195,
                                     210, 230, 250, 270, 290, 310, 340, 370};
    const std::uint16_t defence[] = {100, 105, 110, 115, 120, 130, 140, 150, 160,
                                     170, 185, 200, 215, 230, 250, 270, 290};
    for (std::uint8_t grade = 0; grade <= 16; ++grade) {
        EXPECT_EQ(Vyr_GetFinalOffence(100, grade), offence[grade]) << int(grade);
        EXPECT_EQ(Vyr_GetFinalDefence(100, grade), defence[grade]) << int(grade);
    }
    // The percentages alone would add 1.5 and 0.75 here, but both results gain 3, one point for
    // each grade, so low base values still profit from an upgrade.
    EXPECT_EQ(Vyr_GetFinalOffence(5, 3), 8);
    EXPECT_EQ(Vyr_GetFinalDefence(5, 3), 8);
    // 65535 plus a bonus of 6553 is 72088, and 72088 - 65536 = 6552.
    EXPECT_EQ(Vyr_GetFinalOffence(65535, 1), 6552); // the sum wraps at 16 bits
}

TEST(VyrCombatRules, BattleAttributesActiveTypesAndNames)
{
    // The index is the battle attribute. The first and last entries stand for no effect, and the
    // codes between are not in ascending order, so they cannot be computed from the attribute.
    const std::uint32_t codes[] = {0xFFFFFFFF, 152, 330, 324, 325, 329, 0xFFFFFFFF};
    for (std::uint8_t a = 0; a < 7; ++a) {
        EXPECT_EQ(GetBattleAttributeEffectCode(a), codes[a]);
        EXPECT_EQ(GetBattleAttributeEffectApplyValue(a), (a >= 1 && a <= 5) ? 5.0f : 0.0f);
    }
    // This ties two tables together: each code handed out for attributes 1 to 5 must also have a
    // name, and that name must be of an active effect.
    for (std::uint8_t a = 1; a < 6; ++a)
        EXPECT_NE(std::strstr(QelGetSystemEffectString(GetBattleAttributeEffectCode(a)), "ACTIVE_"), nullptr);
    // The counter is an int because an 8-bit one would wrap before reaching 256 and the loop would
    // not end. Curse types 1 and 7 are also harmful, while 0 and 6 are harmful without being
    // curses.
    for (int t = 0; t < 256; ++t) {
        EXPECT_EQ(Vyr_IsForBlessBuff(t), t == 3 || t == 5) << t;
        EXPECT_EQ(Vyr_IsForCurseBuff(t), t == 1 || t == 7) << t;
        EXPECT_EQ(Vyr_IsHarmfulEffectType(t), t == 0 || t == 1 || t == 6 || t == 7) << t;
    }
    EXPECT_STREQ(QelGetSystemEffectString(0), "PASSIVE_MAX_LP_UP");
    EXPECT_STREQ(QelGetSystemEffectString(152), "ACTIVE_CRITICAL_BLOCK_UP");
    EXPECT_STREQ(QelGetSystemEffectString(330), "ACTIVE_ENERGY_CRITICAL_DEFENSE_UP");
    EXPECT_STREQ(QelGetSystemEffectString(331), "NOT DEFINED CODE");
    EXPECT_STREQ(QelGetSystemEffectString(0xFFFFFFFF), "NOT DEFINED CODE");
}

TEST(VyrItemRules, RepairClassesAndFees)
{
    EXPECT_EQ(Vyr_GetRepairPay(1000, 100, 100), 0u);
    // Half the durability is gone, so half of 1000 is taken at 70 percent: 350. The next case
    // shows a tiny fee being raised to 1.
    EXPECT_EQ(Vyr_GetRepairPay(1000, 100, 50), 350u);
    EXPECT_EQ(Vyr_GetRepairPay(1, 100, 99), 1u);
    EXPECT_EQ(Vyr_GetRepairPay(1000, 0, 5), 0u);
    // Equal values of 100 cost nothing, yet equal values of 0 cost 1, so the two cases must not be
    // merged into one equality test.
    EXPECT_EQ(Vyr_GetRepairPay(1000, 0, 0), 1u);
    // A class passes through its own bit or through that of its base class: 9 is let in by bit 1
    // and 20 by bit 6, while 3 uses its own bit 3.
    EXPECT_TRUE(Vyr_CheckClass(9, 0x2));
    EXPECT_TRUE(Vyr_CheckClass(3, 0x8));
    EXPECT_FALSE(Vyr_CheckClass(9, 0x1));
    EXPECT_FALSE(Vyr_CheckClass(21, 0));
    EXPECT_TRUE(Vyr_CheckClass(20, 1u << 6));
    EXPECT_FALSE(Vyr_CheckClass(200, 0xFFFFFF80u)); // no base, no bit of its own
    // 127 lets in every class value, even 200, which has no matching bit, so it acts as a mark for
    // all classes and not as a plain mask.
    for (int c = 0; c < 256; ++c)
        EXPECT_TRUE(Vyr_CheckClass(c, 127));
    // The fee is one percent rounded down, with a minimum of 1: 199 gives 1, 250 gives 2 and 12345
    // gives 123.
    EXPECT_EQ(Vyr_GetAuctionHouseSellFee(0), 1u);
    EXPECT_EQ(Vyr_GetAuctionHouseSellFee(199), 1u);
    EXPECT_EQ(Vyr_GetAuctionHouseSellFee(250), 2u);
    EXPECT_EQ(Vyr_GetAuctionHouseSellFee(12345), 123u);
}

TEST(VyrItemRules, CategoryWorthSealingAndCosts)
{
    struct Case {
        std::uint8_t type, category;
    };
    // The cases sit on the edges of the type ranges. Types 21 and 22 map to 6 and 5, against the
    // running order, and types outside the known ranges fall back to 14.
    for (const Case& c :
         {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{17, 1}, Case{18, 2}, Case{19, 3}, Case{20, 4}, Case{21, 6},
          Case{22, 5}, Case{23, 7}, Case{24, 14}, Case{64, 14}, Case{65, 8}, Case{69, 12}, Case{70, 14}, Case{255, 14}})
        EXPECT_EQ(Vyr_GetItemCategoryByItemType(c.type), c.category) << int(c.type);
    EXPECT_NEAR(Vyr_GetItemWorth(1, 10), 1500.0f, 0.5f);
    EXPECT_NEAR(Vyr_GetItemWorth(3, 56), 66 * 2.3f * 100.0f, 1.0f);
    // A first argument of 0 or 6 yields no worth, whatever level comes with it.
    EXPECT_EQ(Vyr_GetItemWorth(0, 10), 0.0f);
    EXPECT_EQ(Vyr_GetItemWorth(6, 10), 0.0f);
    EXPECT_EQ(GetRequiredSealItemNum(4, 1), 3);
    EXPECT_EQ(GetRequiredSealItemNum(6, 1), 1);
    EXPECT_EQ(GetRequiredSealItemNum(5, 255), 2);
    EXPECT_TRUE(IsSealItem(100));
    EXPECT_FALSE(IsSealItem(99));
    // With a first argument of 3, the second value 4 is enough by itself, whereas the second value
    // 1 also depends on the third: 6 passes and 4 does not.
    EXPECT_TRUE(IsSealing(3, 1, 6));
    EXPECT_TRUE(IsSealing(3, 4, 0));
    EXPECT_FALSE(IsSealing(3, 1, 4));
    EXPECT_FALSE(IsSealing(3, 2, 0));
    EXPECT_TRUE(CanChangeOption(0, 2, 0, 1));
    // Each refused call differs from the accepted one in a single argument, so each shows a
    // separate condition.
    EXPECT_FALSE(CanChangeOption(3, 2, 0, 1));
    EXPECT_FALSE(CanChangeOption(0, 1, 0, 1));
    EXPECT_FALSE(CanChangeOption(0, 2, 100, 1));
    // The values fit a fee that starts at 15000 and doubles with every ten levels begun, with 4
    // and 5 one step ahead of 1 and 3. Level 35 is in the fourth ten, so 5 pays 15000 * 8 =
    // 120000, which 1 reaches at level 41.
    EXPECT_EQ(Vyr_GetChargeItemBattleAttributeChange(4, 10), 15000u);
    EXPECT_EQ(Vyr_GetChargeItemBattleAttributeChange(4, 15), 30000u);
    EXPECT_EQ(Vyr_GetChargeItemBattleAttributeChange(3, 25), 30000u);
    EXPECT_EQ(Vyr_GetChargeItemBattleAttributeChange(5, 35), 120000u);
    EXPECT_EQ(Vyr_GetChargeItemBattleAttributeChange(1, 41), 120000u);
    // The largest fee that fits, then the highest fee for every level past it.
    EXPECT_EQ(Vyr_GetChargeItemBattleAttributeChange(1, 200), 15000u << 18);
    // The next doubling, 15000 << 19, is 7864320000 and no longer fits 32 bits, so the fee is held
    // at the maximum. Wrapping would make the highest levels cheap.
    EXPECT_EQ(Vyr_GetChargeItemBattleAttributeChange(1, 201), 0xFFFFFFFFu);
    EXPECT_EQ(Vyr_GetChargeItemBattleAttributeChange(5, 200), 0xFFFFFFFFu);
    EXPECT_EQ(Vyr_GetChargeItemBattleAttributeChange(5, 255), 0xFFFFFFFFu);
    // The three results lie on 525 * level - 175: 5250 - 175 = 5075 for level 10. At level 0 the
    // unsigned result wraps to 175 below 2^32.
    EXPECT_EQ(Vyr_GetRequiredKoldaForNpcSkillInit(10), 5075u);
    EXPECT_EQ(Vyr_GetRequiredKoldaForNpcSkillInit(1), 350u);
    EXPECT_EQ(Vyr_GetRequiredKoldaForNpcSkillInit(0), 0xFFFFFFFFu - 174u);
}

} // namespace

namespace {

TEST(VyrSmallRules, StagesPetitionsTextsAndHandles)
{
    // Stage 0 and the multiples of five from 155 on are not boss stages, so the range matters as
    // well as the remainder.
    for (int stage = 0; stage < 256; ++stage)
        EXPECT_EQ(IsQWXJBossStage(static_cast<std::uint8_t>(stage)), stage >= 5 && stage <= 150 && stage % 5 == 0);
    // The second-level numbers run on from one first-level category to the next, 0 to 7 without
    // overlap; an index outside 0 to 3 gives an empty list.
    EXPECT_EQ(PetitionCategory1To2(0), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(PetitionCategory1To2(1), (std::vector<std::int32_t>{3, 4, 5}));
    EXPECT_EQ(PetitionCategory1To2(2), (std::vector<std::int32_t>{6}));
    EXPECT_EQ(PetitionCategory1To2(3), (std::vector<std::int32_t>{7}));
    EXPECT_TRUE(PetitionCategory1To2(4).empty());
    EXPECT_TRUE(PetitionCategory1To2(-1).empty());
    EXPECT_FALSE(Vyr_IsValidText(nullptr));
    // Empty text counts as valid and null does not, so a caller that needs some text must check
    // the length itself.
    EXPECT_TRUE(Vyr_IsValidText(u""));
    EXPECT_TRUE(Vyr_IsValidText(u"Kael2024z"));
    // Accented and Chinese letters are refused too: the accepted set is ASCII letters and digits,
    // not letters in general.
    for (const char16_t* bad : {u"a b", u"a_b", u"\u00e9t\u00e9", u"x-y", u"\u4e2d"})
        EXPECT_FALSE(Vyr_IsValidText(bad));
    // The handle is a 32-bit sum, so the largest base plus 1 comes out as 0.
    EXPECT_EQ(MakeTriggerObjectHandle(0xFFFFFFFF, 1), 0u);
    EXPECT_EQ(MakeTriggerObjectHandle(100, 5), 105u);
}

} // namespace

namespace {

// Lets the tests pass plain numbers, including ones that have no entry in the function table.
eVYR_GUILD_FUNCTION fn(int n)
{
    return static_cast<eVYR_GUILD_FUNCTION>(n);
}

// Runs one of the two offer rules over all 64 bit positions of the mask and returns the accepted
// functions in ascending order, so a whole offer can be compared as one list.
std::vector<int> offered(std::uint64_t mask, bool (*rule)(std::uint64_t, eVYR_GUILD_FUNCTION))
{
    std::vector<int> out;
    for (int f = 0; f < 64; ++f)
        if (rule(mask, fn(f)))
            out.push_back(f);
    return out;
}

TEST(VyrGuildFunction, InfoKindsAndOffers)
{
    const sVYR_GUILD_FUNCTION_INFO* info = Vyr_GetGuildFunctionInfo(fn(25));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->dwPoint, 20000u);
    EXPECT_EQ(info->dwKolda, 5000000u);
    EXPECT_EQ(Vyr_GetGuildFunctionInfo(fn(23)), nullptr);
    EXPECT_EQ(Vyr_GetGuildFunctionInfo(fn(34)), nullptr);
    EXPECT_STREQ(Vyr_GetGuildFunctionNameKey(fn(14)), "DST_MULTIDIALOG_GUILDFUNCTION_HAVE_DOJO");
    EXPECT_FALSE(IsGuildFunction(fn(14)));
    EXPECT_TRUE(IsDojoFunction(fn(14)));
    EXPECT_FALSE(IsGuildFunction(fn(23)) || IsDojoFunction(fn(23)));
    EXPECT_FALSE(IsGuildFunction(fn(40)) || IsDojoFunction(fn(40)));
    EXPECT_EQ(offered(0, &Vyr_GetUIGuildFunction), (std::vector<int>{0, 1, 2, 3, 4, 10, 17}));
    EXPECT_EQ(offered(0, &Vyr_GetUIDojoFunction), (std::vector<int>{14}));
    const std::vector<int> afterFirst = offered(1, &Vyr_GetUIGuildFunction);
    // Owning function 0 takes it off the offer and opens 5, which was missing from the list for an
    // empty mask.
    EXPECT_EQ(afterFirst, (std::vector<int>{1, 2, 3, 4, 5, 10, 17}));
    EXPECT_EQ(offered(1u << 14, &Vyr_GetUIDojoFunction), (std::vector<int>{15, 19, 20}));
    // Adding 19 removes it from the offer and opens 22, while 15 and 20 stay available.
    EXPECT_EQ(offered((1u << 14) | (1u << 19), &Vyr_GetUIDojoFunction), (std::vector<int>{15, 20, 22}));
    // The shift must be done on a 64-bit value, since moving a 32-bit one by 33 places is
    // undefined.
    EXPECT_TRUE(Vyr_HasGuildFunction(std::uint64_t{1} << 33, fn(33)));
}

} // namespace
