// The render-state pairs: each issues its states in a fixed order; the fog
// and lighting save slots are single, so pairs that save do not nest.
#include "presentation/world/QelPLRenderState.h"

#include <cstdio>
#include <cstring>

#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxD3D9Transforms.h"
#include "engine/RpGeometry.h"
#include "engine/RpWorldObject.h"
#include "engine/RwFrame.h"
#include "port/device/BgfxDeviceLights.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/QelOptionControl.h"
#include "presentation/core/QelWorldParam.h"

namespace {

void rsBackendSet(std::uint32_t state, std::uint32_t value)
{
    RwD3D9SetRenderState(state, value);
}
void rsBackendGet(std::uint32_t state, void* pOut)
{
    RwD3D9GetRenderState(state, pOut);
}
void rsBackendStage(std::uint32_t stage, std::uint32_t state, std::uint32_t value)
{
    RwD3D9SetTextureStageState(stage, state, value);
}
int rsBackendTexture(void* pTexture, std::uint32_t stage)
{
    return RwD3D9SetTexture(pTexture, stage);
}
int rsBackendTransform(std::uint32_t state, const float* pMatrix)
{
    return RwD3D9SetTransform(state, pMatrix);
}

// Filled by position, so the order here must follow the field order of sQelD3D9StateCalls: set,
// get, stage, texture, transform.
constexpr sQelD3D9StateCalls kBackendCalls{rsBackendSet, rsBackendGet, rsBackendStage, rsBackendTexture,
                                           rsBackendTransform};
// The table that the helpers below call for states sent straight to Direct3D 9. States set through
// E() go to the engine instead and do not pass through it, so replacing the table does not
// redirect them.
sQelD3D9StateCalls s_calls = kBackendCalls;

// A nested save loses the outer value: if fog is 1, BegBaseSkyRenderState saves 1 and sets 0; a
// BeginFogState inside it would save 0, and EndBaseSkyRenderState would then put back 0.
std::uint32_t s_uiSavedFog = 0;
// Shared by the terrain, light, sky, water, lens flare and weather pairs. It stays taken from a
// pair's begin until its end.
std::uint32_t s_uiSavedLight = 0;

// Engine render states, by the engine's own numbering.
enum : std::int32_t {
    E_TEXTURERASTER = rwRENDERSTATETEXTURERASTER,
    E_ZTEST = rwRENDERSTATEZTESTENABLE,
    E_SHADEMODE = rwRENDERSTATESHADEMODE,
    E_ZWRITE = rwRENDERSTATEZWRITEENABLE,
    E_SRCBLEND = rwRENDERSTATESRCBLEND,
    E_DESTBLEND = rwRENDERSTATEDESTBLEND,
    E_VERTEXALPHA = rwRENDERSTATEVERTEXALPHAENABLE,
    E_FOG = rwRENDERSTATEFOGENABLE,
    E_FOGCOLOR = rwRENDERSTATEFOGCOLOR,
    E_CULLMODE = rwRENDERSTATECULLMODE,
    E_STENCIL = rwRENDERSTATESTENCILENABLE,
    E_ALPHAFUNC = rwRENDERSTATEALPHATESTFUNCTION,
    E_ALPHAREF = rwRENDERSTATEALPHATESTFUNCTIONREF,
};
// Direct3D 9 render states, stage states and their values.
enum : std::uint32_t {
    D_FOGSTART = 36,
    D_FOGEND = 37,
    D_TEXTUREFACTOR = 60,
    D_LIGHTING = 137,
    D_DEPTHBIAS = 195,
    COLOROP = 1,
    COLORARG1 = 2,
    COLORARG2 = 3,
    ALPHAOP = 4,
    ALPHAARG1 = 5,
    ALPHAARG2 = 6,
    TEXCOORDINDEX = 11,
    TEXTURETRANSFORMFLAGS = 24,
    DISABLE = 1,
    SELECTARG1 = 2,
    SELECTARG2 = 3,
    MODULATE = 4,
    ADD = 7,
    SUBTRACT = 10,
    DIFFUSE = 0,
    CURRENT = 1,
    TEXTURE = 2,
    TFACTOR = 3,
    // A flag above the coordinate set numbers: the stage takes its coordinates from the vertex
    // position in camera space instead of from a set stored in the vertex.
    CAMERASPACEPOSITION = 0x20000,
    WHITE = 0xFFFFFFFFu,
};

// The engine takes the value in the pointer argument itself, not through it, hence the cast from a
// pointer-sized integer.
void E(std::int32_t state, std::uintptr_t value)
{
    RwRenderStateSet(static_cast<RwRenderState>(state), reinterpret_cast<void*>(value));
}

void D(std::uint32_t state, std::uint32_t value)
{
    s_calls.pfnSetRenderState(state, value);
}

// Direct3D 9 takes float states as the raw bits in a 32-bit word: 512.0f must go in as 0x44000000.
// A plain conversion to integer would send 0x200, which reads back as a number close to zero.
void DFloat(std::uint32_t state, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    D(state, bits);
}

void S(std::uint32_t stage, std::uint32_t state, std::uint32_t value)
{
    s_calls.pfnSetTextureStageState(stage, state, value);
}

void TexNone(std::uint32_t stage)
{
    s_calls.pfnSetTexture(nullptr, stage);
}

// The texture matrices are numbered upwards from 16, so stage 2 is transform 18.
void TIdentity(std::uint32_t stage)
{
    static const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    s_calls.pfnSetTransform(16 + stage, kIdentity);
}

// The resting state of a stage: stage 0 multiplies the texture's colour by the incoming one and
// takes alpha from the texture, later stages are off. Coordinate index and transform flags are not
// touched, so a pair that changes those has to put them back itself.
void DefaultStage(std::uint32_t stage)
{
    S(stage, COLOROP, stage == 0 ? MODULATE : DISABLE);
    S(stage, COLORARG1, TEXTURE);
    S(stage, COLORARG2, CURRENT);
    S(stage, ALPHAOP, stage == 0 ? SELECTARG1 : DISABLE);
    S(stage, ALPHAARG1, TEXTURE);
    S(stage, ALPHAARG2, CURRENT);
}

void SaveFog()
{
    // Starts at zero, so that fog counts as off when there is no engine or getter, and the upper
    // bytes are defined if the getter fills in fewer than a pointer holds.
    std::uintptr_t value = 0;
    if (RwEngineInstance != nullptr && RwEngineInstance->device.renderStateGet != nullptr)
        RwEngineInstance->device.renderStateGet(E_FOG, &value);
    s_uiSavedFog = static_cast<std::uint32_t>(value);
}

void RestoreFog()
{
    E(E_FOG, s_uiSavedFog);
}

void SaveLight()
{
    std::uint32_t value = 0;
    s_calls.pfnGetRenderState(D_LIGHTING, &value);
    s_uiSavedLight = value;
}

void RestoreLight()
{
    D(D_LIGHTING, s_uiSavedLight);
}

void BlendOn(std::uintptr_t src = rwBLENDSRCALPHA, std::uintptr_t dest = rwBLENDINVSRCALPHA)
{
    E(E_VERTEXALPHA, 1);
    E(E_SRCBLEND, src);
    E(E_DESTBLEND, dest);
}

// The factors go back to the usual pair as well as the switch going off, because
// BegTerrainBaseLayerState turns vertex alpha on without choosing factors and blends with whatever
// was left here.
void BlendOff()
{
    E(E_VERTEXALPHA, 0);
    E(E_SRCBLEND, rwBLENDSRCALPHA);
    E(E_DESTBLEND, rwBLENDINVSRCALPHA);
}

float TerrainFar()
{
    return CQelOptionControl::GetInstance() != nullptr ? CQelOptionControl::GetInstance()->GetTerrainFar() : 0.0f;
}

} // namespace

