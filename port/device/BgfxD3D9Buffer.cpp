// Buffer objects: create, lock, unlock, release, the queries by handle, the
// two error counts and the deferred-free ring.
#include "port/device/BgfxD3D9Buffer.h"

#include <array>
#include <cstdlib>

#include "port/device/BgfxBufferRegistry.h"
#include "port/gpu/rwgpu.h"

namespace bgfxd3d9buffer_detail {

// Owns the buffer objects and the process-wide state behind them. Each object pairs a CPU copy
// with a GPU buffer: a lock hands out the CPU copy and the unlock uploads the locked range. The
// registry decides whether a handle is live, while the linked list allows walking all live
// objects; creation adds to both and the last release removes from both. Released objects pass
// through a ring that delays freeing their memory.
struct Buffers {
    BgfxBufferRegistry registry;
    BgfxBufferObject* live = nullptr;
    DWORD bufferErrors = 0;
    DWORD drawErrors = 0;
    std::array<void*, 256> deferred{};
    uint32_t cursor = 0;
};

Buffers& buffers()
{
    static Buffers b;
    return b;
}

int refuseBuffer()
{
    _rwBgfxUsoError();
    return -1;
}

// Index bits apply only to index buffers, since for a vertex buffer the format argument holds its
// vertex format.
uint32_t gpuKindBits(uint32_t kind, uint32_t usage, uint32_t format)
{
    uint32_t bits = (usage & kBgfxUsageDynamic) ? RWGPU_BUFFER_DYNAMIC : 0u;
    if (kind == kBgfxBufTagIndex) {
        bits |= RWGPU_BUFFER_INDEX;
        if (format == kBgfxIndex32)
            bits |= RWGPU_BUFFER_INDEX32;
    }
    return bits;
}

void link(BgfxBufferObject* b)
{
    Buffers& s = buffers();
    b->prev = nullptr;
    b->next = s.live;
    if (s.live)
        s.live->prev = b;
    s.live = b;
}

void unlink(BgfxBufferObject* b)
{
    Buffers& s = buffers();
    if (b->prev)
        b->prev->next = b->next;
    else
        s.live = b->next;
    if (b->next)
        b->next->prev = b->prev;
    b->prev = b->next = nullptr;
}

} // namespace bgfxd3d9buffer_detail

using namespace bgfxd3d9buffer_detail;

// Checks the address against the registry before any field is read, so an unknown or released
// handle gives null. Null itself is never registered.
BgfxBufferObject* BgfxBufferFind(void* handle)
{
    return buffers().registry.contains(handle) ? static_cast<BgfxBufferObject*>(handle) : nullptr;
}

void BgfxD3D9AddDrawError()
{
    ++buffers().drawErrors;
}

// Destroys the GPU side but keeps the objects and their CPU copies. Later unlocks skip the upload
// and the buffers report themselves as not drawable.
void BgfxBuffersDropGpu()
{
    for (BgfxBufferObject* b = buffers().live; b; b = b->next) {
        if (b->gpu)
            rwgpuBufferDestroy(b->gpu);
        b->gpu = 0;
    }
}

