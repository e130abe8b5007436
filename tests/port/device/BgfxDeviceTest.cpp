// The device the engine opens: system requests, start and stop over the GPU
// layer, engine and Direct3D 9 state translation, the emulated device's
// routing, and 2-D immediate-mode pixels on the OpenGL renderer.
#include "tests/support/VyrTestPaths.h"
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <cstring>
#include <vector>

#include "port/device/BgfxCamera.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxIm2D.h"
#include "port/gpu/rwgpu.h"

namespace {

// Copies the bits of a float unchanged, which is how a 32-bit render state holds one. A plain cast
// would convert the value instead and turn 0.25 into 0.
uint32_t bitsDe(float f)
{
    uint32_t v;
    std::memcpy(&v, &f, sizeof(v));
    return v;
}

// The engine's state setter takes a void pointer, and small integers travel in the pointer value
// itself. State 17 is different: it takes the address of a float.
void* asValue(uint32_t v)
{
    return reinterpret_cast<void*>(uintptr_t(v));
}

// Drives the device through BgfxSystem alone, without opening an engine. The size of 320 by 200
// set here is what the mode and viewport checks expect.
class DeviceNoop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RwBgfxSetBackend(RWGPU_BACKEND_NOOP);
        RwBgfxSetDisplaySize(320, 200);
        ASSERT_EQ(BgfxSystem(rwDEVICESYSTEMOPEN, nullptr, nullptr, 0), 1);
        ASSERT_EQ(BgfxSystem(rwDEVICESYSTEMSTART, nullptr, nullptr, 0), 1);
    }
    void TearDown() override
    {
        // The results are not checked, because a test may already have stopped the device;
        // stopping it again does nothing and still answers 1.
        BgfxSystem(rwDEVICESYSTEMSTOP, nullptr, nullptr, 0);
        BgfxSystem(rwDEVICESYSTEMCLOSE, nullptr, nullptr, 0);
    }
};

TEST_F(DeviceNoop, SystemRequestsAnswerAsTheTableSays)
{
    int32_t n = -1;
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMGETNUMMODES, &n, nullptr, 0), 1);
    EXPECT_EQ(n, 2);
    RwVideoMode mode{};
    // Mode 1 is asked for before mode 0, so the flags go from 1 to 0 and the second call is seen
    // to write the field even when its value is zero.
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMGETMODEINFO, &mode, nullptr, 1), 1);
    EXPECT_EQ(mode.flags, 1u) << "mode 1: the same size, full screen";
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMGETMODEINFO, &mode, nullptr, 0), 1);
    EXPECT_EQ(mode.flags, 0u);
    EXPECT_EQ(mode.width, 320);
    EXPECT_EQ(mode.height, 200);
    EXPECT_EQ(mode.depth, 32);
    EXPECT_EQ(mode.refRate, 60);
    EXPECT_EQ(mode.format, 0x600);
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMGETMODEINFO, &mode, nullptr, 2), 0);
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMUSEMODE, nullptr, nullptr, 1), 1);
    EXPECT_EQ(RwD3D9ChangeVideoMode(0), 1);
    // The call answers 1 even for a mode that does not exist, so its result cannot reveal a
    // refusal. Only the error count, up by one each time, and the unchanged current mode show it.
    // The system request for using a mode differs: it answers 0 for mode 2.
    for (int32_t unlisted : {2, -1}) {
        const DWORD errors = RwBgfxD3D9GetErrorCount();
        EXPECT_EQ(RwD3D9ChangeVideoMode(unlisted), 1) << unlisted;
        EXPECT_EQ(RwBgfxD3D9GetErrorCount(), errors + 1) << "an unlisted mode is counted as an error";
        int32_t current = -1;
        EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMGETMODE, &current, nullptr, 0), 1);
        EXPECT_EQ(current, 0) << "and leaves the mode in use";
    }
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMUSEMODE, nullptr, nullptr, 0), 1);
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMUSEMODE, nullptr, nullptr, 2), 0);
    RwSubSystemInfo info{};
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMGETSUBSYSTEMINFO, &info, nullptr, 0), 1);
    EXPECT_STREQ(info.name, "rwgpu");
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMGETSUBSYSTEMINFO, &info, nullptr, 1), 0);
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMSETSUBSYSTEM, nullptr, nullptr, 2), 0);
    // This request writes a 16-bit value, so the variable it fills must be a uint16_t.
    uint16_t four = 0;
    EXPECT_EQ(BgfxSystem(22, &four, nullptr, 0), 1);
    EXPECT_EQ(four, 4);
    for (int32_t r : {12, 19, 21, 23, 99})
        EXPECT_EQ(BgfxSystem(r, &n, nullptr, 0), 0) << r;
    RwEngineDevice copy{};
    // Only the address of this variable matters: registering keeps the third argument as the
    // memory functions pointer, and the check compares it without calling through it.
    int memory = 0;
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMREGISTER, &copy, &memory, 0), 1);
    EXPECT_EQ(copy.system, &BgfxSystem);
    EXPECT_EQ(copy.renderStateSet, &BgfxSetRenderState);
    EXPECT_EQ(copy.im2DRenderPrimitive, &BgfxIm2DRenderPrimitive);
    EXPECT_EQ(copy.im3DRenderLine, nullptr);
    EXPECT_EQ(copy.depthFar, 1.0f);
    EXPECT_EQ(dgGGlobals().memoryFunctions, &memory);
}

