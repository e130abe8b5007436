// The shared clump helpers on the figure: materials classified by name, and
// the glow stage that only glow-capable materials switch.
#include "presentation/core/QelPLRenderHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpQelMaterialExt.h"
#include "engine/RpToon.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "engine/RwStream.h"
#include "tests/presentation/FigureWorld.h"
#include "tools/engine/PropModelWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// The stream is opened over a writable pointer, so the const bytes are copied first; the copy is a
// local that outlives the stream reading from it. Gives null when the stream cannot be opened or
// holds no clump chunk. The clump belongs to the caller, who ends it with RpClumpDestroy.
RpClump* readFigureClump(const vyr::tools::Bytes& bytes)
{
    std::vector<uint8_t> copy = bytes;
    RwMemory memory{copy.data(), static_cast<uint32_t>(copy.size())};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    if (stream == nullptr)
        return nullptr;
    RpClump* clump = RwStreamFindChunk(stream, rwID_CLUMP, nullptr, nullptr) ? RpClumpStreamRead(stream) : nullptr;
    RwStreamClose(stream, &memory);
    return clump;
}

// An item's atomics are listed, and so owned and pickable, only when their geometry has two user-data
// arrays: a dropped item's box model must carry them, a placed object's need not.
TEST(RenderHelpers, OnlyAnItemsModelHasItsAtomicsListed)
{
    FigureWorld world;
    VYR_SKIP_UNLESS_INSTALLED(world.Started(), "the engine's device driver is not built");
    const struct {
        bool item;
        std::size_t listed;
    } caseRows[] = {{true, 1u}, {false, 0u}};
    for (const auto& c : caseRows) {
        SCOPED_TRACE(c.item ? "an item on the ground" : "a placed object");
        vyr::tools::PropModel model;
        // Centre and half height are both 0.15, so the box spans 0 to 0.3 in y and rests on the
        // ground plane.
        model.boxes.push_back(
            {.name = "botin", .centre = {0, 0.15f, 0}, .half = {0.25f, 0.15f, 0.25f}, .item = c.item});
        RpClump* clump = readFigureClump(vyr::tools::PropModelWriter::Clump(model));
        ASSERT_NE(clump, nullptr);
        std::vector<SEntityAtomicData*> listed;
        Helper_SetClumpAllAtomics(clump, &listed, false);
        EXPECT_EQ(listed.size(), c.listed);
        // The listed records go first, while the clump still exists. In the second row the list is
        // expected to be empty, so this call must accept an empty list too.
        Helper_DestroyAllAtomics(listed);
        RpClumpDestroy(clump);
    }
}

