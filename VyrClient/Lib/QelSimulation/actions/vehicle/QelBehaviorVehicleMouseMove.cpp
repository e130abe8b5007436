/*
 * Drives the vehicle along a spline to the clicked point. Enter and UpdateData trace the path, and
 * Update ramps the speed and hands the frame's distance to MoveAlongPath. That method turns the
 * distance travelled so far into a fraction of the path, then corrects the point for hover and
 * collision. The follow move shares this stepping, so a change here affects both.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleMouseMove.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorVehicleMouseMove)

namespace vehiclemousemove_detail {

constexpr float kShortestPath = 0.0001f;

RwV3d Flat(RwV3d v)
{
    return {v.x, 0.0f, v.z};
}

// Vectors of length 0.0001 or less give the fallback, so there is no division by a value near
// zero.
RwV3d Unit(RwV3d v, RwV3d fallback)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length <= 0.0001f ? fallback : RwV3d{v.x / length, v.y / length, v.z / length};
}

} // namespace vehiclemousemove_detail

void CQelBehaviorVehicleMouseMove::Enter()
{
    CQelBehaviorVehicleMoveBase::Enter();
    m_fTravelled = 0.0f;
    // The base Enter has to run first, because it copies the move data that holds the destination.
    InitTraceOfMoving(m_sMoveStuff.vDest);
}

void CQelBehaviorVehicleMouseMove::UpdateData()
{
    CQelBehaviorVehicleMoveBase::UpdateData();
    m_fTravelled = 0.0f;
    InitTraceOfMoving(m_sMoveStuff.vDest);
    m_sMoveStuff.byMoveFlags = 1;
}

void CQelBehaviorVehicleMouseMove::InitTraceOfMoving(RwV3d destination)
{
    namespace d = vehiclemousemove_detail;
    // The path is laid out at height 0, so its length is horizontal distance; the real height is
    // added on each step.
    const RwV3d from = d::Flat(m_pActor->GetPosition());
    const RwV3d to = d::Flat(destination);
    m_Path.Init();
    m_Path.AddNodePos(&from);
    const RwV3d towards{to.x - from.x, 0.0f, to.z - from.z};
    // A destination on the vehicle's own spot gets no swing node. That leaves two nodes, which
    // MoveAlongPath treats as a finished path.
    if (std::sqrt(towards.x * towards.x + towards.z * towards.z) > 0.0001f) {
        const RwV3d unit = d::Unit(towards, {0.0f, 0.0f, 1.0f});
        const RwV3d heading = d::Unit(d::Flat(m_pActor->GetDirection()), {0.0f, 0.0f, 1.0f});
        // From (0, 0) in x and z, facing along z with the destination at (10, 0), the swing node
        // is (2, 1).
        const RwV3d swing{from.x + 2.0f * unit.x + heading.x, 0.0f, from.z + 2.0f * unit.z + heading.z};
        m_Path.AddNodePos(&swing);
    }
    m_Path.AddNodePos(&to);
    m_Path.BuildSpline();
}

void CQelBehaviorVehicleMouseMove::Update(float elapsed)
{
    if (m_bStopped) {
        UpdateAnim();
        return;
    }
    UpdateServerSyncPosition(elapsed);
    UpdateVelocity(elapsed);
    MoveAlongPath(elapsed, m_fCurrSpeed * elapsed, false);
}

void CQelBehaviorVehicleMouseMove::MoveAlongPath(float elapsed, float distance, bool follow)
{
    const float length = m_Path.GetMaxDistance();
    // A path too short to walk (a click on the vehicle's own spot) is done.
    if (length <= vehiclemousemove_detail::kShortestPath || m_Path.GetNodeCount() < 3) {
        Stop();
        UpdateAnim();
        return;
    }
    m_fTravelled += distance;
    float fraction = m_fTravelled / length;
    // On reaching the end the step still goes on, so the vehicle is placed at the path's last
    // point and UpdateAnim plays the stop.
    if (fraction >= 1.0f) {
        Stop();
        fraction = 1.0f;
    }
    RwV3d dir{}, pos{};
    m_Path.GetPosAndDir(fraction, dir, pos);
    if (!follow) {
        pos.x += m_vCorrectionDir.x * m_fCorrectionStep;
        pos.z += m_vCorrectionDir.z * m_fCorrectionStep;
    }
    const RwV3d from = m_pActor->GetPosition();
    pos.y = HoverHeight(pos);
    const std::uint8_t key = m_sMoveStuff.byMoveFlags;
    bool refused = false;
    if (!IsTurnOnSpot(key)) {
        if (!Collide(pos, elapsed, &refused))
            return;
        // A refused step is taken back, so the next frame tries the same stretch again and the
        // path does not run ahead of the vehicle.
        if (refused)
            m_fTravelled -= distance;
    }
    UpdatePosition(from, pos);
    if (!follow && FallCheck(from, pos))
        return;
    if ((follow || !IsTurnOnSpot(key)) && LimitPositionChangeCheck(elapsed, pos)) {
        SetFinish(1);
        return;
    }
    // The heading turns towards the path's direction at a limited rate, so in a bend it can lag
    // behind the path.
    const RwV3d heading = UpdateActorDir(elapsed, m_pActor->GetDirection(), dir);
    m_pActor->SetDirection(&heading);
    m_pActor->SetPosition(&pos);
    CheckSwimming();
    UpdateSwimEffect();
    m_sMoveStuff.byMoveFlags = 1;
    UpdateAnim();
}
