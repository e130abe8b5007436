// The GPU layer's state shadow (Direct3D 9 meanings and values), its setters
// and its translation into bgfx state and stencil words, sampler flags and
// the per-draw uniform values.
#include <cmath>
#include <cstring>

#include "port/gpu/RwGpuInternalState.h"

namespace rwgpu {

namespace rwgpustate_detail {

// Starting values in the order of the render state ids, copied whole into the shadow by
// setDefaults. traducirRender and recomputePlanes read them by plain index, so an entry added in
// the middle shifts the meaning of those after it. Float states are held as bit patterns.
constexpr uint32_t kRenderDefaults[RWGPU_RENDER_STATES] = {
    1,           1, 4, 0,           2,           1,           1, 0,           0,
    8, // 0-9
    3,           3, 2, 0xF,         0,           1,           0, 1,           1,
    0, // 10-19
    0,           0, 0, 0,           0,           0,           0, 0x00000000u, 0x3F800000u,
    0x3F800000u, // 20-29: fog start 0.0, end 1.0, density 1.0
    0xFFFFFFFFu, 0, 8, 0,           0xFFFFFFFFu, 0xFFFFFFFFu, 1, 1,           1,
    0,                                                                           // 30-39
    0,           0, 0, 0x3F800000u, 1,           0,           1, 2,           0, // 40-48: point size 1.0
};

// Indexed by the Direct3D comparison, 1 to 8, and giving bgfx depth bits: 4 (less or equal) gives
// 0x20. Entry 0 repeats entry 8, always pass, and traducirRender sends an index of 9 or more
// there.
constexpr uint64_t s_cmpDepth[9] = {0x80, 0x70, 0x10, 0x30, 0x20, 0x50, 0x60, 0x40, 0x80};
constexpr uint32_t s_cmpStencil[9] = {0x80000, 0x70000, 0x10000, 0x30000, 0x20000, 0x50000, 0x60000, 0x40000, 0x80000};
// Direct3D stencil operations 1 to 8 as bgfx bits for a failed stencil test. The next two tables
// hold the same codes 4 and 8 bits higher, for depth fail and depth pass. Entry 0 equals entry 1,
// keep, so an invalid operation leaves the stored value alone.
constexpr uint32_t s_opFailS[9] = {0x100000, 0x100000, 0x0, 0x200000, 0x400000, 0x600000, 0x700000, 0x300000, 0x500000};
constexpr uint32_t s_opFailZ[9] = {0x1000000, 0x1000000, 0x0,       0x2000000, 0x4000000,
                                   0x6000000, 0x7000000, 0x3000000, 0x5000000};
constexpr uint32_t s_opPassZ[9] = {0x10000000, 0x10000000, 0x0,        0x20000000, 0x40000000,
                                   0x60000000, 0x70000000, 0x30000000, 0x50000000};
// Factors placed in the colour source field; traducirRender shifts them by 4 for the destination
// and the pair by 8 for alpha.
constexpr uint64_t s_rwgpuBlendFactor[16] = {0x2000, 0x1000, 0x2000, 0x3000, 0x4000, 0x5000, 0x6000, 0x7000,
                                             0x8000, 0x9000, 0xA000, 0xB000, 0x5000, 0x6000, 0xC000, 0xD000};

void identity(float m[16])
{
    std::memset(m, 0, 16 * sizeof(float));
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

float asFloat(uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof(f));
    return f;
}

// Bias states arrive as raw float bits that rwgpuSetState does not check, so NaN, infinity and
// magnitudes above 1e30 become 0 here.
float biasSane(uint32_t bits)
{
    float f = asFloat(bits);
    if (std::isnan(f) || std::fabs(f) > 1.0e30f)
        return 0.0f;
    return f;
}

// Row-major product for row vectors. The sums go through a local array, so out may be the same
// storage as a or b.
void multiply(const float a[16], const float b[16], float out[16])
{
    float r[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += a[i * 4 + k] * b[k * 4 + j];
            r[i * 4 + j] = s;
        }
    std::memcpy(out, r, sizeof(r));
}

// Compares bytes, not fields: NaN equals itself and 0.0 differs from -0.0, and a difference in
// padding costs no more than a needless dirty bit. T must be trivially copyable. The result tells
// a setter whether to raise its bit.
template <typename T>
bool change(T& destino, const T& valor)
{
    if (std::memcmp(&destino, &valor, sizeof(T)) == 0)
        return false;
    std::memcpy(&destino, &valor, sizeof(T));
    return true;
}

} // namespace rwgpustate_detail

using namespace rwgpustate_detail;

void setDefaults(int width, int height)
{
    RwGpuShadow& s = estado().shadow;
    // Clearing comes first because the loops below fill in just the non-zero entries.
    std::memset(&s, 0, sizeof(s));
    std::memcpy(s.render, kRenderDefaults, sizeof(s.render));
    for (unsigned st = 0; st < RWGPU_STAGES; ++st) {
        uint32_t* v = s.stage[st];
        v[0] = st == 0 ? 4 : 1;
        v[1] = 2;
        v[2] = 1;
        v[3] = 1;
        v[4] = st == 0 ? 2 : 1;
        v[5] = 2;
        v[6] = 1;
        v[7] = 1;
        v[8] = 1;
        v[9] = st;
    }
    for (unsigned sm = 0; sm < RWGPU_SAMPLERS; ++sm) {
        uint32_t* v = s.sampler[sm];
        v[0] = v[1] = v[2] = 1;
        v[4] = v[5] = 1;
        v[9] = 1;
    }
    for (auto& m : s.transform)
        identity(m);
    s.viewport = {0, 0, static_cast<uint32_t>(width), static_cast<uint32_t>(height), 0.0f, 1.0f};
    s.scissor = {0, 0, width, height};
    s.colourTarget[0] = RWGPU_BACK_BUFFER;
    s.depthTarget = RWGPU_BACK_BUFFER;
    // The translated words still describe the previous state, so everything is flagged for
    // traducirSucio to rebuild.
    markAllDirty();
}

void markAllDirty()
{
    RwGpuShadow& s = estado().shadow;
    s.dirty = RWGPU_DIRTY_ALL;
    s.dirtyStages = 0xFF;
    s.dirtySamplers = 0xFFFF;
}

// Rebuilds the state word, stencil word, alpha test values and bias from the whole render array.
// Values are stored unchecked by rwgpuSetState, so each table index is range-tested here before
// use.
void traducirRender()
{
    Estado& e = estado();
    const uint32_t* r = e.shadow.render;
    // The colour write bits for red, green, blue and alpha have the same values in Direct3D and
    // bgfx, so they pass straight through.
    uint64_t w = r[13] & 0xF;
    // With depth off, depth writes go too, even when r[1] is set, as Direct3D does.
    if (r[0]) {
        w |= s_cmpDepth[r[2] >= 9 ? 0 : r[2]];
        if (r[1])
            w |= BGFX_STATE_WRITE_Z;
    }
    if (r[3]) {
        // An out-of-range source falls back to one and an out-of-range destination to zero, which
        // together amount to no blending.
        uint32_t src = r[4] >= 16 ? 2 : r[4];
        uint32_t dst = r[5] >= 16 ? 1 : r[5];
        uint64_t fs = s_rwgpuBlendFactor[src];
        uint64_t fd = s_rwgpuBlendFactor[dst] << 4;
        // Source factors 12 and 13 set both sides in Direct3D, so they override whatever
        // destination r[5] asks for.
        if (src == 12)
            fd = 0x60000;
        if (src == 13)
            fd = 0x50000;
        uint64_t par = fs | fd;
        // The same pair serves colour and alpha. Source 5 with destination 6 gives 0x5000 |
        // 0x60000 = 0x65000, and with the alpha copy 0x6565000.
        w |= par | (par << 8);
        switch (r[6]) {
        case 2: w |= BGFX_STATE_BLEND_EQUATION_SUB; break;
        case 3: w |= BGFX_STATE_BLEND_EQUATION_REVSUB; break;
        case 4: w |= BGFX_STATE_BLEND_EQUATION_MIN; break;
        case 5: w |= BGFX_STATE_BLEND_EQUATION_MAX; break;
        default: break;
        }
    }
    if (r[10] == 2)
        w |= BGFX_STATE_CULL_CW;
    else if (r[10] == 3)
        w |= BGFX_STATE_CULL_CCW;
    e.stateWord = w;

    // Stencil off is word 0, not a stray "no test" word that still carries a
    // read mask into the back-face state.
    // Departure [stencil-off-word-zero]: with stencil off the stencil word is 0, where the design gives 0xFF00 (no
    // test with a full read mask); the renderer reads any non-zero word as a stencil state to set up.
    if (!r[31]) {
        e.stencilWord = BGFX_STENCIL_NONE;
    } else {
        // Reference in bits 0 to 7, read mask in bits 8 to 15, then the comparison and the three
        // operations. Turning on r[31] over the defaults gives 0x80000 | 0xFF00 | 0x11100000 =
        // 0x1118FF00.
        uint32_t st = s_cmpStencil[r[32] >= 9 ? 0 : r[32]] | (r[33] & 0xFF) | ((r[34] & 0xFF) << 8);
        if (r[35] & 0xFF)
            st |= s_opFailS[r[36] >= 9 ? 0 : r[36]] | s_opFailZ[r[37] >= 9 ? 0 : r[37]] |
                  s_opPassZ[r[38] >= 9 ? 0 : r[38]];
        else
            st |= 0x11100000u;
        e.stencilWord = st;
    }
    e.alpha[0] = r[7] ? 1.0f : 0.0f;
    e.alpha[1] = static_cast<float>(r[9]);
    // The alpha reference stays on the 0 to 255 scale; it is not divided down to 0 to 1.
    e.alpha[2] = static_cast<float>(r[8] & 0xFF);
    e.alpha[3] = 0.0f;
    e.bias[0] = biasSane(r[40]);
    e.bias[1] = biasSane(r[41]);
    e.bias[2] = e.bias[3] = 0.0f;
}

void recomputePlanes()
{
    Estado& e = estado();
    uint32_t mask = e.shadow.render[45];
    for (int n = 0; n < 6; ++n) {
        if (mask & (1u << n)) {
            std::memcpy(e.planes[n], e.shadow.clipPlane[n], sizeof(e.planes[n]));
        } else {
            // A disabled plane becomes (0, 0, 0, 1), whose distance is 1 for any point with w = 1,
            // so it cuts nothing and needs no separate switch.
            e.planes[n][0] = e.planes[n][1] = e.planes[n][2] = 0.0f;
            e.planes[n][3] = 1.0f;
        }
    }
}

// Wrap and linear filtering are the zero bits in bgfx, so they add no flag. Mirror-once (5) is
// folded into mirror, and an unknown address mode becomes wrap.
uint32_t traducirSampler(unsigned sampler)
{
    const uint32_t* s = estado().shadow.sampler[sampler];
    auto address = [](uint32_t v, uint32_t mirror, uint32_t clamp, uint32_t border) -> uint32_t {
        switch (v) {
        case 2:
        case 5: return mirror;
        case 3: return clamp;
        case 4: return border;
        default: return 0;
        }
    };
    uint32_t f = address(s[0], 0x1, 0x2, 0x3) | address(s[1], 0x4, 0x8, 0xC) | address(s[2], 0x10, 0x20, 0x30);
    if (s[4] == 0 || s[4] == 1)
        f |= BGFX_SAMPLER_MAG_POINT;
    else if (s[4] == 3)
        f |= BGFX_SAMPLER_MAG_ANISOTROPIC;
    if (s[5] == 0 || s[5] == 1)
        f |= BGFX_SAMPLER_MIN_POINT;
    else if (s[5] == 3)
        f |= BGFX_SAMPLER_MIN_ANISOTROPIC;
    // Anything but linear, including no mipmapping, selects the nearest level.
    if (s[6] != 2)
        f |= BGFX_SAMPLER_MIP_POINT;
    return f;
}

// Brings the derived values up to date with the shadow, redoing just the groups whose dirty bit is
// set.
void traducirSucio()
{
    Estado& e = estado();
    RwGpuShadow& s = e.shadow;
    // The mask of enabled planes is itself a render state, so a render change also has to refresh
    // the planes.
    if (s.dirty & RWGPU_DIRTY_RENDER) {
        traducirRender();
        recomputePlanes();
    } else if (s.dirty & RWGPU_DIRTY_CLIP) {
        recomputePlanes();
    }
    if ((s.dirty & RWGPU_DIRTY_SAMPLER) && (s.dirtySamplers & 1))
        e.sampler0 = traducirSampler(0);
    if (s.dirty & RWGPU_DIRTY_TRANSFORM) {
        float wv[16];
        // Row vectors: world, then view, then projection. Swapping the operands would apply them
        // in the wrong order.
        multiply(s.transform[0], s.transform[1], wv);
        multiply(wv, s.transform[2], e.wvp);
        std::memcpy(e.world, s.transform[0], sizeof(e.world));
    }
    s.dirtyStages = 0;
    s.dirtySamplers = 0;
    // The viewport and target bits survive because nothing here has acted on them; the other bits
    // are dropped, even those with no translation step above.
    s.dirty &= (RWGPU_DIRTY_VIEWPORT | RWGPU_DIRTY_TARGET);
}

} // namespace rwgpu

