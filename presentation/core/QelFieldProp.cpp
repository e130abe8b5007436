// sQEL_FIELD_PROP: the defaults of an outdoor and an indoor field.
#include "presentation/core/QelFieldProp.h"

#include <cstring>

namespace {

template <std::size_t N>
void fieldPropCopyText(char (&dst)[N], const char (&src)[N], std::size_t uiMax)
{
    const std::size_t n = strnlen(src, uiMax);
    std::memcpy(dst, src, n);
    dst[n] = '\0';
}

} // namespace

sQEL_FIELD_PROP sQEL_FIELD_PROP::Defaults(int tiles, bool bOutdoor)
{
    sQEL_FIELD_PROP prop;
    if (bOutdoor && tiles > 0) {
        prop.vecBitProp.assign(static_cast<std::size_t>(tiles), 0u);
        prop.vecMaterial.assign(static_cast<std::size_t>(tiles), 0);
    }
    if (!bOutdoor) {
        const float indoor = 100.0f / 255.0f;
        for (float& c : prop.clrAmbient)
            c = indoor;
        for (float& c : prop.clrLight[0])
            c = indoor;
    }
    return prop;
}

void QelFieldPropCopyGroup(sQEL_FIELD_PROP& p, const sQEL_FIELD_PROP& src, eQEL_FIELD_PROPID eId)
{
    switch (eId) {
    case eFIELD_PROP_NAME: fieldPropCopyText(p.strName, src.strName, 63); break;
    case eFIELD_PROP_FOG:
        std::memcpy(&p.clrFog, &src.clrFog, 3);
        p.fFogNear = src.fFogNear;
        p.fFogFar = src.fFogFar;
        break;
    case eFIELD_PROP_SKY:
        p.iSkyType = src.iSkyType;
        std::memcpy(p.clrSky, src.clrSky, sizeof p.clrSky);
        p.iSkyValue0 = src.iSkyValue0;
        fieldPropCopyText(p.strSkyTex0, src.strSkyTex0, 9);
        p.iSkyValue1 = src.iSkyValue1;
        fieldPropCopyText(p.strSkyTex1, src.strSkyTex1, 9);
        fieldPropCopyText(p.strSkyTex2, src.strSkyTex2, 9);
        p.iSkyValue2 = src.iSkyValue2;
        p.iSkyValue3 = src.iSkyValue3;
        break;
    case eFIELD_PROP_REALLIGHT:
        std::memcpy(p.clrAmbient, src.clrAmbient, sizeof p.clrAmbient);
        std::memcpy(p.clrLight, src.clrLight, sizeof p.clrLight);
        std::memcpy(p.vLightDir, src.vLightDir, sizeof p.vLightDir);
        break;
    case eFIELD_PROP_BGM: std::memcpy(p.iBGM, src.iBGM, sizeof p.iBGM); break;
    case eFIELD_PROP_BLOOM: p.fBloom = src.fBloom; break;
    case eFIELD_PROP_PLANET:
        for (int i = 0; i < 3; ++i)
            p.sPlanet[i] = src.sPlanet[i];
        break;
    case eFIELD_PROP_SPECULAR:
        p.iSpecularValue = src.iSpecularValue;
        std::memcpy(p.fSpecular, src.fSpecular, sizeof p.fSpecular);
        p.bySpecular = src.bySpecular;
        p.iSpecularFlag = src.iSpecularFlag;
        break;
    case eFIELD_PROP_COLOR: std::memcpy(p.clrField, src.clrField, sizeof p.clrField); break;
    case eFIELD_PROP_WEATHER: std::memcpy(p.iWeather, src.iWeather, sizeof p.iWeather); break;
    case eFIELD_PROP_HEATHAZE: std::memcpy(p.iHeatHaze, src.iHeatHaze, sizeof p.iHeatHaze); break;
    default: break;
    }
}
