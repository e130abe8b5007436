// Vertex and index buffers, the vertex-buffer managers, vertex formats of
// codes and declarations, and the Direct3D 9 draws on the no-op renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "port/bgfx/NoopLog.h"
#include "port/device/BgfxBufferRegistry.h"
#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9Draw.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxVertexBufferManager.h"
#include "port/device/BgfxVertexDeclaration.h"
#include "port/gpu/rwgpu.h"

namespace {

// Each test runs on a freshly opened and started device with the no-op backend. TearDown stops and
// then closes it, the reverse of SetUp. Tests that stop the device themselves get a second stop
// here, whose result is not checked.
class BufferDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RwBgfxSetBackend(RWGPU_BACKEND_NOOP);
        RwBgfxSetDisplaySize(64, 64);
        ASSERT_EQ(BgfxSystem(rwDEVICESYSTEMOPEN, nullptr, nullptr, 0), 1);
        ASSERT_EQ(BgfxSystem(rwDEVICESYSTEMSTART, nullptr, nullptr, 0), 1);
        // Cleared after the start, so the log begins empty and submit counts cover just the test's
        // own draws.
        bgfx::noopLogClear();
    }
    void TearDown() override
    {
        BgfxSystem(rwDEVICESYSTEMSTOP, nullptr, nullptr, 0);
        BgfxSystem(rwDEVICESYSTEMCLOSE, nullptr, nullptr, 0);
    }
    static DWORD errors() { return RwBgfxD3D9GetErrorCount(); }
    // Presents first and then reads the log. The count adds up until noopLogClear, so it is a
    // running total and not the number of draws since the last call.
    static size_t submits()
    {
        rwgpuPresent();
        return bgfx::noopLog().submits.size();
    }
};

// 16 bytes with no padding: position at 0 and colour at 12. This is the layout of vertex code 0x42
// (0x2 position, 0x40 diffuse), so the stride given to the draws must be sizeof of this struct.
struct BufferTestVertex {
    float x, y, z;
    uint32_t colour;
};

// Fills a new buffer through the lock path and hands the caller its one reference. Gives null when
// creation fails, so tests that depend on the result should check it.
void* bufferTestVertices(std::initializer_list<BufferTestVertex> vs)
{
    void* vb = nullptr;
    const uint32_t bytes = uint32_t(vs.size() * sizeof(BufferTestVertex));
    if (_rwBgfxCreateVertexBuffer(bytes, kBgfxUsageWriteOnly, 0x42, 1, &vb) != 0)
        return nullptr;
    void* p = nullptr;
    _rwBgfxBufferLock(vb, 0, 0, &p, 0);
    std::memcpy(p, vs.begin(), bytes);
    _rwBgfxBufferUnlock(vb);
    return vb;
}

