// QelMatExtPluginAttach: the plug-in has no data of its own; its open and
// close bracket the life of the material-extension pipeline, which items and
// placed objects draw with: the default drawing plus a texture override and
// an additive colour pass.
#include "presentation/character/QelPLMaterialExtWrapper.h"

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpMaterial.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpQelMaterialExt.h"
#include "engine/RwEngine.h"
#include "engine/RxPipeline.h"
#include "port/device/BgfxAtomicAllInOne.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9RenderCallback.h"
#include "port/device/BgfxD3D9ResEntry.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxD3D9Transforms.h"
#include "presentation/character/QelD3D9States.h"
#include "presentation/core/QelPLGlobal.h"

// Draws atomics with an optional override texture, a projected shadow and an added colour.
// QelMatExtOpen builds the pipeline into this global and installs QelMatExtRenderCallback on its
// node, QelMatExtSetPipeline hands it to atomics, and QelMatExtClose destroys it. For each draw
// the callback fills a drawing description and passes it to the mesh renderer, which calls
// AfterMesh along the way. The two share a small state on the callback's stack that tells whether
// the shadow still occupies texture stage 1.
RxPipeline* g_sQelMatExtAtomicPipe = nullptr;

namespace {

// Null until the world links its function; the render callback tests it, so an unlinked pipeline
// draws without shadows.
QelMatExtWorldShadowFn g_pfnQelMatExtWorldShadow = nullptr;

constexpr std::uint32_t kQelMatExtPipelineId = 252;
constexpr std::uint32_t kAtomicAlphaTest = 0x20, kAtomicAlphaBlend = 0x40, kAtomicTextureOverride = 0x100000;
using namespace qeld3d9;
// Direct3D 9 stage operations and arguments.
enum : std::uint32_t {
    kDisable = 1,
    kSelectArg1 = 2,
    kSelectArg2 = 3,
    kModulate = 4,
    kModulate2X = 5,
    kCurrent = 1,
    kTexture = 2,
    kFactor = 3,
};
constexpr std::uint32_t kLighting = 137;
constexpr std::uint32_t kGeometryPrelit = 0x08;
constexpr std::uint32_t kCameraSpacePosition = 0x20000;
// Texture transforms are numbered from 16 for stage 0, so 17 belongs to stage 1.
constexpr std::uint32_t kTexture1Transform = 17;

// One lives on the stack of each render callback call. The drawing description points at it twice,
// as the callback data and as the stage 1 flag, so it must outlive the mesh renderer's call.
struct SMatExtDrawing {
    // The shadow lies on the first mesh only.
    bool bShadowPending = false;
};

// Stage 1 multiplies what stage 0 made by the shadow texture, looked up by the camera-space position.
void BeginShadowStage(RwTexture* pTexture, const float* pMatrix)
{
    // The stage's alpha operation takes the current value unchanged, so the shadow alters colour
    // and leaves the alpha made by stage 0 alone.
    RwD3D9SetTexture(pTexture, 1);
    RwD3D9SetTransform(kTexture1Transform, pMatrix);
    RwD3D9SetTextureStageState(1, kColorOp, kModulate);
    RwD3D9SetTextureStageState(1, kColorArg1, kTexture);
    RwD3D9SetTextureStageState(1, kColorArg2, kCurrent);
    RwD3D9SetTextureStageState(1, kAlphaOp, kSelectArg2);
    RwD3D9SetTextureStageState(1, kAlphaArg2, kCurrent);
    // The coordinates are generated from the vertex position in camera space, so the mesh needs no
    // second texture coordinates. The matrix set above then maps that position into the shadow
    // texture, and two components of the result are used.
    RwD3D9SetTextureStageState(1, kTexCoordIndex, kCameraSpacePosition);
    RwD3D9SetTextureStageState(1, kTextureTransformFlags, kCount2);
}

void EndShadowStage()
{
    // Undoes BeginShadowStage completely. Were the generated coordinates or the matrix left in
    // place, the next user of stage 1 would look its texture up by position.
    RwD3D9SetTransform(kTexture1Transform, &CQelPLGlobal::m_mD3D9IdentityMatrix[0][0]);
    RwD3D9SetTexture(nullptr, 1);
    RwD3D9SetTextureStageState(1, kColorOp, kDisable);
    RwD3D9SetTextureStageState(1, kColorArg1, kTexture);
    RwD3D9SetTextureStageState(1, kColorArg2, kCurrent);
    RwD3D9SetTextureStageState(1, kAlphaOp, kDisable);
    RwD3D9SetTextureStageState(1, kAlphaArg1, kTexture);
    RwD3D9SetTextureStageState(1, kAlphaArg2, kCurrent);
    RwD3D9SetTextureStageState(1, kTexCoordIndex, 1);
    RwD3D9SetTextureStageState(1, kTextureTransformFlags, 0);
}

// After each mesh: the shadow leaves stage 1 once the first mesh is drawn, and a material asking for it is drawn
// once more, adding its colour twice over its texture, without depth writes.
void AfterMesh(const RxD3D9ResEntryHeader* pHeader, const RxD3D9InstanceData* pMesh, void* pData)
{
    // This comes before the material tests, so the shadow ends after the first mesh even when that
    // mesh has no material. Clearing the flag also releases stage 1 for the following meshes,
    // since the drawing description points at this same flag.
    if (auto* pDrawing = static_cast<SMatExtDrawing*>(pData); pDrawing != nullptr && pDrawing->bShadowPending) {
        EndShadowStage();
        pDrawing->bShadowPending = false;
    }
    RpMaterial* pMaterial = pMesh->material;
    if (pMaterial == nullptr || !(RpQelMaterialExtGetFlag(pMaterial) & rpQELMATEXTADDCOLOR))
        return;
    // The extra pass uses the material's own texture, even where the mesh was drawn with an
    // override.
    RwD3D9SetTexture(pMaterial->texture, 0);
    const RwRGBA* pAdd = RpQelMaterialExtGetAddColor(pMaterial);
    // Packs the colour as alpha, red, green, blue from the top byte down: alpha 255, red 16, green
    // 32, blue 48 give 0xFF102030. A material without an add colour adds black.
    const std::uint32_t add = pAdd != nullptr ? std::uint32_t(pAdd->alpha) << 24 | std::uint32_t(pAdd->red) << 16 |
                                                    std::uint32_t(pAdd->green) << 8 | pAdd->blue
                                              : 0;
    RwD3D9SetRenderState(kTextureFactor, add);
    // Read before the pass changes them, so that the meshes that follow get the same blending and
    // depth writes back.
    const std::uint32_t src = GetEngineState(kEngineSrcBlend), dest = GetEngineState(kEngineDestBlend);
    const std::intptr_t zWrite = GetEngineState(kEngineZWrite);
    RwD3D9SetRenderState(kZWriteEnable, 0);
    _rwD3D9RenderStateVertexAlphaEnable(1);
    // One and one add the result to what is already on the target, so black texels change nothing.
    SetEngineState(kEngineSrcBlend, kBlendOne);
    SetEngineState(kEngineDestBlend, kBlendOne);
    // Constant colour times texture times two: a constant of 0.25 over a texel of 0.5 adds 0.25.
    RwD3D9SetTextureStageState(0, kColorOp, kModulate2X);
    RwD3D9SetTextureStageState(0, kColorArg1, kFactor);
    RwD3D9SetTextureStageState(0, kColorArg2, kTexture);
    RwD3D9SetTextureStageState(0, kAlphaOp, kSelectArg1);
    RwD3D9SetTextureStageState(0, kAlphaArg1, kTexture);
    RwD3D9SetTextureStageState(0, kAlphaArg2, kCurrent);
    // Stage 1 is switched off so that nothing left there by the mesh's own drawing tints the added
    // colour.
    RwD3D9SetTextureStageState(1, kColorOp, kDisable);
    RwD3D9SetTextureStageState(1, kAlphaOp, kDisable);
    _rxD3D9DrawMesh(pHeader, pMesh);
    _rwD3D9RenderStateVertexAlphaEnable(0);
    SetEngineState(kEngineSrcBlend, src);
    SetEngineState(kEngineDestBlend, dest);
    SetEngineState(kEngineZWrite, zWrite);
}

} // namespace