TEST_F(DeviceNoop, StandardTableFillsOnlyTheSlotsAskedFor)
{
    // The table is cleared first, so an entry the request leaves alone can be told from one it
    // fills. With a count of 10, entries 0 to 9 are filled and entry 10 must stay null.
    RwStandardFunc table[29];
    for (auto& f : table)
        f = nullptr;
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMSTANDARDS, table, nullptr, 10), 1);
    EXPECT_EQ(table[10], nullptr);
    EXPECT_EQ(table[0], &BgfxNoStandard);
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMSTANDARDS, table, nullptr, 29), 1);
    EXPECT_EQ(table[rwSTANDARDCAMERAENDUPDATE], &BgfxCameraEndUpdate);
    EXPECT_EQ(table[rwSTANDARDRASTERSHOWRASTER], &BgfxRasterShowRaster);
    // These entries hold functions that can be called but answer 0.
    for (int s : {25, 26, 27})
        EXPECT_EQ(table[s](nullptr, nullptr, 0), 0) << s;
}

TEST_F(DeviceNoop, StartEstablishesTheDefaultState)
{
    // The shadow is indexed by the GPU layer's own numbers, not by those of the engine or Direct3D
    // 9. Later tests show the mapping: Direct3D state 174 lands in render[39], while stage and
    // sampler states land one lower than their Direct3D number.
    const RwGpuShadow* s = rwgpuGetShadow();
    EXPECT_EQ(s->render[25], 3u);
    EXPECT_EQ(s->render[10], 2u);
    EXPECT_EQ(s->render[4], 5u);
    EXPECT_EQ(s->render[5], 6u);
    EXPECT_EQ(s->render[9], 5u);
    EXPECT_EQ(s->render[14], 1u);
    EXPECT_EQ(s->render[16], 0xFFFFFFFFu);
    EXPECT_EQ(s->render[15], 0u);
    EXPECT_EQ(s->stage[0][0], 3u);
    EXPECT_EQ(s->stage[0][2], 0u);
    // Stage 5 and sampler 3 are looked at as well, to show that the defaults reach beyond the
    // first stage.
    EXPECT_EQ(s->stage[5][4], 1u);
    EXPECT_EQ(s->sampler[3][5], 2u);
    EXPECT_EQ(s->sampler[3][3], 0xFF000000u);
    EXPECT_EQ(s->viewport.width, 320u);
    uint32_t v = 0;
    // Read back through the engine's numbering, the value is the engine's own: state 16 reads 1
    // where render[25] holds 3. The translation test sets the same state to 2 and finds render[25]
    // at 1.
    EXPECT_EQ(BgfxGetRenderState(16, &v), 1);
    EXPECT_EQ(v, 1u);
    EXPECT_EQ(BgfxGetRenderState(29, &v), 1);
    EXPECT_EQ(v, 5u);
    EXPECT_NE(RwD3D9GetCurrentD3DDevice(), nullptr);
}

TEST_F(DeviceNoop, StopTwiceAnswersTrueAndStopsOnce)
{
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMSTOP, nullptr, nullptr, 0), 1);
    EXPECT_FALSE(BgfxDeviceStarted());
    EXPECT_EQ(RwD3D9GetCurrentD3DDevice(), nullptr);
    EXPECT_EQ(BgfxSystem(rwDEVICESYSTEMSTOP, nullptr, nullptr, 0), 1);
    // A width of 0 is not taken over: the mode still reports 320. The size is tried while the
    // device is stopped.
    RwBgfxSetDisplaySize(0, 480);
    RwVideoMode mode{};
    BgfxSystem(rwDEVICESYSTEMGETMODEINFO, &mode, nullptr, 0);
    EXPECT_EQ(mode.width, 320);
    // The device can be started again after a stop without being opened anew.
    ASSERT_EQ(BgfxSystem(rwDEVICESYSTEMSTART, nullptr, nullptr, 0), 1);
}

