// The engine opened and started on the device over the OpenGL renderer: a
// camera with a colour and a depth raster clears through the device, 2-D
// immediate-mode primitives land on the expected pixels, and the camera
// transforms carry the half-pixel shift; particle tanks draw their particles
// as quads facing the camera or on their own axes.
#include "tests/support/VyrTestPaths.h"
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpPTank.h"
#include "engine/RpPTankDraw.h"
#include "engine/RpWorld.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwIm3D.h"
#include "engine/RwRaster.h"
#include "port/device/BgfxCamera.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxIm2D.h"
#include "port/device/BgfxRasterAccess.h"
#include "port/gpu/rwgpu.h"

namespace {

// Here the whole engine is opened over the device, and the drawing goes through a camera. The
// fixture makes the camera, its frame and both rasters and destroys them itself; a test that
// destroys one early must null the member.
class EngineOnDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
        m_window = SDL_CreateWindow("engine", 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr);
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        RwBgfxSetDisplaySize(64, 64);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        ASSERT_TRUE(RpWorldPluginAttach() && RpPTankPluginAttach());
        RwEngineOpenParams params{m_window};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        // Set only after the engine has started, so that TearDown after a failed SetUp does not
        // stop, close and end an engine that never ran.
        m_started = true;
        m_camera = RwCameraCreate();
        ASSERT_NE(m_camera, nullptr);
        m_frame = RwFrameCreate();
        RwCameraSetFrame(m_camera, m_frame);
        // The rasters have the size of the window, so raster, viewport and window pixels coincide.
        m_camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
        m_camera->depthBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPEZBUFFER);
        ASSERT_NE(m_camera->frameBuffer, nullptr);
        ASSERT_NE(m_camera->depthBuffer, nullptr);
    }
    void TearDown() override
    {
        // SetUp may have ended at any ASSERT, so each object is checked before it is released. The
        // camera lets go of its rasters and frame before it is destroyed, the engine ends after
        // them, and the window goes last because the device draws into it.
        if (m_camera) {
            if (m_camera->frameBuffer)
                RwRasterDestroy(m_camera->frameBuffer);
            if (m_camera->depthBuffer)
                RwRasterDestroy(m_camera->depthBuffer);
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
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* m_window = nullptr;
    bool m_started = false;
    RwCamera* m_camera = nullptr;
    RwFrame* m_frame = nullptr;
};

TEST_F(EngineOnDevice, CameraClearAndIm2DGiveTheirPixels)
{
    // The camera raster stands for the back buffer and has no texture of its own, while the depth
    // raster gets a texture id.
    EXPECT_EQ(RwBgfxRasterGetTextureId(m_camera->frameBuffer), RWGPU_BACK_BUFFER);
    EXPECT_NE(RwBgfxRasterGetTextureId(m_camera->depthBuffer), 0u);
    RwRGBA background{0, 0, 128, 255};
    ASSERT_NE(RwCameraClear(m_camera, &background, rwCAMERACLEARIMAGE | rwCAMERACLEARZ), nullptr);
    ASSERT_NE(RwCameraBeginUpdate(m_camera), nullptr);
    // With culling off, the winding of the primitives below does not decide whether they appear.
    BgfxSetRenderState(20, reinterpret_cast<void*>(uintptr_t(1))); // no culling
    BgfxIm2DVertex strip[4] = {{0, 0, 0.5f, 1, 0xFFFF0000, 0, 0},
                              {32, 0, 0.5f, 1, 0xFFFF0000, 0, 0},
                              {0, 32, 0.5f, 1, 0xFFFF0000, 0, 0},
                              {32, 32, 0.5f, 1, 0xFFFF0000, 0, 0}};
    // The call goes through the function table the engine filled when it opened, which shows that
    // the device was registered there.
    ASSERT_EQ(RwEngineInstance->device.im2DRenderPrimitive(4, strip, 4), 1);
    // A fan shares its first vertex among all its triangles, so these corners are listed around
    // the square, unlike the strip above, which zigzags.
    BgfxIm2DVertex fan[4] = {{40, 40, 0.5f, 1, 0xFF00FF00, 0, 0},
                                 {60, 40, 0.5f, 1, 0xFF00FF00, 0, 0},
                                 {60, 60, 0.5f, 1, 0xFF00FF00, 0, 0},
                                 {40, 60, 0.5f, 1, 0xFF00FF00, 0, 0}};
    ASSERT_EQ(RwEngineInstance->device.im2DRenderPrimitive(5, fan, 4), 1);
    ASSERT_NE(RwCameraEndUpdate(m_camera), nullptr);
    // The buffer starts with a byte pattern that matches none of the expected colours, so a copy
    // that never arrived cannot pass.
    std::vector<uint8_t> px(64 * 64 * 4, 0xCD);
    unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, px.data(), 0);
    ASSERT_NE(id, 0u);
    ASSERT_NE(RwCameraShowRaster(m_camera, nullptr, 0), nullptr);
    ASSERT_EQ(rwgpuReadbackWait(id), 1);
    auto at = [&px](int x, int y) {
        const uint8_t* p = &px[(size_t(y) * 64 + x) * 4];
        return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    };
    EXPECT_EQ(at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(at(31, 31), 0xFFFF0000u);
    // Just right of the red square, which ends at x = 32, so the clear colour must show.
    EXPECT_EQ(at(33, 10), 0xFF000080u);
    EXPECT_EQ(at(45, 45), 0xFF00FF00u);
    EXPECT_EQ(at(63, 63), 0xFF000080u);
}

TEST_F(EngineOnDevice, Im3DPrimitivesDrawThroughTheCamera)
{
    RwRGBA background{0, 0, 128, 255};
    ASSERT_NE(RwCameraClear(m_camera, &background, rwCAMERACLEARIMAGE | rwCAMERACLEARZ), nullptr);
    ASSERT_NE(RwCameraBeginUpdate(m_camera), nullptr);
    BgfxSetRenderState(20, reinterpret_cast<void*>(uintptr_t(1)));
    // A square five units ahead of the camera, one unit to each side.
    RwIm3DVertex v[4] = {{{-1, -1, 5}, {0, 0, -1}, 0xFF00FF00, 0, 0},
                         {{1, -1, 5}, {0, 0, -1}, 0xFF00FF00, 1, 0},
                         {{-1, 1, 5}, {0, 0, -1}, 0xFF00FF00, 0, 1},
                         {{1, 1, 5}, {0, 0, -1}, 0xFF00FF00, 1, 1}};
    // The transform sets up the vertices that both draws below share; they stay in use until
    // RwIm3DEnd.
    ASSERT_NE(RwIm3DTransform(v, 4, nullptr, rwIM3D_ALLOPAQUE), nullptr);
    ASSERT_EQ(RwIm3DRenderPrimitive(rwPRIMTYPETRISTRIP), 1);
    // This triangle covers the same place in the same colour as the strip, so the pixels cannot
    // show it; only the return value checks the indexed path.
    RwImVertexIndex idx[3] = {0, 1, 2};
    ASSERT_EQ(RwIm3DRenderIndexedPrimitive(rwPRIMTYPETRILIST, idx, 3), 1);
    RwIm3DEnd();
    ASSERT_NE(RwCameraEndUpdate(m_camera), nullptr);
    std::vector<uint8_t> px(64 * 64 * 4, 0xCD);
    unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, px.data(), 0);
    ASSERT_NE(RwCameraShowRaster(m_camera, nullptr, 0), nullptr);
    ASSERT_EQ(rwgpuReadbackWait(id), 1);
    auto at = [&px](int x, int y) {
        const uint8_t* p = &px[(size_t(y) * 64 + x) * 4];
        return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    };
    EXPECT_EQ(at(32, 32), 0xFF00FF00u);
    EXPECT_EQ(at(27, 27), 0xFF00FF00u);
    EXPECT_EQ(at(36, 36), 0xFF00FF00u);
    EXPECT_EQ(at(20, 20), 0xFF000080u);
    EXPECT_EQ(at(2, 60), 0xFF000080u);
}

