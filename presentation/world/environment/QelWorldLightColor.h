// The colour a world light gives a point: its own at the centre, the colour
// already there at the rim, each component clamped to 0..1.
#pragma once

#include "engine/RpLight.h"
#include "engine/types/RwRGBA.h"
#include "engine/types/RwV3d.h"

// The light's colour moved a share t of the way towards the base's, each channel clamped to 0..1.
RwRGBAReal QelWorldLightMix(const RwRGBAReal& light, const RwRGBAReal& base, float t);
// False outside the radius (or with no radius); pIn null blends towards black.
bool QelWorldLightBlend(const RwV3d& vCentre, const RwRGBAReal& light, float fRadius, const RwV3d& vPos,
                        RwRGBAReal& out, const RwRGBAReal* pIn);
// A light's colour as the night shows it: the day/night level taken off red, green and blue.
RwRGBAReal QelWorldLightDarkened(const RwRGBAReal& colour);
