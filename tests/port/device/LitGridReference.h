// A CPU reference of the fixed-function lighting at the vertices of a 3 x 3
// grid, and the check of a read-back frame against its Gouraud colours.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/types/RwV3d.h"

struct LitReferenceLight {
    uint32_t type; // 1 point, 3 directional
    std::array<float, 3> colour;
    RwV3d at;
    float radius;
};

// The fixed-function colour of a vertex: ambient plus each light's diffuse
// term (attenuation 1, 0, 5 / r^2 for point lights), clamped, then fogged.
inline std::array<float, 3> litReference(const RwV3d& p, const RwV3d& n, const std::array<float, 3>& ambient,
                                         const std::vector<LitReferenceLight>& lights, float fog,
                                         const std::array<float, 3>& fogColour)
{
    std::array<float, 3> c = ambient;
    for (const LitReferenceLight& l : lights) {
        RwV3d L{0, 0, -1};
        float at = 1.0f;
        if (l.type == 1) {
            RwV3d d{l.at.x - p.x, l.at.y - p.y, l.at.z - p.z};
            const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            L = RwV3d{d.x / dist, d.y / dist, d.z / dist};
            at = dist > l.radius ? 0.0f : 1.0f / (1.0f + 5.0f / (l.radius * l.radius) * dist * dist);
        }
        const float nl = std::max(0.0f, n.x * L.x + n.y * L.y + n.z * L.z);
        for (int k = 0; k < 3; ++k)
            c[k] += at * l.colour[k] * nl;
    }
    for (int k = 0; k < 3; ++k)
        c[k] = std::clamp(c[k], 0.0f, 1.0f) * fog + fogColour[k] * (1.0f - fog);
    return c;
}

// Checks a frame (`size` square, blue first) that shows a 3 x 3 grid of
// vertices, row by row, two triangles to a cell, on black: each vertex is
// sampled one pixel inside what the grid covers and compared with the
// Gouraud colour there, within `tolerance` per channel.
inline void expectGouraudGrid(const std::vector<uint8_t>& px, int size,
                              const std::array<std::array<float, 3>, 9>& vertex, float tolerance = 5.0f)
{
    int x0 = size, x1 = -1, y0 = size, y1 = -1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint8_t* p = &px[(size_t(y) * size + x) * 4];
            if (p[0] || p[1] || p[2])
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    ASSERT_LT(x0, x1);
    ASSERT_LT(y0, y1);
    // Rim vertices are sampled about 1.5 pixels from the rim: along the edge
    // to the centre for edge midpoints; for corners inside the corner
    // triangle, whichever way the cell's diagonal runs on screen (the
    // lighting is mirror-symmetric, so the screen's axis directions do not
    // matter).
    const float delta = 1.5f * 4.0f / float(x1 - x0 + 1) / 2.0f; // in half-spans
    auto mix = [](std::initializer_list<std::pair<float, const std::array<float, 3>*>> parts) {
        std::array<float, 3> c{};
        for (auto [w, v] : parts)
            for (int k = 0; k < 3; ++k)
                c[k] += w * (*v)[k];
        return c;
    };
    for (int i = 0; i < 9; ++i) {
        const int gx = i % 3, gy = i / 3;
        const int sx = gx == 0 ? x0 + 1 : gx == 2 ? x1 - 1 : (x0 + x1 + 1) / 2;
        const int sy = gy == 0 ? y0 + 1 : gy == 2 ? y1 - 1 : (y0 + y1 + 1) / 2;
        std::vector<std::array<float, 3>> refs;
        if (i == 4) {
            refs = {vertex[4]};
        } else if (gx == 1 || gy == 1) {
            refs = {mix({{1 - delta, &vertex[i]}, {delta, &vertex[4]}})};
        } else {
            const int alongX = gy * 3 + 1, alongY = 3 + gx; // the edge neighbours of the corner
            refs = {mix({{1 - 2 * delta, &vertex[i]}, {delta, &vertex[alongX]}, {delta, &vertex[alongY]}}),
                    mix({{1 - delta, &vertex[i]}, {delta, &vertex[4]}})};
        }
        const uint8_t* p = &px[(size_t(sy) * size + sx) * 4];
        const float got[3] = {float(p[2]), float(p[1]), float(p[0])};
        float best = 1e9f;
        for (const auto& r : refs) {
            float worst = 0;
            for (int k = 0; k < 3; ++k)
                worst = std::max(worst, std::fabs(got[k] - r[k] * 255.0f));
            best = std::min(best, worst);
        }
        EXPECT_LE(best, tolerance) << "vertex " << i << " at " << sx << ", " << sy << ": " << got[0] << " " << got[1]
                                   << " " << got[2] << " against " << refs[0][0] * 255 << " " << refs[0][1] * 255 << " "
                                   << refs[0][2] * 255;
    }
}
