/*
 * Drives the vehicle after a target object by reusing the mouse move's path stepping. Each Update
 * first checks the target through UpdateTargetPos, which retraces the path when needed and reports
 * when the chase is over. Then the speed is ramped and one step is taken.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleFollowMove.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

#include <algorithm>
#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorVehicleFollowMove)

namespace vehiclefollow_detail {

// The larger of width and depth stands in for the object's size; without a proxy it is 0.
float Reach(CQelSob* object)
{
    CQelSobProxy* proxy = object ? object->GetSobProxy() : nullptr;
    return proxy ? std::max(proxy->GetPLEntityWidth(), proxy->GetPLEntityDepth()) : 0.0f;
}

float FlatDistance(RwV3d a, RwV3d b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.z - a.z) * (b.z - a.z));
}

} // namespace vehiclefollow_detail

void CQelBehaviorVehicleFollowMove::Enter()
{
    CQelBehaviorVehicleMouseMove::Enter();
    // Starting from the vehicle's own position makes a target 1 or more away count as moved, so
    // the first check traces a path to it.
    m_vTargetPos = m_pActor->GetPosition();
    if (!UpdateTargetPos())
        Stop();
}

int CQelBehaviorVehicleFollowMove::UpdateTargetPos()
{
    namespace d = vehiclefollow_detail;
    CQelSob* target = CQelSobManager::Find(m_sMoveStuff.hFollowSerialId);
    if (!target)
        return 0;
    const RwV3d at = target->GetPosition();
    const float dx = at.x - m_vTargetPos.x, dy = at.y - m_vTargetPos.y, dz = at.z - m_vTargetPos.z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) >= 1.0f) {
        m_vTargetPos = at;
        // The new path begins at the vehicle, so the distance along it starts over.
        m_fTravelled = 0.0f;
        InitTraceOfMoving(m_vTargetPos);
    }
    const float distance = d::FlatDistance(m_pActor->GetPosition(), at);
    // With reaches of 3 and 1, the chase ends at a distance of 4.
    if (distance <= d::Reach(m_pActor) + d::Reach(target))
        return 0;
    m_bNear = distance < kNearDistance;
    return 1;
}

void CQelBehaviorVehicleFollowMove::Update(float elapsed)
{
    if (m_bStopped) {
        UpdateAnim();
        return;
    }
    if (!UpdateTargetPos()) {
        Stop();
        UpdateAnim();
        return;
    }
    UpdateVelocity(elapsed);
    // Halving the step and not m_fCurrSpeed leaves the ramp and the choice of animation unchanged.
    MoveAlongPath(elapsed, m_fCurrSpeed * elapsed * (m_bNear ? 0.5f : 1.0f), true);
}
