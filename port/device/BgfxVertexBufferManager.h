// The engine's vertex-buffer managers: large static buffers per stride shared
// out in segments, a pool of dynamic buffers, and a ring of four dynamic
// buffers that per-frame geometry is appended to.
#pragma once

#include <cstdint>

extern "C" {

int RwD3D9IndexBufferCreate(int32_t indexCount, void** out);
int RwD3D9CreateVertexBuffer(uint32_t stride, uint32_t size, void** buffer, uint32_t* offset);
void RwD3D9DestroyVertexBuffer(uint32_t stride, uint32_t size, void* buffer, uint32_t offset);
int RwD3D9DynamicVertexBufferCreate(uint32_t size, void** out);
void RwD3D9DynamicVertexBufferDestroy(void* handle);
int RwD3D9DynamicVertexBufferLock(uint32_t stride, uint32_t vertexCount, void** buffer, void** pointer,
                                  uint32_t* baseVertex);
int RwD3D9DynamicVertexBufferUnlock(void* handle);
void _rwD3D9DynamicVertexBufferManagerForceDiscard(void);
int _rwD3D9VertexBufferManagerOpen(void);
void _rwD3D9VertexBufferManagerClose(void);

} // extern "C"

// Ring and pool seams of the dynamic buffers, for the manager's open and close.
void BgfxDynamicBuffersOpen();
void BgfxDynamicBuffersClose();
// Free segments of a stride (tests of the static manager read them).
struct BgfxFreeSegment {
    uint32_t offset;
    uint32_t size;
    void* buffer;
};
int BgfxStaticFreeSegments(uint32_t stride, BgfxFreeSegment* out, int capacity);
