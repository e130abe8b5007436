// The world loading queues: budgets that carry over, the passes of an
// element, creations taking turns, deletions first, creation paced by
// movement, every element of a key removed, and the step stopwatch.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/QelTimer.h"
#include "presentation/world/terrain/PerformanceChecker.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/world/QelWorldFieldManager4RWWorld.h"
#include "presentation/world/QelWSEField.h"
#include "presentation/world/QelWSESector.h"
#include "presentation/world/QelWorldScheduler.h"
#include "presentation/world/QelWorldSchedulerFreeList.h"

namespace {

// The queues delete their elements, so a test cannot ask an element afterwards what was called on
// it. The elements write here instead, in call order, and the log outlives them.
std::vector<std::string> g_schedulerLog;

// An element that needs `steps` passes of Scheduling and logs each call.
class SchedulerTestElement : public CScheduleElement
{
public:
    // With `begins` false, Begin returns 0 and the queue takes the element as failed.
    SchedulerTestElement(const char* pName, int key, float usedTime, int steps, bool begins = true)
        : CScheduleElement(key, usedTime), m_name(pName), m_steps(steps), m_begins(begins)
    {}
    ~SchedulerTestElement() override { g_schedulerLog.push_back(m_name + " deleted"); }
    int Begin() override
    {
        g_schedulerLog.push_back(m_name + " begin");
        return m_begins;
    }
    // Returns nonzero while passes remain. With 2 steps the first call gives 1 and the second 0;
    // with 1 step the first call already gives 0, and End follows in the same run.
    int Scheduling() override
    {
        g_schedulerLog.push_back(m_name + " step");
        return --m_steps > 0;
    }
    int End() override
    {
        g_schedulerLog.push_back(m_name + " end");
        return 1;
    }

private:
    std::string m_name;
    int m_steps;
    bool m_begins;
};

class WorldSchedulerTest : public ::testing::Test
{
protected:
    void SetUp() override { g_schedulerLog.clear(); }
};

TEST_F(WorldSchedulerTest, ABudgetRunsAStepOnlyWhenItExceedsTheCost)
{
    CScheduler queue;
    EXPECT_EQ(queue.Scheduling(5.0f), 0);
    EXPECT_EQ(queue.GetBudget(), 0.0f) << "idle time is not saved up";
    // The cost is 0.25. Budgets of 0.1 and 0.2 run nothing; the third call brings 0.3, which pays
    // for the one step and leaves 0.05. Begin, End and the deletion cost nothing extra.
    queue.AddSchedule(new SchedulerTestElement("a", 1, 0.25f, 1));
    EXPECT_EQ(queue.Scheduling(0.1f), 1);
    EXPECT_EQ(queue.Scheduling(0.1f), 1);
    EXPECT_TRUE(g_schedulerLog.empty());
    EXPECT_EQ(queue.Scheduling(0.1f), 1);
    EXPECT_EQ(g_schedulerLog, (std::vector<std::string>{"a begin", "a step", "a end", "a deleted"}));
    EXPECT_NEAR(queue.GetBudget(), 0.05f, 1e-6f);

    CScheduler exact;
    // 0.5 has an exact binary form, so the budget really equals the cost here and is not merely
    // close to it.
    exact.AddSchedule(new SchedulerTestElement("b", 1, 0.5f, 1));
    exact.Scheduling(0.5f);
    EXPECT_EQ(exact.GetCount(), 1u) << "a budget equal to the cost does not run it";
    exact.Scheduling(0.01f);
    EXPECT_EQ(exact.GetCount(), 0u);
}

TEST_F(WorldSchedulerTest, AFailedBeginDropsTheElementWithoutEnd)
{
    CScheduler queue;
    queue.AddSchedule(new SchedulerTestElement("bad", 1, 0.1f, 1, false));
    queue.AddSchedule(new SchedulerTestElement("good", 2, 0.1f, 2));
    // The failed Begin is charged too: 0.25 less 0.1 leaves 0.15, enough for one step of "good".
    // Were it free, "good" would get its second step and its end in this same call.
    queue.Scheduling(0.25f);
    EXPECT_EQ(g_schedulerLog, (std::vector<std::string>{"bad begin", "bad deleted", "good begin", "good step"}));
}

TEST_F(WorldSchedulerTest, CreationsTakeTurns)
{
    CQelWorldCreateScheduler queue;
    for (const char* name : {"A", "B", "C"})
        queue.AddSchedule(new SchedulerTestElement(name, name[0], 0.1f, 2));
    // 0.35 pays for three steps of 0.1, one for each element, and about 0.05 is carried over.
    queue.Scheduling(0.35f);
    EXPECT_EQ(g_schedulerLog,
              (std::vector<std::string>{"A begin", "A step", "B begin", "B step", "C begin", "C step"}));
    g_schedulerLog.clear();
    // About 0.15 is now at hand, enough for one step: A's second and last. The front still moves
    // to the back after A is gone, so C has the next turn.
    queue.Scheduling(0.1f);
    EXPECT_EQ(g_schedulerLog, (std::vector<std::string>{"A step", "A end", "A deleted"}));
    EXPECT_EQ(queue.GetFirstScedule()->GetPrimaryKey(), 'C') << "B moved behind C";
}

TEST_F(WorldSchedulerTest, RemovingAKeyRemovesEveryElementOfIt)
{
    CQelWorldScheduler world;
    world.m_CreateScheduler.AddSchedule(new SchedulerTestElement("f7", 7, 0.15f, 3));
    world.m_CreateScheduler.AddSchedule(new SchedulerTestElement("f8", 8, 0.15f, 3));
    // The second element of key 7 stands behind one of key 8, so a removal that stopped at the
    // first match or at the first other key would leave it.
    world.m_CreateScheduler.AddSchedule(new SchedulerTestElement("f7again", 7, 0.15f, 3));
    world.RemoveSchedule(7);
    EXPECT_EQ(world.m_CreateScheduler.GetCount(), 1u);
    world.RemoveSchedule(99);
    EXPECT_EQ(world.m_CreateScheduler.GetCount(), 1u);
}

TEST_F(WorldSchedulerTest, DeletionsGoFirstAndCreationFollowsTheAvatar)
{
    CQelWorldScheduler world;
    // With 100 passes the creation outlasts every counted step below, so the log length depends on
    // the budget alone.
    world.m_CreateScheduler.AddSchedule(new SchedulerTestElement("create", 1, 0.15f, 100));
    world.m_DeleteScheduler.AddSchedule(new SchedulerTestElement("delete", 2, 0.15f, 1));
    EXPECT_EQ(world.Scheduling(0.1f, RwV3d{3, 50, 4}), 1);
    EXPECT_EQ(world.GetMoveBudget(), 0.0f) << "no creation step while deletions wait";
    EXPECT_TRUE(g_schedulerLog.empty());
    // The deletion's budget is now 0.2, above its cost of 0.15. The avatar's place is followed in
    // these calls as well: the next call, at the same place, counts no distance.
    world.Scheduling(0.1f, RwV3d{3, 0, 4});
    EXPECT_EQ(g_schedulerLog.front(), "delete begin");
    EXPECT_EQ(world.GetMoveBudget(), 0.0f);
    g_schedulerLog.clear();
    // Resting: half-and-half with the elapsed time only.
    world.Scheduling(0.1f, RwV3d{3, 0, 4});
    // The new budget is half of the old one plus the distance and the time: (0 + 0 + 0.1) / 2.
    // That is below the cost of 0.15, so no step runs.
    EXPECT_FLOAT_EQ(world.GetMoveBudget(), 0.05f);
    // A jump of 10 units: a large budget runs many steps in one frame.
    world.Scheduling(0.0f, RwV3d{13, 0, 4});
    // (0.05 + 10 + 0) / 2. At 0.15 a step, that pays for about 33 steps, and the steps do not
    // lower this figure.
    EXPECT_FLOAT_EQ(world.GetMoveBudget(), 5.025f);
    EXPECT_GT(g_schedulerLog.size(), 20u);
    // Scheduling returns 0 once nothing is queued. With 1.0 second a call the budget tends to 1,
    // well above the cost, so the loop ends.
    while (world.Scheduling(1.0f, RwV3d{13, 0, 4}) != 0) {
    }
    EXPECT_EQ(world.m_CreateScheduler.GetCount(), 0u);
}

TEST_F(WorldSchedulerTest, FieldWorkNeedsItsFieldManagerAndDeletionCancelsCreation)
{
    CQelWorldScheduler world;
    world.CreateField(3);
    world.DeleteField(3);
    EXPECT_EQ(world.m_CreateScheduler.GetCount(), 0u) << "no field manager: nothing to load for";
    EXPECT_EQ(world.m_DeleteScheduler.GetCount(), 0u);

    CQelWorldFieldManager fields;
    world.SetFieldManager(&fields);
    world.CreateField(3);
    world.CreateField(4);
    world.CreateField(3);
    // Takes both queued creations of field 3 away, leaves that of field 4 and queues one deletion.
    world.DeleteField(3);
    EXPECT_EQ(world.m_CreateScheduler.GetCount(), 1u) << "both creations of field 3 are gone";
    EXPECT_EQ(world.m_CreateScheduler.GetFirstScedule()->GetPrimaryKey(), 4);
    EXPECT_EQ(world.m_DeleteScheduler.GetCount(), 1u);
    EXPECT_FLOAT_EQ(world.m_DeleteScheduler.GetFirstScedule()->GetUsedTime(), 0.15f);
    // `fields` is declared after `world` and so is destroyed first; the elements made for it are
    // dropped while it still exists.
    world.ClearSchedule();
}

// The field manager that owns the queue tells the layout its fields are made with.
TEST_F(WorldSchedulerTest, AFieldIsMadeWithTheLayoutOfItsOwnFieldManager)
{
    CQelWorldFieldManager outdoor;
    CQelWorldFieldManager4RWWorld indoor;
    const struct {
        const char* pName;
        CQelWorldFieldManager* pFields;
        bool bIndoor;
    } cases[] = {{"outdoor", &outdoor, false}, {"indoor", &indoor, true}};
    for (const auto& c : cases) {
        CQelWorldScheduler world;
        world.SetFieldManager(c.pFields);
        world.CreateField(5);
        ASSERT_EQ(world.m_CreateScheduler.GetCount(), 1u) << c.pName;
        CScheduleElement* pStep = world.m_CreateScheduler.GetFirstScedule();
        // The two checks together also demand that the indoor step is not derived from the outdoor
        // one, or both casts would succeed.
        EXPECT_EQ(dynamic_cast<CQelWSEFieldCreateIndoor*>(pStep) != nullptr, c.bIndoor) << c.pName;
        EXPECT_EQ(dynamic_cast<CQelWSEFieldCreate*>(pStep) != nullptr, !c.bIndoor) << c.pName;
        world.ClearSchedule();
    }
}

TEST_F(WorldSchedulerTest, ElementPoolsLiveWhileAnyWorldSchedulerDoes)
{
    EXPECT_EQ(new CQelWSEWater(3, nullptr, nullptr, -1), nullptr) << "no scheduler, no pool";
    // Held by pointer so that the test decides when the last scheduler goes.
    auto first = std::make_unique<CQelWorldScheduler>();
    {
        CQelWorldScheduler second;
        EXPECT_EQ(CQelWorldSchedulerFreeList::m_iRefCount, 2);
    }
    EXPECT_EQ(CQelWorldSchedulerFreeList::m_iRefCount, 1);
    std::vector<CScheduleElement*> made;
    for (int i = 0; i < 100; ++i)
        made.push_back(new CQelWSEDojo(16, nullptr, nullptr, i));
    EXPECT_FLOAT_EQ(made[0]->GetUsedTime(), 0.01f);
    EXPECT_EQ(made[99]->GetPrimaryKey(), 16);
    // Entries come back to their pool and are reused.
    CScheduleElement* pLast = made.back();
    delete pLast;
    // Taken off the list at once, or the loop below would delete it a second time.
    made.pop_back();
    CScheduleElement* pAgain = new CQelWSEDojo(18, nullptr, nullptr, 0);
    EXPECT_EQ(pAgain, pLast);
    made.push_back(pAgain);
    // The elements go back before the last scheduler is destroyed, because their pool goes with
    // it.
    for (CScheduleElement* p : made)
        delete p;
    first.reset();
    EXPECT_EQ(CQelWorldSchedulerFreeList::m_iRefCount, 0);
    EXPECT_EQ(new CQelWSEFieldDelete(nullptr, 1), nullptr);
}

TEST_F(WorldSchedulerTest, AFieldCreationNeedsAFieldOfTheWorld)
{
    CQelWorldFieldManager fields;
    // An element on the stack takes no pool entry, so this test needs no scheduler.
    CQelWSEFieldCreate none(&fields, -1);
    EXPECT_EQ(none.Begin(), 0) << "field -1";
    CQelWSEFieldCreate lost(&fields, 12345);
    EXPECT_EQ(lost.Begin(), 0) << "no such field";
}

std::int64_t g_checkerNs = 0;
// Time stands still until a test moves g_checkerNs, so the measured spans are exact.
std::int64_t checkerTestClock()
{
    return g_checkerNs;
}

TEST_F(WorldSchedulerTest, TheStopwatchKeepsLastMaximumAndRunningAverage)
{
    CQelTimer::SetClock(&checkerTestClock);
    CPerformanceChecker checker;
    for (int ms : {4, 8, 2}) {
        checker.Run();
        g_checkerNs += static_cast<std::int64_t>(ms) * 1000000;
        checker.Stop();
    }
    EXPECT_DOUBLE_EQ(checker.GetLast(), 2.0);
    EXPECT_DOUBLE_EQ(checker.GetMaximum(), 8.0);
    // The first span is the average itself, and each later one is averaged with it by halves: 4,
    // then (8 + 4) / 2 = 6, then (2 + 6) / 2 = 4. A plain mean would give about 4.67.
    EXPECT_DOUBLE_EQ(checker.GetAverage(), (2.0 + (8.0 + 4.0) * 0.5) * 0.5);
    EXPECT_EQ(checker.GetCount(), 3);
    // The clock is shared by the whole program, so the test's own is taken out before later tests
    // run.
    CQelTimer::SetClock(nullptr);
}

} // namespace
