// The entity controllers: weight blends and their controller, timed
// update-time weights, the distance filter's sets and the accelerated move.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "presentation/core/QelElapsedControllerGroup.h"
#include "presentation/core/QelPLAccelController.h"
#include "presentation/core/QelPLDistanceFilterGroup.h"
#include "presentation/core/QelPLEntityBlendController.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"

namespace {

// Stands in for a real entity: the overrides with a result answer success, and atomic weights are
// kept for the test to read. Whole-entity weights aren't intercepted, so those checks go through
// the base's GetWeightAlpha.
class ControllerTestEntity : public CQelPLEntity
{
public:
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    // Keeps just the latest weight per name, so after several updates the map shows the last value
    // the controller wrote.
    void SetAtomicWeightAlpha(const char* pAtomicName, float fWeightValue) override
    {
        atomics[pAtomicName] = fWeightValue;
    }
    std::map<std::string, float> atomics;
};

// A placed object from the ordinary heap that counts its fade updates.
class ControllerFadeObject : public CQelPLObject
{
public:
    // Declaring the pair here hides any operators the base class declares. They must stay matched,
    // as memory from ::operator new has to go back through ::operator delete.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p) { ::operator delete(p); }
    void UpdateFadeSystem() override { ++fades; }
    int fades = 0;
};

// The first blend runs from 1 to 0 over 2 seconds and lives for 5. At 1.0 s it reads 0.5, at 1.5 s
// 0.25, from 2.0 s it holds 0, and it reports finished only when the full 5 s are reached.
TEST(AlphaWeightBlendTest, ABlendMovesHoldsAndFinishes)
{
    CQelPLEntityAlphaWeightBlend blend;
    blend.SetWeight(1.0f, 0.0f, 2.0f, 5.0f, 0);
    struct Step {
        float dt;
        float weight;
        int finished;
    };
    for (const Step s :
         {Step{1.0f, 0.5f, 0}, Step{0.5f, 0.25f, 0}, Step{0.5f, 0.0f, 0}, Step{2.9f, 0.0f, 0}, Step{0.1f, 0.0f, 1}}) {
        blend.Update(s.dt);
        EXPECT_FLOAT_EQ(blend.GetWeightValue(), s.weight) << blend.m_fElapsedTime;
        EXPECT_EQ(blend.IsFinish(), s.finished) << blend.m_fElapsedTime;
    }
    CQelPLEntityAlphaWeightBlend instant;
    // With a lifetime of zero the first update finishes the blend and jumps to the end weight,
    // although only 0.01 of the 1-second ramp has passed.
    instant.SetWeight(0.2f, 0.9f, 1.0f, 0.0f, 0);
    instant.Update(0.01f);
    EXPECT_EQ(instant.IsFinish(), 1);
    EXPECT_FLOAT_EQ(instant.GetWeightValue(), 0.9f);
    CQelPLEntityAlphaWeightBlend looping;
    // The last argument makes the blend endless: 100 seconds against a lifetime of zero still
    // leave it running at its constant 0.3.
    looping.SetWeight(0.3f, 0.0f, 1);
    looping.Update(100.0f);
    EXPECT_EQ(looping.IsFinish(), 0);
    EXPECT_FLOAT_EQ(looping.GetWeightValue(), 0.3f);
}

// Running blends multiply: 0.5 * 0.4 = 0.2. At 1.1 s the first has expired, leaving 0.4, and at
// 2.1 s both are gone, so the entity is back at 1.0.
TEST(BlendControllerTest, WholeEntityWeightsMultiplyAndAtomicsGetTheirOwn)
{
    ControllerTestEntity entity;
    CQelPLEntityBlendController controller(&entity);
    controller.AddAlpha(0.5f, 1.0f, 0);
    controller.AddAlpha(0.4f, 2.0f, 0);
    controller.Update(0.1f);
    EXPECT_FLOAT_EQ(entity.GetWeightAlpha(), 0.2f);
    controller.Update(1.0f);
    EXPECT_FLOAT_EQ(entity.GetWeightAlpha(), 0.4f);
    controller.Update(1.0f);
    EXPECT_FLOAT_EQ(entity.GetWeightAlpha(), 1.0f);

    ASSERT_NE(controller.AddAtomicAlpha("arm", 1.0f, 0.0f, 1.0f, 3.0f, 0), nullptr);
    CQelPLAtomicAlphaWeightBlend* arm = controller.FindAtomicAlphaBlend("arm");
    // One blend per atomic name: a second request under the same name returns null and leaves the
    // running one in place. Names are compared with case.
    EXPECT_EQ(controller.AddAtomicAlpha("arm", 0.0f, 1.0f, 1.0f, 1.0f, 0), nullptr);
    EXPECT_EQ(controller.FindAtomicAlphaBlend("arm"), arm);
    EXPECT_EQ(controller.FindAtomicAlphaBlend("Arm"), nullptr);
    controller.Update(0.5f);
    EXPECT_FLOAT_EQ(entity.atomics["arm"], 0.5f);
    // At 3.5 s the blend is past its 3-second life. The atomic gets 1.0, not the blend's own end
    // weight of 0.
    controller.Update(3.0f);
    EXPECT_FLOAT_EQ(entity.atomics["arm"], 1.0f) << "a finished atomic blend restores the atomic";
    EXPECT_TRUE(controller.IsEmpty());
}

// The entity holds one product of the group's weights, so a controller is taken out by dividing:
// 0.5 * 0.5 * 2 = 0.5, then 0.5 / 2 * 3 = 0.75 for the fourth. When the 3.0 expires after one
// second, 0.75 / 3 = 0.25 remains from the two long ones.
TEST(ElapsedControllerGroupTest, AFourthControllerReplacesTheThirdSlot)
{
    ControllerTestEntity entity;
    {
        // The inner scope ends the group while the entity is still alive, because its destructor
        // writes to the entity: it takes the remaining weights out and clears the flag, as checked
        // below.
        CQelElapsedControllerGroup group;
        group.SetControlEntity(&entity);
        ASSERT_EQ(group.CreateController(10.0f, 0.5f), 1);
        EXPECT_NE(entity.GetFlags() & QEL_PLEFLAG_WEIGHT_ELAPSED_TIME, 0u);
        ASSERT_EQ(group.CreateController(10.0f, 0.5f), 1);
        ASSERT_EQ(group.CreateController(10.0f, 2.0f), 1);
        EXPECT_FLOAT_EQ(entity.GetWeightElapsedTime(), 0.5f);
        // The 2.0 goes out (0.25) before the 3.0 comes in.
        ASSERT_EQ(group.CreateController(1.0f, 3.0f), 1);
        EXPECT_FLOAT_EQ(entity.GetWeightElapsedTime(), 0.75f);
        EXPECT_EQ(group.GetCount(), 3);
        EXPECT_EQ(group.CreateController(1.0f, 0.0f), 0) << "a zero weight could never be divided out";
        EXPECT_FALSE(group.Update(1.0f));
        EXPECT_FLOAT_EQ(entity.GetWeightElapsedTime(), 0.25f);
        EXPECT_FALSE(group.IsFinish());
    }
    EXPECT_FLOAT_EQ(entity.GetWeightElapsedTime(), 1.0f);
    EXPECT_EQ(entity.GetFlags() & QEL_PLEFLAG_WEIGHT_ELAPSED_TIME, 0u);
}

TEST(DistanceFilterGroupTest, SetsOfTwoHundredHandedOutInTurn)
{
    CQelPLDistanceFilterGroup group;
    EXPECT_EQ(group.GetNextUpdateSet(), nullptr);
    // Sized once and never grown, so the addresses given to the group stay valid.
    std::vector<ControllerTestEntity> entities(201);
    for (ControllerTestEntity& e : entities)
        group.AddEntity(&e);
    // Adding a member again has no effect. Otherwise the second set would hold two entities
    // instead of one.
    group.AddEntity(&entities[0]);
    ASSERT_EQ(group.GetFilterSetCount(), 2u);
    CQelPLDistanceFilterGroup::FilterSet* second = group.GetNextUpdateSet();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->size(), 1u) << "the first call after the first set gives the second";
    EXPECT_EQ(group.GetNextUpdateSet()->size(), 200u);
    // This was the sole member of the second set, and a set that becomes empty is dropped. The
    // loop below removes the same entity again, which must be harmless.
    group.RemoveEntity(&entities[200]);
    EXPECT_EQ(group.GetFilterSetCount(), 1u);
    for (ControllerTestEntity& e : entities)
        group.RemoveEntity(&e);
    EXPECT_EQ(group.GetFilterSetCount(), 0u);
    EXPECT_EQ(group.GetNextUpdateSet(), nullptr);
    group.AddEntity(&entities[5]);
    EXPECT_EQ(group.GetNextUpdateSet()->size(), 1u);
}

