// Immediate-mode 3-D through buffers: small indexed batches are expanded
// into plain vertices, larger ones append to one shared index buffer with
// no-overwrite locks until it wraps, and plain vertices are drawn through a
// shared sequence index buffer.
#include "port/device/BgfxIm3DBuffers.h"

#include <cstring>
#include <new>
#include <vector>

#include "engine/RwIm3D.h"
#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9Draw.h"
#include "port/device/BgfxVertexBufferManager.h"
#include "port/device/BgfxVertexDeclaration.h"
#include "port/gpu/rwgpu.h"

namespace bgfxim3dbuffers_detail {

constexpr uint32_t kSharedIndices = 65535;
constexpr DWORD kLockNoOverwrite = 0x1800;
constexpr DWORD kLockDiscard = 0x2800;

// The shared buffers and declarations, then a record of what is bound. bindStream and the
// shared-index draw consult the record to skip repeated binds, so a bind made past it must be
// followed by BgfxIm3DForgetBindings.
struct Im3DObjects {
    void* indexBuffer = nullptr;
    // Counted in indices, not bytes.
    uint32_t used = 0;
    void* full = nullptr;
    void* textured = nullptr;
    void* plain = nullptr;
    uint32_t sequence = 0;
    uint32_t sequenceCapacity = 0;
    bool streamValid = false;
    void* stream = nullptr;
    UINT stride = 0;
    void* indices = nullptr;
};

Im3DObjects& objects()
{
    static Im3DObjects o;
    return o;
}

void* declaration(std::initializer_list<D3DVERTEXELEMENT9> elements)
{
    std::vector<D3DVERTEXELEMENT9> list(elements);
    // The end marker Direct3D 9 expects after the last element.
    list.push_back(D3DVERTEXELEMENT9{255, 0, 17, 0, 0, 0});
    void* d = nullptr;
    RwD3D9CreateVertexDeclaration(list.data(), &d);
    return d;
}

int gpuPrimitive(DWORD p)
{
    switch (p) {
    case 2: return RWGPU_PRIM_LINELIST;
    case 3: return RWGPU_PRIM_LINESTRIP;
    case 4: return RWGPU_PRIM_TRILIST;
    case 5: return RWGPU_PRIM_TRISTRIP;
    case 6: return RWGPU_PRIM_TRIFAN;
    default: return -1;
    }
}

// Inverse of primitiveCount: a strip of 10 triangles reads 12 vertices.
uint32_t verticesOf(DWORD p, uint32_t count)
{
    switch (p) {
    case 2: return 2 * count;
    case 3: return count + 1;
    case 4: return 3 * count;
    case 5:
    case 6: return count + 2;
    default: return 0;
    }
}

// The five engine types sit one below their Direct3D 9 codes, so triangle list 3 becomes 4; 0
// means not drawable here.
DWORD d3dPrimitiveOf(int32_t engine)
{
    return engine >= 1 && engine <= 5 ? DWORD(engine + 1) : 0;
}

// Leftover vertices are dropped: 7 make 2 triangles of a list. Too few give 0, which the draw
// calls refuse.
uint32_t primitiveCount(DWORD p, uint32_t n)
{
    switch (p) {
    case 2: return n / 2;
    case 3: return n >= 1 ? n - 1 : 0;
    case 4: return n / 3;
    case 5:
    case 6: return n >= 2 ? n - 2 : 0;
    default: return 0;
    }
}

// Packs a vertex into 16 bytes, or 24 with texture coordinates, leaving out the normal. The
// offsets must match the plain and textured declarations made at open.
void writeVertex(uint8_t* d, const RwIm3DVertex& v, bool textured)
{
    std::memcpy(d, &v.objVertex, 12);
    std::memcpy(d + 12, &v.color, 4);
    if (textured) {
        std::memcpy(d + 16, &v.u, 4);
        std::memcpy(d + 20, &v.v, 4);
    }
}

bool formatOf(void* decl, RwGpuVertexFormat& f)
{
    // Uses the stride of the last stream set, so the stream has to be set before the draw.
    return _rwBgfxVertexDeclarationFormat(decl, 0, objects().stride, &f) != nullptr;
}

bool ensureSequence(uint32_t needed)
{
    Im3DObjects& o = objects();
    if (o.sequence && o.sequenceCapacity >= needed)
        return true;
    // Doubles from 65536: a need of 100000 gives 131072 indices. At 4 bytes an index, the size
    // must still fit the 32 bits passed on creation.
    uint64_t capacity = o.sequenceCapacity ? o.sequenceCapacity : 65536;
    while (capacity < needed)
        capacity *= 2;
    if (capacity * 4 > 0xFFFFFFFFu)
        return false;
    std::vector<uint32_t> seq;
    try {
        seq.resize(size_t(capacity));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (uint32_t i = 0; i < capacity; ++i)
        seq[i] = i;
    const uint32_t id =
        rwgpuBufferCreate(uint32_t(capacity * 4), RWGPU_BUFFER_INDEX | RWGPU_BUFFER_INDEX32, seq.data());
    // The old buffer goes only once the new one exists, so a failure leaves the smaller sequence
    // usable.
    if (!id)
        return false;
    if (o.sequence)
        rwgpuBufferDestroy(o.sequence);
    o.sequence = id;
    o.sequenceCapacity = uint32_t(capacity);
    return true;
}

void bindStream(void* buffer, UINT stride)
{
    Im3DObjects& o = objects();
    if (o.streamValid && o.stream == buffer && o.stride == stride)
        return;
    BgfxSetStreamSource(buffer, stride);
}

// Vertices of the batch written into the ring; the buffer and base vertex.
bool ringVertices(const BgfxIm3DBatch& b, const uint16_t* order, uint32_t count, void*& buffer, uint32_t& base)
{
    // With an order list the vertices are gathered through it, otherwise they are copied in
    // sequence. The list is not checked here, so its values must already be below the batch's
    // vertex count.
    const uint32_t stride = b.textured ? 24 : 16;
    void* p = nullptr;
    if (!RwD3D9DynamicVertexBufferLock(stride, count, &buffer, &p, &base))
        return false;
    const auto* v = static_cast<const RwIm3DVertex*>(b.vertices);
    auto* d = static_cast<uint8_t*>(p);
    for (uint32_t i = 0; i < count; ++i)
        writeVertex(d + size_t(i) * stride, v[order ? order[i] : i], b.textured);
    RwD3D9DynamicVertexBufferUnlock(buffer);
    bindStream(buffer, stride);
    return true;
}

bool drawExpanded(const BgfxIm3DBatch& b, void* decl, DWORD p)
{
    // The CPU reads vertices through these indices, so they are checked before the copy. The six
    // indices of a two-triangle quad become six vertices drawn as a plain list.
    for (uint32_t i = 0; i < b.indexCount; ++i)
        if (b.indices[i] >= b.vertexCount)
            return false;
    void* vb = nullptr;
    uint32_t base = 0;
    if (!ringVertices(b, b.indices, b.indexCount, vb, base))
        return false;
    return BgfxDrawPrimitive(decl, p, INT(base), primitiveCount(p, b.indexCount)) == 0;
}

bool drawWithSharedIndices(const BgfxIm3DBatch& b, void* decl, DWORD p)
{
    Im3DObjects& o = objects();
    if (b.indexCount >= 65536 || !o.indexBuffer)
        return false;
    void* vb = nullptr;
    uint32_t base = 0;
    if (!ringVertices(b, nullptr, b.vertexCount, vb, base))
        return false;
    DWORD flags = kLockNoOverwrite;
    // Wraps to keep the end within 65535, the buffer's length. With 65000 used, 535 more just fit;
    // 600 would reach 65600, so they go to 0 and the old contents are discarded.
    if (o.used + b.indexCount >= 65536) {
        o.used = 0;
        flags = kLockDiscard;
    }
    void* dst = nullptr;
    if (_rwBgfxBufferLock(o.indexBuffer, o.used * 2, b.indexCount * 2, &dst, flags) != 0)
        return false;
    // Indices stay relative to the batch; the base vertex passed to the draw moves them to its
    // place in the ring.
    std::memcpy(dst, b.indices, size_t(b.indexCount) * 2);
    _rwBgfxBufferUnlock(o.indexBuffer);
    if (o.indices != o.indexBuffer) {
        _rwD3D9SetIndices(o.indexBuffer);
        o.indices = o.indexBuffer;
    }
    const uint32_t start = o.used;
    o.used += b.indexCount;
    return BgfxDrawIndexedPrimitive(decl, p, INT(base), b.vertexCount, start, primitiveCount(p, b.indexCount)) == 0;
}

} // namespace bgfxim3dbuffers_detail

using namespace bgfxim3dbuffers_detail;

bool BgfxIm3DBuffersOpen()
{
    // Closing first releases what an earlier open made.
    BgfxIm3DBuffersClose();
    Im3DObjects& o = objects();
    if (_rwBgfxCreateIndexBuffer(kSharedIndices * 2, kBgfxUsageDynamic | kBgfxUsageWriteOnly, kBgfxIndex16, 0,
                                 &o.indexBuffer) != 0) {
        BgfxIm3DBuffersClose();
        return false;
    }
    // Elements read stream, offset, type, method, usage, usage index. The first declaration
    // mirrors RwIm3DVertex; the other two describe the packed vertices writeVertex produces.
    o.full = declaration({{0, 0, 2, 0, 0, 0}, {0, 12, 2, 0, 3, 0}, {0, 24, 4, 0, 10, 0}, {0, 28, 1, 0, 5, 0}});
    o.textured = declaration({{0, 0, 2, 0, 0, 0}, {0, 12, 4, 0, 10, 0}, {0, 16, 1, 0, 5, 0}});
    o.plain = declaration({{0, 0, 2, 0, 0, 0}, {0, 12, 4, 0, 10, 0}});
    return true;
}

void BgfxIm3DBuffersClose()
{
    Im3DObjects& o = objects();
    if (o.indexBuffer)
        _rwBgfxBufferRelease(o.indexBuffer);
    for (void* d : {o.full, o.textured, o.plain})
        if (d)
            RwD3D9DeleteVertexDeclaration(d);
    if (o.sequence)
        rwgpuBufferDestroy(o.sequence);
    // Also clears the binding record, so a later buffer that gets the same address is not taken
    // for bound.
    o = Im3DObjects{};
}

void BgfxIm3DForgetBindings()
{
    Im3DObjects& o = objects();
    // The stride may stay, as it is read only while the stream is marked valid.
    o.streamValid = false;
    o.stream = nullptr;
    o.indices = nullptr;
}

uint32_t BgfxIm3DUsedIndices()
{
    return objects().used;
}

uint32_t BgfxIm3DSequenceCapacity()
{
    return objects().sequenceCapacity;
}

void BgfxIm3DSetUsedIndices(uint32_t used)
{
    // Taken unchecked; a value close to 65535 makes the next shared batch wrap to 0.
    objects().used = used;
}

// False means the batch could not be drawn this way, which lets the caller fall back to another.
// The declaration here and the vertex size in ringVertices both follow the textured flag and must
// agree.
bool BgfxIm3DDrawBuffered(const BgfxIm3DBatch& b)
{
    const DWORD p = d3dPrimitiveOf(b.primitive);
    if (p == 0 || !b.vertices || b.vertexCount == 0)
        return false;
    void* decl = b.textured ? objects().textured : objects().plain;
    if (b.indices && b.indexCount > 0) {
        // A batch of up to eight indices, no more than its vertices, is
        // expanded; any other goes through the shared index buffer.
        if (b.indexCount <= 8 && b.indexCount <= b.vertexCount)
            return drawExpanded(b, decl, p);
        return drawWithSharedIndices(b, decl, p);
    }
    void* vb = nullptr;
    uint32_t base = 0;
    if (!ringVertices(b, nullptr, b.vertexCount, vb, base))
        return false;
    return BgfxDrawPrimitive(decl, p, INT(base), primitiveCount(p, b.vertexCount)) == 0;
}

extern "C" {

void BgfxSetStreamSource(void* buffer, UINT stride)
{
    Im3DObjects& o = objects();
    // The offset stays 0 because the place in the ring travels as the base vertex.
    RwD3D9SetStreamSource(0, buffer, 0, stride);
    o.streamValid = buffer != nullptr;
    o.stream = buffer;
    o.stride = stride;
}

int BgfxDrawPrimitive(void* decl, DWORD primitive, INT baseVertex, UINT count)
{
    const int gpu = gpuPrimitive(primitive);
    Im3DObjects& o = objects();
    RwGpuVertexFormat f;
    if (gpu < 0 || count == 0 || !o.streamValid || !formatOf(decl, f))
        return -1;
    const uint32_t vertices = verticesOf(primitive, count);
    // Plain vertices are drawn as indexed ones through 0, 1, 2 and so on, so the sequence must
    // cover the vertex count before the draw.
    if (!ensureSequence(vertices))
        return -1;
    return rwgpuDrawIndexed(RwGpuPrim(gpu), &f, _rwBgfxBufferGpu(o.stream), baseVertex, vertices, o.sequence, 0,
                            vertices)
               ? 0
               : -1;
}

int BgfxDrawIndexedPrimitive(void* decl, DWORD primitive, INT baseVertex, UINT vertexCount, UINT startIndex, UINT count)
{
    const int gpu = gpuPrimitive(primitive);
    Im3DObjects& o = objects();
    RwGpuVertexFormat f;
    if (gpu < 0 || count == 0 || !o.streamValid || !o.indices || !formatOf(decl, f))
        return -1;
    return rwgpuDrawIndexed(RwGpuPrim(gpu), &f, _rwBgfxBufferGpu(o.stream), baseVertex, vertexCount,
                            _rwBgfxBufferGpu(o.indices), startIndex, verticesOf(primitive, count))
               ? 0
               : -1;
}

} // extern "C"
