// The render-state brackets of the effect systems that draw with engine
// states alone: meshes, immediate-mode vertices, hurricanes, traces and
// post effects. Each End undoes its Begin.
#pragma once

#include "engine/RwRenderState.h"

void BeginEffectMeshSystemState(int bAlphaBlend, RwBlendFunction eSrcBlend, RwBlendFunction eDestBlend, int bZWrite);
void EndEffectMeshSystemState(int bAlphaBlend);
void BeginEffectImVertexSystemState(int bAlphaBlend, RwBlendFunction eSrcBlend, RwBlendFunction eDestBlend);
void EndEffectImVertexSystemState(int bAlphaBlend);
void BeginEffectHurricaneSystem(int bAlphaBlend, RwBlendFunction eSrcBlend, RwBlendFunction eDestBlend);
void EndEffectHurricaneSystem(int bAlphaBlend);
void BeginEffectTraceSystem(int bAlphaBlend, RwBlendFunction eSrcBlend, RwBlendFunction eDestBlend);
void EndEffectTraceSystem(int bAlphaBlend);
// Particles: lighting and depth writes off, the lighting as it was restored.
void BeginEffectParticleSystemState();
void EndEffectParticleSystemState();
// Decals: drawn slightly nearer than the surfaces they lie on.
void BeginEffectDecalSystemState(int bAlphaBlend, RwBlendFunction eSrcBlend, RwBlendFunction eDestBlend);
void EndEffectDecalSystemState(int bAlphaBlend);
void BeginEffectPostSystemState(RwBlendFunction eSrcBlend, RwBlendFunction eDestBlend);
void EndEffectPostSystemState();
