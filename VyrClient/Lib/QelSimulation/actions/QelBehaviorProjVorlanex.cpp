// CQelBehaviorProjVorlanex: its flight.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjVorlanex.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "shared/maths/QelMath.h"

QEL_DEFINE_FREELIST(CQelBehaviorProjVorlanex)

CQelBehaviorProjVorlanex::CQelBehaviorProjVorlanex()
{
    SetBehaviorIdentity(2002, "Behavior_ProjVorlanex");
}

CQelBehaviorBase* CQelBehaviorProjVorlanex::CreateBehaviorFactory()
{
    return new CQelBehaviorProjVorlanex;
}

void CQelBehaviorProjVorlanex::DestroyBehaviorFactory(CQelBehaviorBase* behavior)
{
    delete behavior;
}

// Has to be called before Enter, which reads the angles once to choose the launch direction. Later
// calls don't alter the flight.
void CQelBehaviorProjVorlanex::SetAngle(float x, float y)
{
    m_bAngle = 1;
    m_fAngleX = x;
    m_fAngleY = y;
}

// Only turns the actor to its launch direction; the position is left alone. Update then bends the
// flight back towards the target.
void CQelBehaviorProjVorlanex::Enter()
{
    m_fTargetHeight = ReadTargetHeight();
    const RwV3d d = m_pActor->GetDirection();
    RwV3d launch;
    if (m_bAngle) {
        float pitch = 0.0f, heading = 0.0f;
        CQelMath::LineToAngleXY(&d, pitch, heading);
        // The given angles are offsets added to the pitch and heading the actor already has, not
        // absolute angles.
        launch = ForwardOf(pitch + m_fAngleX, heading + m_fAngleY);
    } else {
        const RwV3d side = Normalised(RwV3d{-d.z, 0.0f, d.x}); // d x up
        // The cross product of side and d, which is at right angles to both. For d = (0, 0, 1),
        // side is (-1, 0, 0) and up is (0, 1, 0).
        const RwV3d up =
            Normalised(RwV3d{side.y * d.z - side.z * d.y, side.z * d.x - side.x * d.z, side.x * d.y - side.y * d.x});
        // The create option picks the side: 0 goes towards side, any other value the opposite way.
        // The magnitude is at least 0.3, so the shot never leaves straight ahead. With d = (0, 0,
        // 1), r1 = 0.5 and r2 = 0 the launch is (-0.5, 0, 1) before it is normalised.
        const float r1 = UniformRandom(0.3f, 0.7f) * (Projectile()->GetCreateOption() == 0 ? 1.0f : -1.0f);
        // The range leans upwards: up to 0.5 above the line but only 0.2 below it.
        const float r2 = UniformRandom(-0.2f, 0.5f);
        launch = Normalised(
            RwV3d{d.x + r1 * side.x + r2 * up.x, d.y + r1 * side.y + r2 * up.y, d.z + r1 * side.z + r2 * up.z});
    }
    m_pActor->SetDirection(&launch);
}

void CQelBehaviorProjVorlanex::Update(float elapsed)
{
    CQelSob* target = Target();
    if (!target) {
        m_bFinish = 1;
        return;
    }
    CQelSobProjectile* projectile = Projectile();
    const RwV3d aim = AimPoint(*target, projectile->GetHitTargetHeight(), m_fTargetHeight);
    // The turn argument is 0.26 of the speed, so a speed of 50 gives 13, and it grows along with
    // the speed as the shot accelerates.
    const SHoming step = HomingStep(aim, elapsed, projectile->GetSpeed() * 13.0f / 50.0f, projectile->GetSpeed());
    if (!IsArrived(step.vPos, step.vDir, aim)) {
        projectile->SetSpeed(projectile->GetSpeed() * (1.0f + elapsed));
        Place(step.vPos, &step.vDir);
        return;
    }
    // The end point is scattered by up to 1 unit in height only; x and z are exactly the aim's.
    Place(RwV3d{aim.x, aim.y + UniformRandom(-1.0f, 1.0f), aim.z});
    m_bFinish = 1;
}
