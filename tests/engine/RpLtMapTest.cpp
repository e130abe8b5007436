// Light maps: atomics read with light-map data naming textures that exist or
// not (a checkerboard stands in), the size and flag rules, what is written
// back, and the render style over a world's sectors and tied atomics.
#include <gtest/gtest.h>

#include <vector>

#include "engine/RpLtMap.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

using vyr::tools::EngineStreamWriter;
using vyr::tools::StreamExtensions;

// Fixture that adds the light-map plugin to the engine and builds atomics by writing them to
// memory and reading them back.
class LightMaps : public SceneEngine
{
protected:
    // The base plugins go first and the light-map plugin is added to them. Attaching has to happen
    // before any object is created, because plugin data is part of each object's allocation.
    void attachPlugins() override
    {
        SceneEngine::attachPlugins();
        ASSERT_TRUE(RpLtMapPluginAttach());
    }
    // Writes an atomic with its geometry inline and the given extensions, then reads it through
    // the normal stream path. Null means that the chunk was not found or the read failed.
    RpAtomic* readAtomic(const std::vector<vyr::tools::StreamExtension>& extensions)
    {
        vyr::tools::StreamAtomic a;
        a.extensions = extensions;
        const vyr::tools::StreamGeometry g = quad(0x02);
        // This buffer backs the memory stream and must stay alive until RwStreamClose.
        vyr::tools::Bytes bytes = EngineStreamWriter().Atomic(a, &g);
        RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        RpAtomic* atomic = nullptr;
        if (RwStreamFindChunk(stream, rwID_ATOMIC, nullptr, nullptr))
            atomic = RpAtomicStreamRead(stream);
        RwStreamClose(stream, &memory);
        return atomic;
    }
    static RwTexture* texture(int32_t width, int32_t height)
    {
        // The returned texture carries one reference, which belongs to the caller.
        return RwTextureCreate(RwRasterCreate(width, height, 0, rwRASTERTYPETEXTURE));
    }
};

TEST_F(LightMaps, OnlySquarePowerOfTwoTexturesAreLightMaps)
{
    RpAtomic* atomic = RpAtomicCreate();
    // Both sides are powers of two, so it is the unequal sides that get this texture refused. The
    // atomic then holds nothing, and the test destroys the texture itself.
    RwTexture* wide = texture(256, 128);
    EXPECT_EQ(RpLtMapAtomicSetLightMap(atomic, wide), nullptr);
    EXPECT_EQ(RpLtMapAtomicGetLightMap(atomic), nullptr);
    RwTextureDestroy(wide);
    RwTexture* square = texture(256, 256);
    // On success the atomic takes over the caller's reference instead of adding one. That is why
    // square is never destroyed here, and why the count is 2 once the clone exists.
    EXPECT_EQ(RpLtMapAtomicSetLightMap(atomic, square), atomic);
    EXPECT_EQ(RpLtMapAtomicGetLightMap(atomic), square);
    EXPECT_EQ(_rpLtMapAtomicData(atomic)->lightMapSize, 256u);
    // The clone takes its own reference.
    RpAtomic* clone = RpAtomicClone(atomic);
    EXPECT_EQ(square->refCount, 2);
    RpAtomicDestroy(clone);
    RpAtomicDestroy(atomic);
}

TEST_F(LightMaps, AMissingLightMapIsACheckerboardOfItsName)
{
    // The arguments are the flags, a second word, the size and the texture name. Size 0 selects
    // the default of 128, while the second word, 7, is kept unchanged.
    RpAtomic* atomic = readAtomic({StreamExtensions::LtMapObject(1, 7, 0, "nowhere_lm")});
    ASSERT_NE(atomic, nullptr);
    RwTexture* map = RpLtMapAtomicGetLightMap(atomic);
    ASSERT_NE(map, nullptr);
    EXPECT_STREQ(map->name, "nowhere_lm");
    EXPECT_EQ(map->raster->width, 128);
    EXPECT_EQ(map->raster->height, 128);
    EXPECT_EQ(RwTexDictionaryFindNamedTexture(RwTexDictionaryGetCurrent(), "nowhere_lm"), map);
    EXPECT_EQ(_rpLtMapAtomicData(atomic)->lightMapSize, 128u);
    EXPECT_EQ(_rpLtMapAtomicData(atomic)->secondWord, 7u);
    EXPECT_EQ(atomic->pipeline, RpLtMapGetPlatformAtomicPipeline());
    RwImage* image = RwImageCreate(128, 128, 32);
    ASSERT_NE(RwImageAllocatePixels(image), nullptr);
    ASSERT_NE(RwImageSetFromRaster(image, map->raster), nullptr);
    // At 4 bytes a pixel, offset 0 is the first pixel, 4 the second, and stride + 4 the second
    // pixel of the next row. White, black, white shows squares one pixel wide, and byte 7, the
    // alpha of the black pixel, shows that it is opaque.
    EXPECT_EQ(image->cpPixels[0], 255);
    EXPECT_EQ(image->cpPixels[4], 0);
    EXPECT_EQ(image->cpPixels[image->stride + 4], 255);
    EXPECT_EQ(image->cpPixels[7], 255);
    RwImageDestroy(image);
    // A second object naming it shares the texture.
    RpAtomic* other = readAtomic({StreamExtensions::LtMapObject(1, 0, 0, "nowhere_lm")});
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(RpLtMapAtomicGetLightMap(other), map);
    RpAtomicDestroy(other);
    RpAtomicDestroy(atomic);

    RpAtomic* huge = readAtomic({StreamExtensions::LtMapObject(1, 0, 8192, "too_big_lm")});
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(RpLtMapAtomicGetLightMap(huge), nullptr);
    EXPECT_NE(huge->pipeline, RpLtMapGetPlatformAtomicPipeline());
    RpAtomicDestroy(huge);
}

