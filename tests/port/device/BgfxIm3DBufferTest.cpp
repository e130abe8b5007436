// Immediate-mode 3-D through the dynamic vertex buffers on the OpenGL
// renderer: plain batches through the sequence buffer, small indexed batches
// expanded, larger ones through the shared index buffer, which wraps.
#include "tests/support/VyrTestPaths.h"
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <stb_image_write.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwIm3D.h"
#include "engine/RwRaster.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxIm3DBuffers.h"
#include "port/gpu/rwgpu.h"

namespace {

// Draws two coloured squares as immediate-mode batches into a hidden 64 x 64 window and checks
// both the pixels read back and the counters of the buffers behind them. SetUp builds from the
// window through the engine to a camera, and TearDown takes them down from the camera back to the
// window. The tests hand their draw calls to frame(), which wraps them in one camera update and
// returns the pixels. The count of used indices runs on from frame to frame within a test, so the
// checks depend on where it stood before.
class Im3DBuffersGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
        m_window = SDL_CreateWindow("im3d", 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr);
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        RwBgfxSetDisplaySize(64, 64);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RwEngineOpenParams params{m_window};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        // Set only once init, open and start have succeeded: a fatal assertion leaves SetUp early,
        // but TearDown still runs and must not stop an engine that never started.
        m_started = true;
        m_camera = RwCameraCreate();
        m_frame = RwFrameCreate();
        RwCameraSetFrame(m_camera, m_frame);
        m_camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
        m_camera->depthBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPEZBUFFER);
    }
    void TearDown() override
    {
        if (m_camera) {
            RwRasterDestroy(m_camera->frameBuffer);
            RwRasterDestroy(m_camera->depthBuffer);
            // The camera lets go of its rasters and its frame before it is destroyed, so it holds
            // no pointer to a raster that is already gone.
            m_camera->frameBuffer = m_camera->depthBuffer = nullptr;
            RwCameraSetFrame(m_camera, nullptr);
            RwCameraDestroy(m_camera);
        }
        if (m_frame)
            RwFrameDestroy(m_frame);
        if (m_started) {
            EXPECT_EQ(RwEngineStop(), 1);
            EXPECT_EQ(RwEngineClose(), 1);
            EXPECT_EQ(RwEngineTerm(), 1);
        }
        _rwDeviceSetEntry(nullptr);
        // The window outlives the engine, which was given it in the open parameters.
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Draws inside one camera update and reads the frame back.
    template <typename Draw>
    std::vector<uint8_t> frame(Draw&& draw)
    {
        // Seen through at(), this background reads 0xFF000080.
        RwRGBA back{0, 0, 128, 255};
        RwCameraClear(m_camera, &back, rwCAMERACLEARIMAGE | rwCAMERACLEARZ);
        EXPECT_NE(RwCameraBeginUpdate(m_camera), nullptr);
        BgfxSetRenderState(20, reinterpret_cast<void*>(uintptr_t(1)));
        draw();
        RwCameraEndUpdate(m_camera);
        // The 0xCD fill matches none of the expected colours, so a pixel the readback left
        // unwritten fails the checks. The vector has to stay in place until the wait returns,
        // because the readback is given its address.
        std::vector<uint8_t> px(64 * 64 * 4, 0xCD);
        // Requested after the update has ended and before the raster is shown; the pixels may be
        // looked at only after the wait below.
        unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, px.data(), 0);
        RwCameraShowRaster(m_camera, nullptr, 0);
        EXPECT_EQ(rwgpuReadbackWait(id), 1);
        return px;
    }
    static void savePng(const std::vector<uint8_t>& bgra, const char* name)
    {
        std::vector<uint8_t> rgba(bgra);
        // The readback is in blue, green, red, alpha order and the PNG writer wants red first, so
        // bytes 0 and 2 change places in a copy.
        for (size_t i = 0; i < rgba.size(); i += 4)
            std::swap(rgba[i], rgba[i + 2]);
        EXPECT_NE(stbi_write_png((VYR_BUILD_DIR + "/" + name).c_str(), 64, 64, 4, rgba.data(), 64 * 4), 0);
    }
    // Packs a pixel as 0xAARRGGBB, the layout of the vertex colours, so both can be compared
    // directly. The bytes 0, 0, 255, 255 give 0xFFFF0000, opaque red.
    static uint32_t at(const std::vector<uint8_t>& px, int x, int y)
    {
        const uint8_t* p = &px[(size_t(y) * 64 + x) * 4];
        return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }
    SDL_Window* m_window = nullptr;
    bool m_started = false;
    RwCamera* m_camera = nullptr;
    RwFrame* m_frame = nullptr;
};

