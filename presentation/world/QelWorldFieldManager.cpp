// CQelWorldFieldManager: the PVS file read whole before any sector takes
// its bytes, and the 13 x 13 refresh around the camera's sector.
#include "presentation/world/QelWorldFieldManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <string_view>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/QelLog.h"
#include "core/RwsDebugStream.h"
#include "engine/RpClump.h"
#include "engine/RpLight.h"
#include "engine/RpAtomic.h"
#include "engine/RpCollisionQuery.h"
#include "engine/RpGeometry.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RpWorldSector.h"
#include "engine/RwCamera.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/effects/entities/QelPLHeatHazeObject.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "port/basics/QelFile.h"
#include "port/basics/VyrFs.h"
#include "core/QelCoreApi.h"
#include "presentation/world/environment/QelFieldColorManager.h"
#include "presentation/world/environment/QelOccluderManager.h"
#include "presentation/effects/entities/QelPLBloom.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/world/environment/QelPLLightObject.h"
#include "presentation/world/environment/QelPLWorldLight_Box.h"
#include "presentation/world/environment/QelPLWorldLight_Sphere.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/world/environment/QelPLPlanetHandler.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/environment/QelPLShoreLineProp.h"
#include "presentation/world/environment/QelPLSky.h"
#include "presentation/world/environment/QelPLSkyDjinn.h"
#include "presentation/world/environment/QelPLWater.h"
#include "presentation/world/weather/QelPLWeatherHandler.h"
#include "presentation/world/environment/QelSpecularManager.h"
#include "presentation/world/environment/QelWorldBGMManager.h"
#include "presentation/world/terrain/QelWorldFieldInfo.h"
#include "presentation/world/terrain/QelWorldField.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/world/terrain/QelWorldObjVisionAnalyzer.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/terrain/QelWorldPathEngineManager.h"
#include "presentation/world/terrain/QelWorldRpLightManager.h"
#include "presentation/world/terrain/QelWorldShadow.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/environment/QelTestLineSphere.h"
#include "presentation/world/terrain/gbDxGenLODIdx.h"
#include "engine/RwFrame.h"
#include "engine/types/RwMatrixRules.h"
#include "port/device/BgfxD3D9States.h"

namespace {

// Direct3D 9 fill mode and its solid value.
constexpr DWORD kDeviceFillMode = 8;
constexpr DWORD kDeviceFillSolid = 3;

struct PVSFileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

} // namespace

// Finds the file in a terrain pack or loose in the project folder, then reads one flag byte per
// sector, followed by kBytes of set when the flag is not zero. No sector gets its set until the
// whole read has succeeded, so a file cut short changes nothing.
bool CQelWorldFieldManager::LoadPVS()
{
    const std::string path = std::string(g_sQelWorldParam.WorldProjectFolderName) + "\\" + kPVSFileName;
    std::unique_ptr<FILE, PVSFileCloser> file;
    CQelPLResoucePackManager* pPacks = CQelPLResoucePackManager::GetInstance();
    _SPackResFileData location;
    // Stays -1 for a loose file, whose end is the end of the data; a pack entry lies inside a
    // larger file, so its size has to bound the read.
    long limit = -1;
    if ((pPacks->GetActiveTypeFlags() & CQelPLResoucePackManager::kActiveTerrain) != 0) {
        if (path.size() < 512 && pPacks->LoadTerrain(path.c_str(), &location)) {
            file.reset(std::fopen(location.strPath.c_str(), "rb"));
            if (file && std::fseek(file.get(), static_cast<long>(location.uiOffset), SEEK_SET) != 0)
                file.reset();
            limit = static_cast<long>(location.uiSize);
        }
    } else {
        file.reset(qel_fopen(path.c_str(), "rb"));
    }
    if (!file) {
        RWS_ASSERT(false, "file open failed. (" << g_sQelWorldParam.WorldChar64Buf << ")");
        return false;
    }
    // Read every record first: a file that ends inside one names no sector's set for sure.
    const int count = m_pSectors ? g_sQelWorldParam.WorldSectorNum * g_sQelWorldParam.WorldSectorNum : 0;
    std::vector<std::unique_ptr<unsigned char[]>> records(static_cast<std::size_t>(count));
    long used = 0;
    for (int i = 0; i < count; ++i) {
        const int flag = std::fgetc(file.get());
        used += 1;
        if (flag == EOF || (limit >= 0 && used > limit)) {
            RWS_ASSERT(false, "PVS file ends at sector " << i << " (" << path << ")");
            return false;
        }
        if (flag == 0)
            continue;
        records[static_cast<std::size_t>(i)] = std::make_unique<unsigned char[]>(CQelWorldSectorPVS::kBytes);
        // Raised before the test, so a record that ends exactly at the limit passes and one byte
        // more fails: an entry of 1 + kBytes bytes holds one full sector, and the next flag takes
        // used over the limit.
        used += CQelWorldSectorPVS::kBytes;
        if ((limit >= 0 && used > limit) ||
            std::fread(records[static_cast<std::size_t>(i)].get(), 1, CQelWorldSectorPVS::kBytes, file.get()) !=
                static_cast<std::size_t>(CQelWorldSectorPVS::kBytes)) {
            RWS_ASSERT(false, "PVS file ends at sector " << i << " (" << path << ")");
            return false;
        }
    }
    // Sectors whose flag was 0 have no record here and keep the set they had.
    for (int i = 0; i < count; ++i)
        if (records[static_cast<std::size_t>(i)])
            m_pSectors[i].m_pQelWorldSectorPVS->SetVisibilityNeighbor(records[static_cast<std::size_t>(i)].get());
    return true;
}

// Calls visit for the sectors of a square grid around iSectorIdx, stepping one sector size at a
// time from the centre's datum point, z in the outer loop and x in the inner. The second argument
// counts cells outside the world too, so it stays a cell position: with a side of 13 and a radius
// of 6, the centre at i = j = 6 gives 13 * 6 + 6 = 84.
template <typename Visit>
void CQelWorldFieldManager::ForNeighborhood(int iSectorIdx, Visit visit)
{
    const CQelWorldSector* pCentre = GetSector(iSectorIdx);
    if (pCentre == nullptr)
        return;
    const RwV3d d = pCentre->m_DatumPoint;
    const float s = static_cast<float>(g_sQelWorldParam.WorldSectorSize);
    const int r = CQelWorldSectorPVS::kRadius;
    for (int i = 0; i < CQelWorldSectorPVS::kSide; ++i)
        for (int j = 0; j < CQelWorldSectorPVS::kSide; ++j) {
            const int n = GetSectorIdx(RwV3d{d.x - r * s + j * s, 0.0f, d.z - r * s + i * s});
            if (n != -1)
                visit(n, CQelWorldSectorPVS::kSide * i + j);
        }
}

// Makes the whole neighbourhood of the sector being left visible again. It has to run before
// RefreshCurSectorPVS: the two squares overlap, and in the other order it would undo what the new
// sector's set has just hidden.
void CQelWorldFieldManager::RefreshOldSectorPVS(int iSectorIdx)
{
    ForNeighborhood(iSectorIdx, [this](int n, int) { m_pSectors[n].m_pQelWorldSectorPVS->SetVisibility(n, 1); });
}

// Applies the centre's own set to its neighbourhood, matching grid cell k to entry k. A sector
// without a set hides nothing, so what RefreshOldSectorPVS made visible stays so.
void CQelWorldFieldManager::RefreshCurSectorPVS(int iSectorIdx)
{
    const CQelWorldSector* pCentre = GetSector(iSectorIdx);
    if (pCentre == nullptr || !pCentre->m_pQelWorldSectorPVS->HasVisibilityNeighbor())
        return;
    const CQelWorldSectorPVS& set = *pCentre->m_pQelWorldSectorPVS;
    ForNeighborhood(iSectorIdx, [&](int n, int k) {
        // The centre counts as visible whatever its set says, so the camera's own sector cannot
        // vanish; other values are brought to 0 or 1.
        const int visible = n == iSectorIdx ? 1 : (set.GetVisibilityNeighbor(k, 0) != 0 ? 1 : 0);
        m_pSectors[n].m_pQelWorldSectorPVS->SetVisibility(n, visible);
    });
}

// Callback for the frustum walk; pData is the vector of int that takes the indices. The index
// comes from the middle of the box, away from the borders where rounding could pick a neighbour:
// with a half size of 1000, sectors of 200 and 10 per row, a box centred on x 100, z -900 gives
// column 5, row 0 and index 5. Returning the sector keeps the walk going.
RpWorldSector* GetVisibleSectorsOutdoor(RpWorldSector* pWorldSector, void* pData)
{
    const sQelWorldLocals* pLocals = RpQelWorldSectorGetLocals(pWorldSector);
    if (pLocals == nullptr || pLocals->pQelSector == nullptr)
        return pWorldSector;
    const RwBBox& box = pWorldSector->boundingBox;
    const float half = static_cast<float>(g_sQelWorldParam.WorldSizeHalf);
    const float size = static_cast<float>(g_sQelWorldParam.WorldSectorSize);
    const int column = static_cast<int>(((box.inf.x + box.sup.x) / 2.0f + half) / size);
    const int row = static_cast<int>(((box.inf.z + box.sup.z) / 2.0f + half) / size);
    static_cast<std::vector<int>*>(pData)->push_back(column + row * g_sQelWorldParam.WorldSectorNum);
    return pWorldSector;
}

namespace {
// Takes the first haze object that passes its frustum test, in list order rather than by distance.
// The result points into that object and is good only as long as the object lives.
const sQEL_HEATHAZE* FirstHazeInView(const CQelWorldSector* pSector)
{
    if (pSector == nullptr)
        return nullptr;
    for (const CQelPLHeatHazeObject* pHaze : pSector->m_vecQelPLEntityHeatHaze)
        if (pHaze != nullptr && pHaze->FrustumTest())
            return &pHaze->GetHeatHaze();
    return nullptr;
}
} // namespace

