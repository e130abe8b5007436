// The terrain's water render on the no-op renderer: the water entity loads
// each water type's frames from the water property, the world's water
// pipeline reaches it through the world entity and draws the sector's quad
// with the current frame, which the entity's update moves on.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RtPortImage.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "port/bgfx/NoopLog.h"
#include "port/device/BgfxD3D9Draw.h"
#include "port/gpu/rwgpu.h"
#include "presentation/world/QelPLAtomicSorterContainter.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/world/environment/QelPLWater.h"
#include "presentation/world/environment/QelPLWaterProp.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/world/terrain/QelWorldObjVisionAnalyzer.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/world/QelWorldSectorInfo.h"
#include "tests/presentation/TerrainEngineFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/terrain/SectorRecordWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

// What the GPU layer holds at an indexed draw: the four stages' textures and the draw's size. The
// hook sees a draw on its way in and again through the device it dispatches to.
struct WaterDraw {
    // Handles in stage order as the GPU shadow holds them; the tests read 0 as no texture bound on
    // that stage.
    unsigned textures[4];
    UINT vertices, primitives;
};
// Global because the draw hook is a plain function pointer and can carry no context. drawWater()
// empties it before each pass.
std::vector<WaterDraw> g_waterDraws;

// The parameter list has to match the hook pointer. The shadow is read here, at the moment of the
// draw, since a later draw may bind other textures.
void waterRecordDraw(DWORD, INT, UINT, UINT vertexCount, UINT, UINT primitiveCount)
{
    const RwGpuShadow* shadow = rwgpuGetShadow();
    g_waterDraws.push_back({{shadow->texture[0], shadow->texture[1], shadow->texture[2], shadow->texture[3]},
                            vertexCount,
                            primitiveCount});
}

