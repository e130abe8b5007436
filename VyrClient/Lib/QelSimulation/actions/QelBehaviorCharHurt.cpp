/*
 * Plays one reaction animation for a hit and finishes when an animation ends. Enter takes the
 * first hit from the actor's behaviour data and turns the actor to the attacker; later hits arrive
 * as events in HandleEvents. Both go through SetAnim, which chooses the animation from the hit's
 * result, the weapon and the fighting mode.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHurt.h"
#include "presentation/core/QelPLEvent.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelCharacterAnimId.h"

QEL_DEFINE_FREELIST(CQelBehaviorCharHurt)

namespace qelbehaviorcharhurt_detail {
// Set on objects that keep their heading when hit.
constexpr std::uint32_t kKeepHeadingFlag = 1u << 21;
} // namespace qelbehaviorcharhurt_detail

CQelBehaviorCharHurt::CQelBehaviorCharHurt()
{
    SetBehaviorIdentity(1013, "Behavior_Hurt");
}

void CQelBehaviorCharHurt::Enter()
{
    const SHitStuff& hit = m_pActor->GetBehaviorData()->sHitStuff;
    CQelSob* attacker = CQelSobManager::Find(hit.hAttackerSerialId);
    // An attacker no longer found marks the behaviour finished, but the animation below is still
    // set.
    if (!attacker) {
        m_bFinish = 1;
    } else if (!(m_pActor->GetFlags() & qelbehaviorcharhurt_detail::kKeepHeadingFlag)) {
        Logic_FaceTowards(m_pActor, attacker->GetPosition());
    }
    SetAnim(hit);
    CQelBehaviorBase::Enter();
}

// Result 1 is a block and 2 a dodge, each with its own staff version. Any other result is a plain
// hurt: NML_IDLE_HURT, unless the actor is of class 1 or 2 and in fighting mode. So a staff bearer
// of class 1 gets BTL_STAFF_FP_HURT in a fight and NML_IDLE_HURT outside it.
void CQelBehaviorCharHurt::SetAnim(const SHitStuff& hit)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy)
        return;
    const bool staff = Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(m_pActor));
    unsigned int anim = NML_IDLE_HURT;
    switch (HitResult(hit)) {
    case 1: anim = staff ? BTL_STAFF_BLOCK_DEF : BTL_DEF_BLOCK_DEF; break;
    case 2: anim = staff ? BTL_STAFF_DODGE : BTL_DEF_DODGE; break;
    default:
        if (m_pActor->GetClassID() == 1 || m_pActor->GetClassID() == 2) {
            // Starts at 0, so the actor counts as not fighting unless the query sets it.
            std::int32_t fighting = 0;
            CQelSLEventGenerator::SobGetFightingMode(m_pActor->GetSerialID(), fighting);
            if (fighting)
                anim = staff ? BTL_STAFF_FP_HURT : BTL_DEF_FP_HURT;
        }
        break;
    }
    proxy->SetBaseAnimation(anim, 0, 0.0f);
}

// A further hit changes only the animation; the actor is not turned again, even if another
// attacker struck.
int CQelBehaviorCharHurt::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventAnimEnd)
        m_bFinish = 1;
    else if (msg.Id == g_EventSobHit && msg.pData)
        SetAnim(static_cast<const SQelEventSobHit*>(msg.pData)->sHitStuff);
    return 1;
}
