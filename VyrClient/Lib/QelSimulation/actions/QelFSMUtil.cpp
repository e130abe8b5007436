// The state tests. The first four need a state: without one nothing is allowed.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMUtil.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"

namespace {
constexpr unsigned int kPrivateShopState = 43;
constexpr unsigned int kOnBusState = 49;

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

bool FSMUtil_IsPrivateShopping(CQelFSMStateBase* state)
{
    return state && state->GetStateId() == kPrivateShopState;
}

bool FSMUtil_IsOnBus(CQelFSMStateBase* state)
{
    return state && state->GetStateId() == kOnBusState;
}
