// A field's environment settings as the field property file holds them:
// name, per-tile properties and materials, fog, sky, lights, music, bloom,
// planets, specular, colour, weather and heat haze.
#pragma once

#include <cstdint>
#include <vector>

// The thirteen groups of a field's properties, in file order.
enum eQEL_FIELD_PROPID {
    eFIELD_PROP_NAME = 0,
    eFIELD_PROP_BITPROP,
    eFIELD_PROP_FOG,
    eFIELD_PROP_SKY,
    eFIELD_PROP_REALLIGHT,
    eFIELD_PROP_BGM,
    eFIELD_PROP_BLOOM,
    eFIELD_PROP_PLANET,
    eFIELD_PROP_SPECULAR,
    eFIELD_PROP_MATERIAL,
    eFIELD_PROP_COLOR,
    eFIELD_PROP_WEATHER,
    eFIELD_PROP_HEATHAZE,
};

struct sQEL_FIELD_PLANET {
    std::int32_t iValue = 0;
    float fValue[3] = {200.0f, 300.0f, 100.0f};
    char strTexture[10] = "QEL";
    std::int32_t iFlag = 0;
};

struct sQEL_FIELD_PROP {
    char strName[64] = "null";
    std::vector<std::uint32_t> vecBitProp;
    std::uint32_t clrFog = 0xFFFFFFFFu;
    float fFogNear = 10.0f;
    float fFogFar = 456.0f;
    std::int32_t iSkyType = 1;
    std::uint8_t clrSky[3][4] = {{77, 14, 149, 0}, {0, 162, 255, 0}, {242, 244, 190, 0}};
    std::int32_t iSkyValue0 = 0;
    char strSkyTex0[10] = "null";
    std::int32_t iSkyValue1 = 0;
    char strSkyTex1[10] = "null";
    char strSkyTex2[10] = "null";
    std::int32_t iSkyValue2 = 0;
    std::int32_t iSkyValue3 = 0;
    float clrAmbient[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float clrLight[3][4] = {{1.0f, 1.0f, 1.0f, 1.0f}, {}, {}};
    float vLightDir[3][3] = {{135.0f, 45.0f, 0.0f}, {135.0f, 45.0f, 0.0f}, {135.0f, 45.0f, 0.0f}};
    std::int32_t iBGM[7] = {-1, -1, -1, -1, -1, -1, -1};
    float fBloom = 2.4f;
    sQEL_FIELD_PLANET sPlanet[3];
    std::int32_t iSpecularValue = 0;
    float fSpecular[4] = {500.0f, 0.0f, 100.0f, 100.0f};
    std::uint8_t bySpecular = 255;
    std::int32_t iSpecularFlag = 0;
    std::int32_t iHeatHaze[5] = {};
    std::vector<std::uint8_t> vecMaterial;
    std::uint8_t clrField[4] = {255, 255, 255, 0};
    std::int32_t iWeather[5] = {-1, -1, -1, -1, -1};

    // The defaults with `tiles` entries in each tile array (none for an indoor world).
    static sQEL_FIELD_PROP Defaults(int tiles, bool bOutdoor);
};

// One group of the source into the destination; the tile arrays and unknown ids copy nothing.
void QelFieldPropCopyGroup(sQEL_FIELD_PROP& dst, const sQEL_FIELD_PROP& src, eQEL_FIELD_PROPID eId);
