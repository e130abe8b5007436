#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSplineMove.h"

#include "VyrClient/Lib/QelSimulation/objects/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelBehaviorCharSplineMove)

// The direction splines are not read yet: every name is unknown and ends the move.
void CQelBehaviorCharSplineMove::Enter()
{
    m_pActor->GetBehaviorData()->sMoveStuff.byMoveResult = 0;
    m_bFinish = 1;
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharSplineMove::Update(float) {}