// Material names become flag words, then the glow stage is switched on, off, on and reset, with
// the flags and the texture's reference count followed throughout. The materials sit in the
// geometry in the order of look.materials, which is why index 0 is skin_body and index 2
// dogi_pants.
TEST(RenderHelpers, OnlyGlowCapableMaterialsTakeTheGlowStage)
{
    FigureWorld world;
    VYR_SKIP_UNLESS_INSTALLED(world.Started(), "the engine's device driver is not built");
    vyr::tools::FigureLook look;
    look.materials = {"skin_body", "cloth_top", "dogi_pants", "eyes"};
    RpClump* clump = readFigureClump(vyr::tools::FigureModelWriter::Clump(look));
    ASSERT_NE(clump, nullptr);
    std::vector<RpAtomic*> atomics;
    RpClumpForAllAtomics(
        clump,
        [](RpAtomic* atomic, void* out) {
            static_cast<std::vector<RpAtomic*>*>(out)->push_back(atomic);
            return atomic;
        },
        &atomics);
    ASSERT_EQ(atomics.size(), 1u);
    // Classification has to run before the glow calls: the glow bit depends on the flag the name
    // produced here.
    Helper_SetAtomicAllMaterialSkinInfo(atomics[0]);
    RpGeometry* geometry = RpAtomicGetGeometry(atomics[0]);
    ASSERT_EQ(RpGeometryGetNumMaterials(geometry), 4);
    RpMaterial* skin = RpGeometryGetMaterial(geometry, 0);
    RpMaterial* top = RpGeometryGetMaterial(geometry, 1);
    RpMaterial* pants = RpGeometryGetMaterial(geometry, 2);
    EXPECT_EQ(RpQelMaterialExtGetFlag(skin), 0x1u);
    EXPECT_EQ(RpQelMaterialExtGetFlag(top), 0x80u) << "an unknown name is glow-capable";
    EXPECT_EQ(RpQelMaterialExtGetFlag(pants), 0x800u);

    // The materials keep this matrix by address, as the pointer comparison below shows, so it must
    // stay alive for as long as they may use it.
    RwMatrix uv;
    rwMatrixSetIdentity(&uv);
    RwTexture* glow = RwTextureCreate(RwRasterCreate(2, 2, 0, int(rwRASTERTYPETEXTURE) | int(rwRASTERFORMAT8888)));
    ASSERT_NE(glow, nullptr);
    // With stage 1 the glow-capable top goes from 0x80 to 0x80 + 0x40 + 0x10 = 0xD0, while skin
    // only gains 0x10 and goes from 0x1 to 0x11. The bit 0x40 is therefore the glow switch.
    Helper_SetClumpAllAtomicsEMUV(clump, glow, &uv, 1);
    // 0x10: the engine marks a material with a UV texture and transform as UV-animated.
    EXPECT_EQ(RpQelMaterialExtGetFlag(top), 0xD0u);
    EXPECT_EQ(RpQelMaterialExtGetFlag(skin), 0x11u) << "skin never glows";
    // Texture and transform reach the skin as well; only the glow bit is withheld from it.
    for (RpMaterial* material : {skin, top, pants}) {
        EXPECT_EQ(RpQelMaterialExtGetUVTexture(material), glow);
        EXPECT_EQ(RpQelMaterialExtGetUVTransform(material), &uv);
    }
    // Stage 0 takes away 0x40 alone: 0xD0 becomes 0x90, and the UV-animated mark stays.
    Helper_SetClumpAllAtomicsEMUV(clump, glow, &uv, 0);
    EXPECT_EQ(RpQelMaterialExtGetFlag(top), 0x90u);
    // Glow is switched on again so that the reset has a bit to clear; straight after stage 0 the
    // flag would already read 0x90.
    Helper_SetClumpAllAtomicsEMUV(clump, glow, &uv, 1);
    Helper_ResetClumpAllAtomicsEMUV(clump);
    EXPECT_EQ(RpQelMaterialExtGetFlag(top), 0x90u);
    // One reference from creation plus four from the materials makes 5. Setting the same texture
    // three times does not add up, and the reset does not let go of it.
    EXPECT_EQ(glow->refCount, 5) << "each of the four materials holds the glow texture";
    RpClumpDestroy(clump);
    // Destroying the clump gives back the four material references; the one left is the test's
    // own, dropped on the next line.
    EXPECT_EQ(glow->refCount, 1);
    RwTextureDestroy(glow);
}

// Collects the atomics in the clump's own order, which the callers match to boxes by index. The
// pointers are borrowed and end with the clump. The callback returns its atomic because a null
// would stop the walk.
std::vector<RpAtomic*> clumpAtomics(RpClump* clump)
{
    std::vector<RpAtomic*> atomics;
    RpClumpForAllAtomics(
        clump,
        [](RpAtomic* atomic, void* out) {
            static_cast<std::vector<RpAtomic*>*>(out)->push_back(atomic);
            return atomic;
        },
        &atomics);
    return atomics;
}

