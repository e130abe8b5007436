// The atomic all-in-one node on the no-op renderer: instancing a geometry's
// meshes into buffers, reuse and reinstancing, the strip conversion, the
// default render callback's stages and draws.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpMesh.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldSector.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RwResources.h"
#include "engine/RwTexture.h"
#include "engine/RxPipeline.h"
#include "engine/memory/RwMemory.h"
#include "engine/types/RwMatrixRules.h"
#include "port/bgfx/NoopLog.h"
#include "port/device/BgfxAtomicAllInOne.h"
#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9RenderCallback.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxVertexDeclaration.h"
#include "port/device/BgfxVertexWriters.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"

namespace {

// Drives the atomic all-in-one node with real engine objects and reads the results back from the
// instanced entry, the GPU layer's shadow states and the no-op renderer's submit log. The fixture
// starts a whole engine for each test, builds a pipeline of that single node and tears everything
// down in reverse. Tests make atomics through the fixture, execute the pipeline and may swap the
// node's render callback for one that counts or records. Those callbacks report through globals,
// which a test resets before running. Later tests skip the pipeline and hand small mesh headers
// straight to the instancing and tangent code.
class AtomicPipeline : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Backend and display size are chosen before the engine comes up. After that the order is
        // fixed: plugins attach between init and open, because they extend object sizes, and
        // objects can be created only once the engine has started.
        RwBgfxSetBackend(RWGPU_BACKEND_NOOP);
        RwBgfxSetDisplaySize(64, 64);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        ASSERT_TRUE(RpWorldPluginAttach());
        RwEngineOpenParams params{nullptr};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        m_pipeline = RxPipelineCreate();
        uint32_t first = 0;
        ASSERT_TRUE(RxPipelineLock(m_pipeline));
        ASSERT_TRUE(RxLockedPipeAddFragment(m_pipeline, &first, RxNodeDefinitionGetD3D9AtomicAllInOne(), nullptr));
        ASSERT_TRUE(RxLockedPipeUnlock(m_pipeline));
        // Looked up only after the unlock has assembled the pipeline. Tests keep this pointer to
        // put their own render callback on the node.
        m_node = RxPipelineFindNodeByName(m_pipeline, "nodeD3D9AtomicAllInOne.csl", nullptr, nullptr);
        ASSERT_NE(m_node, nullptr);
        m_material = RpMaterialCreate();
        // Cleared last, so that the tests do not count anything logged while the engine was
        // starting.
        bgfx::noopLogClear();
    }
    void TearDown() override
    {
        // The frame is read before it is detached, since the atomic's parent pointer is the only
        // record of it. An atomic does not own its frame, so the two are destroyed separately.
        for (RpAtomic* a : m_atomics) {
            RwFrame* f = static_cast<RwFrame*>(a->object.object.parent);
            RpAtomicSetFrame(a, nullptr);
            RpAtomicDestroy(a);
            if (f)
                RwFrameDestroy(f);
        }
        if (m_material)
            RpMaterialDestroy(m_material);
        // The pipeline goes while the engine still runs; stop, close and term then undo start,
        // open and init in reverse. A step that fails is reported, but the ones after it still
        // run.
        RxPipelineDestroy(m_pipeline);
        EXPECT_EQ(RwEngineStop(), 1);
        EXPECT_EQ(RwEngineClose(), 1);
        EXPECT_EQ(RwEngineTerm(), 1);
        _rwDeviceSetEntry(nullptr);
    }
    // An atomic of the given triangles over `vertices` vertices at x = index.
    RpAtomic* atomic(uint32_t flags, int32_t vertices, const std::vector<std::array<uint16_t, 3>>& triangles)
    {
        // A new geometry is created locked, so triangles, materials and vertices can be filled in
        // directly. The unlock further down builds the meshes from them, and must come after the
        // last triangle is set.
        RpGeometry* g = RpGeometryCreate(vertices, int32_t(triangles.size()), flags);
        EXPECT_NE(g, nullptr);
        for (size_t i = 0; i < triangles.size(); ++i) {
            RpGeometryTriangleSetVertexIndices(g, &g->triangles[i], triangles[i][0], triangles[i][1], triangles[i][2]);
            RpGeometryTriangleSetMaterial(g, &g->triangles[i], m_material);
        }
        // y alternates between 0 and 1, so consecutive vertices form a zigzag: 0, 1, 2 lie at
        // (0,0), (1,1), (2,0) and span a real triangle. Because x equals the index, a test can
        // recognise a vertex by its position in the buffer.
        for (int32_t v = 0; v < vertices; ++v)
            g->morphTarget[0].verts[v] = RwV3d{float(v), float(v % 2), 0};
        EXPECT_EQ(RpGeometryUnlock(g), g);
        RpAtomic* a = RpAtomicCreate();
        RpAtomicSetGeometry(a, g, 0);
        // Drops only the creator's reference. The atomic holds its own, so a->geometry stays valid
        // until TearDown destroys the atomic.
        RpGeometryDestroy(g);
        RpAtomicSetFrame(a, RwFrameCreate());
        m_atomics.push_back(a);
        return a;
    }
    bool run(RpAtomic* a) { return RxPipelineExecute(m_pipeline, a, 1) != nullptr; }
    // Presents before counting, so the call ends the frame as a side effect. Make it after the
    // draws that are to be counted.
    static size_t submits()
    {
        rwgpuPresent();
        return bgfx::noopLog().submits.size();
    }
    RxPipeline* m_pipeline = nullptr;
    RxPipelineNode* m_node = nullptr;
    RpMaterial* m_material = nullptr;
    std::vector<RpAtomic*> m_atomics;
};

