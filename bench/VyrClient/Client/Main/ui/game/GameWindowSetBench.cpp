// The in-game window set from the game's own window list and pages: the whole
// set created (goal 300 ms) and torn down (goal 100 ms), and every window the
// dialog manager holds opened for the first time after the set stands (goal
// 16.7 ms for the slowest) and opened again after a close (goal 2 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/game/CGameGuiGroup.h"
#include "VyrClient/Client/Main/ui/game/GameGuiRows.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The dialog tests' world (engine on the no-op renderer, messages, GUI bridge,
// scratch folder) with the game's pages written and a character chosen.
class SetWorld : public dlgtest::GuiFixture
{
public:
    SetWorld()
    {
        SetUp();
        ok = vyr_dialogs_tools::GameScriptWriter::WriteGameSet(".") &&
             vyr_dialogs_tools::DialogScriptWriter::WritePetBars(".");
        lobby = std::make_unique<dlgtest::ChosenCharacter>();
    }
    ~SetWorld() override
    {
        lobby.reset();
        TearDown();
    }
    void TestBody() override {}
    bool ok = false;

private:
    std::unique_ptr<dlgtest::ChosenCharacter> lobby;
};

void BM_WindowSetCreateAndTeardown(benchmark::State& state)
{
    SetWorld world;
    if (!world.ok) {
        state.SkipWithError("the game's pages were not written");
        return;
    }
    double worstCreate = 0.0, worstTeardown = 0.0, sumTeardown = 0.0;
    int made = 0;
    for (auto _ : state) {
        CGameGuiGroup group;
        const Clock::time_point start = Clock::now();
        made = group.Create();
        const double create = MsSince(start);
        const Clock::time_point end = Clock::now();
        group.Destroy();
        const double teardown = MsSince(end);
        state.SetIterationTime(create / 1000.0);
        worstCreate = std::max(worstCreate, create);
        worstTeardown = std::max(worstTeardown, teardown);
        sumTeardown += teardown;
        if (!made) {
            state.SkipWithError("the set did not stand");
            return;
        }
    }
    state.counters["rows"] = static_cast<double>(GameGuiRows().size());
    state.counters["create_worst_ms"] = worstCreate;
    state.counters["goal_create_ms"] = 300.0;
    state.counters["teardown_ms"] = sumTeardown / static_cast<double>(state.iterations());
    state.counters["teardown_worst_ms"] = worstTeardown;
    state.counters["goal_teardown_ms"] = 100.0;
}
BENCHMARK(BM_WindowSetCreateAndTeardown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Each round makes a fresh set, so every open of its first pass is a first one.
void BM_WindowOpens(benchmark::State& state)
{
    SetWorld world;
    if (!world.ok) {
        state.SkipWithError("the game's pages were not written");
        return;
    }
    double worstFirst = 0.0, worstLater = 0.0, sumFirst = 0.0;
    std::string worstFirstName, worstLaterName;
    int windows = 0, opened = 0;
    for (auto _ : state) {
        CGameGuiGroup group;
        if (!group.Create()) {
            state.SkipWithError("the set did not stand");
            return;
        }
        CDialogManager* dialogs = CDialogManager::GetInstance();
        windows = opened = 0;
        double round = 0.0;
        for (const SGameGuiRow& row : GameGuiRows()) {
            if (row.eRegist != GAMEGUI_REGIST_ID || !dialogs->GetDialog(row.iId))
                continue;
            ++windows;
            for (int pass = 0; pass < 2; ++pass) {
                const Clock::time_point start = Clock::now();
                dialogs->OpenDialog(row.iId);
                const double ms = MsSince(start);
                if (pass == 0) {
                    round += ms;
                    if (ms > worstFirst) {
                        worstFirst = ms;
                        worstFirstName = row.szName;
                    }
                } else if (ms > worstLater) {
                    worstLater = ms;
                    worstLaterName = row.szName;
                }
                if (pass == 0 && dialogs->IsOpenDialog(row.iId))
                    ++opened;
                dialogs->CloseDialog(row.iId);
            }
        }
        sumFirst += round;
        state.SetIterationTime(round / 1000.0);
        group.Destroy();
    }
    state.counters["windows"] = windows;
    state.counters["opened"] = opened;
    state.counters["first_open_mean_ms"] = sumFirst / static_cast<double>(state.iterations()) / std::max(windows, 1);
    state.counters["first_open_worst_ms"] = worstFirst;
    state.counters["goal_first_ms"] = 16.7;
    state.counters["later_open_worst_ms"] = worstLater;
    state.counters["goal_later_ms"] = 2.0;
    std::printf("slowest first open: %s %.3f ms (goal 16.7 ms); slowest later open: %s %.3f ms (goal 2 ms)\n",
                worstFirstName.c_str(), worstFirst, worstLaterName.c_str(), worstLater);
}
BENCHMARK(BM_WindowOpens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
