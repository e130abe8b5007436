/*
 * Carries the actor along a push vector over the ground, in shares of the whole push, with
 * m_fProgress running from 0 to 1. SetPush supplies the speed and the vector, and Enter resets the
 * progress. Update takes steps that are tested for collision, while Exit covers what is left in
 * one move without that test.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharPushFollow.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicCollision.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelBehaviorCharPushFollow)

namespace {

// The point `fraction` of the push ahead, on the ground there.
RwV3d PushPoint(const CQelSobActor* actor, const RwV3d& push, float fraction)
{
    const RwV3d pos = actor->GetPosition();
    RwV3d to{pos.x + push.x * fraction, pos.y + push.y * fraction, pos.z + push.z * fraction};
    float height = to.y;
    if (Logic_GetWorldHeight(&to, height, nullptr))
        to.y = height;
    return to;
}

} // namespace

CQelBehaviorCharPushFollow::CQelBehaviorCharPushFollow()
{
    SetBehaviorIdentity(1008, "Behavior_PushFollow");
}

void CQelBehaviorCharPushFollow::Enter()
{
    m_fProgress = 0.0f;
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharPushFollow::Update(float elapsed)
{
    if (m_bFinish)
        return;
    float step = m_fSpeed * elapsed;
    // The last step is cut so that the shares add up to 1: at speed 2, progress 0.9 and 0.1 s, the
    // step of 0.2 becomes 0.1.
    if (m_fProgress + step >= 1.0f) {
        step = 1.0f - m_fProgress;
        m_bFinish = 1;
    }
    // Counted before the collision test, so a blocked step is spent and Exit does not make it up.
    m_fProgress += step;
    const RwV3d to = PushPoint(m_pActor, m_vPushDir, step);
    RwV3d out = to;
    int blocked = 0;
    if (Logic_CharacterCollisionEx(m_pActor, &to, m_fSpeed, out, blocked, elapsed, 0) && blocked)
        return;
    m_pActor->SetPosition(&out);
}

void CQelBehaviorCharPushFollow::MoveBy(float fraction)
{
    const RwV3d to = PushPoint(m_pActor, m_vPushDir, fraction);
    m_pActor->SetPosition(&to);
}

void CQelBehaviorCharPushFollow::Exit()
{
    if (m_fProgress < 1.0f) {
        MoveBy(1.0f - m_fProgress);
        m_fProgress = 1.0f;
    }
}
