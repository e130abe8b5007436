// CQelBehaviorProjBeam: its flight.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjBeam.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorProjBeam)

CQelBehaviorProjBeam::CQelBehaviorProjBeam()
{
    SetBehaviorIdentity(2001, "Behavior_ProjBeam");
}

CQelBehaviorBase* CQelBehaviorProjBeam::CreateBehaviorFactory()
{
    return new CQelBehaviorProjBeam;
}

void CQelBehaviorProjBeam::DestroyBehaviorFactory(CQelBehaviorBase* behavior)
{
    delete behavior;
}

void CQelBehaviorProjBeam::Update(float elapsed)
{
    // The target itself is not consulted, so losing it does not stop the beam.
    const RwV3d point = Projectile()->GetTargetPoint();
    const RwV3d pos = m_pActor->GetPosition();
    const RwV3d delta{point.x - pos.x, point.y - pos.y, point.z - pos.z};
    const float remaining = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    const float step = Projectile()->GetSpeed() * elapsed;
    // The first test keeps the division below from dividing by zero when the beam is already at
    // the point. With 10 left, speed 20 and elapsed 0.25, the step is 5 and the scale 0.5, so it
    // moves half way. A step longer than the rest falls through and lands on the point without
    // overshooting.
    if (remaining > 0.0f && step <= remaining) {
        const float scale = step / remaining;
        Place(RwV3d{pos.x + delta.x * scale, pos.y + delta.y * scale, pos.z + delta.z * scale});
        return;
    }
    Place(point);
    m_bFinish = 1;
}
