/*
 * Pushes an actor along the direction of a hit, following a curve that gives the share of the way
 * covered at a given time. Enter takes the direction from the behaviour data and builds the curve,
 * and each Update moves the actor by the curve's gain since the step before. UpdateData folds a
 * further push into one still running by aiming at the combined destination and starting the curve
 * again. It relies on the curve that Enter made, which Exit destroys.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharPush.h"

#include "VyrClient/Lib/QelSimulation/actions/QelCharCurveMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelDistTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorCharPush)

namespace {

constexpr std::pair<float, float> kPushKeys[] = {{0.1f, 5.0f / 6.0f}, {0.2f, 11.0f / 12.0f}, {0.3f, 1.0f}};
// States that keep their height (jumps) are not put on the ground, unless
// the actor is pinned to it.
constexpr std::uint32_t kKeepsHeightStateFlag = 1u << 14;
constexpr std::uint32_t kPinnedObjectFlag = 1u << 10;
constexpr std::uint32_t kPinnedActorFlag = 1u << 1;

bool PushToGround(const CQelSobActor* actor)
{
    const CQelFSMStateBase* state = actor->GetCurrentState();
    if (!state || !(state->GetFlags() & kKeepsHeightStateFlag))
        return true;
    return (actor->GetFlags() & kPinnedObjectFlag) && (actor->GetActorStateFlag() & kPinnedActorFlag);
}

void SendRestingPlace(CQelSobActor* actor)
{
    // Only the actor with class id 1 reports its place; for others this does nothing.
    if (actor->GetClassID() != 1)
        return;
    if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
        generator->SendCharLocAfterPushNfy(actor->GetPosition(), actor->GetDirection());
}

} // namespace

CQelBehaviorCharPush::CQelBehaviorCharPush()
{
    SetBehaviorIdentity(1009, "Behavior_Push");
}

CQelBehaviorCharPush::~CQelBehaviorCharPush()
{
    DestroyCurve();
}

void CQelBehaviorCharPush::DestroyCurve()
{
    CQelDistTimeSequence::DestroyChain(m_pCurve);
    m_pCurve = nullptr;
}

void CQelBehaviorCharPush::Enter()
{
    m_fPrevValue = 0.0f;
    m_fElapsedTime = 0.0f;
    // Here the direction holds the full length of the push, so the scale is 1; UpdateData stores a
    // unit direction and puts the length here.
    m_fScale = 1.0f;
    if (const CQelBeCharData* data = m_pActor->GetBehaviorData())
        m_vPushDir = data->sHitStuff.vPushDir;
    const RwV3d pos = m_pActor->GetPosition();
    m_vDest = {pos.x + m_vPushDir.x, 0.0f, pos.z + m_vPushDir.z};
    DestroyCurve();
    m_pCurve = CQelDistTimeSequence::CreateChain(kPushKeys);
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharPush::Move(float frameTime)
{
    const float value = *static_cast<float*>(m_pCurve->GetData(m_fElapsedTime));
    // A rise from 0.5 to 0.75 moves a quarter of the push.
    const float step = (value - m_fPrevValue) * m_fScale;
    // A push the world stopped short tells the server where the avatar stands.
    if (MoveAlongCurve(m_pActor, m_vPushDir, step, frameTime, PushToGround(m_pActor)))
        SendRestingPlace(m_pActor);
    m_fPrevValue = value;
}

void CQelBehaviorCharPush::Update(float elapsed)
{
    if (m_bFinish || !m_pCurve)
        return;
    m_fElapsedTime += elapsed;
    if (m_fElapsedTime >= kDuration) {
        // Clamped so that the last step ends on the curve's final value; the move below still runs
        // after the finish is set.
        m_fElapsedTime = kDuration;
        m_bFinish = 1;
    }
    Move(elapsed);
}

void CQelBehaviorCharPush::UpdateData()
{
    if (const CQelBeCharData* data = m_pActor->GetBehaviorData()) {
        // Added to the old destination, so the rest of the first push is not lost.
        m_vDest.x += data->sHitStuff.vPushDir.x;
        m_vDest.z += data->sHitStuff.vPushDir.z;
    }
    const RwV3d pos = m_pActor->GetPosition();
    RwV3d dir{m_vDest.x - pos.x, 0.0f, m_vDest.z - pos.z};
    m_fScale = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    // With 3 and 4 left to go the scale is 5 and the direction 0.6 and 0.8; at zero distance the
    // division is skipped.
    if (m_fScale > 0.0f)
        dir = {dir.x / m_fScale, 0.0f, dir.z / m_fScale};
    m_vPushDir = dir;
    m_fPrevValue = 0.0f;
    m_fElapsedTime = 0.0f;
    m_bFinish = 0;
}

void CQelBehaviorCharPush::Exit()
{
    DestroyCurve();
    SendRestingPlace(m_pActor);
}
