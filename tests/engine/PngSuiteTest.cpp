// PngSuite, the PNG test images of the format's authors (as Go's image tests
// ship them): every image reads to ImageMagick's pixels; the suite's corrupt
// files, written here from its description, and cut or bit-flipped copies of
// every image are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "tests/engine/EngineStartedFixture.h"
#include "tests/engine/ImageMagick.h"
#include "tests/engine/PngChunks.h"
#include "tests/support/TempFolder.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

using namespace pngtest;

const char* const kPngSuite = "/usr/share/go-1.19/src/image/png/testdata/pngsuite";

class PngSuite : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        VYR_SKIP_UNLESS_INSTALLED(std::filesystem::is_directory(kPngSuite),
                                  "PngSuite not installed (Debian's golang-1.19-src)");
        VYR_SKIP_UNLESS_INSTALLED(haveImageMagick(), "ImageMagick's convert is not installed");
        for (const auto& entry : std::filesystem::directory_iterator(kPngSuite))
            if (entry.path().extension() == ".png")
                images.push_back(entry.path().filename().string());
        std::sort(images.begin(), images.end());
    }
    std::string Suite(const std::string& name) const { return std::string(kPngSuite) + "/" + name; }
    // True when the bytes, written to a file, are read as an image.
    bool Reads(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder.File(name);
        writeFileBytes(path, bytes);
        RwImage* image = RtPNGImageRead(path.c_str());
        if (image)
            RwImageDestroy(image);
        return image != nullptr;
    }
    TempFolder folder{"vyr_pngsuite_"};
    std::vector<std::string> images;
};

TEST_F(PngSuite, EveryImageReadsToImageMagicksPixels)
{
    ASSERT_GE(images.size(), 30u);
    for (const std::string& name : images) {
        SCOPED_TRACE(name);
        const std::string path = Suite(name);
        RwImage* image = RtPNGImageRead(path.c_str());
        ASSERT_NE(image, nullptr);
        // The engine keeps the stored samples; ImageMagick would correct them
        // by the file's gamma. It reads a copy without it, in the test's folder.
        const std::string copy = folder.File(name);
        writeFileBytes(copy, withoutChunk(readFileBytes(path), "gAMA"));
        const std::vector<uint8_t> reference = imageMagickRgba(copy);
        ASSERT_EQ(reference.size(), size_t(image->width) * size_t(image->height) * 4u);
        // 16-bit channels are narrowed by shifting, ImageMagick rounds.
        const int tolerance = name.find("16") != std::string::npos ? 1 : 0;
        int worst = 0;
        for (int32_t y = 0; y < image->height; ++y) {
            const uint8_t* row = image->cpPixels + ptrdiff_t(y) * image->stride;
            for (int32_t i = 0; i < 4 * image->width; ++i)
                worst =
                    std::max(worst, std::abs(row[i] - reference[size_t(y) * 4u * size_t(image->width) + size_t(i)]));
        }
        EXPECT_LE(worst, tolerance);
        RwImageDestroy(image);
    }
}

// PngSuite's x*.png files, each made from the image its description names.
TEST_F(PngSuite, TheSuitesCorruptFilesAreRefused)
{
    auto from = [&](const char* name) { return readFileBytes(Suite(name)); };
    auto withByte = [](std::string b, size_t at, char v) {
        b[at] = v;
        return b;
    };
    auto replaced = [](std::string b, const std::string& what, const std::string& with) {
        std::string out;
        for (size_t at = 0; at < b.size();) {
            if (b.compare(at, what.size(), what) == 0) {
                out += with;
                at += what.size();
            } else {
                out += b[at++];
            }
        }
        return out;
    };
    // A header field changed with its CRC made right again, so only the value is wrong.
    auto headerField = [](std::string b, size_t offset, char v) {
        const Chunk ihdr = chunksOf(b).front();
        b[ihdr.at + 8 + offset] = v;
        fixCrc(b, ihdr);
        return b;
    };
    auto badCrc = [](std::string b, const char* type) {
        for (const Chunk& c : chunksOf(b))
            if (c.type == type)
                b[c.at + 8 + c.length] ^= 0x01;
        return b;
    };
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"xs1n0g01", withByte(from("basn0g01.png"), 0, 0x08)},
        {"xs2n0g01", withByte(from("basn0g01.png"), 1, 'Q')},
        {"xs4n0g01", withByte(from("basn0g01.png"), 4, '\x0b')},
        {"xs7n0g01", withByte(from("basn0g01.png"), 7, '\x0b')},
        {"xcrn0g04", replaced(from("basn0g04.png"), "\n", "\r\n")},
        {"xlfn0g04", replaced(from("basn0g04.png"), "\r", "\r\n")},
        {"xhdn0g08", badCrc(from("basn0g08.png"), "IHDR")},
        {"xc1n0g08", headerField(from("basn0g08.png"), 9, 1)},
        {"xc9n2c08", headerField(from("basn2c08.png"), 9, 9)},
        {"xd0n2c08", headerField(from("basn2c08.png"), 8, 0)},
        {"xd3n2c08", headerField(from("basn2c08.png"), 8, 3)},
        {"xd9n2c08", headerField(from("basn2c08.png"), 8, 99)},
        {"xdtn0g01", withoutChunk(from("basn0g01.png"), "IDAT")},
        {"xcsn0g01", badCrc(from("basn0g01.png"), "IDAT")},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(Reads(std::string(c.name) + ".png", c.bytes)) << c.name;
}

TEST_F(PngSuite, CutAndBitFlippedCopiesOfEveryImageAreRefused)
{
    for (const std::string& name : images) {
        SCOPED_TRACE(name);
        const std::string bytes = readFileBytes(Suite(name));
        for (size_t keep : {bytes.size() / 2, bytes.size() - 13, bytes.size() - 1})
            EXPECT_FALSE(Reads("cut.png", bytes.substr(0, keep))) << "cut to " << keep;
        for (const Chunk& c : chunksOf(bytes)) {
            if (c.type != "IDAT" || c.length == 0)
                continue;
            // One bit of the image data: the chunk's CRC no longer matches.
            std::string flipped = bytes;
            flipped[c.at + 8 + c.length / 2] ^= 0x10;
            EXPECT_FALSE(Reads("flipped.png", flipped));
            // The same with the CRC made right: the stream's own check or its decoder sees it.
            fixCrc(flipped, c);
            EXPECT_FALSE(Reads("flipped_crc.png", flipped));
            break;
        }
    }
}

} // namespace
