// The emulated Direct3D 9 device over the Direct3D 9 interface of the device
// layer. Guarded methods turn any growth of the interface's error count into
// the invalid-call result.
#include "port/device/BgfxD3D9Device.h"

#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9Draw.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxD3D9Transforms.h"
#include "port/gpu/rwgpu.h"

namespace bgfxd3d9device_detail {

// State shared by the device methods and the dispatch functions. depth counts guarded calls in
// progress and textureDepth counts texture calls that came through the engine's own entry. Both
// are back at 0 between calls.
struct Flags {
    uint32_t alive = 0;
    bool inScene = false;
    uint32_t depth = 0;
    uint32_t textureDepth = 0;
    HRESULT lastDispatch = 0;
};

Flags& flags()
{
    static Flags f;
    return f;
}

// Runs an engine entry on behalf of a device method. Engine entries return nothing useful to the
// device, so success is judged by comparing the error count before and after: 7 and 7 give 0,
// while 7 and 8 give the invalid-call result.
template <typename F>
HRESULT guarded(F&& call)
{
    if (!flags().alive)
        return BGFX_D3DERR_INVALIDCALL;
    DWORD before = RwBgfxD3D9GetErrorCount();
    // While depth is above 0, canDispatch refuses, so the engine entry called here does its real
    // work instead of coming back through the table.
    ++flags().depth;
    call();
    --flags().depth;
    return RwBgfxD3D9GetErrorCount() == before ? 0 : BGFX_D3DERR_INVALIDCALL;
}

HRESULT DevTestCooperativeLevel(BgfxD3D9DeviceObject*)
{
    return flags().alive ? 0 : BGFX_D3DERR_INVALIDCALL;
}

HRESULT DevPresent(BgfxD3D9DeviceObject*, const void*, const void*, void*, const void*)
{
    if (!flags().alive)
        return BGFX_D3DERR_INVALIDCALL;
    rwgpuPresent();
    return 0;
}

// Shared answer for resources this device does not create or hand out. The out pointer is cleared
// first, so a caller that ignores the result does not use a stale one.
HRESULT DevWriteNullNotAvailable(BgfxD3D9DeviceObject*, void** out)
{
    if (out)
        *out = nullptr;
    return BGFX_D3DERR_NOTAVAILABLE;
}

HRESULT DevGetBackBuffer(BgfxD3D9DeviceObject* d, DWORD, DWORD, DWORD, void** out)
{
    return DevWriteNullNotAvailable(d, out);
}
HRESULT DevCreateTexture(BgfxD3D9DeviceObject* d, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, void** out, void*)
{
    return DevWriteNullNotAvailable(d, out);
}
HRESULT DevCreateRenderTarget(BgfxD3D9DeviceObject* d, DWORD, DWORD, DWORD, DWORD, DWORD, BOOL, void** out, void*)
{
    return DevWriteNullNotAvailable(d, out);
}
HRESULT DevGetRenderTargetData(BgfxD3D9DeviceObject*, void*, void*)
{
    return BGFX_D3DERR_INVALIDCALL;
}
HRESULT DevStretchRect(BgfxD3D9DeviceObject*, void*, const void*, void*, const void*, DWORD)
{
    return BGFX_D3DERR_INVALIDCALL;
}
HRESULT DevSetRenderTarget(BgfxD3D9DeviceObject*, DWORD, void*)
{
    return BGFX_D3DERR_INVALIDCALL;
}
HRESULT DevCreateOffscreenPlainSurface(BgfxD3D9DeviceObject* d, DWORD, DWORD, DWORD, DWORD, void** out, void*)
{
    return DevWriteNullNotAvailable(d, out);
}
HRESULT DevGetRenderTarget(BgfxD3D9DeviceObject* d, DWORD, void** out)
{
    return DevWriteNullNotAvailable(d, out);
}

HRESULT DevBeginScene(BgfxD3D9DeviceObject*)
{
    return flags().alive ? 0 : BGFX_D3DERR_INVALIDCALL;
}
HRESULT DevEndScene(BgfxD3D9DeviceObject*)
{
    return flags().alive ? 0 : BGFX_D3DERR_INVALIDCALL;
}

HRESULT DevClear(BgfxD3D9DeviceObject*, DWORD count, const void* rects, DWORD f, DWORD colour, float depth,
                 DWORD stencil)
{
    // Only whole-target clears are supported, so a rectangle list is refused rather than widened
    // to the full surface.
    if (count || rects || !flags().alive)
        return BGFX_D3DERR_INVALIDCALL;
    // The mask keeps the target, depth and stencil bits, and the stencil value is cut to 8 bits:
    // 0x1FF clears to 0xFF.
    rwgpuClear(f & 7, colour, depth, stencil & 0xFF);
    return 0;
}

HRESULT DevSetTransform(BgfxD3D9DeviceObject*, DWORD state, const float* matrix)
{
    if (!matrix)
        return BGFX_D3DERR_INVALIDCALL;
    return guarded([&] { RwD3D9SetTransform(state, matrix); });
}

HRESULT DevSetRenderState(BgfxD3D9DeviceObject*, DWORD state, DWORD value)
{
    return guarded([&] { RwD3D9SetRenderState(state, value); });
}

HRESULT DevSetTexture(BgfxD3D9DeviceObject*, DWORD stage, void* texture)
{
    // A non-null texture is accepted only while _rwBgfxD3D9DispatchSetTexture is on the stack. A
    // caller that uses the method table directly can therefore unbind a stage but not bind to it.
    if (!flags().alive || (texture && flags().textureDepth == 0))
        return BGFX_D3DERR_INVALIDCALL;
    // The engine entry takes the texture first and the stage second, the reverse of the device
    // method.
    return guarded([&] { RwD3D9SetTexture(texture, stage); });
}

HRESULT DevSetTextureStageState(BgfxD3D9DeviceObject*, DWORD stage, DWORD state, DWORD value)
{
    return guarded([&] { RwD3D9SetTextureStageState(stage, state, value); });
}

HRESULT DevSetSamplerState(BgfxD3D9DeviceObject*, DWORD sampler, DWORD state, DWORD value)
{
    return guarded([&] { RwD3D9SetSamplerState(sampler, state, value); });
}

HRESULT DevSetScissorRect(BgfxD3D9DeviceObject*, const int32_t* r)
{
    if (!r || !flags().alive)
        return BGFX_D3DERR_INVALIDCALL;
    // The four integers are passed on in the order in which the caller's rectangle stores them.
    RwGpuScissor s{r[0], r[1], r[2], r[3]};
    rwgpuSetScissor(&s);
    return 0;
}

// The out pointer is cleared before the other checks, so a refusal after that point leaves it
// null. Bad arguments or a stopped device give the invalid-call result, while a failure in the
// buffer layer gives not-available.
HRESULT DevCreateVertexBuffer(BgfxD3D9DeviceObject*, UINT length, DWORD usage, DWORD fvf, DWORD pool, void** out,
                              void* shared)
{
    if (!out)
        return BGFX_D3DERR_INVALIDCALL;
    *out = nullptr;
    if (length == 0 || shared || !flags().alive)
        return BGFX_D3DERR_INVALIDCALL;
    return _rwBgfxCreateVertexBuffer(length, usage, fvf, pool, out) == 0 ? 0 : BGFX_D3DERR_NOTAVAILABLE;
}

HRESULT DevCreateIndexBuffer(BgfxD3D9DeviceObject*, UINT length, DWORD usage, DWORD format, DWORD pool, void** out,
                             void* shared)
{
    if (!out)
        return BGFX_D3DERR_INVALIDCALL;
    *out = nullptr;
    // The length must be a whole number of indices. 6 bytes are valid as three 16-bit indices but
    // refused for 32-bit ones.
    const bool formatOk = (format == kBgfxIndex16 && length % 2 == 0) || (format == kBgfxIndex32 && length % 4 == 0);
    if (length == 0 || shared || !flags().alive || !formatOk)
        return BGFX_D3DERR_INVALIDCALL;
    return _rwBgfxCreateIndexBuffer(length, usage, format, pool, out) == 0 ? 0 : BGFX_D3DERR_NOTAVAILABLE;
}

HRESULT DevDrawPrimitive(BgfxD3D9DeviceObject*, DWORD type, UINT start, UINT n)
{
    return guarded([&] { _rwD3D9DrawPrimitive(type, start, n); });
}

HRESULT DevDrawIndexedPrimitive(BgfxD3D9DeviceObject*, DWORD type, INT base, UINT minIndex, UINT count, UINT start,
                                UINT n)
{
    return guarded([&] { _rwD3D9DrawIndexedPrimitive(type, base, minIndex, count, start, n); });
}

HRESULT DevDrawPrimitiveUP(BgfxD3D9DeviceObject*, DWORD type, UINT n, const void* vertices, UINT stride)
{
    return guarded([&] { _rwD3D9DrawPrimitiveUP(type, n, vertices, stride); });
}

HRESULT DevDrawIndexedPrimitiveUP(BgfxD3D9DeviceObject*, DWORD type, UINT minIndex, UINT count, UINT n,
                                  const void* indices, DWORD, const void* vertices, UINT stride)
{
    return guarded([&] { _rwD3D9DrawIndexedPrimitiveUP(type, minIndex, count, n, indices, vertices, stride); });
}

HRESULT DevSetFVF(BgfxD3D9DeviceObject*, DWORD code)
{
    return guarded([&] { _rwD3D9SetFVF(code); });
}

HRESULT DevSetStreamSource(BgfxD3D9DeviceObject*, UINT stream, void* handle, UINT offset, UINT stride)
{
    return guarded([&] { RwD3D9SetStreamSource(stream, handle, offset, stride); });
}

HRESULT DevSetIndices(BgfxD3D9DeviceObject*, void* handle)
{
    return guarded([&] { _rwD3D9SetIndices(handle); });
}

// Method table laid out by the slot numbers of IDirect3DDevice9. Slots not filled here stay null,
// which is why the dispatchers test a slot before calling it. The casts erase the signatures, so
// each function must keep matching the BgfxDev type through which its slot is called.
struct Table {
    void* slots[kBgfxD3D9DeviceSlots] = {};
    Table()
    {
        slots[3] = reinterpret_cast<void*>(&DevTestCooperativeLevel);
        slots[17] = reinterpret_cast<void*>(&DevPresent);
        slots[18] = reinterpret_cast<void*>(&DevGetBackBuffer);
        slots[23] = reinterpret_cast<void*>(&DevCreateTexture);
        slots[26] = reinterpret_cast<void*>(&DevCreateVertexBuffer);
        slots[27] = reinterpret_cast<void*>(&DevCreateIndexBuffer);
        slots[28] = reinterpret_cast<void*>(&DevCreateRenderTarget);
        slots[32] = reinterpret_cast<void*>(&DevGetRenderTargetData);
        slots[34] = reinterpret_cast<void*>(&DevStretchRect);
        slots[36] = reinterpret_cast<void*>(&DevCreateOffscreenPlainSurface);
        slots[37] = reinterpret_cast<void*>(&DevSetRenderTarget);
        slots[38] = reinterpret_cast<void*>(&DevGetRenderTarget);
        slots[41] = reinterpret_cast<void*>(&DevBeginScene);
        slots[42] = reinterpret_cast<void*>(&DevEndScene);
        slots[43] = reinterpret_cast<void*>(&DevClear);
        slots[44] = reinterpret_cast<void*>(&DevSetTransform);
        slots[57] = reinterpret_cast<void*>(&DevSetRenderState);
        slots[65] = reinterpret_cast<void*>(&DevSetTexture);
        slots[67] = reinterpret_cast<void*>(&DevSetTextureStageState);
        slots[69] = reinterpret_cast<void*>(&DevSetSamplerState);
        slots[75] = reinterpret_cast<void*>(&DevSetScissorRect);
        slots[81] = reinterpret_cast<void*>(&DevDrawPrimitive);
        slots[82] = reinterpret_cast<void*>(&DevDrawIndexedPrimitive);
        slots[83] = reinterpret_cast<void*>(&DevDrawPrimitiveUP);
        slots[84] = reinterpret_cast<void*>(&DevDrawIndexedPrimitiveUP);
        slots[89] = reinterpret_cast<void*>(&DevSetFVF);
        slots[100] = reinterpret_cast<void*>(&DevSetStreamSource);
        slots[104] = reinterpret_cast<void*>(&DevSetIndices);
    }
};

// Built on first use and constant afterwards. Being a function-local static, it is ready whenever
// s_device needs it, whatever order other static objects start in.
const Table& s_vtbl()
{
    static const Table t;
    return t;
}

BgfxD3D9DeviceObject& s_device()
{
    static BgfxD3D9DeviceObject d{s_vtbl().slots};
    return d;
}

// Recovers the typed function from the erased pointer. The compiler cannot check that F belongs to
// slot n, so the two must be changed together.
template <typename F>
F slot(unsigned n)
{
    return reinterpret_cast<F>(s_vtbl().slots[n]);
}

// Decides whether an engine entry goes through the table. Take _rwD3D9SetFVF: at depth 0 it
// dispatches to slot 89, DevSetFVF raises depth to 1 and calls _rwD3D9SetFVF again, and this time
// the answer is false, so the code is stored. Without the depth test the two would call each other
// forever.
bool canDispatch(unsigned n)
{
    return flags().alive && flags().depth == 0 && s_vtbl().slots[n];
}

// The return value says whether the device took the call, not whether it succeeded. On 1 the
// caller must not do the work again and can find the outcome in lastDispatch; on 0 nothing was
// called and lastDispatch keeps its earlier value.
template <typename F, typename... A>
int dispatch(unsigned n, A... args)
{
    if (!canDispatch(n))
        return 0;
    flags().lastDispatch = slot<F>(n)(&s_device(), args...);
    return 1;
}

} // namespace bgfxd3d9device_detail

