/*
 * Slides the actor along a distance curve and then holds it in place, with m_iPhase telling the
 * two apart. Enter computes the destination from the sliding direction, so SetSlidingDir has to
 * come first. Update advances the clock and Move turns the curve into steps, while UpdateData
 * re-aims direction and scale after a further hit and starts the clock again.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSliding.h"

#include "VyrClient/Lib/QelSimulation/actions/QelCharCurveMove.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelDistTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/character/QelCharacterAnimId.h"

#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorCharSliding)

namespace {

// Pairs of time and distance covered so far. The last pair has to agree with kSlideTime and
// kSlideDistance, because the scale in UpdateData assumes that a full run covers 4 units.
constexpr std::pair<float, float> kSlidingKeys[] = {
    {0.067f, 0.713f}, {0.133f, 1.38f},  {0.2f, 1.98f},   {0.267f, 2.5f}, {0.333f, 2.965f},
    {0.4f, 3.336f},   {0.487f, 3.625f}, {0.533f, 3.83f}, {0.6f, 3.955f}, {0.667f, 4.0f},
};

} // namespace

CQelBehaviorCharSliding::CQelBehaviorCharSliding()
{
    SetBehaviorIdentity(1010, "Behavior_Sliding");
}

CQelBehaviorCharSliding::~CQelBehaviorCharSliding()
{
    DestroyCurve();
}

void CQelBehaviorCharSliding::DestroyCurve()
{
    CQelDistTimeSequence::DestroyChain(m_pCurve);
    m_pCurve = nullptr;
}

void CQelBehaviorCharSliding::Enter()
{
    m_fScale = 1.0f;
    m_fPrevValue = 0.0f;
    m_fElapsedTime = 0.0f;
    m_iPhase = 0;
    const RwV3d pos = m_pActor->GetPosition();
    // Only x and z of the destination are used, so its height stays 0.
    m_vDest = {pos.x + kSlideDistance * m_vSlidingDir.x, 0.0f, pos.z + kSlideDistance * m_vSlidingDir.z};
    // Entering again would otherwise lose the chain of the previous run.
    DestroyCurve();
    m_pCurve = CQelDistTimeSequence::CreateChain(kSlidingKeys);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy()) {
        proxy->SetBaseAnimation(BTL_DEF_BLOCK_DEF, 0, 0.0f);
        proxy->CreatePLChildEffect("GME_Target_Sliding", 0);
    }
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharSliding::Move(float frameTime)
{
    // The curve gives the total distance, so the step is the difference from the last frame. Going
    // from 0.067 s to 0.133 s at scale 1 moves 1.38 - 0.713 = 0.667 units.
    const float value = *static_cast<float*>(m_pCurve->GetData(m_fElapsedTime));
    const float step = (value - m_fPrevValue) * m_fScale;
    // Each frame the world stops the avatar short, the server learns where it stands.
    if (MoveAlongCurve(m_pActor, m_vSlidingDir, step, frameTime, true) && m_pActor->GetClassID() == 1)
        if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
            generator->SendCharLocAfterSlidingNfy(m_pActor->GetPosition(), m_pActor->GetDirection());
    m_fPrevValue = value;
}

void CQelBehaviorCharSliding::Update(float elapsed)
{
    if (m_bFinish || !m_pCurve)
        return;
    m_fElapsedTime += elapsed;
    if (m_iPhase == 1) {
        if (m_fElapsedTime >= kHoldTime)
            m_bFinish = 1;
        return;
    }
    // The time is clamped to the end of the curve so that a long frame still covers the full
    // distance and no more. The clock then starts again from 0 for the hold, and the overshoot is
    // dropped.
    if (m_fElapsedTime >= kSlideTime) {
        m_fElapsedTime = kSlideTime;
        Move(kSlideTime);
        m_fElapsedTime = 0.0f;
        m_iPhase = 1;
        return;
    }
    Move(elapsed);
}

int CQelBehaviorCharSliding::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobStanding && msg.pData) {
        FSMEvent_CharActStanding(m_pActor, static_cast<const SQelEventSobStanding*>(msg.pData));
        return 2;
    }
    return 1;
}

// The stored destination stays: each further hit bends the slide from it.
// The phase stays too: a hit while holding holds again from the start.
void CQelBehaviorCharSliding::UpdateData()
{
    const CQelBeCharData* data = m_pActor->GetBehaviorData();
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSob* attacker = data && manager ? manager->GetSobObject(data->sHitStuff.hAttackerSerialId) : nullptr;
    if (!attacker)
        return;
    const RwV3d from = attacker->GetPosition();
    // The new end lies one slide further from the attacker than the old destination, but is
    // approached from where the actor is now. With the attacker at x 0, the actor at 2 and the
    // destination at 4, the end is 8, the remaining way 6 and the scale 1.5.
    const RwV3d away = rwV3dUnit({m_vDest.x - from.x, 0.0f, m_vDest.z - from.z});
    const RwV3d end{m_vDest.x + kSlideDistance * away.x, 0.0f, m_vDest.z + kSlideDistance * away.z};
    const RwV3d pos = m_pActor->GetPosition();
    RwV3d dir{end.x - pos.x, 0.0f, end.z - pos.z};
    const float length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    m_fScale = length / kSlideDistance;
    // With no way left the direction is zero, which also avoids dividing by zero.
    m_vSlidingDir = length > 0.0f ? RwV3d{dir.x / length, 0.0f, dir.z / length} : RwV3d{};
    // Reset together with the clock; an old value here would make the first step after the hit run
    // backwards.
    m_fPrevValue = 0.0f;
    m_fElapsedTime = 0.0f;
}

void CQelBehaviorCharSliding::Exit()
{
    DestroyCurve();
}
