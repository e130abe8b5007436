// Current bindings and the four Direct3D 9 draws. Each entry first offers the
// call to the emulated device; refusals count a draw error and draw nothing.
#include "port/device/BgfxD3D9Draw.h"

#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxVertexDeclaration.h"
#include "port/gpu/rwgpu.h"

// Optional callback that receives the arguments of an indexed draw before they are checked. Null
// means no callback.
BgfxBeforeIndexedDraw _rwBgfxAntesDeDibujarIndexado = nullptr;

namespace bgfxd3d9draw_detail {

// What the engine's draws read. The handles are plain pointers that hold no reference, so each
// draw checks them again before use. At most one of fvf and declaration is set, because setting
// either clears the other.
struct Bindings {
    void* stream = nullptr;
    UINT streamOffset = 0;
    UINT streamStride = 0;
    void* indices = nullptr;
    DWORD fvf = 0;
    void* declaration = nullptr;
};

struct DeviceStream {
    void* buffer = nullptr;
    UINT offset = 0;
    UINT stride = 0;
};

// Bindings made through the _rwBgfxDevice functions, kept apart from the ones above. Each stored
// handle owns one reference, which replace takes and gives back.
struct DeviceBindings {
    DeviceStream streams[2];
    void* indices = nullptr;
};

// The callbacks around a draw, and the answer of the last draw that reached them. That answer has
// to be kept because a dispatched draw passes through a device method, which can return only an
// HRESULT.
struct Hooks {
    BgfxTnlBefore before = nullptr;
    BgfxTnlAfter after = nullptr;
    int lastResult = 0;
};

Bindings& current()
{
    static Bindings b;
    return b;
}

DeviceBindings& device()
{
    static DeviceBindings d;
    return d;
}

Hooks& hooks()
{
    static Hooks h;
    return h;
}

int refuseDraw()
{
    BgfxD3D9AddDrawError();
    return 0;
}

// The vertex format of a draw from the current declaration or code.
bool FormatoActual(UINT stride, RwGpuVertexFormat& format)
{
    // A declaration wins over a vertex format code. With neither set there is no format, and the
    // draw is refused.
    const Bindings& b = current();
    if (b.declaration)
        return stride != 0 && _rwBgfxVertexDeclarationFormat(b.declaration, 0, stride, &format) != nullptr;
    return b.fvf != 0 && BgfxFvfFormat(b.fvf, stride, format);
}

template <typename Draw>
int drawWithHooks(const RwGpuVertexFormat& format, Draw&& draw)
{
    Hooks& h = hooks();
    // A before callback that returns 0 cancels the draw: the after callback is not run and the
    // answer is 0. Otherwise the after callback, if set, receives the draw's result and may
    // replace it.
    if (h.before && h.before(&format) == 0)
        return h.lastResult = 0;
    int result = draw();
    return h.lastResult = h.after ? h.after(result) : result;
}

// A draw the device took answers what the draw inside it answered.
int takenResult()
{
    // A refused draw does not touch lastResult, so a failed device result must answer 0 here
    // instead of repeating an older draw's value.
    return BgfxD3D9LastDispatchResult() == 0 ? hooks().lastResult : 0;
}

// Swaps a counted handle. The handle must be null or already known to be registered, since the
// lookup result is used unchecked; both setters test this first.
void replace(void*& slot, void* handle)
{
    // The new reference is taken before the old one is dropped. Binding the same buffer again with
    // one reference goes 1, 2, 1; in the other order it would pass through 0 and be released while
    // still wanted.
    if (handle)
        BgfxBufferFind(handle)->refs++;
    if (slot)
        _rwBgfxBufferRelease(slot);
    slot = handle;
}

} // namespace bgfxd3d9draw_detail

using namespace bgfxd3d9draw_detail;

void BgfxDeviceBindingsRelease()
{
    DeviceBindings& d = device();
    for (DeviceStream& s : d.streams) {
        replace(s.buffer, nullptr);
        s = DeviceStream{};
    }
    replace(d.indices, nullptr);
}

