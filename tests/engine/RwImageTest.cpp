// Images: pixel memory, gamma, copy, mask and resample, the path search and
// the format registry.
#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "tests/engine/EngineStartedFixture.h"
#include "tests/engine/ImageMagick.h"
#include "tests/support/TempFolder.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

using Images = EngineStarted;

// The caller owns the returned image and must pass it to RwImageDestroy. If the pixel block can't
// be allocated, the bare header is destroyed here, so null means there is nothing left to free.
RwImage* makeImage(int32_t width, int32_t height, int32_t depth)
{
    RwImage* image = RwImageCreate(width, height, depth);
    if (image && RwImageAllocatePixels(image) == nullptr) {
        RwImageDestroy(image);
        return nullptr;
    }
    return image;
}

// Depth is rounded up to whole bytes per pixel: 4 bits gives (4 + 7) / 8 = 1, 24 gives 3, 32 gives
// 4. Nothing checks x and y, so they must lie inside the image.
uint8_t* pixel(RwImage* image, int32_t x, int32_t y)
{
    return image->cpPixels + y * image->stride + x * ((image->depth + 7) / 8);
}

TEST_F(Images, PixelBlocksHoldRowsAndThePaletteAfterThem)
{
    // Rows are padded to a multiple of four bytes. Five 8-bit pixels take 8 bytes instead of 5,
    // and seven 24-bit pixels take 24 instead of 21. A 4-bit pixel still fills a whole byte, so
    // three of them take 4.
    struct Case {
        int32_t width, depth, stride;
        bool palette;
    } cases[] = {{5, 32, 20, false}, {5, 8, 8, true}, {3, 4, 4, true}, {7, 24, 24, false}};
    for (const Case& c : cases) {
        RwImage* image = makeImage(c.width, 3, c.depth);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->stride, c.stride);
        EXPECT_EQ(image->palette != nullptr, c.palette);
        if (c.palette) {
            EXPECT_EQ(image->palette, image->cpPixels + 3 * c.stride);
        }
        EXPECT_EQ(image->flags & rwIMAGEALLOCATED, rwIMAGEALLOCATED);
        // Freeing the pixels clears the pointer and the allocated flag but leaves the header
        // alive, so the image still has to be destroyed.
        RwImageFreePixels(image);
        EXPECT_EQ(image->cpPixels, nullptr);
        EXPECT_EQ(image->flags & rwIMAGEALLOCATED, 0);
        EXPECT_EQ(RwImageDestroy(image), 1);
    }
}

TEST_F(Images, GammaTableAndCorrection)
{
    RwImage* image = makeImage(2, 1, 32);
    // Two RGBA pixels; 77 and 9 are the alpha bytes.
    const uint8_t colour[8] = {0, 64, 128, 77, 255, 200, 1, 9};
    std::memcpy(image->cpPixels, colour, 8);
    ASSERT_EQ(RwImageGammaCorrect(image), image);
    EXPECT_EQ(std::memcmp(image->cpPixels, colour, 8), 0) << "gamma 1 is the identity";
    EXPECT_EQ(image->flags & rwIMAGEGAMMACORRECTED, rwIMAGEGAMMACORRECTED);

    // The image is already flagged as corrected, yet the second call still changes its pixels: the
    // flag records a correction and does not block another.
    RwImageSetGamma(2.0f);
    ASSERT_EQ(RwImageGammaCorrect(image), image);
    // 255 × (64/255)^(1/2) + 0.5 = 128.25; alpha stays.
    EXPECT_EQ(image->cpPixels[1], 128);
    // 0 and 255 are fixed points of the gamma curve, so both ends of the range stay put.
    EXPECT_EQ(image->cpPixels[0], 0);
    EXPECT_EQ(image->cpPixels[3], 77);
    EXPECT_EQ(image->cpPixels[4], 255);
    // Gamma is set apart from any one image, so it goes back to 1 before the next images are made.
    RwImageSetGamma(1.0f);
    RwImageDestroy(image);

    RwImage* deep = makeImage(1, 1, 24);
    EXPECT_EQ(RwImageGammaCorrect(deep), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_INVIMAGEFORMAT);
    RwImageDestroy(deep);
    // RwImageCreate alone attaches no pixels, which is what makes this a null-pointer error and
    // not a format error.
    RwImage* bare = RwImageCreate(1, 1, 8);
    EXPECT_EQ(RwImageGammaCorrect(bare), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_NULLP);
    RwImageDestroy(bare);
}