TEST_F(BufferDevice, LockAndUnlockRefuseWhatDirect3D9Refuses)
{
    void* vb = nullptr;
    ASSERT_EQ(_rwBgfxCreateVertexBuffer(64, 0, 0x42, 1, &vb), 0);
    void* p = nullptr;
    // The count grows for the whole device, so tests compare against a base taken just before the
    // calls they measure.
    DWORD base = errors();
    ASSERT_EQ(_rwBgfxBufferLock(vb, 16, 0, &p, 0), 0);
    EXPECT_EQ(static_cast<uint8_t*>(p), static_cast<uint8_t*>(_rwBgfxBufferCpu(vb)) + 16);
    // 64 bytes less the offset of 16 leaves 48.
    EXPECT_EQ(static_cast<BgfxBufferObject*>(vb)->lockBytes, 48u) << "size 0 locks to the end";
    EXPECT_EQ(_rwBgfxBufferLock(vb, 0, 4, &p, 0), -1) << "already locked";
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(_rwBgfxBufferUnlock(vb), 0);
    EXPECT_EQ(_rwBgfxBufferUnlock(vb), -1) << "not locked";
    EXPECT_EQ(_rwBgfxBufferLock(vb, 100, 0, &p, 0), -1);
    EXPECT_EQ(_rwBgfxBufferLock(vb, 60, 8, &p, 0), -1) << "past the end";
    // One error for each of the four refusals above: the second lock, the second unlock, offset
    // 100 in a buffer of 64, and 60 + 8 = 68 bytes. The valid lock and unlock add none.
    EXPECT_EQ(errors(), base + 4);

    // The address of a local stands for a handle that was never registered. The queries answer
    // with harmless defaults, size 0 and 2 bytes per index.
    int unknown = 0;
    EXPECT_EQ(_rwBgfxBufferLock(&unknown, 0, 0, &p, 0), -1);
    EXPECT_EQ(_rwBgfxBufferSize(&unknown), 0u);
    EXPECT_EQ(_rwBgfxBufferIndexBytes(&unknown), 2u);
    // The answer also tells the kind: 1 for a vertex buffer, 2 for an index buffer, 0 for a handle
    // that cannot be drawn from.
    EXPECT_EQ(_rwBgfxBufferDibujable(vb), 1);
    EXPECT_EQ(_rwBgfxBufferRelease(vb), 0u);
    EXPECT_EQ(_rwBgfxBufferDibujable(vb), 0) << "a released handle is unknown";
    EXPECT_EQ(_rwBgfxBufferUnlock(vb), -1);
    void* none = nullptr;
    EXPECT_EQ(_rwBgfxCreateIndexBuffer(0, 0, kBgfxIndex16, 1, &none), -1);
    EXPECT_EQ(_rwBgfxCreateIndexBuffer(8, 0, kBgfxIndex16, 1, nullptr), -1);
    EXPECT_GT(errors(), 0u);
    RwBgfxD3D9Reset();
    EXPECT_EQ(errors(), 0u) << "the reset takes the buffer layer's count as its new baseline";
}

TEST_F(BufferDevice, BufferMethodsDescribeAndCountReferences)
{
    void* ib = nullptr;
    ASSERT_TRUE(RwD3D9IndexBufferCreate(6, &ib));
    auto* b = static_cast<BgfxBufferObject*>(ib);
    EXPECT_EQ(b->kind, kBgfxBufTagIndex);
    EXPECT_EQ(b->size, 12u);
    EXPECT_EQ(_rwBgfxBufferDibujable(ib), 2);
    using AddRef = ULONG (*)(void*);
    using GetDesc = HRESULT (*)(void*, void*);
    using GetType = DWORD (*)(void*);
    // Slots are called by number, as a caller with the Direct3D 9 interface would: 1 is AddRef, 2
    // Release, 10 GetType and 13 GetDesc. The table's order is therefore part of the contract. The
    // type 7 is D3DRTYPE_INDEXBUFFER.
    EXPECT_EQ(reinterpret_cast<AddRef>(b->vtbl[1])(ib), 2u);
    EXPECT_EQ(reinterpret_cast<GetType>(b->vtbl[10])(ib), 7u);
    // Five 32-bit fields as in D3DINDEXBUFFER_DESC, with the format first and the size last.
    uint32_t desc[5] = {};
    EXPECT_EQ(reinterpret_cast<GetDesc>(b->vtbl[13])(ib, desc), 0);
    EXPECT_EQ(desc[0], kBgfxIndex16);
    EXPECT_EQ(desc[4], 12u);
    // Release has the same signature as AddRef, so the alias serves for both. The count runs 1, 2,
    // 1 and then 0 on the next line.
    EXPECT_EQ(reinterpret_cast<AddRef>(b->vtbl[2])(ib), 1u);
    EXPECT_EQ(_rwBgfxBufferRelease(ib), 0u);
    DWORD base = errors();
    // The object is gone after the last release, so the method comes from the table itself and not
    // from b->vtbl. The call must refuse the old handle by its address.
    EXPECT_EQ(reinterpret_cast<GetDesc>(BgfxBufVtbl[13])(ib, desc), BGFX_D3DERR_INVALIDCALL);
    // Starts as a non-null value, so the null found below proves that a failed create writes its
    // output.
    void* none = reinterpret_cast<void*>(1);
    EXPECT_FALSE(RwD3D9IndexBufferCreate(-1, &none));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(errors(), base + 2);
}

