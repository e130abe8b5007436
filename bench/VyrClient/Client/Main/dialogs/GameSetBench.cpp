// The in-game dialog set built and torn down with all 83 creation steps filled
// by plain dialogs (goal: Create at most 300 ms), and 500 icon slots painted
// into the GUI queue (goal: at most 0.5 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/dialogs/CDialogManager.h"
#include "VyrClient/Client/Main/dialogs/CQelPLGui.h"
#include "VyrClient/Client/Main/dialogs/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/dialogs/CRegularSlotGui.h"
#include "VyrClient/Client/Main/dialogs/game/CGameGuiGroup.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "core/RwsEventHandler.h"
#include "engine/RwEngine.h"
#include "gui/GuiComponentTypes.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "presentation/core/QelPLEventHandler.h"
#include "tools/dialogs/DialogScriptWriter.h"

namespace {

// Times two costs on a GuiWorld that each benchmark builds for itself before its loop: creating a
// CGameGuiGroup whose steps are all StepDialog objects, and painting a grid of icon slots.
// GuiWorld supplies the form script, a render device that accepts calls without drawing, the event
// handlers and the GUI manager, and takes them down in reverse order. Its current directory and
// engine pointer are process-wide, so two worlds must not overlap.
int32_t BenchPrimitive(int32_t, void*, int32_t)
{
    return 1;
}
int32_t BenchState(int32_t, void*)
{
    return 1;
}

// Serves both as the dialog of each creation step and as the parent of the painted slots.
class StepDialog : public CQelPLGui
{
public:
    explicit StepDialog(const char* name) : CQelPLGui(name) {}
    int Create()
    {
        // Resolved against the current directory, so a GuiWorld has to be alive before this is
        // called.
        CQelPLGui::Create("", "", "gui\\Step.frm");
        CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
        m_pRoot = GetComponent("dlgMain");
        return m_pRoot ? 1 : 0;
    }
    void Destroy() override
    {
        DestroyComponents();
        CQelPLGui::Destroy();
    }
    int SwitchDialog(bool open)
    {
        Show(open);
        return 1;
    }
};

// Makes no CDialogManager; the first benchmark asks for one only between the group's Create and
// Destroy.
class GuiWorld
{
public:
    GuiWorld()
    {
        char tmpl[] = "/tmp/vyr_gameset_bench_XXXXXX";
        m_folder = ::mkdtemp(tmpl);
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        vyr_dialogs_tools::DialogScriptWriter::WritePlainDialog("gui/Step.frm", 200, 150);
        m_globals.device.im2DRenderPrimitive = &BenchPrimitive;
        m_globals.device.renderStateSet = &BenchState;
        RwEngineInstance = &m_globals;
        RWS::CEventHandler::Open(0, 0);
        m_sl.Create();
        m_pl.Create();
        m_client.Create();
        gui::RegisterGuiComponentTypes();
        m_global = std::make_unique<CVyrGlobal>();
        m_global->m_iClientWidth = 1024;
        m_global->m_iClientHeight = 768;
        CQelPLGuiManager::GetInstance()->Create(1024, 768);
    }
    ~GuiWorld()
    {
        CQelPLGuiManager::GetInstance()->Destroy();
        m_global.reset();
        gui::UnregisterGuiComponentTypes();
        m_client.Destroy();
        m_pl.Destroy();
        m_sl.Destroy();
        RWS::CEventHandler::Close();
        RwEngineInstance = nullptr;
        std::error_code ec;
        // The process leaves the temporary folder before it is deleted, and later worlds start
        // from the original directory.
        std::filesystem::current_path(m_previous, ec);
        std::filesystem::remove_all(m_folder, ec);
    }

private:
    std::filesystem::path m_folder, m_previous;
    RwGlobals m_globals{};
    CQelSLEventHandler m_sl;
    CQelPLEventHandler m_pl;
    CVyrEventHandler m_client;
    std::unique_ptr<CVyrGlobal> m_global;
};

void BM_GameSetWithEveryStep(benchmark::State& state)
{
    GuiWorld world;
    // Filled completely before any row takes a c_str(): growing the vector moves its strings, and
    // a short string's characters move with it. Declared before the rows and the group, it also
    // outlives both.
    std::vector<std::string> names;
    for (int step = 1; step <= CGameGuiGroup::kSteps; ++step)
        names.push_back("Step" + std::to_string(step));
    std::vector<SGameGuiRow> rows;
    // Each step gets its own number as its dialog id, with its name one place lower: step 1 uses
    // names[0], "Step1". That id is what the lookup of the last step relies on.
    for (int step = 1; step <= CGameGuiGroup::kSteps; ++step)
        rows.push_back(GameGuiRow<StepDialog>(step, names[step - 1].c_str(), GAMEGUI_REGIST_ID, step));
    int registered = 0;
    for (auto _ : state) {
        // A fresh group for each iteration, so its construction is timed together with Create.
        CGameGuiGroup group(rows, {}, {});
        benchmark::DoNotOptimize(group.Create());
        // Destroy and the lookup stay out of the measured time, so the figure can be held against
        // the goal for Create alone.
        state.PauseTiming();
        // Asked before Destroy, while the dialogs are still registered. A 0 in the counter means
        // that the last step left no dialog, so the time doesn't stand for a full set.
        registered = CDialogManager::GetInstance()->GetDialog(CGameGuiGroup::kSteps) != nullptr;
        group.Destroy();
        state.ResumeTiming();
    }
    state.counters["last_step_registered"] = registered;
}
BENCHMARK(BM_GameSetWithEveryStep)->Unit(benchmark::kMillisecond);

void BM_FiveHundredSlotPaints(benchmark::State& state)
{
    GuiWorld world;
    auto* parent = new StepDialog("SlotParent");
    parent->Create();
    CQelPLGuiManager::GetInstance()->AddGui(parent);
    std::vector<std::unique_ptr<CRegularSlotGui>> slots;
    for (int i = 0; i < 500; ++i) {
        auto slot = std::make_unique<CRegularSlotGui>();
        slot->Create(parent->GetRoot(), 1, REGULAR_SLOT_NONE, 0);
        // A grid of 25 columns and 20 rows, 34 apart: slot 26 lands at (34, 34) and slot 499 at
        // (816, 646), inside the 1024 by 768 screen.
        slot->SetPosition_fromParent((i % 25) * 34, (i / 25) * 34);
        slot->SetIcon("bench.png", 1);
        slots.push_back(std::move(slot));
    }
    for (auto _ : state) {
        // Nothing here renders the queue, so it is reset before each pass; otherwise every pass
        // would add 500 more icons to it. The reset is part of the measured time.
        gui::g_GuiRenderer.ResetRender();
        for (auto& slot : slots)
            slot->Paint(false);
    }
    // Slots go before the world's destructor destroys the GUI manager and their parent's
    // surroundings.
    for (auto& slot : slots)
        slot->Destroy();
}
// In microseconds the goal of 0.5 ms reads as 500.
BENCHMARK(BM_FiveHundredSlotPaints)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
