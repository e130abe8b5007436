// Material effects data: effect values and their slots, chunks written by the
// stream writer (kinds matched to slots, textures held), copies, and the UV
// transform hand-over.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/RpGeometry.h"
#include "engine/RpMatFX.h"
#include "engine/RpMaterial.h"
#include "engine/RwPlugin.h"
#include "engine/RwTexture.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

using vyr::tools::StreamMatFXSlot;

// Names starting "missing" stand for files the data folder lacks.
RwTexture* matfxNamedRead(const char* name, const char*)
{
    // Seven characters are compared, so only the prefix counts: "missing-sky" and "missing-dual"
    // both give null, while "sky" goes on to get a texture.
    if (std::strncmp(name, "missing", 7) == 0)
        return nullptr;
    // The texture has no raster. Name and reference count are all that the tests look at, so no
    // image data is needed.
    RwTexture* texture = RwTextureCreate(nullptr);
    RwTextureSetName(texture, name);
    return texture;
}

// Fixture for effects read from a stream. It adds the effects plugin to those of SceneEngine and
// answers texture reads from matfxNamedRead, so a test can choose by name alone which textures are
// found. Most tests pass a hand-built chunk to withEffects and then look at the slots of material
// 0 in the geometry that comes back.
class MaterialEffects : public SceneEngine
{
protected:
    void attachPlugins() override
    {
        SceneEngine::attachPlugins();
        ASSERT_TRUE(RpMatFXPluginAttach());
    }
    void SetUp() override
    {
        // The base set-up runs first, and the callback goes in afterwards. From then on each
        // texture name met while reading a geometry ends in matfxNamedRead.
        SceneEngine::SetUp();
        RwTextureSetReadCallBack(&matfxNamedRead);
    }
    // Puts the extension on the first material of a quad, writes the geometry to bytes and reads
    // it back through the engine. Null means the chunk was not found or the reader refused it,
    // which is what RejectedChunks relies on. The caller owns the returned geometry and has to
    // destroy it.
    RpGeometry* withEffects(const vyr::tools::StreamExtension& extension)
    {
        vyr::tools::StreamGeometry g = quad(0x02);
        g.materials[0].extensions = {extension};
        vyr::tools::EngineStreamWriter writer;
        vyr::tools::Bytes bytes = writer.Geometry(g);
        // RwMemory refers to the vector's storage and does not copy it, so `bytes` must stay alive
        // and unchanged until the stream is closed below.
        RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        RpGeometry* geometry = nullptr;
        // Finding the chunk consumes its header and leaves the stream at the body, which is where
        // RpGeometryStreamRead starts.
        if (RwStreamFindChunk(stream, rwID_GEOMETRY, nullptr, nullptr))
            geometry = RpGeometryStreamRead(stream);
        // The close is reached after a refused read as well, so the rejected cases leave no stream
        // open.
        RwStreamClose(stream, &memory);
        return geometry;
    }
    static vyr::tools::StreamTexture named(const char* name)
    {
        vyr::tools::StreamTexture t;
        t.name = name;
        return t;
    }
};

// Setting an effects value decides the kind of both slots. The dual UV value fills slot 0 with
// kind 5 and slot 1 with kind 4. Setting the same value again keeps what the slots hold, and a
// different value resets them.
TEST_F(MaterialEffects, EffectValuesFillTheirSlots)
{
    RpMaterial* material = RpMaterialCreate();
    // An unknown value and a null material are both refused with a null result; success returns
    // the material itself.
    EXPECT_EQ(RpMatFXMaterialSetEffects(material, 7), nullptr);
    EXPECT_EQ(RpMatFXMaterialSetEffects(nullptr, 1), nullptr);
    ASSERT_EQ(RpMatFXMaterialSetEffects(material, rpMATFXEFFECTDUALUVTRANSFORM), material);
    rpMatFXMaterialData* data = _rpMatFXMaterialData(material);
    EXPECT_EQ(data->data[0].kind, 5u);
    EXPECT_EQ(data->data[1].kind, 4u);
    RwMatrix base, dual;
    ASSERT_EQ(RpMatFXMaterialSetUVTransformMatrices(material, &base, &dual), material);
    // The slot keeps the address it was given, not a copy of the matrix. Matrices handed over must
    // therefore outlive their use by the material; here they are locals that live until after it
    // is destroyed.
    EXPECT_EQ(data->data[0].baseTransform, &base);
    data->data[1].srcBlendMode = 5;
    RpMatFXMaterialSetEffects(material, rpMATFXEFFECTDUALUVTRANSFORM); // same value keeps the values
    EXPECT_EQ(data->data[1].srcBlendMode, 5);
    // Moving to another effects value clears slot 1, so the blend mode of 5 set above is back to
    // 0.
    RpMatFXMaterialSetEffects(material, rpMATFXEFFECTENVMAP);
    EXPECT_EQ(data->data[1].srcBlendMode, 0);
    // With the environment map set there is no UV transform slot to take the matrices, so the call
    // that succeeded earlier now returns null.
    EXPECT_EQ(RpMatFXMaterialSetUVTransformMatrices(material, &base, &dual), nullptr);
    RpMaterialDestroy(material);
}

