// The GPU layer's views, clears and draws: opens bgfx views when the target
// or viewport changes, picks the program, converts vertices into the layout
// that program reads, expands strips and fans into lists, and submits.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "port/gpu/RwGpuInternalState.h"
#include "port/gpu/RwGpuFfp.h"
#include "port/gpu/RwGpuStates.h"

namespace rwgpu {

namespace rwgpudraw_detail {

// How a draw's vertices reach the GPU: Direct passes them through in the caller's own layout,
// Canonical rewrites them as VCanon, and Ffp uses the layout of the fixed-function path.
// currentMode picks the value, and the vertex layout and the copied data must both follow it.
enum class Mode { Direct, Canonical, Ffp };

// The canonical vertex that programs with a pixel program but no vertex
// program read.
struct VCanon {
    float x, y, z, w;
    uint8_t rgba[4];
    float u, v;
};
// aCanonico writes at byte offsets 0, 16 and 20 rather than through the struct, so the size has to
// stay 16 + 4 + 8 = 28.
static_assert(sizeof(VCanon) == 28);
constexpr uint32_t kCanonVertex = sizeof(VCanon);

bool sameColors(const uint32_t a[4], const uint32_t b[4])
{
    return std::memcmp(a, b, 4 * sizeof(uint32_t)) == 0;
}

// Compares bytes, not values, so a depth of -0.0 differs from 0.0. The only cost of such a
// mismatch is one more view.
bool sameViewport(const RwGpuViewport& a, const RwGpuViewport& b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// Returns the frame buffer for the bound targets, building each combination once and keeping it in
// cacheFb. bgfx takes an invalid handle as the back buffer, which is the result for
// RWGPU_BACK_BUFFER and also when no bound texture is alive.
bgfx::FrameBufferHandle viewTarget()
{
    Estado& e = estado();
    const RwGpuShadow& s = e.shadow;
    // The depth target decides only when colour slot 0 is empty; a texture in slot 0 with the back
    // buffer's depth still goes on to build a frame buffer.
    if (s.colourTarget[0] == RWGPU_BACK_BUFFER || (s.colourTarget[0] == 0 && s.depthTarget == RWGPU_BACK_BUFFER))
        return {kInvalid};
    std::vector<uint32_t> clave;
    std::vector<bgfx::TextureHandle> texturas;
    auto alive = [](uint32_t id) {
        Textura* t = id != 0 ? textura(id) : nullptr;
        return t && bgfx::isValid(t->gpu) ? t : nullptr;
    };
    for (uint32_t id : s.colourTarget) {
        if (Textura* t = alive(id)) {
            clave.push_back(id);
            texturas.push_back(t->gpu);
        }
    }
    // The separator keeps colour and depth ids apart in the key. Colours 5 and 7 without depth
    // give {5, 7, sep}, while colour 5 with depth 7 gives {5, sep, 7}.
    clave.push_back(kSeparatorFb);
    if (Textura* t = alive(s.depthTarget)) {
        clave.push_back(s.depthTarget);
        texturas.push_back(t->gpu);
    }
    if (texturas.empty())
        return {kInvalid};
    auto it = e.cacheFb.find(clave);
    if (it != e.cacheFb.end())
        return it->second;
    // The false leaves the textures owned by their own table, so destroying the frame buffer does
    // not destroy them.
    bgfx::FrameBufferHandle fb = bgfx::createFrameBuffer(static_cast<uint8_t>(texturas.size()), texturas.data(), false);
    e.cacheFb[clave] = fb;
    return fb;
}

// Describes the caller's vertex to bgfx exactly as it lies in memory, so Direct draws can copy raw
// bytes. Returns false for a format that bgfx cannot express this way, and the draw is then
// dropped.
bool layoutDirecto(const RwGpuVertexFormat& f, bgfx::VertexLayout& out)
{
    // Indexed by the element's attribute number. Numbers 0 and 1 both feed Position; anything
    // above 11 is refused below.
    static const bgfx::Attrib::Enum attr[12] = {
        bgfx::Attrib::Position,  bgfx::Attrib::Position,  bgfx::Attrib::Normal,    bgfx::Attrib::Color0,
        bgfx::Attrib::Color1,    bgfx::Attrib::TexCoord0, bgfx::Attrib::TexCoord1, bgfx::Attrib::TexCoord2,
        bgfx::Attrib::TexCoord3, bgfx::Attrib::Weight,    bgfx::Attrib::Indices,   bgfx::Attrib::Tangent};
    unsigned n = std::min<unsigned>(f.count, 12);
    RwGpuVertexElement e[12];
    std::memcpy(e, f.elements, n * sizeof(RwGpuVertexElement));
    // A VertexLayout only grows forwards, so the elements are sorted by offset first. The
    // insertion sort works on a copy because the format belongs to the caller.
    for (unsigned i = 1; i < n; ++i) {
        RwGpuVertexElement x = e[i];
        unsigned j = i;
        while (j > 0 && e[j - 1].offset > x.offset) {
            e[j] = e[j - 1];
            --j;
        }
        e[j] = x;
    }
    out.begin();
    uint32_t fin = 0;
    for (unsigned i = 0; i < n; ++i) {
        // fin is the first byte not yet described. An element starting before it overlaps the
        // previous one and is refused; one starting after it leaves a gap to skip. With float3 at
        // 0 and a colour at 16, fin is 12 and 4 bytes are skipped.
        if (e[i].attribute > 11 || e[i].offset < fin)
            return false;
        if (e[i].offset > fin)
            out.skip(static_cast<uint8_t>(e[i].offset - fin));
        bgfx::Attrib::Enum a = attr[e[i].attribute];
        switch (e[i].kind) {
        case 0:
            if (e[i].components < 1 || e[i].components > 4)
                return false;
            out.add(a, e[i].components, bgfx::AttribType::Float);
            fin = e[i].offset + 4u * e[i].components;
            break;
        case 1:
            out.add(a, 4, bgfx::AttribType::Uint8, false, true);
            fin = e[i].offset + 4u;
            break;
        case 2:
        case 3:
            // Departure [blend-indices-as-integers]: blend indices are read as
            // integers whatever their element type, where the design normalises
            // kinds 2 and 3; a normalised index would name the wrong bone.
            if (a == bgfx::Attrib::Indices)
                out.add(a, 4, bgfx::AttribType::Uint8, false, true);
            else
                out.add(a, 4, bgfx::AttribType::Uint8, true);
            fin = e[i].offset + 4u;
            break;
        // Two 16-bit integers, not normalised, so the shader receives their whole values rather
        // than a -1 to 1 range.
        case 4:
            out.add(a, 2, bgfx::AttribType::Int16);
            fin = e[i].offset + 4u;
            break;
        default: return false;
        }
    }
    if (n == 0)
        fin = 0;
    // Pads the tail up to the stride. skip takes a uint8_t, so a long tail goes in steps: 600
    // bytes become 255, 255 and 90.
    while (fin < f.stride) {
        uint32_t step = std::min<uint32_t>(f.stride - fin, 255);
        out.skip(static_cast<uint8_t>(step));
        fin += step;
    }
    out.end();
    // Catches elements that run past the stride. Callers copy count * stride bytes into a buffer
    // sized from this layout, so the two strides have to be equal.
    return out.getStride() == f.stride;
}

// Clamps to 0..1 and rounds to nearest: 0.5 gives 127.5 + 0.5, which is 128.
uint8_t aByte(float v)
{
    if (v <= 0.0f)
        return 0;
    if (v >= 1.0f)
        return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

// Rewrites count vertices of any format as VCanon. The first element of each attribute wins, and
// whatever the format lacks gets a default: position (0, 0, 0, 1), white, and texture coordinates
// 0. out must hold count * 28 bytes.
void aCanonico(const RwGpuVertexFormat& f, const void* vertices, unsigned count, uint8_t* out)
{
    const RwGpuVertexElement *pos = nullptr, *pos0 = nullptr, *col = nullptr, *tex = nullptr;
    unsigned n = std::min<unsigned>(f.count, 12);
    for (unsigned i = 0; i < n; ++i) {
        const RwGpuVertexElement& e = f.elements[i];
        if (e.attribute == 1 && !pos)
            pos = &e;
        if (e.attribute == 0 && !pos0)
            pos0 = &e;
        if (e.attribute == 3 && !col)
            col = &e;
        if (e.attribute == 5 && !tex)
            tex = &e;
    }
    // Attribute 1 is preferred as the position wherever it stands in the format; attribute 0
    // serves only when there is no 1.
    if (!pos)
        pos = pos0;
    const uint8_t* src = static_cast<const uint8_t*>(vertices);
    for (unsigned v = 0; v < count; ++v, src += f.stride, out += kCanonVertex) {
        // A three-component position overwrites only x, y and z, so w keeps its 1. memcpy also
        // spares the source offsets from having to be float-aligned.
        float p[4] = {0, 0, 0, 1};
        if (pos && pos->kind == 0)
            std::memcpy(p, src + pos->offset, std::min<unsigned>(pos->components, 4) * sizeof(float));
        std::memcpy(out, p, sizeof(p));
        uint8_t c[4] = {255, 255, 255, 255};
        if (col) {
            const uint8_t* q = src + col->offset;
            switch (col->kind) {
            case 1:
            case 2: std::memcpy(c, q, 4); break;
            // Kind 3 stores the first and third channels the other way round: bytes 10, 20, 30, 40
            // come out as 30, 20, 10, 40.
            case 3:
                c[0] = q[2];
                c[1] = q[1];
                c[2] = q[0];
                c[3] = q[3];
                break;
            case 0: {
                float fc[4] = {1, 1, 1, 1};
                std::memcpy(fc, q, std::min<unsigned>(col->components, 4) * sizeof(float));
                for (int i = 0; i < 4; ++i)
                    c[i] = aByte(fc[i]);
                break;
            }
            default: break;
            }
        }
        std::memcpy(out + 16, c, 4);
        float uv[2] = {0, 0};
        if (tex && tex->kind == 0)
            std::memcpy(uv, src + tex->offset, std::min<unsigned>(tex->components, 2) * sizeof(float));
        std::memcpy(out + 20, uv, sizeof(uv));
    }
}

// Turns any primitive into a plain list of 32-bit indices in out, replacing its contents. Strips
// and fans with too few vertices leave out empty, which the callers take as nothing to draw.
template <typename Index>
void expandir(RwGpuPrim prim, const Index* src, unsigned n, std::vector<uint32_t>& out)
{
    out.clear();
    // A null src stands for the sequence 0, 1, 2 and so on, which lets unindexed strips and fans
    // share this code.
    auto v = [src](unsigned i) -> uint32_t { return src ? uint32_t(src[i]) : i; };
    switch (prim) {
    case RWGPU_PRIM_TRISTRIP:
        if (n < 3)
            return;
        for (unsigned i = 0; i + 2 < n; ++i) {
            // Every second triangle of a strip has reversed winding, so its first two indices are
            // swapped to keep culling consistent. Five vertices give (0,1,2), (2,1,3), (2,3,4).
            if (i % 2 == 0)
                out.insert(out.end(), {v(i), v(i + 1), v(i + 2)});
            else
                out.insert(out.end(), {v(i + 1), v(i), v(i + 2)});
        }
        break;
    case RWGPU_PRIM_TRIFAN:
        if (n < 3)
            return;
        // All triangles share the first vertex: five vertices give (0,1,2), (0,2,3), (0,3,4).
        for (unsigned i = 0; i + 2 < n; ++i)
            out.insert(out.end(), {v(0), v(i + 1), v(i + 2)});
        break;
    case RWGPU_PRIM_LINESTRIP:
        if (n < 2)
            return;
        for (unsigned i = 0; i + 1 < n; ++i)
            out.insert(out.end(), {v(i), v(i + 1)});
        break;
    // Lists pass through unchanged; only the index width grows to 32 bits.
    default:
        for (unsigned i = 0; i < n; ++i)
            out.push_back(v(i));
        break;
    }
}

// The 2-D drawers' own vertex, which the fixed-function path reads as it comes.
bool isScreen(const RwGpuVertexFormat& f)
{
    // Built on the first call and kept. The elements must match in order as well as in content,
    // since a match lets the vertices be copied without conversion.
    static const RwGpuVertexFormat screen = rwgpuScreenVertexFormat();
    return f.stride == screen.stride && f.count == screen.count &&
           std::memcmp(f.elements, screen.elements, screen.count * sizeof(RwGpuVertexElement)) == 0;
}

bool needsExpansion(RwGpuPrim p)
{
    return p == RWGPU_PRIM_TRISTRIP || p == RWGPU_PRIM_TRIFAN || p == RWGPU_PRIM_LINESTRIP;
}

// Strips report the bits of their list form because they are expanded before submission. 0 is
// bgfx's triangle list, which covers triangle strips and fans as well.
uint64_t bitsPrimitive(RwGpuPrim p)
{
    switch (p) {
    case RWGPU_PRIM_LINELIST:
    case RWGPU_PRIM_LINESTRIP: return BGFX_STATE_PT_LINES;
    case RWGPU_PRIM_POINTLIST: return BGFX_STATE_PT_POINTS;
    default: return 0;
    }
}

// Links a shader pair once per key and returns whether the program is usable. A failed link is
// cached too, so it is not tried again on every draw.
bool cachedProgram(uint64_t clave, bgfx::ShaderHandle vs, bgfx::ShaderHandle fs, bgfx::ProgramHandle& out)
{
    Estado& e = estado();
    auto it = e.programCache.find(clave);
    if (it != e.programCache.end()) {
        out = it->second;
        return bgfx::isValid(out);
    }
    // Returns before anything is cached, so the same key can still succeed once both shaders
    // exist.
    if (!bgfx::isValid(vs) || !bgfx::isValid(fs))
        return false;
    // The false keeps the shaders alive apart from the program, since one shader can take part in
    // several pairs.
    out = bgfx::createProgram(vs, fs, false);
    e.programCache[clave] = out;
    return bgfx::isValid(out);
}

// Chooses the program from the bound vertex and pixel program ids, where 0 means none bound. False
// means the draw is to be dropped.
bool programaActual(bgfx::ProgramHandle& out)
{
    Estado& e = estado();
    uint32_t V = e.shadow.vertexProgram, P = e.shadow.pixelProgram;
    if (V == 0 && P == 0) {
        // A nonzero bias[1] takes precedence over the permutations. progPend draws only the first
        // texture stage, so the first draw that has a second one active prints a notice, once.
        if (e.bias[1] != 0.0f && bgfx::isValid(e.progPend)) {
            if (e.shadow.stage[1][0] != 1 && !pendingWarningGiven()) {
                pendingWarningGiven() = true;
                std::fprintf(stderr,
                             "rwgpu_bgfx: AVISO SLOPESCALEDEPTHBIAS con más de una etapa: se dibuja solo la etapa 0\n");
            }
            out = e.progPend;
            return true;
        }
        // Departure [no-profile-fixed-program]: a renderer without a pack
        // profile (the no-op one among them) draws with the built-in fixed
        // program rather than dropping every fixed-function draw.
        if (renderer() == bgfx::RendererType::Noop || !ffp::hasProfile()) {
            out = e.programFixed;
            return bgfx::isValid(out);
        }
        out = ffp::permutacion();
        return bgfx::isValid(out);
    }
    Programa* pv = program(V);
    Programa* pp = program(P);
    if (P != 0) {
        bgfx::ShaderHandle vs = pv ? pv->shader : e.vsFixed;
        bgfx::ShaderHandle fs = pp ? pp->shader : e.fsFixed;
        if (!bgfx::isValid(vs) || !bgfx::isValid(fs))
            return false;
        // The vertex id goes in the high half and the pixel id in the low half: 3 and 7 give
        // 0x0000000300000007. A 0 in either half stands for the built-in shader, a meaning the
        // keys further down share, so equal keys always name the same pair.
        uint64_t clave = (uint64_t(pv ? V : 0) << 32) | (pp ? P : 0);
        return cachedProgram(clave, vs, fs, out);
    }
    if (pv) {
        if (!bgfx::isValid(pv->shader))
            return false;
        // Departure [no-profile-fixed-program]: the built-in fragment shader
        // stands in for the permutation a renderer without a profile lacks.
        if (!ffp::hasProfile() && renderer() != bgfx::RendererType::Noop) {
            uint64_t clave = uint64_t(V) << 32;
            return cachedProgram(clave, pv->shader, e.fsFixed, out);
        }
        out = ffp::programaConVs(pv->shader);
        return bgfx::isValid(out);
    }
    return cachedProgram(0, e.vsFixed, e.fsFixed, out);
}

// The vertex program is tested first because it reads the caller's own layout, whether or not a
// pixel program is bound too.
Mode currentMode()
{
    const RwGpuShadow& s = estado().shadow;
    if (s.vertexProgram)
        return Mode::Direct;
    if (s.pixelProgram)
        return Mode::Canonical;
    return Mode::Ffp;
}

// A dynamic buffer's vertices of one draw, from its CPU copy into a
// transient buffer in the layout the draw's mode needs.
bool dynamicVertices(const Buffer& vb, const RwGpuVertexFormat& format, Mode modo, int baseVertex,
                       unsigned vertexCount)
{
    // A negative base counts as 0. The sum is done in 64 bits so that it cannot wrap before the
    // size test: base 10, 4 vertices and stride 24 need 336 bytes in the buffer.
    const uint64_t first = uint64_t(std::max(baseVertex, 0));
    if (vertexCount == 0 || (first + vertexCount) * format.stride > vb.datos.size())
        return false;
    const uint8_t* src = vb.datos.data() + first * format.stride;
    bgfx::VertexLayout direct;
    const bgfx::VertexLayout* layout;
    switch (modo) {
    case Mode::Direct:
        if (!layoutDirecto(format, direct))
            return false;
        layout = &direct;
        break;
    case Mode::Canonical: layout = &estado().vcanon; break;
    default: layout = &ffp::layout(); break;
    }
    // bgfx may hand out fewer vertices than asked for when its per-frame transient space runs low,
    // so the draw is dropped here instead of writing past a short buffer.
    if (bgfx::getAvailTransientVertexBuffer(vertexCount, *layout) < vertexCount)
        return false;
    bgfx::TransientVertexBuffer tvb;
    bgfx::allocTransientVertexBuffer(&tvb, vertexCount, *layout);
    if (!tvb.data)
        return false;
    switch (modo) {
    case Mode::Direct: std::memcpy(tvb.data, src, size_t(vertexCount) * format.stride); break;
    case Mode::Canonical: aCanonico(format, src, vertexCount, tvb.data); break;
    default: ffp::convertir(format, src, vertexCount, tvb.data); break;
    }
    // Indices count from the first vertex drawn, which the copy starts at.
    bgfx::setVertexBuffer(0, &tvb, 0, vertexCount);
    return true;
}

// Copies one draw's indices into a transient buffer. The range is not tested here:
// rwgpuDrawIndexed has already checked startIndex + indexCount against the buffer size.
bool dynamicIndices(const Buffer& ib, bool ib32, unsigned startIndex, unsigned indexCount)
{
    if (indexCount == 0 || bgfx::getAvailTransientIndexBuffer(indexCount, ib32) < indexCount)
        return false;
    bgfx::TransientIndexBuffer tib;
    bgfx::allocTransientIndexBuffer(&tib, indexCount, ib32);
    if (!tib.data)
        return false;
    const size_t bytes = ib32 ? 4 : 2;
    std::memcpy(tib.data, ib.datos.data() + size_t(startIndex) * bytes, size_t(indexCount) * bytes);
    bgfx::setIndexBuffer(&tib);
    return true;
}

// Sets the uniforms, textures, scissor, state and stencil for one draw. It has to run before every
// submit, because send discards the draw state afterwards.
void prepararDraw(RwGpuPrim prim, bool transformado)
{
    Estado& e = estado();
    const RwGpuShadow& s = e.shadow;
    const bgfx::Caps* caps = bgfx::getCaps();
    // The third value tells the shader whether clip-space depth runs from -1 to 1, as in OpenGL,
    // or from 0 to 1.
    float flags[4] = {transformado ? 1.0f : 0.0f, 0.0f, caps && caps->homogeneousDepth ? 1.0f : 0.0f, 1.0f};
    float vp[4] = {float(s.viewport.x), float(s.viewport.y), float(s.viewport.width), float(s.viewport.height)};
    float z[4] = {s.viewport.minZ, s.viewport.maxZ, 0.0f, 0.0f};
    InternalSent& env = e.sent;
    env.flags.send(e.internal[U_FLAGS], flags, 1);
    env.vp.send(e.internal[U_VP], vp, 1);
    env.z.send(e.internal[U_Z], z, 1);
    env.wvp.send(e.internal[U_WVP], e.wvp, 1);
    env.world.send(e.internal[U_WORLD], e.world, 1);
    env.planes.send(e.internal[U_PLANE], &e.planes[0][0], 6);
    env.alpha.send(e.internal[U_ALPHA], e.alpha, 1);
    env.bias.send(e.internal[U_BIAS], e.bias, 1);
    bgfx::setTexture(0, e.internal[S_TEX], textureForStage(s.texture[0], 0), e.sampler0);
    if (s.vertexProgram || s.pixelProgram) {
        for (Uniform& u : e.uniforms) {
            if (!u.inUse || !bgfx::isValid(u.handle) || !u.set)
                continue;
            // A uniform of tipo 3 is a sampler whose first value holds its stage number. Stage 0
            // was bound above, so only 1 to 15 are taken here, and a stage without a live texture
            // gets e.white.
            if (u.tipo == 3) {
                int stageIndex = static_cast<int>(u.values[0]);
                if (stageIndex < 1 || stageIndex > 15)
                    continue;
                Textura* t = textura(s.texture[stageIndex]);
                bgfx::TextureHandle h = (t && bgfx::isValid(t->gpu)) ? t->gpu : e.white;
                // UINT32_MAX tells bgfx to use the sampler flags the texture was created with.
                bgfx::setTexture(static_cast<uint8_t>(stageIndex), u.handle, h, UINT32_MAX);
            } else {
                bgfx::setUniform(u.handle, u.values.data(), static_cast<uint16_t>(u.count));
            }
        }
    }
    // Negative edges are cut to 0 before the casts to 16 bits, where they would wrap. Left -10 and
    // right 90 give x 0 and width 90; a right edge before the left one gives width 0.
    if (s.render[39]) {
        int32_t x = std::max(s.scissor.left, 0), y = std::max(s.scissor.top, 0);
        int32_t w = std::max(s.scissor.right - x, 0), h = std::max(s.scissor.bottom - y, 0);
        bgfx::setScissor(static_cast<uint16_t>(x), static_cast<uint16_t>(y), static_cast<uint16_t>(w),
                         static_cast<uint16_t>(h));
    }
    bgfx::setState(e.stateWord | bitsPrimitive(prim), e.colorBlend);
    // Departure [stencil-off-word-zero]: the back-face word is "none", where the
    // design gives 0xFF00, so the back face follows the front and a stencil that
    // is off sets up no stencil state at all.
    bgfx::setStencil(e.stencilWord, BGFX_STENCIL_NONE);
    // Also needed with a vertex program alone, as the fixed-function path then still supplies the
    // fragment stage.
    if (!s.pixelProgram)
        ffp::preparar();
}

bool transformado(const RwGpuVertexFormat& f)
{
    unsigned n = std::min<unsigned>(f.count, 12);
    for (unsigned i = 0; i < n; ++i)
        if (f.elements[i].attribute == 1)
            return true;
    return false;
}

// Last step of a draw: the vertex buffer, and the index buffer if there is one, must be set
// already.
void send(bgfx::ProgramHandle prog, RwGpuPrim prim, const RwGpuVertexFormat& f)
{
    Estado& e = estado();
    const bool transformed = transformado(f);
    prepararDraw(prim, transformed);
    // The mask keeps six bits, one for each plane sent in U_PLANE.
    prog = ffp::vertexVariant(prog, transformed, (e.shadow.render[RWGPU_RS_CLIPPLANEENABLE] & 0x3F) != 0);
    bgfx::submit(static_cast<bgfx::ViewId>(e.currentView), prog, 0, BGFX_DISCARD_ALL);
    // rwgpuClear reads this count to tell whether the current view can still take a clear.
    ++e.viewDraws;
}

// The view comes first: asegurarVista consumes the viewport and target dirty bits before
// traducirSucio handles the rest.
bool prepareCommon(bgfx::ProgramHandle& prog)
{
    asegurarVista();
    traducirSucio();
    return programaActual(prog);
}

} // namespace rwgpudraw_detail

using namespace rwgpudraw_detail;

// Hands out ids in rising order, which is also the order bgfx runs views in. Once they run out,
// every later request shares the last id: with 256 views, that is 255.
uint16_t takeViewId()
{
    Estado& e = estado();
    const bgfx::Caps* caps = bgfx::getCaps();
    uint32_t maximo = caps ? caps->limits.maxViews : 256;
    if (e.viewsFrame < maximo)
        return static_cast<uint16_t>(e.viewsFrame++);
    return static_cast<uint16_t>(maximo - 1);
}

// Starts a new view on the current target and viewport and records both in lastView, which
// asegurarVista compares against later.
void abrirVista()
{
    Estado& e = estado();
    const RwGpuShadow& s = e.shadow;
    uint16_t id = takeViewId();
    bgfx::FrameBufferHandle fb = viewTarget();
    // By default bgfx sorts draws by state; Sequential keeps them in submission order, which
    // blending and depth-less drawing depend on.
    bgfx::setViewMode(id, bgfx::ViewMode::Sequential);
    bgfx::setViewFrameBuffer(id, fb);
    // Clamps rather than truncates: 70000 becomes 65535, not 4464.
    auto a16 = [](uint32_t v) { return static_cast<uint16_t>(std::min<uint32_t>(v, 0xFFFF)); };
    bgfx::setViewRect(id, a16(s.viewport.x), a16(s.viewport.y), a16(s.viewport.width), a16(s.viewport.height));
    bgfx::setViewClear(id, BGFX_CLEAR_NONE);
    bgfx::setViewScissor(id);
    // The matrices travel in the U_WVP and U_WORLD uniforms, so the view carries none of its own.
    bgfx::setViewTransform(id, nullptr, nullptr);
    e.lastView.viewport = s.viewport;
    std::memcpy(e.lastView.colour, s.colourTarget, sizeof(e.lastView.colour));
    e.lastView.depth = s.depthTarget;
    e.currentView = id;
    e.viewDraws = 0;
    e.viewClear = 0;
}

// Makes sure a view matching the shadow state is open. Must run before anything uses currentView,
// which is negative while no view exists.
void asegurarVista()
{
    Estado& e = estado();
    RwGpuShadow& s = e.shadow;
    if (s.dirty & (RWGPU_DIRTY_VIEWPORT | RWGPU_DIRTY_TARGET)) {
        s.dirty &= ~(RWGPU_DIRTY_VIEWPORT | RWGPU_DIRTY_TARGET);
        // The dirty bits only say that something was set, not that it changed. Switching to
        // another target and back before drawing ends up here with equal values and keeps the
        // view, saving an id.
        if (e.currentView >= 0 && sameViewport(s.viewport, e.lastView.viewport) &&
            sameColors(s.colourTarget, e.lastView.colour)) {
            bool sameDepth = e.lastView.depth == s.depthTarget;
            e.lastView.depth = s.depthTarget;
            if (!sameDepth)
                abrirVista();
            return;
        }
        abrirVista();
        return;
    }
    if (e.currentView < 0)
        abrirVista();
}

// Falls back to e.white when the id names no live texture, so a sampler always has something
// bound.
bgfx::TextureHandle textureForStage(unsigned id, unsigned sampler)
{
    Estado& e = estado();
    Textura* t = textura(id);
    if (!t || !bgfx::isValid(t->gpu))
        return e.white;
    return texMuestreo(*t, e.shadow.sampler[sampler][6]);
}

} // namespace rwgpu

using namespace rwgpu;

extern "C" {

// Records the clear on the view itself rather than drawing it. Values whose flag is not set keep
// what an earlier clear gave them.
void rwgpuClear(unsigned flags, unsigned colour, float depth, unsigned stencil)
{
    if (!running())
        return;
    Estado& e = estado();
    asegurarVista();
    // bgfx clears a view before its first draw, whatever the call order. Once the view has draws,
    // a clear needs a new view or it would take effect ahead of them.
    if (e.viewDraws > 0)
        abrirVista();
    // Moves alpha from the top byte to the bottom, as bgfx expects RGBA: 0xFF102030 becomes
    // 0x102030FF.
    if (flags & 1)
        e.clearColor = (colour << 8) | (colour >> 24);
    if (flags & 2)
        e.clearDepth = depth;
    if (flags & 4)
        e.clearStencil = stencil;
    // Clears with no draw between them add up, so a colour clear followed by a depth clear
    // performs both. The bits 1, 2 and 4 equal bgfx's colour, depth and stencil flags.
    e.viewClear |= flags & 7;
    bgfx::ViewId id = static_cast<bgfx::ViewId>(e.currentView);
    bgfx::setViewClear(id, static_cast<uint16_t>(e.viewClear), e.clearColor, e.clearDepth,
                       static_cast<uint8_t>(e.clearStencil));
    // A view without draws would otherwise be skipped, and its clear with it.
    bgfx::touch(id);
}

// Draws from the caller's memory, which is copied before returning. Gives 1 when the draw was
// submitted and 0 when it was dropped.
int rwgpuDrawImmediate(RwGpuPrim prim, const RwGpuVertexFormat* format, const void* vertices, unsigned vertexCount,
                       const unsigned short* indices, unsigned indexCount)
{
    if (vertexCount == 0 || !vertices || !format || format->stride == 0 || !running())
        return 0;
    Estado& e = estado();
    bgfx::ProgramHandle prog;
    if (!prepareCommon(prog))
        return 0;
    Mode modo = currentMode();
    bgfx::VertexLayout direct;
    const bgfx::VertexLayout* layout;
    switch (modo) {
    case Mode::Direct:
        if (!layoutDirecto(*format, direct))
            return 0;
        layout = &direct;
        break;
    case Mode::Canonical: layout = &e.vcanon; break;
    default: layout = &ffp::layout(); break;
    }
    bool screen = false;
    // Screen vertices already have the layout their program reads, so they skip conversion. If
    // that program is not valid, they take the normal Ffp route.
    if (modo == Mode::Ffp && isScreen(*format)) {
        bgfx::ProgramHandle p = ffp::screenProgram(prog);
        if (bgfx::isValid(p)) {
            prog = p;
            layout = &ffp::screenLayout();
            screen = true;
        }
    }
    std::vector<uint32_t>& idx = e.scratchImmediate;
    bool withIndices = false;
    if (indices) {
        expandir(prim, indices, indexCount, idx);
        if (idx.empty())
            return 0;
        withIndices = true;
    } else if (needsExpansion(prim)) {
        expandir<uint16_t>(prim, nullptr, vertexCount, idx);
        if (idx.empty())
            return 0;
        withIndices = true;
    }
    // With up to 65535 vertices the highest index is 65534, which fits in 16 bits.
    bool indices32 = vertexCount >= 65536;
    if (bgfx::getAvailTransientVertexBuffer(vertexCount, *layout) < vertexCount)
        return 0;
    // Both kinds of space are checked before either is allocated, so a draw whose indices do not
    // fit uses up no vertex space.
    if (withIndices && bgfx::getAvailTransientIndexBuffer(static_cast<uint32_t>(idx.size()), indices32) < idx.size())
        return 0;
    bgfx::TransientVertexBuffer tvb;
    bgfx::allocTransientVertexBuffer(&tvb, vertexCount, *layout);
    if (!tvb.data)
        return 0;
    if (screen || modo == Mode::Direct)
        std::memcpy(tvb.data, vertices, size_t(vertexCount) * format->stride);
    else if (modo == Mode::Canonical)
        aCanonico(*format, vertices, vertexCount, tvb.data);
    else
        ffp::convertir(*format, vertices, vertexCount, tvb.data);
    bgfx::setVertexBuffer(0, &tvb);
    if (withIndices) {
        bgfx::TransientIndexBuffer tib;
        bgfx::allocTransientIndexBuffer(&tib, static_cast<uint32_t>(idx.size()), indices32);
        if (!tib.data)
            return 0;
        if (indices32) {
            std::memcpy(tib.data, idx.data(), idx.size() * sizeof(uint32_t));
        } else {
            auto* dst = reinterpret_cast<uint16_t*>(tib.data);
            for (size_t i = 0; i < idx.size(); ++i)
                dst[i] = static_cast<uint16_t>(idx[i]);
        }
        bgfx::setIndexBuffer(&tib);
    }
    send(prog, prim, *format);
    return 1;
}

// Draws from buffers held by the layer. Static vertex buffers are converted once per format and
// mode and reused; dynamic ones are copied afresh for each draw. Returns 1 if submitted, 0 if
// dropped.
int rwgpuDrawIndexed(RwGpuPrim prim, const RwGpuVertexFormat* format, unsigned vertexBufferId, int baseVertex,
                     unsigned vertexCount, unsigned indexBufferId, unsigned startIndex, unsigned indexCount)
{
    if (!format || format->stride == 0 || !running())
        return 0;
    Buffer* vb = buffer(vertexBufferId);
    Buffer* ib = buffer(indexBufferId);
    if (!vb || vb->datos.empty() || !ib || !(ib->usage & RWGPU_BUFFER_INDEX))
        return 0;
    bool ib32 = (ib->usage & RWGPU_BUFFER_INDEX32) != 0;
    size_t indexSize = ib32 ? 4 : 2;
    // Checked in 64 bits and before any state is touched; every index path below relies on it.
    // Start 6 and count 6 with 16-bit indices need 24 bytes.
    if ((uint64_t(startIndex) + indexCount) * indexSize > ib->datos.size())
        return 0;
    Estado& e = estado();
    bgfx::ProgramHandle prog;
    if (!prepareCommon(prog))
        return 0;
    Mode modo = currentMode();

    // The key has to separate the modes as well as the formats, since each mode stores different
    // bytes for the same vertices. The seed sets Direct apart, and the last xor splits Ffp from
    // Canonical.
    uint64_t clave = 0x14650FB0739D0383ull ^ (e.shadow.vertexProgram ? 0 : 1);
    // Only the elements in use are hashed, so leftovers beyond count cannot cause a second
    // conversion: 3 elements give 20 bytes, 12 or more give 56.
    size_t formatBytes = format->count < 12 ? 8 + 4 * size_t(format->count) : 56;
    const uint8_t* fb = reinterpret_cast<const uint8_t*>(format);
    for (size_t i = 0; i < formatBytes; ++i)
        clave = (clave ^ fb[i]) * 0x100000001B3ull;
    if (modo == Mode::Ffp)
        clave ^= 0xFF9F0000ull;

    if (vb->usage & RWGPU_BUFFER_DYNAMIC) {
        if (!dynamicVertices(*vb, *format, modo, baseVertex, vertexCount))
            return 0;
    } else {
        bgfx::VertexBufferHandle handle{kInvalid};
        for (auto& [k, h] : vb->conversions)
            if (k == clave)
                handle = h;
        if (!bgfx::isValid(handle)) {
            // The whole buffer is converted, not just this draw's range, so later draws with
            // another baseVertex reuse it. A partial vertex at the end is left out: 100 bytes at
            // stride 24 make 4.
            uint32_t cuenta = static_cast<uint32_t>(vb->datos.size() / format->stride);
            const bgfx::Memory* mem;
            bgfx::VertexLayout direct;
            const bgfx::VertexLayout* layout;
            switch (modo) {
            case Mode::Direct:
                // Tested before bgfx memory is allocated, since that memory is released only by
                // handing it to a create call.
                if (!layoutDirecto(*format, direct))
                    return 0;
                layout = &direct;
                mem = bgfx::copy(vb->datos.data(), cuenta * format->stride);
                break;
            case Mode::Canonical:
                layout = &e.vcanon;
                mem = bgfx::alloc(cuenta * kCanonVertex);
                aCanonico(*format, vb->datos.data(), cuenta, mem->data);
                break;
            default:
                layout = &ffp::layout();
                mem = bgfx::alloc(cuenta * ffp::kFfpVertex);
                ffp::convertir(*format, vb->datos.data(), cuenta, mem->data);
                break;
            }
            handle = bgfx::createVertexBuffer(mem, *layout);
            if (!bgfx::isValid(handle))
                return 0;
            vb->conversions.emplace_back(clave, handle);
        }
        bgfx::setVertexBuffer(0, handle, static_cast<uint32_t>(std::max(baseVertex, 0)), vertexCount);
    }
    if (needsExpansion(prim)) {
        std::vector<uint32_t>& idx = e.scratchIndexed;
        // startIndex is applied to the pointer, so the expanded list begins at 0. Expansion
        // repeats indices but makes no new values, so the buffer's own width still fits.
        if (ib32)
            expandir(prim, reinterpret_cast<const uint32_t*>(ib->datos.data()) + startIndex, indexCount, idx);
        else
            expandir(prim, reinterpret_cast<const uint16_t*>(ib->datos.data()) + startIndex, indexCount, idx);
        if (idx.empty())
            return 0;
        if (bgfx::getAvailTransientIndexBuffer(static_cast<uint32_t>(idx.size()), ib32) < idx.size())
            return 0;
        bgfx::TransientIndexBuffer tib;
        bgfx::allocTransientIndexBuffer(&tib, static_cast<uint32_t>(idx.size()), ib32);
        if (!tib.data)
            return 0;
        if (ib32) {
            std::memcpy(tib.data, idx.data(), idx.size() * sizeof(uint32_t));
        } else {
            auto* dst = reinterpret_cast<uint16_t*>(tib.data);
            for (size_t i = 0; i < idx.size(); ++i)
                dst[i] = static_cast<uint16_t>(idx[i]);
        }
        bgfx::setIndexBuffer(&tib);
    } else if (ib->usage & RWGPU_BUFFER_DYNAMIC) {
        if (!dynamicIndices(*ib, ib32, startIndex, indexCount))
            return 0;
    } else {
        // Created from the whole buffer on first use and kept, so each draw only selects its
        // range.
        if (!bgfx::isValid(ib->indices))
            ib->indices = bgfx::createIndexBuffer(bgfx::copy(ib->datos.data(), static_cast<uint32_t>(ib->datos.size())),
                                                  ib32 ? BGFX_BUFFER_INDEX32 : BGFX_BUFFER_NONE);
        bgfx::setIndexBuffer(ib->indices, startIndex, indexCount);
    }
    send(prog, prim, *format);
    return 1;
}

void rwgpuSetHiddenDraws(int hidden)
{
    // Any nonzero value counts as on, and no copy of it is kept here.
    bgfx::setHiddenDraws(hidden != 0);
}

void rwgpuMarkFrameStart(void)
{
    bgfx::markFrameStart();
}

} // extern "C"