class WaterRenderTest : public TerrainEngine
{
protected:
    void SetUp() override
    {
        // A fatal assertion or a skip in the base only returns from the base's SetUp, so both are
        // asked about before any engine call is made here.
        TerrainEngine::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The water frames are .png files, so the format is registered before anything loads one.
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
        CQelPLGlobal::Init();
        CQelPLResourceManager::GetInstance()->Create();
        // The world parameters are global: they are set before CreateWorld() and put back to
        // defaults in TearDown, or the next test would inherit this world.
        g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(2, 8, 4);
        // "sea" has two frames, one of them missing; "lake" has two that load.
        writeFrame("sea", 0, 200);
        writeFrame("lake", 0, 10);
        writeFrame("lake", 1, 90);
        // The fixture never deletes the property itself: it is handed to the container, which
        // TearDown destroys.
        auto* prop = new CQelPLWaterProp;
        prop->SetName("QelWorldWater");
        // The path is a folder prefix and needs its trailing slash, since type folder and file
        // name follow it, as in water/lake/lake0.png. snprintf cuts a path too long for the buffer
        // rather than writing past it.
        std::snprintf(prop->m_chTexPath, sizeof prop->m_chTexPath, "%s/", (tmp.Path() / "water").string().c_str());
        // The position in this list is the water type that giveWater() and GetWater() take: 0 is
        // sea, 1 is lake. Both run at 10 frames a second with 2 frames.
        prop->m_vecWaterProp = {{"sea", 10.0f, 2, 1}, {"lake", 10.0f, 2, 0}};
        // The property goes in before the manager is created, because the water entity takes its
        // types from it.
        container.AddProp(PLENTITY_WATER, prop);
        ASSERT_EQ(manager.Create(), 1);
        // The active scene manager is global too. It points at a member of this fixture, so
        // TearDown has to clear it before the fixture dies.
        CQelPLSceneManagerFactory::ActiveSceneManager(&manager);
        ASSERT_TRUE(world.CreateWorld(RwV3d{0.0f, 0.0f, 0.0f}));
        manager.AddPLEntity(&world);
        // The cast gives null for an entity of another class, which the assertion below turns into
        // a failed setup instead of a crash in the tests.
        water = dynamic_cast<CQelPLWater*>(manager.GetWater());
        ASSERT_NE(water, nullptr);
        // The point has the same x and z as the camera in makeCamera(), so the sector under test
        // is the one looked down on.
        sector = world.GetFieldManager()->GetSector(world.GetFieldManager()->GetSectorIdx(RwV3d{-16, 0, 16}));
        ASSERT_NE(sector, nullptr);
        makeCamera();
    }
    // googletest runs this even after a fatal failure in SetUp, so the sector and the camera may
    // still be null. Things go in roughly the reverse of the order they were made.
    void TearDown() override
    {
        if (!IsSkipped()) {
            if (sector != nullptr && sector->m_pWater != nullptr) {
                // The sector belongs to the world, so its water is taken down while the world
                // still stands: first what the water holds, then the holder.
                CQelWorldSector::DestroyWater(*sector->m_pWater);
                sector->m_pWater.reset();
            }
            // The analyzer is a singleton that outlives the test, so water is switched back on for
            // whichever test runs next.
            CQelWorldObjVisionAnalyzer::GetInstance()->SetCheck(eQEL_WORLD_OBJ_VISION_WATER, true);
            manager.RemovePLEntity(&world);
            world.Destroy();
            manager.Destroy();
            CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
            container.Destroy();
            if (camera != nullptr) {
                RwRasterDestroy(camera->frameBuffer);
                // The frame has to be fetched before it is detached, since the camera no longer
                // knows it afterwards. It is destroyed last, when no camera hangs on it.
                RwFrame* frame = RwCameraGetFrame(camera);
                RwCameraSetFrame(camera, nullptr);
                RwCameraDestroy(camera);
                RwFrameDestroy(frame);
            }
            CQelPLResourceManager::GetInstance()->Destroy();
            g_sQelWorldParam = sQelWorldParam{};
        }
        TerrainEngine::TearDown();
    }
    // Writes one frame as <type>/<type><frame>.png, so ("lake", 1) gives lake/lake1.png. The red
    // value sets the frames of a type apart.
    void writeFrame(const std::string& type, int frame, std::uint8_t red)
    {
        const std::filesystem::path folder = tmp.Path() / "water" / type;
        std::filesystem::create_directories(folder);
        RwImage* image = RwImageCreate(2, 2, 32);
        ASSERT_NE(RwImageAllocatePixels(image), nullptr);
        // Four texels of 4 bytes fill the 2 by 2 image as one run of 16 bytes, which relies on
        // rows of 8 bytes without padding.
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t texel[4] = {red, 100, 200, 255};
            std::memcpy(image->cpPixels + 4 * i, texel, 4);
        }
        const std::string path = (folder / (type + std::to_string(frame) + ".png")).string();
        ASSERT_EQ(RtPNGImageWrite(image, path.c_str()), image);
        RwImageDestroy(image);
    }
    // Looking straight down on the sector from 100 above.
    void makeCamera()
    {
        camera = RwCameraCreate();
        RwFrame* frame = RwFrameCreate();
        RwCameraSetFrame(camera, frame);
        camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
        // The far plane at 300 leaves the water, about 95 below the camera, well inside the view.
        RwCameraSetFarClipPlane(camera, 300.0f);
        const RwV3d xAxis{1, 0, 0}, at{-16, 100, 16};
        // The quarter turn about x takes the frame's +z view direction to straight down and
        // replaces whatever the frame held. The move is concatenated after it, so it is in world
        // axes; placed before the turn, it would be turned as well.
        RwFrameRotate(frame, &xAxis, 90, CombineReplace);
        RwFrameTranslate(frame, &at, CombinePostConcat);
    }
    // Gives the sector water through the entity. The type may lie past the property's list: the
    // quad is still built, and only drawing depends on the type. Calling it again replaces the
    // sector's earlier water, so pointers into the old one must not be kept.
    void giveWater(int type, float scale = 1.0f, float rotate = 0.0f)
    {
        sSECTOR_WATER_ATTR attr;
        attr.fHeight = 5.0f;
        attr.uiColor = 0xFF336699u;
        attr.iSrcBlend = 5;
        attr.iDestBlend = 6;
        attr.fScale = scale;
        attr.fRotate = rotate;
        attr.iWaterType = type;
        ASSERT_EQ(water->OnCreate(sector, attr), 1);
        ASSERT_NE(sector->m_pWater->pAtomic, nullptr);
    }
    // The draws one frame's sorted pass sends to the renderer, with the textures of the last one.
    struct Drawn {
        // Taken from the no-op renderer's submits and not from g_waterDraws, whose hook can see
        // one draw twice.
        std::size_t draws = 0;
        // Stays all zero when the hook saw no draw.
        WaterDraw last{};
    };
    // Runs one whole frame with only the water in the sorter. The vision switch, fog flag, water
    // type and current frame are read from the state the test has set up beforehand.
    Drawn drawWater()
    {
        CQelPLAtomicSorterContainter* sorter = manager.GetAtomicSorter();
        EXPECT_NE(sorter, nullptr);
        if (sorter == nullptr)
            return {};
        // Each call counts as a frame of its own, so nothing remembered under the previous frame's
        // number passes for current.
        ++RwEngineInstance->renderFrameCount;
        EXPECT_NE(RwCameraBeginUpdate(camera), nullptr);
        // Both records are cleared after the camera has begun its update, so work submitted by
        // that step is not counted as water.
        bgfx::noopLogClear();
        g_waterDraws.clear();
        // The hook is in place only around the sorter's work and is removed before the present, so
        // no other draw gets recorded.
        _rwBgfxAntesDeDibujarIndexado = waterRecordDraw;
        sorter->Reset();
        const RwV3d eye{-16, 100, 16};
        // The sector itself is pushed, not its atomic; finding the quad and its texture is left to
        // the render path under test.
        sorter->Push(PLSORT_WATER, sector, &eye);
        sorter->Render();
        _rwBgfxAntesDeDibujarIndexado = nullptr;
        RwCameraEndUpdate(camera);
        rwgpuPresent();
        Drawn out;
        out.draws = bgfx::noopLog().submits.size();
        if (!g_waterDraws.empty())
            out.last = g_waterDraws.back();
        return out;
    }

    // Declared first and so destroyed last: the frame files outlast the members that load from
    // them.
    TempFolder tmp{"vyr_water_render_"};
    CQelPLPropertyContainer container;
    CQelPLVisualManager manager;
    CQelPLWorldEntity world;
    // Borrowed from the manager, as the sector below is from the world; both pointers are dead
    // once TearDown has destroyed their owners.
    CQelPLWater* water = nullptr;
    CQelWorldSector* sector = nullptr;
    RwCamera* camera = nullptr;
};

