// The skill tree layout script reader: what each record takes, every fault's
// message, the bounds on outside data, and the fuzz seeds the writer makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeParser.h"
#include "gui/core/CSurfaceManager.h"
#include "shared/tables/ActionTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"
#include "tests/support/VyrTestPaths.h"
#include "tools/dialogs/SkillTreeScriptWriter.h"

namespace {

// Reads short layout scripts with CSkillCustomizeParser and compares its records and error text
// with what each script should give. The parser does its reading in the constructor, so a test
// looks at GetErrorText, GetSkillRecords and GetLineRecords straight after building one. The
// tables and surface manager reach it through the static SetCommonData, which makes them state
// shared by the parsers a test builds; SetUp lends the fixture's members and TearDown takes them
// back. Scripts come either as literals or from SkillTreeScriptWriter, whose output is also held
// against the stored fuzz seeds.
class SkillTreeScriptTest : public ::testing::Test
{
protected:
    void SetUp() override { CSkillCustomizeParser::SetCommonData(&skills, &combos, &actions, nullptr, &surfaces); }
    // The static pointers would otherwise go on pointing at this fixture's members after they are
    // destroyed.
    void TearDown() override { CSkillCustomizeParser::SetCommonData(nullptr, nullptr, nullptr, nullptr, nullptr); }
    static std::string ErrorOf(const std::string& text)
    {
        // A temporary parser is enough here: the text goes back as a string of its own, so it
        // outlives the parser.
        CSkillCustomizeParser parser(text.data(), text.size());
        return parser.GetErrorText();
    }

