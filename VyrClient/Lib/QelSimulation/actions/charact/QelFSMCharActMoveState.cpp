/*
 * Picks one move behaviour from the form in sMoveStuff and watches for the reasons to leave the
 * state. Enter reads the form once, so the request must be filled in before the state is entered.
 * Update lets the base run first and then checks for a fall or for water, while HandleEvents deals
 * with a jump, a halt and a bus's second destination. The camera smoothing that Enter may switch
 * on is switched off in Exit.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActMoveState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorBusMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharAirMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSplineMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharGroundMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

QEL_DEFINE_FREELIST(CQelFSMCharActMoveState)

namespace {
constexpr std::uint32_t kCameraFollowsFlag = 0x200;
constexpr std::uint32_t kAvatarFlag = 0x4000;
// Tested as a bit: a move result of 3 contains it, a result of 1 does not.
constexpr std::uint8_t kLeftGroundResult = 0x2;

} // namespace

CQelFSMCharActMoveState::CQelFSMCharActMoveState()
{
    SetStateId(CHARACT_STATE_MOVE);
    SetStateName("State_Move");
    SetFlags(0x02000024);
}

CQelFSMCharActMoveState::~CQelFSMCharActMoveState() = default;

void CQelFSMCharActMoveState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    m_FrameSkip.Take(m_pActor);
    const SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    // Swimming has a state of its own; without a behaviour the state ends at once.
    switch (move.byForm) {
    case QEL_MOVE_FORM_GROUND: AddBehavior(new CQelBehaviorCharGroundMove); break;
    case QEL_MOVE_FORM_FLYING: AddBehavior(new CQelBehaviorCharAirMove); break;
    // Spline and bus moves return here and never reach the camera call below; only ground and
    // flying moves break out of the switch to it.
    case QEL_MOVE_FORM_SPLINE: AddBehavior(new CQelBehaviorCharSplineMove); return;
    case QEL_MOVE_FORM_BUS: AddBehavior(new CQelBehaviorBusMove); return;
    default: return;
    }
    if ((m_pActor->GetFlags() & kCameraFollowsFlag) && move.byType >= QEL_MOVE_TYPE_DIRECTION &&
        move.byType <= QEL_MOVE_TYPE_FOLLOW)
        CQelSLEventGenerator::CameraSmoothingMove(1);
}

void CQelFSMCharActMoveState::Exit()
{
    // This looks only at the actor's flag, not at the move's form or type, so the smoothing is
    // also switched off after moves for which Enter did not switch it on.
    if (m_pActor->GetFlags() & kCameraFollowsFlag)
        CQelSLEventGenerator::CameraSmoothingMove(0);
    CQelFSMCharActStateBase::Exit();
}

void CQelFSMCharActMoveState::Update(float elapsed)
{
    float time = 0.0f;
    if (!m_FrameSkip.Due(elapsed, time))
        return;
    CQelFSMCharActStateBase::Update(time);
    SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    // The result bit is read only once the state has finished, after the base Update. A finish
    // without the bit sets no next state here. Either way the water test is skipped, so it cannot
    // replace a fall.
    if (IsFinish()) {
        if (move.byMoveResult & kLeftGroundResult)
            SetNextStateId(CHARACT_STATE_FALLING);
        return;
    }
    // Only move types from direction to follow are tested for water; any other type returns here.
    if (move.byType < QEL_MOVE_TYPE_DIRECTION || move.byType > QEL_MOVE_TYPE_FOLLOW)
        return;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    RwV3d pos = m_pActor->GetPosition();
    _SWorldHeightStuff height;
    // The water height is a first filter: at -10000, for example, the comparison fails and
    // Logic_IsSwimmingActor is not called. Without a scene manager the whole test is skipped and
    // the actor keeps its present move.
    if (scene && scene->GetWorldWaterHeight(pos) > -9998.0f && Logic_IsSwimmingActor(m_pActor, &pos, height)) {
        // The form has to be set before the change of state, because the swimming state's Enter
        // adds its behaviour only when it finds QEL_MOVE_FORM_SWIMMING.
        move.byForm = QEL_MOVE_FORM_SWIMMING;
        Finish();
        SetNextStateId(CHARACT_STATE_SWIMMING);
    }
}

int CQelFSMCharActMoveState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventActionMapJump) {
        // The run to the clicked point goes on once the avatar lands.
        const SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
        // Only a move to a destination has a point worth queuing, and only the avatar queues it.
        // The jump itself is left to the base handler in either case.
        if ((m_pActor->GetFlags() & kAvatarFlag) && move.byType == QEL_MOVE_TYPE_DESTINATION)
            AgentQueuingTerrainClick(GetFSMAgent(), move.vDest);
        return CQelFSMCharActStateBase::HandleEvents(msg);
    }
    if (msg.Id == g_EventActionMapHalt) {
        // The state is finished and idle is set before the base sees the halt message.
        Finish();
        SetNextStateId(CHARACT_STATE_IDLE);
        return CQelFSMCharActStateBase::HandleEvents(msg);
    }
    // A bus takes the second destination into its running move and goes to CQelFSMStateBase, past
    // the character base. For an actor that is not a bus, or without data, the message gets the
    // ordinary handling.
    if (msg.Id == g_EventSobSecondDestMove && msg.pData && Logic_IsBus(m_pActor)) {
        FSMEvent_CharActSobSecondDestMove(m_pActor, static_cast<const SQelEventSobSecondDestMove*>(msg.pData));
        return CQelFSMStateBase::HandleEvents(msg);
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
