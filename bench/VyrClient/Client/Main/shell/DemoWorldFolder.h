// A scratch folder holding the demo's data for a client played in the bench's
// own process, headless at the tests' fixed 16 ms frame.
#pragma once

#include "port/download/StateFiles.h"
#include "tools/demo/BootDemo.h"
#include "tools/demo/TablesDemo.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vyr_bench {

// The folder named after the bench and the process, with the demo's data written into it as a
// download leaves it, and the environment pointing the client there; empty when the data could not
// be written.
inline std::string PrepareDemoWorld(const std::string& name, const char* bundle)
{
    const std::string dir = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    const std::string data = dir + "/docs/datos";
    if (!vyr_demo::WriteTablesDemo(data + "/data") || !vyr_demo::WriteBootDemo(data))
        return {};
    // A folder the download worked in, as the start plays no other.
    vyr::MarkDownloadFolder(data);
    ::setenv("SDL_VIDEO_DRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIO_DRIVER", "dummy", 1);
    ::setenv("FMODSHIM_OUTPUT", "null", 1);
    ::setenv("VYR_DOCUMENTS", (dir + "/docs").c_str(), 1);
    ::setenv("VYR_BUNDLE", bundle, 1);
    ::setenv("VYR_PREF_DIR", (dir + "/prefs").c_str(), 1);
    ::setenv("VYR_SESSION_DIR", (dir + "/sesion").c_str(), 1);
    ::setenv("VYR_FRAME_MS", "16", 1);
    return dir;
}

} // namespace vyr_bench