    // The tables stay empty in these tests. Reading a script needs them to be set, but does not
    // look up the ids it names: 2020 and 7 are taken without a message.
    CSkillTable skills;
    CQZBSetTable combos;
    CActionTable actions;
    gui::CSurfaceManager surfaces{nullptr};
};

TEST_F(SkillTreeScriptTest, TheWritersTreeReadsBackWhole)
{
    using vyr_dialogs_tools::SkillTreeScriptWriter;
    const std::string text =
        SkillTreeScriptWriter::Text(SkillTreeScriptWriter::DemoNodes(), SkillTreeScriptWriter::DemoLines());
    CSkillCustomizeParser parser(text.data(), text.size());
    EXPECT_EQ(parser.GetErrorText(), "");
    // Stops the test on a wrong count, ahead of the lookups by name, where at() throws for a name
    // that is not there.
    ASSERT_EQ(parser.GetSkillRecords().size(), 3u);
    const auto& wave = *parser.GetSkillRecords().at("onda");
    EXPECT_EQ(wave.m_nX, 97);
    EXPECT_EQ(wave.m_nY, 90);
    EXPECT_TRUE(wave.m_bMastery);
    EXPECT_EQ(wave.m_tblidxBaseSkill, 2020u);
    EXPECT_EQ(wave.m_byKind, stSKILLCUSTOMIZEPARSEDSKILL::KIND_SKILL);
    ASSERT_EQ(parser.GetLineRecords().size(), 2u);
    const auto& option = *parser.GetLineRecords().at("golpe_patada");
    EXPECT_EQ(option.m_byKind, stSKILLCUSTOMIZEPARSEDLINE::KIND_OPTION);
    EXPECT_EQ(option.m_strBeginSkill, "golpe");
    EXPECT_EQ(option.m_strEndSkill, "patada");
    EXPECT_EQ(option.m_byBeginPos, stSKILLCUSTOMIZEPARSEDLINE::RIGHT);
    EXPECT_EQ(option.m_byEndPos, stSKILLCUSTOMIZEPARSEDLINE::LEFT);
    const auto& upgrade = *parser.GetLineRecords().at("golpe_onda");
    EXPECT_EQ(upgrade.m_byBeginPos, stSKILLCUSTOMIZEPARSEDLINE::NONE) << "upgrade lines need no sides";
}

TEST_F(SkillTreeScriptTest, ValuesJoinTheirTokensAndWordsIgnoreCase)
{
    // A value is the run of tokens up to its semicolon joined without spaces, so "- 20" gives -20
    // and "1 0" gives 10. Type words, variable names and values such as True and Down match in any
    // case, but "Uno" and "uno" stay two different records.
    const std::string text = "SKILL Uno { X = - 20 ; y = 1 0 ; MASTERY = True ; Base_SkillIndex = 7 ; }\n"
                             "qzb uno { x = 3 ; }\n" // another name: names keep their case
                             "Action dos { x = 4 ; }\n"
                             "UpgradeLine Uno { Begin_Skill = Uno ; END_SKILL = uno ; BEGIN_ATTACHPOS = Down ; }\n";
    CSkillCustomizeParser parser(text.data(), text.size());
    EXPECT_EQ(parser.GetErrorText(), "");
    // Skill, qzb and action records share one map and are told apart by m_byKind, so a name has to
    // be unique across the three kinds.
    ASSERT_EQ(parser.GetSkillRecords().size(), 3u);
    const auto& one = *parser.GetSkillRecords().at("Uno");
    EXPECT_EQ(one.m_nX, -20);
    EXPECT_EQ(one.m_nY, 10);
    EXPECT_TRUE(one.m_bMastery);
    EXPECT_EQ(one.m_tblidxBaseSkill, 7u);
    EXPECT_EQ(parser.GetSkillRecords().at("uno")->m_byKind, stSKILLCUSTOMIZEPARSEDSKILL::KIND_QZB);
    EXPECT_EQ(parser.GetSkillRecords().at("dos")->m_byKind, stSKILLCUSTOMIZEPARSEDSKILL::KIND_ACTION);
    ASSERT_EQ(parser.GetLineRecords().count("Uno"), 1u) << "a line may share a node's name";
    EXPECT_EQ(parser.GetLineRecords().at("Uno")->m_byBeginPos, stSKILLCUSTOMIZEPARSEDLINE::DOWN);
}

// One script, the exact text it must leave in the error, and the number of node records still held
// afterwards. A record counts once its closing brace has been read: a fault inside the braces of
// the first record leaves 0.
struct SScriptFaultRow {
    const char* name;
    std::string text;
    std::string error;
    std::size_t nodesKept;
};

TEST_F(SkillTreeScriptTest, EachFaultEndsTheReadWithItsMessage)
{
    // Two complete records to put ahead of a fault; the rows that use them expect both to survive
    // it.
    const std::string good = "skill a { x = 1 ; } skill b { y = 2 ; } ";
    // The messages end in a backslash and the letter n, two characters and not a line break, and
    // those about a wrong name or value inside a record have no such ending. A script without
    // records is no fault. The length rows sit one past their limits, 256 against 255 for a name
    // and 1025 against 1024 for a value. A line record does not add to nodesKept, hence 0 for the
    // repeated line name.
    const SScriptFaultRow rows[] = {
        {"empty", "", "", 0},
        {"comments only", "# nothing\n// here either\n", "", 0},
        {"unknown type after two records", good + "tree c { }", "[tree] Type Name is Wrong\\n", 2},
        {"brace for a name", "skill { }", "Name is Invalid\\n", 0},
        {"same node name", good + "skill a { }", "Name Error. Same Skill Name Exist. [a]\\n", 2},
        {"same line name", "optionline l { } upgradeline l { }", "Name Error. Same Line Name Exist. [l]\\n", 0},
        {"no brace", "skill a x", "Missing '{' following declaration of [ a ]\\n", 0},
        {"ends after the type word", "skill", "Missing '{' following declaration of [  ]\\n", 0},
        {"operator for a variable", "skill a { = }", "Expected variable-name of '}' of [ a ]\\n", 0},
        {"no value", "skill a { x ; }", "No Value in xof [ a ]\\n", 0},
        {"no equals", "skill a { x 1 ; }", "Expected = Operator of [ a ]\\n", 0},
        {"ends after the brace", "skill a {", "Expected = Operator of [ a ]\\n", 0},
        {"ends after a variable name", "skill a { x", "Expected = Operator of [ a ]\\n", 0},
        {"ends inside a value", "skill a { x = 1", "Expected ';' of [ a ]\\n", 0},
        {"unknown variable", "skill a { z = 1 ; }", "[ a ] : Value Name is Wrong", 0},
        {"bad mastery", "skill a { mastery = yes ; }", "[ a ] : type Mastery is Wrong", 0},
        {"bad begin side", "optionline l { begin_attachpos = middle ; }", "[ l ] : Begin LinePos is Wrong", 0},
        {"bad end side", "optionline l { end_attachpos = 3 ; }", "[ l ] : End LinePos is Wrong", 0},
        {"a line's variable on a node", "skill a { begin_skill = b ; }", "[ a ] : Value Name is Wrong", 0},
        {"name too long", "skill " + std::string(256, 'n') + " { }", "Name Error. Name longer than 255 characters\\n",
         0},
        {"value too long", "skill a { x = " + std::string(1025, '1') + " ; }",
         "Value longer than 1024 characters of [ a ]\\n", 0},
    };
    for (const SScriptFaultRow& row : rows) {
        SCOPED_TRACE(row.name);
        CSkillCustomizeParser parser(row.text.data(), row.text.size());
        EXPECT_EQ(parser.GetErrorText(), row.error);
        EXPECT_EQ(parser.GetSkillRecords().size(), row.nodesKept);
    }
}

TEST_F(SkillTreeScriptTest, AScriptHoldsABoundedNumberOfRecords)
{
    std::string text;
    // The <= writes one record more than the limit: n0 to n1000 are 1001 records, so the last is
    // refused and the 1000 before it are kept.
    for (std::size_t i = 0; i <= CSkillCustomizeParser::kMaxRecords; ++i)
        text += "skill n" + std::to_string(i) + " { x = 1 ; }\n";
    CSkillCustomizeParser parser(text.data(), text.size());
    EXPECT_EQ(parser.GetErrorText(), "Too many records: at most 1000\\n");
    EXPECT_EQ(parser.GetSkillRecords().size(), CSkillCustomizeParser::kMaxRecords);
    EXPECT_EQ(ErrorOf("skill a { x = 99999999999 ; }"), "") << "a number past the int range is clamped";
}

TEST_F(SkillTreeScriptTest, MissingTablesOrFileAreReported)
{
    // Each missing piece adds its own message, in the order skill table, QZB table, surface
    // manager. The fourth argument is null here as it is in SetUp, and draws no message.
    CSkillCustomizeParser::SetCommonData(nullptr, nullptr, &actions, nullptr, nullptr);
    EXPECT_EQ(ErrorOf("skill a { }"), "[[ SkillTable  ]] table does not exist\\n"
                                      "[[ QZBTable ]] table does not exist\\n"
                                      "[[ SurfaceManager ]] does not exist\\n");
    // With the full set back in place, the message checked next can come from the file alone.
    CSkillCustomizeParser::SetCommonData(&skills, &combos, &actions, nullptr, &surfaces);
    // This constructor takes a path, where the others in these tests take a buffer and its length.
    CSkillCustomizeParser missing("gui\\skill\\NO_SUCH_SKILL.scr");
    EXPECT_EQ(missing.GetErrorText(), "[[ gui\\skill\\NO_SUCH_SKILL.scr ]] file does not exist\\n");
    EXPECT_TRUE(missing.GetSkillRecords().empty());
}

TEST_F(SkillTreeScriptTest, TheFuzzSeedsAreTheWritersScripts)
{
    using vyr_dialogs_tools::SkillTreeScriptWriter;
    const std::filesystem::path seeds = std::filesystem::path(VYR_SOURCE_DIR) / "fuzz" / "corpus" / "skill_tree_script";
    // The expected text is made afresh on each run, so a change to the writer or its demo tree
    // fails here until the stored seeds are written again.
    const std::pair<const char*, std::string> expected[] = {
        {"demo_tree.scr",
         SkillTreeScriptWriter::Text(SkillTreeScriptWriter::DemoNodes(), SkillTreeScriptWriter::DemoLines())},
        {"empty_tree.scr", SkillTreeScriptWriter::Text({}, {})},
    };
    for (const auto& [file, text] : expected) {
        SCOPED_TRACE(file);
        // Binary mode keeps line endings as stored, so the comparison is byte for byte. A file
        // that cannot be opened reads as empty text, which shows up as a mismatch for the demo
        // tree.
        std::ifstream in(seeds / file, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        EXPECT_EQ(read.str(), text) << "write it again with SkillTreeScriptWriter::Text";
        EXPECT_EQ(ErrorOf(read.str()), "");
    }
}

} // namespace
