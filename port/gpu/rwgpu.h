// rwgpu, the portable GPU layer under the engine's Direct3D 9 shaped driver:
// device lifecycle, a state shadow with Direct3D 9 meanings, objects named by
// 32-bit ids with CPU copies (so everything can be rebuilt), views, clears
// and draws through the bgfx-shaped layer.
#pragma once

#include <cstdint>

extern "C" {

struct RwGpuPlatform {
    uint32_t windowKind; // 0: no native window
    void* window;
    void* context;
    int32_t backend; // 1 Noop .. 7 Metal; anything else: automatic
};

enum RwGpuBackend : int32_t {
    RWGPU_BACKEND_NOOP = 1,
    RWGPU_BACKEND_D3D11 = 2,
    RWGPU_BACKEND_D3D12 = 3,
    RWGPU_BACKEND_VULKAN = 4,
    RWGPU_BACKEND_GLES = 5,
    RWGPU_BACKEND_GL = 6,
    RWGPU_BACKEND_METAL = 7,
};

struct RwGpuVertexElement {
    uint8_t attribute; // 0 position, 1 transformed position, 2 normal, 3 colour 0, 4 colour 1,
                       // 5-8 texture coordinates 0-3, 9 blend weight, 10 blend indices, 11 tangent
    uint8_t kind;      // 0 float, 1 four bytes as integers, 2 RGBA unorm, 3 BGRA unorm, 4 two int16
    uint8_t components;
    uint8_t offset;
};

struct RwGpuVertexFormat {
    uint32_t stride;
    uint32_t count;
    RwGpuVertexElement elements[12];
};

// The format of the screen-space vertex of 2-D drawing (28 bytes: x, y, z,
// 1/w as floats at 0, a BGRA colour at 16, u, v at 20), the engine's RwIm2DVertex.
RwGpuVertexFormat rwgpuScreenVertexFormat(void);

enum RwGpuPrim : int32_t {
    RWGPU_PRIM_TRILIST = 0,
    RWGPU_PRIM_TRISTRIP = 1,
    RWGPU_PRIM_TRIFAN = 2,
    RWGPU_PRIM_LINELIST = 3,
    RWGPU_PRIM_LINESTRIP = 4,
    RWGPU_PRIM_POINTLIST = 5,
};

enum RwGpuFormat : uint32_t {
    RWGPU_FORMAT_BGRA8 = 1,
    RWGPU_FORMAT_RGBA8 = 2,
    RWGPU_FORMAT_B5G6R5 = 3,
    RWGPU_FORMAT_BGR5A1 = 4,
    RWGPU_FORMAT_BGRA4 = 5,
    RWGPU_FORMAT_A8 = 6,
    RWGPU_FORMAT_R8 = 7,
    RWGPU_FORMAT_BC1 = 8,
    RWGPU_FORMAT_BC2 = 9,
    RWGPU_FORMAT_BC3 = 10,
    RWGPU_FORMAT_ASTC4X4 = 11,
    RWGPU_FORMAT_ETC2 = 12,
    RWGPU_FORMAT_D24S8 = 13,
    RWGPU_FORMAT_D16 = 14,
    RWGPU_FORMAT_D32F = 15,
    RWGPU_FORMAT_ASTC6X6 = 16,
    RWGPU_FORMAT_ETC2A = 17,
};

constexpr uint32_t RWGPU_USAGE_RENDER_TARGET = 0x1;
constexpr uint32_t RWGPU_USAGE_DEPTH_TARGET = 0x2;
constexpr uint32_t RWGPU_USAGE_CUBE = 0x10;
constexpr uint32_t RWGPU_BUFFER_INDEX = 0x1;
constexpr uint32_t RWGPU_BUFFER_INDEX32 = 0x2;
// Rewritten every frame: updates touch only the CPU copy and draws stream
// the range they use, so no GPU buffer is rebuilt per update.
constexpr uint32_t RWGPU_BUFFER_DYNAMIC = 0x4;
constexpr uint32_t RWGPU_BACK_BUFFER = 0xFFFFFFFFu;

struct RwGpuTextureDesc {
    uint32_t width;
    uint32_t height;
    uint32_t levels;
    uint32_t format;
    uint32_t usage;
};

struct RwGpuShaderBinary {
    int32_t backend;
    const void* bytes;
    uint32_t size;
};

struct RwGpuViewport {
    uint32_t x, y, width, height;
    float minZ, maxZ;
};

struct RwGpuScissor {
    int32_t left, top, right, bottom;
};

// The Direct3D 9 light record (104 bytes) and its enabled flag.
struct RwGpuLight {
    uint32_t type;
    float diffuse[4];
    float specular[4];
    float ambient[4];
    float position[3];
    float direction[3];
    float range;
    float falloff;
    float attenuation0, attenuation1, attenuation2;
    float theta, phi;
    uint32_t enabled;
};

struct RwGpuMaterial {
    float diffuse[4];
    float ambient[4];
    float specular[4];
    float emissive[4];
    float power;
};

constexpr unsigned RWGPU_RENDER_STATES = 49;
constexpr unsigned RWGPU_STAGES = 8;
constexpr unsigned RWGPU_STAGE_STATES = 18;
constexpr unsigned RWGPU_SAMPLERS = 16;
constexpr unsigned RWGPU_SAMPLER_STATES = 11;

// Dirty bits of the shadow.
constexpr uint32_t RWGPU_DIRTY_RENDER = 0x001;
constexpr uint32_t RWGPU_DIRTY_STAGE = 0x002;
constexpr uint32_t RWGPU_DIRTY_SAMPLER = 0x004;
constexpr uint32_t RWGPU_DIRTY_TEXTURE = 0x008;
constexpr uint32_t RWGPU_DIRTY_TRANSFORM = 0x010;
constexpr uint32_t RWGPU_DIRTY_VIEWPORT = 0x020;
constexpr uint32_t RWGPU_DIRTY_LIGHT = 0x040;
constexpr uint32_t RWGPU_DIRTY_CONSTANT = 0x080;
constexpr uint32_t RWGPU_DIRTY_TARGET = 0x100;
constexpr uint32_t RWGPU_DIRTY_CLIP = 0x200;
constexpr uint32_t RWGPU_DIRTY_PROGRAM = 0x400;
constexpr uint32_t RWGPU_DIRTY_ALL = 0x7FF;

// The state shadow; its member order is part of the interface (the Direct3D 9
// layer and the vertex programs read it through rwgpuGetShadow).
struct RwGpuShadow {
    uint32_t render[RWGPU_RENDER_STATES];
    uint32_t stage[RWGPU_STAGES][RWGPU_STAGE_STATES];
    uint32_t sampler[RWGPU_SAMPLERS][RWGPU_SAMPLER_STATES];
    uint32_t texture[16];
    float transform[11][16];
    RwGpuViewport viewport;
    RwGpuScissor scissor;
    RwGpuLight light[8];
    RwGpuMaterial material;
    float vertexConstant[256][4];
    float pixelConstant[32][4];
    uint32_t colourTarget[4];
    uint32_t depthTarget;
    float clipPlane[6][4];
    uint32_t vertexProgram;
    uint32_t pixelProgram;
    uint32_t dirty;
    uint32_t dirtyStages;
    uint32_t dirtySamplers;
};

// Device lifecycle.
int rwgpuBgfxExterno(int externo);
int rwgpuInit(const RwGpuPlatform* platform, int width, int height);
void rwgpuShutdown(void);
void rwgpuResize(int width, int height);
void rwgpuPresent(void);
void rwgpuSuspend(void);
int rwgpuResume(const RwGpuPlatform* platform);
int rwgpuRtOriginBottomLeft(void);

// State.
int rwgpuSetState(int kind, unsigned slot, unsigned id, unsigned value);
void rwgpuSetTransform(unsigned slot, const float matrix[16]);
void rwgpuSetViewport(const RwGpuViewport* viewport);
void rwgpuSetScissor(const RwGpuScissor* scissor);
void rwgpuSetLight(unsigned index, const RwGpuLight* light);
void rwgpuSetMaterial(const RwGpuMaterial* material);
void rwgpuSetShaderConstants(int pixel, unsigned first, const float* registers, unsigned count);
RwGpuShadow* rwgpuGetShadow(void);
void rwgpuSetTexture(unsigned stage, unsigned textureId);
int rwgpuSetClipPlane(unsigned index, const float plane[4]);
int rwgpuSetRenderTarget(unsigned count, const unsigned ids[], unsigned depthId);
void rwgpuSetProgram(int pixel, unsigned programId);

// Resources and readback.
unsigned rwgpuTextureCreate(const RwGpuTextureDesc* desc);
int rwgpuTextureUpdate(unsigned id, unsigned level, const int rect[4], const void* pixels, unsigned pitch);
void rwgpuTextureDestroy(unsigned id);
// An owner that keeps a texture's bytes itself: it fills `level` in the
// texture's format, rows `pitch` bytes apart, whenever the GPU copy is made
// again (a renderer restart, a resume, the level-0 view of a mipmapped
// texture). The layer then drops its own copy. The owner's bytes must stay
// what it last gave rwgpuTextureUpdate, until the texture is destroyed.
typedef int (*RwGpuTextureSource)(void* owner, unsigned level, void* destination, unsigned pitch);
int rwgpuTextureSetSource(unsigned id, RwGpuTextureSource source, void* owner);
// Bytes of texture levels the layer keeps itself.
unsigned long long rwgpuTextureBytesHeld(void);
unsigned rwgpuBufferCreate(unsigned size, unsigned usage, const void* data);
int rwgpuBufferUpdate(unsigned id, unsigned offset, const void* data, unsigned size);
void rwgpuBufferDestroy(unsigned id);
unsigned rwgpuProgramCreate(int kind, const RwGpuShaderBinary* binaries, unsigned count);
void rwgpuProgramDestroy(unsigned id);
unsigned rwgpuUniformCreate(const char* name, unsigned type, unsigned count);
void rwgpuUniformDestroy(unsigned id);
void rwgpuSetUniform(unsigned id, const void* data, unsigned count);
unsigned rwgpuReadback(unsigned target, const int rect[4], void* destination, unsigned pitch);
int rwgpuReadbackWait(unsigned id);

// Views, clears and draws.
void rwgpuClear(unsigned flags, unsigned colour, float depth, unsigned stencil);
int rwgpuDrawImmediate(RwGpuPrim prim, const RwGpuVertexFormat* format, const void* vertices, unsigned vertexCount,
                       const unsigned short* indices, unsigned indexCount);
int rwgpuDrawIndexed(RwGpuPrim prim, const RwGpuVertexFormat* format, unsigned vertexBufferId, int baseVertex,
                     unsigned vertexCount, unsigned indexBufferId, unsigned startIndex, unsigned indexCount);
// Draws made while set lie under what the frame draws over them: those on a pipeline not met before are drawn
// only within a share of each frame, the rest waiting for a later one, so the driver builds the pipelines a few
// a frame and not all in the first frame that shows them.
void rwgpuSetHiddenDraws(int hidden);
// The frame being recorded begins now: its budget for building hidden draws' pipelines counts from here.
void rwgpuMarkFrameStart(void);
// The number of the frame last handed to the renderer (0 before the first): what its logs call the frame.
unsigned rwgpuLastFrame(void);

// Fixed-function key text: two lowercase hex digits per key byte.
struct RwGpuFfpClave {
    uint32_t count;
    uint8_t bytes[50];
};
void rwgpuFfpHex(const RwGpuFfpClave* key, char* out);

} // extern "C"
