// The post-effect camera on OpenGL (llvmpipe without a GPU), 1024 by 768: a
// frame that clears the scene target and copies it to the screen, the same
// with one motion-blur pass, against clearing and showing the screen alone.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/RwCamera.h"
#include "engine/types/RwRGBA.h"
#include "presentation/effects/CQelPostEffectCamera.h"
#include "tests/presentation/FigureWorld.h"
#include "tests/presentation/OffscreenGlWindow.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

// Member order matters: world is built from window.window, so window must be declared first.
// Destruction runs in reverse, and the destructor body calls Destroy on the camera while both
// still exist.
struct SScreen {
    SScreen()
    {
        if (window.window == nullptr || !world->Started())
            return;
        camera = std::make_unique<CQelPostEffectCamera>();
        // A failed Create drops the camera, so a null pointer is the one sign of failure: the
        // benches skip on it and the destructor leaves Destroy out.
        if (camera->Create(kWidth, kHeight, 1, 0.5f, 512.0f) == nullptr)
            camera.reset();
    }
    ~SScreen()
    {
        if (camera != nullptr)
            camera->Destroy();
    }
    OffscreenGlWindow window{kWidth, "post camera"};
    std::unique_ptr<FigureWorld> world = std::make_unique<FigureWorld>(window.window);
    std::unique_ptr<CQelPostEffectCamera> camera;
};

// Built on the first call and shared by all three benches, so a blur setting made by one is still
// in force in the next.
SScreen& Screen()
{
    static SScreen screen;
    return screen;
}

// Both post-camera benches time this same sequence; only the blur switch set before their loops
// differs. Each EndUpdate runs only if its BeginUpdate returned a camera.
void Frame(CQelPostEffectCamera& camera)
{
    RwRGBA clear{20, 40, 80, 255};
    camera.CameraClear(&clear, rwCAMERACLEARIMAGE | rwCAMERACLEARZ);
    if (camera.PostCameraBeginUpdate(0.016f) != nullptr)
        camera.PostCameraEndUpdate();
    camera.UpdateMotionBlur(0.016f);
    if (camera.MainCameraBeginUpdate(0.016f) != nullptr)
        camera.MainCameraEndUpdate();
    camera.CameraShowRaster(nullptr, 0);
}

void BM_DirectScreenFrame(benchmark::State& state)
{
    SScreen& screen = Screen();
    if (screen.camera == nullptr) {
        state.SkipWithError("no OpenGL screen");
        return;
    }
    // Draws straight to the main camera with the clear colour and flags of Frame, so the
    // difference in time is what the post-effect path adds.
    RwCamera* main = screen.camera->GetMainCamera();
    RwRGBA clear{20, 40, 80, 255};
    for (auto _ : state) {
        RwCameraClear(main, &clear, rwCAMERACLEARIMAGE | rwCAMERACLEARZ);
        if (RwCameraBeginUpdate(main) != nullptr)
            RwCameraEndUpdate(main);
        RwCameraShowRaster(main, nullptr, 0);
    }
}
BENCHMARK(BM_DirectScreenFrame)->Unit(benchmark::kMillisecond);

void BM_PostCameraCopyFrame(benchmark::State& state)
{
    SScreen& screen = Screen();
    if (screen.camera == nullptr) {
        state.SkipWithError("no OpenGL screen");
        return;
    }
    screen.camera->SetEnableBlur(0, 0.0f);
    for (auto _ : state)
        Frame(*screen.camera);
}
BENCHMARK(BM_PostCameraCopyFrame)->Unit(benchmark::kMillisecond);

void BM_PostCameraBlurFrame(benchmark::State& state)
{
    SScreen& screen = Screen();
    if (screen.camera == nullptr) {
        state.SkipWithError("no OpenGL screen");
        return;
    }
    screen.camera->SetEnableBlur(1, 0.0f);
    for (auto _ : state)
        Frame(*screen.camera);
    // Leaves the shared camera without blur for whatever runs next.
    screen.camera->SetEnableBlur(0, 0.0f);
}
BENCHMARK(BM_PostCameraBlurFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
