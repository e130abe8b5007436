// The terrain world of a 16 x 16-field map on the engine's no-op renderer:
// the first update's synchronous build of the field window against a 33 ms
// frame, and the frames of a camera path across the world (the field
// manager's whole update, then the visible sectors drawn), with their median
// and worst times and the resident memory after the first window, at its
// highest on the path and at its end; a frame of 200 characters' shadow
// decals walking over the terrain, night frames of 500 large decals, a
// frame of 20,000 plants against the same plants in the fewest draws, and
// the frames of a walk that reads a grassy field and grows its grass.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/ResidentMemory.h"

#include "core/QelCoreApi.h"
#include "core/QelLoadingController.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RtPortImage.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/types/RwMatrixRules.h"
#include "engine/RpQelAtomic.h"
#include "port/bgfx/NoopLog.h"
#include "port/device/BgfxDevice.h"
#include "port/gpu/rwgpu.h"
#include "presentation/QelPLApi.h"
#include "presentation/world/environment/QelPLPlant.h"
#include "presentation/world/environment/QelPLPlantBatch.h"
#include "presentation/world/environment/QelPLPlantProperty.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/world/QelPLRenderState.h"
#include "presentation/world/QelWorldSectorRender.h"
#include "presentation/world/QelSectorPlantSet.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpCollision.h"
#include "engine/RpGeometry.h"
#include "engine/RwStream.h"
#include "engine/RwVectorOps.h"
#include "tools/engine/PropModelWriter.h"
#include "tools/property/PropertyWriter.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/effects/entities/QelPLWorldDecal.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "tests/engine/RasterCamera.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/world/terrain/RpQelWorldMaterial.h"
#include "tools/terrain/FieldPropertyWriter.h"
#include "tools/terrain/SectorRecordWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

constexpr int kFieldsPerSide = 16;
constexpr int kTilesPerSector = 16;
constexpr float kFrame = 1.0f / 30.0f;

double terrainMs(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The engine on the no-op renderer with the terrain plug-ins, started once for the process.
struct TerrainEngine {
    TerrainEngine()
    {
        RwBgfxSetBackend(1);
        // The collision plug-in as the client attaches it: the plants stand where a line meets the ground.
        ok = RwEngineInit(nullptr, 1, 0x400000) != 0 && RpWorldPluginAttach() && RpCollisionPluginAttach() &&
             RpQelWorldAttach() && RpQelWorldMaterialPluginAttach() && RpQelAtomicPluginAttach();
        RwEngineOpenParams params{nullptr};
        ok = ok && RwEngineOpen(&params) == 1 && RwEngineStart() == 1 &&
             RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite);
        CQelPLResourceManager::GetInstance()->Create();
    }
    bool ok = false;
};

