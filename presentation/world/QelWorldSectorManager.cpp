// CQelWorldSectorManager: sector cells by position, the fixed order of the
// eight neighbours, and the sector-change event.
#include "presentation/world/QelWorldSectorManager.h"

#include <cmath>

#include "core/RwsDebugStream.h"
#include "engine/RpWorldSector.h"
#include "port/device/BgfxD3D9Device.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/world/terrain/gbDxGenLODIdx.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/QelWorldSectorInfo.h"

// Keeps a square table of sectors and turns world positions into indices in it, with -1 for
// anything outside. Init builds the table and the shared LOD set and loader instance, and has to
// run before lookups find anything. Datum points must be set before neighbours are asked for,
// since those are found by stepping from a sector's datum. Loading and deleting go to the terrain
// functions by index. s_pActive names the manager that last ran Init, and only that one tears the
// shared objects down.
CQelWorldSectorManager* CQelWorldSectorManager::s_pActive = nullptr;

CQelWorldSectorManager::CQelWorldSectorManager() = default;

CQelWorldSectorManager::~CQelWorldSectorManager()
{
    Free();
}

void CQelWorldSectorManager::Init()
{
    // No valid index equals -1, so the first position found inside the world raises a
    // sector-change event.
    m_CurSectorIdx = -1;
    const long long n = g_sQelWorldParam.WorldSectorNum;
    // A table is only made for a world whose header held together.
    m_iSectorCount = IsWorldParamConsistent(g_sQelWorldParam) && n * n <= (1 << 20) ? static_cast<int>(n * n) : 0;
    m_pSectors =
        m_iSectorCount > 0 ? std::make_unique<CQelWorldSector[]>(static_cast<std::size_t>(m_iSectorCount)) : nullptr;
    // The LOD set is global and may remain from an earlier Init, so it is released before the new
    // one is made.
    delete g_pLODIdx;
    // The set keeps the current device (the emulated one stands for Direct3D's, null before it opens).
    auto* pDevice = static_cast<IDirect3DDevice9*>(static_cast<void*>(RwD3D9GetCurrentD3DDevice()));
    g_pLODIdx =
        new gbDxGenLODIdx(pDevice, g_sQelWorldParam.WorldSectorTileSize, g_sQelWorldParam.WorldSectorTileNum, true);
    CQelWorldSectorInfo::CreateInstance();
    s_pActive = this;
}

void CQelWorldSectorManager::Free()
{
    // If another manager has run Init since, the shared objects belong to it and stay; this one
    // then gives up only its own table.
    if (s_pActive == this) {
        CQelWorldSectorInfo::DestroyInstance();
        delete g_pLODIdx;
        g_pLODIdx = nullptr;
        s_pActive = nullptr;
    }
    m_pSectors.reset();
    m_vecSectorsToPrepare.clear();
    m_iSectorCount = 0;
}

int CQelWorldSectorManager::GetSectorIdx(const RwV3d& vPos) const
{
    const int index = WorldParam_SectorIndex(g_sQelWorldParam, vPos.x, vPos.z);
    // An index outside the table also becomes -1, so callers have one value to test.
    return index >= 0 && index < m_iSectorCount ? index : -1;
}

bool CQelWorldSectorManager::IsSectorValid(int iSectorIdx) const
{
    return iSectorIdx >= 0 && iSectorIdx < m_iSectorCount;
}

bool CQelWorldSectorManager::IsSectorLoaded(int iSectorIdx) const
{
    // The validity test must come first, as it keeps the table from being read with a bad index.
    return IsSectorValid(iSectorIdx) && m_pSectors[iSectorIdx].m_bLoaded != 0;
}

CQelWorldSector* CQelWorldSectorManager::GetSector(int iSectorIdx) const
{
    // The pointer leads into the table, so it is good only until Free or the next Init.
    return IsSectorValid(iSectorIdx) ? &m_pSectors[iSectorIdx] : nullptr;
}

