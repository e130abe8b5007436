// The default instance and reinstance callbacks of the atomic node: one
// static vertex stream with positions, normals, prelight colours and texture
// coordinates, rewritten only in the parts the geometry's lock flags name.
#include <algorithm>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RwResources.h"
#include "port/device/BgfxAtomicAllInOne.h"
#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxPlatformPipelines.h"
#include "port/device/BgfxVertexBufferManager.h"
#include "port/device/BgfxVertexDeclaration.h"
#include "port/device/BgfxVertexWriters.h"

namespace bgfxatomicinstancecallback_detail {

// Fills one interleaved vertex stream for an atomic's geometry. First instancing derives a layout
// from the geometry flags, creates the declaration and buffer, and writes everything; reinstancing
// keeps both and rewrites only what the lock mask names. The mask bits do double duty: layoutOf
// stores the ones the stream depends on, and the instance callback tests them before locking the
// buffer. Morphing geometry goes through the same writer, which blends two targets into the stream
// on the CPU.
constexpr uint16_t kLockPositions = 2;
constexpr uint16_t kLockNormals = 4;
constexpr uint16_t kLockPrelight = 8;
constexpr uint32_t kLockAll = 0xFFF;
constexpr uint32_t kUsageTangents = 0x10000;
constexpr uint8_t kTypeFloat2 = 1;
constexpr uint8_t kTypeFloat3 = 2;
constexpr uint8_t kTypeColour = 4;

// Result of layoutOf: elements ends with the terminator, stride is the byte size of one vertex,
// and lockFlags collects the lock bits that make the stream stale.
struct Layout {
    std::vector<D3DVERTEXELEMENT9> elements;
    uint32_t stride = 0;
    uint16_t lockFlags = 0;
    int normal = -1, colour = -1, uv = -1;
};

Layout layoutOf(const RpGeometry& g)
{
    Layout l;
    // Each element starts at the current stride, which then grows by its size. Positions, normals,
    // colour and one texture set land at 0, 12, 24 and 28, giving stride 36 and lock flags
    // 2|4|8|16 = 30.
    auto add = [&l](uint8_t type, uint8_t usage, uint8_t index, uint16_t lock) {
        l.elements.push_back({0, uint16_t(l.stride), type, 0, usage, index});
        l.stride += D3D9VertexTypeSize[type];
        l.lockFlags |= lock;
        return int(l.elements.size() - 1);
    };
    // Positions must stay the first element: writeVertices writes them at the vertex base without
    // looking up an offset.
    add(kTypeFloat3, 0, 0, kLockPositions);
    if (g.flags & GeometryNormals)
        l.normal = add(kTypeFloat3, 3, 0, kLockNormals);
    if (g.flags & GeometryPrelit)
        l.colour = add(kTypeColour, 10, 0, kLockPrelight);
    for (int i = 0; i < g.numTexCoordSets && i < 8; ++i) {
        // Set i owns lock bit 16 << i, so set 0 is 0x10 and set 7 is 0x800. That is why the loop
        // stops at eight sets and the combined mask is 0xFF0.
        const int e = add(kTypeFloat2, 5, uint8_t(i), uint16_t(16 << i));
        if (i == 0)
            l.uv = e;
    }
    // Tangents are derived from texture coordinates, so they need at least one set. They add no
    // lock bit of their own because the bits of their sources already cover them.
    if ((RpD3D9GeometryGetUsageFlags(&g) & kUsageTangents) && g.numTexCoordSets >= 1)
        add(kTypeFloat3, 6, 0, 0);
    // Sorting is harmless to the layout, as each element already carries its byte offset. The
    // terminator is appended afterwards so that it stays last.
    std::sort(l.elements.begin(), l.elements.end(), [](const D3DVERTEXELEMENT9& a, const D3DVERTEXELEMENT9& b) {
        return D3D9VertexElementSortCB(&a, &b) < 0;
    });
    l.elements.push_back({255, 0, 17, 0, 0, 0});
    return l;
}

// Returns false when the vertex buffer cannot be created. The mesh records must already hold
// minVert, which is read here.
bool firstInstancing(const RpGeometry& g, RxD3D9ResEntryHeader& h)
{
    h.totalNumVertex = uint32_t(g.numVertices);
    // Streams are destroyed before the new one is created, so an entry that is instanced again
    // does not keep its old buffers.
    for (RxD3D9VertexStream& s : h.vertexStream)
        BgfxD3D9StreamDestroy(s, h.totalNumVertex);
    const Layout l = layoutOf(g);
    RwD3D9CreateVertexDeclaration(l.elements.data(), &h.vertexDeclaration);
    RxD3D9VertexStream& s = h.vertexStream[0];
    s.stride = l.stride;
    s.geometryFlags = l.lockFlags;
    if (!RwD3D9CreateVertexBuffer(s.stride, s.stride * h.totalNumVertex, &s.vertexBuffer, &s.offset))
        return false;
    s.managed = 1;
    h.useOffsets = 0;
    RxD3D9InstanceData* d = BgfxResEntryMeshes(&h);
    // The buffer may be a slice of a larger one, so its byte offset becomes a vertex count. Offset
    // 720 with stride 36 is 20 vertices, and a mesh with minVert 5 gets baseIndex 25.
    for (uint32_t i = 0; i < h.numMeshes; ++i)
        d[i].baseIndex = (s.stride ? s.offset / s.stride : 0) + d[i].minVert;
    return true;
}

// The element count includes the terminator, hence the i + 1 < n bound. A missing element yields
// 0, the same as the positions' offset, so callers must first know that the element exists.
uint32_t offsetOf(const RxD3D9ResEntryHeader& h, uint8_t usage, uint8_t index)
{
    uint32_t n = 0;
    const D3DVERTEXELEMENT9* e = _rwBgfxVertexDeclarationElements(h.vertexDeclaration, &n);
    for (uint32_t i = 0; e && i + 1 < n; ++i)
        if (e[i].Usage == usage && e[i].UsageIndex == index)
            return e[i].Offset;
    return 0;
}

bool hasElement(const RxD3D9ResEntryHeader& h, uint8_t usage)
{
    uint32_t n = 0;
    const D3DVERTEXELEMENT9* e = _rwBgfxVertexDeclarationElements(h.vertexDeclaration, &n);
    for (uint32_t i = 0; e && i + 1 < n; ++i)
        if (e[i].Usage == usage)
            return true;
    return false;
}

// The morph targets a render takes positions and normals from; factor 0
// means the start target alone.
void morphChoice(const RpAtomic& a, const RpGeometry& g, int& start, int& end, float& factor)
{
    start = end = 0;
    factor = 0;
    if (g.numMorphTargets <= 1)
        return;
    const RpInterpolator& ip = a.interpolator;
    // A target index out of range falls back to target 0 with no blending, which keeps the
    // morphTarget lookups in bounds.
    if (ip.startMorphTarget >= g.numMorphTargets || ip.endMorphTarget >= g.numMorphTargets)
        return;
    start = end = ip.startMorphTarget;
    // The factor is the elapsed share of the interpolation: recipTime 0.5 and position 0.5 give
    // 0.25. A zero factor or equal targets leaves end equal to start, which selects the plain
    // copy.
    factor = ip.recipTime * ip.position;
    if (ip.startMorphTarget != ip.endMorphTarget && factor != 0)
        end = ip.endMorphTarget;
    else
        factor = 0;
}

// base points at the stream's first vertex in locked memory, and h must already have its
// declaration, since offsets are looked up there.
void writeVertices(const RpAtomic& a, const RpGeometry& g, RxD3D9ResEntryHeader& h, uint8_t* base, uint32_t mask)
{
    const RxD3D9VertexStream& s = h.vertexStream[0];
    const uint32_t n = h.totalNumVertex;
    int start = 0, end = 0;
    float factor = 0;
    morphChoice(a, g, start, end, factor);
    const RpMorphTarget& t0 = g.morphTarget[start];
    const RpMorphTarget& t1 = g.morphTarget[end];
    const bool normals = (g.flags & GeometryNormals) && t0.normals;
    const uint32_t nOff = offsetOf(h, 3, 0);
    // Blending rewrites positions and normals whatever the mask says, as both change with the
    // interpolator.
    if (start != end) {
        _rpD3D9VertexDeclarationInstV3dMorph(kTypeFloat3, base, t0.verts, t1.verts, n, s.stride, factor);
        if (normals)
            _rpD3D9VertexDeclarationInstV3dMorph(kTypeFloat3, base + nOff, t0.normals, t1.normals, n, s.stride, factor);
    } else {
        if (mask & kLockPositions)
            _rpD3D9VertexDeclarationInstV3d(kTypeFloat3, base, t0.verts, n, s.stride);
        if (normals && (mask & kLockNormals))
            _rpD3D9VertexDeclarationInstV3d(kTypeFloat3, base + nOff, t0.normals, n, s.stride);
    }
    RxD3D9InstanceData* d = BgfxResEntryMeshes(&h);
    if ((g.flags & GeometryPrelit) && (mask & kLockPrelight) && g.preLitLum) {
        const uint32_t cOff = offsetOf(h, 10, 0);
        // Colours are written mesh by mesh because the writer's result is kept as that mesh's
        // vertexAlpha.
        for (uint32_t i = 0; i < h.numMeshes; ++i)
            d[i].vertexAlpha = uint32_t(_rpD3D9VertexDeclarationInstColor(
                base + cOff + size_t(d[i].minVert) * s.stride, g.preLitLum + d[i].minVert, d[i].numVertices, s.stride));
    }
    if (g.numTexCoordSets > 0 && (mask & 0xFF0)) {
        for (int i = 0; i < g.numTexCoordSets && i < 8; ++i)
            if ((mask & (16u << i)) && g.texCoords[i])
                _rpD3D9VertexDeclarationInstV2d(kTypeFloat2, base + offsetOf(h, 5, uint8_t(i)),
                                                reinterpret_cast<const RwV2d*>(g.texCoords[i]), n, s.stride);
    }
    // Tangents use the last texture set, counted within the limit of eight: with three sets that
    // is index 2.
    const int last = std::min(g.numTexCoordSets, 8) - 1;
    // 0xFF2 is the position bit plus the eight texture bits, so a prelight-only change leaves the
    // tangents alone.
    if (hasElement(h, 6) && (mask & 0xFF2) && last >= 0 && g.texCoords[last])
        _rpD3D9VertexDeclarationInstTangent(kTypeFloat3, base + offsetOf(h, 6, 0), t0.verts,
                                            normals ? t0.normals : nullptr, nullptr,
                                            reinterpret_cast<const RwV2d*>(g.texCoords[last]), &h, s.stride);
}

} // namespace bgfxatomicinstancecallback_detail

