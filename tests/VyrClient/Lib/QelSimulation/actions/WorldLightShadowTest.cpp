// The world light a character takes where it stands: in a shadow of the
// ground the shaded colour, except on a placed object, where the shadow
// counts only when the object casts shadow maps.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "engine/RpAtomic.h"
#include "engine/RpQelAtomic.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/world/QelPLOptionManager.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"
#include "tools/engine/PropModelWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr unsigned int kGroundInShadow = 0x8000;
constexpr std::uint32_t kCastsShadowMap = 0x8000;

// Flat ground in a shadow everywhere, answering which light it was asked for.
class ShadedGround : public proxytest::RecordingScene
{
public:
    int IsWorldReady() override { return 1; }
    unsigned int GetWorldNormalAttribute(RwV3d) override { return kGroundInShadow; }
    int GetWorldHeight(const RwV3d*, float& height, RwV3d*, float) override
    {
        height = 0.0f;
        return 1;
    }
    float GetWorldWaterHeight(RwV3d) override { return -1000.0f; }
    bool GetWorldLightColor(RwV3d&, RwRGBA* out, int inShadow) override
    {
        asked.push_back(inShadow);
        *out = RwRGBA{255, 255, 255, 255};
        return true;
    }
    std::vector<int> asked;
};

class HeapObject : public CQelPLObject
{
public:
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p) { ::operator delete(p); }
};

class WorldLightShadowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CQelPLOptionManager::CreateInstance();
        CQelPLOptionManager::g_pOptionManager->SetTerrainShadow(1);
        vyr::tools::PropModel crate;
        crate.boxes = {vyr::tools::PropBox{"crate", {0, 0.5f, 0}, {1, 0.5f, 1}, {120, 90, 60, 255}}};
        FigureWorld::write(scene.Root(), "object/crate.dff", vyr::tools::PropModelWriter::Clump(crate));
        property.SetName("crate");
        property.m_strOwnMeshPath = "object\\";
        property.m_strMeshFileName = "crate.dff";
    }
    void TearDown() override
    {
        CQelPLGlobal::m_pWHEntity = nullptr;
        if (object)
            object->Destroy();
        object.reset();
        CQelPLOptionManager::g_pOptionManager->SetTerrainShadow(0);
        CQelPLOptionManager::DestroyInstance();
    }
    // A placed object loaded from its model, its atomics casting shadow maps or not.
    CQelPLObject* PlacedObject(bool castsShadowMaps)
    {
        object = std::make_unique<HeapObject>();
        object->SetProperty(&property);
        const RwV3d at{0, 0, 0};
        _SPLObjectCreateParam param;
        param.pPos = &at;
        // Loaded at once rather than by the scheduler, so its atomics are there to mark.
        CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
        const int scheduling = resources->m_bLoadScheduling;
        resources->m_bLoadScheduling = 0;
        object->Create(&param);
        resources->m_bLoadScheduling = scheduling;
        for (RpAtomic* atomic : object->GetAtomics()) {
            const std::uint32_t flags = RpQelAtomicGetFlag(atomic);
            RpQelAtomicSetFlag(atomic, castsShadowMaps ? flags | kCastsShadowMap : flags & ~kCastsShadowMap);
        }
        return object.get();
    }
    // The light the world is asked for when the actor's height is taken standing on `under`.
    int LightAsked(const CQelPLEntity* under)
    {
        CQelPLGlobal::m_pWHEntity = const_cast<CQelPLEntity*>(under);
        scene.asked.clear();
        const RwV3d at{1, 0, 1};
        _SWorldHeightStuff height;
        EXPECT_TRUE(Logic_GetWorldHeight(&actor, &at, height, nullptr));
        EXPECT_EQ(scene.asked.size(), 1u);
        return scene.asked.empty() ? -1 : scene.asked.back();
    }

    ShadedGround scene;
    CQelSobActor actor;
    CQelPLObjectProperty property;
    std::unique_ptr<HeapObject> object;
};

TEST_F(WorldLightShadowTest, OnAPlacedObjectTheGroundsShadowCountsOnlyWhereTheObjectCastsShadowMaps)
{
    EXPECT_EQ(LightAsked(nullptr), 1) << "on the ground the shadow counts";
    CQelPLObject* casting = PlacedObject(true);
    ASSERT_FALSE(casting->GetAtomics().empty()) << "the model loaded";
    EXPECT_EQ(LightAsked(casting), 1) << "an object that casts shadow maps keeps the shadow";
    CQelPLObject* plain = PlacedObject(false);
    EXPECT_EQ(LightAsked(plain), 0) << "an object without shadow maps stands in the light";
    CQelPLOptionManager::g_pOptionManager->SetTerrainShadow(0);
    EXPECT_EQ(LightAsked(nullptr), 0) << "terrain shadows off";
}

} // namespace
