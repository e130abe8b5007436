// The bgfx-shaped rendering interface the GPU layer draws through: handles,
// views, per-draw state, transient buffers, textures, framebuffers, shaders,
// uniforms, blits, reads and screenshots, over one renderer chosen at init
// (a recording no-op renderer or OpenGL 3.3 core).
#pragma once

#include <cstdarg>
#include <cstdint>

#include "port/bgfx/BgfxDefines.h"

namespace bgfx {

struct RendererType {
    enum Enum { Noop, Direct3D11, Direct3D12, Metal, OpenGLES, OpenGL, Vulkan, Count };
};

struct TextureFormat {
    enum Enum {
        BC1,
        BC2,
        BC3,
        ETC2,
        ETC2A,
        ASTC4x4,
        ASTC6x6,
        Unknown,
        A8,
        R8,
        BGRA8,
        RGBA8,
        B5G6R5,
        BGR5A1,
        BGRA4,
        UnknownDepth,
        D16,
        D24S8,
        D32F,
        Count
    };
};

struct Attrib {
    enum Enum {
        Position,
        Normal,
        Tangent,
        Bitangent,
        Color0,
        Color1,
        Indices,
        Weight,
        TexCoord0,
        TexCoord1,
        TexCoord2,
        TexCoord3,
        Count
    };
};

struct AttribType {
    enum Enum { Uint8, Int16, Float, Count };
};

struct UniformType {
    enum Enum { Sampler, End, Vec4, Mat3, Mat4, Count };
};

struct ViewMode {
    enum Enum { Default, Sequential, Count };
};

struct RenderFrame {
    enum Enum { NoContext, Render, Timeout, Exiting, Count };
};

struct Fatal {
    enum Enum { DebugCheck, InvalidShader, UnableToInitialize, UnableToCreateTexture, DeviceLost, Count };
};

using ViewId = uint16_t;
constexpr uint16_t kInvalidHandle = UINT16_MAX;

#define BGFX_SHAPED_HANDLE(Name)                                                                                       \
    struct Name {                                                                                                      \
        uint16_t idx;                                                                                                  \
    };                                                                                                                 \
    inline bool isValid(Name h)                                                                                        \
    {                                                                                                                  \
        return h.idx != kInvalidHandle;                                                                                \
    }

BGFX_SHAPED_HANDLE(TextureHandle)
BGFX_SHAPED_HANDLE(VertexBufferHandle)
BGFX_SHAPED_HANDLE(IndexBufferHandle)
BGFX_SHAPED_HANDLE(ShaderHandle)
BGFX_SHAPED_HANDLE(ProgramHandle)
BGFX_SHAPED_HANDLE(UniformHandle)
BGFX_SHAPED_HANDLE(FrameBufferHandle)
BGFX_SHAPED_HANDLE(VertexLayoutHandle)
#undef BGFX_SHAPED_HANDLE

struct Memory {
    uint8_t* data;
    uint32_t size;
};

const Memory* alloc(uint32_t size);
const Memory* copy(const void* data, uint32_t size);

// The description of one vertex stream: attribute offsets within a stride.
class VertexLayout
{
public:
    VertexLayout& begin(RendererType::Enum renderer = RendererType::Noop);
    VertexLayout& add(Attrib::Enum attrib, uint8_t num, AttribType::Enum type, bool normalized = false,
                      bool asInt = false);
    VertexLayout& skip(uint8_t num);
    void end();
    bool has(Attrib::Enum attrib) const { return m_attributes[attrib] != UINT16_MAX; }
    uint16_t getOffset(Attrib::Enum attrib) const { return m_offset[attrib]; }
    uint16_t getStride() const { return m_stride; }
    void decode(Attrib::Enum attrib, uint8_t& num, AttribType::Enum& type, bool& normalized, bool& asInt) const;
    uint32_t getHash() const { return m_hash; }