TEST_F(DeviceNoop, EngineRenderStatesTranslate)
{
    // A value of 5 is refused for state 2. States 3 and 4 then get different values, 1 and 3, so
    // state 2 has no single value to report: reading it answers 0 and overwrites the 99 with 0.
    EXPECT_EQ(BgfxSetRenderState(2, asValue(5)), 0);
    EXPECT_EQ(BgfxSetRenderState(3, asValue(1)), 1);
    EXPECT_EQ(BgfxSetRenderState(4, asValue(3)), 1);
    uint32_t v = 99;
    EXPECT_EQ(BgfxGetRenderState(2, &v), 0);
    EXPECT_EQ(v, 0u);
    EXPECT_EQ(rwgpuGetShadow()->sampler[0][1], 3u);
    // One engine value sets two sampler fields: 6 becomes 2 in both entry 5 and entry 6.
    EXPECT_EQ(BgfxSetRenderState(9, asValue(6)), 1);
    EXPECT_EQ(rwgpuGetShadow()->sampler[0][5], 2u);
    EXPECT_EQ(rwgpuGetShadow()->sampler[0][6], 2u);
    EXPECT_EQ(BgfxSetRenderState(16, asValue(2)), 1);
    EXPECT_EQ(rwgpuGetShadow()->render[25], 1u);
    float density = 0.25f;
    EXPECT_EQ(BgfxSetRenderState(17, &density), 1);
    // The null pointer is refused after a good value was set, so the check on render[29] also
    // shows that the refused call left 0.25 in place.
    EXPECT_EQ(BgfxSetRenderState(17, nullptr), 0);
    EXPECT_EQ(rwgpuGetShadow()->render[29], bitsDe(0.25f));
    // Depth is not switched off as a whole. The comparison becomes 8, which in Direct3D always
    // passes, so drawing can go on writing depth without being tested against it.
    EXPECT_EQ(BgfxSetRenderState(6, asValue(0)), 1);
    EXPECT_EQ(rwgpuGetShadow()->render[2], 8u);
    EXPECT_EQ(rwgpuGetShadow()->render[0], 1u); // depth write still on
    for (int32_t s : {0, 18, 19, 31})
        EXPECT_EQ(BgfxSetRenderState(s, asValue(1)), 0) << s;
    // Vertex alpha turns blending and the alpha test on; function 8 turns the test off.
    EXPECT_EQ(BgfxSetRenderState(12, asValue(1)), 1);
    EXPECT_EQ(rwgpuGetShadow()->render[3], 1u);
    EXPECT_EQ(rwgpuGetShadow()->render[7], 1u);
    EXPECT_EQ(BgfxSetRenderState(29, asValue(8)), 1);
    EXPECT_EQ(rwgpuGetShadow()->render[3], 1u);
    EXPECT_EQ(rwgpuGetShadow()->render[7], 0u);
}

TEST_F(DeviceNoop, Direct3D9StatesMapShadowOrCountErrors)
{
    // Errors are counted relative to this value, since the counter need not start at zero. Each
    // later check adds the bad calls made so far.
    DWORD base = RwBgfxD3D9GetErrorCount();
    // Direct3D state 16 is kept and can be read back but does not reach the GPU layer, so
    // render[14] must still hold this value afterwards.
    uint32_t before = rwgpuGetShadow()->render[14];
    RwD3D9SetRenderState(16, 0);
    DWORD v = 9;
    RwD3D9GetRenderState(16, &v);
    EXPECT_EQ(v, 0u);
    EXPECT_EQ(rwgpuGetShadow()->render[14], before);
    // Neither number is a state the device supports, so each adds one error and the count is two
    // above the base.
    RwD3D9SetRenderState(210, 1);
    RwD3D9SetRenderState(1, 1);
    EXPECT_EQ(RwBgfxD3D9GetErrorCount(), base + 2);
    // The state is set through the engine's numbering and read through Direct3D's: both views
    // share one value, so engine state 12 shows up as Direct3D state 27.
    BgfxSetRenderState(12, asValue(1));
    RwD3D9GetRenderState(27, &v);
    EXPECT_EQ(v, 1u);
    RwD3D9SetRenderState(174, 1); // scissor test, GPU render state 39
    EXPECT_EQ(rwgpuGetShadow()->render[39], 1u);
    // This state was not set in the test, so its default is read: 64.0 as raw float bits, not as
    // the integer 64.
    RwD3D9GetRenderState(166, &v);
    EXPECT_EQ(v, bitsDe(64.0f));
    RwD3D9SetTextureStageState(2, 1, 7);
    EXPECT_EQ(rwgpuGetShadow()->stage[2][0], 7u);
    // Stage state 12 is not accepted, and neither is stage 8; together they bring the count to
    // four above the base.
    RwD3D9SetTextureStageState(2, 12, 7);
    RwD3D9SetTextureStageState(8, 1, 7);
    EXPECT_EQ(RwBgfxD3D9GetErrorCount(), base + 4);
    RwD3D9SetSamplerState(15, 12, 7);
    EXPECT_EQ(BgfxD3D9SamplerShadow(15, 12), 7u);
    RwD3D9SetSamplerState(3, 6, 2);
    EXPECT_EQ(rwgpuGetShadow()->sampler[3][5], 2u);
    // Sampler 15 was accepted above, but 16 is past the end. This call and the read into a null
    // pointer are the fifth and sixth errors.
    RwD3D9SetSamplerState(16, 1, 1);
    RwD3D9GetRenderState(27, nullptr);
    EXPECT_EQ(RwBgfxD3D9GetErrorCount(), base + 6);
}

