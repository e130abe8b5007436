// A synthetic atomic lit by a directional, a point and an ambient light, with
// linear fog, drawn through the atomic node and the transform-and-light
// programs on the OpenGL renderer, against a CPU reference of the
// fixed-function lighting at its vertices; the eight-light limit; and an
// atomic neither lit nor prelit, drawn as a black silhouette.
#include "tests/support/VyrTestPaths.h"
#include <gtest/gtest.h>

#include <SDL3/SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpLight.h"
#include "engine/RpMaterial.h"
#include "engine/RpWorld.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RxPipeline.h"
#include "port/device/BgfxAtomicAllInOne.h"
#include "port/device/BgfxD3D9RenderCallback.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxDeviceLights.h"
#include "port/device/BgfxTnl.h"
#include "port/gpu/rwgpu.h"
#include "tests/port/device/LitGridReference.h"

namespace {

// Renders a small grid through a pipeline holding just the atomic node and compares the pixels
// with lighting worked out on the CPU. A test first fills the light list with light(), global
// lights ahead of local ones, sets m_globals to the split, builds the grid with makeAtomic() and
// then calls render(). Executing the pipeline calls back into queueLights(), which finds the
// fixture through a static pointer and enables its lights. The grid lies at one depth, so a single
// fog factor holds for the whole of it.
constexpr int kLitSize = 64;
constexpr float kLitZ = 5.0f;

// Owns the engine, the camera, the pipeline and whatever light() and makeAtomic() create; TearDown
// releases them, so a test need not clean up.
class LitAtomicGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
        setenv("RWGPU_RWVS_DIR", (VYR_BUILD_DIR + "/bundle/rwvs_ffp").c_str(), 1);
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
        m_window = SDL_CreateWindow("lit", kLitSize, kLitSize, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr);
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        RwBgfxSetDisplaySize(kLitSize, kLitSize);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        // Plug-ins are attached between init and open, because they extend the engine's objects
        // and the sizes of those are fixed when it opens.
        ASSERT_TRUE(RpWorldPluginAttach());
        ASSERT_TRUE(_rpD3D9LightPluginAttach());
        RwEngineOpenParams params{m_window};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        m_started = true;
        _rwD3D9LightsOpen();
        ASSERT_EQ(_rwBgfxTnlOpen(), 1);
        m_camera = RwCameraCreate();
        m_cameraFrame = RwFrameCreate();
        RwCameraSetFrame(m_camera, m_cameraFrame);
        m_camera->frameBuffer = RwRasterCreate(kLitSize, kLitSize, 0, rwRASTERTYPECAMERA);
        m_camera->depthBuffer = RwRasterCreate(kLitSize, kLitSize, 0, rwRASTERTYPEZBUFFER);
        // With fog starting at 2 and ending at 10, the grid at z = 5 keeps (10 - 5) / 8 = 0.625 of
        // its lit colour and takes 0.375 from the fog.
        m_camera->fogPlane = 2.0f;
        m_camera->farPlane = 10.0f;
        m_pipeline = RxPipelineCreate();
        uint32_t first = 0;
        ASSERT_TRUE(RxPipelineLock(m_pipeline));
        ASSERT_TRUE(RxLockedPipeAddFragment(m_pipeline, &first, RxNodeDefinitionGetD3D9AtomicAllInOne(), nullptr));
        ASSERT_TRUE(RxLockedPipeUnlock(m_pipeline));
        // Looked up after the unlock, which is what finishes the pipeline. The lighting callback
        // is set on this node.
        m_node = RxPipelineFindNodeByName(m_pipeline, "nodeD3D9AtomicAllInOne.csl", nullptr, nullptr);
        RxD3D9AllInOneSetLightingCallBack(m_node, &LitAtomicGl::queueLights);
        s_self = this;
    }
    void TearDown() override
    {
        s_self = nullptr;
        if (m_atomic) {
            // The frame is fetched before the atomic is detached, since the link to it is lost
            // afterwards, and it is destroyed last.
            RwFrame* f = static_cast<RwFrame*>(m_atomic->object.object.parent);
            RpAtomicSetFrame(m_atomic, nullptr);
            RpAtomicDestroy(m_atomic);
            RwFrameDestroy(f);
        }
        for (RpLight* l : m_lights) {
            RwFrame* f = RpLightGetFrame(l);
            RpLightSetFrame(l, nullptr);
            RpLightDestroy(l);
            RwFrameDestroy(f);
        }
        // Released after the atomic, whose geometry has triangles that use this material.
        if (m_material)
            RpMaterialDestroy(m_material);
        if (m_pipeline)
            RxPipelineDestroy(m_pipeline);
        if (m_camera) {
            RwRasterDestroy(m_camera->frameBuffer);
            RwRasterDestroy(m_camera->depthBuffer);
            m_camera->frameBuffer = m_camera->depthBuffer = nullptr;
            RwCameraSetFrame(m_camera, nullptr);
            RwCameraDestroy(m_camera);
            RwFrameDestroy(m_cameraFrame);
        }
        // The layers close in the opposite order to SetUp and while the engine is still running.
        _rwBgfxTnlClose();
        _rwD3D9LightsClose();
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

    // Makes a light on a frame of its own and appends it to m_lights, where the order decides
    // whether it counts as global. The frame is moved but never turned, so a directional light
    // keeps shining along +z, towards the grid.
    RpLight* light(int32_t type, RwRGBAReal colour, RwV3d at)
    {
        RpLight* l = RpLightCreate(type);
        RpLightSetColor(l, &colour);
        RwFrame* f = RwFrameCreate();
        RwFrameTranslate(f, &at, 0);
        RpLightSetFrame(l, f);
        m_lights.push_back(l);
        return l;
    }

    // Lights of the scene: the first entries are global, the rest local.
    static void queueLights(void*)
    {
        LitAtomicGl* t = s_self;
        // The first m_globals entries go in as global lights and the remainder one by one as local
        // lights. Both groups are queued before the final enable call.
        std::span<RpLight* const> all(t->m_lights);
        BgfxD3D9LightsGlobalEnableFrom(all.first(t->m_globals), LightLightsAtomics);
        for (RpLight* l : all.subspan(t->m_globals))
            _rwD3D9LightLocalEnable(l);
        _rwD3D9LightsEnable(1, 1);
    }

    // A 3 x 3 grid of vertices at z = 5, normals leaning out from the centre.
    void makeAtomic(uint32_t flags = GeometryPositions | GeometryNormals | GeometryLight)
    {
        m_material = RpMaterialCreate();
        // Ambient and diffuse count in full and specular not at all, so the surface properties do
        // not scale the lights' colours.
        m_material->surfaceProps = RwSurfaceProperties{1.0f, 0.0f, 1.0f};
        RpGeometry* g = RpGeometryCreate(9, 8, flags);
        int t = 0;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) {
                // For the first cell a, b, d, e are 0, 1, 3, 4, giving triangles 0, 1, 3 and 1, 4,
                // 3. Both share the diagonal from b to d, and the interpolated colours inside a
                // cell depend on which diagonal is used.
                const uint16_t a = uint16_t(r * 3 + c), b = uint16_t(a + 1), d = uint16_t(a + 3), e = uint16_t(a + 4);
                RpGeometryTriangleSetVertexIndices(g, &g->triangles[t], a, b, d);
                RpGeometryTriangleSetMaterial(g, &g->triangles[t++], m_material);
                RpGeometryTriangleSetVertexIndices(g, &g->triangles[t], b, e, d);
                RpGeometryTriangleSetMaterial(g, &g->triangles[t++], m_material);
            }
        for (int i = 0; i < 9; ++i) {
            // Index 5 is column 2, row 1 and lands at (2, 0, 5); index 4 is the centre.
            m_positions[i] = RwV3d{float(i % 3 - 1) * 2.0f, float(i / 3 - 1) * 2.0f, kLitZ};
            // The centre normal is (0, 0, -1), straight back at the camera. At a corner such as
            // (-2, -2) it is (-0.8, -0.8, -1) before it is scaled to unit length.
            RwV3d n{m_positions[i].x * 0.4f, m_positions[i].y * 0.4f, -1.0f};
            const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
            m_normals[i] = RwV3d{n.x / len, n.y / len, n.z / len};
            g->morphTarget[0].verts[i] = m_positions[i];
            if (flags & GeometryNormals)
                g->morphTarget[0].normals[i] = m_normals[i];
        }
        // The geometry is filled while still locked from its creation; unlocking builds the meshes
        // from the triangles and their materials.
        ASSERT_EQ(RpGeometryUnlock(g), g);
        m_atomic = RpAtomicCreate();
        RpAtomicSetGeometry(m_atomic, g, 0);
        // Gives up the local reference. The atomic holds its own, so the geometry lives until the
        // atomic is destroyed.
        RpGeometryDestroy(g);
        RpAtomicSetFrame(m_atomic, RwFrameCreate());
    }

    std::vector<uint8_t> render(RwRGBA back = {0, 0, 0, 255}, bool fog = true)
    {
        RwCameraClear(m_camera, &back, rwCAMERACLEARIMAGE | rwCAMERACLEARZ);
        EXPECT_NE(RwCameraBeginUpdate(m_camera), nullptr);
        RwD3D9SetRenderState(22, 1); // no culling: the test does not depend on winding
        BgfxSetRenderState(14, reinterpret_cast<void*>(uintptr_t(fog ? 1 : 0)));
        BgfxSetRenderState(15, reinterpret_cast<void*>(uintptr_t(kFogColour)));
        BgfxSetRenderState(16, reinterpret_cast<void*>(uintptr_t(1)));
        // The fixture's pipeline is executed directly on the atomic, so the node under test is
        // used whatever default pipeline the atomic has.
        EXPECT_NE(RxPipelineExecute(m_pipeline, m_atomic, 1), nullptr);
        RwCameraEndUpdate(m_camera);
        std::vector<uint8_t> px(kLitSize * kLitSize * 4, 0xCD);
        unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, px.data(), 0);
        RwCameraShowRaster(m_camera, nullptr, 0);
        EXPECT_EQ(rwgpuReadbackWait(id), 1);
        return px;
    }

    static void savePng(const std::vector<uint8_t>& bgra, const char* name)
    {
        std::vector<uint8_t> rgba(bgra);
        for (size_t i = 0; i < rgba.size(); i += 4)
            std::swap(rgba[i], rgba[i + 2]);
        EXPECT_NE(
            stbi_write_png((VYR_BUILD_DIR + "/" + name).c_str(), kLitSize, kLitSize, 4, rgba.data(), kLitSize * 4), 0);
    }

    static constexpr uint32_t kFogColour = 0xFF4060A0; // a, r, g, b
    // The lighting callback is a plain function and ignores its argument, so it reaches the
    // fixture through this pointer, which is set for the length of one test.
    static inline LitAtomicGl* s_self = nullptr;
    SDL_Window* m_window = nullptr;
    bool m_started = false;
    RwCamera* m_camera = nullptr;
    RwFrame* m_cameraFrame = nullptr;
    RxPipeline* m_pipeline = nullptr;
    RxPipelineNode* m_node = nullptr;
    RpMaterial* m_material = nullptr;
    RpAtomic* m_atomic = nullptr;
    std::vector<RpLight*> m_lights;
    size_t m_globals = 0;
    // Kept beside the geometry so that the CPU reference works from the same positions and
    // normals.
    RwV3d m_positions[9];
    RwV3d m_normals[9];
};

