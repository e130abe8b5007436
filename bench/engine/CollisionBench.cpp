// Line queries on 100,000 triangles (two 50,000-triangle height fields, each
// a geometry) with and without their collision trees, in one run: the
// counter `plain_over_tree` is how many times faster the tree walk is (goal:
// at least 20).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/RpCollision.h"
#include "engine/RpCollisionQuery.h"
#include "engine/RpGeometry.h"
#include "engine/RpWorld.h"
#include "engine/RwEngine.h"
#include "engine/RwStream.h"
#include "tests/engine/EngineDevice.h"
#include "tools/engine/EngineStreamWriter.h"

namespace {

bool startEngine()
{
    static const bool started = [] {
        if (!installEngineDevice())
            return false;
        if (!RwEngineInit(nullptr, 1, 0x400000))
            return false;
        if (!RpWorldPluginAttach() || !RpCollisionPluginAttach())
            return false;
        RwEngineOpenParams params{nullptr};
        return RwEngineOpen(&params) && RwEngineStart();
    }();
    return started;
}

RpGeometry* heightField(float originX, bool withTree)
{
    constexpr int kW = 125, kH = 200;
    vyr::tools::StreamGeometry g;
    g.flags = 0x02;
    g.numVertices = (kW + 1) * (kH + 1);
    vyr::tools::StreamMorphTarget mt;
    for (int y = 0; y <= kH; ++y)
        for (int x = 0; x <= kW; ++x)
            mt.positions.push_back(
                {originX + float(x), float(y), std::sin(float(x) * 0.3f) * std::cos(float(y) * 0.2f)});
    mt.sphere = {originX + kW / 2.0f, kH / 2.0f, 0, 130};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const auto v = uint16_t(y * (kW + 1) + x);
            const auto up = uint16_t(v + kW + 1);
            g.triangles.push_back({v, uint16_t(v + 1), up, 0}); // normals up
            g.triangles.push_back({uint16_t(v + 1), uint16_t(up + 1), up, 0});
        }
    g.morphTargets = {mt};
    g.materialEntries = {-1};
    g.materials = {vyr::tools::StreamMaterial{}};
    if (withTree)
        g.extensions = {
            vyr::tools::StreamExtensions::Collision(vyr::tools::BuildCollisionTree(mt.positions, g.triangles, 8))};
    vyr::tools::EngineStreamWriter writer;
    vyr::tools::Bytes bytes = writer.Geometry(g);
    RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    RpGeometry* geometry = nullptr;
    if (RwStreamFindChunk(stream, rwID_GEOMETRY, nullptr, nullptr))
        geometry = RpGeometryStreamRead(stream);
    RwStreamClose(stream, &memory);
    return geometry;
}

RpCollisionTriangle* countHit(RpIntersection*, RpCollisionTriangle* t, float, void* data)
{
    ++*static_cast<int64_t*>(data);
    return t;
}

int64_t castLines(const std::vector<RpGeometry*>& geometries, int lines)
{
    int64_t hits = 0;
    for (int k = 0; k < lines; ++k) {
        RpIntersection i{};
        i.type = rpINTERSECTLINE;
        const float x = float((k * 37) % 250) + 0.31f, y = float((k * 53) % 200) + 0.47f;
        i.t.line = {{x, y, 5}, {x, y, -5}};
        for (RpGeometry* g : geometries)
            RpCollisionGeometryForAllIntersections(g, &i, countHit, &hits);
    }
    return hits;
}

void BM_LineQueriesTreeAgainstPlainWalk(benchmark::State& state)
{
    if (!startEngine()) {
        state.SkipWithError("the engine's device driver is not built");
        return;
    }
    const std::vector<RpGeometry*> plain{heightField(0, false), heightField(125, false)};
    const std::vector<RpGeometry*> tree{heightField(0, true), heightField(125, true)};
    constexpr int kLines = 64;
    using Clock = std::chrono::steady_clock;
    Clock::duration plainTime{}, treeTime{};
    int64_t plainHits = 0, treeHits = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        treeHits += castLines(tree, kLines);
        const auto b = Clock::now();
        plainHits += castLines(plain, kLines);
        const auto c = Clock::now();
        treeTime += b - a;
        plainTime += c - b;
    }
    if (plainHits != treeHits)
        state.SkipWithError("the tree and the plain walk disagree");
    state.counters["plain_over_tree"] = double(plainTime.count()) / double(std::max<int64_t>(1, treeTime.count()));
    state.counters["tree_us_per_line"] =
        std::chrono::duration<double, std::micro>(treeTime).count() / double(state.iterations() * kLines);
    state.counters["plain_us_per_line"] =
        std::chrono::duration<double, std::micro>(plainTime).count() / double(state.iterations() * kLines);
    for (RpGeometry* g : plain)
        RpGeometryDestroy(g);
    for (RpGeometry* g : tree)
        RpGeometryDestroy(g);
}
BENCHMARK(BM_LineQueriesTreeAgainstPlainWalk)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
