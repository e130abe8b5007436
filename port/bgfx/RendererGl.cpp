// The OpenGL 3.3 core renderer of the bgfx-shaped layer, on SDL3's GL context
// (offscreen driver with EGL when headless, X11 when windowed). The back
// buffer is the window's own buffer when that has the requested size, depth
// and stencil, else an FBO of the requested size that frame() copies to it.
// Texture memory keeps GL's bottom-left origin, reported as originBottomLeft.
#include <SDL3/SDL.h>
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <string_view>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "port/bgfx/BgfxFrame.h"
#include "port/bgfx/PipelineWarmer.h"
#include "port/bgfx/ShaderBinary.h"

namespace bgfx {

namespace renderergl_detail {

// Compressed formats by their GL numbers (extensions Mesa offers).
constexpr GLenum kGlBc1 = 0x83F1, kGlBc2 = 0x83F2, kGlBc3 = 0x83F3;
constexpr GLenum kGlEtc2 = 0x9274, kGlEtc2A = 0x9278;
constexpr GLenum kGlAstc4 = 0x93B0, kGlAstc6 = 0x93B4;

struct GlFormat {
    GLenum internal, format, type;
    bool compressed;
    uint8_t blockBytes, blockSize;
};

GlFormat glFormatOf(TextureFormat::Enum f)
{
    switch (f) {
    case TextureFormat::BC1: return {kGlBc1, 0, 0, true, 8, 4};
    case TextureFormat::BC2: return {kGlBc2, 0, 0, true, 16, 4};
    case TextureFormat::BC3: return {kGlBc3, 0, 0, true, 16, 4};
    case TextureFormat::ETC2: return {kGlEtc2, 0, 0, true, 8, 4};
    case TextureFormat::ETC2A: return {kGlEtc2A, 0, 0, true, 16, 4};
    case TextureFormat::ASTC4x4: return {kGlAstc4, 0, 0, true, 16, 4};
    case TextureFormat::ASTC6x6: return {kGlAstc6, 0, 0, true, 16, 6};
    case TextureFormat::A8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, false, 1, 1};
    case TextureFormat::R8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, false, 1, 1};
    case TextureFormat::BGRA8: return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, false, 4, 1};
    case TextureFormat::RGBA8: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, false, 4, 1};
    case TextureFormat::B5G6R5: return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, false, 2, 1};
    case TextureFormat::BGR5A1: return {GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, false, 2, 1};
    case TextureFormat::BGRA4: return {GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, false, 2, 1};
    case TextureFormat::D16: return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, false, 2, 1};
    case TextureFormat::D24S8: return {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, false, 4, 1};
    case TextureFormat::D32F: return {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT, false, 4, 1};
    default: return {0, 0, 0, false, 0, 0};
    }
}

uint32_t compressedSize(const GlFormat& f, uint32_t w, uint32_t h)
{
    return ((w + f.blockSize - 1) / f.blockSize) * ((h + f.blockSize - 1) / f.blockSize) * f.blockBytes;
}

// A stencil buffer known to hold one value throughout.
struct KnownStencil {
    bool known = false;
    uint8_t value = 0;
};

struct GlTexture {
    GLuint id = 0;
    GLenum target = GL_TEXTURE_2D;
    TextureFormat::Enum format = TextureFormat::Unknown;
    uint16_t width = 0, height = 0;
    uint8_t numMips = 1;
    uint64_t flags = 0;
    // A colour target's copy that draws sample in its place (see m_copyTargets); current while nothing has
    // drawn into the target since it was made.
    GLuint copy = 0;
    bool copyCurrent = false;
    bool sampled = false;
    uint32_t drawnLateIn = 0; // the last frame that drew into it after its first draw into the back buffer
    KnownStencil stencil;     // of a depth-stencil texture
};

struct GlVertexBuffer {
    GLuint id = 0;
    VertexLayout layout;
    uint32_t size = 0;
    GLuint vao = 0; // its own vertex array, made at its first draw
};

struct GlIndexBuffer {
    GLuint id = 0;
    bool index32 = false;
    uint32_t size = 0;
};

struct GlShader {
    GLuint id = 0;
    bool fragment = false;
    std::string source; // kept for the pipeline warmer, which compiles it again in its own context
};

struct GlProgramUniform {
    uint16_t uniform;
    GLint location;
    uint32_t uploaded; // version of the value last sent to this program
};

struct GlProgramSampler {
    uint16_t uniform;
    GLint location;
    int unit;
};

struct GlProgram {
    GLuint id = 0;
    // Linked at its first draw, not when made: the driver's link is most of a program's cost, and a hidden draw's
    // link then falls in the frame's share of pipeline builds.
    bool pending = false;
    uint16_t vsh = kInvalidHandle, fsh = kInvalidHandle;
    // Which program this handle holds: a handle made again is a new program to the driver, whose pipelines are
    // built anew even where a program before it had the same key.
    uint32_t generation = 0;
    std::vector<std::string> activeNames;
    std::vector<bool> activeIsSampler;
    uint32_t resolvedGeneration = UINT32_MAX;
    std::vector<GlProgramUniform> uniforms;
    std::vector<GlProgramSampler> samplers;
};

struct GlUniform {
    bool valid = false;
    std::string name;
    UniformType::Enum type = UniformType::Vec4;
    uint16_t num = 1;
    std::vector<float> value;
    uint32_t version = 0;
};

struct GlFrameBuffer {
    GLuint id = 0;
    uint16_t width = 0, height = 0;
    uint32_t lastDrawnInto = 0; // the frame number that last submitted draws into it, 0 for none yet
    bool hasDepth = false;
    bool hasStencil = false;
    // Its attachments; whole if each is a 2-D texture of one level and of the target's size, so that a
    // clear of the whole target leaves nothing of what was in them before.
    std::vector<uint16_t> textures;
    bool whole = true;
};

GLenum blendFactor(uint32_t v)
{
    static const GLenum table[] = {GL_ZERO,
                                   GL_ZERO,
                                   GL_ONE,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_ALPHA,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_DST_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_CONSTANT_COLOR,
                                   GL_ONE_MINUS_CONSTANT_COLOR};
    return v < 14 ? table[v] : GL_ONE;
}

GLenum blendEquation(uint32_t v)
{
    static const GLenum table[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN, GL_MAX};
    return v < 5 ? table[v] : GL_FUNC_ADD;
}

GLenum compareFunc(uint32_t v)
{
    static const GLenum table[] = {GL_ALWAYS,  GL_LESS,     GL_LEQUAL, GL_EQUAL, GL_GEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_NEVER,  GL_ALWAYS};
    return v < 9 ? table[v] : GL_ALWAYS;
}

GLenum stencilOp(uint32_t v)
{
    static const GLenum table[] = {GL_ZERO, GL_KEEP,      GL_REPLACE, GL_INCR_WRAP,
                                   GL_INCR, GL_DECR_WRAP, GL_DECR,    GL_INVERT};
    return v < 8 ? table[v] : GL_KEEP;
}

GLenum wrapMode(uint32_t v)
{
    switch (v) {
    case 1: return GL_MIRRORED_REPEAT;
    case 2: return GL_CLAMP_TO_EDGE;
    case 3: return GL_CLAMP_TO_BORDER;
    default: return GL_REPEAT;
    }
}

GLenum primitiveOf(uint64_t state)
{
    switch ((state & BGFX_STATE_PT_MASK) >> BGFX_STATE_PT_SHIFT) {
    case 1: return GL_TRIANGLE_STRIP;
    case 2: return GL_LINES;
    case 3: return GL_LINE_STRIP;
    case 4: return GL_POINTS;
    default: return GL_TRIANGLES;
    }
}

bool sameTextures(const DrawCall& a, const DrawCall& b)
{
    if (a.numTextures != b.numTextures)
        return false;
    for (uint8_t i = 0; i < a.numTextures; ++i) {
        const TextureBinding& x = a.textures[i];
        const TextureBinding& y = b.textures[i];
        if (x.stage != y.stage || x.sampler != y.sampler || x.texture != y.texture || x.flags != y.flags)
            return false;
    }
    return true;
}

bool isListMode(uint64_t state)
{
    GLenum mode = primitiveOf(state);
    return mode == GL_TRIANGLES || mode == GL_LINES || mode == GL_POINTS;
}

// Whether d can follow head in one GL draw: everything but where its
// transient vertices and indices start is the same, and no uniform value was
// recorded between them.
bool canFollow(const DrawCall& head, const DrawCall& d)
{
    if (d.view != head.view || d.program != head.program || d.state != head.state || d.rgba != head.rgba ||
        d.stencilFront != head.stencilFront || d.stencilBack != head.stencilBack || d.scissor != head.scissor ||
        d.hidden != head.hidden)
        return false;
    if (d.scissor && std::memcmp(d.scissorRect, head.scissorRect, sizeof(d.scissorRect)) != 0)
        return false;
    if (d.vertexKind != StreamKind::Transient || head.vertexKind != StreamKind::Transient ||
        d.indexKind != StreamKind::Transient || head.indexKind != StreamKind::Transient)
        return false;
    if (d.transientLayout != head.transientLayout || d.index32 != head.index32)
        return false;
    if (d.uniformBegin != d.uniformEnd || !isListMode(d.state))
        return false;
    if (d.numVertices == UINT32_MAX || d.numVertices == 0 || d.numIndices == 0 || d.startVertex < head.startVertex)
        return false;
    return sameTextures(head, d);
}

// A draw that tests and writes no depth: the sky and the backdrops drawn first.
bool isUntested(const DrawCall& d)
{
    return (d.state & BGFX_STATE_DEPTH_TEST_MASK) == 0 && (d.state & BGFX_STATE_WRITE_Z) == 0;
}

// Whether an untested draw may wait until after d, drawn then only where the depth is still clear, and leave
// the same picture: d replaces colour and depth wherever it draws, or blends only onto depth an earlier one
// of these wrote (an equal test).
bool coversWhatItDraws(const DrawCall& d)
{
    if (d.stencilFront != BGFX_STENCIL_NONE || d.stencilBack != BGFX_STENCIL_NONE)
        return false;
    const uint64_t depth = d.state & BGFX_STATE_DEPTH_TEST_MASK;
    if (d.state & BGFX_STATE_WRITE_Z) {
        const uint64_t colour = BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A;
        return (d.state & BGFX_STATE_BLEND_MASK) == 0 && (d.state & colour) == colour;
    }
    return depth == BGFX_STATE_DEPTH_TEST_EQUAL;
}

template <typename Index>
bool rebaseIndices(Index* first, uint32_t count, uint32_t delta)
{
    uint64_t highest = 0;
    for (uint32_t i = 0; i < count; ++i)
        highest = std::max<uint64_t>(highest, first[i]);
    if (highest + delta > std::numeric_limits<Index>::max())
        return false;
    for (uint32_t i = 0; i < count; ++i)
        first[i] = static_cast<Index>(first[i] + delta);
    return true;
}