extern "C" {

// Returns 0 or -1 and writes out only on success. Bad arguments add to the error count, while a
// failed allocation does not.
int BgfxBufCreate(uint32_t kind, uint32_t size, uint32_t usage, uint32_t format, uint32_t pool, void** out)
{
    if (!out || size == 0)
        return refuseBuffer();
    auto* b = static_cast<BgfxBufferObject*>(std::calloc(1, sizeof(BgfxBufferObject)));
    auto* cpu = static_cast<uint8_t*>(std::calloc(size, 1));
    uint32_t gpu = b && cpu ? rwgpuBufferCreate(size, gpuKindBits(kind, usage, format), cpu) : 0;
    // Registration is the last step that can fail, so everything made so far is undone here. The
    // object is not yet linked, and free accepts a null pointer.
    if (!gpu || !buffers().registry.insert(b)) {
        if (gpu)
            rwgpuBufferDestroy(gpu);
        std::free(cpu);
        std::free(b);
        return -1;
    }
    b->vtbl = BgfxBufVtbl;
    b->kind = kind;
    b->size = size;
    b->usage = usage;
    b->format = format;
    b->pool = pool;
    b->refs = 1;
    b->cpu = cpu;
    b->gpu = gpu;
    link(b);
    *out = b;
    return 0;
}

// Takes a live object without checking it; callers holding only a handle go through
// _rwBgfxBufferRelease.
uint32_t BgfxBufRelease(BgfxBufferObject* b)
{
    if (--b->refs > 0)
        return b->refs;
    unlink(b);
    if (b->gpu)
        rwgpuBufferDestroy(b->gpu);
    b->gpu = 0;
    // Leaving the registry makes the handle invalid at once, although the object's memory is freed
    // later.
    buffers().registry.erase(b);
    b->kind = 0;
    std::free(b->cpu);
    b->cpu = nullptr;
    _rwBgfxLiberarObjeto(b);
    return 0;
}

int _rwBgfxCreateVertexBuffer(uint32_t size, uint32_t usage, uint32_t fvf, uint32_t pool, void** out)
{
    return BgfxBufCreate(kBgfxBufTagVertex, size, usage, fvf, pool, out);
}

int _rwBgfxCreateIndexBuffer(uint32_t size, uint32_t usage, uint32_t format, uint32_t pool, void** out)
{
    return BgfxBufCreate(kBgfxBufTagIndex, size, usage, format, pool, out);
}

// Only one lock at a time is allowed per buffer. On a refused lock out is null, provided that the
// handle and out were valid.
int _rwBgfxBufferLock(void* handle, uint32_t offset, uint32_t size, void** out, DWORD)
{
    BgfxBufferObject* b = BgfxBufferFind(handle);
    if (!b || !out)
        return refuseBuffer();
    *out = nullptr;
    if (b->locked)
        return refuseBuffer();
    // Size 0 means up to the end: offset 40 in a 100-byte buffer locks 60 bytes.
    if (size == 0)
        size = offset < b->size ? b->size - offset : 0;
    // The sum is taken in 64 bits, because offset 0xFFFFFFF0 plus size 0x20 would wrap to 0x10 in
    // 32 bits and pass.
    if (uint64_t(offset) + size > b->size || offset >= b->size)
        return refuseBuffer();
    // The range is remembered for the unlock, which receives only the handle.
    b->lockOffset = offset;
    b->lockBytes = size;
    b->locked = 1;
    *out = b->cpu + offset;
    return 0;
}

int _rwBgfxBufferUnlock(void* handle)
{
    BgfxBufferObject* b = BgfxBufferFind(handle);
    if (!b || !b->locked)
        return refuseBuffer();
    b->locked = 0;
    // Uploads the whole locked range, whether or not all of it was written.
    if (b->lockBytes && b->gpu)
        rwgpuBufferUpdate(b->gpu, b->lockOffset, b->cpu + b->lockOffset, b->lockBytes);
    return 0;
}

uint32_t _rwBgfxBufferRelease(void* handle)
{
    BgfxBufferObject* b = BgfxBufferFind(handle);
    return b ? BgfxBufRelease(b) : 0;
}

uint32_t _rwBgfxBufferGpu(void* handle)
{
    BgfxBufferObject* b = BgfxBufferFind(handle);
    return b ? b->gpu : 0;
}

uint32_t _rwBgfxBufferSize(void* handle)
{
    BgfxBufferObject* b = BgfxBufferFind(handle);
    return b ? b->size : 0;
}

void* _rwBgfxBufferCpu(void* handle)
{
    BgfxBufferObject* b = BgfxBufferFind(handle);
    return b ? b->cpu : nullptr;
}

// Tells the kinds apart for drawing: 1 for a vertex buffer, 2 for an index buffer, 0 when the
// handle is unknown, retired or has no GPU buffer.
int _rwBgfxBufferDibujable(void* handle)
{
    BgfxBufferObject* b = BgfxBufferFind(handle);
    if (!b || b->retired || !b->gpu)
        return 0;
    return b->kind == kBgfxBufTagVertex ? 1 : b->kind == kBgfxBufTagIndex ? 2 : 0;
}

// Bytes per index; an unknown handle is treated as 16-bit and gives 2.
uint32_t _rwBgfxBufferIndexBytes(void* handle)
{
    BgfxBufferObject* b = BgfxBufferFind(handle);
    return b && b->format == kBgfxIndex32 ? 4 : 2;
}

int _rwBgfxQelIndexLock(void* handle, uint32_t offset, uint32_t size, void** out, DWORD flags)
{
    return _rwBgfxBufferLock(handle, offset, size, out, flags);
}

int _rwBgfxQelIndexUnlock(void* handle)
{
    return _rwBgfxBufferUnlock(handle);
}

uint32_t _rwBgfxQelIndexRelease(void* handle)
{
    return _rwBgfxBufferRelease(handle);
}

void _rwBgfxUsoError(void)
{
    ++buffers().bufferErrors;
}

DWORD _rwBgfxUsoErrores(void)
{
    return buffers().bufferErrors;
}

DWORD _rwBgfxD3D9BufErrores(void)
{
    return buffers().bufferErrors + buffers().drawErrors;
}

// Takes ownership of a malloc-family block and frees it 256 calls later, when the cursor returns
// to its slot. Until then the allocator cannot reuse the address, so a stale buffer handle cannot
// match a newly created buffer. Slots not yet used hold null, which free ignores.
void _rwBgfxLiberarObjeto(void* object)
{
    Buffers& s = buffers();
    std::free(s.deferred[s.cursor]);
    s.deferred[s.cursor] = object;
    s.cursor = (s.cursor + 1) % s.deferred.size();
}

} // extern "C"
