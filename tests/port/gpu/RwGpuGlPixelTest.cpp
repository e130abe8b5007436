// The GPU layer on the OpenGL renderer, headless: clears, strips, fans and
// indexed quads of known colours, an alpha-tested textured quad, texel 1:1
// mapping, render-target and window readback with the origin flip, and one
// frame saved as a PNG for a person to look at.
#include "tests/support/VyrTestPaths.h"
#include <stb_image_write.h>

#include <cstring>
#include <map>
#include <fstream>
#include <cstdio>

#include "port/gpu/RwGpuFfp.h"
#include "tests/port/gpu/RwGpuFixtures.h"

namespace rwgpu_test {
namespace {

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kBlack = 0xFF000000;

bool strip(const std::vector<V2d>& v, RwGpuPrim prim = RWGPU_PRIM_TRISTRIP)
{
    RwGpuVertexFormat f = format2d();
    return rwgpuDrawImmediate(prim, &f, v.data(), unsigned(v.size()), nullptr, 0) == 1;
}

unsigned textureRgba(unsigned w, unsigned h, const std::vector<uint32_t>& rgbaLe, unsigned levels = 1)
{
    RwGpuTextureDesc d{w, h, levels, RWGPU_FORMAT_RGBA8, 0};
    unsigned t = rwgpuTextureCreate(&d);
    EXPECT_NE(t, 0u);
    EXPECT_EQ(rwgpuTextureUpdate(t, 0, nullptr, rgbaLe.data(), 0), 1);
    return t;
}

TEST_F(GlGpu, ClearFillsTheWholeBackBuffer)
{
    rwgpuClear(7, 0xFF336699, 1.0f, 0);
    std::vector<uint8_t> px = readWindow();
    for (int y : {0, 31, 63})
        for (int x : {0, 32, 63})
            EXPECT_EQ(pixel(px, x, y), 0xFF336699u) << x << "," << y;
}

TEST_F(GlGpu, StripFanAndIndexedQuadsLandWhereTheyShould)
{
    rwgpuClear(3, kBlack, 1.0f, 0);
    // Left column: a strip; middle: a fan; right: indexed list from buffers.
    ASSERT_TRUE(strip(quad(0, 0, 16, 64, kRed)));
    std::vector<V2d> fan = {{24, 0, 0.5f, 1, kGreen, 0, 0},
                            {40, 0, 0.5f, 1, kGreen, 0, 0},
                            {40, 64, 0.5f, 1, kGreen, 0, 0},
                            {24, 64, 0.5f, 1, kGreen, 0, 0}};
    ASSERT_TRUE(strip(fan, RWGPU_PRIM_TRIFAN));
    std::vector<V2d> q = quad(48, 0, 64, 32, kBlue);
    unsigned vb = rwgpuBufferCreate(unsigned(q.size() * sizeof(V2d)), 0, q.data());
    uint16_t idx[6] = {0, 1, 2, 2, 1, 3};
    unsigned ib = rwgpuBufferCreate(sizeof(idx), RWGPU_BUFFER_INDEX, idx);
    RwGpuVertexFormat f = format2d();
    ASSERT_EQ(rwgpuDrawIndexed(RWGPU_PRIM_TRILIST, &f, vb, 0, 4, ib, 0, 6), 1);
    std::vector<uint8_t> px = readWindow();
    EXPECT_EQ(pixel(px, 0, 0), kRed);
    EXPECT_EQ(pixel(px, 15, 63), kRed);
    EXPECT_EQ(pixel(px, 16, 10), kBlack);
    EXPECT_EQ(pixel(px, 24, 0), kGreen);
    EXPECT_EQ(pixel(px, 39, 63), kGreen);
    EXPECT_EQ(pixel(px, 40, 5), kBlack);
    EXPECT_EQ(pixel(px, 48, 0), kBlue); // top of the screen: origin flip right
    EXPECT_EQ(pixel(px, 63, 31), kBlue);
    EXPECT_EQ(pixel(px, 63, 32), kBlack);
}

TEST_F(GlGpu, CullingKeepsClockwiseTrianglesByDefault)
{
    rwgpuSetState(0, 0, 10, 3);
    rwgpuClear(3, kBlack, 1.0f, 0);
    ASSERT_TRUE(strip(quad(0, 0, 32, 64, kRed))); // clockwise
    std::vector<V2d> ccw = {
        {32, 0, 0.5f, 1, kGreen, 0, 0}, {32, 64, 0.5f, 1, kGreen, 0, 0}, {64, 0, 0.5f, 1, kGreen, 0, 0}};
    ASSERT_TRUE(strip(ccw, RWGPU_PRIM_TRILIST));
    std::vector<uint8_t> px = readWindow();
    EXPECT_EQ(pixel(px, 10, 10), kRed);
    EXPECT_EQ(pixel(px, 34, 2), kBlack);
}

TEST_F(GlGpu, AlphaTestedTexturedQuadKeepsOnlyTheOpaqueTexels)
{
    // 4 x 4, left half opaque yellow, right half transparent white.
    std::vector<uint32_t> tex(16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            tex[y * 4 + x] = x < 2 ? 0xFF00FFFFu : 0x00FFFFFFu;
    unsigned t = textureRgba(4, 4, tex);
    rwgpuSetTexture(0, t);
    rwgpuSetState(0, 0, 7, 1); // alpha test
    rwgpuSetState(0, 0, 9, 5); // greater
    rwgpuSetState(0, 0, 8, 128);
    rwgpuClear(3, kBlue, 1.0f, 0);
    ASSERT_TRUE(strip(quad(0, 0, 64, 64, 0xFFFFFFFF)));
    std::vector<uint8_t> px = readWindow();
    EXPECT_EQ(pixel(px, 0, 0), 0xFFFFFF00u);
    EXPECT_EQ(pixel(px, 31, 63), 0xFFFFFF00u);
    EXPECT_EQ(pixel(px, 32, 0), kBlue);
    EXPECT_EQ(pixel(px, 63, 63), kBlue);
}

TEST_F(GlGpu, UpdatesOfOneTextureWithinAFrameLandInTheirOrder)
{
    // Texels as bytes R, G, B, A; the left half is the rectangle {0, 0, 2, 4}.
    constexpr uint32_t red = 0xFF0000FF, green = 0xFF00FF00, blue = 0xFFFF0000, yellow = 0xFF00FFFF;
    struct FingerUp {
        bool half;
        uint32_t texel;
    };
    struct Row {
        const char* name;
        std::vector<FingerUp> uploads;
        uint32_t left, right;
    };
    const Row caseRows[] = {
        {"whole, whole", {{false, green}}, 0xFF00FF00u, 0xFF00FF00u},
        {"whole, half, half", {{false, green}, {true, blue}, {true, yellow}}, 0xFFFFFF00u, 0xFF00FF00u},
        {"half, whole", {{true, blue}, {false, green}}, 0xFF00FF00u, 0xFF00FF00u},
        {"whole, half, whole, half",
         {{false, blue}, {true, green}, {false, yellow}, {true, blue}},
         0xFF0000FFu,
         0xFFFFFF00u},
    };
    for (const Row& c : caseRows) {
        unsigned t = textureRgba(4, 4, std::vector<uint32_t>(16, red));
        for (const FingerUp& s : c.uploads) {
            const int half[4] = {0, 0, 2, 4};
            std::vector<uint32_t> texels(16, s.texel);
            EXPECT_EQ(rwgpuTextureUpdate(t, 0, s.half ? half : nullptr, texels.data(), 0), 1) << c.name;
        }
        rwgpuSetTexture(0, t);
        rwgpuClear(3, kBlack, 1.0f, 0);
        ASSERT_TRUE(strip(quad(0, 0, 64, 64, 0xFFFFFFFF)));
        std::vector<uint8_t> px = readWindow();
        EXPECT_EQ(pixel(px, 8, 32), c.left) << c.name;
        EXPECT_EQ(pixel(px, 56, 32), c.right) << c.name;
        rwgpuSetTexture(0, 0);
        rwgpuTextureDestroy(t);
    }
}

TEST_F(GlGpu, ScreenVerticesDrawAsTheSameVerticesInAnyOtherFormat)
{
    // The screen format takes a path of its own; the same bytes described in
    // another element order take the general one. Every pixel must agree:
    // fractional edges, perspective 1/w, a filtered texture, vertex colour
    // and alpha blending.
    std::vector<uint32_t> tex(8 * 8);
    for (int i = 0; i < 64; ++i)
        tex[i] = 0xFF000000u | (uint32_t(i * 37) & 0xFF) | (uint32_t(i * 91 & 0xFF) << 8) | (uint32_t(i * 13) << 16);
    unsigned t = textureRgba(8, 8, tex);
    std::vector<V2d> strips;
    for (int i = 0; i < 12; ++i) {
        float x = float(i % 4) * 15.3f + 0.37f, y = float(i / 4) * 19.7f + 0.81f, w = 0.5f + float(i) * 0.21f;
        uint32_t c = 0x40000000u * uint32_t(1 + i % 3) | (uint32_t(i * 2654435761u) >> 8);
        strips.insert(strips.end(), {{x, y, 0.1f * float(i % 9), w, c, 0.1f, 0.2f},
                                   {x + 21.4f, y, 0.3f, w * 1.7f, c ^ 0x00FF00FFu, 1.3f, 0.1f},
                                   {x, y + 17.2f, 0.6f, w * 0.6f, c ^ 0x0000FF00u, 0.0f, 1.1f},
                                   {x + 21.4f, y + 17.2f, 0.9f, w, c, 0.9f, 0.8f}});
    }
    RwGpuVertexFormat another = format2d();
    std::swap(another.elements[0], another.elements[2]);
    auto scene = [&](const RwGpuVertexFormat& f) {
        rwgpuSetTexture(0, t);
        rwgpuSetState(2, 0, 4, 2);
        rwgpuSetState(2, 0, 5, 2);
        rwgpuSetState(0, 0, 3, 1); // blend source alpha over its inverse
        rwgpuSetState(0, 0, 4, 5);
        rwgpuSetState(0, 0, 5, 6);
        rwgpuClear(3, 0xFF203040, 1.0f, 0);
        for (size_t i = 0; i < strips.size(); i += 4)
            EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &f, &strips[i], 4, nullptr, 0), 1);
        return readWindow();
    };
    std::vector<uint8_t> screen = scene(format2d());
    std::vector<uint8_t> general = scene(another);
    int distinct = 0, background = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            distinct += pixel(screen, x, y) != pixel(general, x, y);
            background += pixel(screen, x, y) == 0xFF203040u;
        }
    EXPECT_EQ(distinct, 0);
    EXPECT_LT(background, 64 * 64 / 2); // the quads cover most of the window
    for (size_t i = 0; i < screen.size(); i += 4)
        std::swap(screen[i], screen[i + 2]); // B, G, R, A to R, G, B, A for the file
    EXPECT_NE(stbi_write_png((VYR_BUILD_DIR + "/rwgpu_screen.png").c_str(), 64, 64, 4, screen.data(), 64 * 4), 0);
    rwgpuSetTexture(0, 0);
    rwgpuTextureDestroy(t);
}

