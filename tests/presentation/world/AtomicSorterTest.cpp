// The translucency pass: entries filed under or over the water, far to near
// within each group, weather last, flat lists that grow and keep their
// room, and the groups drawn in their order.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "presentation/core/QelPLGlobal.h"

#include "presentation/core/QelPLProperty.h"
#include "presentation/core/QelPLEntity.h"
#include "engine/RpAtomic.h"
#include "engine/RwFrame.h"
#include "presentation/world/QelPLAtomicSorterContainter.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

// Test entities add their name to this list as they are rendered, so the order of drawing becomes
// a vector that can be compared. The fixture makes a scene with a fixed water height active and
// then creates the sorter. Its tests push entries with a camera position and read the groups they
// landed in, and the first one also sorts and renders them. The last test does without the fixture
// and lets a whole visual manager fill and draw its own sorter. The list is shared by the tests,
// so it is cleared before anything is drawn.
std::vector<std::string> g_sorterDrawn;

class SorterTestEntity : public CQelPLEntity
{
public:
    SorterTestEntity(const char* pName, RwV3d pos, EQelPLEntityType type = PLENTITY_EFFECT) : m_pos(pos)
    {
        SetClassType(type);
        SetName(pName);
    }
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Render() override
    {
        g_sorterDrawn.push_back(GetName());
        return 1;
    }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    RwV3d GetPosition() override { return m_pos; }

private:
    RwV3d m_pos;
};

// A scene whose water stands at height 10 everywhere.
class SorterWaterScene : public CQelPLVisualManager
{
public:
    float GetWorldWaterHeight(RwV3d) override { return 10.0f; }
};

class AtomicSorterTest : public SceneEngine
{
protected:
    void SetUp() override
    {
        SceneEngine::SetUp();
        g_sorterDrawn.clear();
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
        ASSERT_EQ(sorter.Crete(), 1);
    }
    void TearDown() override
    {
        // The active scene is a member of this fixture, so the global pointer to it is cleared
        // before the fixture goes away.
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        SceneEngine::TearDown();
    }
    SorterWaterScene scene;
    CQelPLAtomicSorterContainter sorter;
    // The camera stands 10 above the water at the origin. Squared distances from here are 226 and
    // 1125 for the near and far fish, and 29, 109 and 1625 for the near bird, the surface entity
    // and the far bird.
    const RwV3d camera{0, 20, 0};
};

TEST_F(AtomicSorterTest, GroupsDrawInOrderAndFarBeforeNear)
{
    EXPECT_EQ(CQelPLAtomicSorterContainter::GetInstance(), &sorter);
    SorterTestEntity nearFish("near fish", {1, 5, 0}), farFish("far fish", {30, 5, 0});
    SorterTestEntity nearBird("near bird", {2, 15, 0}), farBird("far bird", {40, 15, 0});
    SorterTestEntity surface("on the surface", {3, 10, 0});
    SorterTestEntity rain("rain", {100, 20, 0}, PLENTITY_WEATHER);
    SorterTestEntity shore("shore", {0, 0, 0}, PLENTITY_SHORELINE);
    // The push order mixes groups and distances, so an order that merely kept it could not pass.
    for (SorterTestEntity* e : {&nearFish, &rain, &nearBird, &shore, &farFish, &surface, &farBird})
        sorter.Push(PLSORT_ENTITY, e, &camera);
    EXPECT_EQ(sorter.GetUnderWater()->uiCount, 2u);
    EXPECT_EQ(sorter.GetOverWater()->uiCount, 4u) << "equal heights count as above";
    EXPECT_EQ(sorter.GetShoreLine()->uiCount, 1u);
    sorter.DepthSort();
    sorter.Render();
    // The rain is the farthest entry of all and still comes last: weather counts in the over-water
    // list but is not drawn by its distance.
    EXPECT_EQ(g_sorterDrawn, (std::vector<std::string>{"far fish", "near fish", "shore", "far bird", "on the surface",
                                                       "near bird", "rain"}));
}

