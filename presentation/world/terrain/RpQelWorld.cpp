// RpQelWorld: the plug-in data on engine sectors and worlds, the outdoor
// world built sector by sector, and the terrain's load, unload and height.
#include "presentation/world/terrain/RpQelWorld.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldSector.h"
#include "engine/RtWorldImport.h"
#include "engine/RwEngine.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwRenderState.h"
#include "engine/RwTexture.h"
#include "engine/RxPipeline.h"
#include "port/device/BgfxAtomicAllInOne.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9Draw.h"
#include "port/device/BgfxD3D9Programs.h"
#include "port/device/BgfxD3D9RenderCallback.h"
#include "port/device/BgfxD3D9ResEntry.h"
#include "port/device/BgfxRasterAccess.h"
#include "port/device/BgfxD3D9Transforms.h"
#include "presentation/core/QelPLAtomicRenderState.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/QelPLRenderState.h"
#include "presentation/world/terrain/QelWorldObjVisionAnalyzer.h"
#include "presentation/world/terrain/RpQelWorldMaterial.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldEntityControl.h"
#include "presentation/world/terrain/gbDxGenLODIdx.h"
#include "port/device/BgfxD3D9States.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/QelWorldSectorInfo.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/world/QelActiveWorldType.h"
#include "presentation/world/QelWorldStateControl.h"
#include "presentation/world/terrain/QelWorldShadow.h"

// Ties the game's terrain sectors to the engine's world sectors, and loads, culls and draws them.
// RpQelWorldAttach reserves a pointer slot in engine sectors and worlds and a pair of pipelines in
// the engine; creating a world and linking sectors fill the slots. To draw, a sector passes the
// cull check, a callback is set on the shared pipeline node and the atomic is rendered, whose
// pipeline calls back into the single-pass or multi-pass drawer. Water takes a similar route
// through its own node. Height queries read the sector's mesh directly.
RwPluginOffset QelWorldLocalOffset;
RwPluginOffset QelWorldFrameOffset;
RxPipelineNode* g_pNodeWorld = nullptr;
RxPipelineNode* g_pNodeWorldWater = nullptr;

namespace {

// The Direct3D 9 render state of the fog's end distance.
constexpr DWORD kFogEndState = 37;
// And of alpha blending.
constexpr DWORD kAlphaBlendState = 27;

constexpr uint32_t kQelWorldPluginId = 0x1FF;
// The answer of a height query that finds no ground; it is an ordinary float, so a caller has to
// test for it.
constexpr float kNoHeight = -999.0f;

// The engine gives plug-in data as a byte offset into the object. The returned reference lets a
// caller read the pointer stored there or replace it; the offset must come from a successful
// registration, never a negative one.
template <typename T>
T*& qelWorldSlot(void* pObject, int32_t offset)
{
    return *reinterpret_cast<T**>(static_cast<uint8_t*>(pObject) + offset);
}

void* qelWorldPointerConstructor(void* pObject, int32_t offset, int32_t)
{
    qelWorldSlot<void>(pObject, offset) = nullptr;
    return pObject;
}

void* qelWorldPointerCopy(void* pDst, const void* pSrc, int32_t offset, int32_t)
{
    qelWorldSlot<void>(pDst, offset) = qelWorldSlot<void>(const_cast<void*>(pSrc), offset);
    return pDst;
}

// Runs when the engine destroys a sector. A link already undone by RpQelWorldSectorLinkDestroy
// left null in the slot, and deleting null does nothing.
void* qelWorldSectorDestructor(void* pObject, int32_t offset, int32_t)
{
    sQelWorldLocals*& pLocals = qelWorldSlot<sQelWorldLocals>(pObject, offset);
    delete pLocals;
    pLocals = nullptr;
    return pObject;
}

// Frees the frame that RpQelWorldCreate put in the slot; a world that never got one still holds
// the constructor's null.
void* qelWorldFrameDestructor(void* pObject, int32_t offset, int32_t)
{
    RwFrame*& pFrame = qelWorldSlot<RwFrame>(pObject, offset);
    if (pFrame != nullptr)
        RwFrameDestroy(pFrame);
    pFrame = nullptr;
    return pObject;
}

// A nonzero answer ends the splitting and makes the box a sector. With a sector size of 512, a box
// of 1024 by 512 is split again and one of 512 by 512 is kept.
int32_t QelWorldImportTerminationBuildCB(RtWorldImportBuildSector* pSector, RtWorldImportBuildStatus*, void*)
{
    const float size = static_cast<float>(g_sQelWorldParam.WorldSectorSize);
    const RwBBox& box = pSector->boundingBox;
    // At or below a sector's size: a side that halves past it must end too.
    return box.sup.x - box.inf.x <= size && box.sup.z - box.inf.z <= size;
}

// Halves the box, a square across x and an oblong across z, until the termination callback accepts
// the pieces. From 1024 by 1024 come two boxes of 512 by 1024, then four of 512 by 512.
float QelWorldImportPartitionBuildCB(RtWorldImportBuildSector* pSector, RtWorldImportBuildStatus*,
                                     RtWorldImportPartition* pPartition, void*)
{
    const RwBBox& box = pSector->boundingBox;
    const float extentX = box.sup.x - box.inf.x, extentZ = box.sup.z - box.inf.z;
    if (extentX == extentZ) {
        // Type 0 goes with a cut on x and type 8 with one on z: the byte offsets of these
        // coordinates in a vector of three floats.
        pPartition->type = 0;
        pPartition->value = box.inf.x + extentX / 2;
    } else {
        pPartition->type = 8;
        pPartition->value = box.inf.z + extentZ / 2;
    }
    RtWorldImportSetPartitionStatistics(pSector, pPartition);
    return 0.0f;
}

// Without a scene manager the answer is outdoor, so loading and saving then take the outdoor
// functions.
bool qelWorldIsIndoor()
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    return pScene != nullptr && pScene->GetActiveWorldType() == 1;
}

