// The combat rules; constants and order of operations match the servers'.
#include "shared/rules/VyrCombatRules.h"

#include <cmath>

namespace combatrules_detail {

// Turns combat stats, upgrade grades and small type codes into the numbers, flags and names the
// rules define. Final offence and final defence share one accumulation loop and differ only in the
// per-grade share function handed to it, while the power level comes from a separate weighted
// formula. Battle attributes map through a small table to an effect code and a value, and such a
// code can then index the name table here. Both tables are constant and no function keeps state,
// so results depend only on the arguments and calls may come in any order.
const char* const kSystemEffectNames[kSystemEffectCodeCount] = {"PASSIVE_MAX_LP_UP",
                                                                "PASSIVE_MAX_EP_UP",
                                                                "PASSIVE_MAX_RP_DOWN",
                                                                "PASSIVE_PHYSICAL_OFFENCE_UP",
                                                                "PASSIVE_ENERGY_OFFENCE_UP",
                                                                "PASSIVE_PHYSICAL_DEFENCE_UP",
                                                                "PASSIVE_ENERGY_DEFENCE_UP",
                                                                "PASSIVE_STR_UP",
                                                                "PASSIVE_CON_UP",
                                                                "PASSIVE_FOC_UP",
                                                                "PASSIVE_DEX_UP",
                                                                "PASSIVE_SOL_UP",
                                                                "PASSIVE_ENG_UP",
                                                                "PASSIVE_DASH",
                                                                "PASSIVE_HOVERING",
                                                                "PASSIVE_LP_REGENERATION",
                                                                "PASSIVE_EP_REGENERATION",
                                                                "PASSIVE_ATTACK_RATE_UP",
                                                                "PASSIVE_DODGE_RATE_UP",
                                                                "PASSIVE_BLOCK_RATE_UP",
                                                                "PASSIVE_CURSE_SUCCESS_UP",
                                                                "PASSIVE_CURSE_TOLERANCE_UP",
                                                                "PASSIVE_PHYSICAL_CRITICAL_UP",
                                                                "PASSIVE_ENERGY_CRITICAL_UP",
                                                                "PASSIVE_RP_CHARGE_SPEED",
                                                                "PASSIVE_MOVE_SPEED",
                                                                "PASSIVE_ATTACK_SPEED_UP",
                                                                "PASSIVE_SKILL_CASTING_TIME_DOWN",
                                                                "PASSIVE_SKILL_COOL_TIME_DOWN",
                                                                "PASSIVE_CHARGE",
                                                                "PASSIVE_BLOCK_MODE",
                                                                "PASSIVE_GUARD_COUNTERATTACK",
                                                                "PASSIVE_DOT_VALUE_UP_ALL",
                                                                "PASSIVE_DOT_TIME_UP_ALL",
                                                                "PASSIVE_SKILL_EFFECT_VALUE_UP",
                                                                "PASSIVE_SKILL_KEEP_TIME_UP",
                                                                "PASSIVE_REQUIRE_EP_DOWN",
                                                                "PASSIVE_CHANGE_APPLY_RANGE",
                                                                "PASSIVE_APPLY_AREA_SIZE_UP",
                                                                "PASSIVE_USE_RANGE_UP",
                                                                "PASSIVE_MASTERY",
                                                                "PASSIVE_AIR_MASTERY",
                                                                "ACTIVE_DIRECT_DAMAGE",
                                                                "ACTIVE_BACKSTAB",
                                                                "ACTIVE_WARP_BACK_ATTACK",
                                                                "ACTIVE_THROUGH_ATTACK",
                                                                "ACTIVE_CRITICAL_ATTACK",
                                                                "ACTIVE_EXPLOSION_BLEED",
                                                                "ACTIVE_EXPLOSION_POISON",
                                                                "ACTIVE_EXPLOSION_STOMACHACHE",
                                                                "ACTIVE_EXPLOSION_BURN",
                                                                "ACTIVE_EXPLOSION_ALL_DOT",
                                                                "ACTIVE_BLEED",
                                                                "ACTIVE_POISON",
                                                                "ACTIVE_STOMACHACHE",
                                                                "ACTIVE_BURN",
                                                                "ACTIVE_DIRECT_HEAL",
                                                                "ACTIVE_DIRECT_EP_HEAL",
                                                                "ACTIVE_HEAL_OVER_TIME",
                                                                "ACTIVE_EP_OVER_TIME",
                                                                "ACTIVE_TELEPORT_BIND",
                                                                "ACTIVE_INVITE",
                                                                "ACTIVE_VISIT",
                                                                "ACTIVE_POISON_CURE",
                                                                "ACTIVE_STOMACHACHE_CURE",
                                                                "ACTIVE_PARALYZE_CURE",
                                                                "ACTIVE_CURSE_DEBUFF",
                                                                "ACTIVE_SUPER_SOLVAN",
                                                                "ACTIVE_PURE_GUMERI",
                                                                "ACTIVE_SUMMON",
                                                                "ACTIVE_EP_UP",
                                                                "ACTIVE_RP_UP",
                                                                "ACTIVE_RESCUE",
                                                                "ACTIVE_QUEST_TRIGGER",
                                                                "ACTIVE_OBJECT_TRIGGER",
                                                                "ACTIVE_GAMBLE_ITEM",
                                                                "ACTIVE_FERVAX",
                                                                "ACTIVE_VEHICLE",
                                                                "ACTIVE_WARP",
                                                                "ACTIVE_CLEAR_TARGET",
                                                                "ACTIVE_RECIPE_UPDATE",
                                                                "ACTIVE_CREATE_QUIBO_MIX_MACHINE",
                                                                "ACTIVE_CREATE_QUIBO_HOUSE",
                                                                "ACTIVE_MONSTER_TRANSFORM",
                                                                "ACTIVE_GREAT_VUREVO",
                                                                "ACTIVE_SCRIPT_SIGNAL_SPS",
                                                                "ACTIVE_SCRIPT_SIGNAL_TQS",
                                                                "ACTIVE_SCRIPT_SIGNAL_WPS",
                                                                "ACTIVE_SCRIPT_SIGNAL_AIS",
                                                                "ACTIVE_SCRIPT_EXECUTE_WPS_LOC",
                                                                "ACTIVE_SHIFT_SEAL_STATE",
                                                                "ACTIVE_TELEPORT_DOJO",
                                                                "ACTIVE_SELF_RESCUE",
                                                                "ACTIVE_CALL_PARTY_MEMBER",
                                                                "ACTIVE_BLEED_CURE",
                                                                "ACTIVE_BURN_CURE",
                                                                "ACTIVE_SMOKE_MOVE",
                                                                "ACTIVE_MIND_CONQUEST",
                                                                "ACTIVE_BODY_CONQUEST",
                                                                "ACTIVE_CHANGE_CONQUEST",
                                                                "ACTIVE_CURSE_EAT",
                                                                "ACTIVE_BIG_MONKEY",
                                                                "ACTIVE_FUSION",
                                                                "ACTIVE_TRANSFORM",
                                                                "ACTIVE_MAX_LP_UP",
                                                                "ACTIVE_MAX_EP_UP",
                                                                "ACTIVE_MAX_RP_UP",
                                                                "ACTIVE_PHYSICAL_OFFENCE_UP",
                                                                "ACTIVE_ENERGY_OFFENCE_UP",
                                                                "ACTIVE_PHYSICAL_DEFENCE_UP",
                                                                "ACTIVE_ENERGY_DEFENCE_UP",
                                                                "ACTIVE_STR_UP",
                                                                "ACTIVE_CON_UP",
                                                                "ACTIVE_FOC_UP",
                                                                "ACTIVE_DEX_UP",
                                                                "ACTIVE_SOL_UP",
                                                                "ACTIVE_ENG_UP",
                                                                "ACTIVE_MOVE_SPEED_UP",
                                                                "ACTIVE_ATTACK_SPEED_UP",
                                                                "ACTIVE_ATTACK_RATE_UP",
                                                                "ACTIVE_DODGE_RATE_UP",
                                                                "ACTIVE_BLOCK_RATE_UP",
                                                                "ACTIVE_HONEST_DEFENCE_UP",
                                                                "ACTIVE_STRANGE_DEFENCE_UP",
                                                                "ACTIVE_WILD_DEFENCE_UP",
                                                                "ACTIVE_ELEGANCE_DEFENCE_UP",
                                                                "ACTIVE_FUNNY_DEFENCE_UP",
                                                                "ACTIVE_ENERGY_REFLECTION",
                                                                "ACTIVE_LP_REGENERATION",
                                                                "ACTIVE_EP_REGENERATION",
                                                                "ACTIVE_RP_CHARGE_SPEED",
                                                                "ACTIVE_CURSE_SUCCESS",
                                                                "ACTIVE_CURSE_TOLERANCE",
                                                                "ACTIVE_PHYSICAL_CRITICAL",
                                                                "ACTIVE_ENERGY_CRITICAL",
                                                                "ACTIVE_SKILL_CASTING_TIME_DOWN",
                                                                "ACTIVE_SKILL_COOL_TIME_DOWN",
                                                                "ACTIVE_ITEM_BREAK_RATE_DOWN",
                                                                "ACTIVE_BARRIER",
                                                                "ACTIVE_PARALYZE_TOLERANCE_UP",
                                                                "ACTIVE_TERROR_TOLERANCE_UP",
                                                                "ACTIVE_CONFUSE_TOLERANCE_UP",
                                                                "ACTIVE_STONE_TOLERANCE_UP",
                                                                "ACTIVE_CANDY_TOLERANCE_UP",
                                                                "ACTIVE_PARALYZE_KEEPTIME_DOWN",
                                                                "ACTIVE_TERROR_KEEPTIME_DOWN",
                                                                "ACTIVE_CONFUSE_KEEPTIME_DOWN",
                                                                "ACTIVE_STONE_KEEPTIME_DOWN",
                                                                "ACTIVE_CANDY_KEEPTIME_DOWN",
                                                                "ACTIVE_BLEEDING_KEEPTIME_DOWN",
                                                                "ACTIVE_POISON_KEEPTIME_DOWN",
                                                                "ACTIVE_STOMACHACHE_KEEPTIME_DOWN",
                                                                "ACTIVE_CRITICAL_BLOCK_UP",
                                                                "ACTIVE_NORMAL_SKILL_BLOCK_UP",
                                                                "ACTIVE_CURSE_SKILL_BLOCK_UP",
                                                                "ACTIVE_KNOCKDOWN_ATTACK_BLOCK_UP",
                                                                "ACTIVE_QZB_SKILL_BLOCK_UP",
                                                                "ACTIVE_SIT_DOWN_LP_REGENERATION_UP",
                                                                "ACTIVE_SIT_DOWN_EP_REGENERATION_UP",
                                                                "ACTIVE_PHYSICAL_CRITICAL_DAMAGE_UP",
                                                                "ACTIVE_ENERGY_CRITICAL_DAMAGE_UP",
                                                                "ACTIVE_ITEM_UPGRADE_RATE_UP",
                                                                "ACTIVE_SPINNING_ATTACK",
                                                                "ACTIVE_ATTACK_RANGE_UP",
                                                                "ACTIVE_HIDE_KI",
                                                                "ACTIVE_HIDE",
                                                                "ACTIVE_FAKE_DEATH",
                                                                "ACTIVE_CANT_BE_TARGETTED",
                                                                "ACTIVE_BATTLE_ATTRIBUTE_UP",
                                                                "ACTIVE_PHYSICAL_REFLECTION",
                                                                "ACTIVE_PERFECT_GUARD",
                                                                "ACTIVE_LP_RECOVERY",
                                                                "ACTIVE_EP_RECOVERY",
                                                                "ACTIVE_HONEST_OFFENCE_UP",
                                                                "ACTIVE_STRANGE_OFFENCE_UP",
                                                                "ACTIVE_WILD_OFFENCE_UP",
                                                                "ACTIVE_ELEGANCE_OFFENCE_UP",
                                                                "ACTIVE_FUNNY_OFFENCE_UP",
                                                                "ACTIVE_LP_RECOVERY_IN_PERCENT",
                                                                "ACTIVE_EP_RECOVERY_IN_PERCENT",
                                                                "ACTIVE_STOMACHACHE_DEFENCE",
                                                                "ACTIVE_POISON_DEFENCE",
                                                                "ACTIVE_BLEED_DEFENCE",
                                                                "ACTIVE_BURN_DEFENCE",
                                                                "ACTIVE_BATTLE_LP_UP",
                                                                "ACTIVE_BATTLE_EP_UP",
                                                                "ACTIVE_ALL_OFFENCE_UP",
                                                                "ACTIVE_ALL_DEFENCE_UP",
                                                                "ACTIVE_LP_AUTO_RECOVER",
                                                                "ACTIVE_EP_AUTO_RECOVER",
                                                                "ACTIVE_RABIES",
                                                                "ACTIVE_DRUNK",
                                                                "ACTIVE_VIABILITY",
                                                                "ACTIVE_MIND_IMMUNITY",
                                                                "ACTIVE_BODY_IMMUNITY",
                                                                "ACTIVE_CHANGE_IMMUNITY",
                                                                "ACTIVE_SKILL_AGGRO_UP",
                                                                "ACTIVE_SKILL_AGGRO_DOWN",
                                                                "ACTIVE_DH_POWER_UP",
                                                                "ACTIVE_HOT_POWER_UP",
                                                                "ACTIVE_ROLLING_ATTACK",
                                                                "ACTIVE_REFLECT_CURSE",
                                                                "ACTIVE_ABSORB_CURSE",
                                                                "ACTIVE_WEIGHT_LIMIT_UP",
                                                                "ACTIVE_EXCITATION_MALE",
                                                                "ACTIVE_INVINCIBLE",
                                                                "ACTIVE_SKILL_AGGRO_UP_IN_PERCENT",
                                                                "ACTIVE_SKILL_AGGRO_DOWN_IN_PERCENT",
                                                                "ACTIVE_DH_POWER_UP_IN_PERCENT",
                                                                "ACTIVE_HOT_POWER_UP_IN_PERCENT",
                                                                "ACTIVE_EXCITATION_FEMALE",
                                                                "ACTIVE_AIR_MOVE",
                                                                "ACTIVE_AIR_DASH",
                                                                "ACTIVE_AIR_ACCEL",
                                                                "ACTIVE_AIR_MOVE_DASH_ACCEL",
                                                                "ACTIVE_AIR_QUICK",
                                                                "ACTIVE_MAX_AP_UP",
                                                                "ACTIVE_AP_REGENERATION",
                                                                "ACTIVE_EP_DOWN",
                                                                "ACTIVE_RP_DOWN",
                                                                "ACTIVE_BLESS_DEBUFF",
                                                                "ACTIVE_LP_STEAL",
                                                                "ACTIVE_EP_STEAL",
                                                                "ACTIVE_PULL",
                                                                "ACTIVE_MAKE_LOWEST_AGGRO",
                                                                "ACTIVE_AGGRO_DOWN",
                                                                "ACTIVE_AGGRO_UP",
                                                                "ACTIVE_YELL",
                                                                "ACTIVE_EXPLOSIVE_POWER",
                                                                "ACTIVE_ARSON",
                                                                "ACTIVE_BLESS_DEBUFF_MULTI",
                                                                "ACTIVE_TAUNT",
                                                                "ACTIVE_PARALYZE",
                                                                "ACTIVE_CONFUSE",
                                                                "ACTIVE_TERROR",
                                                                "ACTIVE_STUN",
                                                                "ACTIVE_SLEEP",
                                                                "ACTIVE_STONE",
                                                                "ACTIVE_CANDY",
                                                                "ACTIVE_MAX_LP_DOWN",
                                                                "ACTIVE_MAX_EP_DOWN",
                                                                "ACTIVE_MAX_RP_DOWN",
                                                                "ACTIVE_PHYSICAL_OFFENCE_DOWN",
                                                                "ACTIVE_ENERGY_OFFENCE_DOWN",
                                                                "ACTIVE_PHYSICAL_DEFENCE_DOWN",
                                                                "ACTIVE_ENERGY_DEFENCE_DOWN",
                                                                "ACTIVE_STR_DOWN",
                                                                "ACTIVE_CON_DOWN",
                                                                "ACTIVE_FOC_DOWN",
                                                                "ACTIVE_DEX_DOWN",
                                                                "ACTIVE_SOL_DOWN",
                                                                "ACTIVE_ENG_DOWN",
                                                                "ACTIVE_MOVE_SPEED_DOWN",
                                                                "ACTIVE_ATTACK_SPEED_DOWN",
                                                                "ACTIVE_ATTACK_RATE_DOWN",
                                                                "ACTIVE_DODGE_RATE_DOWN",
                                                                "ACTIVE_BLOCK_RATE_DOWN",
                                                                "ACTIVE_HONEST_DEFENCE_DOWN",
                                                                "ACTIVE_STRANGE_DEFENCE_DOWN",
                                                                "ACTIVE_WILD_DEFENCE_DOWN",
                                                                "ACTIVE_ELEGANCE_DEFENCE_DOWN",
                                                                "ACTIVE_FUNNY_DEFENCE_DOWN",
                                                                "ACTIVE_SKILL_CASTING_TIME_UP",
                                                                "ACTIVE_SKILL_COOL_TIME_UP",
                                                                "ACTIVE_ATTACK_RANGE_DOWN",
                                                                "ACTIVE_TIED_UP",
                                                                "ACTIVE_BAN_CHARGE",
                                                                "ACTIVE_FREEZE",
                                                                "ACTIVE_LP_STEAL_OVER_TIME",
                                                                "ACTIVE_EP_STEAL_OVER_TIME",
                                                                "ACTIVE_BATTLE_ATTRIBUTE_DOWN",
                                                                "ACTIVE_WARP_STUN",
                                                                "ACTIVE_BRENAL_KEN",
                                                                "ACTIVE_BATTLE_INABILITY",
                                                                "ACTIVE_SKILL_LP_DAMAGE",
                                                                "ACTIVE_SKILL_EP_DAMAGE",
                                                                "ACTIVE_SKILL_INABILITY",
                                                                "ACTIVE_ALL_OFFENCE_DOWN",
                                                                "ACTIVE_ALL_DEFENCE_DOWN",
                                                                "ACTIVE_WOUND",
                                                                "ACTIVE_WEIGHT_LIMIT_DOWN",
                                                                "ACTIVE_TELETELEPORT",
                                                                "ACTIVE_SPECIAL_UPGRADE",
                                                                "ACTIVE_PARTY_TUMO",
                                                                "ACTIVE_SKILL_RESET",
                                                                "ACTIVE_CHARACTER_RENAME",
                                                                "ACTIVE_VESKA_RENAME",
                                                                "ACTIVE_PIRMODAN_SUMMON",
                                                                "ACTIVE_SEX_LOOKS_CHANGE",
                                                                "ACTIVE_CRESCENT_TUMO",
                                                                "ACTIVE_SKILL_RESET_PLUS",
                                                                "ACTIVE_EXP_BOOSTER",
                                                                "ACTIVE_MASCOT_REGIST",
                                                                "ACTIVE_MASCOT_SATIETY_UP",
                                                                "ACTIVE_MASCOT_RING_QUEST_SUPPORT",
                                                                "ACTIVE_SKILL_RESET_ONE",
                                                                "ACTIVE_VUR_LIMIT_COUNT_PLUS",
                                                                "ACTIVE_ADVANCED_RESCUE",
                                                                "ACTIVE_REVIVAL_AFTEREFFECT",
                                                                "ACTIVE_REVIVAL_AFTEREFFECT_PCBANG",
                                                                "ACTIVE_REVIVAL_AFTEREFFECT_CURE_MINOR",
                                                                "ACTIVE_REVIVAL_AFTEREFFECT_CURE_MAJOR",
                                                                "ACTIVE_EVENT_COIN_PLUS",
                                                                "ACTIVE_SET_LEVEL",
                                                                "ACTIVE_LEARN_SKILL",
                                                                "ACTIVE_ZUMBO_COIN_PLUS",
                                                                "ACTIVE_CHAR_TITLE",
                                                                "ACTIVE_CHILD_ADULT_TRANSFORM",
                                                                "ACTIVE_MASCOT_VP_RECOVERY",
                                                                "ACTIVE_MASCOT_VP_AUTO_RECOVERY",
                                                                "ACTIVE_MASCOT_EXP_AUTO_PORTION",
                                                                "ACTIVE_MASCOT_SKILL_GRADEUP",
                                                                "ACTIVE_AUTO_LOOTING",
                                                                "ACTIVE_NPC_TELEPORT",
                                                                "ACTIVE_PARTY_SUMMON",
                                                                "ACTIVE_GUILD_SUMMON",
                                                                "PASSIVE_SELF_RESCUE",
                                                                "PASSIVE_INFINITE_DASH",
                                                                "ACTIVE_REMOTE_SELL",
                                                                "ACTIVE_REMOTE_WAREHOUSE",
                                                                "ACTIVE_GAUGEL_CHECK_WISHGEM",
                                                                "ACTIVE_GAUGEL_CHECK_ABILITY_ATTACK",
                                                                "ACTIVE_GAUGEL_CHECK_MONSTER",
                                                                "ACTIVE_GAUGEL_CHECK_EQUIPMENT",
                                                                "ACTIVE_PHYSICAL_ARMOR_PEN_UP",
                                                                "ACTIVE_ENERGY_ARMOR_PEN_UP",
                                                                "ACTIVE_ARMOR_PEN_UP",
                                                                "ACTIVE_CRITICAL_DEFENSE_UP",
                                                                "ACTIVE_CRITICAL_DEFENSE_DOWN",
                                                                "ACTIVE_PHYSICAL_CRITICAL_DEFENSE_UP",
                                                                "ACTIVE_ENERGY_CRITICAL_DEFENSE_UP"};

// Share of the base that one upgrade grade adds.
float offenceShare(int grade)
{
    // Tests run from the lowest band up and the first match wins, so each bound is the last grade
    // of its band and the order must stay ascending. Grade 5 still gives 0.1 and grade 6 is the
    // first to give 0.15. The result is the share for this single grade, not a total over the
    // grades below it.
    if (grade <= 5)
        return 0.1f;
    // Covers grades 6 to 9, four steps. On a base of 100 they add 15 each, 60 together, on top of
    // the 50 from grades 1 to 5.
    if (grade <= 9)
        return 0.15f;
    // Covers grades 10 to 14, five steps. A base of 100 gains 20 at each, so it stands at 210
    // after grade 9 and at 310 after grade 14.
    if (grade <= 14)
        return 0.2f;
    // Open-ended band: grade 15 and every grade above it adds 0.3 of the base, with no cap applied
    // here. A base of 100 reaches 340 at grade 15 and 370 at grade 16.
    return 0.3f;
}

// Defence counterpart of offenceShare, with smaller shares and different band edges: the first
// band ends at grade 4 instead of 5, and the third at 13 instead of 14. The signature has to stay
// identical to offenceShare, because upgraded takes either one through the same function pointer
// type.
float defenceShare(int grade)
{
    // Four steps of 0.05. With a base below 20 the product is under one whole point, so the
    // minimum step in upgraded decides the gain: a base of 10 goes to 14 at grade 4, not to 12.
    if (grade <= 4)
        return 0.05f;
    // Covers grades 5 to 9. A base of 100 gains 10 at each, going from 120 after grade 4 to 170
    // after grade 9.
    if (grade <= 9)
        return 0.1f;
    // Covers grades 10 to 13, four steps. A base of 100 gains 15 at each and stands at 230 after
    // grade 13.
    if (grade <= 13)
        return 0.15f;
    // Grade 14 and everything above it, again without a cap here. A base of 100 becomes 250 at
    // grade 14 and 270 at grade 15.
    return 0.2f;
}

// Adds one step per grade from 1 up to the given grade, each step being a share of the original
// base, rounded down but never less than 1. Steps don't compound, since the growing sum is never
// fed back into share. With base 100, grade 10 and offenceShare the steps are 5 x 10, 4 x 15 and 1
// x 20, giving 230; with defenceShare they are 4 x 5, 5 x 10 and 1 x 15, giving 185. The share
// pointer is called without a null test, so it must point to a function.
std::uint16_t upgraded(std::uint16_t base, std::uint8_t grade, float (*share)(int))
{
    // Accumulates in 32 bits so that no addition wraps on the way: even 255 steps on a base of
    // 65535 stay near five million. Grade 0 skips the loop and returns the base unchanged.
    std::uint32_t sum = base;
    // The bound is inclusive because grade N has earned N steps. The counter is an int on purpose
    // of range: an 8-bit counter could never exceed a grade of 255, and the loop would not end.
    for (int g = 1; g <= grade; ++g) {
        // Rounding down happens per grade, not once on the total, and that changes results. For
        // base 15 at offence grade 2 each step is floor(1.5) = 1, giving 17, while rounding the
        // summed 3.0 would give 18. A 16-bit base converts to float exactly, and the float
        // constants used as shares lie slightly above their decimal values, so a product meant to
        // be whole, such as 0.15 x 100, doesn't slip down to the number below.
        std::uint32_t step = static_cast<std::uint32_t>(std::floor(share(g) * static_cast<float>(base)));
        // Guarantees that each grade raises the value by at least one point, which matters for
        // small bases. Base 7 at offence grade 1 yields floor(0.7) = 0, so 1 is added instead, and
        // grade 5 ends at 12. The same minimum applies to a base of 0, which comes out equal to
        // its grade.
        sum += step < 1 ? 1 : step;
    }
    // Narrowing to 16 bits keeps the low bits and does not saturate, so the result equals the sum
    // only up to 65535. Base 20000 at offence grade 15 sums to 68000 and is returned as 2464.
    return static_cast<std::uint16_t>(sum);
}

// One row of the battle attribute table. Code and value sit together so that both getters read the
// same row for the same attribute index and cannot drift apart when a row is edited.
struct BattleAttributeEffect {
    // System effect code, in the same numbering that indexes kSystemEffectNames; 0xFFFFFFFF marks
    // a row without an effect.
    std::uint32_t code;
    // Amount that goes with the code. It is 0 in the row without an effect, so a caller that adds
    // it blindly changes nothing.
    float value;
};

// Indexed directly by the battle attribute, so row order is part of the rules. Row 0 is the "no
// effect" row. Rows 1 to 5 resolve in the name table to ACTIVE_CRITICAL_BLOCK_UP,
// ACTIVE_ENERGY_CRITICAL_DEFENSE_UP, ACTIVE_PHYSICAL_ARMOR_PEN_UP, ACTIVE_ENERGY_ARMOR_PEN_UP and
// ACTIVE_PHYSICAL_CRITICAL_DEFENSE_UP, each with the value 5. The codes aren't ascending, so don't
// sort the rows. The two getters repeat the row count as a literal 6, which has to change together
// with the table.
constexpr BattleAttributeEffect kBattleAttributeEffects[] = {{0xFFFFFFFF, 0.0f}, {152, 5.0f}, {330, 5.0f},
                                                             {324, 5.0f},        {325, 5.0f}, {329, 5.0f}};

} // namespace combatrules_detail