void QelRenderStateSetTextureStage(std::uint32_t stage, std::uint32_t state, std::uint32_t value)
{
    s_calls.pfnSetTextureStageState(stage, state, value);
}

int QelRenderStateSetTexture(void* pTexture, std::uint32_t stage)
{
    return s_calls.pfnSetTexture(pTexture, stage);
}

// The table is copied, so the caller's need not outlive the call, and null brings back the
// backend's. Handing the returned table to a second call undoes the first. The entries are called
// without a check, so a table given here must have them filled in.
sQelD3D9StateCalls QelRenderStateSetD3D9Calls(const sQelD3D9StateCalls* pCalls)
{
    const sQelD3D9StateCalls previous = s_calls;
    s_calls = pCalls != nullptr ? *pCalls : kBackendCalls;
    return previous;
}

// By the entities' layers: 5 decals, 6 player names, 7 damage numbers.
// Departure [layer-states-by-entity-layer]: the three pairs sit at the layers of the entities they serve, one entry
// later than the design's table gives them; at 4, the world's layer, which its sectors draw, the decal states would
// never run, and decals would take the names' states.
const QelRenderStateFunc g_BeginRS[17] = {nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          BeginCharacterDecalState,
                                          BeginNameRenderState,
                                          BeginDamageBoxRenderState};
