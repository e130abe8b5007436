// Engine render states and Direct3D 9 render, stage and sampler states over
// the GPU layer. Direct3D 9 states the layer does not model are kept in a
// shadow (so reads return what was written) or counted as errors.
#include "port/device/BgfxD3D9States.h"

#include <cstring>
#include <utility>

#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9Draw.h"
#include "port/device/BgfxD3D9Lights.h"
#include "port/device/BgfxD3D9Programs.h"
#include "port/device/BgfxD3D9Transforms.h"
#include "port/device/BgfxRasterAccess.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"

// While this is nonzero, bindStage0 in the texture entry turns blending on for a stage 0 raster
// even where the engine's own alpha rule left it off.
DWORD g_DXT1AlphaChecker = 0;

namespace bgfxd3d9states_detail {

// What the engine last set, kept in engine units so that BgfxGetRenderState can answer without
// asking the GPU layer. The array is indexed directly by engine state number, 0 to 30. The raster
// and the fog density have fields of their own because they arrive as pointers. The three flags
// are the inputs of BgfxUpdateAlpha, so code that changes one must call it for the GPU layer to
// follow.
struct EngineShadow {
    uint32_t state[31] = {};
    void* raster = nullptr;
    float fogDensity = 1.0f;
    bool vertexAlpha = false;
    bool textureAlpha = false;
    bool alphaTestActive = false;
};

// Routing for Direct3D 9 state numbers. A renderMap entry of 0 or more is a GPU-layer state index,
// -1 means the value lives only in renderShadow, and -2 means the state is unknown and counts as
// an error. In stageMap a negative entry is unsupported. BrwInit must have filled the maps before
// they are read, since a zeroed entry would pass for GPU state 0.
struct D3D9Tables {
    int16_t renderMap[210];
    uint32_t renderShadow[210];
    int16_t stageMap[33];
    // Sampler states 12 and 13 only, at index state - 12.
    uint32_t samplerShadow[16][2];
    DWORD errors = 0;
    DWORD bufferBaseline = 0; // the buffer layer's count at the last reset
    bool initialised = false;
};

EngineShadow& engine()
{
    // Built on first call, so use from another file's static initialiser does not depend on
    // initialisation order.
    static EngineShadow s;
    return s;
}

D3D9Tables& tables()
{
    static D3D9Tables t;
    return t;
}

// GPU-layer render state n receives Direct3D 9 state kD3D9ForGpu[n].
constexpr uint16_t kD3D9ForGpu[48] = {7,   14,  23,  27,  19,  20, 171, 15,  24,  25,  22,  8,   9,   168, 26,  137,
                                      139, 141, 145, 147, 148, 29, 143, 28,  34,  35,  140, 36,  37,  38,  60,  52,
                                      56,  57,  58,  59,  53,  54, 55,  174, 195, 175, 194, 154, 136, 152, 142, 146};

// Gives the float's bit pattern, as Direct3D 9 passes float states in a DWORD: 1.0f becomes
// 0x3F800000. Copying the bytes avoids an aliasing violation.
uint32_t stateBits(float f)
{
    uint32_t v;
    std::memcpy(&v, &f, sizeof(v));
    return v;
}

// Marks a state as shadow-only and sets the value that reads return until it is first written.
void shadow(uint16_t state, uint32_t value)
{
    tables().renderMap[state] = -1;
    tables().renderShadow[state] = value;
}

// Derives the two GPU alpha switches from the engine flags. Either vertex or texture alpha turns
// blending on, and the alpha test runs only while blending is on. With both alpha flags false, an
// active test function still leaves the test disabled.
void BgfxUpdateAlpha()
{
    EngineShadow& s = engine();
    bool blend = s.vertexAlpha || s.textureAlpha;
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_ALPHABLENDENABLE, blend ? 1 : 0);
    rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_ALPHATESTENABLE, blend && s.alphaTestActive ? 1 : 0);
}

// Keeps the low 32 bits of a value passed as a pointer. It suits integer states only: on a 64-bit
// build a real address would be cut, so states 1 and 17 use the original pointer.
uint32_t valor(void* v)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(v));
}

bool inRange(uint32_t v, uint32_t lo, uint32_t hi)
{
    return v >= lo && v <= hi;
}

} // namespace bgfxd3d9states_detail

using namespace bgfxd3d9states_detail;

