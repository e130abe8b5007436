/*
 * Puts the target, when there is one, at the final location the skill move already holds.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharActivePull.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "engine/types/RwMatrixRules.h"

QEL_DEFINE_FREELIST(CQelBehaviorCharActivePull)

void CQelBehaviorCharActivePull::OnTrigger(CQelSob* target)
{
    if (target)
        target->SetPosition(&m_vFinalLoc);
}