extern "C" {

int _rwBgfxDeviceSetStreamSource(UINT stream, void* handle, UINT offset, UINT stride)
{
    // Two streams exist here, 0 and 1. The handle is checked before replace runs, so a refusal
    // leaves the old binding and its reference untouched.
    if (stream > 1 || (handle && !BgfxBufferFind(handle)))
        return refuseDraw();
    DeviceStream& s = device().streams[stream];
    replace(s.buffer, handle);
    s.offset = offset;
    s.stride = stride;
    return 1;
}

int _rwBgfxDeviceSetIndices(void* handle)
{
    if (handle && !BgfxBufferFind(handle))
        return refuseDraw();
    replace(device().indices, handle);
    return 1;
}

int RwD3D9SetStreamSource(UINT stream, void* handle, UINT offset, UINT stride)
{
    if (stream != 0)
        return refuseDraw();
    Bindings& b = current();
    if (!handle) {
        b.stream = nullptr;
        b.streamOffset = b.streamStride = 0;
        return 1;
    }
    // _rwBgfxBufferDibujable answers 1 for a buffer usable as a vertex stream and 2 for one usable
    // as indices. A refusal keeps the previous stream. Offset and stride are not compared with the
    // buffer's size until a draw.
    if (_rwBgfxBufferDibujable(handle) != 1)
        return refuseDraw();
    b.stream = handle;
    b.streamOffset = offset;
    b.streamStride = stride;
    return 1;
}

void _rwD3D9SetIndices(void* handle)
{
    if (handle && _rwBgfxBufferDibujable(handle) != 2) {
        refuseDraw();
        return;
    }
    current().indices = handle;
}

void _rwD3D9SetFVF(DWORD code)
{
    // The first pass ends here once the device has taken the call. The nested call made by the
    // device method is not dispatched and goes on to store the code.
    if (_rwBgfxD3D9DispatchSetFVF(code))
        return;
    current().fvf = code;
    current().declaration = nullptr;
}

// Null is accepted and clears both the declaration and the code, after which draws are refused
// until a format is set again.
void* _rwD3D9SetVertexDeclaration(void* declaration)
{
    if (declaration && !_rwBgfxVertexDeclarationElements(declaration, nullptr)) {
        refuseDraw();
        return nullptr;
    }
    current().declaration = declaration;
    current().fvf = 0;
    return declaration;
}

int _rwD3D9DrawPrimitiveUP(DWORD type, UINT n, const void* vertices, UINT stride)
{
    if (_rwBgfxD3D9DispatchDrawPrimitiveUP(type, n, vertices, stride))
        return takenResult();
    // As in Direct3D 9, drawing from user memory unbinds the stream. This comes before the checks,
    // so a refused draw drops the binding as well.
    current().stream = nullptr;
    int primitive = 0;
    UINT count = 0;
    RwGpuVertexFormat format;
    // BgfxD3D9Primitive turns the primitive count into a vertex count, so 2 triangles of a list
    // become 6 vertices.
    if (!BgfxD3D9Primitive(type, n, primitive, count) || !vertices || !FormatoActual(stride, format))
        return refuseDraw();
    return drawWithHooks(
        format, [&] { return rwgpuDrawImmediate(RwGpuPrim(primitive), &format, vertices, count, nullptr, 0); });
}

int _rwD3D9DrawIndexedPrimitiveUP(DWORD type, UINT minIndex, UINT vertexCount, UINT n, const void* indices,
                                  const void* vertices, UINT stride)
{
    if (_rwBgfxD3D9DispatchDrawIndexedPrimitiveUP(type, minIndex, vertexCount, n, indices, vertices, stride))
        return takenResult();
    current().stream = nullptr;
    current().indices = nullptr;
    int primitive = 0;
    UINT count = 0;
    RwGpuVertexFormat format;
    // 16-bit indices reach 65535 at most, so the vertex range may end at 65536: minIndex 65000
    // with 536 vertices passes and with 537 is refused. The sum is made in 64 bits so that it
    // cannot wrap.
    if (!BgfxD3D9Primitive(type, n, primitive, count) || vertexCount == 0 || !indices || !vertices ||
        uint64_t(minIndex) + vertexCount > 0x10000 || !FormatoActual(stride, format))
        return refuseDraw();
    return drawWithHooks(format, [&] {
        // Indices count from the start of the vertex array, so the minIndex vertices before the
        // used range are included in the count.
        return rwgpuDrawImmediate(RwGpuPrim(primitive), &format, vertices, minIndex + vertexCount,
                                  static_cast<const unsigned short*>(indices), count);
    });
}

int _rwD3D9DrawPrimitive(DWORD type, UINT startVertex, UINT n)
{
    if (_rwBgfxD3D9DispatchDrawPrimitive(type, startVertex, n))
        return takenResult();
    const Bindings& b = current();
    int primitive = 0;
    UINT count = 0;
    RwGpuVertexFormat format;
    if (!BgfxD3D9Primitive(type, n, primitive, count) || _rwBgfxBufferDibujable(b.stream) != 1 ||
        !FormatoActual(b.streamStride, format))
        return refuseDraw();
    // Byte position of the first vertex. With startVertex 10, stride 24 and offset 48 it is 288,
    // and 6 vertices then need a buffer of at least 432 bytes.
    const uint64_t start = uint64_t(startVertex) * b.streamStride + b.streamOffset;
    if (start + uint64_t(count) * b.streamStride > _rwBgfxBufferSize(b.stream))
        return refuseDraw();
    // A non-indexed draw reads the CPU copy and goes out as an immediate draw, while the indexed
    // draw below uses the GPU-layer buffers.
    const auto* cpu = static_cast<const uint8_t*>(_rwBgfxBufferCpu(b.stream)) + start;
    return drawWithHooks(format,
                         [&] { return rwgpuDrawImmediate(RwGpuPrim(primitive), &format, cpu, count, nullptr, 0); });
}

int _rwD3D9DrawIndexedPrimitive(DWORD type, INT baseVertex, UINT minIndex, UINT vertexCount, UINT startIndex, UINT n)
{
    if (_rwBgfxAntesDeDibujarIndexado)
        _rwBgfxAntesDeDibujarIndexado(type, baseVertex, minIndex, vertexCount, startIndex, n);
    if (_rwBgfxD3D9DispatchDrawIndexedPrimitive(type, baseVertex, minIndex, vertexCount, startIndex, n))
        return takenResult();
    const Bindings& b = current();
    int primitive = 0;
    UINT count = 0;
    RwGpuVertexFormat format;
    if (!BgfxD3D9Primitive(type, n, primitive, count) || _rwBgfxBufferDibujable(b.stream) != 1 ||
        _rwBgfxBufferDibujable(b.indices) != 2 || !FormatoActual(b.streamStride, format))
        return refuseDraw();
    const UINT stride = b.streamStride;
    // The indexed draw takes a base vertex and no byte offset, so the stream offset must be a
    // whole number of vertices.
    if (stride ? b.streamOffset % stride != 0 : b.streamOffset != 0)
        return refuseDraw();
    // With stride 32, offset 96 and baseVertex 5 the base is 3 + 5 = 8. A negative baseVertex is
    // allowed down to -3 here, and -4 is refused below.
    const int64_t base = int64_t(stride ? b.streamOffset / stride : 0) + baseVertex;
    const uint64_t indexCapacity = _rwBgfxBufferSize(b.indices) / _rwBgfxBufferIndexBytes(b.indices);
    const uint64_t vertexCapacity = _rwBgfxBufferSize(b.stream) / stride;
    // Both ranges must fit in their buffers. 600 bytes of 16-bit indices hold 300, so a start of
    // 294 with 6 indices just fits and a start of 295 does not.
    if (base < 0 || base > INT32_MAX || uint64_t(startIndex) + count > indexCapacity ||
        uint64_t(base) + minIndex + vertexCount > vertexCapacity)
        return refuseDraw();
    return drawWithHooks(format, [&] {
        return rwgpuDrawIndexed(RwGpuPrim(primitive), &format, _rwBgfxBufferGpu(b.stream), int(base),
                                minIndex + vertexCount, _rwBgfxBufferGpu(b.indices), startIndex, count);
    });
}

void _rwBgfxSetTnlGanchos(BgfxTnlBefore before, BgfxTnlAfter after)
{
    // Replaces both callbacks at once and resets the last result to 0. Passing null removes a
    // callback.
    hooks() = Hooks{before, after};
}

void _rwBgfxD3D9BufReset(void)
{
    // Forgets the engine's bindings only. They own no references, so nothing is released; the
    // callbacks and the device bindings stay.
    current() = Bindings{};
}

} // extern "C"
