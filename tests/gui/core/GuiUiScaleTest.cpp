// UI scale: reading graficos.ini and the environment, the screen cap, the
// virtual size and the pixel conversions.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/gui/GuiTestSupport.h"
#include "gui/core/UiScale.h"
#include "tests/support/TempFolder.h"

namespace {

// Drives the shared state of gui::escala_ui through files, environment variables and screen sizes,
// then checks the resulting factor and conversions. A test sets its source, calls CargarConfig to
// read it and may then call ConfigurarPantalla, which can lower the factor. This state and the
// environment outlive a single test, so the fixture clears them both before and after.
class UiScale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        unsetenv("VYR_UI_ESCALA");
        unsetenv("VYR_GRAFICOS_INI");
        // No screen: the configured factor is taken as it is.
        gui::escala_ui::ConfigurarPantalla(0, 0);
        Reset();
    }
    void TearDown() override
    {
        unsetenv("VYR_UI_ESCALA");
        unsetenv("VYR_GRAFICOS_INI");
        gui::escala_ui::ConfigurarPantalla(0, 0);
        Reset();
    }
    // The variable outranks any file, so this load sets the factor to 1. It is removed again at
    // once, or the next load would ignore the file under test.
    static void Reset()
    {
        setenv("VYR_UI_ESCALA", "1", 1);
        gui::escala_ui::CargarConfig("/nonexistent/graficos.ini");
        unsetenv("VYR_UI_ESCALA");
    }
    TempFolder m_folder{"vyr_escala_"};
};

} // namespace

TEST_F(UiScale, FileLines)
{
    // The found flag says that a number was read, not that it was usable: -2 is found yet gives 1.
    // Values are held between 0.1 and 4, the last line wins, a comma may mark decimals, and
    // section and key ignore case.
    const struct {
        const char* text;
        bool found;
        float factor;
    } cases[] = {
        {"[graficos]\nui_escala = 1,25\n", true, 1.25f},
        {"UI_ESCALA=2 ; comment\n", true, 2.0f},
        {"[otra]\nUI_ESCALA=2\n", false, 1.0f},
        {"ui_escala = 2x\n", false, 1.0f},
        {"ui_escala = 2   \n", true, 2.0f},
        {"ui_escala = 3\nui_escala = 1.5\n", true, 1.5f},
        {"# ui_escala = 3\n", false, 1.0f},
        {"ui_escala = 0\n", true, 1.0f},
        {"ui_escala = -2\n", true, 1.0f},
        {"ui_escala = 10\n", true, 4.0f},
        {"ui_escala = 0.05\n", true, 0.1f},
        {"[ GRAFICOS ]\n ui_escala = 1.5 \r\n", true, 1.5f},
        // Only decimal numbers count.
        {"ui_escala = 0x2\n", false, 1.0f},
        {"ui_escala = nan\n", false, 1.0f},
        {"ui_escala = inf\n", false, 1.0f},
        {"ui_escala = .\n", false, 1.0f},
        {"ui_escala = 2e0\n", true, 2.0f},
        {"ui_escala = 2e\n", false, 1.0f},
        {"ui_escala = +1.5\n", true, 1.5f},
    };
    for (const auto& c : cases) {
        // Starts every row from factor 1 instead of the previous row's result.
        Reset();
        WriteTextFile("graficos.ini", c.text);
        EXPECT_EQ(gui::escala_ui::CargarConfig("graficos.ini"), c.found) << c.text;
        EXPECT_FLOAT_EQ(gui::escala_ui::Escala(), c.factor) << c.text;
    }
}

TEST_F(UiScale, EnvironmentWinsAndNamesTheFile)
{
    WriteTextFile("mine.ini", "ui_escala = 2\n");
    setenv("VYR_GRAFICOS_INI", "mine.ini", 1);
    // A null path falls back to the file named by the environment.
    EXPECT_TRUE(gui::escala_ui::CargarConfig(nullptr));
    EXPECT_FLOAT_EQ(gui::escala_ui::Escala(), 2.0f);
    setenv("VYR_UI_ESCALA", "1.5", 1);
    // The file still says 2, so 1.5 shows that the variable goes first.
    EXPECT_TRUE(gui::escala_ui::CargarConfig(""));
    EXPECT_FLOAT_EQ(gui::escala_ui::Escala(), 1.5f);
}

TEST_F(UiScale, ScreenCapAndVirtualSize)
{
    setenv("VYR_UI_ESCALA", "2", 1);
    gui::escala_ui::CargarConfig(nullptr);
    gui::escala_ui::ConfigurarPantalla(2732, 2048);
    EXPECT_FLOAT_EQ(gui::escala_ui::Escala(), 2.0f);
    int w = 0, h = 0;
    gui::escala_ui::TamanoVirtual(2732, 2048, &w, &h);
    EXPECT_EQ(w, 1366);
    EXPECT_EQ(h, 1024);

    // The configured 2 is too much for this screen. The cap may even go below 1.
    gui::escala_ui::ConfigurarPantalla(1334, 750);
    EXPECT_FLOAT_EQ(gui::escala_ui::Escala(), 0.9f);

    setenv("VYR_UI_ESCALA", "1.5", 1);
    gui::escala_ui::CargarConfig(nullptr);
    gui::escala_ui::ConfigurarPantalla(2048, 1536);
    EXPECT_FLOAT_EQ(gui::escala_ui::Escala(), 1.5f);
    // Sizes of zero or less give 0, and an output that is not wanted may be null.
    gui::escala_ui::TamanoVirtual(0, -3, &w, nullptr);
    EXPECT_EQ(w, 0);
}

TEST_F(UiScale, PixelConversions)
{
    setenv("VYR_UI_ESCALA", "1.5", 1);
    gui::escala_ui::CargarConfig(nullptr);
    // Halves round away from zero: -4.5 becomes -5 and 4.5 becomes 5. The inverse does the same
    // below, where 3 / 2 gives 2.
    EXPECT_EQ(gui::escala_ui::EscalarPixel(-3), -5);
    EXPECT_EQ(gui::escala_ui::EscalarPixel(3), 5);
    EXPECT_FLOAT_EQ(gui::escala_ui::Escalar(2.0f), 3.0f);
    setenv("VYR_UI_ESCALA", "2", 1);
    gui::escala_ui::CargarConfig(nullptr);
    EXPECT_EQ(gui::escala_ui::InversaPixel(3), 2);
    EXPECT_EQ(gui::escala_ui::InversaPixel(-3), -2);
    setenv("VYR_UI_ESCALA", "1", 1);
    gui::escala_ui::CargarConfig(nullptr);
    // A configured 1 stays exactly 1 even on this small screen, so both conversions return their
    // input.
    gui::escala_ui::ConfigurarPantalla(640, 480);
    EXPECT_EQ(gui::escala_ui::Escala(), 1.0f);
    EXPECT_EQ(gui::escala_ui::InversaPixel(7), 7);
    EXPECT_EQ(gui::escala_ui::EscalarPixel(7), 7);
}
