// The character machine's prototypes, in their registration order.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharAct.h"

#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActAdjustMoveState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActAirAccelState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActAirJumpState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActBlockingState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActChargingState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActCreateState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActDashState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActDespawnState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActDieState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActDirectionState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFaintingState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFallingState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFightingFollowState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFightingPoseState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFightingShrinkState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFightingState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFollowState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActHurtState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActIdleState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActItemCastingState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActItemReadyState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActJumpState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActKnockDownState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActLeavingState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActMoveState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActMoveSwimming.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActOnBus.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActOnVehicle.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActParalyzeState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActPrivateShopState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActQZBFollowState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActQZBReadyState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActQZBSandbagState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActQZBState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSitDownState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSitState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillActionState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillCastingState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillFocusState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillFollowState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillReadyState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSleepState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSlidingState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSmoothHeadingState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSocialActionState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSpawnState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStandUpState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStunState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActTeleportState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActTriggerOperateState.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActTurning.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharKeepingEffect.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharPushing.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharRideOnOff.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharRollingAttack.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharSpinAttack.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharTransformSequela.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"

QEL_DEFINE_FREELIST(CQelFSMCharAct)

namespace {
// Only the skill states keep the RP bonus effect.
constexpr std::uint32_t kKeepsRPBonusFlag = 0x10000000;
} // namespace

// Fills the machine with one prototype per state, each filed under the id it reports itself. The
// prototypes are never entered by the machine; they only serve to make the states that actors run,
// so they need to last as long as the machine is in use.
int CQelFSMCharAct::Create()
{
    // The base version only returns 1, so its result is not checked.
    CQelFSMBase::Create();
    // Register takes over each new object, so nothing has to be deleted here even if one is
    // refused. Its result is ignored: two classes reporting the same id trigger the assert inside
    // Register, and the later one is left out while Create still returns 1. The order of these
    // calls therefore matters only between classes with equal ids, since the map finds states by
    // id and not by position.
    Register(new CQelFSMCharActCreateState);
    Register(new CQelFSMCharActSpawnState);
    // One of the registered classes has to report the id kFallbackStateId, 3. Without it a
    // transition to an unknown or zero id would trigger an assert and leave the actor in its
    // current state.
    Register(new CQelFSMCharActIdleState);
    Register(new CQelFSMCharActMoveState);
    Register(new CQelFSMCharActMoveSwimming);
    Register(new CQelFSMCharActAdjustMoveState);
    Register(new CQelFSMCharActDashState);
    Register(new CQelFSMCharActJumpState);
    Register(new CQelFSMCharActFallingState);
    Register(new CQelFSMCharActChargingState);
    Register(new CQelFSMCharActBlockingState);
    Register(new CQelFSMCharActSitDownState);
    Register(new CQelFSMCharActSitState);
    Register(new CQelFSMCharActStandUpState);
    Register(new CQelFSMCharActSmoothHeadingState);
    Register(new CQelFSMCharActTriggerOperateState);
    Register(new CQelFSMCharActFollowState);
    Register(new CQelFSMCharActFightingFollowState);
    Register(new CQelFSMCharActFightingPoseState);
    Register(new CQelFSMCharActFightingState);
    Register(new CQelFSMCharActFightingShrinkState);
    Register(new CQelFSMCharActHurtState);
    Register(new CQelFSMCharActKnockDownState);
    Register(new CQelFSMCharActSlidingState);
    Register(new CQelFSMCharActStunState);
    Register(new CQelFSMCharActSleepState);
    Register(new CQelFSMCharActParalyzeState);
    Register(new CQelFSMCharActSkillFollowState);
    Register(new CQelFSMCharActSkillReadyState);
    Register(new CQelFSMCharActSkillCastingState);
    Register(new CQelFSMCharActSkillFocusState);
    Register(new CQelFSMCharActSkillActionState);
    Register(new CQelFSMCharActSocialActionState);
    Register(new CQelFSMCharActQZBFollowState);
    Register(new CQelFSMCharActQZBReadyState);
    Register(new CQelFSMCharActQZBState);
    Register(new CQelFSMCharActQZBSandbagState);
    Register(new CQelFSMCharActItemReadyState);
    Register(new CQelFSMCharActItemCastingState);
    Register(new CQelFSMCharActFaintingState);
    Register(new CQelFSMCharActDieState);
    Register(new CQelFSMCharActTeleportState);
    Register(new CQelFSMCharActPrivateShopState);
    Register(new CQelFSMCharActDirectionState);
    Register(new CQelFSMCharActDespawnState);
    Register(new CQelFSMCharActLeavingState);
    Register(new CQelFSMCharActOnBus);
    Register(new CQelFSMCharActOnVehicle);
    Register(new CQelFSMCharActTurning);
    Register(new CQelFSMCharTransformSequela);
    Register(new CQelFSMCharSpinAttack);
    Register(new CQelFSMCharRollingAttack);
    Register(new CQelFSMCharPushing);
    Register(new CQelFSMCharRideOnOff);
    Register(new CQelFSMCharKeepingEffect);
    Register(new CQelFSMCharActAirJumpState);
    // A further state needs its header included above and a call like these. If the call is left
    // out, a transition to its id ends in the fallback state, and CreateState returns null for it.
    Register(new CQelFSMCharActAirAccelState);
    // Calling Create again without Destroy in between changes nothing in the map: every id is
    // already taken, so each new prototype is refused and deleted, with an assert each time.
    return 1;
}

// Adds one step to the shared transition: once the new state is in place, the actor loses its RP
// bonus effect unless that state's flags keep it. An actor's first state comes from CreateState,
// which does not pass through here, so no effect is removed at that point.
CQelFSMStateBase* CQelFSMCharAct::Transition(CQelSobActor* actor, CQelFSMStateBase* current, std::uint32_t nextId)
{
    // This call has already exited and destroyed the old state and entered the new one, so current
    // must not be read after it. Only the returned state is looked at, and it need not be the one
    // asked for: it can be the fallback, or current itself when there was nothing to go to.
    CQelFSMStateBase* state = CQelFSMBase::Transition(actor, current, nextId);
    // The flag is a single bit tested in the state's flags. Flags of 0x10000004 contain it and the
    // effect stays; flags of 0x00000004 don't and it is detached. The test looks at the state
    // being entered and not at the one left, so going from one flagged state to another keeps the
    // effect, and the first unflagged state ends it. The null checks come first because the base
    // returns null when the new state could not be made.
    if (state && actor && !(state->GetFlags() & kKeepsRPBonusFlag))
        if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(actor->GetSobProxy()))
            proxy->DetachRPBonusEffect();
    // The result goes back unchanged, null included, so callers handle it just like that of the
    // base version.
    return state;
}