// Must match g_BeginRS index for index, or a layer's states would be undone by the wrong end. The
// entries after the listed ones are null.
const QelRenderStateFunc g_EndRS[17] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, EndCharacterDecalState, EndNameRenderState, EndDamageBoxRenderState};

// Layer 5 runs BeginCharacterDecalState; layer 4, or anything from 17 up, does nothing. A negative
// number passed in turns into a large unsigned one and is turned away by the same test.
void BeginRenderGroupLayer(unsigned int uiLayer)
{
    if (uiLayer < 17 && g_BeginRS[uiLayer] != nullptr)
        g_BeginRS[uiLayer]();
}

void EndRenderGroupLayer(unsigned int uiLayer)
{
    if (uiLayer < 17 && g_EndRS[uiLayer] != nullptr)
        g_EndRS[uiLayer]();
}

// Decals are tested against the depth already drawn, so things in front hide them, but they write
// none, so overlapping decals blend instead of cutting each other out.
void BeginCharacterDecalState()
{
    E(E_ZTEST, 1);
    E(E_ZWRITE, 0);
    BlendOn();
}

void EndCharacterDecalState()
{
    TexNone(0);
    E(E_ZWRITE, 1);
    BlendOff();
    E(E_TEXTURERASTER, 0);
}

void BeginNameRenderState()
{
    TexNone(0);
    BlendOn();
}

void EndNameRenderState()
{
    TexNone(0);
    BlendOff();
}

// Damage numbers share the name states, so a change to the name pair changes both layers.
void BeginDamageBoxRenderState()
{
    BeginNameRenderState();
}

void EndDamageBoxRenderState()
{
    EndNameRenderState();
}

void BeginGuiRenderState()
{
    TexNone(0);
    TexNone(1);
    S(0, COLOROP, MODULATE);
    S(0, COLORARG1, TEXTURE);
    S(0, COLORARG2, DIFFUSE);
    S(0, ALPHAOP, MODULATE);
    S(0, ALPHAARG1, TEXTURE);
    S(0, ALPHAARG2, DIFFUSE);
    E(E_SHADEMODE, 2);
    E(E_ZTEST, 0);
    E(E_ZWRITE, 0);
    E(E_TEXTURERASTER, 0);
    BlendOn();
}

void EndGuiRenderState()
{
    TexNone(0);
    TexNone(1);
    // Stage 0 goes back to taking alpha from the texture alone; without this the vertex alpha
    // would go on counting in later draws.
    DefaultStage(0);
    E(E_SHADEMODE, 2);
    E(E_ZTEST, 1);
    E(E_ZWRITE, 1);
    E(E_TEXTURERASTER, 0);
    BlendOff();
}

