// Which trigger NPCs stand near a point: one grid per world, made from the
// world's record and filled once a game session.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "VyrClient/Lib/QelSimulation/triggers/VyrTSWorldMng.h"

struct sWORLD_TBLDAT;

class CVyrTSEntityFastFinder
{
public:
    ~CVyrTSEntityFastFinder() { Delete(); }

    bool Create()
    {
        Delete();
        return true;
    }
    void Delete() { m_mapWorld.clear(); }

    // The world's grid, made on first call; null for a record whose field is not finite.
    CVyrTSWorldMng* CreateWorldMng(const sWORLD_TBLDAT& world);
    CVyrTSWorldMng* FindWorldMng(std::uint32_t worldTblidx) const;
    // A grid this finder does not hold is left alone.
    void DeleteWorldMng(CVyrTSWorldMng* grid);

private:
    std::map<std::uint32_t, std::unique_ptr<CVyrTSWorldMng>> m_mapWorld;
};
