// CQelBehaviorCharSplineMove: the spline player set up from the move
// request, the run or walk it shows, and the end of the move.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSplineMove.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/direction/QelDTContainer.h"
#include "VyrClient/Lib/QelSimulation/direction/QelDTSplineNode.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelCharacterAnimId.h"

// Hands the actor's movement to a spline node built from the move request in the behaviour data.
// Enter looks up the spline by name, sets the node up for ground or air and picks the matching
// animation. Update then drives the node until it reports its end. Both a failed lookup and a
// completed move set byMoveResult to 0 and finish the behaviour.
QEL_DEFINE_FREELIST(CQelBehaviorCharSplineMove)

CQelBehaviorCharSplineMove::CQelBehaviorCharSplineMove() = default;

// Defined here, where CQelDTSplineNode is complete; the header only declares it, and unique_ptr
// needs the full type to delete the node.
CQelBehaviorCharSplineMove::~CQelBehaviorCharSplineMove() = default;

void CQelBehaviorCharSplineMove::Enter()
{
    SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    CQelDTContainer* container = API_GetDTContainter();
    m_pSpline = container ? container->Find(move.chSplineName) : nullptr;
    if (!m_pSpline) {
        move.byMoveResult = 0;
        m_bFinish = 1;
        CQelBehaviorBase::Enter();
        return;
    }
    // A fresh node for each move, so no progress of an earlier spline carries over.
    m_pSplineNode = std::make_unique<CQelDTSplineNode>();
    if (move.bSplineGroundCheck)
        m_pSplineNode->SetDataGroundMove(m_pSpline, m_pActor, move.vCurrLoc);
    else
        m_pSplineNode->SetDataFlyMove(m_pSpline, m_pActor, move.vCurrLoc);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy()) {
        // The staff comes first: an actor with a staff shows the staff run even when the request
        // asks for a walk.
        const unsigned int anim = Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(m_pActor))
                                      ? NML_STAFF_FRONT_RUN
                                  : move.bSplineRunMove ? RUN_FRONT
                                                        : WALK_FRONT;
        if (proxy->GetBaseAnimationKey() != anim)
            proxy->SetBaseAnimation(anim, 1, 0.0f);
    }
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharSplineMove::Update(float elapsed)
{
    if (!m_pSplineNode || m_bFinish)
        return;
    m_pSplineNode->Update(elapsed);
    if (m_pSplineNode->IsFinish()) {
        m_pActor->GetBehaviorData()->sMoveStuff.byMoveResult = 0;
        m_bFinish = 1;
    }
}
