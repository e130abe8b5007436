// Vertex declarations (sharing, release, conversion to the GPU layer's
// format) and the element writers and reader in every element type.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/types/RwRGBA.h"
#include "engine/types/RwV2d.h"
#include "engine/types/RwV3d.h"
#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxVertexDeclaration.h"
#include "port/device/BgfxVertexWriters.h"
#include "port/gpu/rwgpu.h"

namespace {

// The record that closes a list of elements. The fields are stream, offset, type, method, usage
// and usage index.
constexpr D3DVERTEXELEMENT9 kDeclEnd{255, 0, 17, 0, 0, 0};

// Three floats at 0, a packed colour at 12 and two floats at 16 make a vertex of 24 bytes, the
// stride the conversion test uses.
std::vector<D3DVERTEXELEMENT9> declTestPositionColourUv()
{
    return {{0, 0, 2, 0, 0, 0}, {0, 12, 4, 0, 10, 0}, {0, 16, 1, 0, 5, 0}, kDeclEnd};
}

// Follows the reference count of a shared declaration from two creations down to none, then checks
// that the old pointer is no longer accepted and that the same list can be registered anew.
TEST(BgfxVertexDeclaration, EqualListsShareOneObjectAndRecordsOutliveIt)
{
    auto list = declTestPositionColourUv();
    void* a = nullptr;
    void* b = nullptr;
    ASSERT_TRUE(RwD3D9CreateVertexDeclaration(list.data(), &a));
    ASSERT_TRUE(RwD3D9CreateVertexDeclaration(list.data(), &b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(static_cast<BgfxDeclObject*>(a)->refs, 2u);
    EXPECT_EQ(static_cast<BgfxDeclObject*>(a)->tag, kBgfxDeclTag);
    UINT n = 0;
    D3DVERTEXELEMENT9 copy[20];
    EXPECT_EQ(BgfxDeclComGetDeclaration(a, copy, &n), 0);
    // Three elements and the end marker, which is counted.
    EXPECT_EQ(n, 4u);
    EXPECT_EQ(copy[1].Offset, 12);
    // Release returns the references that remain. The delete that follows gives up the last one,
    // and from then on the pointer is stale.
    EXPECT_EQ(BgfxDeclComRelease(a), 1u);
    RwD3D9DeleteVertexDeclaration(a);
    const DWORD before = _rwBgfxUsoErrores();
    EXPECT_EQ(BgfxDeclComAddRef(a), 0u) << "released: no longer registered";
    EXPECT_EQ(_rwBgfxVertexDeclarationElements(a, &n), nullptr);
    // The stale pointer is passed in on purpose. The two calls together add one to the count of
    // misuses.
    EXPECT_EQ(_rwBgfxUsoErrores(), before + 1);
    void* c = nullptr;
    ASSERT_TRUE(RwD3D9CreateVertexDeclaration(list.data(), &c));
    // A count of 1 shows a new registration, not a further reference to the deleted one.
    EXPECT_EQ(static_cast<BgfxDeclObject*>(c)->refs, 1u);
    RwD3D9DeleteVertexDeclaration(c);
}

TEST(BgfxVertexDeclaration, TheEndMarkerMustComeWithinTwentyElements)
{
    std::vector<D3DVERTEXELEMENT9> list(21, D3DVERTEXELEMENT9{0, 0, 0, 0, 5, 0});
    for (uint16_t i = 0; i < 21; ++i)
        list[i].Offset = uint16_t(4 * i);
    // Index 19 is the 20th record, the last place where the marker is still accepted.
    list[19] = kDeclEnd;
    void* ok = nullptr;
    EXPECT_TRUE(RwD3D9CreateVertexDeclaration(list.data(), &ok)) << "the 20th record is the end marker";
    uint32_t n = 0;
    _rwBgfxVertexDeclarationElements(ok, &n);
    EXPECT_EQ(n, 20u);
    RwD3D9DeleteVertexDeclaration(ok);
    // The marker is overwritten by an ordinary element and moved to index 20, the 21st record, one
    // too far.
    list[19] = list[18];
    list[20] = kDeclEnd;
    const DWORD before = _rwBgfxUsoErrores();
    // Starts out non-null so that the null found afterwards must have been written by the refused
    // call.
    void* refused = reinterpret_cast<void*>(1);
    EXPECT_FALSE(RwD3D9CreateVertexDeclaration(list.data(), &refused));
    EXPECT_EQ(refused, nullptr);
    EXPECT_FALSE(RwD3D9CreateVertexDeclaration(nullptr, &refused));
    // One misuse for the late marker and one for the missing list.
    EXPECT_EQ(_rwBgfxUsoErrores(), before + 2);
}

TEST(BgfxVertexDeclaration, ConvertsToTheGpuFormatOrNotAtAll)
{
    // Conversion either yields the complete format or null. In the case beyond the stride, the uv
    // starts at 12 and takes 8 bytes, ending at 20 in a vertex of 16. Elements of another stream
    // are skipped without harm unless nothing is left.
    const struct {
        const char* what;
        std::vector<D3DVERTEXELEMENT9> list;
        uint32_t stride;
        uint32_t count; // 0: no format
    } cases[] = {
        {"position, colour, uv", declTestPositionColourUv(), 24, 3},
        {"uv of index 4", {{0, 0, 2, 0, 0, 0}, {0, 12, 1, 0, 5, 4}, kDeclEnd}, 20, 0},
        {"type 7", {{0, 0, 7, 0, 0, 0}, kDeclEnd}, 8, 0},
        {"beyond the stride", {{0, 0, 2, 0, 0, 0}, {0, 12, 1, 0, 5, 0}, kDeclEnd}, 16, 0},
        {"other stream skipped", {{0, 0, 2, 0, 0, 0}, {1, 0, 8, 0, 1, 0}, kDeclEnd}, 12, 1},
        {"only another stream", {{1, 0, 2, 0, 0, 0}, kDeclEnd}, 12, 0},
    };
    for (const auto& c : cases) {
        void* d = nullptr;
        // Creating the declaration succeeds in these cases as well; it is the conversion that
        // refuses.
        ASSERT_TRUE(RwD3D9CreateVertexDeclaration(c.list.data(), &d)) << c.what;
        RwGpuVertexFormat f{};
        RwGpuVertexFormat* r = _rwBgfxVertexDeclarationFormat(d, 0, c.stride, &f);
        EXPECT_EQ(r ? f.count : 0u, c.count) << c.what;
        RwD3D9DeleteVertexDeclaration(d);
    }
    void* d = nullptr;
    auto list = declTestPositionColourUv();
    RwD3D9CreateVertexDeclaration(list.data(), &d);
    RwGpuVertexFormat f{};
    ASSERT_NE(_rwBgfxVertexDeclarationFormat(d, 0, 24, &f), nullptr);
    EXPECT_EQ(f.elements[1].attribute, 3);
    EXPECT_EQ(f.elements[1].kind, 3) << "a packed colour";
    EXPECT_EQ(f.elements[2].attribute, 5);
    EXPECT_EQ(f.elements[2].components, 2);
    RwD3D9DeleteVertexDeclaration(d);
}

// Writes one vector in the given element type and returns just the bytes of that element. The
// buffer of 16 bytes holds the widest type, four floats, and the writer must report the size
// listed for the type.
std::vector<uint8_t> writeTestV3d(uint32_t type, RwV3d v)
{
    std::vector<uint8_t> out(16, 0xEE);
    EXPECT_EQ(_rpD3D9VertexDeclarationInstV3d(type, out.data(), &v, 1, 16), D3D9VertexTypeSize[type]);
    out.resize(D3D9VertexTypeSize[type]);
    return out;
}

TEST(BgfxVertexWriters, VectorsInByteTypesWrapWithoutClamping)
{
    EXPECT_EQ(writeTestV3d(8, {0, 0, -1}), (std::vector<uint8_t>{0, 0, 1, 255})) << "-255 cut to a byte is 1";
    // This type stores blue first, so x, as red, lands in the third byte, and the fourth is full.
    EXPECT_EQ(writeTestV3d(4, {1, 0, 0}), (std::vector<uint8_t>{0, 0, 255, 255})) << "red is x";
    EXPECT_EQ(writeTestV3d(5, {3, 4, 5}), (std::vector<uint8_t>{3, 4, 5, 1}));
    const std::vector<uint8_t> w13 = writeTestV3d(13, {1, 2, 3});
    uint32_t p;
    std::memcpy(&p, w13.data(), 4);
    // Three fields of 10 bits with x lowest: 1 + 2048 + 3145728 = 3147777.
    EXPECT_EQ(p, 1u | 2u << 10 | 3u << 20);
    RwV2d uv{0.5f, 0.25f};
    uint8_t b[4];
    _rpD3D9VertexDeclarationInstV2d(4, b, &uv, 1, 4);
    // 0.5 * 255 = 127.5 becomes 128 in the red byte and 0.25 becomes 64 in the green one; blue is
    // 0 and alpha is full.
    EXPECT_EQ(std::vector<uint8_t>(b, b + 4), (std::vector<uint8_t>{0, 64, 128, 255}));
}

TEST(BgfxVertexWriters, ReadBackInvertsTheWriters)
{
    const RwV3d v{0.5f, -0.25f, 1.0f};
    // Types with one or two components give back zero for the rest. The tolerances follow the step
    // of the type: 1/32767 for type 9, 1/511 for type 14. Type 6 holds whole numbers, so 0.5 comes
    // back as 0.
    const struct {
        uint32_t type;
        RwV3d expect;
        float tolerance;
    } cases[] = {
        {0, {0.5f, 0, 0}, 0},
        {1, {0.5f, -0.25f, 0}, 0},
        {2, v, 0},
        {3, v, 0},
        {9, {0.5f, -0.25f, 0}, 1e-4f},
        {10, v, 1e-4f},
        {14, v, 2e-3f},
        {6, {0, 0, 0}, 0.51f},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> e = writeTestV3d(c.type, v);
        // Preset to 9, so that a component the reader leaves unwritten fails the comparison.
        RwV3d r{9, 9, 9};
        _rpD3D9VertexDeclarationUnInstV3d(c.type, &r, e.data());
        EXPECT_NEAR(r.x, c.expect.x, c.tolerance) << c.type;
        EXPECT_NEAR(r.y, c.expect.y, c.tolerance) << c.type;
        EXPECT_NEAR(r.z, c.expect.z, c.tolerance) << c.type;
    }
    uint16_t full[4] = {65535, 0, 0, 65535};
    RwV3d r{};
    _rpD3D9VertexDeclarationUnInstV3d(12, &r, full);
    EXPECT_EQ(r.x, 1.0f);
}

// Rounding weights one by one can miss full scale, which would scale the skinned vertex. One
// weight therefore takes the remainder, so that the stored values add up exactly.
TEST(BgfxVertexWriters, NormalisedWeightsSumToFullScale)
{
    const float half[4] = {0.5f, 0.25f, 0.25f, 0.0f};
    const float whole[4] = {1.0f, 0.3f, 0.3f, 0.3f};
    uint8_t b[4];
    _rpD3D9VertexDeclarationInstWeights(8, b, half, 1, 4);
    EXPECT_EQ(std::vector<uint8_t>(b, b + 4), (std::vector<uint8_t>{127, 64, 64, 0}));
    // A first weight of 1 uses up the whole scale, and the other three are stored as 0 although
    // 0.3 was given.
    _rpD3D9VertexDeclarationInstWeights(8, b, whole, 1, 4);
    EXPECT_EQ(std::vector<uint8_t>(b, b + 4), (std::vector<uint8_t>{255, 0, 0, 0}));
    _rpD3D9VertexDeclarationInstWeights(4, b, half, 1, 4);
    EXPECT_EQ(std::vector<uint8_t>(b, b + 4), (std::vector<uint8_t>{64, 64, 127, 0})) << "red is the first weight";
    uint16_t u[4];
    _rpD3D9VertexDeclarationInstWeights(12, u, half, 1, 8);
    EXPECT_EQ(uint16_t(u[0] + u[1] + u[2] + u[3]), 0xFFFF);
    int16_t s[2];
    _rpD3D9VertexDeclarationInstWeights(9, s, half, 1, 4);
    // 0.5 * 32767 = 16383.5 goes to the even 16384. The second value must be 16383, the rest up to
    // 32767; the exclusive or checks just that.
    EXPECT_EQ(s[0], 16384);
    EXPECT_EQ(s[0] ^ s[1], 0x7FFF);
    uint32_t p = 0;
    const float two[4] = {0.75f, 0.25f, 0.0f, 0.0f};
    _rpD3D9VertexDeclarationInstWeights(14, &p, two, 1, 4);
    // Full scale is 511 here: 383.25 and 127.75 are stored as 383 and 128.
    EXPECT_EQ((p & 0x3FF) + ((p >> 10) & 0x3FF), 511u);
}

// The writer returns whether some colour in the batch has an alpha below 255; a single 254 at the
// end is enough. The colour is packed with alpha in the top byte, then red, green and blue.
TEST(BgfxVertexWriters, ColoursReportVertexAlpha)
{
    RwRGBA c[3] = {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}};
    uint32_t out[3];
    EXPECT_EQ(_rpD3D9VertexDeclarationInstColor(out, c, 3, 4), 0);
    EXPECT_EQ(out[1], 0xFF040506u);
    c[2].alpha = 254;
    EXPECT_EQ(_rpD3D9VertexDeclarationInstColor(out, c, 3, 4), 1);
}

TEST(BgfxVertexWriters, MorphsAndCompressedNormals)
{
    const RwV3d a{0, 0, 0}, b{1, -1, 0.5f};
    float f[3];
    _rpD3D9VertexDeclarationInstV3dMorph(2, f, &a, &b, 1, 12, 0.5f);
    // Halfway from 0 to 1 and from 0 to -1. With the factor 1.0 below, the result is the second
    // vector itself.
    EXPECT_EQ(f[0], 0.5f);
    EXPECT_EQ(f[1], -0.5f);
    uint8_t n[4];
    _rpD3D9VertexDeclarationInstV3dMorph(8, n, &a, &b, 1, 4, 1.0f);
    EXPECT_EQ(n[0], 255);
    EXPECT_EQ(n[1], 1) << "-255 cut to a byte";
    const int8_t comp[4] = {64, -128, 0, 0};
    _rpD3D9VertexDeclarationInstV3dComp(2, f, comp, 1, 12);
    // Compressed normals are signed bytes over 128: 64 / 128 = 0.5 and -128 / 128 = -1.
    EXPECT_EQ(f[0], 0.5f);
    EXPECT_EQ(f[1], -1.0f);
    EXPECT_EQ(BgfxVertexFieldInt(2.5f), 2) << "ties to even";
    EXPECT_EQ(BgfxVertexFieldInt(3e9f), 0) << "outside 32 bits";
}

} // namespace