// Solves the plane through three points for y, using the cross product of two edges as its normal.
// For the corners (0, 0, 0), (10, 5, 0) and (0, 0, 10) the normal is (50, -100, 0), and the height
// at x = 4 is 2.
float qelWorldPlaneY(const RwV3d& p0, const RwV3d& p1, const RwV3d& p2, float x, float z)
{
    const RwV3d a{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z}, b{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
    const RwV3d n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    // A vertical plane, or three points on one line, has no single height at x and z, and the
    // division below would be by zero.
    if (n.y == 0.0f)
        return kNoHeight;
    return p0.y - (n.x * (x - p0.x) + n.z * (z - p0.z)) / n.y;
}

// Lives inside the engine instance at s_iGlobalsOffset; the open and close callbacks make and
// destroy its pipelines together with the engine.
struct QelWorldGlobals {
    RxPipeline* pTerrain;
    RxPipeline* pWater;
};
RwPluginOffset s_iGlobalsOffset;

QelWorldGlobals* qelWorldGlobals()
{
    // A failed registration leaves a negative offset, which must not be added to the instance's
    // address.
    if (RwEngineInstance == nullptr || s_iGlobalsOffset < 0)
        return nullptr;
    return reinterpret_cast<QelWorldGlobals*>(reinterpret_cast<uint8_t*>(RwEngineInstance) + s_iGlobalsOffset);
}

// Builds a pipeline of one all-in-one node and hands the node back through ppNode, so that
// callbacks can be set on it later. When a step fails, the half-built pipeline is destroyed and
// the node becomes null, which the render functions test for.
RxPipeline* qelWorldAllInOne(RxPipelineNode** ppNode)
{
    RxPipeline* pPipeline = RxPipelineCreate();
    uint32_t first = 0;
    // The order matters: a fragment can be added only while the pipeline is locked, and the unlock
    // makes the pipeline ready to run. The first failure skips the steps after it.
    if (pPipeline == nullptr || RxPipelineLock(pPipeline) == nullptr ||
        RxLockedPipeAddFragment(pPipeline, &first, RxNodeDefinitionGetD3D9AtomicAllInOne(), nullptr) == nullptr ||
        RxLockedPipeUnlock(pPipeline) == nullptr) {
        if (pPipeline != nullptr)
            RxPipelineDestroy(pPipeline);
        *ppNode = nullptr;
        return nullptr;
    }
    pPipeline->pluginId = kQelWorldPluginId;
    *ppNode = RxPipelineFindNodeByName(pPipeline, "nodeD3D9AtomicAllInOne.csl", nullptr, nullptr);
    return pPipeline;
}

// Terrain and water get a pipeline each because callbacks are stored on the node: with a shared
// one, setting the water's callback would replace the terrain's.
void* qelWorldGlobalsOpen(void* pInstance, int32_t offset, int32_t)
{
    auto* g = reinterpret_cast<QelWorldGlobals*>(static_cast<uint8_t*>(pInstance) + offset);
    g->pTerrain = qelWorldAllInOne(&g_pNodeWorld);
    g->pWater = qelWorldAllInOne(&g_pNodeWorldWater);
    return pInstance;
}

// The nodes belong to their pipelines, so the global node pointers are cleared too; otherwise the
// null tests in the render functions would let freed nodes through.
void* qelWorldGlobalsClose(void* pInstance, int32_t offset, int32_t)
{
    auto* g = reinterpret_cast<QelWorldGlobals*>(static_cast<uint8_t*>(pInstance) + offset);
    for (RxPipeline* p : {g->pTerrain, g->pWater})
        if (p != nullptr)
            RxPipelineDestroy(p);
    g->pTerrain = g->pWater = nullptr;
    g_pNodeWorld = g_pNodeWorldWater = nullptr;
    return pInstance;
}

// Draws with or without indices, as the header says, and adds the primitives to WorldPolyCnt. A
// sector drawn in several passes is counted once for each pass.
void qelWorldDraw(const RxD3D9ResEntryHeader& h, const RxD3D9InstanceData& d)
{
    if (h.indexBuffer)
        _rwD3D9DrawIndexedPrimitive(h.primType, INT(d.baseIndex), 0, d.numVertices, d.startIndex, d.numPrimitives);
    else
        _rwD3D9DrawPrimitive(h.primType, d.baseIndex, d.numPrimitives);
    g_sQelWorldParam.WorldPolyCnt += static_cast<int>(d.numPrimitives);
}

// The LOD index buffers the sector draws with, body first; empty when any of them has no device buffer.
std::vector<const sLODIdxBuffer*> qelWorldLODBuffers(const CQelWorldSector& sector)
{
    std::vector<const sLODIdxBuffer*> buffers;
    // An empty list is the caller's sign to draw the sector's own mesh instead.
    if (g_sQelWorldParam.WorldLODEnable == 0 || g_pLODIdx == nullptr)
        return buffers;
    // An entry with triangles that the set hands out as none has no device buffer.
    if (sector.GetBodyPrimitiveNum(g_pLODIdx) > 0) {
        const sLODIdxBuffer* pBody = sector.GetBodyIndexBuff(g_pLODIdx);
        // One missing buffer gives up the whole set, for drawing only the rest would leave a hole
        // in the sector.
        if (pBody == nullptr)
            return {};
        buffers.push_back(pBody);
    }
    for (int dir = 0; dir < 4; ++dir) {
        // A direction without triangles is skipped and does not count as a missing buffer.
        if (sector.GetLinkPrimitiveNum(g_pLODIdx, dir) <= 0)
            continue;
        const sLODIdxBuffer* pLink = sector.GetLinkIndexBuff(g_pLODIdx, dir);
        if (pLink == nullptr)
            return {};
        buffers.push_back(pLink);
    }
    return buffers;
}

} // namespace

// Draws the LOD index buffers when the whole set is there, and otherwise the instance's own
// primitives. Both drawers send their passes through here, so the layers of a sector are laid over
// the same triangles at the same depths.
void RpQelWorldSectorDrawPrimitive(CQelWorldSector* pSector, const RxD3D9ResEntryHeader* pHeader,
                                   const RxD3D9InstanceData* pInstance)
{
    const RxD3D9ResEntryHeader& h = *pHeader;
    const RxD3D9InstanceData& d = *pInstance;
    _rwD3D9SetVertexShader(d.vertexShader);
    // Without device index buffers for its LOD the sector draws with its own mesh.
    const std::vector<const sLODIdxBuffer*> buffers =
        pSector != nullptr ? qelWorldLODBuffers(*pSector) : std::vector<const sLODIdxBuffer*>{};
    if (buffers.empty()) {
        qelWorldDraw(h, d);
        return;
    }
    // The LOD indices refer to the sector's full square of vertices, so a side of 33 gives a range
    // of 33 * 33 = 1089.
    const UINT verts = static_cast<UINT>(g_sQelWorldParam.WorldSectorVertNum * g_sQelWorldParam.WorldSectorVertNum);
    constexpr DWORD kTriangleList = 4;
    for (const sLODIdxBuffer* pBuffer : buffers) {
        _rwD3D9SetIndices(pBuffer->pIB);
        _rwD3D9DrawIndexedPrimitive(kTriangleList, INT(d.baseIndex), 0, verts, 0,
                                    static_cast<UINT>(pBuffer->iPrimitiveNum));
        g_sQelWorldParam.WorldPolyCnt += pBuffer->iPrimitiveNum;
    }
    // The render callback sets the instance's index buffer once before its loop over the meshes,
    // so it has to be put back for the next mesh.
    if (h.indexBuffer)
        _rwD3D9SetIndices(h.indexBuffer);
}

