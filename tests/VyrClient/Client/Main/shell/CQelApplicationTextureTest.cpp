// The application's texture read step: the image formats it registers, the
// order in which the pack hook, PNG and BMP files and the earlier read step
// are asked, and the loading lock held meanwhile.
#include "VyrClient/Client/Main/shell/CQelApplication.h"

#include <gtest/gtest.h>

#if VYR_HAS_ENGINE
#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/QelLoadingController.h"
#include "engine/RwEngine.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "port/device/BgfxDevice.h"
#include "tests/support/TempFolder.h"
#include "tools/textures/TextureFileWriter.h"
#include <fstream>

namespace {

// Watches the order in which a texture read asks its sources. Two fake callbacks, a pack hook and
// an earlier read step, log each call here with its arguments, and `DDSTextureRead` is then called
// directly or through the engine. Every test starts and stops a full engine, since loaders and
// callbacks are registered with it. `RegisterImageLoader` takes over from the read step installed
// at that moment, so `previousStep` has to be set before it. The globals are the callbacks' only
// link to a test.
std::vector<std::string> g_calls;
RwTexture* g_hookAnswer = nullptr;
std::recursive_mutex* g_lock = nullptr;
bool g_lockHeld = false;

// The mutex is recursive, so the thread that holds it could lock it again and learn nothing. A
// second thread tries instead, and unlocks what it got, because a mutex must be released by its
// owner. The join makes the result ready to read.
bool heldElsewhere(std::recursive_mutex* m)
{
    bool free = false;
    std::thread([&] {
        free = m->try_lock();
        if (free)
            m->unlock();
    }).join();
    return !free;
}

// Finds nothing on purpose, so a read that gets this far ends with null.
RwTexture* previousStep(const char* name, const char*)
{
    g_calls.push_back(std::string("previous ") + name);
    return nullptr;
}

// A null mask is logged as text because adding a null pointer to a string is undefined. The lock
// is tested from inside the hook, the one moment when a read is known to be under way.
RwTexture* packHook(const char* path, const char* name, const char* mask)
{
    g_calls.push_back(std::string("hook ") + path + "|" + name + "|" + (mask ? mask : "(null)"));
    if (g_lock)
        g_lockHeld = heldElsewhere(g_lock);
    return g_hookAnswer;
}

class ApplicationTextures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RwBgfxSetBackend(1);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RwEngineOpenParams params{nullptr};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        g_calls.clear();
        g_hookAnswer = nullptr;
    }
    // The hook is static and would carry over into the next test, so it is unlinked first; the
    // engine then goes down in the reverse of the start order.
    void TearDown() override
    {
        CQelApplication::UnLinkTextureLoad();
        RwEngineStop();
        RwEngineClose();
        RwEngineTerm();
    }
    CQelApplication app;
};

TEST_F(ApplicationTextures, RegistersTheFormatsAndInstallsItsReadStep)
{
    RwTextureSetReadCallBack(&previousStep);
    ASSERT_TRUE(app.RegisterImageLoader());
    EXPECT_EQ(RwTextureGetReadCallBack(), &CQelApplication::DDSTextureRead);
    TempFolder folder("vyr_apptex_");
    RwImage* image = RwImageCreate(2, 2, 32);
    ASSERT_NE(RwImageAllocatePixels(image), nullptr);
    // Two by two pixels of four bytes make 16.
    std::fill(image->cpPixels, image->cpPixels + 16, uint8_t{255});
    EXPECT_EQ(RwImageWrite(image, "a.png"), image);
    EXPECT_EQ(RwImageWrite(image, "a.bmp"), image);
    RwImageDestroy(image);
    RwImage* png = RwImageRead("a.png");
    RwImage* bmp = RwImageRead("a.bmp");
    EXPECT_NE(png, nullptr);
    EXPECT_NE(bmp, nullptr);
    // The checks above do not stop the test, so a failed read still gets here with null.
    if (png)
        RwImageDestroy(png);
    if (bmp)
        RwImageDestroy(bmp);
}