TEST_F(LitAtomicGl, DirectionalPointAndAmbientLightsWithFogMatchTheReference)
{
    light(LightDirectional, {0.5f, 0.3f, 0.2f, 1}, {0, 0, 0});
    light(LightAmbient, {0.1f, 0.15f, 0.05f, 1}, {0, 0, 0});
    // The directional and ambient lights are global; the point light added next falls after the
    // split and is enabled as a local one.
    m_globals = 2;
    RpLight* point = light(LightPoint, {0.3f, 0.5f, 0.6f, 1}, {0, 0, 3});
    RpLightSetRadius(point, 10.0f);
    makeAtomic();
    std::vector<uint8_t> px = render();
    savePng(px, "device_lit_atomic.png");
    EXPECT_EQ(BgfxTnlRejections(), 0u) << "no draw is rejected";
    // Slot 0 holds the directional light. The ambient light takes no slot, so the point light
    // comes second although it was added third.
    EXPECT_EQ(rwgpuGetShadow()->light[1].type, 1u) << "the point light went to the device";

    // Colour, then direction or position, then range, matching the lights made above. The ambient
    // light is not in this list and is passed to litReference on its own.
    const std::vector<LitReferenceLight> lights = {{3, {0.5f, 0.3f, 0.2f}, {0, 0, 1}, 0},
                                                   {1, {0.3f, 0.5f, 0.6f}, {0, 0, 3}, 10.0f}};
    const float fog = (10.0f - kLitZ) / (10.0f - 2.0f);
    const std::array<float, 3> fogColour = {0x40 / 255.0f, 0x60 / 255.0f, 0xA0 / 255.0f};
    std::array<std::array<float, 3>, 9> vertex;
    // The fixed-function pipeline lights vertices rather than pixels, so nine reference colours
    // are enough and the picture is compared with their interpolation over the grid.
    for (int i = 0; i < 9; ++i)
        vertex[i] = litReference(m_positions[i], m_normals[i], {0.1f, 0.15f, 0.05f}, lights, fog, fogColour);
    expectGouraudGrid(px, kLitSize, vertex);
}

