/*
 * Holds the focusing pose with the RP bonus effect attached; Update does nothing.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillFocusState.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSkillFocusState)

namespace sfo_detail {
constexpr unsigned int kSkillAbilityAnim = 49; // NML_SKILL_ABILITY
}

CQelFSMCharActSkillFocusState::CQelFSMCharActSkillFocusState()
{
    SetStateId(29);
    SetStateName("State_SkillFocus");
    SetFlags(0x16000034);
}

void CQelFSMCharActSkillFocusState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    // Pose and effect both need a character proxy; with any other proxy, or none, the state runs
    // without either. The effect isn't detached in this class.
    if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy())) {
        proxy->SetBaseAnimation(sfo_detail::kSkillAbilityAnim, 1, 0.0f);
        proxy->AttachRPBonusEffect();
    }
}
