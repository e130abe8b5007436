// The object rules that ask the running world concepts.
#pragma once

// What the world concept of the moment allows.
bool Logic_CanPartyInvite();
bool Logic_CanRequestTrade();
bool Logic_CanRequestFreeBattle();
void Logic_CancelNpcFacing();

// The running world concepts' answer for the avatar; false without an avatar.
bool Logic_IsEnemyTargetFromAvatarActor(unsigned int handle);
