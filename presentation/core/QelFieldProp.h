// A field's environment settings as the field property file holds them:
// name, per-tile properties and materials, fog, sky, lights, sounds, bloom,
// planets, specular, colour, weather and heat haze.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/types/RwRGBA.h"
#include "engine/types/RwV3d.h"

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

// The groups copied as raw bytes keep their file sizes; inside the record
// their members are unaligned, so they are read and written by value.
#pragma pack(push, 1)
// A planet; the texture name "QEL" marks an empty slot.
struct sQEL_PLANET {
    RwV3d m_vPos{0.0f, 200.0f, 300.0f};
    float m_fScale = 100.0f;
    char m_acTexName[10] = "QEL";
    std::int32_t m_bLensFlare = 0;
};
// The water specular: where its camera sits from the main one, its view and
// the alpha its quad fades to.
struct sQEL_SPECULAR {
    RwV3d m_vDirection{0.0f, 500.0f, 0.0f};
    float m_fViewWidth = 100.0f;
    float m_fViewHeight = 100.0f;
    std::uint8_t m_byIntensity = 255;
    std::int32_t m_bEnable = 0;
};
#pragma pack(pop)
// Heat-haze settings, the form a heat-haze object's parameters take.
struct sQEL_HEATHAZE {
    float m_fSpeed = 0.0f;
    float m_fExtent = 0.0f;
    float m_fExtentRand = 0.0f;
    float m_fScale = 0.0f;
    std::int32_t m_bEnable = 0;
};
static_assert(sizeof(sQEL_PLANET) == 30 && sizeof(sQEL_SPECULAR) == 25 && sizeof(sQEL_HEATHAZE) == 20);

struct sQEL_FIELD_PROP {
    // Plain defaults, without tile arrays, lit as outdoors.
    sQEL_FIELD_PROP() = default;
    // The defaults for the world the scene manager has active: an outdoor world
    // gives the tile materials, and with a nonzero argument the tile
    // properties; an indoor world, with a nonzero argument, its dim light.
    explicit sQEL_FIELD_PROP(int bForActiveWorld);
    // Every group; the tile arrays only where both records have them, over the shorter.
    sQEL_FIELD_PROP(const sQEL_FIELD_PROP& other) = default;
    sQEL_FIELD_PROP& operator=(const sQEL_FIELD_PROP& other);
    sQEL_FIELD_PROP(sQEL_FIELD_PROP&&) = default;
    sQEL_FIELD_PROP& operator=(sQEL_FIELD_PROP&&) = default;

    // The same defaults for a world given here: `tiles` entries in each array of an outdoor one.
    static sQEL_FIELD_PROP Defaults(int tiles, bool bOutdoor, int bForActiveWorld = 1);
    // The map-name code: the name as a number, -1 when it is empty or "null".
    int GetMapNameCode() const;

    char m_acName[64] = "null";
    std::vector<std::uint32_t> m_pBitProp; // one word per tile of the field, rows along x
    RwRGBA m_FogColor{255, 255, 255, 255};
    float m_fFogNear = 10.0f;
    float m_fFogFar = 456.0f;
    std::int32_t m_iBaseSkyMode = 1; // 0 none, 1 three-colour gradient, 2 base sky texture
    RwRGBA m_aSkyColor[3] = {{77, 14, 149, 0}, {0, 162, 255, 0}, {242, 244, 190, 0}}; // top, middle, horizon
    float m_fSkyParam = 0.0f;
    char m_acBaseSkyTex[10] = "null";
    float m_fBaseSkySpeed = 0.0f;
    char m_acBlendedTex[2][10] = {"null", "null"};
    float m_afBlendedTexSpeed[2] = {0.0f, 0.0f};
    RwRGBAReal m_AmbientColor{1.0f, 1.0f, 1.0f, 1.0f};
    RwRGBAReal m_aDirLightColor[3] = {{1.0f, 1.0f, 1.0f, 1.0f}, {}, {}};
    RwV3d m_avDirLightAngle[3] = {{135.0f, 45.0f, 0.0f}, {135.0f, 45.0f, 0.0f}, {135.0f, 45.0f, 0.0f}};
    std::int32_t m_iBgmId = -1;
    std::int32_t m_iEnvSoundId = -1;
    std::int32_t m_aiShareBgmId[5] = {-1, -1, -1, -1, -1};
    float m_fMonoFactor = 2.4f;
    sQEL_PLANET m_aPlanet[3];
    sQEL_SPECULAR m_Specular;
    sQEL_HEATHAZE m_HeatHaze;
    std::vector<std::uint8_t> m_pWorldMaterial; // one byte per tile, as m_pBitProp
    RwRGBA m_FieldColor{255, 255, 255, 0};
    std::int32_t m_aiWeatherId[5] = {-1, -1, -1, -1, -1};
};

// A field value on its way from start to target over fTotal seconds with
// fRemaining left; a negative real end holds the value at 0.
std::uint8_t RpQelWorldUInt8PropLerp(std::uint8_t start, std::uint8_t target, float fRemaining, float fTotal);
float RpQelWorldRealPropLerp(float fStart, float fTarget, float fRemaining, float fTotal);

// One group of the source into the destination; the tile arrays and unknown ids copy nothing.
void QelFieldPropCopyGroup(sQEL_FIELD_PROP& dst, const sQEL_FIELD_PROP& src, eQEL_FIELD_PROPID eId);
