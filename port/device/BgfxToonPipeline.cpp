// The toon atomic pipeline: instancing as every atomic, then the toon body
// drawn mesh record by mesh record from the entry's buffers.
#include "port/device/BgfxToonPipeline.h"

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpMesh.h"
#include "engine/RpToon.h"
#include "engine/RpWorldSector.h"
#include "engine/RxPipeline.h"
#include "port/device/BgfxAtomicAllInOne.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9Draw.h"
#include "port/device/BgfxD3D9Programs.h"
#include "port/device/BgfxD3D9RenderCallback.h"
#include "port/device/BgfxD3D9ResEntry.h"
#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxVertexDeclaration.h"
#include "port/device/BgfxVertexWriters.h"
#include "port/device/BgfxWorldSectorAllInOne.h"

namespace bgfxtoonpipeline_detail {

// Creates pipelines whose single node skips lighting and hands each object to the toon body, which
// draws through hooks set here. The render callback binds an entry's buffers, publishes the
// object's mesh list and calls the toon body; the body calls back per mesh, and the mesh's place
// in that list selects its instance record. The published list and the lent drawer are function
// statics shared by the hooks, so they must be set before the body runs and put back after it. The
// file also reads positions and normals back out of an instanced vertex buffer.
constexpr uint32_t kToonPipelineId = 0x12E;

// The meshes of the object being drawn, so a mesh maps to its record.
RpMeshHeader*& currentMeshes()
{
    static RpMeshHeader* h = nullptr;
    return h;
}

// The mesh's position in the published array is its record's index: the third mesh gives 2. The
// unsigned cast turns a negative difference into a huge number, so one comparison with numMeshes
// rejects both ends. Outside a toon draw the list is null and no record is found.
const RxD3D9InstanceData* meshInstance(void* header, const void* mesh)
{
    auto* h = static_cast<RxD3D9ResEntryHeader*>(header);
    RpMeshHeader* meshes = currentMeshes();
    if (!h || !meshes || !mesh)
        return nullptr;
    const auto index = uint32_t(static_cast<const RpMesh*>(mesh) - rpMeshHeaderGetMeshes(meshes));
    return index < h->numMeshes ? &BgfxResEntryMeshes(h)[index] : nullptr;
}

// The drawer of the pipeline whose callback lent its object to the toon body; none for toon atomics.
BgfxToonMeshDrawer& currentDrawer()
{
    static BgfxToonMeshDrawer draw = nullptr;
    return draw;
}

// A lent drawer replaces the whole draw, vertex shader included. Otherwise baseIndex serves as the
// base vertex of an indexed draw or as the start vertex of a plain one.
void drawInstance(RxD3D9ResEntryHeader* h, const RxD3D9InstanceData& d)
{
    if (BgfxToonMeshDrawer draw = currentDrawer()) {
        draw(h, &d);
        return;
    }
    _rwD3D9SetVertexShader(d.vertexShader);
    if (h->indexBuffer)
        _rwD3D9DrawIndexedPrimitive(h->primType, INT(d.baseIndex), 0, d.numVertices, d.startIndex, d.numPrimitives);
    else
        _rwD3D9DrawPrimitive(h->primType, d.baseIndex, d.numPrimitives);
}

void drawMeshRecord(void* header, const void* mesh, uint32_t flags)
{
    const RxD3D9InstanceData* d = meshInstance(header, mesh);
    if (!d)
        return;
    // Stage 0 is changed only for a textured pass over a material that has a texture; in other
    // cases it keeps what was bound before.
    if ((flags & (rpTOONRENDERTEXTURED | rpTOONRENDERTEXTURED2)) && d->material && d->material->texture)
        RwD3D9SetTexture(d->material->texture, 0);
    drawInstance(static_cast<RxD3D9ResEntryHeader*>(header), *d);
}

// A mesh without a record counts as having no vertex alpha.
int32_t meshRecordVertexAlpha(void* header, const void* mesh)
{
    const RxD3D9InstanceData* d = meshInstance(header, mesh);
    return d && d->vertexAlpha ? 1 : 0;
}

void toonRender(RwResEntry* entry, void* object, uint8_t type, uint32_t flags)
{
    RxD3D9ResEntryHeader* h = BgfxResEntryHeader(entry);
    _rwD3D9SetPixelShader(0);
    // An entry without indices leaves the index binding alone, which fits drawInstance choosing
    // the non-indexed draw for it.
    if (h->indexBuffer)
        _rwD3D9SetIndices(h->indexBuffer);
    _rwD3D9SetStreams(&h->vertexStream[0], int32_t(h->useOffsets));
    _rwD3D9SetVertexDeclaration(h->vertexDeclaration);
    // Must be set before the toon body starts, because its hooks find their records through this
    // list. Type 1 means an atomic; other values are read as a world sector.
    currentMeshes() =
        type == 1 ? static_cast<RpAtomic*>(object)->geometry->mesh : static_cast<RpWorldSector*>(object)->mesh;
    _rpToonD3D9RenderCallback(h, object, type, flags);
    currentMeshes() = nullptr;
}

const D3DVERTEXELEMENT9* toonElementOf(const D3DVERTEXELEMENT9* e, uint32_t n, uint8_t usage)
{
    // The last element is the end marker, so the scan stops one short of n; a null or empty list
    // finds nothing.
    for (uint32_t i = 0; e && i + 1 < n; ++i)
        if (e[i].Usage == usage && e[i].UsageIndex == 0)
            return &e[i];
    return nullptr;
}

// One all-in-one node that lights nothing and lets the toon body draw.
RxPipeline* toonPipelineCreate(RxNodeDefinition* definition, const char* nodeName)
{
    RxPipeline* p = RxPipelineCreate();
    if (!p)
        return nullptr;
    p->pluginId = kToonPipelineId;
    uint32_t first = 0;
    // The fragment can be added only between lock and unlock. The first step that fails ends the
    // chain, and the pipeline is destroyed instead of being returned half built.
    if (!RxPipelineLock(p) || !RxLockedPipeAddFragment(p, &first, definition, nullptr) || !RxLockedPipeUnlock(p)) {
        _rxPipelineDestroy(p);
        return nullptr;
    }
    RxPipelineNode* node = RxPipelineFindNodeByName(p, nodeName, nullptr, nullptr);
    RxD3D9AllInOneSetLightingCallBack(node, nullptr);
    RxD3D9AllInOneSetRenderCallBack(node, &toonRender);
    _rpToonSetMeshDrawCallBack(&drawMeshRecord);
    _rpToonSetMeshVertexAlphaCallBack(&meshRecordVertexAlpha);
    return p;
}

} // namespace bgfxtoonpipeline_detail

