// PNG and BMP files: every colour type and depth ImageMagick writes reads to
// the pixels ImageMagick reports; truncated, damaged and foreign files are
// refused; the writers choose the right BMP depth and palette entries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "tests/engine/EngineStartedFixture.h"
#include "tests/engine/ImageMagick.h"
#include "tests/engine/PngChunks.h"
#include "tests/support/TempFolder.h"
#include "tests/support/SkipUnlessInstalled.h"

#include <zlib.h>

namespace {

using namespace pngtest;

class ImageFiles : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        VYR_SKIP_UNLESS_INSTALLED(haveImageMagick(), "ImageMagick's convert is not installed");
        source = folder.File("src.png");
        ASSERT_TRUE(makeGradientSource(source));
    }
    // The image's pixels as packed RGBA rows.
    static std::vector<uint8_t> packed(const RwImage* image)
    {
        std::vector<uint8_t> out;
        for (int32_t y = 0; y < image->height; ++y) {
            const uint8_t* row = image->cpPixels + static_cast<ptrdiff_t>(y) * image->stride;
            out.insert(out.end(), row, row + 4 * image->width);
        }
        return out;
    }
    TempFolder folder{"vyr_image_", TempFolder::Stay};
    std::string source;
};

struct FileCase {
    const char* file;
    const char* arguments; // between the source and the output
    int tolerance;         // 16-bit channels are narrowed by shifting, ImageMagick rounds
};

const FileCase kFileCases[] = {
    {"g1.png", "-alpha off -colorspace gray -define png:color-type=0 -define png:bit-depth=1", 0},
    {"g2.png", "-alpha off -colorspace gray -define png:color-type=0 -define png:bit-depth=2", 0},
    {"g4.png", "-alpha off -colorspace gray -define png:color-type=0 -define png:bit-depth=4", 0},
    {"g8.png", "-alpha off -colorspace gray -define png:color-type=0 -define png:bit-depth=8", 0},
    {"g16.png", "-alpha off -colorspace gray -define png:color-type=0 -define png:bit-depth=16", 1},
    {"ga8.png", "-colorspace gray -define png:color-type=4 -define png:bit-depth=8", 0},
    {"ga16.png", "-colorspace gray -define png:color-type=4 -define png:bit-depth=16", 1},
    {"rgb8.png", "-alpha off -define png:color-type=2 -define png:bit-depth=8", 0},
    {"rgb16.png", "-alpha off -define png:color-type=2 -define png:bit-depth=16", 1},
    {"rgba8.png", "-define png:color-type=6 -define png:bit-depth=8", 0},
    {"rgba16.png", "-define png:color-type=6 -define png:bit-depth=16", 1},
    {"p2.png", "-alpha off -colors 4 -define png:color-type=3 -define png:bit-depth=2", 0},
    {"p4.png", "-alpha off -colors 16 -define png:color-type=3 -define png:bit-depth=4", 0},
    {"p8.png", "-alpha off -colors 200 -define png:color-type=3 -define png:bit-depth=8", 0},
    {"ptrns.png", "-colors 16 -define png:color-type=3 -define png:bit-depth=8", 0},
    {"adam7.png", "-interlace PNG -define png:color-type=6 -define png:bit-depth=8", 0},
    {"adam7p4.png", "-alpha off -interlace PNG -colors 16 -define png:color-type=3 -define png:bit-depth=4", 0},
    {"b1.bmp", "-alpha off -monochrome BMP3:", 0},
    {"os2b1.bmp", "-alpha off -monochrome BMP2:", 0},
    {"os2b4.bmp", "-alpha off -colors 12 -type Palette -compress None BMP2:", 0},
    {"os2b8.bmp", "-alpha off -colors 200 -type Palette -compress None BMP2:", 0},
    {"b4.bmp", "-alpha off -colors 12 -type Palette -compress None BMP3:", 0},
    {"b8.bmp", "-alpha off -colors 200 -type Palette -compress None BMP3:", 0},
    {"b16.bmp", "-alpha off -define bmp:subtype=RGB565 BMP:", 2},
    {"b24.bmp", "-alpha off BMP3:", 0},
    {"b32.bmp", "-define bmp:format=bmp4 BMP:", 0},
};