TEST_F(ApplicationTextures, AsksTheHookThenFilesThenTheEarlierStep)
{
    RwTextureSetReadCallBack(&previousStep);
    ASSERT_TRUE(app.RegisterImageLoader());
    RwImageSetPath("packs\\");
    CQelApplication::LinkTextureLoad(&packHook);

    // The upper-case extension still counts as PNG: the earlier step is asked twice, where the
    // .dds name below reaches it once.
    EXPECT_EQ(CQelApplication::DDSTextureRead("a.PNG", "m"), nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"hook packs\\|a.PNG|m", "previous a.PNG", "previous a.PNG"}))
        << "a failed PNG read goes on to the DDS reader and the earlier step again";

    g_calls.clear();
    EXPECT_EQ(CQelApplication::DDSTextureRead("wall.dds", nullptr), nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"hook packs\\|wall.dds|(null)", "previous wall.dds"}));

    g_calls.clear();
    // An empty texture is enough, since just the pointer is compared.
    RwTexture* packed = RwTextureCreate(nullptr);
    g_hookAnswer = packed;
    EXPECT_EQ(CQelApplication::DDSTextureRead("b.bmp", ""), packed);
    EXPECT_EQ(g_calls.size(), 1u) << "a texture from the hook ends the read";
    RwTextureDestroy(packed);

    g_calls.clear();
    // With the hook gone, a name without an extension leaves one call, to the earlier step.
    CQelApplication::UnLinkTextureLoad();
    CQelApplication::DDSTextureRead("c", "");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"previous c"}));
}

TEST_F(ApplicationTextures, HoldsTheLoadingLockWhileReading)
{
    std::recursive_mutex loading;
    CQelLoadingController::GetInstance().SetMutex(&loading);
    g_lock = &loading;
    g_lockHeld = false;
    ASSERT_TRUE(app.RegisterImageLoader());
    CQelApplication::LinkTextureLoad(&packHook);
    CQelApplication::DDSTextureRead("x.dds", nullptr);
    EXPECT_TRUE(g_lockHeld);
    EXPECT_FALSE(heldElsewhere(&loading)) << "and lets it go afterwards";
    // The mutex is local to this test, so both pointers to it are cleared before it goes out of
    // scope.
    g_lock = nullptr;
    CQelLoadingController::GetInstance().SetMutex(nullptr);
}

TEST_F(ApplicationTextures, PngTexturesLoadThroughTheEngine)
{
    ASSERT_TRUE(app.RegisterImageLoader());
    TempFolder folder("vyr_apptexpng_");
    RwImage* image = RwImageCreate(8, 4, 32);
    ASSERT_NE(RwImageAllocatePixels(image), nullptr);
    // Rows are `stride` bytes apart, so stride times the height of 4 covers the whole buffer,
    // padding included.
    std::fill(image->cpPixels, image->cpPixels + image->stride * 4, uint8_t{90});
    ASSERT_EQ(RwImageWrite(image, "grass.png"), image);
    RwImageDestroy(image);
    RwImageSetPath("");
    RwTexture* texture = RwTextureRead("grass.png", nullptr);
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(texture->raster, nullptr);
    EXPECT_EQ(texture->raster->width, 8);
    // A texture read through the engine is also entered in the current dictionary.
    EXPECT_EQ(texture->dict, RwTexDictionaryGetCurrent());
    RwTextureDestroy(texture);
}

TEST_F(ApplicationTextures, DdsTexturesLoadThroughTheDevice)
{
    ASSERT_TRUE(app.RegisterImageLoader());
    TempFolder folder("vyr_apptexdds_");
    vyr::tools::DdsDescription d;
    d.width = 8;
    d.height = 4;
    d.fourCC = vyr::tools::fourCC("DXT1");
    // DXT1 packs each 4 by 4 block into 8 bytes; 8 by 4 pixels are two blocks, hence 16.
    const vyr::tools::TextureBytes file = vyr::tools::writeDds(d, vyr::tools::TextureBytes(16, 0));
    // The unnamed stream is closed when the statement ends, so the file is complete before the
    // read.
    std::ofstream("moss.dds", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    RwImageSetPath("");
    // Named without its extension, unlike the PNG above; the read step finds moss.dds by itself.
    RwTexture* texture = RwTextureRead("moss", nullptr);
    ASSERT_NE(texture, nullptr) << "the device's DDS reader is linked and reached";
    ASSERT_NE(texture->raster, nullptr);
    EXPECT_EQ(texture->raster->width, 8);
    // The raster reports 32 bits although DXT1 stores four per pixel.
    EXPECT_EQ(texture->raster->depth, 32);
    RwTextureDestroy(texture);
}

} // namespace
#endif