TEST_F(WaterRenderTest, EachWaterTypeLoadsItsFramesAndAMissingOneStaysEmpty)
{
    if (IsSkipped())
        return;
    const sWATER* sea = water->GetWater(0);
    const sWATER* lake = water->GetWater(1);
    ASSERT_NE(sea, nullptr);
    ASSERT_NE(lake, nullptr);
    // Two types were registered, so index 2 is the first one past the end and gives null.
    EXPECT_EQ(water->GetWater(2), nullptr);
    // A frame that fails to load keeps its slot as null. Dropping it would shift later frames and
    // break the match between frame index and vector index.
    ASSERT_EQ(sea->vecTexture.size(), 2u);
    EXPECT_EQ(sea->vecTexture2, (std::vector<RwTexture*>{nullptr, nullptr})) << "the second set stays empty";
    EXPECT_NE(sea->vecTexture[0], nullptr);
    EXPECT_EQ(sea->vecTexture[1], nullptr) << "sea1 was never written";
    ASSERT_EQ(lake->vecTexture.size(), 2u);
    EXPECT_NE(lake->vecTexture[0], nullptr);
    EXPECT_NE(lake->vecTexture[1], nullptr);
    EXPECT_NE(lake->vecTexture[0], lake->vecTexture[1]);
}

