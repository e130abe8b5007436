// The resource manager: counted worlds and animations, clones of one kept
// master per model name, refused files, textures and raw texel files.
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RpClump.h"
#include "engine/RpWorld.h"
#include "presentation/core/QelPLDummyWorld.h"
#include "presentation/core/QelPLGlobal.h"
#include "engine/RwTexture.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/presentation/ResourceManagerFixture.h"

namespace {

using ResourceManagerTest = ResourceManagerFixture;

// Lets a unique_ptr close the temporary files even when an ASSERT leaves the test early. A
// unique_ptr does not call its deleter on null, so a failed tmpfile never reaches fclose.
struct ResourceFileCloser {
    void operator()(FILE* pFile) const { std::fclose(pFile); }
};
using ResourceFile = std::unique_ptr<FILE, ResourceFileCloser>;

// Reads from the start whatever the position was, and leaves the file at its end, so a caller that
// writes to it again has to rewind first. The int keeps a 0xFF byte distinct from EOF.
std::vector<unsigned char> resourceFileBytes(FILE* pFile)
{
    std::vector<unsigned char> bytes;
    std::rewind(pFile);
    for (int c; (c = std::fgetc(pFile)) != EOF;)
        bytes.push_back(static_cast<unsigned char>(c));
    return bytes;
}

// A model is read once into a master that is filed under its bare file name, and each request
// receives a clone of it. The master lives as long as at least one clone does.
TEST_F(ResourceManagerTest, EveryModelRequestIsACloneOfOneKeptMaster)
{
    CQelPLResource* first = manager->LoadClump("world\\mesh\\sky_dummy.dff", "texture\\world\\");
    // The other slash style must lead to the same master: the folder part is dropped either way
    // and the key is sky_dummy.dff.
    CQelPLResource* second = manager->LoadClump("world/mesh/sky_dummy.dff", "texture\\world\\");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->GetData(), second->GetData());
    EXPECT_TRUE(first->IsClone() && second->IsClone());
    EXPECT_EQ(first->GetName(), "sky_dummy.dff");
    CQelPLResource* master = manager->Find("sky_dummy.dff", CQelPLResourceManager::kTypeClump);
    ASSERT_NE(master, nullptr);
    EXPECT_FALSE(master->IsClone());
    // With true, CountOf counts the clones; the master is not among them, so two requests give 2.
    EXPECT_EQ(manager->CountOf(16, true), 2u);

    // One clone is left, so the master must still be found. Unloading the second clone takes the
    // master away with it.
    manager->UnLoad(first);
    EXPECT_EQ(manager->Find("sky_dummy.dff", 16), master);
    EXPECT_EQ(manager->CountOf(16, true), 1u);
    manager->UnLoad(second);
    EXPECT_EQ(manager->Find("sky_dummy.dff", 16), nullptr);
}

TEST_F(ResourceManagerTest, TwoFoldersShareTheKeyOfOneFileName)
{
    CQelPLResource* fromA = manager->LoadClump("object\\a\\tree.dff", nullptr);
    // No such file: the master read from the first folder serves it.
    CQelPLResource* fromB = manager->LoadClump("object\\b\\tree.dff", nullptr);
    ASSERT_NE(fromA, nullptr);
    ASSERT_NE(fromB, nullptr);
    EXPECT_EQ(fromB->GetName(), "tree.dff");
    manager->UnLoad(fromB);
    manager->UnLoad(fromA);
    // Both clones are gone and the master with them, so the request now depends on the second
    // folder's own file and fails.
    EXPECT_EQ(manager->LoadClump("object\\b\\tree.dff", nullptr), nullptr);
}

// Unlike models, animations are not cloned: a second request returns the same resource with its
// count raised to 2, and every load needs an UnLoad of its own.
TEST_F(ResourceManagerTest, AnimationsAreCountedAndReleasedAtTheLastUnload)
{
    CQelPLResource* first = manager->LoadAnimation("object\\walk.anm");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetData(), nullptr);
    EXPECT_EQ(manager->LoadAnimation("object\\walk.anm"), first);
    EXPECT_EQ(first->GetRefCount(), 2u);
    manager->UnLoad(first);
    EXPECT_EQ(manager->Find("walk.anm", 27), first);
    manager->UnLoad(first);
    EXPECT_EQ(manager->Find("walk.anm", 27), nullptr);
}

