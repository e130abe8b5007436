// The world entity: the field manager built around the start position, the
// first update loading the window, positions too near the edge ignored, the
// map-name code of the field underfoot, and everything unloaded at the end.
#include <atomic>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/world/terrain/QelWorldField.h"
#include "presentation/core/QelWorldParam.h"
#include "tests/support/TempFolder.h"
#include "tools/terrain/FieldPropertyWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

using vyr::tools::FieldPropertyWriter;

class WorldEntityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 16 x 16 fields of 128 units: the world spans -1024 to 1024.
        g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(16, 16, 4);
        std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s", tmp.Path().string().c_str());
    }
    void TearDown() override { g_sQelWorldParam = sQelWorldParam{}; }
    void WriteName(int field, const char* name)
    {
        sQEL_FIELD_PROP prop = sQEL_FIELD_PROP::Defaults(1024, true);
        std::strcpy(prop.m_acName, name);
        ASSERT_TRUE(FieldPropertyWriter::Write(FieldPropertyWriter::PathOf(tmp.Path(), field), prop, 1024));
    }
    TempFolder tmp{"vyr_world_entity_"};
};

// The loading thread builds the world while the main thread keeps updating
// the scene: the entity shows no field manager until it is whole, so the
// updates meanwhile do nothing and the first one after loads the window.
TEST_F(WorldEntityTest, UpdatesDuringTheBuildOnAnotherThreadSeeNoHalfBuiltWorld)
{
    CQelPLWorldEntity world;
    std::atomic<bool> built{false};
    std::thread loading([&] {
        world.CreateWorld(RwV3d{10, 0, 10});
        built = true;
    });
    int updates = 0;
    while (!built) {
        EXPECT_EQ(world.Update(0.01f), 1);
        if (CQelWorldFieldManager* fields = world.GetFieldManager()) {
            EXPECT_NE(fields->GetField(8 * 16 + 8), nullptr) << "handed over before its fields";
        }
        ++updates;
    }
    loading.join();
    ASSERT_NE(world.GetFieldManager(), nullptr);
    world.Update(0.1f);
    EXPECT_TRUE(world.GetWorldReady()) << updates << " updates ran during the build";
}

TEST_F(WorldEntityTest, TheFirstUpdateLoadsTheFieldsAroundThePlayer)
{
    WriteName(8 * 16 + 8, "4010");
    WriteName(8 * 16 + 9, "NuLL");
    WriteName(0, "7001");
    CQelPLWorldEntity world;
    EXPECT_EQ(world.GetFlags(), static_cast<unsigned int>(QEL_PLEFLAG_NOT_PROPERTY | QEL_PLEFLAG_ATTACH));
    EXPECT_EQ(world.GetActiveWorldType(), AW_NONE);
    EXPECT_EQ(world.Update(0.1f), 1);
    const RwV3d start{10, 0, 10};
    ASSERT_TRUE(world.CreateWorld(start));
    EXPECT_EQ(world.GetActiveWorldType(), AW_HEIGHTFIELD);
    RwV3d where{};
    EXPECT_FALSE(world.GetPlayerPosition(where)) << "not ready before the first update";
    world.Update(0.1f);
    ASSERT_TRUE(world.GetWorldReady());
    ASSERT_TRUE(world.GetPlayerPosition(where));
    EXPECT_EQ(where.x, 10.0f);
    CQelWorldFieldManager& fields = *world.GetFieldManager();
    int loaded = 0;
    // Records of the window's fields; these fields have no sector files, so none counts as loaded.
    for (int f = 0; f < 256; ++f)
        loaded += fields.GetField(f)->GetProp() != nullptr ? 1 : 0;
    EXPECT_EQ(loaded, 36);
    EXPECT_EQ(world.GetMapNameCode(start), 4010);
    sQEL_FIELD_PROP prop;
    ASSERT_TRUE(fields.GetAFieldProp(start, prop));
    EXPECT_STREQ(prop.m_acName, "4010");
    ASSERT_EQ(fields.GetField(0)->GetProp(), nullptr);
    ASSERT_TRUE(fields.GetAFieldProp(RwV3d{-1000, 0, -1000}, prop)) << "read from the file of a field not loaded";
    EXPECT_STREQ(prop.m_acName, "7001");
    EXPECT_EQ(world.GetMapNameCode(RwV3d{-1000, 0, -1000}), 7001) << "a field not loaded names its map from its file";
    EXPECT_FALSE(fields.GetAFieldProp(RwV3d{-1000, 0, -800}, prop)) << "no file";
    EXPECT_FALSE(fields.GetAFieldProp(RwV3d{5000, 0, 0}, prop));
    EXPECT_EQ(world.GetMapNameCode(RwV3d{130, 0, 10}), -1) << "named null in another case";
    EXPECT_EQ(world.GetMapNameCode(RwV3d{-300, 0, 10}), -1) << "no name written";
    RwV3d origin{};
    EXPECT_EQ(world.GetWorldFieldIdx(start, origin), 8 * 16 + 8);
    EXPECT_EQ(origin.x, 0.0f);
    EXPECT_EQ(world.GetWorldFieldIdx(RwV3d{5000, 0, 0}, origin), -1);

    // Too near the edge: the window stays where it was.
    world.SetPlayerPosition(RwV3d{900, 0, 10});
    world.Update(0.1f);
    EXPECT_EQ(fields.m_CurFieldIdx, 8 * 16 + 8);

    world.Destroy();
    EXPECT_EQ(world.GetFieldManager(), nullptr);
    EXPECT_FALSE(world.GetWorldReady());
}