TEST_F(DeviceNoop, TheEmulatedDeviceGuardsItsMethods)
{
    BgfxD3D9DeviceObject* d = RwD3D9GetCurrentD3DDevice();
    ASSERT_NE(d, nullptr);
    // Methods are reached by their position in the Direct3D 9 interface, such as 43 for Clear, and
    // each pointer must be cast to its own function type before the call. Some entries are null,
    // as slot 0 is, and must not be called.
    auto slot = [d](unsigned n) { return d->vtbl[n]; };
    EXPECT_EQ(slot(0), nullptr);
    auto clear = reinterpret_cast<BgfxDevClear>(slot(43));
    int32_t rect[4] = {0, 0, 1, 1};
    // Clearing a list of rectangles is refused; only a clear of the whole target, with a count of
    // 0 and no list, goes through.
    EXPECT_EQ(clear(d, 1, rect, 1, 0, 1.0f, 0), BGFX_D3DERR_INVALIDCALL);
    EXPECT_EQ(clear(d, 0, nullptr, 1, 0, 1.0f, 0), 0);
    auto setTexture = reinterpret_cast<BgfxDevSetTexture>(slot(65));
    // The address of a plain integer stands for a pointer that is no texture: it is refused, while
    // null is accepted and unbinds the stage.
    int fake = 0;
    EXPECT_EQ(setTexture(d, 0, &fake), BGFX_D3DERR_INVALIDCALL);
    EXPECT_EQ(setTexture(d, 0, nullptr), 0);
    auto setRs = reinterpret_cast<BgfxDevSetRenderState>(slot(57));
    EXPECT_EQ(setRs(d, 7, 0), 0);
    EXPECT_EQ(rwgpuGetShadow()->render[0], 0u);
    EXPECT_EQ(setRs(d, 1, 0), BGFX_D3DERR_INVALIDCALL); // unsupported state
    auto scissor = reinterpret_cast<BgfxDevSetScissorRect>(slot(75));
    int32_t sc[4] = {1, 2, 3, 4};
    EXPECT_EQ(scissor(d, sc), 0);
    EXPECT_EQ(rwgpuGetShadow()->scissor.bottom, 4);
    EXPECT_EQ(_rwBgfxD3D9DeviceBeginScene(), 1);
    EXPECT_EQ(_rwBgfxD3D9DeviceBeginScene(), 0); // already in the scene
    EXPECT_EQ(_rwBgfxD3D9DeviceEndScene(), 1);
    // The method is fetched before the stop. The object d can still be called afterwards, but its
    // methods answer with an invalid call, and the dispatch function answers 0, instead of
    // reaching a GPU layer that is gone.
    auto coop = reinterpret_cast<BgfxDevTestCooperativeLevel>(slot(3));
    BgfxSystem(rwDEVICESYSTEMSTOP, nullptr, nullptr, 0);
    EXPECT_EQ(coop(d), BGFX_D3DERR_INVALIDCALL);
    EXPECT_EQ(clear(d, 0, nullptr, 1, 0, 1.0f, 0), BGFX_D3DERR_INVALIDCALL);
    EXPECT_EQ(_rwBgfxD3D9DispatchSetRenderState(7, 1), 0);
}

