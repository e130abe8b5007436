// The GPU layer's device record and the helpers its parts share (lifecycle,
// state translation, object tables, views and draws). Internal to port/gpu.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "port/bgfx/bgfx.h"
#include "port/gpu/RwGpuLastUniform.h"
#include "port/gpu/rwgpu.h"

namespace rwgpu {

constexpr uint16_t kInvalid = bgfx::kInvalidHandle;
constexpr uint32_t kSeparatorFb = 0xFFFFFFF0u;

struct Textura {
    bool inUse = false;
    uint32_t width = 0, height = 0, levels = 1, format = 0, usage = 0;
    bgfx::TextureHandle gpu{kInvalid};
    bgfx::TextureHandle sampling{kInvalid};
    // The layer's own copy of each level, kept only while no owner answers
    // for the bytes (`source`); with one, `written` marks the levels ever
    // given and the owner fills them again when the GPU copy is made anew.
    std::vector<std::vector<uint8_t>> mip_levels;
    RwGpuTextureSource source = nullptr;
    void* ownerName = nullptr;
    uint32_t written = 0;
    bool isDirty = false;
};

struct Buffer {
    bool inUse = false;
    uint32_t usage = 0;
    std::vector<uint8_t> datos;
    bgfx::IndexBufferHandle indices{kInvalid};
    std::vector<std::pair<uint64_t, bgfx::VertexBufferHandle>> conversions;
};

struct Binary {
    int32_t backend = 0;
    std::vector<uint8_t> bytes;
};

struct Programa {
    bool inUse = false;
    int32_t kind = 0;
    std::vector<Binary> binaries;
    bgfx::ShaderHandle shader{kInvalid};
};

struct Uniform {
    bool inUse = false;
    std::string nombre;
    uint32_t tipo = 0, count = 0, refs = 0;
    bgfx::UniformHandle handle{kInvalid};
    std::vector<float> values;
    bool set = false;
};

struct Lectura {
    bool inUse = false, done = false;
    uint32_t frame = 0;
    bgfx::TextureHandle staging{kInvalid};
    std::vector<uint8_t> datos;
    void* destino = nullptr;
    uint32_t pitch = 0, ancho = 0, filas = 0, bpp = 0;
    bool flip = false, window = false, swapRB = false;
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Index of the internal uniforms, in creation order.
enum InternalUniform { U_BIAS, U_FLAGS, U_VP, U_Z, U_WVP, U_WORLD, U_PLANE, U_ALPHA, S_TEX, U_INTERNAL };

struct ViewKey {
    RwGpuViewport viewport{};
    uint32_t colour[4] = {};
    uint32_t depth = 0;
};

// What the internal uniforms were last given, forgotten whenever they are
// created again.
struct InternalSent {
    LastUniform<4> flags, vp, z, alpha, bias;
    LastUniform<16> wvp, world;
    LastUniform<24> planes;
};

struct Estado {
    uint8_t initialised = 0;
    uint8_t suspended = 0;
    RwGpuPlatform platform{};
    int32_t reqWidth = 0, reqHeight = 0;
    int32_t bbWidth = 0, bbHeight = 0;
    RwGpuShadow shadow{};

    std::vector<Textura> texturas;
    std::vector<Buffer> buffers;
    std::vector<Programa> programs;
    std::vector<Uniform> uniforms;
    std::vector<Lectura> readbacks;

    std::vector<uint16_t> deferredTextures, deferredVb, deferredIb, deferredShaders;

    bgfx::ShaderHandle vsFixed{kInvalid}, fsFixed{kInvalid}, fsPend{kInvalid};
    bgfx::ProgramHandle programFixed{kInvalid}, progPend{kInvalid};
    bgfx::UniformHandle internal[U_INTERNAL] = {{kInvalid}, {kInvalid}, {kInvalid}, {kInvalid}, {kInvalid},
                                                {kInvalid}, {kInvalid}, {kInvalid}, {kInvalid}};
    bgfx::TextureHandle white{kInvalid};
    bgfx::VertexLayout vcanon;

