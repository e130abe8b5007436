// DDS textures read by the device on the OpenGL renderer: ImageMagick's files
// land in 32-bit rasters level by level, equal to the decoders' output; the
// header rules count their errors; the DXT1 alpha scan, the image-path
// search and the texture name; the pixels reach the GPU, an ImageMagick file
// as its decode. Also rasters of the 16-bit and luminance kinds drawn on
// screen, and drawn the same after the renderer starts again on another
// window with the GPU layer holding no copy of their bytes.
#include "tests/support/VyrTestPaths.h"
#include <gtest/gtest.h>

#include <SDL3/SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"
#include "port/device/BgfxD3D9Dds.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxIm2D.h"
#include "port/gpu/rwgpu.h"
#include "port/gpu/texload.h"
#include "tests/engine/ImageMagick.h"
#include "tests/support/TempFolder.h"
#include "tools/textures/TextureFileWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

using vyr::tools::DdsDescription;
using vyr::tools::TextureBytes;

namespace {

// Each test gets an engine of its own on a hidden 64 x 64 OpenGL window. The helpers form one
// chain: bytes go through a memory stream into a raster, the raster goes onto a quad on a camera,
// and the screen comes back as bytes with blue first. The tests differ in where along that chain
// they stop and compare.
class DdsOnDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The variable has to be in the environment before the engine opens and starts below.
        setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
        m_window = SDL_CreateWindow("dds", 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr);
        // The backend and the display size are chosen before RwEngineInit, so the open and start
        // that follow already work with them.
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        RwBgfxSetDisplaySize(64, 64);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RwEngineOpenParams params{m_window};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        // Set only after init, open and start have succeeded. A failing ASSERT leaves SetUp at
        // once, yet googletest still runs TearDown, which uses this flag to avoid stopping an
        // engine that did not start.
        m_started = true;
    }
    void TearDown() override
    {
        if (m_started) {
            // The path is cleared while the engine is still up. After that the three calls undo
            // SetUp in reverse order: start, open, init.
            RwImageSetPath("");
            EXPECT_EQ(RwEngineStop(), 1);
            EXPECT_EQ(RwEngineClose(), 1);
            EXPECT_EQ(RwEngineTerm(), 1);
        }
        // This and the lines below stand outside the check on m_started, because a SetUp that
        // failed halfway may already have made the window.
        _rwDeviceSetEntry(nullptr);
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // NameSearchAlongTheImagePath sets this variable. Removing it here keeps it from leaking
        // into the next test even when an ASSERT ends that one early.
        unsetenv("RWD3D9_MUTAR_RUTA_BARRA");
    }
    static void write(const std::string& path, const TextureBytes& bytes)
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement, and
        // the file is complete when the function returns.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Takes the bytes by value, which gives the stream a writable buffer that lives until the end
    // of the call. Returns null when the stream does not open or the reader refuses the file;
    // otherwise the caller must destroy the raster.
    static RwRaster* fromBytes(TextureBytes bytes)
    {
        // The memory record points into the vector, so the vector must not be resized or freed
        // before RwStreamClose.
        RwMemory memory{bytes.data(), uint32_t(bytes.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        if (!stream)
            return nullptr;
        RwRaster* raster = RwD3D9RasterStreamReadDDS(stream);
        RwStreamClose(stream, &memory);
        return raster;
    }
    // Draws the raster 1:1 at the top left of a cleared 64 x 64 screen and reads the screen.
    std::vector<uint8_t> drawn(RwRaster* raster, float shift = 0.0f, uintptr_t filter = 1)
    {
        // The shift moves all four corners by the same amount in x and y, and the filter value
        // goes to render state 9, where the tests use 1 for nearest and 2 for linear. The result
        // holds 64 x 64 pixels of four bytes, top row first.
        RwCamera* camera = RwCameraCreate();
        RwFrame* frame = RwFrameCreate();
        RwCameraSetFrame(camera, frame);
        camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
        camera->depthBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPEZBUFFER);
        RwRGBA background{0, 0, 0, 255};
        RwCameraClear(camera, &background, rwCAMERACLEARIMAGE | rwCAMERACLEARZ);
        // The fill is neither the black background nor zero, so if the camera update does not
        // begin, the untouched buffer cannot pass for a cleared screen.
        std::vector<uint8_t> px(64 * 64 * 4, 0xCD);
        if (RwCameraBeginUpdate(camera)) {
            BgfxSetRenderState(20, reinterpret_cast<void*>(uintptr_t(1)));
            BgfxSetRenderState(9, reinterpret_cast<void*>(filter));
            BgfxSetRenderState(1, raster);
            // Despite their names, w and h are the right and bottom edges and not sizes. A raster
            // 32 wide with shift -0.5 runs from x0 = -0.5 to w = 31.5.
            const float x0 = shift, y0 = shift, w = float(raster->width) + shift, h = float(raster->height) + shift;
            BgfxIm2DVertex quad[4] = {{x0, y0, 0.5f, 1, 0xFFFFFFFF, 0, 0},
                                      {w, y0, 0.5f, 1, 0xFFFFFFFF, 1, 0},
                                      {x0, h, 0.5f, 1, 0xFFFFFFFF, 0, 1},
                                      {w, h, 0.5f, 1, 0xFFFFFFFF, 1, 1}};
            EXPECT_EQ(RwEngineInstance->device.im2DRenderPrimitive(4, quad, 4), 1);
            // The raster is unbound before the update ends, since the caller may destroy it as
            // soon as this function returns.
            BgfxSetRenderState(1, nullptr);
            RwCameraEndUpdate(camera);
            // The readback is requested after the drawing has ended and before the frame is shown,
            // then waited for by its id. The buffer must stay where it is until the wait returns,
            // so px is not resized in between.
            unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, px.data(), 0);
            RwCameraShowRaster(camera, nullptr, 0);
            EXPECT_EQ(rwgpuReadbackWait(id), 1);
        }
        // Destroying a RenderWare camera does not free its rasters or its frame. They are released
        // by hand, and the camera's pointers are cleared first so that it is not destroyed while
        // holding dead ones.
        RwRasterDestroy(camera->frameBuffer);
        RwRasterDestroy(camera->depthBuffer);
        camera->frameBuffer = camera->depthBuffer = nullptr;
        RwCameraSetFrame(camera, nullptr);
        RwCameraDestroy(camera);
        RwFrameDestroy(frame);
        return px;
    }
    // The screen as a PNG in the build tree, for a person to look at.
    static void savePng(const std::vector<uint8_t>& bgra, const char* name)
    {
        // Works on a copy, since the caller goes on to compare the same pixels. Readback bytes run
        // blue, green, red, alpha while PNG wants red first, so bytes 0 and 2 of each pixel change
        // places.
        std::vector<uint8_t> rgba(bgra);
        for (size_t i = 0; i < rgba.size(); i += 4)
            std::swap(rgba[i], rgba[i + 2]);
        EXPECT_NE(stbi_write_png((VYR_BUILD_DIR + "/" + name).c_str(), 64, 64, 4, rgba.data(), 64 * 4), 0);
    }
    TempFolder folder{"vyr_dds_", TempFolder::Stay};
    SDL_Window* m_window = nullptr;
    bool m_started = false;
};