TEST_F(Images, CopyBetweenDepths)
{
    RwImage* four = makeImage(3, 2, 4);
    // Entry i holds (i, 2i, 3, 200), so an expanded pixel reveals which index it came from.
    for (int i = 0; i < 16; ++i) {
        const uint8_t entry[4] = {static_cast<uint8_t>(i), static_cast<uint8_t>(2 * i), 3, 200};
        std::memcpy(four->palette + 4 * i, entry, 4);
    }
    // Indices run from 0 to 5, a different one for each pixel, so a swapped row or column would
    // show.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            *pixel(four, x, y) = static_cast<uint8_t>(x + 3 * y);

    RwImage* eight = makeImage(3, 2, 8);
    std::memset(eight->palette, 0xAB, 256 * 4);
    ASSERT_EQ(RwImageCopy(eight, four), eight);
    // Pixel (2, 1) holds index 2 + 3 × 1 = 5. Between palettised images the index itself is
    // copied, with no colour lookup.
    EXPECT_EQ(*pixel(eight, 2, 1), 5);
    EXPECT_EQ(eight->palette[0], 0xAB) << "an 8-bit destination keeps its palette";

    // Set by hand on the source to show that the copy carries the flag to the destination.
    four->flags |= rwIMAGEGAMMACORRECTED;
    RwImage* rgba = makeImage(3, 2, 32);
    ASSERT_EQ(RwImageCopy(rgba, four), rgba);
    // Pixel (1, 1) has index 4, and palette entry 4 is (4, 8, 3, 200). Its alpha comes across with
    // the colour.
    const uint8_t expected[4] = {4, 8, 3, 200};
    EXPECT_EQ(std::memcmp(pixel(rgba, 1, 1), expected, 4), 0);
    EXPECT_EQ(rgba->flags & rwIMAGEGAMMACORRECTED, rwIMAGEGAMMACORRECTED);

    RwImage* same = makeImage(3, 2, 4);
    ASSERT_EQ(RwImageCopy(same, four), same);
    // With equal 4-bit depths the palette travels too: 16 entries of 4 bytes make 64.
    EXPECT_EQ(std::memcmp(same->palette, four->palette, 64), 0);

    // A 32-bit source can't go into a palettised destination, since the copy does not build a
    // palette.
    EXPECT_EQ(RwImageCopy(four, rgba), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_INVIMAGEDEPTH);

    // The copy walks the destination's size: a smaller source is refused.
    RwImage* small = makeImage(2, 2, 32);
    RwImage* large = makeImage(3, 3, 32);
    EXPECT_EQ(RwImageCopy(large, small), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_INVIMAGESIZE);
    EXPECT_EQ(RwImageCopy(small, large), small);
    for (RwImage* i : {four, eight, rgba, same, small, large})
        RwImageDestroy(i);
}

