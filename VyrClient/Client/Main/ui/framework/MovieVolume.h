// The movie player's volume, which the sound options set with the main
// volume. The player belongs to the shell above the windows, which links it.
#pragma once

namespace vyr_movie_volume {

void Link(void (*setVolume)(float));
// Nothing while no player is linked.
void Set(float volume);

} // namespace vyr_movie_volume
