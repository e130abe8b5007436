// Neither call checks whether a movie already plays: the movie player calls
// them once per movie.
#include "VyrClient/Client/Main/logic/VyrOptionMovie.h"

#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "sound/QelSoundEvent.h"
#include "sound/QelSoundEventGenerator.h"

namespace vyroptionmovie_detail {
void (*g_pfnScreen)(bool) = nullptr;

void Switch(bool playing)
{
    CQelSoundEventGenerator::SendEventMusic(playing ? SOUND_MUSIC_MUTE_ALL : SOUND_MUSIC_UNMUTE_ALL);
    if (CInputHandler* input = CInputHandler::GetInstance())
        input->SetActive(!playing);
    if (g_pfnScreen)
        g_pfnScreen(playing);
}
} // namespace vyroptionmovie_detail

void Logic_SetOptionMoviePlay()
{
    vyroptionmovie_detail::Switch(true);
}

void Logic_SetOptionMovieStop()
{
    vyroptionmovie_detail::Switch(false);
}

void Vyr_LinkOptionMovieScreen(void (*screen)(bool playing))
{
    vyroptionmovie_detail::g_pfnScreen = screen;
}
