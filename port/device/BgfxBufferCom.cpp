// The Direct3D 9 resource methods of the buffer objects, so Direct3D 9 code
// can lock, unlock, describe and release them through their method table.
#include <cstring>

#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9Device.h"

namespace bgfxbuffercom_detail {

// Plain functions laid out as a COM-style method table, which each buffer object points to through
// its vtbl field. Methods that touch a buffer look it up in the registry first, so a pointer that
// is not a live buffer is refused instead of being dereferenced. Locking, unlocking and releasing
// forward to the handle functions, which keep the counts and state.
constexpr HRESULT kNoInterface = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001u);

// No other interface is offered: the output is nulled and the reference count stays as it was.
HRESULT BgfxComQueryInterface(void*, const void*, void** out)
{
    if (out)
        *out = nullptr;
    return kNoInterface;
}

ULONG BgfxComAddRef(void* self)
{
    BgfxBufferObject* b = BgfxBufferFind(self);
    if (!b) {
        _rwBgfxUsoError();
        return 0;
    }
    return ++b->refs;
}

ULONG BgfxComRelease(void* self)
{
    // The count is lowered by the callee, which destroys the buffer at zero and returns 0 for an
    // unknown handle.
    return _rwBgfxBufferRelease(self);
}

HRESULT BgfxComGetDevice(void*, void** out)
{
    if (out)
        *out = nullptr;
    return BGFX_D3DERR_INVALIDCALL;
}

HRESULT BgfxComSetPrivateData(void*, const void*, const void*, DWORD, DWORD)
{
    return kNotImplemented;
}

HRESULT BgfxComGetPrivateData(void*, const void*, void*, DWORD*)
{
    return kNotImplemented;
}

HRESULT BgfxComFreePrivateData(void*, const void*)
{
    return kNotImplemented;
}

// The priority is not stored, and both priority methods report 0.
DWORD BgfxComSetPriority(void*, DWORD)
{
    return 0;
}

DWORD BgfxComGetPriority(void*)
{
    return 0;
}

void BgfxComPreLoad(void*) {}

DWORD BgfxComGetType(void* self)
{
    BgfxBufferObject* b = BgfxBufferFind(self);
    if (!b) {
        _rwBgfxUsoError();
        return 0;
    }
    return b->kind == kBgfxBufTagVertex ? 6 : 7;
}

HRESULT BgfxComLock(void* self, UINT offset, UINT size, void** out, DWORD flags)
{
    // The buffer functions return 0 or -1, translated here into the result codes that Direct3D
    // callers test.
    return _rwBgfxBufferLock(self, offset, size, out, flags) == 0 ? 0 : BGFX_D3DERR_INVALIDCALL;
}

HRESULT BgfxComUnlock(void* self)
{
    return _rwBgfxBufferUnlock(self) == 0 ? 0 : BGFX_D3DERR_INVALIDCALL;
}

HRESULT BgfxComGetDesc(void* self, void* out)
{
    BgfxBufferObject* b = BgfxBufferFind(self);
    if (!b || !out) {
        _rwBgfxUsoError();
        return BGFX_D3DERR_INVALIDCALL;
    }
    if (b->kind == kBgfxBufTagVertex) {
        // The field order is that of the Direct3D description structures. They differ: a vertex
        // buffer reports its vertex format last, after the size, while an index buffer puts its
        // format first.
        const uint32_t desc[6] = {100, 6, b->usage, b->pool, b->size, b->format};
        std::memcpy(out, desc, sizeof(desc));
    } else {
        const uint32_t desc[5] = {b->format, 7, b->usage, b->pool, b->size};
        std::memcpy(out, desc, sizeof(desc));
    }
    return 0;
}

template <typename F>
void* entry(F f)
{
    return reinterpret_cast<void*>(f);
}

} // namespace bgfxbuffercom_detail

using namespace bgfxbuffercom_detail;

extern "C" {

// Callers reach methods by position, so the order must follow the Direct3D 9 buffer interface:
// Lock is slot 11, Unlock 12 and GetDesc 13.
void* const BgfxBufVtbl[14] = {
    entry(&BgfxComQueryInterface),  entry(&BgfxComAddRef),         entry(&BgfxComRelease),
    entry(&BgfxComGetDevice),       entry(&BgfxComSetPrivateData), entry(&BgfxComGetPrivateData),
    entry(&BgfxComFreePrivateData), entry(&BgfxComSetPriority),    entry(&BgfxComGetPriority),
    entry(&BgfxComPreLoad),         entry(&BgfxComGetType),        entry(&BgfxComLock),
    entry(&BgfxComUnlock),          entry(&BgfxComGetDesc),
};

} // extern "C"