    uint32_t m_hash = 0;
    uint16_t m_stride = 0;
    uint16_t m_offset[Attrib::Count] = {};
    uint16_t m_attributes[Attrib::Count] = {};
};

struct TransientVertexBuffer {
    uint8_t* data;
    uint32_t size;
    uint32_t startVertex;
    uint16_t stride;
    VertexBufferHandle handle;
    VertexLayoutHandle layoutHandle;
};

struct TransientIndexBuffer {
    uint8_t* data;
    uint32_t size;
    uint32_t startIndex;
    IndexBufferHandle handle;
    bool isIndex16;
};

struct PlatformData {
    void* ndt = nullptr;
    void* nwh = nullptr;
    void* context = nullptr;
    void* backBuffer = nullptr;
    void* backBufferDS = nullptr;
};

struct Resolution {
    TextureFormat::Enum format = TextureFormat::RGBA8;
    uint32_t width = 1280;
    uint32_t height = 720;
    uint32_t reset = BGFX_RESET_NONE;
};

class CallbackI;

struct Init {
    RendererType::Enum type = RendererType::Count;
    uint16_t vendorId = 0;
    uint16_t deviceId = 0;
    bool debug = false;
    bool profile = false;
    bool fallback = true;
    PlatformData platformData;
    Resolution resolution;
    CallbackI* callback = nullptr;
};

struct Caps {
    RendererType::Enum rendererType = RendererType::Noop;
    uint64_t supported = 0;
    bool homogeneousDepth = false;
    bool originBottomLeft = false;
    struct Limits {
        uint32_t maxViews = 256;
        uint32_t maxTextureSize = 16384;
        uint32_t maxFBAttachments = 8;
        uint32_t transientVbSize = 0;
        uint32_t transientIbSize = 0;
    } limits;
};

class CallbackI
{
public:
    virtual ~CallbackI() = default;
    virtual void fatal(const char* filePath, uint16_t line, Fatal::Enum code, const char* str) = 0;
    virtual void traceVargs(const char* filePath, uint16_t line, const char* format, va_list argList) = 0;
    virtual void profilerBegin(const char* name, uint32_t abgr, const char* filePath, uint16_t line) = 0;
    virtual void profilerBeginLiteral(const char* name, uint32_t abgr, const char* filePath, uint16_t line) = 0;
    virtual void profilerEnd() = 0;
    virtual uint32_t cacheReadSize(uint64_t id) = 0;
    virtual bool cacheRead(uint64_t id, void* data, uint32_t size) = 0;
    virtual void cacheWrite(uint64_t id, const void* data, uint32_t size) = 0;
    virtual void screenShot(const char* filePath, uint32_t width, uint32_t height, uint32_t pitch,
                            TextureFormat::Enum format, const void* data, uint32_t size, bool yflip) = 0;
    virtual void captureBegin(uint32_t width, uint32_t height, uint32_t pitch, TextureFormat::Enum format,
                              bool yflip) = 0;
    virtual void captureEnd() = 0;
    virtual void captureFrame(const void* data, uint32_t size) = 0;
};

// Start and end.
RenderFrame::Enum renderFrame(int32_t msecs = -1);
bool init(const Init& init = {});
void shutdown();
void reset(uint32_t width, uint32_t height, uint32_t flags = BGFX_RESET_NONE,
           TextureFormat::Enum format = TextureFormat::Count);
uint32_t frame(bool capture = false);
const Caps* getCaps();
RendererType::Enum getRendererType();

// Buffers.
VertexLayoutHandle createVertexLayout(const VertexLayout& layout);
void destroy(VertexLayoutHandle handle);
VertexBufferHandle createVertexBuffer(const Memory* mem, const VertexLayout& layout, uint16_t flags = BGFX_BUFFER_NONE);
void destroy(VertexBufferHandle handle);
IndexBufferHandle createIndexBuffer(const Memory* mem, uint16_t flags = BGFX_BUFFER_NONE);
void destroy(IndexBufferHandle handle);
uint32_t getAvailTransientVertexBuffer(uint32_t num, const VertexLayout& layout);
uint32_t getAvailTransientIndexBuffer(uint32_t num, bool index32 = false);
void allocTransientVertexBuffer(TransientVertexBuffer* tvb, uint32_t num, const VertexLayout& layout);
void allocTransientIndexBuffer(TransientIndexBuffer* tib, uint32_t num, bool index32 = false);

// Textures and framebuffers.
TextureHandle createTexture2D(uint16_t width, uint16_t height, bool hasMips, uint16_t numLayers,
                              TextureFormat::Enum format, uint64_t flags = BGFX_TEXTURE_NONE | BGFX_SAMPLER_NONE,
                              const Memory* mem = nullptr);
TextureHandle createTextureCube(uint16_t size, bool hasMips, uint16_t numLayers, TextureFormat::Enum format,
                                uint64_t flags = BGFX_TEXTURE_NONE | BGFX_SAMPLER_NONE, const Memory* mem = nullptr);
void updateTexture2D(TextureHandle handle, uint16_t layer, uint8_t mip, uint16_t x, uint16_t y, uint16_t width,
                     uint16_t height, const Memory* mem, uint16_t pitch = UINT16_MAX);
uint32_t readTexture(TextureHandle handle, void* data, uint8_t mip = 0);
void destroy(TextureHandle handle);
FrameBufferHandle createFrameBuffer(uint8_t num, const TextureHandle* handles, bool destroyTextures = false);
void destroy(FrameBufferHandle handle);
void requestScreenShot(FrameBufferHandle handle, const char* filePath);

// Shaders, programs and uniforms.
ShaderHandle createShader(const Memory* mem);
void destroy(ShaderHandle handle);
ProgramHandle createProgram(ShaderHandle vsh, ShaderHandle fsh, bool destroyShaders = false);
void destroy(ProgramHandle handle);
UniformHandle createUniform(const char* name, UniformType::Enum type, uint16_t num = 1);
void destroy(UniformHandle handle);

// Views.
void setViewMode(ViewId id, ViewMode::Enum mode = ViewMode::Default);
void setViewFrameBuffer(ViewId id, FrameBufferHandle handle);
void setViewRect(ViewId id, uint16_t x, uint16_t y, uint16_t width, uint16_t height);
void setViewScissor(ViewId id, uint16_t x = 0, uint16_t y = 0, uint16_t width = 0, uint16_t height = 0);
void setViewClear(ViewId id, uint16_t flags, uint32_t rgba = 0x000000ff, float depth = 1.0f, uint8_t stencil = 0);
void setViewTransform(ViewId id, const void* view, const void* proj);
void touch(ViewId id);

// Per-draw state.
void setState(uint64_t state, uint32_t rgba = 0);
void setStencil(uint32_t fstencil, uint32_t bstencil = BGFX_STENCIL_NONE);
uint16_t setScissor(uint16_t x, uint16_t y, uint16_t width, uint16_t height);
void setUniform(UniformHandle handle, const void* value, uint16_t num = 1);
void setTexture(uint8_t stage, UniformHandle sampler, TextureHandle handle, uint32_t flags = UINT32_MAX);
void setVertexBuffer(uint8_t stream, VertexBufferHandle handle, uint32_t startVertex = 0,
                     uint32_t numVertices = UINT32_MAX);
void setVertexBuffer(uint8_t stream, const TransientVertexBuffer* tvb, uint32_t startVertex = 0,
                     uint32_t numVertices = UINT32_MAX);
void setIndexBuffer(IndexBufferHandle handle, uint32_t firstIndex = 0, uint32_t numIndices = UINT32_MAX);
void setIndexBuffer(const TransientIndexBuffer* tib, uint32_t firstIndex = 0, uint32_t numIndices = UINT32_MAX);
void submit(ViewId id, ProgramHandle program, uint32_t depth = 0, uint8_t flags = BGFX_DISCARD_ALL);
// Draws submitted while hidden is set lie under what the frame draws over them (a loading screen that covers the
// world): of those whose pipeline (program, state, textures' kinds, vertex layout, target) is new, the renderer
// draws no more in a frame once they took the frame's share (one at the least), and the others wait for a later
// frame, so the driver builds the pipelines a few a frame instead of all in the first frame that shows them.
// A frame whose work so far reached its budget builds no new hidden pipeline at all, so one build (a single shader
// the driver compiles whole) never lands on a frame already made long by uploads, links or other draws.
void setHiddenDraws(bool hidden);
void setHiddenBuildShare(uint64_t nanoseconds);
void setHiddenBuildBudget(uint64_t nanoseconds);
// With frames > 0, a hidden draw on a new pipeline is first built by a worker thread in a GL context of its own, and
// waits for it up to that many frames before it builds as above: the driver keeps what the worker compiled, so the
// frame that then draws it does not compile it. 0 (the default) builds every pipeline on the drawing thread.
void setPipelineWarming(uint32_t frames);
// Where the frame being recorded began, for that budget: the caller's own work before it counts too. Unmarked, a
// frame's time counts from the renderer's start on it.
void markFrameStart();
void blit(ViewId id, TextureHandle dst, uint8_t dstMip, uint16_t dstX, uint16_t dstY, uint16_t dstZ, TextureHandle src,
          uint8_t srcMip = 0, uint16_t srcX = 0, uint16_t srcY = 0, uint16_t srcZ = 0, uint16_t width = UINT16_MAX,
          uint16_t height = UINT16_MAX, uint16_t depth = UINT16_MAX);

} // namespace bgfx