using namespace bgfxatomicinstancecallback_detail;

extern "C" {

// Returns 0 when buffer creation or the lock fails, and 1 also when there was nothing to rewrite.
int32_t D3D9AtomicDefaultInstanceCallback(void* object, RxD3D9ResEntryHeader* h, int32_t reinstance)
{
    auto* atomic = static_cast<RpAtomic*>(object);
    const RpGeometry& g = *atomic->geometry;
    if (!reinstance && !firstInstancing(g, *h))
        return 0;
    // Without prelight colours writeVertices never sets vertexAlpha, so it is given a value here
    // on first instancing.
    if (!reinstance && !(g.flags & GeometryPrelit)) {
        RxD3D9InstanceData* d = BgfxResEntryMeshes(h);
        for (uint32_t i = 0; i < h->numMeshes; ++i)
            d[i].vertexAlpha = 0;
    }
    RxD3D9VertexStream& s = h->vertexStream[0];
    const uint32_t mask = reinstance ? g.lockedSinceLastInst : kLockAll;
    // Reinstancing leaves the buffer unlocked when no changed part belongs to this stream. A mask
    // of 4 on a stream without normals stops here.
    if (!s.vertexBuffer || !(mask == kLockAll || (mask & s.geometryFlags)))
        return 1;
    void* p = nullptr;
    if (_rwBgfxBufferLock(s.vertexBuffer, s.offset, s.stride * h->totalNumVertex, &p, 0x800) != 0)
        return 0;
    writeVertices(*atomic, g, *h, static_cast<uint8_t*>(p), mask);
    // The unlock is what sends the written bytes to the GPU buffer.
    _rwBgfxBufferUnlock(s.vertexBuffer);
    return 1;
}

int32_t D3D9AtomicDefaultReinstanceCallback(void* object, RwResEntry* entry, RxD3D9AllInOneInstanceCallBack instance)
{
    auto* atomic = static_cast<RpAtomic*>(object);
    RpGeometry& g = *atomic->geometry;
    RxD3D9ResEntryHeader* h = BgfxResEntryHeader(entry);
    if (g.numMorphTargets > 1) {
        // A morphing atomic is rewritten only after a geometry lock or when its interpolator is
        // marked dirty; otherwise the stream still holds the current blend.
        if (g.lockedSinceLastInst || (atomic->interpolator.flags & 0x01)) {
            const uint16_t saved = g.lockedSinceLastInst;
            // The callback takes its mask from the geometry, so the position and normal bits are
            // added for this call and the saved value is restored after it. This makes the stream
            // be rewritten even when only the interpolator moved.
            g.lockedSinceLastInst |= kLockPositions | kLockNormals;
            D3D9AtomicDefaultInstanceCallback(atomic, h, 1);
            g.lockedSinceLastInst = saved;
        }
        return 1;
    }
    // A null instance callback counts as success and leaves the buffer unchanged.
    return instance && !instance(atomic, h, 1) ? 0 : 1;
}

} // extern "C"