// The GL state of a draw's state and stencil words, set whole (the renderer skips it when unchanged).
void setGlState(uint64_t state, uint32_t rgba)
{
    glColorMask((state & BGFX_STATE_WRITE_R) != 0, (state & BGFX_STATE_WRITE_G) != 0, (state & BGFX_STATE_WRITE_B) != 0,
                (state & BGFX_STATE_WRITE_A) != 0);
    uint32_t depthFunc = uint32_t((state & BGFX_STATE_DEPTH_TEST_MASK) >> BGFX_STATE_DEPTH_TEST_SHIFT);
    bool writeZ = (state & BGFX_STATE_WRITE_Z) != 0;
    if (depthFunc == 0 && !writeZ) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(depthFunc == 0 ? GL_ALWAYS : compareFunc(depthFunc));
    }
    glDepthMask(writeZ ? GL_TRUE : GL_FALSE);
    if (state & BGFX_STATE_BLEND_MASK) {
        glEnable(GL_BLEND);
        uint32_t bits = uint32_t((state & BGFX_STATE_BLEND_MASK) >> BGFX_STATE_BLEND_SHIFT);
        glBlendFuncSeparate(blendFactor(bits & 0xF), blendFactor((bits >> 4) & 0xF), blendFactor((bits >> 8) & 0xF),
                            blendFactor((bits >> 12) & 0xF));
        uint32_t eq = uint32_t((state & BGFX_STATE_BLEND_EQUATION_MASK) >> BGFX_STATE_BLEND_EQUATION_SHIFT);
        glBlendEquationSeparate(blendEquation(eq & 7), blendEquation((eq >> 3) & 7));
        glBlendColor(((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
                     (rgba & 0xFF) / 255.0f);
    } else {
        glDisable(GL_BLEND);
    }
    // Winding is judged on screen, which GL and the layer above see alike.
    switch (state & BGFX_STATE_CULL_MASK) {
    case BGFX_STATE_CULL_CW:
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        break;
    case BGFX_STATE_CULL_CCW:
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        break;
    default: glDisable(GL_CULL_FACE); break;
    }
}

void setGlStencil(uint32_t front, uint32_t back)
{
    if (front == BGFX_STENCIL_NONE && back == BGFX_STENCIL_NONE) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    auto side = [](GLenum face, uint32_t w) {
        uint32_t func = (w & BGFX_STENCIL_TEST_MASK) >> BGFX_STENCIL_TEST_SHIFT;
        if (func == 0) {
            glStencilFuncSeparate(face, GL_ALWAYS, 0, 0xFF);
            glStencilOpSeparate(face, GL_KEEP, GL_KEEP, GL_KEEP);
            return;
        }
        glStencilFuncSeparate(face, compareFunc(func), w & BGFX_STENCIL_FUNC_REF_MASK,
                              (w & BGFX_STENCIL_FUNC_RMASK_MASK) >> BGFX_STENCIL_FUNC_RMASK_SHIFT);
        glStencilOpSeparate(face, stencilOp((w >> BGFX_STENCIL_OP_FAIL_S_SHIFT) & 0xF),
                            stencilOp((w >> BGFX_STENCIL_OP_FAIL_Z_SHIFT) & 0xF),
                            stencilOp((w >> BGFX_STENCIL_OP_PASS_Z_SHIFT) & 0xF));
    };
    if (back == BGFX_STENCIL_NONE) {
        side(GL_FRONT_AND_BACK, front);
    } else {
        side(GL_FRONT, front);
        side(GL_BACK, back);
    }
}

// Points the vertex array's attributes into the bound buffer; returns the mask of those enabled.
uint32_t setGlAttributes(const VertexLayout& layout)
{
    uint32_t enabled = 0;
    for (int a = 0; a < Attrib::Count; ++a) {
        if (!layout.has(static_cast<Attrib::Enum>(a)))
            continue;
        uint8_t num;
        AttribType::Enum type;
        bool normalized, asInt;
        layout.decode(static_cast<Attrib::Enum>(a), num, type, normalized, asInt);
        GLenum glType = type == AttribType::Uint8 ? GL_UNSIGNED_BYTE : type == AttribType::Int16 ? GL_SHORT : GL_FLOAT;
        const void* offset = reinterpret_cast<const void*>(uintptr_t(layout.getOffset(static_cast<Attrib::Enum>(a))));
        glEnableVertexAttribArray(a);
        enabled |= 1u << a;
        if (asInt && type != AttribType::Float)
            glVertexAttribIPointer(a, num, glType, layout.getStride(), offset);
        else
            glVertexAttribPointer(a, num, glType, normalized ? GL_TRUE : GL_FALSE, layout.getStride(), offset);
    }
    return enabled;
}

void setSamplerParameters(GLuint s, uint32_t flags, bool hasMips)
{
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrapMode(flags & 3));
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrapMode((flags >> 2) & 3));
    glSamplerParameteri(s, GL_TEXTURE_WRAP_R, wrapMode((flags >> 4) & 3));
    bool minPoint = (flags & BGFX_SAMPLER_MIN_MASK) == BGFX_SAMPLER_MIN_POINT;
    bool magPoint = (flags & BGFX_SAMPLER_MAG_MASK) == BGFX_SAMPLER_MAG_POINT;
    bool mipPoint = (flags & BGFX_SAMPLER_MIP_POINT) != 0;
    GLenum minFilter;
    // A texture without mips asked for a mip filter would sample black on GL:
    // it samples its one level instead.
    if (!hasMips)
        minFilter = minPoint ? GL_NEAREST : GL_LINEAR;
    else if (minPoint)
        minFilter = mipPoint ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_LINEAR;
    else
        minFilter = mipPoint ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, magPoint ? GL_NEAREST : GL_LINEAR);
}

// Gives the bound texture its levels (each cube face's), from data while it lasts; then its level range and the
// alpha texture's swizzle.
void setTextureImages(TextureFormat::Enum format, bool cube, uint16_t width, uint16_t height, uint8_t mips,
                      const uint8_t* src, size_t remaining)
{
    const GlFormat f = glFormatOf(format);
    const GLenum texTarget = cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    int faces = cube ? 6 : 1;
    for (int face = 0; face < faces; ++face) {
        GLenum target = cube ? GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face) : GL_TEXTURE_2D;
        for (uint8_t level = 0; level < mips; ++level) {
            uint32_t w = std::max(1, width >> level), h = std::max(1, height >> level);
            uint32_t size = f.compressed ? compressedSize(f, w, h) : w * h * f.blockBytes;
            const uint8_t* levelData = (src && remaining >= size) ? src : nullptr;
            if (levelData) {
                src += size;
                remaining -= size;
            }
            if (f.compressed)
                glCompressedTexImage2D(target, level, f.internal, w, h, 0, size, levelData);
            else
                glTexImage2D(target, level, f.internal, w, h, 0, f.format, f.type, levelData);
        }
    }
    glTexParameteri(texTarget, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(texTarget, GL_TEXTURE_MAX_LEVEL, mips - 1);
    if (format == TextureFormat::A8) {
        GLint swizzle[] = {GL_ZERO, GL_ZERO, GL_ZERO, GL_RED};
        glTexParameteriv(texTarget, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
}

uint8_t mipCount(uint16_t width, uint16_t height, bool hasMips)
{
    uint8_t mips = 1;
    if (hasMips) {
        uint32_t m = std::max(width, height);
        while (m > 1) {
            m >>= 1;
            ++mips;
        }
    }
    return mips;
}

// What the driver builds a hidden draw's pipeline of, copied for the pipeline warmer: it makes objects of the same
// kinds in its own context (the textures the smallest of their formats, target, mip-ness and power-of-two-ness per
// axis), sets the same state and draws once, so that the driver compiles the same code and keeps it in its cache.
struct WarmDraw {
    std::string vertexSource, fragmentSource;
    uint64_t state = 0;
    uint32_t rgba = 0, stencilFront = BGFX_STENCIL_NONE, stencilBack = BGFX_STENCIL_NONE;
    VertexLayout layout;
    bool indexed = false, index32 = false;
    struct Sampled {
        std::string uniform; // empty: a unit the draw binds nothing to
        uint8_t unit = 0;
        bool bound = false;
        TextureFormat::Enum format = TextureFormat::Unknown;
        bool cube = false, mips = false, potWidth = true, potHeight = true;
        uint32_t flags = 0;
    };
    std::vector<Sampled> textures;
    // The target: the window's own buffer, or a buffer of these attachments (colour ones in order); renderbuffers
    // of the back buffer's formats when the frame goes through its own buffer.
    bool window = false, backBuffer = false;
    std::vector<TextureFormat::Enum> attachments;
};

// The smallest side of a texture that keeps its power-of-two-ness.
uint16_t warmSide(bool pot)
{
    return pot ? 4 : 3;
}

GLuint compileWarmShader(GLenum type, const std::string& source)
{
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    return s;
}

// Runs on the warmer's context: builds the draw's pipeline with a draw that covers nothing.
bool warmDraw(const WarmDraw& w)
{
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint vs = compileWarmShader(GL_VERTEX_SHADER, w.vertexSource);
    GLuint fs = compileWarmShader(GL_FRAGMENT_SHADER, w.fragmentSource);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (!linked) {
        glDeleteProgram(program);
        return false;
    }
    glUseProgram(program);
    std::vector<GLuint> textures, samplers;
    for (const WarmDraw::Sampled& t : w.textures) {
        if (!t.uniform.empty()) {
            const GLint location = glGetUniformLocation(program, t.uniform.c_str());
            if (location >= 0)
                glUniform1i(location, t.unit);
        }
        glActiveTexture(GL_TEXTURE0 + t.unit);
        if (!t.bound) {
            glBindTexture(GL_TEXTURE_2D, 0);
            glBindSampler(t.unit, 0);
            continue;
        }
        const uint16_t width = warmSide(t.potWidth), height = t.cube ? width : warmSide(t.potHeight);
        textures.push_back(0);
        glGenTextures(1, &textures.back());
        glBindTexture(t.cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, textures.back());
        setTextureImages(t.format, t.cube, width, height, mipCount(width, height, t.mips), nullptr, 0);
        samplers.push_back(0);
        glGenSamplers(1, &samplers.back());
        setSamplerParameters(samplers.back(), t.flags, t.mips);
        glBindSampler(t.unit, samplers.back());
    }
    GLuint fbo = 0, renderbuffers[2] = {};
    if (!w.window) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        if (w.backBuffer) {
            glGenRenderbuffers(2, renderbuffers);
            glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 4, 4);
            glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, 4, 4);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
        } else {
            GLenum drawBuffers[8];
            GLsizei colours = 0;
            for (TextureFormat::Enum format : w.attachments) {
                textures.push_back(0);
                glGenTextures(1, &textures.back());
                glBindTexture(GL_TEXTURE_2D, textures.back());
                setTextureImages(format, false, 4, 4, 1, nullptr, 0);
                GLenum attachment;
                if (isDepthFormat(format))
                    attachment = format == TextureFormat::D24S8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
                else if (colours < 8)
                    attachment = GL_COLOR_ATTACHMENT0 + colours, drawBuffers[colours] = attachment, ++colours;
                else
                    continue;
                glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, textures.back(), 0);
            }
            if (colours)
                glDrawBuffers(colours, drawBuffers);
            else
                glDrawBuffer(GL_NONE);
        }
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, 1, 1);
    glDisable(GL_SCISSOR_TEST);
    setGlState(w.state, w.rgba);
    setGlStencil(w.stencilFront, w.stencilBack);
    GLuint vao = 0, buffers[2] = {};
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(2, buffers);
    // Three vertices of zeros: one point, so nothing is rasterised.
    std::vector<uint8_t> zeros(size_t(std::max<uint16_t>(w.layout.getStride(), 16)) * 3, 0);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(zeros.size()), zeros.data(), GL_STATIC_DRAW);
    setGlAttributes(w.layout);
    const GLenum mode = primitiveOf(w.state);
    if (w.indexed) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, 12, zeros.data(), GL_STATIC_DRAW);
        glDrawRangeElementsBaseVertex(mode, 0, 2, 3, w.index32 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, nullptr, 0);
    } else {
        glDrawArrays(mode, 0, 3);
    }
    glFinish();
    const bool clean = glGetError() == GL_NO_ERROR;
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(2, buffers);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (fbo)
        glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(2, renderbuffers);
    for (GLuint s : samplers)
        glDeleteSamplers(1, &s);
    if (!textures.empty())
        glDeleteTextures(GLsizei(textures.size()), textures.data());
    glUseProgram(0);
    glDeleteProgram(program);
    return clean;
}

