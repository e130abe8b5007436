/*
 * Moves the vehicle one step per frame from the direction keys held in its move data. The shared
 * move rule gives the heading and destination, which then pass through hover, collision, slope,
 * fall and stuck checks before anything is written to the actor. A check that ends the move
 * returns early, leaving the actor where it was.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleKeyboardMove.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "shared/rules/QelMoveDestination.h"

QEL_DEFINE_FREELIST(CQelBehaviorVehicleKeyboardMove)

void CQelBehaviorVehicleKeyboardMove::Update(float elapsed)
{
    if (m_bStopped) {
        UpdateAnim();
        return;
    }
    // Clearing the flag makes the next call set the correction step to 0.
    m_bCorrection = 0;
    UpdateServerSyncPosition(elapsed);
    UpdateVelocity(elapsed);
    const RwV3d from = m_pActor->GetPosition();
    const RwV3d heading = m_pActor->GetDirection();
    const std::uint8_t key = m_sMoveStuff.byMoveFlags;
    CQelVector newHeading, destination;
    QelGetDestination_Keyboard(heading.x, heading.y, heading.z, m_fCurrSpeed, from.x, from.y, from.z, key,
                               m_MsCarry.Take(elapsed), 1.0f, &newHeading, &destination);
    RwV3d dest{destination.x, destination.y, destination.z};
    RwV3d dir{newHeading.x, 0.0f, newHeading.z};
    dest.y = HoverHeight(dest);
    // Collide has already finished the behavior when it returns false.
    if (!IsTurnOnSpot(key) && !Collide(dest, elapsed))
        return;
    const RwV3d hovered = UpdatePosition(from, dest);
    RwV3d slopePos = hovered;
    const RwV3d tilted = UpdateActorSlop(elapsed, dir, hovered, heading.y, slopePos);
    if (FallCheck(from, hovered))
        return;
    if (!IsTurnOnSpot(key) && LimitPositionChangeCheck(elapsed, dest)) {
        SetFinish(1);
        return;
    }
    // x and z come from the slope check, the height from the hover step.
    const RwV3d at{slopePos.x, hovered.y, slopePos.z};
    m_pActor->SetDirection(&tilted);
    m_pActor->SetPosition(&at);
    CheckSwimming();
    UpdateSwimEffect();
    UpdateAnim();
}

int CQelBehaviorVehicleKeyboardMove::HandleEvents(RWS::CMsg& msg)
{
    CQelBehaviorVehicleMoveBase::HandleEvents(msg);
    // The next Update plays the stop animation, and its end finishes the move.
    if (msg.Id == g_EventKeyboardMoveStop)
        Stop();
    return 1;
}