// Goes around the base, detail and shadow pairs, which do not use the lighting slot and so may run
// inside it. The texture factor has to be set before them, since the base and detail stages
// subtract it from the vertex colour.
void BegTerrainLayerCommonState()
{
    SaveLight();
    D(D_LIGHTING, 0);
    D(D_TEXTUREFACTOR, g_sQelWorldParam.WorldDNEffect);
    // Both stages read coordinate set 0, each through its own two-component texture matrix, so one
    // set in the vertex can serve two different tilings.
    S(0, TEXCOORDINDEX, 0);
    S(1, TEXCOORDINDEX, 0);
    S(0, TEXTURETRANSFORMFLAGS, 2);
    S(1, TEXTURETRANSFORMFLAGS, 2);
}

void EndTerrainLayerCommonState()
{
    RestoreLight();
    D(D_TEXTUREFACTOR, WHITE);
    TexNone(0);
    TexNone(1);
    // The matrices are reset along with the transform flags, so that a later pass that turns
    // transforms on does not start from the terrain's tiling.
    TIdentity(0);
    TIdentity(1);
    S(0, TEXCOORDINDEX, 0);
    S(1, TEXCOORDINDEX, 1);
    S(0, TEXTURETRANSFORMFLAGS, 0);
    S(1, TEXTURETRANSFORMFLAGS, 0);
}

void BeginLightState(int bLight)
{
    SaveLight();
    D(D_LIGHTING, static_cast<std::uint32_t>(bLight));
}

void EndLightState()
{
    RestoreLight();
}

// Stage 0 yields vertex colour minus texture factor, clamped at zero, and stage 1 multiplies that
// by its texture: a channel of 0.8 less a factor of 0.2 gives 0.6, and a texel of 0.5 makes it
// 0.3. When blending, the vertex alpha is handed through both stages and the texture's alpha has
// no say.
void BegTerrainBaseLayerState(int bAlphaBlend)
{
    if (bAlphaBlend)
        E(E_VERTEXALPHA, 1);
    S(0, COLORARG1, DIFFUSE);
    S(0, COLORARG2, TFACTOR);
    S(0, COLOROP, SUBTRACT);
    if (bAlphaBlend) {
        S(0, ALPHAARG1, DIFFUSE);
        S(0, ALPHAOP, SELECTARG1);
    } else {
        S(0, ALPHAOP, DISABLE);
    }
    S(1, COLORARG1, TEXTURE);
    S(1, COLORARG2, CURRENT);
    S(1, COLOROP, MODULATE);
    if (bAlphaBlend) {
        S(1, ALPHAARG1, CURRENT);
        S(1, ALPHAOP, SELECTARG1);
    } else {
        S(1, ALPHAOP, DISABLE);
    }
}

// Needs the same flag as the begin: passing 0 after a blended begin would leave vertex alpha on.
void EndTerrainBaseLayerState(int bAlphaBlend)
{
    if (bAlphaBlend)
        E(E_VERTEXALPHA, 0);
    DefaultStage(0);
    DefaultStage(1);
}

// The stage 0 texture serves as a mask, giving its alpha and no colour; the visible colour comes
// from the stage 1 texture, darkened by the factor as in the base layer. With bDetailAlpha the
// mask is also multiplied by the vertex alpha: 0.5 by 0.5 gives 0.25.
void BegTerrainDetailLayerState(int bDetailAlpha)
{
    BlendOn();
    S(0, COLORARG1, DIFFUSE);
    S(0, COLORARG2, TFACTOR);
    S(0, COLOROP, SUBTRACT);
    S(0, ALPHAARG1, TEXTURE);
    S(0, ALPHAOP, SELECTARG1);
    S(1, COLORARG1, TEXTURE);
    S(1, COLORARG2, CURRENT);
    S(1, COLOROP, MODULATE);
    S(1, ALPHAARG1, CURRENT);
    if (bDetailAlpha) {
        S(1, ALPHAARG2, DIFFUSE);
        S(1, ALPHAOP, MODULATE);
    } else {
        S(1, ALPHAOP, SELECTARG1);
    }
}