TEST_F(GlGpu, TexelsMapOneToOneOnScreenSpaceQuads)
{
    std::vector<uint32_t> tex(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            tex[y * 64 + x] = ((x + y) & 1) ? 0xFFFFFFFFu : 0xFF000000u | uint32_t(x * 4) | (uint32_t(y * 4) << 8);
    // With mips declared but mip filter none, the single-level copy is sampled.
    unsigned t = textureRgba(64, 64, tex, 7);
    rwgpuSetTexture(0, t);
    rwgpuSetState(2, 0, 4, 2); // linear filters: 1:1 still reads exact texels
    rwgpuSetState(2, 0, 5, 2);
    rwgpuClear(3, kBlack, 1.0f, 0);
    ASSERT_TRUE(strip(quad(0, 0, 64, 64, 0xFFFFFFFF)));
    std::vector<uint8_t> px = readWindow();
    int bad = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint32_t rgba = tex[y * 64 + x];
            uint32_t argb = (rgba & 0xFF000000u) | ((rgba & 0xFF) << 16) | (rgba & 0xFF00) | ((rgba >> 16) & 0xFF);
            if (pixel(px, x, y) != argb)
                ++bad;
        }
    EXPECT_EQ(bad, 0);
}

TEST_F(GlGpu, MipFilterOnASingleLevelTextureSamplesItsLevel)
{
    unsigned t = textureRgba(1, 1, {0xFF0080FFu});
    rwgpuSetTexture(0, t);
    rwgpuSetState(2, 0, 6, 2); // linear mip filter on a texture without mips
    rwgpuClear(3, kBlack, 1.0f, 0);
    ASSERT_TRUE(strip(quad(0, 0, 64, 64, 0xFFFFFFFF)));
    EXPECT_EQ(pixel(readWindow(), 5, 5), 0xFFFF8000u);
}