TEST_F(LightMaps, ChunksOfAnotherLengthFailTheRead)
{
    vyr::tools::StreamExtension cut = StreamExtensions::LtMapObject(1, 0, 0, "x");
    // Drops the last four bytes, so the extension is shorter than the fixed length the reader
    // expects.
    cut.payload.resize(cut.payload.size() - 4);
    EXPECT_EQ(readAtomic({cut}), nullptr);
    vyr::tools::StreamExtension wrongInner = StreamExtensions::LtMapObject(1, 0, 0, "x");
    // Byte 4 is the low byte of the inner chunk's length, after its 4-byte type. The outer length
    // stays right, so only the check on the inner one can fail.
    wrongInner.payload[4] = 40;
    EXPECT_EQ(readAtomic({wrongInner}), nullptr);
    clearEngineError();
}

TEST_F(LightMaps, FlagRulesFollowTheLightMapAndTheGeometry)
{
    struct Case {
        uint32_t geometryFlags;
        bool vertexLight;
    };
    // Vertex lighting needs both geometry bits, 0x08 and 0x10. Either one alone is refused, and
    // 0x18 is accepted.
    for (const Case c : {Case{0x02 | 0x10, false}, Case{0x02 | 0x08, false}, Case{0x02 | 0x18, true}}) {
        RpAtomic* atomic = RpAtomicCreate();
        RpGeometry* geometry = RpGeometryCreate(3, 1, c.geometryFlags);
        RpAtomicSetGeometry(atomic, geometry, 0);
        // The atomic holds its own reference to the geometry, so the test can drop its one at
        // once.
        RpGeometryDestroy(geometry);
        EXPECT_EQ(RtLtMapAtomicSetFlags(atomic, LtMapObjectVertexLight) != nullptr, c.vertexLight);
        RpAtomicDestroy(atomic);
    }
    RpAtomic* atomic = RpAtomicCreate();
    // An atomic without geometry cannot take the vertex-light flag either.
    EXPECT_EQ(RtLtMapAtomicSetFlags(atomic, LtMapObjectVertexLight), nullptr);
    RpLtMapAtomicSetLightMap(atomic, texture(64, 64));
    ASSERT_EQ(RtLtMapAtomicSetFlags(atomic, LtMapObjectLightMap), atomic);
    EXPECT_EQ(RtLtMapAtomicSetFlags(atomic, 0), nullptr);
    EXPECT_EQ(RtLtMapAtomicGetFlags(atomic), static_cast<uint32_t>(LtMapObjectLightMap));
    // Only flagged data is written, whatever texture is held.
    const int32_t flagged = _rwPluginRegistryGetSize(&atomicTKList, atomic);
    // The flags are cleared directly in the plugin data because the setter has just refused to do
    // so while a light map is held. The size then falls by 68 bytes: a 12-byte chunk header and 56
    // bytes of body.
    _rpLtMapAtomicData(atomic)->flags = 0;
    EXPECT_EQ(flagged - _rwPluginRegistryGetSize(&atomicTKList, atomic), 12 + 56);
    RpAtomicDestroy(atomic);

    RpMaterial* material = RpMaterialCreate();
    // A material starts with no flags and a density of 1.
    EXPECT_EQ(RtLtMapMaterialGetFlags(material), 0u);
    EXPECT_FLOAT_EQ(_rpLtMapMaterialData(material)->lightMapDensity, 1.0f);
    RtLtMapMaterialSetFlags(material, 3);
    EXPECT_EQ(RtLtMapMaterialGetFlags(material), 3u);
    RpMaterialDestroy(material);
}