TEST_F(EngineOnDevice, CameraTransformsCarryTheHalfPixelShift)
{
    // The update comes first because the half-pixel shift is taken from the viewport size. The
    // fields are then changed directly, and the transforms have to be set again by hand for each
    // change to count.
    ASSERT_NE(RwCameraBeginUpdate(m_camera), nullptr); // viewport 64 x 64
    m_camera->projection = rwPARALLEL;
    m_camera->nearPlane = 1.0f;
    m_camera->farPlane = 11.0f;
    m_camera->recipViewWindow = {2.0f, 2.0f};
    m_camera->viewOffset = {0.0f, 0.0f};
    BgfxSetCameraTransforms(m_camera);
    // The pointer leads into the shadow itself, so after the second call the same pointer shows
    // the perspective matrix.
    const float* p = rwgpuGetShadow()->transform[2];
    EXPECT_FLOAT_EQ(p[3], 0.0f);
    EXPECT_FLOAT_EQ(p[15], 1.0f);
    // For a parallel camera the depth scale is 1 / (far - near) = 1 / (11 - 1) = 0.1.
    EXPECT_FLOAT_EQ(p[10], 0.1f);
    // Clip space is 2 units wide over 64 pixels, so half a pixel is 1/64. The vertical shift is
    // negative because clip space points up while rows count down.
    EXPECT_FLOAT_EQ(p[12], 1.0f / 64.0f); // row 4 for a parallel camera
    EXPECT_FLOAT_EQ(p[13], -1.0f / 64.0f);
    m_camera->projection = rwPERSPECTIVE;
    BgfxSetCameraTransforms(m_camera);
    // Depth now goes into w. The shift therefore moves to the third row, where it is multiplied by
    // depth and the division by w makes it 1/64 again at every distance.
    EXPECT_FLOAT_EQ(p[11], 1.0f);
    // For a perspective camera the scale is far / (far - near) = 11 / 10 = 1.1, and the offset in
    // p[14] is minus near times that, -1.1.
    EXPECT_FLOAT_EQ(p[10], 1.1f);
    EXPECT_FLOAT_EQ(p[8], 1.0f / 64.0f);
    EXPECT_FLOAT_EQ(p[14], -1.1f);
    RwCameraEndUpdate(m_camera);
}