// Each row must return null and also leave nothing filed, since a leftover entry would answer a
// later request for the same file name.
TEST_F(ResourceManagerTest, FilesThatCannotServeTheRequestYieldNothing)
{
    std::filesystem::create_directories("object");
    std::ofstream("object/loose.dff", std::ios::binary) << "";
    struct Case {
        const char* what;
        const char* path;
        // 16 asks for a model and 27 for an animation, the same numbers that Find and CountOf
        // take.
        unsigned int type;
    };
    const Case cases[] = {
        {"an animation asked for as a model", "object\\notaclump.dff", 16},
        {"a model asked for as an animation", "object\\a\\tree.dff", 27},
        {"no file anywhere", "object\\nothing.dff", 16},
        {"a null name", nullptr, 16},
        {"a loose file outside the data folder", "..\\outside.dff", 16},
        {"an absolute loose file", "/etc/passwd", 27},
        {"an empty pack entry", "object\\empty.dff", 16},
        {"an empty loose model", "object\\loose.dff", 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager->LoadDefault(c.path, nullptr, c.type), nullptr) << c.what;
        // Clones and the rest are added together and both types are checked, so a master left
        // behind by a failed clone would show up as well.
        for (unsigned int type : {16u, 27u})
            EXPECT_EQ(manager->CountOf(type, true) + manager->CountOf(type, false), 0u) << c.what;
    }
}