// Outdoors each leaf offers its own sector's hazes, and null ends the walk at the first find.
// Indoors the first leaf scans the whole sector array and then ends the walk, so the scan is not
// repeated per leaf. Other world types pass through with nothing found.
RpWorldSector* GetFirstHeatHazeObject(RpWorldSector* pWorldSector, void* pData)
{
    auto& walk = *static_cast<SHeatHazeWalk*>(pData);
    if (walk.iWorldType == AW_HEIGHTFIELD) {
        const sQelWorldLocals* pLocals = RpQelWorldSectorGetLocals(pWorldSector);
        walk.pFound = FirstHazeInView(pLocals != nullptr ? pLocals->pQelSector : nullptr);
        return walk.pFound != nullptr ? nullptr : pWorldSector;
    }
    if (walk.iWorldType == AW_RWWORLD) {
        const int count = g_sQelWorldParam.WorldSectorNum * g_sQelWorldParam.WorldSectorNum;
        for (int i = 0; walk.pSectors != nullptr && i < count && walk.pFound == nullptr; ++i)
            walk.pFound = FirstHazeInView(walk.pSectors->GetSector(i));
        return nullptr;
    }
    return pWorldSector;
}

// The list is cleared before the camera is looked at, so without a camera it ends up empty instead
// of holding last frame's sectors. Clearing keeps the capacity, so the reserve is rarely repeated.
void CQelWorldFieldManager::UpdateVisibleSectors()
{
    if (g_vecVisibleSectors.capacity() < 20)
        g_vecVisibleSectors.reserve(20);
    g_vecVisibleSectors.clear();
    if (RwCamera* pCamera = CQelPLGlobal::m_RwCamera)
        RwCameraForAllSectorsInFrustum(pCamera, &GetVisibleSectorsOutdoor, &g_vecVisibleSectors);
}

// Reads the list UpdateVisibleSectors filled earlier in the frame, then passes the camera's
// position on to the PVS. Without a camera or frame, the last position UpdateFieldMap accepted
// stands in.
void CQelWorldFieldManager::UpdateSectors()
{
    for (int index : g_vecVisibleSectors)
        if (CQelWorldSector* pSector = GetSector(index))
            pSector->Update();
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    const RwFrame* pFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
    UpdateSectorsPVS(pFrame != nullptr ? pFrame->modelling.pos : m_vLastSchedulePos);
}

void CQelWorldFieldManager::PrepareSectorsAhead()
{
    // A whole build (the world entered, a jump, a portal) is a long frame the
    // player waits through anyway: it readies the whole window, so the first
    // frames in the new place do not; while walking a few a frame suffice,
    // as a field of four sectors comes at a time. Only sectors loaded since
    // are looked at: a frame with nothing new looks at none.
    const std::size_t budget = m_bPrepareAll ? m_vecSectorsToPrepare.size() : kSectorsPreparedPerFrame;
    m_bPrepareAll = false;
    std::size_t prepared = 0, looked = 0;
    // Entries looked at and sectors readied are counted apart, since those passed over cost no
    // budget. With a budget of 2 and a list of A (already ready), B, C, D, the loop looks at A, B
    // and C, readies two and leaves D.
    for (; looked < m_vecSectorsToPrepare.size() && prepared < budget; ++looked) {
        // One already readied, or unloaded again, is passed over: the call readies nothing twice.
        CQelWorldSector* pSector = GetSector(m_vecSectorsToPrepare[looked]);
        if (pSector != nullptr && pSector->m_pWorldSector != nullptr &&
            RpQelWorldSectorPrepare(pSector->m_pWorldSector))
            ++prepared;
    }
    // Drops the entries looked at, readied or not, so a sector unloaded meanwhile returns to the
    // list only when it is queued again.
    m_vecSectorsToPrepare.erase(m_vecSectorsToPrepare.begin(),
                                m_vecSectorsToPrepare.begin() + static_cast<std::ptrdiff_t>(looked));
}

// Rewrites visibility only when the camera has entered another sector, restoring the old
// neighbourhood before applying the new one. While m_CurPVSSectorIdx is -1 there is nothing to
// restore. With the mode off or the indoor fixed check set, visibility stays as it is.
void CQelWorldFieldManager::UpdateSectorsPVS(const RwV3d& vCamera)
{
    if (!CQelPLGlobal::m_UseTerrainPVSMode ||
        CQelWorldObjVisionAnalyzer::GetInstance()->GetCheck(eQEL_WORLD_OBJ_VISION_INDOOR_PVS_FIXED))
        return;
    // A camera outside every sector looks nothing up and leaves the sets as they are.
    const int s = GetSectorIdx(vCamera);
    if (s == -1)
        return;
    if (m_CurPVSSectorIdx == -1) {
        m_CurPVSSectorIdx = s;
        RefreshCurSectorPVS(s);
    } else if (s != m_CurPVSSectorIdx) {
        RefreshOldSectorPVS(m_CurPVSSectorIdx);
        RefreshCurSectorPVS(s);
        m_CurPVSSectorIdx = s;
    }
}

// The field window: 6 x 6 fields around the player, moved by one field when
// the player leaves its central 2 x 2 block, rebuilt at once after a jump.
namespace {

// A step of the window in fields: dr along rows, which is z, and dc along columns, which is x.
struct WindowMove {
    int dr, dc;
};
// Indexed by m_DatumDir 0 to 7. The same numbering runs through windowEntering, the targets in
// UpdateDatumDir and the stays in IsThereNewRegion2Load, so a change here has to be made in all
// four. Direction 1, for example, is one row on and one column back, which is field index o + N -
// 1 in UpdateDatumDir.
constexpr WindowMove kWindowMoves[8] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// The entering cells of a move, in the order they are loaded.
std::vector<std::pair<int, int>> windowEntering(int dir)
{
    // Cells are numbered in the moved window. A straight move brings in one edge of 6 cells; a
    // diagonal one brings in two edges that share a corner, 5 + 5 + 1 = 11 cells, with the corner
    // added last so that it is not listed twice.
    std::vector<std::pair<int, int>> cells;
    auto row = [&](int r, int c0, int c1) {
        for (int c = c0; c <= c1; ++c)
            cells.emplace_back(r, c);
    };
    auto column = [&](int c, int r0, int r1) {
        for (int r = r0; r <= r1; ++r)
            cells.emplace_back(r, c);
    };
    // The default branch is direction 7, so a value outside 0 to 7 would be taken for it;
    // UpdateNeighborFields calls MoveWindow for 0 to 7 alone.
    switch (dir) {
    case 0: row(5, 0, 5); break;
    case 1:
        row(5, 1, 5);
        column(0, 0, 4);
        cells.emplace_back(5, 0);
        break;
    case 2: column(0, 0, 5); break;
    case 3:
        column(0, 1, 5);
        row(0, 1, 5);
        cells.emplace_back(0, 0);
        break;
    case 4: row(0, 0, 5); break;
    case 5:
        row(0, 0, 4);
        column(5, 1, 5);
        cells.emplace_back(0, 5);
        break;
    case 6: column(5, 0, 5); break;
    default:
        column(5, 0, 4);
        row(5, 0, 4);
        cells.emplace_back(5, 5);
        break;
    }
    return cells;
}

} // namespace

CQelWorldFieldManager::CQelWorldFieldManager() = default;

CQelWorldFieldManager::~CQelWorldFieldManager()
{
    // A manager destroyed without Free still lets go of its handlers.
    delete m_pPlanetHandler;
    delete m_pWeatherHandler;
}

namespace {

template <class T>
void createManager()
{
    T::CreateInstance();
    T::GetInstance()->Create();
}

template <class T>
void destroyManager()
{
    if (T* pManager = T::GetInstance())
        pManager->Destroy();
    T::DestroyInstance();
}

template <class T>
void updateManager(float fElapsed)
{
    if (T* pManager = T::GetInstance())
        pManager->Update(fElapsed);
}

} // namespace

void CQelWorldFieldManager::InitSingleInstance()
{
    if (g_pQelWorldBGMManager == nullptr)
        g_pQelWorldBGMManager = new CQelWorldBGMManager;
    createManager<CQelSpecularManager>();
    createManager<CQelFieldColorManager>();
    createManager<CQelOccluderManager>();
    CQelWorldRpLightManager::CreateInstance();
    CQelWorldPathEngineManager::CreateInstance();
}

// Takes the managers down in the reverse of the order InitSingleInstance makes them, and clears
// the music manager's pointer so that a later InitSingleInstance makes a new one.
void CQelWorldFieldManager::FreeSingleInstance()
{
    CQelWorldPathEngineManager::DestroyInstance();
    CQelWorldRpLightManager::DestroyInstance();
    destroyManager<CQelOccluderManager>();
    destroyManager<CQelFieldColorManager>();
    destroyManager<CQelSpecularManager>();
    delete g_pQelWorldBGMManager;
    g_pQelWorldBGMManager = nullptr;
}

// Fills pSlot with a new scene entity, after letting go of the one it held, so that creating twice
// does not leave two. On failure the slot is null and the answer false, and the slot's later users
// have to cope with null.
bool CQelWorldFieldManager::CreateEnvironmentEntity(CQelPLEntity*& pSlot, int iType, const char* pName,
                                                    const int* pKind)
{
    DeleteEnvironmentEntity(pSlot, iType);
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    _SPLEntityCreateParam param;
    // pKind points at a local variable or constant of the caller, so it is valid just for the
    // CreateEntity call below; the cast is there because pUserData is not const.
    param.pUserData = const_cast<int*>(pKind);
    pSlot = pScene != nullptr ? pScene->CreateEntity(static_cast<EQelPLEntityType>(iType), pName, &param) : nullptr;
    if (pSlot == nullptr) {
        RWS_ASSERT(false, "Entity create failed.");
        return false;
    }
    return true;
}

// iType has to be the type the entity was created with, because HoldsEntity is asked by pointer
// and type. The slot is emptied whether or not the scene still held the entity.
void CQelWorldFieldManager::DeleteEnvironmentEntity(CQelPLEntity*& pSlot, int iType)
{
    if (pSlot == nullptr)
        return;
    // A scene torn down with the world still in it may have deleted the entity already.
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    if (pScene != nullptr && pScene->HoldsEntity(pSlot, iType))
        pScene->DeleteEntity(pSlot);
    pSlot = nullptr;
}

// Only sky types 0 and 1 are handed on as a kind; for other values pUserData is null. Kind 2 is
// kept for CreateDjinnSky.
bool CQelWorldFieldManager::CreateSky()
{
    const int kind = g_sQelWorldParam.WorldSkyType;
    return CreateEnvironmentEntity(m_pSkyEntity, PLENTITY_SKY, "null", kind == 0 || kind == 1 ? &kind : nullptr);
}

