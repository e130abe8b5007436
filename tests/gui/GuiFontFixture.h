// A working folder holding the game's font layout made from the Debian font packages:
// font/ with DejaVu, unifont as unifont.ttf and a CJK face, and gui/Font/GuiFont.def.
#pragma once

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "gui/core/CFontManager.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/GuiFontTableWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace gui_test {
inline const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";
inline const char* kUnifontOtf = "/usr/share/fonts/opentype/unifont/unifont.otf";
inline const char* kZenHeiTtc = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";

inline bool GameFontsPresent()
{
    namespace fs = std::filesystem;
    return fs::exists(std::string(kDejaVuDir) + "DejaVuSans.ttf") &&
           fs::exists(std::string(kDejaVuDir) + "DejaVuSansCondensed.ttf") && fs::exists(kUnifontOtf) &&
           fs::exists(kZenHeiTtc);
}

// Lays the fonts out in the current folder; the table maps Default and detail.
inline void LayOutGameFonts(vyr_guiscript::GuiFontTableWriter& table)
{
    namespace fs = std::filesystem;
    fs::create_directories("font");
    fs::create_directories("gui/Font");
    fs::create_symlink(std::string(kDejaVuDir) + "DejaVuSans.ttf", "font/DejaVuSans.ttf");
    fs::create_symlink(std::string(kDejaVuDir) + "DejaVuSansCondensed.ttf", "font/DejaVuSansCondensed.ttf");
    fs::copy_file(kUnifontOtf, "font/unifont.ttf");
    fs::create_symlink(kZenHeiTtc, "font/wqy-zenhei.ttc");
    table.Write("gui/Font/GuiFont.def");
}

inline void AddGameFonts(vyr_guiscript::GuiFontTableWriter& table)
{
    table.Add("Default", "DejaVuSans.ttf", "DejaVu Sans");
    table.Add("detail", "DejaVuSansCondensed.ttf", "DejaVu Sans Condensed");
    table.Add("cjk", "wqy-zenhei.ttc", "WenQuanYi Zen Hei");
}

// The game's fonts laid out in the working folder and loaded into the GUI's
// font manager; false when this machine lacks them.
inline bool LoadGameFonts()
{
    if (!GameFontsPresent())
        return false;
    vyr_guiscript::GuiFontTableWriter table;
    AddGameFonts(table);
    LayOutGameFonts(table);
    gui::g_FontMgr.Terminate();
    return gui::g_FontMgr.Initialize("gui/Font/GuiFont.def");
}

class GuiFontFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(GameFontsPresent(), "fonts-dejavu, fonts-unifont or fonts-wqy-zenhei not installed");
        folder = std::make_unique<TempFolder>("vyr_gui_font_");
        manager = std::make_unique<gui::CFontManager>();
    }

    bool InitializeWith(vyr_guiscript::GuiFontTableWriter& table)
    {
        LayOutGameFonts(table);
        return manager->Initialize("gui/Font/GuiFont.def");
    }

    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<gui::CFontManager> manager;
};
} // namespace gui_test
