// What the current state allows: tests of its flag word and id.
#pragma once

class CQelFSMStateBase;
class CQelSLPacketGenerator;
class CQelSobActor;

bool FSMUtil_CanMoveState(CQelFSMStateBase* state);
bool FSMUtil_CanAttackState(CQelFSMStateBase* state);
bool FSMUtil_CanHurtState(CQelFSMStateBase* state);
bool FSMUtil_CanSkillUse(CQelFSMStateBase* state);
// True also without a state.
bool FSMUtil_IsIdle(CQelFSMStateBase* state);
bool FSMUtil_IsMove(CQelFSMStateBase* state);
bool FSMUtil_IsPrivateShopping(CQelFSMStateBase* state);
bool FSMUtil_IsOnBus(CQelFSMStateBase* state);
// Other players and monsters stand where the server's standing puts them.
bool FSMUtil_IsStandingAdjustMoveClass(CQelSobActor* actor);
// The request sender for an actor this client moves itself, null for any other: only
// the client that moves an actor tells the server.
CQelSLPacketGenerator* FSMUtil_ControllerSender(const CQelSobActor* actor);