// Each toon atomic draws through the callback its two-sided flags ask for once the clump is toon-shaded.
TEST(RenderHelpers, TwoSidedToonAtomicsTakeTheTwoSidedCallbacks)
{
    FigureWorld world;
    VYR_SKIP_UNLESS_INSTALLED(world.Started(), "the engine's device driver is not built");
    vyr::tools::PropModel model;
    for (const char* name : {"plain", "no_edge", "edge", "bare"})
        model.boxes.push_back({.name = name, .centre = {0, 0.5f, 0}, .half = {0.5f, 0.5f, 0.5f}});
    RpClump* clump = readFigureClump(vyr::tools::PropModelWriter::Clump(model));
    ASSERT_NE(clump, nullptr);
    std::vector<RpAtomic*> atomics = clumpAtomics(clump);
    ASSERT_EQ(atomics.size(), 4u);
    // One entry per box, in the order of the names above. The second and fourth share 0x1, so what
    // sets them apart is the toon geometry alone.
    const std::uint32_t flags[] = {0x0, 0x1, 0x2, 0x1};
    // Stops at 3 on purpose: the fourth atomic must stay without toon geometry.
    for (std::size_t i = 0; i < 3; ++i) {
        RpGeometry* geometry = RpAtomicGetGeometry(atomics[i]);
        _rpToonGeometrySetToonGeo(geometry, _rpToonGeoInit(geometry->numVertices, geometry->numTriangles));
    }
    for (std::size_t i = 0; i < atomics.size(); ++i)
        RpQelAtomicSetFlag(atomics[i], flags[i]);
    SToonData toon{RpToonInkCreate(), nullptr};
    Helper_SetToonClump(clump, &toon);
    // These two are pointer variables. Ruling out null first keeps the comparisons below from
    // passing with null on both sides.
    ASSERT_NE(RpQelToonNotEdgeTwoSideCallBack, nullptr);
    ASSERT_NE(RpQelToonEdgeTwoSideCallBack, nullptr);
    EXPECT_EQ(atomics[0]->renderCallBack, &RpD3D9ToonFastSilhouetteAtomicRenderCallback);
    EXPECT_EQ(atomics[1]->renderCallBack, RpQelToonNotEdgeTwoSideCallBack) << "two-sided without edge";
    EXPECT_EQ(atomics[2]->renderCallBack, RpQelToonEdgeTwoSideCallBack) << "two-sided with edge";
    EXPECT_EQ(atomics[3]->renderCallBack, &AtomicDefaultRenderCallBack) << "no toon geometry: left alone";
    RpClumpDestroy(clump);
    // The ink was handed over by pointer, so it is destroyed only after the clump that was shaded
    // with it.
    RpToonInkDestroy(toon.pToonInk);
}

// A morphing atomic's sphere is brought up to date before it counts towards the clump's.
TEST(RenderHelpers, TheClumpSphereTakesAnInterpolatingAtomicsCurrentSphere)
{
    FigureWorld world;
    VYR_SKIP_UNLESS_INSTALLED(world.Started(), "the engine's device driver is not built");
    vyr::tools::PropModel model;
    model.boxes.push_back({.name = "box", .centre = {0, 0, 0}, .half = {1, 1, 1}});
    RpClump* clump = readFigureClump(vyr::tools::PropModelWriter::Clump(model));
    ASSERT_NE(clump, nullptr);
    RpAtomic* atomic = clumpAtomics(clump).at(0);
    const float radius = RpGeometryGetMorphTarget(RpAtomicGetGeometry(atomic), 0)->boundingSphere.radius;
    // The corners of the box lie about 1.73 from its centre. A radius above 1 is far enough from
    // the stale 0.25 for the two passes to give clearly different results.
    ASSERT_GT(radius, 1.0f);
    // The clean pass must take the stored 0.25 as it stands; the dirty pass must replace it with
    // the morph target's radius.
    for (const bool dirty : {false, true}) {
        atomic->boundingSphere.radius = 0.25f; // stale
        atomic->interpolator.flags = InterpolatorCreated | (dirty ? InterpolatorDirty : 0);
        // With both ends on morph target 0 the interpolated sphere is that target's own, so the
        // expected radius is known exactly.
        atomic->interpolator.startMorphTarget = atomic->interpolator.endMorphTarget = 0;
        RwSphere sphere{};
        Helper_ClumpCalcBoundingSphere(clump, &sphere);
        const RwV3d centre = RwFrameGetLTM(RpAtomicGetFrame(atomic))->pos;
        const RwV3d origin = RwFrameGetLTM(RpClumpGetFrame(clump))->pos;
        // The clump's sphere must reach the far side of the atomic's: the distance between the two
        // frame origins plus the atomic's radius. If the frames coincide, the distance is 0 and
        // the radius alone remains.
        const float reach = std::sqrt((centre.x - origin.x) * (centre.x - origin.x) +
                                      (centre.y - origin.y) * (centre.y - origin.y) +
                                      (centre.z - origin.z) * (centre.z - origin.z));
        EXPECT_NEAR(sphere.radius, reach + (dirty ? radius : 0.25f), 1e-4f) << dirty;
    }
    RpClumpDestroy(clump);
}

} // namespace