// Describes a block-compressed file, and the tests also use it as a starting point for other kinds
// by overwriting fields. The mip count is flagged as valid only above one level, so a plain file
// carries the count 1 with the flag clear.
DdsDescription dxt(const char* code, uint32_t w, uint32_t h, uint32_t mips = 1)
{
    DdsDescription d;
    d.width = w;
    d.height = h;
    d.fourCC = vyr::tools::fourCC(code);
    d.mipCount = mips;
    d.mipCountValid = mips > 1;
    return d;
}

// Packs one 8-byte DXT1 block: two 5-6-5 end colours, low byte first, then one byte per row with
// two bits per texel, the leftmost texel in the lowest bits. The order of the colours matters:
// with c0 > c1 the block has four opaque colours, otherwise index 3 is transparent black.
TextureBytes bc1(uint16_t c0, uint16_t c1, const uint8_t rows[4])
{
    return {uint8_t(c0), uint8_t(c0 >> 8), uint8_t(c1), uint8_t(c1 >> 8), rows[0], rows[1], rows[2], rows[3]};
}

// Each file is read twice, once by the device into a raster and once by texload into RGBA, and the
// two must agree in every texel of every level.
TEST_F(DdsOnDevice, ImageMagickFilesFillEveryLevelWithTheirDecode)
{
    VYR_SKIP_UNLESS_INSTALLED(haveImageMagick(), "ImageMagick's convert is not installed");
    const std::string source = folder.File("src.png");
    // The alpha channel becomes a ramp down the picture, j/h running from 0 to 15/16, so the
    // formats that store alpha have varied values to keep.
    ASSERT_TRUE(
        imageMagick("-size 32x16 plasma:fractal -seed 9 -alpha set -channel A -fx 'j/h' +channel PNG32:" + source));
    // The format is the byte expected in raster->format: 0x05 with alpha, 0x06 without, plus 0x80
    // when the raster has mip levels.
    struct Case {
        const char* name;
        const char* arguments;
        uint8_t format;
    };
    // Five mipmaps are asked for besides the base, which makes six levels: 32x16, 16x8, 8x4, 4x2,
    // 2x1 and 1x1.
    const Case cases[] = {{"a1", "-define dds:compression=dxt1 -define dds:mipmaps=5", 0x85},
                          {"a5", "-define dds:compression=dxt5 -define dds:mipmaps=5", 0x85},
                          {"n32", "-define dds:compression=none -define dds:mipmaps=5", 0x85},
                          {"n24", "-alpha off -define dds:compression=none -define dds:mipmaps=5", 0x86}};
    for (const auto& c : cases) {
        const std::string base = folder.File(c.name);
        ASSERT_TRUE(imageMagick(source + " " + c.arguments + " " + base + ".dds")) << c.name;
        // The name goes in without its extension; the reader finds the .dds file itself, and the
        // texture is named after the last path component.
        RwTexture* texture = RwD3D9DDSTextureRead(base.c_str());
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_STREQ(RwTextureGetName(texture), c.name);
        EXPECT_EQ(RwTextureGetFilterMode(texture), rwFILTERLINEARMIPLINEAR);
        RwRaster* raster = RwTextureGetRaster(texture);
        EXPECT_EQ(raster->depth, 32);
        // For DXT1 the alpha choice depends on the indices the encoder happened to write, so the
        // format byte is left unchecked for that file.
        if (std::string(c.name) != "a1") {
            EXPECT_EQ(raster->format, c.format) << c.name;
        }
        ASSERT_EQ(RwRasterGetNumLevels(raster), 6);
        const std::string bytes = readFileBytes(base + ".dds");
        texload_texture t;
        ASSERT_EQ(texload_abrir(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &t), TEXLOAD_OK);
        for (uint32_t m = 0; m < 6; ++m) {
            std::vector<uint8_t> rgba(texload_bytes_rgba8(&t.mip_levels[0][m]));
            ASSERT_EQ(texload_decodificar_rgba8(&t, 0, m, rgba.data()), TEXLOAD_OK);
            // While a level is locked, the raster's width and stride describe that level and not
            // the base. The comparison below relies on this, and the unlock has to come before the
            // next level is locked.
            uint8_t* px = RwRasterLock(raster, uint8_t(m), rwRASTERLOCKREAD);
            ASSERT_NE(px, nullptr) << c.name << " " << m;
            EXPECT_EQ(uint32_t(raster->width), t.mip_levels[0][m].ancho);
            int distinctOnes = 0;
            for (uint32_t y = 0; y < t.mip_levels[0][m].alto; ++y)
                for (uint32_t x = 0; x < t.mip_levels[0][m].ancho; ++x) {
                    // Raster rows are stride bytes apart, while the decoded rows are packed with
                    // no gap, hence the two different offsets.
                    const uint8_t* p = px + y * raster->stride + x * 4;
                    const uint8_t* q = &rgba[(y * t.mip_levels[0][m].ancho + x) * 4];
                    // The raster stores blue first and the decoder red first, so byte 0 is
                    // compared with byte 2. Differences are counted, which gives one message per
                    // level and not one per texel.
                    distinctOnes += p[0] != q[2] || p[1] != q[1] || p[2] != q[0] || p[3] != q[3];
                }
            EXPECT_EQ(distinctOnes, 0) << c.name << " level " << m;
            RwRasterUnlock(raster);
        }
        // The raster goes with its texture, so it is not destroyed separately.
        RwTextureDestroy(texture);
    }
}

