// Lifecycle: SDL background and foreground events through the real event
// watch, with an injected clock and timers the test fires itself.
#include "VyrClient/Client/Main/shell/VyrCicloVida.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Pushes SDL events at the lifecycle code and checks what it asks of the program through a table
// of callbacks. Those callbacks are lambdas over this fixture's fields, so a test sets the clock,
// the open connections or the login state directly and reads the effects back from counters and
// from the ordered log. Events act at once, inside the push, while a decided return to the login
// screen is carried out by a later frame update. The services must be set before the module is
// initialised and stay until it is shut down.
class Lifecycle : public ::testing::Test
{
protected:
    struct Timer {
        std::uint32_t ms;
        SDL_TimerCallback cb;
        void* data;
    };

    void SetUp() override
    {
        ASSERT_TRUE(SDL_Init(SDL_INIT_EVENTS));
        SVyrLifecycleServices s;
        s.ticks = [this] { return now; };
        // Ids start at 1 because SDL_AddTimer returns 0 for failure. Nothing runs by itself here:
        // the entry waits until a test fires it.
        s.addTimer = [this](std::uint32_t ms, SDL_TimerCallback cb, void* data) {
            timers[++nextId] = {ms, cb, data};
            return nextId;
        };
        s.removeTimer = [this](SDL_TimerID id) { timers.erase(id); };
        s.ramMB = [this] { return ram; };
        // Returns how many connections were open, so a second call reports 0; closes counts calls,
        // even those that find nothing to close.
        s.closeConnections = [this] {
            const int n = open;
            open = 0;
            ++closes;
            return n;
        };
        s.sendClientInfo = [this] {
            if (!open)
                return false;
            ++infos;
            return true;
        };
        s.gpuSuspend = [this] { log.push_back("gpu-"); };
        s.gpuResume = [this] { log.push_back("gpu+"); };
        s.soundSuspend = [this] { log.push_back("snd-"); };
        s.soundResume = [this] { log.push_back("snd+"); };
        s.textureFloor = [this] { return floor; };
        // Holds the floor at 2, whatever larger value is passed.
        s.setTextureFloor = [this](unsigned f) { floor = f > 2 ? 2 : f; };
        s.activeStage = [this](std::string& n) {
            n = stage;
            return !stage.empty();
        };
        // Only logs: the stage keeps its name until createStage replaces it.
        s.deleteStage = [this](const char* n) { log.push_back(std::string("del ") + n); };
        s.createStage = [this](const char* n) {
            log.push_back(std::string("new ") + n);
            stage = n;
        };
        s.currentLoginState = [this] { return loginState; };
        s.changeLoginState = [this](int st) { loginState = st; };
        s.tryToken = [this] { ++tokenTries; };
        s.retryExpired = [this] { return retryDue; };
        VyrLifecycle_SetServices(s);
        VyrCicloVida_Init();
        // Drops whatever initialisation logged, so each test compares against its own entries
        // alone.
        log.clear();
    }
    // The order matters: a test that ended in the background returns to the foreground while its
    // callbacks still work, the watcher goes next, and only then are the lambdas, which hold this
    // fixture's address, replaced.
    void TearDown() override
    {
        Push(SDL_EVENT_DID_ENTER_FOREGROUND);
        VyrCicloVida_Shutdown();
        VyrLifecycle_SetServices({});
        SDL_Quit();
    }
    static void Push(Uint32 type)
    {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e); // the event watch runs inside the push
        SDL_FlushEvents(SDL_EVENT_FIRST, SDL_EVENT_LAST);
    }
    // Fires the timer started with the given delay, as SDL's timer thread would.
    Uint32 Fire(std::uint32_t ms)
    {
        // Returns straight after the callback, so the loop never continues over a map the callback
        // may have changed. The entry stays whatever the result; as in SDL, 0 means stop and
        // another value is the next delay.
        for (auto& [id, t] : timers)
            if (t.ms == ms)
                return t.cb(t.data, id, t.ms);
        ADD_FAILURE() << "no timer of " << ms << " ms";
        return 0;
    }

    std::uint64_t now = 1000;
    int ram = 8192;
    int open = 4;
    int closes = 0;
    int infos = 0;
    unsigned floor = 0;
    int loginState = -1;
    int tokenTries = 0;
    bool retryDue = false;
    std::string stage = "Game";
    std::map<SDL_TimerID, Timer> timers;
    SDL_TimerID nextId = 0;
    std::vector<std::string> log;
};