bool CQelWorldFieldManager::CreateDjinnSky()
{
    constexpr int kDjinn = 2;
    return CreateEnvironmentEntity(m_pDjinnSkyEntity, PLENTITY_SKY, "null", &kDjinn);
}

bool CQelWorldFieldManager::CreateFog()
{
    return CreateEnvironmentEntity(m_pFogEntity, PLENTITY_FOG, "null", nullptr);
}

bool CQelWorldFieldManager::CreatePlant()
{
    return CreateEnvironmentEntity(m_pPlantEntity, PLENTITY_PLANT, "PLPlant", nullptr);
}

bool CQelWorldFieldManager::CreateWater()
{
    return CreateEnvironmentEntity(m_pWaterEntity, PLENTITY_WATER, "QelWorldWater", nullptr);
}

bool CQelWorldFieldManager::CreateLight()
{
    return CreateEnvironmentEntity(m_pLightEntity, PLENTITY_LIGHT, "PLLight", nullptr);
}

bool CQelWorldFieldManager::CreateBloom()
{
    return CreateEnvironmentEntity(m_pBloomEntity, PLENTITY_BLOOM, "PLBloom", nullptr);
}

void CQelWorldFieldManager::UpdateEntityHandler(float fElapsed)
{
    if (m_pPlanetHandler == nullptr)
        RWS_ASSERT(false, "[ASSERT] m_pPlanetHandler Failed");
    if (m_pWeatherHandler == nullptr)
        RWS_ASSERT(false, "[ASSERT] m_pWeatherHandler Failed");
    if (m_pPlanetHandler != nullptr)
        m_pPlanetHandler->Update(fElapsed);
    if (m_pWeatherHandler != nullptr)
        m_pWeatherHandler->Update(fElapsed);
}

void CQelWorldFieldManager::SetVisiblePlanet(int bVisible)
{
    if (m_pPlanetHandler != nullptr)
        m_pPlanetHandler->SetVisible(bVisible);
}

bool CQelWorldFieldManager::OnDjinnSkyAppearence(int bAppear)
{
    auto* pDjinn = dynamic_cast<CQelPLSkyDjinn*>(m_pDjinnSkyEntity);
    if (pDjinn == nullptr)
        return false;
    if (bAppear != 0)
        pDjinn->FadeIn();
    else
        pDjinn->FadeOut();
    return true;
}

float CQelWorldFieldManager::GetMonoFactor() const
{
    const auto* pBloom = dynamic_cast<const CQelPLBloom*>(m_pBloomEntity);
    return pBloom != nullptr ? pBloom->GetMonoFactor() : 2.4f;
}

void CQelWorldFieldManager::RenderWater(CQelWorldSector* pSector, RxD3D9InstanceData* pInstance,
                                        RxD3D9ResEntryHeader* pHeader)
{
    if (auto* pWater = dynamic_cast<CQelPLWater*>(m_pWaterEntity))
        pWater->OnRender(pSector, pInstance, pHeader);
}

// Counts m_fAnotherFieldTime down by the frame's elapsed time. Below zero it raises the flag that
// UpdateMsg takes and parks the timer at -999, where the first test keeps it idle until
// SetAnotherField starts it again: 0.01 less a frame of 0.016 is already below zero.
void CQelWorldFieldManager::UpdateAnotherField()
{
    if (m_fAnotherFieldTime <= 0.0f)
        return;
    m_fAnotherFieldTime -= g_GetElapsedTime();
    if (m_fAnotherFieldTime < 0.0f) {
        m_bAnotherFieldChanged = 1;
        m_fAnotherFieldTime = -999.0f;
    }
}

void CQelWorldFieldManager::UpdateMsg(const RwV3d& vPos)
{
    if (!m_bAnotherFieldChanged)
        return;
    m_bAnotherFieldChanged = 0;
    UpdateCurMapName(vPos);
    // Filled with defaults first, because GetAFieldProp can answer false and the event is sent
    // either way.
    sQEL_FIELD_PROP prop =
        sQEL_FIELD_PROP::Defaults(CQelWorldField::GetFieldTileNum(), m_eActiveWorldType == AW_HEIGHTFIELD);
    GetAFieldProp(vPos, prop);
    CQelPLEventGenerator::IsAnotherFieldChanged(&prop);
}

// A field's name carries the map number as text. An empty name, or the word null in any letter
// case, sets -1 and sends nothing; the text 212 becomes the number 212 and raises the event when
// it differs from the number held.
void CQelWorldFieldManager::UpdateCurMapName(const RwV3d& vPos)
{
    sQEL_FIELD_PROP prop = sQEL_FIELD_PROP::Defaults(0, false);
    GetAFieldProp(vPos, prop);
    const std::string_view name = prop.m_acName;
    const bool bNull = name.empty() || (name.size() == 4 && std::tolower(static_cast<unsigned char>(name[0])) == 'n' &&
                                        std::tolower(static_cast<unsigned char>(name[1])) == 'u' &&
                                        std::tolower(static_cast<unsigned char>(name[2])) == 'l' &&
                                        std::tolower(static_cast<unsigned char>(name[3])) == 'l');
    if (bNull) {
        m_CurMapNameNum = -1;
        return;
    }
    const int code = std::atoi(prop.m_acName);
    // The test for -1 sends the event on the first numbered field after an unnamed one. atoi gives
    // 0 for text that does not start with a number, so such a name counts as map 0.
    if (m_CurMapNameNum == -1 || m_CurMapNameNum != code) {
        m_CurMapNameNum = code;
        CQelPLEventGenerator::OnMapNameChange(&m_CurMapNameNum);
    }
}

// Order matters here: the sector manager's Init comes before the field count, which is 0 without
// sectors; the count comes before GetFieldIdx, which answers -1 beyond it; and the world and
// sectors come before CreateSectorMap and LoadPVS, which use them.
void CQelWorldFieldManager::Init(RpWorld*, const RwV3d& vPos)
{
    CreateRpWorld();
    CQelWorldFieldInfo::CreateInstance();
    InitSingleInstance();
    CQelWorldSectorManager::Init();
    RwD3D9SetRenderState(kDeviceFillMode, kDeviceFillSolid);
    m_WorldScheduler.SetFieldManager(this);
    m_OldNeighborFields.fill(-1);
    m_NewNeighborFields.fill(-1);
    m_iFieldCount = m_pSectors ? g_sQelWorldParam.WorldTotalFieldNum : 0;
    m_pFields =
        m_iFieldCount > 0 ? std::make_unique<CQelWorldField[]>(static_cast<std::size_t>(m_iFieldCount)) : nullptr;
    const int n = g_sQelWorldParam.WorldFieldNum;
    const float size = static_cast<float>(g_sQelWorldParam.WorldFieldSize);
    const float half = static_cast<float>(g_sQelWorldParam.WorldSizeHalf);
    // Fields lie row by row, x with the column and z with the row: with 4 per row, size 100 and
    // half 200, field 6 is column 2, row 1 and starts at x 0, z -100.
    for (int i = 0; i < m_iFieldCount; ++i) {
        RwV3d origin{-half + static_cast<float>(i % n) * size, 0.0f, -half + static_cast<float>(i / n) * size};
        m_pFields[i].Init(origin);
    }
    const int verts = g_sQelWorldParam.WorldSectorVertNum;
    const float step = g_sQelWorldParam.WorldSectorSize > 0 ? static_cast<float>(g_sQelWorldParam.WorldSectorTileSize) /
                                                                  static_cast<float>(g_sQelWorldParam.WorldSectorSize)
                                                            : 0.0f;
    // Two floats per vertex: u falls with the column and v with the row, from 1 at vertex 0. A
    // tile of 50 in a sector of 200 gives a step of 0.25, so vertex 4 of a row gets u = 0.
    QelCommonTexCoord.assign(verts > 0 ? static_cast<std::size_t>(verts) * verts * 2 : 0, 0.0f);
    for (int i = 0; i < verts; ++i)
        for (int j = 0; j < verts; ++j) {
            const std::size_t at = (static_cast<std::size_t>(i) * verts + j) * 2;
            QelCommonTexCoord[at] = 1.0f - static_cast<float>(j) * step;
            QelCommonTexCoord[at + 1] = 1.0f - static_cast<float>(i) * step;
        }
    CreateSectorMap(m_pRpWorld);
    LoadPVS();
    const int CurFieldIdx = GetFieldIdx(vPos);
    if (CurFieldIdx == -1)
        RWS_ASSERT(false, "[ASSERT] CurFieldIdx != -1 Failed");
    m_DatumFieldIdx = m_CurFieldIdx = CurFieldIdx;
    m_DatumDir = -1;
    m_bAnotherFieldChanged = 0;
    m_fAnotherFieldTime = -999.0f;
    CreateSky();
    CreateDjinnSky();
    if (CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance())
        pScene->SetActiveSky(dynamic_cast<CQelPLSky*>(m_pSkyEntity));
    CreateFog();
    CreatePlant();
    CreateWater();
    CreateLight();
    CreateBloom();
    delete m_pPlanetHandler;
    delete m_pWeatherHandler;
    m_pPlanetHandler = new CQelPLPlanetHandler;
    m_pWeatherHandler = new CQelPLWeatherHandler;
}

// The queue is cleared first because its elements hold pointers to the manager and its sectors;
// the world goes last, after sectors and entities have had their chance to leave it.
void CQelWorldFieldManager::Free()
{
    if (m_iFreeCountTest != 0)
        RWS_TRACE("CQelWorldFieldManager Free Cnt Test : " << m_iFreeCountTest);
    m_WorldScheduler.ClearSchedule();
    CQelWorldSectorManager::Free();
    const std::pair<CQelPLEntity**, int> entities[] = {
        {&m_pSkyEntity, PLENTITY_SKY},     {&m_pDjinnSkyEntity, PLENTITY_SKY}, {&m_pFogEntity, PLENTITY_FOG},
        {&m_pPlantEntity, PLENTITY_PLANT}, {&m_pWaterEntity, PLENTITY_WATER},  {&m_pLightEntity, PLENTITY_LIGHT},
        {&m_pBloomEntity, PLENTITY_BLOOM}};
    for (const auto& [ppEntity, type] : entities)
        DeleteEnvironmentEntity(*ppEntity, type);
    m_pFields.reset();
    m_iFieldCount = 0;
    QelCommonTexCoord.clear();
    g_vecVisibleSectors.clear();
    delete m_pPlanetHandler;
    m_pPlanetHandler = nullptr;
    delete m_pWeatherHandler;
    m_pWeatherHandler = nullptr;
    FreeSingleInstance();
    CQelWorldFieldInfo::DestroyInstance();
    DestroyRpWorld();
}

