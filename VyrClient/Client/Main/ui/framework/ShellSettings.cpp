/*
 * Keeps one copy of the shell's callbacks and tests each before its call, so SLinks may be partly
 * filled.
 */
#include "VyrClient/Client/Main/ui/framework/ShellSettings.h"

#include "engine/RwDevice.h"
#include "engine/RwEngine.h"

namespace vyr_shell_settings {

namespace {
SLinks g_links;
}

void Link(const SLinks& links)
{
    g_links = links;
}

void SetMovieVolume(float volume)
{
    if (g_links.setMovieVolume)
        g_links.setMovieVolume(volume);
}

void SetGammaRamp(float gamma)
{
    if (g_links.setGammaRamp)
        g_links.setGammaRamp(gamma);
}

SScreenMode ScreenMode()
{
    if (g_links.screenMode)
        return g_links.screenMode();
    // If the engine query fails too, the sizes stay 0.
    SScreenMode mode;
    RwVideoMode current{};
    if (RwEngineGetVideoModeInfo(&current, RwEngineGetCurrentVideoMode())) {
        mode.width = current.width;
        mode.height = current.height;
        mode.depth = current.depth;
    }
    return mode;
}

// On false `modes` keeps what it held; on true it is replaced, possibly by an empty list.
bool VideoModes(bool fullScreen, std::vector<SScreenMode>& modes)
{
    if (!g_links.videoModes)
        return false;
    modes = g_links.videoModes(fullScreen);
    return true;
}

} // namespace vyr_shell_settings
