// The ground pitch of a character: the slope between two points half its
// depth (shortened) in front of and behind it.
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharPitchAngleProxy.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/maths/QelMath.h"

#include <cmath>

namespace {
// The ground (terrain or object) under a point, ignoring water; the point's own height without a world.
float PaGroundHeight(const RwV3d& at)
{
    float height = at.y;
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->GetWorldHeight(&at, height, nullptr, 10000.0f);
    return height;
}

RwV3d PaNormalised(RwV3d v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.0f ? RwV3d{v.x / length, v.y / length, v.z / length} : v;
}
} // namespace

void CQelSobCharPitchAngleProxy::CalcAngle()
{
    if (!m_pSobObj || !m_pCharacter)
        return;
    const float half = m_pCharacter->GetDepth() * 0.5f * 0.7f;
    RwV3d dir = m_pSobObj->GetDirection();
    dir.y = 0.0f;
    const RwV3d u = PaNormalised(dir);
    const RwV3d pos = m_pSobObj->GetPosition();
    RwV3d front{pos.x + u.x * half, pos.y, pos.z + u.z * half};
    RwV3d back{pos.x - u.x * half, pos.y, pos.z - u.z * half};
    front.y = PaGroundHeight(front);
    back.y = PaGroundHeight(back);
    const RwV3d v = PaNormalised(RwV3d{front.x - back.x, front.y - back.y, front.z - back.z});
    m_fPitchAngle = CQelMath::LineToAngleX(&v);
    m_pCharacter->SetAngleX(m_fPitchAngle);
    m_bDirty = 0;
}
