// The avatar's mixing knowledge: recipes kept once each by index, the
// server's full list replacing them, the level that only rises, and a
// registration the recipe table does not know refused with its report.
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuiboMix.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/TableFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace quibomixtest {

// Lays out one 8-byte recipe record: the index in the first four bytes, the type in the fifth. The
// last three are set to 0xEE rather than 0, so a reader that took more than one byte for the type
// would get a plainly wrong number.
std::array<std::uint8_t, 8> Record(std::uint32_t index, std::uint8_t type)
{
    std::array<std::uint8_t, 8> r{};
    std::memcpy(r.data(), &index, sizeof index);
    r[4] = type;
    r[5] = r[6] = r[7] = 0xEE;
    return r;
}

// Takes the indices from the recipes themselves, in the order of the map that holds them. The
// result is sorted by index, whatever order the recipes came in.
std::vector<std::uint32_t> Known(const CQelSLQuiboMix& mix)
{
    std::vector<std::uint32_t> out;
    for (const auto& [index, recipe] : mix.GetRecipes())
        out.push_back(recipe->uiRecipeTblidx);
    return out;
}

class QuiboMixTest : public sltest::SLFixture
{
protected:
    CQelSLGlobal global;
};

TEST_F(QuiboMixTest, TakesTheAvatarsInformationAndKeepsEachRecipeOnce)
{
    std::vector<std::uint8_t> store;
    // 62 comes twice with different types, 1 and 3, so the test can tell which of the two was
    // kept.
    for (const auto& r : {Record(62, 1), Record(61, 0), Record(62, 3)})
        store.insert(store.end(), r.begin(), r.end());
    // The store and the level go into the globals before Create, which takes them over from there.
    global.SetRecipeStore(3, store);
    global.SetMixInfo(4, 120);
    CQelSLQuiboMix mix;
    ASSERT_EQ(mix.Create(), 1);
    EXPECT_EQ(mix.GetMixLevel(), 4);
    EXPECT_EQ(mix.GetMixExp(), 120u);
    EXPECT_EQ(Known(mix), (std::vector<std::uint32_t>{61, 62})) << "ordered by index, the repeat dropped";
    EXPECT_EQ(mix.GetRecipes().at(62)->byRecipeType, 1) << "the first of the repeats stays";

    // A known index is refused even with another type.
    EXPECT_FALSE(mix.AddRecipeData(61, 5));
    EXPECT_EQ(mix.GetRecipeCount(), 2);
    EXPECT_TRUE(mix.AddRecipeData(7, 2));
    EXPECT_EQ(mix.GetRecipeCount(), 3);
    mix.Destroy();
    EXPECT_EQ(mix.GetRecipeCount(), 0);
}

TEST_F(QuiboMixTest, TheServersListReplacesTheRecipesAndAnEmptyOneForgetsThem)
{
    CQelSLQuiboMix mix;
    mix.Create();
    // Known before the list arrives: a merge would leave 1 among the recipes, a replacement drops
    // it.
    mix.AddRecipeData(1, 0);
    std::vector<std::uint8_t> list;
    for (const auto& r : {Record(65, 2), Record(63, 4)})
        list.insert(list.end(), r.begin(), r.end());
    CQelSLEventGenerator::QuiboMixItemRecipeInfo(2, list.data());
    EXPECT_EQ(Known(mix), (std::vector<std::uint32_t>{63, 65}));
    EXPECT_EQ(mix.GetRecipes().at(63)->byRecipeType, 4);
    // The same bytes are passed with a count of 0, so it is the count that decides and the records
    // are not taken.
    CQelSLEventGenerator::QuiboMixItemRecipeInfo(0, list.data());
    EXPECT_EQ(mix.GetRecipeCount(), 0);
    mix.Destroy();
}

TEST_F(QuiboMixTest, TheLevelOnlyRisesAndOnlyARiseIsAnnounced)
{
    global.SetMixInfo(3, 10);
    CQelSLQuiboMix mix;
    mix.Create();
    sltest::Recorder updates({&g_EventQuiboMixInfoUpdate});
    std::vector<std::uint8_t> levels;
    // Runs while the message is being raised, so it can look at the mix in the middle of the
    // change: the new level is in the payload while GetMixLevel still gives the old 3.
    updates.onMessage = [&](RWS::CMsg& msg) {
        const auto& u = *static_cast<const SQelEventQuiboMixInfoUpdate*>(msg.pData);
        EXPECT_EQ(u.byKind, 0);
        levels.push_back(static_cast<std::uint8_t>(u.uiValue));
        EXPECT_EQ(mix.GetMixLevel(), 3) << "announced before it is stored";
    };
    struct Case {
        std::uint32_t exp;
        std::uint8_t level;
        std::uint8_t kept;
    };
    // The experience is taken from each event, even the one with a lower level. The level goes 3,
    // 3, 5: an equal 3 and a lower 1 leave it alone, and 5 raises it with the one announcement.
    for (const Case c : {Case{20, 3, 3}, Case{25, 1, 3}, Case{40, 5, 5}}) {
        CQelSLEventGenerator::QuiboMixItemMakeExp(c.exp, c.level, 7);
        EXPECT_EQ(mix.GetMixExp(), c.exp);
        EXPECT_EQ(mix.GetMixLevel(), c.kept) << "event level " << int{c.level};
        // From here on the stored level is 5, so the callback's check for 3 would no longer hold.
        if (c.level == 5)
            updates.onMessage = nullptr;
    }
    EXPECT_EQ(levels, (std::vector<std::uint8_t>{5}));
    mix.Destroy();
}

// The crafting level the avatar enters with comes in its character information: taking it is no rise, so
// the notice of a level the avatar already had announces nothing.
TEST_F(QuiboMixTest, TheLevelTheAvatarEntersWithComesInItsInformationUnannounced)
{
    sPC_PROFILE profile{};
    profile.byMixLevel = 2;
    profile.dwMixExp = 45;
    std::vector<std::uint8_t> state(51, 0);
    // Has to come before Create, which reads the level and experience from the globals.
    ASSERT_TRUE(global.SetAvatarCharInfo(9, profile, state));
    sltest::Recorder updates({&g_EventQuiboMixInfoUpdate});
    int announced = 0;
    updates.onMessage = [&](RWS::CMsg&) { ++announced; };
    CQelSLQuiboMix mix;
    mix.Create();
    EXPECT_EQ(mix.GetMixLevel(), 2);
    EXPECT_EQ(mix.GetMixExp(), 45u);
    // Level 2 equals the one already held, so only the experience can change; the 3 that follows
    // is above it and is announced.
    CQelSLEventGenerator::QuiboMixItemMakeExp(50, 2, 5);
    EXPECT_EQ(announced, 0) << "the level it entered with";
    CQelSLEventGenerator::QuiboMixItemMakeExp(60, 3, 10);
    EXPECT_EQ(announced, 1) << "a rise";
    // The callback refers to announced, which is declared after the recorder and so is gone first.
    // It is taken out while both still exist.
    updates.onMessage = nullptr;
    mix.Destroy();
}

TEST_F(QuiboMixTest, ARegistrationTheRecipeTableLacksIsReportedAndNotAdded)
{
    TempFolder tmp{"vyr_quibomix_", TempFolder::Stay};
    // Joining an empty name leaves a separator at the end of the path, so the file name can simply
    // be appended.
    const std::string at = (tmp.Path() / "").string();
    ASSERT_TRUE(testtables::WriteTable("CItemRecipeTable", at + "table_item_recipe_data",
                                       {{"Tblidx", "Validity_Able", "Recipe_Type"}, {{"61", "1", "3"}}}));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(tables, {{CTableContainer::TABLE_ITEM_RECIPE, "table_item_recipe_data"}}, at));
    // Declared after tables, so it ends its use of them before they are destroyed.
    const sltest::TablesInUse inUse(tables);
    CQelSLQuiboMix mix;
    mix.Create();
    // Opened after Create, so the text holds nothing but what the registrations report.
    sltest::ReportCapture reports;
    CQelSLEventGenerator::QuiboMixRecipeReg(61);
    ASSERT_EQ(mix.GetRecipeCount(), 1);
    EXPECT_EQ(mix.GetRecipes().at(61)->byRecipeType, 3) << "the type comes from the table";
    EXPECT_EQ(reports.Text(), "");
    CQelSLEventGenerator::QuiboMixRecipeReg(61);
    EXPECT_EQ(mix.GetRecipeCount(), 1) << "known already";
    // The table has the single row 61. For 99 no type can be found, so nothing is added and the
    // report ends with the index.
    CQelSLEventGenerator::QuiboMixRecipeReg(99);
    EXPECT_EQ(mix.GetRecipeCount(), 1);
    EXPECT_NE(reports.Text().find("[ASSERT] CQelQuiboMix::HandleEvents - Cannot find ITEM RECIPE TABLE DATA99"),
              std::string::npos)
        << reports.Text();
    mix.Destroy();
}

TEST_F(QuiboMixTest, TheStoreKeepsAtMostItsRoom)
{
    std::vector<std::uint8_t> many;
    for (std::uint32_t i = 0; i < 230; ++i) {
        const auto r = Record(i, 0);
        many.insert(many.end(), r.begin(), r.end());
    }
    global.SetRecipeStore(230, many);
    EXPECT_EQ(global.GetRecipeStoreCount(), CQelSLGlobal::kRecipeStoreRoom);
    // The count claims 5 records, but 20 bytes hold two of 8 and a rest of 4. The bytes present
    // limit what is read, and the half record is dropped.
    global.SetRecipeStore(5, std::span(many).first(20));
    EXPECT_EQ(global.GetRecipeStoreCount(), 2) << "only the whole records present";
}

} // namespace quibomixtest