// Each case states whether a raster comes back and by how much the device's error count grows. The
// two can differ: a file that is cut off in its header or has the wrong magic is refused without
// counting an error.
TEST_F(DdsOnDevice, HeaderRulesCountErrors)
{
    struct Case {
        const char* what;
        TextureBytes file;
        bool read;
        int errors;
    };
    // The same count of 17 is tried with its flag clear, where it is ignored and the file loads,
    // and with the flag set, where it is refused.
    DdsDescription mips17 = dxt("DXT1", 4, 4);
    mips17.mipCount = 17;
    DdsDescription mips17Valid = mips17;
    mips17Valid.mipCountValid = true;
    // In the second caps word 0x200 marks a cube map and 0xFC00 its six faces; 0x7C00 drops one of
    // them. Both files carry 48 bytes, six blocks of 8, so a lack of data is not what gets them
    // refused.
    DdsDescription cube = dxt("DXT1", 4, 4);
    cube.caps2 = 0x200 | 0xFC00;
    DdsDescription fiveFaces = cube;
    fiveFaces.caps2 = 0x200 | 0x7C00;
    // With no pixel data this is the header alone. A DDS header with its magic takes 128 bytes, so
    // the first 100 end in the middle of it.
    const TextureBytes header = vyr::tools::writeDds(dxt("DXT1", 4, 4), {});
    TextureBytes badMagic = vyr::tools::writeDds(dxt("DXT1", 4, 4), TextureBytes(8));
    badMagic[0] = 'X';
    // Sizes count whole blocks, rounded up: 16384 / 4 = 4096 blocks, while 16385 needs 4097. A
    // DXT5 level of 8 x 8 is four blocks of 16 bytes, so 63 bytes are one short. The file with 17
    // levels has a block for each, which leaves the count itself as the reason for refusal.
    const Case cases[] = {
        {"16384 wide", vyr::tools::writeDds(dxt("DXT1", 16384, 4), TextureBytes(4096 * 8)), true, 0},
        {"16385 wide", vyr::tools::writeDds(dxt("DXT1", 16385, 4), TextureBytes(4097 * 8)), false, 1},
        {"17 mips, flag clear", vyr::tools::writeDds(mips17, TextureBytes(8)), true, 0},
        {"17 mips, flag set", vyr::tools::writeDds(mips17Valid, TextureBytes(8 * 17)), false, 1},
        {"cube map", vyr::tools::writeDds(cube, TextureBytes(48)), false, 1},
        {"five faces", vyr::tools::writeDds(fiveFaces, TextureBytes(48)), false, 1},
        {"short data", vyr::tools::writeDds(dxt("DXT5", 8, 8), TextureBytes(63)), false, 1},
        {"short header", TextureBytes(header.begin(), header.begin() + 100), false, 0},
        {"bad magic", badMagic, false, 0},
        {"unknown format", vyr::tools::writeDds(dxt("ATI1", 4, 4), TextureBytes(8)), false, 1},
    };
    for (const auto& c : cases) {
        // The count keeps growing over the cases, so each one is judged by the difference.
        const DWORD before = RwBgfxD3D9GetErrorCount();
        RwRaster* raster = fromBytes(c.file);
        EXPECT_EQ(raster != nullptr, c.read) << c.what;
        EXPECT_EQ(int(RwBgfxD3D9GetErrorCount() - before), c.errors) << c.what;
        if (raster)
            RwRasterDestroy(raster);
    }
}

