// Light maps: pre-computed lighting textures named in the light-map data of
// atomics and world sectors (found, read or made as a checkerboard when
// missing), with the data of worlds, geometries and materials, their
// extension chunks, the light-map pipelines and the world's render style.
#pragma once

#include <cstdint>

struct RpAtomic;
struct RpMaterial;
struct RpWorld;
struct RpWorldSector;
struct RwTexture;
struct RxPipeline;

enum : uint32_t { rwID_LTMAPPLUGIN = 0x114 };

enum RtLtMapObjectFlags : uint32_t {
    LtMapObjectLightMap = 0x01,
    LtMapObjectVertexLight = 0x02,
};

enum RpLtMapStyle : uint32_t { rpLTMAPSTYLEPOINTSAMPLE = 0x04 };

// The light-map data of an atomic or a world sector.
struct LtMapObjectData {
    uint32_t flags; // 0: no light-map data
    uint32_t secondWord;
    uint32_t lightMapSize; // side in pixels; 0: the default
    RwTexture* lightMap;   // one reference held
    int32_t* sharedBlock;  // reference count in its first word
    char name[32];
    uint32_t nameValid;
};

struct LtMapWorldData {
    uint32_t flags; // 0x01: a value is carried
    uint32_t value;
};

struct LtMapMaterialData {
    uint32_t flags;
    float lightMapDensity;
    uint8_t colour[4];
    float areaLightDensity;
    float areaLightRadius;
};

int32_t RpLtMapPluginAttach();
RxPipeline* RpLtMapGetPlatformAtomicPipeline();
RxPipeline* RpLtMapGetPlatformWorldSectorPipeline();
RwTexture* RpLtMapAtomicGetLightMap(RpAtomic* atomic);
RpAtomic* RpLtMapAtomicSetLightMap(RpAtomic* atomic, RwTexture* texture);
RwTexture* RpLtMapWorldSectorGetLightMap(RpWorldSector* sector);
int32_t RpLtMapSetRenderStyle(uint32_t style, RpWorld* world);
uint32_t RtLtMapAtomicGetFlags(RpAtomic* atomic);
RpAtomic* RtLtMapAtomicSetFlags(RpAtomic* atomic, uint32_t flags);
uint32_t RtLtMapMaterialGetFlags(RpMaterial* material);
RpMaterial* RtLtMapMaterialSetFlags(RpMaterial* material, uint32_t flags);

LtMapObjectData* _rpLtMapAtomicData(const RpAtomic* atomic);
LtMapObjectData* _rpLtMapSectorData(const RpWorldSector* sector);
LtMapWorldData* _rpLtMapWorldData(const RpWorld* world);
LtMapMaterialData* _rpLtMapMaterialData(const RpMaterial* material);
