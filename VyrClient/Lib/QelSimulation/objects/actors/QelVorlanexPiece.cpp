// A piece's flight: the homing step of the piercing shot, on its own position.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelVorlanexPiece.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedControlManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/maths/QelMath.h"

#include <cmath>
#include <cstdlib>

namespace {

// The target is looked up by its id at each use and no pointer to it is kept, so a target that has
// gone shows up as null.
CQelSob* TargetOf(const CQelSobProjectile* projectile)
{
    return projectile ? Sob_Find(projectile->GetTargetID()) : nullptr;
}
} // namespace

CVorlanexPiece::~CVorlanexPiece()
{
    if (m_pEffect)
        if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
            scene->DeleteEntity(m_pEffect);
}

void CVorlanexPiece::CreateEffect()
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (m_strEffectName.empty() || !scene)
        return;
    _SPLEntityCreateParam param;
    param.pPos = &m_vPos;
    CQelPLEntity* effect = scene->CreateEntity(PLENTITY_EFFECT, m_strEffectName.c_str(), &param);
    if (!effect)
        return;
    CQelMath::MathRwMatrixAssign(&m_matEffect, &m_vPos, &m_vDir, nullptr);
    effect->SetMatrix(m_matEffect);
    // The scene ends a self-deleting effect by itself: the piece keeps only
    // the one it must end.
    if (effect->IsAutoDelete())
        return;
    m_pEffect = effect;
    m_pEffect->SetSerialID(m_pProjectile->GetSerialID());
    float lifeTime = 0.0f, weight = 1.0f;
    // When a control factor is in force for the projectile, the new effect gets a controller with
    // the same time and weight.
    if (CQelSobElapsedControlManager::GetInstance()->GetControlFactor(m_pProjectile, lifeTime, weight))
        m_pEffect->CreateWeightElapsedController(lifeTime, weight);
}

void CVorlanexPiece::MoveEffect()
{
    if (!m_pEffect)
        return;
    CQelMath::MathRwMatrixAssign(&m_matEffect, &m_vPos, &m_vDir, nullptr);
    m_pEffect->SetMatrix(m_matEffect);
}

void CVorlanexPiece::Enter(CQelSobProjectile* projectile, const RwV3d& pos, const RwV3d& dir, const char* effectName)
{
    m_pProjectile = projectile;
    m_vPos = pos;
    m_vDir = dir;
    m_strEffectName = effectName ? effectName : "";
    m_fSpeed = projectile ? projectile->GetSpeed() : 0.0f;
    if (CQelSob* target = TargetOf(projectile)) {
        // Without a proxy the height keeps its default of 1.0.
        if (target->GetSobProxy())
            m_fTargetHeight = target->GetSobProxy()->GetPLEntityHeight();
        const RwV3d at = target->GetPosition();
        const float dx = at.x - pos.x, dy = at.y - pos.y, dz = at.z - pos.z;
        const float near = std::sqrt(dx * dx + dy * dy + dz * dz) / 20.0f;
        // Starting within 20 units sharpens the turn: at 5 units near is 0.25 and the factor 13
        // becomes 22.75, while from 20 units on it stays 13. The factor is scaled in place, so
        // Enter belongs once to each piece.
        if (near <= 1.0f)
            m_fTurnFactor *= 2.0f - near;
    }
    // CreateEffect reads the projectile's serial, so it must not run without one.
    if (projectile)
        CreateEffect();
}

void CVorlanexPiece::Update(float elapsed)
{
    if (m_bFinish)
        return;
    CQelSob* target = TargetOf(m_pProjectile);
    // A lost target ends the piece where it is. Past this point m_pProjectile is not null, because
    // TargetOf finds nothing without it.
    if (!target) {
        m_bFinish = 1;
        return;
    }
    RwV3d aim = target->GetPosition();
    // The aim point is raised by a share of the target's height, so that the piece does not home
    // in on its base position.
    aim.y += m_pProjectile->GetHitTargetHeight() * m_fTargetHeight;
    const RwV3d toward = rwV3dUnit(RwV3d{aim.x - m_vPos.x, aim.y - m_vPos.y, aim.z - m_vPos.z});
    // The weight of the pull toward the target: speed 20, factor 13 and a frame of 0.02 seconds
    // give 0.104, added to the old unit direction before it is normalised again.
    const float turn = elapsed * m_fSpeed * m_fTurnFactor / 50.0f;
    const RwV3d dir =
        rwV3dUnit(RwV3d{m_vDir.x + toward.x * turn, m_vDir.y + toward.y * turn, m_vDir.z + toward.z * turn});
    const float step = m_fSpeed * elapsed;
    const RwV3d next{m_vPos.x + dir.x * step, m_vPos.y + dir.y * step, m_vPos.z + dir.z * step};
    // Signed distance by which the new position lies past the aim point along the flight
    // direction. With the aim 1 unit straight ahead, a step of 0.4 gives -0.6 and flies on, while
    // 1.2 gives 0.2 and arrives. Testing for passing rather than closeness means a long step
    // cannot jump over the target.
    const float ahead = (next.x - aim.x) * dir.x + (next.y - aim.y) * dir.y + (next.z - aim.z) * dir.z;
    if (ahead < 0.0f) {
        // Speed compounds each frame, growing roughly 2.7 times per second; the step just taken
        // still used the old speed.
        m_fSpeed *= 1.0f + elapsed;
        m_vPos = next;
        m_vDir = dir;
        MoveEffect();
        return;
    }
    const float unit = static_cast<float>(std::rand()) / (static_cast<float>(RAND_MAX) + 1.0f);
    // The end point is the aim point shifted up or down by at most 1 unit, so pieces that share a
    // target do not all end on one spot.
    m_vPos = RwV3d{aim.x, aim.y + unit * 2.0f - 1.0f, aim.z};
    MoveEffect();
    m_bFinish = 1;
}