TEST_F(DdsOnDevice, EachFormatsOwnLevelSizeDecidesHowMuchIsRead)
{
    // A 4 x 4 A8R8G8B8 level (Direct3D format 21) is 64 bytes, not one 16-byte block.
    DdsDescription argb = dxt("DXT1", 4, 4);
    // A Direct3D format number may stand in the field where a four-letter code usually goes.
    argb.fourCC = 21;
    TextureBytes data(64, 0);
    // The last texel starts at byte (3 * 4 + 3) * 4 = 60. Since the rest is zero, a reader that
    // stopped early could not produce these four values.
    data[60] = 10;
    data[61] = 20;
    data[62] = 30;
    data[63] = 40; // texel (3, 3): blue, green, red, alpha
    RwRaster* raster = fromBytes(vyr::tools::writeDds(argb, data));
    ASSERT_NE(raster, nullptr);
    EXPECT_EQ(raster->format, 0x05);
    uint8_t* px = RwRasterLock(raster, 0, rwRASTERLOCKREAD);
    ASSERT_NE(px, nullptr);
    const uint8_t* last = px + 3 * raster->stride + 3 * 4;
    EXPECT_EQ(std::vector<uint8_t>(last, last + 4), (std::vector<uint8_t>{10, 20, 30, 40}));
    RwRasterUnlock(raster);
    RwRasterDestroy(raster);
    // One byte short of that is refused.
    data.pop_back();
    // With 63 bytes left the reader must return null, so there is no raster to destroy.
    EXPECT_EQ(fromBytes(vyr::tools::writeDds(argb, data)), nullptr);
}

// A 2 x 2 level still takes a whole 4 x 4 block, and its columns and rows 2 and 3 are padding. A
// transparent index in the padding must not give the raster an alpha format.
TEST_F(DdsOnDevice, Dxt1AlphaLooksOnlyInsideTheLevel)
{
    const uint8_t column2[4] = {0x30, 0, 0, 0}; // index 3 at column 2, row 0
    const uint8_t column1[4] = {0x0C, 0, 0, 0}; // index 3 at column 1
    struct Case {
        const uint8_t* rows;
        uint16_t c0, c1;
        uint8_t format;
    };
    // The first two cases have c0 < c1, so index 3 is transparent: at column 2 it lies outside the
    // level and gives 0x06, at column 1 it lies inside and gives 0x05. The third swaps the
    // colours, index 3 becomes an opaque blend, and the format is 0x06 again.
    const Case cases[] = {
        {column2, 0x1000, 0x2000, 0x06}, {column1, 0x1000, 0x2000, 0x05}, {column1, 0x2000, 0x1000, 0x06}};
    for (const auto& c : cases) {
        RwRaster* raster = fromBytes(vyr::tools::writeDds(dxt("DXT1", 2, 2), bc1(c.c0, c.c1, c.rows)));
        ASSERT_NE(raster, nullptr);
        EXPECT_EQ(raster->format, c.format);
        RwRasterDestroy(raster);
    }
    // The counterpart without compression: 2 x 2 texels of 32 bits, 16 bytes, each alpha value
    // 0xFF. The texels are opaque, yet the format must have alpha because the mask for it is not
    // zero.
    DdsDescription masked = dxt("DXT1", 2, 2);
    masked.pixelFlags = 0x40;
    masked.fourCC = 0;
    masked.bitCount = 32;
    masked.masks[0] = 0xFF0000;
    masked.masks[1] = 0xFF00;
    masked.masks[2] = 0xFF;
    masked.masks[3] = 0xFF000000;
    RwRaster* raster = fromBytes(vyr::tools::writeDds(masked, TextureBytes(16, 0xFF)));
    ASSERT_NE(raster, nullptr);
    EXPECT_EQ(raster->format, 0x05); // the alpha mask alone decides
    RwRasterDestroy(raster);
}

