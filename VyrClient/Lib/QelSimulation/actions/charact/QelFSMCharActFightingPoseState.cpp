/*
 * Plays the battle stance and leads it back to Idle. Enter starts a stance loop and Update tests
 * the fight once a second. When the fight is over, SetPose2IdleAnim either changes to Idle at once
 * or starts a closing animation, whose end HandleEvents turns into that change. m_bPoseEnd lets
 * the closing step run once per Enter.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFightingPoseState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/core/QelPLEvent.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFightingPoseState)

namespace qelfsmcharactfightingposestate_detail {

bool HasStaff(CQelSobActor* actor)
{
    return Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(actor));
}

} // namespace qelfsmcharactfightingposestate_detail

CQelFSMCharActFightingPoseState::CQelFSMCharActFightingPoseState()
{
    SetStateId(19);
    SetStateName("State_FightingPose");
    SetFlags(0x02001020);
}

void CQelFSMCharActFightingPoseState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    m_fTime = 0.0f;
    m_bPoseEnd = 0;
    // The transformation is tested before the weapon, so a transformed actor holding a staff still
    // gets TRANS_IDLE.
    const unsigned int anim = Logic_IsTransformGreatVurevo(m_pActor)                      ? TRANS_IDLE
                              : qelfsmcharactfightingposestate_detail::HasStaff(m_pActor) ? BTL_STAFF_FP_LOOP
                                                                                          : BTL_DEF_FP_LOOP;
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(anim, 1, 0.0f);
    StandOnGround();
}

void CQelFSMCharActFightingPoseState::Update(float elapsed)
{
    if (IsFinish())
        return;
    m_fTime += elapsed;
    if (m_fTime < 1.0f)
        return;
    // A missing agent counts as the end of the fight. The timer is not set back then, so each
    // later Update comes here again.
    CQelFSMCharActAgent* agent = m_pActor->GetCharActAgent();
    if (!agent || !agent->IsFightingMode() || FightOver())
        SetPose2IdleAnim();
    else
        m_fTime = 0.0f;
}

void CQelFSMCharActFightingPoseState::SetPose2IdleAnim()
{
    // Update keeps calling this while the closing animation plays; without the test each call
    // would set that animation anew.
    if (m_bPoseEnd)
        return;
    m_bPoseEnd = 1;
    const std::uint32_t classId = m_pActor->GetClassID();
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    // Classes other than 1 and 2 get no closing animation and leave at once.
    if (classId != 1 && classId != 2) {
        ChangeTo(CHARACT_STATE_IDLE);
        return;
    }
    if (Logic_IsTransformGreatVurevo(m_pActor)) {
        if (proxy)
            proxy->SetBaseAnimation(TRANS_IDLE, 1, 0.0f);
        ChangeTo(CHARACT_STATE_IDLE);
        return;
    }
    if (proxy)
        proxy->SetBaseAnimation(
            qelfsmcharactfightingposestate_detail::HasStaff(m_pActor) ? BTL_STAFF_FP_IDLE : BTL_DEF_FP_IDLE, 0, 0.0f);
}

int CQelFSMCharActFightingPoseState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventAnimEnd && msg.pData) {
        const std::uint32_t key = static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey;
        // The end of another animation, the stance loop included, does not lead to Idle here.
        if (key == BTL_DEF_FP_IDLE || key == BTL_GUN_FP_IDLE || key == BTL_STAFF_FP_IDLE || key == BTL_DGUN_FP_IDLE)
            ChangeTo(CHARACT_STATE_IDLE);
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
