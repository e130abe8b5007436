// sQEL_FIELD_PROP: the defaults for a world, the copy and one group's copy.
#include "presentation/core/QelFieldProp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelWorldParam.h"

namespace qel_field_prop_detail {

// The scene manager's numbers for the worlds.
constexpr int kIndoorWorld = 1;
constexpr int kOutdoorWorld = 2;

// At most `uiMax` characters, always terminated.
template <std::size_t N>
void CopyText(char (&dst)[N], const char (&src)[N], std::size_t uiMax)
{
    // uiMax must be below N, because the terminator may land at dst[uiMax]; hence 63 for the
    // 64-byte name and 9 for the ten-byte texture names. The source need not be terminated within
    // that limit.
    const std::size_t n = strnlen(src, uiMax);
    std::memcpy(dst, src, n);
    dst[n] = '\0';
}

// Only into an array that exists, and over no more than either holds.
template <typename T>
void CopyTiles(std::vector<T>& dst, const std::vector<T>& src)
{
    // The destination never grows: one of 4 tiles takes the first 4 of a source of 6, and an empty
    // one stays empty.
    std::copy_n(src.begin(), std::min(dst.size(), src.size()), dst.begin());
}

// Changes only what differs from the member defaults. An outdoor world with no tiles gets no
// arrays, and a world type that is neither indoor nor outdoor keeps the plain defaults.
void Build(sQEL_FIELD_PROP& p, int tiles, int worldType, int bForActiveWorld)
{
    if (worldType == kOutdoorWorld && tiles > 0) {
        p.m_pWorldMaterial.assign(static_cast<std::size_t>(tiles), 0);
        if (bForActiveWorld)
            p.m_pBitProp.assign(static_cast<std::size_t>(tiles), 0u);
    }
    if (bForActiveWorld && worldType == kIndoorWorld) {
        // About 0.392 in all four components, for the ambient light and the first directional
        // light alike.
        const float a = 100.0f / 255.0f;
        p.m_AmbientColor = {a, a, a, a};
        p.m_aDirLightColor[0] = {a, a, a, a};
    }
}

} // namespace qel_field_prop_detail

using namespace qel_field_prop_detail;

sQEL_FIELD_PROP::sQEL_FIELD_PROP(int bForActiveWorld)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    const int world = scene != nullptr ? scene->GetActiveWorldType() : 0;
    const int side = 2 * g_sQelWorldParam.WorldSectorTileNum;
    // The field is a square of side * side tiles. The upper limit keeps that product within an
    // int: 8192 * 8192 is 67,108,864. A side outside the range gives no tile arrays.
    Build(*this, side > 0 && side <= 8192 ? side * side : 0, world, bForActiveWorld);
}

sQEL_FIELD_PROP sQEL_FIELD_PROP::Defaults(int tiles, bool bOutdoor, int bForActiveWorld)
{
    sQEL_FIELD_PROP prop;
    Build(prop, tiles, bOutdoor ? kOutdoorWorld : kIndoorWorld, bForActiveWorld);
    return prop;
}

// Unlike the defaulted copy constructor, which duplicates the tile arrays whole, assignment keeps
// the destination's array sizes and fills only what fits.
sQEL_FIELD_PROP& sQEL_FIELD_PROP::operator=(const sQEL_FIELD_PROP& other)
{
    if (this == &other)
        return *this;
    // The loop also passes the tile property and material ids, for which QelFieldPropCopyGroup
    // does nothing; those arrays are copied separately below.
    for (int group = eFIELD_PROP_NAME; group <= eFIELD_PROP_HEATHAZE; ++group)
        QelFieldPropCopyGroup(*this, other, static_cast<eQEL_FIELD_PROPID>(group));
    CopyTiles(m_pBitProp, other.m_pBitProp);
    CopyTiles(m_pWorldMaterial, other.m_pWorldMaterial);
    return *this;
}

int sQEL_FIELD_PROP::GetMapNameCode() const
{
    const std::size_t n = strnlen(m_acName, sizeof m_acName);
    // The comparison ignores case and needs exactly four characters, so "NULL" gives -1 while
    // "nullx" goes on to atoi and gives 0.
    if (n == 0 || (n == 4 && strncasecmp(m_acName, "null", 4) == 0))
        return -1;
    // Leading digits are enough: "0012" and "12a" both give 12. The string built from n characters
    // supplies the terminator atoi needs.
    return std::atoi(std::string(m_acName, n).c_str());
}