bool CQelWorldFieldManager::CreateRpWorld()
{
    m_pRpWorld = RpQelWorldCreate();
    if (m_pRpWorld == nullptr)
        RWS_ASSERT(false, "World create failed.");
    CQelPLGlobal::SetActiveWorld(m_pRpWorld);
    return m_pRpWorld != nullptr;
}

namespace {

RpLight* fieldRemoveLight(RpLight* pLight, void* pWorld)
{
    RpWorldRemoveLight(static_cast<RpWorld*>(pWorld), pLight);
    return pLight;
}

RpAtomic* fieldLogLeftAtomic(RpAtomic* pAtomic, void*)
{
    const auto* pEntity = static_cast<const CQelPLEntity*>(RpQelAtomicGetData(pAtomic));
    if (pEntity == nullptr) {
        QelLogFilePrint("Atomics still exist : RpQelAtomicGetData(NULL)");
        return pAtomic;
    }
    QelLogFilePrintArgs("Atomics still exist : PTR(%u) TYPE(%u) NAME(%s)",
                        static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(pEntity)),
                        static_cast<unsigned>(pEntity->GetClassType()), pEntity->GetName());
    return pAtomic;
}

RpClump* fieldRemoveClump(RpClump* pClump, void* pWorld)
{
    RpClumpForAllAtomics(pClump, fieldLogLeftAtomic, nullptr);
    RpWorldRemoveClump(static_cast<RpWorld*>(pWorld), pClump);
    return pClump;
}

// The list is a ring, so an empty one has its terminator as its first link.
bool fieldListHolds(RwLinkList& list)
{
    return rwLinkListGetFirstLLLink(&list) != rwLinkListGetTerminator(&list);
}

} // namespace

// Lights and clumps still linked are logged and taken out before the world is destroyed, so that
// they are not left linked to freed memory; they are removed, not destroyed. With no world it just
// clears the active one.
void CQelWorldFieldManager::DestroyRpWorld()
{
    if (m_pRpWorld != nullptr) {
        if (fieldListHolds(m_pRpWorld->lightList) || fieldListHolds(m_pRpWorld->directionalLightList)) {
            QelLogFilePrint("Lights still exist in the world when world was destroyed");
            RpWorldForAllLights(m_pRpWorld, fieldRemoveLight, m_pRpWorld);
        }
        if (fieldListHolds(m_pRpWorld->clumpList)) {
            QelLogFilePrint("Clumps still exist in the world when world was destroyed");
            RpWorldForAllClumps(m_pRpWorld, fieldRemoveClump, m_pRpWorld);
        }
        RpWorldDestroy(m_pRpWorld);
        m_pRpWorld = nullptr;
    }
    CQelPLGlobal::SetActiveWorld(nullptr);
}

void CQelWorldFieldManager::CreateSectorMap(RpWorld* pWorld)
{
    if (pWorld == nullptr)
        return;
    RpWorldForAllWorldSectors(
        pWorld,
        [](RpWorldSector* pLeaf, void* pSelf) {
            static_cast<CQelWorldFieldManager*>(pSelf)->SetWorldSector(pLeaf);
            return pLeaf;
        },
        this);
}

void CQelWorldFieldManager::GetSectopMap(RpWorldSector* pWorldSector, std::vector<CQelWorldSector*>& vecOut) const
{
    vecOut.clear();
    if (const sQelWorldLocals* pLocals = RpQelWorldSectorGetLocals(pWorldSector);
        pLocals != nullptr && pLocals->pQelSector != nullptr)
        vecOut.push_back(pLocals->pQelSector);
}

int CQelWorldFieldManager::GetFieldIdx(const RwV3d& vPos) const
{
    const int index = WorldParam_FieldIndex(g_sQelWorldParam, vPos.x, vPos.z);
    return index >= 0 && index < m_iFieldCount ? index : -1;
}

RwV3d CQelWorldFieldManager::GetFieldRelativeCoord(int iFieldA, int iFieldB) const
{
    const CQelWorldField* pA = GetField(iFieldA);
    const CQelWorldField* pB = GetField(iFieldB);
    if (pA == nullptr || pB == nullptr)
        return RwV3d{0.0f, 0.0f, 0.0f};
    const RwV3d a = pA->GetOrigin(), b = pB->GetOrigin();
    return RwV3d{b.x - a.x, b.y - a.y, b.z - a.z};
}

RpAtomic* CQelWorldFieldManager::GetAtomic(const RwV3d& vPos) const
{
    const CQelWorldSector* pSector = GetSector(GetSectorIdx(vPos));
    return pSector != nullptr ? pSector->m_pAtomic : nullptr;
}

// The range test other methods lean on: -1 and any other index outside the array give null. The
// pointer holds until Free drops the array.
CQelWorldField* CQelWorldFieldManager::GetField(int iField) const
{
    return iField >= 0 && iField < m_iFieldCount ? &m_pFields[iField] : nullptr;
}

// Records the player's field and, when it has changed, moves or rebuilds the window. A position
// outside the world changes nothing, not even m_vLastSchedulePos.
bool CQelWorldFieldManager::UpdateFieldMap(const RwV3d& vPos)
{
    const int idx = GetFieldIdx(vPos);
    if (idx == -1)
        return false;
    m_vLastSchedulePos = vPos;
    m_CurFieldIdx = idx;
    // Directions -1 and 9 ask for a rebuild, so they skip the early return even if the player is
    // still in the datum field. Otherwise the levels of detail follow the player on each call.
    if (m_DatumDir != -1 && m_DatumDir != 9) {
        UpdateLODAttr(vPos);
        if (idx == m_DatumFieldIdx)
            return true;
    }
    // UpdateDatumDir compares the datum field with the current one, and IsThereNewRegion2Load
    // looks for the datum in the old window, so the datum moves on only after both.
    // SetAnotherField comes after the window too, as it reads the direction FullBuild leaves.
    UpdateDatumDir();
    UpdateNeighborFields(vPos);
    SetAnotherField(0);
    m_DatumFieldIdx = m_CurFieldIdx;
    sQEL_FIELD_PROP prop =
        sQEL_FIELD_PROP::Defaults(CQelWorldField::GetFieldTileNum(), g_sQelWorldParam.WorldType == 0);
    GetAFieldProp(vPos, prop);
    CQelPLEventGenerator::IsAnotherFieldChangedWithoutDelay(&prop);
    return true;
}

// Order counts in several places: the visible list is filled before UpdateSectors reads it, the
// timer runs before UpdateMsg takes its flag, and UpdateFieldMap comes before PrepareSectorsAhead,
// so a full build is noticed in the same frame.
void CQelWorldFieldManager::Update(const RwV3d& vPos, float fElapsed)
{
    m_WorldScheduler.Scheduling(fElapsed, vPos);
    UpdateVisibleSectors();
    for (CQelPLEntity* pFollower : {m_pSkyEntity, m_pDjinnSkyEntity, m_pFogEntity})
        if (pFollower != nullptr)
            pFollower->SetPosition(&vPos);
    if (CQelPLPropertyContainer* pProperties = CQelPLPropertyContainer::GetInstance())
        if (auto* pShore =
                dynamic_cast<CQelPLShoreLineProp*>(pProperties->GetProperty(PLENTITY_SHORELINE, "PLShoreLIne")))
            pShore->Update(fElapsed);
    UpdateAnotherField();
    UpdateMsg(vPos);
    UpdateFieldMap(vPos);
    UpdateSectors();
    PrepareSectorsAhead();
    UpdateSectorMap(vPos);
    UpdateEntityHandler(fElapsed);
    updateManager<CQelSpecularManager>(fElapsed);
    updateManager<CQelFieldColorManager>(fElapsed);
    updateManager<CQelOccluderManager>(fElapsed);
    if (CQelWorldRpLightManager* pLights = CQelWorldRpLightManager::GetInstance())
        pLights->Update(fElapsed);
}

void CQelWorldFieldManager::SetAnotherField(int iFlag)
{
    // After a full build (8) or with a rebuild pending (9) the message follows almost at once; a
    // field reached by a single step, direction 0 to 7, waits 5.0.
    m_fAnotherFieldTime = iFlag != 0 || m_DatumDir == 8 || m_DatumDir == 9 ? 0.01f : 5.0f;
}

// Loads nothing itself: direction 9 makes the next UpdateFieldMap delete the old window and build
// a new one. CombineReplace sets the camera's position instead of adding to it.
bool CQelWorldFieldManager::SetPortalPosition(const RwV3d& vPos, int bMoveCamera)
{
    m_DatumDir = 9;
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    RwFrame* pFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
    if (bMoveCamera && pFrame != nullptr)
        RwFrameTranslate(pFrame, &vPos, CombineReplace);
    return true;
}

void CQelWorldFieldManager::UpdateLODAttrLvl(const RwV3d& vPos)
{
    const int levels = g_pLODIdx != nullptr ? g_pLODIdx->GetLevelCount() : 0;
    const float far = g_sQelWorldParam.WorldFarPlane;
    if (levels <= 0 || !(far > 0.0f))
        return;
    for (int field : m_NewNeighborFields)
        ForFieldSectors(field, [&](int s) {
            CQelWorldSector* pSector = GetSector(s);
            if (pSector == nullptr)
                return;
            const float dx = vPos.x - pSector->m_DatumPoint.x, dz = vPos.z - pSector->m_DatumPoint.z;
            const float d = std::sqrt(dx * dx + dz * dz);
            // Levels fall with distance, the highest being nearest. With 4 levels and a far plane
            // of 1000 a band is 250: at 600 away, 0.9 * 600 / 250 = 2.16 gives step 2 and level 2;
            // at 1200, step 4 gives level 0.
            const int step = static_cast<int>(std::floor(0.9f * d / (far / static_cast<float>(levels))));
            pSector->m_LODLevel = std::clamp(levels - step, 0, levels);
        });
}