TEST_F(BufferDevice, StaticBuffersShareSegmentsAndMergeOnDestroy)
{
    void* a = nullptr;
    void* b = nullptr;
    void* c = nullptr;
    uint32_t oa = 9, ob = 9, oc = 9;
    ASSERT_TRUE(RwD3D9CreateVertexBuffer(36, 360, &a, &oa));
    ASSERT_TRUE(RwD3D9CreateVertexBuffer(36, 360, &b, &ob));
    ASSERT_TRUE(RwD3D9CreateVertexBuffer(36, 360, &c, &oc));
    EXPECT_EQ(a, b);
    EXPECT_EQ(b, c);
    EXPECT_EQ(oa, 0u);
    EXPECT_EQ(ob, 360u);
    // 131072 / 36 is 3640.9, so the buffer holds 3641 vertices, and 3641 * 36 = 131076.
    EXPECT_EQ(_rwBgfxBufferSize(a), 131076u) << "128 KB rounded up to whole vertices";

    // The middle piece goes back first, while its neighbours are still in use, so the later frees
    // have to join free pieces on either side. A missed merge would leave more than one segment.
    RwD3D9DestroyVertexBuffer(36, 360, b, ob);
    RwD3D9DestroyVertexBuffer(36, 360, a, oa);
    RwD3D9DestroyVertexBuffer(36, 360, c, oc);
    BgfxFreeSegment segs[4];
    ASSERT_EQ(BgfxStaticFreeSegments(36, segs, 4), 1);
    EXPECT_EQ(segs[0].offset, 0u);
    EXPECT_EQ(segs[0].size, 131076u);

    void* big = nullptr;
    uint32_t ob2 = 0;
    ASSERT_TRUE(RwD3D9CreateVertexBuffer(36, 200000, &big, &ob2));
    EXPECT_NE(big, a);
    // The request is larger than a shared buffer and gets one of exactly its own size. 200000 is
    // not a multiple of 36, so the rounding to whole vertices does not apply here.
    EXPECT_EQ(_rwBgfxBufferSize(big), 200000u);
}

TEST_F(BufferDevice, DynamicRingAppendsMovesOnAndGrows)
{
    void* vb = nullptr;
    void* p = nullptr;
    uint32_t base = 9;
    ASSERT_TRUE(RwD3D9DynamicVertexBufferLock(24, 10, &vb, &p, &base));
    EXPECT_EQ(base, 0u);
    EXPECT_TRUE(RwD3D9DynamicVertexBufferUnlock(vb));
    void* vb2 = nullptr;
    ASSERT_TRUE(RwD3D9DynamicVertexBufferLock(16, 3, &vb2, &p, &base));
    EXPECT_EQ(vb2, vb);
    // The base is counted in vertices of the new stride, not in bytes: the 240 bytes used by the
    // first lock are 15 vertices of 16.
    EXPECT_EQ(base, 15u) << "240 bytes rounded up to a multiple of 16";
    RwD3D9DynamicVertexBufferUnlock(vb2);

    void* large = nullptr;
    ASSERT_TRUE(RwD3D9DynamicVertexBufferLock(16, 0x5000, &large, &p, &base));
    // 16 * 0x5000 = 0x50000 bytes.
    EXPECT_EQ(_rwBgfxBufferSize(large), 0x50000u) << "no ring buffer held it: one is made that size";
    EXPECT_EQ(base, 0u);
    RwD3D9DynamicVertexBufferUnlock(large);
    EXPECT_EQ(_rwBgfxBufferDibujable(large), 1);

    DWORD before = errors();
    EXPECT_FALSE(RwD3D9DynamicVertexBufferLock(0, 3, &vb, &p, &base));
    // The product would wrap to 0 in 32 bits, so the size check has to come before any such
    // truncation.
    EXPECT_FALSE(RwD3D9DynamicVertexBufferLock(0x10000, 0x10000, &vb, &p, &base)) << "2^32 bytes";
    RwD3D9DynamicVertexBufferDestroy(&before);
    // Two refused locks and one destroy of an address that is no buffer.
    EXPECT_EQ(errors(), before + 3);
}

