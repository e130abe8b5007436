// The process entry: SDL runs the application through its main callbacks.
#define SDL_MAIN_HANDLED
#include "VyrClient/Client/Main/shell/VyrBoot.h"

#include <SDL3/SDL_main.h>

int SDL_main(int argc, char* argv[])
{
    return SDL_EnterAppMainCallbacks(argc, argv, SDL_AppInit, SDL_AppIterate, SDL_AppEvent, SDL_AppQuit);
}

int main(int argc, char* argv[])
{
    return SDL_RunApp(argc, argv, SDL_main, nullptr);
}
