// A terrain sector drawn on the OpenGL renderer without a display: a base
// layer and one splat layer over it, read back as pixels and written as
// terrain_screen.png for a person to look at.
#if VYR_ENGINE_TEST_DEVICE
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "tests/support/VyrTestPaths.h"
#include "engine/RpWorld.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxRasterAccess.h"
#include "port/gpu/rwgpu.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/world/terrain/QelWorldField.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/QelWorldSectorManager.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/world/terrain/RpQelWorldMaterial.h"
#include "tests/engine/RasterCamera.h"
#include "tests/support/BgraPng.h"
#include "tools/terrain/SectorRecordWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// Lets a unique_ptr own a FILE. The pointer calls its deleter only when it is not null, so fclose
// never gets a null stream from it.
struct TerrainScreenFileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// Makes a 4 by 4 texture of one colour, so the sampled colour does not depend on texture
// coordinates or filtering. The texels are written in the order blue, green, red, alpha, as one
// run of 16.
RwTexture* terrainScreenTexture(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    RwRaster* raster = RwRasterCreate(4, 4, 32, rwRASTERTYPETEXTURE | 0x500);
    std::uint8_t* p = RwRasterLock(raster, 0, rwRASTERLOCKWRITE);
    for (int i = 0; i < 16; ++i) {
        p[i * 4] = b;
        p[i * 4 + 1] = g;
        p[i * 4 + 2] = r;
        p[i * 4 + 3] = a;
    }
    RwRasterUnlock(raster);
    return RwTextureCreate(raster);
}

// The fixture brings up the engine on a hidden window and builds a world whose sectors are
// registered with m_sectors. A test loads one flat sector, hangs its own textures on it, points
// the camera down and calls drawFrame, which leaves the picture in m_pixels for at and writePng.
// Each draw overwrites the picture before it.
class TerrainScreen : public ::testing::Test
{
protected:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 128;

