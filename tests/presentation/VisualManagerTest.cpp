// The visual manager: entities filed by type, update need and layer, layers
// rendered in ascending order, finished entities removed from everything.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "presentation/QelPLEntity.h"
#include "presentation/QelPLGlobal.h"
#include "presentation/QelPLPropertyContainer.h"
#include "presentation/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/QelPLWaterProp.h"

namespace {

std::vector<std::string> g_rendered;
std::vector<std::string> g_updated;

class CProbeEntity : public CQelPLEntity
{
public:
    CProbeEntity(EQelPLEntityType type, unsigned int layer, const char* label, int updatesLeft = 1000)
        : m_label(label), m_updatesLeft(updatesLeft)
    {
        m_uiClassType = static_cast<unsigned int>(type);
        m_uiLayer = layer;
        m_uiFlags = QEL_PLEFLAG_NOT_PROPERTY;
    }
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Render() override
    {
        g_rendered.push_back(m_label);
        return 1;
    }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    int Update(float fElapsed) override
    {
        CQelPLEntity::Update(fElapsed);
        g_updated.push_back(m_label);
        return --m_updatesLeft > 0 ? 1 : 0;
    }

private:
    std::string m_label;
    int m_updatesLeft;
};

class VisualManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_rendered.clear();
        g_updated.clear();
        CQelPLSceneManagerFactory::ActiveSceneManager(&manager);
    }
    void TearDown() override
    {
        manager.Destroy();
        CQelPLGlobal::m_uiRenderFrame = 0xFFFF;
    }
    CProbeEntity* Add(EQelPLEntityType type, unsigned int layer, const char* label, int updatesLeft = 1000)
    {
        auto* entity = new CProbeEntity(type, layer, label, updatesLeft);
        manager.AddPLEntity(entity);
        return entity;
    }
    CQelPLVisualManager manager;
};

TEST_F(VisualManagerTest, LayersRenderInAscendingOrder)
{
    // Added out of order; 4 (the world's) and the sorted layers 6, 7, 9, 11, 12 are not drawn here.
    for (auto [layer, label] : std::vector<std::pair<unsigned int, const char*>>{{14, "haze"},
                                                                                 {3, "sky"},
                                                                                 {8, "sound"},
                                                                                 {2, "fog"},
                                                                                 {10, "light"},
                                                                                 {5, "decal"},
                                                                                 {1, "bloom"},
                                                                                 {4, "world"},
                                                                                 {9, "effect"},
                                                                                 {6, "name"}})
        Add(PLENTITY_HEATHAZE, layer, label);
    manager.Render();
    EXPECT_EQ(g_rendered, (std::vector<std::string>{"bloom", "fog", "sky", "decal", "sound", "light", "haze"}));
    EXPECT_EQ(CQelPLSceneManagerFactory::GetInstance(), &manager);
}

TEST_F(VisualManagerTest, HiddenEntitiesAndThreadLoadDrawNothing)
{
    Add(PLENTITY_FOG, 2, "fog");
    Add(PLENTITY_SKY, 3, "sky")->SetVisible(0);
    manager.Render();
    EXPECT_EQ(g_rendered, std::vector<std::string>{"fog"});
    manager.SetThreadLoad(1);
    manager.Render();
    manager.Update(0.1f);
    EXPECT_EQ(g_rendered.size(), 1u);
    EXPECT_TRUE(g_updated.empty());
}

TEST_F(VisualManagerTest, FinishedEntitiesLeaveEverySlotAndGroup)
{
    Add(PLENTITY_SKY, 3, "other sky");
    CProbeEntity* sky = Add(PLENTITY_SKY, 3, "sky", 2); // the last sky added holds the slot
    manager.SetSoundListener(sky);
    manager.AddUpdate(sky);
    manager.Update(0.1f);
    EXPECT_EQ(g_updated.size(), 2u);
    manager.AddUpdate(sky);
    manager.Update(0.1f); // the sky's update ends here
    EXPECT_EQ(manager.FindInstanceGroup(PLENTITY_SKY)->GetEntities().size(), 1u);
    EXPECT_EQ(manager.FindRenderLayerGroup(3)->GetEntities().size(), 1u);
    EXPECT_EQ(manager.FindUpdateGroup(PLENTITY_SKY)->GetEntities().size(), 1u);
    EXPECT_EQ(manager.GetSky(), nullptr) << "the slot does not dangle";
    manager.Update(0.1f);
    manager.Render();
    EXPECT_EQ(g_rendered, std::vector<std::string>{"other sky"});
}

TEST_F(VisualManagerTest, NotUpdatedUntilReserved)
{
    CProbeEntity* object = new CProbeEntity(PLENTITY_OBJECT, 4, "tree");
    object->SetFlags(object->GetFlags() | QEL_PLEFLAG_NOT_UPDATE);
    manager.AddPLEntity(object);
    manager.Update(0.1f);
    EXPECT_TRUE(g_updated.empty());
    manager.AddUpdate(object);
    manager.Update(0.1f);
    EXPECT_TRUE(g_updated.empty()) << "reserved additions take effect at the end of the update";
    EXPECT_FALSE(object->GetFlags() & QEL_PLEFLAG_NOT_UPDATE);
    manager.Update(0.1f);
    EXPECT_EQ(g_updated, std::vector<std::string>{"tree"});
    manager.RemoveUpdate(object);
    manager.Update(0.1f);
    manager.Update(0.1f);
    EXPECT_EQ(g_updated.size(), 2u);
}

TEST_F(VisualManagerTest, WeightedEntitiesGetTheirTime)
{
    struct CTimed : CProbeEntity {
        CTimed() : CProbeEntity(PLENTITY_WATER, 4, "water") {}
        int Update(float fElapsed) override
        {
            seen = fElapsed;
            return 1;
        }
        float seen = 0.0f;
    };
    auto* water = new CTimed;
    manager.AddPLEntity(water);
    water->SetWeightElapsedTime(0.5f);
    water->EnableWeightElapsedTime(1);
    manager.Update(0.2f);
    EXPECT_FLOAT_EQ(water->seen, 0.1f);
    EXPECT_EQ(manager.GetWater(), water);
}

TEST_F(VisualManagerTest, CreateEntityFindsThePropertyOrRefusesEffects)
{
    CQelPLPropertyContainer container;
    auto* water = new CQelPLWaterProp;
    water->SetName("QelWorldWater");
    container.AddProp(PLENTITY_WATER, water);
    CQelPLEntity* entity = manager.CreateEntity(PLENTITY_WATER, "QelWorldWater", nullptr);
    ASSERT_NE(entity, nullptr);
    EXPECT_STREQ(entity->GetName(), "QelWorldWater");
    EXPECT_EQ(manager.GetWater(), entity);
    // Without a property a water lives on; an effect is never made.
    EXPECT_NE(manager.CreateEntity(PLENTITY_WATER, "unknown", nullptr), nullptr);
    manager.Destroy();
    container.Destroy();
}

} // namespace