TEST_F(GlGpu, RenderTargetReadbackIsTopRowFirst)
{
    RwGpuTextureDesc d{16, 16, 1, RWGPU_FORMAT_BGRA8, RWGPU_USAGE_RENDER_TARGET};
    unsigned rt = rwgpuTextureCreate(&d);
    ASSERT_EQ(rwgpuSetRenderTarget(1, &rt, 0), 1);
    RwGpuViewport vp{0, 0, 16, 16, 0, 1};
    rwgpuSetViewport(&vp);
    rwgpuSetState(0, 0, 0, 0);
    rwgpuClear(1, kBlue, 1.0f, 0);
    ASSERT_TRUE(strip(quad(0, 0, 16, 4, kRed)));     // top four rows
    ASSERT_TRUE(strip(quad(12, 12, 16, 16, kGreen))); // bottom-right corner
    std::vector<uint8_t> px(16 * 16 * 4, 0xCD);
    unsigned id = rwgpuReadback(rt, nullptr, px.data(), 0);
    ASSERT_NE(id, 0u);
    ASSERT_EQ(rwgpuReadbackWait(id), 1);
    EXPECT_EQ(pixel(px, 0, 0, 16), kRed);
    EXPECT_EQ(pixel(px, 15, 3, 16), kRed);
    EXPECT_EQ(pixel(px, 0, 4, 16), kBlue);
    EXPECT_EQ(pixel(px, 15, 15, 16), kGreen);
    EXPECT_EQ(pixel(px, 11, 15, 16), kBlue);
    // A sub-rectangle with its own pitch.
    std::vector<uint8_t> sub(4 * 32, 0);
    int r[4] = {12, 12, 16, 16};
    id = rwgpuReadback(rt, r, sub.data(), 32);
    ASSERT_EQ(rwgpuReadbackWait(id), 1);
    EXPECT_EQ(pixel(sub, 0, 0, 8), kGreen);
    EXPECT_EQ(pixel(sub, 3, 3, 8), kGreen);
    EXPECT_EQ(rwgpuRtOriginBottomLeft(), 1);
    int away[4] = {0, 0, 65, 1};
    EXPECT_EQ(rwgpuReadback(RWGPU_BACK_BUFFER, away, px.data(), 0), 0u);
}

