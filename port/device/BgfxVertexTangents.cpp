// Tangents of one instanced entry: accumulated per triangle from positions
// and texture coordinates, welded across vertices that share position,
// normal and direction, normalised and written as any element type.
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/types/RwV2d.h"
#include "engine/types/RwV3d.h"
#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9ResEntry.h"
#include "port/device/BgfxVertexDeclaration.h"
#include "port/device/BgfxVertexWriters.h"

namespace bgfxvertextangents_detail {

// Computes one tangent per vertex of an instanced entry. Triangles add their tangents to the
// corners they use, matching vertices are then joined through a remap table, and the sums are
// normalised and converted to the element type asked for. The steps must run in that order,
// because welding compares the summed directions and the final pass follows the remap.
struct V3 {
    float x = 0, y = 0, z = 0;
};

V3 sub(const RwV3d& a, const RwV3d& b)
{
    return V3{a.x - b.x, a.y - b.y, a.z - b.z};
}

float dot(const V3& a, const V3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

struct Inputs {
    const RwV3d* positions;
    // Full normals are preferred; the compressed ones, four signed bytes per vertex, are used when
    // these are null. Both may be null.
    const RwV3d* normals;
    const int8_t* compressed;
    const RwV2d* uv;
    uint32_t count;
};

void addTriangle(const Inputs& in, std::vector<V3>& acc, uint32_t i0, uint32_t i1, uint32_t i2)
{
    if (i0 >= in.count || i1 >= in.count || i2 >= in.count)
        return;
    const RwV2d &t0 = in.uv[i0], &t1 = in.uv[i1], &t2 = in.uv[i2];
    // Solves the two edges for the direction in which u grows. With coordinates (0,0), (1,0) and
    // (0,1) the determinant is 1 and the tangent equals the first edge.
    const float du1 = t1.x - t0.x, dv1 = t1.y - t0.y, du2 = t2.x - t0.x, dv2 = t2.y - t0.y;
    const float det = du1 * dv2 - dv1 * du2;
    // A triangle with no area in texture space has no such direction, and dividing by its
    // determinant would give unusable values.
    if (std::fabs(det) <= 1e-12f)
        return;
    const V3 e1 = sub(in.positions[i1], in.positions[i0]), e2 = sub(in.positions[i2], in.positions[i0]);
    const V3 t{(e1.x * dv2 - e2.x * dv1) / det, (e1.y * dv2 - e2.y * dv1) / det, (e1.z * dv2 - e2.z * dv1) / det};
    for (uint32_t i : {i0, i1, i2}) {
        acc[i].x += t.x;
        acc[i].y += t.y;
        acc[i].z += t.z;
    }
}

void accumulate(const Inputs& in, RxD3D9ResEntryHeader& h, std::vector<V3>& acc)
{
    void* p = nullptr;
    // Without indices no triangle is known, so the sums stay zero. The lock length counts two
    // bytes per index.
    if (!h.indexBuffer || h.totalNumIndex == 0 || _rwBgfxBufferLock(h.indexBuffer, 0, h.totalNumIndex * 2, &p, 0) != 0)
        return;
    const auto* idx = static_cast<const uint16_t*>(p);
    const RxD3D9InstanceData* d = BgfxResEntryMeshes(&h);
    for (uint32_t m = 0; m < h.numMeshes; ++m) {
        // Indices are relative to the mesh's lowest vertex, so minVert is added to reach the
        // entry's vertices.
        const uint32_t start = d[m].startIndex, n = d[m].numIndex, base = d[m].minVert;
        // Summed in 64 bits so that a large start cannot wrap around and pass the test.
        if (uint64_t(start) + n > h.totalNumIndex)
            continue;
        const uint16_t* mi = idx + start;
        // Primitive type 5 is a triangle strip, where each index after the second completes a
        // triangle: 5 indices make 3.
        if (h.primType == 5) {
            for (uint32_t i = 0; i + 2 < n; ++i) {
                uint32_t a = mi[i] + base, b = mi[i + 1] + base, c = mi[i + 2] + base;
                // Repeated indices are the joints between strips and cover no area.
                if (a == b || b == c || a == c)
                    continue;
                // Every second strip triangle winds the other way; swapping its ends matches the
                // others.
                if (i % 2)
                    std::swap(a, c);
                addTriangle(in, acc, a, b, c);
            }
        } else {
            // A list takes indices in threes; one or two left over are ignored.
            for (uint32_t i = 0; i + 2 < n; i += 3)
                addTriangle(in, acc, mi[i] + base, mi[i + 1] + base, mi[i + 2] + base);
        }
    }
    _rwBgfxBufferUnlock(h.indexBuffer);
}

V3 normalOf(const Inputs& in, uint32_t i)
{
    if (in.normals)
        return V3{in.normals[i].x, in.normals[i].y, in.normals[i].z};
    // Scales signed bytes to fractions, so 64 becomes 0.5. With no normals at all the result is
    // zero, which fails the angle test in weld, and no vertices are joined.
    if (in.compressed)
        return V3{in.compressed[4 * i] / 128.0f, in.compressed[4 * i + 1] / 128.0f, in.compressed[4 * i + 2] / 128.0f};
    return V3{};
}

bool samePlace(const RwV3d& a, const RwV3d& b)
{
    return std::fabs(a.x - b.x) <= 1e-6f && std::fabs(a.y - b.y) <= 1e-6f && std::fabs(a.z - b.z) <= 1e-6f;
}

void weld(const Inputs& in, std::vector<V3>& acc, std::vector<uint32_t>& remap)
{
    // A vertex already welded into an earlier one still gathers later ones: they
    // take, through it, the tangent of the vertex it joined.
    for (uint32_t j = 0; j < in.count; ++j) {
        // Compares each pair once, so the cost grows with the square of the vertex count. Joins go
        // from a later vertex to an earlier one.
        for (uint32_t k = j + 1; k < in.count; ++k) {
            if (remap[k] < j || remap[k] != k || !samePlace(in.positions[j], in.positions[k]))
                continue;
            if (dot(normalOf(in, j), normalOf(in, k)) < 0.9999f)
                continue;
            const float lj = dot(acc[j], acc[j]), lk = dot(acc[k], acc[k]);
            // Zero sums have no direction and would divide by zero. The cosine must exceed 0.7,
            // roughly 45 degrees, so mirrored texture seams keep separate tangents.
            if (lj <= 0 || lk <= 0 || dot(acc[j], acc[k]) / std::sqrt(lj * lk) <= 0.7f)
                continue;
            acc[j].x += acc[k].x;
            acc[j].y += acc[k].y;
            acc[j].z += acc[k].z;
            remap[k] = j;
        }
    }
}

} // namespace bgfxvertextangents_detail

using namespace bgfxvertextangents_detail;

extern "C" uint32_t _rpD3D9VertexDeclarationInstTangent(uint32_t type, void* destination, const RwV3d* positions,
                                                        const RwV3d* normals, const void* compressed, const RwV2d* uv,
                                                        RxD3D9ResEntryHeader* header, uint32_t stride)
{
    // The element's size is returned even when missing input means nothing is written; an unknown
    // type gives 0.
    const uint32_t size = type < 17 ? D3D9VertexTypeSize[type] : 0;
    if (!header || !positions || !uv || header->totalNumVertex == 0)
        return size;
    const Inputs in{positions, normals, static_cast<const int8_t*>(compressed), uv, header->totalNumVertex};
    std::vector<V3> acc(in.count);
    accumulate(in, *header, acc);
    std::vector<uint32_t> remap(in.count);
    for (uint32_t i = 0; i < in.count; ++i)
        remap[i] = i;
    weld(in, acc, remap);
    std::vector<RwV3d> out(in.count);
    for (uint32_t k = 0; k < in.count; ++k) {
        // A joined vertex points to a lower index, so its tangent is already final in this
        // ascending pass. A zero sum stays a zero vector.
        if (remap[k] == k) {
            const float l = dot(acc[k], acc[k]);
            const float r = l > 0 ? 1.0f / std::sqrt(l) : 0.0f;
            out[k] = RwV3d{acc[k].x * r, acc[k].y * r, acc[k].z * r};
        } else {
            out[k] = out[remap[k]];
        }
    }
    _rpD3D9VertexDeclarationInstV3d(type, destination, out.data(), in.count, stride);
    return size;
}
