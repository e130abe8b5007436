// The debug character set: the glyph layout of printed text, batching and
// flushing as the device sees it, and glyphs lit on a real OpenGL frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/RtCharset.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "tests/engine/EngineStartedFixture.h"

#if defined(VYR_ENGINE_TEST_DEVICE)
#include <SDL3/SDL.h>

#include "tests/support/VyrTestPaths.h"
#include "port/device/BgfxDevice.h"
#include "port/gpu/rwgpu.h"
#endif

namespace {

struct Vertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};

struct Draw {
    int32_t type;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    void* texture;
};

std::vector<Draw>& draws()
{
    static std::vector<Draw> d;
    return d;
}
void*& currentTexture()
{
    static void* t = nullptr;
    return t;
}

int32_t recordState(int32_t state, void* value)
{
    if (state == 1)
        currentTexture() = value;
    return 1;
}

int32_t recordDraw(int32_t type, void* vertices, int32_t n, uint16_t* indices, int32_t ni)
{
    const auto* v = static_cast<const Vertex*>(vertices);
    draws().push_back(
        {type, std::vector<Vertex>(v, v + n), std::vector<uint16_t>(indices, indices + ni), currentTexture()});
    return 1;
}

// The engine on the no-op renderer, its 2-D entries recording what they are given.
class CharsetBatch : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        draws().clear();
        saved = RwEngineInstance->device;
        RwEngineInstance->device.renderStateSet = &recordState;
        RwEngineInstance->device.im2DRenderIndexedPrimitive = &recordDraw;
        charset = RtCharsetCreate(0xFFFFFFFFu, 0);
        ASSERT_NE(charset, nullptr);
    }
    void TearDown() override
    {
        if (started) {
            RtCharsetClose();
            if (charset)
                RwRasterDestroy(charset);
            RwEngineInstance->device = saved;
        }
        EngineStarted::TearDown();
    }
    RwEngineDevice saved{};
    RtCharset* charset = nullptr;
};

TEST_F(CharsetBatch, DescriptionAndNullArguments)
{
    RtCharsetDesc d{};
    ASSERT_EQ(RtCharsetGetDesc(charset, &d), charset);
    EXPECT_EQ(d.width, 8);
    EXPECT_EQ(d.height, 14);
    EXPECT_EQ(d.cellWidth, 9);
    EXPECT_EQ(d.cellHeight, 15);
    EXPECT_EQ(d.count, 91);
    EXPECT_EQ(d.cellsPerRow, 14);
    EXPECT_EQ(d.rows, 7);
    EXPECT_EQ(RtCharsetGetDesc(nullptr, &d), nullptr);
    EXPECT_EQ(RtCharsetGetDesc(charset, nullptr), nullptr);
    EXPECT_EQ(RtCharsetSetColors(nullptr, 0, 0), nullptr);
    EXPECT_EQ(RtCharsetPrint(nullptr, "A", 0, 0), nullptr);
    EXPECT_EQ(RtCharsetPrint(charset, nullptr, 0, 0), nullptr);
}

