/*
 * Moves the user to the final location, then turns it towards the target; without a target neither
 * happens.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharActiveWarp.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "engine/types/RwMatrixRules.h"

QEL_DEFINE_FREELIST(CQelBehaviorCharActiveWarp)

void CQelBehaviorCharActiveWarp::OnTrigger(CQelSob* target)
{
    if (!target)
        return;
    m_pActor->SetPosition(&m_vFinalLoc);
    const RwV3d at = target->GetPosition();
    // Height is left out to keep the facing level: a target offset of (3, 5, 4) gives (0.6, 0,
    // 0.8).
    const RwV3d facing = rwV3dUnit(RwV3d{at.x - m_vFinalLoc.x, 0.0f, at.z - m_vFinalLoc.z});
    m_pActor->SetDirection(&facing);
}
