// The event timer on a fixed clock: one call per elapsed interval, removal
// at the next tick, timers added by a callback reached in the same tick, and
// handles that name one timer only.
#include <gtest/gtest.h>

#include "gui/core/CEventTimer.h"

namespace {

// The time in milliseconds as the timer sees it. It moves only when a test changes it, so each
// elapsed time is exact.
uint32_t g_now = 0;
uint32_t FixedClock()
{
    return g_now;
}

// The timers and the clock are static and shared by the whole program, so each test starts and
// ends with an empty list. Otherwise a timer could call into a local object of an earlier test.
class EventTimer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Far enough from 0 that a test can set the clock back without the unsigned value
        // wrapping.
        g_now = 5000000;
        CEventTimer::SetClock(&FixedClock);
        CEventTimer::RemoveAll();
    }
    void TearDown() override
    {
        CEventTimer::RemoveAll();
        // Takes the test clock out again; otherwise timers in later tests would see a time that
        // stands still.
        CEventTimer::SetClock(nullptr);
    }
};

struct Counter {
    int calls = 0;
    CTimerHandle handle;
    bool removeSelf = false;
    // Counts before removing, so a timer that removes itself still shows its one call.
    void Fire()
    {
        ++calls;
        if (removeSelf)
            CEventTimer::RemoveTimer(handle);
    }
};

} // namespace

TEST_F(EventTimer, FiresOncePerElapsedIntervalWithoutDrift)
{
    Counter counter;
    counter.handle = CEventTimer::AddTimer(100, &counter, &Counter::Fire);
    // 350 ms hold three intervals of 100 with 50 left over. Another 49 makes 99, still too few,
    // and the last 1 completes the fourth.
    g_now += 350;
    CEventTimer::KeepAlive();
    EXPECT_EQ(counter.calls, 3);
    g_now += 49;
    CEventTimer::KeepAlive();
    EXPECT_EQ(counter.calls, 3);
    g_now += 1;
    CEventTimer::KeepAlive();
    EXPECT_EQ(counter.calls, 4) << "the remaining 50 ms were kept";
}