using namespace bgfxd3d9device_detail;

HRESULT BgfxD3D9LastDispatchResult()
{
    return flags().lastDispatch;
}

extern "C" {

// Gives the same static object each time the device is alive and null while it is stopped. A
// pointer kept across a stop stays valid memory, but its guarded methods then refuse.
BgfxD3D9DeviceObject* RwD3D9GetCurrentD3DDevice(void)
{
    return flags().alive ? &s_device() : nullptr;
}

// Stopping resets the whole state, including an open scene and the last result. Starting only sets
// alive and leaves the other fields as they are.
void _rwBgfxD3D9DeviceVivo(int alive)
{
    flags().alive = alive ? 1 : 0;
    if (!alive)
        flags() = Flags{};
}

// Calls the slot directly instead of through dispatch, so the recorded result of the last dispatch
// is not overwritten by a state change.
int _rwBgfxD3D9DispatchSetRenderState(DWORD state, DWORD value)
{
    if (!canDispatch(57))
        return 0;
    slot<BgfxDevSetRenderState>(57)(&s_device(), state, value);
    return 1;
}

int _rwBgfxD3D9DispatchSetTextureStageState(DWORD stage, DWORD state, DWORD value)
{
    if (!canDispatch(67))
        return 0;
    slot<BgfxDevSetTextureStageState>(67)(&s_device(), stage, state, value);
    return 1;
}

int _rwBgfxD3D9DispatchSetTexture(DWORD stage, void* texture)
{
    if (!canDispatch(65))
        return 0;
    // Raised just around the call, so that DevSetTexture accepts a non-null texture for this call
    // only.
    ++flags().textureDepth;
    slot<BgfxDevSetTexture>(65)(&s_device(), stage, texture);
    --flags().textureDepth;
    return 1;
}

int _rwBgfxD3D9DispatchSetFVF(DWORD code)
{
    return dispatch<BgfxDevSetFVF>(89, code);
}

int _rwBgfxD3D9DispatchDrawPrimitive(DWORD type, UINT start, UINT n)
{
    return dispatch<BgfxDevDrawPrimitive>(81, type, start, n);
}

int _rwBgfxD3D9DispatchDrawPrimitiveUP(DWORD type, UINT n, const void* vertices, UINT stride)
{
    return dispatch<BgfxDevDrawPrimitiveUP>(83, type, n, vertices, stride);
}

int _rwBgfxD3D9DispatchDrawIndexedPrimitive(DWORD type, INT base, UINT minIndex, UINT count, UINT start, UINT n)
{
    return dispatch<BgfxDevDrawIndexedPrimitive>(82, type, base, minIndex, count, start, n);
}

int _rwBgfxD3D9DispatchDrawIndexedPrimitiveUP(DWORD type, UINT minIndex, UINT count, UINT n, const void* indices,
                                              const void* vertices, UINT stride)
{
    // The engine entry has no format parameter and its indices are 16-bit, so that format is named
    // here to complete the device method's argument list.
    return dispatch<BgfxDevDrawIndexedPrimitiveUP>(84, type, minIndex, count, n, indices, DWORD(kBgfxIndex16),
                                                    vertices, stride);
}

// Scenes do not nest: a second begin returns 0 until the first scene has been ended. The open
// state is kept here and not in the device method, so calling slot 41 directly does not change it.
int _rwBgfxD3D9DeviceBeginScene(void)
{
    if (!flags().alive || flags().inScene || !s_vtbl().slots[41])
        return 0;
    if (slot<BgfxDevScene>(41)(&s_device()) != 0)
        return 0;
    flags().inScene = true;
    return 1;
}

int _rwBgfxD3D9DeviceEndScene(void)
{
    if (!flags().alive || !flags().inScene || !s_vtbl().slots[42])
        return 0;
    HRESULT r = slot<BgfxDevScene>(42)(&s_device());
    // Cleared whatever the method answered, so a failed end does not block the next begin.
    flags().inScene = false;
    return r == 0;
}

int _rwBgfxD3D9DeviceClear(DWORD f, DWORD colour, float depth, DWORD stencil)
{
    if (!flags().alive || !s_vtbl().slots[43])
        return 0;
    // Passes no rectangles, as DevClear requires, and turns its HRESULT into 1 for success and 0
    // for failure.
    return slot<BgfxDevClear>(43)(&s_device(), 0, nullptr, f, colour, depth, stencil) == 0;
}

int _rwBgfxD3D9DevicePresent(void)
{
    if (!flags().alive || !s_vtbl().slots[17])
        return 0;
    return slot<BgfxDevPresent>(17)(&s_device(), nullptr, nullptr, nullptr, nullptr) == 0;
}

} // extern "C"