void QelMatExtRenderCallback(RwResEntry* pEntry, void* pObject, std::uint8_t type, std::uint32_t flags)
{
    auto* pAtomic = static_cast<RpAtomic*>(pObject);
    const std::uint32_t atomicFlags = pAtomic != nullptr ? RpQelAtomicGetFlag(pAtomic) : 0;
    BgfxD3D9MeshDrawing drawing;
    SMatExtDrawing state;
    // The atomic's user data is read as a texture under this flag and as a shadow source
    // otherwise, so an atomic with an override never takes a shadow.
    if (atomicFlags & kAtomicTextureOverride) {
        drawing.overrideTexture = RpQelAtomicGetUserDat4RwTex(pAtomic);
    } else if (pAtomic != nullptr && g_pfnQelMatExtWorldShadow != nullptr) {
        // Only the lit or prelit drawing takes the shadow; the black silhouette never does.
        std::uint32_t lighting = 0;
        RwD3D9GetRenderState(kLighting, &lighting);
        void* pUserData = RpQelAtomicGetUserDat(pAtomic);
        const float* pMatrix = nullptr;
        // The linked function is called only when there is user data and the drawing is lit or
        // prelit, so no shadow is prepared for a drawing that would not show it.
        RwTexture* pShadow = pUserData != nullptr && (lighting != 0 || (flags & kGeometryPrelit))
                                 ? g_pfnQelMatExtWorldShadow(pUserData, &pMatrix)
                                 : nullptr;
        if (pShadow != nullptr && pMatrix != nullptr) {
            BeginShadowStage(pShadow, pMatrix);
            state.bShadowPending = true;
        }
    }
    // Either of the two alpha bits is enough to ask for cut-out drawing.
    drawing.cutOut = (atomicFlags & (kAtomicAlphaTest | kAtomicAlphaBlend)) ? 1 : 0;
    // The added-colour pass leaves its own texture and operations on stage 0, so a mesh cannot
    // rely on what the mesh before it set.
    drawing.stage0EveryMesh = true;
    // The shadow keeps stage 1 for the first mesh: a faded or tinted textured material's colour goes after it.
    drawing.stage1Held = &state.bShadowPending;
    drawing.afterDraw = &AfterMesh;
    drawing.data = &state;
    _rxD3D9RenderMeshes(pEntry, pObject, type, flags, &drawing);
    // Still pending when AfterMesh never ran, for instance with no mesh drawn; stage 1 must not
    // keep the shadow beyond this call.
    if (state.bShadowPending)
        EndShadowStage();
    // From here on both stages are given back without textures or transforms, and stage 0 with
    // plain modulation, whatever the last mesh left.
    RwD3D9SetTexture(nullptr, 0);
    RwD3D9SetTexture(nullptr, 1);
    RwD3D9SetTransform(16, &CQelPLGlobal::m_mD3D9IdentityMatrix[0][0]);
    RwD3D9SetTransform(17, &CQelPLGlobal::m_mD3D9IdentityMatrix[0][0]);
    RwD3D9SetTextureStageState(0, kColorOp, kModulate);
    RwD3D9SetTextureStageState(0, kColorArg1, kTexture);
    RwD3D9SetTextureStageState(0, kColorArg2, kCurrent);
    RwD3D9SetTextureStageState(0, kAlphaOp, kSelectArg1);
    RwD3D9SetTextureStageState(0, kAlphaArg1, kTexture);
    RwD3D9SetTextureStageState(0, kAlphaArg2, kCurrent);
}

