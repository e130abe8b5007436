// Entities made and unmade by the factory from the pools, and what the
// entity base answers about visibility, culling and its controllers.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/memory/RwFreeList.h"
#include "presentation/core/QelElapsedControllerGroup.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/QelPLEntityFactory.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/environment/QelPLWater.h"
#include "engine/RwEngine.h"
#include "tests/engine/EngineDevice.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// Returns -1 for a missing pool, so that it can't pass for an empty one.
int usedEntries(RwFreeList* list)
{
    if (list == nullptr)
        return -1;
    int count = 0;
    // The callback is a plain function pointer and can't capture, so the counter travels through
    // the data argument.
    RwFreeListForAllUsed(
        list, [](void*, void* data) { ++*static_cast<int*>(data); }, &count);
    return count;
}

// The engine with its free lists on (0) or off (1: every entry from the heap, where ASan sees it).
class EntityFactoryTest : public ::testing::TestWithParam<int>
{
protected:
    // The order matters: device, init, open, start, and only then the pools, which need a running
    // engine. TearDown undoes the steps in reverse.
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(installEngineDevice(), "the engine's device driver is not built");
        // Set only once the skip check is passed. GoogleTest runs TearDown after a skipped SetUp
        // too, and there is no engine to stop then.
        started = true;
        ASSERT_NE(RwEngineInit(nullptr, GetParam(), 0x400000), 0);
        RwEngineOpenParams params{nullptr};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        ASSERT_EQ(CQelPLEntityFreeList::AllocFreeList(), 1);
    }
    void TearDown() override
    {
        if (!started)
            return;
        CQelPLEntityFreeList::DeAllocFreeList();
        EXPECT_EQ(RwEngineStop(), 1);
        EXPECT_EQ(RwEngineClose(), 1);
        EXPECT_EQ(RwEngineTerm(), 1);
        _rwDeviceSetEntry(nullptr);
    }
    bool Pooled() const { return GetParam() == 0; }
    // In the heap run this answers 0 without looking at the list, so only the pooled run really
    // measures pool use.
    int Used(RwFreeList* list) const { return Pooled() ? usedEntries(list) : 0; }
    bool started = false;
    // The parameter block points at the local copy of the subtype, so both are valid only until
    // this call returns.
    static CQelPLEntity* Make(EQelPLEntityType type, int subtype)
    {
        _SPLEntityCreateParam param;
        param.pUserData = &subtype;
        return CQelPLEntityFactory::CreateEntity(type, &param);
    }
};

// The set proves that no slot is handed out twice among 1000 live entities. The second round
// repeats this with the pools already used once, after the first has returned every entry.
TEST_P(EntityFactoryTest, ThousandPooledEntitiesComeAndGo)
{
    for (int round = 0; round < 2; ++round) {
        std::vector<CQelPLEntity*> objects;
        std::set<CQelPLEntity*> distinct;
        for (int i = 0; i < 1000; ++i) {
            CQelPLEntity* entity = CQelPLEntityFactory::CreateEntity(PLENTITY_OBJECT, nullptr);
            ASSERT_NE(entity, nullptr);
            EXPECT_EQ(entity->GetClassType(), PLENTITY_OBJECT);
            EXPECT_EQ(entity->GetLayer(), 4u);
            objects.push_back(entity);
            distinct.insert(entity);
        }
        EXPECT_EQ(distinct.size(), 1000u);
        EXPECT_EQ(Used(CQelPLEntityFreeList::m_pObjFreeList), Pooled() ? 1000 : 0);
        for (CQelPLEntity* entity : objects)
            CQelPLEntityFactory::DeleteEntity(entity);
        EXPECT_EQ(Used(CQelPLEntityFreeList::m_pObjFreeList), 0);
    }
}

// The second call reports success but must not swap the pool. An entity made earlier would
// otherwise be given back to a list it didn't come from.
TEST_P(EntityFactoryTest, ASecondMakingOfThePoolsKeepsTheFirst)
{
    CQelPLEntity* early = CQelPLEntityFactory::CreateEntity(PLENTITY_OBJECT, nullptr);
    ASSERT_NE(early, nullptr);
    RwFreeList* const first = CQelPLEntityFreeList::m_pObjFreeList;
    EXPECT_EQ(CQelPLEntityFreeList::AllocFreeList(), 1);
    EXPECT_EQ(CQelPLEntityFreeList::m_pObjFreeList, first) << "the pool in use stays";
    EXPECT_EQ(Used(CQelPLEntityFreeList::m_pObjFreeList), Pooled() ? 1 : 0);
    CQelPLEntityFactory::DeleteEntity(early);
    EXPECT_EQ(Used(CQelPLEntityFreeList::m_pObjFreeList), 0) << "the entity went back where it came from";
}

