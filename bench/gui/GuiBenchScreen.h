// The engine on the no-op renderer and DejaVu Sans as the Default GUI font, in
// a scratch folder that goes with the screen.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/RwEngine.h"
#include "gui/core/CComponent.h"
#include "gui/core/CFontManager.h"
#include "port/device/BgfxDevice.h"
#include "tools/guiscript/GuiFontTableWriter.h"

// The constructor does the whole set-up and leaves the font result in ok, which a benchmark has to
// check before it uses root.
class GuiBenchScreen
{
public:
    static constexpr const char* kDejaVuFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit GuiBenchScreen(const char* folderTemplate)
    {
        std::string tmpl = folderTemplate;
        // mkdtemp rewrites the template in place, hence the copy into a string.
        m_folder = ::mkdtemp(tmpl.data());
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        std::filesystem::create_directories("font");
        std::filesystem::create_directories("gui/Font");
        // A link can be made even when its target is absent, so a missing font does not stop the
        // set-up here.
        std::filesystem::create_symlink(kDejaVuFile, "font/DejaVuSans.ttf");
        vyr_guiscript::GuiFontTableWriter table;
        table.Add("Default", "DejaVuSans.ttf", "DejaVu Sans");
        table.Write("gui/Font/GuiFont.def");
        RwBgfxSetBackend(1);
        RwEngineInit(nullptr, 1, 0x400000);
        RwEngineOpenParams params{nullptr};
        RwEngineOpen(&params);
        RwEngineStart();
        // Fonts are loaded once the engine runs and released before it stops.
        ok = gui::g_FontMgr.Initialize("gui/Font/GuiFont.def");
        root = std::make_unique<gui::CComponent>(nullptr, nullptr);
    }
    ~GuiBenchScreen()
    {
        // Reset by hand, since as a member it would otherwise outlive the fonts and the engine.
        root.reset();
        gui::g_FontMgr.Terminate();
        RwEngineStop();
        RwEngineClose();
        RwEngineTerm();
        _rwDeviceSetEntry(nullptr);
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
    }
    // A copy would shut the engine down and delete the folder a second time.
    GuiBenchScreen(const GuiBenchScreen&) = delete;
    GuiBenchScreen& operator=(const GuiBenchScreen&) = delete;

    bool ok = false;
    std::unique_ptr<gui::CComponent> root;

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_previous;
};