// Covers relative names looked up folder by folder, names that are refused, and absolute names
// with both ways of naming the texture.
TEST_F(DdsOnDevice, NameSearchAlongTheImagePath)
{
    const std::string first = folder.File("one") + "/", second = folder.File("two") + "/";
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
    const uint8_t rows[4] = {0, 0, 0, 0};
    // The two files called wall differ in width, 4 against 8, so the width tells which folder was
    // used. The floor exists only in the second folder, so finding it proves that the search goes
    // on past the first.
    write(first + "wall.dds", vyr::tools::writeDds(dxt("DXT1", 4, 4), bc1(0xF800, 0, rows)));
    write(second + "wall.dds", vyr::tools::writeDds(dxt("DXT1", 8, 4), TextureBytes(16)));
    write(second + "floor.dds", vyr::tools::writeDds(dxt("DXT1", 8, 8), TextureBytes(32)));
    // Folders are separated by semicolons, and each one already ends in a slash.
    RwImageSetPath((first + ";" + second).c_str());
    RwTexture* wall = RwD3D9DDSTextureRead("wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(RwTextureGetRaster(wall)->width, 4);
    // A file with one level gets plain linear filtering; the files with six levels in the first
    // test get the mipmapped mode.
    EXPECT_EQ(RwTextureGetFilterMode(wall), rwFILTERLINEAR);
    EXPECT_STREQ(RwTextureGetName(wall), "wall");
    RwTextureDestroy(wall);
    RwTexture* floor = RwD3D9DDSTextureRead("floor");
    ASSERT_NE(floor, nullptr);
    RwTextureDestroy(floor);
    EXPECT_EQ(RwD3D9DDSTextureRead("missing"), nullptr);
    // Taken after the missing file, so the difference covers only the two names below, one of 252
    // characters and one null.
    const DWORD before = RwBgfxD3D9GetErrorCount();
    EXPECT_EQ(RwD3D9DDSTextureRead(std::string(252, 'a').c_str()), nullptr);
    EXPECT_EQ(RwD3D9DDSTextureRead(nullptr), nullptr);
    EXPECT_EQ(RwBgfxD3D9GetErrorCount() - before, 2u);

    // Absolute names: the last component names the texture, "/" unless told otherwise.
    RwImageSetPath("");
    const std::string absolute = second + "floor";
    RwTexture* t = RwD3D9DDSTextureRead(absolute.c_str());
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(RwTextureGetName(t), "floor");
    RwTextureDestroy(t);
    // Changed between two reads of the same file, and the second read has to notice. TearDown
    // removes it again.
    setenv("RWD3D9_MUTAR_RUTA_BARRA", "1", 1);
    t = RwD3D9DDSTextureRead(absolute.c_str());
    ASSERT_NE(t, nullptr);
    const std::string kept = RwTextureGetName(t); // the whole path, as far as a name holds
    EXPECT_EQ(kept[0], '/');
    // The name may be cut to the length a texture name can hold, so only as many characters as
    // were kept are compared with the path.
    EXPECT_EQ(absolute.compare(0, kept.size(), kept), 0);
    RwTextureDestroy(t);
}

TEST_F(DdsOnDevice, DecodedPixelsReachTheScreen)
{
    // Four 4 x 4 blocks of pure colours: red, green, blue, white.
    const uint8_t rows[4] = {0, 0, 0, 0};
    TextureBytes data;
    // Each value is a pure colour in 5-6-5. The other end colour is 0 and every index is 0, so a
    // block shows its first colour throughout. Blocks are stored row by row: red and green on top,
    // blue and white below.
    for (uint16_t c : {uint16_t(0xF800), uint16_t(0x07E0), uint16_t(0x001F), uint16_t(0xFFFF)}) {
        TextureBytes b = bc1(c, 0, rows);
        data.insert(data.end(), b.begin(), b.end());
    }
    RwRaster* raster = fromBytes(vyr::tools::writeDds(dxt("DXT1", 8, 8), data));
    ASSERT_NE(raster, nullptr);
    std::vector<uint8_t> px = drawn(raster);
    savePng(px, "device_dds_screen.png");
    // Builds 0xAARRGGBB from the four bytes in memory, which run blue, green, red, alpha.
    auto at = [&px](int x, int y) {
        const uint8_t* p = &px[(size_t(y) * 64 + x) * 4];
        return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    };
    // Block centres only: the test is about the texels, not the rasterisation rule.
    EXPECT_EQ(at(1, 1), 0xFFFF0000u);
    EXPECT_EQ(at(5, 2), 0xFF00FF00u);
    EXPECT_EQ(at(2, 5), 0xFF0000FFu);
    EXPECT_EQ(at(6, 6), 0xFFFFFFFFu);
    RwRasterDestroy(raster);
}

// Follows a file made by another program the whole way, from disk through the texture reader and
// the GPU to the screen, and compares each pixel with the base level decoded on the CPU.
TEST_F(DdsOnDevice, AnImageMagickFileReachesTheScreenAsItsDecode)
{
    VYR_SKIP_UNLESS_INSTALLED(haveImageMagick(), "ImageMagick's convert is not installed");
    const std::string base = folder.File("screen");
    ASSERT_TRUE(
        imageMagick("-size 32x16 plasma:fractal -seed 4 -alpha off -define dds:compression=dxt1 " + base + ".dds"));
    RwTexture* texture = RwD3D9DDSTextureRead(base.c_str());
    ASSERT_NE(texture, nullptr);
    const std::string bytes = readFileBytes(base + ".dds");
    texload_texture t;
    ASSERT_EQ(texload_abrir(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &t), TEXLOAD_OK);
    std::vector<uint8_t> rgba(texload_bytes_rgba8(&t.mip_levels[0][0]));
    ASSERT_EQ(texload_decodificar_rgba8(&t, 0, 0, rgba.data()), TEXLOAD_OK);
    // Nearest sampling of a quad on the half-pixel grid: one texel to a pixel.
    std::vector<uint8_t> screen = drawn(RwTextureGetRaster(texture), -0.5f, 1);
    savePng(screen, "device_dds_imagemagick_screen.png");
    int different = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            const uint8_t* p = &screen[(size_t(y) * 64 + x) * 4];
            const uint8_t* q = &rgba[(size_t(y) * 32 + x) * 4];
            // Only the three colours are compared, with blue and red crossed over because the
            // screen is blue first and the decode red first.
            different += p[0] != q[2] || p[1] != q[1] || p[2] != q[0];
        }
    EXPECT_EQ(different, 0) << "of 512 pixels";
    RwTextureDestroy(texture);
}

