// A square facing the camera, toon-shaded with a white ramp, drawn through
// the character's material callback on the OpenGL renderer without a
// display: each case of the pipes (plain, skin, uniform, emblem, vest,
// environment map, petrify, highlight, far away and the reduced pipe) is read
// back, written as pipe_<case>.png and checked by its pixels; after every
// mesh the stages above 0 are left unbound and disabled and the engine's
// states are back.
#if VYR_ENGINE_TEST_DEVICE
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/types/RwMatrixRules.h"
#include "tests/support/VyrTestPaths.h"
#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpQelMaterialExt.h"
#include "engine/RpToon.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "port/device/BgfxD3D9States.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"
#include "presentation/character/QelDefaultItemTable.h"
#include "presentation/character/QelPLCharMeshRenderPipe.h"
#include "presentation/character/QelPLCharMeshRenderPipe00.h"
#include "presentation/character/QelPLCharacter.h"
#include "tests/engine/RasterCamera.h"
#include "tests/presentation/FigureWorld.h"
#include "tests/presentation/OffscreenGlWindow.h"
#include "tests/presentation/SquareScreen.h"
#include "tests/support/BgraPng.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// Side of the square picture in pixels. The sample points below are derived from it, so they move
// along if it changes.
constexpr int kPipeSide = 96;
using square_screen::Near;
using square_screen::Rgb;
using square_screen::Texel;

// Returns a new texture that the caller has to release, by passing it to Keep or, as with the
// ramp, by hand.
RwTexture* Halves(Texel top, Texel bottom)
{
    return square_screen::TwoRows(top, bottom);
}

RwTexture* Solid(Texel colour)
{
    return Halves(colour, colour);
}

// Hands every mesh to the reduced pipe, as on a device of four textures.
void* ReducedPipe(void* param)
{
    // Takes and returns the same pointer as the character's callback, so it can be put on a
    // material in its place.
    CQelPLCharMeshRenderPipe00::GetInstance()->Execute(param);
    return param;
}

class CharMeshPipeScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a window the test is skipped before the camera exists. TearDown still runs then
        // and takes the null camera as its sign to do nothing.
        VYR_SKIP_UNLESS_INSTALLED(screen.window != nullptr, "no video");
        ASSERT_TRUE(world->Started());
        // The reader has to be registered before a pipe asks for the petrify picture, which is a
        // PNG.
        RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite);
        std::filesystem::create_directories("texture/effect");
        // All bytes are 128, so the petrify texture is an even grey that the petrify case can
        // recognise.
        ASSERT_TRUE(writeBgraPng("texture/effect/petrify.png", std::vector<std::uint8_t>(4 * 4 * 4, 128), 4, 4));
        camera = createRasterCamera(kPipeSide, kPipeSide, 50.0f);
        // The square lies at z = 0 and the camera is set back to z = -1.6, looking along +z.
        // CombineReplace makes this the position itself and not an addition to it.
        const RwV3d back{0, 0, -1.6f};
        RwFrameTranslate(RwCameraGetFrame(camera), &back, CombineReplace);
        ASSERT_TRUE(CQelDefaultItemTable::GetInstance()->AddSkinColor(0, 1, 255, 128, 0));

        material = RpMaterialCreate();
        // The geometry has two sets of texture coordinates, and both get the same values below, so
        // a second texture lines up with the base.
        geometry = RpGeometryCreate(4, 2, GeometryPositions | GeometryNormals | GeometryLight | GeometryTextured2);
        RpMorphTarget* target = RpGeometryGetMorphTarget(geometry, 0);
        const RwV3d corners[4] = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
        // v grows as y falls, so a texture's first rows land on the upper half of the square;
        // Upper and Lower rely on this.
        const RwTexCoords uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int v = 0; v < 4; ++v) {
            target->verts[v] = corners[v];
            // The normals point back at the camera, which is what makes the square face it.
            target->normals[v] = RwV3d{0, 0, -1};
            geometry->texCoords[0][v] = uv[v];
            geometry->texCoords[1][v] = uv[v];
        }
        RpGeometryTriangleSetVertexIndices(geometry, &geometry->triangles[0], 0, 1, 2);
        RpGeometryTriangleSetVertexIndices(geometry, &geometry->triangles[1], 0, 2, 3);
        for (int t = 0; t < 2; ++t)
            RpGeometryTriangleSetMaterial(geometry, &geometry->triangles[t], material);
        // A new geometry is locked. Unlocking builds its meshes from the triangles and their
        // materials, so it comes after both are filled in and before the atomic is drawn.
        ASSERT_EQ(RpGeometryUnlock(geometry), geometry);
        atomic = RpAtomicCreate();
        RpAtomicSetGeometry(atomic, geometry, 0);
        frame = RwFrameCreate();
        RpAtomicSetFrame(atomic, frame);
        // Sized like the geometry, 4 vertices and 2 triangles. It must be attached before the
        // paint, which is set through it.
        _rpToonGeometrySetToonGeo(geometry, _rpToonGeoInit(4, 2));
        // White multiplies by 1, so the toon shading leaves colours as they are and the expected
        // pixels follow from textures and colours alone.
        ramp = Solid({255, 255, 255, 255});
        paint = RpToonPaintCreate();
        RpToonPaintSetGradientTexture(paint, ramp);
        RpToonGeoSetPaint(RpToonGeometryGetToonGeo(geometry), paint);
        ASSERT_EQ(RpToonAtomicEnable(atomic), 1);
        RpQelMaterialSetRenderCB(material, &CQelPLCharacter::fpRenderCB);
    }
    void TearDown() override
    {
        if (camera == nullptr)
            return;
        // The material drops its references first, so that destroying the kept textures below
        // releases the last ones.
        RpMaterialSetTexture(material, nullptr);
        RpQelMaterialExtSetTexture(material, nullptr);
        RpQelMaterialExtSetEmblemTex(material, nullptr);
        RpQelMaterialExtSetEnvMapTexture(material, nullptr);
        for (RwTexture* texture : textures)
            RwTextureDestroy(texture);
        // Taken apart from the outside in: the geometry lets go of the paint, then the paint goes,
        // then the ramp it used.
        RpToonGeoSetPaint(RpToonGeometryGetToonGeo(geometry), nullptr);
        RpToonPaintDestroy(paint);
        RwTextureDestroy(ramp);
        RpAtomicSetFrame(atomic, nullptr);
        RpAtomicDestroy(atomic);
        RwFrameDestroy(frame);
        RpGeometryDestroy(geometry);
        RpMaterialDestroy(material);
        // These textures and the item table belong to the class, not to the fixture, so they would
        // carry over into the next test. The world and the window still exist here, as members end
        // after TearDown.
        CQelPLCharMeshRenderPipe::DestroyAllTextures();
        CQelDefaultItemTable::GetInstance()->Destroy();
        destroyRasterCamera(camera);
    }
    // Hands the texture straight back, so a test can create, keep and use it in one expression;
    // TearDown releases it.
    RwTexture* Keep(RwTexture* texture)
    {
        textures.push_back(texture);
        return texture;
    }
    // Draws the square over a dark blue background and reads it back.
    void Draw(const std::string& name)
    {
        square_screen::DrawOverBlue(camera, atomic, name);
        // A fatal failure in the helper returns from the helper alone, so it has to be asked for
        // here before the states are read.
        if (HasFatalFailure())
            return;
        // Starts at a value other than the expected 0, so a getter that writes nothing fails the
        // check.
        std::uint32_t vertexAlpha = 9;
        BgfxGetRenderState(12, &vertexAlpha);
        EXPECT_EQ(vertexAlpha, 0u) << name;
        const RwGpuShadow* shadow = rwgpuGetShadow();
        // Stage 0 is left out, since the rule covers the stages above it.
        for (unsigned n = 1; n <= 6; ++n) {
            EXPECT_EQ(shadow->stage[n][RWGPU_TSS_COLOROP], unsigned{RWGPU_TOP_DISABLE}) << name << " stage " << n;
            EXPECT_EQ(shadow->stage[n][RWGPU_TSS_ALPHAOP], unsigned{RWGPU_TOP_DISABLE}) << name << " stage " << n;
            EXPECT_EQ(shadow->texture[n], 0u) << name << ": stage " << n << " keeps no texture";
            EXPECT_EQ(shadow->stage[n][RWGPU_TSS_TEXCOORDINDEX], n) << name;
            EXPECT_EQ(shadow->stage[n][RWGPU_TSS_RESULTARG], 1u) << name;
        }
        // The checks above are not fatal, so the picture is written even when one of them fails.
        square_screen::ReadBack(camera, kPipeSide, pixels, VYR_BUILD_DIR + "/tests/presentation/pipe_" + name + ".png");
    }
    Rgb At(int x, int y) const { return square_screen::At(pixels, kPipeSide, x, y); }
    // The square's upper and lower halves (texture rows 0-1 and 2-3), a little in from the middle.
    Rgb Upper() const { return At(kPipeSide / 2, kPipeSide / 2 - kPipeSide / 8); }
    // With a side of 96 the samples lie at (48, 36) and (48, 60), 12 pixels from the middle row
    // and so clear of the seam between the halves.
    Rgb Lower() const { return At(kPipeSide / 2, kPipeSide / 2 + kPipeSide / 8); }
    Rgb Outside() const { return At(2, 2); }

    // Sets only what every case needs; skin, uniform, emblem, vest and environment map stay as the
    // new material has them unless the test sets them.
    void SetMaterial(std::uint32_t flags, RwRGBA colour, RwTexture* base)
    {
        RpQelMaterialExtSetFlag(material, flags);
        material->color = colour;
        RpMaterialSetTexture(material, base);
    }

    // Members are built in this order and end in reverse: the world takes the window, so the
    // window has to come first and go last.
    OffscreenGlWindow screen{kPipeSide, "pipes"};
    std::unique_ptr<FigureWorld> world = std::make_unique<FigureWorld>(screen.window);
    TempFolder folder{"vyr_pipes_"};
    RwCamera* camera = nullptr;
    RpMaterial* material = nullptr;
    RpGeometry* geometry = nullptr;
    RpAtomic* atomic = nullptr;
    RwFrame* frame = nullptr;
    RwTexture* ramp = nullptr;
    RpToonPaint* paint = nullptr;
    std::vector<RwTexture*> textures;
    std::vector<std::uint8_t> pixels;
};

