// A piece's flight: the homing step of the piercing shot, on its own position.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelVorlanexPiece.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/types/RwMatrixRules.h"

#include <cmath>
#include <cstdlib>

namespace {

CQelSob* TargetOf(const CQelSobProjectile* projectile)
{
    return projectile ? Sob_Find(projectile->GetTargetID()) : nullptr;
}
} // namespace

void CVorlanexPiece::Enter(CQelSobProjectile* projectile, const RwV3d& pos, const RwV3d& dir, const char* effectName)
{
    m_pProjectile = projectile;
    m_vPos = pos;
    m_vDir = dir;
    m_strEffectName = effectName ? effectName : "";
    m_fSpeed = projectile ? projectile->GetSpeed() : 0.0f;
    CQelSob* target = TargetOf(projectile);
    if (!target)
        return;
    if (target->GetSobProxy())
        m_fTargetHeight = target->GetSobProxy()->GetPLEntityHeight();
    const RwV3d at = target->GetPosition();
    const float dx = at.x - pos.x, dy = at.y - pos.y, dz = at.z - pos.z;
    const float near = std::sqrt(dx * dx + dy * dy + dz * dz) / 20.0f;
    if (near <= 1.0f)
        m_fTurnFactor *= 2.0f - near;
}

void CVorlanexPiece::Update(float elapsed)
{
    if (m_bFinish)
        return;
    CQelSob* target = TargetOf(m_pProjectile);
    if (!target) {
        m_bFinish = 1;
        return;
    }
    RwV3d aim = target->GetPosition();
    aim.y += m_pProjectile->GetHitTargetHeight() * m_fTargetHeight;
    const RwV3d toward = rwV3dUnit(RwV3d{aim.x - m_vPos.x, aim.y - m_vPos.y, aim.z - m_vPos.z});
    const float turn = elapsed * m_fSpeed * m_fTurnFactor / 50.0f;
    const RwV3d dir =
        rwV3dUnit(RwV3d{m_vDir.x + toward.x * turn, m_vDir.y + toward.y * turn, m_vDir.z + toward.z * turn});
    const float step = m_fSpeed * elapsed;
    const RwV3d next{m_vPos.x + dir.x * step, m_vPos.y + dir.y * step, m_vPos.z + dir.z * step};
    const float ahead = (next.x - aim.x) * dir.x + (next.y - aim.y) * dir.y + (next.z - aim.z) * dir.z;
    if (ahead < 0.0f) {
        m_fSpeed *= 1.0f + elapsed;
        m_vPos = next;
        m_vDir = dir;
        return;
    }
    const float unit = static_cast<float>(std::rand()) / (static_cast<float>(RAND_MAX) + 1.0f);
    m_vPos = RwV3d{aim.x, aim.y + unit * 2.0f - 1.0f, aim.z};
    m_bFinish = 1;
}