// Condenses a character's stats into one score: a weighted stat sum times a level multiplier,
// scaled by 0.1, raised to at least 1 and truncated. Example: offences 100 and 80, defences 50 and
// 40, four ratings totalling 200, critical rates 5 and 5, attack speed rate 1000, LP 1000, EP 500,
// level 10, exponent 3. The stat sum is 405 + 300 + 70 = 775, the multiplier is 20 + 8 = 28, and
// 775 x 28 x 0.1 gives 2170. Many parameters share one type, so swapped arguments compile
// silently.
std::uint32_t Vyr_CalculatePowerLevel(std::uint16_t physicalOffence, std::uint16_t physicalDefence,
                                      std::uint16_t energyOffence, std::uint16_t energyDefence,
                                      std::uint16_t attackRate, std::uint16_t dodgeRate, std::uint16_t rating7,
                                      std::uint16_t rating8, std::uint16_t physicalCriticalRate,
                                      std::uint16_t energyCriticalRate, std::uint16_t attackSpeedRate,
                                      std::uint16_t maxLP, std::uint16_t maxEP, std::uint8_t level,
                                      std::uint8_t exponent)
{
    // The 16-bit operands are promoted to int before adding, so four maximal values can't wrap.
    // Offence and defence, physical and energy, all weigh the same here: moving a point from one
    // to another leaves the score unchanged.
    const int a = physicalOffence + physicalDefence + energyOffence + energyDefence;
    // These four ratings carry the lowest weight of all, 0.1 per point, since the sum enters the
    // scaled group below without a factor of its own.
    const int b = attackRate + dodgeRate + rating7 + rating8;
    // Kept apart from the other rates because it is multiplied by 20 below. After the 0.1 scale
    // one point of critical rate is worth 2.0, more than the 1.5 for a point of offence or
    // defence.
    const int c = physicalCriticalRate + energyCriticalRate;
    // A lower attack speed rate scores higher, because the rate is subtracted from 1300: 1000 adds
    // 30 to the sum, while 1500 takes 20 away. That subtraction has to stay in signed int, as an
    // unsigned type would turn the negative case into a huge number. The integer part is completed
    // before its single conversion to float, which keeps it free of rounding until then.
    const float s = 1.5f * static_cast<float>(a) + 0.2f * static_cast<float>(maxLP + maxEP) +
                    0.1f * static_cast<float>((1300 - attackSpeedRate) + 20 * c + b);
    // The level counts linearly, while the exponent counts as a power of two: 0 adds 1, 3 adds 8
    // and 10 adds 1024. ldexp scales 1.0f by that power exactly. Because the second term is at
    // least 1, a level of 0 doesn't wipe out the score.
    const float m = 2.0f * static_cast<float>(level) + std::ldexp(1.0f, exponent);
    // Multiplies from left to right, with 0.1f last. Float products round at each step, so
    // regrouping them can shift the result slightly, and the truncation below can turn that into a
    // difference of a whole point.
    float p = s * m * 0.1f;
    // Must come before the cast. The stat sum can be negative, for instance -70 when the attack
    // speed rate is 2000 and the other stats are 0, and converting a negative float of that size
    // to an unsigned integer is undefined in C++. The lowest score returned here is therefore 1,
    // never 0.
    if (p < 1.0f)
        p = 1.0f;
    // Drops the fraction instead of rounding, so 2170.9 is returned as 2170.
    return static_cast<std::uint32_t>(p);
}