TEST_F(GlGpu, ProgramsWithoutAGlBinaryAreRefused)
{
    uint8_t bytes[8] = {};
    RwGpuShaderBinary bins[2] = {{RWGPU_BACKEND_D3D11, bytes, 8}, {RWGPU_BACKEND_METAL, bytes, 8}};
    EXPECT_EQ(rwgpuProgramCreate(1, bins, 2), 0u);
}

TEST_F(GlGpu, OneFrameOfTheTestSceneSavedAsPng)
{
    rwgpuClear(3, 0xFF202040, 1.0f, 0);
    ASSERT_TRUE(strip(quad(4, 4, 28, 28, kRed)));
    std::vector<V2d> fan = {{46, 6, 0.5f, 1, kGreen, 0, 0},
                            {60, 20, 0.5f, 1, kGreen, 0, 0},
                            {46, 34, 0.5f, 1, kBlue, 0, 0},
                            {32, 20, 0.5f, 1, kBlue, 0, 0}};
    ASSERT_TRUE(strip(fan, RWGPU_PRIM_TRIFAN));
    std::vector<uint32_t> tex(16);
    for (int i = 0; i < 16; ++i)
        tex[i] = ((i + i / 4) & 1) ? 0xFFFFFFFFu : 0xFF0000FFu;
    rwgpuSetTexture(0, textureRgba(4, 4, tex));
    ASSERT_TRUE(strip(quad(8, 36, 56, 60, 0xFFFFFFFF)));
    std::vector<uint8_t> px = readWindow();
    // B, G, R, A to R, G, B, A for the file.
    for (size_t i = 0; i < px.size(); i += 4)
        std::swap(px[i], px[i + 2]);
    std::string path = VYR_BUILD_DIR + "/rwgpu_scene.png";
    ASSERT_NE(stbi_write_png(path.c_str(), 64, 64, 4, px.data(), 64 * 4), 0);
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char signature[8];
    ASSERT_EQ(std::fread(signature, 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8), 0);
}