// Two squares five units ahead: red at negative x (the right of the screen:
// the camera's x runs to the left), green at positive x.
std::vector<RwIm3DVertex> im3DBufferSquares()
{
    std::vector<RwIm3DVertex> v;
    const uint32_t colours[2] = {0xFFFF0000, 0xFF00FF00};
    for (int s = 0; s < 2; ++s) {
        // Red spans x from -1.5 to -0.5 and green from 0.5 to 1.5. Divided by the depth of 5 that
        // is -0.3 to -0.1 and 0.1 to 0.3, which leaves a gap around the centre column.
        const float x0 = s == 0 ? -1.5f : 0.5f;
        for (float dy : {-0.5f, 0.5f})
            for (float dx : {0.0f, 1.0f})
                v.push_back({{x0 + dx, dy, 5}, {0, 0, -1}, colours[s], 0, 0});
    }
    return v;
}

TEST_F(Im3DBuffersGl, BatchesDrawThroughTheBuffersAndGiveTheirPixels)
{
    std::vector<RwIm3DVertex> v = im3DBufferSquares();
    // Two triangles a square. With twelve indices the batch is over the limit of eight for
    // expansion, so it has to go through the index buffer.
    const std::vector<RwImVertexIndex> both = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7};
    std::vector<uint8_t> px = frame([&] {
        // A failed ASSERT in here returns from the lambda alone; frame() still ends the camera
        // update and reads the picture back.
        ASSERT_NE(RwIm3DTransform(v.data(), uint32_t(v.size()), nullptr, rwIM3D_ALLOPAQUE), nullptr);
        ASSERT_EQ(RwIm3DRenderIndexedPrimitive(rwPRIMTYPETRILIST, const_cast<RwImVertexIndex*>(both.data()),
                                               int32_t(both.size())),
                  1);
        RwIm3DEnd();
    });
    savePng(px, "device_im3d_buffers.png");
    EXPECT_EQ(BgfxIm3DUsedIndices(), 12u) << "twelve indices over eight vertices use the shared index buffer";
    EXPECT_EQ(at(px, 37, 32), 0xFFFF0000u);
    EXPECT_EQ(at(px, 27, 32), 0xFF00FF00u);
    EXPECT_EQ(at(px, 32, 32), 0xFF000080u) << "the gap between the squares";

    px = frame([&] {
        // The vertices of a square are stored in strip order, so the first four draw the same two
        // triangles as the indices 0, 1, 2 and 2, 1, 3.
        ASSERT_NE(RwIm3DTransform(v.data(), 4, nullptr, rwIM3D_ALLOPAQUE), nullptr);
        ASSERT_EQ(RwIm3DRenderPrimitive(rwPRIMTYPETRISTRIP), 1);
        RwIm3DEnd();
        const std::vector<RwImVertexIndex> six = {0, 1, 2, 2, 1, 3};
        // Indices count from the first vertex handed to the transform, so 0 to 3 here mean
        // vertices 4 to 7, the green square.
        ASSERT_NE(RwIm3DTransform(v.data() + 4, 4, nullptr, rwIM3D_ALLOPAQUE), nullptr);
        ASSERT_EQ(RwIm3DRenderIndexedPrimitive(rwPRIMTYPETRILIST, const_cast<RwImVertexIndex*>(six.data()), 6), 1);
        RwIm3DEnd();
    });
    EXPECT_EQ(BgfxIm3DSequenceCapacity(), 65536u) << "plain batches draw through the sequence buffer";
    // The count goes on from the first frame: 12 + 6 = 18. The strip drawn before adds nothing to
    // it.
    EXPECT_EQ(BgfxIm3DUsedIndices(), 18u) << "six indices over four vertices go through the shared index buffer";
    EXPECT_EQ(at(px, 37, 32), 0xFFFF0000u);
    EXPECT_EQ(at(px, 27, 32), 0xFF00FF00u);
}

