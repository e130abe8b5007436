// What the option windows change at once on what the shell owns, above the
// windows: the movie player's volume, the application's gamma ramp, and the
// screen mode it reads. The shell links them; unlinked, the sets do nothing
// and the mode is the engine's current one, windowed.
#pragma once

namespace vyr_shell_settings {

struct SScreenMode {
    int width = 0, height = 0, depth = 0;
    bool fullScreen = false;
};

struct SLinks {
    void (*setMovieVolume)(float) = nullptr;
    void (*setGammaRamp)(float) = nullptr;
    SScreenMode (*screenMode)() = nullptr;
};

void Link(const SLinks& links);
void SetMovieVolume(float volume);
void SetGammaRamp(float gamma);
SScreenMode ScreenMode();

} // namespace vyr_shell_settings