TEST_F(GlGpu, SuspendAndResumeOnANewWindowKeepDrawing)
{
    unsigned t = textureRgba(1, 1, {0xFF00FF00u});
    rwgpuSetTexture(0, t);
    rwgpuSuspend();
    SDL_Window* other = SDL_CreateWindow("rwgpu2", 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(other, nullptr);
    RwGpuPlatform p{3, other, nullptr, RWGPU_BACKEND_GL};
    ASSERT_EQ(rwgpuResume(&p), 1);
    rwgpuClear(3, kBlack, 1.0f, 0);
    ASSERT_TRUE(strip(quad(0, 0, 64, 64, 0xFFFFFFFF)));
    EXPECT_EQ(pixel(readWindow(), 10, 10), kGreen);
    rwgpuShutdown();
    SDL_DestroyWindow(other);
}

// An owner that keeps a texture's bytes: one 4 x 4 BGRA level, rows packed.
struct Owner {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(4 * 4 * 4, 0);
    int orders = 0;
    static int fillLevel(void* owner, unsigned level, void* destination, unsigned pitch)
    {
        auto* d = static_cast<Owner*>(owner);
        if (level != 0)
            return 0;
        ++d->orders;
        for (unsigned y = 0; y < 4; ++y)
            std::memcpy(static_cast<uint8_t*>(destination) + y * pitch, &d->bytes[y * 16], 16);
        return 1;
    }
};

TEST_F(GlGpu, ATextureWhoseOwnerKeepsTheBytesDrawsTheSameTexelsAfterARestart)
{
    RwGpuTextureDesc d{4, 4, 1, RWGPU_FORMAT_BGRA8, 0};
    unsigned t = rwgpuTextureCreate(&d);
    ASSERT_NE(t, 0u);
    Owner ownerName;
    for (unsigned i = 0; i < 16; ++i) {
        const uint32_t argb = 0xFF000000u | (i * 16u << 16) | ((255u - i * 16u) << 8) | (i % 3u) * 120u;
        std::memcpy(&ownerName.bytes[i * 4], &argb, 4);
    }
    ASSERT_EQ(rwgpuTextureUpdate(t, 0, nullptr, ownerName.bytes.data(), 0), 1);
    ASSERT_EQ(rwgpuTextureSetSource(t, &Owner::fillLevel, &ownerName), 1);
    // A later partial update reaches the GPU from the caller's bytes alone.
    const uint32_t whitePixel = 0xFFFFFFFFu;
    std::memcpy(&ownerName.bytes[(2 * 4 + 1) * 4], &whitePixel, 4);
    const int cell[4] = {1, 2, 2, 3};
    ASSERT_EQ(rwgpuTextureUpdate(t, 0, cell, &whitePixel, 0), 1);
    EXPECT_EQ(ownerName.orders, 0);

    auto draw = [&]() {
        rwgpuSetTexture(0, t);
        rwgpuSetState(2, 0, 4, 1); // point sampling: one texel to a 16 x 16 block
        rwgpuSetState(2, 0, 5, 1);
        rwgpuClear(3, kBlack, 1.0f, 0);
        EXPECT_TRUE(strip(quad(0, 0, 64, 64, 0xFFFFFFFF)));
        return readWindow();
    };
    std::vector<uint8_t> before = draw();
    EXPECT_EQ(pixel(before, 1 * 16 + 8, 2 * 16 + 8), whitePixel);

    rwgpuSuspend();
    SDL_Window* other = SDL_CreateWindow("rwgpu2", 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(other, nullptr);
    RwGpuPlatform p{3, other, nullptr, RWGPU_BACKEND_GL};
    ASSERT_EQ(rwgpuResume(&p), 1);
    EXPECT_EQ(ownerName.orders, 1);
    std::vector<uint8_t> after = draw();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint32_t wanted;
            std::memcpy(&wanted, &ownerName.bytes[(y * 4 + x) * 4], 4);
            EXPECT_EQ(pixel(after, x * 16 + 8, y * 16 + 8), wanted) << x << "," << y;
            EXPECT_EQ(pixel(after, x * 16 + 8, y * 16 + 8), pixel(before, x * 16 + 8, y * 16 + 8));
        }
    rwgpuShutdown();
    SDL_DestroyWindow(other);
}

} // namespace
} // namespace rwgpu_test

