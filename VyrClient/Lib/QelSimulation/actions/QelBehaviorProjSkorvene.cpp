// CQelBehaviorProjSkorvene: its flight.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjSkorvene.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorProjSkorvene)

CQelBehaviorProjSkorvene::CQelBehaviorProjSkorvene()
{
    SetBehaviorIdentity(2003, "Behavior_ProjSkorvane");
}

CQelBehaviorBase* CQelBehaviorProjSkorvene::CreateBehaviorFactory()
{
    return new CQelBehaviorProjSkorvene;
}

void CQelBehaviorProjSkorvene::DestroyBehaviorFactory(CQelBehaviorBase* behavior)
{
    delete behavior;
}

namespace {
// (time, height) nodes of the bobbing curve, from (0, 0).
constexpr float kBobCurve[][2] = {{0.083f, 0.15f}, {0.168f, 0.25f},  {0.25f, 0.3f},    {0.333f, 0.25f},
                                  {0.417f, 0.15f}, {0.5f, 0.0f},     {0.583f, -0.15f}, {0.667f, -0.25f},
                                  {0.75f, -0.3f},  {0.833f, -0.25f}, {0.917f, -0.15f}, {1.0f, 0.0f}};
} // namespace

// Interpolates linearly between the two nodes around the phase. For 0.2915, half way from 0.25 to
// 0.333, the height is half way from 0.3 to 0.25, that is 0.275.
float CQelBehaviorProjSkorvene::BobHeight(float phase)
{
    float time = 0.0f, height = 0.0f;
    for (const auto& node : kBobCurve) {
        if (phase <= node[0])
            return height + (node[1] - height) * (phase - time) / (node[0] - time);
        time = node[0];
        height = node[1];
    }
    // A phase beyond the last node gets that node's height, 0.
    return height;
}

void CQelBehaviorProjSkorvene::Enter()
{
    // Must come before AimPoint below, which uses it.
    m_fTargetHeight = ReadTargetHeight();
    CQelSob* target = Target();
    // Nothing is placed without a target; the first Update then finishes the behaviour if there is
    // still none.
    if (!target)
        return;
    const RwV3d at = target->GetPosition();
    // Fixed at entry: while waiting, the projectile bobs around this point even if the target
    // walks away.
    m_vSpawnPos = RwV3d{at.x + m_vCreateOffset.x, at.y + m_vCreateOffset.y, at.z + m_vCreateOffset.z};
    const RwV3d aim = AimPoint(*target, Projectile()->GetHitTargetHeight(), m_fTargetHeight);
    const RwV3d dir = Normalised(RwV3d{aim.x - m_vSpawnPos.x, aim.y - m_vSpawnPos.y, aim.z - m_vSpawnPos.z});
    Place(m_vSpawnPos, &dir);
}

void CQelBehaviorProjSkorvene::Update(float elapsed)
{
    if (!Target()) {
        m_bFinish = 1;
        return;
    }
    if (m_bStriking)
        UpdateLoop(elapsed);
    else
        UpdateWait(elapsed);
}

void CQelBehaviorProjSkorvene::UpdateWait(float elapsed)
{
    m_fWaitTime += elapsed;
    // One full bob takes 1 / 0.35, about 2.86 units of time.
    m_fBobPhase += 0.35f * elapsed;
    // The strike starts with the next Update; in this frame the projectile keeps its last place.
    if (m_fWaitTime >= m_fDelayTime) {
        m_bStriking = 1;
        return;
    }
    // Keeps the fraction, so 1.2 becomes 0.2 and the phase stays within the curve.
    m_fBobPhase -= std::floor(m_fBobPhase);
    Place(RwV3d{m_vSpawnPos.x, m_vSpawnPos.y + BobHeight(m_fBobPhase), m_vSpawnPos.z});
}

void CQelBehaviorProjSkorvene::UpdateLoop(float elapsed)
{
    CQelSobProjectile* projectile = Projectile();
    // Target() can be dereferenced because Update has just checked it.
    const RwV3d aim = AimPoint(*Target(), projectile->GetHitTargetHeight(), m_fTargetHeight);
    // The third argument grows with the speed: at speed 50 it is 13.
    const SHoming step = HomingStep(aim, elapsed, projectile->GetSpeed() * 13.0f / 50.0f, projectile->GetSpeed());
    if (!IsArrived(step.vPos, step.vDir, aim)) {
        // Raised after the step, so it takes effect in the next frame and compounds: speed 10 with
        // elapsed 0.1 becomes 11, then 12.1.
        projectile->SetSpeed(projectile->GetSpeed() * (1.0f + elapsed));
        Place(step.vPos, &step.vDir);
        return;
    }
    // The final height varies by up to half a unit either way, so repeated hits do not all end at
    // the same point.
    Place(RwV3d{aim.x, aim.y + UniformRandom(-0.5f, 0.5f), aim.z});
    m_bFinish = 1;
}