using namespace rwgpu;

extern "C" {

// Kinds 0, 1 and 2 address render, stage and sampler states; slot is ignored for kind 0. Returns 0
// for a bad kind, slot or id, and 1 otherwise, also when the value was already set.
int rwgpuSetState(int kind, unsigned slot, unsigned id, unsigned value)
{
    RwGpuShadow& s = estado().shadow;
    switch (kind) {
    case 0:
        if (id >= RWGPU_RENDER_STATES)
            return 0;
        if (s.render[id] != value) {
            s.render[id] = value;
            s.dirty |= RWGPU_DIRTY_RENDER;
        }
        return 1;
    case 1:
        if (slot >= RWGPU_STAGES || id >= RWGPU_STAGE_STATES)
            return 0;
        if (s.stage[slot][id] != value) {
            s.stage[slot][id] = value;
            s.dirty |= RWGPU_DIRTY_STAGE;
            s.dirtyStages |= 1u << slot;
        }
        return 1;
    case 2:
        if (slot >= RWGPU_SAMPLERS || id >= RWGPU_SAMPLER_STATES)
            return 0;
        if (s.sampler[slot][id] != value) {
            s.sampler[slot][id] = value;
            s.dirty |= RWGPU_DIRTY_SAMPLER;
            s.dirtySamplers |= 1u << slot;
        }
        return 1;
    default: return 0;
    }
}

void rwgpuSetTransform(unsigned slot, const float matrix[16])
{
    if (slot > 10 || !matrix)
        return;
    RwGpuShadow& s = estado().shadow;
    if (std::memcmp(s.transform[slot], matrix, sizeof(s.transform[slot])) == 0)
        return;
    std::memcpy(s.transform[slot], matrix, sizeof(s.transform[slot]));
    s.dirty |= RWGPU_DIRTY_TRANSFORM;
}

void rwgpuSetViewport(const RwGpuViewport* viewport)
{
    if (!viewport)
        return;
    RwGpuShadow& s = estado().shadow;
    if (change(s.viewport, *viewport))
        s.dirty |= RWGPU_DIRTY_VIEWPORT;
}

void rwgpuSetScissor(const RwGpuScissor* scissor)
{
    if (!scissor)
        return;
    RwGpuShadow& s = estado().shadow;
    // Shares the viewport's dirty bit, so a change to either flags both.
    if (change(s.scissor, *scissor))
        s.dirty |= RWGPU_DIRTY_VIEWPORT;
}

void rwgpuSetLight(unsigned index, const RwGpuLight* light)
{
    if (index > 7 || !light)
        return;
    RwGpuShadow& s = estado().shadow;
    if (change(s.light[index], *light))
        s.dirty |= RWGPU_DIRTY_LIGHT;
}

void rwgpuSetMaterial(const RwGpuMaterial* material)
{
    if (!material)
        return;
    RwGpuShadow& s = estado().shadow;
    if (change(s.material, *material))
        s.dirty |= RWGPU_DIRTY_LIGHT;
}

void rwgpuSetShaderConstants(int pixel, unsigned first, const float* registers, unsigned count)
{
    RwGpuShadow& s = estado().shadow;
    unsigned limit = pixel ? 32 : 256;
    if (!registers || first >= limit)
        return;
    // Clamped by subtraction after first is known to be below the limit, so nothing wraps. Vertex
    // registers from 250 with a count of 10 are cut to 6. A count of 0 compares equal and returns.
    if (count > limit - first)
        count = limit - first;
    float* destino = pixel ? s.pixelConstant[first] : s.vertexConstant[first];
    size_t bytes = size_t(count) * 4 * sizeof(float);
    if (std::memcmp(destino, registers, bytes) == 0)
        return;
    std::memcpy(destino, registers, bytes);
    s.dirty |= RWGPU_DIRTY_CONSTANT;
}

// Writing through this pointer raises no dirty bit, so a caller that changes fields must also flag
// them, for instance with markAllDirty.
RwGpuShadow* rwgpuGetShadow(void)
{
    return &estado().shadow;
}

void rwgpuSetTexture(unsigned stage, unsigned textureId)
{
    if (stage > 15)
        return;
    RwGpuShadow& s = estado().shadow;
    if (s.texture[stage] == textureId)
        return;
    s.texture[stage] = textureId;
    s.dirty |= RWGPU_DIRTY_TEXTURE;
}

int rwgpuSetClipPlane(unsigned index, const float plane[4])
{
    if (index > 5 || !plane)
        return 0;
    RwGpuShadow& s = estado().shadow;
    // The plane is stored even while its bit in render state 45 is off, ready for when it is
    // enabled.
    if (std::memcmp(s.clipPlane[index], plane, sizeof(s.clipPlane[index])) != 0) {
        std::memcpy(s.clipPlane[index], plane, sizeof(s.clipPlane[index]));
        s.dirty |= RWGPU_DIRTY_CLIP;
    }
    return 1;
}

int rwgpuSetRenderTarget(unsigned count, const unsigned ids[], unsigned depthId)
{
    if (count > 4 || (count > 0 && !ids))
        return 0;
    auto aceptable = [](unsigned id) { return id == 0 || id == RWGPU_BACK_BUFFER || textura(id) != nullptr; };
    // Every id is checked before the shadow is touched, so a refused call leaves the earlier
    // targets in place.
    for (unsigned i = 0; i < count; ++i)
        if (!aceptable(ids[i]))
            return 0;
    if (!aceptable(depthId))
        return 0;
    RwGpuShadow& s = estado().shadow;
    // Slots past count are set to 0 instead of keeping their old target.
    uint32_t colour[4] = {0, 0, 0, 0};
    for (unsigned i = 0; i < count; ++i)
        colour[i] = ids[i];
    bool changed = std::memcmp(s.colourTarget, colour, sizeof(colour)) != 0 || s.depthTarget != depthId;
    if (changed) {
        std::memcpy(s.colourTarget, colour, sizeof(colour));
        s.depthTarget = depthId;
        s.dirty |= RWGPU_DIRTY_TARGET;
    }
    return 1;
}

void rwgpuSetProgram(int pixel, unsigned programId)
{
    if (programId != 0 && !program(programId))
        return;
    RwGpuShadow& s = estado().shadow;
    // Exactly 1 selects the pixel program; any other value selects the vertex one.
    uint32_t& destino = pixel == 1 ? s.pixelProgram : s.vertexProgram;
    if (destino == programId)
        return;
    destino = programId;
    s.dirty |= RWGPU_DIRTY_PROGRAM;
}

} // extern "C"