namespace rwgpu_test {
namespace {

std::vector<uint8_t> leerArchivo(const std::string& path)
{
    std::vector<uint8_t> out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return out;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        out.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return out;
}

TEST_F(GlGpu, ATransformAndLightVariantFromTheBundleDraws)
{
    std::vector<uint8_t> bin = leerArchivo(VYR_BUILD_DIR + "/bundle/rwvs_ffp/glsl/rwvs_00201000.bin");
    ASSERT_FALSE(bin.empty());
    RwGpuShaderBinary blobs[2] = {{RWGPU_BACKEND_GL, bin.data(), unsigned(bin.size())},
                                  {RWGPU_BACKEND_NOOP, "rwvs", 4}};
    unsigned prog = rwgpuProgramCreate(0, blobs, 2);
    ASSERT_NE(prog, 0u);
    unsigned uc = rwgpuUniformCreate("u_c", 0, 152), uf = rwgpuUniformCreate("u_f", 0, 104);
    std::vector<float> c(152 * 4, 0.0f), f(104 * 4, 0.0f);
    for (int i = 0; i < 4; ++i)
        c[i * 4 + i] = 1.0f; // clip = position
    c[151 * 4 + 1] = 1.0f;   // depth range 0..1
    rwgpuSetUniform(uc, c.data(), 152);
    rwgpuSetUniform(uf, f.data(), 104);
    rwgpuSetProgram(0, prog);
    struct V {
        float x, y, z, nx, ny, nz, u, v;
    };
    // Left half of the screen in clip space.
    V quad[4] = {{-1, 1, 0.5f, 0, 0, 1, 0, 0},
                 {0, 1, 0.5f, 0, 0, 1, 1, 0},
                 {-1, -1, 0.5f, 0, 0, 1, 0, 1},
                 {0, -1, 0.5f, 0, 0, 1, 1, 1}};
    RwGpuVertexFormat fmt{};
    fmt.stride = sizeof(V);
    fmt.count = 3;
    fmt.elements[0] = {0, 0, 3, 0};
    fmt.elements[1] = {2, 0, 3, 12};
    fmt.elements[2] = {5, 0, 2, 24};
    rwgpuClear(3, 0xFF000000, 1.0f, 0);
    ASSERT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &fmt, quad, 4, nullptr, 0), 1);
    std::vector<uint8_t> px = readWindow();
    EXPECT_EQ(pixel(px, 5, 5), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(px, 40, 5), 0xFF000000u);
}

// World vertices with every clip plane off take a vertex shader that reads no plane: they draw as under a plane that
// cuts nothing, and a plane turned on still cuts.
TEST_F(GlGpu, WorldVerticesDrawTheSameWithTheirClipPlanesOffOrCuttingNothing)
{
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (unsigned slot = 0; slot < 3; ++slot)
        rwgpuSetTransform(slot, identity);
    struct V {
        float x, y, z;
        uint32_t colour;
    };
    const V quadWorld[4] = {
        {-1, 1, 0.5f, kGreen}, {1, 1, 0.5f, kGreen}, {-1, -1, 0.5f, kRed}, {1, -1, 0.5f, kRed}};
    RwGpuVertexFormat fmt{};
    fmt.stride = sizeof(V);
    fmt.count = 2;
    fmt.elements[0] = {0, 0, 3, 0};
    fmt.elements[1] = {3, 3, 4, 12};
    auto scene = [&](uint32_t planes) {
        rwgpuSetState(0, 0, 45, planes);
        rwgpuClear(3, kBlack, 1.0f, 0);
        EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &fmt, quadWorld, 4, nullptr, 0), 1);
        return readWindow();
    };
    const float nothing[4] = {0, 0, 0, 1}, rightHalf[4] = {1, 0, 0, 0};
    rwgpuSetClipPlane(0, nothing);
    rwgpuSetClipPlane(1, rightHalf);
    std::vector<uint8_t> off = scene(0);
    EXPECT_NE(pixel(off, 2, 2), kBlack);
    EXPECT_NE(pixel(off, 2, 61), kBlack);
    EXPECT_EQ(scene(1), off);
    std::vector<uint8_t> cut = scene(2);
    EXPECT_EQ(pixel(cut, 2, 2), kBlack);
    EXPECT_EQ(pixel(cut, 61, 2), pixel(off, 61, 2));
    rwgpuSetState(0, 0, 45, 0);
}

