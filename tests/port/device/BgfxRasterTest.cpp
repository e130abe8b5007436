// Device rasters through the engine's raster calls on the recording renderer:
// each raster's CPU copy comes from the engine's memory functions, a raster
// with automatic levels has them rebuilt when a write lock ends, a mipmapped
// raster of a side that is no power of two is still made but reported, and a
// raster destroyed while it is the bound texture leaves nothing bound; an
// image's raster format is chosen as creation chooses it, then by its alpha.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"

namespace {

// Allocations carrying the raster copy's hint, by address and size.
std::map<void*, size_t> g_rasterCopies;
// Goes up once for each recorded copy that is released, so a raster destroyed properly leaves it
// at 1.
int g_rasterCopiesFreed = 0;
// Picks the rasters' pixel copies out of the engine's other allocations, which pass through
// unrecorded.
constexpr RwUInt32 kRasterCopyHint = 0x30411;

void* countingAllocate(size_t size, RwUInt32 hint)
{
    void* p = std::malloc(size);
    if (p && hint == kRasterCopyHint)
        g_rasterCopies[p] = size;
    return p;
}
// erase returns how many entries it removed, so blocks that were never recorded, null among them,
// are freed without being counted. The entry goes before the memory does, as the allocator may
// hand out the same address again.
void countingRelease(void* p)
{
    if (g_rasterCopies.erase(p))
        ++g_rasterCopiesFreed;
    std::free(p);
}
// Takes no part in the bookkeeping; blocks are recorded only by the two allocating functions.
void* countingReallocate(void* p, size_t size, RwUInt32)
{
    return std::realloc(p, size);
}
void* countingAllocateZeroed(size_t count, size_t size, RwUInt32 hint)
{
    void* p = std::calloc(count, size);
    // Records the product, so the test can compare it with a size in bytes however the caller
    // split it into count and size.
    if (p && hint == kRasterCopyHint)
        g_rasterCopies[p] = count * size;
    return p;
}

// Runs the engine on the no-op renderer, without a window, and with the counting memory functions
// in place from init onwards, so that every engine allocation passes through them.
class DeviceRasters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_rasterCopies.clear();
        g_rasterCopiesFreed = 0;
        RwBgfxSetBackend(RWGPU_BACKEND_NOOP);
        RwBgfxSetDisplaySize(64, 64);
        static const RwMemoryFunctions counting{&countingAllocate, &countingRelease, &countingReallocate,
                                                &countingAllocateZeroed};
        ASSERT_NE(RwEngineInit(&counting, 1, 0x400000), 0);
        RwEngineOpenParams params{nullptr};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        // Reading the error also clears it, so nothing left over from start-up is blamed on the
        // first case.
        RwError drained{};
        RwErrorGet(&drained);
    }
    void TearDown() override
    {
        EXPECT_EQ(RwEngineStop(), 1);
        EXPECT_EQ(RwEngineClose(), 1);
        EXPECT_EQ(RwEngineTerm(), 1);
        _rwDeviceSetEntry(nullptr);
    }
};