// Stores the answer in the sector as well as returning it. Without a camera, a frame or a geometry
// the sector counts as not fogged and is drawn with its textures.
int RpQelWorldSectorIsFullFogged(CQelWorldSector* pSector)
{
    const RwCamera* pCamera =
        RwEngineInstance != nullptr ? static_cast<const RwCamera*>(RwEngineInstance->currentCamera) : nullptr;
    const RwFrame* pFrame = pCamera != nullptr ? RwCameraGetFrame(const_cast<RwCamera*>(pCamera)) : nullptr;
    RpGeometry* pGeometry =
        pSector != nullptr && pSector->m_pAtomic != nullptr ? RpAtomicGetGeometry(pSector->m_pAtomic) : nullptr;
    int fogged = 0;
    if (pFrame != nullptr && pGeometry != nullptr) {
        DWORD bits = 0;
        RwD3D9GetRenderState(kFogEndState, &bits);
        float fogEnd = 0.0f;
        // The device holds this float state as raw bits in a DWORD, so the bits are copied; a
        // numeric conversion would give a wrong distance.
        std::memcpy(&fogEnd, &bits, sizeof fogEnd);
        const RwV3d& at = pFrame->ltm.at;
        const RwV3d& eye = pFrame->ltm.pos;
        const RwSphere& sphere = RpGeometryGetMorphTarget(pGeometry, 0)->boundingSphere;
        // Entirely beyond the plane through the fog's end, facing the way the camera looks.
        const float beyond = (sphere.center.x - eye.x) * at.x + (sphere.center.y - eye.y) * at.y +
                             (sphere.center.z - eye.z) * at.z - fogEnd;
        // With the eye at the origin looking along z and the fog ending at 500, a sphere centred
        // at z = 560 gives 60: fogged with a radius of 50, not with one of 70.
        fogged = beyond > sphere.radius ? 1 : 0;
    }
    if (pSector != nullptr)
        pSector->m_bFullFogged = fogged;
    return fogged;
}

namespace {

void qelWorldTransform(DWORD stage, const float (&m)[4][4])
{
    // Direct3D 9 numbers the texture transforms from 16, so stage 2 sets transform 18.
    RwD3D9SetTransform(16 + stage, &m[0][0]);
}

// Base layer, then every layer with a detail texture and an alpha map; the shadow on stage 2.
void qelWorldDrawSector(const RxD3D9ResEntryHeader& h, const RxD3D9InstanceData& d, CQelWorldSector& sector)
{
    // Behind the fog's end no texture can be made out, so a fogged sector is drawn once, without
    // base texture, detail layers or shadow.
    const int fogged = RpQelWorldSectorIsFullFogged(&sector);
    CQelWorldShadow* pShadow = sector.m_pQelWorldShadow.get();
    const bool shadow = !fogged && pShadow != nullptr && pShadow->m_pTexture != nullptr &&
                        CQelWorldObjVisionAnalyzer::GetInstance()->GetCheck(0x400);
    // The shadow state is begun before the common layer state and ended after it, so the pairs
    // nest; keep that order when adding a state.
    if (shadow) {
        BeginTerrrainShadowState();
        qelWorldTransform(2, pShadow->m_matTex);
        RwD3D9SetTexture(pShadow->m_pTexture, 2);
    }
    BegTerrainLayerCommonState();
    // An opaque tile's base takes no blending over from what was drawn before it (the sky's cloud layers),
    // so that what it covers need not be drawn.
    if (!sector.m_bTileTransparency)
        UpdateAlphaState(0);
    BegTerrainBaseLayerState(sector.m_bTileTransparency);
    RwD3D9SetTexture(nullptr, 0);
    RwD3D9SetTexture(fogged ? nullptr : sector.m_pTextureBase, 1);
    qelWorldTransform(0, sector.m_TextureMatBase[0]);
    qelWorldTransform(1, sector.m_TextureMatBase[1]);
    // The vertex shader and LOD choice are made anew in this call, so the same call serves the
    // base and the detail layers.
    RpQelWorldSectorDrawPrimitive(&sector, &h, &d);
    EndTerrainBaseLayerState(sector.m_bTileTransparency);
    if (!fogged) {
        BegTerrainDetailLayerState(sector.m_bTileTransparency);
        for (int layer = 0; layer < 5; ++layer) {
            // A detail texture without its alpha map would have nothing to limit where it shows,
            // and a map alone has nothing to show, so both are required.
            if (sector.m_pTextureSplat[layer] == nullptr || sector.m_pTextureAlpha[layer] == nullptr)
                continue;
            RwD3D9SetTexture(sector.m_pTextureAlpha[layer], 0);
            RwD3D9SetTexture(sector.m_pTextureSplat[layer], 1);
            qelWorldTransform(0, sector.m_TextureMatLayer[layer][0]);
            qelWorldTransform(1, sector.m_TextureMatLayer[layer][1]);
            RpQelWorldSectorDrawPrimitive(&sector, &h, &d);
        }
        EndTerrainDetailLayerState(0);
    }
    EndTerrainLayerCommonState();
    if (shadow)
        EndTerrrainShadowState();
}

// Each water instance goes to the world entity's water renderer with the sector its material names.
void qelWorldWaterCallback(RwResEntry* pEntry, void*, uint8_t, uint32_t)
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    auto* pWorld = pScene != nullptr ? dynamic_cast<CQelWorldEntityControl*>(pScene->GetWorld()) : nullptr;
    // The cast gives null for a world of another type as well as for none, and no water is drawn
    // then.
    if (pWorld == nullptr)
        return;
    RxD3D9ResEntryHeader* h = BgfxResEntryHeader(pEntry);
    RxD3D9InstanceData* d = BgfxResEntryMeshes(h);
    for (uint32_t i = 0; i < h->numMeshes; ++i) {
        CQelWorldSector** ppSector = RpQelWorldGetSectorSplat(d[i].material);
        // A mesh whose material names no sector is still passed on, with a null sector.
        pWorld->RenderWater(ppSector != nullptr ? *ppSector : nullptr, &d[i], h);
    }
}