int CQelWorldSectorManager::GetNeighborSectors(int iSectorIdx, std::vector<int>& vecOut) const
{
    if (!IsSectorValid(iSectorIdx)) {
        RWS_TRACE("CQelWorldSectorManager::GetNeighborSectors, invalid sector index");
        return 0;
    }
    if (vecOut.capacity() < 8)
        vecOut.reserve(8);
    const RwV3d& p = m_pSectors[iSectorIdx].m_DatumPoint;
    const float s = static_cast<float>(g_sQelWorldParam.WorldSectorSize);
    // Going round from -x by way of +z, entries four apart are opposites: 0 is -x and 4 is +x.
    // Results are appended without clearing vecOut, and a neighbour beyond the world's edge is
    // stored as -1 so that positions keep their meaning.
    const float offsets[8][2] = {{-s, 0}, {-s, s}, {0, s}, {s, s}, {s, 0}, {s, -s}, {0, -s}, {-s, -s}};
    for (const auto& d : offsets)
        vecOut.push_back(GetSectorIdx(RwV3d{p.x + d[0], 0.0f, p.z + d[1]}));
    return 1;
}

int CQelWorldSectorManager::UpdateSectorMap(const RwV3d& vPos)
{
    const int index = GetSectorIdx(vPos);
    // Outside the world the last sector is remembered, so coming back into the same one raises no
    // event.
    if (index == -1)
        return 0;
    if (index != m_CurSectorIdx) {
        m_CurSectorIdx = index;
        CQelPLEventGenerator::IsAnotherSectorChangedWithoutDelay(&m_pSectors[index]);
    }
    return 1;
}

void CQelWorldSectorManager::SetGridDatumPoints()
{
    const int n = g_sQelWorldParam.WorldSectorNum;
    const float size = static_cast<float>(g_sQelWorldParam.WorldSectorSize);
    const float half = static_cast<float>(g_sQelWorldParam.WorldSizeHalf);
    // Puts each datum in the middle of its cell, x running fastest. With 4 sectors a side, size
    // 512 and half size 1024, index 6 is column 2, row 1 and gets x = -1024 + 2.5 * 512 = 256 and
    // z = -256.
    for (int i = 0; i < m_iSectorCount && n > 0; ++i)
        m_pSectors[i].m_DatumPoint = {-half + (static_cast<float>(i % n) + 0.5f) * size, 0.0f,
                                      -half + (static_cast<float>(i / n) + 0.5f) * size};
}

int CQelWorldSectorManager::SetWorldSector(RpWorldSector* pWorldSector)
{
    if (pWorldSector == nullptr) {
        RWS_ASSERT(false, "pWorldSector Failed");
        return -1;
    }
    const RwBBox& box = pWorldSector->boundingBox;
    // The middle of the box is used because its edges lie on borders shared with other sectors. It
    // also replaces any datum set from the grid.
    const RwV3d centre{(box.sup.x + box.inf.x) * 0.5f, 0.0f, (box.sup.z + box.inf.z) * 0.5f};
    const int iSectorIdx = GetSectorIdx(centre);
    if (!IsSectorValid(iSectorIdx))
        return -1;
    m_pSectors[iSectorIdx].m_DatumPoint = centre;
    m_pSectors[iSectorIdx].m_pWorldSector = pWorldSector;
    return iSectorIdx;
}

int CQelWorldSectorManager::DeleteInMemory(int iSectorIdx, int bSaveSwap)
{
    // An invalid index counts as done and returns 1, as it does in the two functions below.
    if (!IsSectorValid(iSectorIdx))
        return 1;
    if (bSaveSwap)
        RpQelWorldSectorGeometryDelete(&m_pSectors[iSectorIdx]);
    else
        RpQelWorldSectorGeometryDeleteWithoutSwapFileSaving(&m_pSectors[iSectorIdx]);
    return 1;
}

int CQelWorldSectorManager::CreateFromFile(sCUR_FIELD_TEX_INFO& texInfo, int iSectorIdx, FILE* pFile)
{
    if (IsSectorValid(iSectorIdx)) {
        RpQelWorldSectorGeometryCreateFromFile(texInfo, &m_pSectors[iSectorIdx], pFile);
        // The index is queued whatever the creation call returned, and loading a sector twice
        // queues it twice.
        m_vecSectorsToPrepare.push_back(iSectorIdx);
    }
    return 1;
}

int CQelWorldSectorManager::DeleteIntoFile(int iSectorIdx, FILE* pFile)
{
    if (IsSectorValid(iSectorIdx))
        RpQelWorldSectorGeometryDeleteIntoFile(&m_pSectors[iSectorIdx], pFile);
    return 1;
}
