// What the current state allows: tests of its flag word and id.
#pragma once

class CQelFSMStateBase;

bool FSMUtil_CanMoveState(CQelFSMStateBase* state);
bool FSMUtil_CanAttackState(CQelFSMStateBase* state);
bool FSMUtil_CanHurtState(CQelFSMStateBase* state);
bool FSMUtil_CanSkillUse(CQelFSMStateBase* state);
bool FSMUtil_IsPrivateShopping(CQelFSMStateBase* state);
bool FSMUtil_IsOnBus(CQelFSMStateBase* state);