TEST_F(LitAtomicGl, TenLightsEnableEightAndNoDrawIsRejected)
{
    for (int i = 0; i < 10; ++i)
        light(LightDirectional, {0.05f, 0.05f, 0.05f, 1}, {0, 0, 0});
    m_globals = 10;
    makeAtomic();
    std::vector<uint8_t> px = render();
    int enabled = 0;
    for (const RwGpuLight& l : rwgpuGetShadow()->light)
        enabled += l.enabled ? 1 : 0;
    EXPECT_EQ(enabled, 8);
    EXPECT_EQ(BgfxTnlRejections(), 0u);
    const uint8_t* centre = &px[(size_t(kLitSize / 2) * kLitSize + kLitSize / 2) * 4];
    // Eight lights facing the centre normal add up to 0.4. Fog leaves 0.4 * 0.625 = 0.25 and adds
    // about 0.094 of its red, about 88 of 255. All ten lights would give about 104, outside the
    // tolerance of 8.
    const float lit = std::min(1.0f, 8 * 0.05f) * (10.0f - kLitZ) / 8.0f + 0x40 / 255.0f * (1 - 0.625f);
    EXPECT_NEAR(centre[2], lit * 255.0f, 8.0f) << "eight lights of 0.05 reach the centre";
}

TEST_F(LitAtomicGl, AnAtomicNeitherLitNorPrelitDrawsAsABlackSilhouette)
{
    light(LightAmbient, {1, 1, 1, 1}, {0, 0, 0});
    m_globals = 1;
    // Replaces queueLights, so this test goes through the device's own lighting callback.
    RxD3D9AllInOneSetLightingCallBack(m_node, &_rwD3D9AtomicDefaultLightingCallback);
    makeAtomic(GeometryPositions);
    const RwRGBA back{32, 128, 64, 255};
    // Fog is off, as it would tint the black. The background is coloured so that the silhouette
    // stands out from it.
    std::vector<uint8_t> px = render(back, false);
    savePng(px, "device_unlit_atomic.png");
    EXPECT_EQ(BgfxTnlRejections(), 0u);
    auto rgb = [&px](int x, int y) {
        const uint8_t* p = &px[(size_t(y) * kLitSize + x) * 4];
        return std::array<int, 3>{p[2], p[1], p[0]};
    };
    EXPECT_EQ(rgb(kLitSize / 2, kLitSize / 2), (std::array<int, 3>{0, 0, 0})) << "the light does not reach it";
    EXPECT_EQ(rgb(0, 0), (std::array<int, 3>{32, 128, 64})) << "the background around it";
}

} // namespace