TEST_F(BufferDevice, DynamicPoolReusesRetiredBuffersOfTheSameSize)
{
    void* a = nullptr;
    ASSERT_TRUE(RwD3D9DynamicVertexBufferCreate(4096, &a));
    RwD3D9DynamicVertexBufferDestroy(a);
    EXPECT_EQ(_rwBgfxBufferDibujable(a), 0) << "retired while in the pool";
    void* b = nullptr;
    ASSERT_TRUE(RwD3D9DynamicVertexBufferCreate(4096, &b));
    // The destroy leaves the caller's variable as it was, which is why the old value in a can
    // still be compared.
    EXPECT_EQ(a, b);
    EXPECT_EQ(_rwBgfxBufferDibujable(b), 1);
    BgfxSystem(rwDEVICESYSTEMSTOP, nullptr, nullptr, 0);
    // The manager keeps the address of the variable passed to create and writes null through it at
    // the stop. That variable must therefore stay alive as long as the buffer is registered to it.
    EXPECT_EQ(b, nullptr) << "device stop clears the owners' handles";
}

TEST_F(BufferDevice, DeviceStopLeavesBuffersWithoutGpu)
{
    void* vb = bufferTestVertices({{0, 0, 0, 0}});
    ASSERT_NE(vb, nullptr);
    EXPECT_NE(_rwBgfxBufferGpu(vb), 0u);
    BgfxSystem(rwDEVICESYSTEMSTOP, nullptr, nullptr, 0);
    EXPECT_EQ(_rwBgfxBufferGpu(vb), 0u);
    // Here 0 means that the GPU side is missing, not that the handle is unknown: the CPU copy is
    // still found and the release still works.
    EXPECT_EQ(_rwBgfxBufferDibujable(vb), 0);
    EXPECT_NE(_rwBgfxBufferCpu(vb), nullptr) << "the CPU copy stays";
    EXPECT_EQ(_rwBgfxBufferRelease(vb), 0u);
}

// One vertex code with a stride and the expected result. The pairs hold the attribute number and
// its byte offset, in element order; refused cases leave them empty because they are not compared.
struct FvfCase {
    DWORD code;
    UINT stride;
    bool valid;
    std::vector<std::pair<uint8_t, uint8_t>> attributeOffsets;
};

TEST(BgfxFvfFormat, CodesBecomeElementsInOrder)
{
    // 0x142 is position (12), diffuse (4) and one texture pair (8), so 24 bytes fit and 20 do not.
    // A larger stride is accepted: the row with two texture sets gives them 3 floats and 1 float,
    // ending at 28 of 32. Other rows are refused whatever the room: 0x0512 needs 12 + 12 + 5 * 8 =
    // 64 bytes and has them, but asks for five texture sets.
    const FvfCase cases[] = {
        {0x142, 24, true, {{0, 0}, {3, 12}, {5, 16}}},
        {0x142, 20, false, {}},
        {0x22, 16, false, {}},
        {0x152, 36, true, {{0, 0}, {2, 12}, {3, 24}, {5, 28}}},
        {0x004 | 0x40, 20, true, {{1, 0}, {3, 16}}},
        {0x4002, 16, true, {{0, 0}}},
        {0x1006 | 0x10, 28, true, {{0, 0}, {10, 12}, {2, 16}}},
        {0x000A, 24, true, {{0, 0}, {9, 12}}},
        {0x000A, 20, false, {}},
        {0x0512, 64, false, {}},
        {0x0912, 200, false, {}},
        {0x0202 | (1u << 16) | (3u << 18), 32, true, {{0, 0}, {5, 12}, {6, 24}}},
        {0x4000 | 0x0008, 64, false, {}},
    };
    for (const FvfCase& c : cases) {
        RwGpuVertexFormat f{};
        EXPECT_EQ(BgfxFvfFormat(c.code, c.stride, f), c.valid)
            << std::hex << c.code << std::dec << " stride " << c.stride;
        if (!c.valid)
            continue;
        // An assertion and not an expectation, because the loop below indexes both lists by
        // f.count.
        ASSERT_EQ(f.count, c.attributeOffsets.size()) << std::hex << c.code;
        for (size_t i = 0; i < f.count; ++i) {
            EXPECT_EQ(f.elements[i].attribute, c.attributeOffsets[i].first) << std::hex << c.code << " " << i;
            EXPECT_EQ(f.elements[i].offset, c.attributeOffsets[i].second) << std::hex << c.code << " " << i;
        }
    }
}

