// One frame of the dialog framework with 30 dialogs open: the dialog manager's and
// the GUI bridge's updates, the cursor update and the drag's render. Goal: at most 20 us.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/dialogs/CCursorManager.h"
#include "VyrClient/Client/Main/dialogs/CDialogManager.h"
#include "VyrClient/Client/Main/dialogs/CIconMoveManager.h"
#include "VyrClient/Client/Main/dialogs/CQelPLGui.h"
#include "VyrClient/Client/Main/dialogs/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "core/RwsEventHandler.h"
#include "engine/RwEngine.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/GuiComponentTypes.h"
#include "presentation/core/QelPLEventHandler.h"
#include "tools/dialogs/DialogScriptWriter.h"

namespace {

// Builds a complete dialog world once, then times frames over it. DialogFrame's constructor writes
// a form script, puts stub functions in the render device, starts the event handlers and managers
// and opens the BenchDialog objects; the timed loop then reaches them through the managers'
// singletons, not through the DialogFrame object. The stubs draw nothing, so the time is the
// framework's own. Since the engine pointer, the current directory and the singletons belong to
// the whole process, one DialogFrame may live at a time.
int g_iPrimitives = 0;
// Adds one per call, however much geometry the call carries, so the counter shows draw calls.
int32_t BenchCountPrimitive(int32_t, void*, int32_t)
{
    ++g_iPrimitives;
    return 1;
}
int32_t BenchIgnoreState(int32_t, void*)
{
    return 1;
}

class BenchDialog : public CQelPLGui
{
public:
    explicit BenchDialog(const char* name) : CQelPLGui(name) {}
    int Create()
    {
        // The path is relative, so the dialog can be created only after DialogFrame has written
        // the script and made its folder current.
        CQelPLGui::Create("", "", "gui\\Bench.frm");
        CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
        m_pRoot = GetComponent("dlgMain");
        return m_pRoot ? 1 : 0;
    }
    void Destroy() override
    {
        DestroyComponents();
        CQelPLGui::Destroy();
    }
    // A single addition, which leaves the measured time to the managers' own work.
    void Update(float elapsed) override { m_fTime += elapsed; }
    int SwitchDialog(bool open)
    {
        Show(open);
        return 1;
    }

private:
    float m_fTime = 0.0f;
};

class DialogFrame
{
public:
    DialogFrame()
    {
        char tmpl[] = "/tmp/vyr_dialog_bench_XXXXXX";
        // mkdtemp writes the final name over the X's, so the template has to be a writable array;
        // m_folder keeps its own copy.
        m_folder = ::mkdtemp(tmpl);
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        vyr_dialogs_tools::DialogScriptWriter::WritePlainDialog("gui/Bench.frm", 200, 150);
        // Both device functions are set before the engine pointer is published, so nothing can
        // draw through an empty entry.
        m_globals.device.im2DRenderPrimitive = &BenchCountPrimitive;
        m_globals.device.renderStateSet = &BenchIgnoreState;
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
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CCursorManager::GetInstance()->CreateInstance();
        for (int id = 1; id <= 30; ++id) {
            auto* d = new BenchDialog(("Bench" + std::to_string(id)).c_str());
            d->Create();
            // Hidden first, so that OpenDialog below makes a real change from closed to open.
            d->Show(false);
            CQelPLGuiManager::GetInstance()->AddGui(d);
            CQelPLGuiManager::GetInstance()->AddUpdateFunc(d);
            CDialogManager::GetInstance()->RegistDialog(id, d, &BenchDialog::SwitchDialog);
            CDialogManager::GetInstance()->OpenDialog(id, CDialogManager::INVALID_SERIAL, 0);
        }
        // Starts a drag, so that the icon manager's Render has an icon to queue in each frame.
        CIconMoveManager::GetInstance()->IconMovePickUp(1, 1, 0, 1, nullptr);
    }
    // Undoes the constructor in reverse: dialogs leave the dialog manager while it still exists,
    // and the handlers are destroyed before the framework closes. The error_code overloads keep a
    // failed folder removal from throwing out of the destructor.
    ~DialogFrame()
    {
        for (int id = 1; id <= 30; ++id)
            CDialogManager::GetInstance()->UnRegistDialog(id);
        CCursorManager::GetInstance()->DeleteInstance();
        CIconMoveManager::DeleteInstance();
        CDialogManager::DestoryInstance();
        CQelPLGuiManager::GetInstance()->Destroy();
        m_global.reset();
        gui::UnregisterGuiComponentTypes();
        m_client.Destroy();
        m_pl.Destroy();
        m_sl.Destroy();
        RWS::CEventHandler::Close();
        RwEngineInstance = nullptr;
        std::error_code ec;
        std::filesystem::current_path(m_previous, ec);
        std::filesystem::remove_all(m_folder, ec);
    }

private:
    std::filesystem::path m_folder, m_previous;
    // RwEngineInstance points at this member, so it has to outlive everything that draws; the
    // destructor clears the pointer before the member goes.
    RwGlobals m_globals{};
    CQelSLEventHandler m_sl;
    CQelPLEventHandler m_pl;
    CVyrEventHandler m_client;
    std::unique_ptr<CVyrGlobal> m_global;
};

void BM_DialogFrameWithThirtyOpen(benchmark::State& state)
{
    DialogFrame frame;
    sWorldPickInfo_for_Cursor pick;
    // Should read 30. A lower count means that dialogs failed to open and that the frame time
    // covers less work than intended.
    int open = 0;
    for (int id = 1; id <= 30; ++id)
        open += CDialogManager::GetInstance()->IsOpenDialog(id);
    state.counters["open_dialogs"] = open;
    state.counters["dragging"] = CIconMoveManager::GetInstance()->IsPickedUp();
    // Cleared after the setup, so that only draws from the timed frames count.
    g_iPrimitives = 0;
    for (auto _ : state) {
        CDialogManager::GetInstance()->Update(1.0f / 60);
        CQelPLGuiManager::GetInstance()->Update(1.0f / 60);
        CCursorManager::GetInstance()->Update(1.0f / 60, &pick);
        CIconMoveManager::GetInstance()->Render();
        // The queued icon is drawn each frame, as the GUI's render pass does.
        gui::g_GuiRenderer.Render();
    }
    // Divides the total by the iterations: 3000 draws over 1000 frames show as 3.
    state.counters["primitives_per_frame"] =
        benchmark::Counter(g_iPrimitives, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DialogFrameWithThirtyOpen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