TEST_F(AtomicSorterTest, ListsGrowByTheirStepAndKeepTheirRoom)
{
    std::vector<std::unique_ptr<SorterTestEntity>> fish;
    // At height 0 the fish all lie under the water at 10, so they fill a single list.
    for (int i = 0; i < 301; ++i)
        fish.push_back(std::make_unique<SorterTestEntity>("fish", RwV3d{static_cast<float>(i), 0, 0}));
    for (int i = 0; i < 101; ++i)
        sorter.Push(PLSORT_ENTITY, fish[static_cast<std::size_t>(i)].get(), &camera);
    // A reference is enough for the rest of the test: the list structure stays where it is while
    // its arrays grow.
    const _SPLSortList& under = *sorter.GetUnderWater();
    EXPECT_EQ(under.uiMax, 200u);
    // Growing the data array may move it, so the pointer array has to point into the present one.
    // This is checked before any sort, while both arrays still follow the push order.
    for (unsigned int i = 0; i < under.uiCount; ++i) {
        ASSERT_EQ(under.ppSortData[i], &under.pSortData[i]);
        ASSERT_EQ(under.pSortData[i].pData, fish[i].get());
    }
    for (int i = 101; i < 301; ++i)
        sorter.Push(PLSORT_ENTITY, fish[static_cast<std::size_t>(i)].get(), &camera);
    EXPECT_EQ(under.uiMax, 400u);
    sorter.Reset();
    EXPECT_EQ(under.uiCount, 0u);
    EXPECT_EQ(under.uiMax, 400u);
    // The fish at the origin is 20 below the camera, so a measured squared distance would be 400.
    // The 0 shows that water entries are filed without one.
    sorter.Push(PLSORT_WATER, fish[0].get(), &camera);
    EXPECT_EQ(sorter.GetWater()->uiCount, 1u);
    EXPECT_EQ(sorter.GetWater()->pSortData[0].fDist, 0.0f);
}

TEST_F(AtomicSorterTest, AnAtomicIsUnderWaterOnlyWellBelowTheSurface)
{
    if (IsSkipped())
        return;
    struct Case {
        float top;
        bool under;
    };
    for (const Case c : {Case{9.95f, false}, Case{9.8f, true}}) {
        RpAtomic* atomic = RpAtomicCreate();
        RwFrame* frame = RwFrameCreate();
        ASSERT_NE(atomic, nullptr);
        RpAtomicSetFrame(atomic, frame);
        // The sphere's top is its centre plus its radius of 1. A top at 9.95 still counts as over
        // the water at 10, while one at 9.8 counts as under it.
        atomic->boundingSphere = RwSphere{{0, c.top - 1.0f, 0}, 1.0f};
        sorter.Reset();
        sorter.Push(PLSORT_ATOMIC, atomic, &camera);
        EXPECT_EQ(sorter.GetUnderWater()->uiCount, c.under ? 1u : 0u) << c.top;
        // The distance is squared and taken to the sphere's centre, whichever list holds the
        // atomic: for a top of 9.8 the centre is at 8.8, which gives 11.2 * 11.2 = 125.44.
        EXPECT_NEAR(sorter.GetUnderWater()->uiCount ? sorter.GetUnderWater()->pSortData[0].fDist
                                                    : sorter.GetOverWater()->pSortData[0].fDist,
                    (20.0f - (c.top - 1.0f)) * (20.0f - (c.top - 1.0f)), 1e-3f);
        // The frame is detached first, so the atomic does not refer to a destroyed one.
        RpAtomicSetFrame(atomic, nullptr);
        RwFrameDestroy(frame);
        RpAtomicDestroy(atomic);
    }
}

TEST(AtomicSorterSceneTest, TheSceneDrawsSortedLayersAfterTheOthersFarToNear)
{
    g_sorterDrawn.clear();
    // The scene's render stamps the global frame its culling reads: the next test starts from the same value.
    const unsigned short frame = CQelPLGlobal::m_uiRenderFrame;
    CQelPLVisualManager scene;
    ASSERT_EQ(scene.Create(), 1);
    ASSERT_NE(scene.GetAtomicSorter(), nullptr);
    SorterTestEntity sky("sky", {0, 0, 0}, PLENTITY_SKY), nearName("near name", {1, 0, 0}, PLENTITY_PLAYER_NAME);
    SorterTestEntity farName("far name", {50, 0, 0}, PLENTITY_PLAYER_NAME), fog("fog", {0, 0, 0}, PLENTITY_FOG);
    sky.SetLayer(3);
    fog.SetLayer(2);
    nearName.SetLayer(7);
    farName.SetLayer(7);
    // Sky is added before fog and the near name before the far one, so both the layer order and
    // the sorting by distance have to change the order of adding.
    for (SorterTestEntity* e : {&sky, &nearName, &farName, &fog})
        scene.AddPLEntity(e);
    scene.Render();
    EXPECT_EQ(g_sorterDrawn, (std::vector<std::string>{"fog", "sky", "far name", "near name"}));
    // The entities live on the test's stack, so they are taken out before the scene is destroyed.
    for (SorterTestEntity* e : {&sky, &nearName, &farName, &fog})
        scene.RemovePLEntity(e);
    scene.Destroy();
    EXPECT_EQ(CQelPLAtomicSorterContainter::GetInstance(), nullptr);
    CQelPLGlobal::m_uiRenderFrame = frame;
}

} // namespace