TEST_F(ImageFiles, EveryColourTypeAndDepthReadsToImageMagicksPixels)
{
    for (const FileCase& c : kFileCases) {
        SCOPED_TRACE(c.file);
        const std::string path = folder.File(c.file);
        std::string arguments = c.arguments;
        std::string target = path;
        if (!arguments.empty() && arguments.back() == ':') {
            target = arguments.substr(arguments.rfind(' ') + 1) + path;
            arguments.erase(arguments.rfind(' '));
        }
        ASSERT_TRUE(imageMagick(source + " " + arguments + " " + target));
        const std::vector<uint8_t> expected = imageMagickRgba(path);
        ASSERT_EQ(expected.size(), 16u * 12u * 4u);
        const bool png = std::strstr(c.file, ".png") != nullptr;
        RwImage* image = png ? RtPNGImageRead(path.c_str()) : RtBMPImageRead(path.c_str());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->depth, 32);
        EXPECT_EQ(image->width, 16);
        EXPECT_EQ(image->height, 12);
        const std::vector<uint8_t> got = packed(image);
        int worst = 0;
        for (size_t i = 0; i < got.size(); ++i)
            worst = std::max(worst, std::abs(got[i] - expected[i]));
        EXPECT_LE(worst, c.tolerance);
        RwImageDestroy(image);
        // The other reader refuses the file by its signature.
        EXPECT_EQ(png ? RtBMPImageRead(path.c_str()) : RtPNGImageRead(path.c_str()), nullptr);
    }
}

TEST_F(ImageFiles, APngCutShortOfItsEndIsRefusedAndTrailingBytesAreNot)
{
    const std::string whole = readFileBytes(source);
    ASSERT_GT(whole.size(), 12u);
    ASSERT_EQ(whole.substr(whole.size() - 8, 4), "IEND");
    std::string trailing = whole;
    trailing.append(37, '\x55');
    std::string foreign = whole;
    foreign[3] = 'H';
    struct Variant {
        const char* name;
        std::string bytes;
        bool reads;
    } variants[] = {
        {"whole", whole, true},
        {"trailing bytes", trailing, true},
        {"cut inside the IEND crc", whole.substr(0, whole.size() - 2), false},
        {"cut inside the IEND header", whole.substr(0, whole.size() - 9), false},
        {"no IEND", whole.substr(0, whole.size() - 12), false},
        {"cut inside the image data", whole.substr(0, whole.size() / 2), false},
        {"signature only", whole.substr(0, 8), false},
        {"wrong signature", foreign, false},
        {"empty", "", false},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        const std::string path = folder.File("variant.png");
        writeFileBytes(path, v.bytes);
        RwImage* image = RtPNGImageRead(path.c_str());
        EXPECT_EQ(image != nullptr, v.reads);
        if (image)
            RwImageDestroy(image);
    }
    // A header asking for far more pixels than the file could inflate to.
    std::string huge = whole;
    const char big[8] = {0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20}; // 20000 × 20000: 1.6 GB inflated
    huge.replace(16, 8, big, 8);
    const std::string hugePath = folder.File("huge.png");
    writeFileBytes(hugePath, huge);
    EXPECT_EQ(RtPNGImageRead(hugePath.c_str()), nullptr);
    EXPECT_EQ(RtPNGImageRead(folder.File("absent.png").c_str()), nullptr);
    EXPECT_EQ(RtPNGImageRead(nullptr), nullptr);
}

// A palette image made by hand: `entries` colours, one row of 8-bit indexes.
std::string paletteImage(int entries, const std::string& indexes)
{
    std::string ihdr(13, '\0');
    putBe32(ihdr, 0, uint32_t(indexes.size()));
    putBe32(ihdr, 4, 1);
    ihdr[8] = 8;
    ihdr[9] = 3;
    const std::string raw = std::string(1, '\0') + indexes;
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
             uLong(raw.size()));
    packed.resize(packedSize);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunkBytes("IHDR", ihdr) +
           chunkBytes("PLTE", std::string(size_t(entries) * 3, '\x40')) + chunkBytes("IDAT", packed) +
           chunkBytes("IEND", "");
}

