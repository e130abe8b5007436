// Characters on the no-op device: the frame of 200, 400 and 800 skinned
// figures (the scene's update walk and the culling test) with the allocations it
// makes (goal: 400 within 6 ms, 800 within 12 ms, none allocated), the bone
// scaling of one figure, the load of 1,000 animation tables of 80 animations
// with 5 events each against reading their bytes, and one render or stage
// state call of the mesh pipes.
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/BenchSizes.h"
#include "bench/presentation/BenchScene.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/types/RwMatrixRules.h"
#include "port/device/BgfxD3D9States.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelTypeAnimTable.h"
#include "shared/io/QelFileSerializer.h"
#include "tests/engine/RasterCamera.h"
#include "tests/presentation/FigureWorld.h"
#include "tools/property/ModelRecordWriter.h"

namespace {

constexpr int kMostFigures = 800;

// The engine, the figure's files and 800 figures standing in a grid in front of the camera; a frame of n
// figures runs the first n.
struct SCrowd {
    SCrowd()
    {
        if (!world.Started())
            return;
        CQelPLEntityFreeList::AllocFreeList();
        CQelPLAttach::AllocFreeList();
        camera = createRasterCamera(640, 480, 300.0f);
        const RwV3d at{0, 1.0f, -20.0f};
        RwFrameTranslate(RwCameraGetFrame(camera), &at, CombineReplace);
        CQelPLGlobal::m_RwCamera = camera;
        characters = bench_scene::MakeCrowd(world, kMostFigures);
        // Materials are classified when a figure's looks are set, not each frame.
        for (CQelPLCharacter* character : characters)
            character->UpdateMaterialSkinInfo();
    }
    ~SCrowd()
    {
        bench_scene::DeleteCrowd(characters);
        if (camera != nullptr) {
            CQelPLGlobal::m_RwCamera = nullptr;
            destroyRasterCamera(camera);
            CQelPLAttach::DeAllocFreeList();
            CQelPLEntityFreeList::DeAllocFreeList();
        }
    }
    FigureWorld world;
    RwCamera* camera = nullptr;
    std::vector<CQelPLCharacter*> characters;
};

SCrowd& crowd()
{
    static SCrowd c;
    return c;
}

void BM_FrameOfCharacters(benchmark::State& state)
{
    SCrowd& c = crowd();
    const auto figures = static_cast<std::size_t>(state.range(0));
    if (c.characters.size() < figures) {
        state.SkipWithError("the figures were not made");
        return;
    }
    // The figures in a scene of their own, whose update is the client's: its walk over the update groups
    // (CQelPLVisualManager::UpdateEntities) steps each figure, asking the ones after it for their memory first.
    CQelPLVisualManager scene;
    if (scene.Create() != 1) {
        state.SkipWithError("the scene did not start");
        return;
    }
    const std::span<CQelPLCharacter* const> frameFigures(c.characters.data(), figures);
    for (CQelPLCharacter* character : frameFigures)
        scene.AddPLEntity(character);
    // A first frame, untimed: the walk keeps its storage from then on.
    scene.Update(1.0f / 60.0f);
    unsigned short frame = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = vyr_bench::g_allocations.load(std::memory_order_relaxed);
        ++frame;
        // What the client's frame does for each figure: the scene's update, then the culling test its draw asks.
        scene.Update(1.0f / 60.0f);
        for (CQelPLCharacter* character : frameFigures)
            benchmark::DoNotOptimize(character->CullingTest(c.camera, frame));
        allocations += vyr_bench::g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // Twice the figures, twice the time: 6 ms for 400.
    state.counters["goal_ms"] = 6.0 * static_cast<double>(figures) / 400.0;
    // The figures are the crowd's: they leave the scene before it goes.
    for (CQelPLCharacter* character : frameFigures)
        scene.RemovePLEntity(character);
    scene.Destroy();
}
BENCHMARK(BM_FrameOfCharacters)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Apply(vyr_bench::MedianOfRepetitions)
    ->Unit(benchmark::kMillisecond);

void BM_BoneScalingOfOneFigure(benchmark::State& state)
{
    SCrowd& c = crowd();
    if (c.characters.empty()) {
        state.SkipWithError("no figure");
        return;
    }
    CQelPLCharacter* character = c.characters.front();
    for (auto _ : state) {
        character->UpdatePreBoneScale();
        character->UpdatePostBoneScale();
    }
}
BENCHMARK(BM_BoneScalingOfOneFigure)->Unit(benchmark::kMicrosecond);

// 1,000 tables of 80 animations with 5 events each (a foot step, a sound, a trace and two hits), one file.
struct STables {
    STables()
    {
        using vyr_property::AnimEvent;
        using vyr_property::CModelRecordWriter;
        AnimEvent step = CModelRecordWriter::Fixed(5, 0.25f, 16);
        CModelRecordWriter::PutU32(step.body, 8, 3);
        AnimEvent sound = CModelRecordWriter::Fixed(4, 0.5f, 292);
        CModelRecordWriter::PutText(sound.body, 8, "step.wav");
        AnimEvent trace = CModelRecordWriter::Fixed(8, 0.1f, 176);
        CModelRecordWriter::PutText(trace.body, 24, "Bip01 R Hand");
        vyr_property::HitEvent hit;
        hit.time = 0.4f;
        hit.damage = 60;
        hit.bone = "Bip01 R Hand";
        const AnimEvent hitEvent = CModelRecordWriter::Hit(hit);
        std::vector<vyr_property::AnimRecord> records;
        for (std::uint32_t id = 0; id < 80; ++id)
            records.push_back(
                {"anim_" + std::to_string(id) + ".anm", 1000 + id, 1.0f, 0, {step, sound, trace, hitEvent, hitEvent}});
        const vyr_property::Bytes one = CModelRecordWriter::AnimTable("anim\\figure\\", records);
        tableSize = one.size();
        path = std::filesystem::temp_directory_path() / ("vyr_anim_tables_" + std::to_string(::getpid()) + ".bin");
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < kTables; ++i)
            out.write(reinterpret_cast<const char*>(one.data()), static_cast<std::streamsize>(one.size()));
    }
    ~STables() { std::filesystem::remove(path); }
    std::vector<std::uint8_t> Read() const
    {
        std::vector<std::uint8_t> bytes(tableSize * kTables);
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
            std::fclose(f);
        }
        return bytes;
    }
    static constexpr int kTables = 1000;
    std::size_t tableSize = 0;
    std::filesystem::path path;
};

