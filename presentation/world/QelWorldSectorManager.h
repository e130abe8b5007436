// The table of a world's terrain sectors and the one question every terrain
// part asks of it: which sector lies under a position; also the sectors
// around one and the sector the player stands in.
#pragma once

#include <memory>
#include <vector>

#include "engine/types/RwV3d.h"
#include "presentation/core/FileController.h"
#include "presentation/core/FileMem.h"

#include <cstdio>

struct RpWorldSector;
struct sCUR_FIELD_TEX_INFO;
class CQelWorldSector;

class CQelWorldSectorManager : public CFileController, public CFileMem
{
public:
    CQelWorldSectorManager();
    virtual ~CQelWorldSectorManager();

    // The sector table of the world's n x n sectors; the manager becomes the active one.
    void Init();
    void Free();

    int GetSectorIdx(const RwV3d& vPos) const;
    int GetNeighborSectors(int iSectorIdx, std::vector<int>& vecOut) const;
    bool IsSectorValid(int iSectorIdx) const;
    bool IsSectorLoaded(int iSectorIdx) const;
    int CreateInMemory(int) { return 1; }
    // The terrain sector whose cell holds the engine sector's centre takes it; its index, or -1.
    int SetWorldSector(RpWorldSector* pWorldSector);
    int DeleteInMemory(int iSectorIdx, int bSaveSwap);
    int CreateFromFile(sCUR_FIELD_TEX_INFO& texInfo, int iSectorIdx, FILE* pFile);
    int DeleteIntoFile(int iSectorIdx, FILE* pFile);
    int UpdateSectorMap(const RwV3d& vPos);
    int GetCurSectorIdx() const { return m_CurSectorIdx; }
    CQelWorldSector* GetSector(int iSectorIdx) const;
    // Every sector's datum point at the centre of its grid cell, as the world's engine sectors place them.
    void SetGridDatumPoints();

    std::unique_ptr<CQelWorldSector[]> m_pSectors;
    int m_CurSectorIdx = -1;
    // Sectors loaded since they were last readied for drawing, oldest first: the readying walks only these.
    std::vector<int> m_vecSectorsToPrepare;

private:
    int m_iSectorCount = 0;
    // The manager whose Init made the process-wide LOD index set and sector reader; its Free ends them.
    static CQelWorldSectorManager* s_pActive;
};
