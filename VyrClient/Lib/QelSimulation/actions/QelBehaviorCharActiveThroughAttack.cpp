/*
 * Places the user itself at the final location; the target isn't consulted, so a null one changes
 * nothing.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharActiveThroughAttack.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "engine/types/RwMatrixRules.h"

QEL_DEFINE_FREELIST(CQelBehaviorCharActiveThroughAttack)

void CQelBehaviorCharActiveThroughAttack::OnTrigger([[maybe_unused]] CQelSob* target)
{
    m_pActor->SetPosition(&m_vFinalLoc);
}
