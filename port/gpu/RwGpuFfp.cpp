// Fixed-function pixel emulation: builds the key of the current texture-stage
// cascade, finds its fragment shader in the shader packs, keeps at most 192
// compiled permutations, converts vertices and sets the per-draw uniforms.
#include "port/gpu/RwGpuFfp.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include <zlib.h>

#include "port/basics/VyrRegularFile.h"
#include "port/gpu/RwGpuEmbedded.h"
#include "port/gpu/RwGpuInternalState.h"

namespace rwgpu::ffp {

namespace rwgpuffp_detail {

struct FfpProg {
    bgfx::ShaderHandle fs{kInvalid};
    bgfx::ProgramHandle prog{kInvalid};
    uint64_t stamp = 0;
};

// Every state the per-draw constants read.
struct ConstantInputs {
    uint32_t stage[RWGPU_STAGES][RWGPU_STAGE_STATES];
    uint32_t render[7]; // 24 (fog colour) to 30 (texture factor)
    float projection[4];
    uint32_t withVs;
};

bool sameInputs(const ConstantInputs& a, const RwGpuShadow& s)
{
    const float* proy = s.transform[2];
    const float corner[4] = {proy[3], proy[7], proy[11], proy[15]};
    return a.withVs == (s.vertexProgram != 0) && std::memcmp(a.render, &s.render[24], sizeof(a.render)) == 0 &&
           std::memcmp(a.projection, corner, sizeof(corner)) == 0 &&
           std::memcmp(a.stage, s.stage, sizeof(a.stage)) == 0;
}

void storeInputs(ConstantInputs& a, const RwGpuShadow& s)
{
    std::memcpy(a.stage, s.stage, sizeof(a.stage));
    std::memcpy(a.render, &s.render[24], sizeof(a.render));
    const float* proy = s.transform[2];
    a.projection[0] = proy[3];
    a.projection[1] = proy[7];
    a.projection[2] = proy[11];
    a.projection[3] = proy[15];
    a.withVs = s.vertexProgram != 0;
}

// Every state the key reads.
struct KeyInputs {
    uint32_t stage[RWGPU_STAGES][RWGPU_STAGE_STATES];
    uint32_t render[3]; // 21, 23, 25
    float alpha[2];
};

bool sameKeyInputs(const KeyInputs& a, const RwGpuShadow& s, const float alpha[4])
{
    return a.render[0] == s.render[21] && a.render[1] == s.render[23] && a.render[2] == s.render[25] &&
           std::memcmp(a.alpha, alpha, sizeof(a.alpha)) == 0 && std::memcmp(a.stage, s.stage, sizeof(a.stage)) == 0;
}

void storeKeyInputs(KeyInputs& a, const RwGpuShadow& s, const float alpha[4])
{
    std::memcpy(a.stage, s.stage, sizeof(a.stage));
    a.render[0] = s.render[21];
    a.render[1] = s.render[23];
    a.render[2] = s.render[25];
    std::memcpy(a.alpha, alpha, sizeof(a.alpha));
}

struct FfpEstado {
    std::string packPath;
    std::vector<uint8_t> packBytes;
    std::map<std::string, Entry> packIndex;
    std::map<std::string, FfpProg> compiled;
    std::map<uint32_t, bgfx::ProgramHandle> withOtherVs;
    std::vector<std::string> aRecompile;
    bgfx::ShaderHandle vs{kInvalid};
    bgfx::ShaderHandle vsScreen{kInvalid};
    // The vertex shader's one-branch variants: world vertices with no clip plane on, and pre-transformed ones.
    bgfx::ShaderHandle vsUnclipped{kInvalid}, vsTransformed{kInvalid};
    bgfx::UniformHandle uTFactor{kInvalid}, uConst{kInvalid}, uBump{kInvalid}, uStage{kInvalid};
    bgfx::UniformHandle uFog{kInvalid}, uFogColor{kInvalid};
    bgfx::UniformHandle sTex[7] = {{kInvalid}, {kInvalid}, {kInvalid}, {kInvalid},
                                   {kInvalid}, {kInvalid}, {kInvalid}};
    bgfx::VertexLayout layout;
    bgfx::VertexLayout screenLayout;
    bool noop = false;
    std::set<std::string> reported;
    uint64_t uses = 0;
    // The last key looked up and its permutation, so a run of draws in one
    // state skips the text and the map.
    RwGpuFfpClave lastKey{};
    FfpProg* lastProgram = nullptr;
    KeyInputs lastInputs{};
    // What the per-draw constants were last built from; while it holds, the
    // uniforms already carry them.
    ConstantInputs lastConstants{};
    bool validConstants = false;
    // The screen-vertex program last paired with a permutation.
    uint16_t screenVariant = kInvalid;
    bgfx::ProgramHandle screen{kInvalid};
};

FfpEstado& ffpState()
{
    static FfpEstado e;
    return e;
}

const char* profileName(bgfx::RendererType::Enum r)
{
    switch (r) {
    case bgfx::RendererType::Direct3D11:
    case bgfx::RendererType::Direct3D12: return "dxbc";
    case bgfx::RendererType::Metal: return "metal";
    case bgfx::RendererType::OpenGLES: return "essl";
    case bgfx::RendererType::OpenGL: return "glsl";
    case bgfx::RendererType::Vulkan: return "spirv";
    default: return nullptr;
    }
}

bool contains(const uint8_t* data, size_t size, const void* needle, size_t n)
{
    if (n == 0 || size < n)
        return false;
    for (size_t i = 0; i + n <= size; ++i)
        if (std::memcmp(data + i, needle, n) == 0)
            return true;
    return false;
}

bool binarioDelPerfil(const char* perfil, const uint8_t* data, size_t size)
{
    struct Signature {
        const char* perfil;
        const char* bytes;
        size_t n;
    };
    static const Signature kFirmas[] = {
        {"dxbc", "DXBC", 4},
        {"spirv", "\x03\x02\x23\x07", 4},
        {"glsl", "bgfx_FragColor", 14},
        {"essl", "precision highp int", 19},
        {"metal", "metal_stdlib", 12},
    };
    for (const Signature& f : kFirmas) {
        if (std::strcmp(f.perfil, perfil) != 0)
            continue;
        if (!contains(data, size, f.bytes, f.n))
            return false;
        if (std::strcmp(perfil, "glsl") == 0 && contains(data, size, "precision highp int", 19))
            return false;
        return true;
    }
    return false;
}

uint32_t le32(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}

bool leerArchivo(const std::string& ruta, std::vector<uint8_t>& out, bool& exists)
{
    exists = false;
    FILE* f = std::fopen(ruta.c_str(), "rb");
    if (!f)
        return false;
    exists = true;
    out.clear();
    const long long n = vyr_fs::RegularFileSize(f, ruta);
    bool ok = n > 0;
    if (ok) {
        out.resize(static_cast<size_t>(n));
        ok = std::fread(out.data(), 1, out.size(), f) == out.size();
    }
    std::fclose(f);
    return ok;
}

void loadPacks()
{
    FfpEstado& f = ffpState();
    f.packPath.clear();
    f.packBytes.clear();
    f.packIndex.clear();
    const char* perfil = profileName(renderer());
    if (!perfil)
        return;
    std::vector<std::string> folders;
    if (const char* dir = std::getenv("RWGPU_FFP_PS_DIR"))
        folders.emplace_back(dir);
    folders.emplace_back(".");
    for (const std::string& carpeta : folders) {
        std::string ruta = carpeta + "/ffp_ps_" + perfil + ".pak";
        std::vector<uint8_t> bytes;
        bool exists;
        bool read = leerArchivo(ruta, bytes, exists);
        if (!exists)
            continue;
        std::map<std::string, Entry> packIndex;
        if (!read || !parsearPack(bytes.data(), bytes.size(), packIndex)) {
            std::fprintf(stderr, "rwgpu_bgfx ffp_ps: ERROR %s está corrupto o truncado (no se buscan otras carpetas)\n",
                         ruta.c_str());
            f.packPath = ruta + " (corrupto)";
            return;
        }
        f.packPath = ruta;
        f.packBytes = std::move(bytes);
        f.packIndex = std::move(packIndex);
        std::string pipePath = carpeta + "/ffp_pipe_" + perfil + ".pak";
        std::vector<uint8_t> pipe;
        bool pipeRead = leerArchivo(pipePath, pipe, exists);
        if (exists) {
            std::map<std::string, Entry> pipeIndex;
            if (pipeRead && parsearPack(pipe.data(), pipe.size(), pipeIndex)) {
                uint32_t desplazamiento = static_cast<uint32_t>(f.packBytes.size());
                f.packBytes.insert(f.packBytes.end(), pipe.begin(), pipe.end());
                for (auto& [clave, entry] : pipeIndex)
                    f.packIndex.emplace(clave, Entry{entry.offset + desplazamiento, entry.size});
            } else {
                std::fprintf(stderr, "rwgpu_bgfx ffp_ps: ERROR %s está corrupto o truncado\n", pipePath.c_str());
                f.packPath = pipePath + " (corrupto)";
                f.packIndex.clear();
            }
        }
        return;
    }
    std::fprintf(stderr, "rwgpu_bgfx ffp_ps: no encuentro ffp_ps_%s.pak (busqué en %zu carpetas, la última %s)\n",
                 perfil, folders.size(), folders.back().c_str());
}

void destroyFfpProgram(FfpProg& p)
{
    FfpEstado& f = ffpState();
    if (f.screenVariant == p.prog.idx)
        f.screenVariant = kInvalid;
    for (auto it = f.withOtherVs.begin(); it != f.withOtherVs.end();) {
        if ((it->first & 0xFFFF) == p.fs.idx) {
            bgfx::destroy(it->second);
            it = f.withOtherVs.erase(it);
        } else {
            ++it;
        }
    }
    if (bgfx::isValid(p.prog))
        bgfx::destroy(p.prog);
    if (bgfx::isValid(p.fs))
        bgfx::destroy(p.fs);
}

bool crearPrograma(const std::string& texto, FfpProg& out)
{
    FfpEstado& f = ffpState();
    auto it = f.packIndex.find(texto);
    if (it == f.packIndex.end() || !bgfx::isValid(f.vs))
        return false;
    const char* perfil = profileName(renderer());
    const uint8_t* data = f.packBytes.data() + it->second.offset;
    if (!perfil || !binarioDelPerfil(perfil, data, it->second.size)) {
        std::fprintf(stderr, "rwgpu_bgfx ffp_ps: ERROR la permutación %s de %s no es del perfil %s\n", texto.c_str(),
                     f.packPath.c_str(), perfil ? perfil : "(ninguno)");
        return false;
    }
    out.fs = bgfx::createShader(bgfx::copy(data, it->second.size));
    if (!bgfx::isValid(out.fs))
        return false;
    out.prog = bgfx::createProgram(f.vs, out.fs, false);
    if (!bgfx::isValid(out.prog)) {
        bgfx::destroy(out.fs);
        out.fs = {kInvalid};
        return false;
    }
    return true;
}

uint32_t colorCode(uint32_t arg)
{
    uint32_t reg = (arg & 0xF) < 7 ? (arg & 0xF) : 0;
    return reg | ((arg & 0x10) ? 0x8 : 0) | ((arg & 0x20) ? 0x10 : 0);
}

uint32_t alphaCode(uint32_t arg)
{
    uint32_t reg = (arg & 0xF) < 7 ? (arg & 0xF) : 0;
    return reg | ((arg & 0x10) ? 0x8 : 0);
}

// Which of arguments 1, 2 and 0 an operation reads.
void readbacks(uint32_t op, bool alpha, bool& a1, bool& a2, bool& a0)
{
    a1 = a2 = a0 = false;
    if (alpha && op == 1)
        return;
    switch (op) {
    case 2: a1 = true; break;
    case 3: a2 = true; break;
    case 22:
    case 23: break;
    case 25:
    case 26: a1 = a2 = a0 = true; break;
    default: a1 = a2 = true; break;
    }
}

unsigned activeStages()
{
    const RwGpuShadow& s = estado().shadow;
    unsigned n = 0;
    while (n < RWGPU_STAGES && s.stage[n][0] >= 2 && s.stage[n][0] <= 26)
        ++n;
    return n;
}

void color01(uint32_t argb, float out[4])
{
    out[0] = ((argb >> 16) & 0xFF) / 255.0f;
    out[1] = ((argb >> 8) & 0xFF) / 255.0f;
    out[2] = (argb & 0xFF) / 255.0f;
    out[3] = ((argb >> 24) & 0xFF) / 255.0f;
}

float bitsFloat(uint32_t v)
{
    float f;
    std::memcpy(&f, &v, sizeof(f));
    return f;
}

uint8_t aByte(float v)
{
    if (v <= 0.0f)
        return 0;
    if (v >= 1.0f)
        return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

// Copies the first n floats (n up to 4) with fixed-size copies, which the
// compiler turns into plain moves; the per-vertex loop runs this many times.
void copyFloats(float* dst, const uint8_t* src, unsigned n)
{
    switch (n) {
    case 0: break;
    case 1: std::memcpy(dst, src, 4); break;
    case 2: std::memcpy(dst, src, 8); break;
    case 3: std::memcpy(dst, src, 12); break;
    default: std::memcpy(dst, src, 16); break;
    }
}

void readColor(const RwGpuVertexElement* e, const uint8_t* v, uint8_t out[4])
{
    if (!e)
        return;
    const uint8_t* p = v + e->offset;
    switch (e->kind) {
    case 1:
    case 2: std::memcpy(out, p, 4); break;
    case 3:
        out[0] = p[2];
        out[1] = p[1];
        out[2] = p[0];
        out[3] = p[3];
        break;
    case 0: {
        float c[4] = {1, 1, 1, 1};
        copyFloats(c, p, e->components);
        for (int i = 0; i < 4; ++i)
            out[i] = aByte(c[i]);
        break;
    }
    default: break;
    }
}

} // namespace rwgpuffp_detail

using namespace rwgpuffp_detail;

// zlib's CRC: the byte-at-a-time table took a tenth of the start-up on the packs alone.
uint32_t crc32(const uint8_t* a, size_t na, const uint8_t* b, size_t nb)
{
    uLong crc = ::crc32_z(0L, Z_NULL, 0);
    crc = ::crc32_z(crc, a, na);
    return static_cast<uint32_t>(::crc32_z(crc, b, nb));
}

std::string keyText(const RwGpuFfpClave& clave)
{
    char texto[101];
    rwgpuFfpHex(&clave, texto);
    return texto;
}

bool parsearPack(const uint8_t* data, size_t size, std::map<std::string, Entry>& packIndex)
{
    packIndex.clear();
    if (!data || size < 12 || std::memcmp(data, "RWFP", 4) != 0 || le32(data + 4) != 2)
        return false;
    uint32_t count = le32(data + 8);
    if (count == 0)
        return size == 12;
    size_t pos = 12;
    for (uint32_t i = 0; i < count; ++i) {
        if (size - pos < 2)
            return false;
        uint32_t length = data[pos] | (data[pos + 1] << 8);
        pos += 2;
        bool goodLength = length >= 2 && length <= 50 && (length - 2) % 6 == 0;
        if (goodLength && size - pos >= 1)
            goodLength = (length - 2) / 6 == (data[pos] & 0xFu);
        if (!goodLength) {
            std::fprintf(stderr,
                         "rwgpu_bgfx ffp_ps: ERROR la entrada %u tiene una clave de largo imposible (%u bytes)\n", i,
                         length);
            return false;
        }
        if (size - pos < length + 8)
            return false;
        RwGpuFfpClave clave{length, {}};
        std::memcpy(clave.bytes, data + pos, length);
        pos += length;
        uint32_t tam = le32(data + pos);
        uint32_t crc = le32(data + pos + 4);
        pos += 8;
        if (tam == 0 || size - pos < tam)
            return false;
        if (crc32(clave.bytes, length, data + pos, tam) != crc) {
            std::fprintf(stderr, "rwgpu_bgfx ffp_ps: ERROR crc32 de la permutación %s no coincide\n",
                         keyText(clave).c_str());
            return false;
        }
        packIndex[keyText(clave)] = Entry{static_cast<uint32_t>(pos), tam};
        pos += tam;
    }
    return pos == size;
}

bool crear()
{
    FfpEstado& f = ffpState();
    f.noop = renderer() == bgfx::RendererType::Noop;
    f.vs = bgfx::createShader(bgfx::copy(ffp_vs::vs_rwgpu_ffp_glsl, ffp_vs::vs_rwgpu_ffp_glsl_size));
    // The no-op renderer draws with the fixed program: no screen shader there.
    if (!f.noop) {
        f.vsScreen =
            bgfx::createShader(bgfx::copy(ffp_vs::vs_rwgpu_ffp_screen_glsl, ffp_vs::vs_rwgpu_ffp_screen_glsl_size));
        f.vsUnclipped = bgfx::createShader(
            bgfx::copy(ffp_vs::vs_rwgpu_ffp_unclipped_glsl, ffp_vs::vs_rwgpu_ffp_unclipped_glsl_size));
        f.vsTransformed = bgfx::createShader(
            bgfx::copy(ffp_vs::vs_rwgpu_ffp_transformed_glsl, ffp_vs::vs_rwgpu_ffp_transformed_glsl_size));
    }
    f.validConstants = false;
    f.uTFactor = bgfx::createUniform("u_ffpTFactor", bgfx::UniformType::Vec4, 1);
    f.uConst = bgfx::createUniform("u_ffpConst", bgfx::UniformType::Vec4, 8);
    f.uBump = bgfx::createUniform("u_ffpBump", bgfx::UniformType::Vec4, 8);
    f.uStage = bgfx::createUniform("u_ffpEtapa", bgfx::UniformType::Vec4, 8);
    f.uFog = bgfx::createUniform("u_ffpFog", bgfx::UniformType::Vec4, 1);
    f.uFogColor = bgfx::createUniform("u_ffpFogColor", bgfx::UniformType::Vec4, 1);
    for (unsigned n = 1; n <= 7; ++n) {
        char nombre[16];
        std::snprintf(nombre, sizeof(nombre), "s_ffpTex%u", n);
        f.sTex[n - 1] = bgfx::createUniform(nombre, bgfx::UniformType::Sampler, 1);
    }
    f.layout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .add(bgfx::Attrib::Color1, 4, bgfx::AttribType::Uint8, true)
        .add(bgfx::Attrib::TexCoord0, 2, bgfx::AttribType::Float)
        .add(bgfx::Attrib::TexCoord1, 2, bgfx::AttribType::Float)
        .add(bgfx::Attrib::TexCoord2, 2, bgfx::AttribType::Float)
        .add(bgfx::Attrib::TexCoord3, 2, bgfx::AttribType::Float)
        .end();
    f.screenLayout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .add(bgfx::Attrib::TexCoord0, 2, bgfx::AttribType::Float)
        .end();
    if (!f.noop)
        loadPacks();
    for (const std::string& texto : f.aRecompile) {
        FfpProg p;
        if (crearPrograma(texto, p))
            f.compiled[texto] = p;
    }
    f.aRecompile.clear();
    return bgfx::isValid(f.vs);
}

void destruir()
{
    FfpEstado& f = ffpState();
    f.lastProgram = nullptr;
    f.validConstants = false;
    f.screenVariant = kInvalid;
    for (auto& [clave, prog] : f.withOtherVs)
        bgfx::destroy(prog);
    f.withOtherVs.clear();
    for (auto& [texto, p] : f.compiled) {
        f.aRecompile.push_back(texto);
        if (bgfx::isValid(p.prog))
            bgfx::destroy(p.prog);
        if (bgfx::isValid(p.fs))
            bgfx::destroy(p.fs);
    }
    f.compiled.clear();
    auto destroyUniform = [](bgfx::UniformHandle& u) {
        if (bgfx::isValid(u))
            bgfx::destroy(u);
        u = {kInvalid};
    };
    if (bgfx::isValid(f.vs))
        bgfx::destroy(f.vs);
    f.vs = {kInvalid};
    for (bgfx::ShaderHandle* vs : {&f.vsScreen, &f.vsUnclipped, &f.vsTransformed}) {
        if (bgfx::isValid(*vs))
            bgfx::destroy(*vs);
        *vs = {kInvalid};
    }
    destroyUniform(f.uTFactor);
    destroyUniform(f.uConst);
    destroyUniform(f.uBump);
    destroyUniform(f.uStage);
    destroyUniform(f.uFog);
    destroyUniform(f.uFogColor);
    for (auto& s : f.sTex)
        destroyUniform(s);
    f.packBytes.clear();
    f.packIndex.clear();
}

void olvidar()
{
    ffpState() = FfpEstado{};
}

RwGpuFfpClave claveActual()
{
    const Estado& e = estado();
    const RwGpuShadow& s = e.shadow;
    RwGpuFfpClave clave{};
    unsigned activas = activeStages();
    clave.bytes[0] = static_cast<uint8_t>(activas | (s.render[21] ? 0x10 : 0) | 0x20);
    // The alpha test's compare function reaches the shader in u_rwAlpha: one permutation serves all seven, where
    // each made its own. Whether the test is on, and the fog, stay in the key: under a uniform their work would be
    // done for every fragment of every draw, test or none. The fog's table modes none and linear are one formula.
    // Departure [ffp-key-alpha-function-uniform]: byte 1 holds 1 for an alpha test of any function 1 to 7, and
    // fog table mode 3 gives fog mode 1, where the design stores the function and fog mode 4; every permutation
    // is a program linked on this machine's software renderer, and a world entry links 25 where it linked 39.
    const uint32_t function = static_cast<uint32_t>(e.alpha[1]);
    uint8_t b1 = (e.alpha[0] > 0.5f && function >= 1 && function <= 7) ? 1 : 0;
    if (s.render[23]) {
        const uint32_t modo = s.render[25];
        b1 |= static_cast<uint8_t>((modo == 1 ? 2 : modo == 2 ? 3 : 1) << 4);
    }
    clave.bytes[1] = b1;
    for (unsigned n = 0; n < activas; ++n) {
        const uint32_t* st = s.stage[n];
        uint64_t bits = 0;
        uint32_t opColor = st[0];
        uint32_t opAlpha = (st[4] >= 1 && st[4] <= 26) ? st[4] : 1;
        bits |= uint64_t(opColor & 0x1F);
        bits |= uint64_t(opAlpha & 0x1F) << 5;
        if (st[8] == 5)
            bits |= uint64_t(1) << 10;
        bool c1, c2, c0, a1, a2, a0;
        readbacks(opColor, false, c1, c2, c0);
        readbacks(opAlpha, true, a1, a2, a0);
        if (c1)
            bits |= uint64_t(colorCode(st[1])) << 11;
        if (c2)
            bits |= uint64_t(colorCode(st[2])) << 16;
        if (c0)
            bits |= uint64_t(colorCode(st[3])) << 21;
        if (a1)
            bits |= uint64_t(alphaCode(st[5])) << 26;
        if (a2)
            bits |= uint64_t(alphaCode(st[6])) << 31;
        if (a0)
            bits |= uint64_t(alphaCode(st[7])) << 36;
        for (int b = 0; b < 6; ++b)
            clave.bytes[2 + n * 6 + b] = static_cast<uint8_t>(bits >> (8 * b));
    }
    clave.count = 2 + 6 * activas;
    return clave;
}

bgfx::ProgramHandle permutacion()
{
    FfpEstado& f = ffpState();
    const Estado& e = estado();
    if (f.lastProgram && sameKeyInputs(f.lastInputs, e.shadow, e.alpha)) {
        f.lastProgram->stamp = ++f.uses;
        return f.lastProgram->prog;
    }
    RwGpuFfpClave k = claveActual();
    if (f.lastProgram && k.count == f.lastKey.count && std::memcmp(k.bytes, f.lastKey.bytes, k.count) == 0) {
        f.lastProgram->stamp = ++f.uses;
        storeKeyInputs(f.lastInputs, e.shadow, e.alpha);
        return f.lastProgram->prog;
    }
    f.lastProgram = nullptr;
    std::string texto = keyText(k);
    auto it = f.compiled.find(texto);
    if (it != f.compiled.end()) {
        it->second.stamp = ++f.uses;
        f.lastProgram = &it->second;
        f.lastKey = k;
        storeKeyInputs(f.lastInputs, e.shadow, e.alpha);
        return it->second.prog;
    }
    if (f.packIndex.count(texto)) {
        while (f.compiled.size() >= kMaxPermutations) {
            auto old = f.compiled.begin();
            for (auto jt = f.compiled.begin(); jt != f.compiled.end(); ++jt)
                if (jt->second.stamp < old->second.stamp)
                    old = jt;
            destroyFfpProgram(old->second);
            f.compiled.erase(old);
        }
    }
    FfpProg p;
    if (crearPrograma(texto, p)) {
        p.stamp = ++f.uses;
        FfpProg& newValue = f.compiled[texto];
        newValue = p;
        f.lastProgram = &newValue;
        f.lastKey = k;
        storeKeyInputs(f.lastInputs, e.shadow, e.alpha);
        return p.prog;
    }
    if (f.reported.insert(texto).second)
        std::fprintf(stderr, "rwgpu_bgfx ffp_ps: falta la permutación %s en %s\n", texto.c_str(),
                     f.packPath.empty() ? "(sin .pak)" : f.packPath.c_str());
    return {kInvalid};
}

bgfx::ProgramHandle programaConVs(bgfx::ShaderHandle vertexShader)
{
    FfpEstado& f = ffpState();
    if (f.noop)
        return estado().programFixed;
    std::string texto = keyText(claveActual());
    if (!bgfx::isValid(permutacion()))
        return {kInvalid};
    const FfpProg& p = f.compiled[texto];
    uint32_t clave = (uint32_t(vertexShader.idx) << 16) | p.fs.idx;
    auto it = f.withOtherVs.find(clave);
    if (it != f.withOtherVs.end())
        return it->second;
    bgfx::ProgramHandle prog = bgfx::createProgram(vertexShader, p.fs, false);
    if (bgfx::isValid(prog))
        f.withOtherVs[clave] = prog;
    return prog;
}

bgfx::ProgramHandle screenProgram(bgfx::ProgramHandle permutacion)
{
    FfpEstado& f = ffpState();
    if (f.noop || !f.lastProgram || f.lastProgram->prog.idx != permutacion.idx || !bgfx::isValid(f.vsScreen))
        return {kInvalid};
    if (f.screenVariant == permutacion.idx)
        return f.screen;
    uint32_t clave = (uint32_t(f.vsScreen.idx) << 16) | f.lastProgram->fs.idx;
    auto it = f.withOtherVs.find(clave);
    bgfx::ProgramHandle prog = it != f.withOtherVs.end() ? it->second : bgfx::createProgram(f.vsScreen, f.lastProgram->fs);
    if (!bgfx::isValid(prog))
        return prog;
    f.withOtherVs[clave] = prog;
    f.screenVariant = permutacion.idx;
    f.screen = prog;
    return prog;
}

bgfx::ProgramHandle vertexVariant(bgfx::ProgramHandle program, bool transformed, bool clipped)
{
    // Departure [ffp-vertex-one-branch-forms]: the shared vertex shader comes in three forms, each with one of its
    // branches, and a draw takes the form of its vertices; each computes what the branching shader computes there.
    FfpEstado& f = ffpState();
    if (f.noop || !f.lastProgram || f.lastProgram->prog.idx != program.idx || (!transformed && clipped))
        return program;
    const bgfx::ShaderHandle vs = transformed ? f.vsTransformed : f.vsUnclipped;
    if (!bgfx::isValid(vs))
        return program;
    const uint32_t clave = (uint32_t(vs.idx) << 16) | f.lastProgram->fs.idx;
    auto it = f.withOtherVs.find(clave);
    if (it != f.withOtherVs.end())
        return it->second;
    bgfx::ProgramHandle prog = bgfx::createProgram(vs, f.lastProgram->fs);
    if (!bgfx::isValid(prog))
        return program;
    f.withOtherVs[clave] = prog;
    return prog;
}

const bgfx::VertexLayout& screenLayout()
{
    return ffpState().screenLayout;
}

void convertir(const RwGpuVertexFormat& format, const void* vertices, unsigned count, uint8_t* out)
{
    const RwGpuVertexElement* pos = nullptr;
    const RwGpuVertexElement* pos0 = nullptr;
    const RwGpuVertexElement* col0 = nullptr;
    const RwGpuVertexElement* col1 = nullptr;
    const RwGpuVertexElement* tex[4] = {};
    unsigned n = std::min<unsigned>(format.count, 12);
    for (unsigned i = 0; i < n; ++i) {
        const RwGpuVertexElement& e = format.elements[i];
        if (e.attribute == 1 && !pos)
            pos = &e;
        if (e.attribute == 0 && !pos0)
            pos0 = &e;
        if (e.attribute == 3 && !col0)
            col0 = &e;
        if (e.attribute == 4 && !col1)
            col1 = &e;
        if (e.attribute >= 5 && e.attribute <= 8 && !tex[e.attribute - 5])
            tex[e.attribute - 5] = &e;
    }
    if (!pos)
        pos = pos0;
    const uint8_t* src = static_cast<const uint8_t*>(vertices);
    for (unsigned v = 0; v < count; ++v, src += format.stride, out += kFfpVertex) {
        float p[4] = {0, 0, 0, 1};
        if (pos && pos->kind == 0)
            copyFloats(p, src + pos->offset, pos->components);
        std::memcpy(out, p, sizeof(p));
        uint8_t c0[4] = {255, 255, 255, 255};
        uint8_t c1[4] = {0, 0, 0, 255};
        readColor(col0, src, c0);
        readColor(col1, src, c1);
        std::memcpy(out + 16, c0, 4);
        std::memcpy(out + 20, c1, 4);
        for (int t = 0; t < 4; ++t) {
            float uv[2] = {0, 0};
            if (tex[t] && tex[t]->kind == 0)
                copyFloats(uv, src + tex[t]->offset, std::min<unsigned>(tex[t]->components, 2));
            std::memcpy(out + 24 + t * 8, uv, sizeof(uv));
        }
    }
}

void preparar()
{
    FfpEstado& f = ffpState();
    if (f.noop)
        return;
    Estado& e = estado();
    const RwGpuShadow& s = e.shadow;
    unsigned activas = activeStages();
    unsigned lastProgram = activas;
    if (activas > 0 && activas < 8 && s.stage[activas - 1][0] == 17)
        lastProgram = activas + 1;
    for (unsigned n = 1; n < lastProgram && n < 8; ++n) {
        bgfx::TextureHandle h = textureForStage(s.texture[n], n);
        bgfx::setTexture(static_cast<uint8_t>(n), f.sTex[n - 1], h, traducirSampler(n));
    }
    if (f.validConstants && sameInputs(f.lastConstants, s))
        return;
    float tfactor[4];
    color01(s.render[30], tfactor);
    float constants[8][4], bump[8][4], stageValues[8][4];
    for (unsigned n = 0; n < 8; ++n) {
        color01(s.stage[n][11], constants[n]);
        for (int k = 0; k < 4; ++k)
            bump[n][k] = bitsFloat(s.stage[n][12 + k]);
        uint32_t set = s.stage[n][9] < 4 ? s.stage[n][9] : 0;
        if (s.vertexProgram)
            set = (n >= 1 && n <= 3) ? n : 0;
        stageValues[n][0] = static_cast<float>(set);
        stageValues[n][1] = bitsFloat(s.stage[n][16]);
        stageValues[n][2] = bitsFloat(s.stage[n][17]);
        stageValues[n][3] = 0.0f;
    }
    const float* proy = s.transform[2];
    bool perspective = !(proy[3] == 0.0f && proy[7] == 0.0f && proy[11] == 0.0f && proy[15] == 1.0f);
    float fog[4] = {bitsFloat(s.render[27]), bitsFloat(s.render[28]), bitsFloat(s.render[29]),
                       perspective ? 1.0f : 0.0f};
    float fogColor[4];
    color01(s.render[24], fogColor);

    f.validConstants = true;
    storeInputs(f.lastConstants, s);
    bgfx::setUniform(f.uTFactor, tfactor, 1);
    bgfx::setUniform(f.uConst, constants, 8);
    bgfx::setUniform(f.uBump, bump, 8);
    bgfx::setUniform(f.uStage, stageValues, 8);
    bgfx::setUniform(f.uFog, fog, 1);
    bgfx::setUniform(f.uFogColor, fogColor, 1);
}

const bgfx::VertexLayout& layout()
{
    return ffpState().layout;
}

bool hasProfile()
{
    return profileName(renderer()) != nullptr;
}

const std::string& packFilePath()
{
    return ffpState().packPath;
}
size_t compiled()
{
    return ffpState().compiled.size();
}
size_t entryCount()
{
    return ffpState().packIndex.size();
}

} // namespace rwgpu::ffp

extern "C" void rwgpuFfpHex(const RwGpuFfpClave* key, char* out)
{
    static const char digits[] = "0123456789abcdef";
    if (!out)
        return;
    size_t n = key ? std::min<uint32_t>(key->count, 50) : 0;
    for (size_t i = 0; i < n; ++i) {
        out[i * 2] = digits[key->bytes[i] >> 4];
        out[i * 2 + 1] = digits[key->bytes[i] & 0xF];
    }
    out[n * 2] = 0;
}