TEST_F(DeviceRasters, CopiesLevelsErrorsAndTheBoundTexture)
{
    struct Case {
        const char* label;
        int32_t side;
        int32_t format;
        int32_t error;      // 0: none recorded
        int32_t levels;
        size_t copyBytes;   // the CPU copy of every level, 4 bytes a pixel
        bool lowestIsMean;  // else the lowest level stays as made (zero)
    };
    // Each level halves the side, rounding down. Side 4 gives 4, 2, 1, or 21 pixels and 84 bytes;
    // side 6 gives 6, 3, 1, or 46 pixels and 184 bytes. The bit 0x1000 is what sets the automatic
    // case apart from the one filled by hand.
    const Case cases[] = {
        {"automatic levels", 4, 0x0500 | 0x9000, 0, 3, (16 + 4 + 1) * 4, true},
        {"levels filled by hand", 4, 0x0500 | 0x8000, 0, 3, (16 + 4 + 1) * 4, false},
        {"mipmapped, side no power of two", 6, 0x0500 | 0x8000, 2, 3, (36 + 9 + 1) * 4, false},
        {"one level", 6, 0x0500, 0, 1, 36 * 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared for each case, so the checks on one recorded copy and one release concern this
        // raster alone.
        g_rasterCopies.clear();
        g_rasterCopiesFreed = 0;
        RwRaster* raster = RwRasterCreate(c.side, c.side, 32, rwRASTERTYPETEXTURE | c.format);
        ASSERT_NE(raster, nullptr) << "made even when reported";
        RwError error{};
        RwErrorGet(&error);
        EXPECT_EQ(error.errorCode, c.error ? c.error : int32_t(rwERRCODENOERROR));
        EXPECT_EQ(RwRasterGetNumLevels(raster), c.levels);
        ASSERT_EQ(g_rasterCopies.size(), 1u) << "the copy is the engine's allocation";
        EXPECT_EQ(g_rasterCopies.begin()->first, static_cast<void*>(raster->pixels));
        EXPECT_EQ(g_rasterCopies.begin()->second, c.copyBytes);

        // Level 0 gets reds 0, 16, 32 ... one a pixel.
        uint8_t* top = RwRasterLock(raster, 0, rwRASTERLOCKWRITE);
        ASSERT_NE(top, nullptr);
        int sum = 0;
        const int pixels = c.side * c.side;
        for (int i = 0; i < pixels; ++i) {
            // Side 4 gives reds 0 to 240, whose sum is 1920 and mean 120. Side 6 has 36 pixels, so
            // there the values wrap round after every sixteen.
            const uint8_t red = uint8_t(i * 16 % 256);
            sum += red;
            uint8_t* p = top + i * 4;
            p[0] = 0, p[1] = 0, p[2] = red, p[3] = 255;
        }
        // Ending the write lock is what rebuilds the lower levels of the automatic raster; the
        // checks further down read the result.
        RwRasterUnlock(raster);
        EXPECT_EQ(raster->width, c.side) << "unlock restores level 0";
        EXPECT_EQ(raster->pixels, raster->basePixels);
        EXPECT_EQ(raster->privateFlags & 6, 0);
        if (c.levels > 1) {
            // While a lower level is locked the raster takes on that level's size, hence the width
            // of 1.
            const uint8_t* lowest = RwRasterLock(raster, uint8_t(c.levels - 1), rwRASTERLOCKREAD);
            ASSERT_NE(lowest, nullptr);
            EXPECT_EQ(raster->width, 1);
            const int red = lowest[2], alpha = lowest[3];
            RwRasterUnlock(raster);
            if (c.lowestIsMean) {
                EXPECT_NEAR(red, sum / pixels, 1);
                EXPECT_EQ(alpha, 255);
            } else {
                // Nothing has written to this level since the raster was made, so it still holds
                // zeros.
                EXPECT_EQ(red, 0);
                EXPECT_EQ(alpha, 0);
            }
        }
        // The raster keeps its format flags shifted down by eight bits: 0x1000 in the creation
        // flags is 0x10 here.
        EXPECT_EQ(raster->format & 0x10, c.format & 0x1000 ? 0x10 : 0) << "the automatic bit survives";

        // Bound as the current texture, then destroyed.
        ASSERT_EQ(BgfxSetRenderState(1, raster), 1);
        EXPECT_NE(rwgpuGetShadow()->texture[0], 0u);
        EXPECT_EQ(rwgpuGetShadow()->render[RWGPU_RS_ALPHABLENDENABLE], 1u) << "its kind carries alpha";
        ASSERT_EQ(RwRasterDestroy(raster), 1);
        // Starts as the old pointer, so that a null afterwards proves the getter wrote it. The
        // address is only compared, never followed.
        void* bound = raster;
        ASSERT_EQ(BgfxGetRenderState(1, &bound), 1);
        EXPECT_EQ(bound, nullptr) << "render state 1 forgets the raster";
        EXPECT_EQ(rwgpuGetShadow()->texture[0], 0u);
        EXPECT_EQ(rwgpuGetShadow()->render[RWGPU_RS_ALPHABLENDENABLE], 0u) << "no vertex alpha, no blending";
        EXPECT_EQ(g_rasterCopiesFreed, 1) << "the copy goes back to the engine";
    }
}

// A 100 x 60 image of 32 bits, opaque but for one pixel where asked.
TEST_F(DeviceRasters, AnImagesRasterFormatIsChosenThenSetByItsAlpha)
{
    struct Case {
        const char* label;
        int32_t flags;
        bool translucentPixel;
        bool found;
        int32_t error; // 0: none recorded
        int32_t width, height, depth, format;
    };
    // Sides of 100 and 60 fall to 64 and 32, the largest powers of two that fit. A single alpha
    // below 255 turns 0x0600 into 0x0500. The camera texture keeps 0x0500 although its image is
    // opaque. In the rows that are not found the last four numbers are not checked.
    const Case cases[] = {
        {"opaque texture", rwRASTERTYPETEXTURE, false, true, 0, 100, 60, 32, 0x0600},
        {"one pixel at 254", rwRASTERTYPETEXTURE, true, true, 0, 100, 60, 32, 0x0500},
        {"mipmapped: sides down to powers of two", rwRASTERTYPETEXTURE | 0x8000, false, true, 0, 64, 32, 32, 0x8600},
        {"8-bit palette asked", rwRASTERTYPETEXTURE | 0x2000, false, false, int32_t(0x8000000Du), 0, 0, 0, 0},
        {"no such texture format", rwRASTERTYPETEXTURE | 0x0700, false, false, int32_t(0x8000000Du), 0, 0, 0, 0},
        {"camera texture", rwRASTERTYPECAMERATEXTURE, false, true, 0, 100, 60, 32, 0x0500},
        {"z-buffer", rwRASTERTYPEZBUFFER, false, true, 0, 100, 60, 16, 0x0700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RwImage* image = RwImageCreate(100, 60, 32);
        ASSERT_NE(image, nullptr);
        ASSERT_NE(RwImageAllocatePixels(image), nullptr);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) {
                uint8_t* p = image->cpPixels + y * image->stride + x * 4;
                p[0] = 10, p[1] = 20, p[2] = 30, p[3] = 255;
            }
        // The alpha byte of the pixel at x = 50, y = 30. One value of 254 among 6000 pixels must
        // be enough to change the format, so the search may not stop at a sample.
        if (c.translucentPixel)
            image->cpPixels[image->stride * 30 + 50 * 4 + 3] = 254;
        int32_t width = 0, height = 0, depth = 0, format = 0;
        RwImage* found = RwImageFindRasterFormat(image, c.flags, &width, &height, &depth, &format);
        RwError error{};
        RwErrorGet(&error);
        EXPECT_EQ(found != nullptr, c.found);
        EXPECT_EQ(error.errorCode, c.error ? c.error : int32_t(rwERRCODENOERROR));
        if (c.found) {
            EXPECT_EQ(width, c.width);
            EXPECT_EQ(height, c.height);
            EXPECT_EQ(depth, c.depth);
            // The low three bits carry the raster type and are compared with the request on their
            // own; the rest is the chosen format.
            EXPECT_EQ(format & ~7, c.format);
            EXPECT_EQ(format & 7, c.flags & 7);
        }
        RwImageDestroy(image);
    }
}

} // namespace
