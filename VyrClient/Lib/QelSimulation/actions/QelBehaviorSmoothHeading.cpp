#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorSmoothHeading.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelCharacterAnimId.h"

#include <algorithm>
#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorSmoothHeading)

namespace {
// Below this many degrees the turn plays no animation.
constexpr float kAnimatedTurn = 3.0f;
constexpr float kSpeedPerDegree = 120.0f / 60.0f;

// Turns the excess beyond the limit at once (by `turn`), and returns what is left pending.
template <typename Turn>
float ClampPending(float pending, float limit, Turn turn)
{
    if (pending < -limit) {
        turn(pending + limit);
        return -limit;
    }
    if (pending > limit) {
        turn(pending - limit);
        return limit;
    }
    return pending;
}

// One frame's step of a pending angle; true when the angle is done.
template <typename Turn>
bool Step(float& pending, float speed, float elapsed, Turn turn)
{
    const float step = speed * elapsed;
    if (pending < 0.0f ? pending + step > 0.0f : pending < step) {
        turn(pending);
        pending = 0.0f;
        return true;
    }
    const float signedStep = pending < 0.0f ? -step : step;
    turn(signedStep);
    pending -= signedStep;
    return false;
}
} // namespace

CQelBehaviorSmoothHeading::CQelBehaviorSmoothHeading()
{
    SetBehaviorIdentity(kBehaviorId, "Behavior_SmoothHeading");
}

void CQelBehaviorSmoothHeading::ReadRequest()
{
    const CQelBeCharData* data = m_pActor->GetBehaviorData();
    if (!data)
        return;
    const auto& turn = data->sCtrlStuff.uExtra.sHeading;
    m_bSetAngleX = static_cast<std::uint8_t>(turn.bPitch);
    SetAnim(turn.fDeltaAngleY, turn.fDeltaAngleX);
}

void CQelBehaviorSmoothHeading::Enter()
{
    ReadRequest();
    CQelBehaviorBase::Enter();
}

void CQelBehaviorSmoothHeading::UpdateData()
{
    m_bYawDone = false;
    ReadRequest();
}

void CQelBehaviorSmoothHeading::SetAnim(float yawDelta, float pitchDelta)
{
    m_fDeltaAngleY =
        ClampPending(m_fDeltaAngleY + yawDelta, kMaxPending, [this](float angle) { m_pActor->SetDeltaAngleY(angle); });
    if (std::abs(m_fDeltaAngleY) > kAnimatedTurn)
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy()) {
            const unsigned int anim = m_fDeltaAngleY < 0.0f ? TURN_LEFT : TURN_RIGHT;
            if (proxy->GetBaseAnimationKey() != anim)
                proxy->SetBaseAnimation(anim, 1, 0.0f);
        }
    m_fAngleYSpeed = std::max(kMinSpeed, std::abs(m_fDeltaAngleY * kSpeedPerDegree));
    if (!m_bSetAngleX)
        return;
    m_fDeltaAngleX = ClampPending(m_fDeltaAngleX + pitchDelta, kMaxPending,
                                  [this](float angle) { m_pActor->SetDeltaAngleX(angle); });
    m_fAngleXSpeed = std::max(kMinSpeed, std::abs(m_fDeltaAngleX * kSpeedPerDegree));
}

// With a pitch the turn is over only once both angles are.
// Departure [smooth-turn-ends-with-both-angles]: a turn with a pitch finishes once both the yaw and the
// pitch are done, where it would finish as soon as either is and leave the other short of its request.
void CQelBehaviorSmoothHeading::Update(float elapsed)
{
    if (!m_bYawDone)
        m_bYawDone =
            Step(m_fDeltaAngleY, m_fAngleYSpeed, elapsed, [this](float angle) { m_pActor->SetDeltaAngleY(angle); });
    if (!m_bSetAngleX) {
        if (m_bYawDone)
            SetFinish(1);
        return;
    }
    const bool pitchDone =
        Step(m_fDeltaAngleX, m_fAngleXSpeed, elapsed, [this](float angle) { m_pActor->SetDeltaAngleX(angle); });
    if (pitchDone && m_bYawDone)
        SetFinish(1);
}
