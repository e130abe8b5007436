// Dynamic vertex buffers: a pool that reuses retired buffers by size, and the
// ring of four buffers that per-frame geometry is appended to, moving to the
// next buffer when the current one is full so a buffer is rewritten only
// frames after its last use.
#include <array>

#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"
#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxVertexBufferManager.h"

namespace bgfxdynamicvertexbuffers_detail {

constexpr uint32_t kRingBytes = 0x40000;
constexpr DWORD kLockNoOverwrite = 0x1800;
constexpr DWORD kLockDiscard = 0x2800;

// A pool entry, from the engine's free list and linked through itself.
struct Node {
    uint32_t size;
    bool inUse;
    void* buffer;
    // The caller's handle variable, kept so that close can null it; it must stay alive while the
    // buffer is in use.
    void** owner;
    Node* next;
};

// nodeListReady makes the free list with 32-byte entries, so a larger Node would run past its
// entry.
static_assert(sizeof(Node) <= 32);

struct RingSlot {
    void* buffer = nullptr;
    uint32_t capacity = 0;
    uint32_t used = 0;
};

struct Dynamic {
    RwFreeList* nodeList = nullptr;
    Node* nodes = nullptr;
    std::array<RingSlot, 4> ring{};
    uint32_t current = 0;
};

Dynamic& dynamic()
{
    static Dynamic d;
    return d;
}

Node* freeNodeOfSize(uint32_t size)
{
    for (Node* n = dynamic().nodes; n; n = n->next)
        if (!n->inUse && n->size == size)
            return n;
    return nullptr;
}

Node* largestFreeNode()
{
    Node* best = nullptr;
    for (Node* n = dynamic().nodes; n; n = n->next)
        if (!n->inUse && (!best || n->size > best->size))
            best = n;
    return best;
}

// Made by the open; a buffer asked for before it makes it then.
bool nodeListReady()
{
    Dynamic& d = dynamic();
    if (!d.nodeList)
        d.nodeList = RwFreeListCreate(32, 42, 8, 0);
    return d.nodeList != nullptr;
}

// Walks the links rather than the nodes, so removing the head needs no special case. It returns at
// once because the freed entry's link must not be read.
void eraseNode(Node* gone)
{
    Dynamic& d = dynamic();
    for (Node** at = &d.nodes; *at; at = &(*at)->next)
        if (*at == gone) {
            *at = gone->next;
            RwFreeListFree(d.nodeList, gone);
            return;
        }
}

void setRetired(void* handle, uint32_t retired)
{
    if (BgfxBufferObject* b = BgfxBufferFind(handle))
        b->retired = retired;
}

// Starts must be whole multiples of the stride, since the lock hands back start / stride as the
// base vertex. With 100 bytes used and stride 24, (100 + 23) / 24 * 24 gives 120, vertex 5. The
// 64-bit sum keeps a nearly full counter from wrapping.
uint32_t roundUp(uint32_t used, uint32_t stride)
{
    return static_cast<uint32_t>((uint64_t(used) + stride - 1) / stride * stride);
}

bool fits(const RingSlot& s, uint32_t stride, uint32_t bytes)
{
    return uint64_t(roundUp(s.used, stride)) + bytes <= s.capacity;
}

// The slot the bytes go into and the byte they start at.
uint32_t chooseSlot(uint32_t stride, uint32_t bytes, uint32_t& start)
{
    Dynamic& d = dynamic();
    if (fits(d.ring[d.current], stride, bytes)) {
        start = roundUp(d.ring[d.current].used, stride);
        return d.current;
    }
    for (uint32_t i = 0; i < d.ring.size(); ++i) {
        if (i != d.current && fits(d.ring[i], stride, bytes)) {
            start = roundUp(d.ring[i].used, stride);
            return i;
        }
    }
    // No slot has room: the following slot restarts at byte 0, which the lock turns into a
    // discard. It may still be too small, which ensureCapacity settles.
    start = 0;
    return (d.current + 1) % d.ring.size();
}

bool ensureCapacity(RingSlot& s, uint32_t bytes)
{
    if (s.capacity >= bytes && s.buffer)
        return true;
    if (s.capacity >= bytes)
        return false;
    if (s.buffer)
        RwD3D9DynamicVertexBufferDestroy(s.buffer);
    s.buffer = nullptr;
    s.capacity = bytes;
    if (!RwD3D9DynamicVertexBufferCreate(bytes, &s.buffer)) {
        s.capacity = 0;
        s.used = 0;
        return false;
    }
    return true;
}

} // namespace bgfxdynamicvertexbuffers_detail

using namespace bgfxdynamicvertexbuffers_detail;