// Shared by all tests in the process; a test that installs the counting callback sets it to zero
// first.
int g_atomicTestRenders = 0;
void atomicTestCountRender(RwResEntry*, void*, uint8_t, uint32_t)
{
    // Takes the place of the default callback and draws nothing, so a test can tell that rendering
    // was reached without adding submits.
    ++g_atomicTestRenders;
}

// Each window of three indices gives one triangle, reversed when the window's position is odd, and
// the base is subtracted. In the second case windows 1 and 2 repeat index 12 and vanish, yet
// window 3 (12, 13, 14) still comes out reversed as 4, 3, 2. Winding therefore follows the
// position in the strip, not the number of triangles written so far.
TEST(BgfxStripConversion, WindowsAlternateAndDegenerateOnesVanish)
{
    const struct {
        std::vector<uint16_t> strip;
        uint32_t base;
        std::vector<uint16_t> list;
    } cases[] = {
        {{0, 1, 2, 3}, 0, {0, 1, 2, 3, 2, 1}},
        {{10, 11, 12, 12, 13, 14}, 10, {0, 1, 2, 4, 3, 2}},
        {{5, 6}, 0, {}},
        {{7, 7, 8, 9}, 7, {2, 1, 0}},
    };
    for (const auto& c : cases) {
        // Larger than any result, as n indices have at most n - 2 windows. Cutting it to the
        // returned count makes the comparison check count and contents together, and the filler
        // shows up if the count exceeds what was written.
        std::vector<uint16_t> out(3 * c.strip.size() + 3, 0xEEEE);
        const uint32_t n = _rwD3D9ConvertToTriList(out.data(), c.strip.data(), uint32_t(c.strip.size()), c.base);
        out.resize(n);
        EXPECT_EQ(out, c.list) << c.strip.size();
    }
    // The corners are compared in ascending order, whatever order they are stored in: 1 equals 1,
    // then 4 against 2 decides, so the result is positive.
    const uint16_t a[3] = {4, 1, 9}, b[3] = {9, 2, 1};
    EXPECT_GT(SortTriangles(a, b), 0) << "(1, 2, 9) comes before (1, 4, 9)";
    EXPECT_EQ(SortTriangles(a, a), 0);
}