TEST_F(CharsetBatch, LineFeedSpacesAndSkippedCharacters)
{
    ASSERT_EQ(RtCharsetPrint(charset, "A\nB", 10, 20), charset);
    ASSERT_EQ(draws().size(), 1u);
    const Draw& d = draws()[0];
    EXPECT_EQ(d.type, 3);
    EXPECT_EQ(d.texture, charset);
    ASSERT_EQ(d.vertices.size(), 8u);
    EXPECT_EQ(d.vertices[0].x, 10.0f);
    EXPECT_EQ(d.vertices[0].y, 20.0f);
    EXPECT_EQ(d.vertices[4].x, 10.0f);
    EXPECT_EQ(d.vertices[4].y, 34.0f);
    EXPECT_EQ(d.vertices[3].x, 18.0f); // bottom-right of A
    EXPECT_EQ(d.vertices[3].y, 34.0f);
    // 'A' is glyph 33: cell column 5, row 2.
    EXPECT_FLOAT_EQ(d.vertices[0].u, 45.0f / 128);
    EXPECT_FLOAT_EQ(d.vertices[0].v, 30.0f / 128);
    EXPECT_FLOAT_EQ(d.vertices[3].u, 53.0f / 128);
    EXPECT_FLOAT_EQ(d.vertices[3].v, 44.0f / 128);
    EXPECT_EQ(d.vertices[0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(d.vertices[0].rhw, 1.0f);
    const std::vector<uint16_t> indices{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6};
    EXPECT_EQ(d.indices, indices);

    draws().clear();
    // '{' (123) and above leave no gap; a drawn space is a quad, a hidden one only a gap.
    ASSERT_EQ(RtCharsetPrint(charset,
                             "a{\x7F\xC8"
                             "b c",
                             0, 0),
              charset);
    ASSERT_EQ(draws().size(), 1u);
    ASSERT_EQ(draws()[0].vertices.size(), 16u);
    EXPECT_EQ(draws()[0].vertices[4].x, 8.0f);
    EXPECT_EQ(draws()[0].vertices[12].x, 24.0f);
    draws().clear();
    ASSERT_EQ(RtCharsetPrintBuffered(charset, "b c", 0, 0, 1), charset);
    EXPECT_TRUE(draws().empty());
    ASSERT_EQ(RtCharsetPrint(charset, "", 0, 0), charset);
    ASSERT_EQ(draws().size(), 1u);
    ASSERT_EQ(draws()[0].vertices.size(), 8u);
    EXPECT_EQ(draws()[0].vertices[4].x, 16.0f);
}

TEST_F(CharsetBatch, LongTextsGoInBatchesOf1024)
{
    const std::string text(1500, 'x');
    ASSERT_EQ(RtCharsetPrint(charset, text.c_str(), 0, 0), charset);
    ASSERT_EQ(draws().size(), 2u);
    EXPECT_EQ(draws()[0].vertices.size(), 4u * 1024);
    EXPECT_EQ(draws()[0].indices.size(), 6u * 1024);
    EXPECT_EQ(draws()[1].vertices.size(), 4u * 476);
    EXPECT_EQ(draws()[1].indices.back(), 4 * 475 + 2);
}

TEST_F(CharsetBatch, AnotherCharsetDrawsThePendingBatchFirst)
{
    RtCharset* second = RtCharsetCreate(0xFF0000FFu, 0);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(RtCharsetPrintBuffered(charset, "ab", 0, 0, 0), charset);
    EXPECT_TRUE(draws().empty());
    ASSERT_EQ(RtCharsetPrintBuffered(second, "c", 0, 0, 0), second);
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].texture, charset);
    EXPECT_EQ(draws()[0].vertices.size(), 8u);
    ASSERT_EQ(RtCharsetPrint(second, "", 0, 0), second);
    ASSERT_EQ(draws().size(), 2u);
    EXPECT_EQ(draws()[1].texture, second);
    EXPECT_EQ(draws()[1].vertices.size(), 4u);
    RwRasterDestroy(second);
}

