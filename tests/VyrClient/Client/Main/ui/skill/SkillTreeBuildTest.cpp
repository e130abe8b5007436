// A layout script made into tree nodes and lines: which records become nodes,
// which node owns each line, the messages for what cannot be built, and the
// tree's container grown to hold what it draws.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeItemGroup.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeParser.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeSkillItem.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CDialog.h"
#include "shared/tables/ActionTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"
#include "tools/dialogs/SkillTreeScriptWriter.h"

namespace {

using vyr_dialogs_tools::SkillTreeLine;
using vyr_dialogs_tools::SkillTreeNode;
using vyr_dialogs_tools::SkillTreeScriptWriter;

// Builds tree nodes and lines from layout scripts and checks what was made, what was left out and
// where it sits. SkillTreeScriptWriter turns nodes and lines into text, the parser reads that into
// records, and GenerateGuiItem, called directly or through CSkillCustomizeItemGroup, turns the
// records into items inside the container. The parser finds its tables through static state that
// SetUp fills and TearDown clears. Unlike in the reading tests, the skill table has records here,
// since a node is built only for a skill it can find.
class SkillTreeBuild : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Id 99 is not among these, which is why the node "fantasma" is refused.
        for (TBLIDX id : {2010u, 2020u, 2030u}) {
            auto* record = new sSKILL_TBLDAT{};
            record->tblidx = id;
            record->bValidity_Able = true;
            record->bySkill_Class = 1;
            record->bySkill_Type = 1;
            record->dwNext_Skill_Tblidx = INVALID_TBLIDX;
            // Gives the nodes their SP button, which the demo tree test looks for.
            record->bSelf_Train = true;
            ASSERT_TRUE(skills.AddTable(record, false, false));
        }
        CSkillCustomizeParser::SetCommonData(&skills, &combos, &actions, nullptr, &surfaces);
        // The width of 300 bounds where a node may stand; the height of 350 does not, as the
        // container can grow.
        container = std::make_unique<gui::CDialog>(CRectangle(0, 0, 300, 350), nullptr, &surfaces, false);
    }
    void TearDown() override { CSkillCustomizeParser::SetCommonData(nullptr, nullptr, nullptr, nullptr, nullptr); }

    CSkillTable skills;
    CQZBSetTable combos;
    CActionTable actions;
    gui::CSurfaceManager surfaces{nullptr};
    std::unique_ptr<gui::CDialog> container;
};