// Only taking the light-map flag away from an atomic that holds a light map
// is refused; an atomic given its light map before its flags may take any.
TEST_F(LightMaps, OnlyClearingTheLightMapFlagOfALitAtomicIsRefused)
{
    struct Case {
        uint32_t before;
        bool withLightMap;
        uint32_t wanted;
        bool accepted;
    };
    for (const Case c : {Case{LtMapObjectLightMap, true, 0, false}, Case{0, true, 0, true},
                         Case{0, true, LtMapObjectLightMap, true}, Case{LtMapObjectLightMap, false, 0, true},
                         Case{LtMapObjectLightMap, true, LtMapObjectLightMap, true}}) {
        RpAtomic* atomic = RpAtomicCreate();
        // The flags are set before the light map, since the order decides the outcome. Setting a
        // light map does not raise the flag by itself, so in the second case the flags are still 0
        // and setting 0 takes nothing away.
        if (c.before) {
            ASSERT_EQ(RtLtMapAtomicSetFlags(atomic, c.before), atomic);
        }
        if (c.withLightMap) {
            ASSERT_EQ(RpLtMapAtomicSetLightMap(atomic, texture(32, 32)), atomic);
        }
        EXPECT_EQ(RtLtMapAtomicSetFlags(atomic, c.wanted) != nullptr, c.accepted)
            << c.before << " " << c.withLightMap << " " << c.wanted;
        // A refused call must leave the earlier flags untouched.
        EXPECT_EQ(RtLtMapAtomicGetFlags(atomic), c.accepted ? c.wanted : c.before);
        RpAtomicDestroy(atomic);
    }
}

TEST_F(LightMaps, TheRenderStyleSetsTheFilterOfEveryLightMapInTheWorld)
{
    using vyr::tools::StreamWorld;
    using vyr::tools::StreamWorldNode;
    StreamWorld w;
    // The world reaches to x = 2 and the plane below cuts axis 0 at 1, which gives two sectors,
    // each with its own light map.
    w.sup = {2, 1, 1};
    w.extensions = {StreamExtensions::LtMapWorld(5)};
    vyr::tools::StreamWorldSector left, right;
    left.extensions = {StreamExtensions::LtMapObject(1, 0, 16, "left_lm")};
    right.extensions = {StreamExtensions::LtMapObject(1, 0, 16, "right_lm")};
    w.root = StreamWorldNode::Plane(0, 1, StreamWorldNode::Leaf(left), StreamWorldNode::Leaf(right));
    vyr::tools::Bytes bytes = EngineStreamWriter().World(w);
    RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    ASSERT_TRUE(RwStreamFindChunk(stream, rwID_WORLD, nullptr, nullptr));
    RpWorld* world = RpWorldStreamRead(stream);
    RwStreamClose(stream, &memory);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(_rpLtMapWorldData(world)->flags, 1u);
    EXPECT_EQ(_rpLtMapWorldData(world)->value, 5u);
    // The casts hold only because this world's root is a plane with a leaf on either side; a world
    // of one sector would have no plane here.
    auto* plane = reinterpret_cast<RpPlaneSector*>(world->rootSector);
    auto* leftSector = reinterpret_cast<RpWorldSector*>(plane->leftSubTree);
    RwTexture* leftMap = RpLtMapWorldSectorGetLightMap(leftSector);
    ASSERT_NE(leftMap, nullptr);
    EXPECT_EQ(leftSector->pipeline, RpLtMapGetPlatformWorldSectorPipeline());

    RpClump* clump = RpClumpCreate();
    RwFrame* frame = RwFrameCreate();
    RpClumpSetFrame(clump, frame);
    RpAtomic* atomic = readAtomic({StreamExtensions::LtMapObject(1, 0, 16, "atomic_lm")});
    ASSERT_NE(atomic, nullptr);
    // The sphere spans 0.4 to 0.6 on each axis, well inside the left sector. The atomic keeps its
    // own copy, so both are set.
    atomic->geometry->morphTarget[0].boundingSphere = RwSphere{{0.5f, 0.5f, 0.5f}, 0.1f};
    atomic->boundingSphere = atomic->geometry->morphTarget[0].boundingSphere;
    RpAtomicSetFrame(atomic, frame);
    RpClumpAddAtomic(clump, atomic);
    RpWorldAddClump(world, clump);
    // Synchronising the frames ties the atomic to the sectors it overlaps. The render style
    // reaches atomics through those ties, so this must come before RpLtMapSetRenderStyle.
    _rwFrameSyncDirty();
    const std::vector<RwTexture*> maps{
        leftMap, RpLtMapWorldSectorGetLightMap(reinterpret_cast<RpWorldSector*>(plane->rightSubTree)),
        RpLtMapAtomicGetLightMap(atomic)};
    // Point sampling goes first and style 0 second, so the second pass proves that the filter is
    // put back on all three maps.
    for (uint32_t style : {static_cast<uint32_t>(rpLTMAPSTYLEPOINTSAMPLE), 0u}) {
        EXPECT_EQ(RpLtMapSetRenderStyle(style, world), 1);
        for (RwTexture* map : maps)
            EXPECT_EQ(RwTextureGetFilterMode(map), style ? 1 : 6) << map->name;
    }
    // A null world is accepted and still reports success.
    EXPECT_EQ(RpLtMapSetRenderStyle(0, nullptr), 1);
    // The clump is still in the world and its atomic tied to a sector, so it goes before the world
    // does.
    RpClumpDestroy(clump);
    RpWorldDestroy(world);
}

} // namespace