// A batch is expanded into plain vertices only when it has at most eight
// indices and no more indices than vertices.
TEST_F(Im3DBuffersGl, OnlySmallBatchesWithinTheirVerticesAreExpanded)
{
    const std::vector<RwIm3DVertex> v = im3DBufferSquares();
    struct Case {
        const char* name;
        std::vector<RwImVertexIndex> indices;
        uint32_t vertices;
        uint32_t firstVertex;
        bool expanded;
    };
    // The second row sits exactly on both limits. The third has few enough indices but more of
    // them than vertices, 6 against 4, and the fourth breaks both limits with 9. Every row begins
    // with the two triangles of the red square, so one pixel check serves them all.
    const Case cases[] = {
        {"six over eight", {0, 1, 2, 2, 1, 3}, 8, 0, true},
        {"eight over eight", {0, 1, 2, 2, 1, 3, 4, 5}, 8, 0, true},
        {"six over four", {0, 1, 2, 2, 1, 3}, 4, 0, false},
        {"nine over eight", {0, 1, 2, 2, 1, 3, 4, 5, 6}, 8, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is not reset between cases, so each case is judged by the difference: 0 when
        // expanded, otherwise its number of indices.
        const uint32_t before = BgfxIm3DUsedIndices();
        std::vector<RwImVertexIndex> indices = c.indices;
        std::vector<uint8_t> px = frame([&] {
            ASSERT_NE(RwIm3DTransform(const_cast<RwIm3DVertex*>(v.data()) + c.firstVertex, c.vertices, nullptr,
                                      rwIM3D_ALLOPAQUE),
                      nullptr);
            ASSERT_EQ(RwIm3DRenderIndexedPrimitive(rwPRIMTYPETRILIST, indices.data(), int32_t(indices.size())), 1);
            RwIm3DEnd();
        });
        EXPECT_EQ(BgfxIm3DUsedIndices() - before, c.expanded ? 0u : uint32_t(indices.size()));
        EXPECT_EQ(at(px, 37, 32), 0xFFFF0000u) << "the red square is drawn either way";
    }
}

TEST_F(Im3DBuffersGl, TheSharedIndexBufferStartsAgainWhenFull)
{
    std::vector<RwIm3DVertex> v = im3DBufferSquares();
    std::vector<RwImVertexIndex> ten = {0, 1, 2, 2, 1, 3, 4, 5, 6, 7};
    // Nine more indices would bring the count to 65539. The batch is placed at the start of the
    // buffer instead, which leaves the count at 9.
    BgfxIm3DSetUsedIndices(65530);
    std::vector<uint8_t> px = frame([&] {
        ASSERT_NE(RwIm3DTransform(v.data(), uint32_t(v.size()), nullptr, rwIM3D_ALLOPAQUE), nullptr);
        // Nine of the ten indices are passed. That is one more than expansion allows, so the batch
        // is sure to reach the shared buffer.
        ASSERT_EQ(RwIm3DRenderIndexedPrimitive(rwPRIMTYPETRILIST, ten.data(), 9), 1);
        RwIm3DEnd();
    });
    EXPECT_EQ(BgfxIm3DUsedIndices(), 9u);
    EXPECT_EQ(at(px, 37, 32), 0xFFFF0000u);
}

} // namespace