using namespace bgfxtoonpipeline_detail;

extern "C" {

RxPipeline* BgfxToonAtomicPipelineCreate(void)
{
    return toonPipelineCreate(RxNodeDefinitionGetD3D9AtomicAllInOne(), "nodeD3D9AtomicAllInOne.csl");
}

RxPipeline* BgfxToonWorldSectorPipelineCreate(void)
{
    return toonPipelineCreate(RxNodeDefinitionGetD3D9WorldSectorAllInOne(), "nodeD3D9WorldSectorAllInOne.csl");
}

int32_t BgfxAtomicInstancedVertices(RpAtomic* atomic, RwV3d* positions, RwV3d* normals, int32_t count)
{
    RpGeometry* g = atomic ? atomic->geometry : nullptr;
    // With a single morph target the instanced entry belongs to the geometry; with several, each
    // atomic keeps its own.
    RwResEntry* entry = !g ? nullptr : g->numMorphTargets == 1 ? g->repEntry : atomic->repEntry;
    if (!entry || !positions || count < 0)
        return 0;
    RxD3D9ResEntryHeader* h = BgfxResEntryHeader(entry);
    const RxD3D9VertexStream& s = h->vertexStream[0];
    uint32_t n = 0;
    const D3DVERTEXELEMENT9* e = _rwBgfxVertexDeclarationElements(h->vertexDeclaration, &n);
    // Usage 0 is the position and 3 the normal in Direct3D 9 numbering.
    const D3DVERTEXELEMENT9* position = toonElementOf(e, n, 0);
    const D3DVERTEXELEMENT9* normal = toonElementOf(e, n, 3);
    if (!position || !s.vertexBuffer || uint32_t(count) > h->totalNumVertex)
        return 0;
    void* p = nullptr;
    if (_rwBgfxBufferLock(s.vertexBuffer, s.offset, s.stride * h->totalNumVertex, &p, 0x800) != 0 || !p)
        return 0;
    const auto* base = static_cast<const uint8_t*>(p);
    for (int32_t v = 0; v < count; ++v) {
        // With a stride of 32, vertex 3 starts 96 bytes into the locked range, and the element's
        // Offset is added to that.
        const uint8_t* vertex = base + size_t(v) * s.stride;
        _rpD3D9VertexDeclarationUnInstV3d(position->Type, &positions[v], vertex + position->Offset);
        if (normal && normals)
            _rpD3D9VertexDeclarationUnInstV3d(normal->Type, &normals[v], vertex + normal->Offset);
    }
    _rwBgfxBufferUnlock(s.vertexBuffer);
    return 1;
}

// Sets no texture, unlike drawMeshRecord, but still goes through a lent drawer when there is one.
void BgfxToonDrawMesh(void* resEntryHeader, const void* meshRecord)
{
    if (const RxD3D9InstanceData* d = meshInstance(resEntryHeader, meshRecord))
        drawInstance(static_cast<RxD3D9ResEntryHeader*>(resEntryHeader), *d);
}

void BgfxToonRenderBody(void* resEntryHeader, RpAtomic* atomic, uint32_t flags, BgfxToonMeshDrawer draw)
{
    if (!atomic || !atomic->geometry)
        return;
    // The previous list and drawer are kept and restored at the end, so a call made while another
    // object is being drawn leaves that draw's state intact.
    RpMeshHeader* meshes = currentMeshes();
    BgfxToonMeshDrawer drawer = currentDrawer();
    currentMeshes() = atomic->geometry->mesh;
    currentDrawer() = draw;
    // Set here too, since this path does not depend on a toon pipeline having been created first.
    _rpToonSetMeshDrawCallBack(&drawMeshRecord);
    _rpToonSetMeshVertexAlphaCallBack(&meshRecordVertexAlpha);
    _rpToonD3D9RenderCallback(resEntryHeader, atomic, 1, flags);
    currentMeshes() = meshes;
    currentDrawer() = drawer;
}

} // extern "C"
