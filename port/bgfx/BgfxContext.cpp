// The bgfx-shaped front end: hands out handles, records resource commands and
// draws under one lock (resource calls may come from the loading thread) and
// runs the recorded frame on the renderer inside frame(), on the caller's
// thread, which is the only one that touches GL.
#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>

#include "port/bgfx/BgfxFrame.h"

namespace bgfx {

namespace bgfxcontext_detail {

// Fixed room per frame for transient data: 16 MiB of vertices and 8 MiB of indices. The buffers
// are reserved at this size once and must not outgrow it, since callers hold raw pointers into
// them.
constexpr uint32_t kTransientVertexBytes = 16u << 20;
constexpr uint32_t kTransientIndexBytes = 8u << 20;

// Lowest free index first, like the layers above expect of their own ids.
class HandlePool
{
public:
    uint16_t alloc()
    {
        // Released indices go first, in ascending order: with 2 and 5 free and m_next at 8, three
        // calls give 2, 5 and 8.
        if (!m_free.empty()) {
            uint16_t idx = *m_free.begin();
            m_free.erase(m_free.begin());
            return idx;
        }
        if (m_next >= kInvalidHandle)
            return kInvalidHandle;
        // Each index below m_next has been handed out at least once. The test above stops the
        // counter at kInvalidHandle, so that value is never issued as a real index.
        return m_next++;
    }
    void release(uint16_t idx)
    {
        // Drops indices that were never handed out, kInvalidHandle among them. As the free list is
        // a set, releasing an index twice while it is free adds it once.
        if (idx < m_next)
            m_free.insert(idx);
    }
    void reset()
    {
        m_free.clear();
        m_next = 0;
    }

private:
    std::set<uint16_t> m_free;
    uint16_t m_next = 0;
};

// What the front end remembers of a texture, written when its creation is queued, so that blit can
// clip to it before the renderer has built anything.
struct TextureInfo {
    uint16_t width = 0, height = 0;
    TextureFormat::Enum format = TextureFormat::Unknown;
    uint8_t numMips = 1;
};

// The declared type and array length, from which setUniform works out how many floats to read from
// its caller.
struct UniformInfo {
    UniformType::Enum type = UniformType::Vec4;
    uint16_t num = 1;
};

// The state behind the API calls, from init to shutdown. Calls record into `submit`; frame() swaps
// it with `render` and executes that one, so recording can go on in the other meanwhile.
struct Context {
    std::recursive_mutex mutex;
    std::unique_ptr<RendererContextI> renderer;
    Init init;
    Caps caps;
    uint32_t frameNumber = 0;
    uint32_t width = 0, height = 0;
    std::unique_ptr<Frame> submit = std::make_unique<Frame>();
    std::unique_ptr<Frame> render = std::make_unique<Frame>();
    // View settings last from frame to frame: frame() copies them into the outgoing frame and does
    // not clear them here.
    std::array<ViewSetup, 256> views{};
    // The draw being put together by the set calls; submit() copies it into the frame.
    DrawCall draw;
    bool hidden = false;
    // Nanoseconds, so 10 ms here and 20 ms below by default. Both are copied into each frame for
    // the renderer and stay until their setters change them.
    uint64_t hiddenBuildShareNs = 10'000'000;
    uint64_t hiddenBuildBudgetNs = 20'000'000;
    uint32_t pipelineWarmFrames = 0;
    // Set by markFrameStart and handed to the next frame, after which it returns to 0, meaning no
    // mark was made.
    uint64_t frameStartNs = 0;
    // Number of uniform updates already claimed by earlier draws of this frame; the next draw's
    // range starts here.
    uint32_t uniformMark = 0;
    // One pool per resource kind, indexed by the enum's value, so equal indices of different kinds
    // do not clash. A new ResourceKind needs this array to grow with it.
    HandlePool pools[8];
    // Sized once for every index a pool can issue, so lookups made without the lock never meet a
    // reallocation.
    std::vector<TextureInfo> textures = std::vector<TextureInfo>(kInvalidHandle);
    std::vector<UniformInfo> uniforms = std::vector<UniformInfo>(kInvalidHandle);
    // The values last recorded per uniform: the renderer keeps uniform values
    // from draw to draw, so a repeated value need not be recorded again.
    std::vector<std::vector<float>> lastUniform = std::vector<std::vector<float>>(kInvalidHandle);
    std::vector<DestroyCommand> pendingFree;