constexpr float kQelWorldIdentity[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

// Direct3D 9 stage states and values of the single pass.
enum : DWORD {
    kTssColorOp = 1,
    kTssColorArg1 = 2,
    kTssColorArg2 = 3,
    kTssAlphaOp = 4,
    kTssAlphaArg1 = 5,
    kTssAlphaArg2 = 6,
    kTssTexCoordIndex = 11,
    kTssTransformFlags = 24,
    kTssResultArg = 28,
    kOpDisable = 1,
    kOpSelectArg1 = 2,
    kOpSelectArg2 = 3,
    kOpModulate = 4,
    kOpSubtract = 10,
    kOpBlendTextureAlpha = 13,
    kArgDiffuse = 0,
    kArgCurrent = 1,
    kArgTexture = 2,
    kArgTFactor = 3,
    kArgTemp = 5,
    kCount2 = 2,
    kCameraSpacePosition = 0x20000,
    kTextureFactorState = 60,
    kStageCount = 8,
};

void qelWorldStage(DWORD stage, DWORD colourOp, DWORD colour1, DWORD colour2, DWORD alphaOp, DWORD alpha1, DWORD alpha2)
{
    // All six states are set, so nothing from the stage's earlier use remains. The result argument
    // is not among them; a caller that wants another register sets it separately.
    RwD3D9SetTextureStageState(stage, kTssColorOp, colourOp);
    RwD3D9SetTextureStageState(stage, kTssColorArg1, colour1);
    RwD3D9SetTextureStageState(stage, kTssColorArg2, colour2);
    RwD3D9SetTextureStageState(stage, kTssAlphaOp, alphaOp);
    RwD3D9SetTextureStageState(stage, kTssAlphaArg1, alpha1);
    RwD3D9SetTextureStageState(stage, kTssAlphaArg2, alpha2);
}

// A textured stage reading texture set 0 through its own transform.
void qelWorldTexturedStage(DWORD stage, RwTexture* pTexture, const float (&m)[4][4])
{
    RwD3D9SetTexture(pTexture, stage);
    RwD3D9SetTextureStageState(stage, kTssTexCoordIndex, 0);
    RwD3D9SetTextureStageState(stage, kTssTransformFlags, kCount2);
    qelWorldTransform(stage, m);
}

// The stages every pass ends with: the shadow when there is one, the vertex colour, then the
// day-night darkening; the alpha times the vertex alpha where tiles are transparent. Returns the
// next free stage.
DWORD qelWorldSinglePassTail(DWORD stage, const CQelWorldSector& sector, const CQelWorldShadow* pShadow)
{
    if (pShadow != nullptr) {
        RwD3D9SetTexture(pShadow->m_pTexture, stage);
        // The vertices carry no shadow coordinates: the device generates them from the
        // camera-space position, which m_matTex then maps into the texture. The low bits keep the
        // stage's own coordinate number.
        RwD3D9SetTextureStageState(stage, kTssTexCoordIndex, kCameraSpacePosition | stage);
        RwD3D9SetTextureStageState(stage, kTssTransformFlags, kCount2);
        qelWorldTransform(stage, pShadow->m_matTex);
        qelWorldStage(stage++, kOpModulate, kArgTexture, kArgCurrent, kOpSelectArg2, kArgCurrent, kArgCurrent);
    }
    // The shadow comes before this step, so it darkens the textures and the vertex colour then
    // scales the result.
    qelWorldStage(stage++, kOpModulate, kArgCurrent, kArgDiffuse, kOpSelectArg1, kArgCurrent, kArgCurrent);
    // The texture factor is subtracted from each colour channel: a factor of 0x20 turns 0x90 into
    // 0x70, and the result stops at 0. A transparent tile multiplies in the vertex alpha in the
    // same stage, so it needs no extra one.
    if (sector.m_bTileTransparency)
        qelWorldStage(stage++, kOpSubtract, kArgCurrent, kArgTFactor, kOpModulate, kArgCurrent, kArgDiffuse);
    else
        qelWorldStage(stage++, kOpSubtract, kArgCurrent, kArgTFactor, kOpSelectArg1, kArgCurrent, kArgCurrent);
    return stage;
}

// Back to one textured stage: the used stages lose their transforms, textures and temporary results.
void qelWorldSinglePassReset(DWORD used)
{
    for (DWORD stage = 0; stage < used && stage < kStageCount; ++stage) {
        qelWorldTransform(stage, kQelWorldIdentity);
        RwD3D9SetTextureStageState(stage, kTssTransformFlags, 0);
        RwD3D9SetTextureStageState(stage, kTssTexCoordIndex, stage);
        // A stage left writing to the temporary register would drop its result out of the chain
        // for whatever uses that stage next.
        RwD3D9SetTextureStageState(stage, kTssResultArg, kArgCurrent);
        if (stage == 0) {
            // On stage 0 the current value is the vertex colour, so this is the texture times the
            // vertex colour.
            qelWorldStage(0, kOpModulate, kArgTexture, kArgCurrent, kOpSelectArg1, kArgTexture, kArgCurrent);
        } else {
            RwD3D9SetTexture(nullptr, stage);
            RwD3D9SetTextureStageState(stage, kTssColorOp, kOpDisable);
            RwD3D9SetTextureStageState(stage, kTssAlphaOp, kOpDisable);
        }
    }
}

bool qelWorldTextureOpaque(const RwTexture* pTexture)
{
    // A missing texture or raster counts as not opaque, which makes the caller keep blending on.
    return pTexture != nullptr && pTexture->raster != nullptr && BgfxRasterOpaque(pTexture->raster);
}

// The base and up to two layers in the first pass, each further layer in a pass of its own, all
// blended by the layers' alpha maps, on a device with eight texture stages.
void qelWorldDrawSectorSinglePass(const RxD3D9ResEntryHeader& h, const RxD3D9InstanceData& d, CQelWorldSector& sector)
{
    BeginLightState(1);
    // The last stage of each pass subtracts this value; it goes back to white at the end, so later
    // users of the texture factor are not darkened.
    RwD3D9SetRenderState(kTextureFactorState, g_sQelWorldParam.WorldDNEffect);
    if (RpQelWorldSectorIsFullFogged(&sector)) {
        RwD3D9SetTexture(nullptr, 0);
        if (sector.m_bTileTransparency) {
            RwRenderStateSet(rwRENDERSTATEVERTEXALPHAENABLE, reinterpret_cast<void*>(std::uintptr_t{1}));
            // Without textures one stage does it all: the vertex colour less the darkening, with
            // the vertex alpha kept for the transparent tile.
            qelWorldStage(0, kOpSubtract, kArgDiffuse, kArgTFactor, kOpSelectArg1, kArgDiffuse, kArgCurrent);
        } else {
            // As in the multi-pass base: no blending taken over from what was drawn before.
            UpdateAlphaState(0);
            qelWorldStage(0, kOpSubtract, kArgDiffuse, kArgTFactor, kOpDisable, kArgDiffuse, kArgCurrent);
        }
        RpQelWorldSectorDrawPrimitive(&sector, &h, &d);
        qelWorldStage(0, kOpModulate, kArgTexture, kArgDiffuse, kOpSelectArg1, kArgTexture, kArgCurrent);
        RwRenderStateSet(rwRENDERSTATEVERTEXALPHAENABLE, nullptr);
    } else {
        RwRenderStateSet(rwRENDERSTATEVERTEXALPHAENABLE, reinterpret_cast<void*>(std::uintptr_t{1}));
        RwRenderStateSet(rwRENDERSTATESRCBLEND, reinterpret_cast<void*>(std::uintptr_t{rwBLENDSRCALPHA}));
        RwRenderStateSet(rwRENDERSTATEDESTBLEND, reinterpret_cast<void*>(std::uintptr_t{rwBLENDINVSRCALPHA}));
        CQelWorldShadow* pShadow = sector.m_pQelWorldShadow.get();
        // From here on a null pShadow means no shadow stage; the tail tests nothing else.
        if (pShadow == nullptr || pShadow->m_pTexture == nullptr ||
            !CQelWorldObjVisionAnalyzer::GetInstance()->GetCheck(0x400))
            pShadow = nullptr;
        std::vector<int> layers;
        // Only complete layers are collected, so gaps in the arrays do not use up stages or
        // passes.
        for (int layer = 0; layer < 5; ++layer)
            if (sector.m_pTextureSplat[layer] != nullptr && sector.m_pTextureAlpha[layer] != nullptr)
                layers.push_back(layer);
        std::size_t next = 0;
        bool first = true;
        // The first round always runs, so a sector without layers still gets its base. Five layers
        // take four passes: two layers with the base, then three passes of one each.
        while (first || next < layers.size()) {
            DWORD stage = 0;
            // Departure [opaque-tile-first-pass-unblended]: the first pass of an opaque tile whose base and detail
            // textures have full alpha in every texel is drawn with blending off; its alpha is one wherever it draws,
            // so blending would leave the same picture, only slower, and would keep the renderer from leaving out
            // the sky it covers.
            bool unblended = false;
            if (first) {
                unblended = !sector.m_bTileTransparency && qelWorldTextureOpaque(sector.m_pTextureBase);
                // Only the detail textures of the first pass matter here. Their alpha maps need
                // not be opaque, because mixing an alpha of one with another of one gives one for
                // any map value.
                for (std::size_t k = 0; k < 2 && k < layers.size(); ++k)
                    unblended = unblended && qelWorldTextureOpaque(sector.m_pTextureSplat[layers[k]]);
                qelWorldTexturedStage(0, sector.m_pTextureBase, sector.m_TextureMatBase[1]);
                qelWorldStage(stage++, kOpSelectArg1, kArgTexture, kArgCurrent, kOpSelectArg1, kArgTexture,
                              kArgCurrent);
                for (int k = 0; k < 2 && next < layers.size(); ++k, ++next) {
                    const int layer = layers[next];
                    qelWorldTexturedStage(stage, sector.m_pTextureSplat[layer], sector.m_TextureMatLayer[layer][1]);
                    qelWorldStage(stage, kOpSelectArg1, kArgTexture, kArgCurrent, kOpSelectArg1, kArgTexture,
                                  kArgCurrent);
                    // The detail colour is parked in the temporary register so that the base stays
                    // current. The next stage mixes the two by the alpha map: a map alpha of 0.25
                    // gives a quarter detail and three quarters of what was there.
                    RwD3D9SetTextureStageState(stage++, kTssResultArg, kArgTemp);
                    qelWorldTexturedStage(stage, sector.m_pTextureAlpha[layer], sector.m_TextureMatLayer[layer][0]);
                    qelWorldStage(stage++, kOpBlendTextureAlpha, kArgTemp, kArgCurrent, kOpBlendTextureAlpha, kArgTemp,
                                  kArgCurrent);
                }
                first = false;
            } else {
                // A later pass takes its colour from the detail texture and its alpha from the
                // map, and leaves to the frame buffer's blending the mixing that the first pass
                // does between its stages.
                const int layer = layers[next++];
                qelWorldTexturedStage(0, sector.m_pTextureSplat[layer], sector.m_TextureMatLayer[layer][1]);
                qelWorldStage(stage++, kOpSelectArg1, kArgTexture, kArgCurrent, kOpSelectArg1, kArgTexture,
                              kArgCurrent);
                qelWorldTexturedStage(1, sector.m_pTextureAlpha[layer], sector.m_TextureMatLayer[layer][0]);
                qelWorldStage(stage++, kOpSelectArg1, kArgCurrent, kArgCurrent, kOpSelectArg1, kArgTexture,
                              kArgCurrent);
            }
            stage = qelWorldSinglePassTail(stage, sector, pShadow);
            // The fullest first pass uses one stage for the base, four for two layers, one for the
            // shadow and two for the tail: eight, with none left to switch off. Otherwise the
            // first free stage is disabled to end the chain.
            if (stage < kStageCount) {
                RwD3D9SetTextureStageState(stage, kTssColorOp, kOpDisable);
                RwD3D9SetTextureStageState(stage, kTssAlphaOp, kOpDisable);
            }
            DWORD blending = 1;
            if (unblended) {
                // The state is changed directly on the device, not through RwRenderStateSet, so
                // its old value is read first and put back after the draw.
                RwD3D9GetRenderState(kAlphaBlendState, &blending);
                RwD3D9SetRenderState(kAlphaBlendState, 0);
            }
            RpQelWorldSectorDrawPrimitive(&sector, &h, &d);
            if (unblended)
                RwD3D9SetRenderState(kAlphaBlendState, blending);
            // Needed between passes too: the first pass may leave stage 1 writing to the temporary
            // register, while the next one uses stage 1 for its alpha map and needs the result as
            // the current value.
            qelWorldSinglePassReset(stage);
        }
        RwRenderStateSet(rwRENDERSTATEVERTEXALPHAENABLE, nullptr);
    }
    RwD3D9SetRenderState(kTextureFactorState, 0xFFFFFFFFu);
    EndLightState();
}

// The instance's streams set once, then each of its meshes that names a sector drawn by `DRAW`.
template <void (*DRAW)(const RxD3D9ResEntryHeader&, const RxD3D9InstanceData&, CQelWorldSector&)>
void qelWorldSectorsCallback(RwResEntry* pEntry, void* pObject, uint8_t type, uint32_t)
{
    RxD3D9ResEntryHeader* h = BgfxResEntryHeader(pEntry);
    // No pixel shader means the fixed texture stages apply, which both drawers rely on.
    _rwD3D9SetPixelShader(0);
    _rwD3D9EnableClippingIfNeeded(pObject, type);
    if (h->indexBuffer)
        _rwD3D9SetIndices(h->indexBuffer);
    _rwD3D9SetStreams(&h->vertexStream[0], int32_t(h->useOffsets));
    _rwD3D9SetVertexDeclaration(h->vertexDeclaration);
    const RxD3D9InstanceData* d = BgfxResEntryMeshes(h);
    for (uint32_t i = 0; i < h->numMeshes; ++i) {
        CQelWorldSector** ppSector = RpQelWorldGetSectorSplat(d[i].material);
        // A mesh without a linked sector has no textures or matrices to draw with and is passed
        // over.
        if (ppSector != nullptr && *ppSector != nullptr)
            DRAW(*h, d[i], **ppSector);
    }
}

constexpr auto qelWorldSinglePassCallback = &qelWorldSectorsCallback<&qelWorldDrawSectorSinglePass>;
constexpr auto qelWorldMultiPassCallback = &qelWorldSectorsCallback<&qelWorldDrawSector>;

// Chosen once, at the first sector drawn: a device of fewer than eight simultaneous textures
// draws each layer in a pass of its own.
RxD3D9AllInOneRenderCallBack qelWorldSectorRenderCallback()
{
    constexpr uint32_t kMaxSimultaneousTextures = 152; // byte offset in the capability record
    // The single pass can fill all eight stages, so a device that reports seven or fewer gets the
    // multi-pass drawer.
    static const RxD3D9AllInOneRenderCallBack chosen = BgfxD3D9CapsField(kMaxSimultaneousTextures) < kStageCount
                                                           ? qelWorldMultiPassCallback
                                                           : qelWorldSinglePassCallback;
    return chosen;
}

} // namespace

