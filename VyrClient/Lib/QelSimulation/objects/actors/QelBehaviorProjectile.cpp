// The projectile behaviours' shared steps.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorProjectile.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/types/RwMatrixRules.h"
#include "shared/maths/QelMath.h"

#include <cmath>
#include <cstdlib>

// Looked up by id on each call and not kept, so a caller must test the result every time, as
// ReadTargetHeight does.
CQelSob* CQelBehaviorProjectile::Target() const
{
    return m_pActor ? Sob_Find(m_pActor->GetTargetID()) : nullptr;
}

CQelSob* CQelBehaviorProjectile::Source() const
{
    return m_pActor ? Sob_Find(m_pActor->GetOwnerID()) : nullptr;
}

float CQelBehaviorProjectile::ReadTargetHeight() const
{
    CQelSob* target = Target();
    return target && target->GetSobProxy() ? target->GetSobProxy()->GetPLEntityHeight() : 1.0f;
}

// Only the height changes: a hit height of 0.5 on a target 2.0 high aims 1.0 above its position.
RwV3d CQelBehaviorProjectile::AimPoint(const CQelSob& target, float hitHeight, float targetHeight)
{
    RwV3d aim = target.GetPosition();
    aim.y += hitHeight * targetHeight;
    return aim;
}

RwV3d CQelBehaviorProjectile::Normalised(const RwV3d& v)
{
    return rwV3dUnit(v);
}

// Needs an actor, which is read untested. The weight scales a pull toward the aim and is not an
// angle: flying along +z with the aim along +x, 0.1 elapsed and a weight of 5 give a turn of 0.5,
// so (0.5, 0, 1) is normalised to about (0.45, 0, 0.89). At speed 20 the step is then 2 units
// along that new direction.
CQelBehaviorProjectile::SHoming CQelBehaviorProjectile::HomingStep(const RwV3d& aim, float elapsed, float weight,
                                                                   float speed) const
{
    const RwV3d pos = m_pActor->GetPosition();
    const RwV3d dir = m_pActor->GetDirection();
    const RwV3d toward = Normalised(RwV3d{aim.x - pos.x, aim.y - pos.y, aim.z - pos.z});
    const float turn = elapsed * weight;
    const RwV3d newDir = Normalised(RwV3d{dir.x + toward.x * turn, dir.y + toward.y * turn, dir.z + toward.z * turn});
    const float step = speed * elapsed;
    return {RwV3d{pos.x + newDir.x * step, pos.y + newDir.y * step, pos.z + newDir.z * step}, newDir};
}

// The signed distance past the plane through the given point, measured along the flight. A step
// that overshoots still counts: flying along +z to a plane at z 10, z 9 gives -1 and z 10.5 gives
// 0.5, which has arrived.
bool CQelBehaviorProjectile::IsArrived(const RwV3d& pos, const RwV3d& dir, const RwV3d& plane)
{
    const float distance = (pos.x - plane.x) * dir.x + (pos.y - plane.y) * dir.y + (pos.z - plane.z) * dir.z;
    return distance >= 0.0f;
}

void CQelBehaviorProjectile::Place(const RwV3d& pos, const RwV3d* dir) const
{
    m_pActor->SetPosition(&pos);
    if (dir)
        m_pActor->SetDirection(dir);
}

// Heading 0 faces +z and heading 90 faces +x; a positive pitch points down, so pitch 90 gives (0,
// -1, 0).
RwV3d CQelBehaviorProjectile::ForwardOf(float pitch, float heading)
{
    const float a = pitch * CQelMath::DegToRad;
    const float b = heading * CQelMath::DegToRad;
    return RwV3d{std::cos(a) * std::sin(b), -std::sin(a), std::cos(a) * std::cos(b)};
}

float CQelBehaviorProjectile::UniformRandom(float low, float high)
{
    const float unit = static_cast<float>(std::rand()) / (static_cast<float>(RAND_MAX) + 1.0f);
    return low + (high - low) * unit;
}