TEST(BgfxFvfFormat, PrimitiveCountsByType)
{
    // For n primitives: lists need n, 2n or 3n vertices, a line strip n + 1, a triangle strip or
    // fan n + 2. In the last row 3 * 0x10000000 = 0x30000000 still fits in 32 bits, so the refusal
    // comes from a lower limit and not from wrapping.
    const struct {
        DWORD type;
        UINT n;
        bool ok;
        int primitive;
        UINT count;
    } cases[] = {
        {1, 5, true, RWGPU_PRIM_POINTLIST, 5},
        {2, 5, true, RWGPU_PRIM_LINELIST, 10},
        {3, 5, true, RWGPU_PRIM_LINESTRIP, 6},
        {4, 5, true, RWGPU_PRIM_TRILIST, 15},
        {5, 5, true, RWGPU_PRIM_TRISTRIP, 7},
        {6, 5, true, RWGPU_PRIM_TRIFAN, 7},
        {7, 5, false, 0, 0},
        {4, 0, false, 0, 0},
        {4, 0x10000000, false, 0, 0},
    };
    for (const auto& c : cases) {
        int p = -1;
        UINT n = 0;
        EXPECT_EQ(BgfxD3D9Primitive(c.type, c.n, p, n), c.ok) << c.type << " " << c.n;
        if (c.ok) {
            EXPECT_EQ(p, c.primitive);
            EXPECT_EQ(n, c.count);
        }
    }
}

TEST_F(BufferDevice, DrawsReachTheGpuLayerAndRefusalsCount)
{
    void* vb = bufferTestVertices({{0, 0, 0, ~0u}, {1, 0, 0, ~0u}, {0, 1, 0, ~0u}, {1, 1, 0, ~0u}});
    void* ib = nullptr;
    ASSERT_TRUE(RwD3D9IndexBufferCreate(6, &ib));
    void* p = nullptr;
    _rwBgfxBufferLock(ib, 0, 0, &p, 0);
    const uint16_t idx[6] = {0, 1, 2, 2, 1, 3};
    std::memcpy(p, idx, sizeof(idx));
    _rwBgfxBufferUnlock(ib);

    _rwD3D9SetFVF(0x42);
    EXPECT_TRUE(RwD3D9SetStreamSource(0, vb, 0, sizeof(BufferTestVertex)));
    // These bindings stay in force for the table of refused draws below, whose lambdas capture
    // nothing and rely on the device state.
    _rwD3D9SetIndices(ib);
    DWORD base = errors();
    EXPECT_EQ(_rwD3D9DrawPrimitive(4, 0, 1), 1);
    EXPECT_EQ(_rwD3D9DrawIndexedPrimitive(4, 0, 0, 4, 0, 2), 1);
    EXPECT_EQ(errors(), base);
    ASSERT_EQ(submits(), 2u);
    EXPECT_EQ(bgfx::noopLog().submits[0].numVertices, 3u);
    EXPECT_EQ(bgfx::noopLog().submits[1].numIndices, 6u);

    const struct {
        const char* what;
        int (*draw)();
    } refused[] = {
        {"past the vertices", [] { return _rwD3D9DrawPrimitive(4, 2, 1); }},
        {"past the indices", [] { return _rwD3D9DrawIndexedPrimitive(4, 0, 0, 4, 3, 2); }},
        {"past the vertex count", [] { return _rwD3D9DrawIndexedPrimitive(4, 1, 0, 4, 0, 2); }},
        {"negative base", [] { return _rwD3D9DrawIndexedPrimitive(4, -1, 0, 4, 0, 2); }},
        {"unknown type", [] { return _rwD3D9DrawPrimitive(9, 0, 1); }},
        {"no vertices", [] { return _rwD3D9DrawPrimitiveUP(4, 1, nullptr, 16); }},
    };
    for (const auto& r : refused) {
        DWORD before = errors();
        EXPECT_EQ(r.draw(), 0) << r.what;
        // Each refusal counts exactly once, so a check repeated in a lower layer must not report
        // again.
        EXPECT_EQ(errors(), before + 1) << r.what;
    }
    bgfx::noopLogClear();
    RwD3D9SetStreamSource(0, vb, 0, sizeof(BufferTestVertex));
    _rwD3D9SetIndices(ib);
    RwD3D9SetStreamSource(0, vb, 10, 12);
    // Position alone takes 12 bytes and matches the stride, which leaves the offset as the reason
    // for the refusal. The base is read after the binding, so the error counted is the draw's.
    _rwD3D9SetFVF(0x2);
    base = errors();
    EXPECT_EQ(_rwD3D9DrawIndexedPrimitive(4, 0, 0, 4, 0, 1), 0) << "offset 10 is not a whole vertex of 12";
    EXPECT_EQ(errors(), base + 1);
    EXPECT_EQ(submits(), 0u);
    EXPECT_EQ(RwD3D9SetStreamSource(1, vb, 0, 16), 0) << "one stream only";
    EXPECT_EQ(RwD3D9SetStreamSource(0, ib, 0, 16), 0) << "an index buffer is no stream";
    _rwBgfxBufferRelease(vb);
    _rwBgfxBufferRelease(ib);
}

