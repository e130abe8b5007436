// The post-effect camera on the OpenGL renderer without a display: the scene
// drawn into its target reaches the screen texel for texel and the right way
// up (post_camera_copy.png), after a resize too, drawn straight on the screen
// while no blur or haze reads it, and the motion blur mixes the history in at
// the alpha that falls back to 100 (post_camera_blur.png).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/VyrTestPaths.h"
#include "engine/RwCamera.h"
#include "engine/RwIm2D.h"
#include "engine/RwIm3D.h"
#include "engine/RwRaster.h"
#include "engine/RwRenderState.h"
#include "engine/RwTexture.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/effects/CQelPostEffectCamera.h"
#include "tests/support/SkipUnlessInstalled.h"

#if VYR_ENGINE_TEST_DEVICE
#include "tests/presentation/FigureWorld.h"
#include "tests/presentation/OffscreenGlWindow.h"
#include "tests/presentation/SquareScreen.h"
#endif

namespace {

TEST(PostEffectCamera, AFlareOrSystemAttachedTwiceLeavesWithOneDetach)
{
    CQelPostEffectCamera camera;
    EXPECT_EQ(CQelPostEffectCamera::GetInstance(), &camera);
    auto* flare = reinterpret_cast<CQelPLEntity*>(std::uintptr_t{0x10});
    camera.AttachLensFlare(flare);
    camera.AttachLensFlare(nullptr);
    camera.AttachLensFlare(flare);
    EXPECT_EQ(camera.GetLensFlares().size(), 2u);
    camera.DetachLensFlare(flare);
    EXPECT_TRUE(camera.GetLensFlares().empty());
    // Without targets the blur has nothing to draw but keeps its alpha's course.
    camera.SetEnableBlur(1, 2.0f);
    EXPECT_TRUE(camera.GetEnableBlur());
    EXPECT_FLOAT_EQ(camera.GetBlurAlpha(), 255.0f);
    camera.SetEnableBlur(1, 0.0f);
    EXPECT_FLOAT_EQ(camera.GetBlurAlpha(), 100.0f);
}

#if VYR_ENGINE_TEST_DEVICE

constexpr int kPostSide = 128;
using square_screen::Rgb;

class PostEffectCameraScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(screen.window != nullptr, "no video");
        ASSERT_TRUE(world->Started());
        camera = std::make_unique<CQelPostEffectCamera>();
        ASSERT_NE(camera->Create(kPostSide, kPostSide, 1, 0.5f, 512.0f), nullptr);
    }
    void TearDown() override
    {
        if (camera != nullptr)
            camera->Destroy();
        camera.reset();
    }
    // One frame as the application draws it: the scene target cleared to `clear`
    // with a quad of `colour` over the top `rows` rows, the blur, then the copy to the screen.
    void Frame(RwRGBA clear, std::uint32_t colour, int rows, float dt, const std::string& png)
    {
        ASSERT_NE(camera->CameraClear(&clear, rwCAMERACLEARIMAGE | rwCAMERACLEARZ), nullptr);
        ASSERT_NE(camera->PostCameraBeginUpdate(dt), nullptr);
        RwRenderStateSet(rwRENDERSTATETEXTURERASTER, nullptr);
        RwRenderStateSet(rwRENDERSTATEVERTEXALPHAENABLE, nullptr);
        const float z = RwIm2DGetNearScreenZ(), w = static_cast<float>(kPostSide) - 0.5f;
        const float h = static_cast<float>(rows) - 0.5f;
        RwIm2DVertex quad[4] = {{-0.5f, -0.5f, z, 1.0f, colour, 0, 0},
                                {-0.5f, h, z, 1.0f, colour, 0, 1},
                                {w, -0.5f, z, 1.0f, colour, 1, 0},
                                {w, h, z, 1.0f, colour, 1, 1}};
        RwIm2DRenderPrimitive(rwPRIMTYPETRISTRIP, quad, 4);
        camera->PostCameraEndUpdate();
        camera->UpdateMotionBlur(dt);
        ASSERT_NE(camera->MainCameraBeginUpdate(dt), nullptr);
        square_screen::ReadBack(camera->GetMainCamera(), kPostSide, pixels,
                                VYR_BUILD_DIR + "/tests/presentation/" + png);
    }
    Rgb At(int x, int y) const { return square_screen::At(pixels, kPostSide, x, y); }

    OffscreenGlWindow screen{kPostSide, "post"};
    std::unique_ptr<FigureWorld> world = std::make_unique<FigureWorld>(screen.window);
    std::unique_ptr<CQelPostEffectCamera> camera;
    std::vector<std::uint8_t> pixels;
};

// A target that cannot be made is reported once, as the function, its line and the warning, and the camera
// is not made.
TEST_F(PostEffectCameraScreen, ATargetThatCannotBeMadeIsReportedOnceAsTheFunctionItsLineAndTheWarning)
{
    CQelPostEffectCamera failing;
    testing::internal::CaptureStdout();
    RwCamera* made = failing.Create(-4, -4, 1, 0.5f, 512.0f);
    const std::string report = testing::internal::GetCapturedStdout();
    failing.Destroy();
    EXPECT_EQ(made, nullptr) << "a screen of no size has no camera";
    const std::string warning = ") : [WARNING] CQelCamera::Create m_pMainCamera FAIL\n";
    ASSERT_GE(report.size(), warning.size()) << report;
    EXPECT_EQ(report.rfind("Create (", 0), 0u) << report;
    EXPECT_EQ(report.substr(report.size() - warning.size()), warning) << report;
    EXPECT_EQ(report.find("[WARNING]"), report.rfind("[WARNING]")) << "one warning: " << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
}

