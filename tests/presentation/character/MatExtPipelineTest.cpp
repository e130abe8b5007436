// A square facing the camera drawn through the material-extension pipeline
// on the OpenGL renderer without a display: prelit, with an override
// texture, with the additive colour pass, and as the black silhouette with
// and without its texture's cut-out. Each is written as matext_<case>.png
// and checked by its pixels and the states it leaves.
#if VYR_ENGINE_TEST_DEVICE
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/types/RwMatrixRules.h"
#include "tests/support/VyrTestPaths.h"
#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpQelMaterialExt.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "port/device/BgfxD3D9States.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"
#include "presentation/character/QelPLMaterialExtWrapper.h"
#include "tests/engine/RasterCamera.h"
#include "tests/presentation/FigureWorld.h"
#include "tests/presentation/OffscreenGlWindow.h"
#include "tests/presentation/SquareScreen.h"
#include "tests/support/BgraPng.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// The window, the camera, the read-back and the probe points all take their size from this one
// value, so they stay in step when it changes.
constexpr int kMatExtSide = 64;
using square_screen::Near;
using square_screen::Rgb;
using square_screen::TwoRows;

// Draws one textured square through the material-extension pipeline and judges it by its pixels.
// SetUp makes the camera, material and frame; a test gives the material a texture, calls
// MakeAtomic once, and then Draw for each variant. Draw also checks the render states left behind
// and fills the pixel buffer that the probes read, so probes speak of the latest Draw.
class MatExtScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(screen.window != nullptr, "no video");
        ASSERT_TRUE(world->Started());
        ASSERT_NE(g_sQelMatExtAtomicPipe, nullptr) << "the engine opened the plug-in";
        camera = createRasterCamera(kMatExtSide, kMatExtSide, 50.0f);
        // The square lies at z = 0 and the camera looks along positive z, so it is moved back by
        // 1.6 to have the square in front of it.
        const RwV3d back{0, 0, -1.6f};
        RwFrameTranslate(RwCameraGetFrame(camera), &back, CombineReplace);
        material = RpMaterialCreate();
        frame = RwFrameCreate();
    }
    void TearDown() override
    {
        // The camera is the first thing SetUp creates after its checks, so a null camera means the
        // test was skipped or stopped early and there is nothing to release.
        if (camera == nullptr)
            return;
        // The material lets go of its texture and the atomic is destroyed before the textures go,
        // since both may still refer to them. The atomic is also taken off its frame before the
        // frame is destroyed.
        RpMaterialSetTexture(material, nullptr);
        if (atomic != nullptr) {
            RpAtomicSetFrame(atomic, nullptr);
            RpAtomicDestroy(atomic);
        }
        for (RwTexture* texture : textures)
            RwTextureDestroy(texture);
        RwFrameDestroy(frame);
        RpMaterialDestroy(material);
        destroyRasterCamera(camera);
    }
    // Hands a texture to the fixture, which destroys it in TearDown, and returns it so that the
    // call can stand inside another.
    RwTexture* Keep(RwTexture* texture)
    {
        textures.push_back(texture);
        return texture;
    }
    // The square, textured; prelit white when asked; never lit.
    void MakeAtomic(bool prelit)
    {
        // No lighting flag is set, so prelit colours are the one source of light. Without them the
        // square comes out black, which the silhouette test relies on.
        const std::uint32_t flags = GeometryPositions | GeometryTextured | (prelit ? GeometryPrelit : 0u);
        RpGeometry* geometry = RpGeometryCreate(4, 2, flags);
        RpMorphTarget* target = RpGeometryGetMorphTarget(geometry, 0);
        const RwV3d corners[4] = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
        const RwTexCoords uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int v = 0; v < 4; ++v) {
            target->verts[v] = corners[v];
            geometry->texCoords[0][v] = uv[v];
            if (prelit)
                geometry->preLitLum[v] = RwRGBA{255, 255, 255, 255};
        }
        RpGeometryTriangleSetVertexIndices(geometry, &geometry->triangles[0], 0, 1, 2);
        RpGeometryTriangleSetVertexIndices(geometry, &geometry->triangles[1], 0, 2, 3);
        for (int t = 0; t < 2; ++t)
            RpGeometryTriangleSetMaterial(geometry, &geometry->triangles[t], material);
        // The geometry is locked from its creation. Unlocking builds the meshes from the
        // triangles' materials, so vertices, triangles and materials have to be in place before
        // this.
        ASSERT_EQ(RpGeometryUnlock(geometry), geometry);
        atomic = RpAtomicCreate();
        RpAtomicSetGeometry(atomic, geometry, 0);
        // The atomic holds its own reference to the geometry, so this drops the creator's and
        // leaves the atomic to free it.
        RpGeometryDestroy(geometry);
        RpAtomicSetFrame(atomic, frame);
        QelMatExtSetPipeline(atomic);
        ASSERT_EQ(atomic->pipeline, g_sQelMatExtAtomicPipe);
    }
    // Draws the square over a dark blue background and reads it back.
    void Draw(const std::string& name)
    {
        // Depth writes are switched on before the draw, so that reading 1 afterwards shows the
        // pipeline put the state back if it had turned it off.
        BgfxSetRenderState(8, reinterpret_cast<void*>(std::uintptr_t(1)));
        square_screen::DrawOverBlue(camera, atomic, name);
        if (HasFatalFailure())
            return;
        std::uint32_t zWrite = 0;
        BgfxGetRenderState(8, &zWrite);
        EXPECT_EQ(zWrite, 1u) << name << ": depth writes are back";
        const RwGpuShadow* shadow = rwgpuGetShadow();
        EXPECT_EQ(shadow->texture[0], 0u) << name << ": stage 0 is unbound";
        EXPECT_EQ(shadow->texture[1], 0u) << name << ": stage 1 is unbound";
        EXPECT_EQ(shadow->stage[0][RWGPU_TSS_COLOROP], unsigned{RWGPU_TOP_MODULATE}) << name;
        EXPECT_EQ(shadow->stage[1][RWGPU_TSS_COLOROP], unsigned{RWGPU_TOP_DISABLE}) << name;
        square_screen::ReadBack(camera, kMatExtSide, pixels,
                                VYR_BUILD_DIR + "/tests/presentation/matext_" + name + ".png");
    }
    Rgb At(int x, int y) const { return square_screen::At(pixels, kMatExtSide, x, y); }
    // The probes sit on the middle column, 8 pixels above and below the centre: (32, 24) and (32,
    // 40). Each falls in a different row of the two-row texture.
    Rgb Upper() const { return At(kMatExtSide / 2, kMatExtSide / 2 - kMatExtSide / 8); }
    Rgb Lower() const { return At(kMatExtSide / 2, kMatExtSide / 2 + kMatExtSide / 8); }

    // The window is declared before the world because the world is built from it. Members are
    // destroyed in reverse order, so the world also goes first.
    OffscreenGlWindow screen{kMatExtSide, "matext"};
    std::unique_ptr<FigureWorld> world = std::make_unique<FigureWorld>(screen.window);
    RwCamera* camera = nullptr;
    RpMaterial* material = nullptr;
    RpAtomic* atomic = nullptr;
    RwFrame* frame = nullptr;
    std::vector<RwTexture*> textures;
    std::vector<std::uint8_t> pixels;
};

