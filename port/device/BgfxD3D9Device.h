// The emulated Direct3D 9 device: one static object with a method table in
// Direct3D 9 device order, the alive rule, and the dispatch by which the
// engine's own Direct3D 9 entries pass through that table exactly once.
#pragma once

#include <cstdint>

#include "port/basics/VyrWindowsTypes.h"

constexpr HRESULT BGFX_D3DERR_INVALIDCALL = static_cast<HRESULT>(0x8876086Cu);
constexpr HRESULT BGFX_D3DERR_NOTAVAILABLE = static_cast<HRESULT>(0x8876086Au);
constexpr unsigned kBgfxD3D9DeviceSlots = 119;

struct BgfxD3D9DeviceObject {
    void* const* vtbl;
};

extern "C" {

BgfxD3D9DeviceObject* RwD3D9GetCurrentD3DDevice(void);
void _rwBgfxD3D9DeviceVivo(int alive);

int _rwBgfxD3D9DispatchSetRenderState(DWORD state, DWORD value);
int _rwBgfxD3D9DispatchSetTextureStageState(DWORD stage, DWORD state, DWORD value);
int _rwBgfxD3D9DispatchSetTexture(DWORD stage, void* texture);
int _rwBgfxD3D9DispatchSetFVF(DWORD code);
int _rwBgfxD3D9DispatchDrawPrimitive(DWORD type, UINT startVertex, UINT primitiveCount);
int _rwBgfxD3D9DispatchDrawPrimitiveUP(DWORD type, UINT primitiveCount, const void* vertices, UINT stride);
int _rwBgfxD3D9DispatchDrawIndexedPrimitive(DWORD type, INT baseVertex, UINT minIndex, UINT vertexCount,
                                            UINT startIndex, UINT primitiveCount);
int _rwBgfxD3D9DispatchDrawIndexedPrimitiveUP(DWORD type, UINT minIndex, UINT vertexCount, UINT primitiveCount,
                                              const void* indices, const void* vertices, UINT stride);

int _rwBgfxD3D9DeviceBeginScene(void);
int _rwBgfxD3D9DeviceEndScene(void);
int _rwBgfxD3D9DeviceClear(DWORD flags, DWORD colour, float depth, DWORD stencil);
int _rwBgfxD3D9DevicePresent(void);

} // extern "C"

// The result of the device method the last taken dispatch called.
HRESULT BgfxD3D9LastDispatchResult();

// Device methods by slot, for callers that hold the device object.
using BgfxDevTestCooperativeLevel = HRESULT (*)(BgfxD3D9DeviceObject*);
using BgfxDevPresent = HRESULT (*)(BgfxD3D9DeviceObject*, const void*, const void*, void*, const void*);
using BgfxDevScene = HRESULT (*)(BgfxD3D9DeviceObject*);
using BgfxDevClear = HRESULT (*)(BgfxD3D9DeviceObject*, DWORD, const void*, DWORD, DWORD, float, DWORD);
using BgfxDevSetTransform = HRESULT (*)(BgfxD3D9DeviceObject*, DWORD, const float*);
using BgfxDevSetRenderState = HRESULT (*)(BgfxD3D9DeviceObject*, DWORD, DWORD);
using BgfxDevSetTexture = HRESULT (*)(BgfxD3D9DeviceObject*, DWORD, void*);
using BgfxDevSetTextureStageState = HRESULT (*)(BgfxD3D9DeviceObject*, DWORD, DWORD, DWORD);
using BgfxDevSetSamplerState = HRESULT (*)(BgfxD3D9DeviceObject*, DWORD, DWORD, DWORD);
using BgfxDevSetScissorRect = HRESULT (*)(BgfxD3D9DeviceObject*, const int32_t*);
using BgfxDevCreateBuffer = HRESULT (*)(BgfxD3D9DeviceObject*, UINT, DWORD, DWORD, DWORD, void**, void*);
using BgfxDevDrawPrimitive = HRESULT (*)(BgfxD3D9DeviceObject*, DWORD, UINT, UINT);
using BgfxDevDrawIndexedPrimitive = HRESULT (*)(BgfxD3D9DeviceObject*, DWORD, INT, UINT, UINT, UINT, UINT);
using BgfxDevDrawPrimitiveUP = HRESULT (*)(BgfxD3D9DeviceObject*, DWORD, UINT, const void*, UINT);
using BgfxDevDrawIndexedPrimitiveUP = HRESULT (*)(BgfxD3D9DeviceObject*, DWORD, UINT, UINT, UINT, const void*, DWORD,
                                                  const void*, UINT);
using BgfxDevSetFVF = HRESULT (*)(BgfxD3D9DeviceObject*, DWORD);
using BgfxDevSetStreamSource = HRESULT (*)(BgfxD3D9DeviceObject*, UINT, void*, UINT, UINT);
using BgfxDevSetIndices = HRESULT (*)(BgfxD3D9DeviceObject*, void*);
using BgfxDevOutNull = HRESULT (*)(BgfxD3D9DeviceObject*, ...);

// The Direct3D 9 texture entry (the stage half lives with the device rasters).
extern "C" int RwD3D9SetTexture(void* texture, DWORD stage);
// Device start: each stage's sampler cache back to wrap, wrap, linear.
void BgfxD3D9TextureCacheReset();
