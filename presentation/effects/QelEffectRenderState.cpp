/*
 * Sets the engine and device states an effect needs before its draw calls and puts them back
 * afterwards, in Begin and End pairs built on a few small helpers. Apart from the particle pair's
 * lighting, which is kept in a file variable, an End writes fixed defaults rather than the values
 * found at Begin: depth writes on, back faces culled, blending off. Where an End takes a blend
 * flag it has to be the one its Begin had, or blending can stay on for later draws.
 */
#include "presentation/effects/QelEffectRenderState.h"

#include <cstdint>
#include <cstring>

#include "port/device/BgfxD3D9States.h"

namespace qel_effect_state_detail {

void Set(RwRenderState state, std::uintptr_t value)
{
    RwRenderStateSet(state, reinterpret_cast<void*>(value));
}

void BlendOn(RwBlendFunction eSrc, RwBlendFunction eDest)
{
    Set(rwRENDERSTATEVERTEXALPHAENABLE, 1);
    Set(rwRENDERSTATESRCBLEND, static_cast<std::uintptr_t>(eSrc));
    Set(rwRENDERSTATEDESTBLEND, static_cast<std::uintptr_t>(eDest));
}

// Resets the factors as well as the switch, so a later draw that enables alpha without choosing
// factors gets ordinary source-alpha blending, not the last effect's.
void BlendOff()
{
    Set(rwRENDERSTATEVERTEXALPHAENABLE, 0);
    Set(rwRENDERSTATESRCBLEND, rwBLENDSRCALPHA);
    Set(rwRENDERSTATEDESTBLEND, rwBLENDINVSRCALPHA);
}

constexpr DWORD kDeviceLighting = 137;
constexpr DWORD kDecalDepthBiasState = 195;
// One slot for all particle brackets, so they must not nest: an inner Begin would save the 0 set
// by the outer one, and lighting would stay off.
DWORD s_uiSavedLighting = 0;

} // namespace qel_effect_state_detail

using namespace qel_effect_state_detail;

void BeginEffectMeshSystemState(int bAlphaBlend, RwBlendFunction eSrcBlend, RwBlendFunction eDestBlend, int bZWrite)
{
    Set(rwRENDERSTATECULLMODE, rwCULLMODECULLNONE);
    // Depth writes follow bZWrite even without blending, while the vertex, trace and decal
    // brackets turn them off for blended draws only.
    Set(rwRENDERSTATEZWRITEENABLE, static_cast<std::uintptr_t>(bZWrite));
    if (bAlphaBlend)
        BlendOn(eSrcBlend, eDestBlend);
}

void EndEffectMeshSystemState(int bAlphaBlend)
{
    Set(rwRENDERSTATEZWRITEENABLE, 1);
    Set(rwRENDERSTATECULLMODE, rwCULLMODECULLBACK);
    if (bAlphaBlend)
        BlendOff();
}

void BeginEffectImVertexSystemState(int bAlphaBlend, RwBlendFunction eSrcBlend, RwBlendFunction eDestBlend)
{
    if (bAlphaBlend) {
        Set(rwRENDERSTATEZWRITEENABLE, 0);
        BlendOn(eSrcBlend, eDestBlend);
    }
    Set(rwRENDERSTATECULLMODE, rwCULLMODECULLNONE);
}

void EndEffectImVertexSystemState(int bAlphaBlend)
{
    Set(rwRENDERSTATECULLMODE, rwCULLMODECULLBACK);
    if (bAlphaBlend) {
        Set(rwRENDERSTATEZWRITEENABLE, 1);
        BlendOff();
    }
}

void BeginEffectHurricaneSystem(int bAlphaBlend, RwBlendFunction eSrcBlend, RwBlendFunction eDestBlend)
{
    BeginEffectImVertexSystemState(bAlphaBlend, eSrcBlend, eDestBlend);
}

void EndEffectHurricaneSystem(int bAlphaBlend)
{
    EndEffectImVertexSystemState(bAlphaBlend);
}

void BeginEffectTraceSystem(int bAlphaBlend, RwBlendFunction eSrcBlend, RwBlendFunction eDestBlend)
{
    // Written in both cases, so an opaque trace turns off alpha left on earlier; the
    // immediate-mode bracket leaves it as it was.
    Set(rwRENDERSTATEVERTEXALPHAENABLE, static_cast<std::uintptr_t>(bAlphaBlend));
    if (bAlphaBlend) {
        Set(rwRENDERSTATEZWRITEENABLE, 0);
        Set(rwRENDERSTATESRCBLEND, static_cast<std::uintptr_t>(eSrcBlend));
        Set(rwRENDERSTATEDESTBLEND, static_cast<std::uintptr_t>(eDestBlend));
    }
    Set(rwRENDERSTATECULLMODE, rwCULLMODECULLNONE);
}

void EndEffectTraceSystem(int bAlphaBlend)
{
    Set(rwRENDERSTATECULLMODE, rwCULLMODECULLBACK);
    if (bAlphaBlend) {
        Set(rwRENDERSTATEZWRITEENABLE, 1);
        BlendOff();
    }
    // Begin does not touch the stencil test; it is off after a trace whatever the drawing in
    // between did.
    Set(rwRENDERSTATESTENCILENABLE, 0);
}

void BeginEffectDecalSystemState(int bAlphaBlend, RwBlendFunction eSrcBlend, RwBlendFunction eDestBlend)
{
    if (bAlphaBlend) {
        Set(rwRENDERSTATEZWRITEENABLE, 0);
        BlendOn(eSrcBlend, eDestBlend);
    }
    Set(rwRENDERSTATECULLMODE, rwCULLMODECULLBACK);
    const float fBias = -0.00005f;
    DWORD uiBits = 0;
    // Direct3D 9 takes the depth bias as the bits of a float in a DWORD. A numeric cast of
    // -0.00005 would give 0 and no bias.
    std::memcpy(&uiBits, &fBias, sizeof uiBits);
    RwD3D9SetRenderState(kDecalDepthBiasState, uiBits);
}

void EndEffectDecalSystemState(int bAlphaBlend)
{
    // Zero bits are also 0.0f, so later surfaces are drawn at their true depth.
    RwD3D9SetRenderState(kDecalDepthBiasState, 0);
    Set(rwRENDERSTATECULLMODE, rwCULLMODECULLBACK);
    if (bAlphaBlend) {
        Set(rwRENDERSTATEZWRITEENABLE, 1);
        BlendOff();
    }
}

void BeginEffectPostSystemState(RwBlendFunction eSrcBlend, RwBlendFunction eDestBlend)
{
    Set(rwRENDERSTATEZWRITEENABLE, 0);
    BlendOn(eSrcBlend, eDestBlend);
}

void EndEffectPostSystemState()
{
    Set(rwRENDERSTATEZWRITEENABLE, 1);
    BlendOff();
}

void BeginEffectParticleSystemState()
{
    RwD3D9GetRenderState(kDeviceLighting, &s_uiSavedLighting);
    RwD3D9SetRenderState(kDeviceLighting, 0);
    Set(rwRENDERSTATEZWRITEENABLE, 0);
}

void EndEffectParticleSystemState()
{
    RwD3D9SetRenderState(kDeviceLighting, s_uiSavedLighting);
    Set(rwRENDERSTATEZWRITEENABLE, 1);
}
