#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActQZBReadyState.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

QEL_DEFINE_FREELIST(CQelFSMCharActQZBReadyState)

namespace qzr_detail {
constexpr unsigned int BTL_DEF_FP_LOOP = 500, BTL_STAFF_FP_LOOP = 539;
}

CQelFSMCharActQZBReadyState::CQelFSMCharActQZBReadyState()
{
    SetStateId(CHARACT_STATE_QZBREADY);
    SetStateName("State_QZBReady");
    SetFlags(0x060000fd);
}

// Holding no behaviour, the state ends at its first update; the combo message
// starts the combo from the state the agent chose.
void CQelFSMCharActQZBReadyState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    const bool staff = Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(m_pActor));
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(staff ? qzr_detail::BTL_STAFF_FP_LOOP : qzr_detail::BTL_DEF_FP_LOOP, 1, 0.0f);
}
