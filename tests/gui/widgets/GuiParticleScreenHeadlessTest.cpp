// A particle box on the OpenGL renderer without a display: a fountain of coloured
// squares written frame by frame as gui_particles_<n>.png and checked by pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "tests/gui/GuiHeadlessScreen.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CParticleBox.h"
#include "gui/widgets/CParticleDoc.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/guiscript/ParticleScriptWriter.h"

namespace {
// Runs a particle script from file to pixels: the test writes a surface page and a particle
// script, loads both, steps a particle box and draws it three times on the headless screen. Each
// frame is saved as a PNG for the eye and judged by counting reddish pixels above and below the
// emitter.
class GuiParticleScreen : public HeadlessScreen
{
protected:
    void TearDown() override
    {
        m_root.reset();
        HeadlessScreen::TearDown();
    }
    void WritePng(const std::string& path)
    {
        // The frame's pixels are stored blue first, while the PNG writer expects red first, so
        // bytes 0 and 2 of each pixel change places.
        std::vector<uint8_t> rgba(m_pixels.size());
        for (size_t i = 0; i < m_pixels.size(); i += 4) {
            rgba[i] = m_pixels[i + 2];
            rgba[i + 1] = m_pixels[i + 1];
            rgba[i + 2] = m_pixels[i];
            rgba[i + 3] = m_pixels[i + 3];
        }
        ASSERT_NE(stbi_write_png(path.c_str(), kWidth, kHeight, 4, rgba.data(), kWidth * 4), 0);
    }
    // Pixels much redder than the background.
    int Reddish(const CRectangle& r) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const uint32_t p = At(x, y);
                // Red must exceed 128 and green stay below 96: the script's colours, with red 255
                // and green 0 to 40, pass, and the background of 16 does not.
                n += ((p >> 16) & 0xFF) > 0x80 && ((p >> 8) & 0xFF) < 0x60 ? 1 : 0;
            }
        return n;
    }

    TempFolder m_folder{"vyr_gui_particle_screen_"};
    std::unique_ptr<gui::CGUIManager> m_root;
};

TEST_F(GuiParticleScreen, AFountainRisesFromTheBoxCorner)
{
    // A fixed seed makes particles that draw on std::rand repeat from run to run.
    std::srand(7);
    vyr_guiscript::GuiScriptWriter page;
    page.Block("surface", "Spark")
        .Rect(0, 0, 6, 6)
        .Number("color_red", 255)
        .Number("color_green", 255)
        .Number("color_blue", 255)
        .Number("color_alpha", 255);
    ASSERT_TRUE(page.Write("gui/particle/VYR_2DParticle.srf"));
    vyr_guiscript::ParticleScriptWriter script;
    script.Group("ItemEffect").Particle("spark").Key("particle_life", "10").Key("particle_limit", "200");
    // The three frames cover 1.5 seconds, so at 40 births a second about 60 particles appear; that
    // stays under the limit of 200, and with lives of 2 seconds none dies before the last frame.
    script.Emitter("point").Key("position", "(0,0)").Key("emissivity", "40").Key("life", "(2,2)");
    script.Key("velocity", "(40,60)").Key("emit_dir", "(0,-1)").Key("emit_angle", "40").Key("scale_rate", "(1,1)");
    script.Key("rgba_min", "(255,0,0,255)").Key("rgba_max", "(255,40,40,255)");
    script.Key("surface_file", "VYR_2DParticle.srf").Key("surface_name", "Spark");
    ASSERT_TRUE(script.Write("gui/particle/VYR_2DParticle.2ps"));
    ASSERT_TRUE(gui::CParticleDoc::GetInstance()->Load(".\\gui\\particle\\VYR_2DParticle.2ps"));

    gui::CResourceManager resources;
    gui::CSurfaceManager surfaces(&resources);
    ASSERT_TRUE(surfaces.AddPage("gui\\particle\\VYR_2DParticle.srf"));
    m_root = std::make_unique<gui::CGUIManager>(CRectangle(0, 0, kWidth, kHeight));
    auto* box = new gui::CParticleBox(m_root.get(), &surfaces);
    // The emitter's position (0,0) falls on the corner (128,170). A 6-pixel square born there ends
    // by row 176, so the rows from 178 down must stay empty.
    box->SetPosition(CRectangle(128, 170, 168, 190));
    box->Load("ItemEffect");
    box->Play(1);

    std::vector<int> above;
    for (int frame = 0; frame < 3; ++frame) {
        // Twenty steps of 1/40 second move the fountain half a second on between two pictures.
        for (int step = 0; step < 20; ++step)
            box->Update(1.0f / 40.0f);
        BeginFrame({16, 16, 16, 255});
        gui::g_GuiRenderer.ResetRender();
        m_root->Show();
        gui::g_GuiRenderer.Render();
        EndFrame();
        WritePng(VYR_BUILD_DIR + "/tests/gui/gui_particles_" + std::to_string(frame) + ".png");
        above.push_back(Reddish(CRectangle(0, 0, kWidth, 170)));
        // Nothing falls below the emitter: every particle rises.
        EXPECT_EQ(Reddish(CRectangle(0, 178, kWidth, kHeight)), 0);
    }
    EXPECT_GT(above[0], 50);
    EXPECT_GT(above[2], above[0] / 2);
    // The box was given a pointer to the local surface manager, so the component tree goes before
    // that local does.
    m_root.reset();
}
} // namespace
