// The material extension, the per-atomic record, user data arrays and object
// ids: their setters and rules, and their chunks in streams the writer made.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/RpGeometry.h"
#include "engine/RpId.h"
#include "engine/RpMesh.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpQelMaterialExt.h"
#include "engine/RpUserData.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldSector.h"
#include "engine/RwTexture.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

// Attaches the four plugins on top of the base scene, so that the objects made in the tests carry
// their data.
class GamePlugins : public SceneEngine
{
protected:
    // Attaching a plugin reserves room in the objects it extends, so it has to happen before any
    // such object is created.
    void attachPlugins() override
    {
        SceneEngine::attachPlugins();
        ASSERT_TRUE(RpQelMatFxPluginAttach());
        ASSERT_TRUE(RpQelAtomicPluginAttach());
        ASSERT_TRUE(RpUserDataPluginAttach());
        ASSERT_TRUE(RpIdPluginAttach());
    }
};

// Little-endian payload builder.
struct Payload {
    // Each method appends to this buffer and returns the builder, so a chunk can be written as one
    // chain in stream order.
    vyr::tools::Bytes bytes;
    Payload& i32(int32_t v)
    {
        // The lowest byte goes first, so 0x33 becomes 33 00 00 00. Shifting the unsigned value
        // keeps negative numbers well defined.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Payload& f32(float v)
    {
        // The bit pattern is copied, not the value converted: 2.5 is stored as 0x40200000 and not
        // as the integer 2.
        int32_t bits;
        std::memcpy(&bits, &v, 4);
        return i32(bits);
    }
    Payload& u16(uint16_t v)
    {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
        return *this;
    }
    Payload& text(const std::string& s)
    {
        if (s.empty())
            return i32(0);
        i32(static_cast<int32_t>(s.size() + 1));
        bytes.insert(bytes.end(), s.begin(), s.end());
        bytes.push_back(0);
        return *this;
    }
};

// Null from the callback stops the walk at the first atomic, and a clump without atomics gives
// null.
RpAtomic* firstAtomic(RpClump* clump)
{
    RpAtomic* found = nullptr;
    RpClumpForAllAtomics(
        clump,
        [](RpAtomic* a, void* d) -> RpAtomic* {
            *static_cast<RpAtomic**>(d) = a;
            return nullptr;
        },
        &found);
    return found;
}

TEST_F(GamePlugins, MaterialExtensionTexturesAndFlags)
{
    RpMaterial* material = RpMaterialCreate();
    RwTexture* texture = RwTextureCreate(nullptr);
    EXPECT_EQ(RpQelMaterialExtSetTexture(material, nullptr), 0) << "nothing to clear";
    EXPECT_EQ(RpQelMaterialExtSetTexture(material, texture), 1);
    EXPECT_EQ(RpQelMaterialExtSetTexture(material, texture), 1);
    // One reference is the creator's and one the material's. Setting the same texture a second
    // time must not add a third.
    EXPECT_EQ(texture->refCount, 2);
    EXPECT_EQ(RpQelMaterialExtGetTexture(material), texture);

    // The UV animation flag needs both parts: the transform alone leaves it clear, and adding the
    // UV texture raises it.
    RwMatrix transform{};
    RpQelMaterialExtSetUVTransform(material, &transform);
    EXPECT_EQ(RpQelMaterialExtGetFlag(material) & rpQELMATEXTUVANIM, 0u);
    RpQelMaterialExtSetUVTexture(material, texture);
    EXPECT_EQ(RpQelMaterialExtGetFlag(material) & rpQELMATEXTUVANIM, rpQELMATEXTUVANIM);
    // Black adds nothing to the colour, so the flag stays clear although the colour is stored with
    // full alpha. One channel above zero, as with green 9 below, is enough to raise it.
    RpQelMaterialExtSetAddColor(material, 0, 0, 0);
    EXPECT_EQ(RpQelMaterialExtGetAddColor(material)->alpha, 255);
    EXPECT_EQ(RpQelMaterialExtGetFlag(material) & rpQELMATEXTADDCOLOR, 0u);
    RpQelMaterialExtSetAddColor(material, 0, 9, 0);
    RpQelMaterialExtSetEnvMapTexture(material, texture);
    // The whole flag word is compared, so an extra bit would fail the test as well as a lost one.
    EXPECT_EQ(RpQelMaterialExtGetFlag(material), rpQELMATEXTUVANIM | rpQELMATEXTADDCOLOR | rpQELMATEXTENVMAP);
    RpQelMaterialExtSetEnvMapTexture(material, nullptr);
    EXPECT_EQ(RpQelMaterialExtGetFlag(material), 0u) << "clearing the environment map clears every flag";
    RpQelMaterialExtSetEmblemTex(material, texture);
    EXPECT_EQ(RpQelMaterialExtGetDogiColor(material)->blue, 255);

    // The execute call receives only the address of this block and has to find the material
    // through it, so the material stays the first member. The counter behind it belongs to the
    // test.
    struct Block {
        RpMaterial* material;
        int calls;
    } block{material, 0};
    EXPECT_EQ(RpQelMaterialExecuteRenderCB(&block), &block) << "no callback returns the block";
    // A lambda without captures converts to a plain function pointer, so the count has to travel
    // through the block. Its null result must come back unchanged, unlike the block returned when
    // no callback is set.
    RpQelMaterialSetRenderCB(material, [](void* p) -> void* {
        ++static_cast<Block*>(p)->calls;
        return nullptr;
    });
    EXPECT_EQ(RpQelMaterialExecuteRenderCB(&block), nullptr);
    EXPECT_EQ(block.calls, 1);

    // At this point the test holds one reference and the material three. Clearing the environment
    // map dropped its own reference and the flags, but the UV texture is still held. The count can
    // be read after the material is destroyed because the test's reference keeps the texture
    // alive.
    const int32_t before = texture->refCount;
    RpMaterialDestroy(material);
    EXPECT_EQ(texture->refCount, before - 3) << "extra, UV and emblem references go with the material";
    RwTextureDestroy(texture);
}

// Takes the place of a texture lookup: any name yields a new texture carrying that name, so a test
// can tell which name the stream asked for. The second name is ignored.
RwTexture* namedRead(const char* name, const char*)
{
    RwTexture* texture = RwTextureCreate(nullptr);
    RwTextureSetName(texture, name);
    return texture;
}

TEST_F(GamePlugins, MaterialExtensionCarriesItsTextureInTheStream)
{
    // Textures in a stream are found by name through this callback, so it is set before the clump
    // is read.
    RwTextureSetReadCallBack(&namedRead);
    vyr::tools::EngineStreamWriter writer;
    vyr::tools::StreamTexture extra;
    extra.name = "emblemsource";
    const vyr::tools::StreamExtension materialExt = vyr::tools::StreamExtensions::QelMaterial(extra);
    const vyr::tools::Bytes& payload = materialExt.payload;
    vyr::tools::StreamGeometry g = quad(0x02);
    g.materials[0].extensions = {materialExt, vyr::tools::StreamExtensions::Id(7)};
    // The prepared geometry replaces the one at index 1, which the checks below reach through the
    // clump's first atomic.
    auto m = model();
    m.geometries[1] = g;
    RpClump* clump = readClump(writer.Clump(m));
    ASSERT_NE(clump, nullptr);
    RpMaterial* material = RpAtomicGetGeometry(firstAtomic(clump))->matList.materials[0];
    ASSERT_NE(RpQelMaterialExtGetTexture(material), nullptr);
    EXPECT_STREQ(RpQelMaterialExtGetTexture(material)->name, "emblemsource");
    EXPECT_EQ(*_rpIdOf(material, _rpIdGetOffsets().material), 7u);
    const int32_t size = _rwPluginRegistryGetSize(&materialTKList, material);
    // Each chunk has a 12-byte header, so the material's chunk counts 12 plus its payload and the
    // id chunk 12 + 4.
    EXPECT_EQ(size, static_cast<int32_t>(12 + payload.size() + 12 + 4));
    // With the texture marked as inline only the id chunk is left, 16 bytes in all.
    _rpQelMaterialExtOf(material)->inlineTexture = 1;
    EXPECT_EQ(_rwPluginRegistryGetSize(&materialTKList, material), 12 + 4) << "an inline texture writes no chunk";
    RpClumpDestroy(clump);
}

TEST_F(GamePlugins, AtomicRecordFormatsAndCopies)
{
    auto m = model();
    // A single atomic is kept, so the one that is checked is the one that carries the payload.
    m.atomics.resize(1);
    // The leading 16-bit number selects the layout. Layout 0 holds only the flags, and layout 1
    // adds a 16-bit number and a float but no environment texture name, which therefore reads as
    // 0. A layout of 3 is refused, and so is layout 2 when it ends after the flags.
    struct Case {
        vyr::tools::Bytes payload;
        bool reads;
        uint32_t flags;
        uint16_t env;
    } cases[] = {
        {Payload{}.u16(0).i32(0x33).bytes, true, 0x33, 0},
        {Payload{}.u16(1).i32(0x44).u16(5).f32(2.5f).bytes, true, 0x44, 0},
        {vyr::tools::StreamExtensions::QelAtomic(0x55, 5, 2.5f, 9).payload, true, 0x55, 9},
        {Payload{}.u16(3).i32(0x55).u16(5).f32(2.5f).u16(9).bytes, false, 0, 0},
        {Payload{}.u16(2).i32(0x55).bytes, false, 0, 0},
    };
    for (const Case& c : cases) {
        m.atomics[0].extensions = {{rwID_QELATOMIC, c.payload}};
        vyr::tools::EngineStreamWriter writer;
        RpClump* clump = readClump(writer.Clump(m));
        ASSERT_EQ(clump != nullptr, c.reads);
        // A refused payload fails the whole clump, so there is nothing further to check or
        // destroy.
        if (!clump)
            continue;
        RpAtomic* atomic = firstAtomic(clump);
        EXPECT_EQ(RpQelAtomicGetFlag(atomic), c.flags);
        EXPECT_EQ(RpQelAtomicGetEnvTexName(atomic), c.env);
        // The size is 14 whichever layout was read: 2 + 4 + 2 + 4 + 2.
        EXPECT_EQ(Plugin_StreamGetSize(atomic, 0, 0), 14);
        // Only the address of this variable matters, as a pointer that can be recognised again. It
        // is passed below as a texture too, and the test never follows it.
        int owner = 0;
        RpQelClumpSetData(clump, &owner);
        RpQelAtomicSetAlpha(atomic, 7);
        RpQelAtomicSetUserDat4RwTex(atomic, reinterpret_cast<RwTexture*>(&owner));
        EXPECT_EQ(RpQelAtomicGetUserDat(atomic), &owner);
        // A clone takes over the flags and the environment texture name, which came from the
        // stream. The owner pointer and the alpha set at run time start afresh, at null and 255
        // instead of 7.
        RpAtomic* clone = RpAtomicClone(atomic);
        EXPECT_EQ(RpQelAtomicGetFlag(clone), c.flags);
        EXPECT_EQ(RpQelAtomicGetEnvTexName(clone), c.env);
        EXPECT_EQ(RpQelAtomicGetData(clone), nullptr);
        EXPECT_EQ(RpQelAtomicGetAlpha(clone), 255);
        EXPECT_EQ(RpQelAtomicGetData(atomic), &owner);
        RpAtomicDestroy(clone);
        RpClumpDestroy(clump);
    }
    // A null atomic is accepted: the getter gives 0 and the setter hands back null.
    EXPECT_EQ(RpQelAtomicGetFlag(nullptr), 0u);
    EXPECT_EQ(RpQelAtomicSetFlag(nullptr, 1), nullptr);
}

TEST_F(GamePlugins, UserDataArraysReadCheckAndCopy)
{
    using vyr::tools::StreamExtensions;
    using vyr::tools::StreamUserDataArray;
    // One array of each format: 1 holds integers, 2 floats and 3 strings. Each entry fills only
    // the list that its format uses.
    const vyr::tools::StreamExtension userData = StreamExtensions::UserData({
        StreamUserDataArray{"ints", 1, {10, -20}, {}, {}},
        StreamUserDataArray{"", 2, {}, {0.5f}, {}},
        StreamUserDataArray{"names", 3, {}, {}, {"bone", ""}},
    });
    const vyr::tools::Bytes& arrays = userData.payload;
    auto m = model();
    m.geometries[1].extensions = {userData};
    m.frames[1].extensions = {userData, StreamExtensions::Id(9)};
    vyr::tools::EngineStreamWriter writer;
    RpClump* clump = readClump(writer.Clump(m));
    ASSERT_NE(clump, nullptr);
    RpGeometry* g = RpAtomicGetGeometry(firstAtomic(clump));
    ASSERT_EQ(RpGeometryGetUserDataArrayCount(g), 3);
    RpUserDataArray* ints = RpGeometryGetUserDataArray(g, 0);
    EXPECT_STREQ(ints->name, "ints");
    EXPECT_EQ(static_cast<int32_t*>(ints->data)[1], -20);
    // A name of length 0 reads as null, not as an empty string.
    EXPECT_EQ(RpGeometryGetUserDataArray(g, 1)->name, nullptr);
    EXPECT_FLOAT_EQ(static_cast<float*>(RpGeometryGetUserDataArray(g, 1)->data)[0], 0.5f);
    RpUserDataArray* names = RpGeometryGetUserDataArray(g, 2);
    EXPECT_STREQ(RpUserDataArrayGetString(names, 0), "bone");
    EXPECT_EQ(RpUserDataArrayGetString(names, 1), nullptr) << "a string of length 0 reads as null";
    EXPECT_EQ(RpUserDataArrayGetString(ints, 0), nullptr);
    // Indexes just past either end of the three arrays give null.
    EXPECT_EQ(RpGeometryGetUserDataArray(g, 3), nullptr);
    EXPECT_EQ(RpGeometryGetUserDataArray(g, -1), nullptr);
    // The geometry writes two chunks here, its arrays and its mesh, each with a 12-byte header.
    EXPECT_EQ(_rwPluginRegistryGetSize(&geometryTKList, g),
              static_cast<int32_t>(12 + arrays.size() + 12 + _rpMeshSize(g->mesh, false)));

    // Frames cloned with the clump keep deep copies of their arrays and their ids.
    RpClump* clone = RpClumpClone(clump);
    ASSERT_NE(clone, nullptr);
    // The arrays and the id were put on the second frame, which is the child of the clump's root
    // frame.
    RwFrame* copied = RpClumpGetFrame(clone)->child;
    RpUserDataArray* copiedNames = RwFrameGetUserDataArray(copied, 2);
    ASSERT_NE(copiedNames, nullptr);
    // Different pointers show that the data was copied. The original is read again after the clone
    // is destroyed, which would fail if both shared their strings.
    EXPECT_NE(copiedNames->data, RwFrameGetUserDataArray(RpClumpGetFrame(clump)->child, 2)->data);
    EXPECT_EQ(*_rpIdOf(copied, _rpIdGetOffsets().frame), 9u);
    RpClumpDestroy(clone);
    EXPECT_STREQ(RpUserDataArrayGetString(RwFrameGetUserDataArray(RpClumpGetFrame(clump)->child, 2), 0), "bone");
    RpClumpDestroy(clump);

    // A payload holds the number of arrays, then for each array the length of its name, the name,
    // the format, the element count and the elements. The last case promises three integers and
    // supplies one.
    struct Bad {
        const char* name;
        vyr::tools::Bytes payload;
    } bad[] = {
        {"more arrays than the chunk holds", Payload{}.i32(9).i32(0).i32(1).i32(0).bytes},
        {"format 4", Payload{}.i32(1).i32(0).i32(4).i32(0).bytes},
        {"negative count", Payload{}.i32(-1).bytes},
        {"element count past the chunk", Payload{}.i32(1).i32(0).i32(1).i32(1000).bytes},
        {"name past the chunk", Payload{}.i32(1).i32(5000).i32(1).i32(0).bytes},
        {"short numbers", Payload{}.i32(1).i32(0).i32(1).i32(3).i32(1).bytes},
    };
    for (const Bad& b : bad) {
        m.geometries[1].extensions = {{rwID_USERDATAPLUGIN, b.payload}};
        // The frame's arrays are removed so that a refusal can only come from the geometry's
        // payload.
        m.frames[1].extensions.clear();
        EXPECT_EQ(readClump(writer.Clump(m)), nullptr) << b.name;
    }
}

TEST_F(GamePlugins, WorldSectorsCarryTheirUserDataArraysAndIds)
{
    using vyr::tools::StreamExtensions;
    using vyr::tools::StreamUserDataArray;
    const vyr::tools::StreamExtension userData =
        StreamExtensions::UserData({StreamUserDataArray{"zone", 3, {}, {}, {"river"}}});
    const vyr::tools::StreamExtension id = StreamExtensions::Id(9);
    // Builds a world split by one plane, with the extensions on the left sector only, so the right
    // one serves as a plain sector to compare with.
    auto readWorld = [](const std::vector<vyr::tools::StreamExtension>& extensions) {
        vyr::tools::StreamWorld w;
        vyr::tools::StreamWorldSector carrying;
        carrying.extensions = extensions;
        w.root = vyr::tools::StreamWorldNode::Plane(0, 0.5f, vyr::tools::StreamWorldNode::Leaf(carrying),
                                                    vyr::tools::StreamWorldNode::Leaf());
        vyr::tools::Bytes bytes = vyr::tools::EngineStreamWriter().World(w);
        RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        RpWorld* world = RwStreamFindChunk(stream, rwID_WORLD, nullptr, nullptr) ? RpWorldStreamRead(stream) : nullptr;
        RwStreamClose(stream, &memory);
        return world;
    };
    // The arrays and the id stay with the sector, so the world writes them back.
    RpWorld* world = readWorld({userData, id});
    ASSERT_NE(world, nullptr);
    auto* plane = reinterpret_cast<RpPlaneSector*>(world->rootSector);
    auto* carrying = reinterpret_cast<RpWorldSector*>(plane->leftSubTree);
    auto* plain = reinterpret_cast<RpWorldSector*>(plane->rightSubTree);
    EXPECT_EQ(*_rpIdOf(carrying, _rpIdGetOffsets().sector), 9u);
    EXPECT_EQ(*_rpIdOf(plain, _rpIdGetOffsets().sector), 0u);
    // Taking the difference cancels what both sectors write, leaving just the two added chunks
    // with their 12-byte headers.
    EXPECT_EQ(_rwPluginRegistryGetSize(&sectorTKList, carrying) - _rwPluginRegistryGetSize(&sectorTKList, plain),
              static_cast<int32_t>(12 + userData.payload.size() + 12 + id.payload.size()));
    RpWorldDestroy(world);

    // A damaged array is refused as on every other object, not passed over.
    world = readWorld({{rwID_USERDATAPLUGIN, Payload{}.i32(1).i32(0).i32(4).i32(0).bytes}});
    // The check does not end the test, so a world that was read after all is still destroyed
    // below.
    EXPECT_EQ(world, nullptr);
    if (world)
        RpWorldDestroy(world);
}

TEST_F(GamePlugins, IdsOfZeroWriteNothing)
{
    RpGeometry* g = RpGeometryCreate(0, 0, 0);
    // Measured while the id is still 0. If a zero id wrote a chunk, the size would already include
    // it and would not grow below.
    const int32_t plain = _rwPluginRegistryGetSize(&geometryTKList, g);
    *_rpIdOf(g, _rpIdGetOffsets().geometry) = 7;
    // The growth of 16 is the 12-byte header plus the 4-byte id.
    EXPECT_EQ(_rwPluginRegistryGetSize(&geometryTKList, g), plain + 16);
    RpGeometryDestroy(g);
}

} // namespace