RxPipeline* RpQelWorldGetTerrainPipeline()
{
    QelWorldGlobals* g = qelWorldGlobals();
    return g != nullptr ? g->pTerrain : nullptr;
}

RxPipeline* RpQelWorldGetWaterPipeline()
{
    QelWorldGlobals* g = qelWorldGlobals();
    return g != nullptr ? g->pWater : nullptr;
}

// Runs its tests in turn until one hides the sector: the visibility set and cull flag, the closed
// mini-indoor, the view frustum, and the occluders in a height-field world. Without a camera or
// geometry the last two are skipped. The answer is kept in m_bCulled as well as returned; the
// pointer must not be null.
int RpQelWorldSectorCullCheck(CQelWorldSector* pQelWorldSector)
{
    CQelWorldSector& sector = *pQelWorldSector;
    const bool pvsHidden = CQelPLGlobal::m_UseTerrainPVSMode && sector.m_pQelWorldSectorPVS != nullptr &&
                           sector.m_pQelWorldSectorPVS->GetVisibility() == 0;
    int culled = pvsHidden || sector.m_bCull ? 1 : 0;
    // Inside a closed mini-indoor shell the terrain around is not seen.
    if (!culled && CQelWorldStateControl::GetInstance().InClosedMiniIndoor())
        culled = 1;
    const RwCamera* pCamera =
        RwEngineInstance != nullptr ? static_cast<const RwCamera*>(RwEngineInstance->currentCamera) : nullptr;
    RpGeometry* pGeometry = sector.m_pAtomic != nullptr ? RpAtomicGetGeometry(sector.m_pAtomic) : nullptr;
    if (!culled && pCamera != nullptr && pGeometry != nullptr) {
        // The terrain atomic has no frame: its geometry's sphere is already in world space.
        const RwSphere& sphere = RpGeometryGetMorphTarget(pGeometry, 0)->boundingSphere;
        culled = RwCameraFrustumTestSphere(pCamera, &sphere) == rwSPHEREOUTSIDE ? 1 : 0;
        CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
        if (!culled && pScene != nullptr && pScene->GetActiveWorldType() == AW_HEIGHTFIELD &&
            sector.OccluderQuery(0, 2, const_cast<RwSphere*>(&sphere), 0) != 0)
            culled = 1;
    }
    sector.m_bCulled = culled;
    return culled;
}