TEST_F(EngineOnDevice, ACameraWithoutADepthRasterClearsColourOnly)
{
    RwRasterDestroy(m_camera->depthBuffer);
    // Nulled so that TearDown does not destroy the raster a second time.
    m_camera->depthBuffer = nullptr;
    RwRGBA c{10, 20, 30, 255};
    // Depth and stencil are asked for as well, yet the clear succeeds without a depth raster and
    // no depth target is bound.
    ASSERT_NE(RwCameraClear(m_camera, &c, rwCAMERACLEARIMAGE | rwCAMERACLEARZ | rwCAMERACLEARSTENCIL), nullptr);
    EXPECT_EQ(rwgpuGetShadow()->depthTarget, 0u);
    m_camera->frameBuffer = m_camera->frameBuffer;
    RwRaster* fb = m_camera->frameBuffer;
    // Without a frame buffer neither a clear nor an update can begin, and both answer null. The
    // raster is put back at the end so that TearDown can free it.
    m_camera->frameBuffer = nullptr;
    EXPECT_EQ(RwCameraClear(m_camera, &c, rwCAMERACLEARIMAGE), nullptr);
    EXPECT_EQ(RwCameraBeginUpdate(m_camera), nullptr);
    m_camera->frameBuffer = fb;
}

// Four red particles two units off the axis, five ahead: four small squares
// at their projected points; a matrix tank turned 45 degrees draws a diamond;
// two overlapping particles added one to one read twice their colour.
TEST_F(EngineOnDevice, AParticleTankDrawsItsParticlesAsQuads)
{
    // Builds a tank, lets fill write its particles, renders one frame and returns the pixels. The
    // tank has room for four particles, so fill must not set a larger count.
    auto draw = [this](uint32_t flags, auto fill) {
        RpAtomic* tank = _rpPTankAtomicCreateCustom(4, _rpPTankNormaliseFlags(flags), 0, RpPTankDrawCallBacks());
        EXPECT_NE(tank, nullptr);
        RwFrame* frame = RwFrameCreate();
        RpAtomicSetFrame(tank, frame);
        RpPTankData* data = RpPTankAtomicGetData(tank);
        fill(*data);
        RwRGBA background{0, 0, 128, 255};
        RwCameraClear(m_camera, &background, rwCAMERACLEARIMAGE | rwCAMERACLEARZ);
        RwCameraBeginUpdate(m_camera);
        BgfxSetRenderState(20, reinterpret_cast<void*>(uintptr_t(1)));
        // The callback is called directly, so it has to run between the camera's begin and end of
        // update.
        tank->renderCallBack(tank);
        RwCameraEndUpdate(m_camera);
        std::vector<uint8_t> px(64 * 64 * 4, 0xCD);
        unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, px.data(), 0);
        RwCameraShowRaster(m_camera, nullptr, 0);
        EXPECT_EQ(rwgpuReadbackWait(id), 1);
        RpAtomicSetFrame(tank, nullptr);
        RwFrameDestroy(frame);
        RpAtomicDestroy(tank);
        return px;
    };
    auto at = [](const std::vector<uint8_t>& px, int x, int y) {
        const uint8_t* p = &px[(size_t(y) * 64 + x) * 4];
        return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    };
    const auto squares = draw(rpPTANKDFLAGPOSITION, [](RpPTankData& tank) {
        const RwV3d at[4] = {{-2, -2, 5}, {2, -2, 5}, {-2, 2, 5}, {2, 2, 5}};
        // Only positions are stored per particle with this flag; the size and colour set below are
        // shared by the whole tank.
        for (int i = 0; i < 4; ++i)
            reinterpret_cast<RwV3d*>(tank.publicData.clusters[rpPTANKPOSITION].data)[i] = at[i];
        tank.publicData.cSize = {1.0f, 1.0f};
        tank.publicData.cColor = {255, 0, 0, 255};
        tank.actPCount = 4;
    });
    // Two units are about 13 pixels out, one unit about 6 across.
    for (const auto& [x, y] : {std::pair{19, 20}, std::pair{46, 20}, std::pair{19, 45}, std::pair{46, 45}})
        EXPECT_EQ(at(squares, x, y), 0xFFFF0000u) << x << ", " << y;
    // These points lie between and outside the squares. The closest is (26, 20), past the edge of
    // the left square at about 22.4, so quads drawn too large would fail here.
    for (const auto& [x, y] :
         {std::pair{32, 32}, std::pair{19, 32}, std::pair{32, 20}, std::pair{26, 20}, std::pair{2, 2}})
        EXPECT_EQ(at(squares, x, y), 0xFF000080u) << x << ", " << y;

    const auto diamond = draw(rpPTANKDFLAGMATRIX, [](RpPTankData& tank) {
        // Each particle takes both its place and its axes from its matrix; only the first matrix
        // is filled, which matches the count of 1.
        RwMatrix& m = reinterpret_cast<RwMatrix*>(tank.publicData.clusters[rpPTANKMATRIX].data)[0];
        const float h = 0.7071f;
        m.right = {h, h, 0};
        m.up = {-h, h, 0};
        m.at = {0, 0, 1};
        m.pos = {0, 0, 5};
        tank.publicData.cColor = {0, 255, 0, 255};
        tank.actPCount = 1;
    });
    EXPECT_EQ(at(diamond, 32, 32), 0xFF00FF00u) << "its centre";
    // This point is 6 pixels straight up from the centre, and the next is 5 across and 5 up. An
    // upright square that held the first would hold the second too, so the pair shows that the
    // quad is turned.
    EXPECT_EQ(at(diamond, 32, 26), 0xFF00FF00u) << "a point up its axis";
    EXPECT_EQ(at(diamond, 27, 27), 0xFF000080u) << "a corner of the square it is not";

    const auto added = draw(rpPTANKDFLAGPOSITION, [](RpPTankData& tank) {
        // Both particles sit at exactly the same point, so the sum also shows that the second is
        // not dropped for having the same depth as the first.
        for (int i = 0; i < 2; ++i)
            reinterpret_cast<RwV3d*>(tank.publicData.clusters[rpPTANKPOSITION].data)[i] = {0, 0, 5};
        tank.publicData.cSize = {2.0f, 2.0f};
        tank.publicData.cColor = {100, 0, 0, 255};
        tank.publicData.srcBlend = 2; // one
        tank.publicData.dstBlend = 2;
        tank.actPCount = 2;
    });
    // The mask keeps red alone, since the clear colour leaves 128 in blue; 200 is 0xC8.
    EXPECT_EQ(at(added, 32, 32) & 0x00FF0000u, 0x00C80000u) << "100 + 100 red over the clear's 0";
}

} // namespace