void QelMatExtLinkWorldShadow(QelMatExtWorldShadowFn pfnShadow)
{
    g_pfnQelMatExtWorldShadow = pfnShadow;
}

void QelMatExtPipelineCreate()
{
    RxPipeline* pPipe = RxPipelineCreate();
    std::uint32_t first = 0;
    if (pPipe != nullptr)
        pPipe->pluginId = kQelMatExtPipelineId;
    // The steps depend on one another and stop at the first failure. The half-built pipeline is
    // then destroyed and the global stays null, which QelMatExtSetPipeline checks for.
    if (pPipe == nullptr || !RxPipelineLock(pPipe) ||
        !RxLockedPipeAddFragment(pPipe, &first, RxNodeDefinitionGetD3D9AtomicAllInOne(), nullptr) ||
        !RxLockedPipeUnlock(pPipe)) {
        if (pPipe != nullptr)
            RxPipelineDestroy(pPipe);
        g_sQelMatExtAtomicPipe = nullptr;
        RWS_ASSERT(false, "__null != g_sQelMatExtAtomicPipe Failed");
        return;
    }
    g_sQelMatExtAtomicPipe = pPipe;
    RxNodeDefinition* pDefinition = RxNodeDefinitionGetD3D9AtomicAllInOne();
    if (pDefinition == nullptr) {
        RWS_ASSERT(false, "__null != instanceNode Failed");
        return;
    }
    // The callback is set on this pipeline's own node, which has to be looked up by its
    // definition's name once the pipeline is built.
    RxPipelineNode* pNode = RxPipelineFindNodeByName(pPipe, pDefinition->name, nullptr, nullptr);
    if (pNode == nullptr) {
        RWS_ASSERT(false, "__null != node Failed");
        return;
    }
    RxD3D9AllInOneSetRenderCallBack(pNode, &QelMatExtRenderCallback);
}

