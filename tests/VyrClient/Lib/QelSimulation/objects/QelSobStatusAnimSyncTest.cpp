// Status-animation synchronisation: a target's gauge drops blow by blow and
// ends on the server's value; sync statuses hold a faint back until the
// gauge reads 0 or the attack's animation has run out.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAttackSyncStatus.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobDieSyncStatus.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobFactory.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSync.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSyncContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSyncManager.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"

namespace animsynctest {

using sltest::Recorder;

// Each test drives the manager by serial number: a target is registered, blows are queued under an
// attack number, the server's value is handed over, and each pop shows one blow. The result is
// read back through Logic_GetLp.
class AnimSyncTest : public sltest::ObjectsFixture
{
protected:
    void TearDown() override
    {
        // The switch is a global that outlives the fixture, and one test clears it. Without this
        // reset the tests after it would run with synchronisation off.
        g_bActiveAnimSync = 1;
        ObjectsFixture::TearDown();
    }
    CQelSob* Target(std::uint32_t serial, unsigned int lp = 1000)
    {
        // The maximum stays 1000 whatever lp is passed, so a target made with 100 starts with a
        // tenth of its gauge.
        CQelSob* sob = CQelSLEventGenerator::SobMonsterCreate(4, serial, {}, {0, 0, 1}, nullptr, nullptr, 0);
        Logic_SetLp(sob, lp, 1000);
        return sob;
    }
    CQelSobStatusAnimSyncManager& sync() { return *manager.GetStatusAnimSyncManager(); }
};

TEST_F(AnimSyncTest, TheGaugeDropsBlowByBlowAndEndsOnTheServersValue)
{
    CQelSob* target = Target(40);
    sync().AddAnimSyncTarget(40);
    // Registering a serial twice does not stack: the single removal at the end is enough to make
    // the target unknown.
    sync().AddAnimSyncTarget(40);
    for (int hit = 0; hit < 3; ++hit)
        sync().AddLPAnimSyncUnit(40, 7, 100);
    sync().SetLPAnimSyncUnitLifeTime(40, 7, 2.0f);
    // Three blows of 100 would end on 700, but the server says 650. The last pop therefore takes
    // 150: 1000, 900, 800, 650.
    sync().SetFinialServerSyncUnit(40, 7, 650, 1000);
    EXPECT_EQ(Logic_GetLp(target), 1000u); // the report waits for the blows
    const unsigned int seen[] = {900, 800, 650};
    for (unsigned int lp : seen) {
        sync().PopLPAnimSyncUnit(40, 7);
        EXPECT_EQ(Logic_GetLp(target), lp);
    }
    // The finished attack leaves no pending synchronisation, yet the registration is separate and
    // is ended by its own call below.
    EXPECT_EQ(sync().GetContainerCount(), 0);
    sync().RemoveAnimSyncTarget(40);
    EXPECT_FALSE(sync().IsExistTarget(40));
}

TEST_F(AnimSyncTest, WithTheSwitchOffTheServersReportShowsAtOnce)
{
    CQelSob* target = Target(41);
    sync().AddAnimSyncTarget(41);
    // The order matters: 41 is registered with the switch on and 42 is tried with it off, so the
    // test covers both an existing registration and a refused one.
    g_bActiveAnimSync = 0;
    EXPECT_EQ(sync().AddLPAnimSyncUnit(41, 1, 100), CQelSobStatusAnimSyncManager::kNoUnit);
    sync().AddAnimSyncTarget(42);
    EXPECT_FALSE(sync().IsExistTarget(42));
    EXPECT_TRUE(sync().IsExistTarget(41)); // registered before the switch went off
    // The handler hands the report over for a registered target; it is not lost.
    sync().SetFinialServerSyncUnit(41, 1, 300, 1000);
    // No pop and no Update came in between, so the value was applied inside the call that
    // delivered it.
    EXPECT_EQ(Logic_GetLp(target), 300u);
    EXPECT_EQ(sync().GetContainerCount(), 0);
}

TEST_F(AnimSyncTest, AFirstAttacksReportIsNotAppliedWhileASecondIsPending)
{
    CQelSob* target = Target(43);
    sync().AddAnimSyncTarget(43);
    sync().AddLPAnimSyncUnit(43, 1, 100);
    sync().AddLPAnimSyncUnit(43, 2, 50);
    // Attack 2 still has a blow waiting, so 880 must not show. Popping attack 1 takes just its own
    // 100, giving 900; 880 would already include damage whose animation has not landed.
    sync().SetFinialServerSyncUnit(43, 1, 880, 1000);
    sync().PopLPAnimSyncUnit(43, 1);
    EXPECT_EQ(Logic_GetLp(target), 900u);
    sync().SetFinialServerSyncUnit(43, 2, 820, 1000);
    // Subtracting the blow alone would give 850. With no other attack pending, the server's 820
    // replaces that sum.
    sync().PopLPAnimSyncUnit(43, 2);
    EXPECT_EQ(Logic_GetLp(target), 820u); // alone now: the last report counts
}

TEST_F(AnimSyncTest, UnitHandlesAreNeverZeroAndGrowAcrossTargets)
{
    Target(44);
    Target(45);
    sync().AddAnimSyncTarget(44);
    sync().AddAnimSyncTarget(45);
    // The calls alternate between two targets and repeat attack number 1, so growing handles show
    // one counter shared by the containers rather than one for each target or attack.
    const std::uint32_t a = sync().AddLPAnimSyncUnit(44, 1, 10);
    const std::uint32_t b = sync().AddLPAnimSyncUnit(45, 1, 10);
    const std::uint32_t c = sync().AddLPAnimSyncUnit(44, 2, 10);
    EXPECT_NE(a, 0u);
    EXPECT_GT(b, a);
    EXPECT_GT(c, b);
    // Setting the static counter by hand brings the wrap within reach. The next handle is
    // 0xFFFFFFFE, then 0xFFFFFFFF and 0 are both skipped and counting resumes at 1.
    CQelSobStatusAnimSyncContainer::hUnit = 0xFFFFFFFD;
    EXPECT_EQ(sync().AddLPAnimSyncUnit(44, 1, 10), 0xFFFFFFFEu);
    EXPECT_EQ(sync().AddLPAnimSyncUnit(44, 1, 10), 1u); // neither the failure value nor 0
    EXPECT_EQ(sync().AddLPAnimSyncUnit(46, 1, 10), CQelSobStatusAnimSyncManager::kNoUnit); // not registered
}

TEST_F(AnimSyncTest, ADeselectedTargetLosesItsPendingBlows)
{
    CQelSob* target = Target(47);
    sync().AddAnimSyncTarget(47);
    sync().AddLPAnimSyncUnit(47, 1, 100);
    sync().SetFinialServerSyncUnit(47, 1, 500, 1000);
    // Removal discards the blow and the report together. A surviving blow would show at the pop
    // below, and a surviving report would bring 500 once the ten seconds pass.
    sync().RemoveAnimSyncTarget(47);
    sync().PopLPAnimSyncUnit(47, 1);
    manager.Update(10.0f);
    EXPECT_EQ(Logic_GetLp(target), 1000u);
    EXPECT_EQ(sync().GetContainerCount(), 0);
}

TEST_F(AnimSyncTest, BlowsTheAnimationNeverReachedAreDroppedAndTheReportRestoresTheValue)
{
    CQelSob* target = Target(48);
    sync().AddAnimSyncTarget(48);
    sync().AddLPAnimSyncUnit(48, 1, 100);
    sync().AddLPAnimSyncUnit(48, 1, 100);
    sync().SetFinialServerSyncUnit(48, 1, 750, 1000);
    manager.Update(2.5f);
    sync().PopLPAnimSyncUnit(48, 1); // the wait starts again
    EXPECT_EQ(Logic_GetLp(target), 900u);
    // This attack sets no life time of its own, and the wait is five seconds. The two updates here
    // add up to 4.5 s since the pop, although 7 s have passed since the blows were queued, so the
    // second blow is still pending.
    manager.Update(2.5f);
    manager.Update(2.0f);
    EXPECT_EQ(Logic_GetLp(target), 900u);
    manager.Update(0.5f); // five seconds since the last blow
    // The value is the report's 750, not the 800 that the dropped blow would have left.
    EXPECT_EQ(Logic_GetLp(target), 750u);
    EXPECT_EQ(sync().GetContainerCount(), 0);
}

TEST_F(AnimSyncTest, AReportBeforeTheBlowsOpensTheAttacksOwnSynchronisation)
{
    CQelSob* target = Target(49);
    sync().AddAnimSyncTarget(49);
    // No blow is queued yet, so the report has to open attack 5 itself. The blow that follows
    // joins it under the same number, which is why the count below is 1 and not 2.
    sync().SetFinialServerSyncUnit(49, 5, 600, 1000);
    sync().AddLPAnimSyncUnit(49, 5, 400);
    ASSERT_NE(sync().FindContainer(49), nullptr);
    EXPECT_EQ(sync().FindContainer(49)->GetAnimSyncCount(), 1);
    sync().PopLPAnimSyncUnit(49, 5);
    EXPECT_EQ(Logic_GetLp(target), 600u);

    // Alone, a report is applied at the next update.
    sync().SetFinialServerSyncUnit(49, 6, 550, 1000);
    manager.Update(0.1f);
    EXPECT_EQ(Logic_GetLp(target), 550u);
}

TEST_F(AnimSyncTest, ATargetThatIsGoneIsSkippedAndItsSynchronisationStillEnds)
{
    Target(50);
    sync().AddAnimSyncTarget(50);
    sync().AddLPAnimSyncUnit(50, 1, 100);
    sync().AddLPAnimSyncUnit(50, 1, 100);
    sync().SetFinialServerSyncUnit(50, 1, 10, 1000);
    // The object goes while its serial stays registered. Each pop must cope with a target that can
    // no longer be found and still use up its blow, or the synchronisation would stay open.
    CQelSLEventGenerator::SobDelete(50);
    sync().PopLPAnimSyncUnit(50, 1);
    sync().PopLPAnimSyncUnit(50, 1);
    EXPECT_EQ(sync().GetContainerCount(), 0);
}

// Adds an actor carrying two statuses: one that lasts as long as an attack's animation and one
// that holds back the faint. The die status raises its event when the gauge reads 0 or when it is
// the last status left.
class SyncStatusTest : public AnimSyncTest
{
protected:
    CQelSob* Dying(std::uint32_t serial, float attackTime)
    {
        // The gauge starts at 100, not 0, so a faint can come from the gauge only after a test
        // empties it.
        CQelSob* actor = Target(serial, 100);
        auto* attack = new CQelSobAttackSyncStatus;
        attack->ActiveTime(attackTime);
        actor->AddSob(attack);
        // The die status goes in behind the attack it waits for. Both are handed to the actor, and
        // they are destroyed with it.
        actor->AddSob(new CQelSobDieSyncStatus);
        return actor;
    }
};

TEST_F(SyncStatusTest, AFaintWaitsForTheAttacksAnimationToRunOut)
{
    Dying(60, 1.0f);
    Recorder faints({&g_EventSobFainting});
    // The steps are exact in binary floating point, so they add up to precisely 1.0 at the third
    // update. The faint follows one update later, at 1.25 s, and the last update checks that it is
    // not repeated.
    manager.Update(0.5f);
    manager.Update(0.25f);
    EXPECT_EQ(faints.Count(g_EventSobFainting), 0);
    manager.Update(0.25f); // the attack ends; the die status is left alone
    EXPECT_EQ(faints.Count(g_EventSobFainting), 0);
    manager.Update(0.25f);
    EXPECT_EQ(faints.Count(g_EventSobFainting), 1);
    manager.Update(0.25f);
    EXPECT_EQ(faints.Count(g_EventSobFainting), 1);
}

TEST_F(SyncStatusTest, AFaintShowsAsSoonAsTheGaugeReadsZero)
{
    CQelSob* actor = Dying(61, 10.0f);
    std::uint32_t fainted = 0;
    Recorder faints({&g_EventSobFainting});
    faints.onMessage = [&](RWS::CMsg& msg) { fainted = static_cast<SQelEventSobFainting*>(msg.pData)->hSerialId; };
    manager.Update(0.5f);
    // Just 0.5 s of the ten-second attack has run, so the faint at the next update can come only
    // from the empty gauge.
    Logic_SetLp(actor, 0);
    manager.Update(0.5f);
    EXPECT_EQ(faints.Count(g_EventSobFainting), 1);
    EXPECT_EQ(fainted, 61u);
    // Twenty seconds also carry the attack past its end, so the second way to a faint comes due
    // and must not raise the event again.
    manager.Update(20.0f);
    EXPECT_EQ(faints.Count(g_EventSobFainting), 1);
}

TEST_F(SyncStatusTest, StatusesGoWithTheirActorWithoutRaisingWhatTheyHeld)
{
    CQelSob* actor = Dying(62, 10.0f);
    auto* player = CQelSobFactory::CreateSobFactroy(2);
    player->SetClassID(2);
    actor->AddSob(player); // not a sync status: refused
    // The refused object was not taken over by the actor, so the test still owns it and has to
    // delete it.
    CQelSobFactory::DeleteSobFactory(player);
    Recorder faints({&g_EventSobFainting});
    // The static counter holds the number of live die statuses: one now, and zero after the actor
    // is deleted.
    const std::int32_t live = CQelSobDieSyncStatus::m_iCQelSobDieSyncStatusAddRef;
    EXPECT_EQ(live, 1);
    CQelSLEventGenerator::SobDelete(62);
    EXPECT_EQ(faints.Count(g_EventSobFainting), 0);
    EXPECT_EQ(CQelSobDieSyncStatus::m_iCQelSobDieSyncStatusAddRef, 0);
    EXPECT_EQ(CQelSobAttackSyncStatus::m_iCQelSobAttackSyncStatusAddRef, 0);
}

TEST(QelSobSyncStatus, TheBaseFinishesOnceItIsTheLastOne)
{
    CQelSobSyncStatus status;
    // The class id is already there before Create is called, so construction sets it.
    EXPECT_EQ(status.GetClassID(), 15u);
    EXPECT_EQ(status.Create(), 1);
    status.Update(1.0f);
    EXPECT_FALSE(status.IsFinish());
    status.SetLastOne(1);
    // Zero elapsed time is enough here, whereas a full second without the flag was not: being the
    // last one ends the base status, not time.
    status.Update(0.0f);
    EXPECT_TRUE(status.IsFinish());
    status.Destroy();
}

} // namespace animsynctest