TEST_F(AtomicPipeline, AQuadIsInstancedOnceAndDrawnEachTime)
{
    RpAtomic* a = atomic(GeometryPositions | GeometryTextured, 4, {{0, 1, 2}, {2, 1, 3}});
    ASSERT_TRUE(run(a));
    RpGeometry* g = a->geometry;
    ASSERT_NE(g->repEntry, nullptr) << "one morph target: the entry belongs to the geometry";
    RxD3D9ResEntryHeader* h = BgfxResEntryHeader(g->repEntry);
    EXPECT_EQ(h->numMeshes, 1u);
    EXPECT_NE(h->indexBuffer, nullptr);
    EXPECT_EQ(h->totalNumVertex, 4u);
    // Three position floats take 12 bytes and two texture coordinates 8, which makes 20; vertex 3
    // therefore starts 60 bytes into the geometry's part of the buffer.
    EXPECT_EQ(h->vertexStream[0].stride, 20u) << "position and one texture set";
    EXPECT_EQ(h->vertexStream[0].managed, 1);
    uint32_t n = 0;
    const D3DVERTEXELEMENT9* e = _rwBgfxVertexDeclarationElements(h->vertexDeclaration, &n);
    ASSERT_EQ(n, 3u);
    EXPECT_EQ(e[1].Usage, 5);
    // The stream offset is added because the geometry's vertices need not start at the beginning
    // of the buffer. The pointer is read again after the later runs, so the test also requires
    // reinstancing to write into the same memory.
    const auto* cpu =
        static_cast<const uint8_t*>(_rwBgfxBufferCpu(h->vertexStream[0].vertexBuffer)) + h->vertexStream[0].offset;
    float x3 = 0;
    std::memcpy(&x3, cpu + 3 * 20, 4);
    EXPECT_EQ(x3, 3.0f) << "vertex 3's position";
    RxD3D9InstanceData* d = BgfxResEntryMeshes(h);
    // Accepts either layout: a list holds the two triangles, while a strip makes one primitive for
    // each index after the first two.
    EXPECT_EQ(d[0].numPrimitives, h->primType == 4 ? 2u : d[0].numIndex - 2);
    EXPECT_EQ(submits(), 1u);

    RwResEntry* first = g->repEntry;
    RxD3D9AllInOneSetRenderCallBack(m_node, &atomicTestCountRender);
    g_atomicTestRenders = 0;
    ASSERT_TRUE(run(a));
    EXPECT_EQ(g->repEntry, first) << "a current entry is reused";
    EXPECT_EQ(g_atomicTestRenders, 1);
    // Stands in for a lock and unlock of the positions. The vertex is changed directly, so this
    // field is what tells the next run that the entry is out of date; instancing sets it back to
    // 0.
    g->lockedSinceLastInst = 2;
    g->morphTarget[0].verts[3].x = 30;
    ASSERT_TRUE(run(a));
    std::memcpy(&x3, cpu + 3 * 20, 4);
    EXPECT_EQ(x3, 30.0f) << "locked positions are written again";
    EXPECT_EQ(g->lockedSinceLastInst, 0);
}

TEST_F(AtomicPipeline, MeshesAreRebasedToTheirLowestVertex)
{
    RpAtomic* a = atomic(GeometryPositions | GeometryTriStrip, 121, {{100, 101, 120}, {101, 110, 120}});
    ASSERT_TRUE(run(a));
    RxD3D9ResEntryHeader* h = BgfxResEntryHeader(a->geometry->repEntry);
    RxD3D9InstanceData& d = BgfxResEntryMeshes(h)[0];
    // The mesh uses vertices 100 to 120, so it spans 120 - 100 + 1 = 21, including the unused ones
    // between. Stored index 0 means vertex 100 and the largest possible is 20; baseIndex adds the
    // 100 back, along with the geometry's start in the buffer.
    EXPECT_EQ(d.minVert, 100u);
    EXPECT_EQ(d.numVertices, 21u);
    EXPECT_EQ(d.baseIndex, h->vertexStream[0].offset / h->vertexStream[0].stride + 100);
    std::vector<uint16_t> idx(h->totalNumIndex);
    std::memcpy(idx.data(), _rwBgfxBufferCpu(h->indexBuffer), idx.size() * 2);
    for (uint16_t i : idx)
        EXPECT_LE(i, 20) << "indices are relative to vertex 100";
    EXPECT_EQ(submits(), 1u);
}

TEST_F(AtomicPipeline, EmptyAndInstanceOnlyGeometriesDrawNothing)
{
    RxD3D9AllInOneSetRenderCallBack(m_node, &atomicTestCountRender);
    g_atomicTestRenders = 0;
    RpAtomic* empty = atomic(GeometryPositions, 0, {});
    EXPECT_TRUE(run(empty));
    EXPECT_EQ(empty->geometry->repEntry, nullptr);
    RpAtomic* only = atomic(GeometryPositions, 3, {{0, 1, 2}});
    // With this flag a run makes the entry but stops before the render callback, which is why the
    // counter stays at 0.
    only->geometry->flags |= GeometryNativeInstance;
    EXPECT_TRUE(run(only));
    RwResEntry* e = only->geometry->repEntry;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->link.next, nullptr) << "made outside the arena";
    EXPECT_EQ(g_atomicTestRenders, 0);
    // The flag is taken off and the entry freed by hand. Freeing also clears the geometry's
    // pointer, so TearDown does not meet a stale entry.
    only->geometry->flags &= ~GeometryNativeInstance;
    BgfxD3D9FreeResEntry(e, &only->geometry->repEntry);
    EXPECT_EQ(only->geometry->repEntry, nullptr);
}