TEST_F(MatExtScreen, APrelitWhiteMaterialShowsItsTextureAndAnOverrideReplacesIt)
{
    RpMaterialSetTexture(material, Keep(TwoRows({200, 100, 50, 255}, {20, 40, 160, 255})));
    MakeAtomic(true);
    Draw("prelit");
    EXPECT_TRUE(Near(Upper(), {200, 100, 50}));
    EXPECT_TRUE(Near(Lower(), {20, 40, 160}));
    EXPECT_TRUE(Near(At(2, 2), {0, 0, 60})) << "only the square is drawn";

    RpQelAtomicSetUserDat4RwTex(atomic, Keep(TwoRows({0, 220, 0, 255}, {0, 220, 0, 255})));
    // The replacement takes both the texture in the atomic's user slot and this flag. Its two rows
    // are the same green, so any trace of the material's texture would show in one of the probes.
    RpQelAtomicSetFlag(atomic, 0x100000);
    Draw("override");
    EXPECT_TRUE(Near(Upper(), {0, 220, 0})) << "the atomic's texture replaces the material's";
    EXPECT_TRUE(Near(Lower(), {0, 220, 0}));
}

TEST_F(MatExtScreen, TheAddColourPassAddsTwiceTheColourTimesTheTextureWithoutDepthWrites)
{
    RpMaterialSetTexture(material, Keep(TwoRows({100, 100, 100, 255}, {100, 100, 100, 255})));
    RpQelMaterialExtSetAddColor(material, 128, 0, 64);
    QelMatExtSetFlag(material, 0x4);
    MakeAtomic(true);
    Draw("add_colour");
    // 100 + 2 * 100 * 128 / 255 in red, 100 in green, 100 + 2 * 100 * 64 / 255 in blue.
    EXPECT_TRUE(Near(Upper(), {200, 100, 150}));
    // The add colour stays on the material and just the flag is cleared, so the return to plain
    // 100 shows that the flag alone decides whether the second pass runs.
    QelMatExtSetFlag(material, 0);
    Draw("no_add_colour");
    EXPECT_TRUE(Near(Upper(), {100, 100, 100})) << "without the flag the mesh is drawn once";
}

TEST_F(MatExtScreen, AnUnlitAtomicIsBlackAndAlphaFlaggedAtomicsKeepTheirTexturesCutOut)
{
    // Both rows are white and differ in alpha alone, 0 above and 255 below, so a difference
    // between the two probes can come from nothing but the cut-out.
    RpMaterialSetTexture(material, Keep(TwoRows({255, 255, 255, 0}, {255, 255, 255, 255})));
    MakeAtomic(false);
    Draw("black");
    EXPECT_TRUE(Near(Upper(), {0, 0, 0})) << "without an alpha flag the texture's alpha is not used";
    EXPECT_TRUE(Near(Lower(), {0, 0, 0}));
    for (std::uint32_t flag : {0x20u, 0x40u}) {
        RpQelAtomicSetFlag(atomic, flag);
        Draw("black_cut_out");
        EXPECT_TRUE(Near(Upper(), {0, 0, 60})) << "flag " << flag << ": the transparent rows are cut out";
        EXPECT_TRUE(Near(Lower(), {0, 0, 0})) << "flag " << flag;
    }
}

} // namespace
#endif
