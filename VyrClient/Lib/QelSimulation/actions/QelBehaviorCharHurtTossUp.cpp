/*
 * Raises an actor along a table of height over time and then leaves it in a floating idle. Enter
 * builds the curve and starts the toss animation; Update adds the curve's growth to the actor's
 * height until the last entry is reached. HandleEvents puts a hurt animation in for a hit and goes
 * back to the idle when that one ends. Nothing here sets the finish flag, so the end has to come
 * from outside.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHurtTossUp.h"

#include "VyrClient/Lib/QelSimulation/core/QelDistTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/QelPLEvent.h"

#include <utility>

QEL_DEFINE_FREELIST(CQelBehaviorCharHurtTossUp)

namespace btu_detail {
// The height gained is twice the curve.
constexpr std::pair<float, float> kRise[] = {{0.067f, 0.966f}, {0.133f, 1.85f}, {0.2f, 2.6f},   {0.267f, 3.4f},
                                             {0.333f, 4.05f},  {0.4f, 4.62f},   {0.487f, 5.1f}, {0.533f, 5.5f},
                                             {0.6f, 5.78f},    {0.667f, 5.96f}, {0.733f, 6.0f}};
// The time of the last entry in kRise; the two have to change together.
constexpr float kDuration = 0.733f;
enum : unsigned int {
    BTL_DEF_QZB_TOSS_UP = 519,
    BTL_DEF_QZB_TOSS_IDLE = 520,
    BTL_DEF_QZB_TOSS_HURT = 521,
};
} // namespace btu_detail

CQelBehaviorCharHurtTossUp::CQelBehaviorCharHurtTossUp()
{
    SetBehaviorIdentity(1014, "Behavior_HurtTossUp");
}

// A state torn down at shutdown skips its behaviours' exits.
CQelBehaviorCharHurtTossUp::~CQelBehaviorCharHurtTossUp()
{
    CQelDistTimeSequence::DestroyChain(m_pCurve);
}

void CQelBehaviorCharHurtTossUp::Enter()
{
    m_pCurve = CQelDistTimeSequence::CreateChain(btu_detail::kRise);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(btu_detail::BTL_DEF_QZB_TOSS_UP, 0, 0.0f);
    CQelBehaviorBase::Enter();
}

// It floats at the top until its state ends it.
void CQelBehaviorCharHurtTossUp::Update(float elapsed)
{
    if (m_bTop || !m_pCurve)
        return;
    m_fElapsed += elapsed;
    // Holding the time at the curve's end makes the last reading 6.0, so the steps add up to 12
    // units whatever the frame lengths. The idle set here also replaces a hurt animation still
    // playing from a hit on the way up.
    if (m_fElapsed >= btu_detail::kDuration) {
        m_bTop = 1;
        m_fElapsed = btu_detail::kDuration;
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
            proxy->SetBaseAnimation(btu_detail::BTL_DEF_QZB_TOSS_IDLE, 1, 0.0f);
    }
    const float value = *static_cast<float*>(m_pCurve->GetData(m_fElapsed));
    RwV3d pos = m_pActor->GetPosition();
    // Works on the difference from the last reading, so the starting height need not be stored:
    // readings of 1.85 and then 2.6 raise the actor by 1.5.
    pos.y += (value - m_fPrevValue) * 2.0f;
    m_pActor->SetPosition(&pos);
    m_fPrevValue = value;
}

int CQelBehaviorCharHurtTossUp::HandleEvents(RWS::CMsg& msg)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy)
        return 1;
    // Hits change the animation only; the rise in Update goes on unaffected.
    if (msg.Id == g_EventSobHit)
        proxy->SetBaseAnimation(btu_detail::BTL_DEF_QZB_TOSS_HURT, 0, 0.0f);
    else if (msg.Id == g_EventAnimEnd && msg.pData &&
             static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey == btu_detail::BTL_DEF_QZB_TOSS_HURT)
        proxy->SetBaseAnimation(btu_detail::BTL_DEF_QZB_TOSS_IDLE, 0, 0.0f);
    return 1;
}

void CQelBehaviorCharHurtTossUp::Exit()
{
    CQelDistTimeSequence::DestroyChain(m_pCurve);
    // The destructor destroys the chain as well, so the pointer must not outlive it.
    m_pCurve = nullptr;
    CQelBehaviorBase::Exit();
}