TEST_F(PostEffectCameraScreen, TheSceneReachesTheScreenTexelForTexelTheRightWayUpAndAfterAResize)
{
    ASSERT_NE(camera->GetCamera(), camera->GetMainCamera()) << "the scene has its own target";
    // A background the scene leaves at alpha 0 is copied all the same.
    const RwRGBA clear{10, 20, 30, 0};
    Frame(clear, 0xFFC86432u, kPostSide / 2, 0.0f, "post_camera_copy.png");
    int quad = 0, background = 0;
    for (int y = 0; y < kPostSide; ++y)
        for (int x = 0; x < kPostSide; ++x) {
            const Rgb want = y < kPostSide / 2 ? Rgb{200, 100, 50} : Rgb{10, 20, 30};
            ASSERT_EQ(At(x, y), want) << x << "," << y;
            ++(y < kPostSide / 2 ? quad : background);
        }
    EXPECT_EQ(quad, background);

    // A smaller screen gets a target of its own size, not a renamed one.
    RwRect rect{0, 0, 96, 96};
    camera->SetCameraSize(&rect);
    ASSERT_EQ(camera->GetSceneTexture()->raster->width, 96);
    ASSERT_EQ(camera->GetCamera()->frameBuffer->width, 96);
    Frame(clear, 0xFFC86432u, 48, 0.0f, "post_camera_resized.png");
    EXPECT_EQ(At(5, 40), (Rgb{200, 100, 50}));
    EXPECT_EQ(At(90, 47), (Rgb{200, 100, 50}));
    EXPECT_EQ(At(5, 60), (Rgb{10, 20, 30}));
    EXPECT_EQ(At(90, 95), (Rgb{10, 20, 30}));
}

TEST_F(PostEffectCameraScreen, WithoutBlurOrHazeTheSceneIsDrawnOnTheScreenAndWithTheBlurThroughItsTarget)
{
    RwRaster* target = camera->GetSceneTexture()->raster;
    const RwRGBA clear{10, 20, 30, 255};
    struct Case {
        bool blur;
        bool onScreen;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}, Case{false, true}}) {
        camera->SetEnableBlur(c.blur ? 1 : 0, 0.0f);
        ASSERT_NE(camera->CameraClear(const_cast<RwRGBA*>(&clear), rwCAMERACLEARIMAGE | rwCAMERACLEARZ), nullptr);
        EXPECT_EQ(camera->IsSceneOnScreen(), c.onScreen) << c.blur;
        EXPECT_EQ(camera->GetCamera()->frameBuffer, c.onScreen ? camera->GetMainCamera()->frameBuffer : target)
            << c.blur;
        ASSERT_NE(camera->PostCameraBeginUpdate(0.0f), nullptr);
        camera->PostCameraEndUpdate();
        camera->UpdateMotionBlur(0.0f);
        ASSERT_NE(camera->MainCameraBeginUpdate(0.0f), nullptr);
        camera->MainCameraEndUpdate();
        // The 2-D pass and every later frame find the scene camera on its own target.
        EXPECT_FALSE(camera->IsSceneOnScreen());
        EXPECT_EQ(camera->GetCamera()->frameBuffer, target);
    }
}

TEST_F(PostEffectCameraScreen, TheBlurMixesTheHistoryInAndItsAlphaFallsBackTo100)
{
    const RwRGBA opaque{0, 0, 0, 255};
    // Without the blur the red scene went straight to the screen, so the history starts as the first scene drawn
    // with the blur on: that frame shows the blue scene as it is.
    Frame(opaque, 0xFFFF0000u, kPostSide, 0.0f, "post_camera_red.png");
    camera->SetEnableBlur(1, 0.0f);
    EXPECT_FLOAT_EQ(camera->GetBlurAlpha(), 100.0f);
    Frame(opaque, 0xFF0000FFu, kPostSide, 0.0f, "post_camera_blue.png");
    EXPECT_TRUE(square_screen::Near(At(64, 64), (Rgb{0, 0, 255})));
    // A red scene: history = blue (1 - a) + red a, then screen = red (1 - b) + history b, a = 100/255;
    // the alpha channel blends alike, so b = a times the history's own alpha after its two mixes,
    // a a + (a a + (1 - a)) (1 - a).
    Frame(opaque, 0xFFFF0000u, kPostSide, 0.0f, "post_camera_blur.png");
    const float a = 100.0f / 255.0f, b = a * (a * a + (a * a + (1 - a)) * (1 - a));
    const float historyBlue = 255.0f * (1 - a), historyRed = 255.0f * a;
    const Rgb want{static_cast<int>(255.0f * (1 - b) + historyRed * b + 0.5f), 0,
                   static_cast<int>(historyBlue * b + 0.5f)};
    EXPECT_TRUE(square_screen::Near(At(64, 64), want));

    // Switched on again over a scene that went through the target, the history starts as that scene: the
    // next blue frame carries red in from it.
    camera->SetEnableBlur(0, 0.0f);
    camera->SetEnableBlur(1, 0.0f);
    Frame(opaque, 0xFF0000FFu, kPostSide, 0.0f, "post_camera_blur_again.png");
    EXPECT_GT(At(64, 64)[0], 20);

    // Switched on with a fade, the alpha runs from 255 to 100 in that time, then stays.
    camera->SetEnableBlur(0, 0.0f);
    camera->SetEnableBlur(1, 2.0f);
    struct Step {
        float dt, alpha;
    };
    for (const Step& step : {Step{0.0f, 255.0f}, Step{1.0f, 177.5f}, Step{1.0f, 100.0f}, Step{1.0f, 100.0f}}) {
        camera->UpdateMotionBlur(step.dt);
        EXPECT_FLOAT_EQ(camera->GetBlurAlpha(), step.alpha) << step.dt;
    }
}

#endif

} // namespace
