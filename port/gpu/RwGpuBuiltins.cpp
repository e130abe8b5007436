// The GPU layer's internal objects: the built-in shaders and their two
// programs (fijo, pend), the nine internal uniforms, the white texture and
// the canonical vertex layout, made at every start and rebuild.
#include "port/gpu/RwGpuEmbedded.h"
#include "port/gpu/RwGpuInternalState.h"
#include "port/gpu/RwGpuFfp.h"

namespace rwgpu {

namespace rwgpubuiltins_detail {

// Creates and destroys the fixed set of bgfx objects that the layer keeps in Estado.
// createBuiltins makes shaders first, then the programs that link them, then uniforms, the white
// texture and the vertex layout, and last the ffp part. destroyBuiltins also empties the program
// and framebuffer caches, so a caller that wants those back must save their keys beforehand.
struct DefUniform {
    const char* nombre;
    bgfx::UniformType::Enum tipo;
    uint16_t elements;
};

// createBuiltins stores entry i in internal[i], so the order here must follow the U_ indices.
// u_rwPlane is an array of six vectors.
constexpr DefUniform kInternal[U_INTERNAL] = {
    {"u_rwBias", bgfx::UniformType::Vec4, 1},   {"u_rwFlags", bgfx::UniformType::Vec4, 1},
    {"u_rwVp", bgfx::UniformType::Vec4, 1},     {"u_rwZ", bgfx::UniformType::Vec4, 1},
    {"u_rwWvp", bgfx::UniformType::Mat4, 1},    {"u_rwWorld", bgfx::UniformType::Mat4, 1},
    {"u_rwPlane", bgfx::UniformType::Vec4, 6},  {"u_rwAlpha", bgfx::UniformType::Vec4, 1},
    {"s_rwTex", bgfx::UniformType::Sampler, 1},
};

// Only GLSL binaries exist here; every renderer takes them (the no-op one
// never reads them).
bgfx::ShaderHandle embedded(const uint8_t* data, uint32_t size)
{
    return bgfx::createShader(bgfx::copy(data, size));
}

} // namespace rwgpubuiltins_detail

using namespace rwgpubuiltins_detail;

bool createBuiltins()
{
    Estado& e = estado();
    e.vsFixed = embedded(fijo::vs_brusk_glsl, fijo::vs_brusk_glsl_size);
    e.fsFixed = embedded(fijo::fs_brusk_glsl, fijo::fs_brusk_glsl_size);
    e.fsPend = embedded(pend::fs_brusk_glsl, pend::fs_brusk_glsl_size);
    // The false leaves the shaders alive when a program is destroyed. vsFixed is shared by both
    // programs and by cached ones, so destroyBuiltins frees the shaders itself.
    e.programFixed = bgfx::createProgram(e.vsFixed, e.fsFixed, false);
    e.progPend = bgfx::createProgram(e.vsFixed, e.fsPend, false);
    // The uniforms below are new, so the record of what was sent starts afresh with them.
    e.sent = InternalSent{};
    for (int i = 0; i < U_INTERNAL; ++i)
        e.internal[i] = bgfx::createUniform(kInternal[i].nombre, kInternal[i].tipo, kInternal[i].elements);
    uint32_t whitePixel = 0xFFFFFFFFu;
    // bgfx::copy duplicates the pixel, so the local variable may go out of scope before the
    // texture is uploaded.
    e.white = bgfx::createTexture2D(1, 1, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_NONE,
                                     bgfx::copy(&whitePixel, sizeof(whitePixel)));
    // One vertex takes 28 bytes: position at 0, colour at 16, texture coordinates at 20. The
    // colour is normalised, so a byte of 255 reaches the shader as 1.0.
    e.vcanon.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .add(bgfx::Attrib::TexCoord0, 2, bgfx::AttribType::Float)
        .end();
    bool ffpOk = ffp::crear();
    // Success depends on the two programs and the ffp part only.
    return bgfx::isValid(e.programFixed) && bgfx::isValid(e.progPend) && ffpOk;
}

void destroyBuiltins()
{
    Estado& e = estado();
    ffp::destruir();
    for (auto& [clave, prog] : e.programCache)
        if (bgfx::isValid(prog))
            bgfx::destroy(prog);
    e.programCache.clear();
    for (auto& [clave, fb] : e.cacheFb)
        if (bgfx::isValid(fb))
            bgfx::destroy(fb);
    e.cacheFb.clear();
    e.sent = InternalSent{};
    for (auto& u : e.internal) {
        if (bgfx::isValid(u))
            bgfx::destroy(u);
        // Resetting each handle makes a second call harmless, as the validity test then skips it.
        u = {kInvalid};
    }
    auto destroyProgram = [](bgfx::ProgramHandle& p) {
        if (bgfx::isValid(p))
            bgfx::destroy(p);
        p = {kInvalid};
    };
    auto destroyShader = [](bgfx::ShaderHandle& s) {
        if (bgfx::isValid(s))
            bgfx::destroy(s);
        s = {kInvalid};
    };
    destroyProgram(e.programFixed);
    destroyProgram(e.progPend);
    destroyShader(e.vsFixed);
    destroyShader(e.fsFixed);
    destroyShader(e.fsPend);
    if (bgfx::isValid(e.white))
        bgfx::destroy(e.white);
    e.white = {kInvalid};
}

} // namespace rwgpu