TEST_F(WaterRenderTest, TheWaterPipelineDrawsTheQuadWithTheCurrentFrame)
{
    if (IsSkipped())
        return;
    // Lake is used because both of its frames load, so a change of frame shows as a change of
    // texture.
    giveWater(1);
    const Drawn first = drawWater();
    ASSERT_EQ(first.draws, 1u) << "the terrain's water render reached the water entity";
    // One quad: four shared corners and two triangles.
    EXPECT_EQ(first.last.vertices, 4u);
    EXPECT_EQ(first.last.primitives, 2u);
    EXPECT_EQ(first.last.textures[0], 0u);
    EXPECT_EQ(first.last.textures[1], 0u);
    EXPECT_NE(first.last.textures[2], 0u) << "the water texture on stage 2";
    EXPECT_EQ(first.last.textures[3], 0u) << "no depth map";

    // A tenth of a second at 10 frames a second is the next frame; 1.1 s counts only its fraction.
    water->Update(0.1f);
    EXPECT_EQ(water->GetWater(1)->iCurFrame, 1);
    const Drawn second = drawWater();
    ASSERT_EQ(second.draws, 1u);
    EXPECT_NE(second.last.textures[2], 0u);
    EXPECT_NE(second.last.textures[2], first.last.textures[2]);
    // Of 1.1 s only 0.1 s counts, which is one step at 10 frames a second: from frame 1 to 2,
    // which wraps to 0 with two frames.
    water->Update(1.1f);
    EXPECT_EQ(water->GetWater(1)->iCurFrame, 0);
    const Drawn third = drawWater();
    ASSERT_EQ(third.draws, 1u);
    // The same handle as in the first draw shows the animation came back to the loaded texture.
    EXPECT_EQ(third.last.textures[2], first.last.textures[2]);
}

TEST_F(WaterRenderTest, NothingIsDrawnWithoutItsTypeOrWithWaterSwitchedOff)
{
    if (IsSkipped())
        return;
    // Only types 0 and 1 exist. The quad is built all the same, so the missing draw comes from the
    // type alone.
    giveWater(7);
    EXPECT_EQ(drawWater().draws, 0u) << "a water type past the list";
    // Sea on frame 0 has a type and a loaded texture, so the switch is the only thing left that
    // can stop the draw.
    giveWater(0);
    CQelWorldObjVisionAnalyzer::GetInstance()->SetCheck(eQEL_WORLD_OBJ_VISION_WATER, false);
    EXPECT_EQ(drawWater().draws, 0u) << "water switched off";
    CQelWorldObjVisionAnalyzer::GetInstance()->SetCheck(eQEL_WORLD_OBJ_VISION_WATER, true);
    // The missing frame draws without the water texture; a fogged sector draws untextured.
    water->Update(0.1f);
    const Drawn missing = drawWater();
    ASSERT_EQ(missing.draws, 1u);
    EXPECT_EQ(missing.last.textures[2], 0u);
    // The same type that drew nothing above now has to draw, because fog is set.
    giveWater(7);
    sector->m_bFullFogged = 1;
    const Drawn fogged = drawWater();
    ASSERT_EQ(fogged.draws, 1u) << "fog needs no water type";
    for (unsigned texture : fogged.last.textures)
        EXPECT_EQ(texture, 0u);
}

TEST_F(WaterRenderTest, EveryQuadHangsOnTheOneFrameTheLastWaterEntityTakesAway)
{
    if (IsSkipped())
        return;
    giveWater(0);
    RwFrame* shared = CQelPLWater::GetWaterFrame();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(RpAtomicGetFrame(sector->m_pWater->pAtomic), shared);
    {
        // A second entity lives only to the end of this block. Its destructor must leave the frame
        // alone, because the fixture's entity and the sector's quad still use it.
        CQelPLWater second;
        EXPECT_EQ(second.GetFlags(), 0x10u);
        EXPECT_EQ(CQelPLWater::GetWaterFrame(), shared) << "one frame for every water entity";
    }
    EXPECT_EQ(CQelPLWater::GetWaterFrame(), shared) << "kept while the world's water lives";
    // Given water again, the sector's old quad goes but the frame stays.
    giveWater(1);
    EXPECT_EQ(RpAtomicGetFrame(sector->m_pWater->pAtomic), shared);
}

