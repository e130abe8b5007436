// Building the descriptor and the two uniform arrays of a transform-and-light
// draw from its state record.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "port/gpu/Rwvs.h"

namespace rwvsbuild_detail {

// Marks an absent slot. The largest slot rwvsDispatch can produce from first = 0 is well below
// 255, so the two cannot be confused.
constexpr uint8_t kNone = 255;

void message(char* out, uint32_t size, const char* text)
{
    if (out && size)
        std::snprintf(out, size, "%s", text);
}

// Matrices are row-major for row vectors, so one output component is the dot product of the vector
// with a column; storing columns gives one register per component.
void columna(const float m[16], int c, float out[4])
{
    for (int r = 0; r < 4; ++r)
        out[r] = m[r * 4 + c];
}

void copy4(float out[4], const float in[4])
{
    std::memcpy(out, in, 4 * sizeof(float));
}

void set4(float out[4], float a, float b, float c, float d)
{
    out[0] = a, out[1] = b, out[2] = c, out[3] = d;
}

// Rows of the inverse of the upper-left 3 x 3 (w = 0), in double precision.
void inverse3(const float m[16], float out[3][4])
{
    const double a = m[0], b = m[1], c = m[2], d = m[4], e = m[5], f = m[6], g = m[8], h = m[9], i = m[10];
    double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // A singular matrix would divide by zero; with 1 the result is the plain adjugate, which stays
    // finite for finite input.
    if (det == 0.0)
        det = 1.0;
    const double inv[3][3] = {{(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det},
                              {(f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det},
                              {(d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det}};
    // Dotting a normal with these rows multiplies it by the inverse transpose, which keeps it
    // perpendicular under uneven scaling.
    for (int r = 0; r < 3; ++r)
        set4(out[r], float(inv[r][0]), float(inv[r][1]), float(inv[r][2]), 0.0f);
}

// w = 1 transforms a point; w = 0 drops the translation, as a direction needs.
void byMatrix(const float p[3], const float m[16], float w, float out[3])
{
    for (int c = 0; c < 3; ++c)
        out[c] = p[0] * m[c] + p[1] * m[4 + c] + p[2] * m[8 + c] + w * m[12 + c];
}

// Picks where a material colour comes from: 1 or 2 for a vertex colour, 0 for the material. A
// source the vertex does not carry falls back to 0.
float entropy(uint32_t source, const RwvsState& s)
{
    if (source == 1 && s.color0)
        return 1.0f;
    if (source == 2 && s.color1)
        return 2.0f;
    return 0.0f;
}

// Fills seven registers, with position and direction taken into view space.
void writeLight(const RwvsLight& l, const float view[16], float (*uf)[4])
{
    copy4(uf[0], l.diffuse);
    copy4(uf[1], l.specular);
    copy4(uf[2], l.ambient);
    float p[3];
    byMatrix(l.position, view, 1.0f, p);
    set4(uf[3], p[0], p[1], p[2], l.range);
    float d[3];
    byMatrix(l.direction, view, 0.0f, d);
    const float len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // A zero direction is left as zero instead of being divided by its length.
    if (len > 0.0f)
        d[0] /= len, d[1] /= len, d[2] /= len;
    set4(uf[4], d[0], d[1], d[2], float(l.type));
    set4(uf[5], l.attenuation0, l.attenuation1, l.attenuation2, l.falloff);
    // Cosines of the half angles, so a cone test can compare them with a dot product.
    set4(uf[6], std::cos(l.theta / 2.0f), std::cos(l.phi / 2.0f), 0.0f, 0.0f);
}

// Adds to counts by light type, so the caller must zero it first. Disabled lights are skipped
// before their type is checked.
bool countLights(const RwvsState& s, uint32_t counts[4], char* msg, uint32_t size)
{
    for (const RwvsLight& l : s.lights) {
        if (!l.enabled)
            continue;
        if (l.type < 1 || l.type > 3) {
            if (msg && size)
                std::snprintf(msg, size, "tipo de luz %u", l.type);
            return false;
        }
        ++counts[l.type];
    }
    return true;
}

uint32_t descriptorDe(const RwvsState& s, const uint32_t counts[4])
{
    // Reorders the Direct3D fog modes (none, exp, exp2, linear) to 0, 2, 3, 1, so linear becomes
    // 1.
    static const uint32_t conv[4] = {0, 2, 3, 1};
    const uint32_t fog = s.fogEnable ? conv[s.fogVertexMode & 3] : 0;
    // One directional light, one coordinate set, a colour and normals give 0x1 | 0x1000 | 0x100000
    // | 0x200000 = 0x301001.
    return (counts[3] & 0xF) | (counts[1] & 0xF) << 4 | (counts[2] & 0xF) << 8 | (s.texCoordSets & 0xF) << 12 |
           (s.morph ? 1u : 0u) << 16 | (s.weightList & 7) << 17 | (s.color0 ? 1u : 0u) << 20 | (s.normalsIn ? 1u : 0u) << 21 |
           (s.normalizeNormals ? 1u : 0u) << 22 | fog << 24;
}

bool stages(const RwvsState& s, float (*uf)[4], char* msg, uint32_t size)
{
    for (int i = 0; i < 8; ++i) {
        const uint32_t tci = s.texCoordIndex[i];
        const uint32_t ttff = s.textureTransformFlags[i] & 0xFF;
        if (tci >= 0x30000) {
            if (msg && size)
                std::snprintf(msg, size, "TCI 0x%X no soportado", tci);
            return false;
        }
        if ((tci & 0xFFFF) > 7 || ttff > 4) {
            if (msg && size)
                std::snprintf(msg, size, "etapa con TEXCOORDINDEX/TTFF fuera de rango (0x%X)", tci);
            return false;
        }
        // Packs a stage into one float. Index 0x10002 with two transformed coordinates gives 1 +
        // 16 + 128 = 145. The matrices follow in registers 16 to 47.
        uf[14 + i / 4][i % 4] = float((tci >> 16) + 8 * (tci & 0xFFFF) + 64 * ttff);
        for (int c = 0; c < 4; ++c)
            columna(s.texturas[i], c, uf[16 + 4 * i + c]);
    }
    return true;
}

} // namespace rwvsbuild_detail

using namespace rwvsbuild_detail;

// Skips enabled lights of unknown type, where rwvsArmar refuses the whole state.
uint32_t RwvsDescriptor(const RwvsState& s)
{
    uint32_t counts[4] = {};
    for (const RwvsLight& l : s.lights)
        if (l.enabled && l.type >= 1 && l.type <= 3)
            ++counts[l.type];
    return descriptorDe(s, counts);
}

extern "C" {

void mul(const float a[16], const float b[16], float out[16])
{
    float r[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r[i * 4 + j] =
                a[i * 4] * b[j] + a[i * 4 + 1] * b[4 + j] + a[i * 4 + 2] * b[8 + j] + a[i * 4 + 3] * b[12 + j];
    std::memcpy(out, r, sizeof(r));
}

uint32_t rwvsParteEstatica(uint32_t d)
{
    // Drops the light counts and the normalising bit, which reach the program as uniforms instead:
    // 0x301001 becomes 0x301000.
    return d & 0xFF3FF000u;
}

int rwvsPlainTexCoords(const float uf[][4])
{
    // The code the vertex program reads a stage by: generation + 8 * set + 64 * transform count.
    for (int i = 0; i < 4; ++i) {
        const float code = uf[14 + i / 4][i % 4];
        // Below 63.5 means a transform count of 0. The negated form also turns away NaN.
        if (!(code >= 0.0f && code < 63.5f))
            return 0;
        const int generation = int(code + 0.5f) % 8;
        if (generation == 1 || generation == 2)
            return 0;
    }
    return 1;
}

int rwvsIndiceVariante(uint32_t d)
{
    const uint32_t sets = (d >> 12) & 0xF, morph = (d >> 16) & 1, weights = (d >> 17) & 7;
    const uint32_t colour = (d >> 20) & 1, normals = (d >> 21) & 1, fog = (d >> 24) & 3;
    if (weights > 4 || (d & 0xFC000000u) || sets > 2)
        return -1;
    // Mixed-radix index: 0x301000 gives (0 * 4 + 3) * 3 + 1 = 10, and the largest valid
    // combination gives 479, the last of the 480.
    return int((((fog + 4 * morph + 8 * weights) * 4 + 2 * colour + normals) * 3) + sets);
}

void rwvsDispatch(const uint8_t d[4], uint32_t first, uint32_t, uint8_t slots[5])
{
    const uint32_t dir = d[0] & 0xF, point = d[0] >> 4, spot = d[1] & 0xF;
    const bool morph = d[2] & 1;
    const uint32_t weights = (d[2] >> 1) & 7;
    const uint32_t fog = d[3] & 3;
    // Five fixed registers, then two per directional light, two per point and four per spot light,
    // plus one for each started group of four points or spots. One directional and two points give
    // 5 + 2 + 5 = 12.
    uint32_t next =
        first + 5 + 2 * dir + (point ? 2 * point + (point + 3) / 4 : 0) + (spot ? 4 * spot + (spot + 3) / 4 : 0);
    for (int i = 0; i < 5; ++i)
        slots[i] = kNone;
    if (fog)
        slots[1] = uint8_t(next++);
    if (morph)
        slots[3] = uint8_t(next++);
    // Bones come last because their length varies.
    if (weights)
        slots[4] = uint8_t(next);
}

// Returns 1 on success, or 0 with a message. The descriptor and arrays may already be partly
// written on failure, so they are usable only after a 1.
int rwvsArmar(const RwvsState* sp, uint32_t* descriptor, uint8_t slots[5], float uc[][4], float uf[][4], char* msg,
              uint32_t size)
{
    std::memset(uc, 0, sizeof(float) * 4 * kRwvsUc);
    std::memset(uf, 0, sizeof(float) * 4 * kRwvsUf);
    message(msg, size, "");
    const RwvsState& s = *sp;
    uint32_t counts[4] = {};
    if (!countLights(s, counts, msg, size))
        return 0;
    const uint32_t d = descriptorDe(s, counts);
    if (descriptor)
        *descriptor = d;
    if (s.texCoordSets > 2 || s.weightList > 4 || s.texCoordSets > 15 || s.weightList > 7) {
        if (msg && size)
            std::snprintf(msg, size, "descriptor 0x%08X fuera de tabla", d);
        return 0;
    }
    const uint8_t bytes[4] = {uint8_t(d), uint8_t(d >> 8), uint8_t(d >> 16), uint8_t(d >> 24)};
    rwvsDispatch(bytes, 0, kRwvsUc, slots);
    // Each bone takes three registers. One directional light, fog and morph put the first bone at
    // 9, and 9 + 3 * 48 = 153 exceeds 152, so 48 bones are refused.
    if (s.bones > 48 || (s.weightList && slots[4] + 3 * s.bones > kRwvsUc)) {
        if (msg && size)
            std::snprintf(msg, size, "%u huesos no entran en u_c", s.bones);
        return 0;
    }
    float wv[16], wvp[16];
    mul(s.world, s.view, wv);
    mul(wv, s.projection, wvp);
    for (int c = 0; c < 4; ++c)
        columna(wvp, c, uc[c]);
    set4(uc[4], float((s.ambient >> 16) & 0xFF) / 255.0f, float((s.ambient >> 8) & 0xFF) / 255.0f,
         float(s.ambient & 0xFF) / 255.0f, float(s.ambient >> 24) / 255.0f);
    const uint32_t fog = (d >> 24) & 3;
    if (fog == 1) {
        const float span = s.fogEnd - s.fogStart;
        // Scale and offset for linear fog: start 10 and end 20 give -0.1 and 2, so distance 15
        // yields 0.5.
        set4(uc[slots[1]], -1.0f / span, s.fogEnd / span, 0.0f, 1.0f);
    } else if (fog) {
        // 1.442695 is 1 / ln 2, which turns the natural exponent into a power of two.
        set4(uc[slots[1]], s.fogDensity * 1.442695f, 0.0f, 0.0f, 1.0f);
    }
    if (slots[3] != kNone)
        set4(uc[slots[3]], 1.0f - s.factorMorph, s.factorMorph, 1.0f, 0.0f);
    if (slots[4] != kNone)
        for (uint32_t b = 0; b < s.bones; ++b)
            for (int c = 0; c < 3; ++c)
                columna(s.boneMatrices[b], c, uc[slots[4] + 3 * b + c]);
    for (int c = 0; c < 3; ++c)
        columna(wv, c, uf[c]);
    inverse3(wv, &uf[3]);
    copy4(uf[6], s.material.diffuse);
    copy4(uf[7], s.material.ambient);
    copy4(uf[8], s.material.specular);
    copy4(uf[9], s.material.emissive);
    set4(uf[10], s.material.power, s.lighting ? 1.0f : 0.0f, s.specularEnable ? 1.0f : 0.0f,
         s.localViewer ? 1.0f : 0.0f);
    // Without vertex colours the register keeps the zeros from the clearing above, meaning the
    // material for all four.
    if (s.colorVertex)
        set4(uf[11], entropy(s.diffuseSource, s), entropy(s.ambientSource, s), entropy(s.specularSource, s),
             entropy(s.emissiveSource, s));
    set4(uf[13], float(slots[1]), float(slots[3]), float(slots[4]), 255.0f);
    if (!stages(s, uf, msg, size))
        return 0;
    uint32_t n = 0;
    // Enabled lights are packed without gaps. Eight of them end at 48 + 7 * 8 = 104, exactly
    // kRwvsUf. countLights has already vouched for their types.
    for (const RwvsLight& l : s.lights)
        if (l.enabled)
            writeLight(l, s.view, &uf[48 + 7 * n++]);
    set4(uf[12], float(n), s.normalizeNormals ? 1.0f : 0.0f, s.reserved ? 1.0f : 0.0f, s.color1 ? 1.0f : 0.0f);
    return 1;
}

} // extern "C"