TEST_F(ImageFiles, DamagedPngsAreRefusedWhereTheDecoderWouldNotSee)
{
    const std::string path = folder.File("p8i.png");
    ASSERT_TRUE(
        imageMagick(source + " -alpha off -colors 200 -define png:color-type=3 -define png:bit-depth=8 " + path));
    const std::string whole = readFileBytes(path);
    const std::vector<Chunk> chunks = chunksOf(whole);
    auto find = [&](const char* type) {
        for (const Chunk& c : chunks)
            if (c.type == type)
                return c;
        ADD_FAILURE() << "no " << type;
        return chunks.front();
    };
    const Chunk ihdr = find("IHDR"), idat = find("IDAT"), plte = find("PLTE");
    struct Variant {
        std::string name;
        std::string bytes;
    };
    std::vector<Variant> variants;
    for (const Chunk& c : chunks) {
        std::string b = whole;
        b[c.at + 8 + c.length] ^= 0x01;
        variants.push_back({"crc of " + c.type, b});
    }
    {
        std::string b = whole; // the zlib stream's Adler-32, its chunk's CRC made right
        b[idat.at + 8 + idat.length - 1] ^= 0x01;
        fixCrc(b, idat);
        variants.push_back({"adler-32", b});
    }
    {
        std::string b = whole;
        b[idat.at + 8 + idat.length / 2] ^= 0x10;
        fixCrc(b, idat);
        variants.push_back({"a pixel-data bit", b});
    }
    const struct {
        const char* name;
        size_t offset;
        char value;
    } fields[] = {{"colour type 1", 9, 1}, {"colour type 9", 9, 9}, {"bit depth 0", 8, 0},
                  {"bit depth 3", 8, 3},   {"bit depth 99", 8, 99}, {"interlace 2", 12, 2}};
    for (const auto& f : fields) {
        std::string b = whole;
        b[ihdr.at + 8 + f.offset] = f.value;
        fixCrc(b, ihdr);
        variants.push_back({f.name, b});
    }
    variants.push_back({"no image data", whole.substr(0, idat.at) + whole.substr(idat.at + 12 + idat.length)});
    variants.push_back({"no palette", whole.substr(0, plte.at) + whole.substr(plte.at + 12 + plte.length)});
    variants.push_back({"image data twice", whole.substr(0, idat.at + 12 + idat.length) +
                                                whole.substr(idat.at, 12 + idat.length) +
                                                whole.substr(idat.at + 12 + idat.length)});
    for (size_t cut : {size_t(33), idat.at + 10, idat.at + 12 + idat.length - 1})
        variants.push_back({"cut at " + std::to_string(cut), whole.substr(0, cut)});
    for (const char* signature : {"\x89PNG\r\n\x1a\r", "\x89PNG\n\n\x1a\n", "\x89PNG\r\r\n\x1a\n"}) {
        std::string b = whole;
        b.replace(0, 8, signature);
        variants.push_back({"signature", b});
    }
    variants.push_back({"index past a short palette", paletteImage(2, std::string("\x00\x01\x05", 3))});
    {
        std::string b = paletteImage(6, std::string("\x00\x01\x05", 3)); // one pixel more than the header's 2
        b[8 + 8 + 3] = 2;
        fixCrc(b, chunksOf(b).front());
        variants.push_back({"more pixel data than the header asks for", b});
    }

    const std::string damaged = folder.File("damaged.png");
    writeFileBytes(damaged, whole);
    RwImage* sound = RtPNGImageRead(damaged.c_str());
    ASSERT_NE(sound, nullptr) << "the undamaged file reads";
    RwImageDestroy(sound);
    writeFileBytes(damaged, paletteImage(6, std::string("\x00\x01\x05", 3)));
    sound = RtPNGImageRead(damaged.c_str());
    ASSERT_NE(sound, nullptr) << "the same indexes within a longer palette read";
    RwImageDestroy(sound);
    for (const Variant& v : variants) {
        writeFileBytes(damaged, v.bytes);
        RwImage* image = RtPNGImageRead(damaged.c_str());
        EXPECT_EQ(image, nullptr) << v.name;
        if (image)
            RwImageDestroy(image);
    }
}

TEST_F(ImageFiles, ABmpWhosePixelsRunPastTheFileIsRefused)
{
    const std::string path = folder.File("b24.bmp");
    ASSERT_TRUE(imageMagick(source + " -alpha off BMP3:" + path));
    const std::string whole = readFileBytes(path);
    writeFileBytes(path, whole.substr(0, whole.size() - 10));
    EXPECT_EQ(RtBMPImageRead(path.c_str()), nullptr);
    // An RLE file passes the header check but stb does not decode it.
    ASSERT_TRUE(imageMagick(source + " -alpha off -colors 12 -type Palette -compress RLE BMP3:" + path));
    EXPECT_EQ(RtBMPImageRead(path.c_str()), nullptr);
}