class RendererGl final : public RendererContextI
{
public:
    bool create(const Init& init, Caps& caps) override;
    void destroyContext() override;
    void resize(uint32_t width, uint32_t height) override;
    void execute(Frame& frame, CallbackI* callback) override;

private:
    void makeCurrent();
    void readWindowBuffer();
    bool windowHasSize(uint32_t width, uint32_t height) const;
    void lookUpEgl();
    void createBackBuffer(uint32_t width, uint32_t height);
    void runResource(ResourceCommand& cmd);
    void createTexture(const TextureCreateInfo& info);
    void updateTexture(const TextureUpdateInfo& info);
    void createShader(const ShaderCreateInfo& info);
    void createProgram(const ProgramCreateInfo& info);
    void linkProgram(uint16_t idx);
    void createFrameBuffer(const FrameBufferCreateInfo& info);
    void destroyResource(const DestroyCommand& d);
    void applyUniforms(const Frame& frame, uint32_t begin, uint32_t end);
    void resolveProgram(GlProgram& p);
    GLuint samplerFor(uint32_t flags, bool hasMips);
    void bindTarget(uint16_t frameBuffer, uint32_t& height);
    void runBlit(const BlitCall& b);
    void runDraw(const Frame& frame, const DrawCall& d, uint32_t targetHeight, uint32_t merged);
    // What the driver builds a pipeline of: program, state, the bound textures' kinds, vertex layout, target.
    uint64_t pipelineKey(const Frame& frame, const DrawCall& d, uint16_t frameBuffer) const;
    // Whether a hidden draw runs: always on a pipeline built before, on a new one within the frame's share.
    bool runsHidden(const Frame& frame, uint64_t key) const;
    // Whether a hidden draw on a new pipeline waits for the pipeline warmer: handed to it this frame, or built
    // there and not done within the frame's wait. False where the warmer cannot take it: it builds as without one.
    bool waitsForWarmer(const Frame& frame, const DrawCall& d, uint16_t frameBuffer, uint64_t state, uint64_t key);
    bool describeWarmDraw(const Frame& frame, const DrawCall& d, uint16_t frameBuffer, uint64_t state,
                          WarmDraw& w) const;
    void mergeDraws(Frame& frame);
    bool deferBackdrops(const Frame& frame, uint32_t begin, uint32_t end);
    void findDeadViews(const Frame& frame, bool unseen);
    bool rebaseInto(Frame& frame, const DrawCall& head, const DrawCall& d);
    void applyState(uint64_t state, uint32_t rgba);
    void applyStencil(uint32_t front, uint32_t back);
    // Binds the vertex array, made and pointed at buffer the first time.
    void bindVertices(GLuint& vao, GLuint buffer, const VertexLayout& layout);
    void runRead(const ReadCall& r);
    void takeScreenShot(const Frame& frame, CallbackI* callback);
    void present();
    bool hasCopy(const GlTexture& t) const;
    void targetDrawn(uint16_t frameBuffer);
    void textureChanged(uint16_t texture);
    void copyTarget(uint16_t texture);
    void deleteCopy(GlTexture& t);
    KnownStencil* stencilOf(uint16_t frameBuffer);

    SDL_Window* m_window = nullptr;
    using EglCurrentSurface = void*(SDLCALL*)(int);
    using EglQuerySurface = unsigned(SDLCALL*)(void*, void*, int, int*);
    EglCurrentSurface m_eglCurrentSurface = nullptr;
    EglQuerySurface m_eglQuerySurface = nullptr;
    bool m_ownWindow = false;
    bool m_ownVideo = false;
    SDL_GLContext m_context = nullptr;
    GLuint m_vao = 0;
    // The frame is drawn straight into the window's own buffer when that buffer has the back buffer's size and
    // formats, and so shown without a full-screen copy; else into a buffer of its own (m_backFbo), copied at present.
    GLuint m_backFbo = 0, m_backColor = 0, m_backDepth = 0;
    uint32_t m_backWidth = 0, m_backHeight = 0;
    // The software rasteriser clears depth without stencil pixel by pixel, keeping each stencil byte, at several
    // times the cost of a whole clear: where the stencil holds one known value, a depth clear of the whole
    // buffer clears the stencil to that value too, leaving the same bytes.
    KnownStencil m_backStencil;
    bool m_windowFits = false; // RGBA8, depth 24, stencil 8, one sample
    GLenum m_windowReadBuffer = GL_BACK;
    GLuint m_transientVbo = 0, m_transientIbo = 0;
    GLuint m_readFbo = 0, m_drawFbo = 0;
    uint16_t m_boundTarget = kInvalidHandle;
    // The software rasteriser keeps a scene's target after it has drawn it, and a draw that samples a texture
    // that any of its kept scenes drew into waits there for all the work queued, the world the frame drew
    // before its HUD samples the portrait among it. So draws sample a copy of each colour target, made before
    // the frame's first draw into the back buffer, when little is queued; the world is then rasterised while
    // the next frame is worked out.
    // A target drawn after that, or one as large as a scene drawn for a full-screen filter, is sampled straight
    // after it is drawn, where its copy would wait just as long: such a target is sampled itself.
    bool m_copyTargets = false;
    static constexpr uint32_t kLargestCopiedTarget = 512 * 512;
    PFNGLCOPYIMAGESUBDATAPROC m_copyImageSubData = nullptr;
    std::vector<uint16_t> m_staleCopies; // sampled targets drawn into since their copy was made
    uint32_t m_frameNumber = 0;
    bool m_screenDrawn = false; // the frame being run has drawn into the back buffer
    std::vector<GlTexture> m_textures;
    std::vector<GlVertexBuffer> m_vertexBuffers;
    std::vector<GlIndexBuffer> m_indexBuffers;
    std::vector<GlShader> m_shaders;
    std::vector<GlProgram> m_programs;
    uint32_t m_programGeneration = 0;
    std::vector<GlUniform> m_uniforms;
    std::vector<GlFrameBuffer> m_frameBuffers;
    std::unordered_map<std::string, uint16_t> m_uniformByName;
    uint32_t m_uniformGeneration = 0;
    std::unordered_map<uint32_t, GLuint> m_samplers;

    // Cached GL state within one execute().
    bool m_stateKnown = false;
    // Headless runs that look only at the frames they read back (RWGPU_READS_ONLY=1) leave the others
    // undrawn and unshown: the back buffer, and the targets drawn into every frame, which a read frame draws again. A
    // target drawn into now and then is drawn, as later frames may sample it.
    const bool m_bOnlyReadFrames = [] {
        const char* only = std::getenv("RWGPU_READS_ONLY");
        return only && std::string_view(only) == "1";
    }();
    uint64_t m_state = 0;
    uint32_t m_rgba = 0;
    bool m_stencilKnown = false;
    uint32_t m_stencilFront = 0, m_stencilBack = 0;
    GLuint m_program = 0;
    // Each vertex buffer draws through a vertex array of its own (the transient one through one per layout), set
    // once: the software driver built a draw's vertex code anew for an array that earlier draws had pointed at other
    // buffers and layouts, where an array set once (the pipeline warmer's) found it in its cache. The index buffer
    // bound is the bound array's.
    struct TransientArray {
        GLuint vao = 0;
        VertexLayout layout;
    };
    std::unordered_map<uint32_t, TransientArray> m_transientArrays;
    GLuint m_boundArray = 0;
    GLuint m_boundIndexBuffer = 0;
    static constexpr uint8_t kUnits = 16;
    GLuint m_unitTexture[kUnits] = {};
    GLuint m_unitSampler[kUnits] = {};

    // Per draw of the frame being run: kNotMerged, kMergedAway, or the index
    // count of the run of draws that this one draws for.
    static constexpr uint32_t kNotMerged = UINT32_MAX;
    static constexpr uint32_t kMergedAway = 0;
    // The back buffer's draws go to the software rasteriser in runs of this many, so that it works on the world
    // while the rest is submitted. Handed over whole, the world was rasterised only once a later draw sampled a
    // target drawn this frame (the portrait), and this thread waited for all of it there. With runs of 50 and
    // the runs in flight below, a frame's world and HUD (about 200 draws) are handed over before this thread
    // waits, so it waits only for a rasteriser a frame behind, not for the first half of each frame; in runs of
    // 25 it waited about 5 ms a frame at three cores.
    static constexpr uint32_t kScreenDrawsPerFlush = 50;
    // Runs handed over and not yet seen finished, oldest first. The software rasteriser makes a scene for each
    // run it is handed while the others are still queued, and keeps every scene it ever made with the memory of
    // its last run: submitted unchecked, a frame that got ahead of it grew that pool for good. This many queued
    // runs keep it busy; the next waits for the oldest.
    static constexpr size_t kRunsInFlight = 4;
    std::vector<GLsync> m_runsInFlight;
    void flushRun();
    void forgetFinishedRuns();
    std::vector<uint32_t> m_mergedCount;
    std::vector<uint32_t> m_order; // kept across frames: no allocation per frame
    // Per draw of the frame being run: an untested draw put after the opaque ones, drawn at the far plane.
    std::vector<uint8_t> m_atFar;
    std::vector<uint32_t> m_mergedLast; // last vertex, from the run's base vertex
    // Per view of the frame being run, under RWGPU_READS_ONLY: left undrawn, as the frames before skipped
    // it (m_skipped), or as a later view of the frame clears its whole target before anything looks at it
    // (m_dead).
    std::array<bool, 256> m_skipped{}, m_dead{};
    std::array<uint32_t, 256> m_viewBegin{}, m_viewEnd{}; // each view's draws, in m_order
    std::vector<uint16_t> m_overwritten; // textures a later view clears whole before they are looked at
    std::vector<uint16_t> m_drawnThisFrame;
    // The pipelines drawn with so far, and this frame's time of hidden draws that built one.
    std::unordered_set<uint64_t> m_builtPipelines;
    uint64_t m_hiddenBuildNs = 0;
    uint32_t m_hiddenBuilt = 0;
    // With waits logged: the frame's draws on pipelines met for the first time.
    uint32_t m_firstDraws = 0;
    uint64_t m_firstDrawNs = 0;
    uint64_t m_firstDrawLongestNs = 0;
    uint64_t m_frameStartNs = 0;
    // Frames in a row whose hidden draws waited with none built; after a few, one builds over its budget, so a
    // loaded machine, whose every frame runs long, still builds the world's pipelines before it is shown.
    static constexpr uint32_t kFramesBeforeBuildOverBudget = 2;
    uint32_t m_framesWithoutBuild = 0;
    bool m_hiddenWaited = false;
    // Started at the first frame that asks for it; once it could not start, never again.
    PipelineWarmer m_warmer;
    bool m_warmerTried = false, m_warmerStarted = false;
    std::unordered_map<uint64_t, uint32_t> m_warmOffered; // key: the frame it was handed over in

    // RWGPU_FRAGMENTS=<file>: the fragments each drawn frame wrote, one line a frame: in all, then on the back
    // buffer and on the render targets, each as depth-tested/untested, then the pixels of present's copy into the
    // window, then the fragments of blended draws (a measure of the fill: slow, as every draw counts its own).
    std::FILE* m_pFragments = [] {
        const char* path = std::getenv("RWGPU_FRAGMENTS");
        return path && *path ? std::fopen(path, "w") : nullptr;
    }();
    struct FragmentQuery {
        GLuint query;
        bool onTarget;
        bool depthTested;
        bool blended;
    };
    // RWGPU_WAITS=<file>: where each drawn frame's submission waits, one line a frame: the frame, the time of its
    // draws, then the longest single draw or flush among them, its view, whether it samples a render target, and
    // whether it was a flush; then the draws on a pipeline met for the first time (where the driver builds it),
    // their time and the longest of them, and how many of those were hidden (all times in microseconds). The
    // software rasteriser makes a draw wait when it is behind.
    std::FILE* m_pWaits = [] {
        const char* path = std::getenv("RWGPU_WAITS");
        return path && *path ? std::fopen(path, "w") : nullptr;
    }();
    struct LongestCall {
        uint64_t us = 0;
        ViewId view = 0;
        bool samplesTarget = false;
        bool flush = false;
    };
    // Runs call, and when waits are logged keeps it in longest if it took longer than the calls before.
    template <typename Call>
    void timed(LongestCall& longest, ViewId view, const DrawCall* d, Call&& call);
    std::vector<GLuint> m_fragmentQueries;
    std::vector<FragmentQuery> m_fragmentDraws;
    void writeFragments(uint32_t frameNumber, unsigned long long copied);
};

bool RendererGl::create(const Init& init, Caps& caps)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (!SDL_InitSubSystem(SDL_INIT_VIDEO))
            return false;
        m_ownVideo = true;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (init.platformData.nwh) {
        m_window = static_cast<SDL_Window*>(init.platformData.nwh);
    } else {
        m_window = SDL_CreateWindow("rwgpu", 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        m_ownWindow = m_window != nullptr;
    }
    if (m_window)
        m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        destroyContext();
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major < 3 || (major == 3 && minor < 3)) {
        destroyContext();
        return false;
    }
    SDL_GL_SetSwapInterval(0);
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view rendererName = renderer ? renderer : "";
    bool copyImage = major > 4 || (major == 4 && minor >= 3);
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint i = 0; i < extensions && !copyImage; ++i) {
        const char* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
        copyImage = name && std::string_view(name) == "GL_ARB_copy_image";
    }
    if (copyImage)
        m_copyImageSubData = reinterpret_cast<PFNGLCOPYIMAGESUBDATAPROC>(SDL_GL_GetProcAddress("glCopyImageSubData"));
    m_copyTargets = m_copyImageSubData && (rendererName.find("llvmpipe") != std::string_view::npos ||
                                           rendererName.find("softpipe") != std::string_view::npos);
    glGenVertexArrays(1, &m_vao);
    glBindVertexArray(m_vao);
    glGenBuffers(1, &m_transientVbo);
    glGenBuffers(1, &m_transientIbo);
    glGenFramebuffers(1, &m_readFbo);
    glGenFramebuffers(1, &m_drawFbo);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    m_textures.assign(kInvalidHandle, {});
    m_vertexBuffers.assign(kInvalidHandle, {});
    m_indexBuffers.assign(kInvalidHandle, {});
    m_shaders.assign(kInvalidHandle, {});
    m_programs.assign(kInvalidHandle, {});
    m_uniforms.assign(kInvalidHandle, {});
    m_frameBuffers.assign(kInvalidHandle, {});
    lookUpEgl();
    readWindowBuffer();
    createBackBuffer(init.resolution.width, init.resolution.height);

    caps = Caps{};
    caps.rendererType = RendererType::OpenGL;
    caps.homogeneousDepth = true;
    caps.originBottomLeft = true;
    return true;
}