void BgfxDynamicBuffersOpen()
{
    Dynamic& d = dynamic();
    nodeListReady();
    d.current = 0;
    for (RingSlot& s : d.ring) {
        s = RingSlot{};
        // A failed slot keeps capacity 0, so the first lock to choose it tries again, at that
        // batch's size.
        if (!RwD3D9DynamicVertexBufferCreate(kRingBytes, &s.buffer))
            break;
        s.capacity = kRingBytes;
    }
}

void BgfxDynamicBuffersClose()
{
    Dynamic& d = dynamic();
    for (RingSlot& s : d.ring) {
        if (s.buffer)
            RwD3D9DynamicVertexBufferDestroy(s.buffer);
        s = RingSlot{};
    }
    d.current = 0;
    while (Node* n = d.nodes) {
        _rwBgfxBufferRelease(n->buffer);
        // The ring's buffers were retired above and have no owner left; an owner still set belongs
        // to an outside caller that never destroyed its buffer.
        if (n->owner)
            *n->owner = nullptr;
        d.nodes = n->next;
        RwFreeListFree(d.nodeList, n);
    }
    // Last, because the nodes live in this list.
    if (d.nodeList) {
        RwFreeListDestroy(d.nodeList);
        d.nodeList = nullptr;
    }
}

extern "C" {

// Tries a retired buffer of exactly this size first, then releases the largest retired one and
// recycles its node, and adds a node only when none is retired. A retired buffer of another size
// is not handed out as it is.
int RwD3D9DynamicVertexBufferCreate(uint32_t size, void** out)
{
    if (size == 0 || !out) {
        _rwBgfxUsoError();
        return 0;
    }
    if (Node* n = freeNodeOfSize(size)) {
        n->inUse = true;
        setRetired(n->buffer, 0);
        n->owner = out;
        *out = n->buffer;
        return 1;
    }
    Dynamic& d = dynamic();
    Node* n = largestFreeNode();
    if (n) {
        _rwBgfxBufferRelease(n->buffer);
    } else {
        n = nodeListReady() ? static_cast<Node*>(RwFreeListAlloc(d.nodeList, 0)) : nullptr;
        if (!n) {
            *out = nullptr;
            return 0;
        }
        // Linked before the buffer exists, so that eraseNode can find the node if creation fails.
        n->next = d.nodes;
        d.nodes = n;
    }
    *n = Node{size, true, nullptr, out, n->next};
    // On failure a recycled node goes too, since its old buffer has already been released.
    if (_rwBgfxCreateVertexBuffer(size, kBgfxUsageDynamic | kBgfxUsageWriteOnly, 0, 0, &n->buffer) != 0) {
        eraseNode(n);
        *out = nullptr;
        return 0;
    }
    *out = n->buffer;
    return 1;
}

// Retires the buffer instead of freeing it. The caller's variable keeps the old handle, and a
// null, unknown or already retired handle is reported as an error.
void RwD3D9DynamicVertexBufferDestroy(void* handle)
{
    for (Node* n = dynamic().nodes; n; n = n->next) {
        if (n->inUse && n->buffer == handle && handle) {
            n->inUse = false;
            n->owner = nullptr;
            setRetired(handle, 1);
            return;
        }
    }
    _rwBgfxUsoError();
}

int RwD3D9DynamicVertexBufferLock(uint32_t stride, uint32_t vertexCount, void** buffer, void** pointer,
                                  uint32_t* baseVertex)
{
    if (!buffer || !pointer || !baseVertex || stride == 0 || vertexCount == 0 ||
        uint64_t(stride) * vertexCount >= (1ull << 31)) {
        _rwBgfxUsoError();
        return 0;
    }
    const uint32_t bytes = stride * vertexCount;
    Dynamic& d = dynamic();
    uint32_t start = 0;
    d.current = chooseSlot(stride, bytes, start);
    RingSlot& s = d.ring[d.current];
    // A start above 0 promises not to touch bytes already written, so earlier draws can still read
    // them; a start of 0 gives up the old contents.
    if (!ensureCapacity(s, bytes) ||
        _rwBgfxBufferLock(s.buffer, start, bytes, pointer, start > 0 ? kLockNoOverwrite : kLockDiscard) != 0) {
        *buffer = nullptr;
        *pointer = nullptr;
        return 0;
    }
    s.used = start + bytes;
    *baseVertex = start / stride;
    *buffer = s.buffer;
    return 1;
}

int RwD3D9DynamicVertexBufferUnlock(void* handle)
{
    return _rwBgfxBufferUnlock(handle) == 0;
}

void _rwD3D9DynamicVertexBufferManagerForceDiscard(void)
{
    // With the used counts at 0, the next lock that picks a slot starts at byte 0 and so discards.
    Dynamic& d = dynamic();
    for (RingSlot& s : d.ring)
        s.used = 0;
    d.current = (d.current + 1) % d.ring.size();
}

} // extern "C"