// The plain-coordinate form of a variant draws the full form's texels while no stage generates or transforms; with
// a transform only the full form applies it, which is why the layer picks the plain one only then.
TEST_F(GlGpu, APlainCoordinateVariantDrawsAsItsFullForm)
{
    std::vector<uint32_t> tex(8 * 8);
    for (int i = 0; i < 64; ++i)
        tex[i] = 0xFF000000u | (uint32_t(i * 37) & 0xFF) | (uint32_t(i * 91 & 0xFF) << 8) | (uint32_t(i * 13) << 16);
    unsigned t = textureRgba(8, 8, tex);
    unsigned uc = rwgpuUniformCreate("u_c", 0, 152), uf = rwgpuUniformCreate("u_f", 0, 104);
    std::vector<float> c(152 * 4, 0.0f);
    for (int i = 0; i < 4; ++i)
        c[i * 4 + i] = 1.0f; // clip = position
    c[151 * 4 + 1] = 1.0f;   // depth range 0..1
    struct V {
        float x, y, z, nx, ny, nz, u, v;
    };
    V quad[4] = {{-1, 1, 0.5f, 0, 0, 1, 0.1f, 0.2f},
                 {1, 1, 0.5f, 0, 0, 1, 0.9f, 0.1f},
                 {-1, -1, 0.5f, 0, 0, 1, 0.2f, 0.8f},
                 {1, -1, 0.5f, 0, 0, 1, 1.0f, 0.9f}};
    RwGpuVertexFormat fmt{};
    fmt.stride = sizeof(V);
    fmt.count = 3;
    fmt.elements[0] = {0, 0, 3, 0};
    fmt.elements[1] = {2, 0, 3, 12};
    fmt.elements[2] = {5, 0, 2, 24};
    auto draw = [&](const char* name, const std::vector<float>& f) {
        std::vector<uint8_t> bin = leerArchivo(VYR_BUILD_DIR + "/bundle/rwvs_ffp/glsl/" + name);
        EXPECT_FALSE(bin.empty()) << name;
        RwGpuShaderBinary blobs[2] = {{RWGPU_BACKEND_GL, bin.data(), unsigned(bin.size())},
                                      {RWGPU_BACKEND_NOOP, "rwvs", 4}};
        unsigned prog = rwgpuProgramCreate(0, blobs, 2);
        EXPECT_NE(prog, 0u) << name;
        rwgpuSetUniform(uc, c.data(), 152);
        rwgpuSetUniform(uf, f.data(), 104);
        rwgpuSetProgram(0, prog);
        rwgpuSetTexture(0, t);
        rwgpuClear(3, 0xFF000000, 1.0f, 0);
        EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &fmt, quad, 4, nullptr, 0), 1);
        std::vector<uint8_t> px = readWindow();
        rwgpuSetProgram(0, 0);
        rwgpuProgramDestroy(prog);
        return px;
    };
    std::vector<float> plain(104 * 4, 0.0f);
    std::vector<uint8_t> full = draw("rwvs_00201000.bin", plain);
    EXPECT_EQ(draw("rwvs_80201000.bin", plain), full);
    std::vector<float> moved = plain;
    moved[14 * 4] = 64.0f;  // stage 0: set 0 through one transform row pair
    moved[16 * 4 + 1] = 1.0f; // u = v
    moved[17 * 4] = 1.0f;     // v = u
    EXPECT_NE(draw("rwvs_00201000.bin", moved), full);
    rwgpuSetTexture(0, 0);
    rwgpuTextureDestroy(t);
}

// A run that looks only at the frames it reads back (RWGPU_READS_ONLY=1).
class GlGpuReadOnlys : public GlGpu
{
protected:
    void SetUp() override
    {
        setenv("RWGPU_READS_ONLY", "1", 1);
        GlGpu::SetUp();
    }
    void TearDown() override
    {
        GlGpu::TearDown();
        unsetenv("RWGPU_READS_ONLY");
    }
    // A 16 x 16 target filled with a quad of one colour.
    void Fill(unsigned rt, uint32_t color)
    {
        ASSERT_EQ(rwgpuSetRenderTarget(1, &rt, 0), 1);
        RwGpuViewport vp{0, 0, 16, 16, 0, 1};
        rwgpuSetViewport(&vp);
        ASSERT_TRUE(strip(quad(0, 0, 16, 16, color)));
    }
    void Window(uint32_t color)
    {
        ASSERT_EQ(rwgpuSetRenderTarget(0, nullptr, 0), 1);
        RwGpuViewport vp{0, 0, 64, 64, 0, 1};
        rwgpuSetViewport(&vp);
        ASSERT_TRUE(strip(quad(0, 0, 64, 64, color)));
    }
    uint32_t Read(unsigned rt)
    {
        std::vector<uint8_t> px(16 * 16 * 4, 0xCD);
        const unsigned id = rwgpuReadback(rt, nullptr, px.data(), 0);
        EXPECT_EQ(rwgpuReadbackWait(id), 1);
        return pixel(px, 8, 8, 16);
    }
};