void CQelWorldFieldManager::UpdateLODAttr(const RwV3d& vPos)
{
    if (g_sQelWorldParam.WorldLODEnable == 0)
        return;
    // A first pass sets the levels of the window's sectors before the second copies them to
    // neighbours, since a neighbour may belong to a field that comes later in the list.
    UpdateLODAttrLvl(vPos);
    const int n = g_sQelWorldParam.WorldSectorNum;
    for (int field : m_NewNeighborFields)
        ForFieldSectors(field, [&](int s) {
            CQelWorldSector* pSector = GetSector(s);
            if (pSector == nullptr)
                return;
            const int column = s % n, row = s / n;
            auto level = [&](int neighbour, int& out) {
                if (IsSectorValid(neighbour))
                    out = m_pSectors[neighbour].m_LODLevel;
            };
            // The row and column tests keep to real neighbours: with 10 per row, sector 19 is in
            // column 9, and 19 + 1 = 20 is the start of the next row.
            if (column + 1 < n)
                level(s + 1, pSector->m_NeighborLODLevelPosX);
            if (row + 1 < n)
                level(s + n, pSector->m_NeighborLODLevelPosZ);
            if (column >= 1)
                level(s - 1, pSector->m_NeighborLODLevelNegX);
            if (row >= 1)
                level(s - n, pSector->m_NeighborLODLevelNegZ);
        });
}

std::vector<int> CQelWorldFieldManager::GetFieldSectors(int iField) const
{
    std::vector<int> sectors;
    ForFieldSectors(iField, [&](int s) { sectors.push_back(s); });
    return sectors;
}

// Turns the step from datum field to current field into a direction. With 10 fields per row and
// datum 45, field 55 is direction 0 and 54 is direction 1. A field that matches none of the eight
// targets is a jump and gives 9, which rebuilds the window. -1 and 9 are left alone, since they
// already ask for a rebuild.
void CQelWorldFieldManager::UpdateDatumDir()
{
    if (m_DatumDir == -1 || m_DatumDir == 9)
        return;
    const int o = m_DatumFieldIdx, n = m_CurFieldIdx, N = g_sQelWorldParam.WorldFieldNum;
    const int targets[8] = {o + N, o + N - 1, o - 1, o - N - 1, o - N, o - N + 1, o + 1, o + N + 1};
    for (int dir = 0; dir < 8; ++dir)
        if (n == targets[dir]) {
            m_DatumDir = dir;
            return;
        }
    m_DatumDir = 9;
    RWS_TRACE("Critical errors occured");
}

// Tells whether the step leaves the window's central block, cells 14, 15, 20 and 21. The stays
// table lists, per direction, the cells from which the step ends inside it: direction 0 adds a
// row, so 14 goes to 20 and needs nothing, while 20 goes to 26 and needs new fields. A diagonal
// has one such cell, written twice. The search stops at 21, the last central cell; a datum not
// found by then answers true.
bool CQelWorldFieldManager::IsThereNewRegion2Load() const
{
    int cell = -1;
    for (int i = 0; i <= 21; ++i)
        if (m_OldNeighborFields[static_cast<std::size_t>(i)] == m_DatumFieldIdx) {
            cell = i;
            break;
        }
    const std::pair<int, int> stays[8] = {{14, 15}, {15, 15}, {15, 21}, {21, 21},
                                          {20, 21}, {20, 20}, {14, 20}, {14, 14}};
    if (cell < 0 || m_DatumDir < 0 || m_DatumDir > 7)
        return true;
    const auto [a, b] = stays[m_DatumDir];
    return cell != a && cell != b;
}

void CQelWorldFieldManager::FullBuild(const RwV3d& vPos)
{
    g_sQelWorldParam.WorldFieldSwitching = 1;
    if (GetFieldIdx(vPos) == -1)
        return;
    const float F = static_cast<float>(g_sQelWorldParam.WorldFieldSize);
    for (int r = 0; r < kWindow; ++r)
        for (int c = 0; c < kWindow; ++c) {
            // Puts the player's field at row 2, column 3, cell 15, one of the central four, so the
            // window reaches 3 fields back and 2 on along x, and 2 back and 3 on along z. Cells
            // past the world's edge are -1.
            const int field = GetFieldIdx(RwV3d{vPos.x + (c - 3) * F, 0.0f, vPos.z + (r - 2) * F});
            m_NewNeighborFields[static_cast<std::size_t>(kWindow * r + c)] = field;
            if (field != -1)
                CreateFields(field);
        }
    m_DatumDir = 8;
    m_bPrepareAll = true;
    g_sQelWorldParam.WorldFieldSwitching = 0;
    m_OldNeighborFields = m_NewNeighborFields;
}

// Shifts the window one field: cells that stay are copied from the old window, entering ones are
// looked up and created, and old ones with no place in the new window are deleted.
// m_OldNeighborFields is read by all three steps, so it is replaced at the very end.
void CQelWorldFieldManager::MoveWindow(const RwV3d& vPos)
{
    const WindowMove move = kWindowMoves[m_DatumDir];
    const float F = static_cast<float>(g_sQelWorldParam.WorldFieldSize);
    // Along the world's edge there is nothing beyond: the window stays.
    if (GetFieldIdx(RwV3d{vPos.x + move.dc * F, 0.0f, vPos.z + move.dr * F}) == -1)
        return;
    auto inside = [](int v) { return v >= 0 && v < kWindow; };
    for (int r = 0; r < kWindow; ++r)
        for (int c = 0; c < kWindow; ++c)
            if (inside(r + move.dr) && inside(c + move.dc))
                m_NewNeighborFields[static_cast<std::size_t>(kWindow * r + c)] =
                    m_OldNeighborFields[static_cast<std::size_t>(kWindow * (r + move.dr) + c + move.dc)];
    for (const auto& [r, c] : windowEntering(m_DatumDir)) {
        // An entering cell has no old cell of its own, so it is measured from the nearest one. In
        // direction 0, cell (5, 2) would be old row 6; the clamp gives row 5, and its origin plus
        // one field in z finds the new field. If that old cell is -1, so is the new one.
        const int cr = std::clamp(r + move.dr, 0, kWindow - 1), cc = std::clamp(c + move.dc, 0, kWindow - 1);
        const int old = m_OldNeighborFields[static_cast<std::size_t>(kWindow * cr + cc)];
        int field = -1;
        if (const CQelWorldField* pOld = GetField(old)) {
            const RwV3d o = pOld->GetOrigin();
            field = GetFieldIdx(RwV3d{o.x + (c + move.dc - cc) * F, 0.0f, o.z + (r + move.dr - cr) * F});
        }
        m_NewNeighborFields[static_cast<std::size_t>(kWindow * r + c)] = field;
        if (field != -1)
            CreateFields(field);
    }
    for (int r = 0; r < kWindow; ++r)
        for (int c = 0; c < kWindow; ++c) {
            const int old = m_OldNeighborFields[static_cast<std::size_t>(kWindow * r + c)];
            if (!(inside(r - move.dr) && inside(c - move.dc)) && old != -1)
                DeleteFields(old);
        }
    m_OldNeighborFields = m_NewNeighborFields;
}

// Runs the scheduler until it answers 0. The passes are added to m_iFreeCountTest, which Free
// traces.
void CQelWorldFieldManager::DrainScheduler()
{
    while (m_WorldScheduler.Scheduling(1.0f, m_vLastSchedulePos) != 0)
        ++m_iFreeCountTest;
}

void CQelWorldFieldManager::UpdateNeighborFields(const RwV3d& vPos)
{
    if (m_DatumDir >= 0 && m_DatumDir <= 7) {
        if (IsThereNewRegion2Load())
            MoveWindow(vPos);
        return;
    }
    if (m_DatumDir == 9) {
        for (int field : m_OldNeighborFields)
            if (field != -1)
                DeleteFields(field);
        // The deletions have to finish before FullBuild, whose new window may contain some of the
        // same fields.
        DrainScheduler();
    }
    FullBuild(vPos);
}

bool CQelWorldFieldManager::CreateFields(int iField)
{
    if (GetField(iField) == nullptr)
        return false;
    if (IsSynchronous()) {
        // Work queued for this field is dropped first, so it cannot be carried out again after the
        // direct load.
        m_WorldScheduler.RemoveSchedule(iField);
        CreateFieldFromFile(iField);
    } else {
        QueueCreateField(iField);
    }
    return true;
}

bool CQelWorldFieldManager::DeleteFields(int iField)
{
    if (GetField(iField) == nullptr)
        return false;
    if (IsSynchronous()) {
        m_WorldScheduler.RemoveSchedule(iField);
        DeleteFieldInMemory(iField, 1);
    } else {
        QueueDeleteField(iField);
    }
    return true;
}

void CQelWorldFieldManager::QueueCreateField(int iField)
{
    m_WorldScheduler.CreateField(iField);
}

void CQelWorldFieldManager::QueueDeleteField(int iField)
{
    // A creation still queued would bring the field back after its deletion.
    m_WorldScheduler.DeleteField(iField);
}

bool CQelWorldFieldManager::CreateFieldFromFile(int iField)
{
    CQelWorldField* pField = GetField(iField);
    if (pField == nullptr)
        return false;
    // Departure [field-loaded-once]: a field already in memory is not read a
    // second time, which would make its sectors' contents twice over.
    if (pField->GetProp() != nullptr)
        return true;
    if (!pField->CreateFieldFromFile(iField))
        pField->CreateFieldInMemory(iField);
    std::unique_ptr<FILE, int (*)(FILE*)> file(CQelWorldField::OpenSectorFile(iField), std::fclose);
    if (!file) {
        // The field keeps its properties without its sectors, and the answer is still true.
        RWS_ASSERT(false, "file open failed. (" << g_sQelWorldParam.WorldChar64Buf << ")");
        return true;
    }
    sCUR_FIELD_TEX_INFO texInfo = pField->GetTexInfo();
    ForFieldSectors(iField, [&](int iSector) { CreateFromFile(texInfo, iSector, file.get()); });
    return true;
}

