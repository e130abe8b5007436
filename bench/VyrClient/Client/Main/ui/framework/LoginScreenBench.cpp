// One frame of the login screen over the demo start-up files (real fonts): the
// GUI bridge's update and the GUI's draw on the no-op renderer; it reports the
// draw calls per frame. Goal: under 1 ms of CPU per frame for the GUI.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/login/CLogInGui.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/protocol/core/CDisplayParser.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "core/RwsEventHandler.h"
#include "engine/RtPortImage.h"
#include "engine/RwEngine.h"
#include "engine/RwImage.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/GuiComponentTypes.h"
#include "port/device/BgfxDevice.h"
#include "presentation/core/QelPLEventHandler.h"
#include "tools/demo/BootDemo.h"

namespace {

void BM_LoginScreenFrame(benchmark::State& state)
{
    char tmpl[] = "/tmp/vyr_login_bench_XXXXXX";
    const std::string folder = ::mkdtemp(tmpl);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    vyr_demo::WriteBootDemo(".");
    RwBgfxSetBackend(1);
    RwEngineInit(nullptr, 1, 0x400000);
    RwEngineOpenParams params{nullptr};
    RwEngineOpen(&params);
    RwEngineStart();
    RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite);
    RWS::CEventHandler::Open(0, 0);
    {
        CQelSLEventHandler sl;
        CQelPLEventHandler pl;
        CVyrEventHandler client;
        sl.Create();
        pl.Create();
        client.Create();
        gui::RegisterGuiComponentTypes();
        gui::g_FontMgr.Initialize(".\\gui\\Font\\GuiFont.def");
        CDisplayStringManager::GetInstance()->InsertOptions(CDisplayParser(".\\language\\local_data.dat"), 0);
        CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
        bridge->Create(1280, 720);
        CVyrGlobal global;
        global.m_iClientWidth = 1280;
        global.m_iClientHeight = 720;
        auto* screen = new CLogInGui("LogInGui");
        if (!screen->Create()) {
            state.SkipWithError("the login screen's pages did not load");
        } else {
            bridge->AddGui(screen);
            screen->Show(true);
            int draws = 0;
            for (auto _ : state) {
                gui::g_GuiRenderer.m_nDrawCalls = 0;
                bridge->UpdateBeforeCamera(1.0f / 60.0f);
                bridge->Update(1.0f / 60.0f);
                bridge->Render();
                draws = gui::g_GuiRenderer.m_nDrawCalls;
            }
            state.counters["draws"] = draws;
        }
        bridge->Destroy();
        gui::g_FontMgr.Terminate();
        gui::UnregisterGuiComponentTypes();
        CDisplayStringManager::GetInstance()->Clear();
        client.Destroy();
        pl.Destroy();
        sl.Destroy();
    }
    RWS::CEventHandler::Close();
    RwEngineStop();
    RwEngineClose();
    RwEngineTerm();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoginScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