void BgfxSetImmediateStage0(bool textured)
{
    if (textured) {
        rwgpuSetState(RWGPU_KIND_STAGE, 0, RWGPU_TSS_COLOROP, RWGPU_TOP_MODULATE);
        rwgpuSetState(RWGPU_KIND_STAGE, 0, RWGPU_TSS_COLORARG1, RWGPU_TA_TEXTURE);
        rwgpuSetState(RWGPU_KIND_STAGE, 0, RWGPU_TSS_COLORARG2, RWGPU_TA_DIFFUSE);
        rwgpuSetState(RWGPU_KIND_STAGE, 0, RWGPU_TSS_ALPHAOP, RWGPU_TOP_MODULATE);
        rwgpuSetState(RWGPU_KIND_STAGE, 0, RWGPU_TSS_ALPHAARG1, RWGPU_TA_TEXTURE);
        rwgpuSetState(RWGPU_KIND_STAGE, 0, RWGPU_TSS_ALPHAARG2, RWGPU_TA_DIFFUSE);
    } else {
        // SELECTARG2 passes the second argument through, so the first can keep its old value; the
        // textured branch sets it again when needed.
        rwgpuSetState(RWGPU_KIND_STAGE, 0, RWGPU_TSS_COLOROP, RWGPU_TOP_SELECTARG2);
        rwgpuSetState(RWGPU_KIND_STAGE, 0, RWGPU_TSS_COLORARG2, RWGPU_TA_DIFFUSE);
        rwgpuSetState(RWGPU_KIND_STAGE, 0, RWGPU_TSS_ALPHAOP, RWGPU_TOP_SELECTARG2);
        rwgpuSetState(RWGPU_KIND_STAGE, 0, RWGPU_TSS_ALPHAARG2, RWGPU_TA_DIFFUSE);
    }
}

void BgfxZeroEngineRenderStates()
{
    engine() = EngineShadow{};
}

// Fills the shadow only and sends nothing to the GPU layer. State 12 is not written here, so it
// reads as 0 only if BgfxZeroEngineRenderStates ran first.
void BgfxEngineShadowDefaults()
{
    EngineShadow& s = engine();
    s.state[14] = 0; // fog off
    s.state[16] = 1; // linear
    s.state[15] = 0;
    s.fogDensity = 1.0f;
    s.state[7] = 2;
    s.state[6] = s.state[8] = 1;
    s.state[21] = 0;
    s.state[22] = s.state[23] = s.state[24] = 1;
    s.state[25] = 8;
    s.state[26] = 0;
    s.state[27] = s.state[28] = 0xFFFFFFFFu;
    s.state[9] = 2;
    s.state[13] = 0xFF000000u;
    s.state[2] = s.state[3] = s.state[4] = s.state[5] = 1;
    s.raster = nullptr;
    s.state[10] = 5;
    s.state[11] = 6;
    s.state[29] = 5;
    s.state[30] = 0;
    // Agrees with state 29 being 5 above: any function other than 8 counts as an active test.
    s.alphaTestActive = true;
    s.vertexAlpha = false;
    s.textureAlpha = false;
    s.state[20] = 2;
}

void BgfxForgetTextureRaster(const void* raster)
{
    EngineShadow& s = engine();
    // The address is compared and not dereferenced. A raster that is not the current one leaves
    // the binding alone.
    if (!raster || s.raster != raster)
        return;
    // Cleared so that a later read of state 1 cannot return a pointer to a destroyed raster.
    s.raster = nullptr;
    s.textureAlpha = false;
    rwgpuSetTexture(0, 0);
    BgfxUpdateAlpha();
}

void BgfxD3D9AddError()
{
    ++tables().errors;
}