TEST_F(Images, MaskSetsAlphaAndWidensPalettisedImages)
{
    RwImage* image = makeImage(2, 2, 8);
    // Every pixel uses index 1, whose palette entry starts at byte 4. The fill covers the row
    // padding as well.
    std::memset(image->cpPixels, 1, static_cast<size_t>(image->stride) * 2);
    const uint8_t colour[4] = {10, 20, 30, 255};
    std::memcpy(image->palette + 4, colour, 4);
    RwImage* mask = makeImage(2, 2, 32);
    // Here i % 2 is x and i / 2 is y, and only the alpha byte is written, giving 0, 60, 120 and
    // 180.
    for (int i = 0; i < 4; ++i)
        mask->cpPixels[4 * (i % 2) + (i / 2) * mask->stride + 3] = static_cast<uint8_t>(60 * i);
    ASSERT_EQ(RwImageApplyMask(image, mask), image);
    // The image is widened in place, so depth and stride change under the caller. Pixel addresses
    // worked out before the call no longer apply; pixel() recomputes them.
    EXPECT_EQ(image->depth, 32);
    EXPECT_EQ(image->stride, 8);
    EXPECT_EQ(pixel(image, 1, 1)[0], 10);
    // Pixel (1, 1) is i = 3, so the mask's 60 × 3 = 180 replaces the palette's alpha of 255.
    EXPECT_EQ(pixel(image, 1, 1)[3], 180);
    EXPECT_EQ(pixel(image, 0, 0)[3], 0);

    // Three pixels wide against the mask's two: the sizes have to match.
    RwImage* wrong = makeImage(3, 2, 32);
    EXPECT_EQ(RwImageApplyMask(wrong, mask), nullptr);
    EXPECT_EQ(takeEngineError(), E_RW_INVIMAGEMASK);
    for (RwImage* i : {image, mask, wrong})
        RwImageDestroy(i);
}

TEST_F(Images, ResampleAveragesEachBlock)
{
    RwImage* source = makeImage(4, 4, 32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = pixel(source, x, y);
            // The red edge falls on a block boundary, so each 2 × 2 average stays exactly 0 or
            // 200. Any bleed between blocks would change it.
            p[0] = static_cast<uint8_t>(x < 2 ? 0 : 200);
            // In this checkerboard each 2 × 2 block holds two 100s and two 0s, averaging 50. The
            // check allows 1 either way for rounding.
            p[1] = static_cast<uint8_t>((x + y) % 2 ? 100 : 0);
            p[2] = 255;
            p[3] = static_cast<uint8_t>(y < 2 ? 255 : 0);
        }
    RwImage* half = RwImageCreateResample(source, 2, 2);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(pixel(half, 0, 0)[0], 0);
    EXPECT_EQ(pixel(half, 1, 0)[0], 200);
    EXPECT_NEAR(pixel(half, 0, 1)[1], 50, 1);
    EXPECT_EQ(pixel(half, 1, 1)[2], 255);
    EXPECT_EQ(pixel(half, 0, 0)[3], 255);
    EXPECT_EQ(pixel(half, 0, 1)[3], 0);

    // The same call also enlarges. Just the two far corners are checked, where the source colour
    // is flat.
    RwImage* up = RwImageCreateResample(source, 8, 8);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(pixel(up, 7, 7)[0], 200);
    EXPECT_EQ(pixel(up, 0, 0)[0], 0);
    for (RwImage* i : {source, half, up})
        RwImageDestroy(i);
}

// A format whose reader records every name it is asked for.
std::vector<std::string> g_readNames;
RwImage* recordingRead(const char* name)
{
    g_readNames.emplace_back(name);
    // Null counts as a failed read, so the path walk moves on to the next folder and its name is
    // recorded too.
    return nullptr;
}
std::string g_writer;
// The writers store no file; they leave a letter in g_writer to show which registration the
// extension led to.
RwImage* writerA(RwImage* image, const char*)
{
    g_writer = "A";
    return image;
}
RwImage* writerB(RwImage* image, const char*)
{
    g_writer = "B";
    return image;
}

