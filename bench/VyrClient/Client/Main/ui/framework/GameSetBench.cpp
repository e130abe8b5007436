// The in-game dialog set built and torn down with all 83 creation steps filled
// by plain dialogs (goal: Create at most 300 ms), and 500 icon slots painted
// into the GUI queue (goal: at most 0.5 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "bench/VyrClient/Client/Main/ui/framework/DialogBenchWorld.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/game/CGameGuiGroup.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "core/RwsEventHandler.h"
#include "engine/RwEngine.h"
#include "gui/GuiComponentTypes.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "presentation/core/QelPLEventHandler.h"
#include "tools/dialogs/DialogScriptWriter.h"

namespace {

// Times the creation of a whole dialog group and the painting of icon slots, each in its own
// GuiWorld. The first function describes every creation step by a row that makes a BenchDialog
// from one shared page, then times the group's Create and stops the clock for its Destroy. The
// second hangs 500 slots on one dialog's root and paints them into the renderer's queue.
void BM_GameSetWithEveryStep(benchmark::State& state)
{
    dlgbench::GuiWorld world;
    vyr_dialogs_tools::DialogScriptWriter::WritePlainDialog("gui/Bench.frm", 200, 150);
    // All names are stored before any row takes a c_str() pointer. Filling both in one loop could
    // move the strings when the vector grows and leave earlier rows with dangling pointers.
    std::vector<std::string> names;
    for (int step = 1; step <= CGameGuiGroup::kSteps; ++step)
        names.push_back("Step" + std::to_string(step));
    std::vector<SGameGuiRow> rows;
    // The step number doubles as the dialog id, so step 1 uses names[0] and id 1.
    for (int step = 1; step <= CGameGuiGroup::kSteps; ++step)
        rows.push_back(GameGuiRow<dlgbench::BenchDialog>(step, names[step - 1].c_str(), GAMEGUI_REGIST_ID, step));
    int registered = 0;
    for (auto _ : state) {
        CGameGuiGroup group(rows, {}, {});
        benchmark::DoNotOptimize(group.Create());
        state.PauseTiming();
        // Looked up before Destroy, while the dialogs are still registered; the counter keeps the
        // last iteration's answer.
        registered = CDialogManager::GetInstance()->GetDialog(CGameGuiGroup::kSteps) != nullptr;
        group.Destroy();
        state.ResumeTiming();
    }
    state.counters["last_step_registered"] = registered;
}
BENCHMARK(BM_GameSetWithEveryStep)->Unit(benchmark::kMillisecond);

void BM_FiveHundredSlotPaints(benchmark::State& state)
{
    dlgbench::GuiWorld world;
    vyr_dialogs_tools::DialogScriptWriter::WritePlainDialog("gui/Bench.frm", 200, 150);
    auto* parent = new dlgbench::BenchDialog("SlotParent");
    parent->Create();
    CQelPLGuiManager::GetInstance()->AddGui(parent);
    std::vector<std::unique_ptr<CRegularSlotGui>> slots;
    for (int i = 0; i < 500; ++i) {
        auto slot = std::make_unique<CRegularSlotGui>();
        slot->Create(parent->GetRoot(), 1, REGULAR_SLOT_NONE, 0);
        // A grid of 25 columns and 20 rows, 34 apart: slot 26 sits at (34, 34) and slot 499 at
        // (816, 646).
        slot->SetPosition_fromParent((i % 25) * 34, (i / 25) * 34);
        slot->SetIcon("bench.png", 1);
        slots.push_back(std::move(slot));
    }
    for (auto _ : state) {
        // Empties the queue first, so each iteration starts alike instead of adding to the last
        // one's paints.
        gui::g_GuiRenderer.ResetRender();
        for (auto& slot : slots)
            slot->Paint(false);
    }
    // Destroyed while the parent dialog and the world still stand.
    for (auto& slot : slots)
        slot->Destroy();
}
BENCHMARK(BM_FiveHundredSlotPaints)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
