#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActHurtState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHurt.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"

QEL_DEFINE_FREELIST(CQelFSMCharActHurtState)

CQelFSMCharActHurtState::CQelFSMCharActHurtState()
{
    SetStateId(CHARACT_STATE_HURT);
    SetStateName("State_Hurt");
    SetFlags(0x02000028);
}

// A guarded or dodged blow is not hurt again by the next plain one; a
// knock-down or a slide has a state of its own.
void CQelFSMCharActHurtState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    // A hit ends the avatar's talk with an NPC.
    if (m_pActor->GetClassID() == 1 && Logic_IsActivePlayConcept(WORLD_PLAY_NPC_COMMU))
        CQelSLEventGenerator::NPCCommuExit();
    const SHitStuff& hit = m_pActor->GetBehaviorData()->sHitStuff;
    const std::uint32_t result = HitResult(hit);
    if (result == 1 || result == 2)
        SetFlags(GetFlags() | 0x4);
    if (HitTargetBehavior(hit) >= 2)
        return;
    AddBehavior(new CQelBehaviorCharHurt);
}