// The world's files: every field's properties and its four sector records, and the base texture; the sectors
// of the grassy field, if one is named, grow grass of plant set 1 on every tile.
struct TerrainWorld {
    explicit TerrainWorld(int grassyField = -1)
    {
        static TerrainEngine engine;
        ready = engine.ok;
        root = std::filesystem::temp_directory_path() / ("vyr_terrain_bench_" + std::to_string(::getpid()));
        g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(kFieldsPerSide, kTilesPerSector, 4);
        std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s", root.string().c_str());
        std::snprintf(g_sQelWorldParam.CurWorkingFolderName, 512, "%s", root.string().c_str());
        std::snprintf(g_sQelWorldParam.CurDefaultTexPath, 512, "%s/texture/", root.string().c_str());
        writeBaseTexture();
        const int tiles = kTilesPerSector * 2 * kTilesPerSector * 2;
        const sQEL_FIELD_PROP prop = sQEL_FIELD_PROP::Defaults(tiles, true);
        vyr::tools::SectorRecord record;
        record.baseTexture = "base";
        vyr::tools::SectorRecordWriter writer(kTilesPerSector);
        std::vector<std::vector<std::uint8_t>> records, grassy;
        for (int i = 0; i < 4; ++i) {
            record.heightSeed = static_cast<float>(i);
            records.push_back(writer.Bytes(record));
        }
        record.plants = {vyr::tools::SectorPlantSet{1, {}}};
        for (int t = 0; t < kTilesPerSector * kTilesPerSector; ++t)
            record.plants[0].tiles.push_back(t);
        for (int i = 0; i < 4; ++i) {
            record.heightSeed = static_cast<float>(i);
            grassy.push_back(writer.Bytes(record));
        }
        const std::size_t corner = writer.Offsets().at("heights");
        const float half = static_cast<float>(g_sQelWorldParam.WorldSizeHalf);
        const float fieldSize = static_cast<float>(g_sQelWorldParam.WorldFieldSize);
        const float sectorSize = static_cast<float>(g_sQelWorldParam.WorldSectorSize);
        for (int f = 0; f < kFieldsPerSide * kFieldsPerSide; ++f) {
            // Each sector's mesh where the sector lies: its first vertex is its corner of largest x, smallest z.
            std::vector<std::uint8_t> sectors;
            for (int i = 0; i < 4; ++i) {
                std::vector<std::uint8_t> one = (f == grassyField ? grassy : records)[static_cast<std::size_t>(i)];
                const float xs =
                    -half + static_cast<float>(f % kFieldsPerSide) * fieldSize + sectorSize * static_cast<float>(i % 2);
                const float zs =
                    -half + static_cast<float>(f / kFieldsPerSide) * fieldSize + sectorSize * static_cast<float>(i / 2);
                const float at[3] = {xs + sectorSize, 0.0f, zs};
                std::memcpy(&one[corner], at, sizeof at);
                sectors.insert(sectors.end(), one.begin(), one.end());
            }
            const std::filesystem::path props = vyr::tools::FieldPropertyWriter::PathOf(root, f);
            vyr::tools::FieldPropertyWriter::Write(props, prop, tiles);
            std::ofstream(props.parent_path() / ("wfif" + std::to_string(f)), std::ios::binary)
                .write(reinterpret_cast<const char*>(sectors.data()), static_cast<std::streamsize>(sectors.size()));
        }
        // Anything a field writes back lands in the world's folder.
        here = std::filesystem::current_path();
        std::filesystem::current_path(root);
    }
    ~TerrainWorld()
    {
        std::filesystem::current_path(here);
        std::filesystem::remove_all(root);
        g_sQelWorldParam = sQelWorldParam{};
    }
    void writeBaseTexture()
    {
        std::filesystem::create_directories(root / "texture");
        RwImage* image = RwImageCreate(64, 64, 32);
        if (image == nullptr || RwImageAllocatePixels(image) == nullptr)
            return;
        std::memset(image->cpPixels, 160, static_cast<std::size_t>(image->stride) * 64);
        RtPNGImageWrite(image, (root / "texture" / "base.png").string().c_str());
        RwImageDestroy(image);
    }
    RwV3d At(float column, float row) const
    {
        const float half = static_cast<float>(g_sQelWorldParam.WorldSizeHalf);
        const float size = static_cast<float>(g_sQelWorldParam.WorldFieldSize);
        return {-half + column * size, 0.0f, -half + row * size};
    }
    std::filesystem::path root, here;
    bool ready = false;
};

// A camera 60 above and 80 behind the player, looking down along +z; active and in the world.
struct TerrainCamera {
    explicit TerrainCamera(RpWorld* pWorld) : world(pWorld)
    {
        camera = createRasterCamera(640, 360, g_sQelWorldParam.WorldFarPlane);
        if (world != nullptr)
            RpWorldAddCamera(world, camera);
        CQelPLGlobal::SetActiveCamera(camera);
    }
    ~TerrainCamera()
    {
        CQelPLGlobal::SetActiveCamera(nullptr);
        if (world != nullptr)
            RpWorldRemoveCamera(world, camera);
        destroyRasterCamera(camera);
    }
    void Follow(const RwV3d& player)
    {
        RwFrame* frame = RwCameraGetFrame(camera);
        const RwV3d xAxis{1, 0, 0}, at{player.x, player.y + 60.0f, player.z - 80.0f};
        RwFrameRotate(frame, &xAxis, 35.0f, CombineReplace);
        RwFrameTranslate(frame, &at, CombinePostConcat);
    }
    // The sectors the field manager found in view, drawn as the frame would.
    void Render(CQelWorldFieldManager& fields)
    {
        ++RwEngineInstance->renderFrameCount;
        if (RwCameraBeginUpdate(camera) == nullptr)
            return;
        for (int idx : g_vecVisibleSectors)
            if (CQelWorldSector* pSector = fields.GetSector(idx))
                RpQelWorldSectorRender(pSector->m_pWorldSector);
        RwCameraEndUpdate(camera);
        rwgpuPresent();
        // The no-op renderer's log is the bench's, not the world's: it must not count as resident growth.
        bgfx::noopLogClear();
    }
    RpWorld* world;
    RwCamera* camera = nullptr;
};