// The flag is not needed here, since DefaultStage rewrites the operations and arguments for either
// form of the begin.
void EndTerrainDetailLayerState(int)
{
    BlendOff();
    DefaultStage(0);
    DefaultStage(1);
}

// Adds a third stage that multiplies the terrain colour by the shadow texture and passes alpha on
// unchanged. It must run while a base or detail layer state is open: their ends disable stage 1,
// and a disabled stage cuts off those after it.
void BeginTerrrainShadowState()
{
    S(2, COLORARG1, TEXTURE);
    S(2, COLORARG2, CURRENT);
    S(2, COLOROP, MODULATE);
    S(2, ALPHAARG2, CURRENT);
    S(2, ALPHAOP, SELECTARG2);
    // Coordinates come from the camera-space position, so the stage 2 texture matrix decides where
    // the shadow falls. It is not set here and has to come from the caller.
    S(2, TEXCOORDINDEX, CAMERASPACEPOSITION);
    S(2, TEXTURETRANSFORMFLAGS, 2);
}

void EndTerrrainShadowState()
{
    TexNone(2);
    TIdentity(2);
    S(2, TEXCOORDINDEX, 2);
    S(2, TEXTURETRANSFORMFLAGS, 0);
    DefaultStage(2);
}

void BeginFogState(int bFog)
{
    SaveFog();
    E(E_FOG, static_cast<std::uintptr_t>(bFog));
}

void EndFogState()
{
    RestoreFog();
}

// Does not use the fog slot, so it leaves a value saved by another pair intact. Its end turns fog
// off whatever it was before, and the colour and range stay as set.
void BegLinearFogRenderState(unsigned int uiFogColor, float fFogStart, float fFogEnd)
{
    E(E_FOG, 1);
    E(E_FOGCOLOR, uiFogColor);
    DFloat(D_FOGSTART, fFogStart);
    DFloat(D_FOGEND, fFogEnd);
}

void EndLinearFogRenderState()
{
    E(E_FOG, 0);
}

void BegBaseSkyRenderState()
{
    SaveFog();
    E(E_FOG, 0);
    SaveLight();
    D(D_LIGHTING, 0);
    E(E_ZTEST, 0);
    E(E_ZWRITE, 0);
    RpQelActiveCameraSetFarDistance(512.0f);
}

void EndBaseSkyRenderState()
{
    RestoreFog();
    RestoreLight();
    E(E_ZTEST, 1);
    E(E_ZWRITE, 1);
    // The far plane goes back to the terrain distance from the options, not to the value the
    // camera had before the begin.
    RpQelActiveCameraSetFarDistance(TerrainFar());
}

// Unlike the base sky, this leaves fog as it is and does not touch the fog slot.
void BegDummySkyRenderState()
{
    SaveLight();
    D(D_LIGHTING, 0);
    E(E_ZTEST, 0);
    E(E_ZWRITE, 0);
    RpQelActiveCameraSetFarDistance(512.0f);
}

void EndDummySkyRenderState()
{
    RestoreLight();
    E(E_ZTEST, 1);
    E(E_ZWRITE, 1);
    RpQelActiveCameraSetFarDistance(TerrainFar());
}

void BeginSkyLightningRenderState()
{
    SaveFog();
    E(E_FOG, 0);
    SaveLight();
    D(D_LIGHTING, 0);
    E(E_ZTEST, 0);
    E(E_ZWRITE, 0);
    BlendOn();
}

void EndSkyLightningRenderState()
{
    // Clearing the switch is enough here, as the begin used the usual blend factors.
    E(E_VERTEXALPHA, 0);
    E(E_ZWRITE, 1);
    E(E_ZTEST, 1);
    RestoreLight();
    RestoreFog();
}

