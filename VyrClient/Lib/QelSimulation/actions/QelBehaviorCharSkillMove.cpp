#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSkillMove.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEvent.h"

namespace qelbehaviorcharskillmove_detail {
constexpr float kTriggerWaitMargin = 1.0f;
}

void CQelBehaviorCharSkillMove::Trigger()
{
    OnTrigger(CQelSobManager::Find(Logic_GetActorTargetSerialId(m_pActor)));
    m_bFinish = 1;
}

int CQelBehaviorCharSkillMove::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventAnimTrigger && !m_bFinish)
        Trigger();
    return 1;
}

// Departure [skill-move-without-trigger-moves-after-clip]: a skill move whose clip never sends its trigger
// moves and ends once the clip has played and a second more, where it would wait for the trigger for good
// and hold the character in its skill.
void CQelBehaviorCharSkillMove::Update(float elapsed)
{
    if (m_bFinish)
        return;
    if (m_fWaitLimit < 0.0f) {
        CQelSobProxy* proxy = m_pActor->GetSobProxy();
        auto* character = proxy ? dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity()) : nullptr;
        m_fWaitLimit = (character ? character->GetBaseDurationAnimTime() : 0.0f) +
                       qelbehaviorcharskillmove_detail::kTriggerWaitMargin;
    }
    m_fWaited += elapsed;
    if (m_fWaited >= m_fWaitLimit)
        Trigger();
}
