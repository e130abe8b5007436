// The scheduler: batch budgets counted in models, the waits between
// batches, one request per object entity, every request of a character in
// order, cancels, and deferred releases spread over frames of a fixed clock.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/QelTimer.h"
#include "presentation/core/QelResourceScheduleCharUnit.h"
#include "tests/presentation/ResourceManagerFixture.h"

namespace {

std::int64_t g_scheduleClockNs = 0;
std::int64_t g_scheduleClockStepNs = 0;

std::int64_t scheduleClock()
{
    const std::int64_t now = g_scheduleClockNs;
    g_scheduleClockNs += g_scheduleClockStepNs;
    return now;
}

// An entity whose model read costs `costMs` on the fixed clock, and that records what it is told.
class ScheduleTestEntity : public CQelPLEntity
{
public:
    ScheduleTestEntity(EQelPLEntityType eType, int costMs, std::vector<std::string>* pLog)
        : m_costMs(costMs), m_pLog(pLog)
    {
        SetClassType(eType);
    }
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    void CallPreSchedulingResource() override
    {
        g_scheduleClockNs += static_cast<std::int64_t>(m_costMs) * 1000000;
        m_pLog->push_back(std::string(GetName()) + " pre");
    }
    void CallSchedulingResource(CQelPLResource* pResource) override
    {
        m_pLog->push_back(std::string(GetName()) + " " + (pResource ? pResource->GetName() : "null"));
        if (pResource != nullptr)
            m_resources.push_back(pResource);
    }
    void CallSchedulingResourceOnly() override { m_pLog->push_back(std::string(GetName()) + " only"); }

    std::vector<CQelPLResource*> m_resources;
    int m_costMs;

private:
    std::vector<std::string>* m_pLog;
};

class ResourceScheduleTest : public ResourceManagerFixture
{
protected:
    void SetUp() override
    {
        ResourceManagerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        g_scheduleClockNs = 1000000000;
        g_scheduleClockStepNs = 0;
        CQelTimer::SetClock(&scheduleClock);
        g_fScheduleModelCost = 0.0f;
        SetLoadObjectSeamlessScheduling(0);
        SetLoadObjectSeamlessSchedulingOneTickTime(0.01f);
        manager->m_bLoadScheduling = manager->m_bDeleteScheduling = 1;
    }
    void TearDown() override
    {
        for (auto& entity : entities)
            for (CQelPLResource* resource : entity->m_resources)
                manager->UnLoad(resource);
        SetLoadObjectSeamlessScheduling(0);
        SetLoadObjectSeamlessSchedulingOneTickTime(0.01f);
        CQelTimer::SetClock(nullptr);
        g_fScheduleModelCost = 0.0f;
        ResourceManagerFixture::TearDown();
    }
    ScheduleTestEntity* entity(const char* name, int costMs, EQelPLEntityType type = PLENTITY_OBJECT)
    {
        entities.push_back(std::make_unique<ScheduleTestEntity>(type, costMs, &log));
        entities.back()->SetName(name);
        return entities.back().get();
    }
    void queue(ScheduleTestEntity* e, const char* model = "object\\a\\tree.dff")
    {
        manager->LoadSchedulingClump(model, "texture\\object\\", e);
    }
    // How many requests were served (one "only" line each).
    std::size_t served() const
    {
        std::size_t n = 0;
        for (const std::string& line : log)
            n += line.size() > 5 && line.compare(line.size() - 5, 5, " only") == 0;
        return n;
    }
    CQelResourceScheduleUnit* unit(unsigned char type) { return manager->GetScheduleManager()->FindUnit(type); }

