// CQelWorldFieldManager4RWWorld: the BSP world read once, the leaf-to-grid
// map built once after it, and the per-frame passes that only look leaves up.
#include "presentation/world/QelWorldFieldManager4RWWorld.h"
#include "presentation/world/environment/QelPLOccluder_Base.h"
#include "presentation/world/environment/QelOccluderManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpCollisionQuery.h"
#include "engine/RpLtMap.h"
#include "engine/RpPVS.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RpWorldSector.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFile.h"
#include "engine/RwFrame.h"
#include "engine/RwImage.h"
#include "engine/RwStream.h"
#include "port/basics/QelFile.h"
#include "presentation/world/QelPLAtomicSorterContainter.h"
#include "presentation/core/QelPLGameProperty.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/environment/QelPLPlant.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/world/terrain/QelWorldRpLightManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/terrain/QelWorldBlockMananger.h"
#include "presentation/world/terrain/QelWorldField.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/environment/QelTestLineSphere.h"

namespace {

// Streams exist only while the engine runs.
bool qelIndoorEngineStarted()
{
    return RwEngineInstance != nullptr && RwEngineInstance->state == rwENGINESTATUSSTARTED;
}

// Linear search that keeps the short lists here free of duplicates: a leaf's grid sectors, the
// visible indices and the render list.
template <typename T>
bool indoorContains(const std::vector<T>& list, const T& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

float indoorLength(const RwV3d& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// `format` into a buffer of kPathBuffer bytes; false when it would not fit.
template <typename... Args>
bool indoorFormat(char (&out)[CQelWorldFieldManager4RWWorld::kPathBuffer], const char* format, Args... args)
{
    // snprintf returns the length the full text needs without its terminator, so a result equal to
    // the buffer size already means a cut-off path. A negative result is an encoding error.
    const int n = std::snprintf(out, sizeof out, format, args...);
    return n >= 0 && static_cast<std::size_t>(n) < sizeof out;
}

// State shared by the passes of one pick. vDelta is the whole line, not a unit vector, so a hit
// fraction t between 0 and 1 gives the point as vStart + vDelta * t and the distance as fLength *
// t.
struct IndoorPick {
    sQelWorldCollisionInfo* pInfo;
    RwV3d vStart, vDelta;
    float fLength;
};

// Keeps the nearest hit. On a line of length 200, t = 0.25 gives d = 50, which replaces a stored
// 200; a later hit at 80 is then dropped. The margin makes the first of two equal hits stay, and a
// hit at the very end of the line does not count because the stored distance starts at the full
// length.
void indoorPickHit(IndoorPick& pick, float t)
{
    const float d = pick.fLength * t;
    if (!(pick.pInfo->fHitDist - d > 0.00001f))
        return;
    pick.pInfo->fHitDist = d;
    pick.pInfo->vHitPos =
        RwV3d{pick.vStart.x + pick.vDelta.x * t, pick.vStart.y + pick.vDelta.y * t, pick.vStart.z + pick.vDelta.z * t};
    pick.pInfo->bHit = 1;
}

// Triangles do not arrive sorted by distance, so the callback returns its triangle to keep the
// walk going and leaves the choice to indoorPickHit.
RpCollisionTriangle* GetQelWorldIndoorCollisionInfo(RpIntersection*, RpWorldSector*, RpCollisionTriangle* pTriangle,
                                                    float fDistance, void* pData)
{
    indoorPickHit(*static_cast<IndoorPick*>(pData), fDistance);
    return pTriangle;
}

// The form for an atomic's triangles, where no world sector is passed. Both the water atomics and
// the mini-indoor shells go through it.
RpCollisionTriangle* GetQelWorldIndoorCollisionInfoWaterTriangle(RpIntersection*, RpCollisionTriangle* pTriangle,
                                                                 float fDistance, void* pData)
{
    indoorPickHit(*static_cast<IndoorPick*>(pData), fDistance);
    return pTriangle;
}

// With the collision switch on, mini-indoor shells along the line count as floor too.
RpAtomic* GetQelWorldIndoorCollisionInfoMiniIndoor(RpIntersection* pIntersection, RpWorldSector*, RpAtomic* pAtomic,
                                                   float, void* pData)
{
    // The atomic's attached data is its owning entity, or null. The class type is tested before
    // the cast to CQelPLObject, since other kinds of entity can own atomics as well.
    const auto* pOwner = static_cast<const CQelPLEntity*>(RpQelAtomicGetData(pAtomic));
    if (pOwner != nullptr && pOwner->GetClassType() == PLENTITY_OBJECT &&
        static_cast<const CQelPLObject*>(pOwner)->IsMiniIndoor())
        RpAtomicForAllIntersections(pAtomic, pIntersection, GetQelWorldIndoorCollisionInfoWaterTriangle, pData);
    return pAtomic;
}

// Carries the pick that the floor pass has already narrowed, so water wins only where it is nearer
// than the floor found so far.
struct IndoorWaterWalk {
    const CQelWorldFieldManager4RWWorld* pSelf;
    IndoorPick* pPick;
    RpIntersection* pLine;
};

// Tests the water of the grid sectors linked to one leaf. A grid sector can be linked to several
// leaves, so its water may be tested more than once in a pick; the repeat changes nothing because
// an equal distance is not taken.
RpWorldSector* GetQelWorldIndoorCollisionInfoWater(RpIntersection*, RpWorldSector* pLeaf, void* pData)
{
    auto* walk = static_cast<IndoorWaterWalk*>(pData);
    std::vector<CQelWorldSector*> sectors;
    walk->pSelf->GetSectopMap(pLeaf, sectors);
    const RwLine& line = walk->pLine->t.line;
    for (CQelWorldSector* pSector : sectors) {
        RpAtomic* pAtomic = pSector->m_pWater != nullptr ? pSector->m_pWater->pAtomic : nullptr;
        if (pAtomic == nullptr)
            continue;
        // A miss of one water's sphere ends the leaf's water test.
        if (!QelTestLineSphere(&line.start, &line.end, RpAtomicGetWorldBoundingSphere(pAtomic)))
            break;
        RpAtomicForAllIntersections(pAtomic, walk->pLine, GetQelWorldIndoorCollisionInfoWaterTriangle, walk->pPick);
    }
    return pLeaf;
}

// Turns a leaf in the frustum into grid indices. They are worked out from m_DatumPoint, so
// CreateSectorMap must have set the cell centres first.
RpWorldSector* GetVisibleSectorsIndoor(RpWorldSector* pLeaf, void* pData)
{
    const auto* pSelf = static_cast<const CQelWorldFieldManager4RWWorld*>(pData);
    std::vector<CQelWorldSector*> sectors;
    pSelf->GetSectopMap(pLeaf, sectors);
    const float half = static_cast<float>(g_sQelWorldParam.WorldSizeHalf);
    const float size = static_cast<float>(g_sQelWorldParam.WorldSectorSize);
    const float perSide = static_cast<float>(g_sQelWorldParam.WorldSectorNum);
    for (const CQelWorldSector* pSector : sectors) {
        // With a half size of 1000, sectors of 500 and 4 per side, a centre at x = 250, z = -250
        // gives column trunc(2.5) = 2, row trunc(1.5) = 1 and index 2 + 1 * 4 = 6. A centre lies
        // half a cell from the borders, so rounding cannot push it into the next cell.
        const float column = std::trunc((pSector->m_DatumPoint.x + half) / size);
        const float row = std::trunc((pSector->m_DatumPoint.z + half) / size);
        const int index = static_cast<int>(column + row * perSide);
        // Neighbouring leaves often share a grid sector; without this test its index would appear
        // once per leaf and the sector would be handled repeatedly.
        if (!indoorContains(g_vecVisibleSectors, index))
            g_vecVisibleSectors.push_back(index);
    }
    return pLeaf;
}

// pVertCount points at the caller's own counter, which is added to and not reset here or in
// GetWorldDecal, so the caller sets its starting value.
struct IndoorDecal {
    int iMaxVerts;
    int* pVertCount;
    RwIm3DVertex* pVerts;
    float fYOffset;
};

RpCollisionTriangle* CollisionWorldSectorDecalIndoor(RpIntersection*, RpWorldSector*, RpCollisionTriangle* pTriangle,
                                                     float, void* pData)
{
    auto* decal = static_cast<IndoorDecal*>(pData);
    int& count = *decal->pVertCount;
    // Three more vertices must fit. With iMaxVerts = 6, counts 0 and 3 pass; at 6 the count is
    // raised to 9 without writing and null ends the walk. GetWorldDecal recognises the overflow by
    // the count being above the limit.
    if (!(count + 2 < decal->iMaxVerts)) {
        count += 3;
        return nullptr;
    }
    RwV3d v[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = *pTriangle->vertices[i];
        v[i].y += decal->fYOffset;
    }
    const RwV3d ab{v[1].x - v[0].x, v[1].y - v[0].y, v[1].z - v[0].z};
    const RwV3d ac{v[2].x - v[0].x, v[2].y - v[0].y, v[2].z - v[0].z};
    const RwV3d& up = CQelPLGlobal::m_vYAxisV3;
    // The cross product of two edges gives the face normal. Triangles facing down, such as
    // ceilings, are skipped; a vertical wall has a dot product of 0 and stays. With up along +y,
    // the edges (0,0,1) and (1,0,0) give a normal of (0,1,0), so that floor is kept.
    const RwV3d n{ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x};
    if (n.x * up.x + n.y * up.y + n.z * up.z < 0.0f)
        return pTriangle;
    // Only the positions are written; the colour and texture coordinates of the vertices are left
    // to the caller.
    for (int i = 0; i < 3; ++i)
        decal->pVerts[count + i].objVertex = v[i];
    count += 3;
    return pTriangle;
}

} // namespace

CQelWorldFieldManager4RWWorld::CQelWorldFieldManager4RWWorld() = default;

// A virtual call made in a destructor resolves to this class's own Free, and by the time the base
// destructor runs the block manager and the leaf map are out of its reach.
CQelWorldFieldManager4RWWorld::~CQelWorldFieldManager4RWWorld()
{
    Free();
}

// The base comes first because it sets up the world, the tables and the light manager used below.
// LoadProperty comes last, since it goes through the block manager and returns false without one.
void CQelWorldFieldManager4RWWorld::Init(RpWorld* pWorld, const RwV3d& vPos)
{
    CQelWorldFieldManager::Init(pWorld, vPos);
    m_pBlockManager = std::make_unique<CQelWorldBlockMananger>();
    m_pBlockManager->Init(g_sQelWorldParam.WorldSize, g_sQelWorldParam.WorldBlockSize);
    if (CQelWorldRpLightManager* pLights = CQelWorldRpLightManager::GetInstance())
        pLights->LoadSwap();
    LoadProperty();
}

// Takes things down in the reverse direction: the light swap is saved while the light manager
// still exists, and the base goes last.
void CQelWorldFieldManager4RWWorld::Free()
{
    if (CQelWorldRpLightManager* pLights = CQelWorldRpLightManager::GetInstance())
        pLights->SaveSwap();
    if (m_pBlockManager) {
        m_pBlockManager->Free();
        m_pBlockManager.reset();
    }
    // The map is keyed by leaf pointers and both containers hold bare sector pointers, so they are
    // emptied before the base destroys the world and the sector table.
    m_mapSectorMap.clear();
    m_vecRenderSector.clear();
    CQelWorldFieldManager::Free();
}

// Reads the BSP world either from inside a resource pack or from a loose file, depending on the
// active type flags. With the terrain flag set, a failed pack lookup does not fall back to the
// loose file.
bool CQelWorldFieldManager4RWWorld::CreateRpWorld()
{
    char chPath[kPathBuffer] = {};
    char chLightMaps[kPathBuffer] = {};
    char chImagePath[kPathBuffer] = {};
    // Names from the header never run past their buffers: a path that does not fit is refused.
    // Departure [long-path-refused]: the world is not created rather than formatted past its buffer.
    if (!indoorFormat(chPath, "%s\\%s.bsp", g_sQelWorldParam.WorldProjectFolderName, g_sQelWorldParam.WorldBSP) ||
        !indoorFormat(chLightMaps, "texture\\verav\\ltmap\\%d\\bsplm\\;", g_sQelWorldParam.WorldResourceID) ||
        !indoorFormat(chImagePath, "texture\\verav\\indoor\\;texture\\object\\;%s", chLightMaps)) {
        RWS_ASSERT(false, "world path too long. (" << g_sQelWorldParam.WorldBSP << ")");
        return false;
    }
    RtFile* pPackFile = nullptr;
    RwStream* pStream = nullptr;
    CQelPLResoucePackManager* pPacks = CQelPLResoucePackManager::GetInstance();
    _SPackResFileData location;
    if ((pPacks->GetActiveTypeFlags() & CQelPLResoucePackManager::kActiveTerrain) != 0) {
        if (qelIndoorEngineStarted() && pPacks->LoadTerrain(chPath, &location)) {
            pPackFile = RwFopen(location.strPath.c_str(), "rb");
            // The stream is opened on a file already positioned at the packed entry, so reading
            // begins there. A failed seek leaves the stream null and ends in the error branch,
            // with the file still closed below.
            if (pPackFile != nullptr && RwFseek(pPackFile, static_cast<long>(location.uiOffset), SEEK_SET) == 0)
                pStream = RwStreamOpen(rwSTREAMFILE, rwSTREAMREAD, pPackFile);
        }
    } else if (qelIndoorEngineStarted()) {
        pStream = RwStreamOpen(rwSTREAMFILENAME, rwSTREAMREAD, chPath);
    }
    if (pStream == nullptr) {
        RWS_ASSERT(false, "Stream read failed.");
    } else {
        if (RwStreamFindChunk(pStream, rwID_WORLD, nullptr, nullptr)) {
            // Has to be set before the world is read, because the textures named by its materials
            // are looked up along this semicolon-separated path during the read. With resource ID
            // 7 the last folder searched is texture\verav\ltmap\7\bsplm\.
            RwImageSetPath(chImagePath);
            if (RpWorld* pWorld = RpWorldStreamRead(pStream)) {
                m_pRpWorld = pWorld;
                CQelPLGlobal::SetActiveWorld(pWorld);
                RpLtMapSetRenderStyle(3, pWorld);
                // The hook belongs to this world and is undone by DestroyRpWorld, so the two calls
                // must stay paired.
                RpPVSHook(pWorld);
            } else {
                RWS_ASSERT(false, "World create failed.");
            }
        }
        RwStreamClose(pStream, nullptr);
    }
    // Closing a stream opened on an existing FILE does not close the FILE itself, so that is done
    // separately and after the stream has finished with it.
    if (pPackFile != nullptr)
        RwFclose(pPackFile);
    return m_pRpWorld != nullptr;
}

// The PVS hook is removed while the world still exists; the base call then destroys the world.
void CQelWorldFieldManager4RWWorld::DestroyRpWorld()
{
    if (m_pRpWorld != nullptr)
        RpPVSUnhook(m_pRpWorld);
    CQelWorldFieldManager::DestroyRpWorld();
}

// Links the BSP leaves to the grid sectors, then sets the centre point of the grid cells. The
// sector table must already exist, since both steps look sectors up in it.
void CQelWorldFieldManager4RWWorld::CreateSectorMap(RpWorld* pWorld)
{
    if (pWorld == nullptr || pWorld->rootSector == nullptr)
        return;
    // An explicit stack instead of recursion, so the depth of a tree read from a file does not use
    // up the call stack.
    std::vector<RpSector*> stack{pWorld->rootSector};
    while (!stack.empty()) {
        RpSector* pSector = stack.back();
        stack.pop_back();
        if (pSector == nullptr)
            continue;
        if (rpSectorIsAtomic(pSector)) {
            SetWorldSectorIndoor(reinterpret_cast<RpWorldSector*>(pSector));
            continue;
        }
        const auto* pPlane = reinterpret_cast<const RpPlaneSector*>(pSector);
        // The right child is pushed first, so the left one is popped and visited first.
        stack.push_back(pPlane->rightSubTree);
        stack.push_back(pPlane->leftSubTree);
    }
    const int size = g_sQelWorldParam.WorldSectorSize, half = g_sQelWorldParam.WorldSizeHalf;
    if (size <= 0)
        return;
    // With a half size of 1000 and sectors of 500, x runs over -1000, -500, 0 and 500, and the
    // centres become -750, -250, 250 and 750. GetVisibleSectorsIndoor turns these points back into
    // indices.
    for (int z = -half; z < half; z += size)
        for (int x = -half; x < half; x += size)
            if (CQelWorldSector* pGrid =
                    GetSector(GetSectorIdx(RwV3d{static_cast<float>(x), 0.0f, static_cast<float>(z)})))
                pGrid->m_DatumPoint = RwV3d{static_cast<float>(x + size / 2), 0.0f, static_cast<float>(z + size / 2)};
}

// Builds the record of one leaf. The sphere comes from the tight box round the geometry and serves
// the occluder query; the grid links come from the leaf's full bounding box. A second call for the
// same leaf keeps the sphere and adds only sectors not yet listed.
void CQelWorldFieldManager4RWWorld::SetWorldSectorIndoor(RpWorldSector* pLeaf)
{
    if (pLeaf == nullptr)
        return;
    std::unique_ptr<sIndoorSectorMap>& pRecord = m_mapSectorMap[pLeaf];
    if (!pRecord) {
        pRecord = std::make_unique<sIndoorSectorMap>();
        const RwBBox& tight = pLeaf->tightBoundingBox;
        const RwV3d half{(tight.sup.x - tight.inf.x) * 0.5f, (tight.sup.y - tight.inf.y) * 0.5f,
                         (tight.sup.z - tight.inf.z) * 0.5f};
        pRecord->Sphere.center = RwV3d{(tight.sup.x + tight.inf.x) * 0.5f, (tight.sup.y + tight.inf.y) * 0.5f,
                                       (tight.sup.z + tight.inf.z) * 0.5f};
        // Half the box diagonal, so the sphere encloses the whole box: half extents of 3, 4 and 0
        // give a radius of 5.
        pRecord->Sphere.radius = indoorLength(half);
    }
    const float step = static_cast<float>(g_sQelWorldParam.WorldSectorSize);
    const float limit = static_cast<float>(g_sQelWorldParam.WorldSizeHalf);
    const RwBBox& box = pLeaf->boundingBox;
    // Points beyond the world find no sector, so the box is sampled within it: a box from a file
    // as wide as the float range then costs no more than the world.
    const float x0 = std::max(box.inf.x, -limit), x1 = std::min(box.sup.x, limit);
    const float z0 = std::max(box.inf.z, -limit), z1 = std::min(box.sup.z, limit);
    // The negated comparisons also turn away NaN bounds, with which the loops below would never
    // reach their end. A leaf outside the world keeps its record and sphere but has no grid
    // sectors.
    if (!(step > 0.0f) || !(x0 <= x1) || !(z0 <= z1))
        return;
    // Steps one cell at a time and clamps the last step to the far edge. From -100 to 600 with a
    // step of 500 the samples are -100, 400 and 600; without the clamped one, the cell that starts
    // at 500 would be missed. The same holds for x.
    for (float z = z0;; z = std::min(z + step, z1)) {
        for (float x = x0;; x = std::min(x + step, x1)) {
            CQelWorldSector* pGrid = GetSector(GetSectorIdx(RwV3d{x, 0.0f, z}));
            if (pGrid != nullptr && !indoorContains(pRecord->vecSector, pGrid))
                pRecord->vecSector.push_back(pGrid);
            if (x >= x1)
                break;
        }
        if (z >= z1)
            break;
    }
}

// The output is emptied first, so an unknown leaf gives an empty list and not the previous leaf's
// sectors.
void CQelWorldFieldManager4RWWorld::GetSectopMap(RpWorldSector* pLeaf, std::vector<CQelWorldSector*>& vecOut) const
{
    vecOut.clear();
    const auto found = m_mapSectorMap.find(pLeaf);
    if (found != m_mapSectorMap.end() && found->second)
        vecOut = found->second->vecSector;
}

// Returns early while the position stays in the field the window was built for, after refreshing
// the LOD. A m_DatumDir of -1 (no window yet) or 9 skips that return, so the window work runs even
// when the field is unchanged.
bool CQelWorldFieldManager4RWWorld::UpdateFieldMap(const RwV3d& vPos)
{
    const int field = GetFieldIdx(vPos);
    if (field == -1)
        return false;
    m_CurFieldIdx = field;
    if (m_DatumDir != -1 && m_DatumDir != 9) {
        UpdateLODAttr(vPos);
        if (m_DatumFieldIdx == m_CurFieldIdx)
            return true;
    }
    UpdateDatumDir();
    UpdateNeighborFields(vPos);
    SetAnotherField(0);
    // Moved last, so the steps above still see the field of the previous window beside the new
    // m_CurFieldIdx.
    m_DatumFieldIdx = m_CurFieldIdx;
    return true;
}

// The base step runs first, so the block manager receives the m_DatumDir it leaves behind. The
// position is handed over as a local copy because vPos is const.
void CQelWorldFieldManager4RWWorld::Update(const RwV3d& vPos, float fElapsed)
{
    CQelWorldFieldManager::Update(vPos, fElapsed);
    if (m_pBlockManager) {
        RwV3d pos = vPos;
        m_pBlockManager->Update(fElapsed, pos, static_cast<eQEL_WORLD_DIR>(m_DatumDir));
    }
}

// The blocks get a delay of their own, chosen by iFlag alone. The null test matters because the
// block manager is created only after the base Init has returned.
void CQelWorldFieldManager4RWWorld::SetAnotherField(int iFlag)
{
    CQelWorldFieldManager::SetAnotherField(iFlag);
    if (m_pBlockManager)
        m_pBlockManager->SetAnotherBlock(iFlag != 0 ? 0.001f : 5.0f);
}

// The list is emptied before the camera and world are tested, so a frame without either ends with
// no visible sectors instead of last frame's.
void CQelWorldFieldManager4RWWorld::UpdateVisibleSectors()
{
    g_vecVisibleSectors.clear();
    if (g_vecVisibleSectors.capacity() < 20)
        g_vecVisibleSectors.reserve(20);
    if (CQelPLGlobal::m_RwCamera != nullptr && m_pRpWorld != nullptr)
        RwCameraForAllSectorsInFrustum(CQelPLGlobal::m_RwCamera, GetVisibleSectorsIndoor, this);
}

// The result says whether iField is a field; the outcome of the single sectors is not reported.
bool CQelWorldFieldManager4RWWorld::CreateFieldInMemory(int iField)
{
    if (GetField(iField) == nullptr)
        return false;
    for (int s : GetFieldSectors(iField))
        CreateInMemory(s);
    return true;
}

// Sectors are read one after another from a single open file, each starting where the last
// stopped. GetFieldSectors must therefore give the same order here as in DeleteFieldIntoFile. True
// means that the field exists, even if its file could not be opened.
bool CQelWorldFieldManager4RWWorld::CreateFieldFromFile(int iField)
{
    if (GetField(iField) == nullptr)
        return false;
    std::snprintf(g_sQelWorldParam.WorldChar64Buf, sizeof g_sQelWorldParam.WorldChar64Buf, "wfif%d", iField);
    if ((CQelPLResoucePackManager::GetInstance()->GetActiveTypeFlags() & CQelPLResoucePackManager::kActiveTerrain) == 0)
        RWS_TRACE("[WARNING] "
                  << "dGET_WORLD_PARAM()->WorldChar64Buf: " << g_sQelWorldParam.WorldChar64Buf);
    // The deleter closes the file on every way out and is not called when the open gave null.
    std::unique_ptr<FILE, int (*)(FILE*)> file(CQelWorldField::OpenSectorFile(iField), std::fclose);
    if (!file) {
        RWS_ASSERT(false, "file open failed. (" << g_sQelWorldParam.WorldChar64Buf << ")");
        return true;
    }
    sCUR_FIELD_TEX_INFO texInfo = GetField(iField)->GetTexInfo();
    for (int s : GetFieldSectors(iField))
        CreateFromFile(texInfo, s, file.get());
    return true;
}

bool CQelWorldFieldManager4RWWorld::DeleteFieldInMemory(int iField, int iFlag)
{
    if (GetField(iField) == nullptr)
        return false;
    for (int s : GetFieldSectors(iField))
        DeleteInMemory(s, iFlag);
    return true;
}

// Writes the sector records alone, as properties here go through the block manager. If the file
// cannot be opened, DeleteIntoFile is not called for the sectors, yet the result is still true.
bool CQelWorldFieldManager4RWWorld::DeleteFieldIntoFile(int iField)
{
    if (GetField(iField) == nullptr)
        return false;
    char chName[64] = {};
    std::snprintf(chName, sizeof chName, "wfif%d", iField);
    std::unique_ptr<FILE, int (*)(FILE*)> file(qel_fopen(chName, "wb"), std::fclose);
    if (!file) {
        RWS_ASSERT(false, "file open failed. (" << chName << ")");
        return true;
    }
    for (int s : GetFieldSectors(iField))
        DeleteIntoFile(s, file.get());
    return true;
}

// The sector under the field's origin speaks for the whole field. This works because the create
// and delete methods above handle all sectors of a field together.
bool CQelWorldFieldManager4RWWorld::IsFieldLoaded(int iField) const
{
    const CQelWorldField* pField = GetField(iField);
    return pField != nullptr && IsSectorLoaded(GetSectorIdx(pField->GetOrigin()));
}

bool CQelWorldFieldManager4RWWorld::SaveCurFieldsBeforeExit()
{
    CQelWorldFieldManager::SaveCurFieldsBeforeExit();
    return true;
}

// Drops a vertical line through the whole world box and takes the smallest fraction, which is the
// highest surface. vPos.y plays no part, so a roof above the position counts too.
float CQelWorldFieldManager4RWWorld::GetWorldSectorHeight(const RwV3d& vPos) const
{
    if (m_pRpWorld == nullptr)
        return -999.0f;
    const RwBBox& box = m_pRpWorld->boundingBox;
    RpIntersection line{};
    line.type = rpINTERSECTLINE;
    line.t.line.start = RwV3d{vPos.x, box.sup.y, vPos.z};
    line.t.line.end = RwV3d{vPos.x, box.inf.y, vPos.z};
    float nearest = std::numeric_limits<float>::max();
    RpCollisionWorldForAllIntersections(
        m_pRpWorld, &line,
        [](RpIntersection*, RpWorldSector*, RpCollisionTriangle* pTriangle, float t, void* pData) {
            float& best = *static_cast<float*>(pData);
            best = std::min(best, t);
            return pTriangle;
        },
        &nearest);
    // Fractions on the line lie between 0 and 1, so a larger value means nothing was hit and the
    // bottom of the world is returned.
    if (nearest > 1.0f)
        return box.inf.y;
    // With a top of 300, a bottom of -100 and a fraction of 0.25 the height is 300 - 400 * 0.25 =
    // 200.
    return box.sup.y + (box.inf.y - box.sup.y) * nearest;
}

// Starts from the block's tile attributes and ORs in the bits of the property areas covering the
// point. Areas are taken from the one grid sector under vPos, and without a block the answer is 0
// whatever areas there are.
unsigned int CQelWorldFieldManager4RWWorld::GetMapTileProp(const RwV3d& vPos) const
{
    sQEL_BLOCK_PROP block;
    if (!GetABlockProp(vPos, block))
        return 0;
    unsigned int bits = block.TileAttr;
    CQelWorldSector* pSector = GetSector(GetSectorIdx(vPos));
    if (pSector == nullptr)
        return bits;
    for (CQelPLGameProperty* pArea : pSector->m_vecQelPLEntityGameProperty) {
        if (pArea == nullptr)
            continue;
        const RwV3d p = pArea->GetPosition(), size = pArea->GetSize();
        bool covers = false;
        if (pArea->GetShapeType() == 1) {
            const float dx = vPos.x - p.x, dz = vPos.z - p.z;
            covers = dx * dx + dz * dz < size.x;
        } else if (pArea->GetShapeType() == 2) {
            // The size holds half extents and the edges are excluded: a centre of 100 with size.x
            // = 20 covers x between 80 and 120. Height is ignored.
            covers = p.x - size.x < vPos.x && vPos.x < p.x + size.x && p.z - size.z < vPos.z && vPos.z < p.z + size.z;
        }
        if (covers)
            bits |= pArea->GetGameProperty();
    }
    return bits;
}

// Field and block properties both come from the block manager. Before Init has made it, or after
// Free, these accessors return false and leave the output as it was.
bool CQelWorldFieldManager4RWWorld::GetAFieldProp(const RwV3d& vPos, sQEL_FIELD_PROP& out) const
{
    RwV3d pos = vPos;
    return m_pBlockManager && m_pBlockManager->GetAFieldProp(pos, out);
}

bool CQelWorldFieldManager4RWWorld::SetAFieldProp(const RwV3d& vPos, sQEL_FIELD_PROP& in, eQEL_FIELD_PROPID eId)
{
    RwV3d pos = vPos;
    return m_pBlockManager && m_pBlockManager->SetAFieldProp(pos, in, eId);
}

bool CQelWorldFieldManager4RWWorld::GetABlockProp(const RwV3d& vPos, sQEL_BLOCK_PROP& out) const
{
    RwV3d pos = vPos;
    return m_pBlockManager && m_pBlockManager->GetABlockProp(pos, out);
}

bool CQelWorldFieldManager4RWWorld::SetABlockProp(const RwV3d& vPos, sQEL_BLOCK_PROP& in, eQEL_BLOCK_PROPID eId)
{
    RwV3d pos = vPos;
    return m_pBlockManager && m_pBlockManager->SetABlockProp(pos, in, eId);
}

bool CQelWorldFieldManager4RWWorld::LoadProperty()
{
    return m_pBlockManager && m_pBlockManager->LoadProperty();
}

// Starts the record as a miss that ends at vEnd, then lets the floor, mini-indoor and water passes
// shorten fHitDist through one shared IndoorPick. A line of zero length gets a zero direction
// instead of a division by zero, and cannot hit.
bool CQelWorldFieldManager4RWWorld::PickIndoor(const RwV3d& vStart, const RwV3d& vEnd, bool bWater,
                                               sQelWorldCollisionInfo& info)
{
    const RwV3d delta{vEnd.x - vStart.x, vEnd.y - vStart.y, vEnd.z - vStart.z};
    const float length = indoorLength(delta);
    info.vRayStart = vStart;
    info.vRayDir = length > 0.0f ? RwV3d{delta.x / length, delta.y / length, delta.z / length} : RwV3d{0, 0, 0};
    info.vHitPos = vEnd;
    info.bHit = 0;
    info.fHitDist = length;
    if (m_pRpWorld == nullptr)
        return false;
    RpIntersection line{};
    line.type = rpINTERSECTLINE;
    line.t.line.start = vStart;
    line.t.line.end = vEnd;
    IndoorPick pick{&info, vStart, delta, length};
    RpCollisionWorldForAllIntersections(m_pRpWorld, &line, GetQelWorldIndoorCollisionInfo, &pick);
    if (g_bCollsionInfoUpdate)
        RpWorldForAllAtomicIntersections(m_pRpWorld, &line, GetQelWorldIndoorCollisionInfoMiniIndoor, &pick);
    if (bWater) {
        IndoorWaterWalk walk{this, &pick, &line};
        RpWorldForAllWorldSectorIntersections(m_pRpWorld, &line, GetQelWorldIndoorCollisionInfoWater, &walk);
    }
    // With a far plane of 1000, a hit at 950 is refused. Only bHit is cleared, so vHitPos and
    // fHitDist still describe the refused hit and mean something only after bHit has been checked.
    if (info.bHit && info.fHitDist > 0.9f * g_sQelWorldParam.WorldFarPlane)
        info.bHit = 0;
    return info.bHit != 0;
}

unsigned int CQelWorldFieldManager4RWWorld::Pick(const RwV3d& vStart, const RwV3d& vEnd, RwV3d& vOut,
                                                 sQelWorldCollisionInfo* pInfo)
{
    sQelWorldCollisionInfo info{};
    const bool hit = PickIndoor(vStart, vEnd, true, info);
    if (hit)
        vOut = info.vHitPos;
    // The caller's record is filled on a miss as well, but its uiUserData is put back because the
    // pick does not produce one. vOut changes only on a hit.
    if (pInfo != nullptr) {
        const unsigned int user = pInfo->uiUserData;
        *pInfo = info;
        pInfo->uiUserData = user;
    }
    return hit ? 1 : 0;
}

// Ignores water and, unlike Pick, refuses to answer until the first window has been built.
bool CQelWorldFieldManager4RWWorld::PickTerrain(const RwV3d& vStart, const RwV3d& vEnd, RwV3d& vOut)
{
    if (m_DatumDir == -1)
        return false;
    sQelWorldCollisionInfo info{};
    if (!PickIndoor(vStart, vEnd, false, info))
        return false;
    vOut = info.vHitPos;
    return true;
}

bool CQelWorldFieldManager4RWWorld::GetWorldDecal(const RwV3d& vPos, const RwV3d& vSize, int iMaxVerts, int& iVertCount,
                                                  float& fRadius, RwIm3DVertex* pVerts, float fYOffset) const
{
    const CQelWorldSector* pSector = GetSector(GetSectorIdx(vPos));
    if (pSector != nullptr && pSector->m_bCull)
        return false;
    // The centre must lie at least 512 inside the world bounds: a minimum of -5120 gives a lower
    // limit of -4608.
    const float lo = static_cast<float>(g_sQelWorldParam.WorldValueMin) + 512.0f;
    const float hi = static_cast<float>(g_sQelWorldParam.WorldValueMax) - 512.0f;
    if (vPos.x < lo || vPos.x > hi || vPos.z < lo || vPos.z > hi || pVerts == nullptr)
        return false;
    // Half the diagonal of the rectangle, used both as the returned radius and as the reach above
    // and below vPos.y. A size of 6 by 8 gives 5.
    const float t = std::sqrt(vSize.x * vSize.x + vSize.z * vSize.z) * 0.5f;
    RpIntersection box{};
    box.type = rpINTERSECTBOX;
    box.t.box.inf = RwV3d{vPos.x - vSize.x / 2, vPos.y - t, vPos.z - vSize.z / 2};
    box.t.box.sup = RwV3d{vPos.x + vSize.x / 2, vPos.y + t, vPos.z + vSize.z / 2};
    if (CQelPLGlobal::m_pRpWorld != nullptr) {
        IndoorDecal decal{iMaxVerts, &iVertCount, pVerts, fYOffset};
        RpCollisionWorldForAllIntersections(CQelPLGlobal::m_pRpWorld, &box, CollisionWorldSectorDecalIndoor, &decal);
    }
    fRadius = t;
    // The callback pushes the count past the limit when triangles did not fit, so false here means
    // the decal is incomplete. No triangle at all still counts as success.
    return iVertCount <= iMaxVerts;
}

// Begins a collection: this call empties the list, AddRenderSector fills it leaf by leaf, and
// EndRenderSector hands over the water and plants of what was gathered.
void CQelWorldFieldManager4RWWorld::BeginRenderSector()
{
    m_vecRenderSector.clear();
}

void CQelWorldFieldManager4RWWorld::AddRenderSector(RpWorldSector* pLeaf)
{
    const auto found = m_mapSectorMap.find(pLeaf);
    if (found == m_mapSectorMap.end() || !found->second)
        return;
    // Leaves can share a grid sector, and a second entry would submit its water and plants twice.
    for (CQelWorldSector* pSector : found->second->vecSector)
        if (!indoorContains(m_vecRenderSector, pSector))
            m_vecRenderSector.push_back(pSector);
}

void CQelWorldFieldManager4RWWorld::EndRenderSector()
{
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    RwFrame* pFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
    const RwV3d camPos = pFrame != nullptr ? RwFrameGetLTM(pFrame)->pos : RwV3d{0.0f, 0.0f, 0.0f};
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    // If the scene has no plant entity, or it is of another type, the plants are skipped and the
    // water is still submitted.
    auto* pPlant = pScene != nullptr ? dynamic_cast<CQelPLPlant*>(pScene->GetPlant()) : nullptr;
    for (CQelWorldSector* pSector : m_vecRenderSector) {
        if (pSector->m_pWater != nullptr && pSector->m_pWater->pAtomic != nullptr) {
            // Called for its side effect: the engine brings the atomic's world sphere up to date
            // if its frame has moved.
            RpAtomicGetWorldBoundingSphere(pSector->m_pWater->pAtomic);
            if (CQelPLAtomicSorterContainter* pSorter = CQelPLAtomicSorterContainter::GetInstance())
                pSorter->Push(PLSORT_WATER, pSector, &camPos);
        }
        if (pPlant != nullptr && pPlant->IsVisible(0xFFFFFFFFu) && !pSector->m_vecPlantSet.empty())
            pPlant->RenderSector(pSector);
    }
}

bool CQelWorldFieldManager4RWWorld::RpSectorOccluderQuery(RpWorldSector* pLeaf)
{
    // A leaf the map never saw is never drawn; a mapped one is hidden when an announced occluder
    // hides the sphere about its tight box.
    sIndoorSectorMap* pRecord = m_mapSectorMap[pLeaf].get();
    // The operator[] lookup adds a null record for an unknown leaf. That is why the other lookups
    // test the pointer as well as the presence of the key.
    if (pRecord == nullptr)
        return true;
    CQelOccluderManager* pOccluders = CQelOccluderManager::GetInstance();
    // With no occluder manager nothing can be hidden, so the leaf is drawn; true from this method
    // means hidden.
    if (pOccluders == nullptr)
        return false;
    return pOccluders->OccluderQuery(CQelOccluderManager::kTestSphere, CQelPLOccluder_Base::kFuncSector,
                                     &pRecord->Sphere, 1) != 0;
}