extern "C" {

// Fills the maps once; later calls return at the flag, so every entry point can call it cheaply.
// Only RwBgfxD3D9Reset clears the flag and makes it run again.
void BrwInit(void)
{
    D3D9Tables& t = tables();
    if (t.initialised)
        return;
    // Everything starts as unknown. The GPU-backed and shadow-only states are then marked over
    // this, so the fill has to come first.
    for (auto& m : t.renderMap)
        m = -2;
    std::memset(t.renderShadow, 0, sizeof(t.renderShadow));
    for (int gpu = 0; gpu < 48; ++gpu)
        t.renderMap[kD3D9ForGpu[gpu]] = static_cast<int16_t>(gpu);
    shadow(16, 1);
    shadow(48, 0);
    for (uint16_t s = 128; s <= 135; ++s)
        shadow(s, 0);
    shadow(151, 0);
    shadow(155, stateBits(1.0f));
    shadow(156, 0);
    shadow(157, 0);
    shadow(158, stateBits(1.0f));
    shadow(159, 0);
    shadow(160, 0);
    shadow(161, 1);
    shadow(162, 0xFFFFFFFFu);
    shadow(163, 0);
    shadow(165, 0);
    shadow(166, stateBits(64.0f));
    shadow(167, 0);
    shadow(170, 0);
    shadow(172, 3);
    shadow(173, 1);
    shadow(176, 0);
    shadow(178, stateBits(1.0f));
    shadow(179, stateBits(1.0f));
    shadow(180, 0);
    shadow(181, 0);
    shadow(182, stateBits(1.0f));
    shadow(183, 0);
    shadow(184, 0);
    shadow(185, 0);
    shadow(186, 1);
    shadow(187, 1);
    shadow(188, 1);
    shadow(189, 8);
    shadow(190, 0xF);
    shadow(191, 0xF);
    shadow(192, 0xF);
    shadow(193, 0xFFFFFFFFu);
    for (uint16_t s = 198; s <= 205; ++s)
        shadow(s, 0);
    shadow(206, 0);
    shadow(207, 2);
    shadow(208, 1);
    shadow(209, 1);
    for (auto& m : t.stageMap)
        m = -2;
    // Pairs of Direct3D 9 stage state and GPU-layer stage state: state 26, for example, goes to
    // GPU index 3. States not listed stay at -2 and are refused.
    const std::pair<int, int> stages[] = {{1, 0},  {2, 1},  {3, 2},  {26, 3},  {4, 4},   {5, 5},
                                          {6, 6},  {27, 7}, {28, 8}, {11, 9},  {24, 10}, {32, 11},
                                          {7, 12}, {8, 13}, {9, 14}, {10, 15}, {22, 16}, {23, 17}};
    for (auto [d3d, gpu] : stages)
        t.stageMap[d3d] = static_cast<int16_t>(gpu);
    std::memset(t.samplerShadow, 0, sizeof(t.samplerShadow));
    t.initialised = true;
}

void RwBgfxD3D9Reset(void)
{
    D3D9Tables& t = tables();
    // Without this the BrwInit call at the end would return at once and the old shadow values
    // would survive.
    t.initialised = false;
    t.errors = 0;
    _rwBgfxD3D9BufReset();
    // Read after the buffer layer's reset, so whatever count it then holds becomes the zero point
    // for RwBgfxD3D9GetErrorCount.
    t.bufferBaseline = _rwBgfxD3D9BufErrores();
    BgfxD3D9TransformsReset();
    BgfxD3D9LightsReset();
    BgfxD3D9ProgramsReset();
    BgfxD3D9TextureCacheReset();
    BrwInit();
}

DWORD RwBgfxD3D9GetErrorCount(void)
{
    // Own errors plus the buffer errors since the reset: with 1 here, a baseline of 5 and a buffer
    // count of 7, the result is 3.
    return tables().errors + (_rwBgfxD3D9BufErrores() - tables().bufferBaseline);
}

// Returns 1 when the state is taken and 0 when the number or value is refused, in which case
// neither shadow nor GPU layer changes. Cases that break store the raw value at the end; cases
// that return have already stored their own form, such as a flag reduced to 0 or 1.
int32_t BgfxSetRenderState(int32_t state, void* value)
{
    EngineShadow& s = engine();
    uint32_t v = valor(value);
    switch (state) {
    case 1: {
        s.raster = value;
        s.textureAlpha = value && BgfxRasterHasAlpha(value);
        rwgpuSetTexture(0, value ? BgfxRasterTextureIdOf(value) : 0);
        BgfxUpdateAlpha();
        return 1;
    }
    case 2:
        if (!inRange(v, 1, 4))
            return 0;
        rwgpuSetState(RWGPU_KIND_SAMPLER, 0, RWGPU_SAMP_ADDRESSU, v);
        rwgpuSetState(RWGPU_KIND_SAMPLER, 0, RWGPU_SAMP_ADDRESSV, v);
        // States 3 and 4 follow the combined state, so a later read of either axis is right.
        s.state[2] = s.state[3] = s.state[4] = v;
        return 1;
    case 3:
    case 4:
        if (!inRange(v, 1, 4))
            return 0;
        rwgpuSetState(RWGPU_KIND_SAMPLER, 0, state == 3 ? RWGPU_SAMP_ADDRESSU : RWGPU_SAMP_ADDRESSV, v);
        break;
    case 5: break;
    case 6:
    case 8: {
        s.state[state] = v ? 1 : 0;
        // Both flags are read back because the GPU states depend on the pair. With test off and
        // write on, depth stays enabled with an always-pass comparison, since Direct3D 9 writes no
        // depth while it is disabled. Only with both off is depth disabled.
        bool test = s.state[6] != 0, write = s.state[8] != 0;
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_ZWRITEENABLE, write ? 1 : 0);
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_ZFUNC, test ? RWGPU_CMP_LESSEQUAL : RWGPU_CMP_ALWAYS);
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_ZENABLE, (test || write) ? 1 : 0);
        return 1;
    }
    case 7:
        if (!inRange(v, 1, 2))
            return 0;
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_SHADEMODE, v);
        break;
    case 9: {
        // Each pair is the min/mag filter, then the mip filter. Value 4 gives {2, 1}: linear
        // within a level, nearest between levels. Row 0 only pads the table, as 0 is refused.
        static const uint32_t pairs[7][2] = {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 1}, {1, 2}, {2, 2}};
        if (!inRange(v, 1, 6))
            return 0;
        rwgpuSetState(RWGPU_KIND_SAMPLER, 0, RWGPU_SAMP_MINFILTER, pairs[v][0]);
        rwgpuSetState(RWGPU_KIND_SAMPLER, 0, RWGPU_SAMP_MAGFILTER, pairs[v][0]);
        rwgpuSetState(RWGPU_KIND_SAMPLER, 0, RWGPU_SAMP_MIPFILTER, pairs[v][1]);
        break;
    }
    case 10:
    case 11:
        if (!inRange(v, 1, 11))
            return 0;
        rwgpuSetState(RWGPU_KIND_RENDER, 0, state == 10 ? RWGPU_RS_SRCBLEND : RWGPU_RS_DESTBLEND, v);
        break;
    case 12:
        s.state[12] = v ? 1 : 0;
        s.vertexAlpha = v != 0;
        BgfxUpdateAlpha();
        return 1;
    case 13: rwgpuSetState(RWGPU_KIND_SAMPLER, 0, RWGPU_SAMP_BORDERCOLOR, v); break;
    case 14:
        s.state[14] = v ? 1 : 0;
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_FOGENABLE, v ? 1 : 0);
        return 1;
    case 15: rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_FOGCOLOR, v); break;
    case 16: {
        if (!inRange(v, 1, 3))
            return 0;
        static const uint32_t tabla[4] = {RWGPU_FOG_NONE, RWGPU_FOG_LINEAR, RWGPU_FOG_EXP, RWGPU_FOG_EXP2};
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_FOGTABLEMODE, tabla[v]);
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_FOGVERTEXMODE, RWGPU_FOG_NONE);
        break;
    }
    case 17: {
        // This state takes a pointer to a float, not the float itself, so null has to be refused
        // before the copy.
        if (!value)
            return 0;
        float d;
        std::memcpy(&d, value, sizeof(d));
        s.fogDensity = d;
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_FOGDENSITY, stateBits(d));
        return 1;
    }
    case 20:
        if (!inRange(v, 1, 3))
            return 0;
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_CULLMODE, v);
        break;
    case 21:
        s.state[21] = v ? 1 : 0;
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_STENCILENABLE, v ? 1 : 0);
        return 1;
    case 22:
    case 23:
    case 24:
        if (!inRange(v, 1, 8))
            return 0;
        // Relies on the three GPU stencil operation constants being consecutive, in the order of
        // engine states 22 to 24. The reference and mask states below depend on the same layout.
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_STENCILFAIL + (state - 22), v);
        break;
    case 25:
        if (!inRange(v, 1, 8))
            return 0;
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_STENCILFUNC, v);
        break;
    case 26:
    case 27:
    case 28: rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_STENCILREF + (state - 26), v); break;
    case 29:
        if (!inRange(v, 1, 8))
            return 0;
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_ALPHAFUNC, v);
        s.state[29] = v;
        // Function 8 lets every pixel pass, so the test can be switched off. With 5 and vertex
        // alpha on, both blending and the test are enabled.
        s.alphaTestActive = v != 8;
        BgfxUpdateAlpha();
        return 1;
    case 30: rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_ALPHAREF, v); break;
    default: return 0; // below 1, above 30, and 18 and 19
    }
    s.state[state] = v;
    return 1;
}

