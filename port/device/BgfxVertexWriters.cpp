// Element writers and reader. Normalised fields scale before the conversion;
// no field is clamped, so out-of-range values wrap as the element types do.
#include "port/device/BgfxVertexWriters.h"

#include <cmath>
#include <cstring>

#include "engine/types/RwRGBA.h"
#include "engine/types/RwV2d.h"
#include "engine/types/RwV3d.h"
#include "port/device/BgfxVertexDeclaration.h"

namespace bgfxvertexwriters_detail {

// Converts vectors, packed normals, weights and colours from engine arrays into elements of an
// interleaved vertex buffer, and reads one element back as a vector. The vector and weight writers
// visit the vertices at the given stride and hand each to writeVector, writeScaled or
// writeWeights, which switch on the element type number. Normalised values must be multiplied by
// their scale exactly once before BgfxVertexFieldInt rounds them. Nothing is kept between calls,
// and the caller provides room for count elements at the stride.
template <typename T>
void put(uint8_t* p, T v)
{
    // memcpy lets a field start at any byte offset, where a store through a cast pointer would
    // need alignment.
    std::memcpy(p, &v, sizeof(v));
}

template <typename T>
T get(const uint8_t* p)
{
    T v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

uint8_t u8(float v)
{
    return uint8_t(BgfxVertexFieldInt(v));
}
int16_t s16(float v)
{
    return int16_t(uint16_t(BgfxVertexFieldInt(v)));
}
uint16_t u16(float v)
{
    return uint16_t(BgfxVertexFieldInt(v));
}
// The mask is needed because the fields are joined with OR: -1 becomes 0x3FF, where the full 32
// bits would overwrite the neighbouring fields.
uint32_t f10(float v)
{
    return uint32_t(BgfxVertexFieldInt(v)) & 0x3FF;
}

// The scale of a normalised type, 1 for the others.
float scaleOf(uint32_t type)
{
    // Type 13 shares the bit layout of 14 but stays unscaled. The morph writer takes a result of 1
    // to mean not normalised.
    switch (type) {
    case 4:
    case 8: return 255.0f;
    case 9:
    case 10: return 32767.0f;
    case 11:
    case 12: return 65535.0f;
    case 14: return 511.0f;
    default: return 1.0f;
    }
}

// Writes a vector whose normalised components are already scaled.
void writeScaled(uint32_t type, uint8_t* d, const float v[3])
{
    const float x = v[0], y = v[1], z = v[2];
    // A fourth component is filled with one in the type's own terms: 1 for plain fields, the
    // largest value for normalised ones. Type 4 stores x and z swapped.
    switch (type) {
    case 0: put(d, x); break;
    case 1: put(d, x), put(d + 4, y); break;
    case 2: std::memcpy(d, v, 12); break;
    case 3: std::memcpy(d, v, 12), put(d + 12, 1.0f); break;
    case 4: d[0] = u8(z), d[1] = u8(y), d[2] = u8(x), d[3] = 255; break;
    case 5: d[0] = u8(x), d[1] = u8(y), d[2] = u8(z), d[3] = 1; break;
    case 6:
    case 9: put(d, s16(x)), put(d + 2, s16(y)); break;
    case 7: put(d, s16(x)), put(d + 2, s16(y)), put(d + 4, s16(z)), put<int16_t>(d + 6, 1); break;
    case 10: put(d, s16(x)), put(d + 2, s16(y)), put(d + 4, s16(z)), put<int16_t>(d + 6, 32767); break;
    case 8: d[0] = u8(x), d[1] = u8(y), d[2] = u8(z), d[3] = 255; break;
    case 11: put(d, u16(x)), put(d + 2, u16(y)); break;
    case 12: put(d, u16(x)), put(d + 2, u16(y)), put(d + 4, u16(z)), put<uint16_t>(d + 6, 65535); break;
    case 13:
    case 14: put(d, f10(x) | f10(y) << 10 | f10(z) << 20); break;
    default: break;
    }
}

// For type 8 and x = 0.5 the product is 127.5, which rounds to the even 128.
void writeVector(uint32_t type, uint8_t* d, float x, float y, float z)
{
    const float s = scaleOf(type);
    const float v[3] = {x * s, y * s, z * s};
    writeScaled(type, d, v);
}

uint32_t sizeOf(uint32_t type)
{
    return type < 17 ? D3D9VertexTypeSize[type] : 0;
}

float signed10(uint32_t field)
{
    int32_t v = int32_t(field & 0x3FF);
    return float(v >= 512 ? v - 1024 : v);
}

// Writes the four weights of one vertex. In the normalised types one field is derived from the
// others, so the stored fields add up to the full value while the others do not exceed it;
// rounding each alone could miss by a step.
void writeWeights(uint32_t type, uint8_t* d, const float* w)
{
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3: std::memcpy(d, w, 4 * (type + 1)); break;
    case 5: d[0] = u8(w[0]), d[1] = u8(w[1]), d[2] = u8(w[2]), d[3] = u8(w[3]); break;
    case 6: put(d, s16(w[0])), put(d + 2, s16(w[1])); break;
    case 7:
        for (int i = 0; i < 4; ++i)
            put(d + 2 * i, s16(w[i]));
        break;
    case 13: put(d, f10(w[0]) | f10(w[1]) << 10 | f10(w[2]) << 20); break;
    case 4:
    case 8: {
        // Weights 0.5, 0.5, 0, 0 give b[1] = 128 and b[0] = 127, 255 in total. A first weight of 1
        // or more ignores the rest.
        uint8_t b[4] = {255, 0, 0, 0};
        if (w[0] < 1.0f) {
            for (int i = 1; i < 4; ++i)
                b[i] = u8(w[i] * 255.0f);
            b[0] = uint8_t(255 - (b[1] + b[2] + b[3]));
        }
        if (type == 8)
            std::memcpy(d, b, 4);
        else
            d[0] = b[2], d[1] = b[1], d[2] = b[0], d[3] = b[3];
        break;
    }
    case 9: {
        int16_t s0 = s16(w[0] * 32767.0f);
        // For s0 from 0 to 32767 the XOR equals 32767 - s0: a weight of 0.25 gives 8192 and 24575.
        // w[1] is not read.
        put(d, s0), put(d + 2, int16_t(s0 ^ 0x7FFF));
        break;
    }
    case 10: {
        int16_t s[4];
        for (int i = 1; i < 4; ++i)
            s[i] = s16(w[i] * 32767.0f);
        s[0] = int16_t((s[1] + s[2] + s[3]) ^ 0x7FFF);
        std::memcpy(d, s, 8);
        break;
    }
    case 11: {
        uint16_t u0 = u16(w[0] * 65535.0f);
        put(d, u0), put(d + 2, uint16_t(~u0));
        break;
    }
    case 12: {
        uint16_t u[4];
        for (int i = 1; i < 4; ++i)
            u[i] = u16(w[i] * 65535.0f);
        u[0] = uint16_t(~(u[1] + u[2] + u[3]));
        std::memcpy(d, u, 8);
        break;
    }
    case 14: {
        uint32_t packed;
        // The limit is about 1/511, one step of the field. Below it the third weight is dropped
        // and 0.5 gives 256 and 255. Otherwise the first field is the remainder: 0.5, 0.3, 0.2
        // give 256, 153, 102.
        if (w[2] < 0.0019569471f) {
            uint32_t x = f10(w[0] * 511.0f);
            packed = x | ((511 - x) & 0x3FF) << 10;
        } else {
            uint32_t y = f10(w[1] * 511.0f), z = f10(w[2] * 511.0f);
            packed = ((511 - y - z) & 0x3FF) | y << 10 | z << 20;
        }
        put(d, packed);
        break;
    }
    default: break;
    }
}

} // namespace bgfxvertexwriters_detail

