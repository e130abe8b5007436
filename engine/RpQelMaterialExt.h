// The game's material extension: on every material an extra texture that
// may travel with it in the stream, emblem, UV-animation and environment-map
// textures, additive, skin and uniform colours, a flag word and a render
// callback that the toon renderer calls.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"

struct RpMaterial;
struct RwTexture;

// Called with a parameter block whose first entry is the material.
using RpQelMaterialRenderCB = void* (*)(void* params);

struct RpQelMaterialExt {
    uint16_t inlineTexture; // 0: the stream chunk carries the extra texture
    RwTexture* texture;
    RwTexture* uvTexture;
    RwMatrix* uvTransform;
    RwTexture* envMapTexture;
    RwTexture* emblemTexture;
    RwRGBA addColor;
    uint32_t flags;
    RwRGBA skinColor;
    RpQelMaterialRenderCB renderCB;
    RwRGBA dogiColor;
};

enum RpQelMaterialExtFlag : uint32_t {
    rpQELMATEXTADDCOLOR = 0x04,
    rpQELMATEXTUVANIM = 0x10,
    rpQELMATEXTENVMAP = 0x20,
};

enum : uint32_t { rwID_QELMATERIALEXT = 0x1FC };

int32_t RpQelMatFxPluginAttach();
RpQelMaterialExt* _rpQelMaterialExtOf(RpMaterial* material);
int32_t RpQelMaterialExtSetTexture(RpMaterial* material, RwTexture* texture);
int32_t RpQelMaterialExtSetEmblemTex(RpMaterial* material, RwTexture* texture);
int32_t RpQelMaterialExtSetUVTexture(RpMaterial* material, RwTexture* texture);
int32_t RpQelMaterialExtSetUVTransform(RpMaterial* material, RwMatrix* transform);
int32_t RpQelMaterialExtSetEnvMapTexture(RpMaterial* material, RwTexture* texture);
int32_t RpQelMaterialExtSetAddColor(RpMaterial* material, uint8_t red, uint8_t green, uint8_t blue);
int32_t RpQelMaterialExtSetSkinColor(RpMaterial* material, const RwRGBA* color);
int32_t RpQelMaterialExtSetDogiColor(RpMaterial* material, const RwRGBA* color);
int32_t RpQelMaterialExtSetFlag(RpMaterial* material, uint32_t flags);
RwTexture* RpQelMaterialExtGetTexture(RpMaterial* material);
RwTexture* RpQelMaterialExtGetEmblemTex(RpMaterial* material);
RwTexture* RpQelMaterialExtGetUVTexture(RpMaterial* material);
RwMatrix* RpQelMaterialExtGetUVTransform(RpMaterial* material);
RwTexture* RpQelMaterialExtGetEnvMapTexture(RpMaterial* material);
RwRGBA* RpQelMaterialExtGetAddColor(RpMaterial* material);
RwRGBA* RpQelMaterialExtGetSkinColor(RpMaterial* material);
RwRGBA* RpQelMaterialExtGetDogiColor(RpMaterial* material);
uint32_t RpQelMaterialExtGetFlag(RpMaterial* material);
int32_t RpQelMaterialSetRenderCB(RpMaterial* material, RpQelMaterialRenderCB callback);
void* RpQelMaterialExecuteRenderCB(void* params);
