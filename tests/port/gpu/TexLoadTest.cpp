// The texture container readers and software decoders: header rules of DDS
// and KTX files built field by field, the exact decoding rules on handmade
// blocks, and DDS files written by ImageMagick against its own decode.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "port/gpu/texload.h"
#include "tests/engine/ImageMagick.h"
#include "tests/support/TempFolder.h"
#include "tools/textures/TextureFileWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

using vyr::tools::DdsDescription;
using vyr::tools::fourCC;
using vyr::tools::KtxDescription;
using vyr::tools::TextureBytes;

namespace {

using Rgba = std::array<uint8_t, 4>;

// A single level leaves mipCountValid off, so the reader must assume one level without being told.
DdsDescription dxt(const char* code, uint32_t w, uint32_t h, uint32_t mips = 1)
{
    DdsDescription d;
    d.width = w;
    d.height = h;
    d.fourCC = fourCC(code);
    d.mipCount = mips;
    d.mipCountValid = mips > 1;
    return d;
}

// The levels of t point into file, so file has to outlive any use of their data.
int openFile(const TextureBytes& file, texload_texture& t)
{
    return texload_abrir(file.data(), file.size(), &t);
}

// Decodes one level of face 0. Without code the decode must succeed; with it, the caller receives
// the result and judges it, which is how blocks that are expected to fail are tested.
std::vector<uint8_t> decode(const TextureBytes& file, uint32_t level = 0, int* code = nullptr)
{
    texload_texture t;
    EXPECT_EQ(openFile(file, t), TEXLOAD_OK);
    // The buffer is sized from the level itself, so lower mips get smaller images.
    std::vector<uint8_t> out(texload_bytes_rgba8(&t.mip_levels[0][level]));
    int r = texload_decodificar_rgba8(&t, 0, level, out.data());
    if (code)
        *code = r;
    else
        EXPECT_EQ(r, TEXLOAD_OK);
    return out;
}

// Rows are packed with no padding, so width must be the level's real width and not one rounded up
// to whole blocks. Coordinates are not checked.
Rgba texel(const std::vector<uint8_t>& image, uint32_t width, uint32_t x, uint32_t y)
{
    const uint8_t* p = &image[(y * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// A BC1 colour block from its two 5:6:5 endpoints and sixteen 2-bit indices.
TextureBytes blockBc1(uint16_t c0, uint16_t c1, uint32_t indices)
{
    return {uint8_t(c0),           uint8_t(c0 >> 8),       uint8_t(c1),           uint8_t(c1 >> 8), uint8_t(indices),
            uint8_t(indices >> 8), uint8_t(indices >> 16), uint8_t(indices >> 24)};
}

} // namespace

TEST(TexLoadOpen, IdentifiesTheContainerBySignature)
{
    texload_texture t;
    const uint8_t shortSide[3] = {'D', 'D', 'S'};
    // The three bytes match the start of a DDS signature, but too few bytes is reported before any
    // verdict on the signature.
    EXPECT_EQ(texload_abrir(shortSide, 3, &t), TEXLOAD_TRUNCATED);
    EXPECT_EQ(texload_abrir(nullptr, 10, &t), TEXLOAD_ARGUMENT);
    EXPECT_EQ(texload_abrir(shortSide, 3, nullptr), TEXLOAD_ARGUMENT);
    const uint8_t eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(texload_abrir(eight, 8, &t), TEXLOAD_SIGNATURE);
    TextureBytes ktx2 = vyr::tools::writeKtx(KtxDescription{}, {});
    // Turns the version digits in the signature from 11 into 20. That container is recognised and
    // refused as unsupported, not reported as an unknown signature.
    ktx2[5] = 0x32;
    ktx2[6] = 0x30;
    EXPECT_EQ(openFile(ktx2, t), TEXLOAD_UNSUPPORTED);
    // Long enough to pass the length check, so only the signature can be at fault.
    TextureBytes png(64, 0);
    std::memcpy(png.data(), "\x89PNG\r\n\x1a\n", 8);
    EXPECT_EQ(openFile(png, t), TEXLOAD_SIGNATURE);
}

// dataBytes is the size of the zero-filled payload after the header, chosen so that each case can
// fail for one reason only.
struct DdsHeaderCase {
    const char* what;
    DdsDescription header;
    size_t dataBytes;
    int expected;
};

// Takes the description by value and returns the changed copy, so calls can be nested inside the
// case table.
DdsDescription withCaps2(DdsDescription d, uint32_t caps2, uint32_t depth = 0)
{
    d.caps2 = caps2;
    d.depth = depth;
    return d;
}
// With fourCC at 0 the reader has to deduce the format from the flags, the bit count and the
// masks.
DdsDescription withMasks(uint32_t flags, uint32_t bits, uint32_t r, uint32_t g, uint32_t b, uint32_t a)
{
    DdsDescription d;
    d.width = d.height = 2;
    d.pixelFlags = flags;
    d.fourCC = 0;
    d.bitCount = bits;
    d.masks[0] = r;
    d.masks[1] = g;
    d.masks[2] = b;
    d.masks[3] = a;
    return d;
}

TEST(TexLoadOpen, DdsHeaderRules)
{
    // Sizes count whole blocks: 16384 wide by 4 high is 4096 blocks of 8 bytes. A 1024-wide image
    // halves ten times, hence at most 11 levels. The 8x8 DXT5 chain takes 64 + 16 + 16 + 16 bytes,
    // and a 4x4 cube 6 x 8 = 48. The 17-mip case has only 64 bytes of data, yet must fail on its
    // header and not as truncated.
    const DdsHeaderCase cases[] = {
        {"1x1 BC1", dxt("DXT1", 1, 1), 8, TEXLOAD_OK},
        {"16384 wide", dxt("DXT1", 16384, 4), 4096 * 8, TEXLOAD_OK},
        {"16385 wide", dxt("DXT1", 16385, 4), 4097 * 8, TEXLOAD_HEADER},
        {"zero height", dxt("DXT1", 4, 0), 8, TEXLOAD_HEADER},
        {"12 mips on 1024x256", dxt("DXT1", 1024, 256, 12), 1 << 20, TEXLOAD_HEADER},
        {"11 mips on 1024x256", dxt("DXT1", 1024, 256, 11), 1 << 20, TEXLOAD_OK},
        {"17 mips on 16384", dxt("DXT1", 16384, 16384, 17), 64, TEXLOAD_HEADER},
        {"one byte short", dxt("DXT5", 8, 8), 63, TEXLOAD_TRUNCATED},
        {"short last mip", dxt("DXT5", 8, 8, 4), 64 + 16 + 16 + 15, TEXLOAD_TRUNCATED},
        {"DX10", dxt("DX10", 4, 4), 16, TEXLOAD_UNSUPPORTED},
        {"unknown code", dxt("ATI2", 4, 4), 16, TEXLOAD_FORMAT},
        {"volume", withCaps2(dxt("DXT1", 4, 4), 0x200000, 2), 16, TEXLOAD_UNSUPPORTED},
        {"five cube faces", withCaps2(dxt("DXT1", 4, 4), 0x200 | 0x7C00), 48, TEXLOAD_UNSUPPORTED},
        {"non-square cube", withCaps2(dxt("DXT1", 256, 128), 0x200 | 0xFC00), 6 * 16384, TEXLOAD_HEADER},
        {"cube", withCaps2(dxt("DXT1", 4, 4), 0x200 | 0xFC00), 48, TEXLOAD_OK},
        {"cube short", withCaps2(dxt("DXT1", 4, 4), 0x200 | 0xFC00), 47, TEXLOAD_TRUNCATED},
        {"odd masks", withMasks(0x40, 32, 0xFF, 0xFF, 0xFF, 0), 16, TEXLOAD_FORMAT},
        {"no flags", withMasks(0, 8, 0, 0, 0, 0xFF), 4, TEXLOAD_FORMAT},
    };
    for (const auto& c : cases) {
        texload_texture t;
        // Kept in a named variable because t refers to its bytes.
        TextureBytes file = vyr::tools::writeDds(c.header, TextureBytes(c.dataBytes, 0));
        EXPECT_EQ(openFile(file, t), c.expected) << c.what;
        // A refused file must leave t cleared, with format 0 and no data pointer, even though t
        // was never initialised here.
        if (c.expected != TEXLOAD_OK) {
            EXPECT_EQ(t.pixelFormat, 0u) << c.what;
            EXPECT_EQ(t.mip_levels[0][0].datos, nullptr) << c.what;
        }
    }
    texload_texture t;
    // One byte less than the 128 of signature plus header.
    EXPECT_EQ(texload_abrir(vyr::tools::writeDds(dxt("DXT1", 4, 4), {}).data(), 127, &t), TEXLOAD_TRUNCATED);
}

TEST(TexLoadOpen, DdsMipCountOnlyCountsWithItsFlag)
{
    DdsDescription d = dxt("DXT1", 4, 4);
    // dxt left the flag off, so this impossible count has to be ignored.
    d.mipCount = 17;
    texload_texture t;
    EXPECT_EQ(openFile(vyr::tools::writeDds(d, TextureBytes(8)), t), TEXLOAD_OK);
    EXPECT_EQ(t.mips, 1u);
    d.mipCountValid = true;
    // The payload is large enough for 17 blocks, so the refusal comes from the count: a 4x4 image
    // has at most 3 levels.
    EXPECT_EQ(openFile(vyr::tools::writeDds(d, TextureBytes(8 * 17)), t), TEXLOAD_HEADER);
    // A flagged count of zero is read as one level.
    d.mipCount = 0;
    EXPECT_EQ(openFile(vyr::tools::writeDds(d, TextureBytes(8)), t), TEXLOAD_OK);
    EXPECT_EQ(t.mips, 1u);
}

TEST(TexLoadOpen, DdsLevelsFollowEachOtherWithTheirOwnGeometry)
{
    // 8x4 DXT5 with 4 levels: 2 blocks, then 1 block each for 4x2, 2x1, 1x1.
    texload_texture t;
    TextureBytes file = vyr::tools::writeDds(dxt("DXT5", 8, 4, 4), TextureBytes(32 + 16 * 3));
    ASSERT_EQ(openFile(file, t), TEXLOAD_OK);
    EXPECT_EQ(t.pixelFormat, uint32_t(TL_BC3));
    EXPECT_EQ(t.mips, 4u);
    EXPECT_EQ(t.consumed, file.size());
    const uint32_t widths[4] = {8, 4, 2, 1}, high[4] = {4, 2, 1, 1};
    // Data starts after the 4-byte signature and the 124-byte header.
    uint64_t offset = 128;
    for (uint32_t m = 0; m < 4; ++m) {
        EXPECT_EQ(t.mip_levels[0][m].ancho, widths[m]);
        EXPECT_EQ(t.mip_levels[0][m].alto, high[m]);
        // Checks the address itself: levels are views into the file, with no gap between them.
        EXPECT_EQ(t.mip_levels[0][m].datos, file.data() + offset);
        offset += t.mip_levels[0][m].tamano;
    }
    // The pitch is per row of blocks, 2 blocks x 16 bytes, and four texel rows make one block row.
    EXPECT_EQ(t.mip_levels[0][0].row_pitch, 32u);
    EXPECT_EQ(t.mip_levels[0][0].block_rows, 1u);
    // Uncompressed 24-bit: three bytes a texel.
    DdsDescription rgb = withMasks(0x40, 24, 0xFF0000, 0xFF00, 0xFF, 0);
    rgb.width = 3;
    rgb.height = 2;
    // The file is a temporary here, so only the sizes in t may be read afterwards, not its data
    // pointers. Rows are 3 x 3 = 9 bytes, not rounded up to four.
    ASSERT_EQ(openFile(vyr::tools::writeDds(rgb, TextureBytes(18)), t), TEXLOAD_OK);
    EXPECT_EQ(t.mip_levels[0][0].row_pitch, 9u);
    EXPECT_EQ(t.mip_levels[0][0].tamano, 18u);
}

TEST(TexLoadOpen, DdsPixelFormatsByCodeAndByMasks)
{
    struct Case {
        DdsDescription header;
        uint32_t pixelFormat;
        uint32_t premultiplied;
    };
    // One shared description that codeOf changes and returns by value, so each case keeps its own
    // copy.
    DdsDescription d3d = dxt("DXT1", 2, 2);
    auto codeOf = [&](uint32_t n) {
        d3d.fourCC = n;
        return d3d;
    };
    // Small numbers in the fourCC field are Direct3D format numbers. DXT2 and DXT4 share their
    // blocks with DXT3 and DXT5 and differ only in the premultiplied mark. For masks, alpha counts
    // only when the flag and the mask agree: flag 0x40 with an alpha mask still gives X8R8G8B8,
    // and flag 0x41 with an empty one gives X4R4G4B4.
    const Case cases[] = {
        {dxt("DXT1", 2, 2), TL_BC1, 0},
        {dxt("DXT2", 2, 2), TL_BC2, 1},
        {dxt("DXT3", 2, 2), TL_BC2, 0},
        {dxt("DXT4", 2, 2), TL_BC3, 1},
        {dxt("DXT5", 2, 2), TL_BC3, 0},
        {codeOf(20), TL_R8G8B8, 0},
        {codeOf(21), TL_A8R8G8B8, 0},
        {codeOf(22), TL_X8R8G8B8, 0},
        {codeOf(23), TL_R5G6B5, 0},
        {codeOf(24), TL_X1R5G5B5, 0},
        {codeOf(25), TL_A1R5G5B5, 0},
        {codeOf(26), TL_A4R4G4B4, 0},
        {codeOf(28), TL_A8, 0},
        {codeOf(30), TL_X4R4G4B4, 0},
        {codeOf(32), TL_A8B8G8R8, 0},
        {codeOf(33), TL_X8B8G8R8, 0},
        {codeOf(50), TL_L8, 0},
        {codeOf(51), TL_A8L8, 0},
        {withMasks(0x41, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000), TL_A8R8G8B8, 0},
        {withMasks(0x40, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000), TL_X8R8G8B8, 0},
        {withMasks(0x41, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000), TL_A8B8G8R8, 0},
        {withMasks(0x40, 32, 0xFF, 0xFF00, 0xFF0000, 0), TL_X8B8G8R8, 0},
        {withMasks(0x40, 24, 0xFF0000, 0xFF00, 0xFF, 0), TL_R8G8B8, 0},
        {withMasks(0x40, 16, 0xF800, 0x7E0, 0x1F, 0), TL_R5G6B5, 0},
        {withMasks(0x41, 16, 0x7C00, 0x3E0, 0x1F, 0x8000), TL_A1R5G5B5, 0},
        {withMasks(0x40, 16, 0x7C00, 0x3E0, 0x1F, 0), TL_X1R5G5B5, 0},
        {withMasks(0x41, 16, 0xF00, 0xF0, 0xF, 0xF000), TL_A4R4G4B4, 0},
        {withMasks(0x41, 16, 0xF00, 0xF0, 0xF, 0), TL_X4R4G4B4, 0},
        {withMasks(0x20000, 8, 0xFF, 0, 0, 0), TL_L8, 0},
        {withMasks(0x20001, 16, 0xFF, 0, 0, 0xFF00), TL_A8L8, 0},
        {withMasks(0x2, 8, 0, 0, 0, 0xFF), TL_A8, 0},
    };
    for (const auto& c : cases) {
        texload_texture t;
        // 64 bytes is more than any of these 2x2 images needs, so bytes left over after the last
        // level are accepted.
        ASSERT_EQ(openFile(vyr::tools::writeDds(c.header, TextureBytes(64)), t), TEXLOAD_OK) << c.pixelFormat;
        EXPECT_EQ(t.pixelFormat, c.pixelFormat);
        EXPECT_EQ(t.premultiplied, c.premultiplied) << c.pixelFormat;
    }
}

TEST(TexLoadOpen, KtxHeaderRulesAndLevelPadding)
{
    // The valid file that the cases below each spoil in one place.
    KtxDescription rgba;
    rgba.glType = 0x1401;
    rgba.glFormat = 0x1908;
    rgba.glInternalFormat = 0x8058;
    rgba.width = 3;
    rgba.height = 3;
    rgba.mipLevels = 2;
    rgba.keyValues = TextureBytes(8, 0);
    // Indexed by level, then by face: 3 x 3 x 4 = 36 bytes for the first level and 4 for the 1x1
    // second.
    const std::vector<std::vector<TextureBytes>> levels = {{TextureBytes(36, 1)}, {TextureBytes(4, 2)}};
    TextureBytes file = vyr::tools::writeKtx(rgba, levels);
    texload_texture t;
    ASSERT_EQ(openFile(file, t), TEXLOAD_OK);
    EXPECT_EQ(t.pixelFormat, uint32_t(TL_RGBA8));
    EXPECT_EQ(t.container_format, uint32_t(TL_CONTAINER_KTX));
    // A 64-byte header, 8 bytes of key values and the 4-byte size that precedes each level.
    EXPECT_EQ(t.mip_levels[0][0].datos, file.data() + 64 + 8 + 4);
    EXPECT_EQ(t.mip_levels[0][1].datos, file.data() + 64 + 8 + 4 + 36 + 4);
    EXPECT_EQ(t.consumed, file.size());

    struct Case {
        const char* what;
        KtxDescription header;
        int expected;
    };
    // Applies one change to a copy of the valid description, so a case differs from the file that
    // opened in that field alone.
    auto con = [&](auto change) {
        KtxDescription d = rgba;
        change(d);
        return d;
    };
    // A byte-swapped endianness mark is a known but unsupported file, while any other wrong mark
    // is a bad header. An array of even one element is refused. A 3x3 image has two levels, 3 and
    // 1, so three is too many. With the key values cleared the file simply has none, and it opens.
    const Case cases[] = {
        {"byte-swapped", con([](KtxDescription& d) { d.endianness = 0x01020304; }), TEXLOAD_UNSUPPORTED},
        {"bad endianness", con([](KtxDescription& d) { d.endianness = 7; }), TEXLOAD_HEADER},
        {"volume", con([](KtxDescription& d) { d.depth = 2; }), TEXLOAD_UNSUPPORTED},
        {"array", con([](KtxDescription& d) { d.arrayElements = 1; }), TEXLOAD_UNSUPPORTED},
        {"1-D", con([](KtxDescription& d) { d.height = 0; }), TEXLOAD_UNSUPPORTED},
        {"zero width", con([](KtxDescription& d) { d.width = 0; }), TEXLOAD_HEADER},
        {"two faces", con([](KtxDescription& d) { d.faces = 2; }), TEXLOAD_HEADER},
        {"3 mips on 3x3", con([](KtxDescription& d) { d.mipLevels = 3; }), TEXLOAD_HEADER},
        {"unknown format", con([](KtxDescription& d) { d.glInternalFormat = 0x1234; }), TEXLOAD_FORMAT},
        {"key values past the end", con([](KtxDescription& d) { d.keyValues.clear(); }), TEXLOAD_OK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(openFile(vyr::tools::writeKtx(c.header, levels), t), c.expected) << c.what;

    TextureBytes badlySize = file;
    // The low byte of the first level's stored size: 35 where the geometry requires 36.
    badlySize[64 + 8] = 35;
    EXPECT_EQ(openFile(badlySize, t), TEXLOAD_HEADER);
    TextureBytes longKey = file;
    // The low byte of the key value length, raised from 8 to 240 in a file of only 120 bytes.
    longKey[60] = 0xF0;
    EXPECT_EQ(openFile(longKey, t), TEXLOAD_TRUNCATED);
    // The cuts fall inside the header, inside the first size field, one byte short of the first
    // level's data and one byte short of the whole file.
    for (size_t cut : {size_t(63), size_t(64 + 8 + 3), size_t(64 + 8 + 4 + 35), file.size() - 1})
        EXPECT_EQ(texload_abrir(file.data(), cut, &t), TEXLOAD_TRUNCATED) << cut;
    // The padding after the last face of the last level may be missing.
    KtxDescription odd = rgba;
    odd.width = odd.height = 1;
    odd.mipLevels = 1;
    odd.glType = 0;
    odd.glFormat = 0;
    odd.glInternalFormat = 0x9274;
    TextureBytes etc = vyr::tools::writeKtx(odd, {{TextureBytes(8, 0)}});
    EXPECT_EQ(openFile(etc, t), TEXLOAD_OK);
}

TEST(TexLoadOpen, KtxFormatsAndSrgb)
{
    struct Case {
        uint32_t type, format, internal, pixelFormat, srgb;
    };
    // The internal format alone decides the sRGB mark. Type and format may be zero even for
    // uncompressed RGBA8, and 0x8D64 opens as the same format as 0x9274.
    const Case cases[] = {
        {0, 0, 0x8058, TL_RGBA8, 0},     {0x1401, 0x1908, 0x1908, TL_RGBA8, 0}, {0x1401, 0x1908, 0x8C43, TL_RGBA8, 1},
        {0, 0, 0x8C43, TL_RGBA8, 1},     {0, 0, 0x9274, TL_ETC2_RGB8, 0},       {0, 0, 0x8D64, TL_ETC2_RGB8, 0},
        {0, 0, 0x9275, TL_ETC2_RGB8, 1}, {0, 0, 0x9278, TL_ETC2_RGBA8, 0},      {0, 0, 0x9279, TL_ETC2_RGBA8, 1},
        {0, 0, 0x93B0, TL_ASTC_4x4, 0},  {0, 0, 0x93D0, TL_ASTC_4x4, 1},        {0, 0, 0x93B4, TL_ASTC_6x6, 0},
        {0, 0, 0x93D4, TL_ASTC_6x6, 1},
    };
    for (const auto& c : cases) {
        KtxDescription d;
        d.glType = c.type;
        d.glFormat = c.format;
        d.glInternalFormat = c.internal;
        d.width = d.height = 4;
        // For RGBA8 block_bytes covers one texel, so 4x4 needs 16 of them. In the other formats a
        // single block covers the image, 6x6 blocks included.
        const uint32_t bytes = TL_FORMATS[c.pixelFormat].block_bytes * (c.pixelFormat == TL_RGBA8 ? 16 : 1);
        texload_texture t;
        ASSERT_EQ(openFile(vyr::tools::writeKtx(d, {{TextureBytes(bytes, 0)}}), t), TEXLOAD_OK) << c.internal;
        EXPECT_EQ(t.pixelFormat, c.pixelFormat);
        EXPECT_EQ(t.srgb, c.srgb);
    }
}

TEST(TexLoadGeometry, LevelSizesAndTheirLimits)
{
    texload_level n;
    // 0 and 22 are the values just outside the format table at either end.
    EXPECT_EQ(tl_armar_nivel(0, 4, 4, &n), TEXLOAD_FORMAT);
    EXPECT_EQ(tl_armar_nivel(22, 4, 4, &n), TEXLOAD_FORMAT);
    EXPECT_EQ(tl_armar_nivel(TL_BC1, 0, 4, &n), TEXLOAD_HEADER);
    // Partial blocks round up: 13 texels take 3 blocks of 6 and 7 take 2, giving 3 x 2 x 16 = 96
    // bytes.
    ASSERT_EQ(tl_armar_nivel(TL_ASTC_6x6, 13, 7, &n), TEXLOAD_OK);
    EXPECT_EQ(n.row_pitch, 3u * 16);
    EXPECT_EQ(n.block_rows, 2u);
    EXPECT_EQ(n.tamano, 96u);
    EXPECT_EQ(tl_mips_maximos(1024, 256), 11u);
    EXPECT_EQ(tl_mips_maximos(1, 1), 1u);
    uint64_t off = 10;
    // 10 + 5 passes the end at 14, and a failed advance must leave the offset where it was.
    EXPECT_EQ(tl_avanzar(&off, 5, 14), TEXLOAD_TRUNCATED);
    EXPECT_EQ(off, 10u);
    // Adding this to 10 wraps round to 9, which would look like a valid offset, so the check has
    // to hold without relying on the sum.
    EXPECT_EQ(tl_avanzar(&off, UINT64_MAX, 14), TEXLOAD_TRUNCATED);
    // Landing exactly on the end is allowed.
    EXPECT_EQ(tl_avanzar(&off, 4, 14), TEXLOAD_OK);
    EXPECT_EQ(off, 14u);
    // The largest accepted geometry, 1 GiB once decoded. Only the size is computed, so the level
    // needs no data.
    texload_level large{nullptr, 0, 16384, 16384, 0, 0};
    EXPECT_EQ(texload_bytes_rgba8(&large), 16384ull * 16384 * 4);
    large.alto = 0;
    EXPECT_EQ(texload_bytes_rgba8(&large), 0u);
}

TEST(TexLoadDecode, DispatchRefusesWhatIsNotThere)
{
    texload_texture t;
    TextureBytes file = vyr::tools::writeDds(dxt("DXT1", 4, 4), TextureBytes(8));
    ASSERT_EQ(openFile(file, t), TEXLOAD_OK);
    uint8_t out[64];
    // The file has one face and one level, so index 1 is the first invalid value for both.
    EXPECT_EQ(texload_decodificar_rgba8(&t, 1, 0, out), TEXLOAD_ARGUMENT);
    EXPECT_EQ(texload_decodificar_rgba8(&t, 0, 1, out), TEXLOAD_ARGUMENT);
    EXPECT_EQ(texload_decodificar_rgba8(&t, 0, 0, nullptr), TEXLOAD_ARGUMENT);
    EXPECT_EQ(texload_decodificar_rgba8(nullptr, 0, 0, out), TEXLOAD_ARGUMENT);
    // A shallow copy: it shares the data pointers of t, so the format is the only thing wrong with
    // it.
    texload_texture strange = t;
    strange.pixelFormat = 22;
    EXPECT_EQ(texload_decodificar_rgba8(&strange, 0, 0, out), TEXLOAD_FORMAT);
    strange.pixelFormat = 0;
    EXPECT_EQ(texload_decodificar_rgba8(&strange, 0, 0, out), TEXLOAD_FORMAT);
}

TEST(TexLoadDecode, Bc1ColourModes)
{
    // Four-colour mode: c0 = pure red 31, c1 = black; indices 0,1,2,3 in the first row.
    TextureBytes file = vyr::tools::writeDds(dxt("DXT1", 4, 1), blockBc1(0xF800, 0x0000, 0xE4));
    // 0xE4 holds the indices 0, 1, 2, 3 from its lowest bits up. Indices 2 and 3 are the thirds
    // between the endpoints: 255 x 2 / 3 = 170 and 255 / 3 = 85.
    std::vector<uint8_t> img = decode(file);
    EXPECT_EQ(texel(img, 4, 0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(texel(img, 4, 1, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(texel(img, 4, 2, 0), (Rgba{170, 0, 0, 255}));
    EXPECT_EQ(texel(img, 4, 3, 0), (Rgba{85, 0, 0, 255}));
    // Three-colour mode with c0 = c1: index 3 is transparent black, index 2 the mean.
    file = vyr::tools::writeDds(dxt("DXT1", 4, 1), blockBc1(0x1234, 0x1234, 0xE4));
    // The mode depends on endpoint order: only c0 > c1 gives four colours, so equal endpoints fall
    // into the three-colour mode.
    img = decode(file);
    EXPECT_EQ(texel(img, 4, 3, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(texel(img, 4, 2, 0), texel(img, 4, 0, 0));
    // The 5-bit pairs whose exact mean is x.5 give 127; green 6-bit keeps its rounding.
    const uint16_t c0 = 2 << 11 | 0 << 5 | 29, c1 = 29 << 11 | 63 << 5 | 2;
    // 0xAA gives index 2 to every texel, and c0 < c1 makes that the mean. Red averages 2 and 29 of
    // 31, which is 127.5 on the 8-bit scale, and green averages 0 and 63, also 127.5. One goes
    // down and the other up.
    img = decode(vyr::tools::writeDds(dxt("DXT1", 4, 1), blockBc1(c0, c1, 0xAA)));
    EXPECT_EQ(texel(img, 4, 0, 0), (Rgba{127, 128, 127, 255}));
}

TEST(TexLoadDecode, Bc1OneTexelAndClippedBlocks)
{
    TextureBytes file = vyr::tools::writeDds(dxt("DXT1", 1, 1), blockBc1(0x001F, 0, 0));
    texload_texture t;
    ASSERT_EQ(openFile(file, t), TEXLOAD_OK);
    // A single texel still occupies a whole block.
    EXPECT_EQ(t.mip_levels[0][0].tamano, 8u);
    // One spare texel past the end, filled with a marker, to catch a decoder that writes the full
    // 4x4 block.
    std::vector<uint8_t> out(texload_bytes_rgba8(&t.mip_levels[0][0]) + 4, 0xEE);
    ASSERT_EQ(texload_decodificar_rgba8(&t, 0, 0, out.data()), TEXLOAD_OK);
    EXPECT_EQ(texel(out, 1, 0, 0), (Rgba{0, 0, 255, 255}));
    // x = 1 in an image one texel wide is that spare texel, which must keep its marker.
    EXPECT_EQ(texel(out, 1, 1, 0), (Rgba{0xEE, 0xEE, 0xEE, 0xEE}));
}

TEST(TexLoadDecode, Bc3AlphaRampsOnAFiveByThreeLevel)
{
    // Two blocks: the first with a0 > a1 (six steps), the second a0 <= a1 (four steps, 0, 255).
    auto chunk = [](uint8_t a0, uint8_t a1) {
        TextureBytes b = {a0, a1};
        uint64_t bits = 0;
        // Texel i gets index i & 7, so the first eight texels walk through the entire ramp.
        // Sixteen 3-bit indices fill 48 bits, stored below as six bytes, lowest first.
        for (unsigned i = 0; i < 16; ++i)
            bits |= uint64_t(i & 7) << (3 * i);
        for (int i = 0; i < 6; ++i)
            b.push_back(uint8_t(bits >> (8 * i)));
        // A white colour part, so that red can be checked independently of alpha.
        TextureBytes color = blockBc1(0xFFFF, 0, 0);
        b.insert(b.end(), color.begin(), color.end());
        return b;
    };
    TextureBytes data = chunk(200, 60);
    TextureBytes second = chunk(40, 240);
    data.insert(data.end(), second.begin(), second.end());
    std::vector<uint8_t> img = decode(vyr::tools::writeDds(dxt("DXT5", 5, 3), data));
    ASSERT_EQ(img.size(), 5u * 3 * 4);
    // Steps of (200 - 60) / 7 = 20. Indices 0 and 1 are the endpoints themselves and the
    // interpolated values start at index 2.
    const uint8_t six[8] = {200, 60, 180, 160, 140, 120, 100, 80};
    for (unsigned i = 0; i < 8; ++i)
        EXPECT_EQ(texel(img, 5, i % 4, i / 4)[3], six[i]) << i;
    EXPECT_EQ(texel(img, 5, 0, 0)[0], 255);
    // Second block: only its first column is inside the level.
    const uint8_t four[8] = {40, 240, 80, 120, 160, 200, 0, 255};
    // Column 4 of the image is column 0 of the second block, whose texels have indices 0, 4 and 8
    // & 7 = 0: alpha 40, 160 and 40.
    for (unsigned y = 0; y < 3; ++y)
        EXPECT_EQ(texel(img, 5, 4, y)[3], four[(y * 4) % 8]) << y;
}

TEST(TexLoadDecode, Bc2AlphaNibbles)
{
    // The low nibble of each byte belongs to the earlier texel, so 0x10 holds alphas 0 and 1.
    // Multiplying by 17 stretches 15 to 255.
    TextureBytes data = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE};
    TextureBytes color = blockBc1(0, 0, 0);
    data.insert(data.end(), color.begin(), color.end());
    std::vector<uint8_t> img = decode(vyr::tools::writeDds(dxt("DXT3", 4, 4), data));
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_EQ(texel(img, 4, i % 4, i / 4)[3], i * 17) << i;
}

TEST(TexLoadDecode, UncompressedTexels)
{
    struct Case {
        const char* what;
        uint32_t d3dFormat;
        TextureBytes texel;
        Rgba expected;
    };
    // Texels are little-endian, so A8R8G8B8 is stored as blue, green, red, alpha. Narrow channels
    // stretch to the full range: in 0x0821 each channel is 1, giving 8 for five bits and 4 for
    // six, and 0x4321 gives alpha 4 x 17 = 68. Formats with an X ignore those bits and return 255.
    const Case cases[] = {
        {"A8R8G8B8", 21, {1, 2, 3, 4}, {3, 2, 1, 4}},
        {"X8R8G8B8", 22, {1, 2, 3, 4}, {3, 2, 1, 255}},
        {"A8B8G8R8", 32, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"X8B8G8R8", 33, {1, 2, 3, 4}, {1, 2, 3, 255}},
        {"R8G8B8", 20, {1, 2, 3}, {3, 2, 1, 255}},
        {"R5G6B5", 23, {0x1F, 0xF8}, {255, 0, 255, 255}},
        {"R5G6B5 mid", 23, {0xE0, 0x07}, {0, 255, 0, 255}},
        {"R5G6B5 ones", 23, {0x21, 0x08}, {8, 4, 8, 255}},
        {"A1R5G5B5 alpha only", 25, {0x00, 0x80}, {0, 0, 0, 255}},
        {"A1R5G5B5 no alpha", 25, {0xFF, 0x7F}, {255, 255, 255, 0}},
        {"X1R5G5B5", 24, {0x00, 0x00}, {0, 0, 0, 255}},
        {"A4R4G4B4", 26, {0x21, 0x43}, {51, 34, 17, 68}},
        {"X4R4G4B4", 30, {0x21, 0x03}, {51, 34, 17, 255}},
        {"A8", 28, {77}, {0, 0, 0, 77}},
        {"L8", 50, {77}, {77, 77, 77, 255}},
        {"A8L8", 51, {77, 9}, {77, 77, 77, 9}},
    };
    for (const auto& c : cases) {
        DdsDescription d = dxt("DXT1", 1, 1);
        // Replaces the code with a Direct3D format number and keeps the flags that say the field
        // is in use.
        d.fourCC = c.d3dFormat;
        std::vector<uint8_t> img = decode(vyr::tools::writeDds(d, c.texel));
        EXPECT_EQ(texel(img, 1, 0, 0), c.expected) << c.what;
    }
}

TEST(TexLoadDecode, RowsOfUncompressedLevelsAreNotPadded)
{
    // Three texels of three bytes make 9-byte rows, a width at which any rounding up to four bytes
    // would shift the second row.
    DdsDescription d = dxt("DXT1", 3, 2);
    d.fourCC = 20;
    TextureBytes data;
    for (uint8_t i = 0; i < 6; ++i)
        data.insert(data.end(), {uint8_t(i), uint8_t(10 + i), uint8_t(20 + i)});
    std::vector<uint8_t> img = decode(vyr::tools::writeDds(d, data));
    // Texel (2, 1) is the sixth one written: bytes 5, 15, 25 in blue, green, red order.
    EXPECT_EQ(texel(img, 3, 2, 1), (Rgba{25, 15, 5, 255}));
    EXPECT_EQ(texel(img, 3, 0, 1), (Rgba{23, 13, 3, 255}));
}

// ETC2 blocks are written most significant byte first.
TextureBytes blockEtc(uint64_t v)
{
    TextureBytes b(8);
    for (int i = 0; i < 8; ++i)
        b[i] = uint8_t(v >> (56 - 8 * i));
    return b;
}

// Type and format keep their defaults. The block may be 8 or 16 bytes, depending on the internal
// format.
TextureBytes ktxEtc(uint32_t internal, const TextureBytes& block)
{
    KtxDescription d;
    d.glInternalFormat = internal;
    d.width = d.height = 4;
    return vyr::tools::writeKtx(d, {{block}});
}

TEST(TexLoadDecode, Etc2IndividualAndDifferentialModes)
{
    // Individual: left half (R 8, G 4, B 2) x17, right half (R 1, ...); table 0 on both;
    // every index 0 (+2) except texel (3,3) with index 3 (-8).
    uint64_t v = uint64_t(0x81) << 56 | uint64_t(0x40) << 48 | uint64_t(0x20) << 40;
    // Texels are numbered down the columns, so (3, 3) is number 15. Its index is split between bit
    // 31 (high half) and bit 15 (low half), and both set make 3.
    v |= uint64_t(1) << (15 + 16) | uint64_t(1) << 15;
    std::vector<uint8_t> img = decode(ktxEtc(0x9274, blockEtc(v)));
    // Four-bit channels expand by 17: 8 x 17 + 2 = 138, 4 x 17 + 2 = 70 and 2 x 17 + 2 = 36.
    EXPECT_EQ(texel(img, 4, 0, 0), (Rgba{138, 70, 36, 255}));
    EXPECT_EQ(texel(img, 4, 2, 0), (Rgba{19, 2, 2, 255}));
    // Red is 17 - 8 = 9. Green and blue would reach -8 and are clamped to 0.
    EXPECT_EQ(texel(img, 4, 3, 3), (Rgba{9, 0, 0, 255}));
    // Differential, flipped: base R 16 (→132), delta -1 (→15 → 123) in the bottom half.
    uint64_t d = uint64_t(16 << 3 | 7) << 56 | uint64_t(1) << 33 | uint64_t(1) << 32;
    // The delta is a 3-bit signed number, so 7 means -1. Bit 33 selects the differential mode and
    // bit 32 the split into top and bottom halves.
    img = decode(ktxEtc(0x9274, blockEtc(d)));
    EXPECT_EQ(texel(img, 4, 0, 0), (Rgba{134, 2, 2, 255}));
    EXPECT_EQ(texel(img, 4, 0, 3), (Rgba{125, 2, 2, 255}));
}

TEST(TexLoadDecode, Etc2PlanarAndEacAlpha)
{
    // Planar (blue overflows): origin only, horizontal and vertical equal to it → flat colour.
    // RO = 32 (6-bit → 130), GO 0, BO: BO1=1, BO2=3, BO3=7 with B base 31 + delta... built by bits.
    uint64_t v = uint64_t(32) << 57; // RO
    // Planar mode has no bit of its own: it is chosen when this bit is set and blue base plus
    // delta leaves 0 to 31. Red and green must stay in range, or another mode would be picked
    // first.
    v |= uint64_t(1) << 33;          // differential
    v |= uint64_t(0x1F) << 43;       // B = 31 in differential reading
    v |= uint64_t(1) << 40;          // dB = +1 → 32 overflows
    v |= uint64_t(1) << 48;          // keep BO1 set, as the B bits overlap
    // RH and RV equal to RO: RH1 = 16 (bits 38..34), RH2 = 0; RV = 32.
    v |= uint64_t(16) << 34 | uint64_t(32) << 13;
    // Reassembles the 6-bit blue origin from the scattered bits set above: 32 + 24 + 2 = 58.
    const uint32_t bo = 1u << 5 | 3u << 3 | 2u; // bits 48, 44..43 and 41..39 (bit 40 is dB)
    // Widens 6 bits to 8 by repeating the top ones: 232 | 3 = 235.
    const uint32_t boExp = (bo << 2) | (bo >> 4);
    // Equal corners remove the gradient, so a wrong weight or corner would show up as an uneven
    // colour.
    v |= uint64_t(bo) << 19 | uint64_t(bo); // BH = BV = BO
    std::vector<uint8_t> img = decode(ktxEtc(0x9274, blockEtc(v)));
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_EQ(texel(img, 4, i % 4, i / 4), (Rgba{130, 0, uint8_t(boExp), 255})) << i;

    // EAC: base 100, multiplier 2, table 13 {-1,-2,-3,-10,0,1,2,9}; texel i uses index i & 7.
    uint64_t a = uint64_t(100) << 56 | uint64_t(2) << 52 | uint64_t(13) << 48;
    // The first index takes the three highest of the 48 index bits, and the rest follow downwards.
    for (unsigned i = 0; i < 16; ++i)
        a |= uint64_t(i & 7) << (45 - 3 * i);
    TextureBytes block = blockEtc(a);
    TextureBytes color = blockEtc(0);
    // In this format the alpha block comes before the colour block. Only alpha is checked, so the
    // colour block is left at zero.
    block.insert(block.end(), color.begin(), color.end());
    img = decode(ktxEtc(0x9278, block));
    const int table[8] = {-1, -2, -3, -10, 0, 1, 2, 9};
    for (unsigned x = 0; x < 4; ++x)
        for (unsigned y = 0; y < 4; ++y)
            EXPECT_EQ(texel(img, 4, x, y)[3], 100 + 2 * table[(x * 4 + y) & 7]);
}

TEST(TexLoadDecode, AstcVoidExtentAndErrorBlocks)
{
    auto blank = [](uint16_t r, uint16_t g, uint16_t b, uint16_t a, bool hdr) {
        // Starting from 0xFF sets all the extent coordinates to ones, which means that no extent
        // is given. The second byte differs only in bit 9 of the block, the HDR mark.
        TextureBytes blk(16, 0xFF);
        blk[0] = 0xFC;
        blk[1] = hdr ? 0xFF : 0xFD;
        const uint16_t c[4] = {r, g, b, a};
        for (int i = 0; i < 4; ++i) {
            // The constant colour is four 16-bit values, low byte first, in the upper half of the
            // block.
            blk[8 + 2 * i] = uint8_t(c[i]);
            blk[9 + 2 * i] = uint8_t(c[i] >> 8);
        }
        return blk;
    };
    KtxDescription d;
    d.glInternalFormat = 0x93B4;
    // Seven texels need two 6x6 blocks, and the second contributes only column 6.
    d.width = 7;
    d.height = 6;
    TextureBytes data = blank(0x1234, 0x5678, 0x9ABC, 0xFFFF, false);
    TextureBytes hdr = blank(0, 0, 0, 0, true);
    data.insert(data.end(), hdr.begin(), hdr.end());
    int code = 0;
    // Passing code stops decode from demanding success, since the second block is meant to fail.
    std::vector<uint8_t> img = decode(vyr::tools::writeKtx(d, {{data}}), 0, &code);
    EXPECT_EQ(code, TEXLOAD_ASTC_ERROR);
    // A failed block does not spoil its neighbour: the first still decodes, each channel keeping
    // the high byte of its 16 bits.
    EXPECT_EQ(texel(img, 7, 5, 5), (Rgba{0x12, 0x56, 0x9A, 0xFF}));
    EXPECT_EQ(texel(img, 7, 6, 0), (Rgba{255, 0, 255, 255}));
    texload_level n{data.data(), 16, 2, 2, 16, 1};
    // 13x4 is not an ASTC block size.
    EXPECT_EQ(tl_decodificar_astc(13, 4, &n, img.data()), TEXLOAD_ARGUMENT);
}

// DDS files written by ImageMagick, against ImageMagick's own decode of the same file.
class TexLoadImageMagick : public ::testing::Test
{
protected:
    // Prepares the one source picture that the cases convert. Its alpha rises from left to right,
    // so the alpha blocks have varied values to encode.
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(haveImageMagick(), "ImageMagick's convert is not installed");
        source = folder.File("src.png");
        ASSERT_TRUE(
            imageMagick("-size 64x32 plasma:fractal -seed 7 -alpha set -channel A -fx 'i/w' +channel PNG32:" + source));
    }
    TempFolder folder{"vyr_texload_", TempFolder::Stay};
    std::string source;
};

TEST_F(TexLoadImageMagick, DecodesWithinTwoOfImageMagick)
{
    // alpha says whether the fourth channel is compared with ImageMagick's.
    struct Case {
        const char* file;
        const char* arguments;
        uint32_t pixelFormat;
        bool alpha;
    };
    const Case cases[] = {
        {"dxt1.dds", "-define dds:compression=dxt1 -define dds:mipmaps=6", TL_BC1, false},
        {"dxt5.dds", "-define dds:compression=dxt5 -define dds:mipmaps=6", TL_BC3, true},
        {"rgba.dds", "-define dds:compression=none -define dds:mipmaps=6", TL_A8R8G8B8, true},
        {"rgb.dds", "-alpha off -define dds:compression=none -define dds:mipmaps=6", TL_R8G8B8, false},
    };
    for (const auto& c : cases) {
        const std::string path = folder.File(c.file);
        ASSERT_TRUE(imageMagick(source + " " + c.arguments + " " + path)) << c.file;
        const std::string bytes = readFileBytes(path);
        // A copy that stays alive for the whole iteration, because t points into it.
        const TextureBytes file(bytes.begin(), bytes.end());
        texload_texture t;
        ASSERT_EQ(openFile(file, t), TEXLOAD_OK) << c.file;
        EXPECT_EQ(t.pixelFormat, c.pixelFormat) << c.file;
        // Six mipmaps besides the base level: 64 halves to 1 in six steps.
        EXPECT_EQ(t.mips, 7u) << c.file;
        EXPECT_EQ(t.consumed, file.size()) << c.file;
        std::vector<uint8_t> ours = decode(file);
        std::vector<uint8_t> theirs = imageMagickRgba(path);
        ASSERT_EQ(theirs.size(), ours.size()) << c.file;
        // The largest difference in any compared channel, so one bad texel is enough to fail. The
        // margin of two allows for decoders that round interpolated colours differently.
        int worse = 0;
        for (size_t i = 0; i < ours.size(); ++i) {
            if (!c.alpha && i % 4 == 3)
                continue;
            worse = std::max(worse, std::abs(int(ours[i]) - int(theirs[i])));
        }
        EXPECT_LE(worse, 2) << c.file;
        // The lower levels have no reference image here, so they are only required to decode
        // without error.
        for (uint32_t m = 1; m < t.mips; ++m) {
            int code = -1;
            std::vector<uint8_t> mip = decode(file, m, &code);
            EXPECT_EQ(code, TEXLOAD_OK) << c.file << " level " << m;
        }
    }
}