    void SetUp() override
    {
        // Both paths are set before the engine opens its device, so they are in place for anything
        // it looks up while starting.
        setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
        setenv("RWGPU_RWVS_DIR", (VYR_BUILD_DIR + "/bundle/rwvs_ffp").c_str(), 1);
        VYR_SKIP_UNLESS_INSTALLED(SDL_InitSubSystem(SDL_INIT_VIDEO), "no video");
        m_window = SDL_CreateWindow("terrain", kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr);
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        RwBgfxSetDisplaySize(kWidth, kHeight);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        // Plugins extend the engine's object types, so they have to be attached after RwEngineInit
        // and before RwEngineOpen.
        ASSERT_TRUE(RpWorldPluginAttach());
        ASSERT_TRUE(RpQelWorldAttach());
        ASSERT_TRUE(RpQelWorldMaterialPluginAttach());
        RwEngineOpenParams params{m_window};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        // Set only once the engine runs. If an earlier step fails or the test is skipped, TearDown
        // sees false and does not touch the engine.
        m_started = true;
        m_camera = createRasterCamera(kWidth, kHeight, 300.0f);
        m_frame = RwCameraGetFrame(m_camera);
        // The world's measurements are a global, set here before the sector manager and the world
        // are created. loadFlatSector reads its vertex count from the same global.
        g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(2, 8, 4);
        CQelPLResourceManager::GetInstance()->Create();
        m_sectors.Init();
        m_world = RpQelWorldCreate();
        ASSERT_NE(m_world, nullptr);
        // The callback is a plain function pointer, so the lambda captures nothing and gets the
        // sector manager through the data argument. Returning the sector keeps the walk going;
        // null would end it.
        RpWorldForAllWorldSectors(
            m_world,
            [](RpWorldSector* s, void* data) {
                static_cast<CQelWorldSectorManager*>(data)->SetWorldSector(s);
                return s;
            },
            &m_sectors);
    }
    void TearDown() override
    {
        if (!m_started) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return;
        }
        // The index stays -1 until loadFlatSector has run, so a test that loaded nothing has
        // nothing to delete.
        if (m_idx >= 0)
            m_sectors.DeleteInMemory(m_idx, 0);
        m_sectors.Free();
        if (m_world)
            RpWorldDestroy(m_world);
        CQelPLResourceManager::GetInstance()->Destroy();
        g_sQelWorldParam = sQelWorldParam{};
        destroyRasterCamera(m_camera);
        // Stop, Close and Term undo Start, Open and Init in reverse. The window goes after them,
        // since the device was opened on it.
        RwEngineStop();
        RwEngineClose();
        RwEngineTerm();
        _rwDeviceSetEntry(nullptr);
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A flat white-lit record whose first vertex is at (0, 0, 0): the sector x in [-32, 0], z in [0, 32].
    void loadFlatSector()
    {
        // The blocks patched below are sized from WorldSectorVertNum, so the size given to the
        // writer has to agree with the one in g_sQelWorldParam.
        vyr::tools::SectorRecordWriter writer(8);
        std::vector<std::uint8_t> bytes = writer.Bytes(vyr::tools::SectorRecord{});
        const int verts = g_sQelWorldParam.WorldSectorVertNum;
        // The first 12 bytes are the three floats of the first vertex's position, followed by 4
        // bytes for each vertex. Zero bytes read as 0.0f, which puts the corner at the origin and
        // makes the ground flat.
        std::memset(&bytes[writer.Offsets().at("heights")], 0, 12 + 4 * static_cast<std::size_t>(verts * verts));
        std::memset(&bytes[writer.Offsets().at("colours")], 0xFF, 4 * static_cast<std::size_t>(verts * verts));
        std::unique_ptr<FILE, TerrainScreenFileCloser> file(std::tmpfile());
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
        // A stream that was just written has to be repositioned before it may be read, and the
        // record starts at its beginning.
        std::rewind(file.get());
        // The middle of the square, away from its borders, so the lookup can only mean this
        // sector.
        m_idx = m_sectors.GetSectorIdx(RwV3d{-16, 0, 16});
        sCUR_FIELD_TEX_INFO texInfo{};
        m_sectors.CreateFromFile(texInfo, m_idx, file.get());
    }
    void drawFrame()
    {
        const RwRGBA background{0, 0, 255, 255};
        ASSERT_NE(RwCameraClear(m_camera, const_cast<RwRGBA*>(&background), rwCAMERACLEARIMAGE | rwCAMERACLEARZ),
                  nullptr);
        ASSERT_NE(RwCameraBeginUpdate(m_camera), nullptr);
        BgfxSetRenderState(20, reinterpret_cast<void*>(std::uintptr_t(1)));
        RpQelWorldSectorRender(m_sectors.GetSector(m_idx)->m_pWorldSector);
        ASSERT_NE(RwCameraEndUpdate(m_camera), nullptr);
        // The buffer gets its full size before the readback is given its address, and must not be
        // resized until the wait is over. The filler differs from every colour the tests expect.
        m_pixels.assign(std::size_t(kWidth) * kHeight * 4, 0xCD);
        // This only asks for the back buffer; 0 means the request was refused. The pixels are
        // there once the frame has been shown and rwgpuReadbackWait has returned 1, so that order
        // must stay.
        const unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, m_pixels.data(), 0);
        ASSERT_NE(id, 0u);
        ASSERT_NE(RwCameraShowRaster(m_camera, nullptr, 0), nullptr);
        ASSERT_EQ(rwgpuReadbackWait(id), 1);
    }
    // R, G, B of a pixel.
    std::array<int, 3> at(int x, int y) const
    {
        // The readback stores blue first, so the bytes are taken in reverse to give R, G, B.
        const std::uint8_t* p = &m_pixels[(std::size_t(y) * kWidth + std::size_t(x)) * 4];
        return {p[2], p[1], p[0]};
    }
    void writePng(const char* path) const { writeBgraPng(path, m_pixels, kWidth, kHeight); }

    SDL_Window* m_window = nullptr;
    bool m_started = false;
    RwCamera* m_camera = nullptr;
    RwFrame* m_frame = nullptr;
    RpWorld* m_world = nullptr;
    CQelWorldSectorManager m_sectors;
    int m_idx = -1;
    std::vector<std::uint8_t> m_pixels;
};