// Draws a sector's atomic at most once a frame. The frame stamp is set even when the sector was
// culled, so a second call in the same frame repeats neither the tests nor the drawing. The sector
// given is returned in each case.
RpWorldSector* RpQelWorldSectorRender(RpWorldSector* pWorldSector)
{
    sQelWorldLocals* pLocals = RpQelWorldSectorGetLocals(pWorldSector);
    CQelWorldSector* pSector = pLocals != nullptr ? pLocals->pQelSector : nullptr;
    RpAtomic* pAtomic = pSector != nullptr ? pSector->m_pAtomic : nullptr;
    if (pAtomic == nullptr || RwEngineInstance == nullptr || pAtomic->renderFrame == RwEngineInstance->renderFrameCount)
        return pWorldSector;
    if (!RpQelWorldSectorCullCheck(pSector) && g_pNodeWorld != nullptr && pAtomic->renderCallBack != nullptr) {
        RxD3D9AllInOneSetLightingCallBack(g_pNodeWorld, nullptr);
        // Set before each draw because the node is shared and RpQelWorldSectorPrepare leaves its
        // own choice of callback on it.
        RxD3D9AllInOneSetRenderCallBack(g_pNodeWorld, qelWorldSectorRenderCallback());
        pAtomic->renderCallBack(pAtomic);
    }
    pAtomic->renderFrame = RwEngineInstance->renderFrameCount;
    return pWorldSector;
}

// Builds a sector's device mesh ahead of its first draw. True means that this call made it; false
// covers a sector that already has one as well as one that is unlinked or cannot be run through
// the pipeline yet.
bool RpQelWorldSectorPrepare(RpWorldSector* pWorldSector)
{
    sQelWorldLocals* pLocals = RpQelWorldSectorGetLocals(pWorldSector);
    CQelWorldSector* pSector = pLocals != nullptr ? pLocals->pQelSector : nullptr;
    RpAtomic* pAtomic = pSector != nullptr ? pSector->m_pAtomic : nullptr;
    RpGeometry* pGeometry = pAtomic != nullptr ? pAtomic->geometry : nullptr;
    // An existing entry means the mesh was instanced before, and there is nothing left to prepare.
    if (pGeometry == nullptr || pGeometry->repEntry != nullptr || g_pNodeWorld == nullptr ||
        pAtomic->renderCallBack == nullptr)
        return false;
    // The pipeline instances the mesh on its way to the draw; without a draw step it stops there.
    RxD3D9AllInOneSetLightingCallBack(g_pNodeWorld, nullptr);
    RxD3D9AllInOneSetRenderCallBack(g_pNodeWorld, nullptr);
    pAtomic->renderCallBack(pAtomic);
    // Left at null, the node would go on without drawing; a drawing callback is put back for users
    // that do not set their own.
    RxD3D9AllInOneSetRenderCallBack(g_pNodeWorld, qelWorldMultiPassCallback);
    return pGeometry->repEntry != nullptr;
}

