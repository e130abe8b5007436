// The client rules outside a world: no lobby, no running concept.
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/VyrLogicRules.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CPanel.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Filled by the alarm hook below. It stands at namespace scope so that the hook can be a lambda
// without captures.
std::vector<std::string> g_ruleKeys;

TEST(LogicRules, WithoutAWorldTheRulesTakeTheirDefaults)
{
    CVyrAlarmLink::SHooks alarms;
    alarms.pKeyAlarm = [](const std::string& key, int) { g_ruleKeys.push_back(key); };
    // The hook has to be linked before the rule runs, and the key list is cleared after linking,
    // so the comparison sees just the keys that this one call raised.
    CVyrAlarmLink::Link(alarms);
    g_ruleKeys.clear();
    Logic_ShowRegenBox();
    // The whole vector is compared, so a second alarm would fail the test as surely as a missing
    // one. It is an EXPECT, so a mismatch still goes on to UnLink and the hook does not stay
    // behind for later tests.
    EXPECT_EQ(g_ruleKeys, std::vector<std::string>{"DST_REGEN_PLAYER_MAINWORLD_WITH_TUMO"});
    CVyrAlarmLink::UnLink();
    EXPECT_EQ(Logic_GetCurrentChannel(), 255) << "no lobby";

    // The update type is tested as a bit: 0x14 is 0x10 + 0x4, so asking for 0x4 finds it and
    // asking for 0x2 does not. A null notice answers false.
    const SQelEventSobInfoUpdate notice{1, 0x14, 0};
    EXPECT_TRUE(Logic_IsUpdateType(0x4, &notice));
    EXPECT_FALSE(Logic_IsUpdateType(0x2, &notice));
    EXPECT_FALSE(Logic_IsUpdateType(0x4, nullptr));
}

TEST(LogicRules, GradesAndAttributesHaveTheirColours)
{
    EXPECT_EQ(Logic_GetItemRankColor(2), 0xEABF94u);
    EXPECT_EQ(Logic_GetItemRankColor(5), 0xD279E7u);
    EXPECT_EQ(Logic_GetItemRankColor(9), 0xFEFEFEu);
    EXPECT_EQ(Logic_GetBattleAttributeColor(4), 0xFF9E26u);
    // Attribute 6 still has a colour, although the icon test below gets an empty surface for it.
    EXPECT_EQ(Logic_GetBattleAttributeColor(6), 0xB4B4B4u);
    EXPECT_EQ(Logic_GetItemRankName(0), L"") << "no grade 0";
}

} // namespace

namespace {

// The dialog link's function captures nothing, so it reaches the fixture's manager through this
// pointer. SetUp sets it and TearDown nulls it, because the manager dies with the fixture.
gui::CSurfaceManager* g_iconSurfaces = nullptr;

// Each named surface of the page stands at its own left edge, so that the
// surface a rule picks tells its name.
class IconSurfaces : public ::testing::Test
{
protected:
    // The order matters: the page is written, then loaded, and only then linked. A failed ASSERT
    // leaves SetUp early, and the test body does not run.
    void SetUp() override
    {
        vyr_guiscript::GuiScriptWriter common;
        int left = 0;
        for (const char* name : {"srfHuman_Fighter", "srfKar_Gumeri_Out", "srfGamble_Merchant", "srfWeapon_Merchant",
                                 "srfHonest", "srfHonestSmall", "srfFunny"}) {
            common.Block("surface", name).Rect(left, 0, 10, 10);
            lefts[name] = left;
            // Surfaces are 10 wide and 20 apart, so the left edges run 0, 20, 40 up to 120 for
            // srfFunny. Asking lefts for a name that is not in this list would add it with 0, the
            // edge of srfHuman_Fighter.
            left += 20;
        }
        ASSERT_TRUE(common.Write("GameCommon.srf"));
        ASSERT_TRUE(surfaces.AddPage("GameCommon.srf"));
        g_iconSurfaces = &surfaces;
        SVyrDialogLink link;
        link.pfnSurfaceManager = [] { return g_iconSurfaces; };
        Vyr_LinkDialogs(link);
    }
    void TearDown() override
    {
        // Linking an empty set takes the lookup away while the manager still lives; the members
        // are destroyed after TearDown.
        Vyr_LinkDialogs({});
        g_iconSurfaces = nullptr;
    }
    int Left(const gui::CSurface& surface) const { return surface.m_BaseShot.rtRect.left; }
    // A refused code is told by its zero width, since a left edge of 0 belongs to a real surface
    // here.
    bool Empty(const gui::CSurface& surface) const { return surface.m_BaseShot.rtRect.GetWidth() == 0; }