    std::vector<std::unique_ptr<ScheduleTestEntity>> entities;
    std::vector<std::string> log;
};

TEST_F(ResourceScheduleTest, WithoutSchedulingTheModelArrivesAtOnce)
{
    manager->m_bLoadScheduling = 0;
    ScheduleTestEntity* e = entity("e", 0);
    queue(e);
    EXPECT_EQ(log, (std::vector<std::string>{"e pre", "e tree.dff"}));
    EXPECT_TRUE(manager->IsEmptyLoadScheduling());
}

TEST_F(ResourceScheduleTest, AServedRequestTellsTheEntityInOrder)
{
    ScheduleTestEntity* e = entity("e", 0);
    ScheduleTestEntity* missing = entity("m", 0);
    queue(e);
    queue(missing, "object\\nothing.dff");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(manager->IsEmptyLoadScheduling());
    manager->Update(0.021f);
    ASSERT_EQ(served(), 2u);
    EXPECT_TRUE(manager->IsEmptyLoadScheduling());
    EXPECT_EQ(e->m_resources.size(), 1u);
    for (const char* line : {"e pre", "e tree.dff", "e only", "m pre", "m null", "m only"})
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
}

// With a fixed cost each model served counts 0.006 s: a batch stops after
// the model that takes its total past the budget.
TEST_F(ResourceScheduleTest, PeriodicBatchesWaitAsLongAsTheirWork)
{
    // A fixed frame time's run: every model counts 0.006 s.
    g_fScheduleModelCost = 0.006f;
    struct Case {
        int queued;
        std::size_t firstBatch;
        float wait;
    };
    // The first batch waits for more than 0.02 s and serves up to four (0.024 s of work); then t + 0.05.
    for (const Case c : {Case{1, 1, 0.056f}, Case{2, 2, 0.062f}, Case{4, 4, 0.074f}, Case{7, 4, 0.074f}}) {
        SCOPED_TRACE(c.queued);
        log.clear();
        for (int i = 0; i < c.queued; ++i)
            queue(entity("o", 0));
        const float interval = unit(PLENTITY_OBJECT)->GetInterval();
        manager->Update(interval * 0.5f);
        EXPECT_EQ(served(), 0u);
        manager->Update(interval * 0.5f + 0.001f);
        EXPECT_EQ(served(), c.firstBatch);
        EXPECT_NEAR(unit(PLENTITY_OBJECT)->GetInterval(), c.wait, 1e-4f);
        manager->Update(c.wait + 0.001f);
        EXPECT_EQ(served(), std::size_t(c.queued));
        EXPECT_TRUE(manager->IsEmptyLoadScheduling());
    }
}

TEST_F(ResourceScheduleTest, SeamlessFramesServeUntilTheOneTickBudgetIsSpent)
{
    // A fixed frame time's run: every model counts 0.006 s.
    g_fScheduleModelCost = 0.006f;
    SetLoadObjectSeamlessScheduling(1);
    struct Case {
        float oneTick;
        std::vector<std::size_t> perFrame; // served after each frame
    };
    // 0.001 s: one model a frame, as the game stage sets it after loading.
    for (const Case& c :
         {Case{0.001f, {1, 2, 3, 4, 5}}, Case{0.01f, {2, 4, 5}}, Case{0.1f, {5}}, Case{0.1f, {17, 20}}}) {
        SCOPED_TRACE(c.oneTick);
        SetLoadObjectSeamlessSchedulingOneTickTime(c.oneTick);
        log.clear();
        for (std::size_t i = 0; i < c.perFrame.back(); ++i)
            queue(entity("s", 0));
        for (std::size_t n : c.perFrame) {
            manager->Update(0.0f);
            EXPECT_EQ(served(), n);
        }
        EXPECT_TRUE(manager->IsEmptyLoadScheduling());
    }
    // Seventeen models are 0.102 s of work: past 0.05 s the wait is five
    // times the work, at most 0.25, plus 0.05.
    SetLoadObjectSeamlessSchedulingOneTickTime(0.1f);
    for (int i = 0; i < 17; ++i)
        queue(entity("s", 0));
    manager->Update(0.0f);
    EXPECT_NEAR(unit(PLENTITY_OBJECT)->GetInterval(), 0.30f, 1e-4f);
}

TEST_F(ResourceScheduleTest, CharacterBatchesServeOneModelAndWaitTheCharacterTime)
{
    // A fixed frame time's run: every model counts 0.006 s.
    g_fScheduleModelCost = 0.006f;
    ScheduleTestEntity* e = entity("c", 0, PLENTITY_CHARACTER);
    for (int i = 0; i < 3; ++i)
        queue(e);
    for (std::size_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        manager->Update(unit(PLENTITY_CHARACTER)->GetInterval() + 0.001f);
        EXPECT_EQ(served(), n);
        // 0.006 s of work and the character time.
        EXPECT_NEAR(unit(PLENTITY_CHARACTER)->GetInterval(), 0.306f, 1e-4f);
        manager->Update(0.306f - 0.01f);
        EXPECT_EQ(served(), n);
    }
}

// Without a fixed cost a batch counts the clock's whole milliseconds from
// before the entity is told to after its node went back.
TEST_F(ResourceScheduleTest, BatchesWaitAsLongAsTheClockMeasured)
{
    struct Case {
        EQelPLEntityType type;
        int costMs;
        float wait;
    };
    // Objects: t, or five times t past 0.05 s (at most 0.25), plus 0.05; characters: past 0.07 s, plus 0.3.
    for (const Case c : {Case{PLENTITY_OBJECT, 30, 0.08f}, Case{PLENTITY_OBJECT, 200, 0.30f},
                         Case{PLENTITY_CHARACTER, 20, 0.32f}, Case{PLENTITY_CHARACTER, 100, 0.55f}}) {
        SCOPED_TRACE(c.costMs);
        log.clear();
        queue(entity("t", c.costMs, c.type));
        manager->Update(unit(c.type) ? unit(c.type)->GetInterval() + 0.001f : 0.021f);
        ASSERT_EQ(served(), 1u);
        EXPECT_NEAR(unit(c.type)->GetInterval(), c.wait, 1e-4f);
        // Nothing queued: the next round starts from a full wait.
        manager->Update(c.wait + 0.001f);
    }
}

// A seamless frame of the 0.001 s tick serves until more than 1 ms was
// measured; a model read within the millisecond adds nothing.
TEST_F(ResourceScheduleTest, SeamlessFramesCountMeasuredMilliseconds)
{
    SetLoadObjectSeamlessScheduling(1);
    SetLoadObjectSeamlessSchedulingOneTickTime(0.001f);
    struct Case {
        std::vector<int> costsMs;
        std::size_t served;
    };
    for (const Case& c : {Case{{0, 0, 0, 0}, 4}, Case{{2, 0, 0}, 1}, Case{{1, 1, 0}, 2}, Case{{0, 1, 0, 2, 0}, 4}}) {
        SCOPED_TRACE(c.costsMs.size());
        log.clear();
        // The map serves in entity-address order: the costs go to the entities in that order.
        std::vector<ScheduleTestEntity*> made;
        for (std::size_t i = 0; i < c.costsMs.size(); ++i)
            made.push_back(entity("s", 0));
        std::sort(made.begin(), made.end());
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i]->m_costMs = c.costsMs[i];
            queue(made[i]);
        }
        manager->Update(0.0f);
        EXPECT_EQ(served(), c.served);
        while (!manager->IsEmptyLoadScheduling())
            manager->Update(0.0f);
    }
    SetLoadObjectSeamlessSchedulingOneTickTime(0.01f);
}

