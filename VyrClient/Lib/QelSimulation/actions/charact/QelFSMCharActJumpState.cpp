/*
 * Runs the jump behaviour and sorts incoming messages into those applied now, those queued and
 * those swallowed. Enter adds the behaviour and clears m_bJumpEnded; the jump end message sets it,
 * and from then on move and stop orders are queued instead of blocked. Key messages and move
 * orders rewrite the actor's shared sMoveStuff, so the request held there changes while the jump
 * is still running. Update passes time on only when the frame skip says a step is due.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActJumpState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharJump.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

QEL_DEFINE_FREELIST(CQelFSMCharActJumpState)

namespace qelfsmcharactjumpstate_detail {

constexpr std::uint32_t kPlayerClass = 2;
// Bit 3, value 8: clearing it turns the constructor's 0x447f into 0x4477 and leaves the other bits
// alone.
constexpr std::uint32_t kNoJumpFlag = 1u << 3;

} // namespace qelfsmcharactjumpstate_detail

using namespace qelfsmcharactjumpstate_detail;

CQelFSMCharActJumpState::CQelFSMCharActJumpState()
{
    SetStateId(CHARACT_STATE_JUMP);
    SetStateName("State_Jump");
    SetFlags(0x0000447f);
}

CQelFSMCharActJumpState::~CQelFSMCharActJumpState() = default;

void CQelFSMCharActJumpState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    m_FrameSkip.Take(m_pActor);
    AddBehavior(new CQelBehaviorCharJump);
    // Cleared on entry, so an end flag left from an earlier jump cannot make the first move order
    // queue.
    m_bJumpEnded = 0;
    // Another player's next jump from the server may start the state again.
    if (m_pActor->GetClassID() == qelfsmcharactjumpstate_detail::kPlayerClass)
        SetFlags(GetFlags() & ~qelfsmcharactjumpstate_detail::kNoJumpFlag);
}

void CQelFSMCharActJumpState::Update(float elapsed)
{
    float time = 0.0f;
    // When no step is due the base Update is not run at all. When one is due, the base gets the
    // time that Due filled in, not this frame's elapsed.
    if (!m_FrameSkip.Due(elapsed, time))
        return;
    CQelFSMCharActStateBase::Update(time);
}

int CQelFSMCharActJumpState::HandleEvents(RWS::CMsg& msg)
{
    SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    if (msg.Id == g_EventKeyboardMove && msg.pData) {
        // The new flags are worked out from the old ones and the pressed keys together, so the
        // order in which key messages arrive matters. The message is queued as well as applied.
        move.byMoveFlags =
            JumpKeyMapping(move.byMoveFlags, static_cast<SQelEventKeyboardMove*>(msg.pData)->byMoveFlags);
        return FSM_RESULT_QUEUE;
    }
    if (msg.Id == g_EventKeyboardMoveStop) {
        if (move.byMoveFlags != 0)
            move.byMoveFlags = JumpKeyStopMapping(move.byMoveFlags);
        return FSM_RESULT_QUEUE;
    }
    // The old request is wiped first, whether or not the jump has ended. After the end the order
    // is queued; before it, only an order of type 0 is written back, as a direction move whose
    // form follows IsAirMode. An order without data or of another type leaves the request empty
    // and is blocked.
    if (msg.Id == g_EventSobMove) {
        move.byType = QEL_MOVE_TYPE_NONE;
        move.byForm = QEL_MOVE_FORM_GROUND;
        move.byPace = 0;
        move.byMoveFlags = 0;
        move.ResetFollow();
        if (m_bJumpEnded)
            return FSM_RESULT_QUEUE;
        const auto* order = static_cast<const SQelEventSobMove*>(msg.pData);
        if (order && order->uiMoveType == 0) {
            move.byType = QEL_MOVE_TYPE_DIRECTION;
            move.byForm = m_pActor->IsAirMode() ? QEL_MOVE_FORM_FLYING : QEL_MOVE_FORM_GROUND;
            move.byPace = order->byFormFlag;
            move.byMoveFlags = order->byMoveFlags;
        }
        return FSM_RESULT_BLOCK;
    }
    if (msg.Id == g_EventSobMoveStop)
        return m_bJumpEnded ? FSM_RESULT_QUEUE : FSM_RESULT_BLOCK;
    if (msg.Id == g_EventInputChangeHeading)
        return TurnInTheAir(msg);
    if (msg.Id == g_EventSobJumpEnd) {
        m_bJumpEnded = 1;
        return FSM_RESULT_BLOCK;
    }
    if (msg.Id == g_EventSobDirectionFloat) {
        FSMEvent_CharActSobDirectionFloat(m_pActor, static_cast<const SQelEventSobDirectionFloat*>(msg.pData));
        return FSM_RESULT_BLOCK;
    }
    // A dash cuts the jump short, though the jump's flags refuse every other move.
    if (msg.Id == g_EventMouseDashMove && msg.pData) {
        // The dash data is handed over before ChangeTo asks for the dash state. A dash message
        // without data skips this branch and falls through to the base handler.
        FSMEvent_CharActMouseDashMove(m_pActor, static_cast<const SQelEventMouseDashMove*>(msg.pData));
        return ChangeTo(CHARACT_STATE_DASH);
    }
    if (msg.Id == g_EventKeyboardDashMove && msg.pData) {
        FSMEvent_CharActKeyboardDashMove(m_pActor, static_cast<const SQelEventKeyboardDashMove*>(msg.pData));
        return ChangeTo(CHARACT_STATE_DASH);
    }
    // Hits, skills and the rest: the base handling.
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