TEST_F(AtomicPipeline, PrelitUnlitModulatedMaterialsUseTheTextureFactor)
{
    m_material->color = RwRGBA{255, 0, 0, 255};
    RpAtomic* a = atomic(GeometryPositions | GeometryPrelit | GeometryModulateMaterialColour, 3, {{0, 1, 2}});
    for (int i = 0; i < 3; ++i)
        a->geometry->preLitLum[i] = RwRGBA{255, 255, 255, 255};
    ASSERT_TRUE(run(a));
    DWORD factor = 0;
    RwD3D9GetRenderState(60, &factor);
    // The factor is packed as alpha, red, green, blue, so opaque red {255, 0, 0, 255} becomes FF
    // FF 00 00.
    EXPECT_EQ(factor, 0xFFFF0000u);
    // Points into the live shadow rather than a copy, so the check after the second run sees that
    // run's states.
    const uint32_t* st = rwgpuGetShadow()->stage[0];
    EXPECT_EQ(st[0], 4u) << "modulate";
    EXPECT_EQ(st[1], 0u) << "diffuse";
    EXPECT_EQ(st[2], 3u) << "by the texture factor";
    // Starts at a value the test does not expect, so a read that leaves the variable alone fails.
    DWORD lighting = 9;
    RwD3D9GetRenderState(137, &lighting);
    EXPECT_EQ(lighting, 0u) << "no world: drawn unlit";
    EXPECT_EQ(submits(), 1u);

    m_material->color = RwRGBA{255, 255, 255, 128};
    a->geometry->flags &= ~GeometryModulateMaterialColour;
    ASSERT_TRUE(run(a));
    EXPECT_EQ(_rwD3D9RenderStateIsVertexAlphaEnable(), 1) << "a translucent material asks for vertex alpha";
    EXPECT_EQ(st[0], 3u) << "select the diffuse colour";
}

// What a mesh was drawn with: stages 1 and 2 as the GPU layer had them at its draw.
struct AtomicTestDrawn {
    // Indexed by the RWGPU_TSS_ constants. These are copies, because the shadow moves on with the
    // next mesh.
    uint32_t stage1[RWGPU_STAGE_STATES] = {};
    uint32_t stage2[RWGPU_STAGE_STATES] = {};
};
// Gets one entry per drawn mesh, in draw order; clear it before a run, since the callback only
// appends.
std::vector<AtomicTestDrawn> g_atomicTestDrawn;
// Held by the callback below for its atomic's first mesh, as an object's projected shadow is.
bool g_atomicTestHolds = false;

void atomicTestAfterMesh(const RxD3D9ResEntryHeader*, const RxD3D9InstanceData*, void*)
{
    // The states are saved before anything is released; the other way round, the first mesh would
    // be recorded without its shadow.
    AtomicTestDrawn drawn;
    std::memcpy(drawn.stage1, rwgpuGetShadow()->stage[1], sizeof drawn.stage1);
    std::memcpy(drawn.stage2, rwgpuGetShadow()->stage[2], sizeof drawn.stage2);
    g_atomicTestDrawn.push_back(drawn);
    if (g_atomicTestHolds) {
        // Switches stage 1 off and ends the camera-space lookup, then drops the hold. The next
        // mesh thus finds the stage free for the material's colour.
        RwD3D9SetTextureStageState(1, 1, 1);
        RwD3D9SetTextureStageState(1, 4, 1);
        RwD3D9SetTextureStageState(1, 11, 1);
        g_atomicTestHolds = false;
    }
}

