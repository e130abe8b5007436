// Material effects data: up to two effects per material (bump map,
// environment map, dual texture, UV transforms) kept, copied and streamed so
// assets round-trip, and an effects-enabled flag on atomics.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"

struct RpMaterial;
struct RwTexture;

enum : uint32_t { rwID_MATERIALEFFECTSPLUGIN = 0x120 };

enum RpMatFXMaterialFlags : int32_t {
    rpMATFXEFFECTNULL = 0,
    rpMATFXEFFECTBUMPMAP = 1,
    rpMATFXEFFECTENVMAP = 2,
    rpMATFXEFFECTBUMPENVMAP = 3,
    rpMATFXEFFECTDUAL = 4,
    rpMATFXEFFECTUVTRANSFORM = 5,
    rpMATFXEFFECTDUALUVTRANSFORM = 6,
    rpMATFXEFFECTMAX = 6,
};

struct rpMatFXEffectSlot {
    uint32_t kind;
    RwTexture* texture;
    RwTexture* bumpTexture;
    float coefficient;
    float invBumpWidth;
    int32_t fbAlpha;
    int32_t srcBlendMode;
    int32_t dstBlendMode;
    RwMatrix* baseTransform;
    RwMatrix* dualTransform;
};

struct rpMatFXMaterialData {
    rpMatFXEffectSlot data[2];
    uint32_t flags;
};

int32_t RpMatFXPluginAttach();
RpMaterial* RpMatFXMaterialSetEffects(RpMaterial* material, int32_t flags);
RpMaterial* RpMatFXMaterialSetUVTransformMatrices(RpMaterial* material, RwMatrix* baseTransform,
                                                  RwMatrix* dualTransform);
// The material's effect data, null when it has none.
rpMatFXMaterialData* _rpMatFXMaterialData(const RpMaterial* material);
int32_t RpMatFXAtomicQueryEffects(const struct RpAtomic* atomic);
struct RpAtomic* RpMatFXAtomicEnableEffects(struct RpAtomic* atomic);
int32_t RpMatFXWorldSectorQueryEffects(const struct RpWorldSector* sector);
struct RpWorldSector* RpMatFXWorldSectorEnableEffects(struct RpWorldSector* sector);
