/*
 * Lets an actor move while a spinning animation holds, and reports the controlled actor's moves to
 * the server. Enter clears the old move data and adds one ground move behavior; HandleEvents turns
 * keyboard, terrain click and server move messages into new move data and then refreshes that
 * behavior, which Update advances each frame. A hit that knocks the target down leaves for the
 * knock-down state, and Exit removes the behavior and reports a stop.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharSpinAttack.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMUtil.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharGroundMove.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

QEL_DEFINE_FREELIST(CQelFSMCharSpinAttack)

namespace spinattack_detail {
constexpr std::uint8_t kTurnLeft = 11, kTurnRight = 12, kForwardLeft = 13, kForwardRight = 14;
} // namespace spinattack_detail

CQelFSMCharSpinAttack::CQelFSMCharSpinAttack()
{
    SetStateId(53);
    SetStateName("State_Spin_Attack");
    SetFlags(0x070077fe);
}

void CQelFSMCharSpinAttack::Enter()
{
    CQelFSMCharActStateBase::Enter();
    // Whatever move or follow the previous state left behind is reset before the move behavior is
    // created, so the attack begins without an inherited order.
    SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    move.byType = QEL_MOVE_TYPE_NONE;
    move.byForm = QEL_MOVE_FORM_GROUND;
    move.byPace = 0;
    move.byMoveFlags = 0;
    move.ResetFollow();
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetAnimHoldFlag(1);
    // The pointer is kept beside the behavior list because Update drives this behavior directly.
    m_pMove = new CQelBehaviorCharGroundMove;
    AddBehavior(m_pMove);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(kTransIdle, 1, 0.0f);
}

// The aspect's end, not the move, ends the state.
void CQelFSMCharSpinAttack::Update(float elapsed)
{
    if (m_pMove)
        m_pMove->Update(elapsed);
}

int CQelFSMCharSpinAttack::HandleEvents(RWS::CMsg& msg)
{
    namespace d = spinattack_detail;
    if (msg.Id == g_EventKeyboardMove && msg.pData) {
        auto* keys = static_cast<SQelEventKeyboardMove*>(msg.pData);
        // A turn on the spot becomes a turn while going forward: 11 becomes 13 and 12 becomes 14.
        // The value is changed in the message itself, so the local move, the packet and the base
        // handler all see the same flags.
        if (keys->byMoveFlags == d::kTurnLeft)
            keys->byMoveFlags = d::kForwardLeft;
        else if (keys->byMoveFlags == d::kTurnRight)
            keys->byMoveFlags = d::kForwardRight;
        FSMEvent_CharActKeyboardMove(m_pActor, keys);
        UpdateBehavior();
        // A packet goes out only when the helper returns a sender for this actor. It is sent after
        // the move has been applied, so it carries the position and direction as they are by then.
        if (CQelSLPacketGenerator* generator = FSMUtil_ControllerSender(m_pActor))
            generator->SendKeyboardMove(m_pActor->GetPosition(), m_pActor->GetDirection(), keys->byMoveFlags,
                                        m_pActor->GetAvatarType());
    } else if (msg.Id == g_EventTerrainClick && msg.pData) {
        const auto* click = static_cast<const SQelEventTerrainClick*>(msg.pData);
        FSMEvent_CharActTerrainClick(m_pActor, click);
        UpdateBehavior();
        if (CQelSLPacketGenerator* generator = FSMUtil_ControllerSender(m_pActor))
            generator->SendMouseMove(m_pActor->GetPosition(), click->vPickPos, m_pActor->GetAvatarType());
    } else if (msg.Id == g_EventSobMove && msg.pData) {
        // Another player's move is carried out in the attack, which only its aspect ends.
        FSMEvent_CharActSobMove(m_pActor, static_cast<const SQelEventSobMove*>(msg.pData));
        UpdateBehavior();
        // Returning here keeps the message from the base handler.
        return FSM_RESULT_PASS;
    } else if (msg.Id == g_EventSobHit && msg.pData) {
        const std::uint32_t behavior = HitTargetBehavior(static_cast<const SQelEventSobHit*>(msg.pData)->sHitStuff);
        // Behaviors 2 and 3 are the ones that knock down; other hits go on to the base handler and
        // the attack continues.
        if (behavior == 2 || behavior == 3) {
            Finish();
            SetNextStateId(CHARACT_STATE_KNOCKDOWN);
            return FSM_RESULT_BLOCK;
        }
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

void CQelFSMCharSpinAttack::Exit()
{
    RemoveAllBehavior();
    // The pointer is cleared along with the list, so Update cannot reach a behavior that has been
    // removed.
    m_pMove = nullptr;
    // Flags of 0 tell the server that the movement has stopped; without this last packet it would
    // be left with the flags of the last reported move.
    if (CQelSLPacketGenerator* generator = FSMUtil_ControllerSender(m_pActor))
        generator->SendKeyboardMove(m_pActor->GetPosition(), m_pActor->GetDirection(), 0, m_pActor->GetAvatarType());
    CQelFSMCharActStateBase::Exit();
}
