// Arena and stage rectangles.
#include "VyrClient/Lib/QelSimulation/content/QelArenaArea.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/WorldTable.h"

#include <algorithm>
#include <cmath>

CQelArenaArea::CQelArenaArea(const sWORLD_TBLDAT& world)
    : m_Arena(Normalised(world.vOutSideBattleStartLoc.x, world.vOutSideBattleStartLoc.z, world.vOutSideBattleEndLoc.x,
                         world.vOutSideBattleEndLoc.z)),
      m_Stage(
          Normalised(world.vBattleStartLoc.x, world.vBattleStartLoc.z, world.vBattleEndLoc.x, world.vBattleEndLoc.z))
{}

std::optional<CQelArenaArea> CQelArenaArea::OfActiveWorld(std::initializer_list<std::uint8_t> ruleTypes)
{
    CTableContainer* tables = API_GetTableContainer();
    CWorldTable* worlds = tables ? tables->GetWorldTable() : nullptr;
    const auto* world =
        worlds ? static_cast<const sWORLD_TBLDAT*>(worlds->FindData(Logic_GetActiveWorldTableId())) : nullptr;
    if (!world || std::find(ruleTypes.begin(), ruleTypes.end(), world->byWorldRuleType) == ruleTypes.end())
        return std::nullopt;
    return CQelArenaArea(*world);
}

CQelArenaArea::SRect CQelArenaArea::Normalised(float x1, float z1, float x2, float z2)
{
    return SRect{std::min(x1, x2), std::max(x1, x2), std::min(z1, z2), std::max(z1, z2)};
}

bool CQelArenaArea::SRect::Holds(const RwV3d& at) const
{
    return at.x >= minX && at.x <= maxX && at.z >= minZ && at.z <= maxZ;
}

bool CQelArenaArea::InArena(const RwV3d& at) const
{
    return m_Arena.Holds(at);
}

bool CQelArenaArea::RingOutMayGo(const RwV3d& from, const RwV3d& to) const
{
    if (!m_Stage.Holds(to))
        return true;
    const float cx = (m_Stage.minX + m_Stage.maxX) * 0.5f;
    const float cz = (m_Stage.minZ + m_Stage.maxZ) * 0.5f;
    return std::fabs(to.x - cx) > std::fabs(from.x - cx) && std::fabs(to.z - cz) > std::fabs(from.z - cz);
}