TEST_F(DdsOnDevice, HalfPixelQuadsMapTexelsOneToOne)
{
    // The Direct3D 9 way to draw a texture 1:1: corners at -0.5. Every texel
    // differs from its neighbours, so a half-pixel slip shows at once.
    RwRaster* raster = RwRasterCreate(16, 16, 32, rwRASTERTYPETEXTURE | 0x0600);
    ASSERT_NE(raster, nullptr);
    uint8_t* px = RwRasterLock(raster, 0, rwRASTERLOCKWRITE);
    ASSERT_NE(px, nullptr);
    // Blue rises with x and green with y in steps of 16, and red alternates between 0 and 255 like
    // a chessboard. A shift of one texel changes a channel by at least 16, far above the tolerance
    // of 2 used below.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = px + y * raster->stride + x * 4;
            p[0] = uint8_t(x * 16);
            p[1] = uint8_t(y * 16);
            p[2] = uint8_t(((x + y) & 1) * 255);
            p[3] = 255;
        }
    RwRasterUnlock(raster);
    // Nearest sampling must return the exact bytes. Linear sampling may be off by 2, which leaves
    // room for rounding of the filter weights.
    struct Case {
        const char* what;
        uintptr_t filter;
        int tolerance;
    };
    for (const Case& c : {Case{"nearest", 1, 0}, Case{"linear", 2, 2}}) {
        std::vector<uint8_t> screen = drawn(raster, -0.5f, c.filter);
        savePng(screen, c.filter == 1 ? "device_half_pixel_nearest.png" : "device_half_pixel_linear.png");
        int worst = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const uint8_t* p = &screen[(size_t(y) * 64 + x) * 4];
                const int want[3] = {x * 16, y * 16, ((x + y) & 1) * 255};
                for (int k = 0; k < 3; ++k)
                    worst = std::max(worst, std::abs(int(p[k]) - want[k]));
            }
        EXPECT_LE(worst, c.tolerance) << c.what;
        EXPECT_EQ(screen[(16 * 64 + 16) * 4 + 2], 0) << c.what << ": nothing beyond the quad";
        EXPECT_EQ(screen[(15 * 64 + 16) * 4 + 2], 0) << c.what << ": nothing right of the last column";
    }
    RwRasterDestroy(raster);
}

