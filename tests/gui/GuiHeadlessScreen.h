// The engine opened on the OpenGL renderer without a display, with one
// camera to paint the interface into and read its pixels back.
#pragma once

#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/VyrTestPaths.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/gpu/rwgpu.h"

// Renders the interface off screen through the real OpenGL path so that a test can check the
// colours of single pixels. SetUp builds a hidden window, the engine, and a camera with its own
// colour and depth rasters. A test then calls BeginFrame, paints, and calls EndFrame, which fills
// m_pixels, and only then may it use At. TearDown also runs after a SetUp that stopped halfway, so
// it tests each pointer and flag before releasing anything.
class HeadlessScreen : public ::testing::Test
{
protected:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 192;

    void SetUp() override
    {
        setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
        m_window = SDL_CreateWindow("gui", kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr);
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        RwBgfxSetDisplaySize(kWidth, kHeight);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RwEngineOpenParams params{m_window};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        // Set only once init, open and start have all succeeded, since TearDown uses it to decide
        // whether to stop, close and terminate the engine.
        m_started = true;
        m_camera = RwCameraCreate();
        ASSERT_NE(m_camera, nullptr);
        m_frame = RwFrameCreate();
        RwCameraSetFrame(m_camera, m_frame);
        m_camera->frameBuffer = RwRasterCreate(kWidth, kHeight, 0, rwRASTERTYPECAMERA);
        m_camera->depthBuffer = RwRasterCreate(kWidth, kHeight, 0, rwRASTERTYPEZBUFFER);
        ASSERT_NE(m_camera->frameBuffer, nullptr);
    }
    void TearDown() override
    {
        if (m_camera) {
            if (m_camera->frameBuffer)
                RwRasterDestroy(m_camera->frameBuffer);
            if (m_camera->depthBuffer)
                RwRasterDestroy(m_camera->depthBuffer);
            // The rasters are gone by now, so the camera must not keep pointing at them when it is
            // destroyed; the frame is detached for the same reason and freed separately.
            m_camera->frameBuffer = m_camera->depthBuffer = nullptr;
            RwCameraSetFrame(m_camera, nullptr);
            RwCameraDestroy(m_camera);
        }
        if (m_frame)
            RwFrameDestroy(m_frame);
        if (m_started) {
            RwEngineStop();
            RwEngineClose();
            RwEngineTerm();
        }
        _rwDeviceSetEntry(nullptr);
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Clears to the background and opens the camera for 2-D drawing.
    void BeginFrame(RwRGBA background)
    {
        // A failed ASSERT returns from this helper only, so the test body carries on after it.
        ASSERT_NE(RwCameraClear(m_camera, &background, rwCAMERACLEARIMAGE | rwCAMERACLEARZ), nullptr);
        ASSERT_NE(RwCameraBeginUpdate(m_camera), nullptr);
        // Set again for every frame, so a test doesn't depend on states left by earlier drawing.
        // With this blend, white at half alpha over black reads back as mid grey.
        BgfxSetRenderState(20, reinterpret_cast<void*>(uintptr_t(1))); // no culling
        BgfxSetRenderState(12, reinterpret_cast<void*>(uintptr_t(1))); // alpha blending
        BgfxSetRenderState(10, reinterpret_cast<void*>(uintptr_t(5))); // source alpha
        BgfxSetRenderState(11, reinterpret_cast<void*>(uintptr_t(6))); // inverse source alpha
    }
    // Ends the frame and reads it back as BGRA rows from the top.
    void EndFrame()
    {
        ASSERT_NE(RwCameraEndUpdate(m_camera), nullptr);
        // The buffer is 256 * 192 * 4 = 196608 bytes. The readback is requested before the frame
        // is shown and waited for afterwards, so m_pixels must not be resized in between.
        m_pixels.assign(size_t(kWidth) * kHeight * 4, 0xCD);
        const unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, m_pixels.data(), 0);
        ASSERT_NE(id, 0u);
        ASSERT_NE(RwCameraShowRaster(m_camera, nullptr, 0), nullptr);
        ASSERT_EQ(rwgpuReadbackWait(id), 1);
    }
    // 0xAARRGGBB of one pixel.
    uint32_t At(int x, int y) const
    {
        // Pixel (3, 2) starts at byte (2 * 256 + 3) * 4 = 2060; bytes 10 20 30 FF there give
        // 0xFF302010. Nothing checks the range, so x must stay in 0..255 and y in 0..191.
        const uint8_t* p = &m_pixels[(size_t(y) * kWidth + size_t(x)) * 4];
        return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }

    SDL_Window* m_window = nullptr;
    bool m_started = false;
    RwCamera* m_camera = nullptr;
    RwFrame* m_frame = nullptr;
    std::vector<uint8_t> m_pixels;
};
