// The static vertex-buffer manager (segments of 128 KB buffers per stride),
// the index-buffer creator, and the managers' open and close.
#include "port/device/BgfxVertexBufferManager.h"

#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"
#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9Draw.h"

namespace bgfxvertexbuffermanager_detail {

// Hands out ranges of large static vertex buffers and takes them back for reuse. Each stride has a
// record with a list of free segments and a list of the buffers made for it; a request takes the
// first segment that fits, or a new buffer when none does. A returned range is merged with free
// neighbours, while the buffers themselves stay until the manager closes. All records come from
// three engine free lists held in one shared static, so these lists must outlive every record.
constexpr uint32_t kStaticBufferBytes = 131072;

// The records live in the engine's free lists, linked through themselves.
struct SegmentRecord {
    BgfxFreeSegment segment;
    // Null at the head of the list; the back link lets a segment be unlinked without a walk.
    SegmentRecord* prev;
    SegmentRecord* next;
};

// Remembers one whole buffer so that close can release it, however its range has been split since.
struct CreatedRecord {
    void* buffer;
    CreatedRecord* next;
};

// Made at the first request for a stride and kept until close, even when it has no free segments.
struct StrideRecord {
    uint32_t stride;
    SegmentRecord* free;
    CreatedRecord* created;
    StrideRecord* next;
};

// These are the entry sizes listsReady passes to the free lists; a record that outgrew its size
// would overwrite its neighbour.
static_assert(sizeof(SegmentRecord) <= 32 && sizeof(CreatedRecord) <= 16 && sizeof(StrideRecord) <= 32);

struct Lists {
    RwFreeList* strides = nullptr;
    RwFreeList* segments = nullptr;
    RwFreeList* created = nullptr;
    StrideRecord* head = nullptr;
};

Lists& lists()
{
    static Lists l;
    return l;
}

// Made by the manager's open; a buffer asked for before it makes them then.
bool listsReady()
{
    Lists& l = lists();
    // Each list is made only when missing, so one that failed earlier is tried again at the next
    // call.
    if (!l.strides)
        l.strides = RwFreeListCreate(32, 16, 8, 0);
    if (!l.segments)
        l.segments = RwFreeListCreate(32, 100, 8, 0);
    if (!l.created)
        l.created = RwFreeListCreate(16, 100, 8, 0);
    return l.strides && l.segments && l.created;
}

StrideRecord* findStride(uint32_t stride)
{
    for (StrideRecord* r = lists().head; r; r = r->next)
        if (r->stride == stride)
            return r;
    return nullptr;
}

// Ranges touch when one ends where the other starts in the same buffer: offset 0 size 640 touches
// offset 640.
bool touching(const BgfxFreeSegment& a, const BgfxFreeSegment& b)
{
    return a.buffer == b.buffer && (a.offset + a.size == b.offset || b.offset + b.size == a.offset);
}

// Correct only for touching ranges, because the sizes are simply added: 0 to 640 with 640 to 960
// gives offset 0, size 960.
void absorb(BgfxFreeSegment& into, const BgfxFreeSegment& other)
{
    into.offset = into.offset < other.offset ? into.offset : other.offset;
    into.size += other.size;
}

// A new segment at the head of the stride's free list; null when the list has no room.
SegmentRecord* pushSegment(StrideRecord& r, const BgfxFreeSegment& segment)
{
    auto* s = static_cast<SegmentRecord*>(RwFreeListAlloc(lists().segments, 0));
    if (!s)
        return nullptr;
    *s = SegmentRecord{segment, nullptr, r.free};
    if (r.free)
        r.free->prev = s;
    r.free = s;
    return s;
}

// The record is freed here, so the caller must not read it or its links afterwards.
void eraseSegment(StrideRecord& r, SegmentRecord* s)
{
    if (s->prev)
        s->prev->next = s->next;
    else
        r.free = s->next;
    if (s->next)
        s->next->prev = s->prev;
    RwFreeListFree(lists().segments, s);
}

// Folds every free neighbour of the segment into it.
void mergeNeighbours(StrideRecord& r, SegmentRecord* grown)
{
    // Erasing ends the scan, as the erased record's next link is gone. It then restarts from the
    // head, because the grown range may now touch a segment already passed.
    for (bool merged = true; merged;) {
        merged = false;
        for (SegmentRecord* s = r.free; s; s = s->next) {
            if (s != grown && touching(grown->segment, s->segment)) {
                absorb(grown->segment, s->segment);
                eraseSegment(r, s);
                merged = true;
                break;
            }
        }
    }
}

} // namespace bgfxvertexbuffermanager_detail

using namespace bgfxvertexbuffermanager_detail;

// The result is the full number of free segments and can exceed capacity; a null out only counts.
int BgfxStaticFreeSegments(uint32_t stride, BgfxFreeSegment* out, int capacity)
{
    StrideRecord* r = findStride(stride);
    if (!r)
        return 0;
    int n = 0;
    for (const SegmentRecord* s = r->free; s; s = s->next) {
        if (n < capacity && out)
            out[n] = s->segment;
        ++n;
    }
    return n;
}