// The chunk stores the environment map first and the bump map second, yet the bump map must land
// in slot 0 and the environment map in slot 1. The reader has to place each part by its kind and
// not by its position in the chunk.
TEST_F(MaterialEffects, BumpEnvChunkMatchesKindsToSlotsAndWritesBackTheSameSize)
{
    // The values are, in order: kind, coefficient, frame buffer alpha, source and destination
    // blend modes, bump texture, texture. The checks below follow them into the slots.
    StreamMatFXSlot env{2, 0.75f, 1, 0, 0, std::nullopt, named("sky")};
    StreamMatFXSlot bump{1, 0.5f, 0, 0, 0, named("bumps"), named("base")};
    const vyr::tools::StreamExtension extension = vyr::tools::StreamExtensions::MatFX(3, env, bump);
    RpGeometry* geometry = withEffects(extension);
    ASSERT_NE(geometry, nullptr);
    RpMaterial* material = RpGeometryGetMaterial(geometry, 0);
    rpMatFXMaterialData* data = _rpMatFXMaterialData(material);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data[0].kind, 1u);
    ASSERT_NE(data->data[0].bumpTexture, nullptr);
    EXPECT_STREQ(data->data[0].bumpTexture->name, "bumps");
    EXPECT_FLOAT_EQ(data->data[0].coefficient, 0.5f);
    EXPECT_EQ(data->data[1].kind, 2u);
    EXPECT_STREQ(data->data[1].texture->name, "sky");
    EXPECT_EQ(data->data[1].fbAlpha, 1);
    // One reference means the slot is the sole holder; a reader that kept its own reference as
    // well would leave 2 here and leak the texture.
    EXPECT_EQ(data->data[1].texture->refCount, 1);
    // The size is the 12-byte chunk header plus the payload that was read, so writing the material
    // back takes as many bytes as came in. It also shows that no other plugin adds data to this
    // material.
    EXPECT_EQ(_rwPluginRegistryGetSize(&materialTKList, material), int32_t(12 + extension.payload.size()));
    RpGeometryDestroy(geometry);
}

// Each of these payloads must make the whole geometry read fail. That differs from a texture that
// is properly described but cannot be found, which the next test covers.
TEST_F(MaterialEffects, RejectedChunks)
{
    struct Case {
        const char* what;
        vyr::tools::StreamExtension extension;
    } cases[] = {
        {"effects value 7", vyr::tools::StreamExtensions::MatFX(7, {}, {})},
        {"texture announced but missing",
         [] {
             // The lambda is called on the spot, so the payload can be altered inside the
             // initialiser. The slot is built without a texture, so no texture chunk follows the
             // presence word that is switched on next.
             auto e =
                 vyr::tools::StreamExtensions::MatFX(4, StreamMatFXSlot{4, 0, 0, 1, 2, std::nullopt, std::nullopt}, {});
             e.payload[16] = 1; // presence word of the dual texture
             return e;
         }()},
        {"short",
         [] {
             auto e = vyr::tools::StreamExtensions::MatFX(2, StreamMatFXSlot{2}, {});
             // Ten bytes end two bytes into the third 4-byte word, so the data runs out in the
             // middle of a value.
             e.payload.resize(10);
             return e;
         }()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withEffects(c.extension), nullptr) << c.what;
        // Clearing the error after each refusal keeps one case's failure from being carried into
        // the next.
        clearEngineError();
    }
}