TEST_F(Lifecycle, BackgroundSuspendsAndForegroundResumes)
{
    VyrCicloVida_Update();
    EXPECT_EQ(VyrLifecycle_Frames(), 1u);
    Push(SDL_EVENT_WILL_ENTER_BACKGROUND);
    EXPECT_TRUE(VyrCicloVida_Suspendido());
    EXPECT_EQ(timers.size(), 2u);
    Push(SDL_EVENT_WILL_ENTER_BACKGROUND); // the second does nothing
    EXPECT_EQ(timers.size(), 2u);
    VyrCicloVida_Update();
    EXPECT_EQ(VyrLifecycle_Frames(), 1u); // frozen while suspended
    EXPECT_EQ(Fire(1), 100000u);          // the information timer repeats every 100 s
    EXPECT_EQ(infos, 1);
    // 299 s away, one short of the 300 s that close the connections, so the return finds all four
    // still open.
    now += 299000;
    Push(SDL_EVENT_DID_ENTER_FOREGROUND);
    EXPECT_FALSE(VyrCicloVida_Suspendido());
    EXPECT_TRUE(timers.empty());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(open, 4);
    const std::vector<std::string> expected = {"gpu-", "snd-", "gpu+", "snd+"};
    EXPECT_EQ(log, expected);
    VyrCicloVida_Update();
    EXPECT_EQ(stage, "Game");
}

TEST_F(Lifecycle, CloseTimerAfter300sThenBackToLogin)
{
    Push(SDL_EVENT_WILL_ENTER_BACKGROUND);
    now += 300000;
    EXPECT_EQ(Fire(FONDO_CIERRE_MS), 0u); // one shot
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(open, 0);
    Fire(1);
    EXPECT_EQ(infos, 0); // no game connection left
    Push(SDL_EVENT_DID_ENTER_FOREGROUND);
    EXPECT_EQ(closes, 1); // not again on return
    VyrCicloVida_Update();
    const std::vector<std::string> expected = {"gpu-", "snd-", "gpu+", "snd+", "del Game", "new LogIn"};
    EXPECT_EQ(log, expected);
    // The decision was used up by the first update, so a second one adds nothing to the log.
    VyrCicloVida_Update();
    EXPECT_EQ(log.size(), expected.size());
}

TEST_F(Lifecycle, FrozenTimerClosesOnReturnAndLateCallbacksAreHarmless)
{
    Push(SDL_EVENT_WILL_ENTER_BACKGROUND);
    // A copy, since the return to the foreground removes the timers from the map.
    const auto stale = timers;
    now += 300001;
    Push(SDL_EVENT_DID_ENTER_FOREGROUND); // the close timer never ran
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(open, 0);
    // A callback of the old generation that arrives late does nothing.
    open = 2;
    // Even the information timer, which repeats while its background lasts, must answer 0 here, or
    // it would go on running after the return.
    for (const auto& [id, t] : stale)
        EXPECT_EQ(t.cb(t.data, id, t.ms), 0u);
    EXPECT_EQ(open, 2);
    EXPECT_EQ(closes, 1);
}

TEST_F(Lifecycle, ReconnectInTheLoginStage)
{
    stage = "LogIn";
    loginState = 4;
    Push(SDL_EVENT_WILL_ENTER_BACKGROUND);
    now += 400000;
    Push(SDL_EVENT_DID_ENTER_FOREGROUND);
    EXPECT_EQ(loginState, 2); // LOGIN_STATE_SERVER_CONNECT
    VyrCicloVida_Update();    // still connecting: keeps waiting
    // The test plays the server's part by moving the state from 2 through 3 to 4; the login stage
    // is kept, not made again.
    loginState = 3;
    VyrCicloVida_Update();
    loginState = 4;
    VyrCicloVida_Update();
    EXPECT_EQ(stage, "LogIn");
    EXPECT_EQ(std::count(log.begin(), log.end(), "new LogIn"), 0);
}