// Offence after upgrades, without other bonuses. Pass the unupgraded base: feeding back an earlier
// result would count its grades twice and take the shares from a larger number. Base 100 stays 100
// at grade 0 and becomes 165 at grade 6.
std::uint16_t Vyr_GetFinalOffence(std::uint16_t base, std::uint8_t grade)
{
    // Physical and energy offence have no separate curves at this point; the only choice made is
    // which share function drives the loop.
    return combatrules_detail::upgraded(base, grade, &combatrules_detail::offenceShare);
}

// Same contract as the offence version, but on the flatter defence curve: base 100 becomes 130 at
// grade 5, where offence would be 150, and 270 at grade 15, where offence would be 340.
std::uint16_t Vyr_GetFinalDefence(std::uint16_t base, std::uint8_t grade)
{
    // Rounding, the one-point minimum and the 16-bit narrowing all live in upgraded, so a change
    // there moves offence and defence alike.
    return combatrules_detail::upgraded(base, grade, &combatrules_detail::defenceShare);
}

// Gives the effect code for a battle attribute, with 0xFFFFFFFF meaning none. Attribute 0 and any
// value from 6 up both end in that marker, so a caller can't tell "no attribute" from "unknown
// attribute". Test for the marker before using the result as an index; QelGetSystemEffectString
// accepts it and answers with its fallback text.
std::uint32_t GetBattleAttributeEffectCode(std::uint8_t battleAttribute)
{
    // The parameter is unsigned, so the upper bound alone keeps the index inside the table.
    // Attribute 1 yields 152 and attribute 5 yields 329.
    return battleAttribute < 6 ? combatrules_detail::kBattleAttributeEffects[battleAttribute].code : 0xFFFFFFFF;
}