int32_t BgfxGetRenderState(int32_t state, void* out)
{
    if (!out)
        return 0;
    EngineShadow& s = engine();
    switch (state) {
    case 1: *static_cast<void**>(out) = s.raster; return 1;
    case 17: std::memcpy(out, &s.fogDensity, sizeof(float)); return 1;
    case 2:
        // State 2 has an answer only while both axes agree. With U at 1 and V at 3 it writes 0 and
        // reports failure.
        if (s.state[3] == s.state[4]) {
            *static_cast<uint32_t*>(out) = s.state[3];
            return 1;
        }
        *static_cast<uint32_t*>(out) = 0;
        return 0;
    default:
        if (state < 3 || state > 30 || state == 18 || state == 19)
            return 0;
        *static_cast<uint32_t*>(out) = s.state[state];
        return 1;
    }
}

void RwD3D9SetRenderState(DWORD state, DWORD value)
{
    BrwInit();
    // Most calls repeat the value in force: nothing would change, so nothing is dispatched.
    if (const D3D9Tables& c = tables();
        state < 210 && c.renderMap[state] != -2 &&
        (c.renderMap[state] == -1 ? c.renderShadow[state] == value
                                  : rwgpuGetShadow()->render[c.renderMap[state]] == value))
        return;
    // A nonzero result means the emulated device took the call, so the tables and the error count
    // here stay as they are.
    if (_rwBgfxD3D9DispatchSetRenderState(state, value))
        return;
    D3D9Tables& t = tables();
    if (state >= 210 || t.renderMap[state] == -2) {
        ++t.errors;
        return;
    }
    if (t.renderMap[state] == -1) {
        t.renderShadow[state] = value;
        return;
    }
    rwgpuSetState(RWGPU_KIND_RENDER, 0, static_cast<unsigned>(t.renderMap[state]), value);
}

