// What the option windows change at once on what the shell owns, above the
// windows: the movie player's volume, the application's gamma ramp, and the
// screen mode and the modes the screen offers, which it reads. The shell links
// them; unlinked, the sets do nothing, the mode is the engine's current one,
// windowed, and the modes are the engine's.
#pragma once

#include <vector>

namespace vyr_shell_settings {

struct SScreenMode {
    int width = 0, height = 0, depth = 0;
    bool fullScreen = false;
};

struct SLinks {
    void (*setMovieVolume)(float) = nullptr;
    void (*setGammaRamp)(float) = nullptr;
    SScreenMode (*screenMode)() = nullptr;
    // The sizes a window may take on its screen, or the screen's full-screen modes.
    std::vector<SScreenMode> (*videoModes)(bool fullScreen) = nullptr;
};

void Link(const SLinks& links);
void SetMovieVolume(float volume);
void SetGammaRamp(float gamma);
SScreenMode ScreenMode();
// False when the shell gives none: the engine's modes stand.
bool VideoModes(bool fullScreen, std::vector<SScreenMode>& modes);

} // namespace vyr_shell_settings