// Has to run before the engine is opened and before a world is made, since the reserved slots are
// part of those objects' memory. A failed registration gives a negative offset, and the result is
// then false.
bool RpQelWorldAttach()
{
    s_iGlobalsOffset =
        RwEngineRegisterPlugin(sizeof(QelWorldGlobals), kQelWorldPluginId, qelWorldGlobalsOpen, qelWorldGlobalsClose);
    if (s_iGlobalsOffset < 0)
        return false;
    QelWorldLocalOffset = RpWorldSectorRegisterPlugin(sizeof(void*), kQelWorldPluginId, qelWorldPointerConstructor,
                                                      qelWorldSectorDestructor, qelWorldPointerCopy);
    QelWorldFrameOffset = RpWorldRegisterPlugin(sizeof(void*), kQelWorldPluginId, qelWorldPointerConstructor,
                                                qelWorldFrameDestructor, qelWorldPointerCopy);
    return QelWorldLocalOffset >= 0 && QelWorldFrameOffset >= 0;
}

// Runs an import without triangles through a fixed box, so that the two build callbacks cut it
// into sectors of the wanted size. The result is an empty world whose sectors wait to be linked;
// null means that the engine is not started or the import failed.
RpWorld* RpQelWorldCreate()
{
    // The world is built by streaming it through the engine: nothing to build on before it starts.
    if (RwEngineInstance == nullptr || RwEngineInstance->state != rwENGINESTATUSSTARTED)
        return nullptr;
    RtWorldImport* pImport = RtWorldImportCreate();
    if (pImport == nullptr)
        return nullptr;
    RtWorldImportParameters params;
    RtWorldImportParametersInit(&params);
    // With no triangles in the import there is no extent to measure, so the box has to be given.
    params.userSpecifiedBBox = 1;
    const auto lo = static_cast<float>(g_sQelWorldParam.WorldValueMin);
    const auto hi = static_cast<float>(g_sQelWorldParam.WorldValueMax);
    // The box lists its upper corner first and its lower one second; swapped corners would give
    // negative extents, which the termination callback accepts at once.
    params.userBBox = RwBBox{{hi, 512.0f, hi}, {lo, -512.0f, lo}};
    RtWorldImportSetBuildCallBacks(QelWorldImportPartitionBuildCB, QelWorldImportTerminationBuildCB);
    RpWorld* pWorld = RtWorldImportCreateWorld(pImport, &params);
    // The build callbacks are global to the importer, so they are cleared again; otherwise the
    // next import would be cut by the terrain's rules.
    RtWorldImportSetBuildCallBacks(nullptr, nullptr);
    RtWorldImportDestroy(pImport);
    if (pWorld != nullptr && QelWorldFrameOffset >= 0)
        qelWorldSlot<RwFrame>(pWorld, QelWorldFrameOffset) = RwFrameCreate();
    return pWorld;
}

// Null stands for no sector, no registered slot or no link made yet, and callers have to expect
// it.
sQelWorldLocals* RpQelWorldSectorGetLocals(const RpWorldSector* pWorldSector)
{
    if (pWorldSector == nullptr || QelWorldLocalOffset < 0)
        return nullptr;
    return qelWorldSlot<sQelWorldLocals>(const_cast<RpWorldSector*>(pWorldSector), QelWorldLocalOffset);
}

RwFrame* RpQelWorldGetFrame(const RpWorld* pWorld)
{
    if (pWorld == nullptr || QelWorldFrameOffset < 0)
        return nullptr;
    return qelWorldSlot<RwFrame>(const_cast<RpWorld*>(pWorld), QelWorldFrameOffset);
}

// Gives 1 for a new link and 0 when the engine sector is missing, the slot is not registered or a
// link exists, which is then left as it was. The terrain sector itself must not be null.
int RpQelWorldSectorLinkCreate(CQelWorldSector* pQelWorldSector)
{
    sQelWorldLocals* pLocals = RpQelWorldSectorGetLocals(pQelWorldSector->m_pWorldSector);
    if (pQelWorldSector->m_pWorldSector == nullptr || QelWorldLocalOffset < 0 || pLocals != nullptr) {
        // A second link would leave the first sector's contents behind for good.
        RWS_ASSERT(false, "(((sQelWorldLocals *)((RwUInt8 *)(pQelWorldSector->m_pWorldSector) + "
                          "(QelWorldLocalOffset)))->pQelSector) == __null Failed");
        return 0;
    }
    qelWorldSlot<sQelWorldLocals>(pQelWorldSector->m_pWorldSector, QelWorldLocalOffset) =
        new sQelWorldLocals{pQelWorldSector};
    return 1;
}

// Clearing the slot lets the sector be linked again and leaves the engine's destructor callback
// nothing to delete twice.
void RpQelWorldSectorLinkDestroy(RpWorldSector* pWorldSector)
{
    if (pWorldSector == nullptr || QelWorldLocalOffset < 0)
        return;
    sQelWorldLocals*& pLocals = qelWorldSlot<sQelWorldLocals>(pWorldSector, QelWorldLocalOffset);
    delete pLocals;
    pLocals = nullptr;
}

// Indoors the sector is loaded without a link. Outdoors the link comes first, and when it is
// refused nothing is read from the file and m_bLoaded keeps its value. The result is 1 in each
// case, so m_bLoaded tells more than the return value.
int RpQelWorldSectorGeometryCreateFromFile(sCUR_FIELD_TEX_INFO& texInfo, CQelWorldSector* pQelWorldSector, FILE* pFile)
{
    if (qelWorldIsIndoor()) {
        pQelWorldSector->MaterialContructor();
        QelWorldSectorGeometryLoadFromFileIndoor(pFile, pQelWorldSector);
        pQelWorldSector->m_bLoaded = 1;
        return 1;
    }
    if (RpQelWorldSectorLinkCreate(pQelWorldSector) == 0)
        return 1;
    pQelWorldSector->MaterialContructor();
    QelWorldSectorGeometryLoadFromFile(pFile, pQelWorldSector, &texInfo);
    pQelWorldSector->m_bLoaded = 1;
    return 1;
}

// Picks the writer by the world type active now, not by the one at loading, so a sector should be
// saved before the active world changes between indoor and outdoor.
int RpQelWorldSectorGeometryDeleteIntoFile(CQelWorldSector* pQelWorldSector, FILE* pFile)
{
    if (qelWorldIsIndoor())
        QelWorldSectorGeometrySaveIntoFileIndoor(pFile, pQelWorldSector);
    else
        QelWorldSectorGeometrySaveIntoFile(pFile, pQelWorldSector);
    return 1;
}

int RpQelWorldSectorGeometryDelete(CQelWorldSector* pQelWorldSector)
{
    return QelWorldSectorGeometryDelete(pQelWorldSector);
}

int RpQelWorldSectorGeometryDeleteWithoutSwapFileSaving(CQelWorldSector* pQelWorldSector)
{
    return QelWorldSectorGeometryDeleteWithoutSwapFileSaving(pQelWorldSector);
}

