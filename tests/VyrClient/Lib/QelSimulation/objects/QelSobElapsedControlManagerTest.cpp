// Elapsed-time control: controllers multiply into an object's weight, count
// their lifetime in the object's own time, wait out their delay, and let go
// of objects that are gone; a caller's stale controller changes nothing.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedControlManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedController.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <cmath>
#include <utility>
#include <vector>

namespace elapsedtest {

// Stands in for an object's proxy and records what it is told. created takes the lifetime and
// weight of each call in order. deleted shows that the proxy is told once per object, when its
// last controller has gone, not once per controller.
class PaceProxy : public CQelSobProxy
{
public:
    void CreateElapsedController(float lifeTime, float weight) override { created.emplace_back(lifeTime, weight); }
    void DeleteElapsedController() override { ++deleted; }
    std::vector<std::pair<float, float>> created;
    int deleted = 0;
};

// Supplies monsters that carry a recording proxy, and short access to the control manager. Tests
// add controllers through control(), let time pass with manager.Update, then compare the object's
// weight, its flag, the proxy's record and the manager's counts.
class ElapsedTest : public sltest::ObjectsFixture
{
protected:
    void TearDown() override
    {
        // The control manager is a singleton, so controllers left over from one test would show up
        // in the next one's counts. It is reset before the base class tears down its objects.
        control().Reset();
        ObjectsFixture::TearDown();
    }
    CQelSob* Monster(std::uint32_t serial, PaceProxy** proxy = nullptr)
    {
        CQelSob* sob = CQelSLEventGenerator::SobMonsterCreate(4, serial, {}, {0, 0, 1}, nullptr, nullptr, 0);
        auto* pace = new PaceProxy;
        // The proxy is handed to the object and nothing in this fixture deletes it. The pointer
        // given back to the test is for reading while the monster exists.
        sob->SetSobProxy(pace);
        if (proxy)
            *proxy = pace;
        return sob;
    }
    // Tells whether the object is under control at all. The weight cannot show this, because
    // controllers of 0.5 and 2 multiply to 1, the same as having none.
    static bool Weighted(CQelSob* sob) { return (sob->GetFlags() & SLFLAG_WEIGHT_ELAPSED_TIME) != 0; }
    static CQelSobElapsedControlManager& control() { return *CQelSobElapsedControlManager::GetInstance(); }
};

TEST_F(ElapsedTest, ControllersMultiplyAndTheFirstToEndIsDividedOut)
{
    PaceProxy* proxy = nullptr;
    CQelSob* sob = Monster(10, &proxy);
    control().CreateController(sob, 1.0f, 0.5f, 0.0f);
    control().CreateController(sob, 100.0f, 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(sob->GetWeightElapsedTime(), 1.0f);
    EXPECT_TRUE(Weighted(sob));
    EXPECT_EQ(proxy->created, (std::vector<std::pair<float, float>>{{1.0f, 0.5f}, {100.0f, 2.0f}}));
    // Four ticks of 0.25 at weight 1 use up the first controller's lifetime of 1. Dividing its 0.5
    // out of the product 1 leaves 2.
    for (int tick = 0; tick < 4; ++tick)
        manager.Update(0.25f);
    EXPECT_FLOAT_EQ(sob->GetWeightElapsedTime(), 2.0f);
    EXPECT_TRUE(Weighted(sob));
    EXPECT_EQ(proxy->deleted, 0);
    EXPECT_EQ(control().GetActiveCount(), 1);
}

TEST_F(ElapsedTest, AFastControllerCountsItsLifetimeInTheObjectsOwnTime)
{
    PaceProxy* proxy = nullptr;
    CQelSob* sob = Monster(11, &proxy);
    control().CreateController(sob, 100.0f, 10.0f, 0.0f);
    // At weight 10 each tick of 0.5 counts as 5, so 19 ticks use 95 of the lifetime of 100 and the
    // twentieth ends it.
    for (int tick = 0; tick < 19; ++tick)
        manager.Update(0.5f);
    EXPECT_FLOAT_EQ(sob->GetWeightElapsedTime(), 10.0f);
    manager.Update(0.5f); // ten seconds
    EXPECT_FLOAT_EQ(sob->GetWeightElapsedTime(), 1.0f);
    EXPECT_FALSE(Weighted(sob));
    EXPECT_EQ(proxy->deleted, 1);
    // When the last controller ends, the shared pool is given up too: no references remain and the
    // free list is null.
    EXPECT_EQ(CQelSobElapsedController::m_iCQelSobElapsedControllerAddRef, 0);
    EXPECT_EQ(CQelSobElapsedController::m_pCQelSobElapsedControllerFreeList, nullptr);
}

TEST_F(ElapsedTest, ADelayedControllerWaitsAndAPendingOneCanBeDeleted)
{
    CQelSob* sob = Monster(12);
    control().CreateController(sob, 5.0f, 3.0f, 0.0f);
    // With a delay of zero the weight applies inside CreateController, before any Update.
    EXPECT_FLOAT_EQ(sob->GetWeightElapsedTime(), 3.0f);

    CQelSob* late = Monster(13);
    control().CreateController(late, 5.0f, 2.0f, 0.5f);
    manager.Update(0.25f);
    EXPECT_FLOAT_EQ(late->GetWeightElapsedTime(), 1.0f);
    EXPECT_FALSE(Weighted(late));
    manager.Update(0.25f);
    EXPECT_FLOAT_EQ(late->GetWeightElapsedTime(), 2.0f);
    EXPECT_TRUE(Weighted(late));

    CQelSob* never = Monster(14);
    CQelSobElapsedController* pending = control().CreateController(never, 5.0f, 2.0f, 1.0f);
    control().DeleteController(pending);
    EXPECT_EQ(control().GetPendingCount(), 0);
    // Runs well past the delay of 1, so a request that was still queued would have started by now.
    manager.Update(2.0f);
    EXPECT_FLOAT_EQ(never->GetWeightElapsedTime(), 1.0f);
    EXPECT_FALSE(Weighted(never));
}

TEST_F(ElapsedTest, TheControlFactorAveragesWhatRemains)
{
    CQelSob* sob = Monster(15);
    // Values no controller here could produce, so a call that returns 0 is seen to leave both
    // outputs untouched.
    float lifeTime = -7.0f, weight = -7.0f;
    EXPECT_EQ(control().GetControlFactor(sob, lifeTime, weight), 0);
    EXPECT_FLOAT_EQ(lifeTime, -7.0f);
    EXPECT_FLOAT_EQ(weight, -7.0f);

    control().CreateController(sob, 4.0f, 1.0f, 0.0f);
    control().CreateController(sob, 2.0f, 3.0f, 0.0f);
    manager.Update(0.5f); // weight 3: each controller counts 1.5 s
    ASSERT_EQ(control().GetControlFactor(sob, lifeTime, weight), 1);
    // Lifetimes 4 and 2 less 1.5 leave 2.5 and 0.5, averaging 1.5. The weight is averaged as well,
    // (1 + 3) / 2 = 2, and is not the product 3 that drives the object.
    EXPECT_FLOAT_EQ(lifeTime, (2.5f + 0.5f) / 2.0f);
    EXPECT_FLOAT_EQ(weight, 2.0f);
}

TEST_F(ElapsedTest, AShotInheritsItsShootersRemainingPace)
{
    CQelSob* shooter = Monster(16);
    PaceProxy* shotProxy = nullptr;
    CQelSob* shot = Monster(17, &shotProxy);
    control().CreateController(shot, shooter); // the shooter has none: nothing
    EXPECT_FALSE(Weighted(shot));

    control().CreateController(shooter, 3.0f, 2.0f, 0.0f);
    control().CreateController(shooter, 1.0f, 0.5f, 0.0f);
    manager.Update(0.5f); // weight 1: 2.5 and 0.5 remain
    control().CreateController(shot, shooter);
    EXPECT_TRUE(Weighted(shot));
    EXPECT_FLOAT_EQ(shot->GetWeightElapsedTime(), 1.0f);
    // The shot receives both controllers, so its weight is the product 2 × 0.5 = 1, but its proxy
    // is told only once, with the averages: (2.5 + 0.5) / 2 = 1.5 and (2 + 0.5) / 2 = 1.25.
    ASSERT_EQ(shotProxy->created.size(), 1u);
    EXPECT_FLOAT_EQ(shotProxy->created[0].first, 1.5f);
    EXPECT_FLOAT_EQ(shotProxy->created[0].second, 1.25f);
    EXPECT_EQ(control().GetActiveCount(), 4);

    // Source and target are the same here, so the copies join the set being copied. Going from 4
    // to 6 shows that only the two original controllers were copied, not the new ones.
    control().CreateController(shooter, shooter); // onto itself: copies once
    EXPECT_EQ(control().GetActiveCount(), 6);
}

TEST_F(ElapsedTest, ObjectsThatGoAreLetGoAndStaleControllersChangeNothing)
{
    CQelSob* doomed = Monster(18);
    control().CreateController(doomed, 10.0f, 2.0f, 0.0f);
    CQelSob* delayed = Monster(19);
    control().CreateController(delayed, 10.0f, 2.0f, 1.0f);
    CQelSLEventGenerator::SobDelete(18);
    CQelSLEventGenerator::SobDelete(19);
    manager.Update(0.25f);
    EXPECT_EQ(control().GetActiveCount(), 0);
    // Together with the 0.25 before it, this passes the delay of 1, so the waiting request comes
    // due when its object is already gone.
    manager.Update(1.0f); // the pending one finds no object
    EXPECT_EQ(control().GetPendingCount(), 0);
    EXPECT_EQ(control().GetActiveCount(), 0);

    // A caller that ends its request after it already ended.
    CQelSob* sob = Monster(20);
    CQelSobElapsedController* ended = control().CreateController(sob, 0.25f, 4.0f, 0.0f);
    CQelSobElapsedController* running = control().CreateController(sob, 100.0f, 3.0f, 0.0f);
    // The weight is 4 × 3 = 12, so this tick counts as 3 for both controllers. That ends the
    // lifetime of 0.25 and leaves the other running at 3.
    manager.Update(0.25f);
    ASSERT_FLOAT_EQ(sob->GetWeightElapsedTime(), 3.0f);
    // Dividing by 4 a second time would give 0.75, so the unchanged 3 shows that the late call had
    // no effect.
    control().DeleteController(ended);
    EXPECT_FLOAT_EQ(sob->GetWeightElapsedTime(), 3.0f);
    control().DeleteController(running);
    EXPECT_FLOAT_EQ(sob->GetWeightElapsedTime(), 1.0f);
    EXPECT_FALSE(Weighted(sob));
}

// A request the caller ends after it ended by itself names it by its ticket:
// a later request made in the freed place keeps running.
TEST_F(ElapsedTest, AnEndedRequestsTicketDoesNotEndALaterOneInItsPlace)
{
    CQelSob* sob = Monster(21);
    CQelSobElapsedController* ended = control().CreateController(sob, 0.25f, 4.0f, 0.0f);
    // The ticket is taken while the request is still running, since the pointer alone cannot
    // identify it once it has ended.
    const std::uint32_t ticket = control().GetTicket(ended);
    manager.Update(0.25f);
    ASSERT_EQ(control().GetActiveCount(), 0) << "ended by itself";
    CQelSobElapsedController* later = control().CreateController(sob, 100.0f, 3.0f, 0.0f);
    EXPECT_NE(control().GetTicket(later), ticket);
    // The pool hands the freed place out again (the sanitizers' allocator may not): the ended request's
    // pointer then names the later one, which its old ticket must not end.
    control().DeleteController(later, ticket);
    EXPECT_EQ(control().GetActiveCount(), 1) << "the later request runs on";
    EXPECT_FLOAT_EQ(sob->GetWeightElapsedTime(), 3.0f);
    control().DeleteController(later, control().GetTicket(later));
    EXPECT_EQ(control().GetActiveCount(), 0);
    EXPECT_FLOAT_EQ(sob->GetWeightElapsedTime(), 1.0f);
}

TEST_F(ElapsedTest, AZeroWeightLeavesTheOthersProductWhenItEnds)
{
    CQelSob* sob = Monster(21);
    // A weight of 0 makes the whole product 0, which cannot be divided back out. The 2 expected
    // after the delete has to come from the controllers that remain.
    CQelSobElapsedController* freeze = control().CreateController(sob, 1.0f, 0.0f, 0.0f);
    control().CreateController(sob, 100.0f, 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(sob->GetWeightElapsedTime(), 0.0f);
    control().DeleteController(freeze);
    EXPECT_FLOAT_EQ(sob->GetWeightElapsedTime(), 2.0f);
}

TEST_F(ElapsedTest, ResetReturnsEveryObjectToItsOwnPace)
{
    PaceProxy* proxy = nullptr;
    CQelSob* a = Monster(22, &proxy);
    CQelSob* b = Monster(23);
    control().CreateController(a, 10.0f, 2.0f, 0.0f);
    control().CreateController(a, 10.0f, 5.0f, 0.0f);
    control().CreateController(b, 10.0f, 0.5f, 0.0f);
    // The delay of 3 keeps this one pending, so Reset has to clear waiting requests as well as
    // active ones.
    control().CreateController(b, 10.0f, 0.5f, 3.0f);
    control().Reset();
    for (CQelSob* sob : {a, b}) {
        EXPECT_FLOAT_EQ(sob->GetWeightElapsedTime(), 1.0f);
        EXPECT_FALSE(Weighted(sob));
    }
    // Object a had two controllers, yet its proxy hears of the end once.
    EXPECT_EQ(proxy->deleted, 1);
    EXPECT_EQ(control().GetActiveCount() + control().GetPendingCount(), 0);
    EXPECT_EQ(CQelSobElapsedController::m_iCQelSobElapsedControllerAddRef, 0);
}

} // namespace elapsedtest
