// The quads drawn straight through the engine: their corners half a pixel up
// and left, the filter's texture stage states in their order, the emblem
// quad's colour, and the render-to-texture camera's view window.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <vector>

#include "VyrClient/Client/Main/ui/framework/quad/CFilteredSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/quad/CRwTextureGui.h"
#include "VyrClient/Client/Main/ui/framework/quad/CSurfaceCamera.h"
#include "engine/RwCamera.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/world/QelPLRenderState.h"

namespace {

// One recorded call, its fields in the order of the arguments. The defaulted comparison lets a
// whole list of calls be checked against the expected one, order and length included.
struct StageCall {
    std::uint32_t stage, state, value;
    bool operator==(const StageCall&) const = default;
};
// The hooks below are lambdas without captures that fill plain function pointers, so they cannot
// reach the fixture and record into globals instead. These outlive a test, which is why SetUp
// empties them.
std::vector<StageCall> g_stages;
std::vector<std::pair<void*, std::uint32_t>> g_textures;

class DirectQuadTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        g_stages.clear();
        g_textures.clear();
        // Passing null returns a table of calls to start from. Only the two entries of interest
        // are replaced, and the others stay as returned.
        sQelD3D9StateCalls calls = QelRenderStateSetD3D9Calls(nullptr);
        calls.pfnSetTextureStageState = [](std::uint32_t stage, std::uint32_t state, std::uint32_t value) {
            g_stages.push_back({stage, state, value});
        };
        calls.pfnSetTexture = [](void* texture, std::uint32_t stage) {
            g_textures.emplace_back(texture, stage);
            return 1;
        };
        QelRenderStateSetD3D9Calls(&calls);
    }
    void TearDown() override
    {
        // The recorders are taken out before the base fixture shuts down, so its teardown is not
        // recorded.
        QelRenderStateSetD3D9Calls(nullptr);
        dlgtest::GuiFixture::TearDown();
    }
};

TEST_F(DirectQuadTest, AFilteredSurfaceDrawsItsCornersHalfAPixelUpAndLeft)
{
    CFilteredSurfaceGui surface;
    surface.SetRect(10, 20, 74, 84);
    surface.SetColor(10, 20, 30, 40);
    surface.Render();
    // The corners run top left, bottom left, top right, bottom right, each less a half: 10 becomes
    // 9.5 and 84 becomes 83.5. Direct3D 9 has its pixel centres on whole coordinates, so texels
    // meet pixels only with this shift.
    const float want[4][2] = {{9.5f, 19.5f}, {9.5f, 83.5f}, {73.5f, 19.5f}, {73.5f, 83.5f}};
    const float uv[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(surface.GetQuad().aVertex[i].x, want[i][0]);
        EXPECT_FLOAT_EQ(surface.GetQuad().aVertex[i].y, want[i][1]);
        EXPECT_FLOAT_EQ(surface.GetQuad().aVertex[i].u, uv[i][0]);
        EXPECT_FLOAT_EQ(surface.GetQuad().aVertex[i].v, uv[i][1]);
        // Red 10, green 20, blue 30 and alpha 40 are 0A, 14, 1E and 28 in hex, with alpha in the
        // top byte.
        EXPECT_EQ(surface.GetQuad().aVertex[i].emissiveColor, 0x280A141Eu) << "alpha, red, green, blue";
    }
    EXPECT_TRUE(g_stages.empty()) << "no mask: a plain quad";
}

TEST_F(DirectQuadTest, TheFilterSetsItsStagesInOrderAndTakesTheMaskOffAfter)
{
    CFilteredSurfaceGui::BeginFilterRenderState();
    // Each triple is stage, state and value: four calls for stage 0, then six for stage 1.
    const std::vector<StageCall> begin = {{0, 11, 0}, {0, 1, 2}, {0, 2, 2}, {0, 4, 1}, {1, 11, 0},
                                          {1, 1, 2},  {1, 2, 1}, {1, 4, 4}, {1, 5, 1}, {1, 6, 2}};
    EXPECT_EQ(g_stages, begin);
    g_stages.clear();
    CFilteredSurfaceGui::EndFilterRenderState();
    // The texture list is not cleared between the two calls, so a size of one also shows that
    // beginning the filter bound no texture.
    ASSERT_EQ(g_textures.size(), 1u);
    EXPECT_EQ(g_textures[0], std::make_pair(static_cast<void*>(nullptr), 1u)) << "the mask leaves stage 1 first";
    const std::vector<StageCall> end = {{0, 1, 4}, {0, 2, 2}, {0, 3, 1}, {0, 4, 2}, {0, 5, 2}, {0, 6, 1}, {1, 11, 1},
                                        {1, 1, 1}, {1, 2, 2}, {1, 3, 1}, {1, 4, 1}, {1, 5, 2}, {1, 6, 1}};
    EXPECT_EQ(g_stages, end);
}

TEST_F(DirectQuadTest, AnEmblemQuadIsWhiteWithItsAlphaAtItsParentsOffset)
{
    CRwTextureGui emblem;
    emblem.SetPositionbyParent(100, 200);
    emblem.SetPositionfromParent(4, 6);
    emblem.SetSize(16, 8);
    // The setters move the quad without a Render: 100 + 4 - 0.5 = 103.5, and for the bottom 200 +
    // 6 + 8 - 0.5 = 213.5.
    EXPECT_FLOAT_EQ(emblem.GetQuad().aVertex[0].x, 103.5f);
    EXPECT_FLOAT_EQ(emblem.GetQuad().aVertex[3].y, 213.5f);
    EXPECT_FLOAT_EQ(emblem.GetQuad().aVertex[1].v, 1.0f);
    emblem.SetAlpha(128);
    emblem.Render();
    EXPECT_EQ(emblem.GetQuad().aVertex[0].emissiveColor, 0u) << "no texture: nothing drawn";
    RwRaster* raster = RwRasterCreate(4, 4, 32, 4);
    ASSERT_NE(raster, nullptr);
    RwTexture* texture = RwTextureCreate(raster);
    emblem.SetTexture(texture);
    emblem.Render();
    // With a texture set, Render writes the colour: alpha 128 is 0x80, over full white.
    EXPECT_EQ(emblem.GetQuad().aVertex[2].emissiveColor, 0x80FFFFFFu);
    EXPECT_EQ(emblem.IsSelfCreatedTexture(), 0);
    // The test made the texture, so the emblem lets go of it first and the test destroys it.
    emblem.UnsetTexture();
    EXPECT_EQ(emblem.GetTexture(), nullptr);
    RwTextureDestroy(texture);
}

TEST_F(DirectQuadTest, TheSurfaceCamerasViewWindowFollowsItsAspect)
{
    CSurfaceCamera camera;
    ASSERT_TRUE(camera.Create(256, 128));
    // 0.41421 is the tangent of 22.5 degrees. The height follows the aspect: 0.41421 x 128 / 256 =
    // 0.20711.
    EXPECT_NEAR(camera.GetCamera()->viewWindow.x, 0.41421f, 1e-4f);
    EXPECT_NEAR(camera.GetCamera()->viewWindow.y, 0.20711f, 1e-4f);
    EXPECT_EQ(camera.CreateTexture(), 1);
    EXPECT_EQ(camera.GetTexture()->GetWidth(), 256);
    EXPECT_TRUE(camera.GetTexture()->IsCameraTexture());
    camera.Destroy();
}

} // namespace