TEST_F(Lifecycle, NothingToCloseMeansNoReconnect)
{
    // With nothing open the close reports 0, so even 500 s away leaves the player in the game.
    open = 0;
    Push(SDL_EVENT_WILL_ENTER_BACKGROUND);
    now += 500000;
    Push(SDL_EVENT_DID_ENTER_FOREGROUND);
    VyrCicloVida_Update();
    EXPECT_EQ(stage, "Game");
}

TEST_F(Lifecycle, RestartForgetsAnEarlierDecision)
{
    VyrCicloVida_VolverALogin(); // decided, never acted on
    Push(SDL_EVENT_WILL_ENTER_BACKGROUND);
    EXPECT_EQ(timers.size(), 2u);
    VyrCicloVida_Shutdown();
    EXPECT_TRUE(timers.empty()); // both of the background's timers go with the watcher
    VyrCicloVida_Init();
    EXPECT_FALSE(VyrCicloVida_Suspendido());
    // A decision that survived the restart would change the stage in this update.
    VyrCicloVida_Update();
    EXPECT_EQ(stage, "Game");
}

TEST_F(Lifecycle, BackToLoginTwiceMakesOneChange)
{
    VyrCicloVida_VolverALogin();
    VyrCicloVida_VolverALogin();
    EXPECT_EQ(open, 0);
    VyrCicloVida_Update();
    VyrCicloVida_Update();
    const std::vector<std::string> expected = {"del Game", "new LogIn"};
    EXPECT_EQ(log, expected);
}

TEST_F(Lifecycle, FocusAndLowMemory)
{
    Push(SDL_EVENT_WINDOW_FOCUS_LOST);
    Push(SDL_EVENT_WINDOW_FOCUS_GAINED);
    // Starts at 1 so that the first warning has a step to take, to 2, and the second has none.
    floor = 1;
    Push(SDL_EVENT_LOW_MEMORY);
    EXPECT_EQ(floor, 2u);
    Push(SDL_EVENT_LOW_MEMORY);
    EXPECT_EQ(floor, 2u);
    const std::vector<std::string> expected = {"snd-", "snd+"};
    EXPECT_EQ(log, expected);
}

TEST(LifecycleInit, TextureFloorFromMemory)
{
    struct Case {
        int mb;
        unsigned floor;
    };
    // The cases sit on the limits: 4095 gives 2, 4096 gives 1 and 6144 gives 0. A reading of 0 MB
    // gives 0, unlike 1 MB, which gives 2.
    for (const Case c : {Case{5000, 1}, Case{4095, 2}, Case{4096, 1}, Case{6144, 0}, Case{0, 0}, Case{1, 2}}) {
        // 9 is no valid result, so a floor that was never set fails the comparison.
        unsigned floor = 9;
        SVyrLifecycleServices s;
        s.ramMB = [&] { return c.mb; };
        s.setTextureFloor = [&](unsigned f) { floor = f; };
        VyrLifecycle_SetServices(s);
        VyrCicloVida_Init();
        EXPECT_EQ(floor, c.floor) << c.mb;
        VyrCicloVida_Shutdown();
    }
    // The last case's lambdas refer to locals that are gone by now.
    VyrLifecycle_SetServices({});
}

// The saved-session login is tried again from the frame update, and only
// where a login can start: the login stage, idle.
TEST_F(Lifecycle, ASessionRetryDueIsTriedOnlyInTheIdleLoginStage)
{
    struct Case {
        const char* stage;
        int state;
        bool due;
        int tries;
    } cases[] = {{"LogIn", 4, true, 1}, {"LogIn", 4, false, 0}, {"LogIn", 6, true, 0}, {"Character", 4, true, 0}};
    for (const auto& c : cases) {
        stage = c.stage;
        loginState = c.state;
        retryDue = c.due;
        tokenTries = 0;
        // One update per case: the fake leaves retryDue set, so the count covers a single frame.
        VyrCicloVida_Update();
        EXPECT_EQ(tokenTries, c.tries) << c.stage << " " << c.state << " " << c.due;
    }
}

} // namespace