TEST_F(MaterialEffects, AnEffectTextureThatCannotBeFoundLeavesItsSlotEmptyAndTheModelReads)
{
    // A model whose environment, dual or bump texture is missing from the data
    // still loads, as a material whose own texture is missing does.
    struct Case {
        const char* what;
        int32_t effects;
        StreamMatFXSlot slot;
        const char* texture; // what the slot holds afterwards, null for nothing
        bool bump;           // whether a bump texture is held
    } cases[] = {
        {"environment map", 2, StreamMatFXSlot{2, 0.75f, 1, 0, 0, std::nullopt, named("missing-sky")}, nullptr,
         false},
        {"dual texture", 4, StreamMatFXSlot{4, 0, 0, 1, 2, std::nullopt, named("missing-dual")}, nullptr, false},
        {"bump map without its bumps", 1, StreamMatFXSlot{1, 0.5f, 0, 0, 0, named("missing-bumps"), named("base")},
         "base", false},
        {"bump map without its base", 1, StreamMatFXSlot{1, 0.5f, 0, 0, 0, named("bumps"), named("missing-base")},
         nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RpGeometry* geometry = withEffects(vyr::tools::StreamExtensions::MatFX(c.effects, c.slot, {}));
        // The error state is cleared before the checks, so this test makes no statement on whether
        // a missing texture sets an error. What it requires is that the geometry is returned.
        clearEngineError();
        ASSERT_NE(geometry, nullptr);
        const rpMatFXEffectSlot& slot = _rpMatFXMaterialData(RpGeometryGetMaterial(geometry, 0))->data[0];
        // The kind stays set even when the texture is null. Code that uses a slot must therefore
        // test the texture pointer and not take the kind as proof that one is there.
        EXPECT_EQ(slot.kind, uint32_t(c.slot.kind));
        if (c.texture) {
            ASSERT_NE(slot.texture, nullptr);
            EXPECT_STREQ(slot.texture->name, c.texture);
        } else {
            EXPECT_EQ(slot.texture, nullptr);
        }
        // The two textures of a bump slot are resolved separately: losing "missing-bumps" still
        // leaves "base" held, and losing "missing-base" still leaves the bump texture.
        EXPECT_EQ(slot.bumpTexture != nullptr, c.bump);
        // The plain values of the slot have to survive the missing texture, so the coefficient,
        // alpha and blend mode are checked as well.
        if (c.slot.kind == 2) {
            EXPECT_FLOAT_EQ(slot.coefficient, 0.75f);
            EXPECT_EQ(slot.fbAlpha, 1);
        }
        if (c.slot.kind == 4) {
            EXPECT_EQ(slot.dstBlendMode, 2);
        }
        RpGeometryDestroy(geometry);
    }
}

// Follows the reference count of one texture through a copy. The count goes from 1 to 2 when the
// plugin data is copied and back to 1 when the copy is destroyed, so each material releases just
// the reference it took.
TEST_F(MaterialEffects, CopyHoldsAnotherTextureReferenceAndValueZeroWritesNothing)
{
    RpGeometry* geometry = withEffects(
        vyr::tools::StreamExtensions::MatFX(4, StreamMatFXSlot{4, 0, 0, 1, 2, std::nullopt, named("dual")}, {}));
    ASSERT_NE(geometry, nullptr);
    RpMaterial* material = RpGeometryGetMaterial(geometry, 0);
    // This pointer is borrowed from the slot and no reference is added for it, so it is used only
    // while the material still holds the texture.
    RwTexture* dual = _rpMatFXMaterialData(material)->data[0].texture;
    ASSERT_NE(dual, nullptr);
    EXPECT_EQ(_rpMatFXMaterialData(material)->data[0].dstBlendMode, 2);
    RpMaterial* copy = RpMaterialCreate();
    // Only the plugin data is copied through the registry; the material's own fields are not part
    // of this call.
    ASSERT_NE(_rwPluginRegistryCopyObject(&materialTKList, copy, material), nullptr);
    EXPECT_EQ(dual->refCount, 2);
    RpMaterialDestroy(copy);
    EXPECT_EQ(dual->refCount, 1);
    RpMatFXMaterialSetEffects(material, 0);
    // With the effects value 0 the size is 0, not 12: the chunk is left out altogether, header
    // included.
    EXPECT_EQ(_rwPluginRegistryGetSize(&materialTKList, material), 0);
    RpGeometryDestroy(geometry);
}

// Reads a world split at 0.5 on axis 0, where only the left leaf carries the effects chunk. The
// flag belongs to each sector: the right one starts at 0 and changes only when it is enabled by
// call.
TEST_F(MaterialEffects, WorldSectorsCarryTheEffectsFlag)
{
    vyr::tools::StreamWorld w;
    vyr::tools::StreamWorldSector flagged;
    flagged.extensions = {vyr::tools::StreamExtensions::MatFXEnabled()};
    w.root = vyr::tools::StreamWorldNode::Plane(0, 0.5f, vyr::tools::StreamWorldNode::Leaf(flagged),
                                                vyr::tools::StreamWorldNode::Leaf());
    vyr::tools::Bytes bytes = vyr::tools::EngineStreamWriter().World(w);
    RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    ASSERT_TRUE(RwStreamFindChunk(stream, rwID_WORLD, nullptr, nullptr));
    RpWorld* world = RpWorldStreamRead(stream);
    RwStreamClose(stream, &memory);
    ASSERT_NE(world, nullptr);
    // The casts hold because the root written above is a plane and both of its children are
    // leaves. A world with another tree shape would need its sector types checked first.
    auto* plane = reinterpret_cast<RpPlaneSector*>(world->rootSector);
    auto* left = reinterpret_cast<RpWorldSector*>(plane->leftSubTree);
    auto* right = reinterpret_cast<RpWorldSector*>(plane->rightSubTree);
    EXPECT_EQ(RpMatFXWorldSectorQueryEffects(left), 1);
    EXPECT_EQ(RpMatFXWorldSectorQueryEffects(right), 0);
    EXPECT_EQ(RpMatFXWorldSectorEnableEffects(right), right);
    EXPECT_EQ(RpMatFXWorldSectorQueryEffects(right), 1);
    RpWorldDestroy(world);
}

} // namespace