// Animate() works on the struct alone, so this needs neither the engine nor the fixture.
TEST(WaterAnimationTest, OnlyTheFractionOfAFrameTimeAdvancesTheAnimation)
{
    struct Case {
        float fps;
        int frames, start;
        float dt;
        // The expected frame, or -1 where only its range is checked. The carried time is the
        // seconds left over towards the next frame.
        int frame;
        float carried;
    };
    // At 10 frames a second 0.25 s is two steps with 0.05 s left over. From frame 3 of 4, 0.35 s
    // is three steps: 6 wraps to 2. From 1.25 s only 0.25 s counts; all twelve steps would have
    // ended on frame 0. A rate of zero or below, or no frames at all, leaves the frame alone and
    // carries nothing.
    const Case cases[] = {
        {10.0f, 8, 0, 0.25f, 2, 0.05f}, {10.0f, 4, 3, 0.35f, 2, 0.05f}, {10.0f, 4, 0, 1.25f, 2, 0.05f},
        {0.0f, 4, 1, 0.5f, 1, 0.0f},    {-5.0f, 4, 1, 0.5f, 1, 0.0f},   {1e30f, 4, 1, 0.5f, -1, -1.0f},
        {10.0f, 0, 0, 0.5f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        sWATER w;
        w.fFPS = c.fps;
        w.iFrameCount = c.frames;
        w.iCurFrame = c.start;
        w.Animate(c.dt);
        if (c.frame >= 0) {
            EXPECT_EQ(w.iCurFrame, c.frame) << c.fps << " " << c.dt;
            EXPECT_NEAR(w.fTime, c.carried, 1e-5f) << c.fps << " " << c.dt;
        } else {
            // A rate too high to count in steps still ends, on a frame of the animation.
            EXPECT_GE(w.iCurFrame, 0);
            EXPECT_LT(w.iCurFrame, c.frames);
        }
    }
}

TEST_F(WaterRenderTest, TheWaterTextureScalesAndTurnsAboutTheTilesCentre)
{
    if (IsSkipped())
        return;
    // Multiplies (u, v, 1) as a row vector, so the third row holds the translation. It looks up
    // the sector's water at each call, because giveWater() replaces it.
    const auto uv = [this](float u, float v) {
        const float(&m)[4][4] = sector->m_pWater->matWaterTex;
        return std::vector<float>{u * m[0][0] + v * m[1][0] + m[2][0], u * m[0][1] + v * m[1][1] + m[2][1]};
    };
    giveWater(1, 2.0f, 0.0f);
    EXPECT_EQ(uv(0, 0), (std::vector<float>{0, 0}));
    EXPECT_EQ(uv(1, 1), (std::vector<float>{2, 2}));
    // Scaling by 2 takes the tile's centre (0.5, 0.5) to (1, 1), the one point the turn must leave
    // in place. The tolerance is there because the cosine of a quarter turn is not exactly zero in
    // floats.
    giveWater(1, 2.0f, static_cast<float>(M_PI / 2));
    const std::vector<float> centre = uv(0.5f, 0.5f), corner = uv(1, 0);
    EXPECT_NEAR(centre[0], 1.0f, 1e-5f);
    EXPECT_NEAR(centre[1], 1.0f, 1e-5f);
    // (2, 0) turned a quarter about (1, 1).
    EXPECT_NEAR(corner[0], 2.0f, 1e-5f);
    // Seen from (1, 1) the corner goes from (1, -1) to (1, 1), which gives (2, 2); turned the
    // other way it would land on (0, 0).
    EXPECT_NEAR(corner[1], 2.0f, 1e-5f);
}

} // namespace

