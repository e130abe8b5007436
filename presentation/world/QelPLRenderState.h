// The pipeline states set before and after each kind of presentation object
// is drawn (Begin/End pairs), the per-layer dispatch tables, and the seam
// through which the Direct3D 9 style states reach the GPU backend.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"
#include "engine/RwRenderState.h"
#include "presentation/core/QelPLAtomicRenderState.h"
#include "presentation/effects/QelEffectRenderState.h"

struct RwCamera;

// The Direct3D 9 style calls the state functions make; the backend's by default.
struct sQelD3D9StateCalls {
    void (*pfnSetRenderState)(std::uint32_t state, std::uint32_t value);
    void (*pfnGetRenderState)(std::uint32_t state, void* pOut);
    void (*pfnSetTextureStageState)(std::uint32_t stage, std::uint32_t state, std::uint32_t value);
    int (*pfnSetTexture)(void* pTexture, std::uint32_t stage);
    int (*pfnSetTransform)(std::uint32_t state, const float* pMatrix);
};
// Replaces the calls (null restores the backend's); returns the previous set.
sQelD3D9StateCalls QelRenderStateSetD3D9Calls(const sQelD3D9StateCalls* pCalls);
// A texture stage state and a stage's texture, through the calls above.
void QelRenderStateSetTextureStage(std::uint32_t stage, std::uint32_t state, std::uint32_t value);
int QelRenderStateSetTexture(void* pTexture, std::uint32_t stage);

using QelRenderStateFunc = void (*)();
extern const QelRenderStateFunc g_BeginRS[17];
extern const QelRenderStateFunc g_EndRS[17];

void BeginRenderGroupLayer(unsigned int uiLayer);
void EndRenderGroupLayer(unsigned int uiLayer);

void BeginCharacterDecalState();
void EndCharacterDecalState();
void BeginNameRenderState();
void EndNameRenderState();
void BeginDamageBoxRenderState();
void EndDamageBoxRenderState();
void BeginGuiRenderState();
void EndGuiRenderState();
void BegTerrainLayerCommonState();
void EndTerrainLayerCommonState();
void BeginLightState(int bLight);
void EndLightState();
void BegTerrainBaseLayerState(int bAlphaBlend);
void EndTerrainBaseLayerState(int bAlphaBlend);
void BegTerrainDetailLayerState(int bDetailAlpha);
void EndTerrainDetailLayerState(int);
void BeginTerrrainShadowState();
void EndTerrrainShadowState();
void BeginFogState(int bFog);
void EndFogState();
void BegLinearFogRenderState(unsigned int uiFogColor, float fFogStart, float fFogEnd);
void EndLinearFogRenderState();
void BegBaseSkyRenderState();
void EndBaseSkyRenderState();
void BegDummySkyRenderState();
void EndDummySkyRenderState();
void BeginSkyLightningRenderState();
void EndSkyLightningRenderState();
void BeginPostEffectState(int bTex);
void EndPostEffectState(int bTex);
void BeginBlurEffect();
void EndBlurEffect();
void SetWaterRenderStateBegin(unsigned int uiColor);
void SetWaterRenderStateEnd();
void BeginLensFlareState();
void EndLensFlareState();
void BeginWeatherPTankRenderState(int bZTest, int bFog, int bLight);
void EndWeatherPTankRenderState(int, int, int);

// The far clip of the camera being rendered into (the sky draws inside a short
// one): the camera, or null when none is.
RwCamera* RpQelActiveCameraSetFarDistance(float fFar);