void RendererGl::destroyContext()
{
    m_warmer.stop();
    m_warmOffered.clear();
    m_warmerTried = m_warmerStarted = false;
    if (m_context) {
        makeCurrent();
        for (GlTexture& t : m_textures) {
            if (t.id)
                glDeleteTextures(1, &t.id);
            deleteCopy(t);
        }
        for (GlVertexBuffer& b : m_vertexBuffers)
            if (b.id)
                glDeleteBuffers(1, &b.id);
        for (GlIndexBuffer& b : m_indexBuffers)
            if (b.id)
                glDeleteBuffers(1, &b.id);
        for (GlShader& s : m_shaders)
            if (s.id)
                glDeleteShader(s.id);
        for (GlProgram& p : m_programs)
            if (p.id)
                glDeleteProgram(p.id);
        for (GlFrameBuffer& f : m_frameBuffers)
            if (f.id)
                glDeleteFramebuffers(1, &f.id);
        for (auto& [key, id] : m_samplers)
            glDeleteSamplers(1, &id);
        GLuint buffers[] = {m_transientVbo, m_transientIbo};
        glDeleteBuffers(2, buffers);
        GLuint fbos[] = {m_readFbo, m_drawFbo, m_backFbo};
        glDeleteFramebuffers(3, fbos);
        GLuint rbs[] = {m_backColor, m_backDepth};
        glDeleteRenderbuffers(2, rbs);
        glDeleteVertexArrays(1, &m_vao);
        for (GlVertexBuffer& b : m_vertexBuffers)
            if (b.vao)
                glDeleteVertexArrays(1, &b.vao);
        for (auto& [hash, array] : m_transientArrays)
            glDeleteVertexArrays(1, &array.vao);
        m_transientArrays.clear();
        m_boundArray = 0;
        for (GLsync run : m_runsInFlight)
            glDeleteSync(run);
        m_runsInFlight.clear();
        if (!m_fragmentQueries.empty())
            glDeleteQueries(GLsizei(m_fragmentQueries.size()), m_fragmentQueries.data());
        m_fragmentQueries.clear();
        if (m_pFragments)
            std::fclose(m_pFragments);
        m_pFragments = nullptr;
        if (m_pWaits)
            std::fclose(m_pWaits);
        m_pWaits = nullptr;
        SDL_GL_MakeCurrent(m_window, nullptr);
        SDL_GL_DestroyContext(m_context);
        m_context = nullptr;
    }
    if (m_ownWindow && m_window)
        SDL_DestroyWindow(m_window);
    m_window = nullptr;
    m_ownWindow = false;
    if (m_ownVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_ownVideo = false;
}

void RendererGl::makeCurrent()
{
    if (SDL_GL_GetCurrentContext() != m_context)
        SDL_GL_MakeCurrent(m_window, m_context);
}

void RendererGl::readWindowBuffer()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint readBuffer = GL_BACK;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    m_windowReadBuffer = GLenum(readBuffer);
    const GLenum colour = m_windowReadBuffer == GL_FRONT ? GL_FRONT_LEFT : GL_BACK_LEFT;
    auto size = [](GLenum attachment, GLenum what) {
        GLint n = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, what, &n);
        return n;
    };
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    m_windowFits = size(colour, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE) == 8 &&
                   size(colour, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE) == 8 &&
                   size(colour, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE) == 8 &&
                   size(colour, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE) == 8 &&
                   size(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE) == 24 &&
                   size(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE) == 8 && samples == 0;
    while (glGetError() != GL_NO_ERROR) {
    }
}

// Looked up once: the back buffer's check asks them every frame.
void RendererGl::lookUpEgl()
{
    m_eglCurrentSurface = reinterpret_cast<EglCurrentSurface>(SDL_EGL_GetProcAddress("eglGetCurrentSurface"));
    m_eglQuerySurface = reinterpret_cast<EglQuerySurface>(SDL_EGL_GetProcAddress("eglQuerySurface"));
}

// The size of the buffer the window's frames go into: under EGL the current surface's own (an offscreen one keeps
// the size it was made with), else the window's in pixels. Asked with the renderer's context current.
bool RendererGl::windowHasSize(uint32_t width, uint32_t height) const
{
    if (!m_window)
        return false;
    constexpr int kEglDraw = 0x3059, kEglWidth = 0x3057, kEglHeight = 0x3056;
    void* surface = m_eglCurrentSurface && m_eglQuerySurface ? m_eglCurrentSurface(kEglDraw) : nullptr;
    int w = 0, h = 0;
    if (surface) {
        void* display = SDL_EGL_GetCurrentDisplay();
        if (!m_eglQuerySurface(display, surface, kEglWidth, &w) || !m_eglQuerySurface(display, surface, kEglHeight, &h))
            return false;
    } else if (!SDL_GetWindowSizeInPixels(m_window, &w, &h)) {
        return false;
    }
    return uint32_t(w) == width && uint32_t(h) == height;
}

void RendererGl::createBackBuffer(uint32_t width, uint32_t height)
{
    if (m_backFbo) {
        glDeleteFramebuffers(1, &m_backFbo);
        GLuint rbs[] = {m_backColor, m_backDepth};
        glDeleteRenderbuffers(2, rbs);
        m_backFbo = m_backColor = m_backDepth = 0;
    }
    m_backWidth = width;
    m_backHeight = height;
    m_backStencil = {true, 0};
    if (m_windowFits && windowHasSize(width, height)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        return;
    }
    GLsizei w = std::max<GLsizei>(1, width), h = std::max<GLsizei>(1, height);
    glGenRenderbuffers(1, &m_backColor);
    glBindRenderbuffer(GL_RENDERBUFFER, m_backColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glGenRenderbuffers(1, &m_backDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_backDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &m_backFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_backFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_backColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_backDepth);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RendererGl::resize(uint32_t width, uint32_t height)
{
    if (width == m_backWidth && height == m_backHeight)
        return;
    makeCurrent();
    createBackBuffer(width, height);
}

void RendererGl::runResource(ResourceCommand& cmd)
{
    switch (cmd.op) {
    case ResourceCommand::Op::CreateTexture: createTexture(*cmd.texture); break;
    case ResourceCommand::Op::UpdateTexture: updateTexture(*cmd.update); break;
    case ResourceCommand::Op::CreateVertexBuffer: {
        GlVertexBuffer& b = m_vertexBuffers[cmd.vertexBuffer->idx];
        glGenBuffers(1, &b.id);
        glBindBuffer(GL_ARRAY_BUFFER, b.id);
        glBufferData(GL_ARRAY_BUFFER, cmd.vertexBuffer->data.size(), cmd.vertexBuffer->data.data(), GL_STATIC_DRAW);
        b.layout = cmd.vertexBuffer->layout;
        b.size = static_cast<uint32_t>(cmd.vertexBuffer->data.size());
        break;
    }
    case ResourceCommand::Op::CreateIndexBuffer: {
        GlIndexBuffer& b = m_indexBuffers[cmd.indexBuffer->idx];
        glGenBuffers(1, &b.id);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.id);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, cmd.indexBuffer->data.size(), cmd.indexBuffer->data.data(),
                     GL_STATIC_DRAW);
        b.index32 = cmd.indexBuffer->index32;
        b.size = static_cast<uint32_t>(cmd.indexBuffer->data.size());
        m_boundIndexBuffer = b.id;
        break;
    }
    case ResourceCommand::Op::CreateShader: createShader(*cmd.shader); break;
    case ResourceCommand::Op::CreateProgram: createProgram(*cmd.program); break;
    case ResourceCommand::Op::CreateUniform: {
        GlUniform& u = m_uniforms[cmd.uniform->idx];
        u.valid = true;
        u.name = cmd.uniform->name;
        u.type = cmd.uniform->type;
        u.num = cmd.uniform->num;
        u.value.assign(uniformFloatCount(u.type) * u.num, 0.0f);
        ++u.version;
        m_uniformByName[u.name] = cmd.uniform->idx;
        ++m_uniformGeneration;
        break;
    }
    case ResourceCommand::Op::CreateFrameBuffer: createFrameBuffer(*cmd.frameBuffer); break;
    }
}

void RendererGl::createTexture(const TextureCreateInfo& info)
{
    GlTexture& t = m_textures[info.idx];
    GlFormat f = glFormatOf(info.format);
    if (!f.internal)
        return;
    deleteCopy(t);
    t.stencil = {};
    t.format = info.format;
    t.width = info.width;
    t.height = info.height;
    t.flags = info.flags;
    t.target = info.cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    t.numMips = mipCount(info.width, info.height, info.hasMips);
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenTextures(1, &t.id);
    glBindTexture(t.target, t.id);
    setTextureImages(info.format, info.cube, info.width, info.height, t.numMips,
                     info.data.empty() ? nullptr : info.data.data(), info.data.size());
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &t.id);
        t = GlTexture{};
    }
}

void RendererGl::updateTexture(const TextureUpdateInfo& info)
{
    GlTexture& t = m_textures[info.idx];
    if (!t.id || t.target != GL_TEXTURE_2D || info.mip >= t.numMips)
        return;
    textureChanged(info.idx);
    t.stencil = {};
    GlFormat f = glFormatOf(t.format);
    glBindTexture(GL_TEXTURE_2D, t.id);
    if (f.compressed) {
        uint32_t size = compressedSize(f, info.width, info.height);
        if (info.data->size < size)
            return;
        glCompressedTexSubImage2D(GL_TEXTURE_2D, info.mip, info.x, info.y, info.width, info.height, f.internal, size,
                                  info.data->data);
        return;
    }
    uint32_t rowBytes = info.width * f.blockBytes;
    uint32_t pitch = (info.pitch == UINT16_MAX || info.pitch == 0) ? rowBytes : info.pitch;
    if (pitch < rowBytes || info.data->size < size_t(pitch) * (info.height - 1) + rowBytes)
        return;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch / f.blockBytes);
    glTexSubImage2D(GL_TEXTURE_2D, info.mip, info.x, info.y, info.width, info.height, f.format, f.type,
                    info.data->data);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void RendererGl::createShader(const ShaderCreateInfo& info)
{
    ShaderBinary bin;
    if (!parseShaderBinary(info.data.data(), info.data.size(), bin)) {
        std::fprintf(stderr, "VYR bgfx gl: shader %u is not a shader binary\n", info.idx);
        return;
    }
    GlShader& s = m_shaders[info.idx];
    s.fragment = bin.fragment;
    s.source = bin.source;
    s.id = glCreateShader(bin.fragment ? GL_FRAGMENT_SHADER : GL_VERTEX_SHADER);
    const char* text = bin.source.c_str();
    glShaderSource(s.id, 1, &text, nullptr);
    glCompileShader(s.id);
    GLint ok = 0;
    glGetShaderiv(s.id, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s.id, sizeof(log) - 1, nullptr, log);
        std::fprintf(stderr, "VYR bgfx gl: shader %u does not compile: %s\n", info.idx, log);
        glDeleteShader(s.id);
        s.id = 0;
    }
}

void RendererGl::createProgram(const ProgramCreateInfo& info)
{
    GlProgram& p = m_programs[info.idx];
    p = GlProgram{};
    p.generation = ++m_programGeneration;
    if (!m_shaders[info.vsh].id || !m_shaders[info.fsh].id)
        return;
    p.pending = true;
    p.vsh = info.vsh;
    p.fsh = info.fsh;
}