// A shadow on stage 1 for the first mesh, looked up by camera-space position, as the placed objects' callback
// sets it: stage 1 multiplies what stage 0 made by its texture and keeps the alpha.
void atomicTestShadowedRender(RwResEntry* entry, void* object, uint8_t type, uint32_t flags)
{
    RwD3D9SetTextureStageState(1, 1, 4);
    RwD3D9SetTextureStageState(1, 2, 2);
    RwD3D9SetTextureStageState(1, 3, 1);
    RwD3D9SetTextureStageState(1, 4, 3);
    RwD3D9SetTextureStageState(1, 6, 1);
    RwD3D9SetTextureStageState(1, 11, 0x20000);
    // Raised before the meshes are drawn, and lowered by atomicTestAfterMesh after the first one.
    g_atomicTestHolds = true;
    BgfxD3D9MeshDrawing drawing;
    drawing.stage0EveryMesh = true;
    // Passed by address, not by value, so that a release made between two meshes counts for the
    // next one.
    drawing.stage1Held = &g_atomicTestHolds;
    drawing.afterDraw = &atomicTestAfterMesh;
    _rxD3D9RenderMeshes(entry, object, type, flags, &drawing);
}

TEST_F(AtomicPipeline, ATexturedMaterialsColourLeavesTheStageOneTheCallerHolds)
{
    RwRaster* raster = RwRasterCreate(4, 4, 32, rwRASTERTYPETEXTURE);
    ASSERT_NE(raster, nullptr);
    RwTexture* texture = RwTextureCreate(raster);
    ASSERT_NE(texture, nullptr);
    RpMaterialSetTexture(m_material, texture);
    RwTextureDestroy(texture);
    // Faded: the material colour's alpha below 255, brought in through the texture factor.
    m_material->color = RwRGBA{255, 255, 255, 200};
    // Same texture and colour as the first material, but a separate object, so the geometry splits
    // into two meshes. Whether stage 1 is held is then the only thing that differs between the
    // draws. The atomic() helper cannot build this, as it gives every triangle m_material.
    RpMaterial* second = RpMaterialCreate();
    RpMaterialSetTexture(second, m_material->texture);
    second->color = m_material->color;
    RpGeometry* g =
        RpGeometryCreate(6, 2, GeometryPositions | GeometryTextured | GeometryPrelit | GeometryModulateMaterialColour);
    ASSERT_NE(g, nullptr);
    for (uint16_t t = 0; t < 2; ++t) {
        RpGeometryTriangleSetVertexIndices(g, &g->triangles[t], 3 * t, 3 * t + 1, 3 * t + 2);
        RpGeometryTriangleSetMaterial(g, &g->triangles[t], t == 0 ? m_material : second);
    }
    RpMaterialDestroy(second);
    for (int32_t v = 0; v < 6; ++v) {
        g->morphTarget[0].verts[v] = RwV3d{float(v), float(v % 2), 0};
        g->preLitLum[v] = RwRGBA{255, 255, 255, 255};
    }
    ASSERT_EQ(RpGeometryUnlock(g), g);
    RpAtomic* a = RpAtomicCreate();
    RpAtomicSetGeometry(a, g, 0);
    RpGeometryDestroy(g);
    RpAtomicSetFrame(a, RwFrameCreate());
    // Hands the atomic and its frame to TearDown.
    m_atomics.push_back(a);
    RxD3D9AllInOneSetRenderCallBack(m_node, &atomicTestShadowedRender);
    g_atomicTestDrawn.clear();
    ASSERT_TRUE(run(a));
    ASSERT_EQ(g_atomicTestDrawn.size(), 2u) << "two meshes, one a material";
    const AtomicTestDrawn& shaded = g_atomicTestDrawn[0];
    EXPECT_EQ(shaded.stage1[RWGPU_TSS_COLOROP], 4u) << "the caller's shadow: modulate";
    EXPECT_EQ(shaded.stage1[RWGPU_TSS_COLORARG1], 2u) << "its texture";
    EXPECT_EQ(shaded.stage1[RWGPU_TSS_COLORARG2], 1u) << "by what stage 0 made";
    EXPECT_EQ(shaded.stage1[RWGPU_TSS_TEXCOORDINDEX], 0x20000u) << "looked up by camera-space position";
    EXPECT_EQ(shaded.stage2[RWGPU_TSS_COLOROP], 4u) << "the material's colour after it";
    EXPECT_EQ(shaded.stage2[RWGPU_TSS_COLORARG1], 1u);
    EXPECT_EQ(shaded.stage2[RWGPU_TSS_COLORARG2], 3u) << "the texture factor";
    EXPECT_EQ(shaded.stage2[RWGPU_TSS_ALPHAOP], 4u) << "which fades the alpha too";
    EXPECT_EQ(shaded.stage2[RWGPU_TSS_ALPHAARG2], 3u);
    // The caller let stage 1 go after the first mesh: the factor comes back to it.
    const AtomicTestDrawn& plain = g_atomicTestDrawn[1];
    EXPECT_EQ(plain.stage1[RWGPU_TSS_COLOROP], 4u);
    EXPECT_EQ(plain.stage1[RWGPU_TSS_COLORARG1], 1u);
    EXPECT_EQ(plain.stage1[RWGPU_TSS_COLORARG2], 3u) << "the texture factor on stage 1";
    EXPECT_EQ(plain.stage2[RWGPU_TSS_COLOROP], 1u) << "stage 2 off again";
    // Read after the run, not from the recorded draws: neither the factor nor the shadow may leak
    // into whatever is drawn next.
    const RwGpuShadow* after = rwgpuGetShadow();
    EXPECT_EQ(after->stage[1][RWGPU_TSS_COLOROP], 1u) << "stage 1 off after the atomic";
    EXPECT_EQ(after->stage[2][RWGPU_TSS_COLOROP], 1u) << "stage 2 off after the atomic";
}

