/*
 * Hands a volume on to one linked function; linking null makes Set do nothing again.
 */
#include "VyrClient/Client/Main/ui/framework/MovieVolume.h"

namespace vyr_movie_volume {

namespace {
void (*g_setVolume)(float) = nullptr;
}

void Link(void (*setVolume)(float))
{
    g_setVolume = setVolume;
}

void Set(float volume)
{
    if (g_setVolume)
        g_setVolume(volume);
}

} // namespace vyr_movie_volume