// An 8-bit BMP of one row: its palette's entries (blue, green, red, 0 each)
// sit between the headers and the pixels; `used` is the declared count.
std::string oneRowBmp(uint32_t used, const std::string& palette, const std::string& indexes)
{
    std::string b(54, '\0');
    auto put32 = [&b](size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
    std::string pixels = indexes;
    pixels.resize((indexes.size() + 3) / 4 * 4, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(2, uint32_t(54 + palette.size() + pixels.size()));
    put32(10, uint32_t(54 + palette.size()));
    put32(14, 40);
    put32(18, uint32_t(indexes.size()));
    put32(22, 1);
    b[26] = 1;
    b[28] = 8;
    put32(46, used);
    return b + palette + pixels;
}

// A palette index past the entries the file declares, or past those it
// holds, is refused as the PNG reader refuses it; counts that fit read.
TEST_F(ImageFiles, ABmpIndexPastItsDeclaredPaletteIsRefused)
{
    const std::string path = folder.File("b8.bmp");
    ASSERT_TRUE(imageMagick(source + " -alpha off -colors 200 -type Palette -compress None BMP3:" + path));
    const std::string made = readFileBytes(path);
    auto withUsed = [&made](uint32_t used) {
        std::string b = made;
        std::memcpy(&b[46], &used, 4);
        return b;
    };
    const std::string twoEntries("\x10\x20\x30\x00\x40\x50\x60\x00", 8);
    const struct {
        const char* name;
        std::string bytes;
        bool reads;
    } cases[] = {
        {"as made", made, true},
        {"its count as 0 (every entry)", withUsed(0), true},
        {"count 2, indexes above 1", withUsed(2), false},
        {"count 300", withUsed(300), false},
        {"count 0xFFFFFFFF", withUsed(0xFFFFFFFFu), false},
        {"two entries held and declared", oneRowBmp(2, twoEntries, std::string("\x00\x01", 2)), true},
        {"index 5 of two declared", oneRowBmp(2, twoEntries, std::string("\x00\x05", 2)), false},
        {"index 5 of two held, count 0", oneRowBmp(0, twoEntries, std::string("\x00\x05", 2)), false},
        {"index 1 of one declared, two held", oneRowBmp(1, twoEntries, std::string("\x00\x01", 2)), false},
        {"count 300, two held", oneRowBmp(300, twoEntries, std::string("\x00\x01", 2)), false},
    };
    const std::string file = folder.File("case.bmp");
    for (const auto& c : cases) {
        writeFileBytes(file, c.bytes);
        RwImage* image = RtBMPImageRead(file.c_str());
        EXPECT_EQ(image != nullptr, c.reads) << c.name;
        if (image)
            RwImageDestroy(image);
    }
    writeFileBytes(file, oneRowBmp(2, twoEntries, std::string("\x01\x00\x01", 3)));
    RwImage* image = RtBMPImageRead(file.c_str());
    ASSERT_NE(image, nullptr);
    const std::vector<uint8_t> expected = {0x60, 0x50, 0x40, 255, 0x30, 0x20, 0x10, 255, 0x60, 0x50, 0x40, 255};
    EXPECT_EQ(packed(image), expected);
    RwImageDestroy(image);
}

// A BMP header with the fields the check reads.
std::string bmpHeader(uint32_t infoSize, int32_t width, int32_t height, uint16_t bits, uint32_t compression,
                      uint32_t dataOffset)
{
    std::string h(64, '\0');
    auto put32 = [&h](size_t at, uint32_t v) { std::memcpy(&h[at], &v, 4); };
    auto put16 = [&h](size_t at, uint16_t v) { std::memcpy(&h[at], &v, 2); };
    h[0] = 'B';
    h[1] = 'M';
    put32(10, dataOffset);
    put32(14, infoSize);
    if (infoSize == 12) {
        put16(18, static_cast<uint16_t>(width));
        put16(20, static_cast<uint16_t>(height));
        put16(24, bits);
    } else {
        put32(18, static_cast<uint32_t>(width));
        put32(22, static_cast<uint32_t>(height));
        put16(28, bits);
        put32(30, compression);
    }
    return h;
}

TEST(BmpHeaderCheck, SizesAgainstTheBytesDelivered)
{
    struct Case {
        const char* name;
        std::string header;
        uint32_t headerLength;
        uint64_t delivered;
        bool accepted;
    } cases[] = {
        // 10 pixels of 24 bits: rows of 32 bytes.
        {"exact", bmpHeader(40, 10, 4, 24, 0, 54), 64, 54 + 128, true},
        {"one byte short", bmpHeader(40, 10, 4, 24, 0, 54), 64, 54 + 127, false},
        {"top-down height", bmpHeader(40, 10, -4, 24, 0, 54), 64, 54 + 128, true},
        {"top-down short", bmpHeader(40, 10, -4, 24, 0, 54), 64, 54 + 100, false},
        {"zero height", bmpHeader(40, 10, 0, 24, 0, 54), 64, 1000, false},
        {"negative width", bmpHeader(40, -10, 4, 24, 0, 54), 64, 1000, false},
        {"RLE skips the size test", bmpHeader(40, 10, 4, 8, 1, 54), 64, 60, true},
        {"bit fields keep it", bmpHeader(40, 10, 4, 32, 3, 54), 64, 60, false},
        {"unknown compression is refused", bmpHeader(40, 0x50000, 0x300, 24, 0xFF7FFFFF, 54), 64, 70, false},
        {"JPEG inside is refused", bmpHeader(40, 10, 4, 24, 4, 54), 64, 1000, false},
        {"no bits per pixel is refused", bmpHeader(40, 13824, 10240, 0, 0, 54), 64, 58, false},
        {"core header", bmpHeader(12, 10, 4, 24, 0, 26), 64, 26 + 128, true},
        {"core header short", bmpHeader(12, 10, 4, 24, 0, 26), 64, 26 + 127, false},
        {"fewer than 26 bytes", bmpHeader(40, 10, 4, 24, 0, 54), 25, 1000, false},
        {"info header needs 34", bmpHeader(40, 10, 4, 24, 0, 54), 33, 1000, false},
        {"huge sizes do not wrap", bmpHeader(40, 0x7FFFFFFF, 0x7FFFFFFF, 32, 0, 54), 64, 1000, false},
        // Rows of 2^33 bytes times 2^31 rows is 2^64, which wrapped to 0 and passed.
        {"a product of 64 bits does not wrap", bmpHeader(40, 1 << 21, INT32_MIN, 32768, 0, 54), 64, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(_rtBMPHeaderCheck(reinterpret_cast<const uint8_t*>(c.header.data()), c.headerLength, c.delivered),
                  c.accepted);
    }
}

TEST_F(ImageFiles, WritersChooseTheBmpDepthAndLookUpPalettes)
{
    RwImage* image = RwImageCreate(3, 2, 32);
    ASSERT_NE(RwImageAllocatePixels(image), nullptr);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x) {
            uint8_t* p = image->cpPixels + y * image->stride + 4 * x;
            p[0] = static_cast<uint8_t>(40 * x);
            p[1] = static_cast<uint8_t>(100 * y);
            p[2] = 7;
            p[3] = 255;
        }
    const std::string opaque = folder.File("opaque.bmp");
    ASSERT_EQ(RtBMPImageWrite(image, opaque.c_str()), image);
    EXPECT_EQ(readFileBytes(opaque)[28], 24);
    image->cpPixels[3] = 254;
    const std::string translucent = folder.File("translucent.bmp");
    ASSERT_EQ(RtBMPImageWrite(image, translucent.c_str()), image);
    EXPECT_EQ(readFileBytes(translucent)[28], 32);

    const std::string png = folder.File("round.png");
    ASSERT_EQ(RtPNGImageWrite(image, png.c_str()), image);
    RwImage* back = RtPNGImageRead(png.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(packed(back), packed(image));
    RwImageDestroy(back);
    RwImageDestroy(image);

    // A 4-bit pixel uses the low 4 bits of its byte.
    RwImage* indexed = RwImageCreate(1, 1, 4);
    ASSERT_NE(RwImageAllocatePixels(indexed), nullptr);
    std::memset(indexed->palette, 0, 16 * 4);
    const uint8_t entry15[4] = {9, 8, 7, 255};
    std::memcpy(indexed->palette + 15 * 4, entry15, 4);
    indexed->cpPixels[0] = 0x1F;
    const std::string indexedPng = folder.File("indexed.png");
    ASSERT_EQ(RtPNGImageWrite(indexed, indexedPng.c_str()), indexed);
    back = RtPNGImageRead(indexedPng.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::memcmp(back->cpPixels, entry15, 4), 0);
    RwImageDestroy(back);

    // Refusals: no palette, unsupported depth, no pixels, unwritable file.
    indexed->palette = nullptr;
    EXPECT_EQ(RtPNGImageWrite(indexed, indexedPng.c_str()), nullptr);
    RwImageDestroy(indexed);
    RwImage* deep = RwImageCreate(1, 1, 24);
    EXPECT_EQ(RtPNGImageWrite(deep, indexedPng.c_str()), nullptr);
    RwImageDestroy(deep);
    RwImage* blank = RwImageCreate(1, 1, 32);
    EXPECT_EQ(RtBMPImageWrite(blank, opaque.c_str()), nullptr);
    ASSERT_NE(RwImageAllocatePixels(blank), nullptr);
    EXPECT_EQ(RtBMPImageWrite(blank, folder.File("no/such/folder.bmp").c_str()), nullptr);
    RwImageDestroy(blank);
}

} // namespace