// Frames no one reads leave undrawn what the next read frame draws again, but keep a target drawn into
// once, which later frames may sample; the read frame is drawn whole.
TEST_F(GlGpuReadOnlys, UnreadFramesSkipWhatTheReadFrameDrawsAgain)
{
    rwgpuSetState(0, 0, 0, 0);
    RwGpuTextureDesc d{16, 16, 1, RWGPU_FORMAT_BGRA8, RWGPU_USAGE_RENDER_TARGET};
    const unsigned once = rwgpuTextureCreate(&d), always = rwgpuTextureCreate(&d), read = rwgpuTextureCreate(&d);
    Fill(once, kRed);
    Fill(always, kGreen);
    Window(kBlue);
    rwgpuPresent();
    // Drawn into again the very next frame: a target of every frame, left for the read frame.
    Fill(always, 0xFFFFFFFF);
    Window(kBlue);
    rwgpuPresent();
    EXPECT_EQ(Read(once), kRed) << "drawn once, in a frame no one read";
    EXPECT_EQ(Read(always), kGreen) << "its second fill went undrawn";
    // The frame that is read draws everything it holds, back buffer included.
    Fill(read, kGreen);
    Window(kRed);
    EXPECT_EQ(Read(read), kGreen);
    Fill(always, kBlue);
    Window(kGreen);
    EXPECT_EQ(pixel(readWindow(), 32, 32), kGreen);
}

// A run that builds one frame in N redraws the targets its updates draw N times a frame: the fragments each
// frame drew into its targets show which of those pictures were drawn.
class GlGpuReadOnlysFragments : public GlGpuReadOnlys
{
protected:
    void SetUp() override
    {
        m_path = ::testing::TempDir() + "rwgpu_fragmentos_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
        setenv("RWGPU_FRAGMENTS", m_path.c_str(), 1);
        GlGpuReadOnlys::SetUp();
    }
    void TearDown() override
    {
        GlGpuReadOnlys::TearDown();
        unsetenv("RWGPU_FRAGMENTS");
        std::remove(m_path.c_str());
    }
    // A 16 x 16 target cleared whole, then filled with a quad of one colour, or of `shows`'s texels.
    void Rellenar(unsigned rt, uint32_t color, unsigned shows = 0)
    {
        ASSERT_EQ(rwgpuSetRenderTarget(1, &rt, 0), 1);
        RwGpuViewport vp{0, 0, 16, 16, 0, 1};
        rwgpuSetViewport(&vp);
        rwgpuClear(1, kBlack, 1.0f, 0);
        rwgpuSetTexture(0, shows);
        ASSERT_TRUE(strip(quad(0, 0, 16, 16, color)));
        rwgpuSetTexture(0, 0);
    }
    // Each drawn frame's fragments on the targets, by frame number.
    std::map<unsigned, unsigned long long> InDestinations() const
    {
        std::map<unsigned, unsigned long long> byFrame;
        std::ifstream f(m_path);
        unsigned frame = 0;
        unsigned long long withTest = 0, withoutTest = 0;
        for (std::string line; std::getline(f, line);)
            if (std::sscanf(line.c_str(), "%u %*u screen:%*u/%*u targets:%llu/%llu", &frame, &withTest,
                            &withoutTest) == 3)
                byFrame[frame] = withTest + withoutTest;
        return byFrame;
    }
    std::string m_path;
};

// Of the pictures a frame no one reads draws into one target, each cleared whole, only the last is drawn,
// and one a later draw samples first; every target and what sampled them read as if all were drawn.
TEST_F(GlGpuReadOnlysFragments, AViewALaterViewClearsWholeGoesUndrawnUnlessSampledFirst)
{
    rwgpuSetState(0, 0, 0, 0);
    RwGpuTextureDesc d{16, 16, 1, RWGPU_FORMAT_BGRA8, RWGPU_USAGE_RENDER_TARGET};
    const unsigned portrait = rwgpuTextureCreate(&d), filter = rwgpuTextureCreate(&d), copy = rwgpuTextureCreate(&d);
    // Four pictures of the portrait; the filter's first one copied before its second.
    for (uint32_t color : {kRed, kGreen, kBlue, 0xFFFFFFFFu})
        Rellenar(portrait, color);
    Rellenar(filter, kRed);
    Rellenar(copy, 0xFFFFFFFF, filter);
    Rellenar(filter, kGreen);
    Window(kBlue);
    rwgpuPresent();
    std::map<unsigned, unsigned long long> destinations = InDestinations();
    ASSERT_EQ(destinations.size(), 1u);
    EXPECT_EQ(destinations.begin()->second, 4u * 256u) << "the portrait's last picture and all three of the filter's";
    EXPECT_EQ(Read(portrait), 0xFFFFFFFFu);
    EXPECT_EQ(Read(copy), kRed) << "the filter as it was when copied";
    EXPECT_EQ(Read(filter), kGreen);
}

} // namespace
} // namespace rwgpu_test
