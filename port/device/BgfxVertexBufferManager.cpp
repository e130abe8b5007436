// The static vertex-buffer manager (segments of 128 KB buffers per stride),
// the index-buffer creator, and the managers' open and close.
#include "port/device/BgfxVertexBufferManager.h"

#include <iterator>
#include <list>
#include <vector>

#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9Draw.h"

namespace bgfxvertexbuffermanager_detail {

constexpr uint32_t kStaticBufferBytes = 131072;

struct StrideRecord {
    uint32_t stride;
    std::list<BgfxFreeSegment> free;
    std::vector<void*> created;
};

std::list<StrideRecord>& strides()
{
    static std::list<StrideRecord> s;
    return s;
}

StrideRecord* findStride(uint32_t stride)
{
    for (StrideRecord& r : strides())
        if (r.stride == stride)
            return &r;
    return nullptr;
}

bool touching(const BgfxFreeSegment& a, const BgfxFreeSegment& b)
{
    return a.buffer == b.buffer && (a.offset + a.size == b.offset || b.offset + b.size == a.offset);
}

void absorb(BgfxFreeSegment& into, const BgfxFreeSegment& other)
{
    into.offset = into.offset < other.offset ? into.offset : other.offset;
    into.size += other.size;
}

// Folds every free neighbour of the segment into it.
void mergeNeighbours(std::list<BgfxFreeSegment>& free, std::list<BgfxFreeSegment>::iterator grown)
{
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = free.begin(); it != free.end(); ++it) {
            if (it != grown && touching(*grown, *it)) {
                absorb(*grown, *it);
                free.erase(it);
                merged = true;
                break;
            }
        }
    }
}

} // namespace bgfxvertexbuffermanager_detail

using namespace bgfxvertexbuffermanager_detail;

int BgfxStaticFreeSegments(uint32_t stride, BgfxFreeSegment* out, int capacity)
{
    StrideRecord* r = findStride(stride);
    if (!r)
        return 0;
    int n = 0;
    for (const BgfxFreeSegment& s : r->free) {
        if (n < capacity && out)
            out[n] = s;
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
    return _rwBgfxCreateIndexBuffer(2u * uint32_t(indexCount), kBgfxUsageWriteOnly, kBgfxIndex16, 1, out) == 0;
}

int RwD3D9CreateVertexBuffer(uint32_t stride, uint32_t size, void** buffer, uint32_t* offset)
{
    if (!buffer || !offset || stride == 0)
        return 0;
    StrideRecord* r = findStride(stride);
    if (!r) {
        strides().push_front(StrideRecord{stride, {}, {}});
        r = &strides().front();
    }
    auto fit = r->free.begin();
    while (fit != r->free.end() && fit->size < size)
        ++fit;
    if (fit == r->free.end()) {
        uint64_t rounded = uint64_t(stride) * ((kStaticBufferBytes + stride - 1) / stride);
        uint64_t bytes = size > rounded ? size : rounded;
        void* made = nullptr;
        if (bytes > 0xFFFFFFFFu || _rwBgfxCreateVertexBuffer(uint32_t(bytes), kBgfxUsageWriteOnly, 0, 1, &made) != 0)
            return 0;
        r->created.push_back(made);
        r->free.push_front(BgfxFreeSegment{0, uint32_t(bytes), made});
        fit = r->free.begin();
    }
    *buffer = fit->buffer;
    *offset = fit->offset;
    fit->offset += size;
    fit->size -= size;
    if (fit->size == 0)
        r->free.erase(fit);
    return 1;
}

void RwD3D9DestroyVertexBuffer(uint32_t stride, uint32_t size, void* buffer, uint32_t offset)
{
    StrideRecord* r = findStride(stride);
    if (!r)
        return;
    const BgfxFreeSegment freed{offset, size, buffer};
    for (auto it = r->free.begin(); it != r->free.end(); ++it) {
        if (touching(*it, freed)) {
            absorb(*it, freed);
            mergeNeighbours(r->free, it);
            return;
        }
    }
    r->free.push_front(freed);
}

int _rwD3D9VertexBufferManagerOpen(void)
{
    _rwD3D9VertexBufferManagerClose();
    BgfxDynamicBuffersOpen();
    return 1;
}

void _rwD3D9VertexBufferManagerClose(void)
{
    BgfxDeviceBindingsRelease();
    BgfxDynamicBuffersClose();
    for (StrideRecord& r : strides())
        for (void* b : r.created)
            _rwBgfxBufferRelease(b);
    strides().clear();
    BgfxBuffersDropGpu();
}

} // extern "C"
