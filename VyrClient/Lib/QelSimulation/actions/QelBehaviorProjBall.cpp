// CQelBehaviorProjBall: its flight.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjBall.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

QEL_DEFINE_FREELIST(CQelBehaviorProjBall)

CQelBehaviorProjBall::CQelBehaviorProjBall()
{
    SetBehaviorIdentity(2000, "Behavior_ProjBall");
}

CQelBehaviorBase* CQelBehaviorProjBall::CreateBehaviorFactory()
{
    return new CQelBehaviorProjBall;
}

void CQelBehaviorProjBall::DestroyBehaviorFactory(CQelBehaviorBase* behavior)
{
    delete behavior;
}

void CQelBehaviorProjBall::Enter()
{
    // Read once at launch and reused for every aim point, so a later change in the target's height
    // is not followed.
    m_fTargetHeight = ReadTargetHeight();
}

void CQelBehaviorProjBall::Update(float elapsed)
{
    CQelSob* target = Target();
    // A lost target ends the flight where the ball is, without a last placement.
    if (!target) {
        m_bFinish = 1;
        return;
    }
    // Worked out anew in each frame, which is what makes the ball follow a moving target.
    const RwV3d aim = AimPoint(*target, Projectile()->GetHitTargetHeight(), m_fTargetHeight);
    const SHoming step = HomingStep(aim, elapsed, 1.0f, Projectile()->GetSpeed());
    if (!IsArrived(step.vPos, step.vDir, aim)) {
        Place(step.vPos, &step.vDir);
        return;
    }
    // On arrival the ball is put exactly on the aim point instead of the computed step, and no new
    // direction is passed.
    Place(aim);
    m_bFinish = 1;
}