void RendererGl::linkProgram(uint16_t idx)
{
    GlProgram& p = m_programs[idx];
    p.pending = false;
    const GlShader& vs = m_shaders[p.vsh];
    const GlShader& fs = m_shaders[p.fsh];
    if (!vs.id || !fs.id)
        return;
    p.id = glCreateProgram();
    glAttachShader(p.id, vs.id);
    glAttachShader(p.id, fs.id);
    glLinkProgram(p.id);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    glDetachShader(p.id, vs.id);
    glDetachShader(p.id, fs.id);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p.id, sizeof(log) - 1, nullptr, log);
        std::fprintf(stderr, "VYR bgfx gl: program %u does not link: %s\n", unsigned(idx), log);
        glDeleteProgram(p.id);
        p.id = 0;
        return;
    }
    GLint count = 0;
    glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p.id, i, sizeof(name), &len, &size, &type, name);
        std::string n(name, len);
        if (auto pos = n.find('['); pos != std::string::npos)
            n.resize(pos);
        p.activeNames.push_back(n);
        p.activeIsSampler.push_back(type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE);
    }
    m_program = 0;
}

void RendererGl::resolveProgram(GlProgram& p)
{
    p.uniforms.clear();
    p.samplers.clear();
    for (size_t i = 0; i < p.activeNames.size(); ++i) {
        auto it = m_uniformByName.find(p.activeNames[i]);
        if (it == m_uniformByName.end())
            continue;
        GLint loc = glGetUniformLocation(p.id, p.activeNames[i].c_str());
        if (loc < 0)
            continue;
        if (p.activeIsSampler[i])
            p.samplers.push_back({it->second, loc, -1});
        else
            p.uniforms.push_back({it->second, loc, UINT32_MAX});
    }
    p.resolvedGeneration = m_uniformGeneration;
}

void RendererGl::createFrameBuffer(const FrameBufferCreateInfo& info)
{
    GlFrameBuffer& fb = m_frameBuffers[info.idx];
    fb = GlFrameBuffer{};
    glGenFramebuffers(1, &fb.id);
    glBindFramebuffer(GL_FRAMEBUFFER, fb.id);
    GLenum drawBuffers[8];
    GLsizei colours = 0;
    for (uint16_t tex : info.textures) {
        const GlTexture& t = m_textures[tex];
        if (!t.id)
            continue;
        if (fb.width == 0) {
            fb.width = t.width;
            fb.height = t.height;
        }
        GLenum attachment;
        if (isDepthFormat(t.format))
            attachment = t.format == TextureFormat::D24S8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
            fb.hasDepth = true, fb.hasStencil = fb.hasStencil || t.format == TextureFormat::D24S8;
        else if (colours < 8)
            attachment = GL_COLOR_ATTACHMENT0 + colours, drawBuffers[colours] = attachment, ++colours;
        else
            continue;
        fb.textures.push_back(tex);
        fb.whole =
            fb.whole && t.target == GL_TEXTURE_2D && t.numMips == 1 && t.width == fb.width && t.height == fb.height;
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment,
                               t.target == GL_TEXTURE_2D ? GL_TEXTURE_2D : GL_TEXTURE_CUBE_MAP_POSITIVE_X, t.id, 0);
    }
    if (colours)
        glDrawBuffers(colours, drawBuffers);
    else
        glDrawBuffer(GL_NONE);
}

void RendererGl::destroyResource(const DestroyCommand& d)
{
    switch (d.kind) {
    case ResourceKind::Texture: {
        GlTexture& t = m_textures[d.idx];
        if (t.id)
            glDeleteTextures(1, &t.id);
        deleteCopy(t);
        m_staleCopies.erase(std::remove(m_staleCopies.begin(), m_staleCopies.end(), d.idx), m_staleCopies.end());
        t = GlTexture{};
        break;
    }
    case ResourceKind::VertexBuffer: {
        GlVertexBuffer& b = m_vertexBuffers[d.idx];
        if (b.id)
            glDeleteBuffers(1, &b.id);
        if (b.vao)
            glDeleteVertexArrays(1, &b.vao);
        if (m_boundArray == b.vao)
            m_boundArray = 0;
        b = GlVertexBuffer{};
        break;
    }
    case ResourceKind::IndexBuffer: {
        GlIndexBuffer& b = m_indexBuffers[d.idx];
        if (b.id)
            glDeleteBuffers(1, &b.id);
        if (m_boundIndexBuffer == b.id)
            m_boundIndexBuffer = 0;
        b = GlIndexBuffer{};
        break;
    }
    case ResourceKind::Shader: {
        GlShader& s = m_shaders[d.idx];
        // A program not linked yet still needs the shader's compiled form.
        for (size_t i = 0; i < m_programs.size(); ++i)
            if (m_programs[i].pending && (m_programs[i].vsh == d.idx || m_programs[i].fsh == d.idx))
                linkProgram(uint16_t(i));
        if (s.id)
            glDeleteShader(s.id);
        s = GlShader{};
        break;
    }
    case ResourceKind::Program: {
        GlProgram& p = m_programs[d.idx];
        if (p.id)
            glDeleteProgram(p.id);
        if (m_program == p.id)
            m_program = 0;
        p = GlProgram{};
        break;
    }
    case ResourceKind::Uniform: {
        GlUniform& u = m_uniforms[d.idx];
        auto it = m_uniformByName.find(u.name);
        if (it != m_uniformByName.end() && it->second == d.idx)
            m_uniformByName.erase(it);
        u = GlUniform{};
        ++m_uniformGeneration;
        break;
    }
    case ResourceKind::FrameBuffer: {
        GlFrameBuffer& f = m_frameBuffers[d.idx];
        if (f.id)
            glDeleteFramebuffers(1, &f.id);
        f = GlFrameBuffer{};
        break;
    }
    case ResourceKind::VertexLayout: break;
    }
}

void RendererGl::applyUniforms(const Frame& frame, uint32_t begin, uint32_t end)
{
    for (uint32_t i = begin; i < end && i < frame.uniformUpdates.size(); ++i) {
        const UniformUpdate& up = frame.uniformUpdates[i];
        GlUniform& u = m_uniforms[up.idx];
        if (!u.valid)
            continue;
        size_t floats = std::min<size_t>(size_t(uniformFloatCount(u.type)) * up.num, u.value.size());
        const float* src = frame.uniformData.data() + up.offset;
        // Unchanged values are not sent again.
        if (std::memcmp(u.value.data(), src, floats * sizeof(float)) == 0)
            continue;
        std::memcpy(u.value.data(), src, floats * sizeof(float));
        ++u.version;
    }
}

GLuint RendererGl::samplerFor(uint32_t flags, bool hasMips)
{
    uint32_t key = (flags & BGFX_SAMPLER_BITS_MASK) | (hasMips ? 0x10000u : 0u);
    auto it = m_samplers.find(key);
    if (it != m_samplers.end())
        return it->second;
    GLuint s;
    glGenSamplers(1, &s);
    setSamplerParameters(s, flags, hasMips);
    m_samplers.emplace(key, s);
    return s;
}

void RendererGl::bindTarget(uint16_t frameBuffer, uint32_t& height)
{
    if (frameBuffer != kInvalidHandle && m_frameBuffers[frameBuffer].id) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_frameBuffers[frameBuffer].id);
        height = m_frameBuffers[frameBuffer].height;
        m_boundTarget = frameBuffer;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, m_backFbo);
        height = std::max(1u, m_backHeight);
        m_boundTarget = kInvalidHandle;
    }
}

bool RendererGl::hasCopy(const GlTexture& t) const
{
    return m_copyTargets && t.id && (t.flags & BGFX_TEXTURE_RT) && t.target == GL_TEXTURE_2D && t.numMips == 1 &&
           uint32_t(t.width) * t.height <= kLargestCopiedTarget && !isDepthFormat(t.format) &&
           !glFormatOf(t.format).compressed;
}

void RendererGl::textureChanged(uint16_t texture)
{
    GlTexture& t = m_textures[texture];
    if (m_screenDrawn)
        t.drawnLateIn = m_frameNumber;
    if (!t.copyCurrent)
        return;
    t.copyCurrent = false;
    if (t.sampled)
        m_staleCopies.push_back(texture);
}

void RendererGl::targetDrawn(uint16_t frameBuffer)
{
    if (frameBuffer == kInvalidHandle || !m_frameBuffers[frameBuffer].id)
        return;
    for (uint16_t texture : m_frameBuffers[frameBuffer].textures)
        textureChanged(texture);
}

void RendererGl::copyTarget(uint16_t texture)
{
    GlTexture& t = m_textures[texture];
    if (!t.copy) {
        const GlFormat f = glFormatOf(t.format);
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glGenTextures(1, &t.copy);
        glBindTexture(GL_TEXTURE_2D, t.copy);
        glTexImage2D(GL_TEXTURE_2D, 0, f.internal, t.width, t.height, 0, f.format, f.type, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        if (t.format == TextureFormat::A8) {
            GLint swizzle[] = {GL_ZERO, GL_ZERO, GL_ZERO, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        }
        glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    }
    m_copyImageSubData(t.id, GL_TEXTURE_2D, 0, 0, 0, 0, t.copy, GL_TEXTURE_2D, 0, 0, 0, 0, t.width, t.height, 1);
    t.copyCurrent = true;
}

void RendererGl::deleteCopy(GlTexture& t)
{
    if (t.copy)
        glDeleteTextures(1, &t.copy);
    t.copy = 0;
    t.copyCurrent = false;
    t.sampled = false;
}

KnownStencil* RendererGl::stencilOf(uint16_t frameBuffer)
{
    if (frameBuffer == kInvalidHandle || !m_frameBuffers[frameBuffer].id)
        return &m_backStencil;
    for (uint16_t texture : m_frameBuffers[frameBuffer].textures)
        if (m_textures[texture].format == TextureFormat::D24S8)
            return &m_textures[texture].stencil;
    return nullptr;
}

void RendererGl::runBlit(const BlitCall& b)
{
    const GlTexture& src = m_textures[b.src];
    const GlTexture& dst = m_textures[b.dst];
    if (!src.id || !dst.id || src.target != GL_TEXTURE_2D || dst.target != GL_TEXTURE_2D)
        return;
    bool depth = isDepthFormat(src.format);
    GLenum attachment = depth ? (src.format == TextureFormat::D24S8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT)
                              : GL_COLOR_ATTACHMENT0;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_readFbo);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, attachment, GL_TEXTURE_2D, src.id, b.srcMip);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_drawFbo);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, attachment, GL_TEXTURE_2D, dst.id, b.dstMip);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(b.srcX, b.srcY, b.srcX + b.width, b.srcY + b.height, b.dstX, b.dstY, b.dstX + b.width,
                      b.dstY + b.height, depth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT, GL_NEAREST);
    textureChanged(b.dst);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, attachment, GL_TEXTURE_2D, 0, 0);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, attachment, GL_TEXTURE_2D, 0, 0);
}

void RendererGl::applyState(uint64_t state, uint32_t rgba)
{
    if (m_stateKnown && state == m_state && rgba == m_rgba)
        return;
    setGlState(state, rgba);
    m_state = state;
    m_rgba = rgba;
    m_stateKnown = true;
}

void RendererGl::applyStencil(uint32_t front, uint32_t back)
{
    if (m_stencilKnown && front == m_stencilFront && back == m_stencilBack)
        return;
    m_stencilKnown = true;
    m_stencilFront = front;
    m_stencilBack = back;
    setGlStencil(front, back);
}

void RendererGl::bindVertices(GLuint& vao, GLuint buffer, const VertexLayout& layout)
{
    if (vao) {
        if (vao != m_boundArray) {
            glBindVertexArray(vao);
            m_boundArray = vao;
            m_boundIndexBuffer = 0;
        }
        return;
    }
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    m_boundArray = vao;
    m_boundIndexBuffer = 0;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    setGlAttributes(layout);
}

