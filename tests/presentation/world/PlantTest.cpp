// The plant property's sets as the file gives them, and the plant entity's
// models shared between the sectors that use a set, released with the last.
#include <fstream>
#include <memory>
#include <mutex>

#include <gtest/gtest.h>

#include "core/QelLoadingController.h"
#include "presentation/world/environment/QelPLPlant.h"
#include "presentation/world/environment/QelPLPlantProperty.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/world/QelSectorPlantSet.h"
#include "presentation/world/QelWorldSector.h"
#include "tests/presentation/ResourceManagerFixture.h"
#include "tools/property/PropertyWriter.h"

namespace {

using vyr_property::CPropertyWriter;

// Drives the plant property and the plant entity with small XML files written on the spot and
// sectors put together by hand. Load turns a text into a property held by the container, a test
// hands that to a CQelPLPlant, and OnLoad, Update and OnUnload are then called on sectors filled
// by AddSet. What the entity did is read from its resource table, its pending tile count and the
// plant lists in the sectors. The property belongs to the container until TearDown, so it outlives
// the plant entity local to a test.
class PlantTest : public ResourceManagerFixture
{
protected:
    const CQelPLPlantProperty* Load(const std::string& xml)
    {
        // The stream is a temporary, so the text is flushed and the file closed at the end of this
        // statement, before LoadPlant opens it.
        std::ofstream("plant.xml") << xml;
        // The file itself, not the script pack.
        packs->SetActiveTypeFlags(0);
        const int loaded = properties.LoadPlant("plant.xml");
        // Put back before the result is looked at, so that after a failed load too the models are
        // looked for in the packs again.
        packs->SetActiveTypeFlags(1007);
        if (!loaded)
            return nullptr;
        return dynamic_cast<const CQelPLPlantProperty*>(properties.GetProperty(PLENTITY_PLANT, "PLPlant"));
    }
    void TearDown() override
    {
        // The properties go before the base fixture takes down what it set up.
        properties.Destroy();
        ResourceManagerFixture::TearDown();
    }
    static void AddSet(CQelWorldSector& sector, int index, int tiles = 0)
    {
        // Without tiles the set still names its models, which is enough for the tests that count
        // references; with tiles, they are numbered from 0 and start with no plants.
        auto set = std::make_unique<sSECTOR_PLANT_SET_ATTR>();
        set->iPlantSetIdx = index;
        for (int t = 0; t < tiles; ++t) {
            set->vecPlantObj.push_back(std::make_unique<sSECTOR_PLANT_SET_ATTR::sSECTOR_PLANT_OBJ_ATTR>());
            set->vecPlantObj.back()->iTileIdx = t;
        }
        sector.m_vecPlantSet.push_back(std::move(set));
    }
    // The tiles of the sector's first set that have grown: one plant list per model of the set.
    static int Grown(const CQelWorldSector& sector)
    {
        // The sector must have at least one set, as front() on an empty vector is undefined. A
        // tile counts once, however many lists it holds.
        int n = 0;
        for (const auto& tile : sector.m_vecPlantSet.front()->vecPlantObj)
            n += tile->vecPlantInstance.empty() ? 0 : 1;
        return n;
    }
    CQelPLPropertyContainer properties;
};

TEST_F(PlantTest, SetsComeWithTheirCountsHeightsAndModelsAndALaterIndexReplaces)
{
    // Index 1 appears twice and the later element wins whole, name and models included. Its
    // minimum of 5 above its maximum of 2 is kept as written, neither swapped nor clamped.
    const CQelPLPlantProperty* prop =
        Load(CPropertyWriter::PlantXml("object\\a\\", "texture\\", "250",
                                       {{1, "first", 1, 1, "1", "1", 0, {"x.dff"}},
                                        {1, "grass", 5, 2, "1.5", "1.5", 1, {"tree.dff", "bush.dff"}},
                                        {3, "bare", 0, 0, "1", "1", 0, {}}}));
    ASSERT_NE(prop, nullptr);
    EXPECT_FLOAT_EQ(prop->m_fClipDistance, 250.0f);
    ASSERT_NE(prop->FindSet(1), nullptr);
    const sPLANT_PROP& grass = *prop->FindSet(1);
    EXPECT_EQ(grass.strName, "grass");
    EXPECT_EQ(grass.iNumMin, 5);
    EXPECT_EQ(grass.iNumMax, 2);
    EXPECT_FLOAT_EQ(grass.fScaleMin, 1.5f);
    EXPECT_EQ(grass.bRotationTerrain, 1);
    EXPECT_EQ(grass.vecResourceName, (std::vector<std::string>{"tree.dff", "bush.dff"}));
    // A set without models is still a set and is found, while index 2, which the file does not
    // have, gives null.
    ASSERT_NE(prop->FindSet(3), nullptr);
    EXPECT_TRUE(prop->FindSet(3)->vecResourceName.empty());
    EXPECT_EQ(prop->FindSet(2), nullptr);
}

TEST_F(PlantTest, ASetWithoutAnAttributeOrAModelWithoutANameFailsTheFile)
{
    // The first text lacks rotationterrain, the second has a model element with no name;
    // everything else in them is complete, so each fails for one reason.
    const char* bad[] = {
        "<plant_property><header respath=\"a\" texpath=\"b\" clipdistance=\"1\"/>"
        "<set_element index=\"1\" name=\"g\" nummin=\"1\" nummax=\"2\" scalemin=\"1\" "
        "scalemax=\"1\"/></plant_property>",
        "<plant_property><header respath=\"a\" texpath=\"b\" clipdistance=\"1\"/>"
        "<set_element index=\"1\" name=\"g\" nummin=\"1\" nummax=\"2\" scalemin=\"1\" scalemax=\"1\" "
        "rotationterrain=\"0\"><set_res_element/></set_element></plant_property>",
    };
    for (const char* xml : bad)
        EXPECT_EQ(Load(xml), nullptr) << xml;
}

TEST_F(PlantTest, TwoSectorsOfOneSetShareItsModelsUntilTheLastUnloads)
{
    const CQelPLPlantProperty* prop = Load(
        CPropertyWriter::PlantXml("object\\a\\", "texture\\", "250", {{1, "trees", 1, 1, "1", "1", 0, {"tree.dff"}}}));
    ASSERT_NE(prop, nullptr);
    CQelPLPlant plant;
    plant.SetProperty(prop);
    // The sectors are declared after the plant entity and so are destroyed before it, which is why
    // each is unloaded by hand further down.
    CQelWorldSector first, second;
    AddSet(first, 1);
    AddSet(second, 1);
    plant.OnLoad(&first);
    plant.OnLoad(&second);
    // Checked with an assertion because at() on the next line throws when the key is absent.
    ASSERT_EQ(plant.GetResources().count("tree.dff"), 1u);
    EXPECT_EQ(plant.GetResources().at("tree.dff").iRefCount, 2);
    ASSERT_NE(plant.GetResources().at("tree.dff").pResource, nullptr) << "loaded once, from the pack";
    plant.OnUnload(&first);
    EXPECT_EQ(plant.GetResources().at("tree.dff").iRefCount, 1) << "the other sector still draws it";
    plant.OnUnload(&second);
    EXPECT_TRUE(plant.GetResources().empty()) << "released with the last; the fixture sees the manager empty";
    // A sector frees its sets once its plants are unloaded.
    first.m_vecPlantSet.clear();
    second.m_vecPlantSet.clear();
}

// A sector read in play grows its tiles over the frames, oldest sector first, as many a frame as the budget's
// plants allow and never half a tile; while the game loads they grow with the sector; an unloaded sector's
// waiting tiles are dropped with it.
TEST_F(PlantTest, TilesReadInPlayGrowAFewAFrameAndWhileLoadingWithTheirSector)
{
    // With a budget of 100 this gives 40 plants a tile: two tiles make 80, a third would make 120.
    // The minimum and maximum in the file are both perTile, so every tile costs the same.
    const int perTile = CQelPLPlant::kPlantsGrownPerFrame * 2 / 5; // two tiles a frame, the third would not fit
    const CQelPLPlantProperty* prop = Load(CPropertyWriter::PlantXml(
        "object\\a\\", "texture\\", "250", {{1, "grass", perTile, perTile, "1", "1", 0, {"tree.dff"}}}));
    ASSERT_NE(prop, nullptr);
    CQelPLPlant plant;
    plant.SetProperty(prop);
    CQelWorldSector first, second, third;
    AddSet(first, 1, 3);
    AddSet(second, 1, 4);
    AddSet(third, 1, 5);
    plant.OnLoad(&first);
    plant.OnLoad(&second);
    // Three tiles of the first sector and four of the second wait; the third sector is not loaded
    // yet.
    EXPECT_EQ(plant.GetPendingTiles(), 7u);
    EXPECT_EQ(Grown(first), 0) << "nothing grows in the frame that reads the sector";
    ASSERT_EQ(plant.GetResources().count("tree.dff"), 1u) << "its models load with it";
    plant.Update(1.0f / 60.0f);
    EXPECT_EQ(Grown(first), 2);
    EXPECT_EQ(plant.GetPendingTiles(), 5u);
    // The two tiles of this frame come from different sectors: the last of the first, then one of
    // the second, which leaves three waiting.
    plant.Update(1.0f / 60.0f);
    EXPECT_EQ(Grown(first), 3) << "the older sector first";
    EXPECT_EQ(Grown(second), 1);
    // The size counts the models in the set, one here, and not the perTile plants standing on the
    // tile.
    EXPECT_EQ(first.m_vecPlantSet.front()->vecPlantObj.front()->vecPlantInstance.size(), 1u) << "a list per model";
    // The budget is in plants, so 1 is less than a whole tile needs. Two tiles of the second
    // sector are left waiting afterwards, and the unload drops them.
    plant.GrowPending(1);
    EXPECT_EQ(Grown(second), 2) << "one tile at least, whatever the budget";
    plant.OnUnload(&second);
    EXPECT_EQ(plant.GetPendingTiles(), 0u) << "the unloaded sector's waiting tiles go with it";
    {
        // A mutex set on the controller is what tells the plant entity that the game is loading.
        // It lives in this block, so the pointer is cleared before the block ends.
        std::recursive_mutex loading;
        CQelLoadingController::GetInstance().SetMutex(&loading);
        plant.OnLoad(&third);
        CQelLoadingController::GetInstance().SetMutex(nullptr);
    }
    EXPECT_EQ(Grown(third), 5) << "while the game loads, all with the sector";
    EXPECT_EQ(plant.GetPendingTiles(), 0u);
    // The second sector was unloaded above, so two remain; the sets of all three are freed after
    // that.
    plant.OnUnload(&first);
    plant.OnUnload(&third);
    for (CQelWorldSector* sector : {&first, &second, &third})
        sector->m_vecPlantSet.clear();
}

} // namespace