TEST_P(EntityFactoryTest, SubtypesPickTheClass)
{
    struct Case {
        EQelPLEntityType type;
        int subtype;
        bool made;
    };
    // Rows pair accepted subtypes with refused ones, such as sky 2 and sky 3. The cast numbers are
    // types the factory makes nothing for, and PLENTITY_PLANET is refused as well when asked for
    // directly.
    const Case cases[] = {
        {PLENTITY_SKY, 0, true},          {PLENTITY_SKY, 2, true},           {PLENTITY_SKY, 3, false},
        {PLENTITY_OCCLUDER, 1, true},     {PLENTITY_OCCLUDER, 2, false},     {PLENTITY_SUN, 1, true},
        {PLENTITY_SUN, 3, false},         {PLENTITY_WORLD_LIGHT, 2, true},   {PLENTITY_WORLD_LIGHT, 0, false},
        {EQelPLEntityType(10), 0, false}, {EQelPLEntityType(16), 0, false},  {PLENTITY_PLANET, 0, false},
        {EQelPLEntityType(30), 0, false}, {PLENTITY_INVALID_TYPE, 0, false},
    };
    for (const Case& c : cases) {
        CQelPLEntity* entity = Make(c.type, c.subtype);
        // Checked in both directions: a missing entity fails a row marked true, and an unexpected
        // one fails a row marked false.
        EXPECT_EQ(entity != nullptr, c.made) << int(c.type) << "/" << c.subtype;
        if (entity) {
            EXPECT_EQ(entity->GetClassType(), c.type);
            CQelPLEntityFactory::DeleteEntity(entity);
        }
    }
    // Sky and sun can't be made without a subtype. No parameter block, or one with its user data
    // left unset, gives null rather than a default class.
    EXPECT_EQ(CQelPLEntityFactory::CreateEntity(PLENTITY_SKY, nullptr), nullptr);
    _SPLEntityCreateParam empty;
    EXPECT_EQ(CQelPLEntityFactory::CreateEntity(PLENTITY_SUN, &empty), nullptr);
}

// Sun subtype 2 takes its memory from the planet pool but still reports PLENTITY_SUN. Deleting it
// must therefore reach the planet pool even though the class type names the sun.
TEST_P(EntityFactoryTest, PlanetsUseThePlanetPool)
{
    CQelPLEntity* planet = Make(PLENTITY_SUN, 2);
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->GetClassType(), PLENTITY_SUN);
    EXPECT_EQ(Used(CQelPLEntityFreeList::m_pPlanetFreeList), Pooled() ? 1 : 0);
    EXPECT_EQ(Used(CQelPLEntityFreeList::m_pSunFreeList), 0);
    CQelPLEntityFactory::DeleteEntity(planet);
    EXPECT_EQ(Used(CQelPLEntityFreeList::m_pPlanetFreeList), 0);
}

TEST_P(EntityFactoryTest, PooledTypesWithoutPoolsAreNotMade)
{
    // Without pools, character and world creation return null, while water is still made because
    // it doesn't depend on them.
    CQelPLEntityFreeList::DeAllocFreeList();
    EXPECT_EQ(CQelPLEntityFactory::CreateEntity(PLENTITY_CHARACTER, nullptr), nullptr);
    EXPECT_EQ(CQelPLEntityFactory::CreateEntity(PLENTITY_WORLD, nullptr), nullptr);
    CQelPLEntity* water = CQelPLEntityFactory::CreateEntity(PLENTITY_WATER, nullptr);
    ASSERT_NE(water, nullptr);
    CQelPLEntityFactory::DeleteEntity(water);
    // Brings the pools back, since TearDown releases them once more.
    ASSERT_EQ(CQelPLEntityFreeList::AllocFreeList(), 1);
}

TEST_P(EntityFactoryTest, TypesNamingNoEntityAreLeftAlone)
{
    CQelPLEntity* water = CQelPLEntityFactory::CreateEntity(PLENTITY_WATER, nullptr);
    ASSERT_NE(water, nullptr);
    // DeleteEntity goes by the class type, so under each of these numbers the call must leave the
    // object untouched. The same object is reused through the loop for that reason.
    for (int type : {10, 16, 21, 30, -1}) {
        water->SetClassType(EQelPLEntityType(type));
        CQelPLEntityFactory::DeleteEntity(water);
    }
    // The true type has to be restored first, or the final delete would be ignored too and the
    // object would leak.
    water->SetClassType(PLENTITY_WATER);
    CQelPLEntityFactory::DeleteEntity(water); // the one real delete; ASan sees a double free otherwise
    CQelPLEntityFactory::DeleteEntity(nullptr);
}

