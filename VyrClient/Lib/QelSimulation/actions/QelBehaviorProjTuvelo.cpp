// CQelBehaviorProjTuvelo: its flight.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjTuvelo.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "shared/maths/QelMath.h"

#include <algorithm>
#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorProjTuvelo)

CQelBehaviorProjTuvelo::CQelBehaviorProjTuvelo()
{
    SetBehaviorIdentity(2005, "Behaviot_ProjTuvelo");
}

CQelBehaviorBase* CQelBehaviorProjTuvelo::CreateBehaviorFactory()
{
    return new CQelBehaviorProjTuvelo;
}

void CQelBehaviorProjTuvelo::DestroyBehaviorFactory(CQelBehaviorBase* behavior)
{
    delete behavior;
}

void CQelBehaviorProjTuvelo::Enter()
{
    m_fTargetHeight = ReadTargetHeight();
}

// Phase 0 homes in until the shot is within three target heights, then phase 1 swings it round the
// aim point until 180 degrees have been turned. The aim is worked out afresh each frame, so the
// circle follows a moving target.
void CQelBehaviorProjTuvelo::Update(float elapsed)
{
    CQelSob* target = Target();
    if (!target) {
        m_bFinish = 1;
        return;
    }
    const RwV3d aim = AimPoint(*target, Projectile()->GetHitTargetHeight(), m_fTargetHeight);
    const SHoming step = HomingStep(aim, elapsed, 1.0f, Projectile()->GetSpeed());
    const RwV3d pos = m_pActor->GetPosition();
    const RwV3d away{pos.x - aim.x, pos.y - aim.y, pos.z - aim.z};
    const float distance = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
    if (m_byPhase == 0) {
        // The distance is the one from before this frame's step. The step is still placed below,
        // so circling starts with the next Update.
        if (distance <= 3.0f * m_fTargetHeight)
            m_byPhase = 1;
        Place(step.vPos, &step.vDir);
        return;
    }
    // The swing runs at 720 degrees per second, half a turn in 0.25 s. Frames of 0.1 s add 72
    // degrees each, so the total goes 72, 144, 216 and the third frame finishes. The cap keeps one
    // long frame from turning more than half a circle.
    const float increment = std::min(720.0f * elapsed, 180.0f);
    m_fTurnAngle += increment;
    const RwV3d flat = Normalised(RwV3d{away.x, 0.0f, away.z});
    // Only this frame's increment is applied, not the total, because the offset from the aim is
    // measured again from the current position every frame.
    const float rad = increment * CQelMath::DegToRad;
    // Rotation about the vertical axis: at 90 degrees an offset of (1, 0, 0) becomes (0, 0, -1).
    const RwV3d turned{flat.x * std::cos(rad) + flat.z * std::sin(rad), 0.0f,
                       -flat.x * std::sin(rad) + flat.z * std::cos(rad)};
    const RwV3d next{aim.x + turned.x * distance, aim.y + (aim.y - pos.y) * 4.0f * elapsed,
                     aim.z + turned.z * distance};
    if (m_fTurnAngle >= 180.0f) {
        Place(next);
        m_bFinish = 1;
        return;
    }
    // While circling, the homing step supplies only the direction; its position is not used.
    Place(next, &step.vDir);
}
