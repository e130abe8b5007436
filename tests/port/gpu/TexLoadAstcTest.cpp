// The ASTC decoder: bounded integer sequences and unquantisation over every
// range, and handmade blocks (single and two partitions, weight grids smaller
// than the block, HDR endpoints and reserved modes).
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <vector>

#include "port/gpu/texload.h"
#include "port/gpu/texload_astc.h"

namespace {

// A 128-bit block written bit by bit; weights go from the top down.
struct AstcTestBlock {
    // Starts all zero, and both writers only OR bits in. A field left unwritten therefore reads as
    // 0, and writing one twice merges the two values.
    uint8_t bytes[16] = {};
    // The lowest bit of value lands at pos, with bits counted from the low end of byte 0.
    void put(uint32_t pos, uint32_t n, uint32_t value)
    {
        for (uint32_t i = 0; i < n; ++i)
            if ((value >> i) & 1)
                bytes[(pos + i) >> 3] |= uint8_t(1u << ((pos + i) & 7));
    }
    // Mirrors put: pos counts down from bit 127, so the lowest bit of value ends up highest.
    // Weight i of a 2-bit grid occupies bits 127 - 2i and 126 - 2i.
    void weight(uint32_t pos, uint32_t n, uint32_t value)
    {
        for (uint32_t i = 0; i < n; ++i)
            if ((value >> i) & 1) {
                const uint32_t p = 127 - (pos + i);
                bytes[p >> 3] |= uint8_t(1u << (p & 7));
            }
    }
};

std::vector<uint8_t> astcTestDecode(const AstcTestBlock& b, uint32_t bw, uint32_t bh, int* code)
{
    // The 0xEE fill makes a texel the decoder skipped stand out. The image is exactly one block,
    // so nothing is clipped.
    std::vector<uint8_t> out(bw * bh * 4, 0xEE);
    texload_level n{b.bytes, 16, bw, bh, 16, 1};
    *code = tl_decodificar_astc(bw, bh, &n, out.data());
    return out;
}

// Block mode of a 4 x 4 grid of 2-bit weights, one plane.
constexpr uint32_t kAstcGrid4x4TwoBits = 2 | (2 << 5);

TEST(TexLoadAstc, TritAndQuintPackingsCoverEveryCombination)
{
    // Five trits have 3^5 = 243 combinations but eight bits give 256 codes, so 13 codes repeat a
    // combination. The set counts distinct results only.
    std::set<std::array<uint8_t, 5>> trits;
    for (uint32_t t = 0; t < 256; ++t) {
        std::array<uint8_t, 5> v{};
        tl_ise_trits(t, v.data());
        for (uint8_t x : v)
            ASSERT_LE(x, 2) << t;
        trits.insert(v);
    }
    EXPECT_EQ(trits.size(), 243u);
    std::set<std::array<uint8_t, 3>> quints;
    // In the same way, 5^3 = 125 combinations of three quints share 128 codes.
    for (uint32_t q = 0; q < 128; ++q) {
        std::array<uint8_t, 3> v{};
        tl_ise_quints(q, v.data());
        for (uint8_t x : v)
            ASSERT_LE(x, 4) << q;
        quints.insert(v);
    }
    EXPECT_EQ(quints.size(), 125u);
}

TEST(TexLoadAstc, UnquantisedRangesSpanTheirScaleWithDistinctLevels)
{
    // Levels per range: a power of two, times 3 when the range uses a trit or times 5 when it uses
    // a quint. Range 4, for instance, has 3 x 2 = 6.
    static const uint32_t levels[21] = {2,  3,  4,  5,  6,  8,  10,  12,  16,  20, 24,
                                        32, 40, 48, 64, 80, 96, 128, 160, 192, 256};
    for (uint32_t r = 0; r < 21; ++r) {
        const uint32_t tqCount = ISE_BITS[r][1] ? 3 : ISE_BITS[r][2] ? 5 : 1;
        std::set<uint32_t> colours, weights;
        for (uint32_t tq = 0; tq < tqCount; ++tq)
            for (uint32_t bits = 0; bits < (1u << ISE_BITS[r][0]); ++bits) {
                const tl_ise_value v{uint8_t(tq), uint8_t(bits)};
                colours.insert(tl_astc_color_unq(r, v));
                if (r < 12)
                    weights.insert(tl_astc_peso_unq(r, v));
            }
        // A set size equal to the level count proves that no two codes unquantise to the same
        // value.
        EXPECT_EQ(colours.size(), levels[r]) << r;
        EXPECT_EQ(*colours.begin(), 0u) << r;
        EXPECT_EQ(*colours.rbegin(), 255u) << r;
        // Weights use only the first twelve ranges, up to 32 levels.
        if (r < 12) {
            EXPECT_EQ(weights.size(), levels[r]) << r;
            EXPECT_EQ(*weights.rbegin(), 64u) << r;
            EXPECT_EQ(weights.count(33), 0u) << "weights above 32 move up by one";
        }
    }
}

TEST(TexLoadAstc, ASinglePartitionRgbBlockInterpolatesItsEndpoints)
{
    AstcTestBlock b;
    b.put(0, 11, kAstcGrid4x4TwoBits);
    b.put(13, 4, 8); // RGB direct
    // Low and high alternate per channel. The high ends add up to more than the low ends (550
    // against 60), which keeps the decoder out of the swapped, blue-contracted form of this mode.
    const uint32_t e[6] = {10, 250, 20, 200, 30, 100};
    // 17 header bits and 32 weight bits leave 79, so each of the six values gets a full 8 bits and
    // is stored as it is.
    for (int i = 0; i < 6; ++i)
        b.put(17 + 8 * i, 8, e[i]); // 48 bits fit: 256 levels
    for (uint32_t i = 0; i < 16; ++i)
        b.weight(2 * i, 2, i % 4);
    int code = -1;
    std::vector<uint8_t> px = astcTestDecode(b, 4, 4, &code);
    EXPECT_EQ(code, TEXLOAD_OK);
    // The four 2-bit weights on the 0 to 64 scale.
    const uint32_t w[4] = {0, 21, 43, 64};
    for (uint32_t i = 0; i < 16; ++i) {
        const uint32_t wi = w[i % 4];
        for (int c = 0; c < 3; ++c) {
            // Multiplying by 257 widens 8 bits to 16, so 255 becomes 65535.
            const uint32_t lo = e[2 * c] * 257, hi = e[2 * c + 1] * 257;
            // The shift drops 6 bits of weight scale and 8 of precision. Red in column 1: (2570 x
            // 43 + 64250 x 21 + 32) >> 14 = 89.
            EXPECT_EQ(px[4 * i + c], (lo * (64 - wi) + hi * wi + 32) >> 14) << i << " " << c;
        }
        EXPECT_EQ(px[4 * i + 3], 255);
    }
}

TEST(TexLoadAstc, ASmallerWeightGridIsSpreadOverTheBlock)
{
    AstcTestBlock b;
    b.put(0, 11, kAstcGrid4x4TwoBits);
    b.put(13, 4, 0); // luminance direct
    b.put(17, 8, 0);
    b.put(25, 8, 255);
    for (uint32_t i = 0; i < 16; ++i)
        b.weight(2 * i, 2, (i % 4) == 3 ? 3 : 0); // right column of the grid at full weight
    int code = -1;
    std::vector<uint8_t> px = astcTestDecode(b, 6, 6, &code);
    EXPECT_EQ(code, TEXLOAD_OK);
    for (uint32_t y = 0; y < 6; ++y) {
        EXPECT_EQ(px[4 * (y * 6 + 0)], 0) << "left column";
        EXPECT_EQ(px[4 * (y * 6 + 5)], 255) << "right column";
        // Texel x falls at 3x / 5 on the grid. Column 3 is at 1.8, between two zero columns, while
        // column 4 is at 2.4 and already takes part of the last one.
        EXPECT_LT(px[4 * (y * 6 + 3)], px[4 * (y * 6 + 4)]) << "rising towards the right";
    }
}

TEST(TexLoadAstc, TwoPartitionsFollowThePartitionHash)
{
    AstcTestBlock b;
    const uint32_t seed = 37;
    b.put(0, 11, kAstcGrid4x4TwoBits);
    // The field stores the partition count minus one.
    b.put(11, 2, 1); // two partitions
    b.put(13, 10, seed);
    b.put(23, 6, 0); // both luminance direct
    // Two endpoints per partition: 40 and 90 for the first, 200 and 250 for the second.
    const uint32_t lum[4] = {40, 90, 200, 250};
    for (int i = 0; i < 4; ++i)
        b.put(29 + 8 * i, 8, lum[i]);
    int code = -1;
    std::vector<uint8_t> px = astcTestDecode(b, 4, 4, &code); // all weights 0: each texel is its e0
    EXPECT_EQ(code, TEXLOAD_OK);
    std::set<uint32_t> seen;
    for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t x = 0; x < 4; ++x) {
            const uint32_t p = tl_astc_partition(seed, x, y, 2, true);
            ASSERT_LT(p, 2u);
            seen.insert(p);
            EXPECT_EQ(px[4 * (y * 4 + x)], p == 0 ? 40 : 200) << x << ", " << y;
        }
    // Without this, a seed that put all texels in one partition would pass and prove nothing about
    // the split.
    EXPECT_EQ(seen.size(), 2u) << "the seed splits this block";
}

TEST(TexLoadAstc, HdrEndpointsAndReservedModesAreErrorBlocks)
{
    AstcTestBlock hdr;
    hdr.put(0, 11, kAstcGrid4x4TwoBits);
    hdr.put(13, 4, 2);      // an HDR endpoint mode
    AstcTestBlock reserved; // block mode 0
    for (const AstcTestBlock* b : {&hdr, &reserved}) {
        int code = -1;
        std::vector<uint8_t> px = astcTestDecode(*b, 4, 4, &code);
        // The error is reported, yet the whole block is still filled with opaque magenta.
        EXPECT_EQ(code, TEXLOAD_ASTC_ERROR);
        for (uint32_t i = 0; i < 16; ++i)
            EXPECT_EQ(std::vector<uint8_t>(px.begin() + 4 * i, px.begin() + 4 * i + 4),
                      (std::vector<uint8_t>{255, 0, 255, 255}));
    }
}

} // namespace
