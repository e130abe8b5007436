// The state tests. The first four need a state: without one nothing is allowed.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMUtil.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

namespace {
constexpr unsigned int kPrivateShopState = 43;
constexpr unsigned int kOnBusState = 49;

// A flag forbids, so a clear bit means allowed. With flags 0x401, testing 0x400 leaves 0x400 and
// attacking is refused, while testing 0x10 leaves 0 and skills are allowed.
bool FlagClear(CQelFSMStateBase* state, unsigned int flag)
{
    return state && (state->GetFlags() & flag) == 0;
}
} // namespace

bool FSMUtil_CanMoveState(CQelFSMStateBase* state)
{
    return FlagClear(state, FSMSTATEFLAG_NOT_MOVE);
}

bool FSMUtil_CanAttackState(CQelFSMStateBase* state)
{
    return FlagClear(state, FSMSTATEFLAG_NOT_ATTACK);
}

bool FSMUtil_CanHurtState(CQelFSMStateBase* state)
{
    return FlagClear(state, FSMSTATEFLAG_NOT_HURT);
}

bool FSMUtil_CanSkillUse(CQelFSMStateBase* state)
{
    return FlagClear(state, FSMSTATEFLAG_NOT_SKILL);
}

bool FSMUtil_IsIdle(CQelFSMStateBase* state)
{
    // 3 is the idle state's id.
    return !state || state->GetStateId() == 3;
}

bool FSMUtil_IsMove(CQelFSMStateBase* state)
{
    // Without a state this and the idle test are both true, so neither may be used as the opposite
    // of the other.
    if (!state)
        return true;
    const unsigned int id = state->GetStateId();
    return id == 4 || id == 5 || id == 8 || id == 57;
}

bool FSMUtil_IsStandingAdjustMoveClass(CQelSobActor* actor)
{
    return actor && (actor->GetClassID() == 2 || actor->GetClassID() == 4);
}

bool FSMUtil_IsPrivateShopping(CQelFSMStateBase* state)
{
    // Unlike the idle and move tests, this one and the bus test answer false without a state.
    return state && state->GetStateId() == kPrivateShopState;
}

bool FSMUtil_IsOnBus(CQelFSMStateBase* state)
{
    return state && state->GetStateId() == kOnBusState;
}

CQelSLPacketGenerator* FSMUtil_ControllerSender(const CQelSobActor* actor)
{
    // The whole condition before the question mark is evaluated first, so a null actor gives a
    // null sender and its flags are not read.
    return actor && (actor->GetFlags() & SLFLAG_CLIENT_CONTROLLED) ? API_GetSLPacketGenerator() : nullptr;
}
