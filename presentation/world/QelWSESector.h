// The sector schedule elements: each loads one block of one sector from the
// field's shared sector file, at the offset its field-create element found.
// The family shares one shape, so its classes live together.
#pragma once

#include <cstdio>

#include "presentation/world/QelWorldSchedulerFreeList.h"
#include "presentation/world/QelWorldSectorInfo.h"
#include "presentation/world/ScheduleElement.h"

class CQelWorldSector;
struct sCUR_FIELD_TEX_INFO;

class CQelWSESector : public CScheduleElement
{
public:
    CQelWSESector(int iKey, float fUsedTime, CQelWorldSector* pSector, FILE* pFile, int iOffset)
        : CScheduleElement(iKey, fUsedTime), m_pSector(pSector), m_pFile(pFile), m_iOffset(iOffset)
    {}
    int Begin() override { return 1; }
    // One step: to the block (unless the offset is -1), then its reader.
    int Scheduling() override;
    int End() override { return 1; }

protected:
    // Called by Scheduling with the file already at the block. The readers in this family drop
    // their loader's result, so Scheduling answers 0 however the load went.
    virtual void Read() = 0;
    // The result is dereferenced untested, so CreateInstance has to give an instance on each call.
    static CQelWorldSectorInfo& Info() { return *CQelWorldSectorInfo::CreateInstance(); }

    CQelWorldSector* m_pSector;
    // Borrowed: nothing here closes it, so it has to stay open until the last step of its field
    // has run.
    FILE* m_pFile;
    // Counted in bytes from the start of the file; -1 stands for no seek.
    int m_iOffset;
};

using SectorBlockReader = int (CQelWorldSectorInfo::*)(FILE*, CQelWorldSector*);

// A step whose used time is `iUsedMs` thousandths.
template <int iPool, int iUsedMs, SectorBlockReader pfnRead>
class CQelWSESectorStep : public CQelWSESector, public CQelWSEPool<iPool>
{
public:
    // The used time comes as whole thousandths because an integer can be a template argument where
    // older C++ refuses a float: 250 becomes 0.25f and 10 becomes 0.01f.
    CQelWSESectorStep(int iKey, CQelWorldSector* pSector, FILE* pFile, int iOffset)
        : CQelWSESector(iKey, static_cast<float>(iUsedMs) / 1000.0f, pSector, pFile, iOffset)
    {}

protected:
    void Read() override { (Info().*pfnRead)(m_pFile, m_pSector); }
};

// The terrain mesh: links and prepares the sector, then reads its mesh.
class CQelWSEMHD : public CQelWSESector, public CQelWSEPool<4>
{
public:
    // Key 1 is the one the indoor twin uses as well, while both doodad classes take 2; the
    // template steps get theirs from the creator.
    CQelWSEMHD(CQelWorldSector* pSector, FILE* pFile, int iOffset, const sCUR_FIELD_TEX_INFO* pTexInfo)
        : CQelWSESector(1, 0.25f, pSector, pFile, iOffset), m_pTexInfo(pTexInfo)
    {}
    int Scheduling() override;

protected:
    void Read() override;

private:
    const sCUR_FIELD_TEX_INFO* m_pTexInfo;
};

// An indoor sector has no mesh of its own: it is only prepared.
class CQelWSEMHDIndoor : public CQelWSESector, public CQelWSEPool<5>
{
public:
    CQelWSEMHDIndoor(CQelWorldSector* pSector, FILE* pFile, int iOffset)
        : CQelWSESector(1, 0.01f, pSector, pFile, iOffset)
    {}
    int Scheduling() override;

protected:
    void Read() override {}
};

// Written out by hand, like its indoor twin, because SectorObjectLoadFromFile takes a third
// argument, the world type, and so does not match SectorBlockReader.
class CQelWSEDoodads : public CQelWSESector, public CQelWSEPool<6>
{
public:
    CQelWSEDoodads(CQelWorldSector* pSector, FILE* pFile, int iOffset) : CQelWSESector(2, 0.5f, pSector, pFile, iOffset)
    {}

protected:
    void Read() override;
};

class CQelWSEDoodadsIndoor : public CQelWSESector, public CQelWSEPool<7>
{
public:
    CQelWSEDoodadsIndoor(CQelWorldSector* pSector, FILE* pFile, int iOffset)
        : CQelWSESector(2, 0.5f, pSector, pFile, iOffset)
    {}

protected:
    void Read() override;
};

// Makes a class whose reader is fixed at compile time and whose constructor is inherited, so the
// creator still chooses key, sector, file and offset. Pool numbers must not clash: 0 to 3 go to
// the field elements, 4 to 7 to the classes above and 8 to 23 to the steps below.
#define QEL_WSE_SECTOR_STEP(Name, Pool, UsedMs, Reader)                                                                \
    class Name : public CQelWSESectorStep<Pool, UsedMs, &CQelWorldSectorInfo::Reader>                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        using CQelWSESectorStep::CQelWSESectorStep;                                                                    \
    }

// Expands to a step on pool 8 with a used time of 10 / 1000 = 0.01f that calls
// SectorWaterLoadFromFile.
QEL_WSE_SECTOR_STEP(CQelWSEWater, 8, 10, SectorWaterLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSEShadow, 9, 250, SectorShadowLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSEEffect, 10, 250, SectorEffectLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSESE, 11, 100, SectorSoundEffectLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSESectorCull, 12, 10, SectorCullLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSETileTransparency, 13, 10, SectorTileTransparencyLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSEShoreLine, 14, 100, SectorShoreLineLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSEDecal, 15, 100, SectorDecalLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSEPlant, 16, 100, SectorPlantLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSEWorldLight, 17, 100, SectorWorldLightLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSEOccluder, 18, 100, SectorOccluderLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSEHeatHazeObject, 19, 100, SectorHeatHazeObjectLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSELightObject, 20, 100, SectorLightObjectLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSEDecalVolume, 21, 100, SectorDecalVolumeLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSEGameProperty, 22, 100, SectorGamePropertyLoadFromFile);
QEL_WSE_SECTOR_STEP(CQelWSEDojo, 23, 10, SectorDojoLoadFromFile);

#undef QEL_WSE_SECTOR_STEP