    HandlePool& pool(ResourceKind kind) { return pools[static_cast<int>(kind)]; }
};

// A function-local static, built on first use, so calls made during static initialisation find it
// ready. Being recursive, it lets a thread that already holds it enter another locked call.
std::recursive_mutex& globalMutex()
{
    static std::recursive_mutex m;
    return m;
}

// Holds null before init and after shutdown; the entry points test this to decide whether to do
// anything.
std::unique_ptr<Context>& globalContext()
{
    static std::unique_ptr<Context> c;
    return c;
}

// Makes later resizes stay inside the capacity, so pointers given out for transient data remain
// valid while the frame is recorded. Clearing a vector keeps its capacity, hence once per Frame is
// enough.
void reserveFrame(Frame& f)
{
    f.transientVertices.reserve(kTransientVertexBytes);
    f.transientIndices.reserve(kTransientIndexBytes);
}

uint16_t allocHandle(Context& c, ResourceKind kind)
{
    return c.pool(kind).alloc();
}

// Only queues the destruction. The index goes back to its pool after frame() has executed the
// commands, so it cannot name a new resource while recorded draws still use the old one.
void queueDestroy(Context& c, ResourceKind kind, uint16_t idx)
{
    if (idx == kInvalidHandle)
        return;
    c.submit->destroys.push_back({kind, idx});
}

void releaseMemory(const Memory* mem)
{
    MemoryDeleter{}(mem);
}

// Copies the bytes out and then releases the block, so the caller must not touch `mem` afterwards.
// Null gives an empty vector, which is how a resource without initial data is recorded.
std::vector<uint8_t> takeMemory(const Memory* mem)
{
    std::vector<uint8_t> out;
    if (mem) {
        out.assign(mem->data, mem->data + mem->size);
        releaseMemory(mem);
    }
    return out;
}

// The frame's last queued update of a texture when no create of that handle
// follows it. All updates run before the frame's draws and reads, so a later
// update of the same rectangle makes it dead: it takes the new pixels in
// place of a command of their own, however many commands lie between.
TextureUpdateInfo* pendingUpdateOf(Frame& f, uint16_t idx)
{
    // The map stores positions in `resources`, not pointers, because that vector may move its
    // elements as commands are added. The returned pointer is to the separately allocated update,
    // which stays put.
    auto it = f.lastTextureUpdate.find(idx);
    return it == f.lastTextureUpdate.end() ? nullptr : f.resources[it->second].update.get();
}

void resetDraw(Context& c)
{
    c.draw = DrawCall{};
}

} // namespace bgfxcontext_detail

using namespace bgfxcontext_detail;

// Leaves `lock` and `ctx` in the calling function's scope, so the lock is held until that function
// returns. It ends in a complete statement and is used without a semicolon; an empty argument
// gives the plain return of a void function.
#define BGFX_CONTEXT_OR(ret)                                                                                           \
    std::lock_guard<std::recursive_mutex> lock(globalMutex());                                                         \
    Context* ctx = globalContext().get();                                                                              \
    if (!ctx)                                                                                                          \
        return ret;

// The same for calls handed a memory block: the block is theirs to release,
// with or without a context.
#define BGFX_CONTEXT_OR_RELEASE(mem, ret)                                                                              \
    std::lock_guard<std::recursive_mutex> lock(globalMutex());                                                         \
    Context* ctx = globalContext().get();                                                                              \
    if (!ctx) {                                                                                                        \
        if (mem)                                                                                                       \
            releaseMemory(mem);                                                                                        \
        return ret;                                                                                                    \
    }

// Views, per-draw state, transient buffers and submissions belong to the
// thread that draws and calls frame(); only resource calls (which the
// loading thread may make) take the lock.
#define BGFX_ENCODER_OR(ret)                                                                                           \
    Context* ctx = globalContext().get();                                                                              \
    if (!ctx)                                                                                                          \
        return ret;

// Empties the frame but keeps the vectors' capacity, which the transient pointers rely on.
// `lastTextureUpdate` has to go together with `resources`, whose positions it holds. Views are not
// cleared because frame() overwrites them.
void Frame::clearForReuse()
{
    resources.clear();
    lastTextureUpdate.clear();
    destroys.clear();
    touched.fill(false);
    draws.clear();
    blits.clear();
    reads.clear();
    uniformUpdates.clear();
    uniformData.clear();
    layouts.clear();
    transientVertices.clear();
    transientIndices.clear();
    screenShot = false;
    screenShotName.clear();
}

// Floats in one array element of the type. A type that gives 0 cannot be a uniform: createUniform
// refuses it.
uint32_t uniformFloatCount(UniformType::Enum type)
{
    switch (type) {
    case UniformType::Vec4: return 4;
    case UniformType::Mat3: return 9;
    case UniformType::Mat4: return 16;
    case UniformType::Sampler: return 1;
    default: return 0;
    }
}

// Depends on the enum's order: depth formats must stay between UnknownDepth and Count.
bool isDepthFormat(TextureFormat::Enum format)
{
    return format > TextureFormat::UnknownDepth && format < TextureFormat::Count;
}

// Returns 0 for a format not listed, so a caller must check before multiplying or dividing by it.
// D24S8 packs 24 + 8 bits, hence 4 bytes.
uint32_t textureFormatBytesPerPixel(TextureFormat::Enum format)
{
    switch (format) {
    case TextureFormat::A8:
    case TextureFormat::R8: return 1;
    case TextureFormat::B5G6R5:
    case TextureFormat::BGR5A1:
    case TextureFormat::BGRA4:
    case TextureFormat::D16: return 2;
    case TextureFormat::BGRA8:
    case TextureFormat::RGBA8:
    case TextureFormat::D24S8:
    case TextureFormat::D32F: return 4;
    default: return 0;
    }
}

// Header and bytes share one allocation, with the data starting right after the header, so
// releasing the block frees both. The bytes are left uninitialised.
const Memory* alloc(uint32_t size)
{
    auto* raw = new uint8_t[sizeof(Memory) + size];
    auto* mem = reinterpret_cast<Memory*>(raw);
    mem->data = raw + sizeof(Memory);
    mem->size = size;
    return mem;
}

const Memory* copy(const void* data, uint32_t size)
{
    const Memory* mem = alloc(size);
    // With null data the block still has the requested size, but its contents stay unset.
    if (size && data)
        std::memcpy(mem->data, data, size);
    return mem;
}

// Renders nothing: it only reports whether a context exists, as the drawing happens inside
// frame().
RenderFrame::Enum renderFrame(int32_t)
{
    std::lock_guard<std::recursive_mutex> lock(globalMutex());
    return globalContext() ? RenderFrame::Render : RenderFrame::NoContext;
}

bool init(const Init& initInfo)
{
    std::lock_guard<std::recursive_mutex> lock(globalMutex());
    // A second init without a shutdown is refused and leaves the running context as it was.
    if (globalContext())
        return false;
    auto ctx = std::make_unique<Context>();
    ctx->init = initInfo;
    std::unique_ptr<RendererContextI> renderer;
    // Count means no particular choice: OpenGL is tried first and the no-op renderer replaces it
    // if creation fails. A type asked for by name gets no such fallback.
    switch (initInfo.type) {
    case RendererType::Noop: renderer = createRendererNoop(); break;
    case RendererType::OpenGL: renderer = createRendererGl(); break;
    case RendererType::Count: renderer = createRendererGl(); break;
    default: break; // no such renderer on this platform
    }
    Caps caps;
    // Creation happens on the calling thread, which should therefore be the one that later calls
    // frame().
    bool ok = renderer && renderer->create(initInfo, caps);
    if (!ok && initInfo.type == RendererType::Count) {
        renderer = createRendererNoop();
        ok = renderer->create(initInfo, caps);
    }
    if (!ok)
        return false;
    ctx->renderer = std::move(renderer);
    ctx->caps = caps;
    ctx->width = initInfo.resolution.width;
    ctx->height = initInfo.resolution.height;
    // Both frames need the reservation, since each swap makes the other one the recording frame.
    reserveFrame(*ctx->submit);
    reserveFrame(*ctx->render);
    ctx->submit->backBufferWidth = ctx->width;
    ctx->submit->backBufferHeight = ctx->height;
    // Published last, so a failed init leaves no half-built context for other calls to find.
    globalContext() = std::move(ctx);
    return true;
}

void shutdown()
{
    std::lock_guard<std::recursive_mutex> lock(globalMutex());
    auto& ctx = globalContext();
    if (!ctx)
        return;
    // The renderer gives up its own resources while it still exists; only then is the context
    // freed. Commands recorded since the last frame() are dropped without being run.
    ctx->renderer->destroyContext();
    ctx.reset();
}

// Stores the new size only; the renderer learns of it in the next frame(). The flags and format
// arguments are ignored.
void reset(uint32_t width, uint32_t height, uint32_t, TextureFormat::Enum)
{
    BGFX_CONTEXT_OR()
    ctx->width = width;
    ctx->height = height;
    ctx->submit->backBufferWidth = width;
    ctx->submit->backBufferHeight = height;
}

uint32_t frame(bool)
{
    Context* ctx;
    Frame* toRender;
    {
        std::lock_guard<std::recursive_mutex> lock(globalMutex());
        ctx = globalContext().get();
        if (!ctx)
            return 0;
        // Uniforms set after the last submit still reach the next frame.
        std::swap(ctx->submit, ctx->render);
        // From here on this is the frame to execute; resource calls from the loading thread go
        // into the other one as soon as the lock is released.
        toRender = ctx->render.get();
        toRender->views = ctx->views;
        // Incremented before use, so the first frame is number 1 and a return of 0 means there was
        // no context.
        toRender->frameNumber = ++ctx->frameNumber;
        toRender->hiddenBuildShareNs = ctx->hiddenBuildShareNs;
        toRender->hiddenBuildBudgetNs = ctx->hiddenBuildBudgetNs;
        toRender->pipelineWarmFrames = ctx->pipelineWarmFrames;
        toRender->startNs = ctx->frameStartNs;
        ctx->frameStartNs = 0;
        ctx->submit->clearForReuse();
        ctx->submit->backBufferWidth = ctx->width;
        ctx->submit->backBufferHeight = ctx->height;
        // The new frame's update list is empty, so the mark must restart too, or its first draw
        // would begin past the end of its range.
        ctx->uniformMark = 0;
        // Settings made since the last submit() do not carry over into the next frame's first
        // draw.
        resetDraw(*ctx);
        if (toRender->backBufferWidth != ctx->width || toRender->backBufferHeight != ctx->height) {
            toRender->backBufferWidth = ctx->width;
            toRender->backBufferHeight = ctx->height;
        }
        ctx->renderer->resize(toRender->backBufferWidth, toRender->backBufferHeight);
    }
    // The renderer runs outside the lock so the loading thread can keep
    // recording; only this thread touches the renderer.
    ctx->renderer->execute(*toRender, ctx->init.callback);
    // Locked again because the loading thread may be allocating from the same pools. Releasing
    // only after execute ensures that a reused index is created after its old resource was
    // destroyed.
    std::lock_guard<std::recursive_mutex> lock(globalMutex());
    for (const DestroyCommand& d : toRender->destroys)
        ctx->pool(d.kind).release(d.idx);
    return toRender->frameNumber;
}

// Points into the context, so the result must not be used after shutdown.
const Caps* getCaps()
{
    BGFX_ENCODER_OR(nullptr)
    return &ctx->caps;
}

RendererType::Enum getRendererType()
{
    BGFX_ENCODER_OR(RendererType::Noop)
    return ctx->caps.rendererType;
}

// Only reserves an index: the layout's contents are not recorded here, as each vertex buffer
// carries a copy of its own layout.
VertexLayoutHandle createVertexLayout(const VertexLayout&)
{
    BGFX_CONTEXT_OR({kInvalidHandle})
    return {allocHandle(*ctx, ResourceKind::VertexLayout)};
}

void destroy(VertexLayoutHandle handle)
{
    BGFX_CONTEXT_OR()
    queueDestroy(*ctx, ResourceKind::VertexLayout, handle.idx);
}

// Returns a handle at once although the buffer is built in the next frame(), which is why draws
// recorded before then can already name it. The layout and bytes are copied into the command, and
// `mem` is used up whatever the outcome.
VertexBufferHandle createVertexBuffer(const Memory* mem, const VertexLayout& layout, uint16_t)
{
    BGFX_CONTEXT_OR_RELEASE(mem, {kInvalidHandle})
    uint16_t idx = allocHandle(*ctx, ResourceKind::VertexBuffer);
    if (idx == kInvalidHandle) {
        releaseMemory(mem);
        return {idx};
    }
    ResourceCommand cmd{ResourceCommand::Op::CreateVertexBuffer, {}, {}, {}, {}, {}, {}, {}, {}};
    cmd.vertexBuffer = std::make_unique<VertexBufferCreateInfo>();
    cmd.vertexBuffer->idx = idx;
    cmd.vertexBuffer->layout = layout;
    cmd.vertexBuffer->data = takeMemory(mem);
    ctx->submit->resources.push_back(std::move(cmd));
    return {idx};
}

void destroy(VertexBufferHandle handle)
{
    BGFX_CONTEXT_OR()
    queueDestroy(*ctx, ResourceKind::VertexBuffer, handle.idx);
}

IndexBufferHandle createIndexBuffer(const Memory* mem, uint16_t flags)
{
    BGFX_CONTEXT_OR_RELEASE(mem, {kInvalidHandle})
    uint16_t idx = allocHandle(*ctx, ResourceKind::IndexBuffer);
    if (idx == kInvalidHandle) {
        releaseMemory(mem);
        return {idx};
    }
    ResourceCommand cmd{ResourceCommand::Op::CreateIndexBuffer, {}, {}, {}, {}, {}, {}, {}, {}};
    cmd.indexBuffer = std::make_unique<IndexBufferCreateInfo>();
    cmd.indexBuffer->idx = idx;
    // Without this flag the indices are 16-bit.
    cmd.indexBuffer->index32 = (flags & BGFX_BUFFER_INDEX32) != 0;
    cmd.indexBuffer->data = takeMemory(mem);
    ctx->submit->resources.push_back(std::move(cmd));
    return {idx};
}

void destroy(IndexBufferHandle handle)
{
    BGFX_CONTEXT_OR()
    queueDestroy(*ctx, ResourceKind::IndexBuffer, handle.idx);
}

// Tells how many vertices of this layout still fit, at most `num`. The start is rounded up to a
// multiple of the stride so that it is a whole vertex number: with 100 bytes used and a stride of
// 24, it is 120.
uint32_t getAvailTransientVertexBuffer(uint32_t num, const VertexLayout& layout)
{
    BGFX_ENCODER_OR(0)
    uint32_t stride = layout.getStride();
    if (stride == 0)
        return 0;
    size_t used = ctx->submit->transientVertices.size();
    size_t start = (used + stride - 1) / stride * stride;
    if (start >= kTransientVertexBytes)
        return 0;
    return std::min<uint32_t>(num, static_cast<uint32_t>((kTransientVertexBytes - start) / stride));
}

uint32_t getAvailTransientIndexBuffer(uint32_t num, bool index32)
{
    BGFX_ENCODER_OR(0)
    uint32_t size = index32 ? 4 : 2;
    size_t used = ctx->submit->transientIndices.size();
    size_t start = (used + size - 1) / size * size;
    if (start >= kTransientIndexBytes)
        return 0;
    return std::min<uint32_t>(num, static_cast<uint32_t>((kTransientIndexBytes - start) / size));
}

void allocTransientVertexBuffer(TransientVertexBuffer* tvb, uint32_t num, const VertexLayout& layout)
{
    BGFX_ENCODER_OR()
    if (!tvb)
        return;
    *tvb = TransientVertexBuffer{nullptr, 0, 0, layout.getStride(), {kInvalidHandle}, {kInvalidHandle}};
    // The result was set to empty above, so every early return leaves `data` null. It is all or
    // nothing: a request that fits only in part gets no space.
    uint32_t avail = getAvailTransientVertexBuffer(num, layout);
    if (avail < num || num == 0)
        return;
    Frame& f = *ctx->submit;
    uint32_t stride = layout.getStride();
    size_t start = (f.transientVertices.size() + stride - 1) / stride * stride;
    // Stays within the reserved capacity thanks to the check above, so blocks handed out earlier
    // in this frame do not move.
    f.transientVertices.resize(start + size_t(num) * stride);
    // Compares with the last layout only, which is enough to keep a run of equal allocations from
    // adding a copy each; alternating layouts do add entries.
    if (f.layouts.empty() || f.layouts.back().getHash() != layout.getHash())
        f.layouts.push_back(layout);
    tvb->data = f.transientVertices.data() + start;
    tvb->size = num * stride;
    // Counted from the start of the frame's shared buffer: byte 120 with a stride of 24 is vertex
    // 5.
    tvb->startVertex = static_cast<uint32_t>(start / stride);
    // Zero merely makes the handle valid, as a frame has a single transient vertex buffer. The
    // layout handle is likewise a position in this frame's `layouts`, not an index from the pool,
    // and means nothing in the next frame.
    tvb->handle = {0};
    tvb->layoutHandle = {static_cast<uint16_t>(f.layouts.size() - 1)};
}

void allocTransientIndexBuffer(TransientIndexBuffer* tib, uint32_t num, bool index32)
{
    BGFX_ENCODER_OR()
    if (!tib)
        return;
    *tib = TransientIndexBuffer{nullptr, 0, 0, {kInvalidHandle}, !index32};
    if (num == 0 || getAvailTransientIndexBuffer(num, index32) < num)
        return;
    Frame& f = *ctx->submit;
    uint32_t size = index32 ? 4 : 2;
    // 16-bit and 32-bit indices share the buffer, so the start is aligned to the index size: after
    // three 16-bit indices (6 bytes) a 32-bit block starts at byte 8, which is index 2.
    size_t start = (f.transientIndices.size() + size - 1) / size * size;
    f.transientIndices.resize(start + size_t(num) * size);
    tib->data = f.transientIndices.data() + start;
    tib->size = num * size;
    tib->startIndex = static_cast<uint32_t>(start / size);
    tib->handle = {0};
}

namespace bgfxcontext_detail {

// Shared by the 2D and cube calls, which hold the lock and have checked the context. It takes over
// `mem` on every path, including the refusals.
TextureHandle createTextureCommon(Context& c, uint16_t width, uint16_t height, bool hasMips, uint16_t numLayers,
                                  TextureFormat::Enum format, uint64_t flags, const Memory* mem, bool cube)
{
    if (width == 0 || height == 0 || format == TextureFormat::Unknown || format == TextureFormat::UnknownDepth ||
        format >= TextureFormat::Count) {
        if (mem)
            releaseMemory(mem);
        return {kInvalidHandle};
    }
    uint16_t idx = allocHandle(c, ResourceKind::Texture);
    if (idx == kInvalidHandle) {
        if (mem)
            releaseMemory(mem);
        return {idx};
    }
    TextureInfo& info = c.textures[idx];
    info.width = width;
    info.height = height;
    info.format = format;
    uint8_t mips = 1;
    if (hasMips) {
        // Counts the levels down to 1 by halving the longer side: 256 x 64 gives 9, and 5 x 5
        // gives 3 (5, 2, 1).
        uint32_t m = std::max(width, height);
        while (m > 1) {
            m >>= 1;
            ++mips;
        }
    }
    info.numMips = mips;
    ResourceCommand cmd{ResourceCommand::Op::CreateTexture, {}, {}, {}, {}, {}, {}, {}, {}};
    cmd.texture = std::make_unique<TextureCreateInfo>();
    cmd.texture->idx = idx;
    cmd.texture->width = width;
    cmd.texture->height = height;
    cmd.texture->hasMips = hasMips;
    cmd.texture->cube = cube;
    // Zero layers is read as one.
    cmd.texture->numLayers = numLayers ? numLayers : 1;
    cmd.texture->format = format;
    cmd.texture->flags = flags;
    cmd.texture->data = takeMemory(mem);
    // A later update must not be merged into one recorded before this create, where it would run
    // ahead of the texture it is meant for.
    c.submit->lastTextureUpdate.erase(idx);
    c.submit->resources.push_back(std::move(cmd));
    return {idx};
}

} // namespace bgfxcontext_detail

TextureHandle createTexture2D(uint16_t width, uint16_t height, bool hasMips, uint16_t numLayers,
                              TextureFormat::Enum format, uint64_t flags, const Memory* mem)
{
    BGFX_CONTEXT_OR_RELEASE(mem, {kInvalidHandle})
    return createTextureCommon(*ctx, width, height, hasMips, numLayers, format, flags, mem, false);
}

TextureHandle createTextureCube(uint16_t size, bool hasMips, uint16_t numLayers, TextureFormat::Enum format,
                                uint64_t flags, const Memory* mem)
{
    BGFX_CONTEXT_OR_RELEASE(mem, {kInvalidHandle})
    return createTextureCommon(*ctx, size, size, hasMips, numLayers, format, flags, mem, true);
}

void updateTexture2D(TextureHandle handle, uint16_t, uint8_t mip, uint16_t x, uint16_t y, uint16_t width,
                     uint16_t height, const Memory* mem, uint16_t pitch)
{
    BGFX_CONTEXT_OR_RELEASE(mem, )
    if (!isValid(handle) || !mem) {
        if (mem)
            releaseMemory(mem);
        return;
    }
    // Only a rectangle that matches in full, mip and pitch included, may be replaced; a partial
    // overlap needs both updates, in order.
    if (TextureUpdateInfo* pending = pendingUpdateOf(*ctx->submit, handle.idx)) {
        if (pending->mip == mip && pending->x == x && pending->y == y && pending->width == width &&
            pending->height == height && pending->pitch == pitch) {
            // Frees the older pixels and takes ownership of the new block. The command keeps its
            // place in the list.
            pending->data.reset(mem);
            return;
        }
    }
    ResourceCommand cmd{ResourceCommand::Op::UpdateTexture, {}, {}, {}, {}, {}, {}, {}, {}};
    cmd.update = std::make_unique<TextureUpdateInfo>();
    cmd.update->idx = handle.idx;
    cmd.update->mip = mip;
    cmd.update->x = x;
    cmd.update->y = y;
    cmd.update->width = width;
    cmd.update->height = height;
    cmd.update->pitch = pitch;
    cmd.update->data.reset(mem);
    // Noted before the push, when the size still equals the position the command is about to take.
    ctx->submit->lastTextureUpdate[handle.idx] = ctx->submit->resources.size();
    ctx->submit->resources.push_back(std::move(cmd));
}

uint32_t readTexture(TextureHandle handle, void* data, uint8_t mip)
{
    BGFX_ENCODER_OR(0)
    if (!isValid(handle) || !data)
        return 0;
    // Keeps the caller's pointer, so the buffer must stay alive until the frame() call that
    // performs the read has returned.
    ctx->submit->reads.push_back({handle.idx, data, mip});
    // The number that next frame() will return, by which the caller can tell when the data has
    // arrived.
    return ctx->frameNumber + 1;
}

void destroy(TextureHandle handle)
{
    BGFX_CONTEXT_OR()
    queueDestroy(*ctx, ResourceKind::Texture, handle.idx);
}

FrameBufferHandle createFrameBuffer(uint8_t num, const TextureHandle* handles, bool)
{
    BGFX_CONTEXT_OR({kInvalidHandle})
    if (num == 0 || !handles)
        return {kInvalidHandle};
    // The index is taken after the arguments have been checked, so a refused call uses none up.
    uint16_t idx = allocHandle(*ctx, ResourceKind::FrameBuffer);
    if (idx == kInvalidHandle)
        return {idx};
    ResourceCommand cmd{ResourceCommand::Op::CreateFrameBuffer, {}, {}, {}, {}, {}, {}, {}, {}};
    cmd.frameBuffer = std::make_unique<FrameBufferCreateInfo>();
    cmd.frameBuffer->idx = idx;
    // Only the texture indices are copied, so the caller's array may go away after the call.
    for (uint8_t i = 0; i < num; ++i)
        cmd.frameBuffer->textures.push_back(handles[i].idx);
    ctx->submit->resources.push_back(std::move(cmd));
    return {idx};
}

void destroy(FrameBufferHandle handle)
{
    BGFX_CONTEXT_OR()
    queueDestroy(*ctx, ResourceKind::FrameBuffer, handle.idx);
}

void requestScreenShot(FrameBufferHandle, const char* filePath)
{
    BGFX_ENCODER_OR()
    ctx->submit->screenShot = true;
    // The name is copied. A frame holds one request, so a second one before frame() replaces the
    // first; the framebuffer argument is ignored.
    ctx->submit->screenShotName = filePath ? filePath : "";
}

ShaderHandle createShader(const Memory* mem)
{
    BGFX_CONTEXT_OR_RELEASE(mem, {kInvalidHandle})
    if (!mem)
        return {kInvalidHandle};
    uint16_t idx = allocHandle(*ctx, ResourceKind::Shader);
    if (idx == kInvalidHandle) {
        releaseMemory(mem);
        return {idx};
    }
    ResourceCommand cmd{ResourceCommand::Op::CreateShader, {}, {}, {}, {}, {}, {}, {}, {}};
    cmd.shader = std::make_unique<ShaderCreateInfo>();
    cmd.shader->idx = idx;
    // The block is copied and released here, so the shader's bytes live in the command until the
    // frame runs.
    cmd.shader->data = takeMemory(mem);
    ctx->submit->resources.push_back(std::move(cmd));
    return {idx};
}

void destroy(ShaderHandle handle)
{
    BGFX_CONTEXT_OR()
    queueDestroy(*ctx, ResourceKind::Shader, handle.idx);
}

ProgramHandle createProgram(ShaderHandle vsh, ShaderHandle fsh, bool)
{
    BGFX_CONTEXT_OR({kInvalidHandle})
    if (!isValid(vsh) || !isValid(fsh))
        return {kInvalidHandle};
    // The shaders may have been created in this same frame: their commands come earlier in the
    // list than this one.
    uint16_t idx = allocHandle(*ctx, ResourceKind::Program);
    if (idx == kInvalidHandle)
        return {idx};
    ResourceCommand cmd{ResourceCommand::Op::CreateProgram, {}, {}, {}, {}, {}, {}, {}, {}};
    cmd.program = std::make_unique<ProgramCreateInfo>();
    cmd.program->idx = idx;
    cmd.program->vsh = vsh.idx;
    cmd.program->fsh = fsh.idx;
    ctx->submit->resources.push_back(std::move(cmd));
    return {idx};
}

void destroy(ProgramHandle handle)
{
    BGFX_CONTEXT_OR()
    queueDestroy(*ctx, ResourceKind::Program, handle.idx);
}

UniformHandle createUniform(const char* name, UniformType::Enum type, uint16_t num)
{
    BGFX_CONTEXT_OR({kInvalidHandle})
    if (!name || !*name || uniformFloatCount(type) == 0 || num == 0)
        return {kInvalidHandle};
    uint16_t idx = allocHandle(*ctx, ResourceKind::Uniform);
    if (idx == kInvalidHandle)
        return {idx};
    ctx->uniforms[idx] = {type, num};
    // A reused index must not inherit its former owner's cached values, or the first setUniform
    // with equal numbers would be skipped and the new uniform never set.
    ctx->lastUniform[idx].clear();
    ResourceCommand cmd{ResourceCommand::Op::CreateUniform, {}, {}, {}, {}, {}, {}, {}, {}};
    cmd.uniform = std::make_unique<UniformCreateInfo>();
    cmd.uniform->idx = idx;
    cmd.uniform->name = name;
    cmd.uniform->type = type;
    cmd.uniform->num = num;
    ctx->submit->resources.push_back(std::move(cmd));
    return {idx};
}

void destroy(UniformHandle handle)
{
    BGFX_CONTEXT_OR()
    queueDestroy(*ctx, ResourceKind::Uniform, handle.idx);
}

// For this and the other view setters, the mask keeps the id inside the 256 entries, so id 256
// addresses view 0.
void setViewMode(ViewId id, ViewMode::Enum mode)
{
    BGFX_ENCODER_OR()
    ctx->views[id & 0xFF].mode = mode;
}

void setViewFrameBuffer(ViewId id, FrameBufferHandle handle)
{
    BGFX_ENCODER_OR()
    ctx->views[id & 0xFF].frameBuffer = handle.idx;
}

void setViewRect(ViewId id, uint16_t x, uint16_t y, uint16_t width, uint16_t height)
{
    BGFX_ENCODER_OR()
    ViewSetup& v = ctx->views[id & 0xFF];
    v.rect[0] = x;
    v.rect[1] = y;
    v.rect[2] = width;
    v.rect[3] = height;
}

void setViewScissor(ViewId id, uint16_t x, uint16_t y, uint16_t width, uint16_t height)
{
    BGFX_ENCODER_OR()
    ViewSetup& v = ctx->views[id & 0xFF];
    v.scissor[0] = x;
    v.scissor[1] = y;
    v.scissor[2] = width;
    v.scissor[3] = height;
}

void setViewClear(ViewId id, uint16_t flags, uint32_t rgba, float depth, uint8_t stencil)
{
    BGFX_ENCODER_OR()
    ViewSetup& v = ctx->views[id & 0xFF];
    v.clearFlags = flags;
    v.clearRgba = rgba;
    v.clearDepth = depth;
    v.clearStencil = stencil;
}

void setViewTransform(ViewId, const void*, const void*)
{
    // The layer above computes every transform in its own uniforms.
}

// Lasts for one frame, unlike the view settings: clearForReuse resets it.
void touch(ViewId id)
{
    BGFX_ENCODER_OR()
    ctx->submit->touched[id & 0xFF] = true;
}

void setState(uint64_t state, uint32_t rgba)
{
    BGFX_ENCODER_OR()
    ctx->draw.state = state;
    ctx->draw.rgba = rgba;
}

void setStencil(uint32_t fstencil, uint32_t bstencil)
{
    BGFX_ENCODER_OR()
    ctx->draw.stencilFront = fstencil;
    ctx->draw.stencilBack = bstencil;
}

// The rectangle is stored in the draw itself, so there is no cache entry to return; 0 means it was
// set and UINT16_MAX that there is no context.
uint16_t setScissor(uint16_t x, uint16_t y, uint16_t width, uint16_t height)
{
    BGFX_ENCODER_OR(UINT16_MAX)
    ctx->draw.scissor = true;
    ctx->draw.scissorRect[0] = x;
    ctx->draw.scissorRect[1] = y;
    ctx->draw.scissorRect[2] = width;
    ctx->draw.scissorRect[3] = height;
    return 0;
}

void setUniform(UniformHandle handle, const void* value, uint16_t num)
{
    BGFX_ENCODER_OR()
    if (!isValid(handle) || !value)
        return;
    const UniformInfo& info = ctx->uniforms[handle.idx];
    // UINT16_MAX stands for the whole declared array; other counts are cut to the declared length.
    if (num == UINT16_MAX)
        num = info.num;
    num = std::min(num, info.num);
    uint32_t floats = uniformFloatCount(info.type) * num;
    std::vector<float>& last = ctx->lastUniform[handle.idx];
    // Compares bits, not numbers: 0.0 and -0.0 count as different and are recorded. With fewer
    // elements than cached, only that leading part is compared.
    if (last.size() >= floats && floats > 0 && std::memcmp(last.data(), value, floats * sizeof(float)) == 0)
        return;
    // Grows but never shrinks, so setting the first elements of an array leaves the cached tail in
    // place.
    if (last.size() < floats)
        last.resize(floats);
    std::memcpy(last.data(), value, floats * sizeof(float));
    Frame& f = *ctx->submit;
    // An offset in floats, not a pointer, since uniformData may move as it grows.
    uint32_t offset = static_cast<uint32_t>(f.uniformData.size());
    const float* src = static_cast<const float*>(value);
    f.uniformData.insert(f.uniformData.end(), src, src + floats);
    f.uniformUpdates.push_back({handle.idx, num, offset});
}

void setTexture(uint8_t stage, UniformHandle sampler, TextureHandle handle, uint32_t flags)
{
    BGFX_ENCODER_OR()
    DrawCall& d = ctx->draw;
    // A stage holds one texture, so binding it again replaces the earlier entry instead of using
    // another slot.
    for (uint8_t i = 0; i < d.numTextures; ++i) {
        if (d.textures[i].stage == stage) {
            d.textures[i] = {stage, sampler.idx, handle.idx, flags};
            return;
        }
    }
    // Once kMaxTextureBindings stages are in use, further ones are dropped without notice.
    if (d.numTextures < kMaxTextureBindings)
        d.textures[d.numTextures++] = {stage, sampler.idx, handle.idx, flags};
}

void setVertexBuffer(uint8_t, VertexBufferHandle handle, uint32_t startVertex, uint32_t numVertices)
{
    BGFX_ENCODER_OR()
    ctx->draw.vertexKind = isValid(handle) ? StreamKind::Static : StreamKind::None;
    ctx->draw.vertexBuffer = handle.idx;
    ctx->draw.startVertex = startVertex;
    ctx->draw.numVertices = numVertices;
}

void setVertexBuffer(uint8_t, const TransientVertexBuffer* tvb, uint32_t startVertex, uint32_t numVertices)
{
    BGFX_ENCODER_OR()
    if (!tvb || !tvb->data)
        return;
    uint32_t total = tvb->stride ? tvb->size / tvb->stride : 0;
    ctx->draw.vertexKind = StreamKind::Transient;
    ctx->draw.transientLayout = tvb->layoutHandle.idx;
    ctx->draw.startVertex = tvb->startVertex + startVertex;
    // Limits the count to what lies behind startVertex: of 10 vertices, start 4 leaves at most 6.
    // The inner min keeps a start past the end from wrapping below zero; start 12 gives 0.
    ctx->draw.numVertices = std::min(numVertices, total - std::min(total, startVertex));
}

void setIndexBuffer(IndexBufferHandle handle, uint32_t firstIndex, uint32_t numIndices)
{
    BGFX_ENCODER_OR()
    ctx->draw.indexKind = isValid(handle) ? StreamKind::Static : StreamKind::None;
    ctx->draw.indexBuffer = handle.idx;
    ctx->draw.firstIndex = firstIndex;
    ctx->draw.numIndices = numIndices;
}

void setIndexBuffer(const TransientIndexBuffer* tib, uint32_t firstIndex, uint32_t numIndices)
{
    BGFX_ENCODER_OR()
    if (!tib || !tib->data)
        return;
    uint32_t size = tib->isIndex16 ? 2 : 4;
    uint32_t total = tib->size / size;
    ctx->draw.indexKind = StreamKind::Transient;
    ctx->draw.index32 = !tib->isIndex16;
    // The caller's first index is relative to its own block, so the block's place in the shared
    // buffer is added.
    ctx->draw.firstIndex = tib->startIndex + firstIndex;
    ctx->draw.numIndices = std::min(numIndices, total - std::min(total, firstIndex));
}

void submit(ViewId id, ProgramHandle program, uint32_t, uint8_t flags)
{
    BGFX_ENCODER_OR()
    Frame& f = *ctx->submit;
    DrawCall& d = ctx->draw;
    d.view = id & 0xFF;
    d.program = program.idx;
    // Each draw owns the updates recorded since the previous one: three before the first draw and
    // two before the second give the ranges 0 to 3 and 3 to 5, ends excluded.
    d.uniformBegin = ctx->uniformMark;
    d.uniformEnd = static_cast<uint32_t>(f.uniformUpdates.size());
    d.hidden = ctx->hidden;
    ctx->uniformMark = d.uniformEnd;
    f.draws.push_back(d);
    // Any of these flag bits resets the whole draw; with none set, the next draw starts from the
    // same bindings and state.
    if (flags & BGFX_DISCARD_ALL)
        resetDraw(*ctx);
}

// Applies to later submits until changed, across frames as well, because it lives in the context
// and not in the draw.
void setHiddenDraws(bool hidden)
{
    BGFX_ENCODER_OR()
    ctx->hidden = hidden;
}

void setHiddenBuildShare(uint64_t nanoseconds)
{
    BGFX_ENCODER_OR()
    ctx->hiddenBuildShareNs = nanoseconds;
}

void setHiddenBuildBudget(uint64_t nanoseconds)
{
    BGFX_ENCODER_OR()
    ctx->hiddenBuildBudgetNs = nanoseconds;
}

void setPipelineWarming(uint32_t frames)
{
    BGFX_ENCODER_OR()
    ctx->pipelineWarmFrames = frames;
}

// A second call before frame() replaces the earlier time.
void markFrameStart()
{
    BGFX_ENCODER_OR()
    ctx->frameStartNs = frameClockNs();
}

void blit(ViewId id, TextureHandle dst, uint8_t dstMip, uint16_t dstX, uint16_t dstY, uint16_t, TextureHandle src,
          uint8_t srcMip, uint16_t srcX, uint16_t srcY, uint16_t, uint16_t width, uint16_t height, uint16_t)
{
    BGFX_ENCODER_OR()
    if (!isValid(dst) || !isValid(src))
        return;
    const TextureInfo& s = ctx->textures[src.idx];
    const TextureInfo& t = ctx->textures[dst.idx];
    // Size of the chosen mip level, never below 1: a 256-wide texture at mip 2 is 64 wide, and a
    // 4-wide one at mip 5 is still 1.
    uint16_t sw = std::max(1, s.width >> srcMip), sh = std::max(1, s.height >> srcMip);
    uint16_t tw = std::max(1, t.width >> dstMip), th = std::max(1, t.height >> dstMip);
    if (srcX >= sw || srcY >= sh || dstX >= tw || dstY >= th)
        return;
    // Cuts the copy to what both textures have left: from x 48 of a 64-wide level at most 16
    // columns. The check above guarantees that the differences are at least 1.
    width = std::min<uint16_t>({width, uint16_t(sw - srcX), uint16_t(tw - dstX)});
    height = std::min<uint16_t>({height, uint16_t(sh - srcY), uint16_t(th - dstY)});
    ctx->submit->blits.push_back(
        {static_cast<ViewId>(id & 0xFF), dst.idx, src.idx, dstMip, srcMip, dstX, dstY, srcX, srcY, width, height});
}

#undef BGFX_CONTEXT_OR
#undef BGFX_CONTEXT_OR_RELEASE
#undef BGFX_ENCODER_OR

} // namespace bgfx