// A mesh header of one mesh built in engine memory.
struct AtomicTestHeader {
    std::vector<uint8_t> bytes;
    // Points into bytes, so it is valid only while this object lives and bytes is not resized.
    RpMeshHeader* header() { return reinterpret_cast<RpMeshHeader*>(bytes.data()); }
};

// The mesh stores a pointer to the caller's indices instead of copying them, so that vector must
// outlive the header and must not grow meanwhile.
AtomicTestHeader atomicTestHeader(uint32_t flags, std::vector<uint16_t>& indices)
{
    AtomicTestHeader h;
    // The mesh sits directly behind the header in one block, where rpMeshHeaderGetMeshes finds it.
    h.bytes.resize(sizeof(RpMeshHeader) + sizeof(RpMesh));
    RpMeshHeader* mh = h.header();
    *mh = RpMeshHeader{flags, 1, 7, uint32_t(indices.size()), 0};
    rpMeshHeaderGetMeshes(mh)[0] = RpMesh{indices.data(), uint32_t(indices.size()), nullptr};
    return h;
}

TEST_F(AtomicPipeline, StripsTurnIntoListsOnlyWhenThatIsSmaller)
{
    RpGeometry g{};
    RpAtomic a{};
    a.geometry = &g;
    const struct {
        uint32_t flags;
        std::vector<uint16_t> indices;
        int32_t triangles;
        uint32_t primType;
        uint32_t primitives;
    } cases[] = {
        {1, {0, 1, 2, 3, 4, 5}, 2, 5, 4},    // 6 = 3 x 2: stays a strip
        {1, {0, 1, 2, 3, 4, 5, 6}, 2, 4, 2}, // one more: converted, only 3 x 2 indices fit
        {16, {0, 1, 2}, 1, 1, 0},            // point list
        {0, {0, 1, 2}, 1, 4, 1},
    };
    for (const auto& c : cases) {
        std::vector<uint16_t> idx = c.indices;
        AtomicTestHeader h = atomicTestHeader(c.flags, idx);
        // The limit comes from this count, not from the header: a strip is converted only when it
        // has more than three indices per triangle. Seven indices exceed 3 x 2, so a list is made
        // and filled with 2 triangles, although the strip has 5 windows.
        g.numTriangles = c.triangles;
        RwResEntry* slot = nullptr;
        RwResEntry* e = _rxD3D9Instance(&a, &g, 1, &slot, h.header(), nullptr, 1);
        ASSERT_NE(e, nullptr);
        RxD3D9ResEntryHeader* rh = BgfxResEntryHeader(e);
        EXPECT_EQ(rh->primType, c.primType) << c.flags << " " << c.indices.size();
        EXPECT_EQ(BgfxResEntryMeshes(rh)[0].numPrimitives, c.primitives) << c.flags << " " << c.indices.size();
        EXPECT_EQ(rh->serialNumber, 7u);
        // Freed while slot is still in scope, because freeing writes null through its address.
        BgfxD3D9FreeResEntry(e, &slot);
        EXPECT_EQ(slot, nullptr);
    }
}

