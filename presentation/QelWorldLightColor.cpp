// The world lights' colour and shape tests.
#include "presentation/QelWorldLightColor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Decides how a world light affects a point: one function mixes colours by distance within a
// sphere, the other tests a turned box. Both are stateless.
bool QelWorldLightBlend(const RwV3d& vCentre, const RwRGBAReal& light, float fRadius, const RwV3d& vPos,
                        RwRGBAReal& out, const RwRGBAReal* pIn)
{
    const float dx = vPos.x - vCentre.x, dy = vPos.y - vCentre.y, dz = vPos.z - vCentre.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Written as a negation so that a NaN radius fails too; out is left untouched.
    if (!(fRadius > 0.0f) || d > fRadius)
        return false;
    const float t = d / fRadius;
    // Copied before out is written, so pIn may point to out.
    const RwRGBAReal in = pIn != nullptr ? *pIn : RwRGBAReal{0.0f, 0.0f, 0.0f, 0.0f};
    // At a quarter of the radius, red 1 over 0 gives 0.75.
    auto mix = [t](float a, float b) { return std::clamp(a + (b - a) * t, 0.0f, 1.0f); };
    out = RwRGBAReal{mix(light.red, in.red), mix(light.green, in.green), mix(light.blue, in.blue),
                     mix(light.alpha, in.alpha)};
    return true;
}

bool QelWorldLightInBox(const RwV3d& vCentre, const RwV3d& vRotate, const RwV3d& vScale, const RwV3d& vPos)
{
    // Into the box's frame: undo the turns in reverse order (z, then y, then x).
    RwV3d p{vPos.x - vCentre.x, vPos.y - vCentre.y, vPos.z - vCentre.z};
    auto turn = [](float& a, float& b, float degrees) {
        const float r = -degrees * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(r), s = std::sin(r);
        const float na = a * c - b * s, nb = a * s + b * c;
        a = na;
        b = nb;
    };
    turn(p.x, p.y, vRotate.z);
    // Passing z before x keeps the same turning sense as the other axes.
    turn(p.z, p.x, vRotate.y);
    turn(p.y, p.z, vRotate.x);
    return std::fabs(p.x) <= vScale.x / 2.0f && std::fabs(p.y) <= vScale.y / 2.0f && std::fabs(p.z) <= vScale.z / 2.0f;
}