TEST_F(CharMeshPipeScreen, APlainMaterialIsItsTextureTimesTheRampAndItsColour)
{
    SetMaterial(0, {128, 255, 255, 255}, Keep(Solid({200, 100, 50, 255})));
    Draw("plain");
    // Red is 200 x 128/255 = 100; the other channels are multiplied by 1.
    EXPECT_TRUE(Near(Upper(), {100, 100, 50}));
    EXPECT_TRUE(Near(Lower(), {100, 100, 50}));
    EXPECT_TRUE(Near(Outside(), {0, 0, 60})) << "only the square is drawn";
}

TEST_F(CharMeshPipeScreen, SkinIsTintedByTheSkinColourTimesTheMaterialColour)
{
    SetMaterial(0x1, {255, 255, 255, 128}, Keep(Solid({255, 255, 255, 255})));
    const RwRGBA skin{255, 128, 0, 255};
    RpQelMaterialExtSetSkinColor(material, &skin);
    std::uint32_t factor = 0;
    // With alpha 128/255, about one half, red is 128, green 64, and blue is what remains of the
    // background: 60 x 127/255 = 30.
    Draw("skin");
    // (255, 128, 0) at alpha 128 over the background: the texture's alpha format lets it blend.
    EXPECT_TRUE(Near(Upper(), {128, 64, 30}));
    RwD3D9GetRenderState(60, &factor);
    // Read as alpha, red, green, blue: 80 is the material's 128, FF 80 00 the skin colour. The
    // skin's own alpha of 255 does not appear.
    EXPECT_EQ(factor, 0x80FF8000u) << "the texture factor keeps the material's alpha, 128";
}

TEST_F(CharMeshPipeScreen, AUniformColoursWhereTheBaseIsOpaqueAndKeepsTheBaseElsewhere)
{
    // Base alpha acts as a mask here, not as transparency: the upper half has alpha 0 and still
    // shows its full blue.
    SetMaterial(0x800, {255, 255, 255, 255}, Keep(Halves({0, 0, 255, 0}, {255, 255, 255, 255})));
    // The alpha of 77 must have no effect; blending by it would keep the lower half from being a
    // pure (0, 200, 0).
    const RwRGBA uniform{0, 200, 0, 77};
    RpQelMaterialExtSetDogiColor(material, &uniform);
    Draw("uniform");
    EXPECT_TRUE(Near(Upper(), {0, 0, 255})) << "transparent base: the base itself";
    EXPECT_TRUE(Near(Lower(), {0, 200, 0})) << "opaque base: the uniform colour";
}

TEST_F(CharMeshPipeScreen, AnEmblemLiesOnTheUniformByItsOwnAlpha)
{
    SetMaterial(0x100, {255, 255, 255, 255}, Keep(Solid({255, 255, 255, 255})));
    const RwRGBA uniform{0, 200, 0, 255};
    RpQelMaterialExtSetDogiColor(material, &uniform);
    // The lower half is black with alpha 0, so any black there would mean that the emblem's alpha
    // was ignored.
    RpQelMaterialExtSetEmblemTex(material, Keep(Halves({255, 0, 0, 255}, {0, 0, 0, 0})));
    Draw("emblem");
    EXPECT_TRUE(Near(Upper(), {255, 0, 0})) << "the emblem";
    EXPECT_TRUE(Near(Lower(), {0, 200, 0})) << "the uniform around it";
}