    std::map<std::vector<uint32_t>, bgfx::FrameBufferHandle> cacheFb;
    std::map<uint64_t, bgfx::ProgramHandle> programCache;

    // Translated state.
    uint64_t stateWord = 0;
    uint32_t stencilWord = 0;
    uint32_t colorBlend = 0xFFFFFFFFu;
    float alpha[4] = {};
    float bias[4] = {};
    float wvp[16] = {};
    float world[16] = {};
    float planes[6][4] = {};
    uint32_t sampler0 = 0;
    InternalSent sent;

    // Per frame.
    uint32_t viewsFrame = 0;
    int32_t currentView = -1;
    uint32_t viewDraws = 0;
    uint32_t viewClear = 0;
    uint32_t lastFrame = 0;
    bool captureRequested = false;
    uint32_t clearColor = 0;
    float clearDepth = 1.0f;
    uint32_t clearStencil = 0;
    ViewKey lastView;

    std::vector<uint32_t> scratchImmediate, scratchIndexed;
};

Estado& estado();

// Module flags that survive shutdown.
bool& externalMode();
bool& traceMode();
bool& pendingWarningGiven();

inline bool running()
{
    return estado().initialised && !estado().suspended;
}

// Object lookup: the live slot for an id, else null.
Textura* textura(unsigned id);
Buffer* buffer(unsigned id);
Programa* program(unsigned id);
Uniform* uniform(unsigned id);
Lectura* read(unsigned id);

template <typename T>
unsigned takeSlot(std::vector<T>& tabla)
{
    for (size_t i = 0; i < tabla.size(); ++i)
        if (!tabla[i].inUse) {
            tabla[i] = T{};
            tabla[i].inUse = true;
            return static_cast<unsigned>(i + 1);
        }
    tabla.emplace_back();
    tabla.back().inUse = true;
    return static_cast<unsigned>(tabla.size());
}

// Deferred destruction (destroyed now while running, queued while suspended).
void release(bgfx::TextureHandle& h);
void release(bgfx::VertexBufferHandle& h);
void release(bgfx::IndexBufferHandle& h);
void release(bgfx::ShaderHandle& h);
void releaseBuffer(Buffer& b);

// Device (RwGpuDevice.cpp).
bgfx::RendererType::Enum renderer();
bool esGles();
void finalizarLecturas();
void endFrame();

// State (RwGpuState.cpp).
void setDefaults(int width, int height);
void markAllDirty();
void traducirSucio();
void traducirRender();
void recomputePlanes();
uint32_t traducirSampler(unsigned sampler);

// Resources (RwGpuResources.cpp).
bgfx::TextureFormat::Enum bgfxFormat(uint32_t format);
uint32_t bytesPerPixel(uint32_t format);
uint32_t blockSide(uint32_t format);
void levelGeometry(const Textura& t, unsigned level, uint32_t& w, uint32_t& h, uint32_t& pitch, uint32_t& rows);
bool crearTexturaGpu(Textura& t);
// The upload memory of a level from the kept copy or its owner; null when the
// level was never given.
const bgfx::Memory* levelMemory(const Textura& t, unsigned level);
void uploadLevels(Textura& t);
const bgfx::Memory* memGpu(uint32_t format, const uint8_t* pixels, uint32_t width, uint32_t rows, uint32_t pitch);
bgfx::TextureHandle texMuestreo(Textura& t, uint32_t mipFilter);
bgfx::ShaderHandle crearShader(const Programa& p);
bgfx::UniformType::Enum bgfxType(uint32_t tipo);
uint32_t floatsPerType(uint32_t tipo);
bgfx::CallbackI* callback();

// Built-ins (RwGpuBuiltins.cpp).
bool createBuiltins();
void destroyBuiltins();

// Views and draws (RwGpuDraw.cpp).
void asegurarVista();
void abrirVista();
uint16_t takeViewId();
bgfx::TextureHandle textureForStage(unsigned id, unsigned sampler);

} // namespace rwgpu