// A world sector's strips are measured against the sector's own triangle count, as an atomic's
// are against its geometry's.
TEST_F(AtomicPipeline, ASectorsStripsTurnIntoListsWhenThatIsSmallerThanItsTriangles)
{
    // The same seven indices appear with 2 and with 5 triangles: 7 is above 6 but below 15, so
    // only the count held by the sector changes the outcome.
    const struct {
        std::vector<uint16_t> indices;
        uint16_t triangles;
        uint32_t primType;
        uint32_t primitives;
        uint32_t totalIndices;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5}, 2, 5, 4, 6},    // 6 = 3 x 2: stays a strip
        {{0, 1, 2, 3, 4, 5, 6}, 2, 4, 2, 6}, // one more: converted, only 3 x 2 indices fit
        {{0, 1, 2, 3, 4, 5, 6}, 5, 5, 5, 7}, // room for five triangles: a strip is smaller
    };
    for (const auto& c : cases) {
        std::vector<uint16_t> idx = c.indices;
        AtomicTestHeader h = atomicTestHeader(1, idx);
        RpWorldSector sector{};
        sector.numTriangles = c.triangles;
        RwResEntry* slot = nullptr;
        // The sector is passed both as the object and as the source of the triangle count, with
        // type 255 where the atomics pass 1.
        RwResEntry* e = _rxD3D9Instance(&sector, &sector, 255, &slot, h.header(), nullptr, 1);
        ASSERT_NE(e, nullptr);
        RxD3D9ResEntryHeader* rh = BgfxResEntryHeader(e);
        EXPECT_EQ(rh->primType, c.primType) << c.indices.size() << " over " << c.triangles;
        EXPECT_EQ(rh->totalNumIndex, c.totalIndices) << c.indices.size() << " over " << c.triangles;
        EXPECT_EQ(BgfxResEntryMeshes(rh)[0].numPrimitives, c.primitives) << c.indices.size() << " over " << c.triangles;
        BgfxD3D9FreeResEntry(e, &slot);
    }
}

TEST_F(AtomicPipeline, TangentsFollowTheTextureAndWeldSharedCorners)
{
    RpGeometry g{};
    g.numTriangles = 2;
    RpAtomic a{};
    a.geometry = &g;
    // Two triangles of a unit square with the shared edge's corners doubled:
    // the u axis runs along +x for the first and along +y for the second.
    std::vector<uint16_t> idx = {0, 1, 2, 3, 4, 5};
    AtomicTestHeader h = atomicTestHeader(0, idx);
    RwResEntry* slot = nullptr;
    RwResEntry* e = _rxD3D9Instance(&a, &g, 1, &slot, h.header(), nullptr, 1);
    ASSERT_NE(e, nullptr);
    RxD3D9ResEntryHeader* rh = BgfxResEntryHeader(e);
    // Set by hand, because the geometry here is a bare struct without vertices; the tangent writer
    // takes its positions, normals and coordinates from the arrays below.
    rh->totalNumVertex = 6;
    const RwV3d pos[6] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const RwV3d nrm[6] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    // Equal to x and y of each position, so u grows only along +x and all six tangents are (1, 0,
    // 0). The return value 12 is the size of one tangent, three floats.
    const RwV2d uvAlongX[6] = {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}};
    float out[6][3] = {};
    EXPECT_EQ(_rpD3D9VertexDeclarationInstTangent(2, out, pos, nrm, nullptr, uvAlongX, rh, 12), 12u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(out[i][0], 1.0f, 1e-5f) << i;
        EXPECT_NEAR(out[i][1], 0.0f, 1e-5f) << i;
    }
    const RwV2d uvTurned[6] = {{0, 0}, {0, -1}, {1, 0}, {0, -1}, {1, -1}, {1, 0}}; // u = y
    EXPECT_EQ(_rpD3D9VertexDeclarationInstTangent(2, out, pos, nrm, nullptr, uvTurned, rh, 12), 12u);
    EXPECT_NEAR(out[0][1], 1.0f, 1e-5f) << "u runs along +y";
    const RwV3d flipped[6] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, -1}, {0, 0, 1}, {0, 0, 1}};
    // The first triangle keeps its u along +x, the second takes the turned coordinates with u
    // along +y. Vertices 1 and 3 share a position, but their normals are opposite, so they stay
    // apart and keep +x and +y respectively.
    const RwV2d uvMixed[6] = {{0, 0}, {1, 0}, {0, 1}, {0, -1}, {1, -1}, {1, 0}};
    EXPECT_EQ(_rpD3D9VertexDeclarationInstTangent(2, out, pos, flipped, nullptr, uvMixed, rh, 12), 12u);
    EXPECT_NEAR(out[1][0], 1.0f, 1e-5f) << "vertex 1 keeps its own tangent: its twin's normal differs";
    EXPECT_NEAR(out[3][1], 1.0f, 1e-5f);
    BgfxD3D9FreeResEntry(e, &slot);
}

