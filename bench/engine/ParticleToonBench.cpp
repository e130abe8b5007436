// Particle and toon outline costs per frame: updating 10,000 particles into
// a separate-array tank and an interleaved one, finding and pushing out the
// outlines of a 20,000-triangle mesh, and batching 5,000 edge quads.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpPTank.h"
#include "engine/RpPrtAdv.h"
#include "engine/RpPrtStd.h"
#include "engine/RpPrtStdCallBacks.h"
#include "engine/RpToon.h"
#include "engine/RpToonEdge.h"
#include "engine/RpWorld.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "tests/engine/EngineDevice.h"

namespace {

// Starts the engine once per process. The lambda runs on the first call and its result is kept, so
// later benchmarks share the running engine, and a failed start is reported again without a retry.
bool startEngine()
{
    static const bool started = [] {
        if (!installEngineDevice())
            return false;
        if (!RwEngineInit(nullptr, 1, 0x400000))
            return false;
        // Plugins have to be attached between init and open, because they extend engine objects
        // whose layout is fixed once the engine opens.
        if (!RpWorldPluginAttach() || !RpPTankPluginAttach() || !RpPrtStdPluginAttach() || !RpPrtAdvPluginAttach() ||
            !RpToonPluginAttach())
            return false;
        RwEngineOpenParams params{nullptr};
        return RwEngineOpen(&params) && RwEngineStart();
    }();
    return started;
}

// An emitter with colour and size writing a tank of 10,000 particles.
void BM_PrtStdUpdate10000Particles(benchmark::State& state)
{
    if (!startEngine()) {
        state.SkipWithError("the engine's device driver is not built");
        return;
    }
    const bool interleaved = state.range(0) != 0;
    const RpPrtAdvSettings settings{};
    RpPrtStdEmitterClass* e = RpPrtAdvEClassStdCreate(0x1 | 0x2 | 0x10 | 0x20, &settings);
    RpAtomic* atomic = RpPrtStdAtomicCreate(e, nullptr);
    // The emitter's class is still read through emtClass below, so this relies on the destroy
    // giving up only the local hold on it.
    RpPrtStdEClassDestroy(e);
    RpPrtStdEmitter* emitter = RpPrtStdAtomicGetEmitter(atomic);
    RpPrtStdParticleClass* p = RpPrtAdvPClassStdCreate(0x2 | 0x4 | 0x20 | 0x40, &settings);
    RpPrtStdEmitterSetPClass(emitter, p, 10000);
    RpPrtStdPClassDestroy(p);
    // The place of a property inside the emitter depends on its class, so the offset is looked up
    // in the class's property table before the data is cast.
    auto* basic = rpPrtStdProperty<RpPrtStdEmitterBasic>(
        emitter, RpPrtStdPropTabGetPropOffset(emitter->emtClass->propTab, rpPRTSTDPROPERTYCODEEMITTERSTANDARD));
    auto* link = rpPrtStdProperty<RpPrtStdEmitterTank>(
        emitter, RpPrtStdPropTabGetPropOffset(emitter->emtClass->propTab, rpPRTSTDPROPERTYCODEEMITTERPTANK));
    // The limit and the batch size are both 10,000, so one emission can fill the tank. Lifetime
    // and emission gap are 1e9, far beyond the time simulated here, which keeps the population
    // constant while it is measured.
    basic->maxPrt = 10000;
    basic->emtPrtEmit = 10000;
    basic->prtLife = 1e9f;
    basic->emtEmitGap = 1e9f;
    basic->prtInitDir = RwV3d{0, 1, 0};
    basic->prtInitVel = 1.0f;
    basic->prtInitDirVar = RwV3d{0.5f, 0.5f, 0.5f};
    basic->force = RwV3d{0, -9.8f, 0};
    // Argument 1 links an explicitly created tank of the same 10,000 capacity; argument 0 leaves
    // the emitter with the tank it already has.
    if (interleaved)
        RpPrtStdEmitterLinkPTank(emitter, RpPTankAtomicCreate(10000, 0x20000000 | 0x02 | 0x04, 0));
    // The first update runs untimed and with no time elapsed, so the work of filling the tank
    // stays out of the measured loop. Later updates each advance a sixtieth of a second.
    float dt = 0.0f;
    RpPrtStdAtomicUpdate(atomic, &dt);
    dt = 1.0f / 60.0f;
    for (auto _ : state) {
        RpPrtStdAtomicUpdate(atomic, &dt);
        benchmark::DoNotOptimize(link->numPrt);
    }
    // The rate below assumes 10,000 particles in every update, so a run that ends with another
    // number is marked as an error.
    if (link->numPrt != 10000)
        state.SkipWithError("the emitter did not hold its particles");
    state.SetItemsProcessed(state.iterations() * 10000);
    RpAtomicDestroy(atomic);
}
BENCHMARK(BM_PrtStdUpdate10000Particles)->ArgName("interleaved")->Arg(0)->Arg(1);

// A closed grid sphere of 2 × 100 × 100 triangles with its edges.
RpToonGeo* toonSphere(std::vector<RwV3d>& points)
{
    // 101 rings of 100 points give 10,100 vertices, which fit 16-bit indices, and the 100 bands
    // between them give 20,000 triangles.
    constexpr int rings = 101, segments = 100;
    points.clear();
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // The half step keeps the first and last rings off the poles, where all their points
            // would coincide. The edges around those two rings therefore belong to one triangle
            // each.
            const float theta = 3.14159265f * (float(r) + 0.5f) / float(rings);
            const float phi = 6.2831853f * float(s) / float(segments);
            points.push_back(RwV3d{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)});
        }
    std::vector<std::array<uint16_t, 3>> tris;
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<uint16_t>(r * segments + s);
            // The modulo joins segment 99 back to segment 0, so the seam shares its vertices and
            // edges instead of duplicating them.
            const auto b = static_cast<uint16_t>(r * segments + (s + 1) % segments);
            const auto c = static_cast<uint16_t>((r + 1) * segments + s);
            const auto d = static_cast<uint16_t>((r + 1) * segments + (s + 1) % segments);
            // Both halves of the quad wind the same way: the first runs the diagonal from c to b
            // and the second from b to c.
            tris.push_back({a, c, b});
            tris.push_back({b, c, d});
        }
    RpToonGeo* g = _rpToonGeoInit(static_cast<int32_t>(points.size()), static_cast<int32_t>(tris.size()));
    std::map<std::pair<uint16_t, uint16_t>, int32_t> index;
    std::vector<RpToonEdge> edges;
    for (std::size_t t = 0; t < tris.size(); ++t) {
        std::copy(tris[t].begin(), tris[t].end(), g->triangles[t].vertIndex);
        const RwV3d &p0 = points[tris[t][0]], &p1 = points[tris[t][1]], &p2 = points[tris[t][2]];
        const RwV3d u{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z}, v{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
        // The plain cross product of two sides, not normalised, so its length is twice the
        // triangle's area.
        g->faceNormals[t] = RwV3d{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        for (int k = 0; k < 3; ++k) {
            // Putting the smaller index first gives an edge the same key from either neighbour,
            // whichever way that triangle runs along it.
            const auto key = std::minmax(tris[t][k], tris[t][(k + 1) % 3]);
            // The candidate index is the next free place in edges. A new key appends an edge with
            // this triangle as its first face and 0xFFFF as the second; a known key returns the
            // earlier index, and this triangle becomes the second face. The mesh ends up with
            // 30,100 edges.
            auto [it, fresh] = index.emplace(key, static_cast<int32_t>(edges.size()));
            if (fresh)
                edges.push_back(RpToonEdge{
                    {key.first, key.second}, {static_cast<uint16_t>(t), 0xFFFF}, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}});
            else
                edges[static_cast<std::size_t>(it->second)].face[1] = static_cast<uint16_t>(t);
        }
    }
    // The edge count has to be set before the copy, which writes through g->edges.
    _rpToonGeoSetEdges(g, static_cast<int32_t>(edges.size()), 0, 2);
    std::copy(edges.begin(), edges.end(), g->edges);
    // On a unit sphere around the origin a point's position is also its outward normal, so the
    // points serve directly.
    for (std::size_t i = 0; i < points.size(); ++i)
        g->extrusionVertexNormals[i] = points[i];
    RpToonInk* ink = RpToonInkCreate();
    ink->width = 0.01f;
    ink->baseScale = 1.0f;
    RpToonGeoSetSilhouetteInk(g, ink);
    RpToonInkDestroy(ink);
    return g;
}

