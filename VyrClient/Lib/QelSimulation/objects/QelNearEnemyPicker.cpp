// The nearest enemy within reach.
#include "VyrClient/Lib/QelSimulation/objects/QelNearEnemyPicker.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

#include <cmath>

// Measures each candidate's straight-line distance in three dimensions and keeps it only if it is
// within kReach and strictly nearer than the best so far. Exactly 50 still counts.
void CQelNearEnemyPicker::Offer(CQelSobActor* candidate)
{
    if (!candidate)
        return;
    const RwV3d at = candidate->GetPosition();
    const float dx = at.x - m_vFrom.x, dy = at.y - m_vFrom.y, dz = at.z - m_vFrom.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (distance > kReach || distance >= m_fBest)
        return;
    m_fBest = distance;
    m_pNearest = candidate;
}
