// Clump loading benchmarks over a 60,000-triangle model made by the stream
// writer, each reporting its comparison as a ratio in one run: loading from
// memory and from a file against reading the same bytes the same way plus building the
// meshes (goal: load ≤ 3 × read + mesh build, so `goal_ratio` ≤ 1), and
// tri-strip against tri-list mesh building.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpMesh.h"
#include "engine/RpWorld.h"
#include "engine/RwEngine.h"
#include "engine/RwStream.h"
#include "tests/engine/EngineDevice.h"
#include "tools/engine/EngineStreamWriter.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kGrid = 173; // 2 × 173² = 59,858 triangles over 30,276 vertices

double seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// Starts the engine once and remembers the result, so the three benches share one engine that
// stays up until the process ends. The world plugin is attached between init and open, where the
// engine still accepts plugins.
bool startEngine()
{
    static const bool started = [] {
        if (!installEngineDevice())
            return false;
        if (!RwEngineInit(nullptr, 0, 0x400000) || !RpWorldPluginAttach())
            return false;
        RwEngineOpenParams params{nullptr};
        return RwEngineOpen(&params) && RwEngineStart();
    }();
    return started;
}

vyr::tools::StreamGeometry grid(uint32_t flags)
{
    vyr::tools::StreamGeometry g;
    g.flags = flags | 0x02 | 0x10 | 0x04;
    g.numVertices = (kGrid + 1) * (kGrid + 1);
    vyr::tools::StreamMorphTarget mt;
    std::vector<std::array<float, 2>> uv;
    // Vertices go row by row, with both ends included, so kGrid cells have kGrid + 1 vertices a
    // side. The vertex at (x, y) has the index y * 174 + x, which the triangles below rely on.
    for (int y = 0; y <= kGrid; ++y)
        for (int x = 0; x <= kGrid; ++x) {
            mt.positions.push_back({float(x), float(y), 0});
            mt.normals.push_back({0, 0, 1});
            uv.push_back({x / float(kGrid), y / float(kGrid)});
        }
    // The sphere is centred on the grid. Its radius of 0.75 * 173 = 129.75 covers the corners,
    // which are about 122.3 away.
    mt.sphere = {kGrid / 2.0f, kGrid / 2.0f, 0, kGrid * 0.75f};
    g.morphTargets = {mt};
    g.texCoordSets = {uv};
    // The index must fit 16 bits. The last one here is 30,275; a kGrid above 255 would wrap.
    const auto v = [](int x, int y) { return static_cast<uint16_t>(y * (kGrid + 1) + x); };
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            // Two materials in bands, as models have.
            const uint16_t m = static_cast<uint16_t>((y / 16) % 2);
            // Splits a cell along the diagonal from (x + 1, y) to (x, y + 1), both halves wound
            // the same way. Cell (0, 0) gives 0, 1, 174 and 174, 1, 175. Rows 0 to 15 take
            // material 0, rows 16 to 31 material 1, and so on.
            g.triangles.push_back({v(x, y), v(x + 1, y), v(x, y + 1), m});
            g.triangles.push_back({v(x, y + 1), v(x + 1, y), v(x + 1, y + 1), m});
        }
    g.materialEntries = {-1, -1};
    g.materials.resize(2);
    return g;
}

// The model is made once and shared, so the cost of writing it stays out of the timed loads, and
// the memory and file cases read the same bytes.
const vyr::tools::Bytes& modelBytes()
{
    static const vyr::tools::Bytes bytes = [] {
        vyr::tools::StreamClump c;
        c.frames.resize(1);
        c.geometries = {grid(0x01)};
        c.atomics = {vyr::tools::StreamAtomic{}};
        vyr::tools::EngineStreamWriter writer;
        return writer.Clump(c);
    }();
    return bytes;
}

RpClump* loadFromMemory(const vyr::tools::Bytes& bytes)
{
    // The stream's memory block wants a pointer to writable bytes. The cast is harmless here
    // because the stream is opened for reading, so the shared model is not changed.
    RwMemory memory{const_cast<uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size())};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    RpClump* clump = nullptr;
    // The clump stays null when no clump chunk is found; the stream is closed either way and the
    // caller checks the result.
    if (RwStreamFindChunk(stream, rwID_CLUMP, nullptr, nullptr))
        clump = RpClumpStreamRead(stream);
    RwStreamClose(stream, &memory);
    return clump;
}

RpClump* loadFromFile(const std::string& path)
{
    RwStream* stream = RwStreamOpen(rwSTREAMFILENAME, rwSTREAMREAD, path.c_str());
    if (stream == nullptr)
        return nullptr;
    RpClump* clump = nullptr;
    if (RwStreamFindChunk(stream, rwID_CLUMP, nullptr, nullptr))
        clump = RpClumpStreamRead(stream);
    RwStreamClose(stream, nullptr);
    return clump;
}

// Reading the stream's bytes alone, in the engine's chunk-sized pieces.
double readBytes(const vyr::tools::Bytes& bytes, std::vector<uint8_t>& sink)
{
    // The clock starts before the stream is opened and stops after it is closed, as it does around
    // a load. The sink keeps its size between calls, so the first call alone pays for growing it.
    const auto t0 = Clock::now();
    RwMemory memory{const_cast<uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size())};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    sink.resize(bytes.size());
    RwStreamRead(stream, sink.data(), static_cast<uint32_t>(bytes.size()));
    RwStreamClose(stream, &memory);
    benchmark::DoNotOptimize(sink.data());
    return seconds(t0, Clock::now());
}

