// Instancing of a 60,000-triangle atomic through the atomic all-in-one node
// on the no-op renderer: the full instancing (index buffer, sorting, vertex
// writers) each iteration, and the reuse of a current entry for comparison.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpWorld.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwResources.h"
#include "engine/RxPipeline.h"
#include "port/device/BgfxAtomicAllInOne.h"
#include "port/bgfx/NoopLog.h"
#include "port/device/BgfxDevice.h"
#include "port/gpu/rwgpu.h"

namespace {

// 174 x 174 gives 30,276 vertices, so the largest index fits uint16_t; a side above 256 would wrap
// the indices built below.
constexpr int kGridSide = 174; // 173 x 173 cells x 2 = 59,858 triangles

// Owns a running engine plus the one-node pipeline and the atomic that both benchmarks execute.
// Each benchmark function builds its own, so the setup stays outside the timed loop.
struct Scene {
    RxPipeline* pipeline = nullptr;
    RpMaterial* material = nullptr;
    RpAtomic* atomic = nullptr;

    Scene()
    {
        RwBgfxSetBackend(RWGPU_BACKEND_NOOP);
        RwBgfxSetDisplaySize(64, 64);
        RwEngineInit(nullptr, 1, 0x4000000);
        // Plugins extend the engine's object types, so they attach after init and before open,
        // when those sizes become fixed.
        RpWorldPluginAttach();
        RwEngineOpenParams params{nullptr};
        RwEngineOpen(&params);
        RwEngineStart();
        pipeline = RxPipelineCreate();
        uint32_t first = 0;
        RxPipelineLock(pipeline);
        RxLockedPipeAddFragment(pipeline, &first, RxNodeDefinitionGetD3D9AtomicAllInOne(), nullptr);
        RxLockedPipeUnlock(pipeline);
        material = RpMaterialCreate();
        const int cells = kGridSide - 1;
        RpGeometry* g = RpGeometryCreate(kGridSide * kGridSide, 2 * cells * cells,
                                         GeometryPositions | GeometryNormals | GeometryTextured | GeometryTriStrip);
        int t = 0;
        for (int r = 0; r < cells; ++r)
            for (int c = 0; c < cells; ++c) {
                // Corners of one cell. For r = 1, c = 2: a = 176, b = 177, d = 350, e = 351,
                // giving triangles (176, 177, 350) and (177, 351, 350), which share the diagonal
                // b-d and wind the same way.
                const auto a = uint16_t(r * kGridSide + c), b = uint16_t(a + 1), d = uint16_t(a + kGridSide),
                           e = uint16_t(d + 1);
                RpGeometryTriangleSetVertexIndices(g, &g->triangles[t], a, b, d);
                RpGeometryTriangleSetMaterial(g, &g->triangles[t++], material);
                RpGeometryTriangleSetVertexIndices(g, &g->triangles[t], b, e, d);
                RpGeometryTriangleSetMaterial(g, &g->triangles[t++], material);
            }
        for (int i = 0; i < kGridSide * kGridSide; ++i) {
            // Must use the same row-major numbering as the triangles: vertex 176 lies at column 2,
            // row 1.
            g->morphTarget[0].verts[i] = RwV3d{float(i % kGridSide), float(i / kGridSide), 0};
            g->morphTarget[0].normals[i] = RwV3d{0, 0, 1};
            g->texCoords[0][i] = RwTexCoords{float(i % kGridSide) / kGridSide, float(i / kGridSide) / kGridSide};
        }
        // Unlocking builds the meshes from the triangles, so indices and materials have to be set
        // by now.
        RpGeometryUnlock(g);
        atomic = RpAtomicCreate();
        RpAtomicSetGeometry(atomic, g, 0);
        // The atomic holds its own reference; this drops the creator's, and the geometry lives
        // until the atomic is destroyed.
        RpGeometryDestroy(g);
        RpAtomicSetFrame(atomic, RwFrameCreate());
    }
    ~Scene()
    {
        // Read before detaching, which clears the parent pointer; the frame is not destroyed with
        // the atomic.
        RwFrame* f = static_cast<RwFrame*>(atomic->object.object.parent);
        RpAtomicSetFrame(atomic, nullptr);
        RpAtomicDestroy(atomic);
        RwFrameDestroy(f);
        RpMaterialDestroy(material);
        RxPipelineDestroy(pipeline);
        // Shutdown mirrors stop, close and term against start, open and init, after the objects
        // made under the engine are gone.
        RwEngineStop();
        RwEngineClose();
        RwEngineTerm();
        _rwDeviceSetEntry(nullptr);
    }
};

void BM_InstanceAtomic60kTriangles(benchmark::State& state)
{
    Scene s;
    for (auto _ : state) {
        // Dropping the cached entry forces the next execute to instance from scratch. It is null
        // until the first execute has run.
        if (s.atomic->geometry->repEntry)
            RwResourcesFreeResEntry(s.atomic->geometry->repEntry);
        RxPipelineExecute(s.pipeline, s.atomic, 1);
        rwgpuPresent();
        // the no-op device logs every draw; a real device keeps nothing past its frame
        bgfx::noopLogClear();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(s.atomic->geometry->numTriangles));
}
BENCHMARK(BM_InstanceAtomic60kTriangles)->Unit(benchmark::kMillisecond);

void BM_DrawInstancedAtomic60kTriangles(benchmark::State& state)
{
    Scene s;
    // Builds the entry before timing starts, so the loop measures drawing with an entry already
    // there.
    RxPipelineExecute(s.pipeline, s.atomic, 1);
    for (auto _ : state) {
        RxPipelineExecute(s.pipeline, s.atomic, 1);
        rwgpuPresent();
        // the no-op device logs every draw; a real device keeps nothing past its frame
        bgfx::noopLogClear();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(s.atomic->geometry->numTriangles));
}
BENCHMARK(BM_DrawInstancedAtomic60kTriangles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