STables& tables()
{
    static STables t;
    return t;
}

void BM_AnimTablesFread(benchmark::State& state)
{
    const STables& t = tables();
    for (auto _ : state)
        benchmark::DoNotOptimize(t.Read());
}
BENCHMARK(BM_AnimTablesFread)->Unit(benchmark::kMillisecond);

void BM_AnimTablesLoad(benchmark::State& state)
{
    const STables& t = tables();
    for (auto _ : state) {
        CQelFileSerializer in;
        if (!in.LoadFile(t.path.c_str(), false, nullptr)) {
            state.SkipWithError("the file did not load");
            return;
        }
        for (int i = 0; i < STables::kTables; ++i) {
            CQelTypeAnimTable table;
            if (!table.LoadSerialize(in)) {
                state.SkipWithError("a table did not load");
                return;
            }
            benchmark::DoNotOptimize(table.GetTypeAnimMap().size());
        }
    }
}
BENCHMARK(BM_AnimTablesLoad)->Unit(benchmark::kMillisecond);

// The pipes set a stage state, a render state or a texture factor per call; most repeat the cached value.
void BM_PipeStateCall(benchmark::State& state)
{
    if (crowd().camera == nullptr) {
        state.SkipWithError("no engine");
        return;
    }
    std::uint32_t i = 0;
    for (auto _ : state) {
        RwD3D9SetTextureStageState(1, 1, (i & 8) != 0 ? 4 : 1);
        RwD3D9SetRenderState(60, 0xFF000000u | (i & 0xF0));
        ++i;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);
}
BENCHMARK(BM_PipeStateCall);

// Every call a new value: the state reaches the GPU layer's shadow each time.
void BM_PipeStateCallChanging(benchmark::State& state)
{
    if (crowd().camera == nullptr) {
        state.SkipWithError("no engine");
        return;
    }
    std::uint32_t i = 0;
    for (auto _ : state) {
        RwD3D9SetTextureStageState(1, 1, (i & 1) != 0 ? 4 : 1);
        RwD3D9SetRenderState(60, 0xFF000000u | i);
        ++i;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);
}
BENCHMARK(BM_PipeStateCallChanging);

} // namespace

BENCHMARK_MAIN();
