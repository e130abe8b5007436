// The default render callback: per mesh, material state (surface or texture
// factor, texture, the two stages, vertex alpha) and one draw. Objects drawn
// neither lit nor prelit come out as black silhouettes keeping their
// textures' cut-out alpha.
#include "port/device/BgfxD3D9RenderCallback.h"

#include <cstddef>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpLight.h"
#include "engine/RpMaterial.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RpWorldSector.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9Draw.h"
#include "port/device/BgfxD3D9Programs.h"
#include "port/device/BgfxD3D9ResEntry.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxD3D9Transforms.h"
#include "port/device/BgfxDeviceLights.h"

namespace bgfxd3d9rendercallback_detail {

constexpr DWORD kRsShadeMode = 9;
constexpr DWORD kRsDither = 26;
constexpr DWORD kRsTextureFactor = 60;
constexpr DWORD kRsClipping = 136;
constexpr DWORD kRsLightingOn = 137;
constexpr uint32_t kFlagTextured = 0x04;
constexpr uint32_t kFlagPrelit = 0x08;
constexpr uint32_t kFlagModulate = 0x40;
constexpr uint32_t kFlagTextured2 = 0x80;
constexpr DWORD kOpDisable = 1, kOpSelectArg2 = 3, kOpModulate = 4;
constexpr DWORD kArgDiffuse = 0, kArgCurrent = 1, kArgTexture = 2, kArgFactor = 3;

DWORD d3dState(DWORD s)
{
    DWORD v = 0;
    RwD3D9GetRenderState(s, &v);
    return v;
}

// Sets a stage's colour operation and its two arguments, then the same three for alpha.
void stage(DWORD n, DWORD colourOp, DWORD colourArg1, DWORD colourArg2, DWORD alphaOp, DWORD alphaArg1, DWORD alphaArg2)
{
    RwD3D9SetTextureStageState(n, 1, colourOp);
    RwD3D9SetTextureStageState(n, 2, colourArg1);
    RwD3D9SetTextureStageState(n, 3, colourArg2);
    RwD3D9SetTextureStageState(n, 4, alphaOp);
    RwD3D9SetTextureStageState(n, 5, alphaArg1);
    RwD3D9SetTextureStageState(n, 6, alphaArg2);
}

void disableStage(DWORD n)
{
    RwD3D9SetTextureStageState(n, 1, kOpDisable);
    RwD3D9SetTextureStageState(n, 4, kOpDisable);
}

DWORD d3dColour(const RwRGBA& c)
{
    // Packs alpha, red, green and blue from the highest byte down: pure red with alpha 128 becomes
    // 0x80FF0000.
    return DWORD(c.alpha) << 24 | DWORD(c.red) << 16 | DWORD(c.green) << 8 | c.blue;
}

bool opaqueWhite(const RwRGBA& c)
{
    return c.red == 255 && c.green == 255 && c.blue == 255 && c.alpha == 255;
}

void draw(const RxD3D9ResEntryHeader& h, const RxD3D9InstanceData& d)
{
    // Set for every draw because each mesh carries its own vertex shader handle; a handle of 0
    // unbinds the program.
    _rwD3D9SetVertexShader(d.vertexShader);
    // The lowest index is 0 because instancing rebased each mesh's indices to its lowest vertex;
    // baseIndex moves them back to the mesh's place in the stream. Without an index buffer the
    // same field is the first vertex.
    if (h.indexBuffer)
        _rwD3D9DrawIndexedPrimitive(h.primType, INT(d.baseIndex), 0, d.numVertices, d.startIndex, d.numPrimitives);
    else
        _rwD3D9DrawPrimitive(h.primType, d.baseIndex, d.numPrimitives);
}

bool textured(uint32_t mode)
{
    return mode == 1 || mode == 3;
}

// Stage 0 of a mode: 0 the vertex colour, 1 texture times vertex colour, 2 vertex colour times the texture
// factor, 3 as 1, the factor on a later stage (factorStage).
void setStagesForMode(uint32_t mode, uint32_t previous)
{
    if (textured(mode)) {
        // Modes 1 and 3 share the same stage 0, so switching between them writes nothing.
        if (!textured(previous))
            stage(0, kOpModulate, kArgTexture, kArgDiffuse, kOpModulate, kArgTexture, kArgDiffuse);
        return;
    }
    if (mode == 2)
        stage(0, kOpModulate, kArgDiffuse, kArgFactor, kOpModulate, kArgDiffuse, kArgFactor);
    else
        stage(0, kOpSelectArg2, kArgTexture, kArgDiffuse, kOpSelectArg2, kArgTexture, kArgDiffuse);
}

// The stage that multiplies a textured mesh by its material's colour, the texture factor (mode 3): stage 1,
// or stage 2 while the caller holds stage 1; 0 in the other modes. `current` is the stage set so far, moved
// or disabled when the wanted one differs; a stage 1 the caller holds is left to it.
// Departure [texture-factor-after-held-stage]: the design always puts the factor on stage 1, over whatever a
// caller set there; while the caller holds stage 1 the factor goes on stage 2, so a faded or tinted textured
// object keeps the projected shadow its record gives it.
DWORD factorStage(uint32_t mode, bool stage1Held, DWORD current)
{
    // Mode 3 with stage 1 free wants stage 1; with stage 1 held it wants stage 2; the other modes
    // want none.
    const DWORD wanted = mode == 3 ? (stage1Held ? 2 : 1) : 0;
    if (wanted == current)
        return current;
    // When the factor moves from stage 1 to 2 because the caller has just taken stage 1, disabling
    // stage 1 would wipe the caller's setup.
    if (current != 0 && !(current == 1 && stage1Held))
        disableStage(current);
    if (wanted != 0)
        stage(wanted, kOpModulate, kArgCurrent, kArgFactor, kOpModulate, kArgCurrent, kArgFactor);
    return wanted;
}

// Draws the meshes in order and writes vertex alpha, stage 0 and the factor stage only when they
// differ from the mesh before. vertexAlpha, previous and factor mirror the device, so anything
// that changes those states inside the loop must keep them in step.
void litLoop(const RxD3D9ResEntryHeader& h, uint32_t flags, bool lighting, const BgfxD3D9MeshDrawing& drawing)
{
    const RxD3D9InstanceData* d = BgfxResEntryMeshes(const_cast<RxD3D9ResEntryHeader*>(&h));
    bool vertexAlpha = _rwD3D9RenderStateIsVertexAlphaEnable() != 0;
    // No real mode has this value, so the first mesh always sets stage 0.
    uint32_t previous = 0xFFFFFFFFu;
    DWORD factor = 0;
    for (uint32_t i = 0; i < h.numMeshes; ++i) {
        const RpMaterial* m = d[i].material;
        const RwRGBA colour = m ? m->color : RwRGBA{255, 255, 255, 255};
        const bool wantAlpha = colour.alpha != 255 || d[i].vertexAlpha;
        if (wantAlpha != vertexAlpha) {
            _rwD3D9RenderStateVertexAlphaEnable(wantAlpha);
            vertexAlpha = wantAlpha;
        }
        // The mode is built from two parts: 2 for a colour in the texture factor, plus 1 for a
        // texture. A tinted textured mesh ends at 3, an untinted one at 1.
        uint32_t mode = 0;
        if (lighting && m) {
            // With lighting on, the material colour goes into the surface properties, so it must
            // not be multiplied in again through the texture factor.
            RwD3D9SetSurfaceProperties(&m->surfaceProps, &m->color, flags);
        } else if ((flags & kFlagModulate) && !opaqueWhite(colour)) {
            RwD3D9SetRenderState(kRsTextureFactor, d3dColour(colour));
            mode = 2;
        }
        if ((flags & (kFlagTextured | kFlagTextured2)) && m && m->texture) {
            // The override replaces a texture the mesh already has; meshes without one stay
            // untextured.
            RwD3D9SetTexture(drawing.overrideTexture ? drawing.overrideTexture : m->texture, 0);
            mode += 1;
        } else {
            RwD3D9SetTexture(nullptr, 0);
        }
        if (mode != previous)
            setStagesForMode(mode, previous);
        previous = mode;
        // The held flag is read through its pointer for each mesh, so a change made during the
        // loop, for example by afterDraw, takes effect at the next mesh.
        factor = factorStage(mode, drawing.stage1Held != nullptr && *drawing.stage1Held, factor);
        // Comes after the mode's own setup and so replaces stage 0 whatever the mode.
        if (drawing.stage0EveryMesh)
            stage(0, kOpModulate, kArgTexture, kArgDiffuse, kOpModulate, kArgTexture, kArgDiffuse);
        draw(h, d[i]);
        if (drawing.afterDraw)
            drawing.afterDraw(&h, &d[i], drawing.data);
    }
    // The factor stage is switched off again so that later draws are not multiplied by the last
    // mesh's colour; a stage 1 held by the caller is left alone.
    if (factor != 0 && !(factor == 1 && drawing.stage1Held != nullptr && *drawing.stage1Held))
        disableStage(factor);
}

bool hasAlphaFormat(const RwTexture* t)
{
    if (!t || !t->raster)
        return false;
    // Only the low four bits of the raster's format are looked at; a texture without a raster
    // counts as having no alpha.
    const uint32_t code = t->raster->format & 0xF;
    return code == 1 || code == 3 || code == 5;
}

// Draws every mesh in the constant black of the texture factor. Dither and shade mode are put back
// at the end, while vertex alpha, the factor and stage 0 keep the values set here.
void unlitLoop(const RxD3D9ResEntryHeader& h, uint32_t flags, int32_t cutOut)
{
    const DWORD dither = d3dState(kRsDither), shade = d3dState(kRsShadeMode);
    _rwD3D9RenderStateVertexAlphaEnable(0);
    RwD3D9SetRenderState(kRsTextureFactor, 0xFF000000u);
    RwD3D9SetRenderState(kRsDither, 0);
    RwD3D9SetRenderState(kRsShadeMode, 1);
    // Colour always selects the factor, so a texture bound later cannot show its colours. Alpha
    // starts on the factor as well and moves to texture times factor only for cut-out meshes; as
    // the factor's alpha is full, that is the texture's own alpha.
    RwD3D9SetTextureStageState(0, 1, kOpSelectArg2);
    RwD3D9SetTextureStageState(0, 2, kArgTexture);
    RwD3D9SetTextureStageState(0, 3, kArgFactor);
    RwD3D9SetTextureStageState(0, 4, kOpSelectArg2);
    RwD3D9SetTextureStageState(0, 5, kArgTexture);
    RwD3D9SetTextureStageState(0, 6, kArgFactor);
    RwD3D9SetTexture(nullptr, 0);
    const RxD3D9InstanceData* d = BgfxResEntryMeshes(const_cast<RxD3D9ResEntryHeader*>(&h));
    bool wasTextured = false;
    for (uint32_t i = 0; i < h.numMeshes; ++i) {
        const RwTexture* t = d[i].material ? d[i].material->texture : nullptr;
        // A negative cutOut lets the texture's raster format decide, 0 keeps no alpha, and a
        // positive value keeps it for any texture.
        const bool keeps = cutOut < 0 ? hasAlphaFormat(t) : cutOut != 0 && t != nullptr;
        if ((flags & (kFlagTextured | kFlagTextured2)) && keeps) {
            RwD3D9SetTexture(const_cast<RwTexture*>(t), 0);
            // The alpha operation changes only between textured and untextured runs; the texture
            // itself is set for each cut-out mesh.
            if (!wasTextured)
                RwD3D9SetTextureStageState(0, 4, kOpModulate);
            wasTextured = true;
        } else if (wasTextured) {
            RwD3D9SetTextureStageState(0, 4, kOpSelectArg2);
            RwD3D9SetTexture(nullptr, 0);
            wasTextured = false;
        }
        draw(h, d[i]);
    }
    RwD3D9SetRenderState(kRsDither, dither);
    RwD3D9SetRenderState(kRsShadeMode, shade);
}

bool reaches(const RpLight* light, const RwSphere& sphere)
{
    const RwFrame* frame = RpLightGetFrame(light);
    if (!frame)
        return false;
    const RwV3d& p = RwFrameGetLTM(const_cast<RwFrame*>(frame))->pos;
    const float dx = p.x - sphere.center.x, dy = p.y - sphere.center.y, dz = p.z - sphere.center.z;
    const float reach = sphere.radius + light->radius;
    // Squared distances avoid a square root. Spheres that only touch do not count: radii 2 and 3
    // at distance 5 compare 25 < 25.
    return dx * dx + dy * dy + dz * dz < reach * reach;
}

// The local lights tied to the sectors an atomic lies in, each visited once
// per call and enabled when its sphere of influence meets the atomic's.
bool enableLocalLights(RpAtomic* atomic)
{
    // A fresh number for this call; a light whose lightFrame equals it was already handled through
    // another sector.
    const uint16_t visit = ++RwEngineInstance->lightFrameCount;
    const RwSphere& sphere = *RpAtomicGetWorldBoundingSphere(atomic);
    bool lit = false;
    RwLinkList* sectors = &atomic->llWorldSectorsInAtomic;
    for (RwLLLink* s = rwLinkListGetFirstLLLink(sectors); s != rwLinkListGetTerminator(sectors); s = s->next) {
        RpWorldSector* sector = rwLLLinkGetData<RpTie>(s, offsetof(RpTie, lAtomic))->worldSector;
        if (!sector)
            continue;
        RwLinkList* ties = &sector->lightsInWorldSector;
        for (RwLLLink* k = rwLinkListGetFirstLLLink(ties); k != rwLinkListGetTerminator(ties); k = k->next) {
            RpLight* light = rwLLLinkGetData<RpLightTie>(k, offsetof(RpLightTie, lightInWorldSector))->light;
            if (!light || light->lightFrame == visit || !(light->object.object.objectFlags & LightLightsAtomics))
                continue;
            // Marked before the distance test, so a light out of reach is not measured again from
            // the next sector.
            light->lightFrame = visit;
            // The enable call stands first in the expression so that it runs even when an earlier
            // light has already set lit.
            if (reaches(light, sphere))
                lit = _rwD3D9LightLocalEnable(light) != 0 || lit;
        }
    }
    return lit;
}

} // namespace bgfxd3d9rendercallback_detail

