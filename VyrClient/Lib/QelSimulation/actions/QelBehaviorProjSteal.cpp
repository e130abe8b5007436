// CQelBehaviorProjSteal: its flight.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjSteal.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

QEL_DEFINE_FREELIST(CQelBehaviorProjSteal)

CQelBehaviorProjSteal::CQelBehaviorProjSteal()
{
    SetBehaviorIdentity(2010, "Behavior_ProjSteal");
}

CQelBehaviorBase* CQelBehaviorProjSteal::CreateBehaviorFactory()
{
    return new CQelBehaviorProjSteal;
}

void CQelBehaviorProjSteal::DestroyBehaviorFactory(CQelBehaviorBase* behavior)
{
    delete behavior;
}

// Puts the shot at its start: 0.9 of the source's height above the source's position, pointing
// straight up. A source 2 units tall at y 10 gives y 11.8; without a proxy the height counts as 0
// and the shot starts at the position itself. With no source it finishes at once.
void CQelBehaviorProjSteal::Enter()
{
    m_fTargetHeight = ReadTargetHeight();
    CQelSob* source = Source();
    if (!source) {
        m_bFinish = 1;
        return;
    }
    Projectile()->SetSpeed(0.5f);
    const float height = source->GetSobProxy() ? source->GetSobProxy()->GetPLEntityHeight() : 0.0f;
    const RwV3d at = source->GetPosition();
    const RwV3d up{0.0f, 1.0f, 0.0f};
    Place(RwV3d{at.x, at.y + 0.9f * height, at.z}, &up);
}

// Runs in two stages, and m_bStriking is never reset, so the rise can't resume. The target is
// checked first because UpdateStrike uses it without a check of its own.
void CQelBehaviorProjSteal::Update(float elapsed)
{
    if (!Target()) {
        m_bFinish = 1;
        return;
    }
    if (m_bStriking) {
        UpdateStrike(elapsed);
        return;
    }
    CQelSobProjectile* projectile = Projectile();
    m_fWaitTime += elapsed;
    // The frame that reaches the rise time only halves the speed and switches stage; the first
    // strike step comes with the next Update.
    if (m_fWaitTime >= kRiseTime) {
        m_bStriking = 1;
        projectile->SetSpeed(projectile->GetSpeed() * 0.5f);
        return;
    }
    // Speed grows by half of itself per second, compounding frame by frame. A frame of 0.1 s takes
    // 0.5 to 0.525, and the climb then uses half the new speed: 0.02625 units.
    projectile->SetSpeed(projectile->GetSpeed() * (1.0f + 0.5f * elapsed));
    RwV3d pos = m_pActor->GetPosition();
    pos.y += projectile->GetSpeed() * 0.5f * elapsed;
    Place(pos);
}

void CQelBehaviorProjSteal::UpdateStrike(float elapsed)
{
    CQelSobProjectile* projectile = Projectile();
    CQelSob* target = Target();
    RwV3d aim = target->GetPosition();
    aim.y += 0.5f * (target->GetSobProxy() ? target->GetSobProxy()->GetPLEntityHeight() : 0.0f);
    // The turn argument scales with the speed, so the two keep their ratio while the shot
    // accelerates.
    const SHoming step = HomingStep(aim, elapsed, projectile->GetSpeed() * kTurnRate, projectile->GetSpeed());
    // This point has the aim's x and z but the height of the step itself, moved 0.01 further up or
    // down the way the shot is heading. On arrival the shot is placed here, so it ends at the
    // height it had reached and not at the aim's.
    const RwV3d plane{aim.x, step.vPos.y + (step.vDir.y < 0.0f ? -0.01f : 0.01f), aim.z};
    if (!IsArrived(step.vPos, step.vDir, plane)) {
        // Raised only after the step was computed, so the new speed counts from the next frame.
        projectile->SetSpeed(projectile->GetSpeed() * (1.0f + elapsed));
        Place(step.vPos, &step.vDir);
        return;
    }
    Place(plane);
    m_bFinish = 1;
}