template <typename Visit>
void CQelWorldFieldManager::ForFieldSectors(int iField, Visit visit) const
{
    const CQelWorldField* pField = GetField(iField);
    const float size = static_cast<float>(g_sQelWorldParam.WorldSectorSize);
    const float extent = static_cast<float>(g_sQelWorldParam.WorldFieldSize);
    // A size of 0 would keep the loops below from ever moving on.
    if (pField == nullptr || size <= 0.0f)
        return;
    const RwV3d& origin = pField->GetOrigin();
    // Visits sectors row by row, x fastest: a field of 400 at x -200, z 0 with sectors of 200
    // gives (-200, 0), (0, 0), (-200, 200), (0, 200). The visitor may be handed -1, so it has to
    // cope with that.
    for (float z = origin.z; z < origin.z + extent; z += size)
        for (float x = origin.x; x < origin.x + extent; x += size)
            visit(GetSectorIdx(RwV3d{x, 0.0f, z}));
}

bool CQelWorldFieldManager::DeleteFieldIntoFile(int iField)
{
    CQelWorldField* pField = GetField(iField);
    if (pField == nullptr)
        return false;
    char chName[64] = {};
    std::snprintf(chName, sizeof chName, "wfif%d", iField);
    std::unique_ptr<FILE, int (*)(FILE*)> file(qel_fopen(chName, "wb"), std::fclose);
    if (!file)
        RWS_ASSERT(false, "file open failed. (" << chName << ")");
    else
        ForFieldSectors(iField, [&](int iSector) { DeleteIntoFile(iSector, file.get()); });
    // Closed here so the sectors' data is written out before the field writes its own.
    file.reset();
    pField->DeleteFieldIntoFile(iField);
    return true;
}

bool CQelWorldFieldManager::CreateFieldInMemory(int iField)
{
    CQelWorldField* pField = GetField(iField);
    return pField != nullptr && pField->CreateFieldInMemory(iField) == 1;
}

bool CQelWorldFieldManager::DeleteFieldInMemory(int iField, int iFlag)
{
    CQelWorldField* pField = GetField(iField);
    if (pField == nullptr)
        return false;
    ForFieldSectors(iField, [&](int iSector) { DeleteInMemory(iSector, iFlag); });
    pField->DeleteFieldInMemory(iField);
    return true;
}

bool CQelWorldFieldManager::IsFieldLoaded(int iField) const
{
    // The sector at the field's origin tells: a field without its sector file has its properties but is not loaded.
    const CQelWorldField* pField = GetField(iField);
    return pField != nullptr && IsSectorLoaded(GetSectorIdx(pField->GetOrigin()));
}

namespace {

// An empty folder only: one that still holds something keeps it.
void fieldRemoveFolder(const std::string& folder)
{
    std::string resolved = vyr_fs::Normalizar(folder);
    vyr_fs::ResolverInsensible(resolved, resolved);
    // With an error code the calls report trouble by answering false instead of throwing, so a
    // folder that does not exist is passed over.
    std::error_code error;
    if (std::filesystem::is_directory(resolved, error) && std::filesystem::is_empty(resolved, error))
        std::filesystem::remove(resolved, error);
}

std::string fieldName(const char* pFormat, int iValue)
{
    char chName[64] = {};
    std::snprintf(chName, sizeof chName, pFormat, iValue);
    return chName;
}

} // namespace

void CQelWorldFieldManager::DeleteFiles4Field(int iField)
{
    if (iField == -1)
        RWS_TRACE("CQelWorldFieldManager::DeleteFiles4Field, invalid index");
    // Full paths in place of the working folder changes: the same files, and nothing else relies on the folder.
    const std::string world = std::string(g_sQelWorldParam.WorldProjectFolderName) + "\\";
    const std::string folder = world + "fields\\" + fieldName("wfif%d", iField);
    DeleteFileA((folder + "\\" + fieldName("wfif%d", iField)).c_str());
    DeleteFileA((folder + "\\" + fieldName("wfpf%d", iField)).c_str());
    // Removed after the two files above, because the folder goes only when it is empty.
    fieldRemoveFolder(folder);
    const std::string swap = world + "swap\\";
    const std::vector<int> sectors = GetFieldSectors(iField);
    const std::pair<const char*, const char*> kinds[] = {{"", "%d_sec.dif"},      {"", "%d_sec.sdw"},
                                                         {"sl\\", "%d_sec.sl"},   {"hho\\", "%d_sec.hho"},
                                                         {"occ\\", "%d_sec.ocq"}, {"pe\\", "%d_sec.pe"}};
    for (const auto& [sub, format] : kinds)
        for (int s : sectors)
            DeleteFileA((swap + sub + fieldName(format, s)).c_str());
    DeleteFileA((swap + "pe\\header.pe").c_str());
}

bool CQelWorldFieldManager::SaveCurFieldsBeforeExit()
{
    if (!GetWorldReady())
        return false;
    // Makes the next UpdateFieldMap build the window anew, since its fields are deleted here.
    m_DatumDir = -1;
    for (int field : m_NewNeighborFields)
        if (field != -1)
            DeleteFields(field);
    DrainScheduler();
    return true;
}

// When not zero, terrain hits ignore the 0x4000 tile bit, and PickRay also tests mini-indoor
// shells.
int g_bCollsionInfoUpdate = 0;
std::vector<int> g_vecVisibleSectors;
std::vector<float> QelCommonTexCoord;

