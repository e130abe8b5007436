/*
 * Lowers an actor along a table of fallen distance over time until it is on the ground. Enter
 * builds the curve and picks one of two modes by whether the falling animation exists; Update runs
 * the same descent in both. In the first mode StartLanding begins the landing animation and
 * HandleEvents finishes the behaviour when an animation ends after that. In the other mode Update
 * finishes it as soon as the descent is done.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHomingDown.h"

#include "VyrClient/Lib/QelSimulation/core/QelDistTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEvent.h"

#include <utility>

QEL_DEFINE_FREELIST(CQelBehaviorCharHomingDown)

namespace bhd_detail {
// Pairs of seconds and total distance fallen by then, not distance per step. kDuration repeats the
// time of the last pair and has to change with it.
constexpr std::pair<float, float> kFall[] = {{0.067f, 0.17f},  {0.133f, 0.759f}, {0.2f, 1.945f},   {0.267f, 3.514f},
                                             {0.366f, 6.357f}, {0.487f, 9.675f}, {0.567f, 13.34f}, {0.633f, 15.86f},
                                             {0.7f, 17.88f},   {0.766f, 19.24f}, {0.833f, 19.92f}, {0.866f, 20.0f}};
constexpr float kDuration = 0.866f;
constexpr float kLandingAbove = 2.0f;
enum : unsigned int {
    NML_IDLE_LOOP = 2,
    BTL_DEF_QZB_HOMING_DOWN = 517,
    BTL_DEF_QZB_HOMING_LANDING = 518,
};

// The higher of ground and water; where neither is found, the point itself.
float Ground(const RwV3d& at)
{
    _SWorldHeightStuff world;
    world.fFinialHeight = at.y;
    Logic_GetWorldHeight(&at, world, nullptr);
    return world.fFinialHeight;
}

CQelPLCharacter* Character(CQelSobActor* actor)
{
    CQelSobProxy* proxy = actor->GetSobProxy();
    return proxy ? dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity()) : nullptr;
}
} // namespace bhd_detail

CQelBehaviorCharHomingDown::CQelBehaviorCharHomingDown()
{
    SetBehaviorIdentity(1017, "Behavior_HomingDown");
}

// A state torn down at shutdown skips its behaviours' exits.
CQelBehaviorCharHomingDown::~CQelBehaviorCharHomingDown()
{
    CQelDistTimeSequence::DestroyChain(m_pCurve);
}

// A character without the falling animation idles on its way down.
void CQelBehaviorCharHomingDown::Enter()
{
    m_pCurve = CQelDistTimeSequence::CreateChain(bhd_detail::kFall);
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy());
    if (proxy && proxy->IsExistBaseAnimation(bhd_detail::BTL_DEF_QZB_HOMING_DOWN)) {
        proxy->SetBaseAnimation(bhd_detail::BTL_DEF_QZB_HOMING_DOWN, 0, 0.0f);
    } else {
        if (proxy)
            proxy->SetBaseAnimation(bhd_detail::NML_IDLE_LOOP, 1, 0.0f);
        // Also reached without a character proxy. No landing animation is started in this mode, so
        // Update has to end the behaviour itself.
        m_bHomingMode = 0;
    }
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharHomingDown::StartLanding()
{
    if (CQelPLCharacter* character = bhd_detail::Character(m_pActor))
        character->SetBlend(BLEND_TWEEN, 0.0f, 0.0f);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(bhd_detail::BTL_DEF_QZB_HOMING_LANDING, 0, 0.0f);
    m_bLanding = 1;
}

// Takes only the curve's growth since the last frame off the present height: readings of 1.945 and
// then 3.514 lower the actor by 1.569.
void CQelBehaviorCharHomingDown::UpdateHomingDown(float elapsed)
{
    if (m_bCurveDone || !m_pCurve)
        return;
    m_fElapsed += elapsed;
    // Time is held at the curve's end, so a long frame cannot read past the last entry.
    if (m_fElapsed >= bhd_detail::kDuration) {
        if (!m_bLanding && m_bHomingMode)
            StartLanding();
        m_bCurveDone = 1;
        m_fElapsed = bhd_detail::kDuration;
    }
    const float value = *static_cast<float*>(m_pCurve->GetData(m_fElapsed));
    RwV3d pos = m_pActor->GetPosition();
    pos.y -= value - m_fPrevValue;
    const float ground = bhd_detail::Ground(pos);
    // The landing starts up to 2 units early. This test is wider than the one for touching the
    // ground, so in homing mode the descent is never done without the landing having begun.
    if (pos.y <= ground + bhd_detail::kLandingAbove && !m_bLanding && m_bHomingMode)
        StartLanding();
    if (pos.y <= ground) {
        m_bCurveDone = 1;
        pos.y = ground;
    } else if (m_bCurveDone) {
        // The curve ran out with the ground still below, as over a drop deeper than 20 units; the
        // rest is taken in one step.
        pos.y = ground;
    }
    m_pActor->SetPosition(&pos);
    m_fPrevValue = value;
}

void CQelBehaviorCharHomingDown::Update(float elapsed)
{
    if (m_bFinish)
        return;
    if (m_bHomingMode) {
        UpdateHomingDown(elapsed);
        return;
    }
    // Without the falling animation nothing reports the landing: the
    // character comes down the same curve in its idle loop and is done on
    // the ground.
    UpdateHomingDown(elapsed);
    if (m_bCurveDone)
        m_bFinish = 1;
}

int CQelBehaviorCharHomingDown::HandleEvents(RWS::CMsg& msg)
{
    // The end of the falling animation can come before the landing and must not finish the
    // behaviour.
    if (msg.Id == g_EventAnimEnd && m_bLanding)
        m_bFinish = 1;
    return 1;
}

void CQelBehaviorCharHomingDown::Exit()
{
    CQelDistTimeSequence::DestroyChain(m_pCurve);
    // Cleared so that the destructor does not destroy the same chain again.
    m_pCurve = nullptr;
    if (CQelPLCharacter* character = bhd_detail::Character(m_pActor))
        character->SetBlend(BLEND_TWEEN, 0.0f, 0.1f);
    CQelBehaviorBase::Exit();
}
