// One frame of a hit's fixed distance curve: the actor moves by the
// curve's step along a direction as far as the world lets it.
#pragma once
#include "engine/types/RwV3d.h"

class CQelSobActor;

// True when the world blocked the step; `toGround` puts the actor on the
// world's height.
bool MoveAlongCurve(CQelSobActor* actor, const RwV3d& dir, float step, float frameTime, bool toGround);