namespace {

// Row-major tile number within the field: with tiles of 50, 8 per row, a point 120 along x and 60
// along z from the origin is column 2, row 1, tile 10. The position has to lie in this field, as
// fabs would fold one before the origin onto a tile.
int fieldTileIndex(const CQelWorldField& field, const RwV3d& vPos)
{
    const int tileSize = g_sQelWorldParam.WorldSectorTileSize;
    if (tileSize <= 0)
        return -1;
    const int column = static_cast<int>(std::fabs(vPos.x - field.GetOrigin().x)) / tileSize;
    const int row = static_cast<int>(std::fabs(vPos.z - field.GetOrigin().z)) / tileSize;
    const int perRow = g_sQelWorldParam.WorldFieldSectorNum * g_sQelWorldParam.WorldSectorTileNum;
    // A position on the far edge of the field has no tile of its own.
    if (column >= perRow || row >= perRow)
        return -1;
    return column + perRow * row;
}

float fieldLength(const RwV3d& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

struct FieldPickSink {
    CQelWorldFieldManager* pManager;
    sQelWorldCollisionInfo* pInfo;
    RwV3d vStart, vDelta;
    float fLength;
    bool bAttributeTest;
};

// Keeps the nearest hit in pInfo. fDistance is a fraction of the line: 0.25 of a line of 200 is
// 50, which replaces the held hit only if that is farther by more than 0.00001. The constant 1
// returned is no triangle; being non-null, it just keeps the walk going.
RpCollisionTriangle* fieldPickTriangle(RpIntersection*, RpCollisionTriangle*, float fDistance, void* pData)
{
    auto* sink = static_cast<FieldPickSink*>(pData);
    const float d = sink->fLength * fDistance;
    if (!(sink->pInfo->fHitDist - d > 0.00001f))
        return reinterpret_cast<RpCollisionTriangle*>(1);
    const RwV3d point{sink->vStart.x + sink->vDelta.x * fDistance, sink->vStart.y + sink->vDelta.y * fDistance,
                      sink->vStart.z + sink->vDelta.z * fDistance};
    // GetMapTileProp answers 0xFFFFFFFF where there is no tile data, and that has the 0x4000 bit
    // too, so hits there are passed over like those on marked tiles.
    if (sink->bAttributeTest && !g_bCollsionInfoUpdate && (sink->pManager->GetMapTileProp(point) & 0x4000) != 0)
        return reinterpret_cast<RpCollisionTriangle*>(1);
    sink->pInfo->fHitDist = d;
    sink->pInfo->vHitPos = point;
    sink->pInfo->bHit = 1;
    return reinterpret_cast<RpCollisionTriangle*>(1);
}

} // namespace

bool CQelWorldFieldManager::GetAFieldProp(const RwV3d& vPos, sQEL_FIELD_PROP& out) const
{
    const int iField = GetFieldIdx(vPos);
    const CQelWorldField* pField = GetField(iField);
    if (pField == nullptr)
        return false;
    if (pField->GetProp() != nullptr) {
        out = *pField->GetProp();
        return true;
    }
    return CQelWorldField::ReadPropFile(iField, out);
}

namespace {

// Where group `eId` of a field property file begins, for `iTiles` tiles; -1 for no group.
long fieldPropGroupOffset(eQEL_FIELD_PROPID eId, int iTiles)
{
    // T is the size of the bit properties at 4 bytes a tile, M that of the materials at 1 byte.
    // For 100 tiles fog starts at 64 + 400 = 464 and colour at 385 + 400 + 100 = 885. Changing a
    // group's length moves the groups after it.
    const long T = 4L * iTiles, M = iTiles;
    switch (eId) {
    case eFIELD_PROP_NAME: return 0;
    case eFIELD_PROP_BITPROP: return 64;
    case eFIELD_PROP_FOG: return 64 + T;
    case eFIELD_PROP_SKY: return 76 + T;
    case eFIELD_PROP_REALLIGHT: return 138 + T;
    case eFIELD_PROP_BGM: return 238 + T;
    case eFIELD_PROP_BLOOM: return 266 + T;
    case eFIELD_PROP_PLANET: return 270 + T;
    case eFIELD_PROP_SPECULAR: return 360 + T;
    case eFIELD_PROP_MATERIAL: return 385 + T;
    case eFIELD_PROP_COLOR: return 385 + T + M;
    case eFIELD_PROP_WEATHER: return 389 + T + M;
    case eFIELD_PROP_HEATHAZE: return 409 + T + M;
    default: return -1;
    }
}

int fieldPropGroupSave(FILE* pFile, const sQEL_FIELD_PROP& in, eQEL_FIELD_PROPID eId, int iTiles)
{
    CQelWorldFieldInfo::CreateInstance();
    CQelWorldFieldInfo& info = *CQelWorldFieldInfo::GetInstance();
    switch (eId) {
    case eFIELD_PROP_NAME: return info.FieldNameSaveIntoFile(pFile, &in);
    case eFIELD_PROP_BITPROP: return info.FieldBitPropSaveIntoFile(pFile, &in, iTiles);
    case eFIELD_PROP_FOG: return info.FieldFogSaveIntoFile(pFile, &in);
    case eFIELD_PROP_SKY: return info.FieldSkySaveIntoFile(pFile, &in);
    case eFIELD_PROP_REALLIGHT: return info.FieldRealLightSaveIntoFile(pFile, &in);
    case eFIELD_PROP_BGM: return info.FieldBGMSaveIntoFile(pFile, &in);
    case eFIELD_PROP_BLOOM: return info.FieldBloomSaveIntoFile(pFile, &in);
    case eFIELD_PROP_PLANET: return info.FieldPlanetSaveIntoFile(pFile, &in);
    case eFIELD_PROP_SPECULAR: return info.FieldSpecularSaveIntoFile(pFile, &in);
    case eFIELD_PROP_MATERIAL: return info.FieldWorldMaterialSaveIntoFile(pFile, &in, iTiles);
    case eFIELD_PROP_COLOR: return info.FieldColorSaveIntoFile(pFile, &in);
    case eFIELD_PROP_WEATHER: return info.FieldWeatherSaveIntoFile(pFile, &in);
    case eFIELD_PROP_HEATHAZE: return info.FieldHeatHazeSaveIntoFile(pFile, &in);
    default: return 0;
    }
}

// The per-tile arrays go over by content, as far as both reach.
template <typename T>
void fieldCopyTiles(std::vector<T>& to, const std::vector<T>& from)
{
    std::copy_n(from.begin(), std::min(to.size(), from.size()), to.begin());
}

} // namespace

// A loaded field is changed in memory alone. Otherwise just the group's bytes are rewritten in its
// file, opened with rb+ so the other groups are kept. Either way SetAnotherField starts the
// countdown to the next field message.
bool CQelWorldFieldManager::SetAFieldProp(const RwV3d& vPos, sQEL_FIELD_PROP& in, eQEL_FIELD_PROPID eId)
{
    const int iField = GetFieldIdx(vPos);
    const CQelWorldField* pField = GetField(iField);
    if (pField == nullptr)
        return false;
    if (sQEL_FIELD_PROP* pProp = pField->GetProp()) {
        if (eId == eFIELD_PROP_BITPROP)
            fieldCopyTiles(pProp->m_pBitProp, in.m_pBitProp);
        else if (eId == eFIELD_PROP_MATERIAL)
            fieldCopyTiles(pProp->m_pWorldMaterial, in.m_pWorldMaterial);
        else
            QelFieldPropCopyGroup(*pProp, in, eId);
    } else {
        const std::string path = CQelWorldField::GetPropFilePath(iField);
        std::FILE* pFile = path.empty() ? nullptr : qel_fopen(path.c_str(), "rb+");
        if (pFile == nullptr) {
            RWS_TRACE("SetAFieldProp "
                      << "file open failed. (" << path << ")");
            return false;
        }
        const int tiles = CQelWorldField::GetFieldTileNum();
        const long offset = fieldPropGroupOffset(eId, tiles);
        if (offset >= 0 && std::fseek(pFile, offset, SEEK_SET) == 0)
            fieldPropGroupSave(pFile, in, eId, tiles);
        std::fclose(pFile);
    }
    SetAnotherField(0);
    return true;
}

// All bits set means no answer: no field, no loaded properties or no tile there.
// GetMaterialTileProp gives 0 in the same cases.
unsigned int CQelWorldFieldManager::GetMapTileProp(const RwV3d& vPos) const
{
    const CQelWorldField* pField = GetField(GetFieldIdx(vPos));
    const sQEL_FIELD_PROP* pProp = pField != nullptr ? pField->GetProp() : nullptr;
    const int tile = pProp != nullptr ? fieldTileIndex(*pField, vPos) : -1;
    if (tile < 0 || static_cast<std::size_t>(tile) >= pProp->m_pBitProp.size())
        return 0xFFFFFFFFu;
    return pProp->m_pBitProp[static_cast<std::size_t>(tile)];
}

unsigned int CQelWorldFieldManager::GetMaterialTileProp(const RwV3d& vPos) const
{
    const CQelWorldField* pField = GetField(GetFieldIdx(vPos));
    const sQEL_FIELD_PROP* pProp = pField != nullptr ? pField->GetProp() : nullptr;
    const int tile = pProp != nullptr ? fieldTileIndex(*pField, vPos) : -1;
    if (tile < 0 || static_cast<std::size_t>(tile) >= pProp->m_pWorldMaterial.size())
        return 0;
    return pProp->m_pWorldMaterial[static_cast<std::size_t>(tile)];
}

// No water and no sector look alike here: both give -9999. GetWorldSectorHeight uses -999 for no
// sector.
float CQelWorldFieldManager::GetWaterHeight(const RwV3d& vPos) const
{
    const CQelWorldSector* pSector = GetSector(GetSectorIdx(vPos));
    return pSector != nullptr && pSector->m_pWater != nullptr ? pSector->m_pWater->fHeight : -9999.0f;
}

float CQelWorldFieldManager::GetWorldSectorHeight(const RwV3d& vPos) const
{
    const CQelWorldSector* pSector = GetSector(GetSectorIdx(vPos));
    if (pSector == nullptr)
        return -999.0f;
    RwV3d pos = vPos;
    return RpQelWorldSectorGetHeight(pSector->m_pWorldSector, &pos);
}

bool CQelWorldFieldManager::GetWorldShadowColor(const RwV3d& vPos, RwRGBA* pOut) const
{
    const CQelWorldSector* pSector = GetSector(GetSectorIdx(vPos));
    if (pSector == nullptr || pSector->m_pQelWorldShadow == nullptr || pOut == nullptr)
        return false;
    // For example 0x80402010 gives red 0x10, green 0x20, blue 0x40 and alpha 0x80.
    const unsigned int c = pSector->m_pQelWorldShadow->m_Color;
    // The colour as the engine keeps it: red in the lowest byte.
    *pOut = RwRGBA{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c >> 16),
                   static_cast<std::uint8_t>(c >> 24)};
    return true;
}

// The first box that gives a colour settles it. Without one, the field colour is the base, and
// spheres, then each sector's light objects and the lights attached to its ornaments, blend over
// it in turn. The shadow comes last, on the finished colour, and alpha is written as 255.
bool CQelWorldFieldManager::GetWorldLightColor(const RwV3d& vPos, RwRGBA* pOut, int bApplyShadow) const
{
    const int s = GetSectorIdx(vPos);
    if (s < 0 || pOut == nullptr)
        return false;
    std::vector<int> candidates;
    GetNeighborSectors(s, candidates);
    candidates.push_back(s);
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    const bool bOutdoor = pScene != nullptr && pScene->GetActiveWorldType() == AW_HEIGHTFIELD;
    const float reach = static_cast<float>(g_sQelWorldParam.WorldSectorSize);
    std::vector<const CQelWorldSector*> sectors;
    // Drops sectors whose datum point is more than one sector size away on either axis, and
    // outdoors those without a terrain atomic.
    for (int index : candidates) {
        const CQelWorldSector* pSector = GetSector(index);
        if (pSector == nullptr || (bOutdoor && pSector->m_pAtomic == nullptr) ||
            std::fabs(vPos.x - pSector->m_DatumPoint.x) > reach || std::fabs(vPos.z - pSector->m_DatumPoint.z) > reach)
            continue;
        sectors.push_back(pSector);
    }
    RwRGBAReal colour{};
    bool bBoxed = false;
    for (const CQelWorldSector* pSector : sectors)
        for (const CQelPLWorldLight_Box* pBox : pSector->m_vecQelPLEntityWorldLight_Box)
            if (!bBoxed && pBox != nullptr && pBox->GetWorldLightColorf(&vPos, &colour, nullptr))
                bBoxed = true;
    if (!bBoxed) {
        const CQelFieldColorManager* pFieldColor = CQelFieldColorManager::GetInstance();
        colour = pFieldColor != nullptr ? pFieldColor->GetFieldColorf() : RwRGBAReal{1.0f, 1.0f, 1.0f, 1.0f};
        // Each light blends over the colour the ones before it left.
        auto blend = [&](const auto* pLight) {
            RwRGBAReal next{};
            if (pLight != nullptr && pLight->GetWorldLightColorf(&vPos, &next, &colour))
                colour = next;
        };
        for (const CQelWorldSector* pSector : sectors)
            for (const CQelPLWorldLight_Sphere* pSphere : pSector->m_vecQelPLEntityWorldLight_Sphere)
                blend(pSphere);
        for (const CQelWorldSector* pSector : sectors) {
            for (const CQelPLLightObject* pLight : pSector->m_vecQelPLEntityLightObject)
                blend(pLight);
            for (CQelPLObject* pObject : pSector->m_vecQelPLEntityOrnament)
                if (pObject != nullptr)
                    for (const _SPLAttachAttr* pAttr : pObject->GetAttachAttrList())
                        if (pAttr != nullptr && pAttr->pPLEntity != nullptr &&
                            pAttr->pPLEntity->GetClassType() == PLENTITY_LIGHT_OBJECT)
                            blend(static_cast<const CQelPLLightObject*>(pAttr->pPLEntity));
        }
    }
    RwRGBA shadow{};
    if (bApplyShadow && GetWorldShadowColor(vPos, &shadow)) {
        unsigned char r = shadow.red, g = shadow.green, b = shadow.blue;
        const int gray = Helper_RGB2Gray(r, g, b);
        // Holds a grey shadow's brightness between 175 and 200: a grey of 100 gains 75 / 255 and
        // ends at 0.686, one of 190 is kept, and one of 230 loses 30 / 255 and ends at 0.784.
        const float offset = gray <= 174 ? (175 - gray) / 255.0f : gray <= 200 ? 0.0f : (200 - gray) / 255.0f;
        colour.red *= std::clamp(shadow.red / 255.0f + offset, 0.0f, 1.0f);
        colour.green *= std::clamp(shadow.green / 255.0f + offset, 0.0f, 1.0f);
        colour.blue *= std::clamp(shadow.blue / 255.0f + offset, 0.0f, 1.0f);
    }
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::floor(v * 255.0f + 0.5f)); };
    *pOut = RwRGBA{byte(colour.red), byte(colour.green), byte(colour.blue), 255};
    return true;
}