TEST_F(Images, PathSearchTriesEachFolderButNotTheBareName)
{
    TempFolder folder("vyr_imagepath_");
    // The files must exist, because a name with no file behind it does not reach the reader.
    TempFolder::Write(folder.Path() / "a" / "x.tst", "a");
    TempFolder::Write(folder.Path() / "b" / "x.tst", "b");
    TempFolder::Write(folder.Path() / "x.tst", "bare");
    TempFolder::Write(folder.Path() / "x.TST", "upper");
    ASSERT_TRUE(RwImageRegisterImageFormat("tst", recordingRead, nullptr));

    g_readNames.clear();
    // Each element ends in its own backslash, since folder and file name are joined as they stand:
    // "a\" and "x.tst" give "a\x.tst".
    ASSERT_NE(RwImageSetPath("a\\;b\\"), nullptr);
    EXPECT_STREQ(RwImageGetPath(), "a\\;b\\");
    EXPECT_EQ(RwImageRead("x.tst"), nullptr);
    EXPECT_EQ(g_readNames, (std::vector<std::string>{"a\\x.tst", "b\\x.tst"}));

    g_readNames.clear();
    RwImageSetPath("a\\;;b\\");
    RwImageRead("x.tst");
    EXPECT_EQ(g_readNames, (std::vector<std::string>{"a\\x.tst"})) << "an empty element ends the walk";

    g_readNames.clear();
    // With an empty path the bare name is the one that is tried.
    RwImageSetPath("");
    RwImageRead("x.tst");
    EXPECT_EQ(g_readNames, (std::vector<std::string>{"x.tst"}));

    g_readNames.clear();
    RwImageSetPath("a\\");
    // A full path is read as given, without the "a\" folder in front.
    const std::string absolute = (folder.Path() / "x.tst").string();
    RwImageRead(absolute.c_str());
    EXPECT_EQ(g_readNames, (std::vector<std::string>{absolute}));

    g_readNames.clear();
    RwImageSetPath("");
    // The extension has to be wholly lower or wholly upper case, and a dot in a folder name does
    // not start one.
    RwImageRead("x.Tst");
    RwImageRead("dir.tst\\x");
    RwImageRead("missing.tst");
    EXPECT_TRUE(g_readNames.empty()) << "case-mixed extensions, dotted folders and absent files read nothing";
    RwImageRead("x.TST");
    EXPECT_EQ(g_readNames.size(), 1u) << "the upper-case form matches";
}

// The loading thread reads the world's textures along its folders while the main thread sets the
// interface's, a path longer than the buffer held: the loader's path is neither moved nor changed under it,
// each thread reads along the path it set, and a thread that set none takes the last one set.
TEST_F(Images, EachThreadReadsAlongThePathItSet)
{
    TempFolder folder("vyr_imagethreads_");
    TempFolder::Write(folder.Path() / "world" / "x.tst", "w");
    TempFolder::Write(folder.Path() / "gui" / "x.tst", "g");
    ASSERT_TRUE(RwImageRegisterImageFormat("tst", recordingRead, nullptr));
    // The "gui\" element comes first so the file is found there; the 300 letters after it serve to
    // make the path long.
    const std::string longer = "gui\\;" + std::string(300, 'n') + "\\";
    // The two promises fix the order: the loader sets its path and keeps the pointer, the main
    // thread sets its own path, and then the loader looks again.
    std::promise<void> worldSet, guiSet;
    std::future<void> worldSetSeen = worldSet.get_future(), guiSetSeen = guiSet.get_future();
    std::string heldPath, pathAfter;
    std::vector<std::string> loaderReads;
    std::thread loader([&] {
        RwImageSetPath("world\\");
        const char* held = RwImageGetPath();
        worldSet.set_value();
        guiSetSeen.wait();
        // The text is copied from the raw pointer after the main thread's call, so a buffer shared
        // between threads would show up as a changed string.
        heldPath = held;
        pathAfter = RwImageGetPath();
        // g_readNames has no lock. The loader can use it because the main thread leaves it alone
        // until join returns.
        g_readNames.clear();
        RwImageRead("x.tst");
        loaderReads = g_readNames;
    });
    worldSetSeen.wait();
    RwImageSetPath(longer.c_str());
    guiSet.set_value();
    loader.join();
    EXPECT_EQ(heldPath, "world\\") << "the path the loader held was moved or changed";
    EXPECT_EQ(pathAfter, "world\\");
    EXPECT_EQ(loaderReads, (std::vector<std::string>{"world\\x.tst"}));
    EXPECT_EQ(RwImageGetPath(), longer);
    g_readNames.clear();
    RwImageRead("x.tst");
    EXPECT_EQ(g_readNames, (std::vector<std::string>{"gui\\x.tst"}));
    std::string unset;
    // A new thread is needed here, since the loader and the main thread have both set paths
    // already.
    std::thread other([&] { unset = RwImageGetPath(); });
    other.join();
    EXPECT_EQ(unset, longer) << "a thread that set none reads the last one set";
    RwImageSetPath("");
}