TEST_F(EventTimer, FirstCallComesOneIntervalLater)
{
    Counter counter;
    counter.handle = CEventTimer::AddTimer(500, &counter, &Counter::Fire);
    g_now += 499;
    CEventTimer::KeepAlive();
    EXPECT_EQ(counter.calls, 0);
    g_now += 1;
    CEventTimer::KeepAlive();
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(EventTimer, SelfRemovalTakesEffectAtOnceAndFromTheNextTick)
{
    Counter counter;
    counter.removeSelf = true;
    counter.handle = CEventTimer::AddTimer(100, &counter, &Counter::Fire);
    // Time for three calls. The removal in the first one has to cancel the other two, although the
    // same tick would have made them.
    g_now += 300;
    CEventTimer::KeepAlive();
    EXPECT_EQ(counter.calls, 1) << "a removed timer is not called again";
    // RemoveTimer marks the handle it is given as no longer valid.
    EXPECT_EQ(counter.handle.m_bValid, 0);
    g_now += 300;
    CEventTimer::KeepAlive();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_TRUE(CEventTimer::m_CallbackTimer.empty());
}

TEST_F(EventTimer, RemovalOutsideATickWaitsForTheNextTick)
{
    Counter counter;
    counter.handle = CEventTimer::AddTimer(100, &counter, &Counter::Fire);
    // Outside a tick a removal is only noted in m_RemoveTimer; the next KeepAlive carries it out.
    CEventTimer::RemoveTimer(counter.handle);
    EXPECT_EQ(counter.handle.m_bValid, 0);
    EXPECT_EQ(CEventTimer::m_CallbackTimer.size(), 1u) << "the timer lives until the next tick";
    EXPECT_EQ(CEventTimer::m_RemoveTimer.size(), 1u);
    // The timer would be due now, so the test shows that removals are handled before calls.
    g_now += 100;
    CEventTimer::KeepAlive();
    EXPECT_EQ(counter.calls, 0) << "the tick deletes it before calling anything";
    EXPECT_TRUE(CEventTimer::m_CallbackTimer.empty());
    EXPECT_TRUE(CEventTimer::m_RemoveTimer.empty());
}

TEST_F(EventTimer, ClockGoingBackRebases)
{
    Counter counter;
    counter.handle = CEventTimer::AddTimer(100, &counter, &Counter::Fire);
    // The timer has to start counting again from the earlier time. Taken as an unsigned
    // difference, 2000 ms back would look like 4294965296 ms gone by; keeping the old base would
    // delay the next call by 2000 ms.
    g_now -= 2000;
    CEventTimer::KeepAlive();
    EXPECT_EQ(counter.calls, 0);
    g_now += 100;
    CEventTimer::KeepAlive();
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(EventTimer, LateTickFiresEveryElapsedIntervalAndKeepsTheRest)
{
    // One late tick: the interval, the time that passes before it, and the calls it must make. For
    // 100 and 350 that is 3 calls with 50 ms to the next. An interval of 0 is called once per
    // tick, however long the pause was.
    struct Case {
        uint32_t interval;
        uint32_t pause;
        int calls;
        uint32_t toNext; // what is left of the interval after the late tick
    };
    const Case cases[] = {
        {100, 350, 3, 50},
        {100, 3600 * 1000 + 30, 36000, 70}, // an hour in the background is replayed whole
        {500, 499, 0, 1},
        {0, 1000, 1, 0},
    };
    for (const Case& c : cases) {
        // The timer of the previous case still points to a Counter that went out of scope, so it
        // has to go before the next tick.
        CEventTimer::RemoveAll();
        Counter counter;
        counter.handle = CEventTimer::AddTimer(c.interval, &counter, &Counter::Fire);
        g_now += c.pause;
        CEventTimer::KeepAlive();
        EXPECT_EQ(counter.calls, c.calls) << "interval " << c.interval << " pause " << c.pause;
        // Goes to 1 ms before the next call is due. Left out for 1, where there is nothing to
        // wait, and for 0, where subtracting 1 would wrap.
        if (c.toNext > 1) {
            g_now += c.toNext - 1;
            CEventTimer::KeepAlive();
            EXPECT_EQ(counter.calls, c.calls) << "no drift, interval " << c.interval;
        }
        // The last millisecond completes the interval. With an interval of 0 the tick by itself
        // brings the call.
        g_now += 1;
        CEventTimer::KeepAlive();
        EXPECT_EQ(counter.calls, c.calls + 1) << "the phase is kept, interval " << c.interval;
    }
}

TEST_F(EventTimer, StaleAndDuplicateHandlesAreRefused)
{
    Counter first;
    first.handle = CEventTimer::AddTimer(100, &first, &Counter::Fire);
    // A copy stays marked as valid when the other handle is removed, so the flag alone cannot stop
    // a second removal of the same timer.
    CTimerHandle copy = first.handle;
    CEventTimer::RemoveTimer(first.handle);
    CEventTimer::RemoveTimer(copy); // the same timer twice: one removal
    // Removals are carried out even though the clock has not moved.
    CEventTimer::KeepAlive();
    EXPECT_TRUE(CEventTimer::m_CallbackTimer.empty());

    Counter second;
    second.handle = CEventTimer::AddTimer(100, &second, &Counter::Fire);
    // RemoveAll does not know of this copy, so it still looks valid. It must not match the timer
    // added afterwards, even if that one takes the old one's place.
    CTimerHandle stale = second.handle;
    CEventTimer::RemoveAll();
    Counter third;
    third.handle = CEventTimer::AddTimer(100, &third, &Counter::Fire);
    CEventTimer::RemoveTimer(stale); // names a timer RemoveAll already deleted
    g_now += 100;
    CEventTimer::KeepAlive();
    EXPECT_EQ(third.calls, 1);
    EXPECT_EQ(CEventTimer::m_CallbackTimer.size(), 1u);
}

TEST_F(EventTimer, TimerRemovedByAnotherCallbackIsSkipped)
{
    struct Killer {
        CTimerHandle* victim;
        void Fire() { CEventTimer::RemoveTimer(*victim); }
    };
    Counter victim;
    Killer killer{&victim.handle};
    // Added first and so called first. Both timers are due in the same tick, and the victim must
    // be passed over although its turn was coming.
    CTimerHandle killerHandle = CEventTimer::AddTimer(100, &killer, &Killer::Fire);
    victim.handle = CEventTimer::AddTimer(100, &victim, &Counter::Fire);
    g_now += 100;
    CEventTimer::KeepAlive();
    EXPECT_EQ(victim.calls, 0);
    CEventTimer::RemoveTimer(killerHandle);
}

TEST_F(EventTimer, RemoveAllFromACallbackIsSafe)
{
    // Empties the list from inside a call, which also removes the timer that is being called, and
    // then adds a new one. The running tick must not go on with entries that are gone.
    struct Restarter {
        Counter* fresh;
        CTimerHandle handle;
        void Fire()
        {
            CEventTimer::RemoveAll();
            fresh->handle = CEventTimer::AddTimer(100, fresh, &Counter::Fire);
        }
    };
    Counter later, fresh;
    Restarter restarter{&fresh, {}};
    restarter.handle = CEventTimer::AddTimer(100, &restarter, &Restarter::Fire);
    later.handle = CEventTimer::AddTimer(100, &later, &Counter::Fire);
    g_now += 100;
    CEventTimer::KeepAlive();
    EXPECT_EQ(later.calls, 0) << "removed by the callback before its turn";
    // The new timer counts from the moment it was added, so its first call comes a full interval
    // later.
    g_now += 100;
    CEventTimer::KeepAlive();
    EXPECT_EQ(fresh.calls, 1);
    EXPECT_EQ(CEventTimer::m_CallbackTimer.size(), 1u);
}

// A callback that starts a timer puts it at the list's end, where the running
// tick still reaches it: one that is due at once fires in that tick.
TEST_F(EventTimer, TimerAddedByACallbackIsCalledInTheSameTick)
{
    struct Case {
        uint32_t interval;
        int calls;
    };
    // An interval of 0 is due at once and fires in the tick that added it; with 100 the timer is
    // reached too but has to wait.
    const Case cases[] = {{0, 1}, {100, 0}};
    for (const Case& c : cases) {
        CEventTimer::RemoveAll();
        struct Starter {
            Counter* started;
            uint32_t interval;
            CTimerHandle handle;
            void Fire()
            {
                // A handle is not valid until a timer is assigned to it, so the callback starts
                // the second timer only once.
                if (!started->handle.m_bValid)
                    started->handle = CEventTimer::AddTimer(interval, started, &Counter::Fire);
            }
        };
        Counter started;
        Starter starter{&started, c.interval, {}};
        starter.handle = CEventTimer::AddTimer(100, &starter, &Starter::Fire);
        g_now += 100;
        CEventTimer::KeepAlive();
        EXPECT_EQ(started.calls, c.calls) << "interval " << c.interval;
        // The starter and the timer it started both stay in the list, whether or not the new one
        // has fired.
        EXPECT_EQ(CEventTimer::m_CallbackTimer.size(), 2u);
    }
}
