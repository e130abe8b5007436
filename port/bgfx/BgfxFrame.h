// What the bgfx-shaped front end records between two frame() calls and hands
// to a renderer: resource commands, views, draws, blits, reads. Internal to
// port/bgfx.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "port/bgfx/bgfx.h"

namespace bgfx {

// The clock a frame's start and the renderer's budget read.
inline uint64_t frameClockNs()
{
    return uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

struct TextureCreateInfo {
    uint16_t idx = kInvalidHandle;
    uint16_t width = 0, height = 0;
    bool hasMips = false;
    bool cube = false;
    uint16_t numLayers = 1;
    TextureFormat::Enum format = TextureFormat::Unknown;
    uint64_t flags = 0;
    std::vector<uint8_t> data;
};

// Memory from alloc or copy, freed the way they made it.
struct MemoryDeleter {
    void operator()(const Memory* mem) const { delete[] reinterpret_cast<const uint8_t*>(mem); }
};
using HeldMemory = std::unique_ptr<const Memory, MemoryDeleter>;

// An update keeps the caller's memory as it came: no copy per update.
struct TextureUpdateInfo {
    uint16_t idx = kInvalidHandle;
    uint8_t mip = 0;
    uint16_t x = 0, y = 0, width = 0, height = 0;
    uint32_t pitch = 0;
    HeldMemory data;
};

struct VertexBufferCreateInfo {
    uint16_t idx = kInvalidHandle;
    VertexLayout layout;
    std::vector<uint8_t> data;
};

struct IndexBufferCreateInfo {
    uint16_t idx = kInvalidHandle;
    bool index32 = false;
    std::vector<uint8_t> data;
};

struct ShaderCreateInfo {
    uint16_t idx = kInvalidHandle;
    std::vector<uint8_t> data;
};

struct ProgramCreateInfo {
    uint16_t idx = kInvalidHandle;
    uint16_t vsh = kInvalidHandle;
    uint16_t fsh = kInvalidHandle;
};

struct UniformCreateInfo {
    uint16_t idx = kInvalidHandle;
    std::string name;
    UniformType::Enum type = UniformType::Vec4;
    uint16_t num = 1;
};

struct FrameBufferCreateInfo {
    uint16_t idx = kInvalidHandle;
    std::vector<uint16_t> textures;
};

enum class ResourceKind : uint8_t {
    Texture,
    VertexBuffer,
    IndexBuffer,
    Shader,
    Program,
    Uniform,
    FrameBuffer,
    VertexLayout
};

struct ResourceCommand {
    enum class Op : uint8_t {
        CreateTexture,
        UpdateTexture,
        CreateVertexBuffer,
        CreateIndexBuffer,
        CreateShader,
        CreateProgram,
        CreateUniform,
        CreateFrameBuffer
    };
    Op op;
    std::unique_ptr<TextureCreateInfo> texture;
    std::unique_ptr<TextureUpdateInfo> update;
    std::unique_ptr<VertexBufferCreateInfo> vertexBuffer;
    std::unique_ptr<IndexBufferCreateInfo> indexBuffer;
    std::unique_ptr<ShaderCreateInfo> shader;
    std::unique_ptr<ProgramCreateInfo> program;
    std::unique_ptr<UniformCreateInfo> uniform;
    std::unique_ptr<FrameBufferCreateInfo> frameBuffer;
};

struct DestroyCommand {
    ResourceKind kind;
    uint16_t idx;
};

struct ViewSetup {
    ViewMode::Enum mode = ViewMode::Default;
    uint16_t frameBuffer = kInvalidHandle;
    uint16_t rect[4] = {0, 0, 0, 0};
    uint16_t scissor[4] = {0, 0, 0, 0};
    uint16_t clearFlags = BGFX_CLEAR_NONE;
    uint32_t clearRgba = 0x000000ff;
    float clearDepth = 1.0f;
    uint8_t clearStencil = 0;
};

struct TextureBinding {
    uint8_t stage = 0;
    uint16_t sampler = kInvalidHandle;
    uint16_t texture = kInvalidHandle;
    uint32_t flags = UINT32_MAX;
};

struct UniformUpdate {
    uint16_t idx;
    uint16_t num;
    uint32_t offset; // into Frame::uniformData, in floats
};

constexpr uint32_t kMaxTextureBindings = 16;

enum class StreamKind : uint8_t { None, Static, Transient };

struct DrawCall {
    ViewId view = 0;
    uint16_t program = kInvalidHandle;
    uint64_t state = 0;
    uint32_t rgba = 0;
    uint32_t stencilFront = BGFX_STENCIL_NONE;
    uint32_t stencilBack = BGFX_STENCIL_NONE;
    bool scissor = false;
    uint16_t scissorRect[4] = {0, 0, 0, 0};

    StreamKind vertexKind = StreamKind::None;
    uint16_t vertexBuffer = kInvalidHandle;
    uint16_t transientLayout = kInvalidHandle; // index into Frame::layouts
    uint32_t startVertex = 0;
    uint32_t numVertices = UINT32_MAX;

    StreamKind indexKind = StreamKind::None;
    uint16_t indexBuffer = kInvalidHandle;
    bool index32 = false;
    uint32_t firstIndex = 0;
    uint32_t numIndices = UINT32_MAX;

    uint8_t numTextures = 0;
    std::array<TextureBinding, kMaxTextureBindings> textures{};

    uint32_t uniformBegin = 0; // range in Frame::uniformUpdates applied before this draw
    uint32_t uniformEnd = 0;
    bool hidden = false; // under what the frame draws over it: drawn only to build a new pipeline
};

struct BlitCall {
    ViewId view = 0;
    uint16_t dst = kInvalidHandle, src = kInvalidHandle;
    uint8_t dstMip = 0, srcMip = 0;
    uint16_t dstX = 0, dstY = 0, srcX = 0, srcY = 0;
    uint16_t width = 0, height = 0;
};

struct ReadCall {
    uint16_t texture = kInvalidHandle;
    void* data = nullptr;
    uint8_t mip = 0;
};

// One recorded frame. The renderer executes it in bgfx's order: resource
// creates and updates, then views in id order (blits, clear, draws as
// submitted), then reads, then destroys.
struct Frame {
    uint32_t frameNumber = 0;
    std::vector<ResourceCommand> resources;
    // Per texture handle, the place in resources of its last update when no
    // create of that handle follows it.
    std::unordered_map<uint16_t, size_t> lastTextureUpdate;
    std::vector<DestroyCommand> destroys;
    std::array<ViewSetup, 256> views{};
    std::array<bool, 256> touched{};
    std::vector<DrawCall> draws;
    std::vector<BlitCall> blits;
    std::vector<ReadCall> reads;
    std::vector<UniformUpdate> uniformUpdates;
    std::vector<float> uniformData;
    std::vector<VertexLayout> layouts;
    std::vector<uint8_t> transientVertices;
    std::vector<uint8_t> transientIndices;
    bool screenShot = false;
    std::string screenShotName;
    uint32_t backBufferWidth = 0, backBufferHeight = 0;
    // The time of hidden draws that build new pipelines a frame may take.
    uint64_t hiddenBuildShareNs = 0;
    // The frame's own time past which none of them starts.
    uint64_t hiddenBuildBudgetNs = UINT64_MAX;
    // When the caller began the frame, on frameClockNs(); 0 when unmarked.
    uint64_t startNs = 0;
    // How many frames a hidden draw on a new pipeline waits for the pipeline warmer; 0 for no warmer.
    uint32_t pipelineWarmFrames = 0;

    void clearForReuse();
};

class RendererContextI
{
public:
    virtual ~RendererContextI() = default;
    virtual bool create(const Init& init, Caps& caps) = 0;
    virtual void destroyContext() = 0;
    virtual void resize(uint32_t width, uint32_t height) = 0;
    virtual void execute(Frame& frame, CallbackI* callback) = 0;
};

std::unique_ptr<RendererContextI> createRendererNoop();
std::unique_ptr<RendererContextI> createRendererGl();

uint32_t uniformFloatCount(UniformType::Enum type);
bool isDepthFormat(TextureFormat::Enum format);
uint32_t textureFormatBytesPerPixel(TextureFormat::Enum format);

} // namespace bgfx
