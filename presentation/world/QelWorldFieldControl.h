// What the plants, the sky and the weather ask of the scene's field manager:
// the sector under a point and those around it, the sectors an engine sector
// covers, the field properties at a point and where the fields are laid out
// from; and what the world scheduler and its field steps ask of the manager
// that holds them: its layout, its fields, and to drop one. The field manager
// implements it.
#pragma once

#include <vector>

#include "engine/types/RwV3d.h"

struct RpWorldSector;
struct sQEL_FIELD_PROP;
class CQelWorldField;
class CQelWorldSector;

class CQelWorldFieldControl
{
public:
    virtual int GetSectorIdx(const RwV3d& vPos) const = 0;
    virtual int GetNeighborSectors(int iSectorIdx, std::vector<int>& vecOut) const = 0;
    virtual CQelWorldSector* GetSector(int iSectorIdx) const = 0;
    virtual void GetSectopMap(RpWorldSector* pWorldSector, std::vector<CQelWorldSector*>& vecOut) const = 0;
    virtual bool GetAFieldProp(const RwV3d& vPos, sQEL_FIELD_PROP& out) const = 0;
    // The field the layout starts from; -1 while no world is ready, 8 and 9 for the indoor layouts.
    virtual int GetDatumDir() const = 0;

    virtual bool IsIndoorLayout() const = 0;
    virtual CQelWorldField* GetField(int iField) const = 0;
    virtual bool IsFieldLoaded(int iField) const = 0;
    virtual bool DeleteFieldInMemory(int iField, int iFlag) = 0;

protected:
    CQelWorldFieldControl() = default;
    virtual ~CQelWorldFieldControl() = default;
};