TEST_F(ResourceManagerTest, AnUnreadableAnimationIsStillCountedUntilReleased)
{
    std::filesystem::create_directories("object");
    // A chunk header of three little-endian 32-bit words: type 27, size 4, library stamp. The four
    // bytes it promises are not in the file, so the animation cannot be read.
    const unsigned char header[12] = {27, 0, 0, 0, 4, 0, 0, 0, 2, 0, 3, 0x1C};
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // flushed and closed before it is loaded.
    std::ofstream("object/short.anm", std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
    CQelPLResource* resource = manager->LoadAnimation("object/short.anm");
    ASSERT_NE(resource, nullptr);
    // The resource stands without data, yet it is filed and counted and must be unloaded like any
    // other.
    EXPECT_EQ(resource->GetData(), nullptr);
    manager->UnLoad(resource);
    EXPECT_EQ(manager->Find("short.anm", 27), nullptr);
}

// For an unsupported chunk type the load reports the number. A world or animation is filed with
// null data, while a model fails because there is nothing to clone.
TEST_F(ResourceManagerTest, AChunkOfAKindNoReaderKnowsCreatesNothing)
{
    std::filesystem::create_directories("object");
    struct Case {
        const char* path;
        unsigned int chunk;
        unsigned int type;
        bool kept; // a world or an animation is filed without its object
    };
    const Case cases[] = {
        {"object/texture.bsp", 6, 11, true},
        {"object/odd.anm", 0x50E, 27, true},
        {"object/texture.dff", 6, 16, false},
    };
    for (const Case& c : cases) {
        // The chunk type is written low byte first: 0x50E becomes 0x0E, 0x05. The size is 0, so
        // the header is the whole file.
        const unsigned char header[12] = {static_cast<unsigned char>(c.chunk),
                                          static_cast<unsigned char>(c.chunk >> 8),
                                          0,
                                          0,
                                          0,
                                          0,
                                          0,
                                          0,
                                          2,
                                          0,
                                          3,
                                          0x1C};
        std::ofstream(c.path, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
        // The capture starts before the load and lasts to the end of the pass, since UnLoad
        // reports a message that is checked too.
        rwstest::ReportCapture capture;
        CQelPLResource* resource = manager->LoadDefault(c.path, nullptr, c.type);
        // The number is printed in decimal, so 0x50E is expected as 1294.
        const std::string expected =
            "CQelPLResourceManager::Load doesn't support this RenderWare type ( " + std::to_string(c.chunk) + " )";
        EXPECT_NE(capture.Text().find(expected), std::string::npos) << c.path << ": " << capture.Text();
        if (!c.kept) {
            EXPECT_EQ(resource, nullptr) << c.path;
            EXPECT_NE(capture.Text().find("resource clone fail !!!"), std::string::npos) << c.path;
            continue;
        }
        ASSERT_NE(resource, nullptr) << c.path;
        EXPECT_EQ(resource->GetData(), nullptr) << c.path;
        const std::string key = std::filesystem::path(c.path).filename().string();
        EXPECT_EQ(manager->Find(key.c_str(), c.type), resource) << c.path;
        // Null data is reported but does not stop the release; the key must be gone afterwards.
        manager->UnLoad(resource);
        EXPECT_NE(capture.Text().find("Resource Data is Null(" + key + ")"), std::string::npos) << c.path;
        EXPECT_EQ(manager->Find(key.c_str(), c.type), nullptr) << c.path;
    }
}

// A null name or a null folder is answered like a missing texture, with null.
TEST_F(ResourceManagerTest, AnUnknownTextureIsNotFound)
{
    EXPECT_EQ(manager->LoadTexture("no_such_texture", "texture\\"), nullptr);
    EXPECT_EQ(manager->LoadTexture(nullptr, "texture\\"), nullptr);
    EXPECT_EQ(manager->LoadTexture("no_such_texture", nullptr), nullptr);
}

// Sends a 4 by 3 texture with 32 bits per texel through the three raw layouts: 12 bytes of alpha,
// 36 bytes of shadow map and 48 bytes of whole texels.
TEST_F(ResourceManagerTest, RawTexelFilesRoundTrip)
{
    RwTexture* texture = manager->CreateTexture("shadow", 4, 3, 32, static_cast<RwRasterFormat>(0x0500));
    ASSERT_NE(texture, nullptr);
    EXPECT_STREQ(RwTextureGetName(texture), "shadow");

    std::vector<unsigned char> alpha(12);
    // Gives 1, 21, 41 up to 221: all distinct and within a byte, so a texel out of place would be
    // noticed.
    for (std::size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = static_cast<unsigned char>(i * 20 + 1);
    ASSERT_TRUE(manager->LoadAlphaBits(texture, alpha.data()));
    ResourceFile alphaFile(std::tmpfile());
    ASSERT_TRUE(manager->SaveAlphaBits(texture, alphaFile.get()));
    EXPECT_EQ(resourceFileBytes(alphaFile.get()), alpha);

    // The shadow map holds three bytes per texel, red first, and drops the alpha: 0x40102030 is
    // saved as 10 20 30.
    ASSERT_TRUE(manager->SetColor(texture, 0x40102030u));
    ResourceFile shadow(std::tmpfile());
    ASSERT_TRUE(manager->SaveTextureShadowMap(texture, shadow.get()));
    const std::vector<unsigned char> rgb = resourceFileBytes(shadow.get());
    ASSERT_EQ(rgb.size(), 36u);
    EXPECT_EQ((std::vector<unsigned char>(rgb.begin(), rgb.begin() + 3)),
              (std::vector<unsigned char>{0x10, 0x20, 0x30}));
    // Clearing the texture first proves that the colours found later come from the file.
    ASSERT_TRUE(manager->SetColor(texture, 0));
    std::rewind(shadow.get());
    ASSERT_TRUE(manager->LoadTextureShadowMap(texture, shadow.get()));
    ResourceFile whole(std::tmpfile());
    ASSERT_TRUE(manager->SaveTexture(texture, whole.get()));
    const std::vector<unsigned char> texels = resourceFileBytes(whole.get());
    ASSERT_EQ(texels.size(), 48u);
    // Whole texels are saved blue first, so 10 20 30 comes back as 30 20 10. The last byte is 0xFF
    // and not the earlier 0x40, because a loaded shadow map makes the texels opaque.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ((std::vector<unsigned char>(texels.begin() + 4 * i, texels.begin() + 4 * i + 4)),
                  (std::vector<unsigned char>{0x30, 0x20, 0x10, 0xFF}))
            << i;

    // A short shadow file: the missing bytes read as 255.
    ResourceFile partial(std::tmpfile());
    // Only the red byte of the first texel is present, so that texel becomes FF FF 07 FF and the
    // next one is all FF.
    std::fputc(7, partial.get());
    std::rewind(partial.get());
    ASSERT_TRUE(manager->LoadTextureShadowMap(texture, partial.get()));
    // The file was just read to its end. The new 48 bytes must start at 0 to replace the old ones
    // completely.
    std::rewind(whole.get());
    ASSERT_TRUE(manager->SaveTexture(texture, whole.get()));
    const std::vector<unsigned char> first = resourceFileBytes(whole.get());
    EXPECT_EQ((std::vector<unsigned char>(first.begin(), first.begin() + 8)),
              (std::vector<unsigned char>{0xFF, 0xFF, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    // A null texture or a null file must make the call return false.
    for (bool ok : {manager->SaveAlphaBits(nullptr, whole.get()), manager->SaveAlphaBits(texture, nullptr),
                    manager->LoadAlphaBits(nullptr, alpha.data()), manager->SetColor(nullptr, 0),
                    manager->SaveTexture(nullptr, whole.get()), manager->LoadTexture(nullptr, whole.get())})
        EXPECT_FALSE(ok);
    manager->UnLoadTexture(texture);
}

} // namespace

// Worlds are shared and counted like animations, not cloned, so a second load gives back the same
// pointer.
TEST_F(ResourceManagerTest, WorldsAreReadOnceCountedAndDestroyedAtTheLastUnload)
{
    CQelPLResource* pFirst = manager->LoadWorld("world\\town.bsp", nullptr);
    ASSERT_NE(pFirst, nullptr);
    auto* pWorld = static_cast<RpWorld*>(pFirst->GetData());
    ASSERT_NE(pWorld, nullptr);
    int sectors = 0;
    // The comma expression counts the sector and then returns it; a null return would end the walk
    // early.
    RpWorldForAllWorldSectors(
        pWorld, [](RpWorldSector* s, void* n) { return ++*static_cast<int*>(n), s; }, &sectors);
    EXPECT_EQ(sectors, 2);
    EXPECT_EQ(manager->LoadWorld("world\\town.bsp", nullptr), pFirst);
    manager->UnLoad(pFirst);
    // CountOf counts resources, not references: after two loads and one UnLoad the world is still
    // one entry.
    EXPECT_EQ(manager->CountOf(11, false), 1u);
    manager->UnLoad(pFirst);
    EXPECT_EQ(manager->CountOf(11, false), 0u);
}

// Covers the three outcomes of Create: a world read from a file, an empty one made when no
// parameters are given, and none when the file is missing. The global world pointer must follow
// each of them.
TEST_F(ResourceManagerTest, DummyWorldsComeFromAFileOrAreMadeEmptyOfTheirBox)
{
    _SPLDummyWorldCreateParam param;
    param.pWorldName = "world\\town.bsp";
    CQelPLDummyWorld fromFile;
    fromFile.Create(&param);
    ASSERT_NE(fromFile.GetWorldPtr(), nullptr);
    EXPECT_EQ(CQelPLGlobal::m_pRpWorld, fromFile.GetWorldPtr());
    // Destroy must clear the global pointer and also release the counted resource, or the world
    // would remain filed.
    fromFile.Destroy();
    EXPECT_EQ(CQelPLGlobal::m_pRpWorld, nullptr);
    EXPECT_EQ(manager->CountOf(11, false), 0u);

    CQelPLDummyWorld empty;
    empty.Create(nullptr);
    ASSERT_NE(empty.GetWorldPtr(), nullptr);
    EXPECT_EQ(CQelPLGlobal::m_pRpWorld, empty.GetWorldPtr());
    EXPECT_FLOAT_EQ(empty.GetWorldPtr()->boundingBox.sup.x, 1000.0f);
    empty.Destroy();
    EXPECT_EQ(CQelPLGlobal::m_pRpWorld, nullptr);

    param.pWorldName = "world\\missing.bsp";
    CQelPLDummyWorld missing;
    missing.Create(&param);
    EXPECT_EQ(missing.GetWorldPtr(), nullptr);
    EXPECT_EQ(CQelPLGlobal::m_pRpWorld, nullptr);
    // Destroy must also cope with a Create that produced no world.
    missing.Destroy();
}