// The glyphs go into a raster of any pixel format the device keeps: painted
// through an image, each texel is the device's own size and layout.
TEST_F(CharsetBatch, ColoursReachRastersOfEveryFormat)
{
    struct Case {
        const char* name;
        int32_t format;
    };
    const Case cases[] = {
        {"8888", 0x500},
        {"888", 0x600},
        {"565", 0x200},
        {"4444", 0x300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RwRaster* raster = RwRasterCreate(128, 128, 0, rwRASTERTYPETEXTURE | c.format);
        ASSERT_NE(raster, nullptr);
        ASSERT_EQ(RtCharsetSetColors(raster, 0xFFFFFFFFu, 0xFF000000u), raster);
        RwImage* image = RwImageCreate(128, 128, 32);
        ASSERT_NE(image, nullptr);
        ASSERT_NE(RwImageAllocatePixels(image), nullptr);
        ASSERT_NE(RwImageSetFromRaster(image, raster), nullptr);
        // Narrow formats read back white as their top value per channel (240 at least).
        auto texel = [image](int x, int y) {
            const uint8_t* p = image->cpPixels + ptrdiff_t(y) * image->stride + 4 * x;
            if (p[0] >= 240 && p[1] >= 240 && p[2] >= 240)
                return std::string("white");
            if (p[0] == 0 && p[1] == 0 && p[2] == 0)
                return std::string("black");
            return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
        };
        const std::string white = "white";
        const std::string black = "black";
        // 'A' (glyph 33) sits in the cell at (45, 30); its fourth row lights columns 3 and 4.
        EXPECT_EQ(texel(48, 33), white);
        EXPECT_EQ(texel(49, 33), white);
        EXPECT_EQ(texel(47, 33), black);
        EXPECT_EQ(texel(45, 30), black);
        // The ninth column of a cell and the bottom rows stay background.
        EXPECT_EQ(texel(53, 33), black);
        EXPECT_EQ(texel(127, 127), black);
        // '_' (glyph 63): cell (63, 60), its last row lights columns 0 to 6.
        EXPECT_EQ(texel(63, 74), white);
        EXPECT_EQ(texel(69, 74), white);
        EXPECT_EQ(texel(70, 74), black);
        RwImageDestroy(image);
        RwRasterDestroy(raster);
    }
}

#if defined(VYR_ENGINE_TEST_DEVICE)
// A camera cleared on the OpenGL renderer with a line printed over it: the
// glyph pixels are lit, the cell gaps and the rest keep the clear colour.
TEST(CharsetOnGl, PrintedGlyphsAreLitOnTheClearedFrame)
{
    setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
    ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
    SDL_Window* window = SDL_CreateWindow("charset", 64, 32, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    RwBgfxSetBackend(RWGPU_BACKEND_GL);
    RwBgfxSetDisplaySize(64, 32);
    ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
    RwEngineOpenParams params{window};
    ASSERT_EQ(RwEngineOpen(&params), 1);
    ASSERT_EQ(RwEngineStart(), 1);
    RwCamera* camera = RwCameraCreate();
    RwFrame* frame = RwFrameCreate();
    RwCameraSetFrame(camera, frame);
    camera->frameBuffer = RwRasterCreate(64, 32, 0, rwRASTERTYPECAMERA);
    camera->depthBuffer = RwRasterCreate(64, 32, 0, rwRASTERTYPEZBUFFER);
    RtCharset* charset = RtCharsetCreate(0xFFFFFFFFu, 0xFF000000u);
    ASSERT_NE(charset, nullptr);

    RwRGBA clear{0, 0, 128, 255};
    ASSERT_NE(RwCameraClear(camera, &clear, rwCAMERACLEARIMAGE | rwCAMERACLEARZ), nullptr);
    ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
    // The device culls by default; the 2-D pass turns culling off.
    RwEngineInstance->device.renderStateSet(20, reinterpret_cast<void*>(uintptr_t(1)));
    ASSERT_EQ(RtCharsetPrint(charset, "IIII", 8, 8), charset);
    ASSERT_NE(RwCameraEndUpdate(camera), nullptr);
    std::vector<uint8_t> px(64 * 32 * 4, 0xCD);
    const unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, px.data(), 0);
    ASSERT_NE(RwCameraShowRaster(camera, nullptr, 0), nullptr);
    ASSERT_EQ(rwgpuReadbackWait(id), 1);

    auto lit = [&px](int x, int y) {
        const uint8_t* p = &px[(size_t(y) * 64 + size_t(x)) * 4];
        return p[0] > 200 && p[1] > 200 && p[2] > 200;
    };
    // The stem of 'I' stands in a column of each 8-pixel cell, mid-height.
    int litColumns = 0;
    for (int cell = 0; cell < 4; ++cell)
        for (int col = 0; col < 8; ++col)
            if (lit(8 + cell * 8 + col, 15))
                ++litColumns;
    EXPECT_GE(litColumns, 4);
    EXPECT_LE(litColumns, 12);
    // Outside the printed line the clear colour stays.
    const uint8_t* corner = &px[(size_t(2) * 64 + 60) * 4];
    EXPECT_EQ(corner[0], 128);
    EXPECT_EQ(corner[2], 0);
    EXPECT_FALSE(lit(4, 15));
    EXPECT_FALSE(lit(44, 15));

    RtCharsetClose();
    RwRasterDestroy(charset);
    RwRasterDestroy(camera->frameBuffer);
    RwRasterDestroy(camera->depthBuffer);
    camera->frameBuffer = camera->depthBuffer = nullptr;
    RwCameraSetFrame(camera, nullptr);
    RwCameraDestroy(camera);
    RwFrameDestroy(frame);
    EXPECT_EQ(RwEngineStop(), 1);
    EXPECT_EQ(RwEngineClose(), 1);
    EXPECT_EQ(RwEngineTerm(), 1);
    _rwDeviceSetEntry(nullptr);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
#endif

} // namespace