using namespace bgfxvertexwriters_detail;

int32_t BgfxVertexFieldInt(float value)
{
    const double r = std::nearbyint(double(value));
    // The negated test also catches NaN, for which both comparisons are false; converting such
    // values to int32_t would be undefined.
    if (!(r >= -2147483648.0 && r < 2147483648.0))
        return 0;
    return int32_t(r);
}

extern "C" {

uint32_t _rpD3D9VertexDeclarationInstV3d(uint32_t type, void* destination, const RwV3d* source, uint32_t count,
                                         uint32_t stride)
{
    auto* d = static_cast<uint8_t*>(destination);
    // One block copy fits only when the vertex holds nothing but this element; a larger stride
    // must skip over the other elements.
    if (type == 2 && stride == 12 && count) {
        std::memcpy(d, source, size_t(count) * 12);
    } else {
        for (uint32_t i = 0; i < count; ++i)
            writeVector(type, d + size_t(i) * stride, source[i].x, source[i].y, source[i].z);
    }
    return sizeOf(type);
}

// Source vectors lie four bytes apart and the fourth byte is unread. Dividing by 128 maps -128 to
// -1 and 127 to 0.9921875.
uint32_t _rpD3D9VertexDeclarationInstV3dComp(uint32_t type, void* destination, const void* source, uint32_t count,
                                             uint32_t stride)
{
    auto* d = static_cast<uint8_t*>(destination);
    const auto* s = static_cast<const int8_t*>(source);
    for (uint32_t i = 0; i < count; ++i, s += 4)
        writeVector(type, d + size_t(i) * stride, s[0] / 128.0f, s[1] / 128.0f, s[2] / 128.0f);
    return sizeOf(type);
}

// Blends two arrays, factor 0 giving start and 1 giving end. The scale is already applied in the
// blend, so the result goes to writeScaled; writeVector would scale it twice.
uint32_t _rpD3D9VertexDeclarationInstV3dMorph(uint32_t type, void* destination, const RwV3d* start, const RwV3d* end,
                                              uint32_t count, uint32_t stride, float factor)
{
    auto* d = static_cast<uint8_t*>(destination);
    const float scale = scaleOf(type);
    const bool normalised = scale != 1.0f;
    for (uint32_t i = 0; i < count; ++i) {
        const float a[3] = {start[i].x, start[i].y, start[i].z};
        const float b[3] = {end[i].x, end[i].y, end[i].z};
        float v[3];
        for (int c = 0; c < 3; ++c)
            v[c] = normalised ? a[c] * (1.0f - factor) * scale + b[c] * factor * scale : a[c] + (b[c] - a[c]) * factor;
        writeScaled(type, d + size_t(i) * stride, v);
    }
    return sizeOf(type);
}

uint32_t _rpD3D9VertexDeclarationInstV2d(uint32_t type, void* destination, const RwV2d* source, uint32_t count,
                                         uint32_t stride)
{
    auto* d = static_cast<uint8_t*>(destination);
    if (type == 1 && stride == 8 && count) {
        std::memcpy(d, source, size_t(count) * 8);
    } else {
        for (uint32_t i = 0; i < count; ++i)
            writeVector(type, d + size_t(i) * stride, source[i].x, source[i].y, 0.0f);
    }
    return sizeOf(type);
}

uint32_t _rpD3D9VertexDeclarationInstWeights(uint32_t type, void* destination, const float* weights, uint32_t count,
                                             uint32_t stride)
{
    auto* d = static_cast<uint8_t*>(destination);
    for (uint32_t i = 0; i < count; ++i)
        writeWeights(type, d + size_t(i) * stride, weights + 4 * size_t(i));
    return sizeOf(type);
}

// Packs each colour with alpha in the top byte and blue in the lowest. Returns 1 when some alpha
// differs from 255, else 0, also for no vertices.
int32_t _rpD3D9VertexDeclarationInstColor(void* destination, const RwRGBA* colours, uint32_t count, uint32_t stride)
{
    auto* d = static_cast<uint8_t*>(destination);
    uint8_t alphas = 0xFF;
    for (uint32_t i = 0; i < count; ++i) {
        const RwRGBA& c = colours[i];
        put(d + size_t(i) * stride, uint32_t(c.alpha) << 24 | uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | c.blue);
        alphas &= c.alpha;
    }
    return alphas != 0xFF;
}

// Undoes the order and scale of writeScaled for one element. Components the type lacks come back
// as 0, and a stored fourth component is ignored.
void _rpD3D9VertexDeclarationUnInstV3d(uint32_t type, RwV3d* out, const void* element)
{
    const auto* e = static_cast<const uint8_t*>(element);
    float v[3] = {0, 0, 0};
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3: std::memcpy(v, e, 4 * (type < 2 ? type + 1 : 3)); break;
    case 4: v[0] = e[2] / 255.0f, v[1] = e[1] / 255.0f, v[2] = e[0] / 255.0f; break;
    case 8: v[0] = e[0] / 255.0f, v[1] = e[1] / 255.0f, v[2] = e[2] / 255.0f; break;
    case 5: v[0] = e[0], v[1] = e[1], v[2] = e[2]; break;
    case 6:
    case 7:
    case 9:
    case 10: {
        const float div = type >= 9 ? 32767.0f : 1.0f;
        const int n = (type == 6 || type == 9) ? 2 : 3;
        for (int i = 0; i < n; ++i)
            v[i] = get<int16_t>(e + 2 * i) / div;
        break;
    }
    case 11:
    case 12:
        for (int i = 0; i < (type == 11 ? 2 : 3); ++i)
            v[i] = get<uint16_t>(e + 2 * i) / 65535.0f;
        break;
    case 13:
    case 14: {
        const uint32_t p = get<uint32_t>(e);
        for (int i = 0; i < 3; ++i) {
            const uint32_t f = (p >> (10 * i)) & 0x3FF;
            // The field 0x3FF reads as 1023 in type 13 but as -1/511 in type 14, whose fields are
            // signed.
            v[i] = type == 13 ? float(f) : signed10(f) / 511.0f;
        }
        break;
    }
    default: break;
    }
    *out = RwV3d{v[0], v[1], v[2]};
}

} // extern "C"