void QelFieldPropCopyGroup(sQEL_FIELD_PROP& p, const sQEL_FIELD_PROP& src, eQEL_FIELD_PROPID eId)
{
    switch (eId) {
    case eFIELD_PROP_NAME: CopyText(p.m_acName, src.m_acName, 63); break;
    case eFIELD_PROP_FOG:
        p.m_FogColor = src.m_FogColor;
        p.m_fFogNear = src.m_fFogNear;
        p.m_fFogFar = src.m_fFogFar;
        break;
    case eFIELD_PROP_SKY:
        p.m_iBaseSkyMode = src.m_iBaseSkyMode;
        std::copy(std::begin(src.m_aSkyColor), std::end(src.m_aSkyColor), p.m_aSkyColor);
        p.m_fSkyParam = src.m_fSkyParam;
        CopyText(p.m_acBaseSkyTex, src.m_acBaseSkyTex, 9);
        p.m_fBaseSkySpeed = src.m_fBaseSkySpeed;
        CopyText(p.m_acBlendedTex[0], src.m_acBlendedTex[0], 9);
        CopyText(p.m_acBlendedTex[1], src.m_acBlendedTex[1], 9);
        std::copy(std::begin(src.m_afBlendedTexSpeed), std::end(src.m_afBlendedTexSpeed), p.m_afBlendedTexSpeed);
        break;
    case eFIELD_PROP_REALLIGHT:
        p.m_AmbientColor = src.m_AmbientColor;
        std::copy(std::begin(src.m_aDirLightColor), std::end(src.m_aDirLightColor), p.m_aDirLightColor);
        std::copy(std::begin(src.m_avDirLightAngle), std::end(src.m_avDirLightAngle), p.m_avDirLightAngle);
        break;
    case eFIELD_PROP_BGM:
        p.m_iBgmId = src.m_iBgmId;
        p.m_iEnvSoundId = src.m_iEnvSoundId;
        std::copy(std::begin(src.m_aiShareBgmId), std::end(src.m_aiShareBgmId), p.m_aiShareBgmId);
        break;
    case eFIELD_PROP_BLOOM: p.m_fMonoFactor = src.m_fMonoFactor; break;
    case eFIELD_PROP_PLANET:
        std::memcpy(p.m_aPlanet, src.m_aPlanet, sizeof p.m_aPlanet);
        // A full ten-byte name would run into the next field.
        for (sQEL_PLANET& planet : p.m_aPlanet)
            planet.m_acTexName[sizeof planet.m_acTexName - 1] = '\0';
        break;
    case eFIELD_PROP_SPECULAR: std::memcpy(&p.m_Specular, &src.m_Specular, sizeof p.m_Specular); break;
    case eFIELD_PROP_COLOR: p.m_FieldColor = src.m_FieldColor; break;
    case eFIELD_PROP_WEATHER:
        std::copy(std::begin(src.m_aiWeatherId), std::end(src.m_aiWeatherId), p.m_aiWeatherId);
        break;
    case eFIELD_PROP_HEATHAZE: std::memcpy(&p.m_HeatHaze, &src.m_HeatHaze, sizeof p.m_HeatHaze); break;
    default: break;
    }
}

// Expects fRemaining between 0 and fTotal. From 100 to 200 with 1 of 4 seconds left, the step is
// 100 * 3 / 4 = 75 and the result 175; from 200 down to 100 it is 125.
std::uint8_t RpQelWorldUInt8PropLerp(std::uint8_t start, std::uint8_t target, float fRemaining, float fTotal)
{
    // A total of 0 means the change is immediate and gives the target; testing it here also keeps
    // the division below from a zero divisor.
    if (start == target || fTotal == 0.0f)
        return fTotal == 0.0f ? target : start;
    // The cast drops the fraction, so the value lags slightly behind the exact one: halfway from
    // 10 to 13 the step of 1.5 becomes 1, giving 11.
    const int step = static_cast<int>(std::fabs(static_cast<float>(start) - static_cast<float>(target)) *
                                      (fTotal - fRemaining) / fTotal);
    return static_cast<std::uint8_t>(start < target ? start + step : start - step);
}

float RpQelWorldRealPropLerp(float fStart, float fTarget, float fRemaining, float fTotal)
{
    // Tested before equality, so two equal negative ends also give 0 rather than their own value.
    if (fStart < 0.0f || fTarget < 0.0f)
        return 0.0f;
    if (fStart == fTarget || fTotal == 0.0f)
        return fTotal == 0.0f ? fTarget : fStart;
    // From 10 to 50 with 0.5 of 2 seconds left, the step is 40 * 1.5 / 2 = 30 and the result 40.
    const float step = std::fabs(fStart - fTarget) * (fTotal - fRemaining) / fTotal;
    return fStart < fTarget ? fStart + step : fStart - step;
}