using namespace bgfxd3d9rendercallback_detail;

extern "C" {

// Gathers the lights for one atomic: global lights when its geometry is flagged for lighting,
// local ones only if it also has normals. Without an atomic, geometry or current world the lights
// are switched off.
void _rwD3D9AtomicDefaultLightingCallback(void* object)
{
    auto* atomic = static_cast<RpAtomic*>(object);
    const RpGeometry* g = atomic ? atomic->geometry : nullptr;
    auto* world = RwEngineInstance ? static_cast<RpWorld*>(RwEngineInstance->currentWorld) : nullptr;
    bool lit = false;
    if (g && world && (g->flags & GeometryLight)) {
        const bool normals = (g->flags & GeometryNormals) != 0;
        lit = BgfxD3D9LightsGlobalEnableIn(world, LightLightsAtomics, normals) != 0;
        // enableLocalLights stands on the left so that global lights already found do not skip it.
        if (normals)
            lit = enableLocalLights(atomic) || lit;
    }
    _rwD3D9LightsEnable(lit ? 1 : 0, 1);
}

// Turns clipping off only when the object's bounds lie wholly inside the current camera's frustum.
// Without a camera or object it stays on, since nothing proves the object is inside.
void _rwD3D9EnableClippingIfNeeded(void* object, uint8_t type)
{
    const auto* camera = RwEngineInstance ? static_cast<const RwCamera*>(RwEngineInstance->currentCamera) : nullptr;
    bool inside = false;
    if (camera && object) {
        // Type 1 reads the object as an atomic and any other type as a world sector, so the type
        // must match the object passed.
        if (type == 1) {
            inside = RwD3D9CameraIsSphereFullyInsideFrustum(camera,
                                                            &static_cast<const RpAtomic*>(object)->worldBoundingSphere);
        } else {
            inside =
                RwD3D9CameraIsBBoxFullyInsideFrustum(camera, &static_cast<const RpWorldSector*>(object)->boundingBox);
        }
    }
    RwD3D9SetRenderState(kRsClipping, inside ? 0 : 1);
}

void _rwD3D9SetStreams(const RxD3D9VertexStream* s, int32_t useOffsets)
{
    // A null stream leaves stream 0 as it was; without useOffsets the buffer is bound from its
    // start.
    if (s)
        RwD3D9SetStreamSource(0, s->vertexBuffer, useOffsets ? s->offset : 0, s->stride);
}

void _rwD3D9RenderStateVertexAlphaEnable(int32_t on)
{
    BgfxSetRenderState(12, reinterpret_cast<void*>(uintptr_t(on ? 1 : 0)));
}

int32_t _rwD3D9RenderStateIsVertexAlphaEnable(void)
{
    uint32_t v = 0;
    BgfxGetRenderState(12, &v);
    return v != 0;
}

void _rxD3D9DefaultRenderCallback(RwResEntry* entry, void* object, uint8_t type, uint32_t flags)
{
    // A default-constructed drawing record stands for a plain draw with no caller additions.
    const BgfxD3D9MeshDrawing plain;
    _rxD3D9RenderMeshes(entry, object, type, flags, &plain);
}

// Binds what all meshes of the entry share, then hands over to one of the two loops. The entry
// must already be instanced and drawing must not be null, as both are read without a check.
void _rxD3D9RenderMeshes(RwResEntry* entry, void* object, uint8_t type, uint32_t flags,
                         const BgfxD3D9MeshDrawing* drawing)
{
    RxD3D9ResEntryHeader* h = BgfxResEntryHeader(entry);
    // No pixel program may stay bound, because both loops work through the fixed texture stages.
    _rwD3D9SetPixelShader(0);
    _rwD3D9EnableClippingIfNeeded(object, type);
    if (h->indexBuffer)
        _rwD3D9SetIndices(h->indexBuffer);
    _rwD3D9SetStreams(&h->vertexStream[0], int32_t(h->useOffsets));
    _rwD3D9SetVertexDeclaration(h->vertexDeclaration);
    // Lighting is read from the device, so the lighting callback must run before this. Prelit
    // meshes take the lit loop even with lighting off, as their vertex colours are meant to show.
    const bool lighting = d3dState(kRsLightingOn) != 0;
    if (lighting || (flags & kFlagPrelit))
        litLoop(*h, flags, lighting, *drawing);
    else
        unlitLoop(*h, flags, drawing->cutOut);
}

// Sets only the mesh's vertex shader before drawing, so the entry's indices, stream and
// declaration must still be bound, as they are inside an afterDraw callback. A null header or mesh
// draws nothing.
void _rxD3D9DrawMesh(const RxD3D9ResEntryHeader* header, const RxD3D9InstanceData* mesh)
{
    if (header && mesh)
        draw(*header, *mesh);
}

} // extern "C"