// Follows the terrain's rule of one draw a frame, with the water atomic's own frame stamp. A
// sector without water, or water without an atomic, ends the call before anything is drawn.
void RpQelWorldSectorWaterRender(CQelWorldSector* pQelWorldSector)
{
    RpAtomic* pAtomic = pQelWorldSector != nullptr && pQelWorldSector->m_pWater != nullptr
                            ? pQelWorldSector->m_pWater->pAtomic
                            : nullptr;
    if (pAtomic == nullptr || pAtomic->renderCallBack == nullptr || RwEngineInstance == nullptr)
        return;
    if (pAtomic->renderFrame == RwEngineInstance->renderFrameCount)
        return;
    if (g_pNodeWorldWater != nullptr)
        RxD3D9AllInOneSetRenderCallBack(g_pNodeWorldWater, qelWorldWaterCallback);
    pAtomic->renderCallBack(pAtomic);
    pAtomic->renderFrame = RwEngineInstance->renderFrameCount;
}

// Finds the tile under the position, then which of its two triangles holds it, and solves that
// triangle's plane for the height. The answer is kNoHeight for an unlinked sector, a mesh that is
// not the full grid, or a position outside the sector.
float RpQelWorldSectorGetHeight(RpWorldSector* pWorldSector, RwV3d* pPos)
{
    sQelWorldLocals* pLocals = RpQelWorldSectorGetLocals(pWorldSector);
    CQelWorldSector* pSector = pLocals != nullptr ? pLocals->pQelSector : nullptr;
    RpGeometry* pGeometry =
        pSector != nullptr && pSector->m_pAtomic != nullptr ? RpAtomicGetGeometry(pSector->m_pAtomic) : nullptr;
    const int tiles = g_sQelWorldParam.WorldSectorTileNum;
    const int verts = g_sQelWorldParam.WorldSectorVertNum;
    const auto tile = static_cast<float>(g_sQelWorldParam.WorldSectorTileSize);
    // The indexing below assumes a full square of vertices; with another count it would pick wrong
    // vertices or read past the end.
    if (pGeometry == nullptr || pPos == nullptr || tile <= 0.0f || pGeometry->numVertices != verts * verts)
        return kNoHeight;
    const float minX = pWorldSector->boundingBox.inf.x, minZ = pWorldSector->boundingBox.inf.z;
    const float fx = (pPos->x - minX) / tile, fz = (pPos->z - minZ) / tile;
    // Written as a negated test so that a position that is not a number fails too, since its
    // comparisons are all false.
    if (!(fx >= 0.0f && fz >= 0.0f && fx <= static_cast<float>(tiles) && fz <= static_cast<float>(tiles)))
        return kNoHeight;
    // A point on the far edge belongs to the last tile.
    const int l = tiles - 1 - std::min(static_cast<int>(fx), tiles - 1);
    // Columns run against x and rows along z: with 16 tiles, fx = 3.4 gives l = 15 - 3 = 12, while
    // fz = 16.0 on the far edge gives t = 15.
    const int t = std::min(static_cast<int>(fz), tiles - 1);
    const RwV3d* v = RpGeometryGetMorphTarget(pGeometry, 0)->verts;
    const RwV3d& a = v[t * verts + l];            // (t, l)
    const RwV3d& a1 = v[t * verts + l + 1];       // (t, l + 1)
    const RwV3d& b = v[(t + 1) * verts + l];      // (t + 1, l)
    const RwV3d& b1 = v[(t + 1) * verts + l + 1]; // (t + 1, l + 1)
    // Since columns run against x, a1 is the tile's corner of lowest x and z, and both distances
    // lie between 0 and the tile size.
    const float dx = pPos->x - a1.x, dz = pPos->z - a1.z;
    // The diagonal from a to b1 splits the tile. With a tile of 100, distances of 30 and 40 fall
    // in the half with a1, while 80 and 40 add up to 120 and fall in the half with b.
    return dx + dz <= tile ? qelWorldPlaneY(b1, a, a1, pPos->x, pPos->z) : qelWorldPlaneY(a, b1, b, pPos->x, pPos->z);
}

// Appends the grid index of each linked sector whose bounding sphere touches the current camera's
// view. The vector is not cleared first, and without a camera or a world nothing is added.
void RpQelWorldGetVisibleSectors(std::vector<int>& vecOut)
{
    RwCamera* pCamera = RwEngineInstance != nullptr ? static_cast<RwCamera*>(RwEngineInstance->currentCamera) : nullptr;
    RpWorld* pWorld = CQelPLGlobal::m_pRpWorld;
    if (pCamera == nullptr || pWorld == nullptr)
        return;
    struct Visit {
        RwCamera* pCamera;
        std::vector<int>* pOut;
    } visit{pCamera, &vecOut};
    // The engine takes a plain function, so the lambda captures nothing and reaches the camera and
    // the list through visit. It returns the sector even for one it skips, because null would end
    // the walk.
    RpWorldForAllWorldSectors(
        pWorld,
        [](RpWorldSector* pSector, void* pData) {
            auto* v = static_cast<Visit*>(pData);
            sQelWorldLocals* pLocals = RpQelWorldSectorGetLocals(pSector);
            if (pLocals == nullptr || pLocals->pQelSector == nullptr)
                return pSector;
            const RwBBox& box = pSector->boundingBox;
            // The radius is half the box's diagonal, so the sphere encloses the whole box: a
            // sector just out of view may be listed, but one whose box is in view is not missed.
            const RwSphere sphere{
                {(box.sup.x + box.inf.x) * 0.5f, (box.sup.y + box.inf.y) * 0.5f, (box.sup.z + box.inf.z) * 0.5f},
                0.5f * std::sqrt((box.sup.x - box.inf.x) * (box.sup.x - box.inf.x) +
                                 (box.sup.y - box.inf.y) * (box.sup.y - box.inf.y) +
                                 (box.sup.z - box.inf.z) * (box.sup.z - box.inf.z))};
            if (RwCameraFrustumTestSphere(v->pCamera, &sphere) == rwSPHEREOUTSIDE)
                return pSector;
            const int size = g_sQelWorldParam.WorldSectorSize, num = g_sQelWorldParam.WorldSectorNum;
            if (size <= 0)
                return pSector;
            const RwV3d& datum = pLocals->pQelSector->m_DatumPoint;
            // The datum point is shifted to start at 0, then divided into a column and a row. With
            // a half size of 4096, a sector size of 512 and 16 sectors a side, (-3584, 1024) gives
            // 1 + 10 * 16 = 161.
            const int index = static_cast<int>((datum.x + g_sQelWorldParam.WorldSizeHalf) / size) +
                              static_cast<int>((datum.z + g_sQelWorldParam.WorldSizeHalf) / size) * num;
            if (index >= 0 && index < num * num)
                v->pOut->push_back(index);
            return pSector;
        },
        &visit);
}