// Companion to GetBattleAttributeEffectCode: call both with the same attribute to get a matching
// pair, such as 330 and 5 for attribute 2.
float GetBattleAttributeEffectApplyValue(std::uint8_t battleAttribute)
{
    // Uses the same bound as the code getter, so an out-of-range attribute gets the marker there
    // and 0 here, the same pair that row 0 holds.
    return battleAttribute < 6 ? combatrules_detail::kBattleAttributeEffects[battleAttribute].value : 0.0f;
}

// True for types 3 and 5 only. False doesn't mean harmful: types 2 and 4, for example, are neither
// bless, curse nor harmful by the three tests here.
bool Vyr_IsForBlessBuff(std::uint8_t activeType)
{
    // Shares no value with the curse or harmful tests, so at most one of bless and curse holds for
    // a type. Keep the sets disjoint when adding a type.
    return activeType == 3 || activeType == 5;
}

// Narrower than the harmful test: both types accepted here are also harmful, but harmful types 0
// and 6 are not curse buffs. Use this one when the question is about the buff and not about harm
// in general.
bool Vyr_IsForCurseBuff(std::uint8_t activeType)
{
    // A type added here has to be added to Vyr_IsHarmfulEffectType as well, or a curse buff would
    // stop counting as harmful.
    return activeType == 1 || activeType == 7;
}

