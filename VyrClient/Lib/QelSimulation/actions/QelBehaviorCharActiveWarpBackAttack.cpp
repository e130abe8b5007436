/*
 * Moves the user to the final location and gives it the target's own direction; a null target
 * leaves the user untouched.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharActiveWarpBackAttack.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "engine/types/RwMatrixRules.h"

QEL_DEFINE_FREELIST(CQelBehaviorCharActiveWarpBackAttack)

void CQelBehaviorCharActiveWarpBackAttack::OnTrigger(CQelSob* target)
{
    if (!target)
        return;
    m_pActor->SetPosition(&m_vFinalLoc);
    const RwV3d facing = target->GetDirection();
    m_pActor->SetDirection(&facing);
}