void RwD3D9GetRenderState(DWORD state, void* out)
{
    BrwInit();
    D3D9Tables& t = tables();
    if (!out) {
        ++t.errors;
        return;
    }
    auto* v = static_cast<DWORD*>(out);
    // A refused read still writes 0, so the caller does not go on with an uninitialised value.
    if (state >= 210 || t.renderMap[state] == -2) {
        ++t.errors;
        *v = 0;
        return;
    }
    *v = t.renderMap[state] == -1 ? t.renderShadow[state] : rwgpuGetShadow()->render[t.renderMap[state]];
}

void RwD3D9SetTextureStageState(DWORD stage, DWORD state, DWORD value)
{
    BrwInit();
    // The emulated device is offered every call, the value in force included.
    if (_rwBgfxD3D9DispatchSetTextureStageState(stage, state, value))
        return;
    D3D9Tables& t = tables();
    if (stage > 7 || state > 32 || t.stageMap[state] < 0) {
        ++t.errors;
        return;
    }
    // The value in force changes nothing in the GPU layer, which is not asked.
    if (rwgpuGetShadow()->stage[stage][t.stageMap[state]] == value)
        return;
    rwgpuSetState(RWGPU_KIND_STAGE, stage, static_cast<unsigned>(t.stageMap[state]), value);
}

void RwD3D9SetSamplerState(DWORD sampler, DWORD state, DWORD value)
{
    BrwInit();
    D3D9Tables& t = tables();
    if (sampler > 15 || state > 13 || state == 0) {
        ++t.errors;
        return;
    }
    if (state >= 12) {
        t.samplerShadow[sampler][state - 12] = value;
        return;
    }
    // States 1 to 11 map to GPU sampler states 0 to 10 by subtracting one, which is why state 0 is
    // refused above.
    rwgpuSetState(RWGPU_KIND_SAMPLER, sampler, state - 1, value);
}

} // extern "C"

// Gives 0 for any other sampler or state and counts no error.
DWORD BgfxD3D9SamplerShadow(DWORD sampler, DWORD state)
{
    return (sampler < 16 && (state == 12 || state == 13)) ? tables().samplerShadow[sampler][state - 12] : 0;
}
