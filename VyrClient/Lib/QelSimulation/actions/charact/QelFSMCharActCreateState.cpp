/*
 * Holds a new actor invisible and polls the world height at its position on each update, moving on
 * to the spawn state once enough polls have succeeded.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActCreateState.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelCharacterAnimId.h"

QEL_DEFINE_FREELIST(CQelFSMCharActCreateState)

CQelFSMCharActCreateState::CQelFSMCharActCreateState()
{
    SetStateId(CHARACT_STATE_CREATE);
    SetStateName("State_Create");
    SetFlags(0x07007fff);
}

void CQelFSMCharActCreateState::Enter()
{
    m_byUpdateCount = 0;
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(m_pActor->IsAirMode() ? FLYING_IDLE_LOOP : NML_IDLE_LOOP, 1, 0.0f);
    m_pActor->EnableVisible(0);
    CQelFSMCharActStateBase::Enter();
}

// Behaviours do not run here: the state only waits for the world.
void CQelFSMCharActCreateState::Update(float)
{
    float height = 0.0f;
    const RwV3d pos = m_pActor->GetPosition();
    // The successes need not be consecutive: a hit, a miss and a hit give 2 and finish the state.
    // The test against 255 keeps the byte from wrapping to 0.
    if (Logic_GetWorldHeight(&pos, height, nullptr) && m_byUpdateCount < 255)
        ++m_byUpdateCount;
    if (m_byUpdateCount > 1) {
        Finish();
        SetNextStateId(CHARACT_STATE_SPAWN);
    }
}
