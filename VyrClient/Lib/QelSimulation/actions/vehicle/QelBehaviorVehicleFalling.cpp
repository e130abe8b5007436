/*
 * Drops the vehicle under gravity while it drifts along the direction stored when it left the
 * edge. Update moves it, corrects the step for collisions and steps the phase from falling through
 * landing to over; LandingCheck starts the landing animation and effect shortly before contact. A
 * landing in water finishes in Update, one on ground when HandleEvents sees the landing animation
 * end. The start values come from the falling data that the vehicle moves' FallCheck fills in.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleFalling.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicCollision.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/rules/QelMoveDestination.h"

#include <algorithm>
#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorVehicleFalling)

void CQelBehaviorVehicleFalling::Enter()
{
    AttachPlayer(m_pActor->GetOwnerID(), m_pActor->GetSerialID());
    RwV3d heading = m_pActor->GetDirection();
    // Any slope tilt is dropped, so the fall starts level.
    heading.y = 0.0f;
    m_pActor->SetDirection(&heading);
    m_vStart = m_pActor->GetPosition();
    if (const CQelBeCharData* data = m_pActor->GetBehaviorData()) {
        m_vFallDir = data->sFallingStuff.vDir;
        m_fLandingHeight = data->sFallingStuff.fLandingHeight;
        // With a top speed of 12, FallCheck stores 12 and the drift is 6; for a backward move it
        // stores 6 and the drift is 3.
        m_fHorizSpeed = data->sFallingStuff.fFallSpeed * 0.5f;
    }
}

void CQelBehaviorVehicleFalling::Exit()
{
    DetachPlayer();
}

float CQelBehaviorVehicleFalling::GroundHeight(const RwV3d& at)
{
    const auto* vehicle = dynamic_cast<const CQelSobVehicle*>(m_pActor);
    return vehicle ? vehicle->GetStandHeight(at, m_sHeightStuff) : at.y;
}

void CQelBehaviorVehicleFalling::Update(float elapsed)
{
    if (m_byPhase == 4)
        return;
    // The speed changes before the position does: a first frame of 0.1 seconds gives a speed of
    // -1.1 and a drop of 0.11.
    m_fVertSpeed -= kGravity * elapsed;
    const RwV3d from = m_pActor->GetPosition();
    RwV3d pos{from.x + m_vFallDir.x * m_fHorizSpeed * elapsed, from.y + m_fVertSpeed * elapsed,
              from.z + m_vFallDir.z * m_fHorizSpeed * elapsed};
    const float ground = GroundHeight(pos);
    RwV3d corrected = pos;
    int stop = 0;
    const int result = Logic_VehicleCollisionEx(dynamic_cast<CQelSobVehicle*>(m_pActor), &pos, m_fHorizSpeed, corrected,
                                                stop, elapsed);
    // Collisions change only x and z. A blocked vehicle keeps its old spot and goes on falling, so
    // it still reaches the ground.
    if (result == 2) {
        pos.x = from.x;
        pos.z = from.z;
    } else if (result == 1) {
        pos.x = corrected.x;
        pos.z = corrected.z;
    }
    if (m_byPhase == 0) {
        const float dx = pos.x - m_vStart.x, dy = pos.y - m_vStart.y, dz = pos.z - m_vStart.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) > 1.0f) {
            Vehicle_Anim_Run();
            m_byPhase = 1;
        }
    }
    if (m_byPhase <= 1)
        LandingCheck(pos);
    // The landing height plus 1 is the landing line. With a landing height of 5 the line is 6:
    // over ground at 7 the vehicle lands at 7 or lower, over ground at 5 it has to be below 5.
    const float landing = m_fLandingHeight + 1.0f;
    const bool landed = landing < ground ? pos.y <= ground : pos.y < landing && pos.y < ground;
    if (landed) {
        pos.y = ground;
        // Tested before the phase becomes 4, which would hide that this was a water landing.
        if (m_byPhase == 3)
            SetFinish(1);
        m_byPhase = 4;
    }
    const RwV3d heading = m_pActor->GetDirection();
    CQelVector newHeading, unused;
    const std::uint8_t key = m_pActor->GetBehaviorData() ? m_pActor->GetBehaviorData()->sMoveStuff.byMoveFlags : 0;
    // Only the new heading is used; the position was already worked out above.
    QelGetDestination_Jump(heading.x, heading.y, heading.z, m_fVertSpeed, pos.x, pos.y, pos.z, m_vFallDir.x,
                           m_vFallDir.z, key, m_MsCarry.Take(elapsed), 1.0f, &newHeading, &unused);
    const RwV3d dir{newHeading.x, 0.0f, newHeading.z};
    m_pActor->SetPosition(&pos);
    m_pActor->SetDirection(&dir);
}

void CQelBehaviorVehicleFalling::LandingCheck(const RwV3d& position)
{
    const float landing = m_fLandingHeight + 1.0f;
    // Has to come before the swimming test, which reads the heights this call leaves in
    // m_sHeightStuff.
    const float ground = GroundHeight(position);
    // Too early while still above the landing line, or more than 0.25 above the ground. With
    // ground at 5 and the line at 6, a height of 5.3 waits and 5.2 starts the landing.
    if ((landing >= ground && position.y >= landing) || position.y > ground + 0.25f)
        return;
    const bool water =
        Logic_IsSwimming(m_pActor, &position, m_sHeightStuff.fTerrainHeight, m_sHeightStuff.fWaterHeight);
    Vehicle_Anim_Landing();
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy()) {
        const RwV3d at{position.x, ground, position.z};
        proxy->CreatePLEffect(water ? "GME_Vehicle_LandingWater" : "GME_Smoke_JumpLanding", &at, 0);
    }
    // Leaving phases 0 and 1 keeps Update from calling this again, so animation and effect start
    // once.
    m_byPhase = water ? 3 : 2;
}

int CQelBehaviorVehicleFalling::HandleEvents(RWS::CMsg& msg)
{
    UpdateEvent(msg);
    if (msg.Id == g_EventAnimEnd && msg.pData &&
        static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey == VEHICLE_LANDING)
        SetFinish(1);
    return 1;
}
