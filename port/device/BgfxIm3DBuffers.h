// The device objects of immediate-mode 3-D: the shared dynamic index buffer,
// the three vertex declarations, the sequence index buffer that plain vertex
// batches are drawn through, and the submit node's binding and draws.
#pragma once

#include <cstdint>

#include "port/basics/VyrWindowsTypes.h"

extern "C" {

void BgfxSetStreamSource(void* buffer, UINT stride);
int BgfxDrawPrimitive(void* declaration, DWORD primitive, INT baseVertex, UINT count);
int BgfxDrawIndexedPrimitive(void* declaration, DWORD primitive, INT baseVertex, UINT vertexCount, UINT startIndex,
                             UINT count);

} // extern "C"

// Open and close of the objects (the immediate-mode render open and close).
bool BgfxIm3DBuffersOpen();
void BgfxIm3DBuffersClose();

// The batch the submit node draws: the engine's vertices (36 bytes each),
// its engine primitive and its indices (none when null).
struct BgfxIm3DBatch {
    const void* vertices;
    uint32_t vertexCount;
    bool textured;
    int32_t primitive;
    const uint16_t* indices;
    uint32_t indexCount;
};
// Draws a batch through the dynamic ring and the shared buffers; false when
// that path failed and the caller draws the batch directly.
bool BgfxIm3DDrawBuffered(const BgfxIm3DBatch& batch);
// Indices of the shared index buffer used this cycle, and the sequence
// buffer's capacity (for tests).
// The fallback draw clears the bindings; the next batch binds again.
void BgfxIm3DForgetBindings();
uint32_t BgfxIm3DUsedIndices();
uint32_t BgfxIm3DSequenceCapacity();
void BgfxIm3DSetUsedIndices(uint32_t used);