TEST_F(BufferDevice, UserPointerDrawsAndTheirHooks)
{
    const BufferTestVertex v[3] = {{0, 0, 0, ~0u}, {1, 0, 0, ~0u}, {0, 1, 0, ~0u}};
    const uint16_t idx[3] = {0, 1, 2};
    _rwD3D9SetFVF(0x42);
    // Static, so that the captureless lambda, which has to convert to a plain function pointer,
    // can write to it.
    static int bufferTestSeenStride = 0;
    // The comma operator stores the stride and returns 0, and that 0 makes the draw end early with
    // result 0.
    _rwBgfxSetTnlGanchos([](const RwGpuVertexFormat* f) { return bufferTestSeenStride = int(f->stride), 0; }, nullptr);
    EXPECT_EQ(_rwD3D9DrawPrimitiveUP(4, 1, v, sizeof(BufferTestVertex)), 0) << "the before-hook ends the draw";
    EXPECT_EQ(bufferTestSeenStride, 16);
    _rwBgfxSetTnlGanchos(nullptr, [](int r) { return r + 41; });
    // The after-hook receives the draw's result and replaces it: 1 for success plus 41 gives 42.
    EXPECT_EQ(_rwD3D9DrawIndexedPrimitiveUP(4, 0, 3, 1, idx, v, sizeof(BufferTestVertex)), 42);
    // Hooks stay set until replaced and would alter the result of the draws that follow.
    _rwBgfxSetTnlGanchos(nullptr, nullptr);
    DWORD base = errors();
    // Two vertices from 0xFFFF reach index 0x10000, one more than 16 bits can hold.
    EXPECT_EQ(_rwD3D9DrawIndexedPrimitiveUP(4, 0xFFFF, 2, 1, idx, v, 16), 0) << "beyond 16-bit indices";
    EXPECT_EQ(errors(), base + 1);
    // Just the second draw arrives: the hook ended the first and the third was refused.
    EXPECT_EQ(submits(), 1u);
}