// Without a texture only blending is set. With one, stage 1 adds its texture to the modulated
// result of stage 0, saturating at full: 0.7 plus 0.5 gives 1.
void BeginPostEffectState(int bTex)
{
    BlendOn();
    if (!bTex)
        return;
    S(0, COLOROP, MODULATE);
    S(0, COLORARG1, TEXTURE);
    S(0, COLORARG2, DIFFUSE);
    S(1, COLOROP, ADD);
    S(1, COLORARG1, CURRENT);
    S(1, COLORARG2, TEXTURE);
}

void EndPostEffectState(int bTex)
{
    BlendOff();
    if (bTex) {
        S(0, COLOROP, MODULATE);
        S(0, COLORARG1, TEXTURE);
        S(0, COLORARG2, DIFFUSE);
        S(1, COLOROP, DISABLE);
        S(1, ALPHAARG1, DIFFUSE);
        S(1, ALPHAOP, DISABLE);
    }
    // Outside the test, so stage 1 reads its own coordinate set again whichever flag was given.
    S(1, TEXCOORDINDEX, 1);
}

void BeginBlurEffect()
{
    BlendOn();
    E(E_CULLMODE, 1);
    S(0, COLOROP, MODULATE);
    S(0, COLORARG1, TEXTURE);
    S(0, COLORARG2, DIFFUSE);
    S(0, ALPHAOP, MODULATE);
    S(0, ALPHAARG1, TEXTURE);
    S(0, ALPHAARG2, DIFFUSE);
}

// Stage 0 is left taking its alpha from the vertex, where DefaultStage would take it from the
// texture.
void EndBlurEffect()
{
    E(E_CULLMODE, 2);
    S(0, COLOROP, MODULATE);
    S(0, COLORARG1, TEXTURE);
    S(0, COLORARG2, CURRENT);
    S(0, ALPHAOP, SELECTARG1);
    S(0, ALPHAARG1, DIFFUSE);
}

// The colour is built across four stages: 0 and 1 pass the vertex colour on, 2 multiplies it by
// its texture and 3 subtracts uiColor. A channel of 0.8 with a texel of 0.5 and a uiColor channel
// of 0.1 gives 0.3.
void SetWaterRenderStateBegin(unsigned int uiColor)
{
    SaveLight();
    D(D_LIGHTING, 0);
    D(D_TEXTUREFACTOR, uiColor);
    for (std::uint32_t stage : {0u, 1u}) {
        // Stage 0 is mapped from the camera-space position, stage 1 from the vertex's set 0; both
        // go through their texture matrices.
        S(stage, TEXCOORDINDEX, stage == 0 ? static_cast<std::uint32_t>(CAMERASPACEPOSITION) : 0u);
        S(stage, TEXTURETRANSFORMFLAGS, 2);
        S(stage, COLOROP, SELECTARG2);
        S(stage, COLORARG1, DIFFUSE);
        S(stage, COLORARG2, CURRENT);
        S(stage, ALPHAOP, MODULATE);
        S(stage, ALPHAARG1, TEXTURE);
        S(stage, ALPHAARG2, CURRENT);
    }
    S(2, TEXCOORDINDEX, 0);
    S(2, TEXTURETRANSFORMFLAGS, 2);
    S(2, COLOROP, MODULATE);
    S(2, COLORARG1, CURRENT);
    S(2, COLORARG2, TEXTURE);
    S(2, ALPHAOP, MODULATE);
    S(2, ALPHAARG1, TEXTURE);
    S(2, ALPHAARG2, DIFFUSE);
    S(3, TEXCOORDINDEX, 0);
    S(3, TEXTURETRANSFORMFLAGS, 2);
    S(3, COLOROP, SUBTRACT);
    S(3, COLORARG1, CURRENT);
    S(3, COLORARG2, TFACTOR);
}