TEST_F(SkillTreeBuild, NodesAndLinesAndWhatIsLeftOut)
{
    const std::vector<SkillTreeNode> demo = SkillTreeScriptWriter::DemoNodes();
    struct Row {
        const char* name;
        std::vector<SkillTreeNode> nodes;
        std::vector<SkillTreeLine> lines;
        // In name order, because the item map is walked that way: "abajo" comes before "golpe"
        // though the script has it second.
        std::vector<std::string> built;
        // Lines listed by each built node: upgrade lines, option lines.
        std::vector<std::pair<int, int>> owned;
        // The whole text expected after building, with node messages first, in name order, and
        // line messages after them.
        std::string error;
    };
    // Building goes on past a bad record and leaves just that one out. An option line belongs to
    // the node it begins at and an upgrade line to the node it ends at, so in the demo tree
    // "golpe" has one option line and "onda" one upgrade line. A plain node is 73 x 55: at x 227
    // it ends at 300 and fits, at 228 it does not. A mastery node takes 143, so 158 + 143 = 301 is
    // too far. At the int's end, adding the size in an int would overflow.
    const Row rows[] = {
        {"the demo tree",
         demo,
         SkillTreeScriptWriter::DemoLines(),
         {"golpe", "onda", "patada"},
         {{0, 1}, {1, 0}, {0, 0}},
         ""},
        {"a node whose skill is not in the table",
         {demo[0], {"skill", "fantasma", 10, 200, 99, false}},
         {},
         {"golpe"},
         {{0, 0}},
         "\n [ fantasma ] Skill Component has wrong TblIdx ( 99 )\\n"},
        {"a line from a missing node",
         {demo[0]},
         {{"upgradeline", "rota", "nadie", "golpe", "", ""}},
         {"golpe"},
         {{0, 0}},
         "\n begin_skill [ nadie ] does not exists\\n"},
        {"a line to a missing node",
         {demo[0]},
         {{"optionline", "rota", "golpe", "nadie", "right", "left"}},
         {"golpe"},
         {{0, 0}},
         "\n end_skill [ nadie ] does not exists\\n"},
        {"an option line between sides that cannot be joined",
         {demo[0], demo[1]},
         {{"optionline", "torcida", "golpe", "patada", "left", "left"}},
         {"golpe", "patada"},
         {{0, 1}, {0, 0}},
         "[ torcida ] line has wrong position"},
        // The window is 300 wide; a tree may grow downwards, up to the GUI's coordinates.
        {"a node across the right edge",
         {demo[0], {"skill", "lejos", 228, 10, 2030, false}},
         {},
         {"golpe"},
         {{0, 0}},
         "\n [ lejos ] Skill Component is outside the window ( 228, 10 )\\n"},
        {"a mastery node across the right edge",
         {demo[0], {"skill", "lejos", 158, 10, 2030, true}},
         {},
         {"golpe"},
         {{0, 0}},
         "\n [ lejos ] Skill Component is outside the window ( 158, 10 )\\n"},
        {"x at the int's end",
         {demo[0], {"skill", "lejos", 2147483647, 10, 2030, false}},
         {{"optionline", "hacia", "golpe", "lejos", "right", "left"}},
         {"golpe"},
         {{0, 0}},
         "\n [ lejos ] Skill Component is outside the window ( 2147483647, 10 )\\n"
         "\n end_skill [ lejos ] does not exists\\n"},
        {"y at the int's end",
         {demo[0], {"skill", "lejos", 10, 2147483647, 2030, true}},
         {},
         {"golpe"},
         {{0, 0}},
         "\n [ lejos ] Skill Component is outside the window ( 10, 2147483647 )\\n"},
        {"left of and above the window",
         {demo[0], {"skill", "lejos", -1, 10, 2030, false}, {"skill", "arriba", 10, -2147483647, 2020, false}},
         {},
         {"golpe"},
         {{0, 0}},
         "\n [ arriba ] Skill Component is outside the window ( 10, -2147483647 )\\n"
         "\n [ lejos ] Skill Component is outside the window ( -1, 10 )\\n"},
        {"the last place that fits",
         {demo[0], {"skill", "abajo", 227, 32767 - 55, 2030, false}},
         {},
         {"abajo", "golpe"},
         {{0, 0}, {0, 0}},
         ""},
        {"one below it",
         {demo[0], {"skill", "abajo", 227, 32767 - 54, 2030, false}},
         {},
         {"golpe"},
         {{0, 0}},
         "\n [ abajo ] Skill Component is outside the window ( 227, 32713 )\\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string text = SkillTreeScriptWriter::Text(r.nodes, r.lines);
        CSkillCustomizeParser parser(text.data(), text.size());
        // The script itself must read without a message, so the text compared after building comes
        // from the building step.
        ASSERT_EQ(parser.GetErrorText(), "");
        // The result is 1 for rows with left-out nodes or lines too; what went wrong is told by
        // the error text alone.
        EXPECT_EQ(parser.GenerateGuiItem(container.get()), 1);
        EXPECT_EQ(parser.GetErrorText(), r.error);
        EXPECT_TRUE(parser.GetSkillRecords().empty()) << "the records are freed";
        EXPECT_TRUE(parser.GetLineRecords().empty());
        // Stops on a wrong count, since the loop below uses its counter as an index into built and
        // owned.
        ASSERT_EQ(parser.GetSkillItems().size(), r.built.size());
        std::size_t i = 0;
        for (const auto& [name, node] : parser.GetSkillItems()) {
            EXPECT_EQ(name, r.built[i]);
            int upgrade = 0, option = 0;
            for (const auto& line : node->GetLines())
                ++(line->GetKind() == CSkillCustomizeLineItem::UPGRADE ? upgrade : option);
            EXPECT_EQ(std::make_pair(upgrade, option), r.owned[i]) << name;
            ++i;
        }
    }
}

TEST_F(SkillTreeBuild, TheDemoTreesNodesSitWhereTheScriptPutsThem)
{
    const std::string text =
        SkillTreeScriptWriter::Text(SkillTreeScriptWriter::DemoNodes(), SkillTreeScriptWriter::DemoLines());
    CSkillCustomizeParser parser(text.data(), text.size());
    parser.GenerateGuiItem(container.get());
    const auto& nodes = parser.GetSkillItems();
    ASSERT_EQ(nodes.size(), 3u);
    const CSkillCustomizeSkillItem& strike = *nodes.at("golpe");
    const CSkillCustomizeSkillItem& wave = *nodes.at("onda");
    // A plain node's panel starts at its scripted place and measures 73 x 55.
    EXPECT_EQ(strike.GetPanelRect(), (skill_tree::Rect{10, 10, 83, 65}));
    // A mastery panel is set in by 4 from the scripted (97, 90), giving (101, 94), and measures
    // 139 x 45.
    EXPECT_EQ(wave.GetPanelRect(), (skill_tree::Rect{101, 94, 240, 139})) << "a mastery node";
    EXPECT_EQ(strike.GetBaseIndex(), 2010u);
    ASSERT_NE(strike.GetSPButton(), nullptr) << "self-taught";
    EXPECT_NE(strike.GetRPButton(), nullptr);
    EXPECT_EQ(wave.GetRPButton(), nullptr) << "no RP button on a mastery node";
    ASSERT_NE(wave.GetNameBox(), nullptr);
    // The wave's upgrade bar runs from the strike down into it; lit only when told.
    ASSERT_EQ(wave.GetLines().size(), 1u);
    const CSkillCustomizeLineItem& bar = *wave.GetLines()[0];
    // The flags say whether each end is a mastery node: the strike is not, the wave is.
    EXPECT_EQ(bar.GetSegments(), skill_tree::UpgradeLine(strike.GetPanelRect(), false, wave.GetPanelRect(), true));
    EXPECT_FALSE(bar.IsActive());
    // Taken while the bar is unlit, to compare with the value after lighting it.
    const std::int32_t unlit = wave.GetBottomPos();
    // The map is const but holds pointers, so the node behind one can still be changed.
    CSkillCustomizeSkillItem& mutableWave = *nodes.at("onda");
    // The switch reaches the lines of the given kind, and this node's single line is an upgrade
    // line.
    mutableWave.SetLineActive(true, CSkillCustomizeLineItem::OPTION);
    EXPECT_FALSE(bar.IsActive()) << "an option switch leaves the upgrade bar";
    mutableWave.SetLineActive(true, CSkillCustomizeLineItem::UPGRADE);
    EXPECT_TRUE(bar.IsActive());
    EXPECT_EQ(wave.GetBottomPos(), unlit) << "the bar ends above the wave's bottom";
    // Learned and back: the background pair follows.
    mutableWave.SetActive(true);
    EXPECT_TRUE(wave.IsLearnedLook());
    mutableWave.SetActive(false);
    EXPECT_FALSE(wave.IsLearnedLook());
}

// An option line runs from the top node's foot down to a node the tree does
// not show: the line is drawn all the same, unlit, and the container grows
// to its lowest edge, lit or not, so the scroll bar reaches it.
TEST_F(SkillTreeBuild, TheContainerGrowsToTheLowestEdgeOfTheLinesItsNodesDraw)
{
    // Added for this test on top of the fixture's three skills, so that one node of the tree can
    // be a hidden one.
    auto* hidden = new sSKILL_TBLDAT{};
    hidden->tblidx = 2040;
    hidden->bValidity_Able = true;
    hidden->bySkill_Class = 1;
    hidden->bySkill_Type = 1;
    hidden->dwNext_Skill_Tblidx = INVALID_TBLIDX;
    // This makes the node start out hidden. It is still built and can still be the end of a line.
    hidden->bDefault_Display_Off = true;
    ASSERT_TRUE(skills.AddTable(hidden, false, false));
    const std::vector<SkillTreeNode> nodes{{"skill", "arriba", 10, 10, 2010u, false},
                                           {"skill", "oculta", 200, 600, 2040u, false}};
    const std::vector<SkillTreeLine> lines{{"optionline", "bajada", "arriba", "oculta", "down", "left"}};
    const std::string text = SkillTreeScriptWriter::Text(nodes, lines);
    // The group is given a plain pointer to the container, which stays the fixture's own.
    CSkillCustomizeItemGroup group(container.get(), nullptr);
    // The group takes over the parser here, so from now on the items and the error text are
    // reached through GetParser().
    group.GenerateSkillItem(std::make_unique<CSkillCustomizeParser>(text.data(), text.size()), "prueba.scr", 1);
    ASSERT_EQ(group.GetParser()->GetErrorText(), "");
    const auto& built = group.GetParser()->GetSkillItems();
    ASSERT_EQ(built.size(), 2u);
    // The node is in the map but not on show, so a count of built items is not a count of visible
    // ones.
    EXPECT_FALSE(built.at("oculta")->IsShow());
    const CSkillCustomizeSkillItem& top = *built.at("arriba");
    // The option line is listed by the node it begins at, so the visible node accounts for an edge
    // that lies far below its own panel.
    ASSERT_EQ(top.GetLines().size(), 1u);
    const CSkillCustomizeLineItem& drop = *top.GetLines()[0];
    EXPECT_FALSE(drop.IsActive());
    // Down from (33, 61) to the hidden node's left side at y 614, one corner of 26 and a run into it.
    EXPECT_EQ(drop.GetBottom(), 640);
    EXPECT_EQ(top.GetBottomPos(), 640) << "its line's edge, though unlit";
    // The container keeps 15 below the lowest edge, so it grows from 350 to 655.
    EXPECT_EQ(group.GetContainer()->GetHeight(), 640 + 15);
}

} // namespace
