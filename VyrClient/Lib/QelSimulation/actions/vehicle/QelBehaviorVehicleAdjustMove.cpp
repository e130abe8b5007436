/*
 * Glides the vehicle in a straight line from where it stands to the destination in its move data.
 * UpdateData fixes start, direction, speed and duration; Update derives each position from the
 * start and the elapsed time, so no error builds up from frame to frame. On arrival the stop
 * animation plays once, and HandleEvents finishes the behavior when it ends.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleAdjustMove.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "presentation/core/QelPLEvent.h"

#include <algorithm>
#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorVehicleAdjustMove)

CQelBehaviorVehicleAdjustMove::CQelBehaviorVehicleAdjustMove()
{
    SetBehaviorIdentity(0, "");
}

void CQelBehaviorVehicleAdjustMove::Enter()
{
    AttachPlayer(m_pActor->GetOwnerID(), m_pActor->GetSerialID());
    UpdateData();
}

void CQelBehaviorVehicleAdjustMove::UpdateData()
{
    if (const CQelBeCharData* data = m_pActor->GetBehaviorData())
        m_sAdjustStuff = data->sMoveStuff;
    m_vStart = m_pActor->GetPosition();
    const RwV3d to = m_sAdjustStuff.vDest;
    const float dx = to.x - m_vStart.x, dz = to.z - m_vStart.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    // A vehicle already at the destination gets a zero direction, which avoids dividing by zero.
    m_vDir = distance > 0.0f ? RwV3d{dx / distance, 0.0f, dz / distance} : RwV3d{0.0f, 0.0f, 0.0f};
    CQelSobActor* driver = GetDriver();
    m_fSpeed = Logic_GetFrontRunSpeed(driver ? driver : m_pActor);
    // No speed, no glide: the stop plays where the vehicle stands.
    m_fDuration = m_fSpeed > 0.0f ? distance / m_fSpeed : 0.0f;
    m_fElapsed = 0.0f;
    m_pActor->SetDirection(&m_sAdjustStuff.vDir);
    // Cleared so that data arriving after a stop starts a new glide with its own stop animation.
    m_bStopPlayed = 0;
}

void CQelBehaviorVehicleAdjustMove::Update(float elapsed)
{
    m_fElapsed += elapsed;
    if (m_fElapsed >= m_fDuration) {
        // Holding the time at the duration makes the position below come out at the destination
        // and not beyond it: 3 units at speed 6 take 0.5 seconds, and 6 times 0.5 is 3 again.
        m_fElapsed = m_fDuration;
        if (!m_bStopPlayed) {
            Vehicle_Anim_Stop();
            m_bStopPlayed = 1;
        }
    }
    RwV3d pos{m_vStart.x + m_vDir.x * m_fSpeed * m_fElapsed, m_vStart.y, m_vStart.z + m_vDir.z * m_fSpeed * m_fElapsed};
    RwV3d slopePos = pos;
    const RwV3d tilted = UpdateActorSlop(elapsed, m_sAdjustStuff.vDir, pos, 0.0f, slopePos);
    pos.y = HoverHeight(pos);
    m_pActor->SetDirection(&tilted);
    m_pActor->SetPosition(&pos);
}

int CQelBehaviorVehicleAdjustMove::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventAnimEnd && msg.pData &&
        static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey == VEHICLE_STOP)
        SetFinish(1);
    return 1;
}
