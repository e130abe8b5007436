/*
 * Holds an actor in its rising animation while the target named in its behaviour data still moves,
 * then sets the actor to the target's height and finishes. Enter stores the target's first
 * position, and each Update compares against the last one stored. The target is looked up by
 * serial id every time, so no pointer to it is kept between frames.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHomingUp.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorCharHomingUp)

namespace bhu_detail {
constexpr unsigned int BTL_DEF_QZB_HOMING_UP = 515;
constexpr std::uint8_t kStillUpdates = 3;

CQelSob* Target(CQelSobActor* actor)
{
    const CQelBeCharData* data = actor->GetBehaviorData();
    return data ? CQelSobManager::Find(data->sQZBStuff.hTargetSerialId) : nullptr;
}
} // namespace bhu_detail

CQelBehaviorCharHomingUp::CQelBehaviorCharHomingUp()
{
    SetBehaviorIdentity(1016, "Behavior_HomingUp");
}

void CQelBehaviorCharHomingUp::Enter()
{
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(bhu_detail::BTL_DEF_QZB_HOMING_UP, 0, 0.0f);
    CQelSob* target = bhu_detail::Target(m_pActor);
    // Without a target there is nothing to wait for, and the behaviour is over at once.
    if (!target) {
        m_bFinish = 1;
        return;
    }
    m_vLastTargetPos = target->GetPosition();
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharHomingUp::Update(float elapsed)
{
    if (m_bFinish)
        return;
    CQelSob* target = bhu_detail::Target(m_pActor);
    // A target that goes away during the wait ends the behaviour with the actor's height
    // unchanged.
    if (!target) {
        m_bFinish = 1;
        return;
    }
    const RwV3d at = target->GetPosition();
    const float dx = at.x - m_vLastTargetPos.x, dy = at.y - m_vLastTargetPos.y, dz = at.z - m_vLastTargetPos.z;
    const float moved = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Still means slower than 0.1 units a second: in a frame of 0.02 s, less than 0.002 units.
    // Three such updates in a row are needed; one with movement, or with no elapsed time, starts
    // the count again.
    m_byStillCount = moved >= 0.1f * elapsed ? 0 : static_cast<std::uint8_t>(m_byStillCount + 1);
    m_vLastTargetPos = at;
    if (m_byStillCount < bhu_detail::kStillUpdates)
        return;
    RwV3d pos = m_pActor->GetPosition();
    // Only the height is taken over; x and z stay the actor's own.
    pos.y = at.y;
    m_pActor->SetPosition(&pos);
    m_bFinish = 1;
}
