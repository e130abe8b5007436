// SkyDomeWriter: one geometry and atomic; a planar texture projection, so
// cloud textures keep their scale across the dome.
#include "tools/engine/SkyDomeWriter.h"

#include <algorithm>
#include <cmath>

namespace vyr::tools {

// Turns a stack of rings into one mesh. Each ring becomes a row of vertices, neighbouring rings
// are joined by triangles facing the origin, and the result is written as a clump with one frame
// and one atomic. Gradient supplies a ready list of rings that a caller can adjust before passing
// it here. Triangle indices are 16-bit, so rings times segments must not exceed 65536.
Bytes SkyDomeWriter::Clump(const SkyDome& dome)
{
    const bool textured = !dome.texture.empty();
    StreamGeometry g;
    g.flags = 0x02 | 0x08 | 0x40 | (textured ? 0x04 : 0); // positions, prelit, modulated, textured
    StreamMorphTarget mt;
    // Fewer than three segments cannot enclose an area, so smaller, zero or negative counts become
    // 3.
    const int n = std::max(3, dome.segments);
    float reach = 0;
    std::vector<std::array<float, 2>> uv;
    for (const SkyRing& ring : dome.rings)
        for (int j = 0; j < n; ++j) {
            const float a = 6.2831853f * static_cast<float>(j) / static_cast<float>(n);
            const float x = ring.radius * std::cos(a), z = ring.radius * std::sin(a);
            mt.positions.push_back({x, ring.height, z});
            g.prelit.push_back(ring.colour);
            // With a span of 400, x = 0 gives u = 0.5 and x = 200 gives u = 1. The span must not
            // be zero.
            uv.push_back({0.5f + x / dome.uvSpan, 0.5f + z / dome.uvSpan});
            reach = std::max(reach, std::sqrt(x * x + ring.height * ring.height + z * z));
        }
    if (textured)
        g.texCoordSets = {uv};
    // Takes the corners in either order: the normal's dot product with the face's middle tells
    // which way it looks.
    auto inward = [&](uint16_t v0, uint16_t v1, uint16_t v2) {
        const auto& p0 = mt.positions[v0];
        const auto& p1 = mt.positions[v1];
        const auto& p2 = mt.positions[v2];
        const float e1[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
        const float e2[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
        const float nrm[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                              e1[0] * e2[1] - e1[1] * e2[0]};
        const float c[3] = {(p0[0] + p1[0] + p2[0]) / 3, (p0[1] + p1[1] + p2[1]) / 3, (p0[2] + p1[2] + p2[2]) / 3};
        // A face looking away from the centre is turned round.
        if (nrm[0] * c[0] + nrm[1] * c[1] + nrm[2] * c[2] > 0)
            std::swap(v1, v2);
        g.triangles.push_back({v0, v1, v2, 0});
    };
    for (size_t i = 0; i + 1 < dome.rings.size(); ++i)
        for (int j = 0; j < n; ++j) {
            // A ring's vertices lie together, n to a ring, and the modulo closes the circle: with
            // 24 segments, segment 24 is vertex 0 again. A ring of radius 0 still has its n
            // vertices, which keeps this sum valid.
            const auto at = [&](size_t ring, int seg) { return static_cast<uint16_t>(ring * n + (seg % n)); };
            // Each quad is two triangles; the one whose edge lies on a ring of radius 0 would have
            // no area and is left out.
            if (dome.rings[i].radius > 0)
                inward(at(i, j), at(i, j + 1), at(i + 1, j + 1));
            if (dome.rings[i + 1].radius > 0)
                inward(at(i, j), at(i + 1, j + 1), at(i + 1, j));
        }
    g.numVertices = static_cast<uint32_t>(mt.positions.size());
    mt.sphere = {0, 0, 0, reach};
    g.morphTargets = {mt};
    StreamMaterial m;
    m.textured = textured;
    m.texture.name = dome.texture;
    g.materials = {m};
    g.materialEntries = {-1};
    StreamClump c;
    c.frames.resize(1);
    c.geometries = {g};
    c.atomics = {StreamAtomic{}};
    return EngineStreamWriter().Clump(c);
}

SkyDome SkyDomeWriter::Gradient(float radius)
{
    SkyDome d;
    // Only the radii scale: for radius 1000 the ring at height 40 is 970 wide from the axis, while
    // the heights stay fixed. The last ring, of radius 0, closes the top.
    for (const auto& [h, r] : std::initializer_list<std::pair<float, float>>{
             {-180, 0.75f}, {0, 1.0f}, {40, 0.97f}, {140, 0.82f}, {210, 0.62f}, {280, 0.35f}, {300, 0}})
        d.rings.push_back(SkyRing{h, r * radius, {255, 255, 255, 255}});
    return d;
}

} // namespace vyr::tools
