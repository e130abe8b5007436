// The animation keyword dictionary: the compiled numbering in its tables,
// the numbered families, case, and the projectile effect file's form.
#include "presentation/character/QelPLCharacterParser.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using Parser = CQelPLCharacterParser;
// GetKey answers this for a word its table lacks. It has to differ from 0, because an entry whose
// value has no digits is stored under 0, as PRJ_WORD shows below.
constexpr unsigned int kNone = CQelMatchingTable::kNotFound;

TEST(CharacterParser, TheCompiledTablesShareOneNumbering)
{
    const Parser* parser = Parser::GetInstance();
    const CQelMatchingTable& full = parser->GetTable(Parser::KEYWORD_CHARACTER);
    const CQelMatchingTable& first = parser->GetTable(Parser::KEYWORD_CHARACTER_REDUCED);
    const CQelMatchingTable& second = parser->GetTable(Parser::KEYWORD_CHARACTER_REDUCED_2);
    const CQelMatchingTable& vehicle = parser->GetTable(Parser::KEYWORD_VEHICLE);

    // A row holds a keyword and the number expected from the full table and the two reduced ones.
    // A word may be missing from some of them, but where two of them have it the number agrees:
    // TURN_LEFT is 20 in full and second and absent from first.
    struct {
        const char* keyword;
        unsigned int full, first, second;
    } const cases[] = {
        {"NML_IDLE_LOOP", 2, 2, 2},
        {"WALK_FRONT", 15, 15, 15},
        {"RUN_FRONT", 16, 16, 16},
        {"NML_SPAWN", kNone, 1, 1},
        {"SIT_HURT", 10, 10, kNone},
        {"TURN_LEFT", 20, kNone, 20},
        {"NML_DGUN_SIT_UP", 70, kNone, kNone},
        {"BTL_DEF_FP_LOOP", 500, 500, 500},
        {"BTL_DEF_STUN", 512, 512, 512},
        {"BTL_DEF_COUNTER", 513, kNone, kNone},
        {"BTL_DEF_QZB_FALL_DOWN_HURT", 524, 524, 524},
        {"BTL_DGUN_GUARD_CRUSH", 566, kNone, kNone},
        {"ATK_DEF_1", 1000, 1000, 1000},
        {"ATK_GUN_3", 1014, kNone, kNone},
        {"ATK_DGUN_6", 1029, kNone, kNone},
        {"SOC_POKE", 1514, 1514, 1514},
        {"TRANS_SPAWN", 4505, 4505, kNone},
        {"VEHICLE_SRP2_LANDING", 5107, kNone, kNone},
        {"SKILL_0", 2000, 2000, 2000},
        {"SKILL_199", 2199, 2199, 2199},
        {"SKILL_200", kNone, kNone, kNone},
        {"QZB_49", 3049, kNone, kNone},
        {"TRIGGER_99", 4099, 4099, 4099},
        {"ITEM_USE_49", 6049, kNone, kNone},
        {"run_front", kNone, kNone, kNone},
        {"VEHICLE_JUMP", kNone, kNone, kNone},
    };
    // The numbered families are probed at their edges. SKILL_0 is 2000 and the suffix is added to
    // it, so SKILL_199 gives 2199, while SKILL_200 is past the end and must not be found. The
    // lower-case run_front shows that lookup heeds case.
    for (const auto& c : cases) {
        EXPECT_EQ(full.GetKey(c.keyword), c.full) << c.keyword;
        EXPECT_EQ(first.GetKey(c.keyword), c.first) << c.keyword;
        EXPECT_EQ(second.GetKey(c.keyword), c.second) << c.keyword;
    }
    EXPECT_EQ(vehicle.GetKey("VEHICLE_IDLE"), 1u);
    EXPECT_EQ(vehicle.GetKey("VEHICLE_JUMP"), 5u);
    EXPECT_EQ(vehicle.GetKey("VEHICLE_LANDING"), 8u);

    // The way back from number to word gives null for a number without an entry. That includes 1
    // here, since NML_SPAWN is in the reduced tables but not in the full one.
    ASSERT_NE(full.GetString(16), nullptr);
    EXPECT_EQ(*full.GetString(16), "RUN_FRONT");
    EXPECT_EQ(full.GetString(71), nullptr);
    EXPECT_EQ(full.GetString(1), nullptr);
    // A search over several tables must go on past one that lacks the entry: the full table has no
    // NML_SPAWN, so the answer 1 comes from the second table listed.
    EXPECT_EQ(parser->FindKey("NML_SPAWN", {Parser::KEYWORD_CHARACTER, Parser::KEYWORD_CHARACTER_REDUCED_2}), 1u);
    ASSERT_NE(parser->FindString(1, {Parser::KEYWORD_CHARACTER, Parser::KEYWORD_CHARACTER_REDUCED}), nullptr);
    EXPECT_EQ(*parser->FindString(1, {Parser::KEYWORD_CHARACTER, Parser::KEYWORD_CHARACTER_REDUCED}), "NML_SPAWN");
    EXPECT_TRUE(parser->GetTable(Parser::KEYWORD_UNUSED).IsEmpty());
}

