// Instancing of a mesh header into a resource entry: one shared 16-bit index
// buffer, strips turned into lists when that is smaller, indices rebased to
// each mesh's lowest vertex, list triangles sorted.
#include "port/device/BgfxD3D9ResEntry.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/RpGeometry.h"
#include "engine/RpMesh.h"
#include "engine/RpAtomic.h"
#include "engine/RpWorldSector.h"
#include "engine/RwResources.h"
#include "engine/memory/RwMemory.h"
#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxVertexBufferManager.h"
#include "port/device/BgfxVertexDeclaration.h"

namespace bgfxd3d9instance_detail {

// Tested against the mesh header's flags; a header carrying this bit gets no index buffer, and its
// meshes are described as consecutive vertex runs.
constexpr uint32_t kMeshUnindexed = 0x100;
constexpr uint32_t kEntryFields = 48;
static_assert(sizeof(RwResEntry) == kEntryFields);

uint32_t d3dPrimitiveOf(int32_t engine)
{
    // Indexed by the engine's primitive number: 3 gives 4, a triangle list, and 4 gives 5, a
    // triangle strip. Numbers outside 0 to 6 give 0, for which primitiveCount answers 0.
    static constexpr uint32_t table[7] = {0, 2, 3, 4, 5, 6, 1};
    return engine >= 0 && engine <= 6 ? table[engine] : 0;
}

uint32_t primitiveCount(uint32_t type, uint32_t n)
{
    // A strip or fan of 10 indices holds 8 triangles, a list of 12 holds 4. The guards on n keep
    // short meshes from wrapping below zero.
    switch (type) {
    case 4: return n / 3;
    case 5:
    case 6: return n >= 2 ? n - 2 : 0;
    case 3: return n >= 1 ? n - 1 : 0;
    case 2: return n / 2;
    default: return 0;
    }
}

constexpr uint8_t kObjectAtomic = 1;
constexpr uint8_t kObjectWorldSector = 255;

// The triangle count strips are measured against: the atomic's geometry's or the world sector's
// own; for any other object the strips' own count, so they stay strips.
uint32_t trianglesOf(void* object, uint8_t type, uint32_t totalIndices)
{
    if (type == kObjectAtomic) {
        const RpGeometry* g = static_cast<RpAtomic*>(object)->geometry;
        return g && g->numTriangles > 0 ? uint32_t(g->numTriangles) : 0;
    }
    if (type == kObjectWorldSector)
        return static_cast<const RpWorldSector*>(object)->numTriangles;
    // One triangle more than the indices could fill as a list: 10 indices give 4, and 10 > 12
    // fails the conversion test in _rxD3D9Instance.
    return totalIndices / 3 + 1;
}

RwResEntry* allocateEntry(void* owner, RwResEntry** slot, uint32_t size, bool outside)
{
    if (!outside)
        return RwResourcesAllocateResEntry(owner, slot, int32_t(size), &_rwD3D9ResourceEntryInstanceDataDestroy);
    auto* e = static_cast<RwResEntry*>(RwMalloc(kEntryFields + size, 0x30410));
    if (!e)
        return nullptr;
    // The zeroed link.next is what later tells BgfxD3D9FreeResEntry that this entry came from
    // RwMalloc and not from the resource arena. Only the entry's own fields are cleared here; the
    // caller clears the payload.
    std::memset(e, 0, kEntryFields);
    e->size = int32_t(size);
    e->destroyNotify = &_rwD3D9ResourceEntryInstanceDataDestroy;
    if (slot)
        *slot = e;
    return e;
}

// SortTriangles' order, each triangle's sorted corners packed once into a key rather than at every compare.
void sortListTriangles(uint16_t* indices, uint32_t count)
{
    // The key only orders the triangles; corners keeps them in their original order, so sorting
    // never changes a triangle's winding.
    struct SKeyed {
        uint64_t key;
        std::array<uint16_t, 3> corners;
    };
    auto* tris = reinterpret_cast<std::array<uint16_t, 3>*>(indices);
    std::vector<SKeyed> keyed(count / 3);
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        std::array<uint16_t, 3> s = tris[i];
        std::sort(s.begin(), s.end());
        // The lowest corner lands in the highest bits, so comparing keys compares the sorted
        // corners one after another. Corners 7, 2, 5 give the key 2, 5, 7 but are written back as
        // 7, 2, 5.
        keyed[i] = {uint64_t(s[0]) << 32 | uint64_t(s[1]) << 16 | s[2], tris[i]};
    }
    std::sort(keyed.begin(), keyed.end(), [](const SKeyed& a, const SKeyed& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        tris[i] = keyed[i].corners;
}

// Converted strips are written only as far as the buffer sized from the
// geometry's triangle count reaches: a strip from a file may hold more.
uint32_t convertBounded(uint16_t* out, const RpMesh& m, uint32_t base, uint32_t room)
{
    // A strip of N indices yields at most N - 2 triangles, so this scratch list holds the full
    // conversion whatever room is left in the locked buffer.
    std::vector<uint16_t> list(m.numIndices >= 3 ? 3 * size_t(m.numIndices - 2) : 0);
    // Rounding the room down to a multiple of three keeps whole triangles only: room for 10
    // indices takes 9.
    const uint32_t n = std::min(_rwD3D9ConvertToTriList(list.data(), m.indices, m.numIndices, base), room / 3 * 3);
    std::copy_n(list.begin(), n, out);
    return n;
}

// Fills one mesh's draw record and, when the index buffer is locked, appends its indices at
// written. The meshes share one buffer, so they must be filled in turn with the same running
// written.
void fillMesh(RxD3D9InstanceData& d, const RpMesh& m, uint16_t* locked, uint32_t& written, uint32_t total, bool convert,
              uint32_t primType)
{
    d.material = m.material;
    if (m.numIndices == 0) {
        d.minVert = d.numVertices = 0;
    } else {
        const auto [lo, hi] = std::minmax_element(m.indices, m.indices + m.numIndices);
        d.minVert = *lo;
        // Indices running from 10 to 14 give minVert 10 and 5 vertices, and are stored as 0 to 4.
        // This matches the lowest index of 0 that the render callback's draw passes.
        d.numVertices = uint32_t(*hi - *lo) + 1;
    }
    if (locked) {
        d.startIndex = written;
        uint16_t* out = locked + written;
        if (convert) {
            d.numIndex = convertBounded(out, m, d.minVert, total - written);
        } else {
            for (uint32_t i = 0; i < m.numIndices; ++i)
                out[i] = uint16_t(m.indices[i] - d.minVert);
            d.numIndex = m.numIndices;
        }
        // Only lists may be reordered; in a strip the order of the indices defines the triangles.
        if (primType == 4)
            sortListTriangles(out, d.numIndex);
        written += d.numIndex;
    }
    // Converted meshes are counted from what was really written, since dropped degenerate
    // triangles and the room limit can shorten them.
    d.numPrimitives = primitiveCount(primType, locked ? d.numIndex : m.numIndices);
}

} // namespace bgfxd3d9instance_detail

using namespace bgfxd3d9instance_detail;

void BgfxD3D9StreamDestroy(RxD3D9VertexStream& s, uint32_t vertexCount)
{
    if (s.vertexBuffer) {
        // A managed range is handed back with its size and offset, so vertexCount must be the
        // count the stream was made with: 100 vertices of stride 32 give 3200 bytes. An unmanaged
        // buffer is destroyed only at offset 0 with no dynamic lock set.
        if (s.managed)
            RwD3D9DestroyVertexBuffer(s.stride, vertexCount * s.stride, s.vertexBuffer, s.offset);
        else if (s.offset == 0 && s.dynamicLock == 0)
            RwD3D9DynamicVertexBufferDestroy(s.vertexBuffer);
    }
    // Clearing the record makes a second destroy of the same stream do nothing.
    s = RxD3D9VertexStream{};
}

void BgfxD3D9FreeResEntry(RwResEntry* entry, RwResEntry** slot)
{
    if (!entry)
        return;
    // A linked entry belongs to the resource arena and must be freed there; the steps below are
    // for entries taken from RwMalloc.
    if (entry->link.next) {
        RwResourcesFreeResEntry(entry);
        return;
    }
    // The notify has to run before RwFree, because it reads the buffers to release from the
    // entry's payload.
    if (entry->destroyNotify)
        entry->destroyNotify(entry);
    if (slot && *slot == entry)
        *slot = nullptr;
    RwFree(entry);
}

extern "C" {

// Builds the entry in a fixed order: allocate and clear, size and lock the index buffer, fill the
// mesh records, unlock, then call the instance callback. Returns null when allocation fails or the
// callback refuses.
RwResEntry* _rxD3D9Instance(void* object, void* owner, uint8_t type, RwResEntry** slot, RpMeshHeader* mh,
                            RxD3D9AllInOneInstanceCallBack instance, int32_t outsideArena)
{
    const uint32_t size = uint32_t(sizeof(RxD3D9ResEntryHeader) + mh->numMeshes * sizeof(RxD3D9InstanceData));
    RwResEntry* entry = allocateEntry(owner, slot, size, outsideArena != 0);
    if (!entry)
        return nullptr;
    RxD3D9ResEntryHeader* h = BgfxResEntryHeader(entry);
    // Clearing the whole payload leaves null buffer and declaration pointers, so destroying a
    // half-built entry releases only what was made.
    std::memset(h, 0, size);
    h->serialNumber = mh->serialNum;
    h->numMeshes = mh->numMeshes;
    RpMesh* meshes = rpMeshHeaderGetMeshes(mh);
    uint32_t total = 0;
    for (uint32_t i = 0; i < mh->numMeshes; ++i)
        total += meshes[i].numIndices;

    bool convert = false;
    uint16_t* locked = nullptr;
    const bool indexed = !(mh->flags & kMeshUnindexed) && total > 0;
    const int32_t enginePrim = _rpMeshTypeToPrimType(mh->flags & 0xFF);
    if (indexed) {
        const uint32_t triangles = trianglesOf(object, type, total);
        // A strip set of 20 indices for 6 triangles becomes a list of 18. One of 7 indices for 5
        // triangles stays a strip, since a list would take 15.
        convert = enginePrim == 4 && total > 3 * triangles;
        if (convert)
            total = 3 * triangles;
        if (RwD3D9IndexBufferCreate(int32_t(total), &h->indexBuffer) && total > 0) {
            void* p = nullptr;
            if (_rwBgfxBufferLock(h->indexBuffer, 0, 0, &p, 0) == 0)
                locked = static_cast<uint16_t*>(p);
        }
    }
    h->totalNumIndex = total;
    h->primType = convert ? 4 : d3dPrimitiveOf(enginePrim);

    RxD3D9InstanceData* d = BgfxResEntryMeshes(h);
    uint32_t written = 0, running = 0;
    for (uint32_t i = 0; i < mh->numMeshes; ++i) {
        if (!indexed) {
            d[i].material = meshes[i].material;
            d[i].numVertices = meshes[i].numIndices;
            // Without indices the meshes lie one after another in the vertex data: runs of 4 and 6
            // vertices start at 0 and 4.
            d[i].minVert = running;
            d[i].numPrimitives = primitiveCount(h->primType, meshes[i].numIndices);
            running += meshes[i].numIndices;
            continue;
        }
        fillMesh(d[i], meshes[i], locked, written, total, convert, h->primType);
    }
    if (locked)
        _rwBgfxBufferUnlock(h->indexBuffer);
    // Runs once the indices are unlocked and the mesh records filled. A zero answer frees the
    // entry, index buffer included, and clears the slot.
    if (instance && !instance(object, h, 0)) {
        BgfxD3D9FreeResEntry(entry, slot);
        return nullptr;
    }
    return entry;
}

// Writes up to 3 * (count - 2) indices, so the destination must have that room; returns the number
// written. Fewer than three strip indices write nothing.
uint32_t _rwD3D9ConvertToTriList(uint16_t* destination, const uint16_t* strip, uint32_t count, uint32_t base)
{
    uint32_t n = 0;
    for (uint32_t j = 0; j + 2 < count; ++j) {
        const uint16_t a = strip[j], b = strip[j + 1], c = strip[j + 2];
        // Degenerate triangles are dropped, but j still advances, so the winding parity of the
        // triangles after them stays right.
        if (a == b || b == c || a == c)
            continue;
        // Odd triangles of a strip wind the other way, so their ends are swapped: strip 0, 1, 2, 3
        // becomes 0, 1, 2 and 3, 2, 1.
        const uint16_t first = j % 2 ? c : a, last = j % 2 ? a : c;
        destination[n++] = uint16_t(first - base);
        destination[n++] = uint16_t(b - base);
        destination[n++] = uint16_t(last - base);
    }
    return n;
}

// A qsort-style comparison of two index triples that ignores corner order: 5, 2, 9 and 9, 5, 2
// compare equal.
int SortTriangles(const void* a, const void* b)
{
    auto sorted = [](const void* p) {
        const auto* t = static_cast<const uint16_t*>(p);
        std::array<uint16_t, 3> s{t[0], t[1], t[2]};
        std::sort(s.begin(), s.end());
        return s;
    };
    const auto x = sorted(a), y = sorted(b);
    return x < y ? -1 : (y < x ? 1 : 0);
}

// The entry's destroyNotify, which releases what the payload refers to but not the entry itself.
// Pointers are nulled as they are released, so a repeated call finds nothing left to do.
void _rwD3D9ResourceEntryInstanceDataDestroy(RwResEntry* entry)
{
    RxD3D9ResEntryHeader* h = BgfxResEntryHeader(entry);
    if (h->indexBuffer)
        _rwBgfxBufferRelease(h->indexBuffer);
    h->indexBuffer = nullptr;
    if (h->vertexDeclaration)
        RwD3D9DeleteVertexDeclaration(h->vertexDeclaration);
    h->vertexDeclaration = nullptr;
    for (RxD3D9VertexStream& s : h->vertexStream)
        BgfxD3D9StreamDestroy(s, h->totalNumVertex);
}

const BgfxPipeCaps* _rwBgfxPipeCaps(void)
{
    // Every call refills the same static record, so the pointer stays valid but its contents are
    // shared by all callers.
    static BgfxPipeCaps caps;
    caps = BgfxPipeCaps{0, 0, _rwBgfxVertexDeclTypesCaps()};
    return &caps;
}

} // extern "C"