// The same from the file, so that the file case compares file with file.
double readFileBytes(const std::string& path, std::size_t size, std::vector<uint8_t>& sink)
{
    const auto t0 = Clock::now();
    RwStream* stream = RwStreamOpen(rwSTREAMFILENAME, rwSTREAMREAD, path.c_str());
    if (stream == nullptr)
        return 0;
    sink.resize(size);
    RwStreamRead(stream, sink.data(), static_cast<uint32_t>(size));
    RwStreamClose(stream, nullptr);
    benchmark::DoNotOptimize(sink.data());
    return seconds(t0, Clock::now());
}

// Building the model's meshes from its triangles, as the geometry's unlock does.
double buildMeshes(RpGeometry* geometry, uint32_t flags)
{
    // Swaps the strip flag for the one asked for (GeometryTriStrip or 0), then restores the old
    // flags at the end, so that one call does not change what the next one builds.
    const uint32_t saved = geometry->flags;
    geometry->flags = (saved & ~GeometryTriStrip) | flags;
    // Locking the triangles makes the unlock build the meshes anew. The lock itself is outside the
    // clock, so the result is the time of the build.
    RpGeometryLock(geometry, GeometryLockTriangles);
    const auto t0 = Clock::now();
    RpGeometryUnlock(geometry);
    const double s = seconds(t0, Clock::now());
    geometry->flags = saved;
    return s;
}

// Returning null from the callback ends the walk, so this finds the geometry of the first atomic.
// A clump without atomics gives null; the bench model has one.
RpGeometry* geometryOf(RpClump* clump)
{
    RpGeometry* found = nullptr;
    RpClumpForAllAtomics(
        clump,
        [](RpAtomic* a, void* d) -> RpAtomic* {
            *static_cast<RpGeometry**>(d) = RpAtomicGetGeometry(a);
            return nullptr;
        },
        &found);
    return found;
}

// Each iteration loads the model on the library's clock, then, with that clock paused, reads the
// same bytes and builds the meshes. The three are also summed with the bench's own clock, so the
// ratios compare work done side by side in one run.
void loadBench(benchmark::State& state, bool fromFile)
{
    if (!startEngine()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    const vyr::tools::Bytes& bytes = modelBytes();
    // In the scratch folder, removed however the bench ends: nothing of a run is left for the next.
    struct ScratchFile {
        // The process id in the name keeps runs at the same time from sharing a file. In the
        // memory case no file is written and the removal finds nothing to do.
        std::string path =
            (std::filesystem::temp_directory_path() / ("vyr_clump_bench_" + std::to_string(::getpid()) + ".dff"))
                .string();
        ~ScratchFile() { std::remove(path.c_str()); }
    } scratch;
    const std::string& path = scratch.path;
    if (fromFile) {
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    std::vector<uint8_t> sink;
    double load = 0, read = 0, mesh = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        RpClump* clump = fromFile ? loadFromFile(path) : loadFromMemory(bytes);
        load += seconds(t0, Clock::now());
        if (clump == nullptr) {
            state.SkipWithError("the model did not load");
            return;
        }
        state.PauseTiming();
        read += fromFile ? readFileBytes(path, bytes.size(), sink) : readBytes(bytes, sink);
        // Uses the geometry just loaded, so it must come before the clump is destroyed.
        mesh += buildMeshes(geometryOf(clump), GeometryTriStrip);
        RpClumpDestroy(clump);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["triangles"] = 2.0 * kGrid * kGrid;
    // All three are sums over the same iterations, so no division by the count is needed. A load
    // of 10 ms with a read of 1 ms and a mesh build of 8 ms gives 10 / (3 + 8) = 0.91, within the
    // goal.
    state.counters["goal_ratio"] = load / (3 * read + mesh);
    state.counters["load_over_read"] = load / read;
    // The share of a load that the mesh build would take, from the separate build and not from a
    // measurement inside the load.
    state.counters["mesh_share"] = mesh / load;
}

void BM_ClumpLoadFromMemory(benchmark::State& state)
{
    loadBench(state, false);
}
void BM_ClumpLoadFromFile(benchmark::State& state)
{
    loadBench(state, true);
}

// Rebuilds the meshes of one loaded clump as strips and then as lists in each iteration, so both
// see the same triangles and the same state of the machine.
void BM_TriStripAgainstTriList(benchmark::State& state)
{
    if (!startEngine()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    RpClump* clump = loadFromMemory(modelBytes());
    if (clump == nullptr) {
        state.SkipWithError("the model did not load");
        return;
    }
    RpGeometry* geometry = geometryOf(clump);
    double strip = 0, list = 0;
    for (auto _ : state) {
        strip += buildMeshes(geometry, GeometryTriStrip);
        list += buildMeshes(geometry, 0);
    }
    // Above 1 means that strips take longer to build than lists.
    state.counters["strip_over_list"] = strip / list;
    // From seconds in total to milliseconds per build.
    state.counters["strip_ms"] = 1000 * strip / static_cast<double>(state.iterations());
    state.counters["list_ms"] = 1000 * list / static_cast<double>(state.iterations());
    RpClumpDestroy(clump);
}

} // namespace

BENCHMARK(BM_ClumpLoadFromMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClumpLoadFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriStripAgainstTriList)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
