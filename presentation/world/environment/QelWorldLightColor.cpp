// The world lights' colour and shape tests.
#include "presentation/world/environment/QelWorldLightColor.h"

#include <algorithm>
#include <cmath>

#include "presentation/core/QelWorldParam.h"

// Works out how a world light tints a point: the blend turns distance over radius into the share
// t, and the mix moves each channel by that share. The darkening is a separate step on a single
// colour.
RwRGBAReal QelWorldLightMix(const RwRGBAReal& light, const RwRGBAReal& base, float t)
{
    auto mix = [t](float a, float b) { return std::clamp(a + (b - a) * t, 0.0f, 1.0f); };
    return {mix(light.red, base.red), mix(light.green, base.green), mix(light.blue, base.blue),
            mix(light.alpha, base.alpha)};
}

bool QelWorldLightBlend(const RwV3d& vCentre, const RwRGBAReal& light, float fRadius, const RwV3d& vPos,
                        RwRGBAReal& out, const RwRGBAReal* pIn)
{
    const float dx = vPos.x - vCentre.x, dy = vPos.y - vCentre.y, dz = vPos.z - vCentre.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The negated comparison rejects a NaN radius along with zero and negative ones, so the
    // division below has a positive divisor.
    if (!(fRadius > 0.0f) || d > fRadius)
        return false;
    // At distance 5 with radius 20 the share is 0.25, so a light red of 0.8 over black gives 0.6.
    out = QelWorldLightMix(light, pIn != nullptr ? *pIn : RwRGBAReal{0.0f, 0.0f, 0.0f, 0.0f}, d / fRadius);
    return true;
}

RwRGBAReal QelWorldLightDarkened(const RwRGBAReal& colour)
{
    // The mask keeps the low byte: 51 gives a level of 0.2, which turns a channel of 0.5 into 0.3.
    const float level = static_cast<float>(g_sQelWorldParam.WorldDNEffect & 0xFF) / 255.0f;
    const auto dark = [level](float c) { return std::clamp(c - level, 0.0f, 1.0f); };
    return RwRGBAReal{dark(colour.red), dark(colour.green), dark(colour.blue), colour.alpha};
}