TEST(DistanceFilterGroupTest, TheSceneManagerFadesOneSetPerStep)
{
    CQelPLVisualManager manager;
    // The active manager is global state while this one is a local, so the pointer is reset to
    // null before the test returns.
    CQelPLSceneManagerFactory::ActiveSceneManager(&manager);
    ASSERT_EQ(manager.Create(), 1);
    std::vector<ControllerFadeObject*> objects;
    for (int i = 0; i < 250; ++i) {
        objects.push_back(new ControllerFadeObject);
        manager.AddPLEntity(objects.back());
    }
    // The interval is divided by the number of sets, here 200 + 50 objects in two, so a full round
    // over the sets still takes about one whole period.
    EXPECT_FLOAT_EQ(manager.GetDistanceFilterInterval(), CQelPLGlobal::m_fDistFiterFrequency / 2.0f);
    const float step = manager.GetDistanceFilterInterval() + 0.01f;
    manager.Update(step);
    manager.Update(step);
    int faded = 0;
    for (ControllerFadeObject* o : objects)
        faded += o->fades;
    EXPECT_EQ(faded, 50) << "one step fades the second set only";
    // The counters add up over the steps: 50 from before plus 200 from the first set. Fading the
    // second set twice would give 100.
    manager.Update(step);
    faded = 0;
    for (ControllerFadeObject* o : objects)
        faded += o->fades;
    EXPECT_EQ(faded, 250);

    manager.SetDistanceFilter(0);
    EXPECT_EQ(manager.GetDistanceFilterEnable(), 0);
    EXPECT_EQ(objects[0]->GetFlags() & QEL_PLEFLAG_FADE, 0u);
    manager.SetDistanceFilter(1);
    EXPECT_NE(objects[0]->GetFlags() & QEL_PLEFLAG_FADE, 0u);
    // The first 200 objects fill the first set exactly, so deleting them leaves just the set of
    // 50.
    for (int i = 0; i < 200; ++i)
        manager.DeleteEntity(objects[i]);
    EXPECT_EQ(manager.GetDistanceFilterGroup()->GetFilterSetCount(), 1u);
    manager.Destroy();
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
}