    TempFolder folder{"vyr_icons_"};
    gui::CResourceManager resources;
    // It holds the address of resources, so it must be declared after it, and is destroyed before
    // it.
    gui::CSurfaceManager surfaces{&resources};
    std::map<std::string, int> lefts;
};

TEST_F(IconSurfaces, ClassJobAndAttributeIconsComeFromTheirPlaceInTheTable)
{
    EXPECT_EQ(Left(Logic_GetPCClassIconSurface(0, false)), lefts["srfHuman_Fighter"]);
    // Class 20 is the last one accepted, 21 the first refused; the flag picks the outlined
    // picture.
    EXPECT_EQ(Left(Logic_GetPCClassIconSurface(20, true)), lefts["srfKar_Gumeri_Out"]) << "the outline";
    EXPECT_TRUE(Empty(Logic_GetPCClassIconSurface(21, false))) << "no class 21";
    EXPECT_EQ(Left(Logic_GetNPCClassIconSurface(200, false)), lefts["srfGamble_Merchant"]) << "job 200 gambles";
    EXPECT_EQ(Left(Logic_GetNPCClassIconSurface(38, false)), lefts["srfGamble_Merchant"]);
    EXPECT_EQ(Left(Logic_GetNPCClassIconSurface(0, false)), lefts["srfWeapon_Merchant"]);
    EXPECT_TRUE(Empty(Logic_GetNPCClassIconSurface(35, false))) << "job 35 is refused";
    // Here the flag picks the size: true gives the full icon, false the small one.
    EXPECT_EQ(Left(Logic_GetBattleAttributeIconSurface(1, true)), lefts["srfHonest"]);
    EXPECT_EQ(Left(Logic_GetBattleAttributeIconSurface(1, false)), lefts["srfHonestSmall"]);
    EXPECT_EQ(Left(Logic_GetBattleAttributeIconSurface(5, true)), lefts["srfFunny"]);
    EXPECT_TRUE(Empty(Logic_GetBattleAttributeIconSurface(6, true)));

    gui::CPanel panel(nullptr, &surfaces);
    // The panel needs a surface beforehand: on an empty panel, adding and replacing would both
    // leave one surface.
    panel.AddSurface(Logic_GetPCClassIconSurface(0, false));
    Logic_SetBattleAttributeMark(&panel, 5, true);
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(panel.GetSurface()->size(), 1u) << "the mark replaces what the panel showed";
    EXPECT_EQ(Left(panel.GetSurface()->front()), lefts["srfFunny"]);
}

TEST(LogicRules, ACounterpartMoreThanThreeLevelsUpIsAboveOneBelowIsBelow)
{
    const auto set = [](CQelSobLifeAttr& attr, std::uint32_t classId, std::uint8_t level) {
        attr.SetClassID(classId);
        attr.m_byLevel = level;
    };
    struct Case {
        std::uint8_t other;
        std::uint8_t grade;
    };
    CQelSobLifeAttr mine, other, item;
    set(mine, 1, 10);
    // Against my level 10, level 14 is four up and gives 0, 13 is three up and still gives 1, and
    // 10 gives 1. Below there is no such margin: 9 already gives 2.
    for (const Case& c : {Case{14, 0}, Case{13, 1}, Case{10, 1}, Case{9, 2}}) {
        set(other, 4, c.other);
        EXPECT_EQ(Logic_GetCounterpartGradeType(&mine, &other), c.grade) << "level " << int(c.other);
    }
    set(item, 6, 50);
    // By level alone, 50 against 10 would give 0. Class 6 is not judged by level and gets the
    // middle grade, as does a missing side.
    EXPECT_EQ(Logic_GetCounterpartGradeType(&mine, &item), 1) << "not a character";
    EXPECT_EQ(Logic_GetCounterpartGradeType(nullptr, &mine), 1);
}

} // namespace
