// CQelPLWater: the water types' animated textures, the water record and
// surface quad of a terrain sector, and the drawing of that quad.
#include "presentation/world/environment/QelPLWater.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9Draw.h"
#include "port/device/BgfxD3D9Programs.h"
#include "port/device/BgfxD3D9RenderCallback.h"
#include "port/device/BgfxD3D9ResEntry.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxD3D9Transforms.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/world/environment/QelPLWaterProp.h"
#include "presentation/world/terrain/QelWorldObjVisionAnalyzer.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/world/terrain/RpQelWorldMaterial.h"

namespace {

using Matrix4 = float[4][4];

// Loads the frame textures of the water types, steps their animation and draws a sector's water
// surface with them. Create fills m_mapWater from the property list and Update advances it, while
// OnCreate gives a sector its own record with a ready texture matrix and a quad. OnRender joins
// the two: the record's iWaterType picks the animation, and its blends and matrices set up the
// texture stages. SetProperty must precede Create, and a sector's water type must be an index in
// that list. The quads share one frame, counted by the living water entities.
constexpr DWORD kSrcBlend = 19, kDestBlend = 20;
// These are Direct3D 9's own enumeration values, handed on as raw words, so they cannot be
// renumbered.
constexpr DWORD kColorOp = 1, kAlphaOp = 4, kAlphaArg1 = 5, kAlphaArg2 = 6;
constexpr DWORD kModulate = 4, kSelectArg1 = 2, kSelectArg2 = 3;
constexpr DWORD kArgCurrent = 1, kArgTexture = 2;
constexpr DWORD kTextureTransform0 = 16;
constexpr DWORD kTriangleList = 4;
constexpr Matrix4 kIdentity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

// Leaves m times by in m. Coordinates are rows multiplied from the left, so the matrix passed last
// takes effect last.
void waterMultiply(Matrix4& m, const Matrix4& by)
{
    // Summed apart, since writing into m directly would spoil elements that later sums still read.
    Matrix4 out{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                out[r][c] += m[r][k] * by[k][c];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = out[r][c];
}

// Scales the tile by s and turns it about its centre, in the 2-D texture coordinate form.
void waterTextureTransform(Matrix4& m, float fScale, float fRotate)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = kIdentity[r][c];
    m[0][0] *= fScale;
    m[1][1] *= fScale;
    // The centre is that of the scaled tile, so half depends on the scale. With scale 2 and a
    // quarter turn, (1, 1) scales to (2, 2), moves to (1, 1), turns to (-1, 1) and moves back to
    // (0, 2), while the tile's middle stays at (1, 1).
    const float half = fScale / 2.0f, cs = std::cos(fRotate), sn = std::sin(fRotate);
    const Matrix4 toCentre = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {-half, -half, 0, 1}};
    const Matrix4 turn = {{cs, sn, 0, 0}, {-sn, cs, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    const Matrix4 back = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {half, half, 0, 1}};
    waterMultiply(m, toCentre);
    waterMultiply(m, turn);
    waterMultiply(m, back);
    // A 2-D coordinate enters the transform as (u, v, 1), so the shift has to stand in the third
    // row; left in the fourth it would have no effect.
    m[2][0] = m[3][0];
    m[2][1] = m[3][1];
    m[3][0] = m[3][1] = 0.0f;
}

// Four corners of one sector at the water height, two triangles, on the shared frame.
RpAtomic* waterQuad(CQelWorldSector* pSector, float fHeight, unsigned int uiColor, RwFrame* pFrame)
{
    const int size = g_sQelWorldParam.WorldSectorSize;
    RpGeometry* pGeometry = RpGeometryCreate(4, 2, GeometryPositions | GeometryTextured | GeometryPrelit);
    RpMaterial* pMaterial = pGeometry != nullptr ? RpMaterialCreate() : nullptr;
    // Covers both failures, as the material is only tried once the geometry exists.
    if (pMaterial == nullptr) {
        if (pGeometry != nullptr)
            RpGeometryDestroy(pGeometry);
        return nullptr;
    }
    // The water pipeline finds the sector through its material.
    sRpQelWorldSectorSplat splat{pSector};
    RpQelWorldSetSectorSplat(pMaterial, &splat);
    // The datum point is the middle of the sector: with size 64 and x 32 the quad runs from 0 to
    // 64. The halving is done in whole numbers, so this relies on an even size.
    const float x0 = pSector->m_DatumPoint.x - static_cast<float>(size / 2);
    const float z0 = pSector->m_DatumPoint.z - static_cast<float>(size / 2);
    const float s = static_cast<float>(size);
    const RwV3d corners[4] = {
        {x0, fHeight, z0}, {x0 + s, fHeight, z0}, {x0, fHeight, z0 + s}, {x0 + s, fHeight, z0 + s}};
    const RwTexCoords uvs[4] = {{1.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    RpMorphTarget* pTarget = RpGeometryGetMorphTarget(pGeometry, 0);
    // A colour word of 0x80402010 gives red 0x10, green 0x20, blue 0x40 and alpha 0x80.
    for (int i = 0; i < 4; ++i) {
        pTarget->verts[i] = corners[i];
        pGeometry->texCoords[0][i] = uvs[i];
        // The record's colour is the four bytes of an RwRGBA, red first in the file.
        pGeometry->preLitLum[i] = RwRGBA{static_cast<RwUInt8>(uiColor), static_cast<RwUInt8>(uiColor >> 8),
                                         static_cast<RwUInt8>(uiColor >> 16), static_cast<RwUInt8>(uiColor >> 24)};
    }
    // The two triangles share the edge from corner 1 to corner 2, and their index orders give both
    // the same winding, so culling treats them alike.
    RpGeometryTriangleSetVertexIndices(pGeometry, &pGeometry->triangles[0], 1, 2, 3);
    RpGeometryTriangleSetMaterial(pGeometry, &pGeometry->triangles[0], pMaterial);
    RpGeometryTriangleSetVertexIndices(pGeometry, &pGeometry->triangles[1], 2, 1, 0);
    RpGeometryTriangleSetMaterial(pGeometry, &pGeometry->triangles[1], pMaterial);
    // The triangles hold their own references by now, so this drops only the one from creation.
    RpMaterialDestroy(pMaterial);
    // Computed from the vertices, so it has to follow the loop that fills them.
    RpMorphTargetCalcBoundingSphere(pTarget, &pTarget->boundingSphere);
    RpGeometryUnlock(pGeometry);
    RpAtomic* pAtomic = RpAtomicCreate();
    if (pAtomic != nullptr) {
        RpAtomicSetGeometry(pAtomic, pGeometry, 0);
        if (pFrame != nullptr)
            RpAtomicSetFrame(pAtomic, pFrame);
        if (RxPipeline* pPipeline = RpQelWorldGetWaterPipeline())
            pAtomic->pipeline = pPipeline;
    }
    // The atomic keeps the geometry by its own reference. If no atomic was made, this frees the
    // geometry and null is returned.
    RpGeometryDestroy(pGeometry);
    return pAtomic;
}

std::unique_ptr<sWATER> waterLoad(const char* pTexPath, const sWATER_PROP& prop, unsigned int uiIndex)
{
    auto pWater = std::make_unique<sWATER>();
    pWater->uiIndex = uiIndex;
    pWater->iFrameCount = prop.iFrameCount;
    pWater->fFPS = prop.fFPS;
    // A negative frame count becomes zero here; cast directly to an unsigned size it would ask for
    // an enormous list.
    pWater->vecTexture.assign(static_cast<std::size_t>(prop.iFrameCount > 0 ? prop.iFrameCount : 0), nullptr);
    pWater->vecTexture2.assign(pWater->vecTexture.size(), nullptr);
    const std::string folder = std::string(pTexPath) + prop.strName + "\\";
    CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance();
    for (int j = 0; j < prop.iFrameCount; ++j) {
        char chName[32] = {};
        // A name that does not fit would load some other texture: it loads none.
        const int length = std::snprintf(chName, sizeof chName, "%s%d", prop.strName.c_str(), j);
        // snprintf returns the length it needed. Prefix water and frame 3 give water3, while a
        // prefix of 31 characters plus one digit needs 32, leaves no room for the terminator and
        // is refused. The entry then stays null, so later frames keep their places.
        if (length > 0 && static_cast<std::size_t>(length) < sizeof chName)
            pWater->vecTexture[static_cast<std::size_t>(j)] = pResources->LoadTexture(chName, folder.c_str());
        if (pWater->vecTexture[static_cast<std::size_t>(j)] == nullptr)
            RWS_ASSERT(false, "Texture load failed.");
    }
    return pWater;
}

// Texture and matrix are set together so that a stage does not keep the matrix of an earlier draw.
// Stage 2 uses transform 18.
void waterStageTexture(DWORD stage, RwTexture* pTexture, const Matrix4& matrix)
{
    RwD3D9SetTexture(pTexture, stage);
    RwD3D9SetTransform(kTextureTransform0 + stage, &matrix[0][0]);
}

} // namespace

sWATER::~sWATER()
{
    CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance();
    for (const std::vector<RwTexture*>* textures : {&vecTexture, &vecTexture2})
        for (RwTexture* pTexture : *textures)
            pResources->UnLoadTexture(pTexture);
}

void sWATER::Animate(float fElapsed)
{
    // Written as a negated comparison so that a rate that is not a number is turned away too,
    // before the division below.
    if (iFrameCount <= 0 || !(fFPS > 0.0f))
        return;
    // Only the fraction of the elapsed time counts, so a frame of 2.25 s adds 0.25 s.
    fTime += fElapsed - std::trunc(fElapsed);
    const float period = 1.0f / fFPS;
    if (!(fTime >= period))
        return;
    // Whole periods at once: a high rate never loops per step.
    const float steps = std::floor(fTime / period);
    // At 8 frames a second the period is 0.125 s: a time of 0.3 s holds 2 steps and leaves 0.05 s.
    // From frame 7 of 8 that leads to frame 1.
    fTime -= steps * period;
    // Rounding in the subtraction can end just below zero.
    if (fTime < 0.0f)
        fTime = 0.0f;
    // Reduced while still a float, since a very large step count would not fit an int.
    const int advance = static_cast<int>(std::fmod(steps, static_cast<float>(iFrameCount)));
    iCurFrame = (iCurFrame + advance) % iFrameCount;
}

// Null for a type without frames, as well as for a frame whose texture did not load.
RwTexture* sWATER::GetTexture() const
{
    return iCurFrame >= 0 && static_cast<std::size_t>(iCurFrame) < vecTexture.size()
               ? vecTexture[static_cast<std::size_t>(iCurFrame)]
               : nullptr;
}

RwFrame* CQelPLWater::m_pWaterFrame = nullptr;
int CQelPLWater::m_nWaterFrameRef = 0;

CQelPLWater::CQelPLWater()
{
    m_uiClassType = PLENTITY_WATER;
    m_uiLayer = 4;
    m_uiAuxWord = 1;
    m_uiFlags = 0x10;
    // The water entities share the quads' one frame; the first quad makes it, since an entity may
    // come before the engine runs.
    ++m_nWaterFrameRef;
}

CQelPLWater::~CQelPLWater()
{
    // Frees the animations, whose destructors hand their textures back to the resource manager.
    m_mapWater.clear();
    if (--m_nWaterFrameRef == 0 && m_pWaterFrame != nullptr) {
        // An engine already closed took its frames with it.
        if (RwEngineInstance != nullptr)
            RwFrameDestroy(m_pWaterFrame);
        m_pWaterFrame = nullptr;
    }
}

// Keeps the pointer without copying, so the property has to live until Create has read it.
int CQelPLWater::SetProperty(const CQelPLProperty* pProperty)
{
    if (pProperty == nullptr)
        RWS_ASSERT(false, "Failed PRE-condition: pProperty");
    m_pProperty = pProperty;
    return 1;
}

int CQelPLWater::Create(const _SPLEntityCreateParam*)
{
    const auto* pProp = dynamic_cast<const CQelPLWaterProp*>(m_pProperty);
    // A missing property or one of another kind fails before the clear, so water loaded earlier
    // stays.
    if (pProp == nullptr)
        return 0;
    m_mapWater.clear();
    for (std::size_t i = 0; i < pProp->m_vecWaterProp.size(); ++i) {
        // The position in the property list is the key that GetWater looks up.
        const auto uiIndex = static_cast<unsigned int>(i);
        m_mapWater[uiIndex] = waterLoad(pProp->m_chTexPath, pProp->m_vecWaterProp[i], uiIndex);
    }
    return 1;
}

int CQelPLWater::Update(float fElapsed)
{
    CQelPLEntity::Update(fElapsed);
    for (auto& [uiIndex, pWater] : m_mapWater)
        pWater->Animate(fElapsed);
    return 1;
}

// The map still owns the result, which is good only until the next Create or the entity's end.
const sWATER* CQelPLWater::GetWater(unsigned int uiIndex) const
{
    const auto it = m_mapWater.find(uiIndex);
    return it != m_mapWater.end() ? it->second.get() : nullptr;
}

int CQelPLWater::OnCreate(CQelWorldSector* pSector, sSECTOR_WATER_ATTR& sAttr)
{
    if (pSector == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pQelWorldSector");
        return 0;
    }
    // The sector gets its own copy of the record. Clearing the caller's depth map pointer passes
    // that texture on, so that it has a single owner.
    auto pWater = std::make_unique<sSECTOR_WATER_ATTR>(sAttr);
    sAttr.pDepthMap = nullptr;
    sAttr.pAtomic = nullptr;
    // Worked out once from the scale and rotation; changing those in the record later does not
    // alter the matrix.
    waterTextureTransform(pWater->matWaterTex, pWater->fScale, pWater->fRotate);
    if (m_pWaterFrame == nullptr)
        m_pWaterFrame = RwFrameCreate();
    pWater->pAtomic = waterQuad(pSector, pWater->fHeight, pWater->uiColor, m_pWaterFrame);
    if (pSector->m_pWater) {
        // The record replaced keeps nothing alive.
        CQelWorldSector::DestroyWater(*pSector->m_pWater);
    }
    pSector->m_pWater = std::move(pWater);
    return 1;
}

int CQelPLWater::OnRender(CQelWorldSector* pSector, RxD3D9InstanceData* pInstance, RxD3D9ResEntryHeader* pHeader)
{
    if (pSector == nullptr || pSector->m_pWater == nullptr || pInstance == nullptr || pHeader == nullptr)
        return 0;
    // Returns 0 when nothing was drawn and 1 after a draw; here the water check of the vision
    // analyzer is off.
    if (!CQelWorldObjVisionAnalyzer::GetInstance()->GetCheck(eQEL_WORLD_OBJ_VISION_WATER))
        return 0;
    const sSECTOR_WATER_ATTR& water = *pSector->m_pWater;
    // A fully fogged sector needs no animation, so an unknown water type does not stop its draw.
    // The four stages emptied are those the other branch sets.
    if (pSector->m_bFullFogged) {
        for (DWORD stage = 0; stage < 4; ++stage)
            RwD3D9SetTexture(nullptr, stage);
    } else {
        // A negative type turns into a huge index, such as 4294967295 for -1, which the map does
        // not hold, so the sector is not drawn.
        const sWATER* pAnim = GetWater(static_cast<unsigned int>(water.iWaterType));
        if (pAnim == nullptr)
            return 0;
        RwD3D9SetRenderState(kSrcBlend, static_cast<DWORD>(water.iSrcBlend));
        RwD3D9SetRenderState(kDestBlend, static_cast<DWORD>(water.iDestBlend));
        // The water texture belongs on stage 2; stages 0 and 1 are emptied so that textures of
        // earlier draws do not mix in.
        waterStageTexture(2, pAnim->GetTexture(), water.matWaterTex);
        waterStageTexture(0, nullptr, kIdentity);
        waterStageTexture(1, nullptr, kIdentity);
        RwD3D9SetTextureStageState(2, kColorOp, kModulate);
        // Stage 3 decides the alpha: with a depth map it is the map's own, without one the alpha
        // of the stages before passes through unchanged.
        if (water.pDepthMap != nullptr) {
            waterStageTexture(3, water.pDepthMap, water.matDepthMapTex);
            RwD3D9SetTextureStageState(3, kAlphaOp, kSelectArg1);
            RwD3D9SetTextureStageState(3, kAlphaArg1, kArgTexture);
        } else {
            waterStageTexture(3, nullptr, kIdentity);
            RwD3D9SetTextureStageState(3, kAlphaOp, kSelectArg2);
            RwD3D9SetTextureStageState(3, kAlphaArg2, kArgCurrent);
        }
    }
    _rwD3D9SetStreams(&pHeader->vertexStream[0], static_cast<int32_t>(pHeader->useOffsets));
    if (pHeader->indexBuffer)
        _rwD3D9SetIndices(pHeader->indexBuffer);
    _rwD3D9SetVertexDeclaration(pHeader->vertexDeclaration);
    _rwD3D9SetVertexShader(pInstance->vertexShader);
    // Four vertices and two triangles are fixed to match the quad from waterQuad; a finer surface
    // there needs new counts here.
    _rwD3D9DrawIndexedPrimitive(kTriangleList, static_cast<INT>(pInstance->baseIndex), 0, 4, pInstance->startIndex, 2);
    return 1;
}
