/*
 * Lifts an actor along a fixed height curve while one animation plays. Enter builds the curve,
 * Update adds the rise since the last frame to the actor's present height and finishes at the
 * curve's end, and Exit or the destructor deletes the curve.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharJumpingUp.h"

#include "VyrClient/Lib/QelSimulation/core/QelDistTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

#include <algorithm>
#include <utility>

QEL_DEFINE_FREELIST(CQelBehaviorCharJumpingUp)

namespace bju_detail {
constexpr std::pair<float, float> kRise[] = {
    {0.067f, 4.12f}, {0.133f, 7.72f}, {0.2f, 9.93f}, {0.267f, 11.28f}, {0.333f, 12.0f}};
constexpr float kDuration = 0.333f;
constexpr unsigned int BTL_DEF_QZB_HOMING_UP = 515;
} // namespace bju_detail

CQelBehaviorCharJumpingUp::CQelBehaviorCharJumpingUp()
{
    SetBehaviorIdentity(1018, "Behavior_JumpingUp");
}

// A state torn down at shutdown skips its behaviours' exits.
CQelBehaviorCharJumpingUp::~CQelBehaviorCharJumpingUp()
{
    CQelDistTimeSequence::DestroyChain(m_pCurve);
}

void CQelBehaviorCharJumpingUp::Enter()
{
    m_pCurve = CQelDistTimeSequence::CreateChain(bju_detail::kRise);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(bju_detail::BTL_DEF_QZB_HOMING_UP, 0, 0.0f);
    CQelBehaviorBase::Enter();
}

// The curve's own time: the same 12 units at any frame rate.
void CQelBehaviorCharJumpingUp::Update(float elapsed)
{
    if (m_bFinish || !m_pCurve)
        return;
    m_fElapsed += elapsed;
    // The time is clamped to the last key, so a long frame still ends at 12 units.
    if (m_fElapsed >= bju_detail::kDuration) {
        m_fElapsed = bju_detail::kDuration;
        m_bFinish = 1;
    }
    const float value = *static_cast<float*>(m_pCurve->GetData(m_fElapsed));
    RwV3d pos = m_pActor->GetPosition();
    // Adding the difference keeps height changes made elsewhere: from 4.12 to 7.72 the actor gains
    // 3.6.
    pos.y += value - m_fPrevValue;
    m_pActor->SetPosition(&pos);
    m_fPrevValue = value;
}

void CQelBehaviorCharJumpingUp::Exit()
{
    CQelDistTimeSequence::DestroyChain(m_pCurve);
    m_pCurve = nullptr;
    CQelBehaviorBase::Exit();
}
