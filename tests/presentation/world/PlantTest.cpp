// The plant property's sets as the file gives them, and the plant entity's
// models shared between the sectors that use a set, released with the last.
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "presentation/world/environment/QelPLPlant.h"
#include "presentation/world/environment/QelPLPlantProperty.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/world/environment/QelSectorPlantSet.h"
#include "presentation/world/terrain/QelWorldSector.h"
#include "tests/presentation/ResourceManagerFixture.h"
#include "tools/property/PropertyWriter.h"

namespace {

using vyr_property::CPropertyWriter;

class PlantTest : public ResourceManagerFixture
{
protected:
    const CQelPLPlantProperty* Load(const std::string& xml)
    {
        std::ofstream("plant.xml") << xml;
        // The file itself, not the script pack.
        packs->SetActiveTypeFlags(0);
        const int loaded = properties.LoadPlant("plant.xml");
        packs->SetActiveTypeFlags(1007);
        if (!loaded)
            return nullptr;
        return dynamic_cast<const CQelPLPlantProperty*>(properties.GetProperty(PLENTITY_PLANT, "PLPlant"));
    }
    void TearDown() override
    {
        properties.Destroy();
        ResourceManagerFixture::TearDown();
    }
    static void AddSet(CQelWorldSector& sector, int index)
    {
        auto set = std::make_unique<sSECTOR_PLANT_SET_ATTR>();
        set->iPlantSetIdx = index;
        sector.m_vecPlantSet.push_back(std::move(set));
    }
    CQelPLPropertyContainer properties;
};

TEST_F(PlantTest, SetsComeWithTheirCountsHeightsAndModelsAndALaterIndexReplaces)
{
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
    ASSERT_NE(prop->FindSet(3), nullptr);
    EXPECT_TRUE(prop->FindSet(3)->vecResourceName.empty());
    EXPECT_EQ(prop->FindSet(2), nullptr);
}

TEST_F(PlantTest, ASetWithoutAnAttributeOrAModelWithoutANameFailsTheFile)
{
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
    CQelWorldSector first, second;
    AddSet(first, 1);
    AddSet(second, 1);
    plant.OnLoad(&first);
    plant.OnLoad(&second);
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

} // namespace