// Covers the four stages the begin uses. DefaultStage then leaves stage 0 alone active, so the
// next draw does not run through the water's later stages.
void SetWaterRenderStateEnd()
{
    RestoreLight();
    for (std::uint32_t stage = 0; stage < 4; ++stage)
        TexNone(stage);
    D(D_TEXTUREFACTOR, WHITE);
    for (std::uint32_t stage = 0; stage < 4; ++stage)
        TIdentity(stage);
    for (std::uint32_t stage = 0; stage < 4; ++stage)
        S(stage, TEXCOORDINDEX, stage);
    for (std::uint32_t stage = 0; stage < 4; ++stage)
        S(stage, TEXTURETRANSFORMFLAGS, 0);
    for (std::uint32_t stage = 0; stage < 4; ++stage)
        DefaultStage(stage);
}

void BeginLensFlareState()
{
    SaveLight();
    D(D_LIGHTING, 0);
    E(E_ZWRITE, 0);
    E(E_CULLMODE, 1);
    // Additive: the flare, scaled by its alpha, is added to what is there, so it can brighten but
    // not darken. A flare of 0.4 at alpha 0.5 over 0.5 gives 0.7.
    BlendOn(rwBLENDSRCALPHA, rwBLENDONE);
    S(0, ALPHAOP, MODULATE);
    S(0, ALPHAARG1, TEXTURE);
    S(0, ALPHAARG2, DIFFUSE);
    S(0, COLOROP, MODULATE);
    S(0, COLORARG1, DIFFUSE);
    S(0, COLORARG2, TEXTURE);
}

void EndLensFlareState()
{
    RestoreLight();
    E(E_ZWRITE, 1);
    E(E_CULLMODE, 2);
    // Replaces the additive destination factor with the usual one, which would otherwise carry
    // over into later blending.
    BlendOn();
    S(0, COLORARG1, TEXTURE);
    S(0, COLORARG2, CURRENT);
    S(0, COLOROP, MODULATE);
    S(0, ALPHAARG1, DIFFUSE);
    S(0, ALPHAOP, SELECTARG1);
}

// Depth is not written whatever the flags say, so particles do not hide one another; bZTest
// decides whether the scene hides them.
void BeginWeatherPTankRenderState(int bZTest, int bFog, int bLight)
{
    SaveFog();
    E(E_FOG, static_cast<std::uintptr_t>(bFog));
    SaveLight();
    D(D_LIGHTING, static_cast<std::uint32_t>(bLight));
    E(E_ZTEST, static_cast<std::uintptr_t>(bZTest));
    E(E_ZWRITE, 0);
}

// The flags are not needed: depth test and write go back to on, and lighting and fog come from the
// slots.
void EndWeatherPTankRenderState(int, int, int)
{
    E(E_ZTEST, 1);
    E(E_ZWRITE, 1);
    RestoreLight();
    RestoreFog();
}

// The projection is built when a camera's update begins: the camera being
// rendered into ends its update and begins it again with the new far plane,
// and the fog range that the new beginning sets from the camera is given back.
RwCamera* RpQelActiveCameraSetFarDistance(float fFar)
{
    auto* camera = RwEngineInstance != nullptr ? static_cast<RwCamera*>(RwEngineInstance->currentCamera) : nullptr;
    // Outside a camera update there is nothing to restart: the far plane stays as it was and null
    // is returned.
    if (camera == nullptr)
        return nullptr;
    RwCameraEndUpdate(camera);
    std::uint32_t fogStart = 0;
    std::uint32_t fogEnd = 0;
    // Read before the new beginning overwrites them. They are floats held as raw bits and are
    // written back through D(), since DFloat() would convert the bits as if they were a number.
    s_calls.pfnGetRenderState(D_FOGSTART, &fogStart);
    s_calls.pfnGetRenderState(D_FOGEND, &fogEnd);
    RwCameraSetFarClipPlane(camera, fFar);
    RwCamera* result = RwCameraBeginUpdate(camera);
    D(D_FOGSTART, fogStart);
    D(D_FOGEND, fogEnd);
    return result;
}