void CQelWorldFieldManager::PickAtomic(RpAtomic* pAtomic, sQelWorldCollisionInfo& info, const RwV3d& vStart,
                                       const RwV3d& vEnd, bool bAttributeTest)
{
    RpGeometry* pGeometry = pAtomic != nullptr ? RpAtomicGetGeometry(pAtomic) : nullptr;
    // The sphere test cheaply turns away atomics the line cannot hit. It uses the geometry's
    // sphere as it is, so the vertices have to be in the line's own coordinates.
    if (pGeometry == nullptr ||
        !QelTestLineSphere(&vStart, &vEnd, &RpGeometryGetMorphTarget(pGeometry, 0)->boundingSphere))
        return;
    RpIntersection line{};
    line.type = rpINTERSECTLINE;
    line.t.line.start = vStart;
    line.t.line.end = vEnd;
    const RwV3d delta{vEnd.x - vStart.x, vEnd.y - vStart.y, vEnd.z - vStart.z};
    FieldPickSink sink{this, &info, vStart, delta, fieldLength(delta), bAttributeTest};
    RpAtomicForAllIntersections(pAtomic, &line, fieldPickTriangle, &sink);
}

namespace {

// With the collision switch on, mini-indoor shells along the line count as ground too, whatever their tiles say.
struct FieldMiniIndoorWalk {
    CQelWorldFieldManager* pSelf;
    sQelWorldCollisionInfo* pInfo;
    RwV3d vStart, vDelta;
    float fLength;
};

RpAtomic* GetQelWorldOutdoorCollisionInfoMiniIndoor(RpIntersection* pIntersection, RpWorldSector*, RpAtomic* pAtomic,
                                                    float, void* pData)
{
    auto* walk = static_cast<FieldMiniIndoorWalk*>(pData);
    const auto* pOwner = static_cast<const CQelPLEntity*>(RpQelAtomicGetData(pAtomic));
    // The class type is tested before the cast, which is valid for objects alone.
    if (pOwner == nullptr || pOwner->GetClassType() != PLENTITY_OBJECT ||
        !static_cast<const CQelPLObject*>(pOwner)->IsMiniIndoor())
        return pAtomic;
    FieldPickSink sink{walk->pSelf, walk->pInfo, walk->vStart, walk->vDelta, walk->fLength, false};
    RpAtomicForAllIntersections(pAtomic, pIntersection, fieldPickTriangle, &sink);
    return pAtomic;
}

} // namespace

RpWorldSector* GetQelWorldOutdoorCollisionInfo(RpIntersection*, RpWorldSector* pWorldSector, void* pData)
{
    auto* walk = static_cast<FieldSectorWalk*>(pData);
    const sQelWorldLocals* pLocals = RpQelWorldSectorGetLocals(pWorldSector);
    if (pLocals != nullptr && pLocals->pQelSector != nullptr)
        walk->pSelf->PickAtomic(pLocals->pQelSector->m_pAtomic, *walk->pInfo, walk->vStart, walk->vEnd, true);
    return pWorldSector;
}

RpWorldSector* GetQelWorldOutdoorCollisionInfoWater(RpIntersection*, RpWorldSector* pWorldSector, void* pData)
{
    auto* walk = static_cast<FieldSectorWalk*>(pData);
    const sQelWorldLocals* pLocals = RpQelWorldSectorGetLocals(pWorldSector);
    const CQelWorldSector* pSector = pLocals != nullptr ? pLocals->pQelSector : nullptr;
    if (pSector != nullptr && pSector->m_pWater != nullptr)
        walk->pSelf->PickAtomic(pSector->m_pWater->pAtomic, *walk->pInfo, walk->vStart, walk->vEnd, false);
    return pWorldSector;
}

// The terrain pass sets info up; the water pass goes on from it, so it has to follow a terrain
// pass with the same ends. fHitDist starts as the full length, so hits beyond vEnd do not count.
// True means the ray was tested; bHit tells whether it struck.
bool CQelWorldFieldManager::PickRay(const RwV3d& vStart, const RwV3d& vEnd, bool bWater, sQelWorldCollisionInfo& info)
{
    RpWorld* pWorld = CQelPLGlobal::m_pRpWorld;
    if (pWorld == nullptr)
        return false;
    const RwV3d delta{vEnd.x - vStart.x, vEnd.y - vStart.y, vEnd.z - vStart.z};
    const float length = fieldLength(delta);
    if (!bWater) {
        info.vRayStart = vStart;
        info.vRayDir = length > 0.0f ? RwV3d{delta.x / length, delta.y / length, delta.z / length} : RwV3d{0, 0, 0};
        info.vHitPos = vEnd;
        info.bHit = 0;
        info.fHitDist = length;
    }
    RpIntersection line{};
    line.type = rpINTERSECTLINE;
    line.t.line.start = vStart;
    line.t.line.end = vEnd;
    FieldSectorWalk walk{this, &info, vStart, vEnd};
    RpWorldForAllWorldSectorIntersections(
        pWorld, &line, bWater ? &GetQelWorldOutdoorCollisionInfoWater : &GetQelWorldOutdoorCollisionInfo, &walk);
    if (!bWater && g_bCollsionInfoUpdate) {
        FieldMiniIndoorWalk mini{this, &info, vStart, delta, length};
        RpWorldForAllAtomicIntersections(pWorld, &line, GetQelWorldOutdoorCollisionInfoMiniIndoor, &mini);
    }
    return true;
}

bool CQelWorldFieldManager::PickTerrain(const RwV3d& vStart, const RwV3d& vEnd, RwV3d& vOut)
{
    if (!GetWorldReady())
        return false;
    sQelWorldCollisionInfo info{};
    if (!PickRay(vStart, vEnd, false, info))
        return false;
    // With a far plane of 1000, hits beyond 900 are refused, and vOut is then left as it was.
    if (!info.bHit || info.fHitDist > 0.9f * g_sQelWorldParam.WorldFarPlane)
        return false;
    vOut = info.vHitPos;
    return true;
}

unsigned int CQelWorldFieldManager::Pick(const RwV3d& vStart, const RwV3d& vEnd, RwV3d& vOut,
                                         sQelWorldCollisionInfo* pInfo)
{
    if (!GetWorldReady())
        return 0;
    sQelWorldCollisionInfo info{};
    if (!PickRay(vStart, vEnd, false, info))
        return 0;
    // The water pass goes on from the nearest terrain hit.
    PickRay(vStart, vEnd, true, info);
    unsigned int result = 0;
    if (info.bHit && info.fHitDist <= 0.9f * g_sQelWorldParam.WorldFarPlane) {
        vOut = info.vHitPos;
        result = 1;
    } else {
        // Keeps bHit in step with the result when the hit was too far.
        info.bHit = 0;
    }
    if (pInfo != nullptr) {
        // The caller's user data has to survive the copy of the whole structure.
        const unsigned int user = pInfo->uiUserData;
        *pInfo = info;
        pInfo->uiUserData = user;
    }
    return result;
}

bool CQelWorldFieldManager::PickTerrain(int iX, int iY, RwV3d& vOut)
{
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    if (pCamera == nullptr)
        return false;
    RwLine ray{};
    const RwV2d pixel{static_cast<float>(iX), static_cast<float>(iY)};
    RwCameraCalcPixelRay(pCamera, &ray, &pixel);
    return PickTerrain(ray.start, ray.end, vOut);
}

unsigned int CQelWorldFieldManager::Pick(int iX, int iY, RwV3d& vOut, sQelWorldCollisionInfo* pInfo)
{
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    if (pCamera == nullptr)
        return 0;
    RwLine ray{};
    const RwV2d pixel{static_cast<float>(iX), static_cast<float>(iY)};
    RwCameraCalcPixelRay(pCamera, &ray, &pixel);
    return Pick(ray.start, ray.end, vOut, pInfo);
}

// Appends two triangles for each terrain tile under the rectangle, each corner set at terrain
// height plus fYOffset. iVertCount is not reset here, so writing starts at the count the caller
// passes in.
bool CQelWorldFieldManager::GetWorldDecal(const RwV3d& vPos, const RwV3d& vSize, int iMaxVerts, int& iVertCount,
                                          float& fRadius, RwIm3DVertex* pVerts, float fYOffset) const
{
    const CQelWorldSector* pSector = GetSector(GetSectorIdx(vPos));
    if (pSector != nullptr && pSector->m_bCull)
        return false;
    const float lo = static_cast<float>(g_sQelWorldParam.WorldValueMin) + 512.0f;
    const float hi = static_cast<float>(g_sQelWorldParam.WorldValueMax) - 512.0f;
    if (vPos.x < lo || vPos.x > hi || vPos.z < lo || vPos.z > hi)
        return false;
    const int t = g_sQelWorldParam.WorldSectorTileSize;
    if (t <= 0 || pVerts == nullptr)
        return false;
    // Widens the rectangle to whole tiles plus one more on each side, needed because integer
    // division cuts toward zero. With tiles of 50, z 120 and size 60 give 90 / 50 - 1 = 0 and 150
    // / 50 + 1 = 4, so 0 to 200.
    const int z0 = (static_cast<int>(vPos.z - vSize.z / 2) / t - 1) * t;
    const int z1 = (static_cast<int>(vPos.z + vSize.z / 2) / t + 1) * t;
    const int x0 = (static_cast<int>(vPos.x - vSize.x / 2) / t - 1) * t;
    const int x1 = (static_cast<int>(vPos.x + vSize.x / 2) / t + 1) * t;
    auto put = [&](int x, int z) {
        const RwV3d at{static_cast<float>(x), 0.0f, static_cast<float>(z)};
        pVerts[iVertCount++].objVertex = RwV3d{at.x, GetWorldSectorHeight(at) + fYOffset, at.z};
    };
    // Half the diagonal: 60 by 80 gives 50.
    fRadius = 0.5f * std::sqrt(vSize.x * vSize.x + vSize.z * vSize.z);
    for (int z = z0; z < z1; z += t)
        for (int x = x0; x < x1; x += t) {
            for (int tri = 0; tri < 2; ++tri) {
                if (iVertCount + 3 > iMaxVerts) {
                    // Out of room: the count goes past iMaxVerts without anything being written,
                    // which tells the caller that more was needed. With room for 8 and 6 written
                    // it becomes 9.
                    iVertCount += 3;
                    return false;
                }
                // The two halves share the diagonal and turn the same way, so both face the same
                // side.
                if (tri == 0) {
                    put(x, z);
                    put(x, z + t);
                    put(x + t, z);
                } else {
                    put(x, z + t);
                    put(x + t, z + t);
                    put(x + t, z);
                }
            }
        }
    return iVertCount <= iMaxVerts;
}