// With a fixed cost, however long the machine takes to read a model, a batch
// serves the same models and the next waits as long: the screens of a fixed
// frame time's run do not depend on the machine's speed.
TEST_F(ResourceScheduleTest, ABatchServesTheSameModelsHoweverLongTheyTake)
{
    // A fixed frame time's run: every model counts 0.006 s.
    g_fScheduleModelCost = 0.006f;
    for (const int costMs : {0, 1, 30, 200}) {
        SCOPED_TRACE(costMs);
        std::vector<std::size_t> counts;
        std::vector<float> waits;
        SetLoadObjectSeamlessScheduling(0);
        log.clear();
        for (int i = 0; i < 6; ++i)
            queue(entity("o", costMs));
        manager->Update(unit(PLENTITY_OBJECT)->GetInterval() + 0.001f);
        counts.push_back(served());
        waits.push_back(unit(PLENTITY_OBJECT)->GetInterval());
        manager->Update(unit(PLENTITY_OBJECT)->GetInterval() + 0.001f);
        counts.push_back(served());

        SetLoadObjectSeamlessScheduling(1);
        SetLoadObjectSeamlessSchedulingOneTickTime(0.001f);
        log.clear();
        for (int i = 0; i < 2; ++i)
            queue(entity("s", costMs));
        manager->Update(0.0f);
        counts.push_back(served());
        manager->Update(0.0f);
        counts.push_back(served());

        log.clear();
        ScheduleTestEntity* c = entity("c", costMs, PLENTITY_CHARACTER);
        queue(c);
        queue(c);
        manager->Update(unit(PLENTITY_CHARACTER)->GetInterval() + 0.001f);
        counts.push_back(served());
        waits.push_back(unit(PLENTITY_CHARACTER)->GetInterval());
        // The second request, so the next round starts with an empty queue.
        manager->Update(unit(PLENTITY_CHARACTER)->GetInterval() + 0.001f);

        EXPECT_EQ(counts, (std::vector<std::size_t>{4, 6, 1, 2, 1}));
        ASSERT_EQ(waits.size(), 2u);
        EXPECT_NEAR(waits[0], 0.074f, 1e-4f);
        EXPECT_NEAR(waits[1], 0.306f, 1e-4f);
        SetLoadObjectSeamlessSchedulingOneTickTime(0.01f);
    }
}