TEST_F(WorldEntityTest, DayAndNightLevelsAndTheSceneManagersWorldType)
{
    CQelPLWorldEntity world;
    EXPECT_FALSE(world.SetDNEffect(256));
    EXPECT_FALSE(world.SetDNEffect(-1));
    EXPECT_TRUE(world.SetDNEffect(128));
    EXPECT_EQ(g_sQelWorldParam.WorldDNEffect, 0x808080u);

    CQelPLVisualManager scene;
    EXPECT_EQ(scene.GetActiveWorldType(), 0);
    scene.AddPLEntity(&world);
    EXPECT_EQ(scene.GetActiveWorldType(), AW_NONE);
    ASSERT_TRUE(world.CreateWorld(RwV3d{0, 0, 0}));
    EXPECT_EQ(scene.GetActiveWorldType(), AW_HEIGHTFIELD);
    EXPECT_EQ(scene.IsWorldReady(), 0) << "no window yet";
    RwV3d nearEdge{600, 0, 0}, inside{511, 0, -511};
    EXPECT_EQ(scene.GetAvailablePos(nearEdge), 0);
    EXPECT_EQ(scene.GetAvailablePos(inside), 1);
    float height = 5.0f;
    EXPECT_EQ(scene.GetTerrainHeight(&inside, height), 0);
    EXPECT_EQ(height, -999.0f) << "not ready yet";
    world.Update(0.1f);
    EXPECT_EQ(scene.IsWorldReady(), 1);
    // Field properties are loaded (defaults), no sector terrain: the tile bits and the sentinels.
    EXPECT_EQ(scene.GetWorldAttribute(RwV3d{1, 0, 1}), 0u);
    EXPECT_EQ(scene.GetWorldAttribute(RwV3d{5000, 0, 1}), 0xFFFFFFFFu);
    EXPECT_EQ(scene.GetWorldSpecialAttribute(RwV3d{5000, 0, 1}), 0xFFFFu);
    EXPECT_EQ(scene.GetWorldMaterialAttribute(RwV3d{1, 0, 1}), 0u);
    EXPECT_EQ(scene.GetWorldWaterHeight(RwV3d{1, 0, 1}), -9999.0f);
    EXPECT_EQ(scene.GetTerrainHeight(&inside, height), 1);
    EXPECT_EQ(height, -999.0f) << "no terrain loaded in the sector";
    scene.RemovePLEntity(&world);
    EXPECT_EQ(scene.GetWorldAttribute(RwV3d{1, 0, 1}), 0u) << "no world";
    EXPECT_EQ(scene.GetActiveWorldType(), 0);
    EXPECT_EQ(scene.GetAvailablePos(nearEdge), 1) << "without a world every position is available";
    EXPECT_EQ(scene.GetActiveBloomFactor(), 2.4f);

    // A header no sector can be made of is no world: the entity says so and keeps nothing.
    g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(3);
    CQelPLWorldEntity broken;
    EXPECT_FALSE(broken.CreateWorld(RwV3d{0, 0, 0}));
    EXPECT_EQ(broken.GetFieldManager(), nullptr);
    EXPECT_EQ(broken.GetActiveWorldType(), AW_NONE);

    g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Indoor(16, 512, "missing", 16, 4);
    CQelPLWorldEntity indoor;
    EXPECT_TRUE(indoor.CreateWorld(RwV3d{0, 0, 0})) << "without its BSP world an indoor world runs empty";
    EXPECT_EQ(indoor.GetActiveWorldType(), AW_RWWORLD);
}

} // namespace
