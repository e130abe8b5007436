// Line queries on 100,000 triangles with and without collision trees, in one
// run: two 50,000-triangle height-field geometries, and a world of the same
// field in four sectors with their trees against the plain walk of the
// geometries. The counter `plain_over_tree` is how many times faster the tree
// walk is (goal: at least 20).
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

// Runs the start once and keeps its result for both benches. The world plugin is attached before
// the collision plugin, which extends the world plugin's geometries and sectors, and both before
// the engine opens.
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

// Makes a field of 125 x 200 cells, 50,000 triangles, by writing it as a stream and reading it
// back. The 126 x 201 = 25,326 vertices fit the 16-bit indices. The height follows the local x, so
// fields at different origins have the same shape.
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
    // The radius of 130 covers the corners, which are about 118 from the centre in the plane.
    mt.sphere = {originX + kW / 2.0f, kH / 2.0f, 0, 130};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The cell's lower left vertex and the one a row above it. For cell (0, 0) these are 0
            // and 126, and the triangles are 0, 1, 126 and 1, 127, 126.
            const auto v = uint16_t(y * (kW + 1) + x);
            const auto up = uint16_t(v + kW + 1);
            g.triangles.push_back({v, uint16_t(v + 1), up, 0}); // normals up
            g.triangles.push_back({uint16_t(v + 1), uint16_t(up + 1), up, 0});
        }
    g.morphTargets = {mt};
    g.materialEntries = {-1};
    g.materials = {vyr::tools::StreamMaterial{}};
    // The tree is the sole difference between the two variants: positions and triangles are the
    // same, so the queries must find the same hits.
    if (withTree)
        g.extensions = {
            vyr::tools::StreamExtensions::Collision(vyr::tools::BuildCollisionTree(mt.positions, g.triangles, 8))};
    vyr::tools::EngineStreamWriter writer;
    vyr::tools::Bytes bytes = writer.Geometry(g);
    RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    RpGeometry* geometry = nullptr;
    // The geometry stays null if the chunk is missing. The bytes are local to this function, so
    // the stream must be closed before it returns.
    if (RwStreamFindChunk(stream, rwID_GEOMETRY, nullptr, nullptr))
        geometry = RpGeometryStreamRead(stream);
    RwStreamClose(stream, &memory);
    return geometry;
}

// The two height fields as one world of four 25,000-triangle sectors, split
// at x = 125 and, on each side, at y = 100, each sector with its tree.
RpWorld* heightWorld()
{
    using namespace vyr::tools;
    constexpr int kW = 125, kH = 100;
    // Makes one sector with its lower corner at (x0, y0). Both loops include the far edge, so
    // neighbouring sectors each hold their own copy of the border vertices.
    auto patch = [](float x0, float y0) {
        StreamWorldSector s;
        for (int y = 0; y <= kH; ++y)
            for (int x = 0; x <= kW; ++x) {
                const float px = x0 + float(x), py = y0 + float(y);
                // The right-hand patches subtract 125 so that their heights equal those of
                // heightField(125, ...), which count x from the field's own edge. At world x = 130
                // both take the sine of 5 * 0.3. If the two formulas part, the bench's comparison
                // of hits can fail.
                s.positions.push_back(
                    {px, py, std::sin((px - (x0 >= kW ? float(kW) : 0)) * 0.3f) * std::cos(py * 0.2f)});
            }
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const auto v = uint16_t(y * (kW + 1) + x);
                const auto up = uint16_t(v + kW + 1);
                s.triangles.push_back({v, uint16_t(v + 1), up, 0});
                s.triangles.push_back({uint16_t(v + 1), uint16_t(up + 1), up, 0});
            }
        // A product of a sine and a cosine stays within -1 and 1, so this box holds the sector's
        // surface.
        s.tightInf = {x0, y0, -1};
        s.tightSup = {x0 + kW, y0 + kH, 1};
        s.extensions = {StreamExtensions::Collision(BuildCollisionTree(s.positions, s.triangles, 8))};
        return StreamWorldNode::Leaf(s);
    };
    StreamWorld w;
    w.sup = {250, 200, 1};
    w.inf = {0, 0, -1};
    w.materialEntries = {-1};
    w.materials.resize(1);
    // The first argument picks the axis, 0 for x and 4 for y, and the second the place of the
    // split. The child below the split comes first: patch(0, 0) lies below y = 100 and patch(0,
    // kH) above it.
    w.root = StreamWorldNode::Plane(0, float(kW), StreamWorldNode::Plane(4, float(kH), patch(0, 0), patch(0, kH)),
                                    StreamWorldNode::Plane(4, float(kH), patch(kW, 0), patch(kW, kH)));
    Bytes bytes = EngineStreamWriter().World(w);
    RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    RpWorld* world = nullptr;
    if (RwStreamFindChunk(stream, rwID_WORLD, nullptr, nullptr))
        world = RpWorldStreamRead(stream);
    RwStreamClose(stream, &memory);
    return world;
}

