// Texture mip levels on a recording device: explicit levels read from
// their own files, automatic levels built from level 0, and a failed level
// that leaves nothing behind. The device here keeps a CPU copy per level and
// notes what each level was filled with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "tests/engine/EngineStartedFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// One entry per image-into-raster call: the size the raster had at that moment and the red of the
// image's first pixel, which tells the tests which source filled the level.
struct Level {
    int32_t width, height;
    uint8_t firstRed;
};

// Shared state of the device functions below. A locked raster has its own width and height
// overwritten with those of the level, so the true size is kept here under the raster's address.
// The raster count goes up on create and down on destroy; zero at the end of a test means that
// nothing leaked.
struct MipDevice {
    std::map<RwRaster*, std::pair<int32_t, int32_t>> base; // level-0 size of each raster
    // One buffer per raster, sized anew by each lock, so it holds just the level locked last.
    std::map<RwRaster*, std::vector<uint8_t>> pixels;
    std::vector<Level> filled;
    int rasters = 0;
};
MipDevice g_device;

// The longer side decides: 8x8 and 8x2 both pass through 8, 4, 2 and 1 and give four levels. A
// side of 1 gives one level.
int32_t levelsOf(const RwRaster* raster)
{
    int32_t levels = 1;
    for (int32_t m = std::max(raster->width, raster->height); m > 1; m >>= 1)
        ++levels;
    return levels;
}

// The engine has already set width and height when this runs, since they are read here as the
// level-0 size. The format is the second byte of the flags, so 0x9504 stores 0x95.
int32_t create(void*, void* r, int32_t flags)
{
    auto* raster = static_cast<RwRaster*>(r);
    raster->format = static_cast<uint8_t>((flags >> 8) & 0xFF);
    raster->depth = 32;
    g_device.base[raster] = {raster->width, raster->height};
    ++g_device.rasters;
    return 1;
}

int32_t destroy(void*, void* r, int32_t)
{
    auto* raster = static_cast<RwRaster*>(r);
    g_device.base.erase(raster);
    g_device.pixels.erase(raster);
    --g_device.rasters;
    return 1;
}

// Counts from the stored level-0 size on a copy of the raster. The raster's own fields may be
// those of a smaller locked level, which would give too few levels, and the copy leaves them
// untouched.
int32_t mipLevels(void* out, void* r, int32_t)
{
    auto* raster = static_cast<RwRaster*>(r);
    const auto [w, h] = g_device.base[raster];
    RwRaster sized = *raster;
    sized.width = w;
    sized.height = h;
    *static_cast<int32_t*>(out) = levelsOf(&sized);
    return 1;
}

// The level number is in bits 8 to 15 of the flags. Level 2 of an 8x8 raster becomes 2x2 with a
// stride of 8 bytes. The lower bound of 1 matters for oblong rasters: 8x2 at level 2 would
// otherwise have a height of 0.
int32_t lock(void* out, void* r, int32_t flags)
{
    auto* raster = static_cast<RwRaster*>(r);
    const int32_t level = (flags >> 8) & 0xFF;
    const auto [w, h] = g_device.base[raster];
    raster->width = std::max(w >> level, 1);
    raster->height = std::max(h >> level, 1);
    raster->stride = raster->width * 4;
    auto& block = g_device.pixels[raster];
    // Zeroes the buffer and may move it, so a pixel pointer from an earlier lock of this raster
    // must not be used again.
    block.assign(static_cast<size_t>(raster->stride) * raster->height, 0);
    raster->pixels = block.data();
    *static_cast<uint8_t**>(out) = raster->pixels;
    return 1;
}

// Undoes what the lock did to the raster. Without it the next reader of the raster would take the
// size of the last level for the size of the texture.
int32_t unlock(void*, void* r, int32_t)
{
    auto* raster = static_cast<RwRaster*>(r);
    const auto [w, h] = g_device.base[raster];
    raster->width = w;
    raster->height = h;
    raster->pixels = nullptr;
    return 1;
}

// Notes the raster's size while it is still locked, which makes it the size of the level. Palette
// entries are four bytes wide, so an indexed pixel of 3 reads its red at byte 12.
int32_t setImage(void* r, void* i, int32_t)
{
    const auto* raster = static_cast<RwRaster*>(r);
    const auto* image = static_cast<RwImage*>(i);
    const uint8_t red = image->depth == 32 ? image->cpPixels[0] : image->palette[4 * image->cpPixels[0]];
    g_device.filled.push_back(Level{raster->width, raster->height, red});
    return 1;
}

// Fills the image with a byte that no test file uses as its red, so a 77 seen later can only have
// come from reading the raster back.
int32_t getRaster(void* i, void* r, int32_t)
{
    auto* image = static_cast<RwImage*>(i);
    std::memset(image->cpPixels, 77, static_cast<size_t>(image->stride) * image->height);
    return 1;
}

int32_t findFormat(void* out, void* i, int32_t flags)
{
    auto* raster = static_cast<RwRaster*>(out);
    const auto* image = static_cast<RwImage*>(i);
    raster->width = image->width;
    raster->height = image->height;
    raster->depth = 32;
    raster->type = static_cast<uint8_t>(flags & 7);
    // Keeps the two mipmapping bits of the request: 0x9000 gives a format byte of 0x95, 0x8000
    // alone gives 0x85, and neither gives 0x05.
    raster->format = static_cast<uint8_t>((0x0500 | (flags & 0x9000)) >> 8);
    return 1;
}