TEST_F(TerrainScreen, ASplatLayerBlendsOverTheBaseByItsAlphaMap)
{
    if (IsSkipped())
        return;
    // The sector and its atomic exist only after loading, so the textures can be set only after
    // this call.
    loadFlatSector();
    CQelWorldSector* sector = m_sectors.GetSector(m_idx);
    ASSERT_NE(sector->m_pAtomic, nullptr);
    sector->m_pTextureBase = terrainScreenTexture(255, 0, 0, 255);
    // Layer 1 needs two textures: the splat gives its colour, and the alpha map says how much of
    // it covers the base.
    sector->m_pTextureSplat[1] = terrainScreenTexture(0, 255, 0, 255);
    sector->m_pTextureAlpha[1] = terrainScreenTexture(255, 255, 255, 128);
    // Straight down over the sector's centre: it fills the middle, the corners stay background.
    const RwV3d xAxis{1, 0, 0}, above{-16, 50, 16};
    // The turn comes first and replaces the frame's matrix; the move is then applied after it, so
    // the camera ends 50 units above the centre. Swapped, the replace would wipe out the move.
    RwFrameRotate(m_frame, &xAxis, 90, CombineReplace);
    RwFrameTranslate(m_frame, &above, CombinePostConcat);
    drawFrame();
    writePng((VYR_BUILD_DIR + "/tests/presentation/terrain_screen.png").c_str());
    EXPECT_EQ(sector->m_bCulled, 0);
    const auto centre = at(kWidth / 2, kHeight / 2);
    // The layer covers 128/255 of the base, so red keeps 255 - 128 = 127 and green gets 128. The
    // margin of 3 allows for rounding on the graphics card.
    EXPECT_NEAR(centre[0], 127, 3) << "red base, half covered";
    EXPECT_NEAR(centre[1], 128, 3) << "green layer at alpha 128";
    EXPECT_NEAR(centre[2], 0, 3);
    const auto corner = at(1, 1);
    // The corner shows the clear colour, which proves that the sector does not fill the whole
    // picture and that the clear worked.
    EXPECT_EQ(corner, (std::array<int, 3>{0, 0, 255}));

    // Three layers: two blended in the first pass, the third blended over it in a pass of its own.
    sector->m_pTextureSplat[3] = terrainScreenTexture(0, 0, 255, 255);
    // Slot 2 stays empty, so the layers in use are 1, 3 and 4: a gap between them must not end the
    // drawing.
    sector->m_pTextureAlpha[3] = terrainScreenTexture(255, 255, 255, 64);
    sector->m_pTextureSplat[4] = terrainScreenTexture(255, 255, 255, 255);
    sector->m_pTextureAlpha[4] = terrainScreenTexture(255, 255, 255, 128);
    // Moves the frame count on, so that anything kept by frame number counts this draw as a new
    // frame.
    ++RwEngineInstance->renderFrameCount;
    drawFrame();
    writePng((VYR_BUILD_DIR + "/tests/presentation/terrain_screen_layers.png").c_str());
    const auto layered = at(kWidth / 2, kHeight / 2);
    // (127, 128, 0), then a quarter blue: (95, 96, 64); then half white: (175, 176, 160).
    EXPECT_NEAR(layered[0], 175, 4);
    EXPECT_NEAR(layered[1], 176, 4);
    EXPECT_NEAR(layered[2], 160, 4);
    for (int layer : {3, 4}) {
        RwTextureDestroy(sector->m_pTextureSplat[layer]);
        RwTextureDestroy(sector->m_pTextureAlpha[layer]);
        // The pointers are cleared along with the textures, so neither the next draw nor the
        // sector's own clean-up meets a destroyed one.
        sector->m_pTextureSplat[layer] = sector->m_pTextureAlpha[layer] = nullptr;
    }

    // Without the layer's alpha map the layer is not drawn: the base alone.
    RwTextureDestroy(sector->m_pTextureAlpha[1]);
    // The splat texture itself stays set, so it is the missing alpha map alone that keeps the
    // layer from being drawn.
    sector->m_pTextureAlpha[1] = nullptr;
    ++RwEngineInstance->renderFrameCount;
    drawFrame();
    const auto base = at(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(base[0], 255, 3);
    EXPECT_NEAR(base[1], 0, 3);
    EXPECT_NEAR(base[2], 0, 3);
}

// An opaque tile whose textures have full alpha in every texel draws its first pass unblended; the picture is
// the one blending it gives, pixel for pixel: the same texels in rasters not known to be opaque draw it blended.
TEST_F(TerrainScreen, AnOpaqueTileDrawsTheSamePictureUnblended)
{
    if (IsSkipped())
        return;
    loadFlatSector();
    CQelWorldSector* sector = m_sectors.GetSector(m_idx);
    ASSERT_NE(sector->m_pAtomic, nullptr);
    sector->m_pTextureBase = terrainScreenTexture(255, 0, 0, 255);
    sector->m_pTextureSplat[1] = terrainScreenTexture(0, 255, 0, 255);
    sector->m_pTextureAlpha[1] = terrainScreenTexture(255, 255, 255, 128);
    sector->m_pTextureSplat[3] = terrainScreenTexture(0, 0, 255, 255);
    sector->m_pTextureAlpha[3] = terrainScreenTexture(255, 255, 255, 96);
    sector->m_pTextureSplat[4] = terrainScreenTexture(255, 255, 255, 255);
    sector->m_pTextureAlpha[4] = terrainScreenTexture(255, 255, 255, 160);
    const RwV3d xAxis{1, 0, 0}, above{-16, 50, 16};
    RwFrameRotate(m_frame, &xAxis, 90, CombineReplace);
    RwFrameTranslate(m_frame, &above, CombinePostConcat);
    for (int layers : {1, 3}) {
        // The alpha maps are left out on purpose: their texels have alphas of 128, 96 and 160, and
        // so are not opaque. The list is taken before any slot is cleared, so it holds all four
        // textures in both rounds.
        RwTexture* textures[] = {sector->m_pTextureBase, sector->m_pTextureSplat[1], sector->m_pTextureSplat[3],
                                 sector->m_pTextureSplat[4]};
        RwTexture* later[2] = {sector->m_pTextureSplat[3], sector->m_pTextureSplat[4]};
        // For the round with one layer the later splats are only set aside, not destroyed. They go
        // back at the end of the round, ready for the next one and still held by the sector.
        if (layers == 1)
            sector->m_pTextureSplat[3] = sector->m_pTextureSplat[4] = nullptr;
        // The texels do not change between the two draws, only this mark. With an alpha of 255
        // blending gives source * 1 + destination * 0, so both ways must end in the same colour.
        for (RwTexture* t : textures)
            BgfxRasterExtension(t->raster)->opaque = 0;
        ++RwEngineInstance->renderFrameCount;
        drawFrame();
        // A copy, because the next drawFrame writes over m_pixels.
        const std::vector<std::uint8_t> blended = m_pixels;
        for (RwTexture* t : textures)
            BgfxRasterExtension(t->raster)->opaque = 1;
        ++RwEngineInstance->renderFrameCount;
        drawFrame();
        EXPECT_EQ(sector->m_bCulled, 0);
        // Two empty pictures would also be equal, so the centre has to differ from the background
        // for the comparison to mean anything.
        EXPECT_NE(at(kWidth / 2, kHeight / 2), at(1, 1)) << "the tile is in the picture";
        std::size_t differ = 0;
        // Differences are counted over all 128 * 128 * 4 bytes, alpha included, so a failure
        // reports one number instead of a message for each byte.
        for (std::size_t i = 0; i < m_pixels.size(); ++i)
            differ += m_pixels[i] != blended[i];
        EXPECT_EQ(differ, 0u) << layers << " layers";
        sector->m_pTextureSplat[3] = later[0];
        sector->m_pTextureSplat[4] = later[1];
    }
    // Written after the loop, so the file shows the last draw: three layers, unblended first pass.
    writePng((VYR_BUILD_DIR + "/tests/presentation/terrain_screen_unblended.png").c_str());
}

} // namespace
#endif