void RendererGl::runDraw(const Frame& frame, const DrawCall& d, uint32_t targetHeight, uint32_t merged)
{
    if (d.program == kInvalidHandle)
        return;
    GlProgram& p = m_programs[d.program];
    if (p.pending)
        linkProgram(d.program);
    if (!p.id || d.vertexKind == StreamKind::None)
        return;
    if (p.resolvedGeneration != m_uniformGeneration)
        resolveProgram(p);
    if (m_program != p.id) {
        glUseProgram(p.id);
        m_program = p.id;
    }
    for (GlProgramUniform& pu : p.uniforms) {
        const GlUniform& u = m_uniforms[pu.uniform];
        if (!u.valid || pu.uploaded == u.version)
            continue;
        pu.uploaded = u.version;
        switch (u.type) {
        case UniformType::Vec4: glUniform4fv(pu.location, u.num, u.value.data()); break;
        case UniformType::Mat3: glUniformMatrix3fv(pu.location, u.num, GL_FALSE, u.value.data()); break;
        case UniformType::Mat4: glUniformMatrix4fv(pu.location, u.num, GL_FALSE, u.value.data()); break;
        default: break;
        }
    }
    for (uint8_t i = 0; i < d.numTextures; ++i) {
        const TextureBinding& b = d.textures[i];
        GlTexture* t = b.texture != kInvalidHandle ? &m_textures[b.texture] : nullptr;
        GLuint id = (t && t->id) ? t->id : 0;
        const bool drawnInto =
            m_boundTarget != kInvalidHandle &&
            std::find(m_frameBuffers[m_boundTarget].textures.begin(), m_frameBuffers[m_boundTarget].textures.end(),
                      b.texture) != m_frameBuffers[m_boundTarget].textures.end();
        if (t && !drawnInto && hasCopy(*t)) {
            if (!t->copyCurrent && t->drawnLateIn != m_frameNumber)
                copyTarget(b.texture);
            if (t->copyCurrent) {
                t->sampled = true;
                id = t->copy;
            }
        }
        GLuint sampler = 0;
        if (id) {
            uint32_t flags = b.flags == UINT32_MAX ? uint32_t(t->flags & BGFX_SAMPLER_BITS_MASK) : b.flags;
            sampler = samplerFor(flags, t->numMips > 1);
        }
        if (b.stage < kUnits && m_unitTexture[b.stage] == id && m_unitSampler[b.stage] == sampler && id) {
            // already bound
        } else {
            glActiveTexture(GL_TEXTURE0 + b.stage);
            glBindTexture(id ? t->target : GL_TEXTURE_2D, id);
            glBindSampler(b.stage, sampler);
            if (b.stage < kUnits) {
                m_unitTexture[b.stage] = id;
                m_unitSampler[b.stage] = sampler;
            }
        }
        for (GlProgramSampler& ps : p.samplers) {
            if (ps.uniform == b.sampler && ps.unit != b.stage) {
                glUniform1i(ps.location, b.stage);
                ps.unit = b.stage;
            }
        }
    }
    applyState(d.state, d.rgba);
    applyStencil(d.stencilFront, d.stencilBack);
    if (d.stencilFront != BGFX_STENCIL_NONE || d.stencilBack != BGFX_STENCIL_NONE)
        if (KnownStencil* stencil = stencilOf(m_boundTarget))
            stencil->known = false;
    if (d.scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(d.scissorRect[0], GLint(targetHeight) - d.scissorRect[1] - d.scissorRect[3], d.scissorRect[2],
                  d.scissorRect[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }

    uint32_t numVertices = d.numVertices;
    if (d.vertexKind == StreamKind::Static) {
        GlVertexBuffer& vb = m_vertexBuffers[d.vertexBuffer];
        if (!vb.id || vb.layout.getStride() == 0)
            return;
        bindVertices(vb.vao, vb.id, vb.layout);
        uint32_t total = vb.size / vb.layout.getStride();
        if (d.startVertex >= total)
            return;
        numVertices = std::min(numVertices, total - d.startVertex);
    } else {
        if (d.transientLayout >= frame.layouts.size())
            return;
        const VertexLayout& layout = frame.layouts[d.transientLayout];
        TransientArray& array = m_transientArrays[layout.getHash()];
        // Two layouts of one hash: the later one gets a new array.
        if (array.vao && (array.layout.m_stride != layout.m_stride ||
                          std::memcmp(array.layout.m_attributes, layout.m_attributes, sizeof(layout.m_attributes)) ||
                          std::memcmp(array.layout.m_offset, layout.m_offset, sizeof(layout.m_offset)))) {
            if (m_boundArray == array.vao)
                m_boundArray = 0;
            glDeleteVertexArrays(1, &array.vao);
            array.vao = 0;
        }
        array.layout = layout;
        bindVertices(array.vao, m_transientVbo, layout);
    }
    GLenum mode = primitiveOf(d.state);
    if (d.indexKind == StreamKind::None) {
        glDrawArrays(mode, d.startVertex, numVertices);
        return;
    }
    GLuint ibo;
    bool index32;
    uint32_t total;
    if (d.indexKind == StreamKind::Static) {
        const GlIndexBuffer& ib = m_indexBuffers[d.indexBuffer];
        if (!ib.id)
            return;
        ibo = ib.id;
        index32 = ib.index32;
        total = ib.size / (index32 ? 4 : 2);
    } else {
        ibo = m_transientIbo;
        index32 = d.index32;
        total = static_cast<uint32_t>(frame.transientIndices.size() / (index32 ? 4 : 2));
    }
    if (d.firstIndex >= total)
        return;
    uint32_t count = std::min(d.numIndices, total - d.firstIndex);
    // The vertex range is known, so GL need not scan the indices for it.
    uint32_t last = numVertices == UINT32_MAX || numVertices == 0 ? 0xFFFFFFFFu : numVertices - 1;
    if (merged != kNotMerged) {
        count = merged;
        last = m_mergedLast[&d - frame.draws.data()];
    }
    if (ibo != m_boundIndexBuffer) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        m_boundIndexBuffer = ibo;
    }
    glDrawRangeElementsBaseVertex(mode, 0, last, count, index32 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                                  reinterpret_cast<const void*>(uintptr_t(d.firstIndex) * (index32 ? 4 : 2)),
                                  GLint(d.startVertex));
}

uint64_t RendererGl::pipelineKey(const Frame& frame, const DrawCall& d, uint16_t frameBuffer) const
{
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(d.program);
    mix(d.program < m_programs.size() ? m_programs[d.program].generation : 0);
    mix(d.state);
    mix((uint64_t(d.stencilFront) << 32) | d.stencilBack);
    mix(frameBuffer);
    if (d.vertexKind == StreamKind::Static && d.vertexBuffer < m_vertexBuffers.size())
        mix(m_vertexBuffers[d.vertexBuffer].layout.getHash());
    else if (d.vertexKind == StreamKind::Transient && d.transientLayout < frame.layouts.size())
        mix(frame.layouts[d.transientLayout].getHash());
    mix((uint64_t(d.indexKind == StreamKind::None) << 1) | (d.index32 ? 1 : 0));
    for (uint8_t i = 0; i < d.numTextures; ++i) {
        const TextureBinding& b = d.textures[i];
        const GlTexture* t = b.texture != kInvalidHandle ? &m_textures[b.texture] : nullptr;
        if (!t || !t->id) {
            mix(uint64_t(b.stage) << 40);
            continue;
        }
        const uint32_t flags = b.flags == UINT32_MAX ? uint32_t(t->flags & BGFX_SAMPLER_BITS_MASK) : b.flags;
        const bool pot = (t->width & (t->width - 1)) == 0 && (t->height & (t->height - 1)) == 0;
        mix((uint64_t(b.stage) << 40) | (uint64_t(t->format) << 24) | (uint64_t(t->target & 0xFFFF) << 4) |
            (t->numMips > 1 ? 2u : 0u) | (pot ? 1u : 0u));
        mix(flags);
    }
    return h;
}

bool RendererGl::runsHidden(const Frame& frame, uint64_t key) const
{
    if (m_builtPipelines.count(key))
        return true;
    const bool overBudget = frameClockNs() - m_frameStartNs >= frame.hiddenBuildBudgetNs;
    if (overBudget && m_framesWithoutBuild < kFramesBeforeBuildOverBudget)
        return false;
    return m_hiddenBuilt == 0 || m_hiddenBuildNs < frame.hiddenBuildShareNs;
}

bool RendererGl::describeWarmDraw(const Frame& frame, const DrawCall& d, uint16_t frameBuffer, uint64_t state,
                                  WarmDraw& w) const
{
    if (d.program >= m_programs.size() || d.vertexKind == StreamKind::None)
        return false;
    const GlProgram& p = m_programs[d.program];
    if (!p.pending && !p.id)
        return false;
    const GlShader& vs = m_shaders[p.vsh];
    const GlShader& fs = m_shaders[p.fsh];
    if (!vs.id || !fs.id)
        return false;
    w.vertexSource = vs.source;
    w.fragmentSource = fs.source;
    w.state = state;
    w.rgba = d.rgba;
    w.stencilFront = d.stencilFront;
    w.stencilBack = d.stencilBack;
    if (d.vertexKind == StreamKind::Static) {
        if (d.vertexBuffer >= m_vertexBuffers.size() || !m_vertexBuffers[d.vertexBuffer].id)
            return false;
        w.layout = m_vertexBuffers[d.vertexBuffer].layout;
    } else {
        if (d.transientLayout >= frame.layouts.size())
            return false;
        w.layout = frame.layouts[d.transientLayout];
    }
    w.indexed = d.indexKind != StreamKind::None;
    if (d.indexKind == StreamKind::Static)
        w.index32 = d.indexBuffer < m_indexBuffers.size() && m_indexBuffers[d.indexBuffer].index32;
    else
        w.index32 = d.index32;
    for (uint8_t i = 0; i < d.numTextures; ++i) {
        const TextureBinding& b = d.textures[i];
        WarmDraw::Sampled sampled;
        if (b.sampler < m_uniforms.size() && m_uniforms[b.sampler].valid)
            sampled.uniform = m_uniforms[b.sampler].name;
        sampled.unit = b.stage;
        const GlTexture* t = b.texture != kInvalidHandle ? &m_textures[b.texture] : nullptr;
        if (t && t->id) {
            sampled.bound = true;
            sampled.format = t->format;
            sampled.cube = t->target == GL_TEXTURE_CUBE_MAP;
            sampled.mips = t->numMips > 1;
            sampled.potWidth = (t->width & (t->width - 1)) == 0;
            sampled.potHeight = (t->height & (t->height - 1)) == 0;
            sampled.flags = b.flags == UINT32_MAX ? uint32_t(t->flags & BGFX_SAMPLER_BITS_MASK) : b.flags;
        }
        w.textures.push_back(sampled);
    }
    if (frameBuffer != kInvalidHandle && m_frameBuffers[frameBuffer].id) {
        for (uint16_t tex : m_frameBuffers[frameBuffer].textures)
            w.attachments.push_back(m_textures[tex].format);
    } else {
        w.window = m_backFbo == 0;
        w.backBuffer = m_backFbo != 0;
    }
    return true;
}

bool RendererGl::waitsForWarmer(const Frame& frame, const DrawCall& d, uint16_t frameBuffer, uint64_t state,
                                uint64_t key)
{
    if (!m_warmerTried) {
        m_warmerTried = true;
        m_warmerStarted = m_warmer.start(m_window, m_context);
    }
    if (!m_warmerStarted)
        return false;
    auto it = m_warmOffered.find(key);
    if (it == m_warmOffered.end()) {
        auto w = std::make_shared<WarmDraw>();
        if (!describeWarmDraw(frame, d, frameBuffer, state, *w) || !m_warmer.offer(key, [w] { return warmDraw(*w); }))
            return false;
        m_warmOffered.emplace(key, m_frameNumber);
        return true;
    }
    if (it->second == m_frameNumber)
        return true;
    return m_warmer.state(key) == PipelineWarmer::State::Pending &&
           m_frameNumber - it->second < frame.pipelineWarmFrames;
}

void RendererGl::runRead(const ReadCall& r)
{
    const GlTexture& t = m_textures[r.texture];
    if (!t.id || t.target != GL_TEXTURE_2D || r.mip >= t.numMips || isDepthFormat(t.format))
        return;
    GlFormat f = glFormatOf(t.format);
    if (f.compressed)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_readFbo);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.id, r.mip);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(0, 0, std::max(1, t.width >> r.mip), std::max(1, t.height >> r.mip), f.format, f.type, r.data);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