void* QelMatExtOpen(void* pInstance, std::int32_t, std::int32_t)
{
    if (pInstance == nullptr) {
        RWS_ASSERT(false, "instance Failed");
        return pInstance;
    }
    // The instance is returned even when no pipeline could be made, so the engine still opens; the
    // lack shows later, when QelMatExtSetPipeline is called.
    QelMatExtPipelineCreate();
    return pInstance;
}

void* QelMatExtClose(void* pInstance, std::int32_t, std::int32_t)
{
    if (pInstance == nullptr)
        RWS_ASSERT(false, "instance Failed");
    if (g_sQelMatExtAtomicPipe != nullptr)
        RxPipelineDestroy(g_sQelMatExtAtomicPipe);
    // Atomics keep the raw pointer they were given, so none of them may be drawn with it after
    // this point.
    g_sQelMatExtAtomicPipe = nullptr;
    return pInstance;
}

int QelMatExtPluginAttach()
{
    // Registration returns an offset, for which 0 is a valid value, so only a negative result
    // means failure.
    if (RwEngineRegisterPlugin(0, rwID_QELMATERIALEXT, &QelMatExtOpen, &QelMatExtClose) < 0)
        return 0;
    return RpQelMatFxPluginAttach();
}

void QelMatExtSetPipeline(RpAtomic* pAtomic)
{
    if (pAtomic == nullptr) {
        RWS_ASSERT(false, "pAtomic Failed");
        return;
    }
    if (g_sQelMatExtAtomicPipe == nullptr) {
        RWS_ASSERT(false, "g_sQelMatExtAtomicPipe Failed");
        return;
    }
    pAtomic->pipeline = g_sQelMatExtAtomicPipe;
}

void QelMatExtSetMultiTexture(RpMaterial* pMaterial, RwTexture* pTexture)
{
    if (pMaterial != nullptr)
        RpQelMaterialExtSetTexture(pMaterial, pTexture);
}

std::uint32_t QelMatExtGetFlag(RpMaterial* pMaterial)
{
    return pMaterial != nullptr ? RpQelMaterialExtGetFlag(pMaterial) : 0;
}

void QelMatExtSetFlag(RpMaterial* pMaterial, std::uint32_t uiFlags)
{
    if (pMaterial != nullptr)
        RpQelMaterialExtSetFlag(pMaterial, uiFlags);
}