class TextureMipmaps : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        // A skip or a fatal failure in the base ends only the base's own function. Without this
        // check the code below would go on to use an engine that may not have started.
        if (IsSkipped() || HasFatalFailure())
            return;
        g_device = MipDevice{};
        RwStandardFunc* table = RwEngineInstance->standardFunctions;
        table[rwSTANDARDRASTERCREATE] = create;
        table[rwSTANDARDRASTERDESTROY] = destroy;
        table[rwSTANDARDRASTERGETMIPLEVELS] = mipLevels;
        table[rwSTANDARDRASTERLOCK] = lock;
        table[rwSTANDARDRASTERUNLOCK] = unlock;
        table[rwSTANDARDRASTERSETIMAGE] = setImage;
        table[rwSTANDARDIMAGEGETRASTER] = getRaster;
        table[rwSTANDARDIMAGEFINDRASTERFORMAT] = findFormat;
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
        RwImageSetPath("");
    }
    // The two switches outlive a texture, so they are turned off here to keep one test's setting
    // from reaching the next.
    void TearDown() override
    {
        RwTextureSetMipmapping(0);
        RwTextureSetAutoMipmapping(0);
        EngineStarted::TearDown();
    }
    // A square PNG of one colour whose red byte is `red`.
    static void writeLevel(const std::string& name, int32_t size, uint8_t red)
    {
        RwImage* image = RwImageCreate(size, size, 32);
        ASSERT_NE(RwImageAllocatePixels(image), nullptr);
        for (int32_t i = 0; i < size * size; ++i) {
            // Rows are stepped by the stride and not by four times the size, since a row may be
            // padded. With a size of 8, pixel 9 lands in row 1, column 1.
            uint8_t* p = image->cpPixels + (i / size) * image->stride + 4 * (i % size);
            p[0] = red;
            p[1] = p[2] = 0;
            p[3] = 255;
        }
        ASSERT_EQ(RtPNGImageWrite(image, (name + ".png").c_str()), image);
        RwImageDestroy(image);
    }
    TempFolder folder{"vyr_mipmaps_"};
};

TEST_F(TextureMipmaps, ExplicitLevelsComeFromTheirOwnFiles)
{
    writeLevel("wall", 8, 10);
    writeLevel("wallm1", 4, 20);
    writeLevel("wallm2", 2, 30);
    writeLevel("wallm3", 1, 40);
    RwTextureSetMipmapping(1);
    RwTexture* texture = RwTextureRead("wall", nullptr);
    ASSERT_NE(texture, nullptr);
    // A side of 8 needs four levels. Each file has its own red, so the loop proves both the order
    // and the source: widths 8, 4, 2, 1 with reds 10, 20, 30, 40.
    ASSERT_EQ(g_device.filled.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_device.filled[i].width, 8 >> i);
        EXPECT_EQ(g_device.filled[i].firstRed, 10 * (i + 1));
    }
    RwTextureDestroy(texture);
    EXPECT_EQ(g_device.rasters, 0);
}

TEST_F(TextureMipmaps, AMissingLevelLeavesNoRasterBehind)
{
    writeLevel("gate", 4, 10);
    writeLevel("gatem1", 2, 20);
    RwTextureSetMipmapping(1);
    // A side of 4 needs levels 4, 2 and 1, and the file for the last is absent. The whole read
    // fails, and no level reaches the device, not even the two whose files exist.
    EXPECT_EQ(RwTextureRead("gate", nullptr), nullptr);
    EXPECT_EQ(g_device.rasters, 0);
    EXPECT_TRUE(g_device.filled.empty());
}

TEST_F(TextureMipmaps, AWrongSizedLevelIsResampled)
{
    writeLevel("tile", 4, 10);
    writeLevel("tilem1", 8, 20); // twice the size it should have
    writeLevel("tilem2", 1, 30);
    RwTextureSetMipmapping(1);
    RwTexture* texture = RwTextureRead("tile", nullptr);
    ASSERT_NE(texture, nullptr);
    // Level 1 of a texture 4 wide must be 2 wide, so the 8-wide file is scaled down. It has one
    // colour throughout, so its red stays 20 however the pixels are sampled.
    ASSERT_EQ(g_device.filled.size(), 3u);
    EXPECT_EQ(g_device.filled[1].width, 2);
    EXPECT_EQ(g_device.filled[1].firstRed, 20);
    RwTextureDestroy(texture);
}

TEST_F(TextureMipmaps, AutomaticLevelsAreBuiltFromLevelZero)
{
    writeLevel("sky", 8, 90);
    RwTextureSetMipmapping(1);
    RwTextureSetAutoMipmapping(1);
    RwTexture* texture = RwTextureRead("sky", nullptr);
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(g_device.filled.size(), 1u) << "only level 0 is filled at read; the device builds the rest";
    // These are the mipmapping bits 0x8000 and 0x1000 of the flags, moved down into the format
    // byte.
    EXPECT_EQ(texture->raster->format & 0x90, 0x90);
    // Drops the entry made by the read, so the count below covers the generation alone. That step
    // fills level 0 again too, hence four entries and not three.
    g_device.filled.clear();
    ASSERT_TRUE(RwTextureRasterGenerateMipmaps(texture->raster, nullptr));
    ASSERT_EQ(g_device.filled.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(g_device.filled[i].width, 8 >> i);
        EXPECT_EQ(g_device.filled[i].firstRed, 77) << "level 0 came back from the raster";
    }
    EXPECT_EQ(texture->raster->format & 0x10, 0x10) << "the automatic bit is put back";
    RwTextureDestroy(texture);
}

} // namespace
