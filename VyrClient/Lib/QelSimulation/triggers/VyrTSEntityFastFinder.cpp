/*
 * Holds the grids in a map keyed by world tblidx, which owns them; callers get plain pointers that
 * last until DeleteWorldMng or Delete drops the grid.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSEntityFastFinder.h"

#include <cmath>

#include "shared/tables/WorldTable.h"

CVyrTSWorldMng* CVyrTSEntityFastFinder::CreateWorldMng(const sWORLD_TBLDAT& world)
{
    // A world already known returns its first grid, and the corners of the record passed now are
    // not looked at.
    if (const auto found = m_mapWorld.find(world.tblidx); found != m_mapWorld.end())
        return found->second.get();
    // Departure [trigger-grid-bounded]: a field corner that is not finite makes no grid; the cell
    // count would be undefined.
    const float corners[4] = {world.vStart.x, world.vStart.z, world.vEnd.x, world.vEnd.z};
    for (const float value : corners) {
        if (!std::isfinite(value))
            return nullptr;
    }
    auto grid = std::make_unique<CVyrTSWorldMng>(corners[0], corners[1], corners[2], corners[3]);
    return m_mapWorld.emplace(world.tblidx, std::move(grid)).first->second.get();
}

CVyrTSWorldMng* CVyrTSEntityFastFinder::FindWorldMng(std::uint32_t worldTblidx) const
{
    const auto found = m_mapWorld.find(worldTblidx);
    return found == m_mapWorld.end() ? nullptr : found->second.get();
}

void CVyrTSEntityFastFinder::DeleteWorldMng(CVyrTSWorldMng* grid)
{
    // The map is keyed by world, not by grid, so the pointer is searched for; the loop ends at the
    // erase, which invalidates the iterator.
    for (auto it = m_mapWorld.begin(); it != m_mapWorld.end(); ++it) {
        if (it->second.get() == grid) {
            m_mapWorld.erase(it);
            return;
        }
    }
}
