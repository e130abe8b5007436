// The engine's render states (1 to 30) and the Direct3D 9 render, stage and
// sampler states, translated into the GPU layer's numbered states; the
// Direct3D 9 interface's error count, lazy set-up and reset.
#pragma once

#include <cstdint>

#include "port/basics/VyrWindowsTypes.h"

extern "C" {

// Engine render-state set and get (the device block's entries).
int32_t BgfxSetRenderState(int32_t state, void* value);
int32_t BgfxGetRenderState(int32_t state, void* out);

void RwD3D9SetRenderState(DWORD state, DWORD value);
void RwD3D9GetRenderState(DWORD state, void* out);
void RwD3D9SetTextureStageState(DWORD stage, DWORD state, DWORD value);
void RwD3D9SetSamplerState(DWORD sampler, DWORD state, DWORD value);

DWORD RwBgfxD3D9GetErrorCount(void);
void RwBgfxD3D9Reset(void);
void BrwInit(void);

// Written by the character renderers; read when a texture is bound.
extern DWORD g_DXT1AlphaChecker;

} // extern "C"

// Device start zeroes the engine shadow, then records the defaults it sends.
void BgfxZeroEngineRenderStates();
void BgfxEngineShadowDefaults();
// Stage 0 of immediate-mode drawing: the texture modulated by the vertex
// colour, or the vertex colour alone.
void BgfxSetImmediateStage0(bool textured);
// A raster being destroyed stops being render state 1's texture: nothing stays
// bound to stage 0 and blending follows vertex alpha alone.
void BgfxForgetTextureRaster(const void* raster);
// Counts one refused Direct3D 9 call.
void BgfxD3D9AddError();
// The two shadow-only sampler states (12, 13) of a sampler.
DWORD BgfxD3D9SamplerShadow(DWORD sampler, DWORD state);
