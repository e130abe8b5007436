/*
 * Runs the summoned pet by putting its AI on top of the avatar's controller. Each update goes to
 * the base controller first and then to the AI. An attack order goes to the AI alone, while other
 * messages take the base controller's path. State changes are reported to both, the AI first.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelFSMSummonPetController.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMSummonPetController)

CQelFSMSummonPetController::CQelFSMSummonPetController()
{
    m_uiControllerId = FSMCONTROLLER_SUMMON_PET;
    GetAttackBegin().SetKind(1);
    m_AI.Create(this);
}

void CQelFSMSummonPetController::Update(float elapsed)
{
    CQelFSMPlayerController::Update(elapsed);
    m_AI.Update(elapsed);
}

int CQelFSMSummonPetController::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobPetBeginAttack && msg.pData) {
        // An order the pet cannot carry out is dropped, yet still counts as handled here.
        if (m_pActor && m_pActor->CanAttack())
            m_AI.UserCommandAttack(static_cast<const SQelEventSobPetBeginAttack*>(msg.pData)->hDefenderSerialId);
        return FSM_RESULT_PASS;
    }
    return CQelFSMPlayerController::HandleEvents(msg);
}

void CQelFSMSummonPetController::NotifyUpdateChangeState(std::uint32_t oldId, std::uint32_t newId)
{
    constexpr std::uint32_t kIdle = 3, kTeleport = 42;
    // Entering either state puts the AI back to idle before the base controller hears of the
    // change.
    if (newId == kIdle || newId == kTeleport)
        m_AI.ChangeState(CQelSummonPetAI::IDLE, false);
    CQelFSMPlayerController::NotifyUpdateChangeState(oldId, newId);
}
