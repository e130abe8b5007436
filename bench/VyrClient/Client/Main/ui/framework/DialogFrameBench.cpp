// One frame of the dialog framework with 30 dialogs open: the dialog manager's and
// the GUI bridge's updates, the cursor update and the drag's render. Goal: at most 20 us.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"
#include "bench/VyrClient/Client/Main/ui/framework/DialogBenchWorld.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "core/RwsEventHandler.h"
#include "engine/RwEngine.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/GuiComponentTypes.h"
#include "presentation/core/QelPLEventHandler.h"
#include "tools/dialogs/DialogScriptWriter.h"

namespace {

// Measures one frame of updates and drawing while 30 dialogs are open and the drag holds an icon.
// DialogFrame writes one page, creates the managers, then registers and opens the dialogs under
// ids 1 to 30, and the benchmark function calls the managers in a fixed order. The world member is
// built before the constructor body and destroyed after the destructor body, so the managers come
// and go while the GUI bridge is up.
class DialogFrame
{
public:
    DialogFrame()
    {
        // The relative path lands in the scratch folder that m_world has already made current;
        // each BenchDialog below loads this page by default.
        vyr_dialogs_tools::DialogScriptWriter::WritePlainDialog("gui/Bench.frm", 200, 150);
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CCursorManager::GetInstance()->CreateInstance();
        for (int id = 1; id <= 30; ++id) {
            auto* d = new dlgbench::BenchDialog(("Bench" + std::to_string(id)).c_str());
            d->Create();
            d->Show(false);
            CQelPLGuiManager::GetInstance()->AddGui(d);
            CQelPLGuiManager::GetInstance()->AddUpdateFunc(d);
            CDialogManager::GetInstance()->RegistDialog(id, d, &dlgbench::BenchDialog::SwitchDialog);
            CDialogManager::GetInstance()->OpenDialog(id, CDialogManager::INVALID_SERIAL, 0);
        }
        CIconMoveManager::GetInstance()->IconMovePickUp(1, 1, 0, 1, nullptr);
    }
    ~DialogFrame()
    {
        // The ids are taken out while the dialog manager still exists; the managers then go in
        // reverse order of creation.
        for (int id = 1; id <= 30; ++id)
            CDialogManager::GetInstance()->UnRegistDialog(id);
        CCursorManager::GetInstance()->DeleteInstance();
        CIconMoveManager::DeleteInstance();
        CDialogManager::DestoryInstance();
    }

private:
    dlgbench::GuiWorld m_world;
};

void BM_DialogFrameWithThirtyOpen(benchmark::State& state)
{
    DialogFrame frame;
    sWorldPickInfo_for_Cursor pick;
    int open = 0;
    // Asks the manager about each id, so the counter reads 30 only if all the dialogs report open.
    for (int id = 1; id <= 30; ++id)
        open += CDialogManager::GetInstance()->IsOpenDialog(id);
    state.counters["open_dialogs"] = open;
    state.counters["dragging"] = CIconMoveManager::GetInstance()->IsPickedUp();
    // Zeroed after the setup, so that only primitives drawn inside the loop are counted.
    dlgbench::g_iPrimitives = 0;
    for (auto _ : state) {
        CDialogManager::GetInstance()->Update(1.0f / 60);
        CQelPLGuiManager::GetInstance()->Update(1.0f / 60);
        CCursorManager::GetInstance()->Update(1.0f / 60, &pick);
        CIconMoveManager::GetInstance()->Render();
        // The queued icon is drawn each frame, as the GUI's render pass does.
        gui::g_GuiRenderer.Render();
    }
    // kAvgIterations divides the total by the iterations: 600 primitives over 100 frames are
    // reported as 6.
    state.counters["primitives_per_frame"] =
        benchmark::Counter(dlgbench::g_iPrimitives, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DialogFrameWithThirtyOpen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