// Update returns nonzero while the move is under way and 0 once it has ended, including on later
// calls.
TEST(AccelControllerTest, MovesEndExactlyOnTheirEndValue)
{
    CQelPLAccelController up;
    up.SetAccel(0.0f, 10.0f, 10.0f, 0.0f);
    EXPECT_NE(up.Update(0.5f), 0);
    EXPECT_FLOAT_EQ(up.GetCurrentValue(), 5.0f);
    EXPECT_FLOAT_EQ(up.GetCurrentProgress(), 0.5f);
    EXPECT_EQ(up.Update(0.5f), 0);
    EXPECT_FLOAT_EQ(up.GetCurrentValue(), 10.0f);
    EXPECT_FLOAT_EQ(up.GetCurrentProgress(), 1.0f);
    EXPECT_EQ(up.Update(1.0f), 0) << "a finished move stays";

    CQelPLAccelController down;
    // Speed is raised before the step is taken: 4 + 2 = 6, so 10 - 6 = 4. The next step at speed 8
    // would reach -4 and is held at the end value 0.
    down.SetAccel(10.0f, 0.0f, 4.0f, 2.0f);
    EXPECT_NE(down.Update(1.0f), 0);
    EXPECT_FLOAT_EQ(down.GetCurrentValue(), 4.0f) << "speed 6 after a second, downwards";
    EXPECT_EQ(down.Update(1.0f), 0);
    EXPECT_FLOAT_EQ(down.GetCurrentValue(), 0.0f);

    CQelPLAccelController still;
    // Start equals end, so there is no distance to divide by; progress must still come out as 1.
    still.SetAccel(3.0f, 3.0f, 1.0f, 0.0f);
    EXPECT_EQ(still.Update(0.1f), 0);
    EXPECT_FLOAT_EQ(still.GetCurrentProgress(), 1.0f);
}

} // namespace
