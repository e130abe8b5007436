// The sound of an animation event or a property, played at a position the
// way every model plays it: one of its files, its pitch range, its group,
// volume and distances.
#pragma once

#include <vector>

#include "engine/types/RwV3d.h"

struct SEventSound;

// The handle, or 0xFFFFFFFF when nothing started. A looping sound whose first file is already among
// the playing loops is not started again; a started looping sound joins them.
unsigned int QelPLPlayEventSound(const SEventSound& event, const RwV3d& vPos, std::vector<unsigned int>& vecLoopSound);

// The pitch of one play: from the smaller of the event's pitch and maximum pitch, up by a random share of the
// maximum's distance from it; the pitch as it is when the two are equal.
float QelPLEventSoundPitch(const SEventSound& event);
