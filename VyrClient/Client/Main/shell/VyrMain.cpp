// The process entry: SDL runs the application through its main callbacks.
#define SDL_MAIN_HANDLED
#include "VyrClient/Client/Main/shell/VyrBoot.h"

#include "port/basics/VyrExit.h"

#include <SDL3/SDL_main.h>
#include <cstdio>

int SDL_main(int argc, char* argv[])
{
    return SDL_EnterAppMainCallbacks(argc, argv, SDL_AppInit, SDL_AppIterate, SDL_AppEvent, SDL_AppQuit);
}

int main(int argc, char* argv[])
{
    if (vyrWantsHelp(argc, argv)) {
        std::fputs(vyrHelpText(), stdout);
        return 0;
    }
    const int result = SDL_RunApp(argc, argv, SDL_main, nullptr);
    // Ended by SIGINT or SIGTERM: everything is closed; exit as that signal.
    VyrExit_ReraiseSignal();
    return result;
}