TEST_F(CharMeshPipeScreen, AVestCoversTheSkinTintedBaseWhereItIsOpaque)
{
    SetMaterial(0x1, {255, 255, 255, 255}, Keep(Solid({255, 255, 255, 255})));
    const RwRGBA skin{255, 128, 0, 255};
    RpQelMaterialExtSetSkinColor(material, &skin);
    // The vest is blue on purpose of contrast: tinted by a skin colour without blue it would turn
    // black, so full blue shows that the tint stays on the base.
    RpQelMaterialExtSetTexture(material, Keep(Halves({0, 0, 255, 255}, {0, 0, 0, 0})));
    Draw("vest");
    EXPECT_TRUE(Near(Upper(), {0, 0, 255})) << "the vest";
    EXPECT_TRUE(Near(Lower(), {255, 128, 0})) << "the skin texture under it";
}

TEST_F(CharMeshPipeScreen, TheEnvironmentMapAddsOverTheShadedBase)
{
    SetMaterial(0, {255, 255, 255, 255}, Keep(Solid({200, 100, 50, 255})));
    RpQelMaterialExtSetEnvMapTexture(material, Keep(Solid({0, 0, 100, 255})));
    Draw("envmap");
    // Blue is 50 + 100 = 150. Red and green gain 0, where multiplying by the map would have made
    // them 0.
    EXPECT_TRUE(Near(Upper(), {200, 100, 150}));
}

TEST_F(CharMeshPipeScreen, APetrifiedMaterialShowsThePetrifyTextureInsteadOfItsOwn)
{
    SetMaterial(0x1000, {255, 255, 255, 255}, Keep(Solid({200, 100, 50, 255})));
    Draw("petrify");
    EXPECT_TRUE(Near(Upper(), {128, 128, 128}));
}

TEST_F(CharMeshPipeScreen, AHighlightedMaterialGetsATwiceAddColourPassWithoutDepthWrites)
{
    SetMaterial(0x4, {255, 255, 255, 255}, Keep(Solid({200, 100, 50, 255})));
    // Only blue gets an added colour, so unchanged red and green show that the first pass is left
    // as it was.
    RpQelMaterialExtSetAddColor(material, 0, 0, 102);
    Draw("highlight");
    // 50 + 2 x 102/255 x 50 on the blue channel, added.
    EXPECT_TRUE(Near(Upper(), {200, 100, 90}));
    // Starts at neither 0 nor 1, so the check cannot pass on an untouched variable.
    std::uint32_t zWrite = 7;
    RwD3D9GetRenderState(14, &zWrite);
    EXPECT_EQ(zWrite, 1u) << "depth writes come back";
}

TEST_F(CharMeshPipeScreen, FarAwayASimpleMaterialIsAGreySilhouette)
{
    SetMaterial(0x200, {255, 0, 0, 255}, Keep(Solid({200, 100, 50, 255})));
    Draw("faraway");
    // Neither the red material colour nor the texture's (200, 100, 50) shows through: the three
    // channels are equal.
    EXPECT_TRUE(Near(Upper(), {136, 136, 136}));
    CQelPLCharacter::SetSkipSimpleMaterial(1);
    Draw("faraway_skipped");
    // The switch is class-wide and would reach later tests, so it goes back right after the draw.
    // The pixels checked below were already read back by Draw.
    CQelPLCharacter::SetSkipSimpleMaterial(0);
    // The full pipe multiplies again: 200 x 1, 100 x 0 and 50 x 0.
    EXPECT_TRUE(Near(Upper(), {200, 0, 0})) << "with the class-wide skip the full pipe draws it";
}

TEST_F(CharMeshPipeScreen, TheReducedPipeLeavesTheMaterialColourOut)
{
    SetMaterial(0, {128, 255, 255, 255}, Keep(Solid({200, 100, 50, 255})));
    // Replaces the callback from SetUp. Material and texture match the plain case, so the pipe is
    // the only difference: red stays 200 here, where the plain case gives 100.
    RpQelMaterialSetRenderCB(material, &ReducedPipe);
    Draw("reduced");
    EXPECT_TRUE(Near(Upper(), {200, 100, 50}));
}

} // namespace
#endif
