/*
 * Jolts the actor along the horizontal line from its attacker by adding the changes of a short
 * offset curve to its position. Start fixes the direction and the clock for both Enter and
 * UpdateData, and Shake applies the curve up to a given time. Since only changes are added, other
 * movement of the actor during the jolt is kept.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharShock.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelDistTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "engine/types/RwMatrixRules.h"

QEL_DEFINE_FREELIST(CQelBehaviorCharShock)

namespace {

// Pairs of time and offset. The last offset is 0, so the changes over a full run cancel out and
// the jolt itself leaves no displacement.
constexpr std::pair<float, float> kShockKeys[] = {{0.0333333f, 0.2f}, {0.0833333f, -0.2f}, {0.1f, 0.0f}};
constexpr std::uint32_t kShockKeepsHeightFlag = 1u << 14;
constexpr std::uint32_t kFaintingStateId = 40;

} // namespace

CQelBehaviorCharShock::CQelBehaviorCharShock()
{
    SetBehaviorIdentity(1011, "Behavior_Shock");
}

CQelBehaviorCharShock::~CQelBehaviorCharShock()
{
    DestroyCurve();
}

void CQelBehaviorCharShock::DestroyCurve()
{
    CQelDistTimeSequence::DestroyChain(m_pCurve);
    m_pCurve = nullptr;
}

void CQelBehaviorCharShock::Start()
{
    m_fElapsedTime = 0.0f;
    const CQelBeCharData* data = m_pActor ? m_pActor->GetBehaviorData() : nullptr;
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSob* attacker = data && manager ? manager->GetSobObject(data->sHitStuff.hAttackerSerialId) : nullptr;
    if (!attacker) {
        m_bFinish = 1;
        return;
    }
    m_bFinish = 0;
    const RwV3d pos = m_pActor->GetPosition();
    const RwV3d from = attacker->GetPosition();
    m_vShockDir = rwV3dUnit({pos.x - from.x, 0.0f, pos.z - from.z});
    m_vBasePos = pos;
    // A restart reuses the chain, which lives until Exit or the destructor.
    if (!m_pCurve)
        m_pCurve = CQelDistTimeSequence::CreateChain(kShockKeys);
}

void CQelBehaviorCharShock::Enter()
{
    Start();
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharShock::Shake(float to)
{
    const float delta = *static_cast<float*>(m_pCurve->GetDeltaData(m_fElapsedTime, to));
    // The next change is measured from here; without this the same part of the curve would be
    // applied twice.
    m_fElapsedTime = to;
    RwV3d pos = m_pActor->GetPosition();
    pos.x += m_vShockDir.x * delta;
    pos.z += m_vShockDir.z * delta;
    const CQelFSMStateBase* state = m_pActor->GetCurrentState();
    const bool keepsHeight = state && (state->GetFlags() & kShockKeepsHeightFlag);
    float height = pos.y;
    // States with the flag keep their current height, except the fainting state, which is put on
    // the ground even when it has the flag.
    if ((!keepsHeight || state->GetStateId() == kFaintingStateId) && Logic_GetWorldHeight(&pos, height, nullptr))
        pos.y = height;
    m_pActor->SetPosition(&pos);
}

void CQelBehaviorCharShock::Update(float elapsed)
{
    if (m_bFinish)
        return;
    float to = m_fElapsedTime + elapsed;
    if (!m_pCurve || to >= kDuration) {
        to = kDuration;
        m_bFinish = 1;
    }
    if (m_pCurve)
        Shake(to);
}

void CQelBehaviorCharShock::UpdateData()
{
    // The running jolt is played out before Start replaces its direction. A hit at offset 0.2
    // first moves the actor back by 0.2 along the old line, so repeated hits do not add up to a
    // drift.
    if (m_pCurve && !m_bFinish)
        Shake(kDuration);
    Start();
}

void CQelBehaviorCharShock::Exit()
{
    DestroyCurve();
}
