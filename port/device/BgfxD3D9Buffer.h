// Direct3D 9 shaped vertex and index buffers: each object keeps a whole CPU
// copy beside its GPU-layer buffer, is found through a registry before any
// use, and is freed only many releases later through the deferred-free ring.
#pragma once

#include <cstdint>

#include "port/basics/VyrWindowsTypes.h"

constexpr uint32_t kBgfxBufTagVertex = 0x30425642u; // "BVB0"
constexpr uint32_t kBgfxBufTagIndex = 0x30424942u;  // "BIB0"
constexpr uint32_t kBgfxUsageWriteOnly = 0x8;
constexpr uint32_t kBgfxUsageDynamic = 0x200;
constexpr uint32_t kBgfxIndex16 = 101;
constexpr uint32_t kBgfxIndex32 = 102;

struct BgfxBufferObject {
    void* const* vtbl;
    uint32_t kind;
    uint32_t size;
    uint32_t usage;
    uint32_t format;
    uint32_t pool;
    uint32_t refs;
    uint32_t lockOffset;
    uint32_t lockBytes;
    uint32_t locked;
    uint32_t retired;
    uint8_t* cpu;
    uint32_t gpu;
    BgfxBufferObject* prev;
    BgfxBufferObject* next;
};

extern "C" {

extern void* const BgfxBufVtbl[14];

int BgfxBufCreate(uint32_t kind, uint32_t size, uint32_t usage, uint32_t format, uint32_t pool, void** out);
uint32_t BgfxBufRelease(BgfxBufferObject* buffer);

int _rwBgfxCreateVertexBuffer(uint32_t size, uint32_t usage, uint32_t fvf, uint32_t pool, void** out);
int _rwBgfxCreateIndexBuffer(uint32_t size, uint32_t usage, uint32_t format, uint32_t pool, void** out);
int _rwBgfxBufferLock(void* handle, uint32_t offset, uint32_t size, void** out, DWORD flags);
int _rwBgfxBufferUnlock(void* handle);
uint32_t _rwBgfxBufferRelease(void* handle);
uint32_t _rwBgfxBufferGpu(void* handle);
uint32_t _rwBgfxBufferSize(void* handle);
void* _rwBgfxBufferCpu(void* handle);
int _rwBgfxBufferDibujable(void* handle);
uint32_t _rwBgfxBufferIndexBytes(void* handle);

int _rwBgfxQelIndexLock(void* handle, uint32_t offset, uint32_t size, void** out, DWORD flags);
int _rwBgfxQelIndexUnlock(void* handle);
uint32_t _rwBgfxQelIndexRelease(void* handle);

void _rwBgfxUsoError(void);
DWORD _rwBgfxUsoErrores(void);
DWORD _rwBgfxD3D9BufErrores(void);

// Stores an object (allocated with calloc) in the deferred-free ring; the one
// stored 256 releases earlier is freed now.
void _rwBgfxLiberarObjeto(void* object);

} // extern "C"

// The registered buffer behind a handle, or null.
BgfxBufferObject* BgfxBufferFind(void* handle);
// Counts one refused draw or binding.
void BgfxD3D9AddDrawError();
// Device stop: every live buffer loses its GPU-layer buffer.
void BgfxBuffersDropGpu();
