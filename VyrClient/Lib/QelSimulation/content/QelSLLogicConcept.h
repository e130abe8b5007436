// The object rules that ask the running world concepts.
#pragma once

class CQelSobActor;

// What the world concept of the moment allows.
bool Logic_CanPartyInvite();
// The same rule as an invitation: a running play concept may hold the party together.
bool Logic_CanPartyLeave();
bool Logic_CanRequestTrade();
bool Logic_CanRequestFreeBattle();
void Logic_CancelNpcFacing();

// The running world concepts' answer for the avatar; false without an avatar.
bool Logic_IsEnemyTargetFromAvatarActor(unsigned int handle);
// The nearest enemy a fight concept offers the avatar; without one running, the automatic target.
CQelSobActor* Logic_FindNearEnemyFromAvatarActor();