void RendererGl::takeScreenShot(const Frame& frame, CallbackI* callback)
{
    if (!callback || m_backWidth == 0 || m_backHeight == 0)
        return;
    std::vector<uint8_t> pixels(size_t(m_backWidth) * m_backHeight * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_backFbo);
    glReadBuffer(m_backFbo ? GL_COLOR_ATTACHMENT0 : m_windowReadBuffer);
    glReadPixels(0, 0, m_backWidth, m_backHeight, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    // GL hands rows bottom first.
    callback->screenShot(frame.screenShotName.c_str(), m_backWidth, m_backHeight, m_backWidth * 4, TextureFormat::BGRA8,
                         pixels.data(), static_cast<uint32_t>(pixels.size()), true);
}

void RendererGl::present()
{
    if (m_backWidth == 0 || m_backHeight == 0 || !m_window)
        return;
    if (!m_backFbo) {
        SDL_GL_SwapWindow(m_window);
        return;
    }
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(m_window, &w, &h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_backFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, m_backWidth, m_backHeight, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(m_window);
}

// copied: the pixels present's copy of the back buffer into the window writes (no query counts a blit).
void RendererGl::writeFragments(uint32_t frameNumber, unsigned long long copied)
{
    // [on a target][depth-tested]
    unsigned long long counts[2][2] = {};
    unsigned long long total = 0;
    unsigned long long blended = 0;
    for (const FragmentQuery& f : m_fragmentDraws) {
        GLuint64 n = 0;
        glGetQueryObjectui64v(f.query, GL_QUERY_RESULT, &n);
        counts[f.onTarget][f.depthTested] += n;
        total += n;
        if (f.blended)
            blended += n;
    }
    std::fprintf(m_pFragments, "%u %llu screen:%llu/%llu targets:%llu/%llu copy:%llu blend:%llu\n", frameNumber,
                 total + copied, counts[0][1], counts[0][0], counts[1][1], counts[1][0], copied, blended);
    std::fflush(m_pFragments);
    m_fragmentDraws.clear();
}

void RendererGl::flushRun()
{
    if (GLsync run = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0))
        m_runsInFlight.push_back(run);
    glFlush();
    if (m_runsInFlight.size() <= kRunsInFlight)
        return;
    glClientWaitSync(m_runsInFlight.front(), GL_SYNC_FLUSH_COMMANDS_BIT, std::numeric_limits<GLuint64>::max());
    glDeleteSync(m_runsInFlight.front());
    m_runsInFlight.erase(m_runsInFlight.begin());
}

// At the frame's end the runs already done are let go (a present has waited for most), so the next frame's
// runs are not held back by them.
void RendererGl::forgetFinishedRuns()
{
    size_t done = 0;
    while (done < m_runsInFlight.size() && glClientWaitSync(m_runsInFlight[done], 0, 0) != GL_TIMEOUT_EXPIRED)
        glDeleteSync(m_runsInFlight[done++]);
    m_runsInFlight.erase(m_runsInFlight.begin(), m_runsInFlight.begin() + static_cast<std::ptrdiff_t>(done));
}

template <typename Call>
void RendererGl::timed(LongestCall& longest, ViewId view, const DrawCall* d, Call&& call)
{
    if (!m_pWaits) {
        call();
        return;
    }
    const uint64_t start = SDL_GetTicksNS();
    call();
    const uint64_t us = (SDL_GetTicksNS() - start) / 1000;
    if (us <= longest.us)
        return;
    longest = {us, view, false, d == nullptr};
    for (uint8_t i = 0; d && i < d->numTextures; ++i)
        longest.samplesTarget = longest.samplesTarget || (d->textures[i].texture != kInvalidHandle &&
                                                          (m_textures[d->textures[i].texture].flags & BGFX_TEXTURE_RT));
}

bool RendererGl::rebaseInto(Frame& frame, const DrawCall& head, const DrawCall& d)
{
    size_t width = d.index32 ? 4 : 2;
    size_t total = frame.transientIndices.size() / width;
    if (d.numIndices == UINT32_MAX || d.firstIndex + uint64_t(d.numIndices) > total)
        return false;
    uint32_t delta = d.startVertex - head.startVertex;
    uint8_t* at = frame.transientIndices.data() + size_t(d.firstIndex) * width;
    if (d.index32)
        return rebaseIndices(reinterpret_cast<uint32_t*>(at), d.numIndices, delta);
    return rebaseIndices(reinterpret_cast<uint16_t*>(at), d.numIndices, delta);
}

// Small draws in one state (2-D quads, text) cost GL far more per call than
// per vertex, so runs of them become one draw before the indices go up.
void RendererGl::mergeDraws(Frame& frame)
{
    const std::vector<DrawCall>& draws = frame.draws;
    m_mergedCount.assign(draws.size(), kNotMerged);
    m_mergedLast.assign(draws.size(), 0);
    // Rebasing rewrites indices in place, which is only sound when no two
    // draws read the same transient indices.
    uint64_t end = 0;
    for (const DrawCall& d : draws) {
        if (d.indexKind != StreamKind::Transient)
            continue;
        uint64_t width = d.index32 ? 4 : 2;
        uint64_t begin = d.firstIndex * width;
        if (begin < end || d.numIndices == UINT32_MAX)
            return;
        end = begin + d.numIndices * width;
    }
    size_t head = 0;
    while (head < draws.size()) {
        const DrawCall& h = draws[head];
        size_t next = head + 1;
        if (h.vertexKind == StreamKind::Transient && h.indexKind == StreamKind::Transient && isListMode(h.state) &&
            h.numVertices != UINT32_MAX && h.numVertices != 0 && h.numIndices != 0) {
            uint32_t count = h.numIndices;
            uint32_t last = h.numVertices - 1;
            for (; next < draws.size(); ++next) {
                const DrawCall& d = draws[next];
                if (!canFollow(h, d) || d.firstIndex != uint64_t(h.firstIndex) + count)
                    break;
                uint64_t dLast = uint64_t(d.startVertex - h.startVertex) + d.numVertices - 1;
                if (dLast > UINT32_MAX - 1 || uint64_t(count) + d.numIndices > UINT32_MAX - 1)
                    break;
                if (!rebaseInto(frame, h, d))
                    break;
                count += d.numIndices;
                last = std::max(last, uint32_t(dLast));
                m_mergedCount[next] = kMergedAway;
            }
            if (next > head + 1) {
                m_mergedCount[head] = count;
                m_mergedLast[head] = last;
            }
        }
        head = next;
    }
}

// The sky is drawn first and untested, and the terrain then covers most of it again. Run after the opaque
// draws that follow and tested at the far plane, it only shades what stays in view; the picture is the same.
bool RendererGl::deferBackdrops(const Frame& frame, uint32_t begin, uint32_t end)
{
    const ViewSetup& v = frame.views[frame.draws[m_order[begin]].view];
    if (!(v.clearFlags & BGFX_CLEAR_DEPTH) || v.clearDepth != 1.0f)
        return false;
    if (v.frameBuffer != kInvalidHandle && !m_frameBuffers[v.frameBuffer].hasDepth)
        return false;
    uint32_t backdrops = begin;
    while (backdrops < end && isUntested(frame.draws[m_order[backdrops]]))
        ++backdrops;
    uint32_t covered = backdrops;
    while (covered < end && coversWhatItDraws(frame.draws[m_order[covered]]))
        ++covered;
    if (backdrops == begin || covered == backdrops)
        return false;
    for (uint32_t i = begin; i < backdrops; ++i)
        m_atFar[m_order[i]] = 1;
    std::rotate(m_order.begin() + begin, m_order.begin() + backdrops, m_order.begin() + covered);
    return true;
}

// Under RWGPU_READS_ONLY a run that builds one frame in N holds in each frame N pictures of every target its
// updates redraw (a portrait, a fading filter), and only the last shows. Walked from the frame's end: a view
// into a target whose every attachment a later drawn view clears whole, with no draw sampling it, no blit
// and no read in between, is left undrawn; the frame leaves every texture as if it had drawn it.
void RendererGl::findDeadViews(const Frame& frame, bool unseen)
{
    m_dead.fill(false);
    m_skipped.fill(false);
    m_viewBegin.fill(0);
    m_viewEnd.fill(0);
    for (uint32_t i = 0; i < m_order.size(); ++i) {
        const ViewId view = frame.draws[m_order[i]].view;
        if (m_viewEnd[view] == 0)
            m_viewBegin[view] = i;
        m_viewEnd[view] = i + 1;
    }
    auto used = [&frame, this](uint32_t id) {
        if (m_viewEnd[id] > m_viewBegin[id] || frame.touched[id])
            return true;
        return std::any_of(frame.blits.begin(), frame.blits.end(), [id](const BlitCall& b) { return b.view == id; });
    };
    // Which views the frames-before rule skips: the first ones into a target drawn into the frame before.
    m_drawnThisFrame.clear();
    for (uint32_t id = 0; id < 256; ++id) {
        const uint16_t fb = frame.views[id].frameBuffer;
        if (!used(id) || fb == kInvalidHandle || !m_frameBuffers[fb].id)
            continue;
        const GlFrameBuffer& target = m_frameBuffers[fb];
        const bool drawnNow = std::find(m_drawnThisFrame.begin(), m_drawnThisFrame.end(), fb) != m_drawnThisFrame.end();
        m_skipped[id] =
            unseen && !drawnNow && target.lastDrawnInto != 0 && target.lastDrawnInto + 1 == frame.frameNumber;
        if (!drawnNow && m_viewEnd[id] > m_viewBegin[id])
            m_drawnThisFrame.push_back(fb);
    }
    std::vector<uint16_t>& over = m_overwritten;
    over.clear();
    auto looked = [&over](uint16_t texture) { over.erase(std::remove(over.begin(), over.end(), texture), over.end()); };
    for (int id = 255; id >= 0; --id) {
        if (!used(uint32_t(id)))
            continue;
        const ViewSetup& v = frame.views[id];
        const GlFrameBuffer* target = v.frameBuffer != kInvalidHandle && m_frameBuffers[v.frameBuffer].id
                                          ? &m_frameBuffers[v.frameBuffer]
                                          : nullptr;
        if (!m_skipped[id]) {
            m_dead[id] = target && !target->textures.empty() &&
                         std::all_of(target->textures.begin(), target->textures.end(), [&over](uint16_t t) {
                             return std::find(over.begin(), over.end(), t) != over.end();
                         });
            if (!m_dead[id]) {
                for (uint32_t i = m_viewBegin[id]; i < m_viewEnd[id]; ++i) {
                    const DrawCall& d = frame.draws[m_order[i]];
                    for (uint8_t t = 0; t < d.numTextures; ++t)
                        looked(d.textures[t].texture);
                }
                if (target) {
                    const uint16_t needs = BGFX_CLEAR_COLOR | (target->hasDepth ? BGFX_CLEAR_DEPTH : 0) |
                                           (target->hasStencil ? BGFX_CLEAR_STENCIL : 0);
                    const bool clearsWhole = target->whole && (v.clearFlags & needs) == needs && v.rect[0] == 0 &&
                                             v.rect[1] == 0 && v.rect[2] >= target->width &&
                                             v.rect[3] >= target->height;
                    for (uint16_t t : target->textures) {
                        looked(t);
                        if (clearsWhole)
                            over.push_back(t);
                    }
                }
            }
        }
        // A view's blits run first, whatever becomes of its draws.
        for (const BlitCall& b : frame.blits)
            if (b.view == id) {
                looked(b.src);
                looked(b.dst);
            }
    }
}

void RendererGl::execute(Frame& frame, CallbackI* callback)
{
    makeCurrent();
    m_frameNumber = frame.frameNumber;
    m_screenDrawn = false;
    // A window resized before the back buffer follows it is drawn through a buffer of the back buffer's size.
    if (m_windowFits && (m_backFbo == 0) != windowHasSize(m_backWidth, m_backHeight))
        createBackBuffer(m_backWidth, m_backHeight);
    m_stateKnown = false;
    m_stencilKnown = false;
    m_hiddenBuildNs = 0;
    m_hiddenBuilt = 0;
    m_hiddenWaited = false;
    m_firstDraws = 0;
    m_firstDrawNs = 0;
    m_firstDrawLongestNs = 0;
    m_frameStartNs = frame.startNs ? frame.startNs : frameClockNs();
    // Resources and the frame's own buffers are bound into an array no draw uses.
    glBindVertexArray(m_vao);
    m_boundArray = m_vao;
    m_boundIndexBuffer = 0;
    for (ResourceCommand& cmd : frame.resources)
        runResource(cmd);
    // Creating and updating textures rebinds units.
    std::fill(std::begin(m_unitTexture), std::end(m_unitTexture), 0u);
    std::fill(std::begin(m_unitSampler), std::end(m_unitSampler), 0u);

    mergeDraws(frame);
    if (!frame.transientVertices.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, m_transientVbo);
        glBufferData(GL_ARRAY_BUFFER, frame.transientVertices.size(), frame.transientVertices.data(), GL_STREAM_DRAW);
    }
    if (!frame.transientIndices.empty()) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_transientIbo);
        m_boundIndexBuffer = m_transientIbo;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, frame.transientIndices.size(), frame.transientIndices.data(),
                     GL_STREAM_DRAW);
    }

    // Draws by view id, keeping their order inside a view (most frames submit
    // them in view order already).
    std::vector<uint32_t>& order = m_order;
    order.resize(frame.draws.size());
    for (uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const bool inViewOrder = std::is_sorted(frame.draws.begin(), frame.draws.end(),
                                            [](const DrawCall& a, const DrawCall& b) { return a.view < b.view; });
    if (!inViewOrder)
        std::stable_sort(order.begin(), order.end(),
                         [&frame](uint32_t a, uint32_t b) { return frame.draws[a].view < frame.draws[b].view; });
    m_atFar.assign(frame.draws.size(), 0);
    bool deferred = false;
    for (uint32_t begin = 0, end = 0; begin < order.size(); begin = end) {
        end = begin + 1;
        while (end < order.size() && frame.draws[order[end]].view == frame.draws[order[begin]].view)
            ++end;
        deferred = deferBackdrops(frame, begin, end) || deferred;
    }
    size_t next = 0;
    uint32_t screenDraws = 0;
    uint32_t uniformPos = 0; // draws [0, uniformPos) have their uniform deltas applied
    std::vector<std::vector<float>> baseline;
    if (!inViewOrder || deferred) {
        baseline.resize(m_uniforms.size());
        for (size_t u = 0; u < m_uniforms.size(); ++u)
            if (m_uniforms[u].valid)
                baseline[u] = m_uniforms[u].value;
    }
    const bool unseen = m_bOnlyReadFrames && !frame.screenShot && frame.reads.empty();
    if (m_bOnlyReadFrames)
        findDeadViews(frame, unseen);
    const uint64_t drawsStart = m_pWaits ? SDL_GetTicksNS() : 0;
    LongestCall longest;
    for (uint32_t id = 0; id < 256; ++id) {
        bool hasDraws = next < order.size() && frame.draws[order[next]].view == id;
        bool hasBlits =
            std::any_of(frame.blits.begin(), frame.blits.end(), [id](const BlitCall& b) { return b.view == id; });
        if (!hasDraws && !hasBlits && !frame.touched[id])
            continue;
        for (const BlitCall& b : frame.blits)
            if (b.view == id)
                runBlit(b);
        const ViewSetup& v = frame.views[id];
        bool undrawn = unseen;
        if (v.frameBuffer != kInvalidHandle && m_frameBuffers[v.frameBuffer].id) {
            GlFrameBuffer& target = m_frameBuffers[v.frameBuffer];
            undrawn = undrawn && target.lastDrawnInto != 0 && target.lastDrawnInto + 1 == frame.frameNumber;
            if (hasDraws)
                target.lastDrawnInto = frame.frameNumber;
        }
        undrawn = undrawn || (m_bOnlyReadFrames && m_dead[id]);
        const bool onScreen = v.frameBuffer == kInvalidHandle || !m_frameBuffers[v.frameBuffer].id;
        // Made once the frame's targets are drawn and before the back buffer's first draw, when the rasteriser
        // has little to finish; a target drawn later is sampled itself that frame and copied when a later one
        // samples it.
        if (!undrawn && onScreen && hasDraws && !m_screenDrawn && !m_staleCopies.empty()) {
            timed(longest, ViewId(id), nullptr, [this] {
                for (uint16_t texture : m_staleCopies)
                    if (!m_textures[texture].copyCurrent && hasCopy(m_textures[texture]))
                        copyTarget(texture);
            });
            m_staleCopies.clear();
        }
        if (!undrawn && !onScreen && (hasDraws || v.clearFlags))
            targetDrawn(v.frameBuffer);
        m_screenDrawn = m_screenDrawn || (onScreen && hasDraws);
        uint32_t targetHeight = 0;
        bindTarget(v.frameBuffer, targetHeight);
        GLint vy = GLint(targetHeight) - v.rect[1] - v.rect[3];
        glViewport(v.rect[0], vy, v.rect[2], v.rect[3]);
        if (v.clearFlags && !undrawn) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(v.rect[0], vy, v.rect[2], v.rect[3]);
            GLbitfield bits = 0;
            if (v.clearFlags & BGFX_CLEAR_COLOR) {
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glClearColor(((v.clearRgba >> 24) & 0xFF) / 255.0f, ((v.clearRgba >> 16) & 0xFF) / 255.0f,
                             ((v.clearRgba >> 8) & 0xFF) / 255.0f, (v.clearRgba & 0xFF) / 255.0f);
                bits |= GL_COLOR_BUFFER_BIT;
            }
            if (v.clearFlags & BGFX_CLEAR_DEPTH) {
                glDepthMask(GL_TRUE);
                glClearDepth(v.clearDepth);
                bits |= GL_DEPTH_BUFFER_BIT;
            }
            KnownStencil* stencil = stencilOf(v.frameBuffer);
            const uint32_t width = onScreen ? m_backWidth : m_frameBuffers[v.frameBuffer].width;
            const uint32_t height = onScreen ? m_backHeight : m_frameBuffers[v.frameBuffer].height;
            const bool whole = (onScreen || m_frameBuffers[v.frameBuffer].whole) && v.rect[0] == 0 && v.rect[1] == 0 &&
                               v.rect[2] >= width && v.rect[3] >= height;
            if (v.clearFlags & BGFX_CLEAR_STENCIL) {
                glStencilMask(0xFF);
                glClearStencil(v.clearStencil);
                bits |= GL_STENCIL_BUFFER_BIT;
                if (stencil && whole)
                    *stencil = {true, v.clearStencil};
                else if (stencil && stencil->value != v.clearStencil)
                    stencil->known = false;
            } else if ((v.clearFlags & BGFX_CLEAR_DEPTH) && whole && stencil && stencil->known) {
                glStencilMask(0xFF);
                glClearStencil(stencil->value);
                bits |= GL_STENCIL_BUFFER_BIT;
            }
            glClear(bits);
            m_stateKnown = false;
            m_stencilKnown = false;
        }
        while (next < order.size() && frame.draws[order[next]].view == id) {
            uint32_t k = order[next];
            const DrawCall& d = frame.draws[k];
            // Uniform values are deltas in submission order; a draw that runs
            // before an earlier-submitted one replays from the frame's start.
            if (k + 1 < uniformPos) {
                for (size_t u = 0; u < m_uniforms.size(); ++u)
                    if (m_uniforms[u].valid && !baseline[u].empty()) {
                        m_uniforms[u].value = baseline[u];
                        ++m_uniforms[u].version;
                    }
                uniformPos = 0;
            }
            if (uniformPos <= k) {
                applyUniforms(frame, uniformPos == 0 ? 0 : frame.draws[uniformPos - 1].uniformEnd, d.uniformEnd);
                uniformPos = k + 1;
            }
            // A hidden draw on a pipeline not met before waits for a later frame once the frame's share of
            // such draws is spent; every drawn one's pipeline is built.
            const bool drawable = m_mergedCount[k] != kMergedAway && !undrawn;
            DrawCall atFar;
            const DrawCall* run = &d;
            if (drawable && m_atFar[k]) {
                atFar = d;
                atFar.state |= BGFX_STATE_DEPTH_TEST_LEQUAL;
                run = &atFar;
            }
            // The key of the draw as it runs: a backdrop moved to the far plane tests depth, a pipeline of its own
            // to the driver. The warmer builds it first when asked to; what it cannot take, or does not finish in
            // time, builds as without it. A draw waiting for it does not count as one the frame's share held back.
            const uint64_t key = drawable ? pipelineKey(frame, *run, v.frameBuffer) : 0;
            const bool warming = drawable && d.hidden && frame.pipelineWarmFrames && !m_builtPipelines.count(key) &&
                                 waitsForWarmer(frame, d, v.frameBuffer, run->state, key);
            const bool hiddenRuns = drawable && d.hidden && !warming && runsHidden(frame, key);
            m_hiddenWaited = m_hiddenWaited || (drawable && d.hidden && !warming && !hiddenRuns);
            const bool hiddenBuild = hiddenRuns && !m_builtPipelines.count(key);
            const bool firstBuild = m_pWaits && drawable && (!d.hidden || hiddenRuns) && !m_builtPipelines.count(key);
            const uint64_t hiddenStart = hiddenBuild || firstBuild ? SDL_GetTicksNS() : 0;
            if (drawable && (!d.hidden || hiddenRuns)) {
                m_builtPipelines.insert(key);
                if (m_atFar[k])
                    glDepthRange(1.0, 1.0);
                if (m_pFragments) {
                    if (m_fragmentDraws.size() == m_fragmentQueries.size()) {
                        m_fragmentQueries.push_back(0);
                        glGenQueries(1, &m_fragmentQueries.back());
                    }
                    const GLuint q = m_fragmentQueries[m_fragmentDraws.size()];
                    m_fragmentDraws.push_back(
                        {q, v.frameBuffer != kInvalidHandle, (d.state & BGFX_STATE_DEPTH_TEST_MASK) != 0,
                         (d.state & BGFX_STATE_BLEND_MASK) != 0});
                    glBeginQuery(GL_SAMPLES_PASSED, q);
                    runDraw(frame, *run, targetHeight, m_mergedCount[k]);
                    glEndQuery(GL_SAMPLES_PASSED);
                } else {
                    timed(longest, ViewId(id), &d, [&] { runDraw(frame, *run, targetHeight, m_mergedCount[k]); });
                }
                if (m_atFar[k])
                    glDepthRange(0.0, 1.0);
                if (onScreen && ++screenDraws % kScreenDrawsPerFlush == 0)
                    timed(longest, ViewId(id), nullptr, [this] { flushRun(); });
                if (hiddenBuild) {
                    m_hiddenBuildNs += SDL_GetTicksNS() - hiddenStart;
                    ++m_hiddenBuilt;
                }
                if (firstBuild) {
                    const uint64_t ns = SDL_GetTicksNS() - hiddenStart;
                    ++m_firstDraws;
                    m_firstDrawNs += ns;
                    m_firstDrawLongestNs = std::max(m_firstDrawLongestNs, ns);
                }
            }
            ++next;
        }
    }
    if (m_hiddenBuilt)
        m_framesWithoutBuild = 0;
    else if (m_hiddenWaited)
        ++m_framesWithoutBuild;
    if (m_pWaits && !unseen && !frame.draws.empty()) {
        std::fprintf(m_pWaits, "%u %llu %llu %u %d %d %u %llu %llu %u\n", frame.frameNumber,
                     static_cast<unsigned long long>((SDL_GetTicksNS() - drawsStart) / 1000),
                     static_cast<unsigned long long>(longest.us), unsigned(longest.view), int(longest.samplesTarget),
                     int(longest.flush), m_firstDraws, static_cast<unsigned long long>(m_firstDrawNs / 1000),
                     static_cast<unsigned long long>(m_firstDrawLongestNs / 1000), m_hiddenBuilt);
        std::fflush(m_pWaits);
    }
    uint32_t applied = uniformPos == 0 ? 0 : frame.draws[uniformPos - 1].uniformEnd;
    applyUniforms(frame, applied, static_cast<uint32_t>(frame.uniformUpdates.size()));
    for (const ReadCall& r : frame.reads)
        runRead(r);
    if (frame.screenShot)
        takeScreenShot(frame, callback);
    if (m_pFragments && !m_fragmentDraws.empty()) {
        int w = 0, h = 0;
        if (!unseen && m_backFbo && m_window)
            SDL_GetWindowSizeInPixels(m_window, &w, &h);
        writeFragments(frame.frameNumber, static_cast<unsigned long long>(w) * static_cast<unsigned long long>(h));
    }
    // An unread frame is not shown either: the software driver's swap copies the whole back buffer, a good
    // half of such a frame's time.
    if (!unseen)
        present();
    forgetFinishedRuns();
    for (const DestroyCommand& d : frame.destroys)
        destroyResource(d);
}

} // namespace renderergl_detail

std::unique_ptr<RendererContextI> createRendererGl()
{
    return std::make_unique<renderergl_detail::RendererGl>();
}

} // namespace bgfx