TEST_F(ResourceScheduleTest, AnObjectEntityGetsOnlyItsLatestRequest)
{
    ScheduleTestEntity* e = entity("e", 0);
    queue(e, "object\\nothing.dff");
    queue(e, "object\\a\\tree.dff");
    manager->Update(0.03f);
    EXPECT_EQ(log, (std::vector<std::string>{"e pre", "e tree.dff", "e only"}));
}

TEST_F(ResourceScheduleTest, ACharacterGetsEveryRequestInOrder)
{
    // Each read takes 2 ms: past the character budget after one.
    ScheduleTestEntity* e = entity("e", 2, PLENTITY_ITEM);
    queue(e, "object\\nothing.dff");
    queue(e, "object\\a\\tree.dff");
    EXPECT_TRUE(manager->IsEmptyLoadScheduling()) << "only items are queued";
    // One model a character batch, the next after the character time.
    manager->Update(0.03f);
    EXPECT_EQ(log, (std::vector<std::string>{"e pre", "e null", "e only"}));
    manager->Update(0.31f);
    EXPECT_EQ(log, (std::vector<std::string>{"e pre", "e null", "e only", "e pre", "e tree.dff", "e only"}));
}

TEST_F(ResourceScheduleTest, ACancelledEntityIsNeverCalledBack)
{
    for (EQelPLEntityType type : {PLENTITY_OBJECT, PLENTITY_CHARACTER}) {
        SCOPED_TRACE(type);
        ScheduleTestEntity* gone = entity("gone", 0, type);
        ScheduleTestEntity* stays = entity("stays", 0, type);
        queue(gone);
        queue(stays);
        queue(gone);
        manager->UnLoadScheduling(gone, nullptr);
        manager->UnLoadScheduling(gone, nullptr);
        manager->Update(1.0f);
        EXPECT_EQ(log, (std::vector<std::string>{"stays pre", "stays tree.dff", "stays only"}));
        log.clear();
    }
}