void BM_FirstSynchronousBuild(benchmark::State& state)
{
    TerrainWorld world;
    if (!world.ready) {
        state.SkipWithError("the engine did not start on the no-op renderer");
        return;
    }
    const RwV3d start = world.At(8.5f, 8.5f);
    for (auto _ : state) {
        CQelWorldFieldManager fields;
        fields.Init(nullptr, start);
        TerrainCamera camera(fields.GetWorld());
        camera.Follow(start);
        g_SetElapsedTime(kFrame);
        const auto begin = std::chrono::steady_clock::now();
        fields.Update(start, kFrame);
        const double ms = terrainMs(begin);
        int loaded = 0;
        for (int f = 0; f < kFieldsPerSide * kFieldsPerSide; ++f)
            loaded += fields.IsFieldLoaded(f) ? 1 : 0;
        state.counters["build_ms"] = ms;
        state.counters["frames_of_33ms"] = ms / 33.0;
        state.counters["fields_loaded"] = loaded;
        std::printf("first synchronous build: %.1f ms, %.2f frames of 33 ms, %d fields\n", ms, ms / 33.0, loaded);
        fields.SaveCurFieldsBeforeExit();
        fields.Free();
    }
}
BENCHMARK(BM_FirstSynchronousBuild)->Iterations(5)->Unit(benchmark::kMillisecond);

// Resident memory and the heap the program holds in use, in MB.
struct TerrainMemory {
    double resident = 0, inUse = 0;
    static TerrainMemory Now()
    {
        return {vyr_bench::ResidentMb(), static_cast<double>(mallinfo2().uordblks) / 1048576.0};
    }
};