TEST_F(DdsOnDevice, SixteenBitAndLuminanceRastersShowTheirColours)
{
    struct Case {
        const char* what;
        int32_t format;
        int depth;
        std::vector<uint8_t> texel;
        uint32_t expected;
    };
    // Texel bytes are listed low byte first. {0x0F, 0xFF} is 0xFF0F: alpha 15, red 15, green 0,
    // blue 15, which shows as 0xFFFF00FF. {0x1F, 0x80} is 0x801F: the alpha bit and full blue.
    // {0xE0, 0x07} is 0x07E0, full green.
    const Case cases[] = {
        {"luminance shows grey", 0x0400, 8, {0x80}, 0xFF808080u},
        {"4-4-4-4", 0x0300, 16, {0x0F, 0xFF}, 0xFFFF00FFu},
        {"5-6-5", 0x0200, 16, {0xE0, 0x07}, 0xFF00FF00u},
        {"1-5-5-5", 0x0100, 16, {0x1F, 0x80}, 0xFF0000FFu},
    };
    for (const auto& c : cases) {
        RwRaster* raster = RwRasterCreate(4, 4, c.depth, rwRASTERTYPETEXTURE | c.format);
        ASSERT_NE(raster, nullptr) << c.what;
        EXPECT_EQ(raster->depth, c.depth) << c.what;
        uint8_t* px = RwRasterLock(raster, 0, rwRASTERLOCKWRITE);
        ASSERT_NE(px, nullptr) << c.what;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                for (size_t b = 0; b < c.texel.size(); ++b)
                    px[y * raster->stride + x * int(c.texel.size()) + int(b)] = c.texel[b];
        RwRasterUnlock(raster);
        std::vector<uint8_t> screen = drawn(raster);
        // Pixel (1, 1) lies inside the 4 x 4 quad, away from its edges, and all texels are equal,
        // so the filter and the exact position do not matter.
        const uint8_t* p = &screen[(1 * 64 + 1) * 4];
        const uint32_t got = (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
        EXPECT_EQ(got, c.expected) << c.what;
        RwRasterDestroy(raster);
    }
}

// The renderer is shut down and started on a second window, so the raster's pixels have to reach
// the GPU a second time. The byte count before and after filling the raster shows that they can
// come only from the raster itself.
TEST_F(DdsOnDevice, RastersDrawTheSameAfterARendererRestartWithNoSecondCopy)
{
    struct Case {
        const char* what;
        int32_t flags;
        int depth;
        int bytes;
    };
    const Case cases[] = {
        {"luminance", rwRASTERTYPETEXTURE | 0x0400, 8, 1},
        {"5-6-5", rwRASTERTYPETEXTURE | 0x0200, 16, 2},
        {"8-8-8-8 with mips", rwRASTERTYPETEXTURE | 0x8500, 32, 4},
    };
    for (const auto& c : cases) {
        const unsigned long long held = rwgpuTextureBytesHeld();
        RwRaster* raster = RwRasterCreate(4, 4, c.depth, c.flags);
        ASSERT_NE(raster, nullptr) << c.what;
        uint8_t* px = RwRasterLock(raster, 0, rwRASTERLOCKWRITE);
        ASSERT_NE(px, nullptr) << c.what;
        // Texel (x, y) has the base value v = (y * 4 + x) * 16 + 8, from 8 to 248, and each
        // further byte adds 50 and wraps at 256. The fourth byte is 255, so the 32-bit texels are
        // opaque.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                for (int b = 0; b < c.bytes; ++b)
                    px[y * raster->stride + x * c.bytes + b] = uint8_t(b == 3 ? 255 : (y * 4 + x) * 16 + 8 + b * 50);
        RwRasterUnlock(raster);
        EXPECT_EQ(rwgpuTextureBytesHeld(), held) << c.what << ": the raster's copy is the only one";
        const std::vector<uint8_t> before = drawn(raster);

        // The renderer must let go of the first window before it can resume on the other one. The
        // raster is left alone in between: it is neither locked nor filled again.
        rwgpuSuspend();
        SDL_Window* other = SDL_CreateWindow("dds2", 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(other, nullptr);
        RwGpuPlatform on{3, other, nullptr, RWGPU_BACKEND_GL};
        ASSERT_EQ(rwgpuResume(&on), 1) << c.what;
        const std::vector<uint8_t> after = drawn(raster);
        // The renderer goes back to the fixture's window before the second one is destroyed, so it
        // does not hold a dead window, and the next case and TearDown find the state that SetUp
        // made.
        rwgpuSuspend();
        RwGpuPlatform back{3, m_window, nullptr, RWGPU_BACKEND_GL};
        ASSERT_EQ(rwgpuResume(&back), 1) << c.what;
        SDL_DestroyWindow(other);

        auto at = [](const std::vector<uint8_t>& screen, int x, int y) {
            const uint8_t* p = &screen[(size_t(y) * 64 + x) * 4];
            return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
        };
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const uint32_t v = uint32_t((y * 4 + x) * 16 + 8);
                EXPECT_EQ(at(after, x, y), at(before, x, y)) << c.what << " " << x << "," << y;
                // Exact colours are checked only for the 8-bit and 32-bit kinds. The 5-6-5 bytes
                // do not map straight onto screen bytes, so there only equality before and after
                // counts.
                if (c.bytes == 1) {
                    EXPECT_EQ(at(after, x, y), 0xFF000000u | v << 16 | v << 8 | v) << c.what;
                }
                if (c.bytes == 4) {
                    // For texel (3, 3) v is 248, so blue is 248, green (248 + 50) & 0xFF = 42 and
                    // red (248 + 100) & 0xFF = 92.
                    EXPECT_EQ(at(after, x, y), 0xFF000000u | ((v + 100) & 0xFF) << 16 | ((v + 50) & 0xFF) << 8 | v)
                        << c.what;
                }
            }
        RwRasterDestroy(raster);
    }
}

// The flags hold the raster type and, one byte higher, the format code: 0x8500 comes back as
// format 0x85. A combination the device does not support gives null and not a near match.
TEST_F(DdsOnDevice, RasterFormatChoiceByTypeCodeAndDepth)
{
    struct Case {
        const char* what;
        int32_t depth;
        int32_t flags;
        bool made;
        int depthMade;
        uint8_t format;
        int32_t levels;
    };
    // Depth 0 leaves the choice to the device, which makes 32 bits with alpha. A 24-bit z-buffer
    // is stored in 32. A depth that contradicts the format code, such as 32 for 5-6-5, is refused.
    // Mip levels halve down to 1 x 1: 8x4, 4x2, 2x1 and 1x1 make four.
    const Case cases[] = {
        {"texture default", 0, rwRASTERTYPETEXTURE, true, 32, 0x05, 1},
        {"texture 565", 16, rwRASTERTYPETEXTURE | 0x0200, true, 16, 0x02, 1},
        {"texture luminance", 8, rwRASTERTYPETEXTURE | 0x0400, true, 8, 0x04, 1},
        {"texture mipmapped 8888", 32, rwRASTERTYPETEXTURE | 0x8500, true, 32, 0x85, 4},
        {"texture depth code", 16, rwRASTERTYPETEXTURE | 0x0700, false, 0, 0, 0},
        {"8-bit palette", 8, rwRASTERTYPETEXTURE | 0x2000, false, 0, 0, 0},
        {"32 bits asked of 565", 32, rwRASTERTYPETEXTURE | 0x0200, false, 0, 0, 0},
        {"normal 16-bit", 16, rwRASTERTYPENORMAL, true, 16, 0x02, 1},
        {"z-buffer 24", 24, rwRASTERTYPEZBUFFER, true, 32, 0x09, 1},
        {"z-buffer 16", 16, rwRASTERTYPEZBUFFER, true, 16, 0x07, 1},
        {"camera 16", 16, rwRASTERTYPECAMERA, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        RwRaster* raster = RwRasterCreate(8, 4, c.depth, c.flags);
        EXPECT_EQ(raster != nullptr, c.made) << c.what;
        if (!raster)
            continue;
        EXPECT_EQ(raster->depth, c.depthMade) << c.what;
        EXPECT_EQ(raster->format, c.format) << c.what;
        EXPECT_EQ(RwRasterGetNumLevels(raster), c.levels) << c.what;
        if (c.levels > 1) {
            // Level 3 is the 1 x 1 level, so its stride is the 4 bytes of one texel. The raster's
            // fields change with the lock and must return to the base size on unlock.
            uint8_t* level3 = RwRasterLock(raster, 3, rwRASTERLOCKWRITE);
            ASSERT_NE(level3, nullptr) << c.what;
            EXPECT_EQ(raster->width, 1);
            EXPECT_EQ(raster->stride, 4);
            RwRasterUnlock(raster);
            EXPECT_EQ(raster->width, 8) << "unlock restores the base size";
            EXPECT_EQ(RwRasterLock(raster, 4, rwRASTERLOCKWRITE), nullptr) << "no fifth level";
        }
        RwRasterDestroy(raster);
    }
}

// Checks the conversion of single pixels through the engine's function table, and then the same
// colour through whole images, which must lose exactly the same bits.
TEST_F(DdsOnDevice, PixelsPackAndUnpackByKind)
{
    struct Case {
        int32_t format;
        int depth;
        uint8_t in[4];
        uint32_t packed;
        uint8_t out[4];
    };
    // Packing drops low bits and unpacking shifts back without filling them. For 0x0100, 255, 128
    // and 8 become 31, 16 and 1, and 0x8000 + 31 * 1024 + 16 * 32 + 1 = 0xFE01, which unpacks to
    // 248, 128, 8. An alpha of 200 sets the single alpha bit and returns as 255.
    const Case cases[] = {
        {0x0100, 16, {255, 128, 8, 200}, 0xFE01, {248, 128, 8, 255}},
        {0x0200, 16, {255, 128, 8, 200}, 0xFC01, {248, 128, 8, 255}},
        {0x0300, 16, {255, 128, 8, 200}, 0xCF80, {240, 128, 0, 192}},
        {0x0400, 8, {100, 100, 100, 255}, 100, {100, 100, 100, 255}},
        {0x0500, 32, {1, 2, 3, 4}, 0x04010203, {1, 2, 3, 4}},
        {0x0600, 32, {1, 2, 3, 4}, 0xFF010203, {1, 2, 3, 255}},
    };
    for (const auto& c : cases) {
        uint32_t packed = 0;
        ASSERT_EQ(
            RwEngineInstance->standardFunctions[rwSTANDARDRGBTOPIXEL](&packed, const_cast<uint8_t*>(c.in), c.format),
            1);
        EXPECT_EQ(packed, c.packed) << std::hex << c.format;
        uint8_t back[4];
        ASSERT_EQ(RwEngineInstance->standardFunctions[rwSTANDARDPIXELTORGB](back, &packed, c.format), 1);
        EXPECT_EQ(std::vector<uint8_t>(back, back + 4), std::vector<uint8_t>(c.out, c.out + 4)) << std::hex << c.format;

        // The same colour through an image into a raster of that kind and back.
        RwRaster* raster = RwRasterCreate(2, 2, c.depth, rwRASTERTYPETEXTURE | c.format);
        ASSERT_NE(raster, nullptr);
        RwImage* image = RwImageCreate(2, 2, 32);
        RwImageAllocatePixels(image);
        // Fills the 2 x 2 image row by row: i / 2 is the row and i % 2 the column.
        for (int i = 0; i < 4; ++i)
            std::memcpy(image->cpPixels + (i / 2) * image->stride + (i % 2) * 4, c.in, 4);
        ASSERT_NE(RwRasterSetFromImage(raster, image), nullptr);
        // Wipes both rows of the image, so the values checked below must have come from the raster
        // and are not left over from the filling.
        std::memset(image->cpPixels, 0, size_t(image->stride) * 2);
        ASSERT_NE(RwImageSetFromRaster(image, raster), nullptr);
        // Looks at the last pixel, row 1 and column 1, which comes out right only if both the row
        // stride and the pixel step were followed.
        const uint8_t* p = image->cpPixels + image->stride + 4;
        EXPECT_EQ(std::vector<uint8_t>(p, p + 4), std::vector<uint8_t>(c.out, c.out + 4)) << std::hex << c.format;
        RwImageDestroy(image);
        RwRasterDestroy(raster);
    }
    uint32_t packed;
    const uint8_t colour[4] = {1, 2, 3, 4};
    // 0x0700 is a depth format with no colours to pack, so the call reports 0. The output is not
    // read afterwards, which is why it has no initial value.
    EXPECT_EQ(RwEngineInstance->standardFunctions[rwSTANDARDRGBTOPIXEL](&packed, const_cast<uint8_t*>(colour), 0x0700),
              0);
}

} // namespace