// An entity going away cancels once, however many of its models are queued.
TEST_F(ResourceScheduleTest, OneCancelDropsEveryRequestOfACharacter)
{
    for (EQelPLEntityType type : {PLENTITY_CHARACTER, PLENTITY_ITEM}) {
        SCOPED_TRACE(type);
        ScheduleTestEntity* gone = entity("gone", 0, type);
        ScheduleTestEntity* stays = entity("stays", 0, type);
        queue(gone);
        queue(stays);
        queue(gone, "object\\a\\rock.dff");
        manager->UnLoadScheduling(gone, nullptr);
        for (int frame = 0; frame < 4; ++frame)
            manager->Update(1.0f);
        EXPECT_EQ(log, (std::vector<std::string>{"stays pre", "stays tree.dff", "stays only"}));
        EXPECT_TRUE(unit(static_cast<unsigned char>(type))->IsEmptyLoadScheduling());
        log.clear();
    }
}

TEST_F(ResourceScheduleTest, PathsLongerThanTheirFieldsAreNotCut)
{
    ScheduleTestEntity* e = entity("e", 0);
    // 63 characters fit; the 64-character path is loaded at once instead of being queued cut.
    const std::string fits = "object\\" + std::string(52, 'x') + ".dff";
    const std::string longer = "object\\" + std::string(53, 'x') + ".dff";
    ASSERT_EQ(fits.size(), 63u);
    queue(e, fits.c_str());
    EXPECT_TRUE(log.empty());
    queue(e, longer.c_str());
    EXPECT_EQ(log, (std::vector<std::string>{"e pre", "e null"}));
    manager->Update(1.0f);
    EXPECT_EQ(served(), 1u);
    EXPECT_FALSE(manager->GetScheduleManager()->AddSchedulingClump("a.dff", std::string(1024, 't').c_str(), e));
}

TEST_F(ResourceScheduleTest, DeferredReleasesSpreadOverFrames)
{
    queue(entity("unit", 0), "object\\nothing.dff");
    ScheduleTestEntity* e = entity("e", 0);
    manager->m_bLoadScheduling = 0;
    for (int i = 0; i < 50; ++i)
        queue(e);
    ASSERT_EQ(e->m_resources.size(), 50u);
    for (CQelPLResource* resource : e->m_resources)
        manager->UnLoadScheduling(e, resource);
    e->m_resources.clear();
    ASSERT_EQ(manager->CountOf(16, true), 50u) << "releases wait for the frame";
    manager->m_bLoadScheduling = 1;

    // Every clock read a millisecond later: at 30 frames a second the 3.3 ms budget holds four releases.
    CQelTimer::m_fFps = 30.0f;
    g_scheduleClockStepNs = 1000000;
    std::vector<std::size_t> left;
    while (manager->CountOf(16, true) != 0 && left.size() < 60) {
        manager->Update(0.0f);
        left.push_back(manager->CountOf(16, true));
    }
    g_scheduleClockStepNs = 0;
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.front(), 46u);
    EXPECT_EQ(left.size(), 13u);
    CQelTimer::m_fFps = 0.0f;
}

TEST_F(ResourceScheduleTest, DestroyReleasesDeferredModelsAndDropsRequests)
{
    queue(entity("waiting", 0));
    ScheduleTestEntity* e = entity("e", 0);
    manager->m_bLoadScheduling = 0;
    queue(e);
    manager->m_bLoadScheduling = 1;
    manager->UnLoadScheduling(e, e->m_resources.front());
    e->m_resources.clear();
    EXPECT_EQ(manager->CountOf(16, true), 1u);
    queue(entity("char", 0, PLENTITY_CHARACTER));
    log.clear();
    manager->Destroy();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager->CountOf(16, true), 0u);
    EXPECT_EQ(manager->CountOf(16, false), 0u);
}

} // namespace