TEST_F(DeviceNoop, Im2DRefusesUnknownPrimitivesAndBadIndices)
{
    BgfxIm2DVertex v[3] = {
        {0, 0, 0, 1, 0xFFFFFFFF, 0, 0}, {8, 0, 0, 1, 0xFFFFFFFF, 0, 0}, {0, 8, 0, 1, 0xFFFFFFFF, 0, 0}};
    EXPECT_EQ(BgfxIm2DRenderPrimitive(7, v, 3), 0);
    EXPECT_EQ(BgfxIm2DRenderPrimitive(3, v, 3), 1);
    // With three vertices the valid indices are 0 to 2, so index 3 is refused.
    EXPECT_EQ(BgfxIm2DRenderTriangle(v, 3, 0, 1, 3), 0);
    uint16_t idx[3] = {0, 1, 2};
    EXPECT_EQ(BgfxIm2DRenderIndexedPrimitive(3, v, 3, nullptr, 3), 0);
    EXPECT_EQ(BgfxIm2DRenderIndexedPrimitive(3, v, 3, idx, 3), 1);
    EXPECT_EQ(BgfxIm2DRenderLine(v, 3, 0, 2), 1);
    EXPECT_EQ(rwgpuGetShadow()->stage[0][0], 3u); // no texture: diffuse only
}

// Runs the device on a real OpenGL context, since these tests read pixels back. The hidden window
// and the display are both 64 by 64, so vertex coordinates are pixel coordinates.
class DeviceGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the device opens, so the directory is in place whenever the GPU layer looks
        // it up.
        setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
        m_window = SDL_CreateWindow("device", 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr);
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        RwBgfxSetDisplaySize(64, 64);
        RwEngineOpenParams params{m_window};
        ASSERT_EQ(BgfxSystem(rwDEVICESYSTEMOPEN, nullptr, &params, 0), 1);
        ASSERT_EQ(BgfxSystem(rwDEVICESYSTEMSTART, nullptr, nullptr, 0), 1);
    }
    void TearDown() override
    {
        // The device is closed before the window it draws into is destroyed.
        BgfxSystem(rwDEVICESYSTEMSTOP, nullptr, nullptr, 0);
        BgfxSystem(rwDEVICESYSTEMCLOSE, nullptr, nullptr, 0);
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* m_window = nullptr;
};

TEST_F(DeviceGl, Im2DPrimitivesGiveTheirPixels)
{
    BgfxSetRenderState(20, asValue(1)); // no culling
    ASSERT_NE(RwD3D9GetCurrentD3DDevice(), nullptr);
    EXPECT_EQ(_rwBgfxD3D9DeviceClear(3, 0xFF000080, 1.0f, 0), 1);
    // Four strip vertices give two triangles that together fill the square from 0 to 32.
    BgfxIm2DVertex strip[4] = {{0, 0, 0.5f, 1, 0xFFFF0000, 0, 0},
                              {32, 0, 0.5f, 1, 0xFFFF0000, 0, 0},
                              {0, 32, 0.5f, 1, 0xFFFF0000, 0, 0},
                              {32, 32, 0.5f, 1, 0xFFFF0000, 0, 0}};
    ASSERT_EQ(BgfxIm2DRenderPrimitive(4, strip, 4), 1);
    BgfxIm2DVertex tri[3] = {
        {32, 32, 0.5f, 1, 0xFF00FF00, 0, 0}, {64, 32, 0.5f, 1, 0xFF00FF00, 0, 0}, {32, 64, 0.5f, 1, 0xFF00FF00, 0, 0}};
    ASSERT_EQ(BgfxIm2DRenderTriangle(tri, 3, 0, 1, 2), 1);
    std::vector<uint8_t> px(64 * 64 * 4);
    // This only asks for the copy. Showing the raster finishes the frame, and the wait then
    // reports the copy done, so the pixels may be read only after that and the buffer must live
    // until then.
    unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, px.data(), 0);
    BgfxRasterShowRaster(nullptr, nullptr, 0);
    ASSERT_EQ(rwgpuReadbackWait(id), 1);
    // The bytes come as red, green, blue, alpha and are packed into the order of the vertex
    // colours: 0, 0, 128, 255 becomes 0xFF000080.
    auto at = [&px](int x, int y) {
        const uint8_t* p = &px[(size_t(y) * 64 + x) * 4];
        return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    };
    EXPECT_EQ(at(0, 0), 0xFFFF0000u);
    // The last pixel inside the square, whose far edge at 32 is not drawn.
    EXPECT_EQ(at(31, 31), 0xFFFF0000u);
    EXPECT_EQ(at(40, 0), 0xFF000080u);
    // The long side of the triangle runs where x + y = 96. At (33, 33) the sum is 66, which is
    // inside; at (63, 63) it is 126, so the clear colour remains.
    EXPECT_EQ(at(33, 33), 0xFF00FF00u);
    EXPECT_EQ(at(63, 63), 0xFF000080u);
}

} // namespace
