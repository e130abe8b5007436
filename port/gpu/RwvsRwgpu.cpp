// The variant context over the GPU layer: uniforms, programs made lazily per
// variant from the blobs a loader finds, and the state taken from the shadow.
#include <cstdio>
#include <cstring>

#include "port/gpu/RwGpuStates.h"
#include "port/gpu/Rwvs.h"

namespace rwvsrwgpu_detail {

// Turns a render state into a bound program and its two uniform arrays. rwvsRwgpuIniciar comes
// first, as it stores the loader and creates the uniform ids; rwvsEstadoDesdeSombra can then fill
// a state, and rwvsRwgpuAplicarZ packs it, finds or makes the program and sets it with the
// uniforms. Programs stay cached in the context until rwvsRwgpuTerminar destroys them. The packed
// arrays g_uc and g_uf are shared by all contexts and written again on each apply, so two applies
// must not overlap.
float g_uc[kRwvsUc][4];
float g_uf[kRwvsUf][4];

float rwvsBitsAFloat(uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// Marks a plain-form slot whose program could not be made, so the loader is not asked again on
// each apply. It has to differ from 0, which means not tried yet.
constexpr uint32_t kRwvsNoProgram = UINT32_MAX;

// The program of a static part from the loader's binaries, 0 when there is none (msg says why).
uint32_t rwvsProgramOf(RwvsContext* c, uint32_t part, char* msg, uint32_t size)
{
    const RwvsBlob* blobs = nullptr;
    uint32_t count = 0;
    if (!c->theLoader || !c->theLoader(c->user, part, &blobs, &count) || !blobs || !count) {
        if (msg && size)
            std::snprintf(msg, size, "sin binarios para la variante 0x%08X", part);
        return 0;
    }
    // Eight is the limit handed on: with a count of 10, the last two blobs are ignored.
    RwGpuShaderBinary binaries[8];
    const uint32_t n = count < 8 ? count : 8;
    for (uint32_t i = 0; i < n; ++i)
        binaries[i] = RwGpuShaderBinary{int32_t(blobs[i].renderer), blobs[i].data, blobs[i].size};
    const uint32_t program = rwgpuProgramCreate(0, binaries, n);
    if (!program && msg && size)
        std::snprintf(msg, size, "rwgpuProgramCreate falló para 0x%08X", part);
    return program;
}

} // namespace rwvsrwgpu_detail

using namespace rwvsrwgpu_detail;

extern "C" {

// Resets the context without destroying what it holds, so one in use must go through
// rwvsRwgpuTerminar first. After a result of 0, rwvsRwgpuTerminar still releases whichever uniform
// was created.
int rwvsRwgpuIniciar(RwvsContext* c, RwvsLoader loader, void* user)
{
    if (!c)
        return 0;
    *c = RwvsContext{};
    c->theLoader = loader;
    c->user = user;
    c->uC = rwgpuUniformCreate("u_c", 0, kRwvsUc);
    c->uF = rwgpuUniformCreate("u_f", 0, kRwvsUf);
    return c->uC && c->uF;
}

void rwvsRwgpuTerminar(RwvsContext* c)
{
    if (!c)
        return;
    // The cache mixes ids, zeros and the marker; the marker is no id and must not reach
    // rwgpuProgramDestroy.
    for (uint32_t p : c->programs)
        if (p && p != kRwvsNoProgram)
            rwgpuProgramDestroy(p);
    if (c->uC)
        rwgpuUniformDestroy(c->uC);
    if (c->uF)
        rwgpuUniformDestroy(c->uF);
    *c = RwvsContext{};
}

// Any failure returns 0 before the first set call, so the program and uniforms bound earlier stay
// in place. The descriptor is written even when packing fails.
int rwvsRwgpuAplicarZ(RwvsContext* c, const RwvsState* s, const float* depth, uint32_t* descriptor, char* msg,
                      uint32_t size)
{
    uint32_t d = 0;
    uint8_t slots[5];
    const int ok = rwvsArmar(s, &d, slots, g_uc, g_uf, msg, size);
    if (descriptor)
        *descriptor = d;
    if (!ok)
        return 0;
    const int variantIndex = rwvsIndiceVariante(d);
    if (variantIndex < 0)
        return 0;
    uint32_t program = 0;
    // Departure [rwvs-plain-texcoord-forms]: each variant also has a form that takes the coordinate sets as they
    // come, drawn while u_f asks for no generation or transform. A data folder from before these forms has none of
    // them: the full variant draws the same.
    uint32_t& plain = c->programs[kRwvsVariants + variantIndex];
    if (plain != kRwvsNoProgram && rwvsPlainTexCoords(g_uf)) {
        // The null message keeps a missing plain form silent, because the full variant is tried
        // next.
        if (!plain)
            plain = rwvsProgramOf(c, rwvsParteEstatica(d) | kRwvsPlainTexCoords, nullptr, 0);
        if (!plain)
            plain = kRwvsNoProgram;
        else
            program = plain;
    }
    if (!program) {
        // A failure leaves 0 here, so unlike the plain form the full variant is asked for again on
        // the next call.
        uint32_t& full = c->programs[variantIndex];
        if (!full)
            full = rwvsProgramOf(c, rwvsParteEstatica(d), msg, size);
        if (!full)
            return 0;
        program = full;
    }
    if (depth) {
        // Bones take three rows each from slots[4] on, and row 151 is needed for the depth vector.
        // From row 31, 40 bones end at row 150 and pass, while 41 give 154 and are refused. A slot
        // of 255 skips the test.
        if (slots[4] != 255 && s->bones && slots[4] + 3 * s->bones > 151) {
            if (msg && size)
                std::snprintf(msg, size, "los huesos llegan a u_c[%d], reservado", 151);
            return 0;
        }
        std::memcpy(g_uc[151], depth, 4 * sizeof(float));
    }
    rwgpuSetProgram(0, program);
    rwgpuSetUniform(c->uC, g_uc, kRwvsUc);
    rwgpuSetUniform(c->uF, g_uf, kRwvsUf);
    return 1;
}

void rwvsEstadoDesdeSombra(const RwGpuShadow* sh, RwvsState* s)
{
    std::memcpy(s->world, sh->transform[0], sizeof(s->world));
    std::memcpy(s->view, sh->transform[1], sizeof(s->view));
    std::memcpy(s->projection, sh->transform[2], sizeof(s->projection));
    std::memset(s->lights, 0, sizeof(s->lights));
    // Enabled lights are packed to the front: with lights 0 and 3 on, they land in entries 0 and
    // 1, and the entries after them keep the zeros set above.
    uint32_t n = 0;
    // The raw copy also needs both structs to keep their fields in the same order, which a size
    // check cannot prove.
    static_assert(sizeof(RwvsLight) == sizeof(RwGpuLight));
    for (const RwGpuLight& l : sh->light)
        if (l.enabled)
            std::memcpy(&s->lights[n++], &l, sizeof(RwvsLight));
    static_assert(sizeof(RwvsMaterial) == sizeof(RwGpuMaterial));
    std::memcpy(&s->material, &sh->material, sizeof(RwvsMaterial));
    const uint32_t* r = sh->render;
    s->lighting = r[RWGPU_RS_LIGHTING];
    s->ambient = r[RWGPU_RS_AMBIENT];
    s->colorVertex = r[RWGPU_RS_COLORVERTEX];
    s->diffuseSource = r[RWGPU_RS_DIFFUSEMATERIALSOURCE];
    s->ambientSource = r[RWGPU_RS_AMBIENTMATERIALSOURCE];
    s->specularSource = r[RWGPU_RS_SPECULARMATERIALSOURCE];
    s->emissiveSource = r[RWGPU_RS_EMISSIVEMATERIALSOURCE];
    s->specularEnable = r[RWGPU_RS_SPECULARENABLE];
    s->localViewer = r[RWGPU_RS_LOCALVIEWER];
    s->normalizeNormals = r[RWGPU_RS_NORMALIZENORMALS];
    s->fogEnable = r[RWGPU_RS_FOGENABLE];
    s->fogVertexMode = r[RWGPU_RS_FOGVERTEXMODE];
    s->reserved = 0;
    // The shadow holds render states as 32-bit words, and these three carry float bits: 0x3F800000
    // must become 1.0, where a plain conversion would give 1065353216.
    s->fogStart = rwvsBitsAFloat(r[RWGPU_RS_FOGSTART]);
    s->fogEnd = rwvsBitsAFloat(r[RWGPU_RS_FOGEND]);
    s->fogDensity = rwvsBitsAFloat(r[RWGPU_RS_FOGDENSITY]);
    for (int i = 0; i < 8; ++i) {
        s->texCoordIndex[i] = sh->stage[i][RWGPU_TSS_TEXCOORDINDEX];
        s->textureTransformFlags[i] = sh->stage[i][RWGPU_TSS_TEXTURETRANSFORMFLAGS];
        // Transforms 0 to 2 were taken above, so the eight texture matrices are 3 to 10, the last
        // of the shadow's eleven.
        std::memcpy(s->texturas[i], sh->transform[3 + i], sizeof(s->texturas[i]));
    }
}

} // extern "C"