// The names appear in the test output. A third value would also be labelled Heap, and GoogleTest
// requires unique names, so extend the lambda along with the values.
INSTANTIATE_TEST_SUITE_P(FreeLists, EntityFactoryTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Pooled" : "Heap"; });

// Exercises the entity base through water, without starting the engine. The culling switches are
// static and outlive each test, so TearDown puts them back for whatever runs next.
class EntityBaseTest : public ::testing::Test
{
protected:
    void SetUp() override { CQelPLGlobal::m_UseTerrainPVSMode = 0; }
    void TearDown() override
    {
        CQelPLGlobal::m_UseTerrainPVSMode = 1;
        CQelPLGlobal::m_bEntityNotCulling = 0;
        CQelPLGlobal::m_uiRenderFrame = 0xFFFF;
    }
    CQelPLWater entity;
};

// An untouched entity sits at the origin, looks along +z and has an identity matrix at scale 1.
// The frame 0xFFFF marks it as not yet cull-tested.
TEST_F(EntityBaseTest, DefaultsOfAnEntityThatOverridesNothing)
{
    CQelPLWater fresh;
    EXPECT_EQ(fresh.GetPosition().x, 0.0f);
    EXPECT_EQ(fresh.GetDirection().z, 1.0f);
    EXPECT_EQ(fresh.GetScale(), 1.0f);
    EXPECT_EQ(fresh.GetMatrix().right.x, 1.0f);
    EXPECT_EQ(fresh.GetMatrix().up.y, 1.0f);
    EXPECT_EQ(fresh.GetCullTestFrame(), 0xFFFF);
    EXPECT_EQ(fresh.GetSerialID(), 0xFFFFFFFFu);
    EXPECT_EQ(fresh.GetVisibleCullingDistance(), 500.0f);
    EXPECT_TRUE(fresh.IsValid());
}

TEST_F(EntityBaseTest, VisibilityFollowsTheCullState)
{
    EXPECT_EQ(entity.IsVisible(0xFFFFFFFF), 1) << "never cull-tested";
    entity.SetCullFlags(QEL_CULL_PVS, 1);
    EXPECT_EQ(entity.IsVisible(0xFFFFFFFF), 1) << "PVS alone hides only in PVS mode";
    CQelPLGlobal::m_UseTerrainPVSMode = 1;
    EXPECT_EQ(entity.IsVisible(0xFFFFFFFF), 0);
    // A nonzero result means culled. The PVS flag alone is enough here because PVS mode is on.
    EXPECT_EQ(entity.CullingTest(nullptr, 5), 1);
    CQelPLGlobal::m_UseTerrainPVSMode = 0;
    // These two flags are left over from before the pass. The test at frame 6 clears them, and
    // with PVS mode off again the remaining flag doesn't hide the entity.
    entity.SetCullFlags(QEL_CULL_FRUSTUM | QEL_CULL_OCCLUDER, 1);
    EXPECT_EQ(entity.CullingTest(nullptr, 6), 0);
    EXPECT_EQ(entity.GetCullFlags(), QEL_CULL_PVS) << "a new pass keeps only the PVS verdict";
    // A verdict counts only for the frame it was made in: tested at 6, the entity is hidden while
    // frame 7 is rendered and visible again at 6.
    CQelPLGlobal::m_uiRenderFrame = 7;
    EXPECT_EQ(entity.IsVisible(0xFFFFFFFF), 0) << "tested in an earlier frame";
    CQelPLGlobal::m_uiRenderFrame = 6;
    EXPECT_EQ(entity.IsVisible(0xFFFFFFFF), 1);
    EXPECT_EQ(entity.IsVisible(0), 1);
    // Hiding an entity explicitly wins over the global switch that turns culling off.
    entity.SetVisible(0);
    CQelPLGlobal::m_bEntityNotCulling = 1;
    EXPECT_EQ(entity.IsVisible(0xFFFFFFFF), 0);
    EXPECT_EQ(entity.CullingTest(nullptr, 6), 1);
}

// The weights multiply to 0.5 * 4 = 2. Controllers run on unweighted time: after 1.5 s only the
// 1-second one has ended, leaving 4, whereas 1.5 * 2 = 3 s would have ended both.
TEST_F(EntityBaseTest, ElapsedWeightsEndAndTheGroupGoes)
{
    ASSERT_EQ(entity.CreateWeightElapsedController(1.0f, 0.5f), 1);
    ASSERT_EQ(entity.CreateWeightElapsedController(2.0f, 4.0f), 1);
    EXPECT_FLOAT_EQ(entity.GetWeightElapsedTime(), 2.0f);
    EXPECT_TRUE(entity.GetFlags() & QEL_PLEFLAG_WEIGHT_ELAPSED_TIME);
    entity.Update(1.5f);
    EXPECT_FLOAT_EQ(entity.GetWeightElapsedTime(), 4.0f);
    ASSERT_NE(entity.GetElapsedController(), nullptr);
    // At 2.5 s the last controller ends and Update drops the whole group, so a pointer from
    // GetElapsedController must not be kept across updates.
    entity.Update(1.0f);
    EXPECT_EQ(entity.GetElapsedController(), nullptr);
    EXPECT_FLOAT_EQ(entity.GetWeightElapsedTime(), 1.0f);
    EXPECT_FALSE(entity.GetFlags() & QEL_PLEFLAG_WEIGHT_ELAPSED_TIME);
    // The getter creates the controller on demand. With no blend added, the next update removes it
    // again.
    entity.GetAlphaBlendController();
    EXPECT_TRUE(entity.HasAlphaBlendController());
    entity.Update(0.1f);
    EXPECT_FALSE(entity.HasAlphaBlendController()) << "no blend left";
}

} // namespace