// Welding goes on from a vertex that was itself welded into an earlier one: three coincident corners whose
// tangents lie 40 degrees apart join in a chain, the third through the second, and all take the first's result.
TEST_F(AtomicPipeline, TangentWeldsChainThroughAWeldedVertex)
{
    RpGeometry g{};
    g.numTriangles = 3;
    RpAtomic a{};
    a.geometry = &g;
    std::vector<uint16_t> idx = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    AtomicTestHeader h = atomicTestHeader(0, idx);
    RwResEntry* slot = nullptr;
    RwResEntry* e = _rxD3D9Instance(&a, &g, 1, &slot, h.header(), nullptr, 1);
    ASSERT_NE(e, nullptr);
    RxD3D9ResEntryHeader* rh = BgfxResEntryHeader(e);
    rh->totalNumVertex = 9;
    RwV3d pos[9], nrm[9];
    RwV2d uv[9];
    // Triangle t: the corners (0,0), (1,0), (0,1), with its u axis turned by 40 t degrees.
    for (int t = 0; t < 3; ++t) {
        // From corner (0,0), u rises by c along x and by s along y, so the tangent is (c, s), at
        // exactly 40 t degrees: 0, 40 and 80 for the three triangles.
        const float angle = 40.0f * float(t) * 3.14159265f / 180.0f, c = std::cos(angle), s = std::sin(angle);
        pos[3 * t] = {0, 0, 0};
        pos[3 * t + 1] = {1, 0, 0};
        pos[3 * t + 2] = {0, 1, 0};
        uv[3 * t] = {0, 0};
        uv[3 * t + 1] = {c, -s};
        uv[3 * t + 2] = {s, c};
        for (int k = 0; k < 3; ++k)
            nrm[3 * t + k] = {0, 0, 1};
    }
    float out[9][3] = {};
    EXPECT_EQ(_rpD3D9VertexDeclarationInstTangent(2, out, pos, nrm, nullptr, uv, rh, 12), 12u);
    // The first two join (40 degrees apart) and point at 20 degrees; the third is 60 degrees from that sum but
    // 40 from the second, and joins through it.
    const float c20 = std::cos(20.0f * 3.14159265f / 180.0f), s20 = std::sin(20.0f * 3.14159265f / 180.0f);
    // The third tangent, at 80 degrees, takes the result without turning it; averaging all three
    // would give 40 degrees instead of 20. All nine vertices are checked because the triangles
    // coincide at each of their three corners.
    for (int v = 0; v < 9; ++v) {
        EXPECT_NEAR(out[v][0], c20, 1e-4f) << v;
        EXPECT_NEAR(out[v][1], s20, 1e-4f) << v;
    }
    BgfxD3D9FreeResEntry(e, &slot);
}

// Only the right axis is scaled, so one axis out of range is enough. In squared length, 0.95 gives
// 0.9025 and 1.04 gives 1.0816, both accepted, while 1.2 and 0.25 ask for renormalising. A matrix
// flagged identity or normal is taken at its word: the same 0.5 scale then gives false.
TEST(BgfxNormalRenormalising, AxesOutsideTheUnitBandAsk)
{
    const struct {
        float scale;
        uint32_t flags;
        bool needs;
    } cases[] = {{1.0f, 0, false},
                 {0.95f, 0, false},
                 {1.04f, 0, false},
                 {std::sqrt(1.2f), 0, true},
                 {0.5f, 0, true},
                 {0.5f, MatrixFlagIdentity, false},
                 {0.5f, MatrixFlagNormal, false}};
    for (const auto& c : cases) {
        RwMatrix m{};
        m.right = {c.scale, 0, 0};
        m.up = {0, 1, 0};
        m.at = {0, 0, 1};
        m.flags = c.flags;
        EXPECT_EQ(BgfxAxesNeedRenormalising(m), c.needs) << c.scale << " " << c.flags;
    }
}

} // namespace