// The curse buff types 1 and 7 plus types 0 and 6. Types from 8 up return false, so an unknown
// type is treated as not harmful.
bool Vyr_IsHarmfulEffectType(std::uint8_t activeType)
{
    // The values don't form one range, so they are listed singly; a check such as "6 or above"
    // would also catch undefined types.
    return activeType == 0 || activeType == 1 || activeType == 6 || activeType == 7;
}

// Translates a system effect code into its name, for example 0 into PASSIVE_MAX_LP_UP and 152 into
// ACTIVE_CRITICAL_BLOCK_UP. The text is a string literal that lives as long as the program, so
// callers must not free or modify it. Don't infer the kind of effect from the code's range: codes
// 316 and 317 are PASSIVE names amid ACTIVE ones.
const char* QelGetSystemEffectString(std::uint32_t code)
{
    // The name's position is its code, so inserting or reordering names shifts the codes after
    // them, including those stored in kBattleAttributeEffects. The table lists 331 names, codes 0
    // to 330. A smaller kSystemEffectCodeCount would not compile, while a larger one would leave
    // null entries at the end that this check lets through, so the constant and the list have to
    // grow together.
    return code < kSystemEffectCodeCount ? combatrules_detail::kSystemEffectNames[code] : "NOT DEFINED CODE";
}