TEST_F(Images, FormatRegistryKeepsOneEntryPerExtension)
{
    TempFolder folder("vyr_imageformat_");
    ASSERT_TRUE(RwImageRegisterImageFormat("bmp", recordingRead, writerA));
    ASSERT_TRUE(RwImageRegisterImageFormat("png", recordingRead, writerB));
    // The same extension in capitals, with null functions, must not displace the reader and writer
    // already held.
    ASSERT_TRUE(RwImageRegisterImageFormat("PNG", nullptr, nullptr));
    RwImage* image = makeImage(1, 1, 32);
    EXPECT_EQ(RwImageWrite(image, "out.png"), image);
    EXPECT_EQ(g_writer, "B") << "a second registration with no writer keeps the first";
    EXPECT_EQ(RwImageWrite(image, "out.bmp"), image);
    EXPECT_EQ(g_writer, "A");
    // An unregistered extension and a name with no extension both come back as null.
    EXPECT_EQ(RwImageWrite(image, "out.tga"), nullptr);
    EXPECT_EQ(RwImageWrite(image, "noextension"), nullptr);
    RwImageDestroy(image);

    TempFolder::Write(folder.Path() / "tex.bmp", "b");
    TempFolder::Write(folder.Path() / "tex.png", "p");
    TempFolder::Write(folder.Path() / "up.BMP", "b");
    RwImageSetPath("");
    // Both tex.bmp and tex.png exist, so the result depends on search order: png was registered
    // after bmp and is tried first. What comes back is the extension with its dot, not the file
    // name.
    const char* found = RwImageFindFileType("tex");
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found, ".png") << "the newest format's lower-case form comes first";
    found = RwImageFindFileType("up");
    ASSERT_NE(found, nullptr);
    EXPECT_STRCASEEQ(found, ".bmp") << "an extension in other letters is found";
    EXPECT_EQ(RwImageFindFileType("none"), nullptr);

    // Long extensions are cut to 18 characters.
    ASSERT_TRUE(RwImageRegisterImageFormat("abcdefghijklmnopqrstuvwxyz", nullptr, writerA));
    image = makeImage(1, 1, 32);
    // g_writer still holds "A" from the earlier bmp write, so it is cleared to make the next check
    // mean something.
    g_writer.clear();
    // This extension is the first 18 of the 26 letters registered, a to r.
    EXPECT_EQ(RwImageWrite(image, "x.abcdefghijklmnopqr"), image);
    EXPECT_EQ(g_writer, "A");
    RwImageDestroy(image);
}

TEST_F(Images, MaskedReadTakesTheMaskAlphaFromItsBrightestChannel)
{
    VYR_SKIP_UNLESS_INSTALLED(haveImageMagick(), "ImageMagick's convert is not installed");
    TempFolder folder("vyr_imagemask_");
    ASSERT_TRUE(imageMagick("-size 2x1 xc:'rgb(10,20,30)' PNG24:img.png"));
    // A 24-bit mask has no alpha of its own, so it is taken from the colour: the largest of 90, 40
    // and 10 is 90.
    ASSERT_TRUE(imageMagick("-size 2x1 xc:'rgb(90,40,10)' PNG24:mask.png"));
    ASSERT_TRUE(imageMagick("-size 3x1 xc:white PNG24:wide.png"));
    ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, nullptr));
    RwImageSetPath("");
    RwImage* masked = RwImageReadMaskedImage("img.png", "mask.png");
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->cpPixels[0], 10);
    EXPECT_EQ(masked->cpPixels[3], 90);
    RwImageDestroy(masked);
    // A missing mask fails the whole read instead of giving an unmasked image, and so does a mask
    // 3 pixels wide for an image of 2.
    EXPECT_EQ(RwImageReadMaskedImage("img.png", "missing.png"), nullptr);
    EXPECT_EQ(RwImageReadMaskedImage("img.png", "wide.png"), nullptr);
    // An empty mask name asks for no mask, and the image stays opaque.
    RwImage* plain = RwImageReadMaskedImage("img.png", "");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->cpPixels[3], 255);
    RwImageDestroy(plain);
}

} // namespace
