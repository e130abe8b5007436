// The palette quantiser: few colours map one to one, low bits share a leaf,
// many colours are split into boxes whose means stay near their members.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/RwImage.h"
#include "engine/RwPalQuant.h"
#include "tests/engine/EngineStartedFixture.h"

namespace {

using PaletteQuantiser = EngineStarted;

// Makes a 32-bit image with pixel storage attached, or returns null when the image cannot be
// created. The caller owns the result and gives it back with RwImageDestroy.
RwImage* rgbaImage(int32_t width, int32_t height)
{
    RwImage* image = RwImageCreate(width, height, 32);
    if (image)
        RwImageAllocatePixels(image);
    return image;
}

// Writes one pixel in R, G, B, A byte order. Rows are found through stride, not 4 * width, so
// padded rows work too. There is no bounds check: x and y must lie inside the image.
void setPixel(RwImage* image, int32_t x, int32_t y, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    uint8_t* p = image->cpPixels + y * image->stride + 4 * x;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

TEST_F(PaletteQuantiser, FewColoursEachGetTheirOwnEntry)
{
    RwImage* image = rgbaImage(10, 1);
    // Red climbs from 0 to 216 in steps of 24 while green falls from 250 to 70, so neighbouring
    // pixels differ by far more than the low bits that share a leaf.
    for (int i = 0; i < 10; ++i)
        setPixel(image, i, 0, static_cast<uint8_t>(24 * i), static_cast<uint8_t>(250 - 20 * i), 4, 255);
    RwPalQuant pq;
    ASSERT_TRUE(RwPalQuantInit(&pq));
    RwPalQuantAddImage(&pq, image, 1.0f);
    uint8_t palette[16 * 4];
    // The result is the number of entries in use, 10, not the 16 that were offered.
    EXPECT_EQ(RwPalQuantResolvePalette(palette, 16, &pq), 10);
    uint8_t indices[10];
    RwPalQuantMatchImage(indices, 10, 8, 0, &pq, image);
    // The order of palette entries is not fixed by the test, so each colour is looked up through
    // its pixel's index. Comparing with every earlier pixel proves that no two colours were
    // merged.
    for (int i = 0; i < 10; ++i) {
        const uint8_t* entry = palette + 4 * indices[i];
        EXPECT_EQ(entry[0], 24 * i);
        EXPECT_EQ(entry[1], 250 - 20 * i);
        EXPECT_EQ(entry[3], 255);
        for (int j = 0; j < i; ++j)
            EXPECT_NE(indices[i], indices[j]);
    }
    // The palette array starts uninitialised, so zeros here show that the resolve step also writes
    // the entries it does not need.
    for (int i = 10; i < 16; ++i)
        EXPECT_EQ(palette[4 * i] | palette[4 * i + 3], 0);
    RwPalQuantTerm(&pq);
    RwImageDestroy(image);
}

TEST_F(PaletteQuantiser, LowBitsShareOneLeafAndNibblesPack)
{
    RwImage* image = rgbaImage(3, 1);
    // Pixels 0 and 1 differ only in the low two bits of each channel, such as 0x40 against 0x43,
    // so they fall into one leaf. Black stands apart, which gives two entries.
    setPixel(image, 0, 0, 0x40, 0x80, 0xC0, 0xFC);
    setPixel(image, 1, 0, 0x43, 0x81, 0xC2, 0xFF);
    setPixel(image, 2, 0, 0x00, 0x00, 0x00, 0xFF);
    RwPalQuant pq;
    ASSERT_TRUE(RwPalQuantInit(&pq));
    RwPalQuantAddImage(&pq, image, 1.0f);
    uint8_t palette[16 * 4];
    EXPECT_EQ(RwPalQuantResolvePalette(palette, 16, &pq), 2);
    // Three 4-bit indices fill one and a half bytes. The 0xEE prefill makes it visible if the
    // unused half is overwritten.
    uint8_t packed[2] = {0xEE, 0xEE};
    RwPalQuantMatchImage(packed, 2, 4, 1, &pq, image);
    const uint8_t first = packed[0] & 0x0F;
    EXPECT_EQ(packed[0] >> 4, first) << "pixel 1 shares pixel 0's entry, in the high nibble";
    EXPECT_NE(packed[1] & 0x0F, first);
    EXPECT_EQ(packed[1] >> 4, 0xE) << "the odd half of the last byte is left alone";
    // The entry is the mean of both pixels: red 0x40 and 0x43 give 0x41.5, alpha 0xFC and 0xFF
    // give 0xFD.5. A tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(palette[4 * first + 0], 0x41, 1);
    EXPECT_NEAR(palette[4 * first + 3], 0xFD, 1);
    RwPalQuantTerm(&pq);
    RwImageDestroy(image);
}

TEST_F(PaletteQuantiser, ManyColoursSplitIntoCloseBoxes)
{
    // Steps of 8 in red and green make 1024 distinct colours, sixteen times the 64 entries asked
    // for, so the quantiser has to split boxes.
    RwImage* image = rgbaImage(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            setPixel(image, x, y, static_cast<uint8_t>(8 * x), static_cast<uint8_t>(8 * y), 128, 255);
    RwPalQuant pq;
    ASSERT_TRUE(RwPalQuantInit(&pq));
    RwPalQuantAddImage(&pq, image, 1.0f);
    uint8_t palette[256 * 4];
    ASSERT_EQ(RwPalQuantResolvePalette(palette, 64, &pq), 64);
    std::vector<uint8_t> indices(32 * 32);
    RwPalQuantMatchImage(indices.data(), 32, 8, 0, &pq, image);
    int worst = 0;
    bool used[64] = {};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const uint8_t index = indices[static_cast<size_t>(32 * y + x)];
            // An assertion, not an expectation, because the next line uses the index to write into
            // a 64-element array.
            ASSERT_LT(index, 64);
            used[index] = true;
            const uint8_t* entry = palette + 4 * index;
            worst = std::max({worst, std::abs(entry[0] - 8 * x), std::abs(entry[1] - 8 * y), std::abs(entry[2] - 128)});
        }
    // An even split gives boxes of 4 by 4 colours, whose corners lie 1.5 steps, or 12, from the
    // mean. The limit of 40 leaves room for uneven boxes.
    EXPECT_LE(worst, 40);
    int distinct = 0;
    for (bool u : used)
        distinct += u;
    // Entries that no pixel picks are wasted, so at least three quarters of the 64 must be in use.
    EXPECT_GE(distinct, 48);
    RwPalQuantTerm(&pq);

    // Palettised images are read through their palette.
    RwImage* indexed = RwImageCreate(2, 1, 8);
    ASSERT_NE(RwImageAllocatePixels(indexed), nullptr);
    // Entry 0 becomes zero in all channels and entry 7 opaque red. Only these two are used by
    // pixels, so the result must be 2, although the image palette has 256 entries and 4 are
    // offered.
    std::memset(indexed->palette, 0, 256 * 4);
    indexed->palette[4 * 7 + 0] = 255;
    indexed->palette[4 * 7 + 3] = 255;
    indexed->cpPixels[0] = 7;
    indexed->cpPixels[1] = 0;
    ASSERT_TRUE(RwPalQuantInit(&pq));
    RwPalQuantAddImage(&pq, indexed, 1.0f);
    EXPECT_EQ(RwPalQuantResolvePalette(palette, 4, &pq), 2);
    RwPalQuantTerm(&pq);
    RwImageDestroy(indexed);
    RwImageDestroy(image);
}

} // namespace