// Returning the triangle lets the walk go on; null would end it at the first hit and the count
// would be short.
RpCollisionTriangle* countWorldHit(RpIntersection*, RpWorldSector*, RpCollisionTriangle* t, float, void* data)
{
    ++*static_cast<int64_t*>(data);
    return t;
}

RpCollisionTriangle* countHit(RpIntersection*, RpCollisionTriangle* t, float, void* data)
{
    ++*static_cast<int64_t*>(data);
    return t;
}

// Gives line k, the same on each call, so that both sides of a comparison cast the same lines. It
// runs from z = 5 to z = -5 and so crosses the surface, which lies between -1 and 1.
RpIntersection verticalLine(int k)
{
    RpIntersection i{};
    i.type = rpINTERSECTLINE;
    // Multiplying and wrapping scatters the lines over the 250 x 200 field: k = 7 gives x = 9.31
    // and y = 171.47. The fractions keep them off the cell edges and, as 0.31 + 0.47 is less than
    // 1, off the diagonals. A line on a shared edge could count for two triangles or differ
    // between the walks.
    const float x = float((k * 37) % 250) + 0.31f, y = float((k * 53) % 200) + 0.47f;
    i.t.line = {{x, y, 5}, {x, y, -5}};
    return i;
}

// Casts each line at all the geometries, also at the field it does not pass over, since a plain
// list has nothing to choose by.
int64_t castLines(const std::vector<RpGeometry*>& geometries, int lines)
{
    int64_t hits = 0;
    for (int k = 0; k < lines; ++k) {
        RpIntersection i = verticalLine(k);
        for (RpGeometry* g : geometries)
            RpCollisionGeometryForAllIntersections(g, &i, countHit, &hits);
    }
    return hits;
}

// The same lines against the world, where one call per line covers all the sectors.
int64_t castLines(RpWorld* world, int lines)
{
    int64_t hits = 0;
    for (int k = 0; k < lines; ++k) {
        RpIntersection i = verticalLine(k);
        RpCollisionWorldForAllIntersections(world, &i, countWorldHit, &hits);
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
    // Both walks run in each iteration, and the middle clock reading ends one and starts the
    // other. The library's own time covers the two together, so the counters below carry the
    // comparison.
    for (auto _ : state) {
        const auto a = Clock::now();
        treeHits += castLines(tree, kLines);
        const auto b = Clock::now();
        plainHits += castLines(plain, kLines);
        const auto c = Clock::now();
        treeTime += b - a;
        plainTime += c - b;
    }
    // A tree that missed triangles would look fast, so the speed counts only if both walks found
    // the same number of hits.
    if (plainHits != treeHits)
        state.SkipWithError("the tree and the plain walk disagree");
    // Both times are in the clock's own ticks, so the unit cancels out. The floor of 1 prevents a
    // division by zero when the tree time is below one tick.
    state.counters["plain_over_tree"] = double(plainTime.count()) / double(std::max<int64_t>(1, treeTime.count()));
    // One iteration casts kLines lines, so 10 iterations are divided by 640.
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

// Compares one world of four sectors, each with a tree, with the plain walk of the two geometries.
// This works because heightWorld gives the same surface, divided differently.
void BM_WorldLineQueriesTreeAgainstPlainWalk(benchmark::State& state)
{
    if (!startEngine()) {
        state.SkipWithError("the engine's device driver is not built");
        return;
    }
    RpWorld* world = heightWorld();
    const std::vector<RpGeometry*> plain{heightField(0, false), heightField(125, false)};
    if (world == nullptr) {
        state.SkipWithError("the world did not read");
        return;
    }
    constexpr int kLines = 64;
    using Clock = std::chrono::steady_clock;
    Clock::duration plainTime{}, treeTime{};
    int64_t plainHits = 0, treeHits = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        treeHits += castLines(world, kLines);
        const auto b = Clock::now();
        plainHits += castLines(plain, kLines);
        const auto c = Clock::now();
        treeTime += b - a;
        plainTime += c - b;
    }
    // Hits are compared as totals over all iterations; this also checks that the sectors leave no
    // gap and count no triangle twice under the lines cast.
    if (plainHits != treeHits)
        state.SkipWithError("the world's trees and the plain walk disagree");
    state.counters["plain_over_tree"] = double(plainTime.count()) / double(std::max<int64_t>(1, treeTime.count()));
    state.counters["tree_us_per_line"] =
        std::chrono::duration<double, std::micro>(treeTime).count() / double(state.iterations() * kLines);
    RpWorldDestroy(world);
    for (RpGeometry* g : plain)
        RpGeometryDestroy(g);
}
BENCHMARK(BM_WorldLineQueriesTreeAgainstPlainWalk)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
