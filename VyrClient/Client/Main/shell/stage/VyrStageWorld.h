// The terrain world header a stage reads before it builds a world: the game
// stage for the active world, the lobby stage for its backdrop.
#pragma once

#include <string>

// Points the world parameter block at the world folder `name` (under "world"
// of the current directory) and reads its "#######.gwp" from the terrain pack,
// else from the loose file. False, with the reason on the debug stream, when it
// cannot be read; a header of another version is reported and kept.
bool Vyr_ReadStageWorldHeader(const std::string& name);

// The main camera joins or leaves the engine world the terrain made; false
// when there is no world or no camera to join.
bool Vyr_StageCameraInWorld(bool add);