namespace {

// The sector loader reads a sector's water from its field record and hands it to the water entity,
// which builds the quad: one sector wide about its datum point, at the water's height, every
// corner in the record's colour, whose four bytes are red, green, blue and alpha in file order.
TEST_F(WaterRenderTest, TheFieldRecordsWaterBuildsASectorWideQuadInItsColour)
{
    if (IsSkipped())
        return;
    vyr::tools::SectorRecord record;
    // 0x40302010 in the file: the bytes 10 20 30 40.
    record.water = vyr::tools::SectorWater{5.0f, 4, false, vyr::tools::SectorWaterLook{0x40302010u, 5, 6, 0.0f, 1.0f, 1}};
    vyr::tools::SectorRecordWriter writer(8);
    const std::vector<std::uint8_t> bytes = writer.Bytes(record);
    // Closes the file on every way out of the test, a failed assertion included; a tmpfile is
    // deleted when it is closed.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    // The loader reads from the current position, so the file is placed at the water part. C also
    // requires a repositioning between writing and reading on one stream.
    std::fseek(file.get(), static_cast<long>(writer.Offsets().at("water")), SEEK_SET);
    ASSERT_EQ(CQelWorldSectorInfo::GetInstance()->SectorWaterLoadFromFile(file.get(), sector), 1);
    // The loader must stop exactly where the shadow part begins: a byte too few or too many would
    // misplace whatever is read next.
    EXPECT_EQ(std::ftell(file.get()), static_cast<long>(writer.Offsets().at("shadow")));
    ASSERT_NE(sector->m_pWater, nullptr);
    ASSERT_NE(sector->m_pWater->pAtomic, nullptr);
    RpGeometry* geometry = RpAtomicGetGeometry(sector->m_pWater->pAtomic);
    ASSERT_NE(geometry, nullptr);
    ASSERT_EQ(geometry->numVertices, 4);
    ASSERT_EQ(geometry->numTriangles, 2);

    const float s = static_cast<float>(g_sQelWorldParam.WorldSectorSize);
    // The datum point is the sector's middle, so the quad starts half a sector before it. The
    // halving is done in integers, before the cast.
    const float x0 = sector->m_DatumPoint.x - static_cast<float>(g_sQelWorldParam.WorldSectorSize / 2);
    const float z0 = sector->m_DatumPoint.z - static_cast<float>(g_sQelWorldParam.WorldSectorSize / 2);
    struct Corner {
        float x, z, u, v;
    };
    // Vertex order is x first, then z. The texture runs against both axes: u is 1 at the low x
    // edge and 0 at the high one, and v does the same along z.
    const Corner corners[4] = {{x0, z0, 1, 1}, {x0 + s, z0, 0, 1}, {x0, z0 + s, 1, 0}, {x0 + s, z0 + s, 0, 0}};
    const RpMorphTarget* target = RpGeometryGetMorphTarget(geometry, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(target->verts[i].x, corners[i].x) << i;
        EXPECT_FLOAT_EQ(target->verts[i].y, 5.0f) << i;
        EXPECT_FLOAT_EQ(target->verts[i].z, corners[i].z) << i;
        EXPECT_FLOAT_EQ(geometry->texCoords[0][i].u, corners[i].u) << i;
        EXPECT_FLOAT_EQ(geometry->texCoords[0][i].v, corners[i].v) << i;
        const RwRGBA c = geometry->preLitLum[i];
        EXPECT_EQ((std::vector<int>{c.red, c.green, c.blue, c.alpha}), (std::vector<int>{0x10, 0x20, 0x30, 0x40}))
            << i;
    }
    // The triangles share the diagonal between corners 1 and 2 and wind the same way. Reordering
    // the indices of one would turn it to face the other side.
    const std::vector<int> first(geometry->triangles[0].vertIndex, geometry->triangles[0].vertIndex + 3);
    const std::vector<int> second(geometry->triangles[1].vertIndex, geometry->triangles[1].vertIndex + 3);
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(second, (std::vector<int>{2, 1, 0}));
    ASSERT_EQ(RpGeometryGetNumMaterials(geometry), 1);
    RpMaterial* material = RpGeometryGetMaterial(geometry, 0);
    // The material carries a slot pointing back to the sector, and the pointer in that slot is
    // what is compared.
    EXPECT_EQ(*RpQelWorldGetSectorSplat(material), sector) << "the water pipeline finds its sector";
    EXPECT_FLOAT_EQ(material->surfaceProps.ambient, 1.0f);
    EXPECT_FLOAT_EQ(material->surfaceProps.specular, 1.0f);
    EXPECT_FLOAT_EQ(material->surfaceProps.diffuse, 1.0f);
}

} // namespace
