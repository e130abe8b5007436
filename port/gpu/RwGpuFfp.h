// Fixed-function pixel emulation: the key of the current stage and render
// states, the shader packs that hold one fragment shader per key, the cache
// of compiled permutations, the fixed-function vertex and its per-draw setup.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "port/bgfx/bgfx.h"
#include "port/gpu/rwgpu.h"

namespace rwgpu::ffp {

struct Entry {
    uint32_t offset;
    uint32_t size;
};

constexpr unsigned kMaxPermutations = 192;
constexpr uint32_t kFfpVertex = 56;

bool crear();
void destruir();
void olvidar();
// The compiled program of the current state, or the invalid handle.
bgfx::ProgramHandle permutacion();
bgfx::ProgramHandle programaConVs(bgfx::ShaderHandle vertexShader);
// The program of the permutation just looked up with the vertex shader of
// screen vertices (read as they come, in screenLayout), or the invalid handle.
bgfx::ProgramHandle screenProgram(bgfx::ProgramHandle permutacion);
// The program of the permutation just looked up with the vertex shader of the vertices drawn: pre-transformed
// ones, or world ones with no clip plane on; any other program unchanged.
bgfx::ProgramHandle vertexVariant(bgfx::ProgramHandle permutacion, bool transformed, bool clipped);
const bgfx::VertexLayout& screenLayout();
void convertir(const RwGpuVertexFormat& format, const void* vertices, unsigned count, uint8_t* out);
void preparar();
const bgfx::VertexLayout& layout();
// Whether the active renderer has a pack profile at all.
bool hasProfile();

// Exposed for tests and the pack tools.
RwGpuFfpClave claveActual();
std::string keyText(const RwGpuFfpClave& clave);
bool parsearPack(const uint8_t* data, size_t size, std::map<std::string, Entry>& packIndex);
// CRC-32 (reflected 0xEDB88320) of the bytes a followed by the bytes b.
uint32_t crc32(const uint8_t* a, size_t na, const uint8_t* b, size_t nb);
const std::string& packFilePath();
size_t compiled();
size_t entryCount();

} // namespace rwgpu::ffp