TEST(CharacterParser, MatchingTablesOverwriteEitherSide)
{
    CQelMatchingTable table;
    // The two directions are written separately and the last write wins in both. The second Add
    // hands the string of number 1 from A to B, and the third moves A's key to 2.
    table.Add("A", 1);
    table.Add("B", 1);
    table.Add("A", 2);
    EXPECT_EQ(table.GetKey("A"), 2u);
    EXPECT_EQ(table.GetKey("B"), 1u);
    EXPECT_EQ(*table.GetString(1), "B");
    EXPECT_EQ(*table.GetString(2), "A");
}

TEST(CharacterParser, TheProjectileFileNamesItsTypesBetweenItsMarkers)
{
    TempFolder tmp{"vyr_sldef_"};
    Parser* parser = Parser::GetInstance();
    const CQelMatchingTable& types = parser->GetTable(Parser::KEYWORD_PROJECTILE_EFFECT);

    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the parser opens it.
    std::ofstream("broken.lua") << "BEGIN_ENERGY_TYPE 0\nBROKEN_A = 1\n";
    EXPECT_FALSE(parser->LoadLuaProjectileEffectType("broken.lua"));
    // The begin marker has no equals sign, so loading stops on the first line, numbered 0, and
    // BROKEN_A on the next line never reaches the table.
    EXPECT_EQ(parser->GetLastError(), "error syntax Line:0 \n") << "lines count from 0";
    EXPECT_EQ(types.GetKey("BROKEN_A"), kNone);

    // OUTSIDE stands before the begin marker and AFTER behind the end marker. Both are well-formed
    // assignments, so their absence from the table can come from nothing but their place.
    std::ofstream("sldef.lua") << "-- projectile kinds\nOUTSIDE = 3\nBEGIN_ENERGY_TYPE = 0\n"
                                  "PRJ_A = 7\nPRJ_B = 9\nPRJ_WORD = \"x\"\nEND_ENERGY_TYPE = 0\nAFTER = 4\n";
    // The game's file is Lua: the fixture is too, by the real compiler's judgement.
    if (std::system("luac -v >/dev/null 2>&1") == 0) {
        // With -p luac just parses the fixture and writes no output; the check is left out on
        // machines without luac.
        EXPECT_EQ(std::system("luac -p sldef.lua"), 0);
    }
    EXPECT_TRUE(parser->LoadLuaProjectileEffectType("sldef.lua"));
    EXPECT_EQ(types.GetKey("PRJ_A"), 7u);
    EXPECT_EQ(types.GetKey("PRJ_B"), 9u);
    // The word is registered all the same, under 0, and so can be told from a missing one.
    EXPECT_EQ(types.GetKey("PRJ_WORD"), 0u) << "a value without digits reads as 0";
    ASSERT_NE(types.GetString(9), nullptr);
    EXPECT_EQ(*types.GetString(9), "PRJ_B");
    EXPECT_EQ(types.GetKey("OUTSIDE"), kNone);
    EXPECT_EQ(types.GetKey("AFTER"), kNone);

    std::ofstream("cut.lua") << "BEGIN_ENERGY_TYPE = 0\nPRJ_C = 5\nPRJ_D 6\n";
    EXPECT_FALSE(parser->LoadLuaProjectileEffectType("cut.lua"));
    EXPECT_EQ(parser->GetLastError(), "error syntax Line:2 \n");
    EXPECT_EQ(types.GetKey("PRJ_C"), 5u) << "entries before the fault stay";
    EXPECT_FALSE(parser->LoadLuaProjectileEffectType("absent.lua"));
}

} // namespace