TEST_F(BufferDevice, DeviceMethodsCreateBuffersAndRouteDraws)
{
    BgfxD3D9DeviceObject* d = RwD3D9GetCurrentD3DDevice();
    ASSERT_NE(d, nullptr);
    // Slot numbers follow IDirect3DDevice9: 26 and 27 create vertex and index buffers, 81 is
    // DrawPrimitive, 89 SetFVF and 100 SetStreamSource. Methods return 0 for success, while the
    // _rwD3D9 functions return 1.
    auto createVb = reinterpret_cast<BgfxDevCreateBuffer>(d->vtbl[26]);
    auto createIb = reinterpret_cast<BgfxDevCreateBuffer>(d->vtbl[27]);
    void* vb = reinterpret_cast<void*>(1);
    EXPECT_EQ(createVb(d, 0, 0, 0x42, 1, &vb, nullptr), BGFX_D3DERR_INVALIDCALL);
    EXPECT_EQ(vb, nullptr);
    // 48 bytes are three vertices of 16: a triangle from vertex 0 fits, and one from vertex 1
    // would need a fourth.
    EXPECT_EQ(createVb(d, 48, 0, 0x42, 1, &vb, nullptr), 0);
    void* ib = nullptr;
    EXPECT_EQ(createIb(d, 6, 0, kBgfxIndex32, 1, &ib, nullptr), BGFX_D3DERR_INVALIDCALL) << "not whole indices";
    EXPECT_EQ(createIb(d, 6, 0, 100, 1, &ib, nullptr), BGFX_D3DERR_INVALIDCALL);
    EXPECT_EQ(createIb(d, 6, 0, kBgfxIndex16, 1, &ib, nullptr), 0);

    auto setStream = reinterpret_cast<BgfxDevSetStreamSource>(d->vtbl[100]);
    auto setFvf = reinterpret_cast<BgfxDevSetFVF>(d->vtbl[89]);
    auto draw = reinterpret_cast<BgfxDevDrawPrimitive>(d->vtbl[81]);
    EXPECT_EQ(setStream(d, 0, vb, 0, 16), 0);
    EXPECT_EQ(setFvf(d, 0x42), 0);
    EXPECT_EQ(draw(d, 4, 0, 1), 0);
    EXPECT_EQ(draw(d, 4, 1, 1), BGFX_D3DERR_INVALIDCALL) << "past the end: the growth of the count answers";
    DWORD base = errors();
    EXPECT_EQ(_rwD3D9DrawPrimitive(4, 1, 1), 0) << "routed through the method once";
    EXPECT_EQ(errors(), base + 1);
    EXPECT_EQ(submits(), 1u);
    _rwBgfxBufferRelease(vb);
    _rwBgfxBufferRelease(ib);
}

TEST_F(BufferDevice, DeviceBindingsHoldAReference)
{
    void* vb = bufferTestVertices({{0, 0, 0, 0}});
    // This lower call accepts stream 1, which RwD3D9SetStreamSource refuses; stream 2 is refused
    // here too.
    EXPECT_EQ(_rwBgfxDeviceSetStreamSource(1, vb, 0, 16), 1);
    // The create and the binding hold one reference each, so this release takes the count from 2
    // to 1. Unbinding with null below drops the last one, so the test must not release again.
    EXPECT_EQ(_rwBgfxBufferRelease(vb), 1u) << "the binding keeps it";
    EXPECT_EQ(_rwBgfxDeviceSetStreamSource(2, vb, 0, 16), 0);
    EXPECT_EQ(_rwBgfxDeviceSetStreamSource(1, nullptr, 0, 0), 1);
    EXPECT_EQ(_rwBgfxBufferDibujable(vb), 0) << "released with the binding";
}

TEST(BgfxBufferRegistry, InsertsAndErasesKeepEveryOtherEntryFindable)
{
    // The fixed seed makes the generated keys the same on each run.
    std::mt19937 rng(7);
    std::vector<uintptr_t> keys;
    // Keys are multiples of 16, like aligned addresses, and are never dereferenced. The largest,
    // 3000 * 16 = 48000, is below 0x100000, so the random high part cannot make two of them equal.
    for (uintptr_t i = 1; i <= 3000; ++i)
        keys.push_back(i * 16 + (rng() % 4) * 0x100000);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    BgfxBufferRegistry r;
    std::set<uintptr_t> model;
    for (uintptr_t k : keys) {
        ASSERT_TRUE(r.insert(reinterpret_cast<void*>(k)));
        model.insert(k);
    }
    // At least half of the slots stay free after the inserts.
    EXPECT_GE(r.capacity(), 2 * r.count());
    std::shuffle(keys.begin(), keys.end(), rng);
    for (size_t i = 0; i < keys.size(); ++i) {
        r.erase(reinterpret_cast<void*>(keys[i]));
        model.erase(keys[i]);
        // A full comparison after each erase would take some nine million lookups, so it runs on
        // every 97th, 31 times in all.
        if (i % 97 == 0) {
            // Walks the erased keys as well as the remaining ones, so it catches both an entry
            // lost by a neighbour's removal and one that is still found after its own.
            for (uintptr_t k : keys)
                ASSERT_EQ(r.contains(reinterpret_cast<void*>(k)), model.count(k) == 1) << i;
        }
    }
    EXPECT_EQ(r.count(), 0u);
    EXPECT_EQ(r.capacity(), 0u) << "an empty set gives its table back";
}

} // namespace