// Makes a camera the engine's current one for as long as the object lives, so it must stay in
// scope around the render calls.
struct ToonBenchCamera {
    RwCamera* camera = RwCameraCreate();
    RwFrame* frame = RwFrameCreate();
    ToonBenchCamera()
    {
        RwCameraSetFrame(camera, frame);
        const RwV3d at{0, 0, -4};
        // Puts the camera four units back on z, three from the nearest point of the unit sphere.
        RwFrameTranslate(frame, &at, 1);
        RwEngineInstance->currentCamera = camera;
    }
    ~ToonBenchCamera()
    {
        // Cleared first so the engine never points at a destroyed camera; the frame goes last
        // because the camera refers to it.
        RwEngineInstance->currentCamera = nullptr;
        RwCameraDestroy(camera);
        RwFrameDestroy(frame);
    }
};

void BM_ToonSilhouettes20000Triangles(benchmark::State& state)
{
    if (!startEngine()) {
        state.SkipWithError("the engine's device driver is not built");
        return;
    }
    std::vector<RwV3d> points;
    RpToonGeo* g = toonSphere(points);
    ToonBenchCamera camera;
    for (auto _ : state) {
        _rpToonBruteSilhouetteRender(g, points.data(), nullptr, false);
        _rpToonCreaseRender(g, points.data(), nullptr);
        // Makes the compiler treat memory as observed, so results written by the two passes cannot
        // be optimised away.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * g->numTriangles);
    _rpToonGeoDestroy(g);
}
BENCHMARK(BM_ToonSilhouettes20000Triangles);

void BM_ToonEdgeBatching5000Quads(benchmark::State& state)
{
    if (!startEngine()) {
        state.SkipWithError("the engine's device driver is not built");
        return;
    }
    ToonBenchCamera camera;
    for (auto _ : state) {
        // The number announced here must match the quads appended below. One iteration is a full
        // batch: prepare, append, submit.
        _rpToonEdgeRenderPrepareSubmit(5000);
        for (int q = 0; q < 5000; ++q) {
            const RwV3d a{float(q), 0, 2}, b{float(q), 1, 2};
            const RwV2d pa{float(q), 0.1f}, pb{float(q), 1.1f};
            _rpToonEdgeRenderAppendQuad(&a, &b, &pa, &pb, 0xFF000000u);
        }
        _rpToonEdgeRenderSubmit();
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_ToonEdgeBatching5000Quads);

} // namespace
BENCHMARK_MAIN();
