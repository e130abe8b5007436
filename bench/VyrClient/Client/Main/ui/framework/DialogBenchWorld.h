// The dialog benches' world: a scratch working folder, an engine block that
// counts primitives and ignores states, the message handlers, the GUI bridge
// on a 1024 x 768 root and the client global.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "core/RwsEventHandler.h"
#include "engine/RwEngine.h"
#include "gui/GuiComponentTypes.h"
#include "gui/core/CGUIManager.h"
#include "presentation/core/QelPLEventHandler.h"

namespace dlgbench {

// Stands up the engine, message handlers and GUI bridge that a dialog needs, without a real
// renderer behind them. GuiWorld builds these layers in its constructor and takes them down in its
// destructor, and BenchDialog is the cheap dialog placed into that world. The world has to exist
// first, because Create takes the GUI manager from the bridge and relative page paths resolve in
// the scratch folder. The primitive callback raises this counter and nothing here resets it, so a
// bench zeroes it before measuring.
inline int g_iPrimitives = 0;

// A dialog of one "dlgMain" from the page given, updated and switched as dialogs are.
class BenchDialog : public CQelPLGui
{
public:
    // Only the pointer is kept, so the page name must outlive the dialog, as a string literal
    // does.
    BenchDialog(const char* name, const char* frm = "gui\\Bench.frm") : CQelPLGui(name), m_frm(frm) {}
    int Create()
    {
        CQelPLGui::Create("", "", m_frm);
        CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // A page without this component leaves the root null, and the result is then 0.
        m_pRoot = GetComponent("dlgMain");
        return m_pRoot ? 1 : 0;
    }
    void Destroy() override
    {
        DestroyComponents();
        CQelPLGui::Destroy();
    }
    void Update(float elapsed) override { m_fTime += elapsed; }
    int SwitchDialog(bool open)
    {
        Show(open);
        return 1;
    }

private:
    const char* m_frm;
    float m_fTime = 0.0f;
};

class GuiWorld
{
public:
    GuiWorld()
    {
        char tmpl[] = "/tmp/vyr_dialog_bench_XXXXXX";
        m_folder = ::mkdtemp(tmpl);
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        // The lambda captures nothing, so its count lives at namespace scope.
        m_globals.device.im2DRenderPrimitive = [](int32_t, void*, int32_t) -> int32_t {
            ++g_iPrimitives;
            return 1;
        };
        m_globals.device.renderStateSet = [](int32_t, void*) -> int32_t { return 1; };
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
        // Teardown mirrors the constructor: the bridge goes first, the event handler last.
        CQelPLGuiManager::GetInstance()->Destroy();
        m_global.reset();
        gui::UnregisterGuiComponentTypes();
        m_client.Destroy();
        m_pl.Destroy();
        m_sl.Destroy();
        RWS::CEventHandler::Close();
        // The engine pointer aims at a member of this object and must not outlast it.
        RwEngineInstance = nullptr;
        std::error_code ec;
        // The old folder is made current again before the scratch one is deleted, and the error
        // codes keep the destructor from throwing.
        std::filesystem::current_path(m_previous, ec);
        std::filesystem::remove_all(m_folder, ec);
    }
    GuiWorld(const GuiWorld&) = delete;
    GuiWorld& operator=(const GuiWorld&) = delete;

private:
    std::filesystem::path m_folder, m_previous;
    RwGlobals m_globals{};
    CQelSLEventHandler m_sl;
    CQelPLEventHandler m_pl;
    CVyrEventHandler m_client;
    std::unique_ptr<CVyrGlobal> m_global;
};

} // namespace dlgbench
