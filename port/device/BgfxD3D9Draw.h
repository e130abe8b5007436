// The Direct3D 9 interface's current stream, index and vertex-format
// bindings, the device's own referenced bindings, and the four draws that
// turn a primitive type and the bindings into GPU-layer draws.
#pragma once

#include <cstdint>

#include "port/basics/VyrWindowsTypes.h"

struct RwGpuVertexFormat;

// Transform-and-light hooks around every draw: the before-hook sees the
// draw's vertex format and may end it (0); the after-hook's answer replaces
// the draw's result.
using BgfxTnlBefore = int (*)(const RwGpuVertexFormat* format);
using BgfxTnlAfter = int (*)(int result);
using BgfxBeforeIndexedDraw = void (*)(DWORD type, INT baseVertex, UINT minIndex, UINT vertexCount,
                                            UINT startIndex, UINT primitiveCount);

extern "C" {

extern BgfxBeforeIndexedDraw _rwBgfxAntesDeDibujarIndexado;

int _rwBgfxDeviceSetStreamSource(UINT stream, void* handle, UINT offset, UINT stride);
int _rwBgfxDeviceSetIndices(void* handle);

int RwD3D9SetStreamSource(UINT stream, void* handle, UINT offset, UINT stride);
void _rwD3D9SetIndices(void* handle);
void _rwD3D9SetFVF(DWORD code);
void* _rwD3D9SetVertexDeclaration(void* declaration);

int _rwD3D9DrawPrimitiveUP(DWORD type, UINT primitiveCount, const void* vertices, UINT stride);
int _rwD3D9DrawIndexedPrimitiveUP(DWORD type, UINT minIndex, UINT vertexCount, UINT primitiveCount, const void* indices,
                                  const void* vertices, UINT stride);
int _rwD3D9DrawPrimitive(DWORD type, UINT startVertex, UINT primitiveCount);
int _rwD3D9DrawIndexedPrimitive(DWORD type, INT baseVertex, UINT minIndex, UINT vertexCount, UINT startIndex,
                                UINT primitiveCount);

void _rwBgfxSetTnlGanchos(BgfxTnlBefore before, BgfxTnlAfter after);
void _rwBgfxD3D9BufReset(void);

} // extern "C"

// Device stop: the device's stream and index bindings let go of their buffers.
void BgfxDeviceBindingsRelease();

// The GPU-layer vertex format of a flexible-vertex-format code with a stride;
// false when the code or the stride cannot be drawn.
bool BgfxFvfFormat(DWORD code, UINT stride, RwGpuVertexFormat& out);
// The GPU-layer primitive and vertex or index count of n Direct3D 9
// primitives; false for an unknown type or a count out of range.
bool BgfxD3D9Primitive(DWORD type, UINT n, int& primitive, UINT& count);