extern "C" {

int RwD3D9IndexBufferCreate(int32_t indexCount, void** out)
{
    if (indexCount < 0) {
        if (out)
            *out = nullptr;
        _rwBgfxUsoError();
        return 0;
    }
    // Indices are 16 bits, so 300 of them take 600 bytes.
    return _rwBgfxCreateIndexBuffer(2u * uint32_t(indexCount), kBgfxUsageWriteOnly, kBgfxIndex16, 1, out) == 0;
}

int RwD3D9CreateVertexBuffer(uint32_t stride, uint32_t size, void** buffer, uint32_t* offset)
{
    if (!buffer || !offset || stride == 0 || !listsReady())
        return 0;
    StrideRecord* r = findStride(stride);
    if (!r) {
        r = static_cast<StrideRecord*>(RwFreeListAlloc(lists().strides, 0));
        if (!r)
            return 0;
        *r = StrideRecord{stride, nullptr, nullptr, lists().head};
        lists().head = r;
    }
    // First fit: the earliest segment that is large enough, not the tightest one.
    SegmentRecord* fit = r->free;
    while (fit && fit->segment.size < size)
        fit = fit->next;
    if (!fit) {
        // Rounds up to whole vertices: a stride of 24 gives 5462 vertices, or 131088 bytes. A
        // larger request gets a buffer of its own size. The 64-bit arithmetic lets a total beyond
        // 32 bits be refused below.
        uint64_t rounded = uint64_t(stride) * ((kStaticBufferBytes + stride - 1) / stride);
        uint64_t bytes = size > rounded ? size : rounded;
        void* made = nullptr;
        if (bytes > 0xFFFFFFFFu || _rwBgfxCreateVertexBuffer(uint32_t(bytes), kBgfxUsageWriteOnly, 0, 1, &made) != 0)
            return 0;
        // Both records must exist before the buffer is kept; if either allocation fails, the
        // buffer is released and nothing refers to it.
        auto* c = static_cast<CreatedRecord*>(RwFreeListAlloc(lists().created, 0));
        fit = c ? pushSegment(*r, BgfxFreeSegment{0, uint32_t(bytes), made}) : nullptr;
        if (!fit) {
            if (c)
                RwFreeListFree(lists().created, c);
            _rwBgfxBufferRelease(made);
            return 0;
        }
        *c = CreatedRecord{made, r->created};
        r->created = c;
    }
    *buffer = fit->segment.buffer;
    *offset = fit->segment.offset;
    // The request is cut from the front: 2400 bytes from a new 131088-byte buffer leave offset
    // 2400, size 128688.
    fit->segment.offset += size;
    fit->segment.size -= size;
    if (fit->segment.size == 0)
        eraseSegment(*r, fit);
    return 1;
}

// Stride, size and offset must be those of the original request, as they are not checked against
// any record. The range becomes free again, but the buffer is not released.
void RwD3D9DestroyVertexBuffer(uint32_t stride, uint32_t size, void* buffer, uint32_t offset)
{
    StrideRecord* r = findStride(stride);
    if (!r)
        return;
    const BgfxFreeSegment freed{offset, size, buffer};
    for (SegmentRecord* s = r->free; s; s = s->next) {
        if (touching(s->segment, freed)) {
            absorb(s->segment, freed);
            mergeNeighbours(*r, s);
            return;
        }
    }
    pushSegment(*r, freed);
}

int _rwD3D9VertexBufferManagerOpen(void)
{
    // Closing first lets a repeated open start from empty lists.
    _rwD3D9VertexBufferManagerClose();
    listsReady();
    BgfxDynamicBuffersOpen();
    return 1;
}

void _rwD3D9VertexBufferManagerClose(void)
{
    BgfxDeviceBindingsRelease();
    BgfxDynamicBuffersClose();
    Lists& l = lists();
    for (StrideRecord* r = l.head; r;) {
        while (r->free)
            eraseSegment(*r, r->free);
        for (CreatedRecord* c = r->created; c;) {
            // The link is read before its record goes back to the free list.
            CreatedRecord* next = c->next;
            _rwBgfxBufferRelease(c->buffer);
            RwFreeListFree(l.created, c);
            c = next;
        }
        StrideRecord* next = r->next;
        RwFreeListFree(l.strides, r);
        r = next;
    }
    l.head = nullptr;
    // The lists go after the records they hold. Clearing the pointers lets a second close pass
    // over them and a later listsReady make new ones.
    for (RwFreeList** list : {&l.strides, &l.segments, &l.created})
        if (*list) {
            RwFreeListDestroy(*list);
            *list = nullptr;
        }
    BgfxBuffersDropGpu();
}

} // extern "C"