void BM_CameraPathAcrossTheWorld(benchmark::State& state)
{
    TerrainWorld world;
    if (!world.ready) {
        state.SkipWithError("the engine did not start on the no-op renderer");
        return;
    }
    for (auto _ : state) {
        CQelWorldFieldManager fields;
        const RwV3d start = world.At(2.5f, 2.5f);
        fields.Init(nullptr, start);
        TerrainCamera camera(fields.GetWorld());
        camera.Follow(start);
        g_SetElapsedTime(kFrame);
        fields.Update(start, kFrame);
        camera.Render(fields);
        const TerrainMemory firstWindow = TerrainMemory::Now();
        double highest = firstWindow.resident;
        std::vector<double> frames;
        std::vector<TerrainMemory> passes;
        std::size_t drawn = 0;
        // A diagonal walk at 30 frames a second, a field every 60 frames, there and back twice: the
        // first pass grows the working set once, the later ones show whether anything piles up.
        constexpr int kPass = 60 * 11, kPasses = 4;
        for (int frame = 1; frame <= kPasses * kPass; ++frame) {
            const int round = frame % (2 * kPass);
            const int along = round <= kPass ? round : 2 * kPass - round;
            const float t = 2.5f + static_cast<float>(along) / 60.0f;
            const RwV3d pos = world.At(t, t);
            const auto begin = std::chrono::steady_clock::now();
            camera.Follow(pos);
            fields.Update(pos, kFrame);
            camera.Render(fields);
            frames.push_back(terrainMs(begin));
            drawn += g_vecVisibleSectors.size();
            highest = std::max(highest, vyr_bench::ResidentMb());
            if (frame % kPass == 0)
                passes.push_back(TerrainMemory::Now());
        }
        std::sort(frames.begin(), frames.end());
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["worst_ms"] = frames.back();
        state.counters["sectors_drawn_per_frame"] = static_cast<double>(drawn) / static_cast<double>(frames.size());
        state.counters["resident_mb_after_first_window"] = firstWindow.resident;
        state.counters["resident_mb_highest_on_path"] = highest;
        state.counters["resident_mb_after_last_pass"] = passes.back().resident;
        std::printf("resident memory (MB): %.1f after the first window, %.1f at most;", firstWindow.resident, highest);
        for (const TerrainMemory& m : passes)
            std::printf(" %.1f", m.resident);
        std::printf(" after each pass\nheap in use (MB): %.1f after the first window;", firstWindow.inUse);
        for (const TerrainMemory& m : passes)
            std::printf(" %.1f", m.inUse);
        std::printf(" after each pass\n");
        fields.SaveCurFieldsBeforeExit();
        fields.Free();
    }
}
BENCHMARK(BM_CameraPathAcrossTheWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

// The terrain world in a scene, for decals and plants to lie on, with a camera over the start.
struct TerrainScene {
    TerrainScene()
    {
        if (!world.ready)
            return;
        CQelPLGlobal::Init();
        if (manager.Create() != 1 || API_PLEffectCreate() != 1 || !CQelPLEntityFreeList::AllocFreeList())
            return;
        CQelPLSceneManagerFactory::ActiveSceneManager(&manager);
        if (!worldEntity.CreateWorld(start))
            return;
        manager.AddPLEntity(&worldEntity);
        CQelWorldFieldManager* fields = worldEntity.GetFieldManager();
        camera = std::make_unique<TerrainCamera>(fields->GetWorld());
        camera->Follow(start);
        g_SetElapsedTime(kFrame);
        fields->Update(start, kFrame);
        ready = true;
    }
    ~TerrainScene()
    {
        decals.clear();
        camera.reset();
        if (ready)
            manager.RemovePLEntity(&worldEntity);
        worldEntity.Destroy();
        manager.Destroy();
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        CQelPLEntityFreeList::DeAllocFreeList();
    }
    CQelPLWorldDecal& Add(const RwV3d& at, float scale, unsigned int flags, int patchCheck)
    {
        SPLDecalParam param;
        param.pPos = &at;
        param.vSize = RwV3d{1.0f, 0.0f, 1.0f};
        param.fScale = scale;
        param.fVisibleDistance = 1.0e6f;
        param.fYOffset = 0.01f;
        param.iAddressMode = 3;
        param.uiDecalFlags = flags;
        param.bPatchCheck = patchCheck;
        CQelPLWorldDecal& decal = decals.emplace_back();
        decal.Create(&param);
        return decal;
    }
    int Vertices() const
    {
        int n = 0;
        for (const CQelPLWorldDecal& decal : decals)
            n += decal.GetVertexCount();
        return n;
    }

    TerrainWorld world;
    CQelPLVisualManager manager;
    CQelPLWorldEntity worldEntity;
    const RwV3d start = world.At(8.5f, 8.5f);
    std::unique_ptr<TerrainCamera> camera;
    std::deque<CQelPLWorldDecal> decals;
    bool ready = false;
};

// 200 characters walk round circles near the start at 3 units a second, each with its shadow as the
// characters make it: a patch-checked decal that gathers the terrain again only when it leaves its patch.
void BM_FrameOf200MovingShadowDecals(benchmark::State& state)
{
    TerrainScene scene;
    if (!scene.ready) {
        state.SkipWithError("the terrain scene did not start on the no-op renderer");
        return;
    }
    constexpr int kShadows = 200;
    constexpr float kStep = 3.0f / 60.0f;
    std::vector<RwV3d> centres;
    for (int i = 0; i < kShadows; ++i) {
        centres.push_back(RwV3d{scene.start.x + static_cast<float>(i % 20) * 6.0f - 60.0f, 0.0f,
                                scene.start.z + static_cast<float>(i / 20) * 6.0f - 30.0f});
        scene.Add(centres.back(), 1.5f, CQelPLDecal::kOnTerrain | CQelPLDecal::kOnObjects, 1);
    }
    int frame = 0;
    for (auto _ : state) {
        const float angle = kStep * static_cast<float>(++frame) / 2.0f; // round a circle of radius 2
        for (int i = 0; i < kShadows; ++i) {
            const auto n = static_cast<std::size_t>(i);
            const RwV3d at{centres[n].x + 2.0f * std::cos(angle + static_cast<float>(i)), 0.0f,
                           centres[n].z + 2.0f * std::sin(angle + static_cast<float>(i))};
            scene.decals[n].SetPosition(&at);
            scene.decals[n].Update(1.0f / 60.0f);
        }
    }
    state.counters["vertices_per_frame"] = scene.Vertices();
}
BENCHMARK(BM_FrameOf200MovingShadowDecals)->Unit(benchmark::kMillisecond);

// 500 day-and-night decals of about a thousand vertices each through night frames: with the level held
// they keep their colours, and only a frame whose level moves rewrites them (the second run).
void BM_NightFrameOf500Decals(benchmark::State& state)
{
    TerrainScene scene;
    if (!scene.ready) {
        state.SkipWithError("the terrain scene did not start on the no-op renderer");
        return;
    }
    const bool falling = state.range(0) != 0;
    for (int i = 0; i < 500; ++i)
        scene.Add(RwV3d{scene.start.x + static_cast<float>(i % 25) * 12.0f - 150.0f, 0.0f,
                        scene.start.z + static_cast<float>(i / 25) * 12.0f - 120.0f},
                  44.0f, CQelPLDecal::kOnTerrain | CQelPLDecal::kDayNightColor, 0);
    const auto saved = CQelPLDecal::m_World.pfnIsDNChanging;
    CQelPLDecal::m_World.pfnIsDNChanging = [] { return true; }; // a darkened world tells every frame
    g_sQelWorldParam.WorldDNEffect = 128 * 0x010101u;
    for (CQelPLWorldDecal& decal : scene.decals)
        decal.Update(1.0f / 60.0f);
    unsigned int level = 128;
    for (auto _ : state) {
        if (falling)
            level = level == 128 ? 129 : 128;
        g_sQelWorldParam.WorldDNEffect = level * 0x010101u;
        for (CQelPLWorldDecal& decal : scene.decals)
            decal.Update(1.0f / 60.0f);
    }
    state.counters["vertices"] = scene.Vertices();
    g_sQelWorldParam.WorldDNEffect = 0;
    CQelPLDecal::m_World.pfnIsDNChanging = saved;
}
BENCHMARK(BM_NightFrameOf500Decals)->Arg(0)->Arg(1)->ArgName("level_moves")->Unit(benchmark::kMillisecond);

// A blade of grass: one thin upright box.
vyr::tools::PropModel PlantBlade()
{
    vyr::tools::PropModel blade;
    blade.boxes = {vyr::tools::PropBox{"blade", {0, 0.25f, 0}, {0.03f, 0.25f, 0.03f}, {60, 140, 50, 255}}};
    return blade;
}

// Writes the blade's model and plant set 1 of `perTile` blades a tile, clip distance 400, and loads the set.
bool LoadGrass(CQelPLPropertyContainer& properties, int perTile)
{
    const vyr::tools::Bytes model = vyr::tools::PropModelWriter::Clump(PlantBlade());
    std::filesystem::create_directories("plant");
    std::ofstream("plant/blade.dff", std::ios::binary)
        .write(reinterpret_cast<const char*>(model.data()), static_cast<std::streamsize>(model.size()));
    vyr_property::CPropertyWriter::PlantSet set;
    set.index = 1;
    set.name = "grass";
    set.numMin = set.numMax = perTile;
    set.models = {"blade.dff"};
    std::ofstream("plant.xml") << vyr_property::CPropertyWriter::PlantXml("plant\\", "plant\\", "400", {set});
    CQelPLResoucePackManager::GetInstance()->SetActiveTypeFlags(0);
    return properties.LoadPlant("plant.xml") == 1;
}

// The plant entity of one set whose tiles fill the camera's sector and its neighbours, every tile with the
// same number of blades, gathered for the camera 60 above and 80 behind the start.
struct PlantField {
    explicit PlantField(TerrainScene& scene, int perTile)
    {
        if (!LoadGrass(properties, perTile))
            return;
        plant.SetProperty(properties.GetProperty(PLENTITY_PLANT, "PLPlant"));
        CQelWorldFieldManager* fields = scene.worldEntity.GetFieldManager();
        fields->GetNeighborSectors(fields->GetSectorIdx(scene.start), sectorIndexes);
        sectorIndexes.push_back(fields->GetSectorIdx(scene.start));
        const int tiles = g_sQelWorldParam.WorldSectorTileNum * g_sQelWorldParam.WorldSectorTileNum;
        for (int index : sectorIndexes) {
            CQelWorldSector* pSector = fields->GetSector(index);
            if (pSector == nullptr)
                continue;
            auto grass = std::make_unique<sSECTOR_PLANT_SET_ATTR>();
            grass->iPlantSetIdx = 1;
            for (int tile = 0; tile < tiles; ++tile) {
                grass->vecPlantObj.push_back(std::make_unique<sSECTOR_PLANT_SET_ATTR::sSECTOR_PLANT_OBJ_ATTR>());
                grass->vecPlantObj.back()->iTileIdx = tile;
            }
            pSector->m_vecPlantSet.push_back(std::move(grass));
            plant.OnLoad(pSector);
            sectors.push_back(pSector);
        }
        // All of it at once, as while the game loads.
        plant.GrowPending(std::numeric_limits<int>::max());
        plant.Update(CQelPLPlant::kRebuildInterval);
        ready = !sectors.empty();
    }
    ~PlantField()
    {
        for (CQelWorldSector* pSector : sectors) {
            plant.OnUnload(pSector);
            pSector->m_vecPlantSet.clear();
        }
        properties.Destroy();
    }
    // The plants the gathered tiles hold, as the sector pass draws them.
    int Drawn()
    {
        int n = 0;
        for (CQelWorldSector* pSector : sectors)
            if (const auto* visible = plant.GetVisible(pSector))
                for (const auto& [name, lists] : *visible)
                    for (const std::vector<RwMatrix>* list : lists)
                        n += static_cast<int>(list->size());
        return n;
    }

    CQelPLPropertyContainer properties;
    CQelPLPlant plant;
    std::vector<int> sectorIndexes;
    std::vector<CQelWorldSector*> sectors;
    bool ready = false;
};

// Draws the frame with the camera, the no-op renderer's log left empty; false when the camera would not start.
template <class Draw>
bool PlantFrame(RwCamera* camera, Draw draw)
{
    ++RwEngineInstance->renderFrameCount;
    if (RwCameraBeginUpdate(camera) == nullptr)
        return false;
    draw();
    RwCameraEndUpdate(camera);
    rwgpuPresent();
    bgfx::noopLogClear();
    return true;
}

// The grass of 36 blades a tile round the start, or a skip when its scene did not start.
bool PlantsReady(benchmark::State& state, const TerrainScene& scene, const PlantField& field)
{
    if (!scene.ready || !field.ready)
        state.SkipWithError("the terrain scene or its plants did not start on the no-op renderer");
    return scene.ready && field.ready;
}

// A frame of the grass: the entity's update (a new gathering every eighth of a second) and the sector pass
// drawing each tile's batch of about 20,000 plants in view. Goal: about the fewest draws' floor below.
void BM_FrameOf20000Plants(benchmark::State& state)
{
    TerrainScene scene;
    PlantField field(scene, 36);
    if (!PlantsReady(state, scene, field))
        return;
    const auto frame = [&field, &scene] {
        field.plant.Update(1.0f / 60.0f);
        return PlantFrame(scene.camera->camera, [&field] {
            for (CQelWorldSector* pSector : field.sectors)
                field.plant.RenderSector(pSector);
        });
    };
    // The first frame bakes every tile's batch as it first comes into view: timed on its own.
    const auto start = std::chrono::steady_clock::now();
    if (!frame()) {
        state.SkipWithError("the camera did not start");
        return;
    }
    const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - start;
    for (auto _ : state)
        if (!frame())
            break;
    state.counters["plants_drawn"] = field.Drawn();
    state.counters["first_frame_ms"] = first.count();
}
BENCHMARK(BM_FrameOf20000Plants)->Iterations(20)->Unit(benchmark::kMillisecond);

// One tile's first draw: its 36 blades baked into a batch and drawn once, then dropped, as a tile that comes
// into view for the first time costs; the first frame of the grass above is 555 of them.
void BM_FirstDrawOfATilesBatch(benchmark::State& state)
{
    TerrainScene scene;
    PlantField field(scene, 36);
    if (!PlantsReady(state, scene, field))
        return;
    RpClump* model = nullptr;
    if (const auto it = field.plant.GetResources().find("blade.dff"); it != field.plant.GetResources().end())
        model = static_cast<RpClump*>(it->second.pResource->GetData());
    const std::vector<RwMatrix>* tile = nullptr;
    for (CQelWorldSector* pSector : field.sectors)
        if (const auto* visible = field.plant.GetVisible(pSector); visible != nullptr && !visible->empty())
            tile = visible->begin()->second.front();
    if (model == nullptr || tile == nullptr) {
        state.SkipWithError("no tile of grass in view");
        return;
    }
    for (auto _ : state)
        if (!PlantFrame(scene.camera->camera, [model, tile] {
                CQelPLPlantBatch batch;
                if (batch.Build(model, *tile))
                    batch.Render();
            }))
            break;
}
BENCHMARK(BM_FirstDrawOfATilesBatch)->Unit(benchmark::kMicrosecond);

// The same plants as one geometry per 8,000 blades, the fewest draws the engine's 16-bit indices allow: the
// floor a batched or instanced draw of the grass would reach.
void BM_SamePlantsInTheFewestDraws(benchmark::State& state)
{
    TerrainScene scene;
    PlantField field(scene, 36);
    if (!PlantsReady(state, scene, field))
        return;
    const RpGeometry* blade = nullptr;
    RpClump* model = nullptr;
    if (const auto it = field.plant.GetResources().find("blade.dff"); it != field.plant.GetResources().end())
        model = static_cast<RpClump*>(it->second.pResource->GetData());
    RpAtomic* one = nullptr;
    if (model != nullptr)
        RpClumpForAllAtomics(
            model,
            [](RpAtomic* a, void* out) {
                *static_cast<RpAtomic**>(out) = a;
                return a;
            },
            &one);
    blade = one != nullptr ? RpAtomicGetGeometry(one) : nullptr;
    if (blade == nullptr) {
        state.SkipWithError("the blade's model did not load");
        return;
    }
    // Every drawn plant's blade, baked into geometries of at most 8,000 blades.
    std::vector<RwMatrix> placed;
    for (CQelWorldSector* pSector : field.sectors)
        if (const auto* visible = field.plant.GetVisible(pSector))
            for (const auto& [name, lists] : *visible)
                for (const std::vector<RwMatrix>* list : lists)
                    placed.insert(placed.end(), list->begin(), list->end());
    const int vPer = blade->numVertices, tPer = blade->numTriangles;
    constexpr int kPerDraw = 8000;
    std::vector<RpAtomic*> batches;
    RwFrame* frame = RwFrameCreate();
    for (std::size_t first = 0; first < placed.size(); first += kPerDraw) {
        const int n = static_cast<int>(std::min<std::size_t>(kPerDraw, placed.size() - first));
        RpGeometry* g = RpGeometryCreate(vPer * n, tPer * n, GeometryPositions | GeometryPrelit);
        RpMaterial* material = RpMaterialCreate();
        for (int k = 0; k < n; ++k) {
            RwV3dTransformPoints(&g->morphTarget[0].verts[k * vPer], blade->morphTarget[0].verts, vPer,
                                 &placed[first + static_cast<std::size_t>(k)]);
            for (int v = 0; v < vPer; ++v)
                g->preLitLum[k * vPer + v] = blade->preLitLum[v];
            for (int t = 0; t < tPer; ++t) {
                const RpTriangle& from = blade->triangles[t];
                RpTriangle& to = g->triangles[k * tPer + t];
                RpGeometryTriangleSetVertexIndices(g, &to, static_cast<RwUInt16>(from.vertIndex[0] + k * vPer),
                                                   static_cast<RwUInt16>(from.vertIndex[1] + k * vPer),
                                                   static_cast<RwUInt16>(from.vertIndex[2] + k * vPer));
                RpGeometryTriangleSetMaterial(g, &to, material);
            }
        }
        RpMaterialDestroy(material);
        RpMorphTargetCalcBoundingSphere(&g->morphTarget[0], &g->morphTarget[0].boundingSphere);
        RpGeometryUnlock(g);
        RpAtomic* atomic = RpAtomicCreate();
        RpAtomicSetGeometry(atomic, g, 0);
        RpGeometryDestroy(g);
        RpAtomicSetFrame(atomic, frame);
        batches.push_back(atomic);
    }
    for (auto _ : state)
        if (!PlantFrame(scene.camera->camera, [&batches] {
                for (RpAtomic* atomic : batches)
                    atomic->renderCallBack(atomic);
            }))
            break;
    state.counters["plants_drawn"] = static_cast<double>(placed.size());
    state.counters["draws"] = static_cast<double>(batches.size());
    for (RpAtomic* atomic : batches) {
        RpAtomicSetFrame(atomic, nullptr);
        RpAtomicDestroy(atomic);
    }
    RwFrameDestroy(frame);
}
BENCHMARK(BM_SamePlantsInTheFewestDraws)->Iterations(20)->Unit(benchmark::kMillisecond);

// The grassy world in a scene: the plant entity the world makes, with set 1 of `perTile` blades a tile, and
// one grassy field east of the first window, which enters it as the camera walks east.
struct GrassScene {
    static constexpr int kGrassyField = 2 * kFieldsPerSide + 5;

    explicit GrassScene(int perTile) : world(kGrassyField)
    {
        if (!world.ready || !LoadGrass(properties, perTile))
            return;
        CQelPLGlobal::Init();
        if (manager.Create() != 1 || API_PLEffectCreate() != 1 || !CQelPLEntityFreeList::AllocFreeList())
            return;
        CQelPLSceneManagerFactory::ActiveSceneManager(&manager);
        if (!worldEntity.CreateWorld(start))
            return;
        manager.AddPLEntity(&worldEntity);
        plant = dynamic_cast<CQelPLPlant*>(manager.GetPlant());
        fields = worldEntity.GetFieldManager();
        camera = std::make_unique<TerrainCamera>(fields->GetWorld());
        camera->Follow(start);
        g_SetElapsedTime(kFrame60);
        fields->Update(start, kFrame60);
        ready = plant != nullptr && plant->GetPendingTiles() == 0;
    }
    ~GrassScene()
    {
        camera.reset();
        if (fields != nullptr)
            manager.RemovePLEntity(&worldEntity);
        worldEntity.Destroy();
        manager.Destroy();
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        CQelPLEntityFreeList::DeAllocFreeList();
        properties.Destroy();
    }
    // One frame of play at 60 a second: the terrain's update, the plants', then the sectors in view drawn with
    // their grass.
    void Frame(const RwV3d& at)
    {
        camera->Follow(at);
        fields->Update(at, kFrame60);
        plant->Update(kFrame60);
        RwCamera* pCamera = camera->camera;
        ++RwEngineInstance->renderFrameCount;
        if (RwCameraBeginUpdate(pCamera) == nullptr)
            return;
        for (int idx : g_vecVisibleSectors)
            if (CQelWorldSector* pSector = fields->GetSector(idx)) {
                RpQelWorldSectorRender(pSector->m_pWorldSector);
                QelWorldSectorPlantRender(pSector->m_pWorldSector);
            }
        RwCameraEndUpdate(pCamera);
        rwgpuPresent();
        bgfx::noopLogClear();
    }
    // The plants the sectors in view draw.
    int Drawn() const
    {
        int n = 0;
        for (int idx : g_vecVisibleSectors)
            if (const auto* visible = plant->GetVisible(fields->GetSector(idx)))
                for (const auto& [name, lists] : *visible)
                    for (const std::vector<RwMatrix>* list : lists)
                        n += static_cast<int>(list->size());
        return n;
    }

    static constexpr float kFrame60 = 1.0f / 60.0f;
    TerrainWorld world;
    CQelPLPropertyContainer properties;
    CQelPLVisualManager manager;
    CQelPLWorldEntity worldEntity;
    const RwV3d start = world.At(2.5f, 2.5f);
    CQelPLPlant* plant = nullptr;
    CQelWorldFieldManager* fields = nullptr;
    std::unique_ptr<TerrainCamera> camera;
    bool ready = false;
};

// The frames of a walk east at a field every 60 frames, as the grassy field (four sectors of 256 tiles) enters
// the window and is read, then standing until its grass has grown: every frame's update and draw, the terrain's
// and the plants', with the worst of them, and how long after its first read every plant of the field is there
// by the clock, the frames paced at 60 a second. Goals: no frame over 16.7 ms at 36 and 72 blades a tile, all grown within 0.5 s. With
// at_once the grass grows with its sector, as while the game loads (the loading thread's mutex is up): what
// a field read in play cost before its plants waited for the frames.
void BM_FrameThatLoadsAGrassySector(benchmark::State& state)
{
    GrassScene scene(static_cast<int>(state.range(0)));
    if (!scene.ready) {
        state.SkipWithError("the grassy scene did not start on the no-op renderer");
        return;
    }
    std::recursive_mutex loading;
    if (state.range(1) != 0)
        CQelLoadingController::GetInstance().SetMutex(&loading);
    for (auto _ : state) {
        std::vector<double> frames;
        double loading = 0.0, growing = 0.0;
        int growingFrames = 0, readingFrames = 0;
        // From the first frame that reads grass to the frame after which nothing waits, by the clock.
        int firstRead = -1, lastGrowing = -1;
        std::chrono::steady_clock::time_point readBegin, grownEnd;
        // Paced at 60 frames a second, as a shown frame is: a frame that took longer starts the next at once.
        constexpr auto kPace = std::chrono::microseconds(16667);
        auto tick = std::chrono::steady_clock::now();
        // 150 frames of walking, then standing until nothing waits, and a second more.
        for (int frame = 0, still = 0; frame < 150 || still < 60; ++frame) {
            std::this_thread::sleep_until(tick);
            const float t = 2.5f + static_cast<float>(std::min(frame, 150)) / 60.0f;
            const std::size_t before = scene.plant->GetPendingTiles();
            const auto begin = std::chrono::steady_clock::now();
            tick = std::max(tick + kPace, begin);
            scene.Frame(scene.world.At(t, 2.5f));
            const double ms = terrainMs(begin);
            const auto end = std::chrono::steady_clock::now();
            frames.push_back(ms);
            const std::size_t after = scene.plant->GetPendingTiles();
            if (after > before) {
                loading = std::max(loading, ms);
                ++readingFrames;
                if (firstRead < 0) {
                    firstRead = frame;
                    readBegin = begin;
                }
            }
            if (before > 0 || after > 0) {
                growing = std::max(growing, ms);
                ++growingFrames;
                lastGrowing = frame;
                grownEnd = end;
            }
            still = frame >= 150 && after == 0 ? still + 1 : 0;
        }
        const double worst = *std::max_element(frames.begin(), frames.end());
        std::sort(frames.begin(), frames.end());
        state.counters["worst_ms"] = worst;
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["worst_reading_ms"] = loading;
        state.counters["worst_growing_ms"] = growing;
        state.counters["frames_growing"] = growingFrames;
        state.counters["frames_over_16_7ms"] =
            static_cast<double>(frames.end() - std::upper_bound(frames.begin(), frames.end(), 16.7));
        state.counters["frames_reading_grass"] = readingFrames;
        state.counters["plants_drawn_at_end"] = scene.Drawn();
        // How long the grass read in play waits before every plant of it is there, by the clock.
        const double grownS =
            firstRead < 0 || lastGrowing < firstRead ? 0.0 : std::chrono::duration<double>(grownEnd - readBegin).count();
        state.counters["all_grown_s"] = grownS;
        std::printf("grassy sector, %d blades a tile%s: worst frame %.2f ms (reading %.2f, growing %.2f), %d frames "
                    "growing, all grown %.2f s after the first read by the clock, %zu frames over 16.7 ms\n",
                    static_cast<int>(state.range(0)), state.range(1) != 0 ? " (at once)" : "", worst, loading, growing,
                    growingFrames, grownS,
                    static_cast<std::size_t>(frames.end() - std::upper_bound(frames.begin(), frames.end(), 16.7)));
    }
    CQelLoadingController::GetInstance().SetMutex(nullptr);
}
BENCHMARK(BM_FrameThatLoadsAGrassySector)
    ->ArgsProduct({{36, 72}, {0, 1}})
    ->ArgNames({"blades", "at_once"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
