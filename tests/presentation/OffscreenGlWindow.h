// A hidden OpenGL window of one square size, the target the engine draws on
// in the screen tests; null when there is no video.
#pragma once

#include <cstdlib>

#include <SDL3/SDL.h>

#include "tests/support/VyrTestPaths.h"
#include "port/device/BgfxDevice.h"

struct OffscreenGlWindow {
    OffscreenGlWindow(int side, const char* title)
    {
        setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
        setenv("RWGPU_RWVS_DIR", (VYR_BUILD_DIR + "/bundle/rwvs_ffp").c_str(), 1);
        if (!SDL_InitSubSystem(SDL_INIT_VIDEO))
            return;
        RwBgfxSetDisplaySize(side, side);
        window = SDL_CreateWindow(title, side, side, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    ~OffscreenGlWindow()
    {
        if (window != nullptr)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    OffscreenGlWindow(const OffscreenGlWindow&) = delete;
    OffscreenGlWindow& operator=(const OffscreenGlWindow&) = delete;

    SDL_Window* window = nullptr;
};
